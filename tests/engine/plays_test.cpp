/*
 * Tests how the domino engine records plays, applies and takes them back, and rebuilds derived
 * state from a loaded list of plays, all through the shared globals the EngineTest fixture exposes
 * (hands, boneyard, ends, branches, the play list). Most cases start from PlaysTest, which deals
 * and records a lead. They then call Juega, Roba or Pasa to record further plays, and AplicaJugada
 * with 2 or 1 to step back or forward. Foto snapshots taken before and after are compared for
 * equality. Plain TEST cases deal their own table and call ReiniciaEstado at the end, since no
 * fixture resets the globals for them.
 */
#include "table_setup.h"

#include <ostream>

namespace {

// Seats 1 and 3 take part with 7 tiles each:
//   seat 1: 0-0 1-0 1-1 2-0 2-1 2-2 3-0
//   seat 3: 3-1 3-2 3-3 4-0 4-1 4-2 4-3
//   boneyard 1..14: 4-4 5-0 ... 6-5 6-6 (6-6 on top)
// and seat 1 leads 3-0, face 0 towards end 2: the ends read 3 and 0.
class PlaysTest : public EngineTest {
 protected:
  // The base SetUp must run first so the deal and the lead start from the fixture's reset state.
  void SetUp() override {
    EngineTest::SetUp();
    Reparte({1, 3}, 7);
    Juega(1, 0, 3, 1);
  }
};

// Checks that only branch 1 counts the lead, that seat 1 drops to 6 tiles, and that slot 7, where
// 3-0 was dealt, has its third field set to 1.
TEST_F(PlaysTest, LeadOpensBothEnds) {
  EXPECT_EQ(ExtremosCarro(1), 3);
  EXPECT_EQ(ExtremosCarro(2), 0);
  EXPECT_EQ(FichasRama(1), 1);
  EXPECT_EQ(FichasRama(2), 0);
  EXPECT_EQ(FichasEnMano(1), 6);
  EXPECT_EQ(Manos(1, 7, 3), 1);

  // The live lead's record holds 9 and 0 in its Extremos pair, not the table ends 3 and 0; the
  // recalculation test below therefore skips play 1 when comparing Extremos.
  const Jugada& r = Jugadas(1);
  EXPECT_EQ(r.Extremos(1), 9);
  EXPECT_EQ(r.Extremos(2), 0);
  EXPECT_EQ(r.ExtremoOpuesto, 0);
  EXPECT_EQ(r.NoDoble, vb::True);
}

// One kind of play by seat 3: the faces and lado passed to Juega (9 and 9 for a draw or pass),
// then the ends, branch counts, tiles, slots and boneyard count expected right after it.
struct CasoJugada {
  const char* nombre;
  int A, B, lado;
  int extremo1, extremo2, rama1, rama2;
  int fichas, huecos, monton;
};

// Lets gtest name each parameterised case by nombre.
std::ostream& operator<<(std::ostream& os, const CasoJugada& c) { return os << c.nombre; }

class ApplyAndTakeBack : public PlaysTest, public ::testing::WithParamInterface<CasoJugada> {};

// Records the play, checks every counter, and takes it back with AplicaJugada(2). The table must
// then match the snapshot taken before recording. A forward and back round trip must also be
// repeatable.
TEST_P(ApplyAndTakeBack, TakingBackRestoresEveryCounterAndSlot) {
  const CasoJugada& c = GetParam();
  const Foto antes = Foto::Toma();

  Juega(3, c.A, c.B, c.lado);
  EXPECT_EQ(ExtremosCarro(1), c.extremo1);
  EXPECT_EQ(ExtremosCarro(2), c.extremo2);
  EXPECT_EQ(FichasRama(1), c.rama1);
  EXPECT_EQ(FichasRama(2), c.rama2);
  EXPECT_EQ(FichasEnMano(3), c.fichas);
  EXPECT_EQ(HuecosMano(3), c.huecos);
  EXPECT_EQ(FichasEnMonton, c.monton);
  // For a tile laid at an end, the slot that held it is marked with 1 in its third field, as the
  // lead's slot is.
  if (c.lado == 1 || c.lado == 2) {
    EXPECT_EQ(Manos(3, BuscaFichaMano(c.A, c.B, 3), 3), 1);
  }
  // A draw puts 6-6, the top of the boneyard, into the new eighth slot with 0 in the third field.
  if (c.lado == 8) {
    EXPECT_EQ(Manos(3, 8, 1), 6);
    EXPECT_EQ(Manos(3, 8, 2), 6);
    EXPECT_EQ(Manos(3, 8, 3), 0);
  }

  AplicaJugada(2);
  EXPECT_EQ(Foto::Toma(), antes);

  // And forward again lands on the same table.
  const Foto despues = (AplicaJugada(1), Foto::Toma());
  AplicaJugada(2);
  AplicaJugada(1);
  EXPECT_EQ(Foto::Toma(), despues);
}

// Worked rows: 3-1 at end 1 turns end 1 from 3 to 1 and branch 1 from 1 to 2, while seat 3 keeps 7
// slots holding 6 tiles. 0-4 at end 2 gives ends 3 and 4, one tile per branch. A draw raises slots
// and tiles to 8 and drops the boneyard from 14 to 13. A pass leaves everything as dealt.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ApplyAndTakeBack,
    ::testing::Values(CasoJugada{"tile_at_end_1", 3, 1, 1, 1, 0, 2, 0, 6, 7, 14},
                      CasoJugada{"tile_at_end_2", 0, 4, 2, 3, 4, 1, 1, 6, 7, 14},
                      CasoJugada{"double_at_end_1", 3, 3, 1, 3, 0, 2, 0, 6, 7, 14},
                      CasoJugada{"draw", 9, 9, 8, 3, 0, 1, 0, 8, 8, 13},
                      CasoJugada{"pass", 9, 9, 9, 3, 0, 1, 0, 7, 7, 14}));

