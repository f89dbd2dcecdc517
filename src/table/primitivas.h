#pragma once
// The tile primitives everything on the table is drawn with: a large pip face,
// a complete small tile, a tile back and a raised one-pixel panel frame. They
// only draw; the caller refreshes the window when its drawing is complete.

#include "surface.h"
#include "vb.h"

namespace platform {
class PictureBox;
}

// The floating picture that carries a moving tile above the table. The main window
// sets it when it creates the picture; null until then.
extern platform::PictureBox* Pic_Mover;

// Large pip face Puntos (0..6) with its anchor at (X, Y): the face square lies 4 px
// right and down of the anchor. Fila 0 for a lying tile, 1 for a standing one.
// A face of 0 pips draws nothing.
void DibujaCara(platform::Surface& hDC, vb::Integer Puntos, vb::Integer X, vb::Integer Y, vb::Integer Fila);

// Complete small tile (blank and both faces, A left or top) at (X, Y), oriented for
// seat Lado (1 and 3 lying, 2 and 4 standing); Marcada shows it in negative.
// Sets FichaDibujoAncho, FichaDibujoAlto and FichaDibujoOrigenX. Drawn into Pic_Mover
// outside a manual deal, it first fits Pic_Mover to the tile.
void DibujaFichaPequena(platform::Surface& Superficie, vb::Integer CaraA, vb::Integer CaraB, vb::Integer X,
                        vb::Integer Y, vb::Integer Lado, vb::Boolean Marcada);

// Back of a tile laid face down at (X, Y): lying (Vertical 0, 49 x 26) or standing
// (25 x 49). Lado 1 and 3 add a white edge on the side away from the seat's table
// edge. Sets AnchoArea and AltoArea.
void DibujaContornoFicha(platform::Surface& Superficie, vb::Integer Lado, vb::Integer X, vb::Integer Y,
                         vb::Integer Vertical);

// One-pixel raised frame around a whole panel: light top and left, dark bottom and right.
void DibujaMarcoRelieve(platform::Surface& Pic);
