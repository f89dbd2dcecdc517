#pragma once
// The table's sprite sheets, loaded once from the program's resources as
// hidden surfaces and never changed, and the masked drawing rule that every
// sheet's masked cells follow.

#include "surface.h"

extern platform::Surface Pic_Fichas;    // 682 x 198: tile blanks and edge views
extern platform::Surface Pic_PunNeg;    // 228 x 76: large pip faces
extern platform::Surface Pic_Puntitos;  // 141 x 100: small pip faces and small tile blanks
extern platform::Surface Pic_BmpVario;  // 329 x 103: signal icons, small buttons and glyphs
// The controls' sheet Pic_BmpContr (138 x 200) lives with the controls (controles.h);
// CargaHojasMesa fills it too.

// Loads the five sheets; false when one of them is missing. The program calls it at
// start-up and tests before drawing.
bool CargaHojasMesa();

// A masked sprite: the mask cell (black where opaque, white elsewhere) is ANDed into
// the destination, then the image cell (black wherever the mask is white) XORed.
void DibujaEnmascarado(platform::Surface& destino, int x, int y, int ancho, int alto,
                       const platform::Surface& hoja, int imagenX, int imagenY, int mascaraX,
                       int mascaraY);