// The three draws are plays 2, 3 and 4 and fill slots 8, 9 and 10, taking the boneyard from 14 to
// 11.
TEST_F(PlaysTest, ThreeDrawsTakenBackInReverseOrder) {
  const Foto antes = Foto::Toma();
  Roba(3);
  Roba(3);
  Roba(3);
  EXPECT_EQ(HuecosMano(3), 10);
  EXPECT_EQ(FichasEnMonton, 11);

  // Taking the draws back newest first: n = 4 empties slot 10 and leaves 9 slots, n = 3 empties
  // slot 9, and n = 2 empties slot 8. Each emptied slot is filled with 9 in all three fields and
  // reported through HuecoRobado.
  for (int n = 4; n >= 2; --n) {
    // Points the take-back at play n, since nothing here moves NumeroJugada between the steps.
    NumeroJugada = static_cast<vb::Integer>(n);
    AplicaJugada(2);
    const int hueco = 8 + (n - 2);
    EXPECT_EQ(HuecoRobado, hueco);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Manos(3, hueco, k), 9);
    EXPECT_EQ(HuecosMano(3), hueco - 1);
  }
  EXPECT_EQ(Foto::Toma(), antes);
}

// The take-back finds the drawn tile in slot 2, where the swap left it, not in the last slot. It
// shifts the later tiles up one place, so 3-2 moves from slot 8 to slot 7 and slot 8 is blanked
// with 9.
TEST_F(PlaysTest, TakingBackADrawAfterTheHandWasReorderedLosesNoTile) {
  Roba(3);                     // 6-6 into slot 8
  IntercambiaFichas(3, 2, 8);  // the user moves it to slot 2; 3-2 goes to slot 8

  AplicaJugada(2);
  EXPECT_EQ(HuecoRobado, 2);
  EXPECT_EQ(HuecosMano(3), 7);
  EXPECT_EQ(FichasEnMano(3), 7);
  EXPECT_EQ(FichasEnMonton, 14);
  // The gap is closed: 3-1 3-3 4-0 4-1 4-2 4-3 3-2, then an empty slot.
  const int esperado[8][2] = {{0, 0}, {3, 1}, {3, 3}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {3, 2}};
  for (int h = 1; h <= 7; ++h) {
    EXPECT_EQ(Manos(3, h, 1), esperado[h][0]) << h;
    EXPECT_EQ(Manos(3, h, 2), esperado[h][1]) << h;
    EXPECT_EQ(Manos(3, h, 3), 0) << h;
  }
  EXPECT_EQ(Manos(3, 8, 1), 9);
  // The lookup with 6 reports seat 0 once the draw is taken back; after reapplying it reports seat
  // 3, and 3-2 stays in seat 3's hand.
  EXPECT_EQ(HallaPoseedorFicha(6), 0);

  AplicaJugada(1);
  EXPECT_EQ(HallaPoseedorFicha(6), 3);
  EXPECT_EQ(HallaPoseedorFicha(3, 2), 3);
  EXPECT_EQ(FichasEnMano(3), 8);
}

