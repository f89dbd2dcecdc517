/*
 * Helpers shared by the option dialogs: painting a 48-pixel icon button from the table window's
 * button sheet, the Cliente's "only the Administrador" box, and the tests that decide whether a
 * setting may change now. EsCliente and PartidaConJugadas read the match state directly.
 * ReglaRehusadaEnRed wraps ReglaFijadaEnRed and shows the box for whichever reason it returns.
 */
#include "botones_dialogo.h"

#include "conexion_red.h"
#include "cursores.h"
#include "game_state.h"
#include "mensajes.h"
#include "mesa.h"

namespace {
// The top row of the icons in the button sheet; each button copies a kLadoIcono square from this
// row, starting at its cell's x.
constexpr int kFilaIconos = 49;
constexpr int kAyudaRed = 5100;
}  // namespace

void PintaBotonIcono(platform::PictureBox& Boton, int CeldaX, int Left, int Top, const QString& Consejo) {
  Boton.move(Left, Top, kLadoIcono, kLadoIcono);
  // The copy starts at the cell's x and this row, so kCeldaSalir (343) takes sheet columns 343 to
  // 390.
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

bool EsCliente() { return EsCliente(JugarEnRed != vb::False, ModoDeJuegoEnRed); }

// Mode 2 is the Cliente role, but only while network play is on: with Red false the mode is
// ignored.
bool EsCliente(bool Red, int Modo) { return Red && Modo == 2; }

// In hand 1, a NumeroJugada of 0 or 1 counts as no play made. Any hand after the first counts
// whatever the play number.
bool PartidaConJugadas() { return PartidaEnCurso && (NumeroJugada > 1 || NumeroMano > 1); }

int ReglaFijadaEnRed(bool DeAnotacion) {
  // Only the Administrador, during a match, is ever refused; a Cliente, or no match, gets 0.
  if (!EsAdministrador() || !PartidaEnCurso) return 0;
  // Between hands only DeAnotacion rules are held, and only once a hand has ended or hand 1 is
  // past. For example, DeAnotacion with NumeroMano 1 and ManoFinalizada false gives 0.
  if (!ManoEnCurso) return DeAnotacion && (ManoFinalizada || NumeroMano > 1) ? 1 : 0;
  // Before the first step of a hand the turn still stands on the seat before its leader.
  const vb::Integer turno = NumeroJugada == 0 ? JugadorSalida : JugadorEnTurno;
  // The range check keeps seats outside 1..4 from reaching ControlDelJuego. A control of 3 is the
  // remote seat in turn that reason 2 stands for.
  return turno >= 1 && turno <= 4 && ControlDelJuego(turno) == 3 ? 2 : 0;
}

bool ReglaRehusadaEnRed(bool DeAnotacion) {
  const int motivo = ReglaFijadaEnRed(DeAnotacion);
  if (motivo == 0) return false;
  // The text follows the reason: 1 is the gap between hands, 2 is a remote player's turn.
  MuestraMensaje(QStringLiteral("Selección improcedente"),
                 motivo == 1 ? QStringLiteral("En una partida en red  no se puede modificar este parámetro entre el "
                                              "final de un  juego y el  reparto  del  siguiente.  Podrá  hacerlo "
                                              "cuando comience el próximo juego.")
                             : QStringLiteral("En una partida en red  no se puede modificar este  parámetro  mientras  "
                                              "juega  un jugador remoto.  Podrá  hacerlo   cuando  juegue  un jugador "
                                              "de este ordenador."),
                 4, kBotonesSalir, kAyudaRed);
  // True tells the caller that the box was shown and the change is refused.
  return true;
}
