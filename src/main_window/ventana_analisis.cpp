/*
 * Draws and runs the tutor's analysis window on the table. DecideVentanaAnalisis answers whether
 * it shows and moves it to its rectangle, and the callers reach it through
 * Hooks.DecideVentanaAnalisis after they have written or cleared the text. SituaVentanaAnalisis
 * fills AnalisisIzquierda..AnalisisAlto from candidate areas compared by ComparaZona. The mouse
 * handlers share the drag and resize globals (ArrastrandoVentana, RedimensionandoVentana,
 * PuntoAgarre*, Origen*, AgarreBorde*): a drag only starts after a move over the title bar has set
 * the open-hand pointer. PreparaVentanaAnalisis connects every handler once.
 */
#include "ventana_analisis.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QString>

#include <algorithm>
#include <cstdlib>

#include "analisis_state.h"
#include "controles.h"
#include "cursores.h"
#include "events.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "player_state.h"
#include "records_state.h"
#include "settings.h"
#include "table_state.h"
#include "texto_ana.h"

namespace {

constexpr vb::Integer kCursorDefecto = 0;
constexpr vb::Integer kCursorManoCerrada = 26;   // dragging
constexpr vb::Integer kCursorManoAbierta = 27;   // over the title bar
// Pointer codes for the size handles. PunterosRedimension gives the vertical one to handles 1 and
// 3 (top and bottom) and the horizontal one to 2 and 4.
constexpr int kPunteroVertical = 7;
constexpr int kPunteroHorizontal = 9;

// The window's surface and the section check boxes share this grey, so the boxes sit flat on the
// window.
constexpr platform::Color kGrisFondo = platform::rgb(192, 192, 192);
constexpr platform::Color kAzulTitulo = platform::rgb(0, 0, 128);
constexpr platform::Color kBlanco = platform::rgb(255, 255, 255);
constexpr platform::Color kAzulTexto = platform::rgb(0, 0, 192);
constexpr platform::Color kAmarilloTexto = platform::rgb(255, 255, 231);
constexpr platform::Color kGrisClaro = platform::rgb(224, 224, 224);
constexpr platform::Color kGrisOscuro = platform::rgb(128, 128, 128);

// The smallest full window the size handles and the automatic place allow.
constexpr int kAnchoMinimo = 332;
// The resize clamps in Pic_TamaAna_MouseMove use this value and kAnchoMinimo, and so do the clamps
// at the end of SituaVentanaAnalisis.
constexpr int kAltoMinimo = 130;
// Three section slots of this width leave 312 pixels. ColocaVentanaAnalisis splits the rest into
// four gaps: at width 332 each gap is max(5, 20/4) = 5, so the slots start at x 5, 114 and 223.
constexpr int kAnchoSeccion = 104;

// Turns pixel values into vb::Integer through vb::cint before they are stored in the Integer
// position globals.
vb::Integer redondea(double v) { return vb::cint(v); }

// The pointer of each size handle in the full state: vertical for the top
// and bottom edges, horizontal for the right and left ones.
void PunterosRedimension(VentanaMesa& mesa, bool completa) {
  // In the reduced state every handle has the default pointer, which matches Pic_TamaAna_MouseDown
  // ignoring presses there.
  for (int i = 1; i <= 4; ++i)
    mesa.Pic_TamaAna(i).setPointer(!completa ? kCursorDefecto : (i % 2 == 1 ? kPunteroVertical : kPunteroHorizontal));
}

// Moves the window step by step toward (l, t, w, h): each step covers 1/k of
// what remains, the last lands on the target; every step shows at once.
void AnimaVentana(int Pasos, int l, int t, int w, int h) {
  VentanaMesa& mesa = Mesa();
  platform::PictureBox& v = mesa.Pic_Analisis;
  // The division truncates, so a move from left 100 to 0 in 3 steps passes 67, then 34, then 0.
  // With Pasos 0 the loop does not run and nothing moves.
  for (int k = Pasos; k >= 1; --k) {
    const int nl = v.left() + (l - v.left()) / k;
    const int nt = v.top() + (t - v.top()) / k;
    const int nw = v.width() + (w - v.width()) / k;
    const int nh = v.height() + (h - v.height()) / k;
    vb::step([&] { v.move(nl, nt, nw, nh); });
    // Mode 2 only redraws the title bar and fits the text box, so the buttons and section slots
    // are not laid out at each step.
    ColocaVentanaAnalisis(2);
    mesa.refresh();
  }
}

// Ends a resize held by a size handle: the window laid out and its rectangle kept.
void TerminaRedimension() { Pic_TamaAna_MouseUp(1, 0, 0, 0, 0); }

// A press on the text box reaches its handler: the box's editor takes the
// press for itself otherwise.
class PulsacionTexto : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) {
      auto* m = static_cast<QMouseEvent*>(e);
      platform::TextBox& t = Mesa().Tex_Ana;
      // The press arrives in the viewport's coordinates and is mapped into Tex_Ana's, so the
      // handler gets the same X and Y as for a press on the box itself.
      const QPoint p = static_cast<QWidget*>(o)->mapTo(&t, m->position().toPoint());
      platform::fire(t.onMouseDown, platform::mouseButtonCode(m->button()), platform::shiftCode(m->modifiers()),
                     p.x(), p.y());
    }
    // Returning false lets the editor handle the press as well, so the caret still moves.
    return false;
  }
};

}  // namespace

