#pragma once
// Match totals, always recomputed from the summaries of the hands, and the
// ranking of a match.

#include <array>

#include "game_state.h"

// Points of a hand in tens: 0 gives 0, 1..10 give 1, 11..20 give 2, ...
vb::Integer CalculaDecenas(vb::Integer Tantos);

// The pair a hand's points go to when pairs are counted: the winning pair or,
// for a hand a seat won alone (counted in the individual mode before the mode
// changed), that seat's pair; 0 for none.
vb::Integer ParejaDelResumen(const ResumenMano& Resumen);

// The totals of hands 1..NumManos (at most the hands ResumenesManos holds),
// indexed as Tanteo, without touching Tanteo: the tutor's prose reads them
// while the scoreboard shows the match.
std::array<vb::Integer, 5> TotalesHastaMano(vb::Integer NumManos);

// Fills Tanteo from hands 1..NumManos.
void CalculaTotales(vb::Integer NumManos);

// CalculaTotales, then the ranking in ClasificacionFinal. In the individual
// mode it leaves -999 in Tanteo for every ranked seat.
void HallaClasificacion(vb::Integer NumManos);
