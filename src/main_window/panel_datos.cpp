/*
 * Draws the game-data panel and runs its slide and its title box. DibujaDatosPartida paints the
 * frame and the arrow cell that matches PanelDatosDesplegado, then the date, title and status
 * lines, or an invitation when no match is in play. A press on the arrow strip slides the panel in
 * 2-pixel steps beside the bar's left edge, then flips PanelDatosDesplegado and redraws. The title
 * box handlers copy each edit into TituloPartida, cut to 30 characters. The editing colour lasts
 * until the box loses the focus, when the redraw puts back the normal colour. PreparaPanelDatos
 * connects all of these handlers once.
 */
#include "panel_datos.h"

#include <algorithm>
#include <cstdlib>

#include "blancos.h"
#include "codes.h"
#include "cursores.h"
#include "game_state.h"
#include "identificadores.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "primitivas.h"
#include "puntero_state.h"

namespace {

constexpr platform::Color kVerde = 0x00FF00;
constexpr platform::Color kBlanco = 0xFFFFFF;
constexpr platform::Color kGrisClaro = 0xC0C0C0;
constexpr platform::Color kMarron = 0x4060C0;
constexpr platform::Color kMarronClaro = 0x4871CF;  // an empty title stands out
// TituloEnEdicion reads this colour to tell that the title is being edited.
constexpr platform::Color kTituloEditandose = 0x42484;
constexpr int kLargoTitulo = 30;
// How far the panel's left edge lies left of the bar's when it is closed.
constexpr int kTiraCerrado = 10;

void escribe(platform::Surface& s, double x, double y, const QString& texto, platform::Color color) {
  s.foreColor = color;
  s.currentX = x;
  s.currentY = y;
  s.print(texto);
}

// The arrow strip at the panel's left edge, the one place that opens and closes it.
bool EnTira(float X, float Y) { return X <= 9 && 9 <= Y && Y <= 36; }

}  // namespace

void DibujaDatosPartida() {
  VentanaMesa& mesa = Mesa();
  platform::Surface& s = mesa.Pic_DatosPartida.surface();
  platform::TextBox& titulo = mesa.Txt_DPTitulo;
  s.clear();
  DibujaMarcoRelieve(s);
  // The 9x27 arrow cell is taken from Pic_BmpVario at x 287 while open and x 297 while closed. It
  // is drawn where EnTira looks for presses.
  platform::bitBlt(s, 1, 9, 9, 27, mesa.Pic_BmpVario, PanelDatosDesplegado ? 287 : 297, 0,
                   platform::RasterOp::SrcCopy);

  if (PartidaEnCurso) {
    const bool copiaOImportada = ModificandoPartida || PartidaImportada;
    // A modified or imported match has extra lines, so its date sits at y 2 and its title at 15,
    // above the "Modificando" line at 28. Otherwise they sit at 6 and 22.
    const int d = copiaOImportada ? 2 : 6;
    escribe(s, 56, d, FormateaFecha(CodigoPartida), kVerde);
    const QString texto = QuitaBlancos(TituloPartida);
    titulo.move(11, d + (copiaOImportada ? 13 : 16), 210, 13);
    titulo.setVisible(true);
    titulo.setBackColor(texto.isEmpty() ? kMarronClaro : kMarron);
    platform::FontSpec letra = titulo.fontSpec();
    letra.points = 8;
    titulo.setFont(letra);
    titulo.setText(texto);
    if (ModificandoPartida) {
      escribe(s, 12, 28, QStringLiteral("Modificando "), kBlanco);
      escribe(s, 97, 28, FormateaFecha(CodigoOriginal), kVerde);
    }
    if (PartidaImportada) escribe(s, 56, 58, QStringLiteral("Partida importada"), kGrisClaro);
  } else {
    titulo.setVisible(false);
    escribe(s, 11, 2, QStringLiteral("No hay ninguna partida activa."), kBlanco);
    escribe(s, 11, 15, QStringLiteral("Pulse el botón  Comenzar para"), kBlanco);
    escribe(s, 11, 28, QStringLiteral("iniciar una nueva partida."), kBlanco);
  }
}