vb::Boolean DecideVentanaAnalisis() {
  VentanaMesa& mesa = Mesa();
  const vb::Integer s = JugadorEnTurno;
  // The user's setting is the starting answer. Each test below can only clear it, never set it
  // again.
  bool r = MostrarVentanaAnalisis != 0;
  vb::step([&] {
    if (ControlDelJuego(s) == 2 || ModoDeJuego == 2) r = false;
  });
  vb::step([&] {
    if (FichasEnMano(s) <= 1 || JugarEnRed || RepartiendoManual || GrabadoraEncendida) r = false;
  });
  // With no legal play the window shows only when PararTambienSiPasa is set.
  if (!PararTambienSiPasa && NumeroJugadasPosibles == 0) r = false;
  // Only blanks are trimmed: a text of line breaks alone still shows.
  const QString texto = mesa.Tex_Ana.text();
  // Only spaces are skipped from each end. If i meets j, the text is empty or all spaces.
  int i = 0, j = static_cast<int>(texto.size());
  while (i < j && texto.at(i) == QLatin1Char(' ')) ++i;
  while (j > i && texto.at(j - 1) == QLatin1Char(' ')) --j;
  if (i == j) r = false;
  // Automatic placement recomputes the full rectangle even when the answer is False, so a later
  // enlarge uses the current line of play.
  if (PosicionDeLaVentana == 2) vb::step([] { SituaVentanaAnalisis(); });
  // Only a window that will show is moved. The state decides which rectangle it takes: the full
  // one or the reduced one.
  if (r) {
    vb::step([&] {
      if (AnalisisMaximizada)
        mesa.Pic_Analisis.move(AnalisisIzquierda, AnalisisArriba, AnalisisAncho, AnalisisAlto);
      else
        mesa.Pic_Analisis.move(AnalisisMinIzquierda, AnalisisMinArriba, AnalisisMinAncho, AnalisisMinAlto);
    });
  }
  return r ? vb::True : vb::False;
}

namespace {

// A turn of a hand in play stands on the table for the analysis.
bool TurnoEnMesa() {
  return PartidaEnCurso && ManoEnCurso && !ManoFinalizada && NumeroJugada >= 1 && !GrabadoraEncendida &&
         Mesa().isVisible();
}

}  // namespace

void RepiteAnalisis() {
  // Run again only for its text: it writes nothing but the player's own
  // choice, so a tile the user has already taken stays as it is.
  RepitiendoAnalisis = vb::True;
  // The flag is True only while this hook call runs. It is cleared right after the call returns.
  platform::fire(Hooks.AnalizaJugada);
  RepitiendoAnalisis = vb::False;
}

void RedactaAnalisisDelTurno() {
  if (TurnoEnMesa()) {
    RepiteAnalisis();
  } else {
    OlvidaTextoAnalisis();
  }
}

