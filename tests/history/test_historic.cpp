// The history window on a data folder of matches the game itself wrote (the
// installation's finished samples, unfinished and imported matches cut from
// them with the game's own writers), with a damaged file, a file whose
// header names another match, the two reserved codes and a name that is no
// match code. The window is driven with real mouse events.

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>

#include "botonera.h"
#include "grabadora.h"
#include "codes.h"
#include "conexiones.h"
#include "conexiones_historia.h"
#include "controles.h"
#include "disposicion_manos.h"
#include "drawing_state.h"
#include "events.h"
#include "game_state.h"
#include "historic.h"
#include "hooks.h"
#include "kit_state.h"
#include "layout_state.h"
#include "lectura_texto.h"
#include "match_files.h"
#include "mensajes.h"
#include "mesa.h"
#include "mesa_prueba.h"
#include "plazo_partida.h"
#include "plays.h"
#include "reparto.h"
#include "records_hooks.h"
#include "records_state.h"
#include "reglas_modo.h"
#include "settings_file.h"
#include "settings.h"
#include "textos.h"
#include "tiles.h"

namespace {

// The samples, newest first, and what this folder adds above them.
const QString kImportada = QStringLiteral("200903031000");
const QString kIndividualSinAcabar = QStringLiteral("200902021000");
const QString kParejasSinAcabar = QStringLiteral("200901011000");
const QString kDanado = QStringLiteral("201001011200");
const QString kMalNombrado = QStringLiteral("201001011300");
const QString kPresentacion = QStringLiteral("200805281013");  // Parejas, finished, the oldest
const QString kFinal = QStringLiteral("200808131806");         // Parejas, finished, the newest sample
constexpr int kEntradas = 15;

// Line k of the page: its first text row.
int FilaLinea(int k) { return 36 + 32 * k; }

QByteArray Bytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Envia(QWidget& control, QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons botones) {
  QWidget* top = control.window();
  const QPointF q = QPointF(control.mapTo(top, p));
  QMouseEvent e(tipo, q, q, top->mapToGlobal(q), boton, botones, Qt::NoModifier);
  QCoreApplication::sendEvent(top->windowHandle(), &e);
}
void Pasa(QWidget& c, int x, int y) { Envia(c, QEvent::MouseMove, {x, y}, Qt::NoButton, Qt::NoButton); }
// A user moves onto the spot before pressing it.
void Pulsa(QWidget& c, int x, int y) {
  Pasa(c, x, y);
  Envia(c, QEvent::MouseButtonPress, {x, y}, Qt::LeftButton, Qt::LeftButton);
  Envia(c, QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);
}
void Pulsa(QWidget& c) { Pulsa(c, c.width() / 2, c.height() / 2); }

mensajes* CajaEnPantalla() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<mensajes*>(w); m && m->isVisible()) return m;
  return nullptr;
}

historic* HistoricoEnPantalla() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* h = qobject_cast<historic*>(w); h && h->isVisible()) return h;
  return nullptr;
}

// Whether the w x h pixels at (x, y) of a equal those at (sx, sy) of b.
bool MismaCelda(const platform::Surface& a, int x, int y, const platform::Surface& b, int sx, int sy, int w, int h) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (a.point(x + i, y + j) != b.point(sx + i, sy + j)) return false;
  return true;
}

bool TodoDeColor(const platform::Surface& s, int x, int y, int w, int h, platform::Color c) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (s.point(x + i, y + j) != c) return false;
  return true;
}

bool HayColor(const platform::Surface& s, int x, int y, int w, int h, platform::Color c) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (s.point(x + i, y + j) == c) return true;
  return false;
}

// Whether some pixel of the region is text of colour c drawn on white, its
// smoothed edges included: c blended with white, mostly c.
bool HayTinta(const platform::Surface& s, int x, int y, int w, int h, platform::Color c) {
  const int canal[3] = {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
  const int mayor = std::max({255 - canal[0], 255 - canal[1], 255 - canal[2]});
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const platform::Color p = s.point(x + i, y + j);
      const int q[3] = {p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF};
      int k = 0;
      while (255 - canal[k] != mayor) ++k;
      const double alfa = (255.0 - q[k]) / mayor;
      if (alfa < 0.6) continue;
      bool igual = true;
      for (int m = 0; m < 3; ++m) igual = igual && std::abs(q[m] - (255 - alfa * (255 - canal[m]))) <= 40;
      if (igual) return true;
    }
  return false;
}

// The first text row of hand line l (1-based) of the page.
int Bloque(int l) { return 95 + 45 * (l - 1); }

class Historico : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InicializaTextos(); }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    if (!Mesa().isLoaded()) Mesa().load();
    prueba::PreparaMesa();
    // The seat tables, as the start-up leaves them.
    AsignaParejas();
    Mesa().show();
    ReiniciaHooks();
    ConectaHooksMesa();
    ConectaHooksHistoria();
    SaltoLinea = QStringLiteral("\r\n");
    CarpetaDatos = dir.path() + "/";
    EscribeCarpeta();
    // Every box is noted and answered with the next answer given ("Aceptar" when none is left).
    QObject::connect(&contestador, &QTimer::timeout, [this] {
      mensajes* m = CajaEnPantalla();
      if (!m) return;
      cajas.push_back(m->Tex_Titulo.caption() + "|" + m->Tex_Mensaje.caption());
      if (antesDeContestar) antesDeContestar();
      const bool cancela = !respuestas.empty() && !respuestas.front();
      if (!respuestas.empty()) respuestas.pop_front();
      if (cancela) Pulsa(m->Pic_BotCancelar);
      else if (m->Pic_BotAceptar.isVisible()) Pulsa(m->Pic_BotAceptar);
      else Pulsa(m->Pic_BotSalir);
    });
    contestador.start(10);
  }

  void TearDown() override {
    contestador.stop();
    ReiniciaHooksBotonera();
    ReiniciaHooksRegistros();
    ReiniciaHooks();
    ReiniciaEstado();
  }

  // A copy of sample Origen under Codigo, cut at hand Mano and in progress
  // there, saved by the game's own writer after Cambia.
  void Deriva(const QString& Origen, const QString& Codigo, int Mano, const std::function<void()>& Cambia = {}) {
    ASSERT_TRUE(QFile::copy(CarpetaDatos + Origen + ".DDT", CarpetaDatos + Codigo + ".ddt"));
    AbrePartida(Codigo, vb::True);
    CodigoPartida = Codigo;
    PartidaEnCurso = vb::True;
    for (int h = Mano; h <= NumeroMano; ++h) ResumenesManos(h) = ResumenMano{};
    NumeroMano = static_cast<vb::Integer>(Mano);
    ParejaGanadoraPartida = 0;
    FechaFinPartida = QString(12, ' ');
    if (Cambia) Cambia();
    GrabaPartida(Codigo, vb::True);
  }

  virtual void EscribeCarpeta() {
    const QDir muestras(QStringLiteral(VR_MUESTRAS_DATOS));
    for (const QString& n : muestras.entryList({"*.DDT"}, QDir::Files))
      ASSERT_TRUE(QFile::copy(muestras.filePath(n), CarpetaDatos + n));
    Deriva(kPresentacion, kParejasSinAcabar, 3);
    Deriva(QStringLiteral("200806151707"), kIndividualSinAcabar, 2);
    Deriva(kFinal, kImportada, 4, [] {
      PartidaImportada = vb::True;
      TituloPartida = vb::fixedText(QStringLiteral("Liga"), 30);
      NumeroPartida = 3;
      NumeroMesa = 12;
    });
    QFile danado(CarpetaDatos + kDanado + ".ddt");
    ASSERT_TRUE(danado.open(QIODevice::WriteOnly));
    danado.write(QByteArray(3730, 'x'));
    danado.close();
    ASSERT_TRUE(QFile::copy(CarpetaDatos + kPresentacion + ".DDT", CarpetaDatos + kMalNombrado + ".ddt"));
    for (const char* n : {"888888888888.ddt", "000000000000.ddt", "notas.ddt"})
      ASSERT_TRUE(QFile::copy(CarpetaDatos + kFinal + ".DDT", CarpetaDatos + n));
    // The match in play when the window opens.
    AbrePartida(kParejasSinAcabar);
    ASSERT_TRUE(PartidaEnCurso);
    Velocidad = 100;
    Sonido = vb::False;
  }

  // The window shown without a modal loop, so that the test sends it events.
  historic& Abre() {
    ventana = std::make_unique<historic>();
    ventana->show();
    for (int i = 0; i < 3; ++i) platform::doEvents();
    return *ventana;
  }

  // The line on the page of window H that lists match Codigo; -1 when none does.
  static int LineaEnPagina(const historic& H, const QString& Codigo) {
    for (int i = 0; i < H.Lis_Partidas.listCount(); ++i)
      if (H.Lis_Partidas.list(i).left(12) == Codigo) return i - H.PrimeraPartida;
    return -1;
  }
  // What the user's leaving does to the match loop: it ends at its next wait.
  static void DejaLaPartida() {
    PartidaEnCurso = vb::False;
    EsperaJugadorLocal = vb::False;
  }
  // "Histórico" pressed over the match in play; the timer user acts in what
  // follows until it leaves the match. Paso says where it was should the
  // deadline pass.
  static void HistoricoHastaDejarLaPartida(QTimer& usuario, std::function<std::string()> Paso) {
    prueba::PlazoPartida plazo(std::move(Paso));
    Pulsa(Mesa().Pic_Boton(7));
    EXPECT_TRUE(plazo.Espera([] { return true; }));
    usuario.stop();
  }

  int IndiceDe(const QString& codigo) const {
    for (int i = 0; i < ventana->Lis_Partidas.listCount(); ++i)
      if (ventana->Lis_Partidas.list(i).left(12) == codigo) return i;
    return -1;
  }

  // A move and a press on the data area at X of line k of the page.
  void PulsaLinea(int k, int x) { Pulsa(ventana->Pic_Dat, x, FilaLinea(k) + 10); }
  // Hand Mano of the match on line k, by its development icon and then the
  // load icon of that hand in the hand list.
  void CargaManoDeLinea(int k, int Mano) {
    PulsaLinea(k, 530);
    Pulsa(ventana->Pic_Dat, 570, Bloque(Mano) + 20);
  }

  QTemporaryDir dir;
  QTimer contestador;
  std::deque<bool> respuestas;
  std::vector<QString> cajas;
  std::function<void()> antesDeContestar;
  std::unique_ptr<historic> ventana;
};

TEST_F(Historico, ListsTheMatchCodesNewestFirstWithoutTheReservedOnesAndSavesTheMatchInPlay) {
  historic& w = Abre();
  ASSERT_EQ(w.Lis_Partidas.listCount(), kEntradas);
  EXPECT_EQ(w.Lis_Partidas.list(0), kMalNombrado + ".ddt");
  EXPECT_EQ(w.Lis_Partidas.list(2), kImportada + ".ddt");
  // The samples keep the capitals of their names.
  EXPECT_EQ(w.Lis_Partidas.list(kEntradas - 1), kPresentacion + ".DDT");
  EXPECT_EQ(IndiceDe(CodigoPartidaRed), -1);
  EXPECT_EQ(IndiceDe(CodigoSinPartida), -1);
  EXPECT_TRUE(w.VistaPartidas);
  EXPECT_EQ(w.PrimeraPartidaFinal, 13);
  EXPECT_EQ(w.CodigoGuardado, kParejasSinAcabar);
  EXPECT_EQ(w.CodigoActual, kParejasSinAcabar);
  EXPECT_EQ(w.Pic_BotAyuda.pos(), QPoint(14, 512));
  EXPECT_EQ(w.Pic_BotSalir.pos(), QPoint(552, 512));
  EXPECT_EQ(w.Pic_BotHisTt.pos(), QPoint(283, 514));
  EXPECT_EQ(w.Pic_BotAdeAtr.pos(), QPoint(254, 470));
}

TEST_F(Historico, DrawsEachKindOfLineAndOffersOnlyTheDeletionOfAnUnreadableOne) {
  historic& w = Abre();
  const platform::Surface& s = w.Pic_Dat.surface();
  const platform::Surface& vario = Mesa().Pic_BmpVario;
  // 0 misnamed, 1 damaged: no data, only the delete icon.
  for (int k : {0, 1}) {
    EXPECT_EQ(w.LineaLegible(k), 0) << k;
    EXPECT_EQ(w.LineaContinuable(k), 0) << k;
    EXPECT_NE(w.LineaBorrable(k), 0) << k;
    EXPECT_TRUE(TodoDeColor(s, 517, FilaLinea(k) + 1, 29, 29, 0xFFFFFF)) << k;
    EXPECT_TRUE(MismaCelda(s, 557, FilaLinea(k) + 1, vario, 227, 30, 29, 29)) << k;
    EXPECT_TRUE(TodoDeColor(s, 17, FilaLinea(k), 83, 31, 0xFFFFFF)) << k;
  }
  EXPECT_EQ(w.TextoLinea(0), "No se puede leer el fichero " + kMalNombrado + ".ddt");
  // 2 imported and unfinished: "Partida importada" in red, the continue icon.
  EXPECT_TRUE(HayColor(s, 255, FilaLinea(2), 85, 30, platform::rgb(255, 0, 0)));
  EXPECT_TRUE(MismaCelda(s, 369, FilaLinea(2) + 1, vario, 257, 0, 29, 29));
  EXPECT_EQ(w.TextoLinea(2), "Liga  Partida: 3  Mesa: 12");
  // 3 unfinished: every icon.
  EXPECT_NE(w.LineaContinuable(3), 0);
  EXPECT_TRUE(MismaCelda(s, 369, FilaLinea(3) + 1, vario, 257, 0, 29, 29));
  EXPECT_TRUE(MismaCelda(s, 517, FilaLinea(3) + 1, vario, 257, 30, 29, 29));
  EXPECT_TRUE(MismaCelda(s, 557, FilaLinea(3) + 1, vario, 227, 30, 29, 29));
  // 4 the match in play: a yellow date cell, "en juego" in grey, no continue or delete icon.
  EXPECT_EQ(s.point(98, FilaLinea(4) + 29), platform::rgb(255, 255, 0));
  EXPECT_EQ(w.LineaContinuable(4), 0);
  EXPECT_EQ(w.LineaBorrable(4), 0);
  EXPECT_TRUE(HayColor(s, 341, FilaLinea(4), 84, 30, platform::rgb(128, 128, 128)));
  EXPECT_TRUE(TodoDeColor(s, 557, FilaLinea(4) + 1, 29, 29, 0xFFFFFF));
  EXPECT_TRUE(MismaCelda(s, 517, FilaLinea(4) + 1, vario, 257, 30, 29, 29));
  // 5 finished: a white date cell, no continue icon, the delete icon.
  EXPECT_EQ(s.point(98, FilaLinea(5) + 29), 0xFFFFFF);
  EXPECT_EQ(w.LineaContinuable(5), 0);
  EXPECT_FALSE(MismaCelda(s, 369, FilaLinea(5) + 1, vario, 257, 0, 29, 29));
  EXPECT_TRUE(MismaCelda(s, 557, FilaLinea(5) + 1, vario, 227, 30, 29, 29));
  // The winners of a "Parejas" match: one name a row.
  EXPECT_TRUE(HayTinta(s, 341, FilaLinea(5), 84, 14, platform::rgb(0, 0, 255)));
  EXPECT_TRUE(HayTinta(s, 341, FilaLinea(5) + 15, 84, 14, platform::rgb(0, 0, 255)));
  // The sheet: the rings down the left edge and the last of the 12 rules.
  EXPECT_TRUE(MismaCelda(s, 0, 437, vario, 77, 65, 14, 21));
  EXPECT_EQ(s.point(300, 419), platform::rgb(128, 128, 128));
}

