// The statistics of the hand in play: the six tables read back from the
// window's pixels at the first turn and in the middle of a scripted hand,
// the window sized from its content, and what closes it (real keys and clicks).

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <functional>
#include <utility>
#include <vector>

#include "estadis.h"
#include "game_state.h"
#include "kit_state.h"
#include "lectura_texto.h"
#include "plays.h"
#include "plazo.h"
#include "settings.h"
#include "table_state.h"
#include "tiles.h"

namespace {

using lectura::Cuenta;
using lectura::CuentaTinta;
using lectura::Lee;
using Fichas = std::vector<std::pair<int, int>>;

constexpr platform::Color kNegro = 0;
constexpr platform::Color kAzul = platform::rgb(0, 0, 255);
constexpr platform::Color kRojo = platform::rgb(255, 0, 0);
constexpr platform::Color kVerde = platform::rgb(0, 128, 0);
constexpr platform::Color kPurpura = platform::rgb(208, 0, 208);
constexpr platform::Color kMagenta = platform::rgb(255, 0, 255);
constexpr platform::Color kGris = platform::rgb(128, 128, 128);

// The hands of a match in progress, every hand face up, seat `salida` to lead.
void Reparte(const std::array<Fichas, 5>& manos, int salida, int modo = 1, int mano = 2) {
  ReiniciaEstado();
  Sonido = vb::False;
  AsignaParejas();
  IncrementoTurno = 1;
  ModoDeJuego = static_cast<vb::Integer>(modo);
  PrimeraManoDeLaPartida = 1;
  const char* nombres[5] = {"", "Marta", "Pedro", "Lucía", "Usted"};
  NumeroJugadores = 0;
  for (int p = 1; p <= 4; ++p) {
    NombresJugadores(p) = QString::fromUtf8(nombres[p]);
    EstadoDelJugador(p) = manos[static_cast<std::size_t>(p)].empty() ? 2 : 1;
    FichasDelJugador(p) = 2;
    if (EstadoDelJugador(p) == 1) ++NumeroJugadores;
    int h = 0;
    for (auto [a, b] : manos[static_cast<std::size_t>(p)]) {
      ++h;
      Manos(p, h, 1) = static_cast<vb::Integer>(a);
      Manos(p, h, 2) = static_cast<vb::Integer>(b);
      Manos(p, h, 3) = 0;
    }
    HuecosMano(p) = FichasEnMano(p) = static_cast<vb::Integer>(h);
  }
  ExtremosCarro(1) = ExtremosCarro(2) = 9;
  CreaListasJugadas(kMargenJugadas);
  NumeroMano = static_cast<vb::Integer>(mano);
  // The tile the deal names to open the match: with every tile dealt, the double six.
  SalidaCaraA = SalidaCaraB = mano == 1 ? 6 : 9;
  NumeroJugada = 0;
  JugadorSalida = JugadorEnTurno = static_cast<vb::Integer>(salida);
  ManoEnCurso = PartidaEnCurso = vb::True;
}

// The next play, made as the match loop makes it: tile a-b by seat p at the
// end it fits (the lead at end 1), or a draw (lado 8) or a pass (lado 9).
void Juega(int p, int a, int b, int lado = 0) {
  JugadorEnTurno = static_cast<vb::Integer>(p);
  NumeroJugada = static_cast<vb::Integer>(NumeroJugada + 1);
  if (lado == 0) {
    lado = 1;
    if (NumeroJugada > 1) {
      if (b == ExtremosCarro(1) || b == ExtremosCarro(2)) std::swap(a, b);
      lado = a == ExtremosCarro(1) ? 1 : 2;
    }
  }
  FichaEnJuegoA = static_cast<vb::Integer>(a);
  FichaEnJuegoB = static_cast<vb::Integer>(b);
  LadoEnJuego = static_cast<vb::Integer>(lado);
  if (NumeroJugada == 1) ExtremosCarro(2) = FichaEnJuegoA;
  RegistraJugada();
  AplicaJugada(1);
}

// The turn of seat p comes next; the tiles laid are flagged as the player's analysis flags them.
void Turno(int p) {
  NumeroJugada = static_cast<vb::Integer>(NumeroJugada + 1);
  JugadorEnTurno = static_cast<vb::Integer>(p);
  FichaJugada.fill(vb::False);
  for (int i = 1; i < NumeroJugada; ++i)
    if (Jugadas(i).Lado == 1 || Jugadas(i).Lado == 2)
      FichaJugada(HallaIndiceFicha(Jugadas(i).ValorA, Jugadas(i).ValorB)) = vb::True;
}

// A line of w blanks with each text placed from its position (1-based) on.
QString Linea(int w, std::initializer_list<std::pair<int, const char*>> textos) {
  QString l(w, QLatin1Char(' '));
  for (auto [p, t] : textos) l.replace(p - 1, static_cast<int>(std::strlen(t)), QString::fromLatin1(t));
  return l;
}

// A row of table 2: the suits cut, shown and passed.
QString FilaPalos(std::initializer_list<int> cortados, const std::vector<int>& cara, std::initializer_list<int> pasados) {
  QString l(51, QLatin1Char(' '));
  for (int s : cortados) l[2 * s + 1] = QLatin1Char('1');
  for (int s : cara) l[2 * s + 17] = QLatin1Char('1');
  for (int s : pasados) l[2 * s + 33] = QLatin1Char('X');
  return l;
}

const std::array<Fichas, 5> kCuatro = {{
    {},
    {{5, 3}, {6, 6}, {1, 1}, {2, 0}, {4, 4}, {0, 0}, {6, 1}},
    {{3, 3}, {3, 2}, {6, 5}, {5, 5}, {4, 0}, {2, 2}, {5, 0}},
    {{2, 1}, {6, 2}, {4, 1}, {3, 0}, {6, 4}, {5, 4}, {1, 0}},
    {{3, 1}, {6, 3}, {5, 1}, {4, 2}, {5, 2}, {4, 3}, {6, 0}},
}};

// Seat 1 leads 5-3, seat 2 lays the double 3-3, seat 3 covers the 5 with
// 5-4, seat 4 passes on 3 and 4, seat 1 lays the double 4-4, seat 2 covers
// the 4 with 4-0; seat 3 is to play on 3 and 0, seat 4's hand is hidden.
void ManoAMedias(int modo = 1) {
  Reparte(kCuatro, 1, modo);
  Juega(1, 5, 3);
  Juega(2, 3, 3);
  Juega(3, 5, 4);
  Juega(4, 9, 9, 9);
  Juega(1, 4, 4);
  Juega(2, 4, 0);
  Turno(3);
  FichasDelJugador(4) = 1;
}

class Estadis : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
  void TearDown() override {
    QLocale::setDefault(QLocale::c());
    ReiniciaEstado();
  }

