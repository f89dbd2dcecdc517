// The score forecast for a close: the margin's bands with negative and half
// values, points in tens and units, each clause on the match score at its
// edges, the sentence of each kind of close, the outright wins through a
// double key, and the scoreboard's totals left as they were.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "criterios.h"
#include "escena_ultimas_y_medio.h"
#include "mesa_tutor.h"
#include "muestra_mesa.h"
#include "texto_analisis.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Lucía (seat 1, pair 2 with Ana) chose 3/5: 5 open, 2 at the other end.
// Hands 1 and 2 are finished: pair 2 scored P in the first, pair 1 C in the
// second; hand 3 is under way and has a summary that must not count.
void Mesa(int E1, int E2, int P = 0, int C = 0, int T = 100, int sistema = 2) {
  prueba::PreparaTutor();
  escena::MesaEstimacionCierre(E1, E2, P, C, T, sistema);
  ResumenesManos(3) = ResumenMano{1, 1, 2, 60};
  CriteriosJugada(1, crit::PuntuacionCierre) = 800;
}

using muestra::Criterio;

// What code 690 writes as the first sentence of the conclusions; the
// scoreboard's totals must come out as they went in.
QString Escribe() {
  VaciaTextoAnalisis();
  ContadorFrases = 0;
  for (int i = 0; i <= 4; ++i) Tanteo(i) = static_cast<vb::Integer>(70 + i);
  RedactaConclusion(cod::ConclusionEstimacionCierre, 0, 0);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(Tanteo(i), 70 + i) << "Tanteo(" << i << ")";
  return TextoAnalisis;
}

// The opening of each margin band of the close the chosen play makes.
const char* const kBandas[] = {"Aunque por un escaso margen", "Tenéis un margen", "El margen de puntos estimado",
                               "La diferencia de puntos estimada", "La abultada diferencia"};

struct CasoMargen {
  int E1, E2, banda;
};

TEST(Estimacion, MargenPorBandas) {
  const CasoMargen casos[] = {
      {30, 40, 1},                                                 // 14.29
      {7, 9, 1},     {9, 7, 0},                                    // 12.5 and -12.5 to the even neighbour
      {191, 209, 0}, {171, 229, 1}, {151, 249, 2}, {131, 269, 3},  // 4.5, 14.5, 24.5, 34.5 go down
      {19, 21, 1},   {17, 23, 2},   {15, 25, 3},   {13, 27, 4},    // exactly 5, 15, 25, 35
      {48, 52, 0},   {43, 57, 1},   {38, 62, 2},   {33, 67, 3},    // 4, 14, 24, 34
      {60, 10, 0},   {0, 0, 0},     {0, 30, 4},                    // negative, nothing estimated, all theirs
  };
  for (const CasoMargen& c : casos) {
    Mesa(c.E1, c.E2);
    const QString t = Escribe();
    EXPECT_TRUE(t.startsWith(U(kBandas[c.banda]))) << c.E1 << " " << c.E2 << ": " << t.toStdString();
  }
}

TEST(Estimacion, CierreQueHaceLaJugada) {
  Mesa(30, 32, 0, 0, 100, 1);
  EXPECT_EQ(Escribe(), U("Aunque por un escaso margen de puntos, parece que podéis ganar el cierre a cincos y "
                         "conseguir sumar 7 tantos con los que podríais romper la igualdad en el marcador. Por "
                         "tanto, deberías cerrar con el 3/5."));
}

TEST(Estimacion, TantosEnDecenasOUnidades) {
  struct Caso {
    int E1, E2, sistema;
    const char* tantos;
  };
  const Caso casos[] = {{30, 40, 1, " 7 tantos "}, {30, 40, 2, " 70 tantos "}, {4, 6, 1, " 1 tanto "},
                        {5, 6, 1, " 2 tantos "},   {0, 0, 1, " 0 tanto "},     {0, 0, 2, " 0 tanto "}};
  for (const Caso& c : casos) {
    Mesa(c.E1, c.E2, 0, 0, 500, c.sistema);
    const QString t = Escribe();
    EXPECT_TRUE(t.contains(U(c.tantos))) << t.toStdString();
  }
}

struct CasoMarcador {
  int T, P, C, N;  // P the pair's total, C the other pair's
  const char* frase;
  int seAnota = 1;  // ParejaQueSeAnotaLosTantos
};