// The players, the winners and the result of a line, as read back from the
// sheet, the winners the hand list names and the matches the totals credit.
// A match in play names no leader, so its result follows the rows (pair 1
// over pair 2, or the seats in the order written); a finished one puts the
// winners' points first, as its winners column names them. Only a side at
// the top of the totals is named, the one the file names where the top is
// shared, and a drawn match names nobody, in either mode.
TEST_F(Historico, EachLineReadsItsPlayersWinnersAndResultInTheOrderOfItsTotals) {
  struct Caso {
    const char* nombre;
    QString origen;
    bool acabada;
    std::vector<ResumenMano> manos;  // {leader, winning seat, winning pair, points}
    int sinJugar;                    // seat left out (individual play); 0 none
    QStringList jugadores, resultado;
    int ganadora;                    // the file's winner (column 197) of a finished match
    QStringList ganadores;           // the winners column, empty for none
  };
  const QString individual = QStringLiteral("200806151707");
  // Ana and Dora share the top with 50, Ciro has 20.
  const std::vector<ResumenMano> arribaCompartido = {{1, 1, 0, 50}, {2, 4, 0, 50}, {3, 3, 0, 20}};
  const Caso casos[] = {
      {"parejas_en_juego_gana_la_2", kPresentacion, false, {{1, 3, 2, 16}, {2, 2, 1, 9}}, 0,
       {"Blas y Dora", "Ciro y Ana"}, {"9", "16"}, 0, {}},
      {"parejas_en_juego_gana_la_1", kPresentacion, false, {{1, 4, 1, 16}, {2, 3, 2, 9}}, 0,
       {"Blas y Dora", "Ciro y Ana"}, {"16", "9"}, 0, {}},
      {"parejas_acabada_gana_la_2", kPresentacion, true, {{1, 3, 2, 16}, {2, 2, 1, 9}}, 0,
       {"Blas y Dora", "Ciro y Ana"}, {"16", "9"}, 2, {"Ciro y", "Ana"}},
      {"parejas_acabada_empate", kPresentacion, true, {{1, 3, 2, 16}, {2, 2, 1, 16}}, 0,
       {"Blas y Dora", "Ciro y Ana"}, {"16", "16"}, 0, {}},
      {"individual_en_juego_gana_el_1", individual, false, {{1, 1, 0, 30}, {2, 3, 0, 21}, {3, 2, 0, 9}}, 0,
       {"Ana, Ciro,", "Blas, Dora"}, {"30", "21-9-0"}, 0, {}},
      {"individual_en_juego_gana_el_3", individual, false, {{1, 3, 0, 30}, {2, 1, 0, 21}, {3, 2, 0, 9}}, 4,
       {"Ciro, Ana,", "Blas"}, {"30", "21-9"}, 0, {}},
      // The file names Ciro, below the top (as an earlier build wrote it): nobody won.
      {"individual_acabada_arriba_compartido_sin_el_nombrado", individual, true, arribaCompartido, 0,
       {"Dora, Ana,", "Ciro, Blas"}, {"50", "50-20-0"}, 3, {}},
      {"individual_acabada_arriba_compartido_con_el_nombrado", individual, true, arribaCompartido, 0,
       {"Ana, Dora,", "Ciro, Blas"}, {"50", "50-20-0"}, 1, {"Ana"}},
      {"individual_acabada_empate", individual, true, arribaCompartido, 0, {"Dora, Ana,", "Ciro, Blas"},
       {"50", "50-20-0"}, 0, {}},
  };
  // Names the reader tells apart (no letter below the line).
  const QString nombres[] = {"Ana", "Blas", "Ciro", "Dora"};
  std::vector<QString> codigos;
  for (const Caso& c : casos) {
    codigos.push_back(QStringLiteral("2012010110%1").arg(codigos.size(), 2, 10, QLatin1Char('0')));
    Deriva(c.origen, codigos.back(), 4, [&c, &nombres] {
      SistemaDeAnotacion = 2;
      ParejaQueSeAnotaLosTantos = 1;
      for (int p = 1; p <= 4; ++p) {
        NombresJugadores(p) = nombres[p - 1];
        EstadoDelJugador(p) = p == c.sinJugar ? 2 : 1;
      }
      for (int h = 1; h <= 3; ++h) ResumenesManos(h) = h <= int(c.manos.size()) ? c.manos[h - 1] : ResumenMano{};
      if (c.acabada) {
        PartidaEnCurso = vb::False;
        ParejaGanadoraPartida = static_cast<vb::Integer>(c.ganadora);
        FechaFinPartida = QStringLiteral("201201021200");
      }
    });
  }
  // The first in play is the current match: "Partida en juego" on its line.
  AbrePartida(codigos[0]);
  historic& w = Abre();
  const platform::Surface& s = w.Pic_Dat.surface();
  const platform::Color azul = platform::rgb(0, 0, 255);
  // Text centred on x, read for as many characters as expected.
  const auto lee = [&](int centro, int y, const QString& esperado) {
    return lectura::Lee(s, centro - lectura::kAncho * int(esperado.size()) / 2, y, int(esperado.size()), azul, s.font);
  };
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    const Caso& c = casos[i];
    SCOPED_TRACE(c.nombre);
    const int k = IndiceDe(codigos[i]);
    ASSERT_GE(k, 0);
    for (int fila : {0, 1}) {
      const int y = FilaLinea(k) + 15 * fila;
      EXPECT_EQ(lee(178, y, c.jugadores[fila]), c.jugadores[fila]) << fila;
      EXPECT_EQ(lee(466, y, c.resultado[fila]), c.resultado[fila]) << fila;
      if (!c.acabada) continue;
      if (fila < c.ganadores.size())
        EXPECT_EQ(lee(381, y, c.ganadores[fila]), c.ganadores[fila]) << fila;
      else
        EXPECT_FALSE(HayTinta(s, 341, y, 84, 14, azul)) << "no winner on row " << fila;
    }
    if (!c.acabada) continue;
    // The hand list's "Ganadores: " or "Ganador..: ", and the names after it.
    PulsaLinea(k, 530);
    ASSERT_TRUE(w.VistaManos);
    const QString ganadores = c.ganadores.join(QLatin1Char(' '));
    const int tras = 303 + lectura::kAncho * 11;
    if (ganadores.isEmpty())
      EXPECT_FALSE(HayTinta(s, tras, 41, 200, 14, azul)) << "no winner in the hand list";
    else
      EXPECT_EQ(lectura::Lee(s, tras, 41, int(ganadores.size()), azul, s.font), ganadores);
    Pulsa(w.Pic_BotSalir);
    ASSERT_TRUE(w.VistaPartidas);
  }
  EXPECT_EQ(w.CodigoActual, codigos[0]);
  // The totals over the finished matches: Ana and Ciro won the pairs match
  // pair 2 won, and Ana the match the file gives her at a shared top.
  Pulsa(w.Pic_BotHisTt);
  ASSERT_TRUE(w.VistaTotales);
  std::map<QString, vb::Long> partidas, parejas;
  for (int i = 1; i <= w.TotalesJugadores.Cuantas(); ++i) {
    const TotalJugador& e = w.TotalesJugadores(i);
    const QString a = e.Nombre1.trimmed(), b = e.Nombre2.trimmed();
    if (b.isEmpty())
      partidas[a] += e.PartidasGanadas;
    else
      parejas[std::min(a, b) + QStringLiteral(" y ") + std::max(a, b)] += e.PartidasPareja;
  }
  EXPECT_EQ(partidas["Ana"], 2);
  EXPECT_EQ(partidas["Blas"], 0);
  EXPECT_EQ(partidas["Ciro"], 1);
  EXPECT_EQ(partidas["Dora"], 0);
  EXPECT_EQ(parejas["Ana y Ciro"], 1);
  EXPECT_EQ(parejas["Blas y Dora"], 0);
}

struct CasoLinea {
  double y;
  int linea;
};
class HistoricoLineas : public Historico, public ::testing::WithParamInterface<CasoLinea> {};
void PrintTo(const CasoLinea& c, std::ostream* os) { *os << "Y " << c.y; }

TEST_P(HistoricoLineas, FindsTheLineUnderTheMouseWithTheRulesBelongingToNone) {
  historic& w = Abre();
  w.HallaLineaPartida(GetParam().y);
  EXPECT_EQ(w.LineaRaton, GetParam().linea);
}
INSTANTIATE_TEST_SUITE_P(Bordes, HistoricoLineas,
                         ::testing::Values(CasoLinea{33, 99}, CasoLinea{36, 99}, CasoLinea{37, 0}, CasoLinea{64, 0},
                                           CasoLinea{65, 99}, CasoLinea{69, 1}, CasoLinea{448, 12},
                                           CasoLinea{449, 99}, CasoLinea{452, 99}));

TEST_F(Historico, BeyondTheLastMatchOfThePageNoLineIsFound) {
  historic& w = Abre();
  Pulsa(w.Pic_BotAdeAtr, 70, 12);  // next: the two oldest matches
  ASSERT_EQ(w.PrimeraPartida, 13);
  w.HallaLineaPartida(FilaLinea(1) + 10);
  EXPECT_EQ(w.LineaRaton, 1);
  w.HallaLineaPartida(FilaLinea(2) + 10);
  EXPECT_EQ(w.LineaRaton, 99);
}

struct CasoZona {
  const char* nombre;
  int linea, x;
  int cursor;
  const char* consejo;
};
class HistoricoZonas : public Historico, public ::testing::WithParamInterface<CasoZona> {};
void PrintTo(const CasoZona& c, std::ostream* os) { *os << c.nombre; }

TEST_P(HistoricoZonas, HoverGivesTheCursorAndTooltipOfTheZone) {
  const CasoZona& c = GetParam();
  historic& w = Abre();
  Pasa(w.Pic_Dat, 200, 20);
  Pasa(w.Pic_Dat, c.x, c.linea < 0 ? 36 : FilaLinea(c.linea) + 10);
  EXPECT_EQ(w.CursorMostrado, c.cursor);
  EXPECT_EQ(w.Pic_Dat.pointer(), c.cursor);
  EXPECT_EQ(w.Pic_Dat.toolTip(), QString::fromUtf8(c.consejo));
}
INSTANTIATE_TEST_SUITE_P(
    Lista, HistoricoZonas,
    ::testing::Values(CasoZona{"continuar", 3, 380, 21, " Continuar jugando esta partida "},
                      CasoZona{"continuar_borde", 3, 368, 0, "Todos contra todos"},
                      CasoZona{"desarrollo", 3, 530, 21, " Mostrar desarrollo de la partida "},
                      CasoZona{"borrar", 3, 570, 21, " Borrar la partida "},
                      CasoZona{"fuera_de_zonas", 3, 200, 0, "Todos contra todos"},
                      CasoZona{"en_juego_continuar", 4, 380, 0, "Partida de presentación"},
                      CasoZona{"en_juego_borrar", 4, 570, 0, "Partida de presentación"},
                      CasoZona{"en_juego_desarrollo", 4, 530, 21, " Mostrar desarrollo de la partida "},
                      CasoZona{"acabada_continuar", 5, 380, 0, "Final del torneo de verano"},
                      CasoZona{"importada", 2, 200, 0, "Liga  Partida: 3  Mesa: 12"},
                      CasoZona{"ilegible_desarrollo", 0, 530, 0, "No se puede leer el fichero 201001011300.ddt"},
                      CasoZona{"ilegible_borrar", 1, 570, 21, " Borrar la partida "},
                      CasoZona{"regla", -1, 380, 0, ""}));

TEST_F(Historico, PagesAcrossAFullPageWithTheButtonsCursorsAndTooltips) {
  historic& w = Abre();
  platform::PictureBox& tira = w.Pic_BotAdeAtr;
  struct Paso {
    int x;            // over the button
    int cursor;       // shown before the press
    const char* consejo;
    bool pulsa;
    int primera;      // PrimeraPartida afterwards
  };
  const Paso pasos[] = {
      {10, 12, "", true, 0},                             // first: already there
      {40, 12, "", false, 0},                            // previous
      {70, 21, " Avanzar una página ", true, 13},         // next
      {70, 12, "", true, 13},                            // next: no further
      {100, 12, "", false, 13},                          // last: there
      {40, 21, " Retroceder una página ", true, 0},       // previous
      {100, 21, " Ir al final ", true, 13},               // last
      {10, 21, " Ir al principio ", true, 0},             // first
  };
  for (const Paso& p : pasos) {
    Pasa(tira, p.x, 12);
    EXPECT_EQ(tira.pointer(), p.cursor) << p.x;
    EXPECT_EQ(tira.toolTip(), QString::fromUtf8(p.consejo)) << p.x;
    if (p.pulsa) Pulsa(tira, p.x, 12);
    EXPECT_EQ(w.PrimeraPartida, p.primera) << p.x;
  }
  // Off the buttons: the default pointer.
  Pasa(tira, 26, 12);
  EXPECT_EQ(tira.pointer(), 0);
  // From a hot zone of the sheet straight onto a usable button: the strip shows the hand too.
  Pasa(w.Pic_Dat, 530, FilaLinea(3) + 10);
  Pasa(tira, 70, 12);
  EXPECT_EQ(tira.pointer(), 21);
  // The strip shows every button released again.
  EXPECT_TRUE(MismaCelda(tira.surface(), 0, 0, Pic_BmpContr, 0, 94, 113, 26));
}

