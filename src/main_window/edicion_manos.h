#pragma once
// Tiles moved by hand on the table: the manual deal from the grid (picking
// with the Ctrl selection, carrying, dealing on a move over a hand with room,
// the release back to the grid, sending a dealt tile back, the completion at
// random) and the three editing modes of a face-up hand (reorder, turn,
// exchange), called by the table's mouse handlers.

#include "vb.h"

class VentanaMesa;

// The tile the random completion is dealing, 1..28.
extern vb::Integer FichaAlAzar;
// The grid cell HallaFilyCol found: higher face and lower face, 9 for none.
extern vb::Integer FilaReparto;
extern vb::Integer ColumnaReparto;
// The seat and slot a held tile came from and the one it was exchanged with
// (equal to the origin when a release exchanged nothing).
extern vb::Integer HuecoOrigen;
extern vb::Integer JugadorDestino;
extern vb::Integer HuecoDestino;

// The grid cell under table point (X, Y) into FilaReparto, ColumnaReparto.
// Outside the grid box both are 9.
void HallaFilyCol(vb::Integer X, vb::Integer Y);

// Left press during a manual deal; true when the press handler ends here.
vb::Boolean PulsaRepartoManual(int Shift);
void ArrastraReparto(int X, int Y);
void SueltaReparto(int X, int Y);

// Deals every tile still on the grid by driving the table's own press and
// move handlers, one tile at a time with its travel.
void ReparteRestantesAlAzar();
// Push button 74 "Resto de fichas al azar".
void Pic_Pulsador74_MouseDown();

void CogeFicha();
void ArrastraOrdenando(int X, int Y);
void SueltaOrdenando(int X, int Y);
void GiraFicha();
void ArrastraIntercambiando(int X, int Y);
void SueltaIntercambiando(int X, int Y);

// Connects button 74 to its press handler. The window calls it once.
void PreparaEdicionManos(VentanaMesa& mesa);
