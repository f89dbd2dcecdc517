#include "texto_ana.h"

#include <algorithm>

#include "analisis_state.h"
#include "decision.h"
#include "mesa.h"
#include "partida.h"
#include "player_state.h"
#include "texto_analisis.h"

namespace {

// The match in memory when the text was last written.
unsigned partidaDelTexto = 0;

}  // namespace

void MuestraTextoAnalisis() { Mesa().Tex_Ana.setText(TextoAnalisis); }

void AnalizaJugadaMesa() {
  if (!ConsejoTutor) VaciaTextoAnalisis();
  AnalizaJugada();
  partidaDelTexto = PartidaEnMemoria();
  MuestraTextoAnalisis();
}

bool TextoDeOtraPartida() { return PartidaSustituida(partidaDelTexto); }

void OlvidaTextoAnalisis() {
  VaciaTextoAnalisis();
  MuestraTextoAnalisis();
}

void SituaCursorAnalisis(vb::Long Posicion) {
  // The box keeps the text as given, so its offsets are the writers' offsets.
  Mesa().Tex_Ana.setSelStart(static_cast<int>(std::max<vb::Long>(Posicion, 0)));
}
