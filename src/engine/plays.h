#pragma once
// Recording and applying plays: the only place where a play changes the
// hands, the boneyard and the line of play.

#include "game_state.h"

// Writes Jugadas(NumeroJugada) for the play set up in JugadorEnTurno,
// FichaEnJuegoA/B, LadoEnJuego, JugadaPensada and JugadaElegida, from the
// table as it is just before the play and the computer player's last analysis.
void RegistraJugada();

// Sentido 1 applies play NumeroJugada; any other value takes it back exactly.
void AplicaJugada(vb::Integer Sentido);

// SalidaObligadaMano from play 1 as recorded and the rules in force: the lead
// was the tile the rules impose. Recording play 1 and rebuilding a loaded
// hand call it.
void AnotaSalidaObligada();

// Rebuilds the tiles held, the slots used, the ends and the sides of the line
// and the derived fields of the records from a loaded list of plays.
void RecalculaJugadas();
