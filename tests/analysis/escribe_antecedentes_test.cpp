// The antecedents walk: which codes each earlier play gets, and the two
// closing tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "escribe_antecedentes.h"
#include "mesa_tutor.h"
#include "plays.h"
#include "texto_analisis.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// A tile laid on end `lado` leaving `b` open (the face joined is that end's
// value), or a pass.
struct Paso {
  int lado;
  int b;
};
constexpr Paso kPase{9, 9};

// Seat 1 leads a/b (b open at end 1, a at end 2); the seats follow in turn.
void Mano(int a, int b, std::vector<Paso> pasos) {
  prueba::PreparaTutor();
  for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
  IncrementoTurno = 1;
  NumeroMano = 2;
  prueba::Sale(1, a, b);
  int extremos[3] = {0, b, a};
  int n = 2;
  for (const Paso& p : pasos) {
    const int jugador = (n - 1) % 4 + 1;
    if (p.lado == 9) {
      prueba::Pasa(n, jugador);
      Jugadas(n).Extremos(1) = static_cast<vb::Integer>(extremos[1]);
      Jugadas(n).Extremos(2) = static_cast<vb::Integer>(extremos[2]);
    } else {
      prueba::Pone(n, jugador, extremos[p.lado], p.b, p.lado, extremos[1], extremos[2]);
      extremos[p.lado] = p.b;
    }
    ++n;
  }
  NumeroJugada = static_cast<vb::Integer>(n);
}

std::vector<int> Codigos(int n) {
  std::vector<int> c;
  for (const CodigoEnviado& e : CodigosJugada(n)) c.push_back(e.Codigo);
  return c;
}

struct Forma {
  int codigo;
  int a, b;  // the lead
  std::vector<Paso> pasos;
};