// destino goes to JugadaDestino, sentido is the direction given to AplicaJugada, and senales is
// how many SenalaPase calls are expected.
struct CasoPase {
  int destino;
  int sentido;
  int senales;
};

std::ostream& operator<<(std::ostream& os, const CasoPase& c) {
  return os << "jump " << c.destino << " direction " << c.sentido;
}

class PassSignal : public PlaysTest, public ::testing::WithParamInterface<CasoPase> {};

// With destino 0 the pass signal fires once whichever way the pass is applied; with destino 5 it
// never fires. A pass changes nothing Foto captures, so the snapshot matches in every case.
TEST_P(PassSignal, ShownWhenAppliedAndTakenBackUnlessJumping) {
  const CasoPase& c = GetParam();
  Pasa(3);
  int senales = 0;
  // Installed after Pasa, so only calls made by AplicaJugada are counted.
  Hooks.SenalaPase = [&] { ++senales; };
  JugadaDestino = static_cast<vb::Integer>(c.destino);
  const Foto antes = Foto::Toma();
  AplicaJugada(static_cast<vb::Integer>(c.sentido));
  EXPECT_EQ(senales, c.senales);
  EXPECT_EQ(Foto::Toma(), antes);
}

INSTANTIATE_TEST_SUITE_P(Cases, PassSignal,
                         ::testing::Values(CasoPase{0, 1, 1}, CasoPase{0, 2, 1}, CasoPase{5, 1, 0},
                                           CasoPase{5, 2, 0}));

// Plays 2 and 3 draw 6-6 and then 6-5, and play 4 is the pass. Both kinds of record are marked
// Doble even when the faces differ, and both keep the ends as they stood.
TEST_F(PlaysTest, DrawAndPassRecordsReadAsDoubles) {
  Roba(3);
  Roba(3);
  Pasa(3);
  const Jugada& robo = Jugadas(3);
  EXPECT_EQ(robo.Lado, 8);
  EXPECT_EQ(robo.ValorA, 6);
  EXPECT_EQ(robo.ValorB, 5);
  EXPECT_EQ(robo.Doble, vb::True);
  EXPECT_EQ(robo.NoDoble, vb::False);
  // The first draw left 13 tiles, so the second draw stores 13, and the pass after it stores the
  // 12 that remain.
  EXPECT_EQ(robo.FichasEnMonton, 13);  // its place in the boneyard
  EXPECT_EQ(robo.Extremos(1), 3);
  EXPECT_EQ(robo.Extremos(2), 0);

  const Jugada& pase = Jugadas(4);
  EXPECT_EQ(pase.ValorA, 9);
  EXPECT_EQ(pase.Lado, 9);
  EXPECT_EQ(pase.Doble, vb::True);
  EXPECT_EQ(pase.FichasEnMonton, 12);
}

// Ten plays fill a list whose upper bound is 10. Recording the eleventh grows it to 20 and
// RectangulosCarro to 30. The lead stays in play 1, and plays 2 to 11 keep their seats in turn.
TEST_F(PlaysTest, RecordingPastTheEndOfTheListGrowsIt) {
  for (int n = 2; n <= 10; ++n) Pasa(n % 2 == 0 ? 3 : 1);
  ASSERT_EQ(Jugadas.ubound(), 10);
  Pasa(1);
  EXPECT_EQ(Jugadas.ubound(), 20);
  EXPECT_EQ(RectangulosCarro.ubound(), 30);
  EXPECT_EQ(Jugadas(1).ValorA, 0);
  EXPECT_EQ(Jugadas(1).Lado, 1);
  for (int n = 2; n <= 11; ++n) EXPECT_EQ(Jugadas(n).Jugador, n % 2 == 0 ? 3 : 1) << n;
}