void ActualizaVentanaAnalisis() {
  // The text is written first because DecideVentanaAnalisis reads Tex_Ana, and a blank text hides
  // the window.
  RedactaAnalisisDelTurno();
  Mesa().Pic_Analisis.setVisible(platform::ask(Hooks.DecideVentanaAnalisis, vb::False) != 0);
}

void MuestraVentanaAnalisisRedibujada() {
  // Unlike ActualizaVentanaAnalisis, this does not rerun the analysis. It only clears a text that
  // no longer fits the table.
  if (!TurnoEnMesa() || TextoDeOtraPartida()) OlvidaTextoAnalisis();
  Mesa().Pic_Analisis.setVisible(platform::ask(Hooks.DecideVentanaAnalisis, vb::False) != 0);
}

void ColocaVentanaAnalisis(vb::Integer Modo) {
  VentanaMesa& mesa = Mesa();
  platform::PictureBox& v = mesa.Pic_Analisis;
  if (Modo == 1) {
    // The reduce and enlarge buttons share one spot, 46 pixels from the right. Each handler hides
    // one of them and shows the other.
    vb::step([&] { mesa.Pic_AnaBotCerrar.move(v.width() - 25, 6); });
    vb::step([&] { mesa.Pic_AnaBotMini.move(v.width() - 46, 6); });
    vb::step([&] { mesa.Pic_AnaBotMaxi.move(v.width() - 46, 6); });
    vb::step([&] { mesa.Pic_AnaBotSitu.move(v.width() - 67, 6); });
    // This only shows the place button. Reducing the window is what hides it.
    if (v.left() != AnalisisMinIzquierda && PosicionDeLaVentana == 1) mesa.Pic_AnaBotSitu.setVisible(true);
    const int hueco = std::max<int>(5, static_cast<int>(vb::intDiv(v.width() - 312, 4)));
    for (int k = 1; k <= 3; ++k) {
      const int x = k * hueco + (k - 1) * kAnchoSeccion;
      // Check boxes 71..73 sit 24 pixels above the bottom edge, and their jump buttons sit 16
      // pixels to the right and 28 above.
      vb::step([&] { mesa.Chk_AnaActivar(70 + k).move(x, v.height() - 24); });
      vb::step([&] { mesa.Pic_Pulsador(70 + k).move(x + 16, v.height() - 28); });
    }
  }
  // What was drawn for another size goes first, so no piece of an older bar stays.
  platform::Surface& s = v.surface();
  s.clear();
  // This bar spans x 4..width-9 and y 4..26. Pic_Analisis_MouseMove takes the band y 4..22 inside
  // it as the grab area.
  s.box(4, 4, v.width() - 9, 22, kAzulTitulo, true);
  s.foreColor = kBlanco;
  s.currentX = 10;
  s.currentY = 8;
  s.print(QString::fromUtf8("Análisis"));
  // The text box starts below the title bar and leaves 30 pixels at the bottom for the section
  // row.
  vb::step([&] { mesa.Tex_Ana.move(4, 28, v.width() - 8, v.height() - 58); });
}

void ComparaZona(const ZonaVentana& z, MejorZonaVentana& m) {
  // A zone whose right edge is left of its left edge gives a negative width here.
  const vb::Integer w = vb::fit16(z.x2 - z.x1);
  const vb::Integer h = vb::fit16(z.y2 - z.y1);
  const vb::Long area = static_cast<vb::Long>(w) * h;
  // The best area starts at 0, so a zone of zero area is never kept. On a tie the zone compared
  // first wins (above, or left).
  if (area > m.Area) {
    m.Area = area;
    m.Izquierda = z.x1;
    m.Arriba = z.y1;
    m.Ancho = w;
    m.Alto = h;
  }
}

