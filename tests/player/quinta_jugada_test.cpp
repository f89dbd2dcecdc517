/*
 * Tests the steps that weigh a candidate tile from play 9 onward, from the closing-points estimate
 * to hanging a double. The Posicion fixture builds one table position through globals. Each step
 * is called for candidate row c, and the test reads the criteria it set through K and the option
 * codes it pushed through Codigos. Table-driven tests call SetUp before each row and TearDown
 * after it because the globals keep their values between calls. A last test replays a scripted
 * hand and checks the reference suits recorded at each play.
 */
#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "guiones.h"
#include "pasos_rivales.h"
#include "poseedor.h"
#include "quinta_jugada.h"
#include "referencia.h"
#include "turno.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

using vb::Integer;

// Tile index for faces a and b, found through HallaIndiceFicha. The tests write the faces in
// either order, for example F(2, 6) and F(6, 2).
Integer F(int a, int b) { return HallaIndiceFicha(static_cast<Integer>(a), static_cast<Integer>(b)); }

// Seat 4 in turn at play 9, seat 1 next, seat 2 its partner, seat 3 the
// partner of the next seat. Knowledge starts empty: a test says who holds
// or may hold what, and how many tiles each seat has.
class Posicion : public TurnoTest {
 protected:
  // The candidate row that every step below writes its criteria into and that K reads back.
  static constexpr int c = 1;

  // Level 100 clears every level gate the steps check (76, 81, 86, 91, 96). Three tiles per seat
  // means no seat is on its last tile unless a test sets it.
  void SetUp() override {
    TurnoTest::SetUp();
    JugadorEnTurno = 4;
    SiguienteEnTurno = 1;
    CompaneroEnTurno = 3;
    NumeroJugada = 9;
    NivelDelJuego(4) = 100;
    for (int p = 1; p <= 4; ++p) FichasEnMano(p) = 3;
    // The default candidate: 6-2 with 5 at the other end, so 2 is the face left open. Most test
    // headers below assume it.
    Candidata(6, 2, 5);
  }

  // Candidate A-B studied with V at the other end.
  static void Candidata(int a, int b, int v) {
    FichaAnalizadaA = static_cast<Integer>(a);
    FichaAnalizadaB = static_cast<Integer>(b);
    ValorOtroExtremo = static_cast<Integer>(v);
    // FichaNoDoble and FichaDoble are kept as opposites of each other. A call such as Candidata(3,
    // 3, 5) flips both, which is how tests make the candidate a double.
    FichaNoDoble = vb::toBool(a != b);
    FichaDoble = vb::toBool(a == b);
  }
  // Writes the faces of play 1. HallaPalosReferencia reads these as the lead.
  static void Salida(int a, int b) {
    Jugadas(1).ValorA = static_cast<Integer>(a);
    Jugadas(1).ValorB = static_cast<Integer>(b);
  }
  // The tests use value 3 for a seat that surely holds tile t and 2 for a seat that may hold it.
  static void Sabe(int p, Integer t, int valor) { Conocimiento(p, t) = static_cast<Integer>(valor); }
  static void Mano(int p, int n) { FichasEnMano(p) = static_cast<Integer>(n); }
  // Reads criterion k from candidate row c of CriteriosJugada.
  static int K(crit::Criterio k) { return CriteriosJugada(c, k); }
  // Keeps only the first field of each recorded code, the option code, so tests can compare plain
  // lists.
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
  // Seat 1 may hold four tiles and seat 3 four, and both may hold 6-6. Seat 2 has no tiles and
  // seat 4 knows its own.
  for (Integer t : {F(6, 6), F(0, 0), F(1, 0), F(2, 0)}) Sabe(1, t, 2);
  for (Integer t : {F(6, 6), F(3, 0), F(4, 0), F(5, 0)}) Sabe(3, t, 2);
  Mano(1, 2);
  Mano(3, 1);
  Sabe(4, F(6, 1), 3);  // the seat's own: 7 pips
  Mano(4, 1);
  Mano(2, 0);
  EstimaPuntosCierre(c);
  // 6-6 has 12 pips. Shares 50 and 25 split it 8 to 4. The tiles only seat 1 may hold count whole:
  // 0 + 1 + 2. Total 11.
  EXPECT_FLOAT_EQ(PuntosJugador(1), 8 + 0 + 1 + 2);
  EXPECT_FLOAT_EQ(PuntosJugador(3), 4 + 3 + 4 + 5);
  EXPECT_FLOAT_EQ(PuntosJugador(4), 7);
  // The seat's side is seat 4 (7) plus seat 2 (0 tiles). The rivals are 11 + 16 = 27.
  EXPECT_FLOAT_EQ(PuntosPareja(1), 7);
  EXPECT_FLOAT_EQ(PuntosPareja(2), 27);
  // Row 1 of the candidate holds the side's estimate and row 2 the rivals'. DiferenciaCierre is
  // theirs minus ours: 27 - 7 = 20.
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
  // Candidate 0 computes the totals without writing any estimate row. Seat 1 then has 5-0 and 4-0
  // for its single unknown tile, counted 5 + 4 = 9.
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
  // Seat 1 shares 5-0 equally with seat 2, so 2.5 each: 10 + 2.5 = 12.5, and 11 + 2.5 = 13.5.
  EXPECT_FLOAT_EQ(PuntosJugador(1), 12.5f);
  EXPECT_FLOAT_EQ(PuntosJugador(2), 13.5f);
  // The rivals are seats 1 and 3, giving 12.5, rounded to even: 12. The side is seats 4 and 2,
  // giving 13.5, rounded to even: 14.
  EXPECT_FLOAT_EQ(PuntosPareja(2), 12);
  EXPECT_FLOAT_EQ(PuntosPareja(1), 14);
}

// A seat whose tiles are all known, yet left able to hold another tile:
// that tile adds nothing, and nothing is ever infinite or undefined.
TEST_F(Posicion, ATileOnlyFullyKnownSeatsMayHoldAddsNothing) {
  // Seats 1 and 3 each have one tile, already known (3-3 and 2-2). That leaves zero unknown tiles
  // to spread over the 6-6 they may also hold.
  Mano(1, 1);
  Sabe(1, F(3, 3), 3);
  Sabe(1, F(6, 6), 2);
  Mano(3, 1);
  Sabe(3, F(2, 2), 3);
  Sabe(3, F(6, 6), 2);
  EstimaPuntosCierre(c);
  // Both shares in 6-6 are zero. The sum of shares is therefore zero too, and the split must not
  // divide by it. Seat 0 is checked as well.
  for (int p = 0; p <= 4; ++p) EXPECT_TRUE(std::isfinite(PuntosJugador(p))) << p;
  EXPECT_FLOAT_EQ(PuntosJugador(1), 6);
  EXPECT_FLOAT_EQ(PuntosJugador(3), 4);
  // The rivals' row is 6 + 4 = 10, with nothing from 6-6.
  EXPECT_EQ(EstimacionCandidato(c, 2), 10);
}

// Pips for each side, margin in percent, and the expected flag and DiferenciaCierre.
struct CasoMargen {
  int nuestros, suyos, margen;
  bool favorable;
  int diferencia;
};

