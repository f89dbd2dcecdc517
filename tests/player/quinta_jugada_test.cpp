#include "codigos_analisis.h"
#include "criterios.h"
#include "quinta_jugada.h"
#include "referencia.h"
#include "turno.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

using vb::Integer;

Integer F(int a, int b) { return HallaIndiceFicha(static_cast<Integer>(a), static_cast<Integer>(b)); }

// Seat 4 in turn at play 9, seat 1 next, seat 2 its partner, seat 3 the
// partner of the next seat. Knowledge starts empty: a test says who holds
// or may hold what, and how many tiles each seat has.
class Posicion : public TurnoTest {
 protected:
  static constexpr int c = 1;

  void SetUp() override {
    TurnoTest::SetUp();
    JugadorEnTurno = 4;
    SiguienteEnTurno = 1;
    CompaneroEnTurno = 3;
    NumeroJugada = 9;
    NivelDelJuego(4) = 100;
    for (int p = 1; p <= 4; ++p) FichasEnMano(p) = 3;
    Candidata(6, 2, 5);
  }

  // Candidate A-B studied with V at the other end.
  static void Candidata(int a, int b, int v) {
    FichaAnalizadaA = static_cast<Integer>(a);
    FichaAnalizadaB = static_cast<Integer>(b);
    ValorOtroExtremo = static_cast<Integer>(v);
    FichaNoDoble = vb::toBool(a != b);
    FichaDoble = vb::toBool(a == b);
  }
  static void Salida(int a, int b) {
    Jugadas(1).ValorA = static_cast<Integer>(a);
    Jugadas(1).ValorB = static_cast<Integer>(b);
  }
  static void Sabe(int p, Integer t, int valor) { Conocimiento(p, t) = static_cast<Integer>(valor); }
  static void Mano(int p, int n) { FichasEnMano(p) = static_cast<Integer>(n); }
  static int K(crit::Criterio k) { return CriteriosJugada(c, k); }
  std::vector<int> Codigos() const {
    std::vector<int> v;
    for (const Codigo& k : codigos) v.push_back(k[0]);
    return v;
  }
};

// ---- The closing estimate ----

// A tile two seats may hold goes to each by its share: seat 1 has 2 unknown
// tiles among 4 possible (50), seat 3 one among 4 (25): 6-6 splits 8 and 4.
TEST_F(Posicion, EstimateSplitsATileByTheShares) {
  for (Integer t : {F(6, 6), F(0, 0), F(1, 0), F(2, 0)}) Sabe(1, t, 2);
  for (Integer t : {F(6, 6), F(3, 0), F(4, 0), F(5, 0)}) Sabe(3, t, 2);
  Mano(1, 2);
  Mano(3, 1);
  Sabe(4, F(6, 1), 3);  // the seat's own: 7 pips
  Mano(4, 1);
  Mano(2, 0);
  EstimaPuntosCierre(c);
  EXPECT_FLOAT_EQ(PuntosJugador(1), 8 + 0 + 1 + 2);
  EXPECT_FLOAT_EQ(PuntosJugador(3), 4 + 3 + 4 + 5);
  EXPECT_FLOAT_EQ(PuntosJugador(4), 7);
  EXPECT_FLOAT_EQ(PuntosPareja(1), 7);
  EXPECT_FLOAT_EQ(PuntosPareja(2), 27);
  EXPECT_EQ(EstimacionCandidato(c, 1), 7);
  EXPECT_EQ(EstimacionCandidato(c, 2), 27);
  EXPECT_EQ(DiferenciaCierre, 20);
}

// A marked tile that a seat surely holds leaves its hand: no pips, one
// tile fewer to place among its possible ones.
TEST_F(Posicion, AMarkedTileLeavesItsHolder) {
  Mano(1, 2);
  Sabe(1, F(6, 6), 3);
  Sabe(1, F(5, 0), 2);
  Sabe(1, F(4, 0), 2);
  FichasJugadasAlCierre(F(6, 6)) = vb::True;
  EstimaPuntosCierre(0);
  // One unknown tile among two possible: share 50, but each tile is the seat's alone.
  EXPECT_FLOAT_EQ(PuntosJugador(1), 9);
}