// One hand for every leaf of the trees of plays 2 to 4; the last play is the one explained.
const std::vector<Forma> kFormas = {
    {21, 6, 6, {{1, 4}}},
    {25, 5, 3, {{1, 3}}},
    {26, 5, 3, {{1, 1}}},
    // Play 3 after a double lead.
    {30, 6, 6, {kPase, {1, 2}}},
    {31, 6, 6, {{1, 4}, {2, 2}}},
    {32, 6, 6, {{1, 4}, {1, 4}}},
    {33, 6, 6, {{1, 4}, {1, 2}}},
    // Play 3 after a mixed lead (ends 3 and 5).
    {34, 5, 3, {kPase, {1, 3}}},
    {35, 5, 3, {kPase, {1, 1}}},
    {36, 5, 3, {{1, 3}, {2, 5}}},
    {37, 5, 3, {{1, 3}, {2, 2}}},
    {38, 5, 3, {{1, 1}, {2, 5}}},
    {39, 5, 3, {{1, 1}, {1, 1}}},
    {40, 5, 3, {{1, 1}, {2, 2}}},
    {41, 5, 3, {{1, 1}, {2, 1}}},
    {42, 5, 3, {{1, 1}, {1, 2}}},
    {43, 5, 3, {{1, 1}, {1, 5}}},
    // Play 4 after a double lead.
    {51, 6, 6, {kPase, kPase, {1, 3}}},
    {52, 6, 6, {kPase, {1, 2}, {1, 2}}},
    {53, 6, 6, {kPase, {1, 2}, {2, 5}}},
    {54, 6, 6, {kPase, {1, 2}, {1, 5}}},
    {55, 6, 6, {{1, 2}, kPase, {1, 2}}},
    {56, 6, 6, {{1, 2}, kPase, {2, 4}}},
    {57, 6, 6, {{1, 2}, kPase, {1, 4}}},
    {58, 6, 6, {{1, 2}, {2, 3}, {1, 2}}},
    {59, 6, 6, {{1, 2}, {2, 3}, {2, 2}}},
    {60, 6, 6, {{1, 2}, {2, 3}, {2, 4}}},
    {61, 6, 6, {{1, 2}, {2, 3}, {1, 3}}},
    {62, 6, 6, {{1, 2}, {2, 3}, {1, 4}}},
    {65, 6, 6, {{1, 2}, {1, 2}, {2, 5}}},
    {66, 6, 6, {{1, 2}, {1, 2}, {1, 4}}},
    {67, 6, 6, {{1, 2}, {1, 3}, {1, 3}}},
    {68, 6, 6, {{1, 2}, {1, 3}, {2, 3}}},
    {69, 6, 6, {{1, 2}, {1, 3}, {2, 4}}},
    {70, 6, 6, {{1, 2}, {1, 3}, {1, 6}}},
    {71, 6, 6, {{1, 2}, {1, 3}, {1, 4}}},
    // Play 4 after a mixed lead, play 2 passed.
    {80, 5, 3, {kPase, kPase, {1, 3}}},
    {81, 5, 3, {kPase, kPase, {1, 1}}},
    {82, 5, 3, {kPase, {1, 3}, {2, 5}}},
    {83, 5, 3, {kPase, {1, 3}, {1, 2}}},
    {84, 5, 3, {kPase, {1, 3}, {2, 2}}},
    {85, 5, 3, {kPase, {1, 1}, {1, 1}}},
    {86, 5, 3, {kPase, {1, 1}, {2, 5}}},
    {87, 5, 3, {kPase, {1, 1}, {2, 1}}},
    {88, 5, 3, {kPase, {1, 1}, {2, 2}}},
    {89, 5, 3, {kPase, {1, 1}, {1, 5}}},
    {90, 5, 3, {kPase, {1, 1}, {1, 2}}},
    // Play 4 after a mixed lead, play 2 a double.
    {92, 5, 3, {{1, 3}, kPase, {2, 5}}},
    {93, 5, 3, {{1, 3}, kPase, {2, 2}}},
    {95, 5, 3, {{1, 3}, {2, 5}, {1, 1}}},
    {96, 5, 3, {{1, 3}, {1, 1}, {2, 5}}},
    {97, 5, 3, {{1, 3}, {1, 1}, {1, 1}}},
    {98, 5, 3, {{1, 3}, {1, 1}, {2, 1}}},
    {99, 5, 3, {{1, 3}, {1, 1}, {2, 2}}},
    {100, 5, 3, {{1, 3}, {1, 1}, {1, 5}}},
    {101, 5, 3, {{1, 3}, {1, 1}, {1, 2}}},
    // Play 4 after a mixed lead, play 2 a mixed tile (ends 1 and 5).
    {102, 5, 3, {{1, 1}, kPase, {2, 5}}},
    {103, 5, 3, {{1, 1}, kPase, {1, 1}}},
    {104, 5, 3, {{1, 1}, kPase, {2, 1}}},
    {105, 5, 3, {{1, 1}, kPase, {2, 2}}},
    {106, 5, 3, {{1, 1}, kPase, {1, 5}}},
    {107, 5, 3, {{1, 1}, kPase, {1, 2}}},
    {108, 5, 3, {{1, 1}, {1, 1}, {2, 5}}},
    {110, 5, 3, {{1, 1}, {1, 1}, {2, 1}}},
    {111, 5, 3, {{1, 1}, {1, 1}, {2, 2}}},
    {112, 5, 3, {{1, 1}, {1, 1}, {1, 5}}},
    {113, 5, 3, {{1, 1}, {1, 1}, {1, 2}}},
    {116, 5, 3, {{1, 1}, {2, 2}, {1, 1}}},
    {117, 5, 3, {{1, 1}, {2, 2}, {2, 1}}},
    {118, 5, 3, {{1, 1}, {2, 2}, {2, 4}}},
    {119, 5, 3, {{1, 1}, {2, 2}, {1, 2}}},
    {120, 5, 3, {{1, 1}, {2, 2}, {1, 4}}},
    {122, 5, 3, {{1, 1}, {1, 5}, {1, 5}}},
    {124, 5, 3, {{1, 1}, {1, 2}, {2, 5}}},
    {125, 5, 3, {{1, 1}, {1, 2}, {1, 2}}},
    {126, 5, 3, {{1, 1}, {1, 2}, {2, 2}}},
    {127, 5, 3, {{1, 1}, {1, 2}, {2, 4}}},
    {128, 5, 3, {{1, 1}, {1, 2}, {1, 3}}},
    {129, 5, 3, {{1, 1}, {1, 2}, {1, 4}}},
    // Joining a lead suit with the ends equal does not count as joining it.
    {129, 5, 3, {{1, 1}, {1, 5}, {1, 4}}},
};