  // The window as it stands once loaded.
  estadis& Carga() {
    v = std::make_unique<estadis>();
    v->load();
    return *v;
  }
  const platform::Surface& T() const { return v->Texto.surface(); }
  int A() const { return 72 + 28 * n; }
  int n = 4;
  std::unique_ptr<estadis> v;
};

TEST_F(Estadis, AtTheFirstTurnNothingIsLaidAndTheWindowHasItsSmallestSize) {
  Reparte(kCuatro, 1);
  Turno(1);
  estadis& e = Carga();
  EXPECT_EQ(e.PosX, 614);
  EXPECT_EQ(e.PosY, 373);
  EXPECT_EQ(e.clientWidth(), 614);
  EXPECT_EQ(e.clientHeight(), 491);
  EXPECT_EQ(QRect(e.Texto.left(), e.Texto.top(), e.Texto.width(), e.Texto.height()), QRect(10, 10, 592, 403));
  EXPECT_EQ(e.Pic_BotSalir.left(), e.clientWidth() - 62);
  EXPECT_EQ(e.Pic_BotAyuda.pos(), QPoint(14, 491 - 60));
  EXPECT_EQ(e.Pic_BotAyuda.pointer(), 21);

  // Table 1: the names in the order of play, in the pair's colour, and no tile.
  EXPECT_EQ(Lee(T(), 20, 17, 18, kNegro), QStringLiteral("            Fichas"));
  EXPECT_EQ(Lee(T(), 20, 28, 19, kNegro), QStringLiteral(" Jugador    jugadas"));
  const platform::Color colores[5] = {0, kVerde, kPurpura, kVerde, kPurpura};
  const char* nombres[5] = {"", "Marta", "Pedro", "Luc", "Usted"};
  for (int k = 1; k <= 4; ++k) {
    const QString nombre = QString::fromLatin1(nombres[k]);
    EXPECT_EQ(Lee(T(), 20, 29 + 28 * k - 8, static_cast<int>(nombre.size()), colores[k]), nombre) << k;
    EXPECT_EQ(CuentaTinta(T(), 90, 29 + 28 * k - 14, 160, 29 + 28 * k + 12, kAzul), 0) << k;
  }
  // Table 2 starts at x 170 and its rows are blank.
  EXPECT_EQ(Lee(T(), 170, 17, 44, kNegro), QStringLiteral("Palos cortados   Palos de cara     Ha pasado"));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Lee(T(), 170, 22 + 28 * k, 51, kAzul).trimmed(), QString()) << k;
  // Table 3: every tile of the chart is green.
  for (int a = 0; a <= 6; ++a)
    for (int b = 0; b <= a; ++b) {
      const int x = 24 + 21 * b, y = A() + 46 + 24 * a;
      EXPECT_EQ(Lee(T(), x, y - 13, 1, kVerde), QString::number(a));
      EXPECT_EQ(Lee(T(), x, y - 1, 1, kVerde), QString::number(b));
      EXPECT_EQ(Lee(T(), x, y - 13, 1, kRojo), QStringLiteral(" "));
    }
  // Table 4: nothing laid, seven of every suit to come, the locale's decimal
  // comma. The totals' line starts over the end of the suits' line, so it is
  // read from its ninth place.
  EXPECT_EQ(Lee(T(), 203, A() + 30, 28, kAzul).trimmed(), QString());
  EXPECT_EQ(Lee(T(), 203, A() + 48, 28, kAzul), Linea(28, {{12, "7 7 7 7 7 7 7"}}));
  EXPECT_EQ(Lee(T(), 315, A() + 30, 37, kAzul).mid(8), QStringLiteral("             0       0         0     ").mid(8));
  EXPECT_EQ(Lee(T(), 315, A() + 48, 37, kAzul).mid(8), QStringLiteral("            28     168       6,0     ").mid(8));
  // Table 6: no row, a frame 30 px high.
  const int C = A() + 96;
  EXPECT_EQ(Lee(T(), 501, C, 6, kNegro), QStringLiteral("Fichas"));
  EXPECT_EQ(CuentaTinta(T(), 476, C + 1, 567, C + 29, kAzul) + CuentaTinta(T(), 476, C + 1, 567, C + 29, kMagenta), 0);
  EXPECT_EQ(Cuenta(T(), 475, C + 30, 568, C + 30, kGris), 94);
  EXPECT_EQ(Cuenta(T(), 480, C + 31, 560, C + 31, kGris), 0);
}