TEST(Estimacion, FraseDelMarcadorEnSusBordes) {
  const CasoMarcador casos[] = {
      {30, 25, 0, 5, " que os permitirían ganar esta partida."},
      {30, 25, 0, 4, " con los que os acercarías mucho al límite de tantos de la partida."},
      {30, 24, 0, 3, " con los que os acercarías mucho al límite de tantos de la partida."},
      {25, 10, 0, 13, " con los que os acercarías mucho al límite de tantos de la partida."},
      {25, 10, 20, 12, " con los que podríais adelantar a la pareja contraria."},
      {100, 20, 10, 1, " en vuestro marcador."},
      {100, 23, 10, 2, " que os permitirían alejaros aún más de la pareja contraria."},
      {100, 22, 10, 2, " con los que os distanciaríais un poco más de la pareja contraria."},
      {100, 16, 10, 2, " con los que os distanciaríais un poco más de la pareja contraria."},
      {100, 15, 10, 2, " con los que incrementaríais vuestra distancia con la pareja oponente."},
      {100, 10, 10, 2, " con los que podríais romper la igualdad en el marcador."},
      {100, 0, 0, 2, " con los que podríais romper la igualdad en el marcador."},
      {100, 10, 15, 6, " con los que podríais adelantar a la pareja contraria."},
      {100, 10, 15, 5, " con los que podríais igualar los puntos que lleva la pareja contraria."},
      {100, 10, 21, 4, " que os permitirían manteneros cerca de la pareja oponente."},
      {100, 10, 20, 4, " con los que os acercaríais en el marcador a la pareja contraria."},
      {100, 10, 15, 4, " con los que os acercaríais en el marcador a la pareja contraria."},
      // Where the losing pair scores, the pair's win adds to the other pair
      // and the lower total leads: the match is won when the other pair's
      // total reaches the target above the pair's.
      {30, 10, 25, 5, " que os permitirían ganar esta partida.", 2},
      {30, 25, 0, 5, " que os permitirían manteneros cerca de la pareja oponente.", 2},
      {30, 10, 22, 5, " con los que os acercarías mucho al límite de tantos de la partida.", 2},
      {100, 10, 20, 1, " con los que os distanciaríais un poco más de la pareja contraria.", 2},
      {100, 10, 30, 2, " que os permitirían alejaros aún más de la pareja contraria.", 2},
      {100, 10, 10, 2, " con los que podríais romper la igualdad en el marcador.", 2},
      {100, 20, 10, 12, " con los que podríais adelantar a la pareja contraria.", 2},
      {100, 20, 10, 10, " con los que podríais igualar los puntos que lleva la pareja contraria.", 2},
      {100, 20, 10, 4, " con los que os acercaríais en el marcador a la pareja contraria.", 2},
  };
  for (const CasoMarcador& c : casos) {
    // Lucía's pair scores the first hand's points where the winning pair
    // scores, the second's where the losing pair does.
    const bool perdedora = c.seAnota == 2;
    Mesa(c.N / 2, c.N - c.N / 2, perdedora ? c.C : c.P, perdedora ? c.P : c.C, c.T);
    ParejaQueSeAnotaLosTantos = static_cast<vb::Integer>(c.seAnota);
    const QString t = Escribe();
    EXPECT_TRUE(t.contains(U(c.frase) + U(" Por tanto")))
        << c.seAnota << ": " << c.T << " " << c.P << " " << c.C << " " << c.N << ": " << t.toStdString();
  }
}

TEST(Estimacion, LaPareja1LeeSuPropioTotal) {
  Mesa(1, 1, 10, 30);
  JugadorEnTurno = 2;  // pair 1: its total is the 30 of the second hand
  EXPECT_TRUE(Escribe().contains(U(" que os permitirían alejaros aún más de la pareja contraria.")));
}

TEST(Estimacion, PrimeraManoDeLaPartida) {
  Mesa(2, 3);
  NumeroMano = 1;
  EXPECT_TRUE(Escribe().contains(U(" con los que podríais romper la igualdad en el marcador.")));
}

TEST(Estimacion, CierreQueDaLaJugada) {
  Mesa(30, 32);
  Criterio(crit::PuntuacionCierre, 0);
  const QString inicio = U("Aunque el margen de puntos es escaso, parece que podríais ganar el cierre a ");
  const QString final =
      U(" y sumar 62 tantos con los que podríais romper la igualdad en el marcador. Deberías "
        "jugar el 3/5 para dar entrada al cierre.");
  Criterio(crit::CierreAjenoPaloLibre, 300);
  EXPECT_EQ(Escribe(), inicio + U("cincos") + final);
  Criterio(crit::CierreAjenoPaloOtroExtremo, -300);  // with both, the other end's suit
  EXPECT_EQ(Escribe(), inicio + U("doses") + final);
}

