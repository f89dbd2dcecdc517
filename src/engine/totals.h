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

// Who won a match, or who leads one in play, from its totals (indexed as
// Tanteo): the pair ("Parejas") or the seat taking part ("Individual") at the
// top, the lower total in "Parejas" where the losing pair scores, the higher
// otherwise. Where several share the top, Decisivo wins if it is one of them
// (the side of the hand that decided the match, or the winner its file
// names); else nobody does: 0, a match drawn or level. Every reader of a
// match's winner or leader (the end's box and the header's winner, the
// history's lists, ranking and totals, the tutor's forecast) takes it from
// here, so that none names a side below the top.
vb::Integer GanadorPorTanteo(const std::array<vb::Integer, 5>& Totales, vb::Integer Decisivo = 0);

// The winner of the match the state holds, over its hands 1..NumManos: 0
// while it is in play or when it ended drawn. The winner its header keeps
// (ParejaGanadoraPartida) stands where it shares the top.
vb::Integer GanadorDeLaPartida(vb::Integer NumManos);

// CalculaTotales, then the ranking in ClasificacionFinal: the winner of a
// finished match first (GanadorDeLaPartida), then by totals. In the
// individual mode it leaves -999 in Tanteo for every ranked seat.
void HallaClasificacion(vb::Integer NumManos);
