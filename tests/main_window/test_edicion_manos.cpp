// Tiles moved by hand on the table, with real mouse events: the manual deal
// from the grid (Ctrl selection, carrying, the release, sending back, the
// completion at random with button 74), reordering, turning and exchanging
// the tiles of face-up hands, and the options pop-up with its entries.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "animacion_state.h"
#include "clock.h"
#include "codes.h"
#include "conexiones.h"
#include "dibujo_manos.h"
#include "disposicion_manos.h"
#include "drawing_state.h"
#include "edicion_manos.h"
#include "events.h"
#include "files_state.h"
#include "game_state.h"
#include "header_record.h"
#include "hooks.h"
#include "identificadores.h"
#include "kit_state.h"
#include "layout_state.h"
#include "match_files.h"
#include "mensajes.h"
#include "mesa.h"
#include "mesa_prueba.h"
#include "opciones_mano.h"
#include "puntero_state.h"
#include "raton_mesa.h"
#include "records_state.h"
#include "rejilla_reparto.h"
#include "reparto_state.h"
#include "settings.h"
#include "textos.h"
#include "table_state.h"
#include "tiles.h"

namespace {

using prueba::ComoTapiz;

void raton(QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons pulsados,
           Qt::KeyboardModifiers teclas = Qt::NoModifier) {
  VentanaMesa& mesa = Mesa();
  QMouseEvent e(tipo, QPointF(p), QPointF(p), mesa.mapToGlobal(QPointF(p)), boton, pulsados, teclas);
  QCoreApplication::sendEvent(mesa.windowHandle(), &e);
}
void mueve(QPoint p, Qt::MouseButtons pulsados = Qt::NoButton) { raton(QEvent::MouseMove, p, Qt::NoButton, pulsados); }
// Over p, then the left button down there.
void pulsa(QPoint p, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
  mueve(p);
  raton(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, teclas);
}
void suelta(QPoint p) { raton(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
void arrastra(QPoint desde, QPoint hasta) {
  pulsa(desde);
  mueve(hasta, Qt::LeftButton);
  suelta(hasta);
}
// A control of the window, by its middle.
void enControl(QWidget& control, QEvent::Type tipo, Qt::MouseButton boton, Qt::MouseButtons pulsados, QPoint p) {
  QWidget* top = control.window();
  const QPointF q = QPointF(control.mapTo(top, p));
  QMouseEvent e(tipo, q, q, top->mapToGlobal(q), boton, pulsados, Qt::NoModifier);
  QCoreApplication::sendEvent(top->windowHandle(), &e);
}
void pulsaControl(QWidget& control) {
  const QPoint c = control.rect().center();
  enControl(control, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, c);
  enControl(control, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, c);
  enControl(control, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, c);
}

mensajes* cajaEnPantalla() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<mensajes*>(w); m && m->isVisible()) return m;
  return nullptr;
}

// The middle of the grid cell of tile h-l.
QPoint celda(int h, int l) { return {OrigenRepartoX + 39 * l + 12, OrigenRepartoY + 57 * h + 24}; }
// A point inside slot s of seat j.
QPoint hueco(int j, int s) {
  HallaPosicionFicha(static_cast<vb::Integer>(j), static_cast<vb::Integer>(s));
  return {PuntoX + 10, PuntoY + 10};
}
QPoint pano() { return {OrigenRepartoX - 60, OrigenRepartoY + 100}; }

int enRejilla() {
  int n = 0;
  for (int h = 0; h <= 6; ++h)
    for (int l = 0; l <= h; ++l) n += FichasPorRepartir(h, l) ? 1 : 0;
  return n;
}

struct Caja {
  QString titulo, texto;
  int lineas;
};

class EdicionManos : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InicializaTextos(); }
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    if (!Mesa().isLoaded()) Mesa().load();
    prueba::PreparaMesa();
    Mesa().show();
    Mesa().Pic_Grabadora.setVisible(false);
    for (int i = 0; i < 3; ++i) platform::waitForEvents(5);
    ReiniciaHooks();
    ReiniciaHooksRaton();
    ConectaHooksMesa();
    SaltoLinea = QStringLiteral("\r\n");
    CarpetaDatos = dir.path() + "/";
    QObject::connect(&contestador, &QTimer::timeout, [this] {
      mensajes* m = cajaEnPantalla();
      if (!m) return;
      cajas.push_back({m->Tex_Titulo.caption(), m->Tex_Mensaje.caption(), LineasMensaje});
      QWidget& b = m->Pic_BotAceptar.isVisible() ? static_cast<QWidget&>(m->Pic_BotAceptar)
                                                 : static_cast<QWidget&>(m->Pic_BotSalir);
      pulsaControl(cancela && m->Pic_BotCancelar.isVisible() ? m->Pic_BotCancelar : b);
    });
    contestador.start(10);
    NumeroJugadores = 4;
    FichasPorJugador = 7;
    for (int p = 1; p <= 4; ++p) {
      EstadoDelJugador(p) = 1;
      ControlDelJuego(p) = p == 4 ? 1 : 2;
      FichasDelJugador(p) = 2;
      HuecosMano(p) = 7;
    }
  }
  void TearDown() override {
    contestador.stop();
    mueve(pano());
    Mesa().Pic_Mover.setVisible(false);
    Mesa().Pic_SelOpciones.setVisible(false);
    ReiniciaHooksRaton();
    ReiniciaHooks();
    ReiniciaEstado();
  }

  // A manual deal waiting on an empty table.
  void EmpiezaReparto() {
    NumeroJugadores = 4;
    for (int p = 1; p <= 4; ++p) {
      EstadoDelJugador(p) = 1;
      HuecosMano(p) = 7;
      FichasEnMano(p) = 0;
      for (int s = 1; s <= 7; ++s) Manos(p, s, 3) = 9;
    }
    CalculaDisposicionManos();
    FichasPorRepartir.fill(vb::False);
    for (int h = 0; h <= 6; ++h)
      for (int l = 0; l <= h; ++l) FichasPorRepartir(h, l) = vb::True;
    FichaMarcadaReparto.fill(vb::False);
    RepartiendoManual = vb::True;
    DibujaFichasReparto(vb::False);
    for (vb::Integer p = 1; p <= 4; ++p) DibujaMano(p);
  }
  // Seat p holding the tiles of `fichas` ("66 61 ..."), face A first, all in hand.
  static void DaMano(int p, const char* fichas) {
    int n = 0;
    for (const QString& f : QString::fromLatin1(fichas).split(' ')) {
      ++n;
      Manos(p, n, 1) = static_cast<vb::Integer>(f.at(0).digitValue());
      Manos(p, n, 2) = static_cast<vb::Integer>(f.at(1).digitValue());
      Manos(p, n, 3) = 0;
    }
    HuecosMano(p) = static_cast<vb::Integer>(n);
    FichasEnMano(p) = static_cast<vb::Integer>(n);
  }
  static QString Mano(int p) {
    QStringList r;
    for (int s = 1; s <= HuecosMano(p); ++s)
      r << QStringLiteral("%1%2%3").arg(Manos(p, s, 1)).arg(Manos(p, s, 2)).arg(Manos(p, s, 3) == 1 ? "*" : "");
    return r.join(' ');
  }
  // A hand in progress, every hand face up, the local user to play.
  void EmpiezaMano() {
    DaMano(1, "00 01 02 03 04 05 06");
    DaMano(2, "11 12 13 14 15 16 22");
    DaMano(3, "23 24 25 26 33 34 35");
    DaMano(4, "36 44 45 46 55 56 66");
    CalculaDisposicionManos();
    PartidaEnCurso = vb::True;
    ManoEnCurso = vb::True;
    EsperaJugadorLocal = vb::True;
    JugadorEnTurno = 4;
    NumeroJugada = 1;
    CreaListasJugadas(kMargenJugadas);
    for (vb::Integer p = 1; p <= 4; ++p) DibujaMano(p);
  }
  void ClicDerecho(QPoint p) {
    mueve(p);
    raton(QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
    raton(QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton);
  }
  // Chooses row `fila` of the open pop-up, as a user: over it, then the release.
  void Elige(int fila) {
    platform::PictureBox& pop = Mesa().Pic_SelOpciones;
    const QPoint p(40, 18 * (fila - 1) + 10);
    enControl(pop, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p);
    enControl(pop, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
    enControl(pop, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p);
  }

  QTemporaryDir dir;
  QTimer contestador;
  std::vector<Caja> cajas;
  bool cancela = false;
};

TEST(HallaFilyColRejilla, CellsEdgesAndGaps) {
  OrigenRepartoX = 100;
  OrigenRepartoY = 50;
  struct Caso {
    int dx, dy, fila, columna;
  };
  const Caso casos[] = {
      {0, 0, 0, 0},        {24, 48, 0, 0},      {25, 0, 0, 9},       {0, 49, 9, 0},     {38, 56, 9, 9},
      {39, 57, 1, 1},      {39 * 6, 57 * 6, 6, 6}, {39 * 6 + 24, 57 * 6 + 48, 6, 6}, {259, 391, 9, 9},
      {39 * 3 + 30, 57 * 2 + 10, 2, 9}, {39 * 4 + 5, 57 * 2, 2, 4},  // right of the diagonal: no tile there
      {-1, 10, 9, 9},      {10, 392, 9, 9},
  };
  for (const Caso& c : casos) {
    HallaFilyCol(static_cast<vb::Integer>(100 + c.dx), static_cast<vb::Integer>(50 + c.dy));
    EXPECT_EQ(FilaReparto, c.fila) << c.dx << "," << c.dy;
    EXPECT_EQ(ColumnaReparto, c.columna) << c.dx << "," << c.dy;
  }
}

TEST_F(EdicionManos, CtrlTogglesTheSelectionAndRefusesOneTileTooMany) {
  EmpiezaReparto();
  FichasPorJugador = 2;
  pulsa(celda(6, 6), Qt::ControlModifier);
  suelta(celda(6, 6));
  EXPECT_TRUE(FichaMarcadaReparto(HallaIndiceFicha(6, 6)));
  EXPECT_FALSE(ArrastrandoReparto);
  EXPECT_FALSE(Mesa().Pic_Mover.visible());
  pulsa(celda(5, 0), Qt::ControlModifier);
  suelta(celda(5, 0));
  // A third one is refused; the selection stays.
  pulsa(celda(3, 1), Qt::ControlModifier);
  suelta(celda(3, 1));
  ASSERT_EQ(cajas.size(), 1U);
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Reparto manual de fichas"));
  EXPECT_EQ(cajas[0].texto,
            QStringLiteral("Está intentando seleccionar más fichas de las permitidas por jugador (2 como máximo)."));
  EXPECT_EQ(cajas[0].lineas, 2);
  EXPECT_FALSE(FichaMarcadaReparto(HallaIndiceFicha(3, 1)));
  // A selected tile is unselected even with the selection full.
  pulsa(celda(6, 6), Qt::ControlModifier);
  suelta(celda(6, 6));
  EXPECT_FALSE(FichaMarcadaReparto(HallaIndiceFicha(6, 6)));
  EXPECT_TRUE(FichaMarcadaReparto(HallaIndiceFicha(5, 0)));
  // Ctrl with Shift is a plain press: it carries that tile alone.
  pulsa(celda(4, 4), Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(ArrastrandoReparto);
  EXPECT_FALSE(FichaMarcadaReparto(HallaIndiceFicha(5, 0)));
  suelta(pano());
}

TEST_F(EdicionManos, CarriedTilesFallOnAHandWithRoomInTileOrder) {
  EmpiezaReparto();
  // Seat 3 holds five of seven, seat 2 four.
  const int dadas3[5][2] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
  for (int s = 0; s < 5; ++s) {
    Manos(3, s + 1, 1) = dadas3[s][0];
    Manos(3, s + 1, 2) = dadas3[s][1];
    Manos(3, s + 1, 3) = 0;
    FichasPorRepartir(dadas3[s][0], dadas3[s][1]) = vb::False;
  }
  FichasEnMano(3) = 5;
  const int dadas2[4][2] = {{2, 2}, {3, 0}, {3, 1}, {3, 2}};
  for (int s = 0; s < 4; ++s) {
    Manos(2, s + 1, 1) = dadas2[s][0];
    Manos(2, s + 1, 2) = dadas2[s][1];
    Manos(2, s + 1, 3) = 0;
    FichasPorRepartir(dadas2[s][0], dadas2[s][1]) = vb::False;
  }
  FichasEnMano(2) = 4;
  DibujaFichasReparto(vb::False);
  for (const QPoint c : {celda(6, 5), celda(4, 1), celda(5, 5)}) {
    pulsa(c, Qt::ControlModifier);
    suelta(c);
  }
  const QRect celda65(OrigenRepartoX + 39 * 5, OrigenRepartoY + 57 * 6, 25, 49);
  EXPECT_FALSE(ComoTapiz(celda65));
  pulsa(celda(4, 1));
  EXPECT_TRUE(ArrastrandoReparto);
  EXPECT_TRUE(Mesa().Pic_Mover.visible());
  EXPECT_EQ(Mesa().Pic_Mover.width(), 75);
  EXPECT_TRUE(ComoTapiz(celda65)) << "a carried tile leaves an empty cell";
  // Over the hand of seat 3: no room for three, nothing falls.
  mueve(hueco(3, 1), Qt::LeftButton);
  EXPECT_TRUE(ArrastrandoReparto);
  EXPECT_EQ(FichasEnMano(3), 5);
  // Over seat 2: all three, in tile-number order, into the first free slots.
  mueve(hueco(2, 1), Qt::LeftButton);
  EXPECT_FALSE(ArrastrandoReparto);
  EXPECT_FALSE(Mesa().Pic_Mover.visible());
  EXPECT_EQ(FichasEnMano(2), 7);
  EXPECT_EQ(Mano(2), QStringLiteral("22 30 31 32 41 55 65"));
  EXPECT_FALSE(FichasPorRepartir(6, 5));
  EXPECT_EQ(CursorActual, 0);
  suelta(hueco(2, 1));
  EXPECT_TRUE(ComoTapiz(celda65));
  EXPECT_EQ(enRejilla(), 28 - 12);
  // A press on a dealt tile sends it back; the next tile fills that slot.
  mueve(hueco(2, 2));
  EXPECT_EQ(CursorActual, CursorManoVerde);
  pulsa(hueco(2, 2));
  suelta(hueco(2, 2));
  EXPECT_EQ(Manos(2, 2, 3), 9);
  EXPECT_EQ(FichasEnMano(2), 6);
  EXPECT_TRUE(FichasPorRepartir(3, 0));
  EXPECT_FALSE(ComoTapiz(QRect(OrigenRepartoX, OrigenRepartoY + 57 * 3, 25, 49)));
  pulsa(celda(6, 6));
  mueve(hueco(2, 1), Qt::LeftButton);
  suelta(hueco(2, 1));
  EXPECT_EQ(Mano(2), QStringLiteral("22 66 31 32 41 55 65"));
}

TEST_F(EdicionManos, AReleaseOnTheClothPutsTheCarriedTilesBack) {
  EmpiezaReparto();
  pulsa(celda(2, 1), Qt::ControlModifier);
  suelta(celda(2, 1));
  pulsa(celda(5, 3));  // outside the selection: carries 5-3 alone
  EXPECT_FALSE(FichaMarcadaReparto(HallaIndiceFicha(2, 1)));
  const QRect c53(OrigenRepartoX + 39 * 3, OrigenRepartoY + 57 * 5, 25, 49);
  EXPECT_TRUE(ComoTapiz(c53));
  mueve(pano(), Qt::LeftButton);
  suelta(pano());
  EXPECT_FALSE(ArrastrandoReparto);
  EXPECT_FALSE(Mesa().Pic_Mover.visible());
  EXPECT_EQ(enRejilla(), 28);
  EXPECT_FALSE(ComoTapiz(c53));
  // A press between cells picks nothing.
  pulsa({OrigenRepartoX + 39 * 2 + 30, OrigenRepartoY + 57 * 4 + 10});
  EXPECT_FALSE(ArrastrandoReparto);
  suelta(pano());
}

TEST_F(EdicionManos, ButtonSeventyFourDealsTheRestAtRandom) {
  struct Caso {
    const char* que;
    std::function<void()> antes;
  };
  const Caso casos[] = {
      {"empty grid", [] {}},
      {"partly dealt",
       [] {
         arrastra(celda(6, 6), hueco(1, 1));
         arrastra(celda(0, 0), hueco(1, 1));
         arrastra(celda(3, 2), hueco(4, 1));
       }},
      {"a selection larger than any hand's room",
       [] {
         // Three seats, two of them full, the third with room for three.
         NumeroJugadores = 3;
         EstadoDelJugador(1) = 2;
         const char* manos[] = {"", "", "00 10 11 20 21 22 30", "31 32 33 40 41 42 43", "44 50 51 52"};
         for (int p = 2; p <= 4; ++p) {
           DaMano(p, manos[p]);
           for (int s = 1; s <= HuecosMano(p); ++s) FichasPorRepartir(Manos(p, s, 1), Manos(p, s, 2)) = vb::False;
         }
         HuecosMano(4) = 7;
         CalculaDisposicionManos();
         for (const QPoint c : {celda(5, 3), celda(5, 4), celda(5, 5), celda(6, 0), celda(6, 1), celda(6, 2)}) {
           pulsa(c, Qt::ControlModifier);
           suelta(c);
         }
       }},
  };
  for (const Caso& c : casos) {
    EmpiezaReparto();
    platform::seedRandom(77);
    c.antes();
    Mesa().Pic_Pulsador(74).setVisible(true);
    pulsaControl(Mesa().Pic_Pulsador(74));
    for (int p = 1; p <= 4; ++p) {
      if (EstadoDelJugador(p) != 1) continue;
      EXPECT_EQ(FichasEnMano(p), 7) << c.que << " seat " << p;
      for (int s = 1; s <= 7; ++s) EXPECT_EQ(Manos(p, s, 3), 0) << c.que;
    }
    EXPECT_EQ(enRejilla(), 28 - 7 * NumeroJugadores) << c.que;
    EXPECT_FALSE(RepartiendoAlAzar);
    EXPECT_FALSE(ArrastrandoReparto);
    EXPECT_TRUE(RepartiendoManual) << "the deal's own wait ends it";
  }
  // The tiles dealt before stay where they were.
  EmpiezaReparto();
  arrastra(celda(6, 6), hueco(1, 1));
  pulsaControl(Mesa().Pic_Pulsador(74));
  EXPECT_EQ(Manos(1, 1, 1), 6);
  EXPECT_EQ(Manos(1, 1, 2), 6);
}

TEST_F(EdicionManos, ButtonSeventyFourIsDrawnPressedThenReleased) {
  EmpiezaReparto();
  platform::PictureBox& b = Mesa().Pic_Pulsador(74);
  b.setVisible(true);
  const QImage suelto = b.surface().image().copy();
  // The button as it is when the deal first draws on the table.
  std::vector<QImage> vistas;
  platform::Surface& tapete = Mesa().surface();
  tapete.setOnChanged([&vistas, &b] {
    if (vistas.empty()) vistas.push_back(b.surface().image().copy());
    Mesa().update();
  });
  FichasPorJugador = 1;
  pulsaControl(b);
  tapete.setOnChanged([] { Mesa().update(); });
  ASSERT_FALSE(vistas.empty());
  EXPECT_NE(vistas[0], suelto) << "pressed while it deals";
  EXPECT_EQ(b.surface().image(), suelto) << "released after";
}

// The middle of the tile in slot s of the south hand.
QPoint enFichaSur(int s) {
  if (ManoDePie(4)) return {ManoSurInicio + (s - 1) * 54 + 25, ManoSurBorde + 10};
  return {ManoSurInicio + (s - 1) * PasoMano(4) + 12, ManoSurBorde + 10};
}
// Where to let a held south tile go so that it lands before the tile of slot s:
// the drop is found at a point of the moving picture right of the pointer.
QPoint anteSur(int s) { return enFichaSur(s) - QPoint(ManoDePie(4) ? 16 : 20, 0); }

TEST_F(EdicionManos, ReorderingMovesATileBeforeAnotherOrAfterTheLast) {
  EmpiezaMano();
  OrdenandoFichas = vb::True;
  FichasVisiblesYaJugadas = 2;
  Manos(4, 2, 3) = 1;  // 44 played, still shown
  mueve(enFichaSur(7));
  EXPECT_EQ(CursorActual, CursorManoAbierta);
  // 66 (slot 7) before 45 (slot 3).
  pulsa(enFichaSur(7));
  EXPECT_TRUE(FichaCogidaOrdenando);
  EXPECT_TRUE(Mesa().Pic_Mover.visible());
  EXPECT_EQ(Manos(4, 7, 3), 1) << "counts as played while held";
  mueve(anteSur(3), Qt::LeftButton);
  suelta(anteSur(3));
  EXPECT_FALSE(FichaCogidaOrdenando);
  EXPECT_FALSE(Mesa().Pic_Mover.visible());
  EXPECT_EQ(Mano(4), QStringLiteral("36 44* 66 45 46 55 56"));
  // 36 after the last one: the drop in the last 20 pixels of the strip.
  arrastra(enFichaSur(1), {ManoSurFin, enFichaSur(1).y()});
  EXPECT_EQ(Mano(4), QStringLiteral("44* 66 45 46 55 56 36"));
  // The played tile keeps its state: before 46 it goes to slot 3.
  arrastra(enFichaSur(1), anteSur(4));
  EXPECT_EQ(Mano(4), QStringLiteral("66 45 44* 46 55 56 36"));
  // Dropped on its own slot: nothing changes.
  arrastra(enFichaSur(5), enFichaSur(5));
  EXPECT_EQ(Mano(4), QStringLiteral("66 45 44* 46 55 56 36"));
}

TEST_F(EdicionManos, TurningSwapsTheFaces) {
  EmpiezaMano();
  GirandoFichas = vb::True;
  mueve(hueco(2, 2));
  EXPECT_EQ(CursorActual, CursorGirar);
  pulsa(hueco(2, 2));
  suelta(hueco(2, 2));
  EXPECT_EQ(Manos(2, 2, 1), 2);
  EXPECT_EQ(Manos(2, 2, 2), 1);
}

TEST_F(EdicionManos, AnExchangeSwapsTwoTilesOnlyWhereTheHoverAllowsIt) {
  struct Caso {
    const char* que;
    std::function<void()> prepara;
    bool cambia;
  };
  const Caso casos[] = {
      {"another seat, face up", [] {}, true},
      {"over a face-down hand", [] { FichasDelJugador(2) = 1; }, false},
      {"over a seat that has played",
       [] {
         NumeroJugada = 2;
         Jugadas(1).Jugador = 2;
       },
       false},
      {"over its own hand", [] {}, false},
  };
  for (const Caso& c : casos) {
    EmpiezaMano();
    FichasDelJugador(2) = 2;
    Jugadas(1).Jugador = 0;
    IntercambiandoFichas = vb::True;
    c.prepara();
    const bool propia = std::string(c.que) == "over its own hand";
    arrastra(hueco(4, 1), propia ? hueco(4, 3) : hueco(2, 3));
    EXPECT_FALSE(FichaCogidaIntercambiando) << c.que;
    EXPECT_FALSE(Mesa().Pic_Mover.visible()) << c.que;
    if (c.cambia) {
      EXPECT_EQ(Mano(4), QStringLiteral("13 44 45 46 55 56 66")) << c.que;
      EXPECT_EQ(Mano(2), QStringLiteral("11 12 36 14 15 16 22")) << c.que;
      EXPECT_EQ(JugadorDestino, 2);
      EXPECT_EQ(HuecoDestino, 3);
    } else {
      EXPECT_EQ(Mano(4), QStringLiteral("36 44 45 46 55 56 66")) << c.que;
      EXPECT_EQ(Mano(2), QStringLiteral("11 12 13 14 15 16 22")) << c.que;
      EXPECT_EQ(JugadorDestino, 4);
    }
  }
}

TEST_F(EdicionManos, ThePopUpShowsItsRowsHighlightsAndSwitchesTheModes) {
  EmpiezaMano();
  platform::PictureBox& pop = Mesa().Pic_SelOpciones;
  ClicDerecho(hueco(2, 2));
  ASSERT_TRUE(pop.visible());
  EXPECT_EQ(JugadorOpciones, 2);
  EXPECT_EQ(pop.height(), 18 * 4 + 4);
  EXPECT_EQ(pop.width(), 150);
  // Highlight on the second row: a blue band, no blue elsewhere.
  enControl(pop, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {40, 18 + 10});
  EXPECT_EQ(OpcionResaltada, 2);
  const platform::Color azul = platform::rgb(0, 0, 255);
  EXPECT_EQ(pop.surface().point(10, 18 * 1 + 4), azul);
  EXPECT_NE(pop.surface().point(10, 4), azul);
  // Back on the table: no highlight.
  mueve(pano());
  EXPECT_EQ(OpcionResaltada, 0);
  // "Girar fichas" on, then "Ordenar fichas manual" puts it out; its row shows the mark.
  Elige(3);
  EXPECT_FALSE(pop.visible());
  EXPECT_TRUE(GirandoFichas);
  ClicDerecho(hueco(2, 2));
  Elige(1);
  EXPECT_TRUE(OrdenandoFichas);
  EXPECT_FALSE(GirandoFichas);
  ClicDerecho(hueco(2, 2));
  bool tinta = false;  // black, or white on the band
  for (int y = 4; y < 18; ++y)
    for (int x = 5; x < 12; ++x) {
      const platform::Color c = pop.surface().point(x, y);
      tinta |= c == 0 || c == platform::rgb(255, 255, 255);
    }
  EXPECT_TRUE(tinta) << "the X of a mode that is on";
  Elige(1);
  EXPECT_FALSE(OrdenandoFichas);
  // A release on the top border strip does nothing.
  ClicDerecho(hueco(2, 2));
  enControl(pop, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {40, 0});
  enControl(pop, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {40, 0});
  EXPECT_TRUE(pop.visible());
  // Over a face-down hand no entry, no pop-up.
  pop.setVisible(false);
  FichasDelJugador(3) = 1;
  ClicDerecho(hueco(3, 2));
  EXPECT_FALSE(pop.visible());
  // Near the bottom right corner it stays inside the table.
  FichasDelJugador(3) = 2;
  ClicDerecho({AnchoMesa - 5, hueco(3, 7).y()});
  ASSERT_TRUE(pop.visible());
  EXPECT_EQ(pop.left(), AnchoMesa - 150);
  ClicDerecho({CentroMesaX, AltoMesa - 3});
  int filas = 0;
  for (int i = 1; i <= 10; ++i) filas += OpcionMenuActiva(i) ? 1 : 0;
  ASSERT_TRUE(pop.visible());
  EXPECT_EQ(pop.top(), AltoMesa - (18 * filas + 4));
}

TEST_F(EdicionManos, WithTheRecorderOnSavingAndExchangingAreRefused) {
  EmpiezaMano();
  GrabadoraEncendida = vb::True;
  ClicDerecho(hueco(2, 2));
  Elige(4);
  ASSERT_EQ(cajas.size(), 1U);
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Grabadora encendida"));
  EXPECT_EQ(cajas[0].texto,
            QStringLiteral("Tiene que apagar la Grabadora de jugadas antes de poder intercambiar fichas entre jugadores."));
  EXPECT_EQ(cajas[0].lineas, 3);
  EXPECT_FALSE(IntercambiandoFichas);
  ClicDerecho(pano());
  Elige(1);
  ASSERT_EQ(cajas.size(), 2U);
  EXPECT_EQ(cajas[1].texto,
            QStringLiteral("Tiene que apagar la Grabadora de jugadas antes de poder guardar una partida."));
  // Turning still works.
  ClicDerecho(hueco(2, 2));
  Elige(3);
  EXPECT_TRUE(GirandoFichas);
  // Entry 2 opens the print dialog through its hook.
  int impresor = 0;
  HooksRaton.MuestraImpresor = [&impresor] { ++impresor; };
  ClicDerecho(pano());
  Elige(2);
  EXPECT_EQ(impresor, 1);
}

TEST_F(EdicionManos, SortingByPreference) {
  struct Caso {
    const char* mano;
    const char* ordenada;
  };
  const Caso casos[] = {
      {"66 61 51 53 20 10 44", "10 15 16 66 53 20 44"},
      {"00 01 02 03 04 05 06", "00 01 02 03 04 05 06"},
      {"12 34 56 01 23 45 60", "60 65 45 43 23 21 01"},
  };
  for (const Caso& c : casos) {
    DaMano(2, c.mano);
    for (int s = 0; s <= 6; ++s) {
      int n = 0;
      for (int k = 1; k <= 7; ++k) n += (Manos(2, k, 1) == s || Manos(2, k, 2) == s) ? 1 : 0;
      FichasPorPalo(2, s) = static_cast<vb::Integer>(n);
    }
    vb::Integer j = 2;
    OrdenaPorPreferencia(j);
    EXPECT_EQ(Mano(2), QString::fromLatin1(c.ordenada)) << c.mano;
  }
  // Played tiles go to the end.
  DaMano(2, "66 61 51 53 20 10 44");
  Manos(2, 1, 3) = 1;
  FichasEnMano(2) = 6;
  vb::Integer j = 2;
  OrdenaPorPreferencia(j);
  EXPECT_EQ(Manos(2, 7, 3), 1);
}

TEST_F(EdicionManos, SavingADatedCopyLeavesTheMatchInPlayAsItWas) {
  EmpiezaMano();
  CodigoPartida = QStringLiteral("200801021530");
  NumeroMano = 1;
  GrabaPartida(CodigoPartida);
  ClicDerecho(pano());
  Elige(1);
  ASSERT_EQ(cajas.size(), 1U);
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Guardar la partida actual"));
  EXPECT_EQ(CodigoPartida, QStringLiteral("200801021530"));
  const QStringList ficheros = QDir(dir.path()).entryList({QStringLiteral("*.ddt")});
  ASSERT_EQ(ficheros.size(), 2) << ficheros.join(',').toStdString();
  ASSERT_TRUE(ficheros.contains(QStringLiteral("200801021530.ddt")));
  const QString nuevo = ficheros.at(ficheros.at(0) == QStringLiteral("200801021530.ddt") ? 1 : 0).left(12);
  ASSERT_TRUE(EsCodigoFecha(nuevo));
  // The copy's header carries the new code.
  AbrePartida(nuevo, vb::True);
  EXPECT_EQ(CodigoPartida, nuevo);
  AbrePartida(QStringLiteral("200801021530"), vb::True);
  EXPECT_EQ(CodigoPartida, QStringLiteral("200801021530"));
  EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.XXXXXX"), QStringLiteral("*.ddt.*")}).isEmpty());
}

TEST_F(EdicionManos, AFailingCopyLeavesNothingBehind) {
  EmpiezaMano();
  CodigoPartida = QStringLiteral("200801021530");
  NumeroMano = 1;
  GrabaPartida(CodigoPartida);
  // The new name is taken: nothing is overwritten.
  QFile ocupado(dir.path() + QStringLiteral("/200901021530.ddt"));
  ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
  ocupado.write("ajeno");
  ocupado.close();
  EXPECT_NE(CopiaPartidaFechada(CodigoPartida, QStringLiteral("200901021530")), 0);
  ASSERT_TRUE(ocupado.open(QIODevice::ReadOnly));
  EXPECT_EQ(ocupado.readAll(), QByteArray("ajeno"));
  ocupado.close();
  EXPECT_EQ(CodigoPartida, QStringLiteral("200801021530"));
  // A code that is not a date names no file.
  EXPECT_NE(CopiaPartidaFechada(CodigoPartida, QStringLiteral("88888888888x")), 0);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
  EXPECT_FALSE(cajas.empty());
  for (const Caja& c : cajas) EXPECT_EQ(c.titulo, QStringLiteral("Error FC en la grabación de la partida"));
}

}  // namespace