TEST_F(Historico, TheOldestMatchAloneOnTheLastPage) {
  historic& w = Abre();
  Pulsa(w.Pic_BotAdeAtr, 100, 12);
  ASSERT_EQ(w.PrimeraPartida, 13);
  EXPECT_NE(w.LineaLegible(1), 0);
  EXPECT_EQ(w.LineaLegible(2), 0);
  EXPECT_TRUE(w.TextoLinea(2).isEmpty());
}

TEST_F(Historico, DeletingAsksAndOnlyAceptarDeletesTheFileOfTheLine) {
  historic& w = Abre();
  const QString fichero = CarpetaDatos + kIndividualSinAcabar + ".ddt";
  respuestas = {false};
  PulsaLinea(3, 570);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_TRUE(cajas[0].startsWith("Histórico de partidas|Va a borrar todos los datos de la partida con el código\r\n"
                                  "              2 Feb 2009 10:00\r\n"));
  EXPECT_TRUE(QFile::exists(fichero));
  EXPECT_EQ(w.Lis_Partidas.listCount(), kEntradas);

  respuestas = {true};
  PulsaLinea(3, 570);
  EXPECT_FALSE(QFile::exists(fichero));
  ASSERT_EQ(w.Lis_Partidas.listCount(), kEntradas - 1);
  EXPECT_EQ(IndiceDe(kIndividualSinAcabar), -1);
  // The lines below moved up: the match in play is now line 3, with nothing to delete.
  EXPECT_EQ(w.LineaBorrable(3), 0);
  EXPECT_EQ(w.Pic_Dat.surface().point(98, FilaLinea(3) + 29), platform::rgb(255, 255, 0));
  // A press where the delete icon was, without moving away, deletes nothing.
  Envia(w.Pic_Dat, QEvent::MouseButtonPress, {570, FilaLinea(3) + 10}, Qt::LeftButton, Qt::LeftButton);
  Envia(w.Pic_Dat, QEvent::MouseButtonRelease, {570, FilaLinea(3) + 10}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(cajas.size(), 2u);
  EXPECT_TRUE(QFile::exists(CarpetaDatos + kParejasSinAcabar + ".ddt"));
}

// Where nothing can be written (the start has said so), no line offers a
// delete, readable or not: no icon, no tooltip, and a press there asks
// nothing and deletes nothing.
TEST_F(Historico, WithNothingWritableNoLineOffersADelete) {
  DatosSinEscritura = vb::True;
  historic& w = Abre();
  const platform::Surface& s = w.Pic_Dat.surface();
  // Line 4 is the match in play, which never has the icon.
  ASSERT_EQ(IndiceDe(kParejasSinAcabar), 4);
  for (const int k : {1, 3}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(w.LineaBorrable(k), 0);
    EXPECT_TRUE(MismaCelda(s, 557, FilaLinea(k) + 1, s, 557, FilaLinea(4) + 1, 30, 30)) << "no delete icon";
    Pasa(w.Pic_Dat, 570, FilaLinea(k) + 10);
    EXPECT_NE(w.Pic_Dat.toolTip(), QStringLiteral(" Borrar la partida "));
    PulsaLinea(k, 570);
  }
  EXPECT_TRUE(cajas.empty());
  EXPECT_EQ(w.Lis_Partidas.listCount(), kEntradas);
  EXPECT_TRUE(QFile::exists(CarpetaDatos + kIndividualSinAcabar + ".ddt"));
  EXPECT_TRUE(QFile::exists(CarpetaDatos + kDanado + ".ddt"));
}

// A file that cannot be read is deleted from the list only after the box has
// said what is wrong with it and the player has confirmed.
TEST_F(Historico, AnUnreadableFileSaysWhatIsWrongBeforeItIsDeleted) {
  historic& w = Abre();
  const QString danado = CarpetaDatos + kDanado + ".ddt";
  respuestas = {false};
  PulsaLinea(1, 570);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_TRUE(cajas[0].startsWith("Histórico de partidas|No se puede leer el fichero " + kDanado + ".ddt\r\n\r\n"
                                  "El registro de datos generales de la partida está dañado"))
      << cajas[0].toStdString();
  EXPECT_TRUE(QFile::exists(danado));
  EXPECT_EQ(w.Lis_Partidas.listCount(), kEntradas);

  respuestas = {false};
  PulsaLinea(0, 570);
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_TRUE(cajas[1].contains("El fichero contiene los datos de la partida con el código")) << cajas[1].toStdString();

  respuestas = {true};
  PulsaLinea(1, 570);
  EXPECT_FALSE(QFile::exists(danado));
  EXPECT_EQ(w.Lis_Partidas.listCount(), kEntradas - 1);
  EXPECT_EQ(IndiceDe(kDanado), -1);
}

TEST_F(Historico, DeletingTheMatchAloneOnTheLastPageGoesBackAPage) {
  historic& w = Abre();
  Pulsa(w.Pic_BotAdeAtr, 100, 12);
  ASSERT_EQ(w.PrimeraPartida, 13);
  respuestas = {true};
  PulsaLinea(1, 570);  // the oldest
  EXPECT_FALSE(QFile::exists(CarpetaDatos + kPresentacion + ".DDT"));
  EXPECT_EQ(w.Lis_Partidas.listCount(), 14);
  EXPECT_EQ(w.PrimeraPartida, 13);
  respuestas = {true};
  PulsaLinea(0, 570);
  EXPECT_EQ(w.Lis_Partidas.listCount(), 13);
  EXPECT_EQ(w.PrimeraPartida, 0);
  EXPECT_EQ(w.PrimeraPartidaFinal, 0);
}

TEST_F(Historico, ADeleteThatFailsKeepsTheLineAndSaysSo) {
  historic& w = Abre();
  const QString fichero = CarpetaDatos + kIndividualSinAcabar + ".ddt";
  // While the question shows, the file becomes a folder with a file in it, which no delete removes.
  antesDeContestar = [&] {
    antesDeContestar = nullptr;
    QFile::remove(fichero);
    QDir().mkpath(fichero);
    QFile f(fichero + "/dentro");
    f.open(QIODevice::WriteOnly);
  };
  respuestas = {true};
  PulsaLinea(3, 570);
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_TRUE(cajas[1].startsWith("Error FC en el borrado de la partida|"));
  EXPECT_EQ(w.Lis_Partidas.listCount(), kEntradas);
  EXPECT_EQ(IndiceDe(kIndividualSinAcabar), 3);
}

TEST_F(Historico, ContinuingAnUnfinishedMatchClosesWithItAsTheCurrentMatchAndNoCopy) {
  historic& w = Abre();
  const QStringList antes = QDir(dir.path()).entryList(QDir::Files);
  PulsaLinea(3, 380);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(ReanudacionPendiente);
  EXPECT_EQ(CodigoPartida, kIndividualSinAcabar);
  EXPECT_EQ(NumeroMano, 2);
  EXPECT_TRUE(PartidaEnCurso);
  EXPECT_FALSE(ModificandoPartida);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), antes);
}

TEST_F(Historico, APlainCloseBringsBackTheMatchInPlay) {
  historic& w = Abre();
  Pulsa(w.Pic_BotAdeAtr, 70, 12);  // the page read other matches into the state
  Pulsa(w.Pic_BotSalir);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(ReanudacionPendiente);
  EXPECT_EQ(CodigoPartida, kParejasSinAcabar);
  EXPECT_EQ(NumeroMano, 3);
  EXPECT_TRUE(PartidaEnCurso);
}

// The disk full at the end of a hand, and the history opened and closed
// before there is room again: the match comes back as it was played, not as
// last written, and the next save that goes through writes the hand.
TEST_F(Historico, APlainCloseOnAFullDiskBringsBackTheHandNotYetWritten) {
  bool lleno = true;
  HooksRegistros.FalloEscritura = [&](const QString&) { return lleno ? ENOSPC : 0; };
  ResumenesManos(3) = ResumenMano{1, 1, 2, 37};
  ManoEnCurso = vb::False;
  GrabaPartida(CodigoPartida);
  historic& w = Abre();
  Pulsa(w.Pic_BotAdeAtr, 70, 12);
  Pulsa(w.Pic_BotSalir);
  EXPECT_EQ(CodigoPartida, kParejasSinAcabar);
  EXPECT_EQ(NumeroMano, 3);
  EXPECT_EQ(ResumenesManos(3).Puntos, 37);
  EXPECT_FALSE(ManoEnCurso);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_TRUE(cajas[0].startsWith("Disco lleno|")) << cajas[0].toStdString();

  lleno = false;
  GrabaPartida(CodigoPartida);
  ReiniciaEstado();
  CarpetaDatos = dir.path() + "/";
  AbrePartida(kParejasSinAcabar);
  EXPECT_EQ(ResumenesManos(3).Puntos, 37);
  EXPECT_FALSE(ManoEnCurso);
  EXPECT_EQ(cajas.size(), 1u);
}

// The history reads other matches' results into the state; closed, it
// leaves none of them after the last hand of the match in play, and the
// next hand dealt is saved with no result.
TEST_F(Historico, AfterTheHistoryTheNextHandDealtIsSavedWithNoResult) {
  historic& w = Abre();
  Pulsa(w.Pic_BotHisTt);  // the totals read every finished match, hands and all
  Pulsa(w.Pic_BotSalir);
  Pulsa(w.Pic_BotSalir);
  ASSERT_FALSE(w.isVisible());
  ASSERT_EQ(NumeroMano, 3);
  for (int h = 4; h <= kMaximoManos; ++h) ASSERT_EQ(ResumenesManos(h), ResumenMano{}) << h;

  // Hand 3 ends and hand 4 is dealt, with a slot left as another match could have left it.
  ResumenesManos(3) = ResumenMano{1, 2, 2, 37};
  ResumenesManos(4) = ResumenMano{2, 1, 1, 19};
  ManoEnCurso = vb::False;
  ManoFinalizada = vb::True;
  ReparteFichas();
  ASSERT_EQ(NumeroMano, 4);
  EXPECT_EQ(ResumenesManos(4), ResumenMano{});
  GuardaPartidaEnCurso(true);
  const QByteArray cabecera = Bytes(CarpetaDatos + kParejasSinAcabar + ".ddt").left(3730);
  EXPECT_EQ(cabecera.mid(192, 3), "004");
  EXPECT_EQ(cabecera.mid(598 + 6 * 2, 6), "122037");
  EXPECT_EQ(cabecera.mid(598 + 6 * 3, 6), "000000");
}

TEST_F(Historico, LoadingAHandOfAFinishedMatchCutsACopyUnderANewCodeAndLeavesTheArchiveAlone) {
  const QByteArray archivado = Bytes(CarpetaDatos + kFinal + ".DDT");
  AbrePartida(kFinal, vb::True);
  const int manos = NumeroMano;
  const ResumenMano primera = ResumenesManos(1), segunda = ResumenesManos(2);
  AbrePartida(kParejasSinAcabar);
  ASSERT_GT(manos, 3);

  historic& w = Abre();
  CargaManoDeLinea(5, 3);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(ReanudacionPendiente);
  const QString nuevo = CodigoPartida;
  EXPECT_NE(nuevo, kFinal);
  EXPECT_TRUE(EsCodigoFecha(nuevo));
  EXPECT_EQ(NumeroMano, 3);
  EXPECT_TRUE(PartidaEnCurso);
  EXPECT_TRUE(ModificandoPartida);
  EXPECT_FALSE(PartidaModificada);
  EXPECT_EQ(CodigoOriginal, kFinal);
  EXPECT_EQ(CodigoNuevo, nuevo);
  EXPECT_EQ(Bytes(CarpetaDatos + kFinal + ".DDT"), archivado);

  // The copy's header: hands 1 and 2 kept, hand 3 without a result, no winner, no end.
  AbrePartida(nuevo, vb::True);
  EXPECT_EQ(CodigoPartida, nuevo);
  EXPECT_EQ(NumeroMano, 3);
  EXPECT_TRUE(PartidaEnCurso);
  EXPECT_EQ(ResumenesManos(1).Puntos, primera.Puntos);
  EXPECT_EQ(ResumenesManos(2).Ganador, segunda.Ganador);
  EXPECT_EQ(ResumenesManos(3).Salida, 0);
  EXPECT_EQ(ParejaGanadoraPartida, 0);
  EXPECT_TRUE(FechaFinPartida.trimmed().isEmpty());
  // The match in play when the window opened is still in its file.
  AbrePartida(kParejasSinAcabar, vb::True);
  EXPECT_EQ(NumeroMano, 3);
}

struct CasoCopia {
  const char* nombre;
  bool modificada;  // a play was made in the copy in play
  bool seConserva;  // the copy in play is still there afterwards
};
class HistoricoCopia : public Historico, public ::testing::WithParamInterface<CasoCopia> {};
void PrintTo(const CasoCopia& c, std::ostream* os) { *os << c.nombre; }

