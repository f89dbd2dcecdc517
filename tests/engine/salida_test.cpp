// Who leads: the first-hand rule with the tile that must open the match and
// its announcement, every rule for the following hands, the user's pick, and
// the leader passed between the computers of a network match.

#include "reparto_setup.h"

#include <ostream>
#include <string>
#include <vector>

#include "network_records.h"
#include "records_state.h"
#include "salida.h"

namespace {

const QString SL = QStringLiteral("\r\n");

struct CasoPrimeraMano {
  const char* nombre;
  int regla;
  std::vector<int> activos;
  ManosAMano manos;
  int salida, caraA, caraB;
  const char* mensaje;
  int lineas;
};
std::ostream& operator<<(std::ostream& os, const CasoPrimeraMano& c) { return os << c.nombre; }

class PrimeraMano : public RepartoTest, public ::testing::WithParamInterface<CasoPrimeraMano> {};

TEST_P(PrimeraMano, OpeningTileLeaderAndAnnouncement) {
  const CasoPrimeraMano& c = GetParam();
  Activos(c.activos);
  PrimeraManoDeLaPartida = static_cast<vb::Integer>(c.regla);
  RepartosAMano({c.manos});
  ReparteFichas();

  EXPECT_EQ(NumeroMano, 1);
  EXPECT_EQ(JugadorSalida, c.salida);
  EXPECT_EQ(SalidaPrimeraMano, c.salida);
  EXPECT_EQ(SalidaCaraA, c.caraA);
  EXPECT_EQ(SalidaCaraB, c.caraB);
  EXPECT_EQ(Entradas("DibujaMano").constLast(), QStringLiteral("DibujaMano %1").arg(c.salida));
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Comienza la Partida"));
  EXPECT_EQ(cajas[0].texto.toStdString(), QString::fromUtf8(c.mensaje).replace('\n', SL).toStdString());
  EXPECT_EQ(cajas[0].lineas, c.lineas);
  EXPECT_EQ(cajas[0].botones, 1);
  EXPECT_EQ(cajas[0].ayuda, 2145);
}

const ManosAMano kCuatroManos{{1, "00 10 11 20 21 22 30"}, {2, "31 32 33 40 41 42 43"},
                              {3, "44 50 51 52 53 54 66"}, {4, "55 60 61 62 63 64 65"}};
// Two seats without a double: the highest pip sum, 9, comes twice; the 3-6,
// of the higher face, opens, however its holder keeps its faces.
const ManosAMano kSinDobles{{2, "10 20 21 36 30 31 32"}, {4, "40 41 42 43 45 50 51"}};

INSTANTIATE_TEST_SUITE_P(
    Reglas, PrimeraMano,
    ::testing::Values(
        CasoPrimeraMano{"DoubleSixLeads", 1, {1, 2, 3, 4}, kCuatroManos, 3, 6, 6,
                        "Sale el jugador que tiene el seis doble.\n\nSale Carmen.", 3},
        CasoPrimeraMano{"HighestDoubleWhenSixSixStaysInTheBoneyard", 1, {2, 4},
                        {{2, "00 10 11 20 21 22 30"}, {4, "55 60 61 62 63 64 65"}}, 4, 5, 5,
                        "Sale el jugador que tiene la doble más alta.\n\nSale Dario.", 3},
        CasoPrimeraMano{"HighestTileWithoutDoublesMayChooseItsTile", 3, {2, 4}, kSinDobles, 2, 6, 3,
                        "Sale el jugador que tiene la ficha más alta. Puede elegir la ficha con la que va a "
                        "salir.\nSale Blas.",
                        3},
        CasoPrimeraMano{"DoubleSixMayChooseItsTile", 3, {1, 2, 3, 4}, kCuatroManos, 3, 6, 6,
                        "Sale el jugador que tiene el seis doble. Puede elegir la ficha con la que va a "
                        "salir.\nSale Carmen.",
                        3}),
    [](const ::testing::TestParamInfo<CasoPrimeraMano>& i) { return std::string(i.param.nombre); });

// Every two non-doubles of equal pips, each held either way round and by
// either seat, one tile a hand: the one of the higher face opens, kept higher
// face first, and its holder leads.
TEST_F(RepartoTest, EqualPipsOpenWithTheHigherFaceHoweverTheFacesAreHeld) {
  Activos({2, 4});
  NumeroMano = 1;
  FichasPorJugador = 1;
  struct Ficha {
    int alta, baja;
  };
  int parejas = 0;
  for (int suma = 1; suma <= 11; ++suma) {
    std::vector<Ficha> iguales;
    for (int alta = 6; alta >= 0; --alta)
      if (const int baja = suma - alta; baja >= 0 && baja < alta) iguales.push_back({alta, baja});
    for (std::size_t i = 0; i < iguales.size(); ++i) {
      for (std::size_t k = i + 1; k < iguales.size(); ++k) {
        ++parejas;
        const Ficha mayor = iguales[i], menor = iguales[k];
        for (int asiento : {2, 4}) {
          const int otro = 6 - asiento;
          for (int vueltas = 0; vueltas < 4; ++vueltas) {
            const bool giraMayor = vueltas & 1, giraMenor = vueltas & 2;
            auto pon = [](int p, Ficha f, bool gira) {
              HuecosMano(p) = 1;
              Manos(p, 1, 1) = static_cast<vb::Integer>(gira ? f.baja : f.alta);
              Manos(p, 1, 2) = static_cast<vb::Integer>(gira ? f.alta : f.baja);
              Manos(p, 1, 3) = 0;
            };
            pon(asiento, mayor, giraMayor);
            pon(otro, menor, giraMenor);
            SalidaPrimeraEtapa();
            const std::string caso = std::to_string(mayor.alta) + "-" + std::to_string(mayor.baja) + " at seat " +
                                     std::to_string(asiento) + (giraMayor ? " turned" : "") + ", " +
                                     std::to_string(menor.alta) + "-" + std::to_string(menor.baja) +
                                     (giraMenor ? " turned" : "");
            EXPECT_EQ(SalidaCaraA, mayor.alta) << caso;
            EXPECT_EQ(SalidaCaraB, mayor.baja) << caso;
            EXPECT_EQ(JugadorSalida, asiento) << caso;
          }
        }
      }
    }
  }
  EXPECT_EQ(parejas, 13);
}

TEST_F(RepartoTest, FirstHandLeaderDrawnAmongTheSeatsThatTakePart) {
  Activos({1, 3, 4});
  PrimeraManoDeLaPartida = 2;
  std::set<int> salidas;
  for (std::uint32_t semilla = 1; semilla <= 12; ++semilla) {
    platform::seedRandom(semilla);
    NumeroMano = 0;
    cajas.clear();
    ReparteFichas();
    salidas.insert(JugadorSalida);
    EXPECT_EQ(SalidaPrimeraMano, JugadorSalida);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].texto, QStringLiteral("Se ha sorteado el jugador que comienza la partida. Sale ") +
                                  QString::fromLatin1(kNombres[JugadorSalida]).trimmed() + QStringLiteral("."));
    EXPECT_EQ(cajas[0].lineas, 2);
  }
  EXPECT_EQ(salidas, (std::set<int>{1, 3, 4}));
}

