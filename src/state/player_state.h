#pragma once
// The computer player's picture of the hand as the seat in turn may know it,
// the tables of its candidate plays and choice, and the flags of the callers
// that it reads. The engine's copy of what a play record needs (the
// candidates, their criteria, the suit counts, the derived seats) is in
// game_state.h. Seat arrays run 0..4, side arrays 0..2, suit arrays 0..6,
// tile arrays 0..28 and ranking places 0..7; element 0 of seats, sides, tiles
// and places is never used. Integers are 16-bit, Booleans -1/0.

#include "types.h"
#include "vb.h"

// ---- What the seat in turn knows of each tile ----
// Conocimiento(seat, tile): 0 cannot hold it, 1 ruled out by inference,
// 2 may hold it, 3 holds it for sure.
extern vb::Array2<vb::Integer> Conocimiento;
inline constexpr vb::Integer kNoLaTiene = 0;
inline constexpr vb::Integer kDescartadaPorInferencia = 1;
inline constexpr vb::Integer kPuedeTenerla = 2;
inline constexpr vb::Integer kLaTiene = 3;
extern vb::Array2<vb::Boolean> PalosSinFichas;          // (seat, suit): no tile of the suit at 2 or 3
extern vb::Array2<vb::Integer> FichasConocidasPorPalo;  // (seat, suit): tiles at 3, once per tile
extern vb::Array2<vb::Integer> FichasPosiblesPorPalo;   // (seat, suit): tiles at 2, once per tile
extern vb::Array<vb::Boolean> UltimaFichaBloqueada;     // seat: its known last tile cannot be laid
extern vb::Array<vb::Boolean> TieneUltimaDelPalo;       // seat: was known to hold a suit's last tile, its double

// ---- Holdings and what the plays showed ----
extern vb::Array<vb::Integer> DoblesEnMano;             // seat: unplayed doubles in its real hand
extern vb::Array2<vb::Integer> PalosAbiertosPareja;     // (side, suit): PalosAbiertos summed by side
extern vb::Array2<vb::Integer> PalosCubiertos;          // (seat, suit): non-doubles joined on the suit
extern vb::Array2<vb::Boolean> PalosAmbasPuntas;        // (seat, suit): squared the ends with the suit
extern vb::Array2<vb::Boolean> PalosFallados;           // (seat, suit): passed or drew with the suit showing
extern vb::Array<vb::Boolean> SinPensarExtremo;         // end: last non-double there was laid without a choice

// ---- Suit preferences and rankings ----
extern vb::Array2<vb::Integer> PuntosPalo;              // (seat, suit): how much the seat seems to favour it
extern vb::Array2<vb::Integer> OrdenPalosJugador;       // (seat, place): suits in play by PuntosPalo
extern vb::Array2<vb::Integer> OrdenPalosPareja;        // (side, place): by the side's summed scores
extern vb::Array<vb::Integer> OrdenPalos;               // place: suits by the control of the seat's side
extern vb::Array<vb::Integer> PuntosOrdenPalo;          // suit: that control score, 0..800
extern vb::Array<vb::Integer> OrdenRivales;             // place 1..3: other seats, fewest tiles first
extern vb::Array<vb::Integer> OrdenPalosSalida;         // place 1..7: suits of the doubles held at the lead
extern vb::Integer CompaneroEnTurno;                    // partner of SiguienteEnTurno

// ---- Notes for the antecedents prose ----
// Jugada 0 marks a free record.
struct NotaAntecedente {
  vb::Integer Jugada = 0;
  vb::Integer Codigo = 0;
  vb::Integer Param1 = 0;
  vb::Integer Param2 = 0;
  bool operator==(const NotaAntecedente&) const = default;
};
// Indexed from 1; a free record always follows the last note.
extern vb::Array<NotaAntecedente> NotasAntecedentes;

// ---- Candidates and the choice ----
extern vb::Array2<vb::Integer> EstimacionCandidato;     // (candidate 0..42, side 0..2): closing estimate
extern vb::Array<float> PuntosJugada;                   // candidate: % of searched endings won
extern vb::Array<float> DiferenciaTantosMedios;         // candidate: mean points won minus mean points lost
extern vb::Array<float> TantosMediosPropios;            // candidate: mean points of the searched endings we win
extern vb::Array<float> TantosMediosContrarios;         // candidate: mean points of those the others win
extern vb::Integer MotivoEleccion;                      // 0..9: why the search changed the choice
// The play the analysis of the turn chose (a pass keeps the faces it found);
// the match loop plays it unless a click or another computer settles the turn.
extern Movimiento MovimientoElegido;
// Rows 0..FilasCriteriosEscritas of CriteriosJugada may hold an analysis's
// values; the rows above are zero, so the next analysis clears only these.
extern vb::Integer FilasCriteriosEscritas;
extern vb::Integer OpcionExplicada;                     // candidate whose options prose is being written
extern vb::Boolean CondicionDobles;                     // the hand can back a risky play
extern vb::Integer JugadaPorCriterios;                  // candidate with the greatest criteria total
extern vb::Integer JugadaPorSimulacion;                 // best candidate of the search; 0 none