TEST_P(HistoricoCopia, LoadingAHandOfTheCopyInPlayCutsItBeforeSettlingIt) {
  const CasoCopia& c = GetParam();
  // The copy in play: hand 4 of the newest sample, loaded through the window.
  Abre();
  CargaManoDeLinea(5, 4);
  const QString copia = CodigoPartida;
  ASSERT_TRUE(ModificandoPartida);
  PartidaModificada = vb::toBool(c.modificada);
  ventana.reset();

  historic& w = Abre();
  ASSERT_EQ(w.Lis_Partidas.list(0).left(12), copia);
  const platform::Surface& s = w.Pic_Dat.surface();
  // The copy in play: yellow date, "Modificando partida"; its archived match: a pink date.
  EXPECT_EQ(s.point(98, FilaLinea(0) + 29), platform::rgb(255, 255, 0));
  EXPECT_TRUE(HayColor(s, 255, FilaLinea(0), 85, 30, platform::rgb(208, 0, 208)));
  const int linea = IndiceDe(kFinal);
  EXPECT_EQ(s.point(98, FilaLinea(linea) + 29), platform::rgb(255, 176, 255));

  respuestas = {true};
  CargaManoDeLinea(0, 2);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(cajas.size(), c.modificada ? 1u : 0u);
  const QString nuevo = CodigoPartida;
  EXPECT_NE(nuevo, copia);
  EXPECT_EQ(NumeroMano, 2);
  EXPECT_TRUE(ModificandoPartida);
  EXPECT_EQ(QFile::exists(CarpetaDatos + copia + ".ddt"), c.seConserva);
  EXPECT_EQ(CodigoOriginal, c.seConserva ? copia : kFinal);
  AbrePartida(nuevo);
  EXPECT_EQ(CodigoPartida, nuevo);
  EXPECT_EQ(NumeroMano, 2);
  EXPECT_TRUE(PartidaEnCurso);
}
INSTANTIATE_TEST_SUITE_P(Copias, HistoricoCopia,
                         ::testing::Values(CasoCopia{"sin_cambios", false, false},
                                           CasoCopia{"cambiada_y_guardada", true, true}));

TEST_F(Historico, ACopyThatFailsLeavesNoFileChangesNothingAndSaysSo) {
  const QString ocupado = QStringLiteral("203001011200");
  QDir().mkpath(CarpetaDatos + ocupado + ".ddt");
  Hooks.HallaCodigoPartida = [ocupado] { return ocupado; };
  const QByteArray archivado = Bytes(CarpetaDatos + kFinal + ".DDT");
  const QStringList antes = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

  historic& w = Abre();
  CargaManoDeLinea(5, 3);
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_TRUE(cajas[0].startsWith("Histórico de partidas|No se ha podido hacer una copia de la partida"));
  EXPECT_FALSE(ReanudacionPendiente);
  EXPECT_TRUE(w.VistaPartidas);
  EXPECT_EQ(w.CodigoACargar, kParejasSinAcabar);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), antes);
  EXPECT_EQ(Bytes(CarpetaDatos + kFinal + ".DDT"), archivado);
  // The window goes on as before and closes back to the match in play.
  Pulsa(w.Pic_BotSalir);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(CodigoPartida, kParejasSinAcabar);
  EXPECT_FALSE(ModificandoPartida);
}

TEST_F(Historico, AFileChangedUnderTheListIsNotActedOn) {
  historic& w = Abre();
  // After the page was drawn, line 3's file is overwritten by another match.
  const QString fichero = CarpetaDatos + kIndividualSinAcabar + ".ddt";
  QFile::remove(fichero);
  ASSERT_TRUE(QFile::copy(CarpetaDatos + kFinal + ".DDT", fichero));
  respuestas = {true};
  PulsaLinea(3, 570);
  EXPECT_TRUE(cajas.empty());
  EXPECT_TRUE(QFile::exists(fichero));
  EXPECT_TRUE(QFile::exists(CarpetaDatos + kFinal + ".DDT"));
  // The page was drawn again and shows the line as unreadable.
  EXPECT_EQ(w.LineaLegible(3), 0);
}

TEST_F(Historico, TheBarsButtonSevenOpensTheWindowModallyAndItsExitClosesIt) {
  int vistas = 0;
  QTimer usuario;
  QObject::connect(&usuario, &QTimer::timeout, [&] {
    if (historic* h = HistoricoEnPantalla()) {
      ++vistas;
      Pulsa(h->Pic_BotSalir);
    }
  });
  usuario.start(10);
  Pulsa(Mesa().Pic_Boton(7));
  usuario.stop();
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(HistoricoEnPantalla(), nullptr);
  EXPECT_FALSE(ReanudacionPendiente);
  EXPECT_EQ(CodigoPartida, kParejasSinAcabar);
}

// Every file of the data folder by name, hidden ones too.
std::map<QString, QByteArray> Carpeta() {
  std::map<QString, QByteArray> f;
  for (const QString& n : QDir(CarpetaDatos).entryList(QDir::Files | QDir::Hidden)) f[n] = Bytes(CarpetaDatos + n);
  return f;
}

// Hand 2 of an archived match loaded from the history comes up at its end
// under the recorder, as a copy not modified, and is stepped back two plays.
// The history opened there and closed (by its exit button or the desktop's
// close) writes nothing and brings the hand back as shown, and power then
// ends it as it ended in the archive: no tile is laid on the finished line.
// A logout there deletes the copy, as the exit button would, and so does the
// start after a kill there.
class HistoricoGrabadora : public Historico, public ::testing::WithParamInterface<const char*> {};

TEST_P(HistoricoGrabadora, AHandShownUnderTheRecorderIsNeitherWrittenNorChangedByTheHistory) {
  const std::string caso = GetParam();
  AbrePartida(kFinal, vb::True);
  const ResumenMano archivada = ResumenesManos(2);
  ASSERT_NE(archivada.Salida, 0);
  AbrePartida(kParejasSinAcabar);
  // The hands laid out as the start leaves them.
  CalculaDisposicionManos();

  int historicos = 0;
  QObject dueno;
  QTimer usuario;
  QObject::connect(&usuario, &QTimer::timeout, &dueno, [&] {
    historic* h = HistoricoEnPantalla();
    if (!h || CajaEnPantalla()) return;
    if (++historicos == 1) {
      // The development icon of the archived match, then the load icon of its hand 2.
      const int k = LineaEnPagina(*h, kFinal);
      ASSERT_TRUE(k >= 0 && k < kLineasPagina);
      Pulsa(h->Pic_Dat, 530, FilaLinea(k) + 10);
      Pulsa(h->Pic_Dat, 570, Bloque(2) + 20);
    } else if (caso == "cierre") {
      h->windowHandle()->close();
    } else {
      Pulsa(h->Pic_BotSalir);
    }
  });
  usuario.start(10);

  struct Foto {
    int jugada = 0, ultima = 0, turno = 0;
    bool enCurso = false, finalizada = false, grabadora = false;
    ResumenMano resumen;
    std::vector<std::array<int, 4>> jugadas;
    QImage mesa;
    bool operator==(const Foto&) const = default;
  };
  const auto foto = [] {
    Foto f{NumeroJugada, UltimaJugada, JugadorEnTurno, ManoEnCurso != 0, ManoFinalizada != 0,
           GrabadoraEncendida != 0, ResumenesManos(NumeroMano), {}, {}};
    for (int j = 1; j <= UltimaJugada; ++j)
      f.jugadas.push_back({Jugadas(j).Jugador, Jugadas(j).ValorA, Jugadas(j).ValorB, Jugadas(j).Lado});
    f.mesa = Mesa().surface().image();
    return f;
  };
  Foto antes, tras;
  std::map<QString, QByteArray> ficheros, ficherosTras;
  QString copia;
  int paso = 0, terminado = 0;
  std::optional<ResumenMano> final;
  int jugadasFinal = 0;
  HooksBotonera.TerminaPrograma = [&] { ++terminado; };
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    if (!EsperaJugadorLocal) return;
    if (paso == 0 && GrabadoraEncendida && ManoEnCurso) {
      paso = 1;
      copia = CodigoPartida;
      EXPECT_TRUE(ModificandoPartida);
      EXPECT_EQ(NumeroMano, 2);
      PulsaBotonGrabadora(BotonGrabadora::Retroceder);
      PulsaBotonGrabadora(BotonGrabadora::Retroceder);
      antes = foto();
      ficheros = Carpeta();
      if (caso == "sesion") {
        SalidaSinPreguntas();
        return;
      }
      if (caso == "muerte") {
        // What a kill here leaves; the start after it is below.
        DejaLaPartida();
        return;
      }
      Pulsa(Mesa().Pic_Boton(7));
      tras = foto();
      ficherosTras = Carpeta();
      PulsaBotonGrabadora(BotonGrabadora::Encender);
      return;
    }
    if (paso == 1 && ManoFinalizada && !GrabadoraEncendida) {
      paso = 2;
      final = ResumenesManos(NumeroMano);
      jugadasFinal = NumeroJugada;
    }
    // Nothing more to see: the match is left.
    DejaLaPartida();
  };
  HistoricoHastaDejarLaPartida(usuario, [&] { return "step " + std::to_string(paso); });
  ASSERT_GE(paso, 1);
  ASSERT_TRUE(EsCodigoFecha(copia));

  if (caso == "muerte") {
    ASSERT_TRUE(ficheros.count(copia + ".ddt"));
    BorraCopiaSinModificar();
    auto quedan = ficheros;
    quedan.erase(copia + ".ddt");
    quedan.erase(".VrTes35.copia");
    EXPECT_EQ(Carpeta(), quedan) << "the next start deletes the copy not modified, and nothing else";
    return;
  }
  if (caso == "sesion") {
    EXPECT_EQ(terminado, 1);
    EXPECT_FALSE(QFile::exists(CarpetaDatos + copia + ".ddt")) << "the copy not modified is deleted";
    EXPECT_EQ(Bytes(CarpetaDatos + kFinal + ".DDT"), ficheros.at(kFinal + ".DDT"));
    return;
  }
  EXPECT_EQ(historicos, 2);
  EXPECT_EQ(ficherosTras, ficheros) << "the history opened and closed writes nothing";
  EXPECT_EQ(tras, antes);
  EXPECT_TRUE(antes.grabadora && antes.enCurso && antes.finalizada);
  EXPECT_EQ(antes.resumen, ResumenMano{}) << "reopened, the hand gives up its result";
  ASSERT_EQ(paso, 2);
  EXPECT_EQ(jugadasFinal, antes.ultima) << "power goes back to the end, no further";
  ASSERT_TRUE(final.has_value());
  EXPECT_EQ(*final, archivada);
}

INSTANTIATE_TEST_SUITE_P(Salidas, HistoricoGrabadora, ::testing::Values("boton", "cierre", "sesion", "muerte"));

// A continuous run of the recorder on the copy of hand 2 of an archived
// sample, and the history opened during it (its press posted from a timer
// while the tiles travel). Another match loaded there (hand 3 of the same
// sample, or a match archived in progress, continued) is the match from
// then on: the run stops with no step over it, the copy of hand 3 keeps its
// plays and power gives it the archive's result, and the match archived in
// progress keeps its play. A plain close lets the run go on to play 1.
// Where the archive's rules changed after its hand 3 was counted (its mode
// switched at that end), the copy's end still keeps the archive's result,
// and so it does after Normas switches the mode there and the recorder goes
// on and off: in memory and in the copy's file.
struct CasoRecorrido {
  const char* nombre;
  bool adelante;  // the forward run (from play 1) rather than the back run
  enum Historico { Mano3, Continua, Cierra } historico;
  bool normas = false;
};
void PrintTo(const CasoRecorrido& c, std::ostream* os) { *os << c.nombre; }

class HistoricoRecorrido : public Historico, public ::testing::WithParamInterface<CasoRecorrido> {
 protected:
  // Hand 3 of the newest sample archived in progress under Codigo at play
  // Jugada, as a turn's save leaves it, every turn waiting for "Continuar".
  void ArchivaEnCurso(const QString& Codigo, int Jugada) {
    Deriva(kFinal, Codigo, 3, [] { PausaEntreJugadas = vb::True; });
    AbrePartida(Codigo);
    ASSERT_TRUE(ManoFinalizada);
    ManoEnCurso = vb::True;
    ManoFinalizada = vb::False;
    AvanzaTurno();
    while (NumeroJugada > Jugada) {
      ASSERT_NE(Jugadas(NumeroJugada - 1).Lado, 8) << "no draws in a hand of four seats";
      RetrocedeTurno();
      AplicaJugada(2);
    }
    GrabaPartida(Codigo);
  }
};

// Hand record h of a match file: its play number, then each play it keeps
// (seat, faces and end), up to the first empty block.
QByteArray JugadasDelRegistro(const QByteArray& fichero, int h) {
  const QByteArray r = fichero.mid(3730 * h, 3730);
  QByteArray jugadas = r.mid(5, 2);
  for (int c = 370; c + 4 <= r.size() && r.mid(c, 4).trimmed().size() == 4; c += 60) jugadas += " " + r.mid(c, 4);
  return jugadas;
}

