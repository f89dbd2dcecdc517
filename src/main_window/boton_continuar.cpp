#include "boton_continuar.h"
#include "identificadores.h"

#include "botonera.h"
#include "cursores.h"
#include "espera.h"
#include "game_state.h"
#include "hojas.h"
#include "mesa.h"
#include "panel_datos.h"
#include "partida.h"
#include "sonidos.h"

namespace {

constexpr int kAncho = 86;
constexpr int kAlto = 36;
constexpr int kCaraSuelta = 102;
constexpr int kCaraPulsada = 189;
constexpr int kFilaCaras = 65;
constexpr int kPunteroProhibido = 12;
constexpr platform::Color kAmarillo = platform::rgb(255, 255, 0);
constexpr vb::Integer kPersonalizar = 2;

QString SinBlancos(const QString& s) {
  qsizetype i = 0, j = s.size();
  while (i < j && s[i] == u' ') ++i;
  while (j > i && s[j - 1] == u' ') --j;
  return s.mid(i, j - i);
}

void Escribe(platform::Surface& s, const QString& linea, int y) {
  s.currentX = (kAncho - s.textWidth(linea)) / 2;
  s.currentY = y;
  s.print(linea);
}

}  // namespace

void TextosBotonContinuar(QString& Primera, QString& Segunda) {
  Segunda.clear();
  if (ManoFinalizada && NumeroJugada > UltimaJugada && GrabadoraEncendida) {
    Primera = QStringLiteral("   Mano");
    Segunda = QStringLiteral("finalizada");
  } else if (ManoFinalizada && NumeroJugada == UltimaJugada && !GrabadoraEncendida) {
    Primera = QStringLiteral("Continuar");
  } else if (ManoEnCurso || (ManoFinalizada && NumeroJugada <= UltimaJugada)) {
    const QString nombre = NombresJugadores(JugadorEnTurno);
    if (ControlDelJuego(JugadorEnTurno) == 1) {
      Primera = nombre;
      Segunda = QStringLiteral("automático");
    } else {
      Primera = QStringLiteral("Juega");
      Segunda = nombre;
    }
  } else {
    Primera = QStringLiteral("Continuar");
  }
}

void DibujaBotonContinuar(vb::Integer Estado) {
  if (JugarEnRed && ModoDeJuegoEnRed == 2 && ManoEnCurso) return;
  QString primera, segunda;
  TextosBotonContinuar(primera, segunda);

  platform::PictureBox& boton = Mesa().Pic_BotContinuar;
  platform::Surface& s = boton.surface();
  platform::bitBlt(s, 0, 0, kAncho, kAlto, Pic_BmpVario, Estado == 2 ? kCaraPulsada : kCaraSuelta, kFilaCaras,
                   platform::RasterOp::SrcCopy);
  if (GrabadoraEncendida) {
    boton.setPointer(kPunteroProhibido);
  } else {
    PoneCursor(boton, CursorManoIndice);
  }

  s.foreColor = kAmarillo;
  s.fontTransparent = true;
  s.font = platform::FontSpec{QStringLiteral("Arial"), 9.0, true};
  primera = SinBlancos(primera);
  segunda = SinBlancos(segunda);
  Escribe(s, primera, segunda.isEmpty() ? 10 : 3);
  if (!segunda.isEmpty()) Escribe(s, segunda, 18);

  boton.setVisible(true);
  boton.refresh();
  EsperaJugadorLocal = vb::True;
}

void RotulaBotonContinuar() {
  if (Mesa().Pic_BotContinuar.visible() && EsperaJugadorLocal) DibujaBotonContinuar(1);
}

void OcultaBotonContinuar() {
  Mesa().Pic_BotContinuar.setVisible(false);
  EsperaJugadorLocal = vb::False;
}

void Pic_BotContinuar_MouseDown(int /*Button*/, int /*Shift*/, int /*X*/, int /*Y*/) {
  Mesa().Pic_SelOpciones.setVisible(false);
  if (!EsperaLocalAbierta() || GrabadoraEncendida) return;
  ReproduceSonido(0, SonidoPulsar);
  DibujaBotonContinuar(2);
  // The pressed face shows for a moment; no second press can come meanwhile.
  Espera(420);
  EsperaJugadorLocal = vb::False;
  EsperaJugadaRemota = vb::False;
  if (!PausaEntreJugadas) OcultaBotonContinuar();
}

void Form_KeyPress(int& KeyAscii) {
  // Esc closes the options pop-up.
  if (KeyAscii == 27) Mesa().Pic_SelOpciones.setVisible(false);
  // A key typed in a text box (the title, the analysis text) is that box's own.
  if (KeyAscii == 3 || TituloEnEdicion() || platform::textBoxHasFocus(&Mesa())) return;
  if (KeyAscii == 'q' || KeyAscii == 'Q' || KeyAscii == 27) return;
  // A remote seat's turn, or the local user's own seat in a network match, is not pressed for.
  const vb::Integer control = ControlDelJuego(JugadorEnTurno);
  if (control == 2 || (control == 1 && !JugarEnRed) || !ManoEnCurso) Pic_BotContinuar_MouseDown(0, 0, 0, 0);
  if (!PartidaEnCurso) Pic_Boton_MouseDown(kPersonalizar, 0, 0, 0, 0);
}

void PreparaBotonContinuar(VentanaMesa& mesa) {
  mesa.Pic_BotContinuar.onMouseDown = Pic_BotContinuar_MouseDown;
  mesa.Pic_BotContinuar.setFocusPolicy(Qt::NoFocus);
  mesa.onKeyPress = Form_KeyPress;
  // The table's keys come first whatever control holds the focus; the title
  // box, the one control that types, takes the focus only from a click.
  mesa.setKeyPreview(true);
  mesa.Txt_DPTitulo.setTabStop(false);
  // A click on the table takes the keys back from a text box, and the
  // table, not a control on it, takes them when the window shows.
  mesa.setFocusPolicy(Qt::ClickFocus);
  mesa.setFocus(Qt::OtherFocusReason);
}