// The halves go to the even number: seats 1 and 2 split 5-0 equally.
TEST_F(Posicion, SideEstimatesRoundHalvesToEven) {
  Mano(1, 2);
  Mano(2, 2);
  Sabe(1, F(6, 4), 3);  // 10
  Sabe(2, F(6, 5), 3);  // 11
  Sabe(1, F(5, 0), 2);
  Sabe(2, F(5, 0), 2);
  EstimaPuntosCierre(c);
  EXPECT_FLOAT_EQ(PuntosJugador(1), 12.5f);
  EXPECT_FLOAT_EQ(PuntosJugador(2), 13.5f);
  EXPECT_FLOAT_EQ(PuntosPareja(2), 12);
  EXPECT_FLOAT_EQ(PuntosPareja(1), 14);
}

// A seat whose tiles are all known, yet left able to hold another tile:
// that tile adds nothing, and nothing is ever infinite or undefined.
TEST_F(Posicion, ATileOnlyFullyKnownSeatsMayHoldAddsNothing) {
  Mano(1, 1);
  Sabe(1, F(3, 3), 3);
  Sabe(1, F(6, 6), 2);
  Mano(3, 1);
  Sabe(3, F(2, 2), 3);
  Sabe(3, F(6, 6), 2);
  EstimaPuntosCierre(c);
  for (int p = 0; p <= 4; ++p) EXPECT_TRUE(std::isfinite(PuntosJugador(p))) << p;
  EXPECT_FLOAT_EQ(PuntosJugador(1), 6);
  EXPECT_FLOAT_EQ(PuntosJugador(3), 4);
  EXPECT_EQ(EstimacionCandidato(c, 2), 10);
}

struct CasoMargen {
  int nuestros, suyos, margen;
  bool favorable;
  int diferencia;
};

// 30 against 40 with a margin of 10 %: 7 points of margin, 40 - 7 >= 30.
TEST_F(Posicion, TheCloseFavoursTheSideByTheMargin) {
  // Known tiles of the given pips: seat 4 ours, seat 1 theirs.
  const auto pon = [](int p, int pips) {
    for (Integer t = 28; t >= 1 && pips > 0; --t) {
      const int v = HallaCaraMayor(t) + HallaCaraMenor(t);
      if (v <= pips && Conocimiento(1, t) == 0 && Conocimiento(4, t) == 0) {
        Conocimiento(p, t) = 3;
        pips -= v;
      }
    }
  };
  for (const CasoMargen& k : {CasoMargen{30, 40, 10, true, 10}, CasoMargen{34, 40, 10, false, 6},
                              CasoMargen{40, 30, 0, false, -10}, CasoMargen{30, 30, 0, true, 0}}) {
    Conocimiento.fill(0);
    pon(4, k.nuestros);
    pon(1, k.suyos);
    MargenEstimacion = static_cast<Integer>(k.margen);
    EstimaPuntosCierre(c);
    EXPECT_EQ(CierreFavorable != 0, k.favorable) << k.nuestros << " v " << k.suyos;
    EXPECT_EQ(DiferenciaCierre, k.diferencia) << k.nuestros << " v " << k.suyos;
  }
}

struct CasoPuerta {
  int nivel, caracter, dado;
  bool favorable;
};

// Weak cautious seats drop the flag on the hand's die.
TEST_F(Posicion, WeakCautiousSeatsSometimesDistrustTheEstimate) {
  Sabe(1, F(6, 6), 3);
  for (const CasoPuerta& k : {CasoPuerta{49, 1, 50, false}, CasoPuerta{49, 1, 51, true}, CasoPuerta{49, 2, 20, false},
                              CasoPuerta{49, 2, 21, true}, CasoPuerta{49, 3, 0, true}, CasoPuerta{50, 1, 0, true}}) {
    NivelDelJuego(4) = static_cast<Integer>(k.nivel);
    CaracterDelJugador(4) = static_cast<Integer>(k.caracter);
    DadoMano = static_cast<Integer>(k.dado);
    EstimaPuntosCierre(c);
    EXPECT_EQ(CierreFavorable != 0, k.favorable) << k.nivel << " " << k.caracter << " " << k.dado;
  }
}

