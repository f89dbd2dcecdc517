// The offer to return a hand with many doubles: who is asked and with which
// words, the computer's refusal where a new deal can help and its keeping
// where none can, the decision passed over the network as message 05, and
// the deal made again under the same hand number.

#include "devolucion.h"
#include "reparto_setup.h"

namespace {

const QString kTitulo = QStringLiteral("Opción de devolver fichas");

// Seat 2 is dealt four doubles.
const ManosAMano kCuatroDobles{{1, "21 31 32 40 41 42 43"}, {2, "00 11 22 33 10 20 30"},
                               {3, "44 50 51 52 53 54 60"}, {4, "55 61 62 63 64 65 66"}};
// The same with seat 4 holding them.
const ManosAMano kCuatroDoblesEn4{{1, "21 31 32 40 41 42 43"}, {4, "00 11 22 33 10 20 30"},
                                  {3, "44 50 51 52 53 54 60"}, {2, "55 61 62 63 64 65 66"}};
// Seat 2 is dealt five doubles.
const ManosAMano kCincoDobles{{1, "21 30 31 32 40 41 42"}, {2, "00 11 22 33 44 10 20"},
                              {3, "43 50 51 52 53 54 60"}, {4, "55 61 62 63 64 65 66"}};
// At most three doubles a seat (seat 4).
const ManosAMano kPocosDobles{{1, "00 10 20 30 40 50 60"}, {2, "11 21 31 41 51 61 22"},
                              {3, "32 42 52 62 33 43 53"}, {4, "63 44 54 64 55 65 66"}};

// Seats 2 and 4 hold all 28 tiles, seat 2 four doubles: every deal of the
// seven doubles gives one of the two seats four or more.
const ManosAMano kTodasEnDos{{2, "00 11 22 33 10 20 30 21 31 32 40 41 42 43"},
                             {4, "44 55 66 50 51 52 53 54 60 61 62 63 64 65"}};
// Thirteen tiles each, 6-5 and 6-6 left in the boneyard: seat 2 holds four
// doubles, and the next deal three a seat.
const ManosAMano kTreceConCuatro{{2, "00 11 22 33 10 20 30 21 31 32 40 41 42"},
                                 {4, "44 55 43 50 51 52 53 54 60 61 62 63 64"}};
const ManosAMano kTreceConTres{{2, "00 11 22 10 20 30 21 31 32 40 41 42 43"},
                               {4, "33 44 55 50 51 52 53 54 60 61 62 63 64"}};

class Devolucion : public RepartoTest {
 protected:
  void SetUp() override {
    RepartoTest::SetUp();
    NumeroMano = 6;
    JugadorSalida = 1;
    JugadorConNDobles = 2;  // four doubles or more
  }
  // The hand number of every deal made, as the score box was drawn.
  int Repartos() const { return static_cast<int>(Entradas("CalculaDisposicionManos").size()); }
};

TEST_F(Devolucion, LocalOfferToTheUserOrTheComputer) {
  struct Caso {
    const char* nombre;
    int regla, control;
    ManosAMano manos;
    std::deque<bool> respuestas;
    int repartos;
    const char* texto;
    int lineas, botones;
  };
  const Caso casos[] = {
      {"user keeps four doubles", 2, 1, kCuatroDobles, {true}, 1,
       "El jugador Blas       tiene 4 dobles entre sus fichas  iniciales.  ¿Desea seguir jugando con ellas (botón "
       "Aceptar) o rechazarlas y repetir la mano (botón Cancelar)?",
       4, kBotonesAceptarConserva},
      {"user refuses four doubles", 2, 1, kCuatroDobles, {false}, 2,
       "El jugador Blas       tiene 4 dobles entre sus fichas  iniciales.  ¿Desea seguir jugando con ellas (botón "
       "Aceptar) o rechazarlas y repetir la mano (botón Cancelar)?",
       4, kBotonesAceptarConserva},
      {"computer refuses five doubles", 3, 2, kCincoDobles, {}, 2,
       "El jugador Blas       tiene 5 dobles entre sus fichas iniciales y ha optado por rechazarlas y repetir el "
       "juego.",
       3, 1},
      {"four doubles are not enough for five", 3, 2, kCuatroDobles, {}, 1, nullptr, 0, 0},
      {"three doubles are not enough for four", 2, 2, kPocosDobles, {}, 1, nullptr, 0, 0},
      {"no offer under the rule to play one's tiles", 1, 2, kCincoDobles, {}, 1, nullptr, 0, 0},
  };
  for (const Caso& c : casos) {
    SetUp();
    JugadorConNDobles = static_cast<vb::Integer>(c.regla);
    ControlDelJuego(2) = static_cast<vb::Integer>(c.control);
    respuestas = c.respuestas;
    RepartosAMano({c.manos, kPocosDobles});
    ReparteFichas();

    EXPECT_EQ(NumeroMano, 7) << c.nombre;
    EXPECT_EQ(Repartos(), c.repartos) << c.nombre;
    // The score box shows the same hand number on every deal.
    for (const QString& e : Entradas("DibujaTanteo")) EXPECT_EQ(e, QStringLiteral("DibujaTanteo 6")) << c.nombre;
    EXPECT_EQ(Manos(1, 1, 1), c.repartos == 2 ? 0 : Fichas(c.manos.at(1))[0].first) << c.nombre;
    if (c.texto == nullptr) {
      EXPECT_TRUE(cajas.empty()) << c.nombre;
      continue;
    }
    ASSERT_EQ(cajas.size(), 1u) << c.nombre;
    EXPECT_EQ(cajas[0].titulo, kTitulo);
    EXPECT_EQ(cajas[0].texto.toStdString(), std::string(c.texto)) << c.nombre;
    EXPECT_EQ(cajas[0].lineas, c.lineas);
    EXPECT_EQ(cajas[0].botones, c.botones);
    EXPECT_EQ(cajas[0].ayuda, 2144);
  }
}

TEST(RepartoEvitaDobles, OnlyWhereSomeDealLeavesEverySeatBelowTheThreshold) {
  const struct {
    int jugadores, fichas, umbral;
    bool evita;
  } casos[] = {
      {2, 14, 4, false},  // seven doubles dealt, room below four for six
      {2, 13, 4, true},   // a double in the boneyard, three a seat
      {2, 14, 5, true},   // four and three
      {2, 14, 6, true},
      {3, 9, 3, true},  // one in the boneyard: exactly two a seat for the six left
      {3, 9, 4, true},
      {4, 7, 4, true},
      {2, 7, 4, true},
  };
  for (const auto& c : casos)
    EXPECT_EQ(RepartoEvitaDobles(c.jugadores, c.fichas, c.umbral), c.evita)
        << c.jugadores << " seats of " << c.fichas << ", threshold " << c.umbral;
}

// Two seats and "Puede cambiar con 4 dobles": with 14 tiles each no deal can
// help, and a computer seat keeps its hand with no box, whoever's computer
// decides; a seat played by hand is still asked; with 13 tiles a new deal can
// help, and the computer gives the hand back as ever.
TEST_F(Devolucion, WhereEveryDealGivesASeatThatManyDoublesTheComputerKeepsIt) {
  struct Caso {
    const char* nombre;
    int fichas;
    bool administrador;
    int control;  // seat 2's; 3: its Cliente is lost while the Administrador waits
    std::deque<bool> respuestas;
    int repartos;
    const char* caja;  // the end of the one box shown, or none
    QStringList relevos;
  };
  const Caso casos[] = {
      {"a computer seat keeps it", 14, false, 2, {}, 1, nullptr, {}},
      {"a seat by hand is asked", 14, false, 1, {true}, 1, "(botón Cancelar)?", {}},
      {"a new deal can help", 13, false, 2, {}, 2, "ha optado por rechazarlas y repetir el juego.", {}},
      {"the Administrador's computer seat keeps it", 14, true, 2, {}, 1, nullptr,
       {"servidor1:VRT35050", "servidor3:VRT35050"}},
      {"a seat whose Cliente is lost keeps it", 14, true, 3, {}, 1, nullptr,
       {"servidor1:VRT35050", "servidor3:VRT35050"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    Activos({2, 4});
    ModoDeJuego = 2;
    FichasPorJugador = static_cast<vb::Integer>(c.fichas);
    ControlDelJuego(2) = static_cast<vb::Integer>(c.control);
    respuestas = c.respuestas;
    if (c.fichas == 14) {
      RepartosAMano({kTodasEnDos, kTodasEnDos});
    } else {
      RepartosAMano({kTreceConCuatro, kTreceConTres});
    }
    bool perdido = false;
    if (c.administrador) {
      JugarEnRed = vb::True;
      ModoDeJuegoEnRed = 1;
      auto reparte = alEsperar;
      alEsperar = [&, reparte] {
        reparte();
        if (!EsperaJugadaRemota) return;
        // Its loss answered "Cancelar": the seat is handed to the computer.
        perdido = true;
        ControlDelJuego(2) = 2;
        FijaEstadoPuesto(2, EstadoPuesto::Libre);
      };
    }
    ReparteFichas();

    EXPECT_EQ(Repartos(), c.repartos);
    EXPECT_EQ(NumeroMano, 7);
    EXPECT_EQ(ManoEnCurso, vb::True);
    EXPECT_EQ(perdido, c.control == 3);
    if (c.caja == nullptr) {
      EXPECT_TRUE(cajas.empty());
    } else {
      ASSERT_EQ(cajas.size(), 1u);
      EXPECT_TRUE(cajas[0].texto.endsWith(QString::fromUtf8(c.caja))) << cajas[0].texto.toStdString();
    }
    EXPECT_EQ(enviados.filter(QStringLiteral("VRT3505")), c.relevos);
  }
}

// Network matches: seat 4 is this computer's own user; seats 1..3 are
// "Automático" or "Remoto" on the Administrador, played elsewhere on a Cliente.
TEST_F(Devolucion, ClienteWhoseUserRefusesTellsTheAdministradorAndWaitsForTheNewDeal) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 2;
  ControlDelJuego(4) = 1;
  respuestas = {false};
  std::vector<ManosAMano> repartos{kCuatroDoblesEn4, kPocosDobles};
  std::size_t cargados = 0;
  Hooks.CargaDatosManoRed = [&] { PonEnManos(repartos.at(cargados++)); };
  alEsperar = [this] {
    if (ManoRecibida.isEmpty() && pasadas % 2 == 0) ManoRecibida = QStringLiteral("007");
    if (ColaRed.isEmpty() && cajas.size() == 1 && Repartos() == 2) Encola(QStringLiteral("012"));
  };
  ReparteFichas();

  EXPECT_EQ(cargados, 2u);
  EXPECT_EQ(NumeroMano, 7);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].texto, QStringLiteral("Tiene 4 dobles  entre sus fichas iniciales. ¿Desea seguir jugando con "
                                           "ellas (Aceptar) o rechazarlas y repetir la mano (Cancelar)?"));
  EXPECT_EQ(cajas[0].lineas, 3);
  EXPECT_EQ(cajas[0].botones, kBotonesAceptarConserva);
  EXPECT_EQ(enviados, QStringList{"cliente:VRT35051"});
}