TEST(CodigosJugada, EveryLeafOfThePlayTwoToFourTreesGetsItsOneCode) {
  for (const Forma& f : kFormas) {
    SCOPED_TRACE(testing::Message() << "code " << f.codigo);
    Mano(f.a, f.b, f.pasos);
    EXPECT_EQ(Codigos(NumeroJugada - 1), std::vector<int>{f.codigo});
  }
}

// The lead is judged by the rules it was played under: "Turno de salida"
// changed later in the hand changes nothing.
TEST(CodigosJugada, TheLeadOfTheFirstHandIsTheDoubleSixUnlessTheLeaderIsChosenEveryHand) {
  struct Caso {
    int mano, primera, turno, a, b, codigo;
  };
  const Caso casos[] = {
      {1, 1, 1, 6, 6, 11}, {1, 1, 2, 6, 6, 12}, {1, 0, 1, 6, 6, 12},
      {2, 1, 1, 6, 6, 12}, {2, 1, 1, 5, 3, 13}, {1, 1, 2, 5, 3, 13},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.mano << " " << c.primera << " " << c.turno << " " << c.a << c.b);
    Mano(c.a, c.b, {{1, 1}});
    NumeroMano = static_cast<vb::Integer>(c.mano);
    PrimeraManoDeLaPartida = static_cast<vb::Integer>(c.primera);
    TurnoDeSalida = static_cast<vb::Integer>(c.turno);
    SalidaCaraA = SalidaCaraB = 6;
    AnotaSalidaObligada();  // as recording the lead notes it
    EXPECT_EQ(Codigos(1), std::vector<int>{c.codigo});
    TurnoDeSalida = c.turno == 2 ? vb::Integer{1} : vb::Integer{2};
    EXPECT_EQ(Codigos(1), std::vector<int>{c.codigo}) << "after the rule changed";
  }
  // The text itself: the forced lead told as forced under "Elegir en cada juego".
  Mano(6, 6, {{1, 1}});
  NumeroMano = 1;
  PrimeraManoDeLaPartida = 1;
  TurnoDeSalida = 1;
  SalidaCaraA = SalidaCaraB = 6;
  AnotaSalidaObligada();
  TurnoDeSalida = 2;
  EscribeAntecedentes();
  EXPECT_TRUE(TextoAnalisis.contains(U("primera mano de la partida"), Qt::CaseInsensitive))
      << TextoAnalisis.toStdString();
}

TEST(CodigosJugada, APassGetsOnlyItsCodeAndAPlayTwoToFourWithoutAChoiceOnly299) {
  Mano(5, 3, {kPase, {1, 1}, {2, 2}, {1, 4}});
  Jugadas(3).Pensada = 0;
  Jugadas(5).Pensada = 0;
  Jugadas(2).Lado = 8;  // a draw reads as a pass
  EXPECT_EQ(Codigos(2), std::vector<int>{cod::Pasa});
  EXPECT_EQ(Codigos(3), std::vector<int>{cod::SinPensar});
  // From the fifth play a play without a choice keeps its chain and ends with 299.
  EXPECT_EQ(Codigos(5), std::vector<int>{cod::SinPensar});
}

// Play 5 with the given facts set (each to 1), thought or not.
struct Cadena {
  const char* nombre;
  bool pensada;
  std::vector<vb::Integer Jugada::*> hechos;
  std::vector<int> codigos;  // 0 where the notes start
};

