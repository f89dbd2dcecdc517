// The deal: the random deal for every number of seats and deal size, the
// sounds and the order in which the new hands appear, the deal by hand and
// its restart, and the exchange of the deal between Administrador and Cliente.

#include "reparto_setup.h"

#include "partida.h"

#include <ostream>
#include <set>

namespace {

struct CasoReparto {
  std::vector<int> activos;
  int fichas;
  const char* reparto;  // the hands as held, seat by seat, then the boneyard
};

std::ostream& operator<<(std::ostream& os, const CasoReparto& c) {
  return os << c.activos.size() << " seats of " << c.fichas;
}

// The deal is pinned down in full with seed 2024, as the draws of the deal lay it.
QString Describe() {
  QStringList partes;
  for (int p = 1; p <= 4; ++p) {
    QString mano;
    for (int h = 1; h <= HuecosMano(p); ++h) mano += QString::number(Manos(p, h, 1)) + QString::number(Manos(p, h, 2));
    partes << mano;
  }
  QString monton;
  for (int j = 1; j <= FichasEnMonton; ++j) monton += QString::number(Monton(j, 1)) + QString::number(Monton(j, 2));
  partes << monton;
  return partes.join('|');
}

class RepartoAleatorio : public RepartoTest, public ::testing::WithParamInterface<CasoReparto> {};

TEST_P(RepartoAleatorio, DealsEverySeatItsTilesAndTheRestToTheBoneyard) {
  const CasoReparto& c = GetParam();
  Activos(c.activos);
  FichasPorJugador = static_cast<vb::Integer>(c.fichas);
  NumeroMano = 3;
  JugadorSalida = static_cast<vb::Integer>(c.activos.front());
  ReparteFichas();

  const int n = static_cast<int>(c.activos.size());
  EXPECT_EQ(NumeroMano, 4);
  EXPECT_EQ(NumeroJugadores, n);
  EXPECT_EQ(FichasEnMonton, 28 - n * c.fichas);
  for (int p = 1; p <= 4; ++p) {
    const int esperadas = EstadoDelJugador(p) == 1 ? c.fichas : 0;
    EXPECT_EQ(FichasEnMano(p), esperadas) << p;
    EXPECT_EQ(HuecosMano(p), esperadas) << p;
    for (int h = 1; h <= kHuecosPorMano; ++h)
      EXPECT_EQ(Manos(p, h, 3), h <= esperadas ? 0 : 9) << p << " " << h;
  }
  for (int j = FichasEnMonton + 1; j <= kFichasMontonMax; ++j) EXPECT_EQ(Monton(j, 1), 9) << j;
  EXPECT_TRUE(JuegoCompleto());
  EXPECT_EQ(Describe().toStdString(), c.reparto);

  EXPECT_GE(DadoMano, 0);
  EXPECT_LE(DadoMano, 99);
  EXPECT_EQ(NumeroJugada, 0);
  EXPECT_EQ(ExtremosCarro(1), 9);
  EXPECT_EQ(ExtremosCarro(2), 9);
  EXPECT_EQ(SalidaCaraA, 9);
  EXPECT_EQ(SalidaCaraB, 9);
  EXPECT_EQ(ManoEnCurso, vb::True);
  EXPECT_EQ(Jugadas.ubound(), kMargenJugadas);
  // The match loop's first step moves the turn on to the leader.
  vb::Integer siguiente = JugadorEnTurno;
  HallaJugadorSiguiente(siguiente);
  EXPECT_EQ(siguiente, JugadorSalida);
  EXPECT_EQ(Entradas("DibujaMonton"), FichasEnMonton > 0 ? QStringList{"DibujaMonton 0"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    PorAsientosYFichas, RepartoAleatorio,
    ::testing::Values(
        CasoReparto{{1, 2, 3, 4}, 7, "11260451021066|25005614535022|61363444465542|30546012313233|"},
        CasoReparto{{1, 2, 4}, 7, "11260163330564|25003566140434||30546012311644|22322051425565"},
        CasoReparto{{1, 2, 4}, 8, "1126016322640242|2500356614043450||3054601231164433|32515565"},
        CasoReparto{{2, 3, 4}, 9, "|230022561453501564|116661013634042144|305431623355252420|60"},
        CasoReparto{{2, 4}, 7, "|25001036431404||30541112316216|2232442064535142666055336550"},
        CasoReparto{{2, 4}, 8, "|2500104314044453||3054111231621636|223220645142666055336550"},
        CasoReparto{{1, 3}, 9, "232244511260436402||036366620145610525||53424155401100336531"},
        CasoReparto{{1, 3}, 10, "23224451126043561311||03636662014561052546||2053424155400033"},
        CasoReparto{{1, 4}, 11, "1152046165502422136633|||3054601226630001444353|322064514155"},
        CasoReparto{{2, 3}, 12, "|302331224456115540330200|266366610134645152532454||41602150"},
        CasoReparto{{3, 4}, 13, "||11660416655152241321024106|30543226630001444350532233|6455"},
        CasoReparto{{1, 2}, 14, "2606612010045451120033556311|3031444314535022256466563242|||"}
));

TEST_F(RepartoTest, AboutHalfTheNonDoublesShowTheirLowerFaceFirst) {
  int menorPrimero = 0, noDobles = 0;
  for (int vez = 0; vez < 20; ++vez) {
    ReparteFichas();
    for (int p = 1; p <= 4; ++p)
      for (int h = 1; h <= 7; ++h) {
        if (Manos(p, h, 1) == Manos(p, h, 2)) continue;
        ++noDobles;
        if (Manos(p, h, 1) < Manos(p, h, 2)) ++menorPrimero;
      }
  }
  EXPECT_NEAR(static_cast<double>(menorPrimero) / noDobles, 0.5, 0.06);
}

// Each deal reseeds; with the clocks moving together (here: standing still),
// deals dealt one after another still never repeat.
TEST_F(RepartoTest, RandomDealsOneAfterAnotherAreNeverAlike) {
  platform::setMsClockForTests([] { return std::int32_t{5'000}; });
  FijaSiembraRepartoParaPruebas({});
  Activos({1, 2, 4});
  std::set<QString> vistos;
  for (int vez = 0; vez < 300; ++vez) {
    NumeroMano = 1;
    ReparteFichas();
    ASSERT_TRUE(vistos.insert(Describe()).second) << "deal " << vez << " repeats: " << Describe().toStdString();
  }
  platform::setMsClockForTests({});
}

TEST_F(RepartoTest, RandomDealSoundsThenShowsTheHandsInTurnEndingWithTheLeader) {
  Activos({1, 2, 4});
  ReparteFichas();  // the first hand: the holder of the highest double leads
  const QStringList primera = log;
  EXPECT_EQ(primera.mid(0, 8), (QStringList{"BorraDibujoMesa", "Control 0 0", "Control 1 0", "RefrescaVentanaMesa",
                                            "OcultaBotonContinuar", "DibujaTanteo 0", "CalculaDisposicionManos",
                                            "Sonido 0 15"}));
  QStringList manos;
  vb::Integer p = JugadorSalida;
  for (int i = 0; i < 3; ++i) {
    HallaJugadorSiguiente(p);
    manos << QStringLiteral("DibujaMano %1").arg(p) << "Sonido 0 2" << "Espera 340";
  }
  const int desde = static_cast<int>(primera.indexOf("Sonido 0 15")) + 1;
  EXPECT_EQ(primera.mid(desde, 9), manos);
  EXPECT_EQ(manos.at(6), QStringLiteral("DibujaMano %1").arg(JugadorSalida));
  EXPECT_EQ(primera.mid(desde + 9), (QStringList{"DibujaMonton 0", "DibujaRotulosJugadores", "Mensaje",
                                                 QStringLiteral("AnalizaSituacion %1").arg(JugadorEnTurno)}));

  // Later hands end with the seat after the previous leader.
  log.clear();
  JugadorSalida = 4;
  TurnoDeSalida = 3;  // and nobody won: seat 4 leads again
  ReparteFichas();
  EXPECT_EQ(Entradas("DibujaMano"), (QStringList{"DibujaMano 2", "DibujaMano 4", "DibujaMano 1"}));
  EXPECT_EQ(JugadorSalida, 4);
}

TEST_F(RepartoTest, ManualDealWaitsForTheHandsAndSendsTheGridToTheBoneyard) {
  Activos({2, 4});
  FichasDelJugador(2) = 1;
  MostrarBotonColorearFichas = vb::True;
  const ManosAMano manos{{2, "00 10 11 20 21 22 30"}, {4, "31 32 33 40 41 42 43"}};
  SistemaDeReparto = 1;
  int gridDuranteEspera = -1;
  alEsperar = [&] {
    EXPECT_EQ(RepartiendoManual, vb::True);
    EXPECT_TRUE(visible[ControlMesa::Pic_Pulsador74]);
    if (pasadas < 3) return;  // the user takes a while
    gridDuranteEspera = 0;
    for (int h = 0; h <= 9; ++h)
      for (int l = 0; l <= 9; ++l) gridDuranteEspera += FichasPorRepartir(h, l) ? 1 : 0;
    PonEnManos(manos);
  };
  CursorActual = 27;
  // "Resto de fichas al azar" draws from a seed of its own deal, as the random deal does.
  int siembras = 0, siembrasAlEsperar = -1;
  FijaSiembraRepartoParaPruebas([&] { ++siembras; });
  const auto antes = alEsperar;
  alEsperar = [&, antes] {
    if (siembrasAlEsperar < 0) siembrasAlEsperar = siembras;
    antes();
  };
  ReparteFichas();
  FijaSiembraRepartoParaPruebas([] {});
  EXPECT_EQ(siembrasAlEsperar, 1);

  EXPECT_EQ(pasadas, 3);
  EXPECT_EQ(gridDuranteEspera, 28);
  EXPECT_EQ(CursorActual, 0);
  EXPECT_EQ(RepartiendoManual, vb::False);
  EXPECT_FALSE(visible[ControlMesa::Pic_Pulsador74]);
  EXPECT_TRUE(visible[ControlMesa::Pic_BotoneraColorear]);
  EXPECT_EQ(FichasEnMonton, 14);
  EXPECT_TRUE(JuegoCompleto());
  for (int j = 1; j <= 14; ++j) EXPECT_GE(Monton(j, 1), 4) << "only 4-4 and above stayed on the grid";
  EXPECT_EQ(Manos(2, 2, 1), 1);  // as the user laid it
  EXPECT_EQ(Manos(2, 2, 2), 0);

  // The grid with its sounds and every hand, then after the wait the hidden
  // hands again on a clean table, and no sound as the hands are shown.
  const int espera = static_cast<int>(log.indexOf("Control 4 1"));
  EXPECT_EQ(log.mid(espera - 6, 8),
            (QStringList{"DibujaFichasReparto 1", "DibujaMano 1", "DibujaMano 2", "DibujaMano 3", "DibujaMano 4",
                         "DibujaRotulosJugadores", "Control 4 1", "RefrescaVentanaMesa"}));
  EXPECT_EQ(log.mid(espera + 2, 5),
            (QStringList{"Control 4 0", "BorraDibujoMesa", "DibujaMano 2", "Control 3 1", "Puntero 11"}));
  EXPECT_TRUE(Entradas("Sonido").isEmpty());
}

TEST_F(RepartoTest, ManualDealTurnedRandomMeanwhileDealsAgainUnderTheSameHandNumber) {
  SistemaDeReparto = 1;
  NumeroMano = 5;
  JugadorSalida = 1;
  alEsperar = [] {
    PonEnManos({{1, "00 10"}});
    SistemaDeReparto = 2;  // changed in the rules dialog
  };
  ReparteFichas();

  EXPECT_EQ(NumeroMano, 6);
  EXPECT_EQ(Entradas("DibujaTanteo"), (QStringList{"DibujaTanteo 5", "DibujaTanteo 5"}));
  EXPECT_EQ(pasadas, 1);
  EXPECT_EQ(RepartiendoManual, vb::False);
  EXPECT_FALSE(visible[ControlMesa::Pic_Pulsador74]);
  EXPECT_EQ(Entradas("Sonido 0 15").size(), 1);
  EXPECT_TRUE(JuegoCompleto());
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(FichasEnMano(p), 7);
}

TEST_F(RepartoTest, AdministradorSendsItsDealToEveryCliente) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 1;
  NumeroMano = 1;
  Hooks.CodificaDatosMano = [] { RegistroMano = QStringLiteral("002") + QString(3727, QLatin1Char('x')); };
  ReparteFichas();
  ASSERT_GE(enviados.size(), 1);
  EXPECT_EQ(enviados.at(0), QStringLiteral("todos:VRT3512002") + QString(3727, QLatin1Char('x')));
}

// A Cliente's waits for its Administrador's deal and leader end when network
// play does (its connection lost): the match loop unwinds from the wait, and
// nothing after it deals, leads or plays.
TEST_F(RepartoTest, AClientesWaitsForTheDealAndTheLeaderEndWhenNetworkPlayEnds) {
  for (const bool conReparto : {false, true}) {
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 2;
    NumeroMano = 1;
    JugadorSalida = 0;
    pasadas = 0;
    ColaRed.clear();
    ManoRecibida = conReparto ? QStringLiteral("002 this hand") : QString();
    bool cargado = false;
    Hooks.CargaDatosManoRed = [&] {
      cargado = true;
      PonEnManos({{1, "00 10 11 20 21 22 30"}, {2, "31 32 33 40 41 42 43"},
                  {3, "44 50 51 52 53 54 55"}, {4, "60 61 62 63 64 65 66"}});
    };
    alEsperar = [&] {
      if (pasadas == 3) JugarEnRed = vb::False;
    };
    bool siguio = false;
    EjecutaPartida([&] {
      ReparteFichas();
      siguio = true;
    });
    EXPECT_FALSE(siguio) << conReparto;
    EXPECT_EQ(cargado, conReparto);
    EXPECT_EQ(JugadorSalida, 0) << conReparto;
    EXPECT_EQ(ManoEnCurso, vb::False) << conReparto;
    EXPECT_EQ(pasadas, 3) << conReparto;
  }
}

TEST_F(RepartoTest, ClienteTakesTheDealOfItsOwnHandNumberAndDealsNothing) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 2;
  NumeroMano = 1;  // this deal is hand 2
  ManoRecibida = QStringLiteral("001 the previous hand");
  QString cargado;
  Hooks.CargaDatosManoRed = [&] {
    cargado = RegistroMano;
    PonEnManos({{1, "00 10 11 20 21 22 30"}, {2, "31 32 33 40 41 42 43"},
                {3, "44 50 51 52 53 54 55"}, {4, "60 61 62 63 64 65 66"}});
  };
  alEsperar = [&] {
    if (pasadas == 3) ManoRecibida = QStringLiteral("002 this hand");
    if (pasadas == 5) Encola(QStringLiteral("013"));
  };
  ReparteFichas();

  EXPECT_EQ(cargado, QStringLiteral("002 this hand"));
  EXPECT_TRUE(ManoRecibida.isEmpty());
  EXPECT_TRUE(Entradas("Sonido 0 15").isEmpty());
  ASSERT_FALSE(avisos.isEmpty());
  EXPECT_EQ(avisos.at(0), QStringLiteral("Juego en red|Está pendiente de la comunicación del Administrador "
                                         "informando del reparto inicial de fichas. Permanezca a la espera.\r\n|5"));
  EXPECT_EQ(JugadorSalida, 3);
  EXPECT_TRUE(ColaRed.isEmpty());
  EXPECT_FALSE(visible[ControlMesa::Pic_Info]);
  EXPECT_EQ(FichasEnMano(2), 7);
}

}  // namespace