TEST_F(Devolucion, AdministradorWaitsForARemoteSeatAndPassesItsDecisionOn) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 1;
  ControlDelJuego(2) = 3;
  FijaEstadoPuesto(3, EstadoPuesto::Libre);
  RepartosAMano({kCuatroDobles, kPocosDobles});
  auto reparte = alEsperar;
  bool decidido = false;
  alEsperar = [&] {
    reparte();
    if (EsperaJugadaRemota && !decidido) {
      Encola(QStringLiteral("051"), 2);  // by seat 2's own socket
      decidido = true;
    }
  };
  ReparteFichas();

  EXPECT_EQ(Repartos(), 2);
  EXPECT_TRUE(cajas.empty()) << "the Administrador shows nothing for a remote refusal";
  ASSERT_FALSE(avisos.isEmpty());
  EXPECT_EQ(avisos.at(0), kTitulo + QStringLiteral("|El jugador Blas       tiene 4 dobles entre sus fichas "
                                                   "iniciales y debe decidir si las acepta o las rechaza. "
                                                   "Permanezca a la espera.\r\n|5"));
  EXPECT_FALSE(visible[ControlMesa::Pic_Info]);
  EXPECT_EQ(EsperaJugadaRemota, vb::False);
  // Not back to seat 2's own Cliente, nor through a closed connection.
  EXPECT_EQ(enviados.filter(QStringLiteral("VRT3505")), QStringList{"servidor1:VRT35051"});
}

