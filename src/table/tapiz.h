#pragma once
// Tinting a picture of the table cloth towards the plain colour ColorTapiz by
// SaturacionDeColor percent, pixel by pixel.

#include "surface.h"
#include "vb.h"

namespace platform {
class PictureBox;
}

// Where a long tint of the table cloth shows its progress: the personalisation
// dialog sets it, places and shows it before the cloth is rebuilt, and hides it
// afterwards. Null: no progress is drawn.
extern platform::PictureBox* Pic_Progreso;

// Tints the Ancho x Alto area at the top left of Pic. Each channel becomes the
// nearest integer (half to even) to (pixel x (100 - S) + tint x S) / 100.
// A sample (EsMuestra) is tinted only on and below the diagonal from its
// bottom-left corner, so it shows the material before and after; it never
// draws progress. Otherwise, while the table window is visible, the progress
// bar is drawn in Pic_Progreso every sixth column.
void MatizaTextura(platform::Surface& Pic, vb::Integer Ancho, vb::Integer Alto, bool EsMuestra);