TEST_P(HistoricoRecorrido, AMatchLoadedDuringTheRunIsNotSteppedByIt) {
  const CasoRecorrido& c = GetParam();
  const QString enCurso = QStringLiteral("200904041000");
  ArchivaEnCurso(enCurso, 9);
  const QByteArray archivadoEnCurso = Bytes(CarpetaDatos + enCurso + ".ddt");
  ASSERT_EQ(JugadasDelRegistro(archivadoEnCurso, 3).left(2), "09");
  if (c.normas) {
    // The archive's mode, column 154 of its header: "Individual" from the end of a hand counted in pairs.
    QFile archivo(CarpetaDatos + kFinal + ".DDT");
    ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
    ASSERT_TRUE(archivo.seek(153));
    ASSERT_EQ(archivo.read(1), "1");
    ASSERT_TRUE(archivo.seek(153));
    archivo.write("2");
  }
  const QByteArray muestra = Bytes(CarpetaDatos + kFinal + ".DDT");
  AbrePartida(kFinal, vb::True);
  const ResumenMano archivada2 = ResumenesManos(2), archivada3 = ResumenesManos(3);
  ASSERT_NE(archivada3.Salida, 0);
  AbrePartida(kParejasSinAcabar);
  CalculaDisposicionManos();

  int historicos = 0;
  QObject dueno;
  QTimer usuario;
  QObject::connect(&usuario, &QTimer::timeout, &dueno, [&] {
    historic* h = HistoricoEnPantalla();
    if (!h || CajaEnPantalla()) return;
    const auto linea = [h](const QString& codigo) { return LineaEnPagina(*h, codigo); };
    if (++historicos == 1) {
      // The copy of the sample's hand 2, by the load icon of its hand list.
      const int k = linea(kFinal);
      ASSERT_TRUE(k >= 0 && k < kLineasPagina);
      Pulsa(h->Pic_Dat, 530, FilaLinea(k) + 10);
      Pulsa(h->Pic_Dat, 570, Bloque(2) + 20);
    } else if (c.historico == CasoRecorrido::Mano3) {
      const int k = linea(kFinal);
      ASSERT_TRUE(k >= 0 && k < kLineasPagina);
      Pulsa(h->Pic_Dat, 530, FilaLinea(k) + 10);
      Pulsa(h->Pic_Dat, 570, Bloque(3) + 20);
    } else if (c.historico == CasoRecorrido::Continua) {
      const int k = linea(enCurso);
      ASSERT_TRUE(k >= 0 && k < kLineasPagina);
      Pulsa(h->Pic_Dat, 380, FilaLinea(k) + 10);
    } else {
      Pulsa(h->Pic_BotSalir);
    }
  });
  usuario.start(10);

  int paso = 0;
  QString copia, cargada;
  bool enElRecorrido = false;
  int jugadaTras = 0, jugadasCargada = 0;
  bool corriendoTras = true;
  QString codigoTras;
  std::optional<ResumenMano> final, otraVez;
  QString codigoFinal;
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    if (!EsperaJugadorLocal) return;
    if (paso == 0 && GrabadoraEncendida && ManoEnCurso) {
      paso = 1;
      copia = CodigoPartida;
      if (c.adelante) PulsaBotonGrabadora(BotonGrabadora::RetrocesoContinuo);
      // The history's press, at the first pass of events of the run.
      QTimer::singleShot(0, &dueno, [&] {
        enElRecorrido = RetrocesoContinuo || AvanceContinuo;
        Pulsa(Mesa().Pic_Boton(7));
      });
      PulsaBotonGrabadora(c.adelante ? BotonGrabadora::AvanceContinuo : BotonGrabadora::RetrocesoContinuo);
      jugadaTras = NumeroJugada;
      codigoTras = CodigoPartida;
      corriendoTras = RetrocesoContinuo || AvanceContinuo;
      // Back at the copy's end, as the archive has it.
      if (c.historico == CasoRecorrido::Cierra) PulsaBotonGrabadora(BotonGrabadora::Encender);
      return;
    }
    if (paso == 1 && GrabadoraEncendida && CodigoPartida != copia) {
      // The copy of hand 3, taken up at its end under the recorder: power.
      paso = 2;
      cargada = CodigoPartida;
      jugadasCargada = UltimaJugada;
      PulsaBotonGrabadora(BotonGrabadora::Encender);
      return;
    }
    if (paso >= 1 && paso < 3 && ManoFinalizada && !GrabadoraEncendida) {
      paso = 3;
      final = ResumenesManos(NumeroMano);
      codigoFinal = CodigoPartida;
      if (c.normas) {
        // Normas at that end: the other mode, accepted and saved; then the recorder on.
        ModoDeJuego = static_cast<vb::Integer>(3 - ModoDeJuego);
        AjustaReglasAlModo();
        GuardaOpcionesAceptadas(true);
        PulsaBotonGrabadora(BotonGrabadora::Encender);
        return;
      }
    }
    if (paso == 3 && c.normas && GrabadoraEncendida) {
      paso = 4;
      PulsaBotonGrabadora(BotonGrabadora::Encender);
      return;
    }
    if (paso == 4 && ManoFinalizada && !GrabadoraEncendida) {
      paso = 5;
      otraVez = ResumenesManos(NumeroMano);
    }
    // Nothing more to see: the match is left.
    DejaLaPartida();
  };
  HistoricoHastaDejarLaPartida(usuario, [&] { return "step " + std::to_string(paso); });

  ASSERT_GE(paso, 1);
  EXPECT_EQ(historicos, 2);
  EXPECT_TRUE(enElRecorrido) << "the history was opened during the run";
  EXPECT_FALSE(corriendoTras);
  EXPECT_EQ(Bytes(CarpetaDatos + kFinal + ".DDT"), muestra) << "the archive is not written";
  switch (c.historico) {
    case CasoRecorrido::Cierra:
      EXPECT_EQ(codigoTras, copia);
      EXPECT_EQ(jugadaTras, 1) << "the run went on to play 1";
      ASSERT_EQ(paso, 3);
      EXPECT_EQ(codigoFinal, copia);
      ASSERT_TRUE(final.has_value());
      EXPECT_EQ(*final, archivada2);
      break;
    case CasoRecorrido::Mano3: {
      ASSERT_EQ(paso, c.normas ? 5 : 3);
      EXPECT_EQ(codigoFinal, cargada);
      const QByteArray archivo = Bytes(CarpetaDatos + cargada + ".ddt");
      EXPECT_EQ(JugadasDelRegistro(archivo, 3), JugadasDelRegistro(muestra, 3)) << "the copy keeps its plays";
      EXPECT_EQ(jugadasCargada, JugadasDelRegistro(muestra, 3).left(2).toInt());
      ASSERT_TRUE(final.has_value());
      EXPECT_EQ(*final, archivada3) << "the power gives hand 3 the archive's result";
      // The copy's file holds the archive's result for hand 3, or none yet.
      const QByteArray resultado = archivo.mid(598 + 6 * 2, 6);
      EXPECT_TRUE(resultado == muestra.mid(598 + 6 * 2, 6) || resultado == "000000") << resultado.toStdString();
      if (c.normas) {
        ASSERT_TRUE(otraVez.has_value());
        EXPECT_EQ(*otraVez, archivada3) << "after Normas at its end and the recorder on and off";
      }
      break;
    }
    case CasoRecorrido::Continua:
      EXPECT_EQ(JugadasDelRegistro(Bytes(CarpetaDatos + enCurso + ".ddt"), 3), JugadasDelRegistro(archivadoEnCurso, 3))
          << "the match archived in progress keeps its play";
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Recorridos, HistoricoRecorrido,
                         ::testing::Values(CasoRecorrido{"atras_mano_3", false, CasoRecorrido::Mano3},
                                           CasoRecorrido{"atras_continua_en_curso", false, CasoRecorrido::Continua},
                                           CasoRecorrido{"adelante_mano_3", true, CasoRecorrido::Mano3},
                                           CasoRecorrido{"atras_cierre_sin_mas", false, CasoRecorrido::Cierra},
                                           CasoRecorrido{"atras_mano_3_normas", false, CasoRecorrido::Mano3, true}));

// The copy of hand 2 of an archived match, taken over three plays back and
// played to a new end, is reopened there by the recorder and the session
// ends (a logout): the copy is kept as it was played, to its last play and
// with its result, and the next start takes it up.
TEST_F(Historico, ACopyPlayedInIsKeptAsPlayedByALogoutUnderTheRecorder) {
  AbrePartida(kFinal, vb::True);
  AbrePartida(kParejasSinAcabar);
  CalculaDisposicionManos();
  QObject dueno;
  QTimer usuario;
  bool cargada = false;
  QObject::connect(&usuario, &QTimer::timeout, &dueno, [&] {
    historic* h = HistoricoEnPantalla();
    if (!h || CajaEnPantalla() || cargada) return;
    cargada = true;
    if (const int k = LineaEnPagina(*h, kFinal); k >= 0) Pulsa(h->Pic_Dat, 530, FilaLinea(k) + 10);
    Pulsa(h->Pic_Dat, 570, Bloque(2) + 20);
  });
  usuario.start(10);

  int paso = 0, terminado = 0;
  QString copia;
  ResumenMano jugada;
  int ultima = 0;
  std::vector<std::array<int, 4>> jugadas;
  HooksBotonera.TerminaPrograma = [&] { ++terminado; };
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    if (!EsperaJugadorLocal) return;
    if (paso == 0 && GrabadoraEncendida && ManoEnCurso) {
      paso = 1;
      copia = CodigoPartida;
      for (int i = 0; i < 3; ++i) PulsaBotonGrabadora(BotonGrabadora::Retroceder);
      // The computer plays every seat from here, stopping at each turn.
      for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = 2;
      PausaEntreJugadas = vb::True;
      PulsaBotonGrabadora(BotonGrabadora::Restaurar);
      ASSERT_FALSE(GrabadoraEncendida);
      EsperaJugadorLocal = vb::False;
      return;
    }
    if (paso == 1 && ManoFinalizada && !GrabadoraEncendida) {
      paso = 2;
      jugada = ResumenesManos(NumeroMano);
      ultima = NumeroJugada;
      for (int j = 1; j <= ultima; ++j)
        jugadas.push_back({Jugadas(j).Jugador, Jugadas(j).ValorA, Jugadas(j).ValorB, Jugadas(j).Lado});
      PulsaBotonGrabadora(BotonGrabadora::Encender);
      return;
    }
    if (paso == 2 && GrabadoraEncendida) {
      paso = 3;
      PulsaBotonGrabadora(BotonGrabadora::Retroceder);
      SalidaSinPreguntas();
      return;
    }
    if (paso == 1) {
      EsperaJugadorLocal = vb::False;  // "Continuar" at each computer's turn
      return;
    }
    DejaLaPartida();
  };
  HistoricoHastaDejarLaPartida(usuario, [&] { return "step " + std::to_string(paso); });
  ASSERT_EQ(paso, 3);
  EXPECT_EQ(terminado, 1);
  ASSERT_NE(jugada.Salida, 0);

  ReiniciaEstado();
  CarpetaDatos = dir.path() + "/";
  BorraCopiaSinModificar();
  CargaDatosIniciales();
  EXPECT_EQ(CodigoPartida, copia) << "the settings name the copy";
  EXPECT_TRUE(PartidaEnCurso);
  EXPECT_EQ(NumeroMano, 2);
  EXPECT_EQ(ResumenesManos(2), jugada);
  EXPECT_TRUE(ManoFinalizada);
  EXPECT_EQ(NumeroJugada, ultima);
  std::vector<std::array<int, 4>> leidas;
  for (int j = 1; j <= ultima; ++j)
    leidas.push_back({Jugadas(j).Jugador, Jugadas(j).ValorA, Jugadas(j).ValorB, Jugadas(j).Lado});
  EXPECT_EQ(leidas, jugadas);
}

// The next start deletes a copy the history cut only as it was cut or as a
// write with no play left it (the history opened again, a title edited):
// never a copy played in, the match the settings name, an archived match,
// nor anything a note made by hand, older or damaged names.
struct CasoNota {
  const char* nombre;
  std::function<void(const QString& copia)> tras;  // what happens after the cut
  bool seBorra;
};
class HistoricoNota : public Historico, public ::testing::WithParamInterface<CasoNota> {};
void PrintTo(const CasoNota& c, std::ostream* os) { *os << c.nombre; }

TEST_P(HistoricoNota, TheStartDeletesOnlyACopyAsNothingPlayedLeftIt) {
  const CasoNota& c = GetParam();
  historic& w = Abre();
  CargaManoDeLinea(5, 3);
  ASSERT_FALSE(w.isVisible());
  ventana.reset();
  const QString copia = CodigoPartida;
  ASSERT_TRUE(ModificandoPartida);
  ASSERT_TRUE(QFile::exists(CarpetaDatos + ".VrTes35.copia"));
  c.tras(copia);
  auto quedan = Carpeta();
  // What a kill leaves; the start follows.
  BorraCopiaSinModificar();
  if (c.seBorra) quedan.erase(copia + ".ddt");
  quedan.erase(".VrTes35.copia");
  EXPECT_EQ(Carpeta(), quedan);
}

const auto kNota = [](const QByteArray& texto) {
  QFile f(CarpetaDatos + ".VrTes35.copia");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(texto);
};

INSTANTIATE_TEST_SUITE_P(
    Notas, HistoricoNota,
    ::testing::Values(
        CasoNota{"tal_cual", [](const QString&) {}, true},
        CasoNota{"historico_reabierto",
                 [](const QString&) {
                   // The history saves the match in play as it opens, and reads it back as it closes.
                   historic h;
                   h.show();
                   platform::doEvents();
                   Pulsa(h.Pic_BotSalir);
                 },
                 true},
        CasoNota{"titulo_y_personalizar",
                 [](const QString& copia) {
                   TituloPartida = vb::fixedText(QStringLiteral("Otra"), 30);
                   GrabaPartida(copia, vb::True);
                   GrabaPartida(copia);
                 },
                 true},
        CasoNota{"jugada",
                 [](const QString& copia) {
                   PartidaModificada = vb::True;
                   GuardaPartidaEnCurso(true);
                   ASSERT_EQ(Bytes(CarpetaDatos + kNombreFicheroIni).mid(1, 12), copia.toLatin1());
                 },
                 false},
        CasoNota{"cambiada_a_mano",
                 [](const QString& copia) {
                   QFile f(CarpetaDatos + copia + ".ddt");
                   ASSERT_TRUE(f.open(QIODevice::Append));
                   f.write(QByteArray(3730, ' '));
                 },
                 false},
        CasoNota{"nombrada_en_ajustes",
                 [](const QString& copia) {
                   QFile f(CarpetaDatos + kNombreFicheroIni);
                   ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                   f.write('"' + copia.toLatin1() + "\"\r\n");
                   f.close();
                   ASSERT_EQ(Bytes(CarpetaDatos + kNombreFicheroIni).mid(1, 12), copia.toLatin1());
                 },
                 false},
        CasoNota{"nota_antigua_de_la_partida_en_curso",
                 [](const QString&) { kNota(kParejasSinAcabar.toLatin1()); },
                 false},
        CasoNota{"nota_de_una_archivada",
                 [](const QString&) { kNota(kFinal.toLatin1() + ' ' + QByteArray(64, 'a') + '\n'); },
                 false},
        CasoNota{"nota_con_la_huella_de_una_archivada",
                 [](const QString&) {
                   const QByteArray huella =
                       QCryptographicHash::hash(Bytes(CarpetaDatos + kFinal + ".DDT"), QCryptographicHash::Sha256);
                   kNota(kFinal.toLatin1() + ' ' + huella.toHex() + '\n');
                 },
                 false},
        CasoNota{"nota_danada", [](const QString& copia) { kNota(copia.toLatin1() + " \x01\x02\n"); }, false}));

// The disk fills up at the load icon, with room for one file more: the copy
// is cut whole, with its own header and noted, or not at all.
TEST_F(Historico, ACopyCutOnAFullDiskLeavesNothing) {
  historic& w = Abre();
  const auto antes = Carpeta();
  int cabe = 1;
  HooksRegistros.FalloEscritura = [&](const QString&) { return cabe-- > 0 ? 0 : ENOSPC; };
  CargaManoDeLinea(5, 3);
  EXPECT_TRUE(w.isVisible());
  ASSERT_FALSE(cajas.empty());
  EXPECT_TRUE(cajas.back().startsWith("Histórico de partidas|No se ha podido hacer una copia de la partida"))
      << cajas.back().toStdString();
  EXPECT_EQ(Carpeta(), antes);
  HooksRegistros.FalloEscritura = {};
  Pulsa(w.Pic_BotSalir);
  EXPECT_EQ(CodigoPartida, kParejasSinAcabar);
  EXPECT_FALSE(ModificandoPartida);
}

