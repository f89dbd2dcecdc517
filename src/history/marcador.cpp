/*
 * A scoreboard window for the current match, listing the scored hands in pages of eighteen. In
 * pairs mode it draws them on a ruled sheet picture; in individual mode it draws a printed report
 * on continuous paper that scrolls up into view when the window activates. Form_Load sizes and
 * centres the window, counts the finished hands, works out the last page and the totals, then
 * calls ListaPag, which picks the layout from ModoDeJuego. The four-button strip's mouse handlers
 * share BotonPagina and CursorMostrado: a click only counts when the move handler has shown the
 * enabled cursor. MuestraMarcador shows the window modally and deletes it afterwards.
 */
#include "marcador.h"

#include <QPointer>

#include <algorithm>
#include <vector>

#include "ayuda.h"
#include "clock.h"
#include "controles.h"
#include "cursores.h"
#include "espera.h"
#include "estadis.h"
#include "game_state.h"
#include "hojas.h"
#include "identificadores.h"
#include "kit_state.h"
#include "marcos.h"
#include "recursos.h"
#include "sonidos.h"
#include "table_state.h"
#include "totals.h"
#include "ventana_mesa.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void registraRecursosMarcador() { Q_INIT_RESOURCE(marcador); }

namespace {

void InicializaRecursosMarcador() {
  // The static's initializer calls the registration only on the first call.
  static const bool hecho = (registraRecursosMarcador(), true);
  (void)hecho;
}

constexpr int kTemaAyuda = 2166;
constexpr int kManosPorPagina = 18;
constexpr platform::Color kGris = 0xC0C0C0;
constexpr platform::Color kAzul = platform::rgb(0, 0, 255);
constexpr platform::Color kNegro = 0;

// The board's regions: the empty ruled row and the bottom edge under it, the
// slot of the target's digits and the block that holds the word "puntos".
constexpr int kFilaVacia = 83;
constexpr int kAltoFila = 15;
constexpr int kAltoPie = 24;  // the empty row and the bottom edge
constexpr int kHuecoX = 146, kHuecoY = 38, kLadoCifra = 14, kPasoCifra = 15;
constexpr int kPalabraX = 191, kPalabraAncho = 90, kPalabraAlto = 21;

// "@@@": right-aligned in n characters (a longer text keeps every character).
QString derecha(const QString& s, int n) { return s.size() >= n ? s : QString(n - s.size(), QLatin1Char(' ')) + s; }
QString derecha(long long v, int n) { return derecha(QString::number(v), n); }
// "!@@@": left-aligned in n characters.
QString izquierda(const QString& s, int n) { return s.size() >= n ? s : s + QString(n - s.size(), QLatin1Char(' ')); }

void escribe(platform::Surface& s, int x, int y, const QString& texto) {
  s.currentX = x;
  s.currentY = y;
  s.print(texto);
}

QString nombre(vb::Integer asiento) {
  QString n;
  vb::step([&] { n = NombresJugadores(asiento); });
  return n;
}

// The button sheet is loaded once; each icon is its 48×48 cell at row 49, starting at column x.
QImage iconoBoton(int x) {
  static const QImage hoja = [] {
    InicializaRecursosKit();
    return platform::loadPicture(QStringLiteral(":/sheets/BmpBoton.png"));
  }();
  return hoja.copy(x, 49, 48, 48);
}

// Draws the plain 113×26 strip from row 94 of Pic_BmpContr. For buttons 1 to 4 it then overlays
// that button's 24×24 cell taken from row celdaY; the buttons are 29 px apart, so button 3 sits at
// x = 59. Button 0 leaves the plain strip.
void CopiaTira(platform::PictureBox& tira, int celdaY, int boton) {
  platform::Surface& s = tira.surface();
  platform::bitBlt(s, 0, 0, 113, 26, Pic_BmpContr, 0, 94, platform::RasterOp::SrcCopy);
  if (boton >= 1 && boton <= 4) {
    const int x = 1 + 29 * (boton - 1);
    platform::bitBlt(s, x, 1, 24, 24, Pic_BmpContr, x, celdaY, platform::RasterOp::SrcCopy);
  }
}

// FormMesa can be null, in which case nothing is done.
void PunteroMesaNormal() {
  if (FormMesa) FormMesa->setPointer(0);
}

}  // namespace

QImage HojaMarcador() {
  InicializaRecursosMarcador();
  return platform::loadPicture(QStringLiteral(":/sheets/Puntos.png"));
}