// The fields taken from the evaluation of the chosen candidate.
std::vector<int> camposDeCriterios(const Jugada& r) {
  return {r.Criterio133, r.Criterio135Negativo, r.CortaPalo, r.PalosContrarios1, r.PalosContrarios2,
          r.PalosContrarios3, r.PalosContrarios4, r.Criterio203, r.AhorcaDoble, r.DejaFirme,
          r.QuedaFirme, r.QuedaFirmeDato, r.SigueRamaDoblada, r.OtraRama, r.PosibilitaEntrada,
          r.PosibilitaEntradaFicha, r.PosibilitaEntradaDato, r.CortaRama, r.CortaRamaFicha,
          r.EntradaLlaveDoble, r.LlaveCierre, r.LlaveCierre2};
}

// elegida goes to JugadaElegida. copia says whether the chosen candidate's evaluation is expected
// in the record, or zeros instead.
struct CasoCandidato {
  const char* nombre;
  int elegida;
  int cara1, cara2;  // faces of candidate 1; candidate 2 is 0-4
  bool copia;
};

std::ostream& operator<<(std::ostream& os, const CasoCandidato& c) { return os << c.nombre; }

class CandidateCriteria : public PlaysTest, public ::testing::WithParamInterface<CasoCandidato> {};

// Candidate 1 gets a full set of criteria; candidate 2 (0-4) gets different values for 133 and
// 204, so copying from the wrong candidate would show.
TEST_P(CandidateCriteria, CopiedFromTheCandidateOfTheTilePlayed) {
  const CasoCandidato& c = GetParam();
  NumeroJugadasPosibles = 2;
  JugadasPosibles(1, 1) = static_cast<vb::Integer>(c.cara1);
  JugadasPosibles(1, 2) = static_cast<vb::Integer>(c.cara2);
  JugadasPosibles(2, 1) = 0;
  JugadasPosibles(2, 2) = 4;
  // Pairs of criterion number and the value stored for candidate 1.
  const std::pair<int, int> criterios[] = {{133, 5}, {135, -2}, {226, 1}, {227, 2}, {228, 3}, {229, 4},
                                           {203, -7}, {201, -3}, {235, 1}, {123, 2}, {202, 9}, {180, 1},
                                           {183, -1}, {218, 2}, {219, 11}, {217, 4}, {110, 1}, {192, 1},
                                           {204, 6}};
  for (auto [k, v] : criterios) CriteriosJugada(1, k) = static_cast<vb::Integer>(v);
  CriteriosJugada(2, 133) = 7;
  CriteriosJugada(2, 204) = 99;
  // Slots 2 and 4 of UltimaFichaConocida hold 17 and 25, which appear among the copied fields.
  UltimaFichaConocida(2) = 17;
  UltimaFichaConocida(4) = 25;
  JugadaElegida = static_cast<vb::Integer>(c.elegida);
  ExtremosCarro(2) = 1;  // ends 3 and 1: 3-1 at end 1 leaves both ends at 1

  Juega(3, 3, 1, 1);
  const Jugada& r = Jugadas(2);
  // Listed in the order camposDeCriterios returns them. Several differ in sign or size from the
  // raw criteria set above, so the record takes derived values rather than the raw numbers.
  const std::vector<int> copiados = {1, 1, 0, 1, 2, 3, 4, 7, 3, 1, 1, 9, 1, 1, 2, 17, 11, 4, 25, 1, 6, 1};
  EXPECT_EQ(camposDeCriterios(r), c.copia ? copiados : std::vector<int>(copiados.size(), 0));
  EXPECT_EQ(r.IgualaExtremos, 1);
  EXPECT_EQ(r.ExtremoOpuesto, 1);
}

// Fields are copied whenever the tile played (3-1) matches a candidate's faces, whatever
// JugadaElegida holds: 1, 2, 0 or 40. When candidate 1 is 3-3, no candidate matches and every
// field stays 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CandidateCriteria,
    ::testing::Values(CasoCandidato{"chosen", 1, 3, 1, true},
                      CasoCandidato{"received_with_another_index", 2, 3, 1, true},
                      CasoCandidato{"received_with_no_index", 0, 3, 1, true},
                      CasoCandidato{"received_index_out_of_list", 40, 3, 1, true},
                      CasoCandidato{"not_among_candidates", 2, 3, 3, false}));