// 30 against 40 with a margin of 10 %: 7 points of margin, 40 - 7 >= 30.
TEST_F(Posicion, TheCloseFavoursTheSideByTheMargin) {
  // Known tiles of the given pips: seat 4 ours, seat 1 theirs.
  const auto pon = [](int p, int pips) {
    // Greedy fill from index 28 down. It takes any tile not yet known to seats 1 or 4 whose pips
    // still fit the remaining count.
    for (Integer t = 28; t >= 1 && pips > 0; --t) {
      const int v = HallaCaraMayor(t) + HallaCaraMenor(t);
      if (v <= pips && Conocimiento(1, t) == 0 && Conocimiento(4, t) == 0) {
        Conocimiento(p, t) = 3;
        pips -= v;
      }
    }
  };
  // 30 v 40 at 10 %: 40 - 7 = 33 ≥ 30, so favourable. 34 v 40: 33 < 34, so not. With margin 0, 30
  // v 40 fails and 30 v 30 passes. DiferenciaCierre is theirs minus ours in every row.
  for (const CasoMargen& k : {CasoMargen{30, 40, 10, true, 10}, CasoMargen{34, 40, 10, false, 6},
                              CasoMargen{40, 30, 0, false, -10}, CasoMargen{30, 30, 0, true, 0}}) {
    // SetUp does not run between rows, so the knowledge table is cleared by hand.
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
  // Seat 1 surely holds 6-6, so the rivals hold 12 against 0. The estimate is favourable, and only
  // the level, character and die gate can drop it.
  Sabe(1, F(6, 6), 3);
  // Below level 50, character 1 drops the flag for dice up to 50 and character 2 for dice up to
  // 20. Character 3, and level 50, keep it whatever the die.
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
  // ModoDeJuego 2 is every seat for itself. The named rivals are seat 3 first, then seat 1.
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
  // Candidate 0 leaves the preset 77 in place. The difference is taken against the first rival
  // only: seat 3's 8 minus the seat's 3.
  EstimaPuntosCierre(0);
  EXPECT_EQ(EstimacionCandidato(c, 1), 77);
  EXPECT_EQ(DiferenciaCierre, 8 - 3);
  EXPECT_TRUE(CierreFavorable != 0);
  EstimaPuntosCierre(c);
  // With a row given, row 2 sums both named rivals, 11 + 8 = 19. Seat 2's 6-6 counts for nobody.
  EXPECT_EQ(EstimacionCandidato(c, 1), 3);
  EXPECT_EQ(EstimacionCandidato(c, 2), 19);
}

// ---- Reference suits ----

TEST_F(Posicion, ReferenceSuitsAreTheSidesShownBestSuits) {
  // The lead is 3-4.
  Salida(3, 4);
  // Ours: fives opened twice, then threes never opened but the lead's face.
  OrdenPalosPareja(1, 1) = 5;
  OrdenPalosPareja(1, 2) = 3;
  PuntosPalo(4, 5) = 10;
  PuntosPalo(2, 3) = 4;
  PalosAbiertosPareja(1, 5) = 2;
  PalosAbiertos(4, 5) = 1;
  JugadorReferencia = 4;
  // Fives are ranked first and opened twice by the pair. Threes are ranked second and never
  // opened, but they are a face of the lead, so both are kept.
  HallaPalosReferencia();
  EXPECT_EQ(PalosReferencia(1), 5);
  EXPECT_EQ(PalosReferencia(2), 3);
  // Leading the pair, the seat takes no suit it never opened itself.
  LiderPareja = 4;
  PalosAbiertos(4, 5) = 0;
  // As the pair's leader, seat 4 has opened neither suit itself. Both slots fall to 99 despite the
  // lead's face.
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
  // Seat 1 takes the rivals' ranking: six, opened three times, is kept. Blank is neither opened
  // twice nor a face of 3-4.
  HallaPalosReferencia();
  EXPECT_EQ(PalosReferencia(1), 6);
  EXPECT_EQ(PalosReferencia(2), 99);  // opened fewer than twice, not the lead
}

TEST_F(Posicion, IndividualReferenceSuitsUseTheSeatsOwnTables) {
  // Every seat for itself: the reference comes from the seat's own ranking in OrdenPalosJugador.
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
  // Suit 2, opened twice, is kept. Suit 1 is a face of the lead 1-3, yet it is dropped because the
  // seat never opened it and holds the fewest tiles.
  EXPECT_EQ(PalosReferencia(1), 2);
  EXPECT_EQ(PalosReferencia(2), 99);
}

// ---- The double-key walk: 6-2 leaves 2 open, 5 at the other end; the key is 2-5 ----

struct CasoLlave {
  // A case's label, its setup, the flags and key holder AnalizaLlaveDoble should leave, and the
  // winning tile (0 for none).
  std::string nombre;
  std::function<void()> prepara;
  bool hayGanador, cierrePosible, incierto;
  int jugadorLlave, fichaGanadora;
};

TEST_F(Posicion, TheDoubleKeyWalkEndsAtTheRightSeat) {
  // With 6-2 laid on the 6 and 5 at the other end, the key joining both open numbers is 2-5.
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
    // SetUp restores the fixture position before each case, and the matching TearDown at the end
    // releases it, so no case sees another's knowledge.
    SetUp();
    k.prepara();
    // The walk is asked about suit 2, the face the candidate leaves open.
    PaloConsultado = 2;
    AnalizaLlaveDoble();
    EXPECT_EQ(FichaLlave, llave);
    EXPECT_EQ(HayGanador != 0, k.hayGanador);
    EXPECT_EQ(CierrePosible != 0, k.cierrePosible);
    EXPECT_EQ(GanadorIncierto != 0, k.incierto);
    EXPECT_EQ(JugadorLlave, k.jugadorLlave);
    EXPECT_EQ(FichaGanadora, k.fichaGanadora);
    // Both the candidate and the key are marked as played by the close in every case, whatever the
    // walk finds.
    EXPECT_TRUE(FichasJugadasAlCierre(F(6, 2)) != 0);
    EXPECT_TRUE(FichasJugadasAlCierre(llave) != 0);
    TearDown();
  }
}

// ---- The open-face steps ----

TEST_F(Posicion, OpenFaceCriteriaForATileThatIsNotADouble) {
  // Fewest tiles, pair's leader and two tiles in hand give the full values and the 600 for winning
  // the hand. The step pushes one OpcionCubreYAbre code.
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
  // A chained assignment sets all three conditions true again after SetUp.
  CondicionAnalisis8 = PuntasIguales = CondicionAnalisis4 = vb::True;
  LiderPareja = 2;
  JugadorMenosFichas = 4;
  // The partner leads the pair, the seat keeps its three tiles from SetUp, and two of them are
  // known to carry 2.
  FichasConocidasPorPalo(4, 2) = 2;
  CaraLibre(c);
  EXPECT_EQ(K(crit::DominaPaloLibre), 15);
  EXPECT_EQ(K(crit::PuntasIguales), 12);
  EXPECT_EQ(K(crit::GuardaFirmePaloLibre), 4);
  // In that case only the smaller values are written, and the hand-winning criterion stays 0.
  EXPECT_EQ(K(crit::GanaLaMano), 0);
}

