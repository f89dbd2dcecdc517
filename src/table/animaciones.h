#pragma once
// Tiles that change place in play slide in straight steps across the table
// while the place they left is redrawn without them. The tile is drawn into
// the hidden picture Pic_Mover and shown by the image Ima_Mover, which lies
// above the table's own drawing, so the table can be redrawn beneath it.
// Each step repaints the window at once and waits through Espera, so the
// travel shows smoothly while no input is processed.
//
// The caller sets MovimientoDesdeX/Y and MovimientoHastaX/Y
// (animacion_state.h) where an animation says so.

#include "vb.h"

namespace platform {
class ImageBox;
}

// The image that carries the moving tile above the table. The main window
// sets it when it creates the image; while it is null nothing travels.
extern platform::ImageBox* Ima_Mover;

// IncrementoX, IncrementoY for a straight travel from (DesdeX, DesdeY) to
// (HastaX, HastaY) in steps of Paso pixels on the longer axis. They are
// subtracted at each step, so they carry the sign of origin minus destination.
void HallaIncrementosMovimiento(vb::Integer DesdeX, vb::Integer DesdeY, vb::Integer HastaX, vb::Integer HastaY,
                                vb::Integer Paso);

// Moves Ima_Mover, showing the picture now in Pic_Mover, from the start to
// the destination. ConSonido 1 plays the pick-up sound when the tile is lifted.
// Redibujo says what is redrawn at the origin: 1 the hand of JugadorEnTurno,
// 2 the line up to the play before NumeroJugada, 3 the boneyard face down,
// 4 the hand of the seat of play NumeroJugada; anything else, nothing.
// Ima_Mover is left shown at the destination; the caller hides it.
void MueveFicha(vb::Integer ConSonido, vb::Integer Redibujo);

// A small tile from Origen (0 the table, 1 the boneyard, 2 a hand): Pic_Mover
// is sized as a standing or lying small tile at the start and, unless
// Compuesta, gets a face-down back; then the travel.
void MueveFichaMovil(vb::Integer Origen, vb::Integer Compuesta);

// The tile of play NumeroJugada exactly as the line shows it, from the hand
// to the line (Sentido 1) or back (Sentido 2).
void AnimaFicha(vb::Integer Sentido);

// Play NumeroJugada, already recorded, laid out and applied, travels from
// the hand of the seat that made it to its place on the line; the line is
// then redrawn with it and, after the lead, the landing sound is heard.
void AnimaJugadaAdelante();

// Draw NumeroJugada, already recorded and applied, blinks at its boneyard
// place (not with the recorder on) and travels face down to the end of the
// hand of the seat that drew it, which is then redrawn with it.
void AnimaRobo();