TEST_F(Estadis, MidHandTheTablesCountCutsShownSuitsPassesAndDoubles) {
  ManoAMedias();
  Carga();
  // Table 1: each seat's tiles, A over B.
  auto fichaEn = [&](int k, int j) {
    const int x = 80 + 15 * j, y = 29 + 28 * k;
    return Lee(T(), x, y - 13, 1, kAzul) + Lee(T(), x, y - 1, 1, kAzul);
  };
  EXPECT_EQ(fichaEn(1, 1), QStringLiteral("53"));
  EXPECT_EQ(fichaEn(1, 2), QStringLiteral("44"));
  EXPECT_EQ(fichaEn(2, 1), QStringLiteral("33"));
  EXPECT_EQ(fichaEn(2, 2), QStringLiteral("40"));
  EXPECT_EQ(fichaEn(3, 1), QStringLiteral("54"));
  EXPECT_EQ(fichaEn(4, 1), QStringLiteral("  ")) << "a pass lays nothing";
  // Table 2: the lead shows both faces; a cover cuts the suit it meets and
  // shows the other; a double after the lead counts nowhere; a pass marks
  // both suits that showed.
  EXPECT_EQ(Lee(T(), 170, 50, 51, kAzul), FilaPalos({}, {3, 5}, {}));
  EXPECT_EQ(Lee(T(), 170, 78, 51, kAzul), FilaPalos({4}, {0}, {}));
  EXPECT_EQ(Lee(T(), 170, 106, 51, kAzul), FilaPalos({5}, {4}, {}));
  EXPECT_EQ(Lee(T(), 170, 134, 51, kAzul), FilaPalos({}, {}, {3, 4}));
  // Table 3: the five tiles laid are red, the others green.
  int rojas = 0;
  for (int a = 0; a <= 6; ++a)
    for (int b = 0; b <= a; ++b) {
      const bool roja = Lee(T(), 24 + 21 * b, A() + 33 + 24 * a, 1, kRojo) != QStringLiteral(" ");
      rojas += roja;
      EXPECT_EQ(roja, FichaJugada(HallaIndiceFicha(a, b)) != 0) << a << b;
    }
  EXPECT_EQ(rojas, 5);
  // Table 4.
  EXPECT_EQ(Lee(T(), 203, A() + 30, 28, kAzul), Linea(28, {{12, "1     2 3 2"}}));
  EXPECT_EQ(Lee(T(), 203, A() + 48, 28, kAzul), Linea(28, {{12, "6 7 7 5 4 5 7"}}));
  EXPECT_EQ(Lee(T(), 315, A() + 30, 37, kAzul).mid(8), QStringLiteral("             5      35       7,0     ").mid(8));
  EXPECT_EQ(Lee(T(), 315, A() + 48, 37, kAzul).mid(8), QStringLiteral("            23     133       5,8     ").mid(8));
  // Table 5: dealt, laid and held averages and held points; of the hidden
  // hand only the laid average.
  const int B = A() + 98;
  const QString filas[4] = {Linea(25, {{1, "5,6"}, {8, "8,0"}, {15, "4,6"}, {22, "23"}}),
                            Linea(25, {{1, "6,4"}, {8, "5,0"}, {15, "7,0"}, {22, "35"}}),
                            Linea(25, {{1, "5,6"}, {8, "9,0"}, {15, "5,0"}, {22, "30"}}), Linea(25, {{8, "0,0"}})};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Lee(T(), 273, B + 14 + 14 * k, 25, kAzul), filas[k - 1]) << k;
  // Table 6: the tiles still to come on the 3 and on the 0, the seat in
  // turn's own in magenta.
  const int C = A() + 96;
  auto fila = [&](int r, platform::Color c) {
    QString s;
    for (int j = 1; j <= 7; ++j) s += Lee(T(), 466 + 15 * j, C + 15 + 28 * r - 1, 1, c);
    return s;
  };
  const bool tresPrimero = ExtremosCarro(1) == 3;
  EXPECT_EQ(fila(tresPrimero ? 1 : 2, kAzul), QStringLiteral(" 1246  "));
  EXPECT_EQ(fila(tresPrimero ? 1 : 2, kMagenta), QStringLiteral("0      "));
  EXPECT_EQ(fila(tresPrimero ? 2 : 1, kAzul), QStringLiteral("0 2 56 "));
  EXPECT_EQ(fila(tresPrimero ? 2 : 1, kMagenta), QStringLiteral(" 1 3   "));
}