TEST(Estimacion, LlaveDobleQueCierra) {
  Mesa(30, 32);
  Criterio(crit::PuntuacionCierre, 0);
  Criterio(crit::LlaveDoble, 200);
  Criterio(crit::LlaveCierraMano, -1);
  EXPECT_EQ(Escribe(), U("Parece que el margen de puntos, aunque escaso, os podría hacer ganar un cierre con la "
                         "llave doble y sumar 62 tantos con los que podríais romper la igualdad en el marcador. "
                         "Juega el 3/5 para dar entrada a la llave doble y cerrar la mano."));
}

TEST(Estimacion, LlaveDobleConGanador) {
  struct Caso {
    int ganador, incierto;
    const char* final;
  };
  const Caso casos[] = {
      {0, -1,
       ", ya que parece que tu compañero tiene posibilidades de tener el 6/4, con el que ganaría directamente la "
       "mano."},
      {1, 0, " porque, aunque sea una llave doble, vas a ganar directamente la mano con el 6/4."},
      {3, 0, ", porque tu compañero puede a ganar directamente la mano con el 6/4."},
      {2, 0, "."},  // an opponent goes out: the sentence still ends
  };
  for (const Caso& c : casos) {
    Mesa(30, 32);
    Criterio(crit::PuntuacionCierre, 0);
    Criterio(crit::LlaveDoble, 700);
    Criterio(crit::FichaGanadoraLlave, HallaIndiceFicha(4, 6));
    Criterio(crit::JugadorLlave, c.ganador);
    Criterio(crit::GanadorInciertoLlave, c.incierto);
    EXPECT_EQ(Escribe(), U("La opción más favorable sería jugar el 3/5") + U(c.final));
  }
}

TEST(Estimacion, SinCierreNiLlaveNoEscribeNada) {
  Mesa(30, 32);
  Criterio(crit::PuntuacionCierre, 0);
  EXPECT_EQ(Escribe(), QString());
}

// Every kind of close over every margin band, both sides of each bound, each
// clause on the match score and every die band of the outright wins.
TEST(Estimacion, Barrido) {
  const std::vector<std::pair<int, int>> estimaciones = {{191, 209}, {19, 21}, {43, 57}, {17, 23}, {38, 62},
                                                         {15, 25},   {33, 67}, {13, 27}, {60, 10}, {0, 0}};
  const std::vector<std::vector<int>> marcadores = {{30, 25, 0},   {30, 24, 0},   {100, 20, 10}, {100, 23, 10},
                                                    {100, 16, 10}, {100, 15, 10}, {100, 10, 10}, {100, 10, 60},
                                                    {100, 10, 21}, {100, 10, 15}, {100, 0, 100}};
  const std::vector<std::pair<int, int>> cierres = {{crit::PuntuacionCierre, 0},
                                                    {crit::CierreAjenoPaloOtroExtremo, 0},
                                                    {crit::CierreAjenoPaloLibre, 0},
                                                    {crit::LlaveDoble, crit::LlaveCierraMano}};
  const auto lee = [](const QString& t) {
    const std::string s = t.toStdString();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(t[0].isUpper()) << s;
    EXPECT_TRUE(t.endsWith(u'.')) << s;
    EXPECT_FALSE(t.contains(u'{') || t.contains(u'}')) << s;
    EXPECT_FALSE(t.contains(QStringLiteral("  "))) << s;
    EXPECT_FALSE(t.contains(QStringLiteral(" .")) || t.contains(QStringLiteral(" ,"))) << s;
    EXPECT_FALSE(t.contains(QStringLiteral(".."))) << s;
  };
  // No wording agrees with the suit, so the blank and one other suit will do.
  for (int b : {0, 4})
    for (const auto& [k, segundo] : cierres)
      for (int sistema = 1; sistema <= 2; ++sistema)
        for (const auto& e : estimaciones)
          for (const auto& m : marcadores) {
            Mesa(e.first, e.second, m[1], m[2], m[0], sistema);
            FichaAnalizadaB = static_cast<vb::Integer>(b);
            ValorOtroExtremo = static_cast<vb::Integer>((b + 3) % 7);
            Criterio(crit::PuntuacionCierre, 0);
            Criterio(k, -1);
            if (segundo) Criterio(segundo, -1);
            lee(Escribe());
          }
  for (int ganador = 1; ganador <= 4; ++ganador)
    for (int incierto = 0; incierto <= 1; ++incierto)
      for (int dado : {0, 32, 33, 65, 66, 99}) {
        Mesa(0, 0);
        DadoMano = static_cast<vb::Integer>(dado);
        Criterio(crit::PuntuacionCierre, 0);
        Criterio(crit::LlaveDoble, 700);
        Criterio(crit::FichaGanadoraLlave, HallaIndiceFicha(0, 6));
        Criterio(crit::JugadorLlave, ganador);
        Criterio(crit::GanadorInciertoLlave, -incierto);
        lee(Escribe());
      }
}

}  // namespace
