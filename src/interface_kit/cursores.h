#pragma once
// Mouse pointers by id. Below 20 an id is one of the toolkit's standard
// pointers (0 the control's default); from 21 up it names one of the game's
// own cursors: 21 "ManoIndice", 22 "ManoVerde", 23 "ManoRoja", 25 "Girar",
// 26 "ManoCerrada", 27 "ManoAbierta", 30 "ManCerCa", 31 "ManRojCa",
// 32 "ManVerCa", 33 "IrDirecto". CursorActual (kit_state.h) keeps the id
// last given: the mouse handlers read it as the state of the interaction.

#include "vb.h"

namespace platform {
class Control;
class Form;
}  // namespace platform

// Gives a window or a control pointer Id and records Id in CursorActual.
void PoneCursor(platform::Form& Control, vb::Integer Id);
void PoneCursor(platform::Control& Control, vb::Integer Id);
