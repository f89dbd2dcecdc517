#pragma once
// The match loop and its two entry points. The loop plays the turns of the
// hands from wherever the game state stands, makes a seat draw while it
// cannot play, waits for the local user, the network or a timed pause,
// scores each finished hand and deals the next, until the match ends or
// something clears PartidaEnCurso while it waits. Everything it shows, saves
// or sends goes through the engine's hooks.

#include <functional>

#include "vb.h"

void JuegaPartida();
// A new match with the rules and players in force: a new code, no finished
// hands, the first deal; returns when the loop does. Its seat rotation
// (GiroPuestos) is 0 but on a Cliente in network play, where it keeps the
// seat the set-up was given.
void IniciaPartida();
// Takes up the match loaded in memory: mid-hand at the same seat and play;
// after a finished hand, showing its end again before the next deal; or,
// when the last hand has no deal on record (no plays), dealing the next one.
void ReanudaJuego();

// Runs Entrada (IniciaPartida, ReanudaJuego or JuegaPartida, with whatever
// must come first) as the program's one match loop. Asked for while a loop
// runs (by a handler inside one of its waits), it nests nothing: the running
// loop is abandoned at its next processing of events, unwinding without
// playing, showing or saving anything more, and Entrada runs in its place
// once it has gone. Several requests before that: the last one runs.
void EjecutaPartida(std::function<void()> Entrada);
// A wait for another computer that network play has left: the match it
// belongs to is gone. Under EjecutaPartida the running loop unwinds from here
// (or, from a wait inside a handler of another wait, once that handler has
// returned) and nothing runs in its place unless a handler asked for an entry
// meanwhile; returns only when it cannot unwind now, and the wait then returns
// without acting.
void AbandonaPartida();
// Whether the match in memory is a network match that a lost connection left
// here (PartidaRedPerdida): it is played, dealt and saved no further, and its
// loop, which finds it so at a step, is abandoned there (AbandonaPartida).
bool PartidaPerdidaEnRed();
// Match loops (JuegaPartida) now on the stack.
int BuclesDePartida();
// Whether a match runs here: an entry under EjecutaPartida, or a loop. Only
// then does a wait of a match read the network queue.
bool PartidaEnMarcha();
// The match in memory, as a count that every load, new match and take-up
// advances (SustituyePartida), and so does every request for an entry
// (EjecutaPartida), run at once, put off or in a running loop's place. A loop
// that acts on the match notes it before it processes events and asks
// PartidaSustituida after them: when the match was replaced meanwhile it
// stops, with no further step, play, save or score; a handler that asks for
// an entry after its events asks for none when another was asked for meanwhile.
unsigned PartidaEnMemoria();
void SustituyePartida();
// Whether the match noted (PartidaEnMemoria) is no longer the one in memory.
// A wait of the match loop then abandons it (AbandonaPartida); a loop that
// runs inside a handler (the recorder's runs) just stops.
bool PartidaSustituida(unsigned Nota);
// Whether a wait of the match (or one inside a handler of it) is processing
// events: the loop stands where the next step needs something of the user
// or of another computer, not between the steps of a turn.
bool EnEsperaDePartida();
// Whether a press meant for the wait for the local user may act on it now:
// the wait stands (EsperaJugadorLocal) and the loop is not between a wait
// it has left and its next, where "Continuar" may already be drawn but the
// step in between (a turn advanced, a hand reopened) is only half done.
bool EsperaLocalAbierta();
// Whether the loop stands between the steps of a turn, letting through the
// events that came as the turn began, a window opened there included: what
// the seat in turn does, a pass too, is still to come. So does the
// Administrador's pause at a seat that must pass, which the others have made.
bool EntrePasosDeTurno();
// Procesa (the events of a wait of the match loop, the deal or the end
// choice: Hooks.ProcesaEventos, Hooks.ProcesaEventosPendientes or the
// window's own) as a step. When a handler has abandoned the running loop
// meanwhile, or replaced the match it plays (PartidaSustituida), the loop
// unwinds from here, unless this wait is itself inside a handler of another
// wait, which unwinds once that handler has returned.
void ProcesaEventosDeEspera(const std::function<void()>& Procesa);
// The events that came while the table was drawing (a tile travelling, a
// hand's end blinking), let through as a turn's first ones are, before a box
// rises over the table: a press made meanwhile reaches its button, where the
// box would have left it unheard; what it asks for acts at its place.
void PulsacionesAntesDeLaCaja();

// Whether play is blocked with the line as it stands after the play just
// made: no seat that takes part holds a tile for an open end, and either the
// boneyard is down to its reserve or both end suits are played out.
vb::Boolean ManoCerrada();
