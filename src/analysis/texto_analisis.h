#pragma once
// The only operations that change the analysis text (TextoAnalisis, kept in
// analisis_state.h). The window shows a copy of it; nothing else holds it.

#include <QString>

#include "vb.h"

// Appends Texto. When ContinuaFrase is set, the first letter goes in lower
// case (an accented capital too): the copy appended changes, never the
// caller's text. The flag is cleared after every call, an empty Texto included.
void AnadeTextoAna(QString Texto);

// Removes the last character (a line break is two); nothing on an empty text.
void BorraUltimoCaracterAnalisis();

// Empties the text; the start of every analysis.
void VaciaTextoAnalisis();

// The length of the text, the offset at which the next fragment will begin.
vb::Long LongitudTextoAnalisis();
