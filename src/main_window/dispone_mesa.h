#pragma once
// Lays the table window out for the screen, once at start-up after the window
// is loaded and sized and the settings are read: the window metrics, the bar
// and its buttons with their icons and tips, the frames on the table, the
// analysis window's start state, the cloth copy and the deal grid's button.

void DisponeMesa();

// Sizes the window one pixel past each edge of the screen, as start-up
// does, and lays it out for that size.
void DisponeMesaEnPantalla();
