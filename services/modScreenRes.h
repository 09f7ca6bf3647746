#pragma once

// Switches every display attached to the desktop to width x height pixels
// for this run of the program; a later call with the size found at start
// switches back. A display that refuses the mode is named in an "Error"
// message box; the caller learns nothing else.
void ChangeRes(int width, int height);
