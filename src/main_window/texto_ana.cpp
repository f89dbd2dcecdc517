#include "texto_ana.h"

#include <algorithm>

#include "analisis_state.h"
#include "mesa.h"

void MuestraTextoAnalisis() { Mesa().Tex_Ana.setText(TextoAnalisis); }

void SituaCursorAnalisis(vb::Long Posicion) {
  // The box keeps the text as given, so its offsets are the writers' offsets.
  Mesa().Tex_Ana.setSelStart(static_cast<int>(std::max<vb::Long>(Posicion, 0)));
}
