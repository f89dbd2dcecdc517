#pragma once
// State the table drawing reads that belongs to the window's handlers built
// on it (hand editing, the manual deal's carry, the recorder panel), and the
// line break of every multi-line text. Booleans hold -1/0.

#include <QString>

#include "vb.h"

// Carriage return and line feed; fixed for the whole run.
extern QString SaltoLinea;

// A hand tile is held in the reorder or the exchange mode; while it is, the
// hand is drawn without slot HuecoArrastre.
extern vb::Boolean FichaCogidaOrdenando;
extern vb::Boolean FichaCogidaIntercambiando;
extern vb::Integer HuecoArrastre;

// The marked tiles of the manual-deal grid are being carried.
extern vb::Boolean ArrastrandoReparto;

// Recorder panel: 1 the bar alone, 2 with a list of five lines, 3 with every play.
extern vb::Integer ModoGrabadora;

void ReiniciaEstadoDibujo();