// The deciding seat's Cliente is lost during the wait: the seat plays on as a
// computer seat, which returns such a hand where a new deal can help (four seats
// of seven tiles), and the others are told.
// When it was the last remote seat, network play ends with it (the user's
// "Cancelar" in "Jugador desconectado") and the match goes on here alone.
TEST_F(Devolucion, AdministradorWhoseDecidingClienteIsLostReturnsTheHandForIt) {
  const struct {
    bool ultimo;
    QStringList avisados;
  } casos[] = {{false, {"servidor1:VRT35051", "servidor3:VRT35051"}}, {true, {}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ultimo ? "the last remote seat" : "other Clientes remain");
    SetUp();
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 1;
    ControlDelJuego(2) = 3;
    RepartosAMano({kCuatroDobles, kPocosDobles});
    auto reparte = alEsperar;
    bool perdido = false;
    alEsperar = [&] {
      reparte();
      if (!EsperaJugadaRemota || perdido) return;
      // Its loss answered "Cancelar": the seat is handed to the computer.
      perdido = true;
      ControlDelJuego(2) = 2;
      FijaEstadoPuesto(2, EstadoPuesto::Libre);
      if (!c.ultimo) return;
      for (vb::Integer p = 1; p <= 3; ++p) FijaEstadoPuesto(p, EstadoPuesto::Libre);
      JugarEnRed = vb::False;
    };
    ReparteFichas();
    EXPECT_EQ(Repartos(), 2);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_TRUE(cajas[0].texto.endsWith(QStringLiteral("ha optado por rechazarlas y repetir el juego."))) << cajas[0].texto.toStdString();
    EXPECT_EQ(enviados.filter(QStringLiteral("VRT3505")), c.avisados);
  }
}

