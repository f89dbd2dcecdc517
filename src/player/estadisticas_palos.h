#pragma once
// How the suits have been played and are held: the real holdings, the
// tallies of each earlier play, the suit-preference scores, the rankings,
// the counts of known and possible tiles, the control ranking of the seat in
// turn and the derived seats (leaders, fewest tiles, known last tiles).
// The situation analysis calls these in its own order; each one reads and
// writes the knowledge tables of player_state.h and game_state.h.

#include "vb.h"

// A suit is still in play while it has an unplayed tile other than a double
// that is its last one.
bool PaloEnJuego(vb::Integer Palo);

// Side of a seat seen from the seat in turn: 1 the seat in turn and its partner, 2 the others.
vb::Integer LadoDe(vb::Integer Jugador);

// FichasPorPalo and DoblesEnMano from the real hands of every seat.
void CuentaFichasReales();

// The tallies of tile play i (open and covered suits, played tiles, the last
// seat of each end, squared ends, the last tile of a suit known held).
void AnotaFichaJugada(vb::Integer i);

// The suit-preference score of play i: a studied pass or draw, or a tile play.
void PuntuaPase(vb::Integer i);
void PuntuaFichaJugada(vb::Integer i);

// OrdenPalosJugador and OrdenPalosPareja from PuntosPalo.
void OrdenaPalosJugadores();
// One seat's row of OrdenPalosJugador (1..4), and OrdenPalosPareja alone.
void OrdenaPalosDe(vb::Integer Jugador);
void OrdenaPalosParejas();

// FichasConocidasPorPalo and FichasPosiblesPorPalo from Conocimiento.
void CuentaFichasPorPalo();

// OrdenPalos and PuntosOrdenPalo: the suits ranked by how well the side of
// the seat in turn controls them.
void OrdenaPalosControl();

// LiderPareja and LiderContrarios ("Parejas"), or OrdenRivales ("Individual").
void HallaLideres();

// JugadorMenosFichas: ties go to the seat in turn, then to the nearest after it.
void HallaJugadorMenosFichas();

// UltimaFichaConocida and UltimaFichaBloqueada of every seat.
void HallaUltimasFichas();
