/*
 * Edits TextoAnalisis and ContinuaFrase, both kept in analisis_state.h, in place; these functions
 * hold no state of their own.
 */
#include "texto_analisis.h"

#include "analisis_state.h"

void AnadeTextoAna(QString Texto) {
  // The isEmpty test keeps Texto[0] from indexing an empty string.
  if (ContinuaFrase && !Texto.isEmpty()) Texto[0] = Texto[0].toLower();
  TextoAnalisis += Texto;
  ContinuaFrase = vb::False;
}

void BorraUltimoCaracterAnalisis() {
  if (!TextoAnalisis.isEmpty()) TextoAnalisis.chop(1);
}

void VaciaTextoAnalisis() { TextoAnalisis.clear(); }

vb::Long LongitudTextoAnalisis() { return static_cast<vb::Long>(TextoAnalisis.size()); }