// Once a hand is over its last play counts everywhere: the tile in its
// seat's row, in the chart and in the totals, and no longer among the
// possible tiles, though the player's own flags were left before it. Every
// hand lies face up then, so the hidden hand's figures show too.
TEST_F(Estadis, AFinishedHandCountsThePlayThatEndedIt) {
  ManoAMedias();
  NumeroJugada = 6;
  Juega(3, 3, 0);
  ManoEnCurso = vb::False;
  ManoFinalizada = vb::True;
  ASSERT_FALSE(FichaJugada(HallaIndiceFicha(3, 0)));
  Carga();
  const Jugada& ultima = Jugadas(7);
  const int x = 80 + 15 * 2, y = 29 + 28 * 3;
  EXPECT_EQ(Lee(T(), x, y - 13, 1, kAzul) + Lee(T(), x, y - 1, 1, kAzul),
            QString::number(ultima.ValorA) + QString::number(ultima.ValorB));
  EXPECT_EQ(Lee(T(), 24 + 21 * 0, A() + 33 + 24 * 3, 1, kRojo), QStringLiteral("3")) << "3-0 red in the chart";
  EXPECT_EQ(Lee(T(), 203, A() + 30, 28, kAzul), Linea(28, {{12, "2     3 3 2"}}));
  EXPECT_EQ(Lee(T(), 203, A() + 48, 28, kAzul), Linea(28, {{12, "5 7 7 4 4 5 7"}}));
  EXPECT_EQ(Lee(T(), 315, A() + 30, 37, kAzul).mid(8), QStringLiteral("             6      38       6,3     ").mid(8));
  EXPECT_EQ(Lee(T(), 315, A() + 48, 37, kAzul).mid(8), QStringLiteral("            22     130       5,9     ").mid(8));
  const int B = A() + 98;
  EXPECT_EQ(Lee(T(), 273, B + 14 + 14 * 3, 25, kAzul), Linea(25, {{1, "5,6"}, {8, "6,0"}, {15, "5,4"}, {22, "27"}}));
  EXPECT_EQ(Lee(T(), 273, B + 14 + 14 * 4, 25, kAzul), Linea(25, {{1, "6,4"}, {8, "0,0"}, {15, "6,4"}, {22, "45"}}));
  // Both ends show one value now: one row, the tiles of it not laid.
  ASSERT_EQ(ExtremosCarro(1), ExtremosCarro(2));
  const int V = ExtremosCarro(1);
  const QString laid = QStringLiteral("53 33 54 44 40 30");
  QString esperada;
  for (int s = 0; s <= 6; ++s) {
    const QString t = QString::number(std::max(V, s)) + QString::number(std::min(V, s));
    const QString u = QString::number(std::min(V, s)) + QString::number(std::max(V, s));
    if (!laid.contains(t) && !laid.contains(u)) esperada += QString::number(s);
  }
  const int C = A() + 96;
  QString fila, segunda;
  for (int j = 1; j <= 7; ++j) {
    for (platform::Color c : {kAzul, kMagenta}) {
      fila += Lee(T(), 466 + 15 * j, C + 15 + 28 - 1, 1, c).trimmed();
      segunda += Lee(T(), 466 + 15 * j, C + 15 + 56 - 1, 1, c).trimmed();
    }
  }
  EXPECT_EQ(fila, esperada);
  EXPECT_EQ(segunda, QString());
}