QImage NumerosMarcador() {
  InicializaRecursosMarcador();
  return platform::loadPicture(QStringLiteral(":/sheets/Numeros.png"));
}

// Pic_Papel is a child of Pic_Informe, so it is clipped by the report frame when it scrolls.
marcador::marcador()
    : Pic_Puntos(this),
      Pic_Informe(this),
      Pic_Papel(&Pic_Informe),
      Pic_BotAdeAtr(this),
      Pic_BotAyuda(this),
      Pic_BotSalir(this) {
  setObjectName(QStringLiteral("marcador"));
  platform::setHelpContextID(this, kTemaAyuda);  // the window and its controls
  setBorderless(true);
  surface().setBackColor(kGris);

  Pic_Puntos.setVisible(false);
  Pic_Puntos.surface().setBackColor(kGris);
  Pic_Puntos.surface().setPicture(HojaMarcador());
  Pic_Puntos.surface().foreColor = kAzul;
  Pic_Puntos.surface().font = {QStringLiteral("Arial"), 9.0, false, true};
  const QImage numeros = NumerosMarcador();
  Pic_Numeros = platform::Surface(numeros.width(), numeros.height());
  Pic_Numeros.setPicture(numeros);

  Pic_Informe.setVisible(false);
  Pic_Informe.surface().setBackColor(kGris);
  Pic_Papel.move(5, 2, 440, 380);
  Pic_Papel.surface().setBackColor(0xFFFFFF);
  Pic_Papel.surface().font = {QStringLiteral("Courier New"), 9.0, false, false};

  Pic_BotAdeAtr.move(0, 0, 113, 26);
  Pic_BotAdeAtr.surface().setBackColor(platform::rgb(224, 224, 224));
  for (platform::PictureBox* b : {&Pic_BotAyuda, &Pic_BotSalir}) {
    b->move(0, 0, 48, 48);
    b->surface().setBackColor(platform::rgb(128, 128, 128));
  }
  Pic_BotAyuda.setToolTip(QStringLiteral("Ayuda sobre Marcador"));
  Pic_BotSalir.setToolTip(QStringLiteral("Salir del Marcador"));

  // Escape and the desktop close both go through the exit button's handler, which plays its sound
  // and unloads.
  onLoad = [this] { Form_Load(); };
  // The desktop's close is the exit button.
  onCloseRequest = [this] { Pic_BotSalir_MouseDown(); };
  onActivate = [this] { Form_Activate(); };
  Pic_BotAdeAtr.onMouseMove = [this](int b, int s, int x, int y) { Pic_BotAdeAtr_MouseMove(b, s, x, y); };
  Pic_BotAdeAtr.onMouseDown = [this](int b, int s, int x, int y) { Pic_BotAdeAtr_MouseDown(b, s, x, y); };
  Pic_BotAyuda.onMouseDown = [this](int, int, int, int) { Pic_BotAyuda_MouseDown(); };
  Pic_BotSalir.onMouseDown = [this](int, int, int, int) { Pic_BotSalir_MouseDown(); };
  onEscape = [this] { Pic_BotSalir_MouseDown(); };
}

void marcador::Form_Load() {
  // The individual report needs the wider window.
  const int ancho = ModoDeJuego == 2 ? 483 : 332;
  const int alto = 513;
  move((platform::screenWidth() - ancho) / 2, (platform::screenHeight() - alto) / 2, ancho, alto);
  DibujaBordePanel(surface());

  // A hand still in play or being dealt by hand is not counted. For example, NumeroMano 20 in play
  // gives 19 hands and a last page starting at ((19 − 1) / 18) * 18 + 1 = 19. With no hands,
  // integer division gives 0, so the page starts at 1 and lists nothing.
  const bool sinTerminar = ManoEnCurso != vb::False || RepartiendoManual != vb::False;
  NumManos = static_cast<vb::Integer>(std::max(0, NumeroMano - (sinTerminar ? 1 : 0)));
  PrimeraManoFinal = static_cast<vb::Integer>(((NumManos - 1) / kManosPorPagina) * kManosPorPagina + 1);
  PrimeraMano = PrimeraManoFinal;
  // Only a hand in play is left out of the totals; manual dealing does not reduce the count here.
  CalculaTotales(static_cast<vb::Integer>(ManoEnCurso != vb::False ? NumeroMano - 1 : NumeroMano));
  ListaPag();

  Pic_BotAdeAtr.move(clientWidth() / 2 - 53, clientHeight() - 112);
  CopiaTira(Pic_BotAdeAtr, 95, 0);
  Pic_BotAyuda.move(14, clientHeight() - 60);
  Pic_BotAyuda.surface().setPicture(iconoBoton(294));
  PoneCursor(Pic_BotAyuda, CursorManoIndice);
  Pic_BotSalir.move(clientWidth() - 62, clientHeight() - 60);
  Pic_BotSalir.surface().setPicture(iconoBoton(343));
  PoneCursor(Pic_BotSalir, CursorManoIndice);
  PunteroMesaNormal();
}

