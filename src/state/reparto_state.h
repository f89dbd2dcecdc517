#pragma once
// State of the deal and of the waits inside it: the manual-deal grid, the
// seats the user may pick as leader, the network inbound queue and deal
// record, and the waiting time the notice panel shows. Booleans hold -1/0.

#include <QString>

#include "vb.h"

// FichasPorRepartir(higher face, lower face), 0..9 each: the tile still lies
// on the manual-deal grid. Only faces 0..6 with lower <= higher are ever set.
extern vb::Array2<vb::Boolean> FichasPorRepartir;
// FichaMarcadaReparto(tile 0..28): the tile is marked on the grid.
extern vb::Array<vb::Boolean> FichaMarcadaReparto;

// PuedeSalir(seat 0..4): the user may click that seat as leader; element 0 is never set.
extern vb::Array<vb::Boolean> PuedeSalir;

// Inbound network messages not handled on arrival, each as its two-digit
// code followed by its payload, with no separator.
extern QString ColaRed;
// The payload of the last deal message received by a Cliente; "" once taken.
extern QString ManoRecibida;

// Whole seconds of waiting the notice panel last showed; -1 when a wait begins.
extern float SegundosEspera;

void ReiniciaEstadoReparto();