TEST(CodigosJugada, FromTheFifthPlayTheChainKeepsItsOrderAndItsShortCuts) {
  using J = Jugada;
  const std::vector<Cadena> cadenas = {
      {"a closing key says only that", false, {&J::LlaveCierre, &J::NuevoLiderPareja, &J::Doble}, {290}},
      {"the second closing key too", true, {&J::LlaveCierre2, &J::CortaPalo}, {290}},
      {"entry to a double key", false, {&J::EntradaLlaveDoble, &J::NuevoMenosFichas}, {210}},
      {"all in order, the first of the four facts only",
       true,
       {&J::PrimeraVezPalo, &J::SegundaVezPalo, &J::NuevoLiderPareja, &J::NuevoMenosFichas, &J::Doble, &J::Cierre,
        &J::SigueRamaDoblada, &J::OtraRama, &J::AhorcaDoble, &J::DejaFirme, &J::QuedaFirme, &J::CortaRama,
        &J::PosibilitaEntrada, &J::CortaPalo},
       {260, 296, 297, 259, 292, 280, 281, 246, 213}},
      {"cut branch", true, {&J::CortaRama, &J::QuedaFirme}, {218}},
      {"firm tile kept", true, {&J::QuedaFirme, &J::DejaFirme}, {223}},
      {"firm tile left", true, {&J::DejaFirme}, {224}},
      {"a suit opened again, cut", true, {&J::SegundaVezPalo, &J::CortaPalo, &J::Criterio133}, {261, 203, 0}},
      {"strong suit repeated", true, {&J::Criterio133, &J::IgualaExtremos, &J::PoneDeCara}, {202, 0}},
      {"ends equalled", true, {&J::IgualaExtremos, &J::PoneDeCara}, {204, 0}},
      {"a suit shown", true, {&J::PoneDeCara}, {262, 0}},
      {"cut, no equalling", true, {&J::CortaPalo, &J::IgualaExtremos}, {203, 0}},
      {"nothing", true, {}, {0}},
      {"without a choice", false, {&J::PrimeraVezPalo, &J::NuevoMenosFichas, &J::Doble, &J::PoneDeCara}, {297, 299}},
      {"without a choice, firm tile", false, {&J::QuedaFirme}, {223, 299}},
  };
  for (const Cadena& c : cadenas) {
    SCOPED_TRACE(c.nombre);
    Mano(5, 3, {{1, 1}, {1, 2}, {1, 4}, {1, 6}});
    Jugada& j = Jugadas(5);
    j.Pensada = c.pensada ? 1 : 0;
    for (auto campo : c.hechos) j.*campo = 1;
    EXPECT_EQ(Codigos(5), c.codigos);
  }
}

TEST(CodigosJugada, TheNotesOfAPlayFollowInQueueOrderUpToTheFirstFreeRecordOrRecord30) {
  Mano(5, 3, {{1, 1}, {1, 2}, {1, 4}, {1, 6}, {2, 2}});
  NotasAntecedentes = vb::Array<NotaAntecedente>(0, 40);
  const NotaAntecedente cola[] = {
      {5, 160, 6, 2}, {6, 156, 0, 0}, {5, 152, 4, 4}, {5, 160, 6, 1},
  };
  for (int r = 1; r <= 4; ++r) NotasAntecedentes(r) = cola[r - 1];
  NotasAntecedentes(6) = {5, 162, 3, 3};  // after the free record 5: never read
  const std::vector<CodigoEnviado> esperados = {{0, 0, 0}, {160, 6, 2}, {152, 4, 4}, {160, 6, 1}};
  EXPECT_EQ(CodigosJugada(5), esperados);

  // A queue full past record 30: the 31st is not read.
  for (int r = 1; r <= 31; ++r) NotasAntecedentes(r) = {6, 156, static_cast<vb::Integer>(r), 0};
  const std::vector<CodigoEnviado> notas6 = CodigosJugada(6);
  ASSERT_EQ(notas6.size(), 31u);
  EXPECT_EQ(notas6.back().P1, 30);
}

// The whole walk, with the tables.
void ManoConTablas() {
  Mano(5, 3, {kPase, {1, 1}, {2, 2}});
  JugadorEnTurno = 1;
  SiguienteEnTurno = 2;
  NombresJugadores(3) = "Anastasia María";  // cut to nine
  // Ana (seat 3) holds 6/5 and has had 4/4, listed in tile-number order; José (seat 4) lacks blanks, shown, and sixes, deduced.
  Conocimiento(3, HallaIndiceFicha(4, 4)) = 3;
  Conocimiento(3, HallaIndiceFicha(6, 5)) = 3;
  Conocimiento(3, HallaIndiceFicha(6, 1)) = 2;
  PalosSinFichas(4, 0) = vb::True;
  PalosFallados(4, 0) = vb::True;
  PalosSinFichas(4, 6) = vb::True;
}

