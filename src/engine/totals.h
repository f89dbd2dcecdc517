#pragma once
// Match totals, always recomputed from the summaries of the hands, and the
// ranking of a match.

#include <array>

#include "game_state.h"

// Points of a hand in tens: 0 gives 0, 1..10 give 1, 11..20 give 2, ...
vb::Integer CalculaDecenas(vb::Integer Tantos);

// A hand's result as the mode in force reads it, from the summary it was
// counted with, in whichever mode that was. Every reader of a hand's result
// (the totals, the end of the match, the next lead, the scoreboard, the
// history's lists and statistics) takes it from here, so that none of them
// gives a hand to another side than the totals do.
struct LecturaResultado {
  vb::Integer Ganador = 0;  // the seat that won, 0 for none
  // The winning pair: the pair named or, for a hand a seat won alone (counted
  // in the individual mode before the mode changed), that seat's pair; 0 for none.
  vb::Integer Pareja = 0;
  // The side that won under the mode in force: the pair in "Parejas", the
  // seat in "Individual" (a pair's hand keeps its winning seat); 0 for none.
  vb::Integer Lado = 0;
  vb::Integer Puntos = 0;   // in units; a hand no side won has none
  // The side its points go to: in "Parejas" the winning or the losing pair by
  // ParejaQueSeAnotaLosTantos, in "Individual" the winning seat; 0 for none.
  vb::Integer Anotado = 0;
};
LecturaResultado LeeResultado(const ResumenMano& Resumen);

// The totals of hands 1..NumManos (at most the hands ResumenesManos holds),
// indexed as Tanteo, without touching Tanteo: the tutor's prose reads them
// while the scoreboard shows the match.
std::array<vb::Integer, 5> TotalesHastaMano(vb::Integer NumManos);

// Fills Tanteo from hands 1..NumManos.
void CalculaTotales(vb::Integer NumManos);

// CalculaTotales, then the ranking in ClasificacionFinal. In the individual
// mode it leaves -999 in Tanteo for every ranked seat.
void HallaClasificacion(vb::Integer NumManos);