// The lead counts both faces as shown; a double lead its suit once; the
// double six the rules imposed on the match's first hand nothing. They impose
// it under "Se sale con el Seis Doble" (first-hand rule 1) with any "Turno de
// salida" but "Elegir en cada juego" (2), and only on a leader that holds it.
TEST_F(Estadis, TheLeadCountsAsTheRuleOfTheFirstHandSays) {
  struct Caso {
    int a, b, mano, regla, turno;
    std::vector<int> cara;
  };
  std::vector<Caso> casos = {
      {5, 3, 2, 1, 1, {3, 5}},
      {4, 4, 2, 1, 1, {4}},
      {6, 6, 2, 1, 1, {6}},
      // A leader that does not hold the double six leads what it chooses.
      {5, 3, 1, 1, 1, {3, 5}},
  };
  for (int regla = 1; regla <= 3; ++regla)
    for (int turno = 1; turno <= 5; ++turno)
      casos.push_back({6, 6, 1, regla, turno, regla == 1 && turno != 2 ? std::vector<int>{} : std::vector<int>{6}});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.a * 10000 + c.b * 1000 + c.mano * 100 + c.regla * 10 + c.turno);
    std::array<Fichas, 5> manos = kCuatro;
    manos[1][0] = {c.a, c.b};
    if (c.a != 5 || c.b != 3) manos[1][c.a == 4 ? 4 : 1] = {5, 3};
    if (c.mano == 1 && c.a != 6) std::swap(manos[1][1], manos[2][0]);  // the double six to seat 2
    Reparte(manos, 1, 1, c.mano);
    PrimeraManoDeLaPartida = static_cast<vb::Integer>(c.regla);
    TurnoDeSalida = static_cast<vb::Integer>(c.turno);
    Juega(1, c.a, c.b);
    Turno(2);
    Carga();
    EXPECT_EQ(Lee(T(), 170, 50, 51, kAzul), FilaPalos({}, c.cara, {}));
  }
}