// With NumeroJugada at 4, Juega writes play 5 over a record already holding values. Those values
// must read 0 afterwards, even though seat 1 has openings in suit 3 and is named as the seat with
// fewest tiles.
TEST_F(PlaysTest, ARecordWrittenAgainStartsAfresh) {
  // The recorder went back to play 5 and a double is played there instead.
  NumeroJugada = 4;
  Jugada& viejo = Jugadas(5);
  viejo.PoneDeCara = 3;
  viejo.PoneDeCaraDato = 2;
  viejo.IgualaExtremos = 1;
  viejo.NuevoMenosFichas = 1;
  viejo.NuevoMenosFichasDato = 1;
  PalosAbiertos(1, 3) = 2;
  JugadorMenosFichas = 1;

  Juega(3, 3, 3, 1);
  const Jugada& r = Jugadas(5);
  EXPECT_EQ(r.PoneDeCara, 0);
  EXPECT_EQ(r.PoneDeCaraDato, 0);
  EXPECT_EQ(r.IgualaExtremos, 0);
  EXPECT_EQ(r.NuevoMenosFichas, 0);
  EXPECT_EQ(r.NuevoMenosFichasDato, 0);
}

// Seat 1 lays 3-5 at end 1, leaving ends 5 and 6. Seats 3 and 4 tie at 2 openings in suit 5.
// Searching from seat 2 upwards (2, 3, 4) finds seat 3 first; searching from seat 4 downwards (4,
// 3, 2) finds seat 4 first. The Dato is the count, 2.
TEST(PlayRecordSearches, PoneDeCaraIsTheFirstOtherSeatWithTheMostOpenings) {
  for (int incremento : {+1, -1}) {
    Reparte({1, 2, 3, 4}, 7);
    IncrementoTurno = static_cast<vb::Integer>(incremento);
    SiguienteEnTurno = incremento > 0 ? 2 : 4;
    NumeroJugada = 5;
    ExtremosCarro(1) = 3;
    ExtremosCarro(2) = 6;
    PalosAbiertos(1, 5) = 3;  // the seat in turn itself does not count
    PalosAbiertos(2, 5) = 1;
    PalosAbiertos(3, 5) = 2;
    PalosAbiertos(4, 5) = 2;
    Juega(1, 3, 5, 1);
    EXPECT_EQ(Jugadas(6).PoneDeCara, incremento > 0 ? 3 : 4) << incremento;
    EXPECT_EQ(Jugadas(6).PoneDeCaraDato, 2) << incremento;
  }
  // Plain TEST with no fixture, so the globals are reset by hand.
  ReiniciaEstado();
}

// menos5, menos4 and menos3 are the seats stored as having fewest tiles in plays 5, 4 and 3.
// lider4 is play 4's stored leader. The rest are the expected results for play 6.
struct CasoNuevos {
  int menos5, menos4, menos3;
  int lider4;
  int nuevoMenos, dato, nuevoLider;
};

std::ostream& operator<<(std::ostream& os, const CasoNuevos& c) {
  return os << "fewest " << c.menos5 << c.menos4 << c.menos3 << " leader " << c.lider4;
}

class NewLeaderAndFewestTiles : public EngineTest, public ::testing::WithParamInterface<CasoNuevos> {};

TEST_P(NewLeaderAndFewestTiles, LookBackOverTheLastPlays) {
  const CasoNuevos& c = GetParam();
  Reparte({1, 2, 3, 4}, 7);
  // Indexed by play number; plays 1 and 2 store 0.
  const int menos[6] = {0, 0, 0, c.menos3, c.menos4, c.menos5};
  for (int i = 1; i <= 5; ++i) {
    // Plays 1 to 5 are made by seats 1, 2, 3, 4 and then 1 again.
    Jugadas(i).Jugador = static_cast<vb::Integer>(i > 4 ? i - 4 : i);
    Jugadas(i).JugadorMenosFichas = static_cast<vb::Integer>(menos[i]);
  }
  Jugadas(4).LiderPareja = static_cast<vb::Integer>(c.lider4);
  NumeroJugada = 5;
  ExtremosCarro(1) = 1;
  ExtremosCarro(2) = 6;
  JugadorMenosFichas = 2;
  LiderPareja = 2;
  Juega(2, 1, 3, 1);
  const Jugada& r = Jugadas(6);
  EXPECT_EQ(r.NuevoMenosFichas, c.nuevoMenos);
  EXPECT_EQ(r.NuevoMenosFichasDato, c.dato);
  EXPECT_EQ(r.NuevoLiderPareja, c.nuevoLider);
}