void SituaVentanaAnalisis() {
  VentanaMesa& mesa = Mesa();
  const bool flecha1 = mesa.Ima_FlechaDer.visible();
  const bool flecha2 = mesa.Ima_FlechaIzq.visible();
  // Wider screens use larger margins from the hands and the centre (a, b, c, d).
  const bool ancha = AnchoVentana > 800;
  const int a = ancha ? 2 : 1, b = ancha ? 49 : 37, c = ancha ? 50 : 37, d = ancha ? 1 : 0;
  // Before the second play there are no arms, and each zone is just the space between the hands
  // and the centre.
  const bool brazos = NumeroJugada > 1;
  MejorZonaVentana mejor;
  ZonaVentana z;

  auto arriba = [&] {
    z = {vb::fit16(ManoOesteBorde + 2), vb::fit16(ManoNorteBorde + 2), vb::fit16(ManoEsteBorde - 1),
         vb::fit16(CentroMesaY - 74)};
    // A one-play table keeps the plain zone.
    if (!brazos) return;
    switch (SentidoRama(1)) {
      case 1:
        z.x2 = vb::fit16(ExtremoRamaX(1) - 1);
        // A shown end-choice arrow takes 32 more pixels.
        if (flecha1) z.x2 = vb::fit16(z.x2 - 32);
        break;
      case 2: z.x2 = vb::fit16(ExtremoRamaX(1) - 24); break;
      case 3:
      case 4:
        // Long vertical arms make the zone one pixel wide, so the other candidate wins.
        if (FichasRama(1) > 10) z.x1 = vb::fit16(z.x2 - 1);
        break;
    }
  };
  auto abajo = [&] {
    z = {vb::fit16(ManoOesteBorde + 2), vb::fit16(CentroMesaY + 25), vb::fit16(ManoEsteBorde - 1),
         vb::fit16(ManoSurBorde - 1)};
    if (!brazos) return;
    switch (SentidoRama(2)) {
      case 1:
      case 2:
        // The same collapse as in the zone above: after more than 10 tiles the zone loses.
        if (FichasRama(2) > 10) z.x2 = vb::fit16(z.x1 + 1);
        break;
      case 3:
        z.x1 = vb::fit16(ExtremoRamaX(2) + 2);
        if (flecha2) z.x1 = vb::fit16(z.x1 + 32);
        break;
      case 4: z.x1 = vb::fit16(ExtremoRamaX(2) + 75); break;
    }
  };
  auto izquierda = [&] {
    z = {vb::fit16(ManoOesteBorde + a), vb::fit16(ManoNorteBorde + 2), vb::fit16(CentroMesaX - b),
         vb::fit16(ManoSurBorde - 1)};
    if (!brazos) return;
    switch (SentidoRama(2)) {
      // Arm 2 heading this way pushes the zone's top 75 pixels below the arm's end.
      case 1: z.y1 = vb::fit16(ExtremoRamaY(2) + 75); break;
      case 2:
      case 3:
        if (FichasRama(2) > 10) z.y2 = vb::fit16(z.y1 + 1);
        break;
      case 4:
        z.y1 = vb::fit16(ExtremoRamaY(2) + 1);
        if (flecha2) z.y1 = vb::fit16(z.y1 + 32);
        break;
    }
  };
  auto derecha = [&] {
    z = {vb::fit16(CentroMesaX + c), vb::fit16(ManoNorteBorde + 2), vb::fit16(ManoEsteBorde - d),
         vb::fit16(ManoSurBorde - 1)};
    if (!brazos) return;
    switch (SentidoRama(1)) {
      case 1:
      case 4:
        // A long arm 1 leaves the right zone one pixel high.
        if (FichasRama(1) > 10) z.y1 = vb::fit16(z.y2 - 1);
        break;
      case 2:
        z.y2 = vb::fit16(ExtremoRamaY(1) - 2);
        if (flecha1) z.y2 = vb::fit16(z.y2 - 33);
        break;
      case 3: z.y2 = vb::fit16(ExtremoRamaY(1) - 24); break;
    }
  };

  // The starting seat picks the pair of zones. For any other value no zone is compared, and the
  // clamps below give (0, 0, 332, 130).
  if (JugadorSalida == 1 || JugadorSalida == 3) {
    arriba();
    ComparaZona(z, mejor);
    abajo();
    ComparaZona(z, mejor);
  } else if (JugadorSalida == 2 || JugadorSalida == 4) {
    izquierda();
    ComparaZona(z, mejor);
    derecha();
    ComparaZona(z, mejor);
  }
  // Never narrower or lower than the size handles allow; the right edge stays.
  if (mejor.Ancho < kAnchoMinimo) {
    // The left edge gives the width: Izquierda 100 with Ancho 300 becomes 68 with 332, and the
    // right edge stays at 400. The left edge stops at 0.
    mejor.Izquierda = vb::fit16(std::max(0, mejor.Izquierda - (kAnchoMinimo - mejor.Ancho)));
    mejor.Ancho = kAnchoMinimo;
  }
  if (mejor.Alto < kAltoMinimo) mejor.Alto = kAltoMinimo;
  AnalisisIzquierda = mejor.Izquierda;
  AnalisisArriba = mejor.Arriba;
  AnalisisAncho = mejor.Ancho;
  AnalisisAlto = mejor.Alto;
}

