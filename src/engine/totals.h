#pragma once
// Match totals, always recomputed from the summaries of the hands, and the
// ranking of a match.

#include "game_state.h"

// Points of a hand in tens: 0 gives 0, 1..10 give 1, 11..20 give 2, ...
vb::Integer CalculaDecenas(vb::Integer Tantos);

// Fills Tanteo from hands 1..NumManos (at most the hands ResumenesManos holds).
void CalculaTotales(vb::Integer NumManos);

// CalculaTotales, then the ranking in ClasificacionFinal. In the individual
// mode it leaves -999 in Tanteo for every ranked seat.
void HallaClasificacion(vb::Integer NumManos);
