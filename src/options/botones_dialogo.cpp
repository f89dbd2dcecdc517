#include "botones_dialogo.h"

#include "cursores.h"
#include "game_state.h"
#include "mensajes.h"
#include "mesa.h"

namespace {
constexpr int kFilaIconos = 49;
constexpr int kAyudaRed = 5100;
}  // namespace

void PintaBotonIcono(platform::PictureBox& Boton, int CeldaX, int Left, int Top, const QString& Consejo) {
  Boton.move(Left, Top, kLadoIcono, kLadoIcono);
  platform::bitBlt(Boton.surface(), 0, 0, kLadoIcono, kLadoIcono, Mesa().Pic_BmpBoton, CeldaX, kFilaIconos,
                   platform::RasterOp::SrcCopy);
  Boton.setToolTip(Consejo);
  Boton.setVisible(true);
  PoneCursor(Boton, 21);
}

void AvisaSoloAdministrador() {
  MuestraMensaje(QStringLiteral("Juego en Red"),
                 QStringLiteral("En las partidas en red, este  parámetro solo puede modificarlo  el  Administrador  "
                                "de  la partida y Usted  tiene  seleccionado el modo Cliente."),
                 4, kBotonesSalir, kAyudaRed);
}

bool EsCliente() { return JugarEnRed && ModoDeJuegoEnRed == 2; }

bool PartidaConJugadas() { return PartidaEnCurso && (NumeroJugada > 1 || NumeroMano > 1); }