// Both ends would show B, which the partner, holding the fewest, lacks.
TEST_F(Posicion, SquaringASuitThePartnerLacks) {
  // The candidate 6-2 with 2 at the other end leaves 2 at both ends.
  Candidata(6, 2, 2);
  PalosSinFichas(2, 2) = vb::True;
  JugadorMenosFichas = 2;
  CaraLibre(c);
  // The partner lacks 2 and holds the fewest tiles, so this position scores -50.
  EXPECT_EQ(K(crit::CompaneroManoSinPaloLibre), -50);
  SetUp();
  ModoDeJuego = 2;
  Candidata(6, 2, 2);
  PalosSinFichas(2, 2) = vb::True;
  JugadorMenosFichas = 2;
  CaraLibre(c);
  // Every seat for itself, so there is no partner to weigh: 0. The OpcionCubreYAbre code is still
  // pushed.
  EXPECT_EQ(K(crit::CompaneroManoSinPaloLibre), 0);
  EXPECT_EQ(Codigos(), std::vector<int>{cod::OpcionCubreYAbre});
}

// A double that keeps 3-5 playable for the partner's last tile.
TEST_F(Posicion, ADoubleThatKeepsBothEndsForThePartner) {
  // The next seat's tile count, whether it is marked as having the last of the suit, and whether
  // the double is worth 400.
  struct Caso {
    int siguiente;
    bool marcado, vale;
  };
  for (const Caso k : {Caso{4, false, true}, Caso{1, false, false}, Caso{1, true, true}}) {
    SetUp();
    Candidata(3, 3, 5);
    // The ends are 3 and 5, and the partner's known last tile is 3-5. Laying 3-3 leaves both
    // numbers open for it.
    ExtremosCarro(1) = 3;
    ExtremosCarro(2) = 5;
    Mano(2, 1);
    UltimaFichaConocida(2) = F(3, 5);
    Mano(1, k.siguiente);
    TieneUltimaDelPalo(1) = vb::toBool(k.marcado);
    CaraLibre(c);
    // The next seat at four tiles, or marked through TieneUltimaDelPalo, lets the double count
    // 400. At one unmarked tile it is 0.
    EXPECT_EQ(K(crit::DobleParaUltimaCompanero), k.vale ? 400 : 0) << k.siguiente << k.marcado;
    EXPECT_EQ(Codigos(), k.vale ? std::vector<int>{cod::OpcionDobleParaUltimaCompanero} : std::vector<int>{});
    // DominaPaloLibre stays 0 in all three rows.
    EXPECT_EQ(K(crit::DominaPaloLibre), 0);
  }
}

// ---- Giving entry to a double key ----

TEST_F(Posicion, DoubleKeyValues) {
  const Integer llave = F(2, 5);
  // Each case here sets DejaFichaCierre before calling EntradaLlaveDoble.
  DejaFichaCierre = vb::True;
  // Level 85: nothing.
  NivelDelJuego(4) = 85;
  Sabe(4, llave, 3);
  Mano(4, 2);
  EntradaLlaveDoble(c);
  // The seat surely holds 2-5 and one other tile, but level 85 is below the step's gate, so no
  // code is pushed.
  EXPECT_TRUE(Codigos().empty());
  // Level 86: the seat in turn lays the key with its last tile but one and goes out.
  NivelDelJuego(4) = 86;
  EntradaLlaveDoble(c);
  EXPECT_EQ(K(crit::LlaveDoble), 700);
  EXPECT_EQ(K(crit::JugadorLlave), 4);
  // The true flags here read -1. The winning tile is the key itself.
  EXPECT_EQ(K(crit::HayGanadorLlave), -1);
  EXPECT_EQ(K(crit::FichaGanadoraLlave), llave);
  EXPECT_EQ(Codigos(), std::vector<int>{cod::OpcionLlaveDoble});
}