TEST_F(Estadis, TwoSeatsInTheIndividualModeWriteBlackNames) {
  std::array<Fichas, 5> manos{};
  manos[2] = kCuatro[2];
  manos[4] = kCuatro[4];
  Reparte(manos, 4, 2);
  Juega(4, 3, 1);
  Turno(2);
  n = 2;
  estadis& e = Carga();
  EXPECT_EQ(e.PosY, 128 + 189) << "ArribaCuadro is 128";
  EXPECT_EQ(Lee(T(), 20, 49, 5, kNegro), QStringLiteral("Usted"));
  EXPECT_EQ(Lee(T(), 20, 77, 5, kNegro), QStringLiteral("Pedro"));
  // One separator between the two rows of table 2.
  EXPECT_EQ(Cuenta(T(), 17, 71, 500, 71, kGris), 500 - 17 + 1);
}

TEST_F(Estadis, ALongRowOfTilesWidensTheWindow) {
  // Fourteen tiles each; seat 1 lays eleven in a chain while seat 3 passes.
  const Fichas cadena = {{6, 6}, {6, 5}, {5, 5}, {5, 4}, {4, 4}, {4, 3}, {3, 3}, {3, 2}, {2, 2}, {2, 1}, {1, 1}};
  std::array<Fichas, 5> manos{};
  manos[1] = cadena;
  manos[1].insert(manos[1].end(), {{6, 4}, {6, 3}, {6, 2}});
  manos[3] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {6, 1}, {5, 3}, {5, 2}, {5, 1}, {4, 2}, {4, 1}, {3, 1}};
  Reparte(manos, 1);
  Juega(1, 6, 6);
  for (std::size_t i = 1; i < cadena.size(); ++i) {
    Juega(3, 9, 9, 9);
    Juega(1, cadena[i].first, cadena[i].second);
  }
  Turno(3);
  n = 2;
  estadis& e = Carga();
  const int maximoX = 80 + 15 * 11;
  EXPECT_EQ(e.PosX, maximoX + 397);
  EXPECT_EQ(e.clientWidth(), e.PosX);
  EXPECT_EQ(e.Texto.width(), e.PosX - 22);
  EXPECT_EQ(Lee(T(), maximoX + 25, 17, 14, kNegro), QStringLiteral("Palos cortados"));
  EXPECT_EQ(Lee(T(), maximoX + 25, 78, 51, kAzul), FilaPalos({}, {}, {1, 2, 3, 4, 5, 6}));
}

