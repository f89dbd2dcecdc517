#pragma once
// The analysis text as the analysis window shows it: a copy in Tex_Ana, as
// plain text, taken once per analysis; and the caret placed by an offset of
// that text.

#include "vb.h"

// Tex_Ana takes the analysis text as it now stands.
void MuestraTextoAnalisis();

// The caret of Tex_Ana at the character Posicion of the analysis text (a line
// break counting two, as the writers count), the box scrolled to show it; an
// offset past the end stops at the end, a negative one at the start.
void SituaCursorAnalisis(vb::Long Posicion);
