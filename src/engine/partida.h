#pragma once
// The match loop and its two entry points. The loop plays the turns of the
// hands from wherever the game state stands, makes a seat draw while it
// cannot play, waits for the local user, the network or a timed pause,
// scores each finished hand and deals the next, until the match ends or
// something clears PartidaEnCurso while it waits. Everything it shows, saves
// or sends goes through the engine's hooks.

#include "vb.h"

void JuegaPartida();
// A new match with the rules and players in force: a new code, no finished
// hands, the first deal; returns when the loop does.
void IniciaPartida();
// Takes up the match loaded in memory: mid-hand at the same seat and play;
// after a finished hand, showing its end again before the next deal; or,
// when the last hand has no deal on record (no plays), dealing the next one.
void ReanudaJuego();

// Whether play is blocked with the line as it stands after the play just
// made: no seat that takes part holds a tile for an open end, and either the
// boneyard is down to its reserve or both end suits are played out.
vb::Boolean ManoCerrada();