// Every seat for itself: only the rivals named count; candidate 0 writes no row.
TEST_F(Posicion, IndividualCountsTheNamedRivalsOnly) {
  ModoDeJuego = 2;
  NumeroJugadores = 3;
  EstadoDelJugador(2) = 2;
  OrdenRivales(1) = 3;
  OrdenRivales(2) = 1;
  Sabe(1, F(6, 5), 3);  // 11
  Sabe(3, F(4, 4), 3);  // 8
  Sabe(4, F(2, 1), 3);  // 3
  Sabe(2, F(6, 6), 3);  // not a rival
  EstimacionCandidato(c, 1) = 77;
  EstimaPuntosCierre(0);
  EXPECT_EQ(EstimacionCandidato(c, 1), 77);
  EXPECT_EQ(DiferenciaCierre, 8 - 3);
  EXPECT_TRUE(CierreFavorable != 0);
  EstimaPuntosCierre(c);
  EXPECT_EQ(EstimacionCandidato(c, 1), 3);
  EXPECT_EQ(EstimacionCandidato(c, 2), 19);
}

// ---- Reference suits ----

TEST_F(Posicion, ReferenceSuitsAreTheSidesShownBestSuits) {
  Salida(3, 4);
  // Ours: fives opened twice, then threes never opened but the lead's face.
  OrdenPalosPareja(1, 1) = 5;
  OrdenPalosPareja(1, 2) = 3;
  PuntosPalo(4, 5) = 10;
  PuntosPalo(2, 3) = 4;
  PalosAbiertosPareja(1, 5) = 2;
  PalosAbiertos(4, 5) = 1;
  JugadorReferencia = 4;
  HallaPalosReferencia();
  EXPECT_EQ(PalosReferencia(1), 5);
  EXPECT_EQ(PalosReferencia(2), 3);
  // Leading the pair, the seat takes no suit it never opened itself.
  LiderPareja = 4;
  PalosAbiertos(4, 5) = 0;
  HallaPalosReferencia();
  EXPECT_EQ(PalosReferencia(1), 99);
  EXPECT_EQ(PalosReferencia(2), 99);
  // A rival: its pair's ranking; the leader's rule is not its own.
  OrdenPalosPareja(2, 1) = 6;
  OrdenPalosPareja(2, 2) = 0;
  PuntosPalo(3, 6) = 5;
  PalosAbiertosPareja(2, 6) = 3;
  PuntosPalo(1, 0) = 2;
  JugadorReferencia = 1;
  HallaPalosReferencia();
  EXPECT_EQ(PalosReferencia(1), 6);
  EXPECT_EQ(PalosReferencia(2), 99);  // opened fewer than twice, not the lead
}

TEST_F(Posicion, IndividualReferenceSuitsUseTheSeatsOwnTables) {
  ModoDeJuego = 2;
  Salida(1, 3);
  OrdenPalosJugador(4, 1) = 2;
  OrdenPalosJugador(4, 2) = 1;
  PuntosPalo(4, 2) = 3;
  PuntosPalo(4, 1) = 3;
  PalosAbiertos(4, 2) = 2;
  PalosAbiertos(4, 1) = 0;  // a face of the lead, but never opened, and the seat holds the fewest
  JugadorMenosFichas = 4;
  JugadorReferencia = 4;
  HallaPalosReferencia();
  EXPECT_EQ(PalosReferencia(1), 2);
  EXPECT_EQ(PalosReferencia(2), 99);
}

// ---- The double-key walk: 6-2 leaves 2 open, 5 at the other end; the key is 2-5 ----

struct CasoLlave {
  std::string nombre;
  std::function<void()> prepara;
  bool hayGanador, cierrePosible, incierto;
  int jugadorLlave, fichaGanadora;
};