TEST_F(Devolucion, AdministradorTakesTheDecisionOnlyFromTheDecidingSeatsSocket) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 1;
  ControlDelJuego(2) = 3;
  RepartosAMano({kCuatroDobles, kPocosDobles});
  auto reparte = alEsperar;
  bool enviados2 = false;
  alEsperar = [&] {
    reparte();
    if (EsperaJugadaRemota && !enviados2) {
      Encola(QStringLiteral("0620342"), 3);  // a late copy of a play of the hand before: dropped, nobody closed
      Encola(QStringLiteral("051"), 1);  // seat 1's socket speaks for seat 2
      Encola(QStringLiteral("05x"), 2);  // not a decision
      Encola(QStringLiteral("050"), 2);
      enviados2 = true;
    }
  };
  std::vector<int> cerrados;
  Hooks.RechazaMensajeRed = [&](vb::Integer o, const QString&) { cerrados.push_back(o); };
  ReparteFichas();
  EXPECT_EQ(Repartos(), 1) << "seat 2 kept its hand";
  EXPECT_EQ(cerrados, (std::vector<int>{1, 2}));
  EXPECT_TRUE(ColaRed.isEmpty());
}

TEST_F(Devolucion, AdministradorDecidesForItsOwnSeatsAndTellsEveryCliente) {
  struct Caso {
    int asiento, control;
    std::deque<bool> respuestas;
    const char* decision;
    QStringList destinos;
  };
  const Caso casos[] = {
      {2, 2, {}, "1", {"servidor1", "servidor3"}},                      // the computer refuses
      {4, 1, {true}, "0", {"servidor1", "servidor2", "servidor3"}},      // its own user keeps
      {2, 1, {false}, "1", {"servidor1", "servidor3"}},                  // a seat by hand here
  };
  for (const Caso& c : casos) {
    SetUp();
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 1;
    ControlDelJuego(c.asiento) = static_cast<vb::Integer>(c.control);
    respuestas = c.respuestas;
    RepartosAMano({c.asiento == 4 ? kCuatroDoblesEn4 : kCuatroDobles, kPocosDobles});
    ReparteFichas();
    QStringList relevos;
    for (const QString& e : enviados.filter(QStringLiteral("VRT3505")))
      relevos << e.section(':', 0, 0) + QStringLiteral(":") + e.right(1);
    QStringList esperados;
    for (const QString& d : c.destinos) esperados << d + QStringLiteral(":") + QString::fromLatin1(c.decision);
    EXPECT_EQ(relevos, esperados) << c.asiento;
    EXPECT_TRUE(avisos.isEmpty());
  }
}

TEST_F(Devolucion, ClienteWaitingForAnotherSeatTellsOnlyARefusal) {
  for (const char* decision : {"0", "1"}) {
    SetUp();
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 2;
    const bool rechaza = decision[0] == '1';
    std::vector<ManosAMano> repartos{kCuatroDobles, kPocosDobles};
    std::size_t cargados = 0;
    Hooks.CargaDatosManoRed = [&] { PonEnManos(repartos.at(cargados++)); };
    bool decidido = false;
    alEsperar = [&] {
      if (ManoRecibida.isEmpty()) ManoRecibida = QStringLiteral("007");
      if (!ColaRed.isEmpty()) return;
      if (EsperaJugadaRemota && !decidido) {
        Encola(QStringLiteral("05") + QString::fromLatin1(decision));
        decidido = true;
      } else if (!EsperaJugadaRemota && decidido && (cargados == 2 || !rechaza)) {
        Encola(QStringLiteral("011"));  // the leader
      }
    };
    ReparteFichas();
    EXPECT_EQ(cargados, rechaza ? 2u : 1u);
    EXPECT_FALSE(visible[ControlMesa::Pic_Info]);
    EXPECT_TRUE(enviados.isEmpty());
    if (rechaza) {
      ASSERT_EQ(cajas.size(), 1u);
      EXPECT_EQ(cajas[0].texto, QStringLiteral("El jugador Blas       tiene 4 dobles entre sus fichas iniciales y "
                                               "ha optado por rechazarlas y repetir el juego."));
    } else {
      EXPECT_TRUE(cajas.empty());
    }
  }
}