// ---------------------------------------------------------------- handlers

void Pic_AnaBotCerrar_MouseDown(int, int, int, int) {
  // Clearing the setting keeps DecideVentanaAnalisis answering False on later turns.
  MostrarVentanaAnalisis = vb::False;
  Mesa().Pic_Analisis.setVisible(false);
}

void Pic_AnaBotMini_MouseDown(int, int, int, int) {
  VentanaMesa& mesa = Mesa();
  platform::PictureBox& v = mesa.Pic_Analisis;
  AnalisisMaximizada = vb::False;
  mesa.Pic_AnaBotMini.setVisible(false);
  mesa.Pic_AnaBotSitu.setVisible(false);
  for (int i = 71; i <= 73; ++i) {
    mesa.Chk_AnaActivar(i).setVisible(false);
    mesa.Pic_Pulsador(i).setVisible(false);
  }
  // The full position is saved before the window shrinks, so enlarging returns to where the user
  // left it.
  AnalisisIzquierda = redondea(v.left());
  AnalisisArriba = redondea(v.top());
  // One step per 10 pixels of the longer distance: 250 and 40 give 25 steps. Under 10 pixels there
  // are no steps, and only the move below happens.
  const int pasos = std::max(std::abs(AnalisisMinIzquierda - v.left()), std::abs(AnalisisMinArriba - v.top())) / 10;
  AnimaVentana(pasos, AnalisisMinIzquierda, AnalisisMinArriba, AnalisisMinAncho, AnalisisMinAlto);
  vb::step([&] { v.move(AnalisisMinIzquierda, AnalisisMinArriba, AnalisisMinAncho, AnalisisMinAlto); });
  // A disabled text box takes no presses while only the title bar shows.
  mesa.Tex_Ana.setEnabled(false);
  mesa.Pic_AnaBotMaxi.setVisible(true);
  mesa.Pic_AnaBotSitu.setVisible(false);
  PunterosRedimension(mesa, false);
  ColocaVentanaAnalisis(1);
}

void Pic_AnaBotMaxi_MouseDown(int, int, int, int) {
  VentanaMesa& mesa = Mesa();
  platform::PictureBox& v = mesa.Pic_Analisis;
  AnalisisMaximizada = vb::True;
  mesa.Pic_AnaBotMaxi.setVisible(false);
  mesa.Tex_Ana.setEnabled(true);
  for (int i = 71; i <= 73; ++i) {
    mesa.Pic_Pulsador(i).setVisible(true);
    mesa.Chk_AnaActivar(i).setVisible(true);
  }
  // The step count comes from the saved full and reduced positions, not from the window's current
  // position.
  const int pasos = std::max(std::abs(AnalisisIzquierda - AnalisisMinIzquierda),
                             std::abs(AnalisisArriba - AnalisisMinArriba)) / 10;
  AnimaVentana(pasos, AnalisisIzquierda, AnalisisArriba, AnalisisAncho, AnalisisAlto);
  vb::step([&] { v.move(AnalisisIzquierda, AnalisisArriba, AnalisisAncho, AnalisisAlto); });
  mesa.Pic_AnaBotMini.setVisible(true);
  // The place button is offered only when PosicionDeLaVentana is 1.
  mesa.Pic_AnaBotSitu.setVisible(PosicionDeLaVentana == 1);
  PunterosRedimension(mesa, true);
  ColocaVentanaAnalisis(1);
}