// Seat 2 now has fewest tiles and leads the pair. Where one of plays 3 to 5 stored another seat,
// the Dato is the seat that made that play: play 5 by seat 1, play 4 by seat 4, play 3 by seat 3.
// NuevoLiderPareja is 1 only when play 4 stored leader 4.
INSTANTIATE_TEST_SUITE_P(Cases, NewLeaderAndFewestTiles,
                         ::testing::Values(CasoNuevos{2, 1, 2, 4, 1, 4, 1},   // play 4 had another seat
                                           CasoNuevos{4, 2, 2, 2, 1, 1, 0},   // play 5 had another seat
                                           CasoNuevos{2, 2, 3, 4, 1, 3, 1},   // play 3
                                           CasoNuevos{2, 2, 2, 2, 0, 0, 0}));  // always this seat

// One way of reaching the third play, and the TerceraSobreSalida value expected for it.
struct CasoTercera {
  const char* nombre;
  int modo;
  bool segundaPasa;
  bool terceraDoble;
  bool pensada;
  int ultimoEnExtremo;
  int esperado;
};

std::ostream& operator<<(std::ostream& os, const CasoTercera& c) { return os << c.nombre; }

class ThirdPlayOverTheLead : public EngineTest, public ::testing::WithParamInterface<CasoTercera> {};

// Only the first case sets the flag: team mode 1, a second play that was not a pass, a third tile
// that is not a double and was chosen with thought, and both ends last laid by seat 1. Each other
// case changes exactly one of these conditions.
TEST_P(ThirdPlayOverTheLead, Flag) {
  const CasoTercera& c = GetParam();
  // seat 2: 3-1 3-2 3-3 4-0 4-1 4-2 4-3   seat 3: 4-4 5-0 5-1 5-2 5-3 5-4 5-5
  Reparte({1, 2, 3, 4}, 7);
  ModoDeJuego = static_cast<vb::Integer>(c.modo);
  Juega(1, 0, 2, 1);  // 2-0: ends 2 and 0
  if (c.segundaPasa) {
    Pasa(2);
  } else {
    Juega(2, 0, 4, 2);  // ends 2 and 4
  }
  JugadaPensada = c.pensada ? vb::True : vb::False;
  // Both ends get the same seat, so the check sees it whichever end is looked at.
  JugadorUltimoExtremo(1) = JugadorUltimoExtremo(2) = static_cast<vb::Integer>(c.ultimoEnExtremo);
  if (c.terceraDoble) {
    // After a pass the ends are still 2 and 0, so end 2 is set to 4 to let 4-4 fit.
    ExtremosCarro(2) = 4;
    Juega(3, 4, 4, 2);
  } else {
    Juega(3, 2, 5, 1);
  }
  EXPECT_EQ(Jugadas(3).TerceraSobreSalida, c.esperado) << c.nombre;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThirdPlayOverTheLead,
    ::testing::Values(CasoTercera{"over the leader's end", 1, false, false, true, 1, 1},
                      CasoTercera{"individual mode", 2, false, false, true, 1, 0},
                      CasoTercera{"second play passed", 1, true, false, true, 1, 0},
                      CasoTercera{"third play a double", 1, false, true, true, 1, 0},
                      CasoTercera{"no choice", 1, false, false, false, 1, 0},
                      CasoTercera{"end last laid by another seat", 1, false, false, true, 2, 0}));

// extremoOpuesto is the value at end 2 before seat 3 lays 3-1 at end 1. jugadasDelPalo is the
// count of suit-3 plays. dobleJugado is the played flag of the tile that HallaIndiceFicha(3)
// indexes.
struct CasoCierre {
  int extremoOpuesto;
  int jugadasDelPalo;
  bool dobleJugado;
  int esperado;
};