struct CasoTurno {
  const char* nombre;
  int regla;
  std::vector<int> activos;
  int salidaAnterior, ganador, pareja;
  int salida;
  int modo = 1;  // ModoDeJuego
};
std::ostream& operator<<(std::ostream& os, const CasoTurno& c) { return os << c.nombre; }

class TurnoDeSalidaSinPregunta : public RepartoTest, public ::testing::WithParamInterface<CasoTurno> {};

TEST_P(TurnoDeSalidaSinPregunta, LeaderOfALaterHand) {
  const CasoTurno& c = GetParam();
  Activos(c.activos);
  ModoDeJuego = static_cast<vb::Integer>(c.modo);
  TurnoDeSalida = static_cast<vb::Integer>(c.regla);
  NumeroMano = 4;
  JugadorSalida = static_cast<vb::Integer>(c.salidaAnterior);
  GanadorMano = static_cast<vb::Integer>(c.ganador);
  ParejaGanadoraMano = static_cast<vb::Integer>(c.pareja);
  bool preguntado = false;
  Hooks.PreguntaJugadorSalida = [&](vb::Integer) { preguntado = true; };
  ReparteFichas();
  EXPECT_EQ(JugadorSalida, c.salida);
  EXPECT_FALSE(preguntado);
  EXPECT_TRUE(cajas.empty());
  EXPECT_EQ(SalidaCaraA, 9);
  EXPECT_EQ(SalidaCaraB, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Reglas, TurnoDeSalidaSinPregunta,
    ::testing::Values(CasoTurno{"RotationSkipsASeatThatTakesNoPart", 1, {1, 2, 4}, 2, 0, 0, 4},
                      CasoTurno{"RotationComesRound", 1, {1, 2, 4}, 4, 0, 0, 1},
                      CasoTurno{"WinnerLeads", 3, {1, 2, 3, 4}, 1, 3, 2, 3},
                      CasoTurno{"NoWinnerSameLeader", 3, {1, 2, 3, 4}, 2, 0, 0, 2},
                      CasoTurno{"WinningPairWithNoPairThatWon", 4, {1, 2, 3, 4}, 3, 0, 0, 3},
                      CasoTurno{"LosingPairWithNoPairThatWon", 5, {1, 2, 3, 4}, 1, 0, 0, 1},
                      // A pair's rule that an older or damaged file kept for an individual match rotates.
                      CasoTurno{"IndividualFileRuleOfTheWinningPairRotates", 4, {1, 2, 4}, 4, 2, 1, 1, 2},
                      CasoTurno{"IndividualFileRuleOfTheLosingPairRotates", 5, {1, 2, 3}, 1, 3, 1, 2, 2}),
    [](const ::testing::TestParamInfo<CasoTurno>& i) { return std::string(i.param.nombre); });

// Seat 2 holds four fives and seat 4 at most three of a suit; with the
// hands of 2 and 4 swapped the longer suit changes side.
const ManosAMano kManosPareja{{1, "00 10 11 20 21 22 30"}, {2, "50 51 52 53 44 31 32"},
                              {3, "33 40 41 42 43 54 55"}, {4, "60 61 62 63 64 65 66"}};

TEST_F(RepartoTest, PairRulesLetTheComputerChooseByLongestSuitThenFewerDoubles) {
  struct Caso {
    int regla, pareja;
    ManosAMano manos;
    int salida;
  };
  const Caso casos[] = {
      // Winning pair 1 (2 and 4): seat 4 holds seven sixes.
      {4, 1, kManosPareja, 4},
      // Losing pair 1 means seats 3 and 1, both with four tiles of a suit:
      // seat 3 holds one double and seat 1 three, so seat 3 leads.
      {5, 1, {{1, "00 10 11 20 21 22 30"}, {2, "50 51 52 53 44 31 32"}, {3, "33 40 41 42 63 54 65"},
              {4, "43 55 60 61 62 64 66"}}, 3},
      // Winning pair 2 (3 and 1): four of a suit and two doubles each, so
      // seat 1, the second candidate, leads.
      {4, 2, {{1, "00 10 20 30 11 21 65"}, {2, "50 51 52 53 44 31 32"}, {3, "33 40 41 42 63 54 22"},
              {4, "60 61 62 43 64 55 66"}}, 1},
  };
  for (const Caso& c : casos) {
    SetUp();
    TurnoDeSalida = static_cast<vb::Integer>(c.regla);
    ParejaGanadoraMano = static_cast<vb::Integer>(c.pareja);
    NumeroMano = 2;
    JugadorSalida = 2;
    RepartosAMano({c.manos});
    ReparteFichas();
    EXPECT_EQ(JugadorSalida, c.salida) << c.regla << " " << c.pareja;
  }
}

TEST_F(RepartoTest, UserPicksTheLeaderAmongTheSeatsOfferedOrLeavesItToTheComputer) {
  struct Caso {
    int regla, pareja, manual, clic, salida;
    std::vector<int> pueden;
  };
  const Caso casos[] = {
      {2, 0, 0, 3, 3, {1, 2, 3, 4}},
      {4, 1, 2, 2, 2, {2, 4}},   // clicks the candidate with the shorter suit
      {4, 1, 2, 0, 4, {2, 4}},   // a click away from the hands
      {4, 1, 2, 3, 4, {2, 4}},   // a click on a seat of the other pair
      {5, 2, 4, 2, 2, {2, 4}},
  };
  for (const Caso& c : casos) {
    SetUp();
    TurnoDeSalida = static_cast<vb::Integer>(c.regla);
    ParejaGanadoraMano = static_cast<vb::Integer>(c.pareja);
    if (c.manual) ControlDelJuego(c.manual) = 1;
    NumeroMano = 2;
    JugadorSalida = 1;
    RepartosAMano({kManosPareja});
    std::vector<int> reglas, pueden;
    Hooks.PreguntaJugadorSalida = [&](vb::Integer r) {
      reglas.push_back(r);
      for (int p = 0; p <= 4; ++p)
        if (PuedeSalir(p)) pueden.push_back(p);
      JugadorBajoRaton = static_cast<vb::Integer>(c.clic);
    };
    ReparteFichas();
    EXPECT_EQ(reglas, std::vector<int>{c.regla}) << c.regla << " " << c.clic;
    EXPECT_EQ(pueden, c.pueden) << c.regla << " " << c.clic;
    EXPECT_EQ(JugadorSalida, c.salida) << c.regla << " " << c.clic;
  }
}

TEST_F(RepartoTest, FirstHandUnderChooseEveryHandAsksTheUserAndAnnouncesNothing) {
  TurnoDeSalida = 2;
  Hooks.PreguntaJugadorSalida = [](vb::Integer) { JugadorBajoRaton = 2; };
  ReparteFichas();
  EXPECT_EQ(JugadorSalida, 2);
  EXPECT_NE(SalidaPrimeraMano, 0);
  EXPECT_NE(SalidaCaraA, 9);  // the opening tile still goes with the first hand
  EXPECT_TRUE(cajas.empty());
}

TEST_F(RepartoTest, AdministradorSendsTheLeaderAndAClienteTakesItInItsOwnNumbering) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 1;
  NumeroMano = 3;
  JugadorSalida = 2;
  ReparteFichas();
  EXPECT_EQ(enviados.constLast(), QStringLiteral("todos:VRT35013"));

  // A Cliente at seat 2 of the Administrador sees the Administrador's seat 3 as its seat 1.
  SetUp();
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 2;
  GiroPuestos = 2;
  Hooks.HallaPuesto = HallaPuesto;
  NumeroMano = 3;
  JugadorSalida = 2;
  Hooks.CargaDatosManoRed = [] { PonEnManos(kCuatroManos); };
  alEsperar = [this] {
    if (pasadas == 1) ManoRecibida = QStringLiteral("004");
    if (pasadas == 4) {
      Encola(QStringLiteral("0620342"));  // a late copy of a play of the hand before: dropped
      Encola(QStringLiteral("013"));
      Encola(QStringLiteral("0603532"));
    }
  };
  ReparteFichas();
  EXPECT_EQ(JugadorSalida, 1);
  ASSERT_EQ(ColaRed.size(), 1);
  EXPECT_EQ(ColaRed.Frente()->Codigo, QStringLiteral("06"));
  EXPECT_FALSE(visible[ControlMesa::Pic_Info]);
  EXPECT_TRUE(enviados.isEmpty());
}