TEST_F(Posicion, TheDoubleKeyWalkEndsAtTheRightSeat) {
  const Integer llave = F(2, 5);
  const std::vector<CasoLlave> casos = {
      {"nobody holds anything: every seat visited", [] {}, false, true, false, 0, 0},
      {"seat 2 surely holds the key, its last tile unknown", [&] { Sabe(2, llave, 3); }, false, true, false, 2, 0},
      {"seat 2 surely holds the key and it is its known last tile",
       [&] {
         Sabe(2, llave, 3);
         UltimaFichaConocida(2) = llave;
       },
       true, true, false, 2, llave},
      {"the seat in turn holds the key and one more tile", [&] {
         Sabe(4, llave, 3);
         Mano(4, 2);
       },
       true, true, false, 4, llave},
      {"two one-tile seats may hold the key", [&] {
         Sabe(1, llave, 2);
         Sabe(3, llave, 2);
         Mano(1, 1);
         Mano(3, 1);
       },
       true, false, true, 0, llave},
      {"a seat with more tiles may hold it too: never uncertain", [&] {
         Sabe(1, llave, 2);
         Sabe(3, llave, 2);
         Mano(1, 1);
       },
       false, true, false, 0, 0},
      {"seat 1 surely holds 2-2, last tile unknown: marked, the walk goes on to seat 2",
       [&] {
         Sabe(1, F(2, 2), 3);
         Sabe(2, llave, 3);
       },
       false, true, false, 2, 0},
      {"seat 1 goes out with 5-5", [&] {
         Sabe(1, F(5, 5), 3);
         UltimaFichaConocida(1) = F(5, 5);
       },
       true, true, false, 1, F(5, 5)},
      {"seat 1 may hold a two before any holder of the key: no close", [&] {
         Sabe(1, F(2, 0), 2);
         FichasPosiblesPorPalo(1, 2) = 1;
         Sabe(2, llave, 3);
       },
       false, false, false, 0, 0},
      {"... unless the candidate leaves the key as the last of both numbers", [&] {
         Sabe(1, F(2, 0), 2);
         FichasPosiblesPorPalo(1, 2) = 1;
         Sabe(2, llave, 3);
         DejaFichaCierre = vb::True;
       },
       false, true, false, 2, 0},
      {"a possible holder passed before the stop keeps the close possible", [&] {
         Sabe(1, llave, 2);
         Sabe(2, F(2, 0), 2);
         FichasConocidasPorPalo(2, 2) = 1;
       },
       false, true, false, 0, 0},
  };
  for (const CasoLlave& k : casos) {
    SCOPED_TRACE(k.nombre);
    SetUp();
    k.prepara();
    PaloConsultado = 2;
    AnalizaLlaveDoble();
    EXPECT_EQ(FichaLlave, llave);
    EXPECT_EQ(HayGanador != 0, k.hayGanador);
    EXPECT_EQ(CierrePosible != 0, k.cierrePosible);
    EXPECT_EQ(GanadorIncierto != 0, k.incierto);
    EXPECT_EQ(JugadorLlave, k.jugadorLlave);
    EXPECT_EQ(FichaGanadora, k.fichaGanadora);
    EXPECT_TRUE(FichasJugadasAlCierre(F(6, 2)) != 0);
    EXPECT_TRUE(FichasJugadasAlCierre(llave) != 0);
    TearDown();
  }
}

// ---- The open-face steps ----

TEST_F(Posicion, OpenFaceCriteriaForATileThatIsNotADouble) {
  CondicionAnalisis8 = vb::True;
  PuntasIguales = vb::True;
  CondicionAnalisis4 = vb::True;
  LiderPareja = 4;
  JugadorMenosFichas = 4;
  Mano(4, 2);
  CaraLibre(c);
  EXPECT_EQ(K(crit::DominaPaloLibre), 50);
  EXPECT_EQ(K(crit::PuntasIguales), 40);
  EXPECT_EQ(K(crit::GuardaFirmePaloLibre), 20);
  EXPECT_EQ(K(crit::GanaLaMano), 600);
  EXPECT_EQ(Codigos(), std::vector<int>{cod::OpcionCubreYAbre});
  // Not the leader, three tiles of which only two carry B: the small values, no 104.
  SetUp();
  CondicionAnalisis8 = PuntasIguales = CondicionAnalisis4 = vb::True;
  LiderPareja = 2;
  JugadorMenosFichas = 4;
  FichasConocidasPorPalo(4, 2) = 2;
  CaraLibre(c);
  EXPECT_EQ(K(crit::DominaPaloLibre), 15);
  EXPECT_EQ(K(crit::PuntasIguales), 12);
  EXPECT_EQ(K(crit::GuardaFirmePaloLibre), 4);
  EXPECT_EQ(K(crit::GanaLaMano), 0);
}

// Both ends would show B, which the partner, holding the fewest, lacks.
TEST_F(Posicion, SquaringASuitThePartnerLacks) {
  Candidata(6, 2, 2);
  PalosSinFichas(2, 2) = vb::True;
  JugadorMenosFichas = 2;
  CaraLibre(c);
  EXPECT_EQ(K(crit::CompaneroManoSinPaloLibre), -50);
  SetUp();
  ModoDeJuego = 2;
  Candidata(6, 2, 2);
  PalosSinFichas(2, 2) = vb::True;
  JugadorMenosFichas = 2;
  CaraLibre(c);
  EXPECT_EQ(K(crit::CompaneroManoSinPaloLibre), 0);
  EXPECT_EQ(Codigos(), std::vector<int>{cod::OpcionCubreYAbre});
}