std::ostream& operator<<(std::ostream& os, const CasoCierre& c) {
  return os << "other end " << c.extremoOpuesto << " suit played " << c.jugadasDelPalo
            << (c.dobleJugado ? " double played" : "");
}

class ClosingTile : public PlaysTest, public ::testing::WithParamInterface<CasoCierre> {};

// Cierre is set only when end 2 equals the new face 1, and either six suit-3 plays are counted
// with the flag set or five with it clear.
TEST_P(ClosingTile, WouldHaveClosedAtTheOtherEnd) {
  const CasoCierre& c = GetParam();
  ExtremosCarro(2) = static_cast<vb::Integer>(c.extremoOpuesto);
  JugadasPorPalo(3) = static_cast<vb::Integer>(c.jugadasDelPalo);
  FichaJugada(HallaIndiceFicha(3)) = c.dobleJugado ? vb::True : vb::False;
  Juega(3, 3, 1, 1);
  EXPECT_EQ(Jugadas(2).Cierre, c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosingTile,
                         ::testing::Values(CasoCierre{1, 6, true, 1}, CasoCierre{1, 5, false, 1},
                                           CasoCierre{1, 5, true, 0}, CasoCierre{1, 4, false, 0},
                                           CasoCierre{2, 6, true, 0}));

// The play index is for whoever reads it next (the computer player's notes,
// the antecedents): applying, taking back and rebuilding plays leave it alone.
TEST_F(PlaysTest, ApplyingTakingBackAndRebuildingLeaveThePlayIndexAlone) {
  // A marker value that no play step would write.
  IndiceJugada = 77;
  Juega(3, 0, 4, 2);
  Roba(1);
  Pasa(1);
  AplicaJugada(2);
  AplicaJugada(1);
  RecalculaJugadas();
  EXPECT_EQ(IndiceJugada, 77);
}

// A single loaded lead 4-2 at lado 1, with no hand under way. The rebuild puts 2 at end 1 and 4 at
// end 2 and takes the tile from seat 1 only. It also fills the record's derived ends, which here,
// unlike a live lead, show the tile's faces.
TEST(Recalculation, LoadedLeadAloneSetsBothEnds) {
  Reparte({1, 2, 3, 4}, 7);
  Jugadas(1).Jugador = 1;
  Jugadas(1).ValorA = 4;
  Jugadas(1).ValorB = 2;
  Jugadas(1).Lado = 1;
  NumeroJugada = 1;
  ManoEnCurso = vb::False;
  RecalculaJugadas();
  EXPECT_EQ(ExtremosCarro(1), 2);
  EXPECT_EQ(ExtremosCarro(2), 4);
  EXPECT_EQ(FichasRama(1), 1);
  EXPECT_EQ(FichasRama(2), 0);
  EXPECT_EQ(FichasEnMano(1), 6);
  EXPECT_EQ(FichasEnMano(2), 7);
  EXPECT_EQ(Jugadas(1).Extremos(1), 2);
  EXPECT_EQ(Jugadas(1).Extremos(2), 4);
  EXPECT_EQ(Jugadas(1).ExtremoOpuesto, 4);
  ReiniciaEstado();
}

// Plays a varied hand live, keeps its counters and records, then wipes them as a load would.
// RecalculaJugadas must reproduce every counter and the derived fields of every end play.
TEST_F(PlaysTest, RecalculationRebuildsWhatLivePlayLeft) {
  Juega(3, 0, 4, 2);  // ends 3 4
  Roba(1);            // 6-6
  Pasa(1);
  Juega(3, 3, 3, 1);  // double, ends 3 4
  Roba(1);            // 6-5
  Juega(3, 4, 1, 2);  // ends 3 1
  Juega(1, 1, 0, 2);  // ends 3 0
  const int jugadas = NumeroJugada;
  // Covers seats 0 to 4 and ends 0 to 2, so a stray write at index 0 would also show.
  const auto contadores = [] {
    std::vector<int> v;
    for (int p = 0; p <= 4; ++p) v.insert(v.end(), {HuecosMano(p), FichasEnMano(p)});
    for (int s = 0; s <= 2; ++s) v.insert(v.end(), {ExtremosCarro(s), FichasRama(s)});
    return v;
  };
  const std::vector<int> vivos = contadores();
  std::vector<Jugada> registros;
  for (int i = 1; i <= jugadas; ++i) registros.push_back(Jugadas(i));

  // As a load leaves it: derived fields not stored, counters unknown, and
  // the play being made (a hand under way) not yet in the list of plays made.
  for (int i = 1; i <= jugadas; ++i) {
    Jugada& r = Jugadas(i);
    r.Doble = r.NoDoble = r.ExtremoOpuesto = 0;
    r.Extremos = {};
  }
  // An extra draw record that NumeroJugada points at. The rebuilt counters must still equal the
  // live ones, so this record must not be applied.
  Jugadas(jugadas + 1).Jugador = 3;
  Jugadas(jugadas + 1).Lado = 8;
  NumeroJugada = static_cast<vb::Integer>(jugadas + 1);
  for (int p = 0; p <= 4; ++p) HuecosMano(p) = FichasEnMano(p) = 5;
  // Every counter set to 5, so any counter the rebuild fails to recompute shows as a mismatch.
  ExtremosCarro.fill(5);
  FichasRama.fill(5);

  RecalculaJugadas();
  EXPECT_EQ(contadores(), vivos);
  for (int i = 1; i <= jugadas; ++i) {
    const Jugada& r = Jugadas(i);
    const Jugada& vivo = registros[i - 1];
    // Play 1 is skipped because the live lead stored 9 and 0, as checked in LeadOpensBothEnds.
    if (i > 1) {
      EXPECT_EQ(r.Extremos, vivo.Extremos) << i;
    }
    // Draws and passes are left out of these checks.
    if (r.Lado <= 2) {
      EXPECT_EQ(r.Doble, vivo.Doble) << i;
      EXPECT_EQ(r.NoDoble, vivo.NoDoble) << i;
      EXPECT_EQ(r.ExtremoOpuesto, vivo.ExtremoOpuesto) << i;
    }
  }
  // A reloaded lead shows its own faces at both ends.
  EXPECT_EQ(Jugadas(1).Extremos(1), 3);
  EXPECT_EQ(Jugadas(1).Extremos(2), 0);
}

// Recording the lead notes whether the rules in force imposed it, and a change
// of the rules later in the hand leaves the note alone. A hand read back, whose
// record keeps no rules, takes the note from those it is read under; a lead of
// another tile was never imposed.
TEST(SalidaObligada, NotedWhenTheLeadIsRecordedUnderTheRulesThenInForce) {
  struct Caso {
    const char* nombre;
    int mano, primera, turno;
    int A, B;  // the lead
    bool anotada, leida;
  };
  // The lead is imposed only in hand 1, under PrimeraManoDeLaPartida 1 and TurnoDeSalida 1, when
  // the tile led is 6-6 as named. On read back the rules now stand with the turn flipped. So only
  // the second case, whose turn becomes 1, reads as imposed, and the first case no longer does.
  const Caso casos[] = {
      {"the first hand opens with the double six", 1, 1, 1, 6, 6, true, false},
      {"the leader chosen in every hand", 1, 1, 2, 6, 6, false, true},
      {"a later hand", 2, 1, 1, 6, 6, false, false},
      {"the first leader drawn by lot", 1, 2, 1, 6, 6, false, false},
      {"another tile than the one named", 1, 1, 2, 6, 5, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Reparte({1, 2, 3, 4}, 7);  // seat 4 holds 6-0 .. 6-6
    NumeroMano = static_cast<vb::Integer>(c.mano);
    PrimeraManoDeLaPartida = static_cast<vb::Integer>(c.primera);
    TurnoDeSalida = static_cast<vb::Integer>(c.turno);
    SalidaCaraA = SalidaCaraB = 6;
    Juega(4, c.A, c.B, 1);
    EXPECT_EQ(SalidaObligadaMano != 0, c.anotada);
    // "Turno de salida" changed after the lead.
    TurnoDeSalida = c.turno == 2 ? vb::Integer{1} : vb::Integer{2};
    Pasa(1);
    EXPECT_EQ(SalidaObligadaMano != 0, c.anotada);
    // Read back as a hand under way, under the rules as they now stand.
    NumeroJugada = 3;
    RecalculaJugadas();
    EXPECT_EQ(SalidaObligadaMano != 0, c.leida) << "read back";
  }
  ReiniciaEstado();
}

}  // namespace