// ---- Opening and closing, with real input ----

estadis* EnPantalla() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* e = qobject_cast<estadis*>(w); e && e->isVisible()) return e;
  return nullptr;
}

void Tecla(QWidget* w, int key, const QString& texto) {
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, texto);
  QCoreApplication::sendEvent(w->window()->windowHandle(), &e);
  QKeyEvent r(QEvent::KeyRelease, key, Qt::NoModifier, texto);
  QCoreApplication::sendEvent(w->window()->windowHandle(), &r);
}

void Pulsa(QWidget& control) {
  QWidget* top = control.window();
  const QPointF p = QPointF(control.mapTo(top, control.rect().center()));
  QMouseEvent e(QEvent::MouseButtonPress, p, p, top->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(top->windowHandle(), &e);
  QMouseEvent r(QEvent::MouseButtonRelease, p, p, top->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(top->windowHandle(), &r);
}

// Shows the window modally and runs `mientras` once it is up; a window left
// open is closed after a while, failing the test.
void ConVentana(const std::function<void(estadis&)>& mientras) {
  bool visto = false;
  // Both owned by the watchdog, so neither fires after this call.
  QTimer red;
  QTimer::singleShot(0, &red, [&] {
    estadis* e = EnPantalla();
    ASSERT_NE(e, nullptr);
    visto = true;
    mientras(*e);
  });
  red.setSingleShot(true);
  QObject::connect(&red, &QTimer::timeout, [] {
    ADD_FAILURE() << "the window stayed open";
    if (estadis* e = EnPantalla()) e->unload();
  });
  red.start(prueba::kPlazoMs);
  MuestraEstadis();
  EXPECT_TRUE(visto);
  EXPECT_EQ(EnPantalla(), nullptr);
}

TEST_F(Estadis, AKeyThatTypesACharacterClosesItAnArrowDoesNot) {
  ManoAMedias();
  for (const auto& caso : {std::pair{int(Qt::Key_A), QStringLiteral("a")}, {int(Qt::Key_Escape), QStringLiteral("\x1b")},
                            {int(Qt::Key_Return), QStringLiteral("\r")}, {int(Qt::Key_Space), QStringLiteral(" ")}}) {
    ConVentana([&](estadis& e) {
      const auto& [tecla, texto] = caso;
      Tecla(&e, Qt::Key_Left, QString());
      Tecla(&e, Qt::Key_F5, QString());
      EXPECT_TRUE(e.isVisible()) << "a key without a character";
      Tecla(&e, tecla, texto);
    });
  }
}

TEST_F(Estadis, TheExitButtonClosesItTheHelpButtonLeavesItOpen) {
  ManoAMedias();
  ConVentana([&](estadis& e) {
    Pulsa(e.Pic_BotAyuda);
    EXPECT_TRUE(e.isVisible());
    Pulsa(e.Pic_BotSalir);
  });
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("ayuda")) w->close();
}

TEST_F(Estadis, WithNoMatchInProgressItOpensInItsDesignState) {
  ManoAMedias();
  PartidaEnCurso = vb::False;
  ConVentana([&](estadis& e) {
    EXPECT_EQ(e.clientWidth(), 798);
    EXPECT_EQ(e.clientHeight(), 598);
    EXPECT_EQ(Cuenta(e.Texto.surface(), 0, 0, 786, 531, 0xFFFFFF), 787 * 532) << "blank";
    EXPECT_EQ(Cuenta(e.Pic_BotSalir.surface(), 0, 0, 47, 47, kGris), 48 * 48) << "a plain square";
    EXPECT_EQ(e.Pic_BotSalir.pointer(), 0);
    EXPECT_EQ(e.surface().point(0, 0), 0xC0C0C0) << "no border";
    Pulsa(e.Pic_BotSalir);
  });
}

}  // namespace
