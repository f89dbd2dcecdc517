#pragma once
// The full redraw of the table from the game state: the line of play, the
// hands of the active seats and the boneyard while a hand is in progress,
// then the recorder panel, the game-data panel, the analysis window, the
// end-choice arrows, the score box and the tile-colouring button. It neither
// erases the window nor paints the cloth: a caller that wants a clean table
// clears the window's drawing first.

#include <functional>

#include "hook.h"

// Calls of the redraw into parts of the window built after it. Empty: nothing happens.
struct HooksRedibujo {
  // Draws the recorder panel Pic_Grabadora in the mode ModoGrabadora.
  std::function<void()> DibujaGrabadora;
};

#define VR_HOOKS_REDRAW(X) X(DibujaGrabadora)
VR_HOOK_LIST(HooksRedibujo, VR_HOOKS_REDRAW);
#undef VR_HOOKS_REDRAW

extern HooksRedibujo HooksRefresco;

void ReiniciaHooksRefresco();

// Whether the recorder panel can be shown: an empty panel (nothing draws it
// yet) would only hide the corner of the table under a blank box.
bool GrabadoraDisponible();

// Draws the plays 1..NumeroJugada - 1. Leaves ModoGrabadora at 2.
void RefrescaMesa();