// A double that keeps 3-5 playable for the partner's last tile.
TEST_F(Posicion, ADoubleThatKeepsBothEndsForThePartner) {
  struct Caso {
    int siguiente;
    bool marcado, vale;
  };
  for (const Caso k : {Caso{4, false, true}, Caso{1, false, false}, Caso{1, true, true}}) {
    SetUp();
    Candidata(3, 3, 5);
    ExtremosCarro(1) = 3;
    ExtremosCarro(2) = 5;
    Mano(2, 1);
    UltimaFichaConocida(2) = F(3, 5);
    Mano(1, k.siguiente);
    TieneUltimaDelPalo(1) = vb::toBool(k.marcado);
    CaraLibre(c);
    EXPECT_EQ(K(crit::DobleParaUltimaCompanero), k.vale ? 400 : 0) << k.siguiente << k.marcado;
    EXPECT_EQ(Codigos(), k.vale ? std::vector<int>{cod::OpcionDobleParaUltimaCompanero} : std::vector<int>{});
    EXPECT_EQ(K(crit::DominaPaloLibre), 0);
  }
}

// ---- Giving entry to a double key ----

TEST_F(Posicion, DoubleKeyValues) {
  const Integer llave = F(2, 5);
  DejaFichaCierre = vb::True;
  // Level 85: nothing.
  NivelDelJuego(4) = 85;
  Sabe(4, llave, 3);
  Mano(4, 2);
  EntradaLlaveDoble(c);
  EXPECT_TRUE(Codigos().empty());
  // Level 86: the seat in turn lays the key with its last tile but one and goes out.
  NivelDelJuego(4) = 86;
  EntradaLlaveDoble(c);
  EXPECT_EQ(K(crit::LlaveDoble), 700);
  EXPECT_EQ(K(crit::JugadorLlave), 4);
  EXPECT_EQ(K(crit::HayGanadorLlave), -1);
  EXPECT_EQ(K(crit::FichaGanadoraLlave), llave);
  EXPECT_EQ(Codigos(), std::vector<int>{cod::OpcionLlaveDoble});
}

TEST_F(Posicion, DoubleKeyLaidByASeatWithMoreTilesValuesTheClose) {
  const Integer llave = F(2, 5);
  for (int jugador : {1, 2}) {
    SetUp();
    DejaFichaCierre = vb::True;
    Sabe(jugador, llave, 3);
    Sabe(4, F(6, 6), 3);  // ours: 12 pips; theirs nothing known
    MargenEstimacion = 0;
    EntradaLlaveDoble(c);
    EXPECT_EQ(K(crit::JugadorLlave), jugador);
    EXPECT_EQ(K(crit::LlaveCierraMano), -1);
    // The close is against us by 12; the partner laying it earns no 170.
    EXPECT_EQ(K(crit::LlaveDoble), jugador == 2 ? -60 : -(60 + 170)) << jugador;
    EXPECT_EQ(EstimacionCandidato(c, 1), 12);
  }
}

TEST_F(Posicion, DoubleKeyWhoseWinnerIsUncertain) {
  const Integer llave = F(2, 5);
  DejaFichaCierre = vb::True;
  Sabe(1, llave, 2);
  Sabe(2, llave, 2);
  Mano(1, 1);
  Mano(2, 1);
  EntradaLlaveDoble(c);
  EXPECT_EQ(K(crit::LlaveDoble), 350 - 300);
  EXPECT_EQ(K(crit::GanadorInciertoLlave), -1);
  EXPECT_EQ(K(crit::JugadorLlave), 0);
  // Every seat for itself, the opposite seat the only possible holder: -350.
  SetUp();
  ModoDeJuego = 2;
  DejaFichaCierre = vb::True;
  Sabe(2, llave, 2);
  Mano(2, 1);
  EntradaLlaveDoble(c);
  EXPECT_EQ(K(crit::LlaveDoble), -350);
}

// ---- Letting a seat lay its last tile: 6-2 leaves 2 open, 5 at the other end ----

struct CasoUltima {
  std::string nombre;
  std::function<void()> prepara;
  int valor, jugador, tipo;
  bool codigo;
};