// With no match in play the history opened and closed leaves no file behind,
// and the table is back with no match: the statistics say so.
TEST_F(Historico, WithNoMatchTheHistoryAddsNoFileAndTheStatisticsStillSayWhy) {
  ASSERT_TRUE(QFile::remove(CarpetaDatos + "000000000000.ddt"));
  CierraPartida();
  const auto antes = Carpeta();
  QObject dueno;
  QTimer usuario;
  QObject::connect(&usuario, &QTimer::timeout, &dueno, [] {
    historic* h = HistoricoEnPantalla();
    if (!h) return;
    Pulsa(h->Pic_BotHisTt);  // the totals read every finished match, hands and all
    Pulsa(h->Pic_BotSalir);
    Pulsa(h->Pic_BotSalir);
  });
  usuario.start(10);
  Pulsa(Mesa().Pic_Boton(7));
  usuario.stop();
  EXPECT_EQ(HistoricoEnPantalla(), nullptr);
  EXPECT_EQ(Carpeta(), antes);
  EXPECT_FALSE(PartidaEnCurso);
  EXPECT_EQ(NumeroJugada, 0);
  cajas.clear();
  Pulsa(Mesa().Pic_Boton(5));
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0], QStringLiteral("Abrir las Estadísticas|Las Estadísticas se pueden abrir mientras se juega una partida."));
}

TEST_F(Historico, TheTitleBoxSetsTheTitleCutToThirtyCharacters) {
  historic& w = Abre();
  w.Txt_Titulo.setText(QStringLiteral("Un título que es mucho más largo de treinta"));
  EXPECT_EQ(TituloPartida, QStringLiteral("Un título que es mucho más lar"));
  w.Txt_Titulo.setText(QStringLiteral("Corto"));
  EXPECT_EQ(TituloPartida, vb::fixedText(QStringLiteral("Corto"), 30));
}

TEST_F(Historico, HelpOpensTheListsPageWhoseTextTellsTheIconsApart) {
  historic& w = Abre();
  Pulsa(w.Pic_BotAyuda);
  QWidget* ayuda = nullptr;
  for (QWidget* v : QApplication::topLevelWidgets())
    if (v->objectName() == QLatin1String("ayuda") && v->isVisible()) ayuda = v;
  ASSERT_NE(ayuda, nullptr);
  auto* texto = ayuda->findChild<QTextBrowser*>();
  ASSERT_NE(texto, nullptr);
  EXPECT_TRUE(texto->toPlainText().contains(QStringLiteral("El Histórico de partidas")));
  EXPECT_TRUE(texto->toPlainText().contains(QStringLiteral("cruz roja")));
  ayuda->close();
}

// The box over the heading of an imported match's hand list: each pair's
// name, then its two players from the first leader on, one colour a pair.
TEST_F(Historico, TheInformationBoxOfAnImportedMatchShowsBothPairs) {
  historic& w = Abre();
  SalidaPrimeraMano = 1;
  for (int p = 1; p <= 4; ++p) {
    DescripcionJugador(p) = vb::fixedText(QStringLiteral("Jugador del club %1").arg(p), 40);
    NumeroJugador(p) = static_cast<vb::Integer>(10 + p);
  }
  NombresParejas(1) = vb::fixedText(QStringLiteral("Los del norte"), 30);
  NombresParejas(2) = vb::fixedText(QStringLiteral("Los del sur"), 30);
  w.MuestraInformacion();
  EXPECT_TRUE(w.Pic_Informa.isVisible());
  EXPECT_EQ(w.Pic_Informa.geometry(), QRect(17, 12, 273, 73));
  const platform::Surface& s = w.Pic_Informa.surface();
  // Seat 1's pair first, in purple over rows 11..33; the other pair in green from row 36.
  EXPECT_TRUE(HayTinta(s, 0, 11, 273, 22, platform::rgb(128, 0, 128)));
  EXPECT_FALSE(HayTinta(s, 0, 11, 273, 22, platform::rgb(0, 128, 0)));
  EXPECT_TRUE(HayTinta(s, 0, 47, 273, 22, platform::rgb(0, 128, 0)));
  EXPECT_TRUE(HayTinta(s, 0, 0, 273, 11, 0));
  // With no first description the box shows empty.
  DescripcionJugador(1) = QString(40, ' ');
  w.MuestraInformacion();
  EXPECT_TRUE(w.Pic_Informa.isVisible());
  EXPECT_TRUE(TodoDeColor(s, 0, 0, 273, 73, 0xFFFFFF));
}

// ---- The hand list, the statistics of one match and the totals ----

// A small "Parejas" match of seven tiles a seat whose counts are worked out by
// hand, newest in the folder (line 0 of the first page). Hand 1: seat 1 leads
// the 6-6, seat 2 passes, seat 3 lays 6-1, seat 4 draws the 1-1 and lays it,
// seat 1 passes, seat 2 lays 1-2 and seat 3 ends on the 2-2, a close charged
// to seat 2; pair 2 wins 40. Hand 2: seat 2 lays 5-4, seat 3 passes, a tie.
// Hand 3 is being played: seat 3 laid the 5-5, one tile in the boneyard.
const QString kPequena = QStringLiteral("201101011200");

struct JugadaFija {
  int jugador, a, b, lado;
};

class HistoricoVistas : public Historico {
 protected:
  void SetUp() override {
    Historico::SetUp();
    const QString enJuego = CodigoPartida;
    EscribePequena();
    AbrePartida(enJuego);
  }

  static void Mano(int h, int salida, std::initializer_list<JugadaFija> jugadas, int final, bool enCurso,
                   const std::function<void()>& Manos_) {
    NumeroMano = static_cast<vb::Integer>(h);
    JugadorSalida = static_cast<vb::Integer>(salida);
    ManoEnCurso = vb::toBool(enCurso);
    NumeroJugada = static_cast<vb::Integer>(jugadas.size() + (enCurso ? 1 : 0));
    CreaListasJugadas(NumeroJugada + kMargenJugadas);
    int i = 0;
    for (const JugadaFija& j : jugadas) {
      Jugada& r = Jugadas(++i);
      r.Jugador = static_cast<vb::Integer>(j.jugador);
      r.ValorA = static_cast<vb::Integer>(j.a);
      r.ValorB = static_cast<vb::Integer>(j.b);
      r.Lado = static_cast<vb::Integer>(j.lado);
    }
    FinalMano = static_cast<vb::Integer>(final);
    FichasEnMonton = 0;
    for (int p = 1; p <= 4; ++p) {
      HuecosMano(p) = 7;
      for (int k = 1; k <= 21; ++k) {
        // Every slot not named below holds the 0-1, kept in the hand.
        Manos(p, k, 1) = k <= 7 ? 0 : 9;
        Manos(p, k, 2) = k <= 7 ? 1 : 9;
        Manos(p, k, 3) = k <= 7 ? 0 : 9;
      }
    }
    Manos_();
    GrabaPartida(kPequena);
  }

  static void Ficha(int p, int k, int a, int b, int estado) {
    Manos(p, k, 1) = static_cast<vb::Integer>(a);
    Manos(p, k, 2) = static_cast<vb::Integer>(b);
    Manos(p, k, 3) = static_cast<vb::Integer>(estado);
  }

  void EscribePequena() {
    AbrePartida(kPresentacion);
    CodigoPartida = kPequena;
    PartidaEnCurso = vb::True;
    ParejaGanadoraPartida = 0;
    FechaFinPartida = QString(12, ' ');
    TituloPartida = vb::fixedText(QStringLiteral("Pequeña"), 30);
    SistemaDeAnotacion = 1;
    ParejaQueSeAnotaLosTantos = 1;
    SentidoDelJuego = 1;
    IncrementoTurno = 1;
    SalidaPrimeraMano = 1;
    for (int h = 1; h <= kMaximoManos; ++h) ResumenesManos(h) = ResumenMano{};
    ResumenesManos(1) = ResumenMano{1, 3, 2, 40};
    ResumenesManos(2) = ResumenMano{2, 0, 0, 0};
    Mano(1, 1, {{1, 6, 6, 1}, {2, 9, 9, 9}, {3, 6, 1, 1}, {4, 1, 1, 8}, {4, 1, 1, 1}, {1, 9, 9, 9}, {2, 1, 2, 1},
                {3, 2, 2, 1}},
         1, false, [] {
           Ficha(1, 1, 6, 6, 1);
           Ficha(2, 1, 1, 2, 1);
           Ficha(3, 1, 6, 1, 1);
           Ficha(3, 2, 2, 2, 1);
           Ficha(4, 1, 3, 3, 0);
           Ficha(4, 8, 1, 1, 1);
           HuecosMano(4) = 8;
         });
    Mano(2, 2, {{2, 5, 4, 1}, {3, 9, 9, 9}}, 2, false, [] { Ficha(2, 1, 5, 4, 1); });
    Mano(3, 3, {{3, 5, 5, 1}}, 0, true, [] {
      Ficha(3, 1, 5, 5, 1);
      FichasEnMonton = 1;
      Monton(1, 1) = 3;
      Monton(1, 2) = 4;
    });
  }

  // The hand list of a match of the first page, by its development icon.
  historic& AbreManos(const QString& codigo) {
    historic& w = Abre();
    PulsaLinea(IndiceDe(codigo), 530);
    return w;
  }
};

bool HayParecido(const platform::Surface& s, int x, int y, int w, int h, platform::Color c, int tolerancia = 40) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const platform::Color p = s.point(x + i, y + j);
      bool cerca = true;
      for (int k = 0; k < 24; k += 8) cerca = cerca && std::abs(int((p >> k) & 0xFF) - int((c >> k) & 0xFF)) <= tolerancia;
      if (cerca) return true;
    }
  return false;
}

TEST_F(HistoricoVistas, TheDevelopmentIconOpensTheHandListWithItsHeader) {
  historic& w = AbreManos(kPequena);
  ASSERT_TRUE(w.VistaManos);
  EXPECT_FALSE(w.VistaPartidas);
  EXPECT_EQ(w.PrimeraMano, 1);
  EXPECT_EQ(w.PrimeraManoFinal, 1);
  EXPECT_EQ(w.ContextoAyuda, 2172);
  EXPECT_TRUE(w.Txt_Titulo.isVisible());
  EXPECT_EQ(w.Txt_Titulo.text(), QStringLiteral("Pequeña"));
  EXPECT_EQ(w.Txt_Titulo.geometry(), QRect(366, 24, 212, 16));
  EXPECT_EQ(w.Pic_BotSalir.toolTip(), "Salir de la Lista de manos");
  EXPECT_EQ(w.Pic_BotHisTt.toolTip(), "Acumulados de la partida actual");
  const platform::Surface& s = w.Pic_Dat.surface();
  // The players box and its four lines, seats 1 and 3 green, 2 and 4 purple.
  EXPECT_EQ(s.point(16, 50), platform::rgb(128, 128, 128));
  EXPECT_EQ(s.point(290, 50), platform::rgb(128, 128, 128));
  EXPECT_TRUE(HayTinta(s, 19, 27, 60, 13, platform::rgb(0, 128, 0)));
  EXPECT_TRUE(HayTinta(s, 19, 41, 60, 13, platform::rgb(208, 0, 208)));
  // Unfinished: "(sin finalizar)" in grey, the limit; the totals of the finished hand only.
  EXPECT_TRUE(HayTinta(s, 303, 7, 290, 13, platform::rgb(128, 128, 128)));
  EXPECT_TRUE(HayTinta(s, 363, 75, 60, 13, platform::rgb(0, 0, 255)));
  EXPECT_EQ(Tanteo(1), 0);
  EXPECT_EQ(Tanteo(2), 4);  // 40 points, counted in tens
}

struct CasoBloque {
  const char* nombre;
  int linea;
  int finAsiento4;    // x of the grey line after seat 4's slots
  int huecoMonton;    // x of the gap between the boneyard label and "Tan"; 0 none
  bool valores;       // the points show
};
void PrintTo(const CasoBloque& c, std::ostream* os) { *os << c.nombre; }
class HistoricoBloques : public HistoricoVistas, public ::testing::WithParamInterface<CasoBloque> {};

TEST_P(HistoricoBloques, DrawsEachSeatsTilesTheBoneyardAndThePoints) {
  const CasoBloque& c = GetParam();
  historic& w = AbreManos(kPequena);
  const platform::Surface& s = w.Pic_Dat.surface();
  const int y = Bloque(c.linea);
  const platform::Color gris = platform::rgb(128, 128, 128);
  EXPECT_EQ(s.point(c.finAsiento4, y + 20), gris);
  EXPECT_NE(s.point(c.finAsiento4 - 16, y + 20), gris);
  // The frame and its rule.
  EXPECT_EQ(s.point(16, y + 20), gris);
  EXPECT_EQ(s.point(300, y + 14), gris);
  const int xPuntos = c.huecoMonton ? c.huecoMonton + 4 : c.finAsiento4 + 5;
  if (c.huecoMonton) {
    // "Montón" cut to fit one tile's 15 pixels: nothing printed in the gap before "Tan".
    EXPECT_FALSE(HayParecido(s, c.huecoMonton, y, 4, 12, 0, 100));
    EXPECT_TRUE(HayParecido(s, c.huecoMonton - 15, y, 14, 12, 0, 100));
  }
  EXPECT_EQ(HayTinta(s, xPuntos, y + 17, 22, 14, platform::rgb(0, 0, 255)), c.valores);
  // The load icon.
  EXPECT_TRUE(MismaCelda(s, 558, y + 6, Mesa().Pic_BmpVario, 257, 0, 29, 29));
}
INSTANTIATE_TEST_SUITE_P(
    Manos, HistoricoBloques,
    ::testing::Values(CasoBloque{"robo_del_asiento_4", 1, 50 + 29 * 16 - 5, 0, true},
                      CasoBloque{"sin_monton", 2, 50 + 28 * 16 - 5, 0, true},
                      // Seat 3 led: seat 2 is the last, then the boneyard of one tile.
                      CasoBloque{"en_curso_con_monton", 3, 50 + 21 * 16 - 5, 50 + 29 * 16 - 4, false}));

