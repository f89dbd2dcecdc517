// The sums behind the history window's accumulated data: the rating and its
// roundings, the ordering lines, the totals' name matching and their pages.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "acumulados.h"
#include "drawing_state.h"
#include "fin_mano.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_state.h"
#include "match_files.h"
#include "records_state.h"
#include "tiles.h"
#include "totals.h"

namespace {

struct CasoValoracion {
  const char* nombre;
  EstadisticaPartida e;
  vb::Long manos, propina, recibe;
  float valoracion;
};
void PrintTo(const CasoValoracion& c, std::ostream* os) { *os << c.nombre; }

EstadisticaPartida Fichas(vb::Long reparto, vb::Long sinJugar) {
  EstadisticaPartida e;
  e.FichasReparto = reparto;
  e.FichasSinJugar = sinJugar;
  return e;
}

class Valoracion : public ::testing::TestWithParam<CasoValoracion> {};

TEST_P(Valoracion, RoundsTheRunningTotalAfterEachTermHalfToEven) {
  const CasoValoracion& c = GetParam();
  EXPECT_FLOAT_EQ(ValoracionAsiento(c.e, c.manos, c.propina, c.recibe), c.valoracion);
}

EstadisticaPartida ConPropina(EstadisticaPartida e, vb::Long p) {
  e.PasesPropina = p;
  return e;
}

INSTANTIATE_TEST_SUITE_P(
    Terminos, Valoracion,
    ::testing::Values(
        // 12.5 alone goes down to 12: four terms, three of them empty.
        CasoValoracion{"media_a_par_abajo", Fichas(8, 7), 0, 0, 0, 12.0f / 4},
        // 87.5 goes up to 88.
        CasoValoracion{"media_a_par_arriba", Fichas(8, 1), 0, 0, 0, 88.0f / 4},
        // 12.5 then 12.5: 12, then 24.5 to 24 (one rounding at the end would give 25).
        CasoValoracion{"tras_cada_termino", ConPropina(Fichas(8, 7), 1), 0, 8, 0, 24.0f / 5},
        // Nothing held and nothing counted: four empty terms.
        CasoValoracion{"vacia", EstadisticaPartida{}, 0, 0, 0, 0.0f}));

TEST(LineaParcial, TheRatingsKeyGoesToEvenWhileItsShownValueGoesAwayFromZero) {
  EstadisticaPartida e;
  e.Valoracion = 6.5f;
  e.ManosGanadas = 3;
  const QString linea = LineaParcial(e, 4, 14);
  ASSERT_EQ(linea.size(), 77);
  EXPECT_EQ(linea.left(7), "2000064");
  EXPECT_EQ(linea.mid(7, 5), "00003");
  EXPECT_EQ(linea.right(5), "00007");
  EXPECT_EQ(LineaParcial(e, 6, 1).left(7), "1000036");
}

TEST(LineaParcial, AValueTooWideForItsColumnShowsTheColumnsLargest) {
  EstadisticaPartida e;
  e.PuntosReparto = 123456;
  const QString linea = LineaParcial(e, 1, 3);
  EXPECT_EQ(linea.mid(1, 5), "99999");
  EXPECT_EQ(linea.mid(17, 5), "99999");
  EXPECT_EQ(linea.size(), 77);
}

class Totales : public ::testing::Test {
 protected:
  void TearDown() override { ReiniciaEstado(); }