void marcador::ListaPag() {
  // The page ends 17 hands after its first or at NumManos, e.g. first 19 with 19 hands gives 19.
  UltimaMano = static_cast<vb::Integer>(std::min(PrimeraMano + kManosPorPagina - 1, static_cast<int>(NumManos)));
  if (ModoDeJuego == 1) ListaPareja();
  else if (ModoDeJuego == 2) ListaIndividual();
}

void marcador::ListaPareja() {
  Pic_Puntos.move(20, 10, 290, 385);
  Pic_Puntos.setVisible(true);
  platform::Surface& s = Pic_Puntos.surface();
  s.clear();

  // The sheet grows to 19 ruled rows: its foot goes down first, then the
  // empty row is repeated above it.
  platform::bitBlt(s, 0, 353, 290, kAltoPie, s, 0, kFilaVacia, platform::RasterOp::SrcCopy);
  for (int y = kFilaVacia + kAltoFila; y <= 353; y += kAltoFila)
    platform::bitBlt(s, 0, y, 290, kAltoFila, s, 0, kFilaVacia, platform::RasterOp::SrcCopy);

  // The target in handwritten digits; a shorter target pulls the word after it.
  const QString tantos = vb::format(TantosDeLaPartida, QStringLiteral("##0"));
  // Each digit d is the 14×14 cell at x = 14·d of Pic_Numeros, placed 15 px apart from x = 146;
  // anything but a digit is skipped.
  for (int i = 0; i < tantos.size(); ++i) {
    const int d = tantos.at(i).digitValue();
    if (d < 0) continue;
    platform::bitBlt(s, kHuecoX + kPasoCifra * i, kHuecoY, kLadoCifra, kLadoCifra, Pic_Numeros, kLadoCifra * d, 0,
                     platform::RasterOp::SrcCopy);
  }
  // For example, a target of "40" leaves one slot unused, so the block with the word is copied 15
  // px left, from 191 to 176.
  const int faltan = 3 - static_cast<int>(tantos.size());
  if (faltan > 0)
    platform::bitBlt(s, kPalabraX - kPasoCifra * faltan, kHuecoY, kPalabraAncho, kPalabraAlto, s, kPalabraX, kHuecoY,
                     platform::RasterOp::SrcCopy);

  s.font.bold = false;
  s.foreColor = kAzul;
  // y moves before each row is written, so the first hand lands on the empty row at 83.
  int y = 68;
  for (int h = PrimeraMano; h <= UltimaMano; ++h) {
    y += kAltoFila;
    const ResumenMano& r = ResumenesManos(h);
    if (h >= 10)
      escribe(s, 22, y, derecha(h, 2));
    else
      escribe(s, 26, y, QStringLiteral(" ") + derecha(h, 2));
    escribe(s, 59, y, izquierda(nombre(r.Salida), 12));
    const LecturaResultado l = LeeResultado(r);
    // Lado 0 writes "Mano empatada" and no points.
    if (l.Lado == 0) {
      escribe(s, 162, y, QStringLiteral("Mano empatada"));
      continue;
    }
    // Side 1's points go in the left column, the other side's 80 px to the right.
    const int o = l.Anotado == 1 ? 0 : 80;
    // Scoring system 1 writes the points, a dash and CalculaDecenas of them; any other system
    // writes the points alone.
    if (SistemaDeAnotacion == 1) {
      escribe(s, 142 + o, y, derecha(l.Puntos, 3));
      escribe(s, 166 + o, y, QStringLiteral("-"));
      escribe(s, 173 + o, y, derecha(CalculaDecenas(l.Puntos), 3));
    } else {
      escribe(s, 158 + o, y, derecha(l.Puntos, 3));
    }
  }

  // The totals row only appears on the last page, and only once some score is not zero.
  if ((Tanteo(1) != 0 || Tanteo(2) != 0) && PrimeraMano == PrimeraManoFinal) {
    y += 14;
    s.line(140, y, 275, y, s.foreColor);
    y += 2;
    escribe(s, 158, y, derecha(Tanteo(1), 3));
    escribe(s, 236, y, derecha(Tanteo(2), 3));
  }
  Pic_Puntos.refresh();
}