TEST(EscribeAntecedentes, EveryEarlierPlayThenTheTablesWithEachMarkInItsColumn) {
  ManoConTablas();
  TextoAnalisis = "texto de otra jugada";
  EscribeAntecedentes();
  const QString t = TextoAnalisis;
  EXPECT_FALSE(t.contains("otra jugada"));
  EXPECT_TRUE(t.startsWith("\r\n      ======")) << t.toStdString();
  for (const char* cabecera : {"Jugada  1 - Lucía - [5/3]", "Jugada  2 - Íñigo\r\n", "Jugada  3 - Anastasi",
                               "Jugada  4 - José - [5/2]"})
    EXPECT_TRUE(t.contains(U(cabecera))) << cabecera;
  EXPECT_FALSE(t.contains("Jugada  5"));
  EXPECT_EQ(IndiceJugada, 5);
  const QString tablas = U(
      "\r\n\r\n\r\n  .......Fichas atribuídas......"
      "\r\n  Anastasia: 4/4  6/5  "
      "\r\n\r\n\r\n  .......Palos que fallan......."
      "\r\n             0  1  2  3  4  5  6"
      "\r\n             -  -  -  -  -  -  -"
      "\r\n  José.....: X                 x ");
  EXPECT_TRUE(t.endsWith(tablas)) << t.toStdString();
  const int columna0 = 14, columna6 = 14 + 3 * 6;
  const QString ultima = t.mid(t.lastIndexOf("\r\n") + 2);
  EXPECT_EQ(ultima[columna0 - 1], u'X');
  EXPECT_EQ(ultima[columna6 - 1], u'x');
}

TEST(EscribeAntecedentes, TablesWithoutALineAreLeftOutTitleAndAll) {
  ManoConTablas();
  PalosSinFichas(4, 0) = PalosSinFichas(4, 6) = vb::False;
  EscribeAntecedentes();
  EXPECT_TRUE(TextoAnalisis.contains(U("Fichas atribuídas")));
  EXPECT_FALSE(TextoAnalisis.contains("Palos que fallan"));
  EXPECT_FALSE(TextoAnalisis.contains(U("José.....")));

  ManoConTablas();
  Conocimiento.fill(0);
  EscribeAntecedentes();
  EXPECT_TRUE(TextoAnalisis.contains("Palos que fallan"));
  EXPECT_FALSE(TextoAnalisis.contains(U("Fichas atribuídas")));
}

TEST(EscribeAntecedentes, WithTheBoxUntickedTheTextIsOnlyEmptied) {
  ManoConTablas();
  prueba::casillas[0] = 0;
  TextoAnalisis = "antes";
  EscribeAntecedentes();
  EXPECT_TRUE(TextoAnalisis.isEmpty());
  EXPECT_EQ(IndiceJugada, 5);
}

TEST(EscribeAntecedentes, AtTheFirstPlayOfAHandNothingIsWritten) {
  ManoConTablas();
  NumeroJugada = 1;
  TextoAnalisis = "antes";
  EscribeAntecedentes();
  EXPECT_TRUE(TextoAnalisis.isEmpty());
  EXPECT_EQ(IndiceJugada, 1);
}

TEST(EscribeAntecedentes, ClearsTheNoteFlagOnlyWhereThePlaysNotesAreRead) {
  Mano(5, 3, {{1, 1}, {1, 2}, {1, 4}, {1, 6}});
  NotaYaEscrita = vb::True;
  Jugadas(5).CortaRama = 1;  // no notes for this play
  EscribeAntecedentes();
  EXPECT_EQ(NotaYaEscrita, vb::True);
  Jugadas(5).CortaRama = 0;
  EscribeAntecedentes();
  EXPECT_EQ(NotaYaEscrita, vb::False);
}

}  // namespace
