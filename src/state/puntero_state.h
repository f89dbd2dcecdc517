#pragma once
// State of the pointer on the table window and of start-up: what the last
// move over the table chose, the last press, the options pop-up's entries,
// the hand-editing modes and the program folder.

#include "vb.h"

#include <QString>

// The cursor the current move has chosen (the game-data panel uses it too).
extern vb::Integer CursorDeseado;
// The slot of the seat in turn whose enlarged copy shows; 0 for none.
extern vb::Integer FichaAmpliada;
// The last hit test ended within 20 pixels of the end of the hand strip.
extern vb::Boolean AlFinalDeLaMano;
// Table point and button (1 left, 2 right) of the last press on the table.
extern vb::Integer PulsacionX;
extern vb::Integer PulsacionY;
extern vb::Integer BotonPulsado;
// The seat whose hand the options pop-up offers to edit; 0 the table's own entries.
extern vb::Integer JugadorOpciones;
// 0..10: entry i of the options pop-up may be chosen.
extern vb::Array<vb::Boolean> OpcionMenuActiva;
// The hand-editing modes chosen from the options pop-up.
extern vb::Boolean OrdenandoFichas;
extern vb::Boolean GirandoFichas;
extern vb::Boolean IntercambiandoFichas;
// The highlighted row of the options pop-up; 0 none.
extern vb::Integer OpcionResaltada;
// The seat a tile held in the exchange mode was taken from.
extern vb::Integer JugadorOrigen;
// The program folder, with a trailing separator.
extern QString CarpetaPrograma;

void ReiniciaEstadoPuntero();