void Pic_AnaBotSitu_MouseDown(int, int, int, int) {
  SituaVentanaAnalisis();
  // The place button shows only in the full state, so this always moves to the full rectangle.
  vb::step([] { Mesa().Pic_Analisis.move(AnalisisIzquierda, AnalisisArriba, AnalisisAncho, AnalisisAlto); });
}

void Pic_Analisis_MouseDown(int Button, int, int X, int Y) {
  // The open-hand pointer is set only over the title bar, so a drag can start only there.
  if (Button != 1 || CursorActual != kCursorManoAbierta) return;
  platform::PictureBox& v = Mesa().Pic_Analisis;
  // The grab point is in window coordinates. Each move adds its offset from this point to the
  // window's left and top.
  PuntoAgarreX = redondea(X);
  PuntoAgarreY = redondea(Y);
  OrigenX = redondea(v.left());
  OrigenY = redondea(v.top());
  PoneCursor(v, kCursorManoCerrada);
  ArrastrandoVentana = vb::True;
}

void Pic_Analisis_MouseMove(int, int, int X, int Y) {
  platform::PictureBox& v = Mesa().Pic_Analisis;
  // A resize whose release never came ends here, its rectangle not kept.
  RedimensionandoVentana = vb::False;
  if (ArrastrandoVentana) {
    // X is relative to the window, which moves with the pointer. The offset from the grab point is
    // the step since the last move.
    OrigenX = redondea(v.left() + X - PuntoAgarreX);
    OrigenY = redondea(v.top() + Y - PuntoAgarreY);
    v.move(OrigenX, OrigenY);
  } else if (X >= 4 && X <= v.width() - 9 && Y >= 4 && Y <= 22) {
    if (CursorActual != kCursorManoAbierta) PoneCursor(v, kCursorManoAbierta);
  } else if (v.pointer() != kCursorDefecto) {
    PoneCursor(v, kCursorDefecto);
  }
}

void Pic_Analisis_MouseUp(int Button, int, int, int) {
  if (Button != 1 || !ArrastrandoVentana) return;
  VentanaMesa& mesa = Mesa();
  platform::PictureBox& v = mesa.Pic_Analisis;
  // At least 80 pixels left of the bar, 90 on the table, the title bar on it.
  OrigenX = std::min<vb::Integer>(OrigenX, redondea(mesa.Pic_Botonera.left() - 80));
  // A window 400 wide may go as far left as -310, so 90 pixels stay on the table.
  OrigenX = std::max<vb::Integer>(OrigenX, vb::fit16(90 - v.width()));
  OrigenY = std::min<vb::Integer>(OrigenY, vb::fit16(AltoMesa - 28));
  OrigenY = std::max<vb::Integer>(OrigenY, 0);
  v.move(OrigenX, OrigenY);
  // Each state keeps its own position, so reducing and enlarging return to where each was dropped.
  if (AnalisisMaximizada) {
    AnalisisIzquierda = redondea(v.left());
    AnalisisArriba = redondea(v.top());
  } else {
    AnalisisMinIzquierda = redondea(v.left());
    AnalisisMinArriba = redondea(v.top());
  }
  PoneCursor(v, kCursorManoAbierta);
  ArrastrandoVentana = vb::False;
}

void Pic_Analisis_Resize() {
  VentanaMesa& mesa = Mesa();
  const int w = mesa.Pic_Analisis.width(), h = mesa.Pic_Analisis.height();
  // The handles are three-pixel strips: top, right, bottom and left, numbered 1 to 4.
  vb::step([&] { mesa.Pic_TamaAna(1).move(0, 0, w - 1, 3); });
  vb::step([&] { mesa.Pic_TamaAna(2).move(w - 3, 1, 3, h - 2); });
  vb::step([&] { mesa.Pic_TamaAna(3).move(2, h - 3, w - 2, 3); });
  vb::step([&] { mesa.Pic_TamaAna(4).move(0, 0, 3, h - 2); });
  ColocaVentanaAnalisis(1);
}