// Nothing but the decision comes from the Administrador while a Cliente
// waits for it: a leader, a start signal or a seat before it is dropped,
// nobody is closed, and the decision behind it is taken at once.
TEST_F(Devolucion, AClienteDropsWhatComesBeforeTheDecisionAndTakesTheDecision) {
  for (const char* extravio : {"011", "021", "033"}) {
    SetUp();
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 2;
    Hooks.CargaDatosManoRed = [] { PonEnManos(kCuatroDobles); };
    std::vector<int> cerrados;
    Hooks.RechazaMensajeRed = [&](vb::Integer o, const QString&) { cerrados.push_back(o); };
    int pasadasDecision = -1;
    alEsperar = [&] {
      if (ManoRecibida.isEmpty()) ManoRecibida = QStringLiteral("007");
      if (EsperaJugadaRemota && pasadasDecision < 0) {
        Encola(QString::fromLatin1(extravio));
        Encola(QStringLiteral("050"));
        pasadasDecision = pasadas;
      } else if (!EsperaJugadaRemota && pasadasDecision >= 0 && ColaRed.isEmpty() && JugadorSalida == 0) {
        Encola(QStringLiteral("012"));  // the leader
      }
    };
    ReparteFichas();
    EXPECT_TRUE(cajas.empty()) << extravio << ": the hand is kept";
    EXPECT_EQ(JugadorSalida, 2) << extravio;
    EXPECT_TRUE(cerrados.empty()) << extravio;
    EXPECT_TRUE(ColaRed.isEmpty()) << extravio;
    // Queued during the first pass, the decision ends the wait at the next look.
    EXPECT_EQ(avisos.filter(QStringLiteral("debe decidir")).size(), 2) << extravio;
  }
}

// A Cliente offers the return of a hand as its Administrador dealt it: under
// "Jugador con N dobles" as it stood when the deal was sent. A header sent
// after the deal waits behind it in the queue and applies only once the
// deal is dealt, so the Cliente waits for a decision exactly when one comes.
TEST_F(Devolucion, AClienteOffersTheReturnUnderTheRuleItsAdministradorDealtBy) {
  struct Caso {
    vb::Integer alRepartir, despues;
    bool decide;
  };
  for (const Caso c : {Caso{2, 1, true}, Caso{1, 2, false}}) {
    SetUp();
    SCOPED_TRACE(c.alRepartir);
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 2;
    JugadorConNDobles = c.alRepartir;
    // The network's part: a header at the front applies; here it carries just the rule.
    Hooks.AtiendeColaRed = [] {
      while (ColaRed.EmpiezaPor(QStringLiteral("11"))) {
        JugadorConNDobles = static_cast<vb::Integer>(ColaRed.Frente()->Datos.toInt());
        ColaRed.QuitaFrente();
      }
      return true;
    };
    Encola(QStringLiteral("12007"));
    Encola(QStringLiteral("11") + QString::number(c.despues));
    int cargados = 0;
    vb::Integer reglaAlCargar = 0;
    Hooks.CargaDatosManoRed = [&] {
      ++cargados;
      reglaAlCargar = JugadorConNDobles;
      PonEnManos(kCuatroDobles);
    };
    bool decidido = false;
    alEsperar = [&] {
      if (!ColaRed.isEmpty() || cargados == 0) return;
      if (EsperaJugadaRemota && !decidido) {
        Encola(QStringLiteral("050"));
        decidido = true;
      } else if (!EsperaJugadaRemota && (decidido || !c.decide)) {
        Encola(QStringLiteral("012"));  // the leader
      }
    };
    ReparteFichas();
    EXPECT_EQ(reglaAlCargar, c.alRepartir) << "the header waits behind the deal";
    EXPECT_EQ(decidido, c.decide);
    EXPECT_EQ(avisos.filter(QStringLiteral("debe decidir")).isEmpty(), !c.decide);
    EXPECT_EQ(JugadorSalida, 2);
    EXPECT_EQ(JugadorConNDobles, c.despues) << "the header applies once the deal is dealt";
  }
}

}  // namespace