TEST_F(HistoricoVistas, APlayedTileIsOliveOnGreyAndAKeptOneBlueOnWhite) {
  historic& w = AbreManos(kPequena);
  const platform::Surface& s = w.Pic_Dat.surface();
  const int y = Bloque(1);
  // Seat 1 led: its slot 1 (6-6) played, slot 2 kept.
  EXPECT_EQ(s.point(47, y + 16), platform::rgb(234, 234, 234));
  EXPECT_TRUE(HayParecido(s, 50, y + 13, 8, 26, platform::rgb(128, 128, 0), 30));
  EXPECT_EQ(s.point(63, y + 16), 0xFFFFFF);
  EXPECT_TRUE(HayTinta(s, 66, y + 13, 8, 26, platform::rgb(0, 0, 255)));
  // The silver separator after each slot.
  EXPECT_EQ(s.point(61, y + 30), platform::rgb(192, 192, 192));
}

struct CasoLineaMano {
  const char* nombre;
  bool muestras;  // the newest finished sample instead of the small match
  double y;
  int linea;
};
void PrintTo(const CasoLineaMano& c, std::ostream* os) { *os << c.nombre; }
class HistoricoLineasMano : public HistoricoVistas, public ::testing::WithParamInterface<CasoLineaMano> {};

TEST_P(HistoricoLineasMano, FindsTheHandLineInTheBandOfEachBlock) {
  const CasoLineaMano& c = GetParam();
  historic& w = AbreManos(c.muestras ? kFinal : kPequena);
  ASSERT_TRUE(w.VistaManos);
  if (c.muestras) ASSERT_GE(NumeroMano, 8);
  w.HallaLineaMano(c.y);
  EXPECT_EQ(w.LineaRaton, c.linea);
  EXPECT_EQ(w.AltoColumnas, 95);
}
INSTANTIATE_TEST_SUITE_P(
    Bandas, HistoricoLineasMano,
    ::testing::Values(CasoLineaMano{"encima", true, 94, 99}, CasoLineaMano{"seis_bajo_el_borde", true, 101, 99},
                      CasoLineaMano{"siete", true, 102, 1}, CasoLineaMano{"treinta_y_cinco", true, 130, 1},
                      CasoLineaMano{"treinta_y_seis", true, 131, 99}, CasoLineaMano{"octava", true, 430, 8},
                      CasoLineaMano{"octava_sin_mano", false, 430, 99}, CasoLineaMano{"tercera", false, 192, 3},
                      CasoLineaMano{"bajo_el_fondo", true, 461, 99}));

TEST_F(HistoricoVistas, TheLoadIconOfAHandClosesWithThatHand) {
  historic& w = AbreManos(kPequena);
  Pasa(w.Pic_Dat, 570, Bloque(2) + 20);
  EXPECT_EQ(w.Pic_Dat.pointer(), 21);
  EXPECT_EQ(w.Pic_Dat.toolTip(), " Cargar esta mano ");
  Pulsa(w.Pic_Dat, 570, Bloque(2) + 20);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(ReanudacionPendiente);
  EXPECT_TRUE(ModificandoPartida);
  EXPECT_EQ(CodigoOriginal, kPequena);
  EXPECT_EQ(NumeroMano, 2);
}

TEST_F(HistoricoVistas, TheHandThePlayStoodAtHasNoLoadIcon) {
  historic& w = AbreManos(kParejasSinAcabar);
  ASSERT_EQ(NumeroMano, 3);
  EXPECT_FALSE(MismaCelda(w.Pic_Dat.surface(), 558, Bloque(3) + 6, Mesa().Pic_BmpVario, 257, 0, 29, 29));
  EXPECT_TRUE(MismaCelda(w.Pic_Dat.surface(), 558, Bloque(2) + 6, Mesa().Pic_BmpVario, 257, 0, 29, 29));
  Pasa(w.Pic_Dat, 570, Bloque(3) + 20);
  EXPECT_EQ(w.Pic_Dat.pointer(), 0);
}

TEST_F(HistoricoVistas, PagesOfEightHandsAndBackToTheListSavingAnEditedTitle) {
  historic& w = AbreManos(kFinal);
  const int manos = NumeroMano;
  ASSERT_GT(manos, 8);
  Pasa(w.Pic_BotAdeAtr, 10, 12);
  EXPECT_EQ(w.Pic_BotAdeAtr.pointer(), 12);
  Pulsa(w.Pic_BotAdeAtr, 70, 12);
  EXPECT_EQ(w.PrimeraMano, 9);
  EXPECT_TRUE(w.VistaManos);
  Pulsa(w.Pic_BotAdeAtr, 100, 12);
  EXPECT_EQ(w.PrimeraMano, w.PrimeraManoFinal);
  EXPECT_EQ(w.PrimeraManoFinal, ((manos - 1) / 8) * 8 + 1);
  w.Txt_Titulo.setText(QStringLiteral("Nuevo título"));
  Pulsa(w.Pic_BotSalir);
  EXPECT_TRUE(w.VistaPartidas);
  AbrePartida(kFinal, vb::True);
  EXPECT_EQ(TituloPartida.trimmed(), QStringLiteral("Nuevo título"));
}

// The desktop's close request (close box, Alt+F4) leaves as the exit button
// would from any view: the match in play comes back, nothing read on the way
// stays in it, and no archived file changes but for a title edited in the
// hand list, which that button saves on its way back.
TEST_F(HistoricoVistas, ACloseRequestFromAnyViewBringsBackTheMatchInPlayAndChangesNoArchivedFile) {
  struct Caso {
    const char* vista;
    std::function<void(historic&)> lleva;
    bool titulo;
  };
  const Caso casos[] = {
      {"list, another page", [](historic& w) { Pulsa(w.Pic_BotAdeAtr, 70, 12); }, false},
      {"hand list, title edited",
       [this](historic& w) {
         PulsaLinea(IndiceDe(kFinal), 530);
         w.Txt_Titulo.setText(QStringLiteral("Nuevo título"));
       },
       true},
      {"accumulated data",
       [this](historic& w) {
         PulsaLinea(IndiceDe(kFinal), 530);
         Pulsa(w.Pic_BotHisTt);
       },
       false},
      {"totals", [](historic& w) { Pulsa(w.Pic_BotHisTt); }, false},
  };
  const auto ficheros = [] {
    std::map<QString, QByteArray> f;
    for (const QString& n : QDir(CarpetaDatos).entryList(QDir::Files)) {
      QFile a(CarpetaDatos + n);
      // By name in any case: the game writes a match under its lower-case name.
      f[n.toLower()] = a.open(QIODevice::ReadOnly) ? a.readAll() : QByteArray();
    }
    return f;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.vista);
    const QString nombres = NombresJugadores(1) + NombresJugadores(2) + NombresJugadores(3) + NombresJugadores(4);
    const auto antes = ficheros();
    historic& w = Abre();
    c.lleva(w);
    EXPECT_NE(CodigoPartida, kParejasSinAcabar) << "another match was read";
    w.windowHandle()->close();
    for (int i = 0; i < 2000 && w.isVisible(); ++i) platform::waitForEvents(10);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(ReanudacionPendiente);
    EXPECT_EQ(CodigoPartida, kParejasSinAcabar);
    EXPECT_EQ(NumeroMano, 3);
    EXPECT_TRUE(PartidaEnCurso);
    EXPECT_EQ(NombresJugadores(1) + NombresJugadores(2) + NombresJugadores(3) + NombresJugadores(4), nombres);
    const auto despues = ficheros();
    ASSERT_EQ(despues.size(), antes.size());
    for (const auto& [nombre, contenido] : antes) {
      // The match in play is saved as the window opens.
      if (nombre == kParejasSinAcabar + QStringLiteral(".ddt")) continue;
      const bool titulo = c.titulo && nombre == kFinal + QStringLiteral(".ddt");
      ASSERT_TRUE(despues.count(nombre)) << nombre.toStdString();
      EXPECT_EQ(despues.at(nombre) != contenido, titulo) << nombre.toStdString();
    }
    if (c.titulo) {
      AbrePartida(kFinal, vb::True);
      EXPECT_EQ(TituloPartida.trimmed(), QStringLiteral("Nuevo título"));
      AbrePartida(kParejasSinAcabar);
    }
  }
}

struct CasoEstadistica {
  const char* campo;
  vb::Long EstadisticaPartida::*miembro;
  vb::Long valores[7];  // records 0..6
};
void PrintTo(const CasoEstadistica& c, std::ostream* os) { *os << c.campo; }
class HistoricoEstadisticas : public HistoricoVistas, public ::testing::WithParamInterface<CasoEstadistica> {};

TEST_P(HistoricoEstadisticas, CountsEachStatisticOfTheSmallMatch) {
  const CasoEstadistica& c = GetParam();
  historic& w = AbreManos(kPequena);
  Pulsa(w.Pic_BotHisTt);
  ASSERT_TRUE(w.VistaParciales);
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(w.EstadisticasPartida(r).*c.miembro, c.valores[r]) << "record " << r;
}
INSTANTIATE_TEST_SUITE_P(
    Pequena, HistoricoEstadisticas,
    ::testing::Values(
        CasoEstadistica{"ManosGanadas", &EstadisticaPartida::ManosGanadas, {0, 1, 0, 1, 0, 0, 1}},
        CasoEstadistica{"TantosGanados", &EstadisticaPartida::TantosGanados, {0, 40, 0, 40, 0, 0, 40}},
        CasoEstadistica{"FichasReparto", &EstadisticaPartida::FichasReparto, {0, 14, 14, 14, 15, 0, 0}},
        CasoEstadistica{"PuntosReparto", &EstadisticaPartida::PuntosReparto, {0, 25, 24, 23, 21, 45, 48}},
        CasoEstadistica{"DoblesReparto", &EstadisticaPartida::DoblesReparto, {0, 1, 0, 1, 2, 2, 2}},
        CasoEstadistica{"FichasSinJugar", &EstadisticaPartida::FichasSinJugar, {0, 13, 12, 12, 14, 26, 25}},
        CasoEstadistica{"PuntosSinJugar", &EstadisticaPartida::PuntosSinJugar, {0, 13, 12, 12, 19, 31, 25}},
        CasoEstadistica{"DoblesSinJugar", &EstadisticaPartida::DoblesSinJugar, {0, 0, 0, 0, 1, 1, 0}},
        // Seat 1 set the 6-6 before seat 2's pass; seat 3 set the 6-1 before
        // seat 4's draw, and its end stayed under the 1-1 for seat 1's pass.
        CasoEstadistica{"PasesPropina", &EstadisticaPartida::PasesPropina, {0, 1, 1, 2, 0, 1, 3}},
        CasoEstadistica{"PasesRecibe", &EstadisticaPartida::PasesRecibe, {0, 1, 1, 1, 1, 2, 2}},
        // Hand 1 ended on seat 3's 2-2: the close is seat 2's 1-2.
        CasoEstadistica{"CierresTotales", &EstadisticaPartida::CierresTotales, {0, 0, 2, 0, 0, 2, 0}},
        CasoEstadistica{"CierresGana", &EstadisticaPartida::CierresGana, {0, 0, 1, 0, 0, 1, 0}},
        CasoEstadistica{"CierresEmpata", &EstadisticaPartida::CierresEmpata, {0, 0, 1, 0, 0, 1, 0}},
        CasoEstadistica{"CierresPierde", &EstadisticaPartida::CierresPierde, {0, 0, 0, 0, 0, 0, 0}}));

TEST_F(HistoricoVistas, ABlockWhereOnlyTheLeadDoubleWasLaidIsChargedToItsLeaderAsTheHandsEndNamesIt) {
  // Hand 2 made again: seat 2 leads the 5-5 and every other seat passes; the
  // block is the leader's close, won by its pair.
  const QString enJuego = CodigoPartida;
  AbrePartida(kPequena);
  ResumenesManos(2) = ResumenMano{2, 2, 1, 10};
  Mano(2, 2, {{2, 5, 5, 1}, {3, 9, 9, 9}, {4, 9, 9, 9}, {1, 9, 9, 9}}, 1, false, [] { Ficha(2, 1, 5, 5, 1); });
  AbrePartida(enJuego);
  historic& w = AbreManos(kPequena);
  Pulsa(w.Pic_BotHisTt);
  ASSERT_TRUE(w.VistaParciales);
  EXPECT_EQ(w.EstadisticasPartida(2).CierresTotales, 2);
  EXPECT_EQ(w.EstadisticasPartida(2).CierresGana, 2);
  EXPECT_EQ(w.EstadisticasPartida(5).CierresGana, 2);
  for (int r : {1, 3, 4, 6}) EXPECT_EQ(w.EstadisticasPartida(r).CierresTotales, 0) << "record " << r;
}