void Pic_TamaAna_MouseDown(int Index, int, int, int X, int Y) {
  // Only the full window can be resized.
  if (!AnalisisMaximizada) return;
  RedimensionandoVentana = vb::True;
  // Top and bottom handles track Y. Left and right track X.
  if (Index == 1 || Index == 3)
    AgarreBordeY = redondea(Y);
  else
    AgarreBordeX = redondea(X);
}

void Pic_TamaAna_MouseMove(int Index, int, int, int X, int Y) {
  if (!RedimensionandoVentana) return;
  VentanaMesa& mesa = Mesa();
  platform::PictureBox& v = mesa.Pic_Analisis;
  // d is the pointer's offset from the grabbed point. With no offset nothing moves.
  const int d = (Index == 1 || Index == 3) ? Y - AgarreBordeY : X - AgarreBordeX;
  if (d == 0) return;
  int l = v.left(), t = v.top(), w = v.width(), h = v.height();
  bool termina = false;
  switch (Index) {
    case 1:
      t += d;
      h -= d;
      break;
    case 2:
      w += d;
      // The right edge may not pass the button bar. The width is cut so the edge meets the bar,
      // and the resize ends.
      if (l + w > mesa.Pic_Botonera.left() - 2) {
        w = mesa.Pic_Botonera.left() - l;
        termina = true;
      }
      break;
    case 3: h += d; break;
    case 4:
      l += d;
      w -= d;
      break;
    default: return;
  }
  // The clamps keep the edge the handle moved: the opposite one gives way.
  if (w < kAnchoMinimo) {
    w = kAnchoMinimo;
    termina = true;
  }
  if (h < kAltoMinimo) {
    h = kAltoMinimo;
    termina = true;
  }
  vb::step([&] { v.move(l, t, w, h); });
  // Reaching a limit ends the resize as a release would: the window is laid out and its rectangle
  // is saved.
  if (termina) TerminaRedimension();
}

void Pic_TamaAna_MouseUp(int, int, int, int, int) {
  // The release can come from any handle. The Index is not read.
  if (!RedimensionandoVentana) return;
  RedimensionandoVentana = vb::False;
  ColocaVentanaAnalisis(1);
  const platform::PictureBox& v = Mesa().Pic_Analisis;
  AnalisisIzquierda = redondea(v.left());
  AnalisisArriba = redondea(v.top());
  AnalisisAncho = redondea(v.width());
  AnalisisAlto = redondea(v.height());
}

void Chk_AnaActivar_Click(int Index) {
  VentanaMesa& mesa = Mesa();
  // Each jump button can be used only while its section box is checked.
  mesa.Pic_Pulsador(Index).setEnabled(mesa.Chk_AnaActivar(Index).value() == 1);
  // At start-up the boxes are set before the table shows: no analysis then.
  if (!mesa.isVisible()) return;
  RepiteAnalisis();
  mesa.setFocus();
}

void Pic_Pulsador_MouseDown(int Index, int, int, int, int) {
  platform::PictureBox& boton = Mesa().Pic_Pulsador(Index);
  const vb::Integer id = vb::fit16(Index);
  // The button is drawn pressed, the jump is made, and then it is drawn released at the end.
  DibujaPulsador(boton, id, vb::True, 1, 0);
  switch (Index) {
    // Button 71 jumps to offset 1, near the start of the text.
    case 71: SituaCursorAnalisis(1); break;
    case 72:
    case 73:
      // From the bottom, the caret coming up brings the section's first line to the top.
      SituaCursorAnalisis(Mesa().Tex_Ana.text().size());
      SituaCursorAnalisis(Index == 72 ? InicioOpciones : InicioConclusiones);
      break;
    default: break;
  }
  DibujaPulsador(boton, id, vb::False, 1, 0);
}

void Tex_Ana_MouseDown(int, int, int, int) {
  platform::PictureBox& v = Mesa().Pic_Analisis;
  if (v.pointer() != kCursorDefecto) PoneCursor(v, kCursorDefecto);
}