  // A finished match whose every hand the winner of the match won, for
  // Puntos each; in "Individual" the named seats take part.
  static void Partida(int modo, const char* n1, const char* n2, const char* n3, const char* n4, int ganadora,
                      int manos, int puntos) {
    ModoDeJuego = static_cast<vb::Integer>(modo);
    const char* nombres[] = {"", n1, n2, n3, n4};
    for (int p = 1; p <= 4; ++p) {
      NombresJugadores(p) = QString::fromUtf8(nombres[p]);
      EstadoDelJugador(p) = modo == 1 || *nombres[p] != '\0' ? 1 : 2;
    }
    NumeroMano = static_cast<vb::Integer>(manos);
    for (int h = 1; h <= manos; ++h) {
      ResumenesManos(h) = ResumenMano{};
      ResumenesManos(h).Puntos = static_cast<vb::Integer>(puntos);
      if (modo == 1) ResumenesManos(h).ParejaGanadora = static_cast<vb::Integer>(ganadora);
      else ResumenesManos(h).Ganador = static_cast<vb::Integer>(ganadora);
    }
    ParejaGanadoraPartida = static_cast<vb::Integer>(ganadora);
  }
};

TEST_F(Totales, APairIsOneEntryWhicheverOrderItsNamesComeIn) {
  TablaTotales t;
  Partida(1, "Ana", "Luis", "Eva", "Pepe", 1, 2, 10);  // pair 1: Luis and Pepe
  t.SumaPartida(NumeroMano);
  Partida(1, "Eva", "Pepe", "Ana", "Luis", 1, 1, 7);  // Pepe and Luis now
  t.SumaPartida(NumeroMano);
  int pares = 0;
  for (int i = 1; i <= t.Cuantas(); ++i) {
    const TotalJugador& e = t(i);
    if (e.Nombre2.trimmed().isEmpty()) continue;
    ++pares;
    if (e.Nombre1.trimmed() == "Luis") {
      // Named in the order first met.
      EXPECT_EQ(e.Nombre2.trimmed(), "Pepe");
      EXPECT_EQ(e.PartidasPareja, 2);
      EXPECT_EQ(e.ManosPareja, 3);
      EXPECT_EQ(e.TantosPareja, 27);
    } else {
      EXPECT_EQ(e.Nombre1.trimmed(), "Eva");
      EXPECT_EQ(e.PartidasPareja, 0);
      EXPECT_EQ(e.ManosPareja, 0);
    }
  }
  EXPECT_EQ(pares, 2);
  // Pepe won both matches, as seat 4 and then as seat 2.
  ASSERT_EQ(t(2).Nombre1.trimmed(), "Pepe");
  EXPECT_EQ(t(2).PartidasGanadas, 2);
  EXPECT_EQ(t(2).ManosGanadas, 3);
  EXPECT_EQ(t(2).TantosGanados, 27);
}

TEST_F(Totales, OnlyTheWinnerOfAnIndividualMatchGetsTheMatchAndAHandNobodyWonCreditsNobody) {
  TablaTotales t;
  Partida(2, "Ana", "Luis", "Eva", "", 3, 2, 9);
  ResumenesManos(2).Ganador = 0;
  t.SumaPartida(NumeroMano);
  ASSERT_EQ(t.Cuantas(), 1);
  EXPECT_EQ(t(1).Nombre1, vb::fixedText("Eva", 9));
  EXPECT_EQ(t(1).PartidasGanadas, 1);
  EXPECT_EQ(t(1).ManosGanadas, 1);
  EXPECT_EQ(t(1).TantosGanados, 9);
  EXPECT_EQ(t(1).PartidasPareja, 0);
}

struct CasoPaginas {
  int jugadores;
  int blancas;        // blank lines before the pairs
  int primeraPareja;  // index of the first pair line
};
void PrintTo(const CasoPaginas& c, std::ostream* os) { *os << c.jugadores << " players"; }
class PaginasTotales : public Totales, public ::testing::WithParamInterface<CasoPaginas> {};

TEST_P(PaginasTotales, PadsThePlayersLastPageSoThatThePairsStartOnTheirOwn) {
  const CasoPaginas& c = GetParam();
  TablaTotales t;
  // Pairs matches of distinct players, two winners each, one pair entry per
  // match for each side; the players who lost win no hand and get no entry.
  int jugadores = 0;
  for (int m = 0; jugadores < c.jugadores; ++m) {
    const QString a = QStringLiteral("J%1a").arg(m, 2, 10, QLatin1Char('0'));
    const QString b = QStringLiteral("J%1b").arg(m, 2, 10, QLatin1Char('0'));
    const bool uno = c.jugadores - jugadores == 1;
    // An odd count ends with a match whose two winners are one name.
    Partida(1, "X", a.toUtf8().constData(), "Y", uno ? a.toUtf8().constData() : b.toUtf8().constData(), 1, 1, 5);
    t.SumaPartida(NumeroMano);
    jugadores += uno ? 1 : 2;
  }
  const QStringList lineas = PaginaTotales(t, 2);
  int blancas = 0, primeraPareja = -1;
  for (int i = 0; i < lineas.size(); ++i) {
    if (lineas[i] == " ") ++blancas;
    else if (lineas[i].startsWith('1') && primeraPareja < 0) primeraPareja = i;
  }
  EXPECT_EQ(blancas, c.blancas);
  EXPECT_EQ(primeraPareja, c.primeraPareja);
  EXPECT_EQ(primeraPareja % 15, 0);
}
INSTANTIATE_TEST_SUITE_P(AlrededorDeUnaPagina, PaginasTotales,
                         ::testing::Values(CasoPaginas{14, 1, 15}, CasoPaginas{15, 0, 15},
                                           CasoPaginas{16, 14, 30}));

TEST_F(Totales, EqualKeysListTheLaterNameFirstWithoutRegardToCase) {
  TablaTotales t;
  for (const char* n : {"beto", "Ana", "Carla"}) {
    Partida(2, n, "Otro", "", "", 1, 1, 5);
    t.SumaPartida(NumeroMano);
  }
  const QStringList lineas = PaginaTotales(t, 1);
  ASSERT_EQ(lineas.size(), 3);
  EXPECT_EQ(lineas[0].mid(7, 9).trimmed(), "Carla");
  EXPECT_EQ(lineas[1].mid(7, 9).trimmed(), "beto");
  EXPECT_EQ(lineas[2].mid(7, 9).trimmed(), "Ana");
}

// A match file at the end of the hand that decides it, passed by "Continuar"
// with the hand's end passed again by a take-up or with the hand just
// counted there, and Normas changed at that "Continuar": the box, the
// header's winner, and what the history ranks and adds up over the finished
// matches from the file name the side the totals put at the top, or nobody.
struct CasoDecidida {
  const char* nombre;
  const char* codigo;
  bool tomada;
  int modoAlContar;         // ModoDeJuego where the hand is counted at its end (not taken up)
  int modoAlContinuar;      // Normas at "Continuar": ModoDeJuego, and TantosDeLaPartida (0 kept)
  int tantosAlContinuar;
  const char* final;        // the "Final de Partida" box
  const char* ganadora;     // column 197
  int mano;                 // the deciding hand, whose slot keeps
  const char* ranura;       // the result it was counted with
  int primero;              // the ranking's first seat, where the match has a winner
  // The all-matches table: "name|partner|matches|hands|points|pair's matches|pair's hands|pair's points".
  std::vector<const char*> totales;
};
void PrintTo(const CasoDecidida& c, std::ostream* os) { *os << c.nombre; }

class PartidaDecidida : public ::testing::TestWithParam<CasoDecidida> {
 protected:
  void TearDown() override {
    ReiniciaHooks();
    ReiniciaEstado();
  }
};

TEST_P(PartidaDecidida, OnlyASideAtTheTopWinsInTheBoxTheHeaderAndTheHistory) {
  const CasoDecidida& c = GetParam();
  const QString codigo = QString::fromLatin1(c.codigo);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ReiniciaEstado();
  // The seat tables, as the start-up leaves them.
  AsignaParejas();
  CarpetaDatos = dir.path() + "/";
  SaltoLinea = QStringLiteral("\r\n");
  const QString fichero = CarpetaDatos + codigo + ".ddt";
  ASSERT_TRUE(QFile::copy(QStringLiteral(VR_DATOS_HISTORIA "/") + codigo + ".ddt", fichero));
  QFile::setPermissions(fichero, QFile::ReadOwner | QFile::WriteOwner);
  ASSERT_TRUE(AbrePartida(codigo));
  ASSERT_EQ(NumeroMano, c.mano);
  if (!c.tomada) {
    ResumenesManos(NumeroMano) = ResumenMano{};
    ModoDeJuego = static_cast<vb::Integer>(c.modoAlContar);
  }
  ReiniciaHooks();
  QString final;
  Hooks.MuestraMensaje = [&](const QString& t, const QString& m, vb::Integer, vb::Integer, vb::Integer) {
    if (t == QStringLiteral("Final de Partida")) final = m;
    RespuestaMensaje = vb::True;
  };
  Hooks.GrabaPartida = [](const QString& cod, vb::Boolean solo) { GrabaPartida(cod, solo); };
  Hooks.DibujaBotonContinuar = [](vb::Integer) { EsperaJugadorLocal = vb::True; };
  Hooks.ProcesaEventos = [&c] {
    if (c.modoAlContinuar != 0) ModoDeJuego = static_cast<vb::Integer>(c.modoAlContinuar);
    if (c.tantosAlContinuar != 0) TantosDeLaPartida = static_cast<vb::Integer>(c.tantosAlContinuar);
    EsperaJugadorLocal = vb::False;
  };
  EXPECT_FALSE(FinDeMano(false, false, c.tomada));
  EXPECT_EQ(final, QString::fromUtf8(c.final));
  QFile f(fichero);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray guardado = f.readAll();
  EXPECT_EQ(guardado.mid(196, 1), c.ganadora) << "the header's winner";
  EXPECT_EQ(guardado.mid(598 + 6 * (c.mano - 1), 6), c.ranura) << "the result the hand was counted with";

  // The history's reading of the archived file.
  ReiniciaEstado();
  AsignaParejas();
  CarpetaDatos = dir.path() + "/";
  ASSERT_TRUE(AbrePartida(codigo, vb::True));
  ASSERT_FALSE(PartidaEnCurso);
  HallaClasificacion(NumeroMano);
  if (c.primero != 0) EXPECT_EQ(ClasificacionFinal.Puesto(1), c.primero) << "the winner ranks first";
  TablaTotales t;
  t.SumaPartida(NumeroMano);
  std::vector<QString> totales, esperados;
  for (int i = 1; i <= t.Cuantas(); ++i) {
    const TotalJugador& e = t(i);
    totales.push_back(QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                          .arg(e.Nombre1.trimmed(), e.Nombre2.trimmed())
                          .arg(e.PartidasGanadas)
                          .arg(e.ManosGanadas)
                          .arg(e.TantosGanados)
                          .arg(e.PartidasPareja)
                          .arg(e.ManosPareja)
                          .arg(e.TantosPareja));
  }
  for (const char* e : c.totales) esperados.push_back(QString::fromUtf8(e));
  std::sort(totales.begin(), totales.end());
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(totales, esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Continuar, PartidaDecidida,
    ::testing::Values(
        // An "Individual" match to 5 points whose hand 1 Jugador2 won alone
        // with 9, saved at that hand's end with the mode switched to
        // "Parejas": the match is Jugador2's and Jugador4's.
        CasoDecidida{"TakenUpAtTheHandsEnd", "202612150536", true, 0, 1, 0,
                     "Habéis ganado la partida \r\nJugador2 y Jugador4", "1", 1, "402009", 2,
                     {"Jugador2||1|1|9|0|0|0", "Jugador4||1|1|9|0|0|0", "Jugador2|Jugador4|0|0|0|1|1|9",
                      "Jugador3|Jugador1|0|0|0|0|0|0"}},
        CasoDecidida{"CountedAtTheHandsEnd", "202612150536", false, 2, 1, 0,
                     "Habéis ganado la partida \r\nJugador2 y Jugador4", "1", 1, "402009", 2,
                     {"Jugador2||1|1|9|0|0|0", "Jugador4||1|1|9|0|0|0", "Jugador2|Jugador4|0|0|0|1|1|9",
                      "Jugador3|Jugador1|0|0|0|0|0|0"}},
        // The four-seat "Individual" sample at hand 4's end, in tens: Marisa
        // 5, Ramón 3, Pilar 2 (hand 4's winner), Jorge 5; the target lowered
        // to 5 at its "Continuar". The top Marisa and Jorge share is a draw.
        CasoDecidida{"ATopSharedBelowTheDecidingSeat", "200806151707", true, 0, 0, 5,
                     "La partida termina en empate.", "0", 4, "203015", 0,
                     {"Marisa||0|1|41|0|0|0", "Ramón||0|1|26|0|0|0", "Pilar||0|1|15|0|0|0",
                      "Jorge||0|1|44|0|0|0"}}),
    [](const ::testing::TestParamInfo<CasoDecidida>& i) { return std::string(i.param.nombre); });

}  // namespace