void marcador::ListaIndividual() {
  Pic_Informe.move(17, 3, 451, 384);
  Pic_Informe.setVisible(true);
  Pic_Papel.setWidth(440);
  platform::Surface& p = Pic_Papel.surface();
  p.clear();

  p.font.bold = true;
  p.foreColor = platform::rgb(255, 0, 0);
  escribe(p, 150, 2, QStringLiteral("Informe de puntuación"));
  p.line(147, 15, 301, 15, p.foreColor);
  p.foreColor = platform::rgb(0, 128, 0);
  escribe(p, 157, 19,
          QStringLiteral("Partida a ") + vb::format(TantosDeLaPartida, QStringLiteral("##0")) +
              QStringLiteral(" puntos"));

  // Columns follow the seats returned from the first hand's lead; columnaDe gives a seat's 1-based
  // column, or 0 when the seat has none.
  const std::vector<vb::Integer> columnas = AsientosDesde(SalidaPrimeraMano);
  QString cabecera = QStringLiteral("Mano   Sale    ");
  for (vb::Integer c : columnas) cabecera += izquierda(nombre(c).trimmed(), 10);
  p.foreColor = kNegro;
  escribe(p, 32, 40, cabecera);

  auto columnaDe = [&](vb::Integer asiento) {
    const auto it = std::find(columnas.begin(), columnas.end(), asiento);
    return it == columnas.end() ? 0 : static_cast<int>(it - columnas.begin()) + 1;
  };

  p.font.bold = false;
  p.foreColor = kAzul;
  int y = 41;
  for (int h = PrimeraMano; h <= UltimaMano; ++h) {
    y += 15;
    const ResumenMano& r = ResumenesManos(h);
    escribe(p, 31, y, (h < 10 ? QStringLiteral(" ") : QString()) + derecha(h, 2));
    escribe(p, 67, y, izquierda(nombre(r.Salida), 12));
    const LecturaResultado l = LeeResultado(r);
    if (l.Lado == 0) {
      escribe(p, 171, y, QStringLiteral("------- Mano empatada -------"));
      continue;
    }
    const int k = columnaDe(l.Anotado);
    if (k == 0) continue;  // a seat without a column shows no points
    if (SistemaDeAnotacion == 1) {
      // Columns are 70 px apart, e.g. column 1 writes its single score at 156, between the rules
      // at 132 and 202.
      escribe(p, 70 * k + 71, y, derecha(l.Puntos, 3));
      escribe(p, 70 * k + 94, y, QStringLiteral("-"));
      escribe(p, 70 * k + 103, y, derecha(CalculaDecenas(l.Puntos), 3));
    } else {
      escribe(p, 70 * k + 86, y, derecha(l.Puntos, 3));
    }
  }

  bool totales = false;
  if ((Tanteo(1) != 0 || Tanteo(2) != 0 || Tanteo(3) != 0 || Tanteo(4) != 0) && PrimeraMano == PrimeraManoFinal) {
    totales = true;
    y += 17;
    for (std::size_t k = 1; k <= columnas.size(); ++k)
      escribe(p, 70 * static_cast<int>(k) + 86, y, derecha(Tanteo(columnas[k - 1]), 3));
  }

  // The frame's bottom sits 17 px under the last row written, the totals row included.
  const int b = y + 17;
  p.drawWidth = 2;
  p.line(25, 39, 414, 39, kNegro);
  p.line(25, 38, 25, b, kNegro);
  p.line(414, 39, 414, b, kNegro);
  p.line(25, b, 414, b, kNegro);
  p.drawWidth = 1;
  // The header's rule is drawn only when the page lists at least one hand.
  if (UltimaMano > 0) p.line(25, 55, 414, 55, kNegro);
  if (totales) p.line(132, b - 16, 414, b - 16, kNegro);
  for (int x : {62, 132, 202, 272, 342}) p.line(x, 39, x, b, kNegro);

  // Sprocket holes and tear lines of continuous paper.
  p.fillSolid = true;
  p.fillColor = kGris;
  // Twenty holes on each edge, 19 px apart, from y = 10 to 371.
  for (int i = 1; i <= 20; ++i) {
    p.circle(7, 10 + 19 * (i - 1), 3, kGris);
    p.circle(432, 10 + 19 * (i - 1), 3, kGris);
  }
  p.fillSolid = false;
  p.dotted = true;
  p.line(15, 0, 15, 380, platform::rgb(128, 128, 128));
  p.line(424, 0, 424, 380, platform::rgb(128, 128, 128));
  p.dotted = false;

  // The slot the paper comes out of.
  platform::Surface& f = Pic_Informe.surface();
  f.box(0, 374, 448, 383, kNegro, true);
  f.box(5, 380, 443, 383, platform::rgb(234, 234, 234), true);
  f.line(449, 374, 449, 385, 0xFFFFFF);
  f.line(0, 384, 449, 384, 0xFFFFFF);
  Pic_Informe.refresh();
}