void PreparaVentanaAnalisis(VentanaMesa& mesa) {
  platform::PictureBox& v = mesa.Pic_Analisis;
  v.surface().setBackColor(kGrisFondo);
  v.surface().font = platform::FontSpec{QStringLiteral("Arial"), 8.25, true};
  v.surface().foreColor = kBlanco;

  mesa.Tex_Ana.setScrollBars(platform::ScrollBars::Vertical);
  mesa.Tex_Ana.setFont(platform::FontSpec{QStringLiteral("Courier New"), 8.25, false});
  mesa.Tex_Ana.setForeColor(kAzulTexto);
  mesa.Tex_Ana.setBackColor(kAmarilloTexto);
  // Only the analysis writes the text: the jump buttons' offsets stay true.
  mesa.Tex_Ana.setReadOnly(true);

  mesa.Pic_AnaBotCerrar.setToolTip(QStringLiteral(" Cerrar ventana "));
  mesa.Pic_AnaBotMini.setToolTip(QStringLiteral(" Minimizar ventana "));
  mesa.Pic_AnaBotMaxi.setToolTip(QStringLiteral(" Maximizar ventana "));
  mesa.Pic_AnaBotSitu.setToolTip(QString::fromUtf8(" Ajustar posición de la ventana "));

  // The tooltip arrays are indexed by i - 71, covering buttons 71 to 73.
  const char* const consejosCasilla[] = {"Mostrar los Antecedentes", "Mostrar las Opciones", "Mostrar las Conclusiones"};
  const char* const consejosBoton[] = {" Ir a Antecedentes del juego ", " Ir a Opciones de jugada ",
                                       " Ir a Conclusiones del análisis "};
  for (int i = 71; i <= 73; ++i) {
    platform::CheckBox& casilla = mesa.Chk_AnaActivar(i);
    casilla.resize(15, 15);
    casilla.setBackColor(kGrisFondo);
    casilla.setToolTip(QString::fromUtf8(consejosCasilla[i - 71]));
    // Each handler captures its own index, so the shared handlers know which box or button fired.
    casilla.onClick = [i] { Chk_AnaActivar_Click(i); };
    mesa.Pic_Pulsador(i).setToolTip(QString::fromUtf8(consejosBoton[i - 71]));
    mesa.Pic_Pulsador(i).onMouseDown = [i](int b, int s, int x, int y) { Pic_Pulsador_MouseDown(i, b, s, x, y); };
  }

  for (int i = 1; i <= 4; ++i) {
    platform::PictureBox& asa = mesa.Pic_TamaAna(i);
    // Light top and left strips with dark right and bottom ones give the window a raised edge.
    asa.surface().setBackColor(i == 1 || i == 4 ? kGrisClaro : kGrisOscuro);
    asa.onMouseDown = [i](int b, int s, int x, int y) { Pic_TamaAna_MouseDown(i, b, s, x, y); };
    asa.onMouseMove = [i](int b, int s, int x, int y) { Pic_TamaAna_MouseMove(i, b, s, x, y); };
    asa.onMouseUp = [i](int b, int s, int x, int y) { Pic_TamaAna_MouseUp(i, b, s, x, y); };
  }
  PunterosRedimension(mesa, true);

  mesa.Pic_AnaBotCerrar.onMouseDown = Pic_AnaBotCerrar_MouseDown;
  mesa.Pic_AnaBotMini.onMouseDown = Pic_AnaBotMini_MouseDown;
  mesa.Pic_AnaBotMaxi.onMouseDown = Pic_AnaBotMaxi_MouseDown;
  mesa.Pic_AnaBotSitu.onMouseDown = Pic_AnaBotSitu_MouseDown;
  v.onMouseDown = Pic_Analisis_MouseDown;
  v.onMouseMove = Pic_Analisis_MouseMove;
  v.onMouseUp = Pic_Analisis_MouseUp;
  v.onResize = Pic_Analisis_Resize;
  mesa.Tex_Ana.onMouseDown = Tex_Ana_MouseDown;
  // The filter's parent is the scroll area, so it is deleted with it. Presses land on the
  // viewport, not on the area.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(mesa.Tex_Ana.editorWidget()))
    area->viewport()->installEventFilter(new PulsacionTexto(area));
}