TEST_F(HistoricoVistas, TheSummaryTheRatingsAndTheRowsOrderedOnTies) {
  historic& w = AbreManos(kPequena);
  Pulsa(w.Pic_BotHisTt);
  ASSERT_TRUE(w.VistaParciales);
  EXPECT_EQ(w.ContextoAyuda, 2175);
  EXPECT_FALSE(w.Pic_BotHisTt.isVisible());
  EXPECT_FALSE(w.Txt_Titulo.isVisible());
  EXPECT_EQ(w.TotalManos, 2);
  EXPECT_EQ(w.TotalJugadas, 10);
  EXPECT_EQ(w.MayorTantos, 40);
  EXPECT_EQ(w.ManoMayorTantos, 1);
  EXPECT_EQ(w.MenorTantos, 40);  // the tie scored 0, never the lowest
  EXPECT_EQ(w.ManoMenorTantos, 1);
  // Worked out term by term, the total rounded after each.
  EXPECT_FLOAT_EQ(w.EstadisticasPartida(1).Valoracion, 154.0f / 6);
  EXPECT_FLOAT_EQ(w.EstadisticasPartida(2).Valoracion, 173.0f / 7);
  EXPECT_FLOAT_EQ(w.EstadisticasPartida(3).Valoracion, 185.0f / 6);
  EXPECT_FLOAT_EQ(w.EstadisticasPartida(4).Valoracion, 90.0f / 6);
  EXPECT_FLOAT_EQ(w.EstadisticasPartida(5).Valoracion, (173.0f / 7 + 90.0f / 6) / 2);
  EXPECT_FLOAT_EQ(w.EstadisticasPartida(6).Valoracion, (185.0f / 6 + 154.0f / 6) / 2);
  const platform::Surface& s = w.Pic_Dat.surface();
  // Column 1 chosen: its heading cell pressed.
  EXPECT_EQ(s.point(200, 252), platform::rgb(240, 240, 240));
  // Order by dealt doubles (column 4), a real click on its heading: seat 4
  // (2), then seats 3 and 1 tied on 1 (the higher record first), then seat 2;
  // the pairs tie on 2 and pair 2 comes first.
  Pasa(w.Pic_Dat, 179 + 56 * 3 + 20, 230);
  EXPECT_EQ(w.Pic_Dat.toolTip(), " Clasificar por esta columna ");
  Pulsa(w.Pic_Dat, 179 + 56 * 3 + 20, 230);
  EXPECT_EQ(w.ColumnaOrden, 4);
  std::vector<int> orden;
  for (int i = w.Lis_Trabajo.listCount() - 1; i >= 0; --i) orden.push_back(w.Lis_Trabajo.list(i).mid(6, 1).toInt());
  EXPECT_EQ(orden, (std::vector<int>{4, 3, 1, 2, 6, 5}));
  EXPECT_EQ(s.point(200, 252), 0xFFFFFF);
  EXPECT_EQ(s.point(179 + 56 * 3 + 20, 252), platform::rgb(240, 240, 240));
  // Page 2: the chosen column is not on it; the rating shown rounded.
  Pulsa(w.Pic_BotAdeAtr, 70, 12);
  EXPECT_EQ(w.PaginaParciales, 2);
  EXPECT_EQ(s.point(179 + 56 * 3 + 20, 252), 0xFFFFFF);
  EXPECT_EQ(w.Lis_Trabajo.list(4).right(5), "00031");  // seat 3: 30.83
  // Back to the hand list, on its page.
  Pulsa(w.Pic_BotSalir);
  EXPECT_TRUE(w.VistaManos);
  EXPECT_FALSE(w.VistaParciales);
  EXPECT_TRUE(w.Txt_Titulo.isVisible());
}

TEST_F(HistoricoVistas, AHandThatCannotBeReadIsShownSoAndLeftOutOfTheStatistics) {
  // Hand 2's record is overwritten with rubbish.
  QFile f(CarpetaDatos + kPequena + ".ddt");
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.seek(2 * 3730);
  f.write(QByteArray(3730, 'x'));
  f.close();
  historic& w = AbreManos(kPequena);
  EXPECT_NE(w.ManoLegible(1), 0);
  EXPECT_EQ(w.ManoLegible(2), 0);
  EXPECT_FALSE(MismaCelda(w.Pic_Dat.surface(), 558, Bloque(2) + 6, Mesa().Pic_BmpVario, 257, 0, 29, 29));
  EXPECT_TRUE(HayTinta(w.Pic_Dat.surface(), 60, Bloque(2) - 1, 200, 13, platform::rgb(128, 128, 128)));
  Pasa(w.Pic_Dat, 570, Bloque(2) + 20);
  EXPECT_EQ(w.Pic_Dat.pointer(), 0);
  EXPECT_TRUE(cajas.empty());
  Pulsa(w.Pic_BotHisTt);
  EXPECT_EQ(w.TotalManos, 1);
  EXPECT_EQ(w.TotalJugadas, 8);
  EXPECT_EQ(w.EstadisticasPartida(2).CierresTotales, 1);
  EXPECT_EQ(w.EstadisticasPartida(2).FichasReparto, 7);
}

TEST_F(HistoricoVistas, AHandNotBegunShowsNoTilesNorPointsAndCannotBeLoaded) {
  // Hand 3 saved in the middle of its deal: three tiles a seat so far, the other slots empty.
  const QString enJuego = CodigoPartida;
  AbrePartida(kPequena);
  Mano(3, 0, {}, 0, false, [] {
    for (int p = 1; p <= 4; ++p)
      for (int k = 4; k <= 7; ++k) Ficha(p, k, 9, 9, 9);
  });
  AbrePartida(enJuego);
  historic& w = AbreManos(kPequena);
  ASSERT_EQ(NumeroMano, 3);
  const platform::Surface& s = w.Pic_Dat.surface();
  const int y = Bloque(3);
  EXPECT_NE(w.ManoLegible(2), 0);
  EXPECT_EQ(w.ManoLegible(3), 0);
  // The frame and its number; no name, tile, heading or points in it.
  EXPECT_EQ(s.point(16, y + 20), platform::rgb(128, 128, 128));
  EXPECT_TRUE(HayTinta(s, 17, y + 15, 28, 24, platform::rgb(0, 0, 255)));
  EXPECT_FALSE(HayTinta(s, 46, y + 1, 510, 38, platform::rgb(0, 0, 255)));
  EXPECT_FALSE(HayTinta(s, 46, y + 1, 510, 12, 0));
  EXPECT_FALSE(MismaCelda(s, 558, y + 6, Mesa().Pic_BmpVario, 257, 0, 29, 29));
  Pasa(w.Pic_Dat, 570, y + 20);
  EXPECT_EQ(w.Pic_Dat.pointer(), 0);
  Pulsa(w.Pic_Dat, 570, y + 20);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(ReanudacionPendiente);
}

TEST_F(HistoricoVistas, TheTotalsCountTheReadableFinishedMatchesOnly) {
  historic& w = Abre();
  // What the readable finished files of the list add up to, newest first.
  TablaTotales esperada;
  int finalizadas = 0;
  for (int i = 0; i < w.Lis_Partidas.listCount(); ++i) {
    const QString codigo = w.Lis_Partidas.list(i).left(12);
    if (codigo == kDanado || codigo == kMalNombrado) continue;
    AbrePartida(codigo, vb::True);
    if (PartidaEnCurso) continue;
    ++finalizadas;
    esperada.SumaPartida(NumeroMano);
  }
  ASSERT_GT(finalizadas, 0);

  Pulsa(w.Pic_BotHisTt);
  ASSERT_TRUE(w.VistaTotales);
  EXPECT_FALSE(w.VistaPartidas);
  EXPECT_EQ(w.ContextoAyuda, 2174);
  EXPECT_TRUE(cajas.empty());
  ASSERT_EQ(w.TotalesJugadores.Cuantas(), esperada.Cuantas());
  for (int i = 1; i <= esperada.Cuantas(); ++i) {
    EXPECT_EQ(LineaTotal(w.TotalesJugadores(i), 1), LineaTotal(esperada(i), 1)) << i;
  }
  EXPECT_EQ(w.Lis_Acumu.listCount(), static_cast<int>(PaginaTotales(esperada, 1).size()));
  const platform::Surface& s = w.Pic_Dat.surface();
  EXPECT_EQ(s.point(224, 47), platform::rgb(240, 240, 240));
  EXPECT_TRUE(HayTinta(s, 87, 71, 200, 14, platform::rgb(0, 0, 255)));
  // By points: a click on the third heading.
  Pulsa(w.Pic_Dat, 450, 55);
  EXPECT_EQ(w.ColumnaOrden, 3);
  EXPECT_EQ(s.point(424, 47), platform::rgb(240, 240, 240));
  EXPECT_EQ(s.point(224, 47), 0xFFFFFF);
  // Back to the list.
  Pulsa(w.Pic_BotSalir);
  EXPECT_TRUE(w.VistaPartidas);
  EXPECT_FALSE(w.VistaTotales);
}

// Matches whose hands were counted in another mode than the one in force or
// were saved with a result for a hand not begun, and no match in play.
class HistoricoLectura : public Historico {
 protected:
  // An "Individual" match whose hand 1 Jugador2 won alone with 9, saved at
  // that hand's end with the mode switched to "Parejas".
  static inline const QString kDecidida = QStringLiteral("202612150536");
  // A "Parejas" match by tens at hand 7, not begun, whose slot an earlier
  // build filled with 168 points; and the same match finished.
  static inline const QString kSinEmpezar = QStringLiteral("202612142210");
  static inline const QString kSinEmpezarFinalizada = QStringLiteral("202612142211");

  void EscribeCarpeta() override {
    Copia(QStringLiteral(VR_DATOS_HISTORIA), kDecidida, kDecidida);
    Copia(QStringLiteral(VR_DATOS_REGISTROS), kSinEmpezar, kSinEmpezar);
    Copia(QStringLiteral(VR_DATOS_REGISTROS), kSinEmpezar, kSinEmpezarFinalizada);
    AbrePartida(kSinEmpezarFinalizada, vb::True);
    PartidaEnCurso = vb::False;
    FechaFinPartida = QStringLiteral("202612142300");
    ParejaGanadoraPartida = 1;
    GrabaPartida(kSinEmpezarFinalizada, vb::True);
    CierraPartida();
    Velocidad = 100;
    Sonido = vb::False;
  }

  // File Origen of folder Carpeta as match Codigo of the data folder.
  static void Copia(const QString& Carpeta, const QString& Origen, const QString& Codigo) {
    QFile f(Carpeta + "/" + Origen + ".ddt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    bytes.replace(0, 12, Codigo.toLatin1());
    QFile g(CarpetaDatos + Codigo + ".ddt");
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(bytes);
  }

  // The totals of the two pairs, as the last view drawn left them.
  static std::pair<int, int> Tanteos() { return {Tanteo(1), Tanteo(2)}; }
};

// Hands 1 to 6 give pair 1 16 tens and pair 2 12; hand 7 holds 168 points,
// 17 tens, for pair 2 in its slot, with no tile laid.
TEST_F(HistoricoLectura, AHandNotBegunCountsNothingInAnyView) {
  historic& w = Abre();
  ASSERT_EQ(w.Lis_Partidas.listCount(), 3);
  // The list's last line, the oldest match, is the one left in the totals.
  ASSERT_EQ(w.Lis_Partidas.list(2).left(12), kSinEmpezar);
  EXPECT_EQ(Tanteos(), std::make_pair(16, 12)) << "the list's line";
  PulsaLinea(IndiceDe(kSinEmpezar), 530);
  ASSERT_TRUE(w.VistaManos);
  EXPECT_EQ(Tanteos(), std::make_pair(16, 12)) << "the hand list";
  Pulsa(w.Pic_BotHisTt);
  ASSERT_TRUE(w.VistaParciales);
  EXPECT_EQ(w.TotalManos, 6) << "the statistics of the match";
  EXPECT_EQ(w.EstadisticasPartida(6).ManosGanadas, 2);
  EXPECT_EQ(w.EstadisticasPartida(6).TantosGanados, 22 + 82);
  EXPECT_EQ(w.MayorTantos, 82);
  Pulsa(w.Pic_BotSalir);
  Pulsa(w.Pic_BotSalir);
  ASSERT_TRUE(w.VistaPartidas);
  Pulsa(w.Pic_BotHisTt);
  ASSERT_TRUE(w.VistaTotales);
  bool ellos = false;
  for (int i = 1; i <= w.TotalesJugadores.Cuantas(); ++i) {
    const TotalJugador& e = w.TotalesJugadores(i);
    if (e.Nombre2.trimmed().isEmpty() || e.Nombre1.trimmed() != QStringLiteral("Jugador3")) continue;
    ellos = true;
    EXPECT_EQ(e.ManosPareja, 2) << "the totals over the finished matches";
    EXPECT_EQ(e.TantosPareja, 22 + 82);
  }
  EXPECT_TRUE(ellos);
}

// Jugador2's hand, counted when the mode was "Individual", is his pair's in
// the statistics of the match read under "Parejas".
TEST_F(HistoricoLectura, TheStatisticsOfTheMatchGiveAHandASeatWonAloneToItsPair) {
  historic& w = Abre();
  PulsaLinea(IndiceDe(kDecidida), 530);
  ASSERT_TRUE(w.VistaManos);
  EXPECT_EQ(Tanteos(), std::make_pair(9, 0));
  Pulsa(w.Pic_BotHisTt);
  ASSERT_TRUE(w.VistaParciales);
  EXPECT_EQ(w.TotalManos, 1);
  const int manos[7] = {0, 0, 1, 0, 1, 1, 0}, tantos[7] = {0, 0, 9, 0, 9, 9, 0};
  for (int r = 1; r <= 6; ++r) {
    EXPECT_EQ(w.EstadisticasPartida(r).ManosGanadas, manos[r]) << "record " << r;
    EXPECT_EQ(w.EstadisticasPartida(r).TantosGanados, tantos[r]) << "record " << r;
  }
}

TEST_F(HistoricoVistas, WithoutAFinishedMatchTheTotalsOnlySaySoAndTheListStays) {
  for (const QString& n : QDir(dir.path()).entryList({"*.DDT"}, QDir::Files)) QFile::remove(CarpetaDatos + n);
  historic& w = Abre();
  Pulsa(w.Pic_BotHisTt);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0], "Histórico de partidas|No se ha encontrado en el Histórico ninguna partida finalizada,  por lo "
                      "que no se puede mostrar ningún dato de acumulados.");
  EXPECT_TRUE(w.VistaPartidas);
  EXPECT_FALSE(w.VistaTotales);
  EXPECT_EQ(w.ContextoAyuda, 2171);
}

// Each view's help button opens its own page.
TEST_F(HistoricoVistas, HelpOpensThePageOfTheViewShown) {
  const auto pagina = [] {
    QString texto;
    for (QWidget* v : QApplication::topLevelWidgets())
      if (v->objectName() == QLatin1String("ayuda") && v->isVisible())
        if (auto* t = v->findChild<QTextBrowser*>()) {
          texto = t->toPlainText();
          v->close();
        }
    return texto;
  };
  historic& w = AbreManos(kPequena);
  Pulsa(w.Pic_BotAyuda);
  EXPECT_TRUE(pagina().contains(QStringLiteral("La lista de manos de una partida")));
  Pulsa(w.Pic_BotHisTt);
  Pulsa(w.Pic_BotAyuda);
  EXPECT_TRUE(pagina().contains(QStringLiteral("Acumulados de la partida actual")));
  Pulsa(w.Pic_BotSalir);
  Pulsa(w.Pic_BotSalir);
  ASSERT_TRUE(w.VistaPartidas);
  Pulsa(w.Pic_BotHisTt);
  Pulsa(w.Pic_BotAyuda);
  EXPECT_TRUE(pagina().contains(QStringLiteral("Acumulados de las partidas finalizadas")));
}

}  // namespace