TEST_F(Posicion, WhoCouldLayItsLastTileOnTheOpenFace) {
  const std::vector<CasoUltima> casos = {
      {"the next seat's known last tile 2-6", [] {
         Mano(1, 1);
         UltimaFichaConocida(1) = F(2, 6);
       },
       -500, 1, 0, true},
      {"the next seat's known last tile is the key 2-5", [] {
         Mano(1, 1);
         UltimaFichaConocida(1) = F(2, 5);
       },
       -500, 1, 2, true},
      {"B = V = 2 and the partner's last tile 2-1, the next seat with three tiles", [] {
         Candidata(6, 2, 2);
         Mano(2, 1);
         UltimaFichaConocida(2) = F(2, 1);
       },
       600, 2, 1, true},
      {"the partner's tile carries B but the next seat may still answer on 2", [] {
         Mano(2, 1);
         UltimaFichaConocida(2) = F(2, 1);
       },
       0, 0, 0, false},
      {"the partner's, the next seat void in 2", [] {
         Mano(2, 1);
         UltimaFichaConocida(2) = F(2, 1);
         PalosSinFichas(1, 2) = vb::True;
       },
       600, 2, 3, true},
      {"the next seat goes out first on the other end", [] {
         Candidata(6, 4, 2);
         Mano(2, 1);
         UltimaFichaConocida(2) = F(4, 1);
         Mano(1, 1);
         Sabe(1, F(2, 6), 3);
         UltimaFichaConocida(1) = F(2, 6);
       },
       0, 0, 0, false},
      {"seat 3, the next seat and the partner held back on 2", [] {
         Mano(3, 1);
         UltimaFichaConocida(3) = F(2, 0);
         PalosSinFichas(1, 2) = vb::True;
         Sabe(2, F(2, 2), 2);
       },
       -300, 3, 0, true},
      {"a one-tile seat whose every possible tile carries 2", [] {
         Mano(1, 1);
         for (Integer t : {F(2, 0), F(2, 3), F(2, 6)}) Sabe(1, t, 2);
       },
       -500, 1, 4, true},
  };
  for (const CasoUltima& k : casos) {
    SCOPED_TRACE(k.nombre);
    SetUp();
    k.prepara();
    DejaUltimaFicha(c);
    EXPECT_EQ(K(crit::EntradaUltimaFicha), k.valor);
    EXPECT_EQ(K(crit::JugadorEntrada), k.jugador);
    EXPECT_EQ(K(crit::TipoEntrada), k.tipo);
    EXPECT_EQ(Codigos(), k.codigo ? std::vector<int>{cod::OpcionEntradaUltimaFicha} : std::vector<int>{});
    TearDown();
  }
}

// The walk stops at a seat that may answer on 2 itself, before the one-tile seat.
TEST_F(Posicion, TheWalkStopsAtASeatThatMayAnswerFirst) {
  Mano(2, 1);
  for (Integer t : {F(2, 0), F(2, 3), F(2, 6)}) Sabe(2, t, 2);
  Sabe(1, F(2, 4), 2);
  DejaUltimaFicha(c);
  EXPECT_EQ(K(crit::FichasPosiblesEntrada), 0);
  EXPECT_EQ(K(crit::EntradaUltimaFicha), 0);
  SetUp();
  Mano(2, 1);
  for (Integer t : {F(2, 0), F(2, 3), F(2, 6)}) Sabe(2, t, 2);
  DejaUltimaFicha(c);
  EXPECT_EQ(K(crit::FichasPosiblesEntrada), 3);
  EXPECT_EQ(K(crit::TipoEntrada), 4);
  EXPECT_EQ(K(crit::EntradaUltimaFicha), 600);
}

TEST_F(Posicion, NoLastTileStepBelowLevel91OrForADoubleOrADoubleKey) {
  for (int caso = 0; caso < 3; ++caso) {
    SetUp();
    Mano(1, 1);
    UltimaFichaConocida(1) = F(2, 6);
    if (caso == 0) NivelDelJuego(4) = 90;
    if (caso == 1) Candidata(2, 2, 5);
    if (caso == 2) DejaFichaCierre = vb::True;
    DejaUltimaFicha(c);
    EXPECT_EQ(K(crit::EntradaUltimaFicha), 0) << caso;
    EXPECT_TRUE(Codigos().empty()) << caso;
  }
}

}  // namespace