TEST_F(Posicion, DoubleKeyLaidByASeatWithMoreTilesValuesTheClose) {
  const Integer llave = F(2, 5);
  for (int jugador : {1, 2}) {
    SetUp();
    DejaFichaCierre = vb::True;
    // The key holder keeps the three tiles from SetUp, so it does not go out on the key. The value
    // then comes from the close estimate.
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
  // Seats 1 and 2 each have one tile and may hold the key, so the winner is uncertain and no seat
  // is named. The value is 350 - 300 = 50.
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
  // Every seat for itself, with only seat 2 as a possible holder, gives -350.
  EXPECT_EQ(K(crit::LlaveDoble), -350);
}

// ---- Letting a seat lay its last tile: 6-2 leaves 2 open, 5 at the other end ----

struct CasoUltima {
  // A case's label, its setup, and the expected value, seat and entry type. The last field is
  // whether the step pushes OpcionEntradaUltimaFicha.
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
  // Seat 1 may hold 2-4 and answers on the 2 before seat 2. The walk stops there with no possible
  // tiles counted and no value.
  Sabe(1, F(2, 4), 2);
  DejaUltimaFicha(c);
  EXPECT_EQ(K(crit::FichasPosiblesEntrada), 0);
  EXPECT_EQ(K(crit::EntradaUltimaFicha), 0);
  SetUp();
  Mano(2, 1);
  for (Integer t : {F(2, 0), F(2, 3), F(2, 6)}) Sabe(2, t, 2);
  DejaUltimaFicha(c);
  // Without that, seat 2's three possible tiles all carry 2, giving type 4 worth 600.
  EXPECT_EQ(K(crit::FichasPosiblesEntrada), 3);
  EXPECT_EQ(K(crit::TipoEntrada), 4);
  EXPECT_EQ(K(crit::EntradaUltimaFicha), 600);
}

TEST_F(Posicion, NoLastTileStepBelowLevel91OrForADoubleOrADoubleKey) {
  for (int caso = 0; caso < 3; ++caso) {
    SetUp();
    Mano(1, 1);
    UltimaFichaConocida(1) = F(2, 6);
    // Case 0 drops the level to 90, case 1 makes the candidate the double 2-2, and case 2 marks a
    // double key left. Each one alone suppresses the step.
    if (caso == 0) NivelDelJuego(4) = 90;
    if (caso == 1) Candidata(2, 2, 5);
    if (caso == 2) DejaFichaCierre = vb::True;
    DejaUltimaFicha(c);
    EXPECT_EQ(K(crit::EntradaUltimaFicha), 0) << caso;
    EXPECT_TRUE(Codigos().empty()) << caso;
  }
}

// ---- Cutting the way of a seat's last tile: 4-1 laid on a 4 ----

struct CasoCorta {
  std::string nombre;
  std::function<void()> prepara;
  // A case's label and setup, and the value and seat expected from CortaUltimaFicha. A nonzero
  // value also means one OpcionCortaUltimaFicha code.
  int valor, jugador;
};

TEST_F(Posicion, CuttingOrOpeningTheWayOfAKnownLastTile) {
  // Two tiles of suit 4 played is the baseline that each setup starts from.
  const auto dos = [] { JugadasPorPalo(4) = 2; };
  const auto siguiente = [dos] {
    dos();
    UltimaFichaConocida(1) = F(4, 6);
  };
  const auto companero = [dos] {
    dos();
    UltimaFichaConocida(2) = F(4, 0);
    // The partner's last tile 4-0 is only reachable if the next seat, void in 4, cannot answer
    // first.
    PalosSinFichas(1, 4) = vb::True;
  };
  const auto tercero = [dos] {
    dos();
    UltimaFichaConocida(3) = F(4, 2);
    PalosSinFichas(1, 4) = vb::True;
    PalosSinFichas(2, 4) = vb::True;
  };
  // This replaces the loop's 4-1 candidate with the double 4-4, since each case's setup runs after
  // Candidata(4, 1, 5).
  const auto doble = [] { Candidata(4, 4, 5); };
  const auto individual = [] { ModoDeJuego = 2; };
  const std::vector<CasoCorta> casos = {
      {"level 90", [siguiente] { siguiente(); NivelDelJuego(4) = 90; }, 0, 0},
      {"level 91, the next seat's 4-6", [siguiente] { siguiente(); NivelDelJuego(4) = 91; }, 600, 1},
      {"the double 4-4 leaves the 4 open", [siguiente, doble] { siguiente(); doble(); }, -600, 1},
      {"the partner's, the next seat may still hold a 4", [dos] { dos(); UltimaFichaConocida(2) = F(4, 0); }, 0, 0},
      {"the partner's, the next seat void in 4", companero, -600, 2},
      {"the partner's with a double", [companero, doble] { companero(); doble(); }, 600, 2},
      {"the opposite seat's, every seat for itself", [companero, individual] { companero(); individual(); }, 500, 2},
      {"the same with a double", [companero, individual, doble] { companero(); individual(); doble(); }, -500, 2},
      {"seat 3's, both before it void in 4", tercero, 400, 3},
      {"seat 3's, the partner may hold a 4", [tercero] { tercero(); PalosSinFichas(2, 4) = vb::False; }, 0, 0},
      {"a double kept for the partner: seat 3 still looked at", [companero, doble] {
         companero(); doble();
         CriteriosJugada(c, crit::DobleParaUltimaCompanero) = 400;
         UltimaFichaConocida(3) = F(4, 2);
         PalosSinFichas(2, 4) = vb::True;
       }, -400, 3},
      {"five of suit 4 played", [siguiente] { siguiente(); JugadasPorPalo(4) = 5; }, 0, 0},
      {"four played, 4-4 not among them", [siguiente] { siguiente(); JugadasPorPalo(4) = 4; }, 0, 0},
      {"four played with 4-4", [siguiente] { siguiente(); JugadasPorPalo(4) = 4; DobleCaraUnidaJugado = vb::True; }, 600, 1},
      {"the last mixed tile of 4 with 4-4 out", [siguiente] { siguiente(); CondicionAnalisis1 = vb::True; }, 0, 0},
  };
  for (const CasoCorta& k : casos) {
    SCOPED_TRACE(k.nombre);
    SetUp();
    // The candidate is set before the setup runs, so a setup may replace it.
    Candidata(4, 1, 5);
    k.prepara();
    CortaUltimaFicha(c);
    EXPECT_EQ(K(crit::CortaUltimaFicha), k.valor);
    EXPECT_EQ(K(crit::JugadorCortado), k.jugador);
    EXPECT_EQ(Codigos(), k.valor ? std::vector<int>{cod::OpcionCortaUltimaFicha} : std::vector<int>{});
    TearDown();
  }
}

// ---- Entry for the partner's last tile 6-2, B = 4 ----

TEST_F(Posicion, TheNextSeatMayTurnTheOpenFaceToThePartnersLastTile) {
  for (int modo : {1, 2}) {
    SetUp();
    ModoDeJuego = static_cast<Integer>(modo);
    // The candidate 3-4 with 5 at the other end leaves 4 open. The partner's last tile is 6-2.
    Candidata(3, 4, 5);
    UltimaFichaConocida(2) = F(6, 2);
    Sabe(1, F(4, 6), 3);
    // The next seat surely holds 4-6 and may hold 4-2, and each can turn the open 4 toward the
    // partner's tile.
    Sabe(1, F(4, 2), 2);
    EntradaCompanero(c);
    // Every seat for itself makes the opposite seat a rival, so both values change sign.
    const int signo = modo == 1 ? 1 : -1;
    EXPECT_EQ(K(crit::EntradaCompaneroSegura), 200 * signo);
    EXPECT_EQ(K(crit::EntradaCompaneroPosible), 50 * signo);
    EXPECT_EQ(K(crit::CaraLibreEntrada), 4);
    EXPECT_EQ(K(crit::CaraUltimaCompanero), 2);
    // Both codes are pushed, the sure entry's code first.
    EXPECT_EQ(Codigos(), (std::vector<int>{cod::OpcionEntradaCompaneroSegura, cod::OpcionEntradaCompaneroPosible}));
  }
}

TEST_F(Posicion, PartnerEntryGatesAndAdditions) {
  // Each call restores the position at the given level. The partner's last tile is the double 6-6,
  // which the next seat may reach with 4-6.
  const auto prepara = [this](int nivel) {
    SetUp();
    NivelDelJuego(4) = static_cast<Integer>(nivel);
    Candidata(3, 4, 5);
    UltimaFichaConocida(2) = F(6, 6);
    Sabe(1, F(4, 6), 2);
  };
  // A double last tile: one face only, added once to what is there.
  prepara(96);
  // The value already in the row is added to, not overwritten: 50 + 50 = 100.
  CriteriosJugada(c, crit::EntradaCompaneroPosible) = 50;
  EntradaCompanero(c);
  EXPECT_EQ(K(crit::EntradaCompaneroPosible), 100);
  // A double's two faces are the same, so only 6 is recorded.
  EXPECT_EQ(K(crit::CaraUltimaCompanero), 6);
  EXPECT_EQ(Codigos(), std::vector<int>{cod::OpcionEntradaCompaneroPosible});
  // Level 95, an entry already found, or a next seat down to one tile: nothing.
  for (int caso = 0; caso < 3; ++caso) {
    // Level 95 is below the gate. Case 1 has an entry type already set, and case 2 leaves the next
    // seat with one tile. None of the three writes anything.
    prepara(caso == 0 ? 95 : 100);
    if (caso == 1) CriteriosJugada(c, crit::TipoEntrada) = 1;
    if (caso == 2) Mano(1, 1);
    EntradaCompanero(c);
    EXPECT_EQ(K(crit::EntradaCompaneroPosible), 0) << caso;
    EXPECT_EQ(K(crit::CaraLibreEntrada), 0) << caso;
    EXPECT_TRUE(Codigos().empty()) << caso;
  }
}

// ---- Who keeps the firm tile 2-3 of the open suit ----

struct CasoFirme {
  std::string nombre;
  std::function<void()> prepara;
  int valor, poseedor;
  bool codigo;
};

TEST_F(Posicion, TheHolderOfTheFirmTileValuesTheCandidate) {
  const Integer firme = F(2, 3);
  // Returns a setup that marks seat p as the sure holder of 2-3.
  const auto tiene = [firme](int p) { return [p, firme] { Conocimiento(p, firme) = 3; }; };
  const auto pueden = [firme](std::vector<int> ps) {
    return [ps, firme] { for (int p : ps) Conocimiento(p, firme) = 2; };
  };
  // Wraps a setup with every seat for itself and the rivals ranked in seat order 1, 2, 3.
  const auto solo = [](std::function<void()> f) {
    return [f] {
      ModoDeJuego = 2;
      OrdenRivales(1) = 1;
      OrdenRivales(2) = 2;
      OrdenRivales(3) = 3;
      f();
    };
  };
  const std::vector<CasoFirme> casos = {
      {"the seat itself, not the pair's leader", tiene(4), 25, 4, false},
      {"the seat itself, the pair's leader", [tiene] { tiene(4)(); LiderPareja = 4; }, 80, 4, false},
      {"the partner", tiene(2), 45, 2, true},
      {"the partner leading the pair", [tiene] { tiene(2)(); LiderPareja = 2; }, 80, 2, true},
      {"the rivals' leader", tiene(1), -60, 1, true},
      {"the rivals' leader's partner", tiene(3), -20, 3, true},
      {"nobody known, three may hold it", pueden({1, 2, 3}), 0, 0, true},
      {"nobody known, two may hold it", pueden({1, 3}), 0, 0, true},
      {"nobody known, one may hold it", pueden({1}), 0, 0, false},
      {"alone: the seat itself", solo(tiene(4)), 80, 4, false},
      {"alone: the first rival", solo(tiene(1)), -80, 1, false},
      {"alone: the second rival", solo(tiene(2)), -60, 2, false},
      {"alone: the third rival", solo(tiene(3)), -40, 3, false},
      {"alone: nobody known", solo(pueden({1, 2, 3})), 0, 0, false},
      {"alone, three seats: nobody known", solo([pueden] { OrdenRivales(3) = 0; pueden({1, 2})(); }), 0, 0, false},
  };
  for (const CasoFirme& k : casos) {
    SCOPED_TRACE(k.nombre);
    SetUp();
    // Seat 1 leads the rivals, and the open face's tile is the firm 2-3.
    LiderContrarios = 1;
    CondicionAnalisis5 = vb::True;
    FichaCaraLibre = firme;
    k.prepara();
    FirmePaloLibre(c);
    EXPECT_EQ(K(crit::QuedaFirme), k.valor);
    EXPECT_EQ(K(crit::PoseedorFirme), k.poseedor);
    EXPECT_EQ(Codigos(), k.codigo ? std::vector<int>{cod::OpcionQuedaFirme} : std::vector<int>{});
    TearDown();
  }
}

TEST_F(Posicion, TheFirmTileIsNotLookedForBelowLevel76OrAfterAnEntry) {
  for (int caso = 0; caso < 5; ++caso) {
    SetUp();
    // Naming the holder clears PoseedorFicha first: left alone, nobody looked.
    PoseedorFicha = 9;
    LiderContrarios = 1;
    CondicionAnalisis4 = vb::True;
    FichaCaraLibre = F(2, 3);
    Sabe(1, F(2, 3), 3);
    // Case 0 is below level 76. Case 1 already has a last-tile entry valued, case 2 leaves a
    // double key, and case 3 clears the condition. Only case 4 runs, giving -60 for seat 1.
    NivelDelJuego(4) = caso == 0 ? 75 : 76;
    if (caso == 1) CriteriosJugada(c, crit::EntradaUltimaFicha) = 600;
    if (caso == 2) DejaFichaCierre = vb::True;
    if (caso == 3) CondicionAnalisis4 = vb::False;
    FirmePaloLibre(c);
    const bool corre = caso == 4;
    EXPECT_EQ(PoseedorFicha != 9, corre) << caso;
    EXPECT_EQ(K(crit::QuedaFirme), corre ? -60 : 0) << caso;
    EXPECT_EQ(K(crit::PoseedorFirme), corre ? 1 : 0) << caso;
  }
}

// ---- Making a leader pass: B = 2 open, V = 5 at the other end ----

struct CasoLider {
  std::string nombre;
  std::function<void()> prepara;
  // The partner's and rival's pass values, the seat that passes, and the exact codes expected in
  // order.
  int pasa, sinSalida, lider;
  std::vector<int> codigos;
};

TEST_F(Posicion, LeadersLeftWithoutTheOpenSuit) {
  // Sets the partner as the pair's leader, void in 2 and holding the fewest tiles.
  const auto propio = [] {
    LiderPareja = 2;
    PalosSinFichas(2, 2) = vb::True;
    JugadorMenosFichas = 2;
  };
  const auto rival = [](int p) {
    return [p] {
      LiderContrarios = static_cast<Integer>(p);
      JugadorMenosFichas = static_cast<Integer>(p);
      PalosSinFichas(p, 2) = vb::True;
    };
  };
  const auto sinV = [](int p) { return [p] { PalosSinFichas(p, 5) = vb::True; }; };
  // Chains two setups into one, run in order.
  const auto y = [](std::function<void()> a, std::function<void()> b) { return [a, b] { a(); b(); }; };
  const std::vector<CasoLider> casos = {
      {"the partner leads, lacks 2 and holds the fewest", propio, -40, 0, 2, {cod::OpcionCompaneroLiderPasa}},
      {"the partner leads, someone else holds the fewest", [propio] { propio(); JugadorMenosFichas = 4; },
       -20, 0, 2, {cod::OpcionCompaneroLiderPasa}},
      {"the partner, an open face already weighed", [propio] {
         // When an open face, a double key or a next-seat entry is already weighed, the value is
         // written but no code is pushed.
         propio(); CriteriosJugada(c, crit::CompaneroManoSinPaloLibre) = -50; }, -40, 0, 2, {}},
      {"the partner, a double key weighed", [propio] { propio(); CriteriosJugada(c, crit::LlaveDoble) = -60; },
       -40, 0, 2, {}},
      {"the partner, the next seat may lay its last tile", [propio] {
         propio(); CriteriosJugada(c, crit::JugadorEntrada) = 1; }, -40, 0, 2, {}},
      {"the partner surely holds a 5", [propio] { propio(); FichasConocidasPorPalo(2, 5) = 1; }, 0, 0, 0, {}},
      {"the seat holds every 2 still out", [propio] { propio(); CondicionAnalisis8 = vb::True; }, 0, 0, 0, {}},
      {"level 75", [propio] { propio(); NivelDelJuego(4) = 75; }, 0, 0, 0, {}},
      {"level 76", [propio] { propio(); NivelDelJuego(4) = 76; }, -40, 0, 2, {cod::OpcionCompaneroLiderPasa}},
      {"the next seat leads the rivals, lacks 2 and 5", y(rival(1), sinV(1)), 0, 120, 1, {cod::OpcionRivalLiderPasa}},
      {"seat 3 leads the rivals, lacks 2 and 5", y(rival(3), sinV(3)), 0, 35, 3, {cod::OpcionRivalLiderPasa}},
      {"the next seat, who may hold a 5", rival(1), 70, 0, 1, {cod::OpcionRivalLiderPasa}},
      {"seat 3, who may hold a 5", rival(3), 25, 0, 3, {cod::OpcionRivalLiderPasa}},
      {"the rival leader surely holds a 5", [rival] { rival(1)(); FichasConocidasPorPalo(1, 5) = 1; },
       0, 0, 1, {cod::OpcionRivalLiderPasa}},
      {"the rival leader does not hold the fewest", [rival] { rival(1)(); JugadorMenosFichas = 2; }, 0, 0, 0, {}},
      {"both: the rival's value replaces the partner's", [propio] {
         // When both apply, the pass value is the rival's 70, the seat named is seat 1, and both
         // codes are pushed.
         propio(); LiderContrarios = 1; PalosSinFichas(1, 2) = vb::True; JugadorMenosFichas = 1; },
       70, 0, 1, {cod::OpcionCompaneroLiderPasa, cod::OpcionRivalLiderPasa}},
      {"alone: only the first rival, here the opposite seat", [propio] {
         // Every seat for itself, only the first rival counts. Here that is the opposite seat,
         // seat 2, which gets a rival's 25.
         propio(); ModoDeJuego = 2; OrdenRivales(1) = 2; }, 25, 0, 2, {cod::OpcionRivalLiderPasa}},
  };
  for (const CasoLider& k : casos) {
    SCOPED_TRACE(k.nombre);
    SetUp();
    Candidata(6, 2, 5);
    k.prepara();
    HacePasarLider(c);
    EXPECT_EQ(K(crit::LiderPasa), k.pasa);
    EXPECT_EQ(K(crit::LiderRivalSinSalida), k.sinSalida);
    EXPECT_EQ(K(crit::LiderQuePasa), k.lider);
    EXPECT_EQ(Codigos(), k.codigos);
    TearDown();
  }
}

// ---- Void suits and reference suits: 6-2 covers 6, leaves 2 open, 5 at the other end ----

class Referencias : public Posicion {
 protected:
  // The candidate 6-2 is laid at end 1 on the 6, with the ends 6 and 5. Both rankings are emptied,
  // so each test names only the suits it needs.
  void SetUp() override {
    Posicion::SetUp();
    ExtremoJugada = 1;
    ExtremosCarro(1) = 6;
    ExtremosCarro(2) = 5;
    Propias(99, 99);
    DeRival(99, 99);
  }
  // The suits the seat's side (1) or the rivals' side (2) has shown it wants.
  static void Pon(int lado, int seat, int r, int palo) {
    if (palo == 99) {
      OrdenPalosPareja(lado, r) = 0;
      return;
    }
    OrdenPalosPareja(lado, r) = static_cast<Integer>(palo);
    PuntosPalo(seat, palo) = 10;
    PalosAbiertosPareja(lado, palo) = 2;
    PalosAbiertos(seat, palo) = 2;
  }
  static void Propias(int a, int b) {
    Pon(1, 4, 1, a);
    Pon(1, 4, 2, b);
  }
  static void DeRival(int a, int b) {
    Pon(2, 1, 1, a);
    Pon(2, 1, 2, b);
  }
};

TEST_F(Referencias, TheCoveredSuitTheLeadersLack) {
  struct Caso {
    int liderRival;
    bool propio, seis, doble;
    int valor;
  };
  // The partner leading and void in 6 gives 60. A rival leader void in 6 gives -90 at seat 1 or
  // -30 at seat 3, and the two add. CondicionAnalisis6 drops the rival's part, and a double gives
  // 0.
  for (const Caso k : {Caso{0, true, false, false, 60}, Caso{1, false, false, false, -90},
                       Caso{3, false, false, false, -30}, Caso{1, true, false, false, -30},
                       Caso{3, true, false, false, 30}, Caso{1, true, true, false, 60},
                       Caso{1, true, false, true, 0}}) {
    SetUp();
    if (k.doble) Candidata(6, 6, 5);
    if (k.propio) {
      LiderPareja = 2;
      PalosSinFichas(2, 6) = vb::True;
    }
    if (k.liderRival) {
      LiderContrarios = JugadorMenosFichas = static_cast<Integer>(k.liderRival);
      PalosSinFichas(k.liderRival, 6) = vb::True;
    }
    CondicionAnalisis6 = vb::toBool(k.seis);
    FallosRivales(c);
    EXPECT_EQ(K(crit::LiderSinPaloCubierto), k.valor) << k.liderRival << k.propio << k.seis << k.doble;
  }
  // Level 75: neither part.
  SetUp();
  NivelDelJuego(4) = 75;
  LiderPareja = 2;
  PalosSinFichas(2, 6) = vb::True;
  FallosRivales(c);
  EXPECT_EQ(K(crit::LiderSinPaloCubierto), 0);
}

TEST_F(Referencias, TheSeatsOwnSuitsLeftOpenOrCovered) {
  struct Caso {
    int a, b, puntos;
    bool seis;
    int valor;
  };
  // The open 2 ranked first gives 12. With 6 covered, the value follows its PuntosOrdenPalo and
  // rank: 0 at 1 point, -3 at 8, -2 at 6 when second.
  for (const Caso k : {Caso{2, 99, 0, false, 12}, Caso{6, 2, 1, false, 0}, Caso{6, 2, 8, false, -3},
                       Caso{2, 6, 6, false, -2}, Caso{6, 99, 6, true, 0}, Caso{6, 2, 8, true, 12}}) {
    SetUp();
    Propias(k.a, k.b);
    PuntosOrdenPalo(6) = static_cast<Integer>(k.puntos);
    CondicionAnalisis6 = vb::toBool(k.seis);
    FallosRivales(c);
    EXPECT_EQ(K(crit::ReferenciaPropia), k.valor) << k.a << k.b << k.puntos << k.seis;
    // Both own suits are recorded whatever the weight.
    EXPECT_EQ(K(crit::ReferenciaPropia1), k.a);
    EXPECT_EQ(K(crit::ReferenciaPropia2), k.b);
  }
}

TEST_F(Referencias, TheNextRivalsFirstSuit) {
  struct Caso {
    int primero, menos;
    bool domina;
    int valor;
    bool codigo;
  };
  // The rival's first suit 2 left open costs -36 with seat 1 holding the fewest and -18 with the
  // seat itself. Its suit 6 covered gains 36 at seat 3 or 18 at seat 2.
  for (const Caso k : {Caso{2, 1, false, -36, false}, Caso{2, 4, false, -18, false}, Caso{2, 1, true, 0, false},
                       Caso{6, 3, false, 36, true}, Caso{6, 2, false, 18, true}, Caso{6, 1, true, 0, false}}) {
    SetUp();
    DeRival(k.primero, 99);
    JugadorMenosFichas = static_cast<Integer>(k.menos);
    // Domination zeroes the weight in every row, and only a nonzero weight on the covered 6 pushes
    // OpcionCubrePaloRival.
    DominaPaloLibre = DominaPaloUnido = vb::toBool(k.domina);
    FallosRivales(c);
    EXPECT_EQ(K(crit::ReferenciaRival), k.valor) << k.primero << k.menos << k.domina;
    EXPECT_EQ(K(crit::ReferenciaRival1), k.primero);
    EXPECT_EQ(K(crit::ReferenciaRival2), 99);
    const auto &v = Codigos();
    EXPECT_EQ(std::count(v.begin(), v.end(), cod::OpcionCubrePaloRival), k.codigo ? 1 : 0);
  }
  // The second suit is only stored; alone, the weight follows who holds the fewest.
  SetUp();
  // Every seat for itself with seat 1 the first rival. It has its own ranking, 3 then 6, both
  // opened twice.
  ModoDeJuego = 2;
  OrdenRivales(1) = 1;
  JugadorMenosFichas = 4;
  OrdenPalosJugador(1, 1) = 3;
  OrdenPalosJugador(1, 2) = 6;
  for (int s : {3, 6}) {
    PuntosPalo(1, s) = 10;
    PalosAbiertos(1, s) = 2;
  }
  FallosRivales(c);
  EXPECT_EQ(K(crit::ReferenciaRival1), 3);
  EXPECT_EQ(K(crit::ReferenciaRival2), 6);
  EXPECT_EQ(K(crit::ReferenciaRival), 0);
}

// A double weighs none of the suits but still records them.
TEST_F(Referencias, ADoubleRecordsTheSuitsOnly) {
  // The candidate is the double 2-2.
  Candidata(2, 2, 5);
  Propias(2, 5);
  DeRival(2, 3);
  LiderPareja = 2;
  PalosSinFichas(2, 2) = vb::True;
  FallosRivales(c);
  EXPECT_EQ(K(crit::LiderSinPaloCubierto), 0);
  EXPECT_EQ(K(crit::ReferenciaPropia), 0);
  EXPECT_EQ(K(crit::ReferenciaRival), 0);
  EXPECT_EQ(K(crit::ReferenciaPropia1), 2);
  EXPECT_EQ(K(crit::ReferenciaPropia2), 5);
  EXPECT_EQ(K(crit::ReferenciaRival1), 2);
  EXPECT_EQ(K(crit::ReferenciaRival2), 3);
}

// The partner (seat 2) may answer a suit s on the open 2 with the tile 2-s.
TEST_F(Referencias, ThePartnersAnswerRoundsAfterEachSuit) {
  struct Caso {
    // A p3 or p4 of 99 stands for 8 points with no 2-s tile given to the partner.
    int p3, p4;  // PuntosOrdenPalo of suits 3 and 4; 99: the partner cannot answer it
    int valor, r1, r2;
  };
  // With one answer the value is 2 unless the suit has 2 points, which gives 0. Two answers make
  // it 4 or 2, and the recorded suits fill r1 before r2.
  for (const Caso k : {Caso{2, 99, 0, 0, 0}, Caso{6, 99, 2, 3, 99}, Caso{10, 99, 2, 3, 99}, Caso{6, 10, 4, 3, 4},
                       Caso{2, 6, 2, 3, 4}, Caso{99, 6, 2, 4, 99}}) {
    SetUp();
    Propias(3, 4);
    PuntosOrdenPalo(3) = static_cast<Integer>(k.p3 == 99 ? 8 : k.p3);
    PuntosOrdenPalo(4) = static_cast<Integer>(k.p4 == 99 ? 8 : k.p4);
    if (k.p3 != 99) Sabe(2, F(2, 3), 2);
    if (k.p4 != 99) Sabe(2, F(2, 4), 2);
    FallosRivales(c);
    EXPECT_EQ(K(crit::CompaneroRespondeReferencia), k.valor) << k.p3 << " " << k.p4;
    EXPECT_EQ(K(crit::ReferenciaRespondida1), k.r1) << k.p3 << " " << k.p4;
    EXPECT_EQ(K(crit::ReferenciaRespondida2), k.r2) << k.p3 << " " << k.p4;
    const auto &v = Codigos();
    EXPECT_EQ(std::count(v.begin(), v.end(), cod::OpcionCompaneroRespondeReferencia), k.valor ? 1 : 0);
  }
  // A partner down to one tile, every seat for itself, or a double key left: none of it.
  for (int caso = 0; caso < 3; ++caso) {
    SetUp();
    Propias(3, 99);
    PuntosOrdenPalo(3) = 8;
    Sabe(2, F(2, 3), 2);
    // A partner down to one tile, every seat for itself, or a double key left: each alone writes
    // nothing.
    if (caso == 0) Mano(2, 1);
    if (caso == 1) ModoDeJuego = 2;
    if (caso == 2) DejaFichaCierre = vb::True;
    FallosRivales(c);
    EXPECT_EQ(K(crit::CompaneroRespondeReferencia), 0) << caso;
    EXPECT_EQ(K(crit::ReferenciaRespondida1), 0) << caso;
  }
}

// One answered suit s = 3: five of it played, one in the seat's hand.
TEST_F(Referencias, OneAnsweredSuitNearlySpent) {
  struct Caso {
    int jugadas, delJugador;
    bool dobleSuyo, doblePuesto;
    bool marca, codigo;
  };
  // Five played, one in hand, the double not the seat's and already out: the mark and the code.
  // Four played: code only. Six played, two in hand, or the double held by the seat: neither.
  for (const Caso k : {Caso{5, 1, false, true, true, true}, Caso{5, 1, true, false, false, false},
                       Caso{5, 2, false, false, false, false}, Caso{4, 1, false, false, false, true},
                       Caso{6, 1, false, true, false, false}}) {
    SetUp();
    Propias(3, 99);
    PuntosOrdenPalo(3) = 8;
    Sabe(2, F(2, 3), 2);
    JugadasPorPalo(3) = static_cast<Integer>(k.jugadas);
    FichasPorPalo(4, 3) = static_cast<Integer>(k.delJugador);
    if (k.dobleSuyo) Sabe(4, F(3, 3), 3);
    // FichaJugada records whether 3-3 is already out.
    FichaJugada(F(3, 3)) = vb::toBool(k.doblePuesto);
    FallosRivales(c);
    EXPECT_EQ(K(crit::ReferenciaUnicaCasiAgotada), k.marca ? -1 : 0) << k.jugadas << k.delJugador << k.dobleSuyo;
    const auto &v = Codigos();
    EXPECT_EQ(std::count(v.begin(), v.end(), cod::OpcionCompaneroRespondeReferencia), k.codigo ? 1 : 0)
        << k.jugadas << k.delJugador << k.dobleSuyo;
  }
}

// The next rival (seat 1) may answer its suit 3 on the open 2 with 2-3.
TEST_F(Referencias, TheNextRivalMayOpenItsSuitAgain) {
  struct Caso {
    int jugadas, otro, delJugador;
    bool responde, vale;
  };
  // With the other end at 5 and two of suit 3 played, seat 1 possibly holding 2-3 costs -18 with a
  // code. If it cannot answer, 0.
  for (const Caso k : {Caso{2, 5, 0, true, true}, Caso{2, 5, 0, false, false}, Caso{5, 3, 0, true, false},
                       Caso{4, 3, 0, true, true}, Caso{5, 5, 0, true, true}, Caso{3, 5, 3, true, false}}) {
    SetUp();
    Candidata(6, 2, k.otro);
    DeRival(3, 99);
    if (k.responde) Sabe(1, F(2, 3), 2);
    JugadasPorPalo(3) = static_cast<Integer>(k.jugadas);
    FichasPorPalo(4, 3) = static_cast<Integer>(k.delJugador);
    FallosRivales(c);
    EXPECT_EQ(K(crit::RivalReabrePalo), k.vale ? -18 : 0) << k.jugadas << k.otro << k.delJugador << k.responde;
    const auto &v = Codigos();
    EXPECT_EQ(std::count(v.begin(), v.end(), cod::OpcionRivalReabrePalo), k.vale ? 1 : 0);
    // The last run leaves the next rival's suits.
    EXPECT_EQ(PalosReferencia(1), 3);
    EXPECT_EQ(PalosReferencia(2), 99);
  }
}

// ---- Hanging the double 6-6: 6-2 is the last mixed 6 ----

struct CasoAhorca {
  std::string nombre;
  std::function<void()> prepara;
  // The value fields and holder expected from AhorcaDobleCubierto, and the exact codes recorded.
  int propio, rival, ultima, poseedor;
  // Full codes are compared here: for OpcionAhorcaDobleAjeno the second field is the known holder,
  // or 0.
  std::vector<Codigo> codigos;
};

TEST_F(Posicion, HangingTheDoubleOfTheCoveredSuit) {
  const Integer dd = F(6, 6);
  const auto tiene = [dd](int p) { return [p, dd] { Conocimiento(p, dd) = 3; }; };
  const auto y = [](std::function<void()> a, std::function<void()> b) { return [a, b] { a(); b(); }; };
  const auto ultima = [](int p, int nivel) {
    // Leaves seat p one tile and sets seat 4's level.
    return [p, nivel] { Mano(p, 1); NivelDelJuego(4) = static_cast<Integer>(nivel); };
  };
  const auto pueden = [dd](std::vector<int> ps) { return [ps, dd] { for (int p : ps) Conocimiento(p, dd) = 2; }; };
  const auto solo = [](std::function<void()> f) {
    return [f] {
      ModoDeJuego = 2;
      // Every seat for itself with the rivals ranked seat 3, then 1, then 2.
      OrdenRivales(1) = 3;
      OrdenRivales(2) = 1;
      OrdenRivales(3) = 2;
      f();
    };
  };
  const Codigo ajeno0{cod::OpcionAhorcaDobleAjeno, 0, 0, 0, 0};
  const std::vector<CasoAhorca> casos = {
      {"the seat's own", tiene(4), -400, 0, 0, 4, {{cod::OpcionAhorcaDoblePropio, 0, 0, 0, 0}}},
      {"the partner's", tiene(2), -200, 0, 0, 2, {{cod::OpcionAhorcaDobleAjeno, 2, 0, 0, 0}}},
      {"the partner's last tile, level 80", y(tiene(2), ultima(2, 80)), -200, 0, 0, 2,
       {{cod::OpcionAhorcaDobleAjeno, 2, 0, 0, 0}}},
      {"the partner's last tile, level 81", y(tiene(2), ultima(2, 81)), -200, 0, -600, 2,
       {{cod::OpcionAhorcaDobleAjeno, 2, 0, 0, 0}}},
      {"the rivals' leader's", tiene(1), 0, 200, 0, 1, {{cod::OpcionAhorcaDobleAjeno, 1, 0, 0, 0}}},
      {"the rivals' leader's last tile, level 81", y(tiene(1), ultima(1, 81)), 0, 200, 600, 1,
       {{cod::OpcionAhorcaDobleAjeno, 1, 0, 0, 0}}},
      {"the other rival's last tile, level 90", y(tiene(3), ultima(3, 90)), 0, 100, 0, 3,
       {{cod::OpcionAhorcaDobleAjeno, 3, 0, 0, 0}}},
      {"the other rival's last tile, level 91", y(tiene(3), ultima(3, 91)), 0, 100, 600, 3,
       {{cod::OpcionAhorcaDobleAjeno, 3, 0, 0, 0}}},
      {"only the two rivals may hold it", pueden({1, 3}), 0, 150, 0, 0, {ajeno0}},
      {"one rival only may hold it", pueden({1}), 0, 0, 0, 0, {ajeno0}},
      {"the partner may hold it too", pueden({1, 2, 3}), 0, 0, 0, 0, {ajeno0}},
      {"alone: the seat's own", solo(tiene(4)), -400, 0, 0, 4, {}},
      {"alone: the first rival's", solo(tiene(3)), 0, 200, 0, 3, {}},
      {"alone: the second rival's", solo(tiene(1)), 0, 150, 0, 1, {}},
      {"alone: the third rival's", solo(tiene(2)), 0, 100, 0, 2, {}},
      {"alone: no known holder", solo(pueden({1, 3})), 0, 0, 0, 0, {}},
      {"alone, two players: no known holder", [pueden] {
         ModoDeJuego = 2; NumeroJugadores = 2; OrdenRivales(1) = 1; pueden({1})(); }, 0, 0, 0, 0, {}},
  };
  for (const CasoAhorca& k : casos) {
    SCOPED_TRACE(k.nombre);
    SetUp();
    LiderContrarios = 1;
    // CondicionAnalisis1 marks 6-2 as the last mixed 6 with 6-6 still out, which every case needs.
    CondicionAnalisis1 = vb::True;
    k.prepara();
    AhorcaDobleCubierto(c);
    EXPECT_EQ(K(crit::AhorcaDoblePropio), k.propio);
    EXPECT_EQ(K(crit::AhorcaDobleRival), k.rival);
    EXPECT_EQ(K(crit::AhorcaUltimaFicha), k.ultima);
    EXPECT_EQ(K(crit::PoseedorDobleAhorcado), k.poseedor);
    EXPECT_EQ(codigos, k.codigos);
    TearDown();
  }
  // Not the last mixed tile of its suit with the double out: nothing, not even the holder.
  SetUp();
  // Without that condition, even a sure holder is not recorded.
  tiene(4)();
  AhorcaDobleCubierto(c);
  EXPECT_EQ(K(crit::PoseedorDobleAhorcado), 0);
  EXPECT_EQ(K(crit::AhorcaDoblePropio), 0);
  EXPECT_TRUE(codigos.empty());
}

// ---- A real hand records the reference suits of each play from the fifth ----

class RegistroPalos : public ManoGuionada {};

TEST_F(RegistroPalos, EachPlayFromTheFifthRecordsRealSuitsOr99) {
  Prepara(guion::kCincoYTres);
  int ninguno = 0;
  // Each recorded play from 5 up to the one now in turn.
  for (int j = 5; j < NumeroJugada; ++j) {
    const Jugada& r = Jugadas(j);
    for (Integer palo : {r.PalosContrarios1, r.PalosContrarios2, r.PalosContrarios3, r.PalosContrarios4}) {
      // Each of the four rival suits is a face 0 to 6, or 99 for none.
      EXPECT_TRUE((palo >= 0 && palo <= 6) || palo == 99) << "play " << j << ": " << palo;
      if (palo == 99) ++ninguno;
    }
  }
  // At least one slot in the hand holds no suit.
  EXPECT_GT(ninguno, 0);
}

}  // namespace