TEST_F(RepartoTest, AClienteTakesTheLeaderOnlyForAnActiveSeatAndClosesASenderThatNamesAnother) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 2;
  GiroPuestos = 2;
  Hooks.HallaPuesto = HallaPuesto;
  NumeroMano = 3;
  EstadoDelJugador(1) = 2;  // the Administrador's seat 3 sits out
  Hooks.CargaDatosManoRed = [] { PonEnManos(kCuatroManos); };
  std::vector<int> cerrados;
  Hooks.RechazaMensajeRed = [&](vb::Integer o, const QString&) { cerrados.push_back(o); };
  alEsperar = [this] {
    if (pasadas == 1) ManoRecibida = QStringLiteral("004");
    if (pasadas == 4) {
      Encola(QStringLiteral("013"));  // seat 1 here, not playing
      Encola(QStringLiteral("01x"));
      Encola(QStringLiteral("014"));
    }
  };
  ReparteFichas();
  EXPECT_EQ(JugadorSalida, 2);
  EXPECT_EQ(cerrados, (std::vector<int>{0, 0}));
  EXPECT_TRUE(ColaRed.isEmpty());
}

// Before the lead the Administrador sends nothing a Cliente still waits for:
// whatever comes first is dropped, nobody is closed, and the lead behind it
// is taken at the same look.
TEST_F(RepartoTest, AClienteDropsWhatComesBeforeTheLeadAndTakesTheLead) {
  for (const char* extravio : {"050", "021", "033", "0620342"}) {
    SetUp();
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 2;
    NumeroMano = 3;
    Hooks.CargaDatosManoRed = [] { PonEnManos(kCuatroManos); };
    std::vector<int> cerrados;
    Hooks.RechazaMensajeRed = [&](vb::Integer o, const QString&) { cerrados.push_back(o); };
    int puestos = 0;
    alEsperar = [&] {
      if (pasadas == 1) ManoRecibida = QStringLiteral("004");
      if (pasadas == 4) {
        Encola(QString::fromLatin1(extravio));
        Encola(QStringLiteral("013"));
        puestos = pasadas;
      }
    };
    ReparteFichas();
    EXPECT_EQ(JugadorSalida, 3) << extravio;
    // No pass after that look: what came after the lead waits for the leader's turn.
    EXPECT_EQ(pasadas, puestos) << extravio << ": taken at the first look after it came";
    EXPECT_TRUE(cerrados.empty()) << extravio;
    EXPECT_TRUE(ColaRed.isEmpty()) << extravio;
  }
}

}  // namespace
