#pragma once
// The analysis text as the analysis window shows it: a copy in Tex_Ana, as
// plain text, taken once per analysis; the analysis of a turn as the table
// runs it; and the caret placed by an offset of that text.

#include "vb.h"

// Tex_Ana takes the analysis text as it now stands.
void MuestraTextoAnalisis();

// The computer player's analysis of the seat in turn as the table runs it
// (the engine's Hooks.AnalizaJugada), Tex_Ana then showing its text. Every
// analysis but a hint's begins with no text: a turn the tutor does not advise
// is left with none, never with an earlier turn's. A hint writes none and
// keeps the turn's own.
void AnalizaJugadaMesa();

// No analysis text, and Tex_Ana showing none.
void OlvidaTextoAnalisis();

// The text was written for a match since given up (another one taken up or
// begun), whose analysis no turn of the match in memory may show.
bool TextoDeOtraPartida();

// The caret of Tex_Ana at the character Posicion of the analysis text (a line
// break counting two, as the writers count), the box scrolled to show it; an
// offset past the end stops at the end, a negative one at the start.
void SituaCursorAnalisis(vb::Long Posicion);
