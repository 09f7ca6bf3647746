#pragma once

// Window positions are stored in twips (1/1440 inch). The factor follows the
// display's logical dpi: 15 twips per pixel at 96 dpi.
int TwipsPerPixelX();
int TwipsPerPixelY();