// Only the individual report scrolls. The paper starts at y = 380, just under the frame, and rises
// 3 px a step until it reaches y = 2, the position set in the constructor. BaseEspera is reset
// before each Espera(1).
void marcador::Form_Activate() {
  if (ModoDeJuego != 2) return;
  Pic_Papel.move(5, 380);
  refresh();
  for (int i = 0; i <= 378; i += 3) {
    BaseEspera = platform::msClock();
    Pic_Papel.move(5, 380 - i);
    Pic_Informe.refresh();
    Espera(1);
  }
}

// The hit ranges match CopiaTira's cells 29 px apart. The first two buttons are enabled while
// PrimeraMano > 1, the last two while the last page is not shown. Otherwise the cursor shown is 12
// and no tip is given.
void marcador::Pic_BotAdeAtr_MouseMove(int, int, int X, int Y) {
  BotonPagina = 0;
  if (Y >= 1 && Y <= 24) {
    if (X >= 1 && X <= 24) BotonPagina = 1;
    else if (X >= 30 && X <= 53) BotonPagina = 2;
    else if (X >= 59 && X <= 82) BotonPagina = 3;
    else if (X >= 88 && X <= 111) BotonPagina = 4;
  }
  vb::Integer quiere = 0;
  if (BotonPagina == 1 || BotonPagina == 2) quiere = PrimeraMano > 1 ? CursorManoIndice : 12;
  if (BotonPagina == 3 || BotonPagina == 4) quiere = PrimeraMano < PrimeraManoFinal ? CursorManoIndice : 12;
  if (quiere != CursorMostrado) {
    PoneCursor(Pic_BotAdeAtr, quiere);
    CursorMostrado = quiere;
  }
  static const char* const kConsejos[] = {"", " Ir al principio ", " Retroceder una página ", " Avanzar una página ",
                                          " Ir al final "};
  const QString consejo = quiere == CursorManoIndice ? QString::fromUtf8(kConsejos[BotonPagina]) : QString();
  // The tip is set only when its text changes, ignoring case.
  if (Pic_BotAdeAtr.toolTip().compare(consejo, Qt::CaseInsensitive) != 0) Pic_BotAdeAtr.setToolTip(consejo);
}

// Does nothing unless the move handler left the enabled cursor. BotonPagina is copied first so the
// whole sequence uses the button pressed. The sequence shows that button's pressed cell from row
// 121, waits, pages within 1 to PrimeraManoFinal, redraws the page and then restores the plain
// strip.
void marcador::Pic_BotAdeAtr_MouseDown(int, int, int, int) {
  if (CursorMostrado != CursorManoIndice) return;
  const vb::Integer boton = BotonPagina;
  vb::step([] { ReproduceSonido(0, SonidoPulsar); });
  vb::step([&] {
    CopiaTira(Pic_BotAdeAtr, 121, boton);
    Pic_BotAdeAtr.refresh();
  });
  vb::step([] { Espera(160); });
  vb::step([&] {
    PrimeraMano = PasaPagina(boton, PrimeraMano, kManosPorPagina, 1, PrimeraManoFinal);
    ListaPag();
  });
  vb::step([] { ReproduceSonido(0, SonidoPulsar); });
  vb::step([&] {
    CopiaTira(Pic_BotAdeAtr, 95, 0);
    Pic_BotAdeAtr.refresh();
  });
}

void marcador::Pic_BotAyuda_MouseDown() {
  ReproduceSonido(0, SonidoBoton);
  AbreAyuda(FormMesa, kTemaAyuda);
}

void marcador::Pic_BotSalir_MouseDown() {
  ReproduceSonido(0, SonidoBoton);
  unload();
}

// The control sheets are loaded if they have not been yet. The QPointer turns null if the window
// is destroyed while it is shown, and deleting null does nothing.
void MuestraMarcador() {
  if (Pic_BmpContr.width() == 0) CargaHojasMesa();
  QPointer<marcador> ventana = new marcador;
  ventana->showModal(FormMesa);
  delete ventana.data();
}
