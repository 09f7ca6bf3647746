#pragma once

// Plays the program's sound effect `id` (the WAVE resource :/sounds/<id>.wav)
// and returns at once; the sound goes on by itself. A new effect replaces one
// still playing. A missing or broken sound, or a machine without a sound
// device, plays nothing.
void PlaySoundEffect(int id);