// ---- The candidate under study (set per candidate, read by every later step) ----
// A is the face that joins the line, B the face left open, V the number at the
// other end. FichaDoble (game_state.h) tells whether A = B.
extern vb::Integer FichaAnalizadaA;                     // A
extern vb::Integer FichaAnalizadaB;                     // B
extern vb::Boolean FichaNoDoble;                        // A differs from B
extern vb::Integer ExtremoJugada;                       // end 1 or 2 the candidate is studied on
extern vb::Integer OtroExtremo;                         // 3 - ExtremoJugada
extern vb::Integer ValorOtroExtremo;                    // V
extern vb::Boolean DobleCaraUnidaJugado;                // A-A played
extern vb::Boolean DobleCaraLibreJugado;                // B-B played
extern vb::Boolean DobleOtroExtremoJugado;              // V-V played
extern vb::Boolean CondicionAnalisis1;                  // the last mixed tile of A, A-A still out
extern vb::Boolean CondicionAnalisis2;                  // the candidate spends the suit it leaves open
extern vb::Boolean CondicionAnalisis3;                  // with 2, it spends A as well
extern vb::Boolean CondicionAnalisis4;                  // the seat keeps the last mixed tile of B
extern vb::Boolean CondicionAnalisis5;                  // the last mixed tile of B is in another hand
extern vb::Boolean CondicionAnalisis6;                  // the last tile of A apart from A-A
extern vb::Boolean CondicionAnalisis7;                  // opens the seat's first suit, wanted by the pair
extern vb::Boolean CondicionAnalisis8;                  // the seat holds every unplayed tile of B
extern vb::Boolean PuntasIguales;                       // leaves B at both ends, the seat strong in it
extern vb::Integer FichaCaraLibre;                      // first unplayed mixed tile of B; kept when none
extern vb::Boolean DejaFichaCierre;                     // B-V is left as the last tile of both numbers
extern vb::Boolean DominaPaloLibre;                     // the seat holds half or more of B still out
extern vb::Boolean DominaPaloUnido;                     // the same for A
extern vb::Boolean ManosConocidas;                      // every active hand is fully known
extern vb::Integer MargenEstimacion;                    // % the closing estimate allows for doubt
extern vb::Boolean TerceraCruzada;                      // play 4: plays 2 and 3 were laid, 3 a mixed tile off 2's number

// ---- Reference suits, the double-key walk and the closing estimate ----
// Inputs are set by the calling step just before the call, outputs read just after.
extern vb::Integer JugadorReferencia;                   // in: the seat whose reference suits are wanted
// Elements 1 and 2: the reference suits, or the suits a step leaves for the
// options prose of its code; 99 none.
extern vb::Array<vb::Integer> PalosReferencia;
extern vb::Integer PaloConsultado;                      // in: the suit whose holders stop the walk
extern vb::Integer FichaLlave;                          // the tile (B, V)
extern vb::Boolean HayGanador;                          // a seat goes out during the walk
extern vb::Integer FichaGanadora;                       // the tile it goes out with, 0 none
extern vb::Integer JugadorLlave;                        // the seat the walk stopped at on a sure holding, 0 none
extern vb::Boolean GanadorIncierto;                     // the winner is only one of the possible one-tile holders
extern vb::Boolean CierrePosible;                       // nothing found that may stop the close
extern vb::Array<vb::Boolean> FichasJugadasAlCierre;    // tile: on the table before the close
extern vb::Array<float> PuntosPareja;                   // side 0..2: estimated pips (PuntosJugador per seat)
extern vb::Integer DiferenciaCierre;                    // their estimate minus ours; > 0 favours the seat
extern vb::Boolean CierreFavorable;                     // the close favours the seat by the margin

// ---- Totals of the last endgame search ----
extern vb::Long TotalFinales;                           // scored endings
extern vb::Array<vb::Long> FinalesPorJugador;           // seat: endings credited to it
extern vb::Boolean HayCierreEnFinales;                  // a scored ending was a blocked hand

// ---- Flags of the callers ----
extern vb::Boolean ConsejoTutor;                        // the hint button's analysis is running
extern vb::Boolean RepitiendoAnalisis;                  // the analysis window re-runs the analysis

// Everything above back to its program-start value: zero and false, ten free notes.
void ReiniciaEstadoJugador();