bool TituloEnEdicion() {
  const platform::TextBox& titulo = Mesa().Txt_DPTitulo;
  // GotFocus sets the colour; the redraw on LostFocus replaces it.
  return titulo.backColor() == kTituloEditandose || titulo.editorWidget()->hasFocus();
}

void Pic_DatosPartida_MouseMove(int /*Button*/, int /*Shift*/, float X, float Y) {
  platform::PictureBox& panel = Mesa().Pic_DatosPartida;
  const bool tira = EnTira(X, Y);
  CursorDeseado = tira ? CursorManoIndice : vb::Integer{0};
  QString consejo;
  if (tira) {
    consejo = PanelDatosDesplegado ? QStringLiteral(" Cerrar panel informativo")
                                   : QStringLiteral(" Abrir panel informativo");
  }
  // The pointer is set only when it differs, not on every move.
  if (CursorDeseado == 0 && panel.pointer() != 0) {
    panel.setPointer(0);
  } else if (CursorDeseado == CursorManoIndice && panel.pointer() == 0) {
    PoneCursor(panel, CursorManoIndice);
  }
  if (panel.toolTip() != consejo) panel.setToolTip(consejo);
  CursorActual = CursorDeseado;
}

void Pic_DatosPartida_MouseDown(int /*Button*/, int /*Shift*/, float X, float Y) {
  // Where the press falls decides: CursorDeseado is shared with the table's
  // own hover, and the strip moves away from under a pointer that stays.
  if (!EnTira(X, Y)) return;
  VentanaMesa& mesa = Mesa();
  platform::PictureBox& panel = mesa.Pic_DatosPartida;
  const int desde = panel.left();
  const int barra = mesa.Pic_Botonera.left();
  // Closed, the panel's left edge sits 10 pixels left of the bar, so only the strip shows. Open,
  // it reaches 10 pixels short of its width. With width 230 and the bar at 550, closing ends at
  // 540 and opening ends at 330.
  const int hasta = PanelDatosDesplegado ? barra - kTiraCerrado : barra - (panel.width() - kTiraCerrado);
  const int paso = hasta < desde ? -2 : 2;
  // Every step shows; the last is the last one that does not pass the end.
  for (int x = desde; paso < 0 ? x >= hasta : x <= hasta; x += paso) {
    const int antes = panel.left();
    panel.move(x, panel.top());
    // The repaint spans the old and new places together. From 540 to 538 with width 230, it covers
    // x 538 for 232 pixels, so no strip of the old place is left behind.
    mesa.repaint(std::min(antes, x), panel.top(), panel.width() + std::abs(x - antes), panel.height());
  }
  // The flag flips only after the slide, and the redraw then shows the arrow cell for the new
  // state.
  PanelDatosDesplegado = PanelDatosDesplegado ? vb::False : vb::True;
  DibujaDatosPartida();
}

void Txt_DPTitulo_GotFocus() { Mesa().Txt_DPTitulo.setBackColor(kTituloEditandose); }

void Txt_DPTitulo_Change() { TituloPartida = vb::fixedText(Mesa().Txt_DPTitulo.text(), kLargoTitulo); }

void Txt_DPTitulo_KeyPress(int& KeyAscii) {
  // Enter moves the focus to the panel. The LostFocus redraw then resets the title's colour, which
  // ends the editing.
  if (KeyAscii == 13) Mesa().Pic_DatosPartida.setFocus();
}

void Txt_DPTitulo_LostFocus() { DibujaDatosPartida(); }

void PreparaPanelDatos(VentanaMesa& mesa) {
  mesa.Pic_DatosPartida.onMouseMove = [](int b, int s, int x, int y) {
    Pic_DatosPartida_MouseMove(b, s, static_cast<float>(x), static_cast<float>(y));
  };
  mesa.Pic_DatosPartida.onMouseDown = [](int b, int s, int x, int y) {
    Pic_DatosPartida_MouseDown(b, s, static_cast<float>(x), static_cast<float>(y));
  };
  mesa.Txt_DPTitulo.onGotFocus = Txt_DPTitulo_GotFocus;
  mesa.Txt_DPTitulo.onChange = Txt_DPTitulo_Change;
  mesa.Txt_DPTitulo.onKeyPress = Txt_DPTitulo_KeyPress;
  mesa.Txt_DPTitulo.onLostFocus = Txt_DPTitulo_LostFocus;
}
