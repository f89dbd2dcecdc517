#pragma once
// The full redraw of the table from the game state: the line of play, the
// hands of the active seats and the boneyard while a hand is in progress (a
// finished hand of the match in play as its end left it, face up), then the recorder panel, the game-data panel, the analysis window, the
// end-choice arrows, the score box and the tile-colouring button. It neither
// erases the window nor paints the cloth: a caller that wants a clean table
// clears the window's drawing first.

// Whether the recorder panel can be shown: an empty panel (Hooks.DibujaGrabadora
// empty, nothing draws it yet) would only hide the corner of the table under a
// blank box.
bool GrabadoraDisponible();

// Draws the plays 1..NumeroJugada - 1 of a hand in progress, 1..NumeroJugada
// of a finished one. Leaves ModoGrabadora at 2.
void RefrescaMesa();
