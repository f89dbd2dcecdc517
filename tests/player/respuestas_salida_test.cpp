// The answers to the lead, plays 2 to 4, on scripted hands: the criteria
// and the options codes of each candidate, in order, as the seat next in
// turn weighs them after the plays of the script. Level 50, "Medio".

#include "guiones.h"
#include "criterios.h"
#include "codigos_analisis.h"

#include <map>
#include <string>

namespace {

// Seat 1 leads in every deal; the plays follow in turn.
constexpr std::array<const char*, 4> kRepartoA = {"43 66 63 61 41 22 10", "55 54 52 51 50 40 30",
                                                  "65 64 62 53 33 21 00", "60 44 42 32 31 20 11"};
// A double lead, 6-6.
constexpr std::array<const char*, 4> kRepartoB = {"66 63 62 55 53 41 00", "65 64 60 44 33 22 10",
                                                  "61 54 52 43 40 30 11", "51 50 42 32 31 21 20"};
// Seat 1 leads 5-1, the first tile of its list, and seat 2 answers it from 5-5, 5-3, 1-1 and the
// rest of its hand.
constexpr std::array<const char*, 4> kRepartoC = {"51 66 61 43 33 10 00", "55 53 30 63 11 20 42",
                                                  "65 64 60 54 50 41 21", "62 52 44 40 32 31 22"};
// Seat 2 holds no six: it passes on the lead 6-6.
constexpr std::array<const char*, 4> kRepartoD = {"66 63 62 52 50 42 00", "55 54 53 44 33 21 10",
                                                  "65 64 61 60 22 20 11", "30 31 32 40 41 43 51"};
// Played as 6-2, 2-1, 6-3, which leaves the ends 3 and 1. Seat 4, next in turn, holds the doubles
// 3-3 and 1-1 and the tile 3-1 that joins both ends.
constexpr std::array<const char*, 4> kRepartoE = {"62 66 65 61 44 30 00", "21 55 54 53 52 32 10",
                                                  "63 64 60 42 41 22 20", "33 11 31 43 51 50 40"};
// As E, but seat 4 holds one double and the tile 3-2 instead of 1-1 and 3-1.
constexpr std::array<const char*, 4> kRepartoE2 = {"62 66 65 61 44 30 00", "21 55 53 52 31 11 10",
                                                   "63 64 60 42 41 22 20", "33 54 32 43 51 50 40"};
// Played as 6-4, 4-2, leaving 6 and 2 open. Seat 3 answers with 2-2 or 2-5, and its first slot
// holds 1-0, on which the empty-slot test below relies.
constexpr std::array<const char*, 4> kRepartoF = {"64 66 63 62 55 53 40", "42 61 44 43 32 20 11",
                                                  "10 52 22 50 65 31 30", "60 54 51 41 33 21 00"};
// Seat 2 holds neither five nor four: it passes on the lead 5-4.
constexpr std::array<const char*, 4> kRepartoG = {"54 65 64 53 52 51 50", "66 63 62 61 33 32 31",
                                                  "55 43 42 22 21 10 00", "60 44 41 40 30 20 11"};
// Played as 3-1, 1-5, leaving the ends 3 and 5. Seat 3 holds 5-3 and the six fives and sixes that
// the play-3 cases count.
constexpr std::array<const char*, 4> kRepartoH = {"31 66 63 44 43 33 10", "51 55 54 52 50 41 11",
                                                  "53 65 60 62 64 20 00", "61 42 40 32 30 22 21"};
// Played as 3-0, the double 0-0, then 3-6. Seat 4 holds five doubles, among them 6-6, and 6-5.
constexpr std::array<const char*, 4> kRepartoI = {"30 64 62 54 43 41 10", "00 61 60 52 51 42 20",
                                                  "63 53 50 40 33 32 31", "66 55 44 65 21 22 11"};
// Seat 2 holds neither six nor one: it passes on the lead 6-1.
constexpr std::array<const char*, 4> kRepartoJ = {"61 60 63 64 10 11 50", "00 22 32 33 40 43 44",
                                                  "66 65 31 41 51 54 55", "62 42 21 20 52 53 30"};
// A double lead, 5-5.
constexpr std::array<const char*, 4> kRepartoK = {"55 66 65 64 63 62 61", "53 60 50 33 32 31 30",
                                                  "43 44 22 21 11 10 00", "54 52 51 42 41 40 20"};

using Codigos = std::vector<std::array<int, 3>>;  // code, P1, P2

// One scripted position and what the analysis must leave for a single candidate of the seat next
// in turn. The criteria and the codes are compared whole, so every nonzero value and every code
// must be listed.
struct Caso {
  std::string nombre;
  Guion guion;
  // Set into ModoDeJuego before the hand is prepared; the cases named Individual use 2 and all
  // others use 1.
  int modo;
  // The first face joins an end and the second is left open, so {5,3} and {3,5} are different
  // candidates with different results.
  Cara ficha;
  std::map<int, int> criterios;  // every weight and play-3 fact not 0, context aside
  Codigos codigos;               // the candidate's codes after its context's, in order
  std::array<int, 2> palos;      // PalosReferencia after the candidate; {0, 0}: not looked at
};

// Runs a scripted hand twice: once to reach the position, then again with hooks that record each
// candidate's option codes and its PalosReferencia.
class RespuestasSalida : public ManoGuionada {
 protected:
  // Keyed by OpcionExplicada at the moment the prose hook fires, not by the code's own arguments;
  // each entry is {code, a, b}.
  std::map<int, Codigos> porCandidato;
  // Keyed by the candidate number passed to the wrapped last step, and written only during the
  // second analysis.
  std::map<int, std::array<int, 2>> palos;

  // Comprueba also calls this for each case, so both maps start empty and the hook is installed
  // again on every fresh table.
  void SetUp() override {
    ManoGuionada::SetUp();
    porCandidato.clear();
    palos.clear();
    // The last two arguments are dropped. Header codes and OpcionPalosFicha are never stored, so
    // the expected code lists leave them out.
    HooksJugador.RedactaAnalisis = [this](vb::Integer c, vb::Integer a, vb::Integer b, vb::Integer, vb::Integer) {
      if (c != cod::OpcionCabecera && c != cod::OpcionPalosFicha) porCandidato[OpcionExplicada].push_back({c, a, b});
    };
  }

  // The deciding analysis of the seat next in turn, with PalosReferencia
  // taken after each candidate's last step.
  void AnalizaCon(const Caso& caso) {
    // Set before Prepara and Analiza, so that both passes run under the case's mode.
    ModoDeJuego = static_cast<vb::Integer>(caso.modo);
    ASSERT_NO_FATAL_FAILURE(Prepara(caso.guion));
    Analiza();
    // Drops the codes from the first pass, so only those of AnalizaDeNuevo are compared.
    porCandidato.clear();
    // Play 4 wraps CuartaJugadaOtras, play 3 wraps TerceraJugada, and any other play number wraps
    // SegundaJugada. The snapshot is therefore taken after the last step that the current play
    // runs.
    const auto ultimo = NumeroJugada == 4 ? &PlayerSteps::CuartaJugadaOtras
                        : NumeroJugada == 3 ? &PlayerSteps::TerceraJugada
                                            : &PlayerSteps::SegundaJugada;
    // The original step is kept so that the wrapper can call it and so that it can be restored
    // once the pass is over.
    const auto paso = PasosJugador.*ultimo;
    // The original runs first and the snapshot follows, so palos holds what the candidate's last
    // step left and not the value from before it.
    PasosJugador.*ultimo = [this, paso](vb::Integer c) {
      platform::fire(paso, c);
      palos[c] = {PalosReferencia(1), PalosReferencia(2)};
    };
    AnalizaDeNuevo();
    // Restored so that a later wrapper, such as the one in
    // TheMixedTileScanPassesOverAnEmptiedSlot, wraps the real step and not this one.
    PasosJugador.*ultimo = paso;
  }

  // Each case on a fresh table.
  void Comprueba(const std::vector<Caso>& casos) {
    // SetUp and TearDown are called by hand around each case, so that no table, map or hook
    // carries over from the case before.
    for (const Caso& caso : casos) {
      SCOPED_TRACE(caso.nombre);
      SetUp();
      ASSERT_NO_FATAL_FAILURE(AnalizaCon(caso));
      // A tile that is not among the seat's candidates gives a value below 1. The ASSERT then
      // returns from Comprueba, so the cases after it are not run.
      const int c = Candidato(caso.ficha);
      ASSERT_GE(c, 1);
      // The maps are compared whole: any nonzero criterion the case does not list fails it, and so
      // does a listed one that comes out as zero.
      EXPECT_EQ(Criterios(c), caso.criterios);
      // operator[] gives an empty list for a candidate that emitted no code, which is what cases
      // written with {} expect.
      EXPECT_EQ(porCandidato[c], caso.codigos);
      // With the default {0, 0} the snapshot is skipped; any other pair must match exactly.
      if (caso.palos != std::array<int, 2>{0, 0}) EXPECT_EQ(palos[c], caso.palos);
      TearDown();
    }
  }

  // Collects the candidate's nonzero criteria in the same shape as Caso::criterios.
  static std::map<int, int> Criterios(int c) {
    std::map<int, int> k;
    // Every summed criterion up to UltimoSumado is kept. Above it, only ReferenciaPropia1,
    // ReferenciaPropia2 and MixtasEntradaSalida are kept, and the other recorded facts are
    // ignored.
    for (int i = crit::PrimerSumado + 1; i <= crit::UltimoDato; ++i) {
      const bool hecho = i <= crit::UltimoSumado || i == crit::ReferenciaPropia1 || i == crit::ReferenciaPropia2 ||
                         i == crit::MixtasEntradaSalida;
      // Zeros are dropped, so the expected maps list only the weights and facts that are nonzero.
      if (hecho && CriteriosJugada(c, i) != 0) k[i] = CriteriosJugada(c, i);
    }
    return k;
  }
};

using namespace crit;
using namespace cod;

// Play 2, the first answer to the lead.
TEST_F(RespuestasSalida, SecondPlay) {
  // Each script holds only the lead, and seat 2 answers it. In the first case seat 2 holds 5-5,
  // 5-4, 5-2, 5-1 and 5-0, so 5-4 laid on the 4 leaves the five open with five tiles of that suit:
  // FichasPaloLibre 5. In the second case, 3-0 leaves the blank open with 5-0, 4-0 and 3-0 in
  // hand: FichasPaloLibre 3.
  const std::vector<Caso> casos = {
      {"five of the open suit and its double, the only one; the next seat may square the ends with 5-3",
       {kRepartoA, 1, "43"}, 1, {4, 5},
       {{PesoPaloCubierto, 8}, {DobleLibreEnMano, -1}, {FichasPaloLibre, 5}, {PaloLibreLargo, 5}, {LargoPaloLibre, 5},
        {DobleUnicoDelPaloLibre, 2}, {SiguientePuedeIgualar, -2}, {DobleLibreSegunda, -1}},
       {{OpcionPaloLibreLargo, 0, 0}, {OpcionDobleUnicoDelPaloLibre, 0, 0}, {OpcionSiguientePuedeIgualar, 0, 0}},
       {0, 0}},
      {"a low suit with one double and a long first suit; the seat holds 0-3 itself, so over a mixed lead",
       {kRepartoA, 1, "43"}, 1, {3, 0},
       {{PesoPaloCubierto, 8}, {UltimaDelPaloCubierto, -17}, {FichasPaloLibre, 3}, {LargoPaloLibre, 3},
        {MixtaTrasSalidaMixta, 5}, {PaloBajoPocosDobles, 2}, {PaloBajoPrimerPaloLargo, 2}},
       {{OpcionMixtaTrasSalidaMixta, 0, 0}, {OpcionPaloBajo, 2, 2}}, {0, 0}},
      {"a high suit with three doubles, after a double lead: nobody can square, nothing for the lead",
       {kRepartoB, 1, "66"}, 1, {6, 5},
       {{PesoPaloCubierto, 15}, {UltimaDelPaloLibre, -34}, {FichasPaloLibre, 1}, {LargoPaloLibre, 1},
        {PaloAltoMuchosDobles, 2}},
       {{OpcionPaloAlto, 2, 0}}, {0, 0}},
      {"a middle suit after a double lead: nothing of steps 3 and 4", {kRepartoB, 1, "66"}, 1, {6, 0},
       {{PesoPaloCubierto, 15}, {FichasPaloLibre, 2}, {LargoPaloLibre, 2}}, {}, {0, 0}},
      {"the double of a suit with company", {kRepartoC, 1, "51"}, 1, {5, 5},
       {{PesoPaloLibre, -4}, {BonoDoble, 9}, {FichasPaloLibre, 2}, {DobleAcompanado, 8}, {DobleLibreSegunda, -1}},
       {{OpcionDobleAcompanado, 0, 0}}, {0, 0}},
      {"the first suit, three tiles, longer than the second", {kRepartoC, 1, "51"}, 1, {5, 3},
       {{PesoPaloCubierto, 8}, {FichasPaloLibre, 3}, {PaloLibrePreferido, 1}, {LargoPaloLibre, 3},
        {SiguientePuedeIgualar, -2}},
       {{OpcionPaloLibrePreferido, 0, 0}, {OpcionSiguientePuedeIgualar, 0, 0}}, {0, 0}},
      {"a double alone in its suit", {kRepartoC, 1, "51"}, 1, {1, 1},
       {{PesoPaloLibre, -4}, {UltimaDelPaloCubierto, -17}, {BonoDoble, 9}, {FichasPaloLibre, 1}, {DobleSoloSegunda, 3},
        {DobleLibreSegunda, -1}},
       {{OpcionDobleSolo, 0, 0}}, {0, 0}},
      {"the same in Individual: the nearest rival's preferences, three times", {kRepartoC, 1, "51"}, 2, {1, 1},
       {{PesoPaloLibre, -6}, {UltimaDelPaloCubierto, -17}, {BonoDoble, 9}, {FichasPaloLibre, 1}, {DobleSoloSegunda, 3},
        {DobleLibreSegunda, -1}},
       {{OpcionDobleSolo, 0, 0}}, {0, 0}},
      {"Individual: the first suit, longer than the second", {kRepartoC, 1, "51"}, 2, {5, 3},
       {{PesoPaloCubierto, 11}, {FichasPaloLibre, 3}, {PaloLibrePreferido, 1}, {LargoPaloLibre, 3},
        {SiguientePuedeIgualar, -2}},
       {{OpcionPaloLibrePreferido, 0, 0}, {OpcionSiguientePuedeIgualar, 0, 0}}, {0, 0}},
  };
  // Every case runs on its own table.
  Comprueba(casos);
}

// Play 3: the end the candidate covers, and the partner's return to his lead.
TEST_F(RespuestasSalida, ThirdPlay) {
  // After "43 45" the ends are 3 and 5. Seat 3 plays {5,6} on the 5 and holds 6-5, 6-4 and 6-2,
  // which gives FichasPaloLibre 3. Whether {5,3} squares the ends or {3,5} covers the leader's 3
  // depends only on which face joins.
  const std::vector<Caso> casos = {
      {"a mixed tile on the previous seat's end; the partner may return to 3 with 6-3, not to 4",
       {kRepartoA, 1, "43 45"}, 1, {5, 6},
       {{PesoPaloCubierto, 4}, {FichasPaloLibre, 3}, {SobreLadoAnterior, 3}, {CompaneroRepiteSalida, 9},
        {ReferenciaPropia1, 3}, {ReferenciaPropia2, 4}},
       {{OpcionSalidorRepite, 1, 0}}, {3, 99}},
      {"squares the ends to the lead's 3; the seat holds 3-3 itself, so the leader may not",
       {kRepartoA, 1, "43 45"}, 1, {5, 3},
       {{PesoPaloCubierto, 4}, {PesoPaloLibre, 22}, {DobleLibreEnMano, -1}, {FichasPaloLibre, 2},
        {SobreLadoAnterior, 3}, {IgualaPaloSalida, 8}},
       {{OpcionIgualaPaloSalida, 0, 0}}, {0, 0}},
      {"covers the partner's lead while the rival's number is at the other end; no lead suit returns",
       {kRepartoA, 1, "43 45"}, 1, {3, 5},
       {{PesoPaloCubierto, -22}, {PesoPaloLibre, -4}, {FichasPaloLibre, 2}, {CortaSalidaCompanero, -20},
        {CompaneroRepiteSalida, -1}, {ReferenciaPropia1, 3}, {ReferenciaPropia2, 4}},
       {{OpcionCortaSalidaCompanero, 0, 0}, {OpcionSalidorNoRepite, 0, 0}}, {99, 99}},
      {"a double on the leader's end, the rival's at the other", {kRepartoA, 1, "43 45"}, 1, {3, 3},
       {{PesoPaloLibre, 11}, {BonoDoble, 9}, {FichasPaloLibre, 2}, {SobreLadoAnterior, -5}},
       {{OpcionDobleEntreSalidas, 0, 0}}, {0, 0}},
      {"the leader may hold 3-3 when the ends are squared to his 3; six tiles of the open suit held",
       {kRepartoH, 1, "31 15"}, 1, {5, 3},
       {{PesoPaloCubierto, 4}, {PesoPaloLibre, 22}, {UltimaDelPaloLibre, -14}, {FichasPaloLibre, 1},
        {SobreLadoAnterior, 3}, {IgualaPaloSalida, 8}, {SalidorPuedeTenerDoble, 5}},
       {{OpcionIgualaPaloSalida, 0, 0}}, {0, 0}},
      {"both lead suits return, four of the open suit held", {kRepartoH, 1, "31 15"}, 1, {5, 6},
       {{PesoPaloCubierto, 4}, {FichasPaloLibre, 2}, {SobreLadoAnterior, 3}, {CompaneroRepiteSalida, 18},
        {ReferenciaPropia1, 1}, {ReferenciaPropia2, 3}},
       {{OpcionSalidorRepite, 1, 0}, {OpcionPaloLibreLargoTercera, 4, 0}}, {1, 3}},
      {"a double on the previous seat's end while 5-2 would let the partner return to 4",
       {kRepartoF, 1, "64 42"}, 1, {2, 2},
       {{PesoPaloLibre, -2}, {BonoDoble, 9}, {FichasPaloLibre, 2}, {DobleSobreAnteriorParejas, -50},
        {MixtasEntradaSalida, 1}},
       {{OpcionDobleSobreAnterior, 0, 0}}, {0, 0}},
      {"the same double in Individual, the seat's only one", {kRepartoF, 1, "64 42"}, 2, {2, 2},
       {{PesoPaloLibre, -2}, {BonoDoble, 9}, {FichasPaloLibre, 2}, {DobleSobreAnteriorIndividual, 1}}, {}, {0, 0}},
      {"Individual: a mixed tile on the previous seat's end and nothing for the partner", {kRepartoF, 1, "64 42"}, 2,
       {2, 5}, {{PesoPaloCubierto, 4}, {FichasPaloLibre, 3}, {SobreLadoAnterior, 3}}, {}, {0, 0}},
      {"after a double lead only its number is asked for; joining on it, the candidate is not judged",
       {kRepartoB, 1, "66 64"}, 1, {6, 1},
       {{PesoPaloCubierto, -46}, {UltimaDelPaloCubierto, -7}, {DobleLibreEnMano, -1}, {FichasPaloLibre, 2},
        {CortaSalidaCompanero, -20}},
       {{OpcionCortaSalidaCompanero, 0, 0}}, {0, 0}},
      {"after a double lead, on the previous seat's end", {kRepartoB, 1, "66 64"}, 1, {4, 5},
       {{PesoPaloCubierto, 3}, {FichasPaloLibre, 2}, {SobreLadoAnterior, 3}, {CompaneroRepiteSalida, 9},
        {ReferenciaPropia1, 6}, {ReferenciaPropia2, 6}},
       {{OpcionSalidorRepite, 1, 0}}, {6, 99}},
      {"after a pass on a double lead both ends are the leader's: no cover, no return judged",
       {kRepartoD, 1, "66 --"}, 1, {6, 5},
       {{PesoPaloCubierto, -48}, {UltimaDelPaloLibre, -14}, {FichasPaloLibre, 1}}, {}, {0, 0}},
      {"after a pass on a mixed lead: a lone double between the leader's numbers", {kRepartoG, 1, "54 --"}, 1, {5, 5},
       {{PesoPaloLibre, 13}, {UltimaDelPaloCubierto, -7}, {BonoDoble, 9}, {FichasPaloLibre, 1},
        {DobleSoloTercera, -3}, {SobreLadoAnterior, -5}, {DobleEntreSalidas, 10}},
       {{OpcionDobleEntreSalidas, 0, 0}}, {0, 0}},
      {"after a pass on a mixed lead: no cover; the partner may return to 5 only", {kRepartoG, 1, "54 --"}, 1, {4, 3},
       {{PesoPaloCubierto, -26}, {UltimaDelPaloLibre, -14}, {FichasPaloLibre, 1}, {CompaneroRepiteSalida, 8},
        {ReferenciaPropia1, 4}, {ReferenciaPropia2, 5}},
       {{OpcionSalidorRepite, 1, 0}}, {99, 5}},
  };
  // Every case runs on its own table.
  Comprueba(casos);
}

// Play 4: doubles, then other tiles, then the leader's return to his lead.
TEST_F(RespuestasSalida, FourthPlay) {
  // After "62 21 63" the ends are 3 and 1. In deal E2, seat 4 holds 3-3, 3-2 and 4-3, so the
  // double 3-3 leaves three threes in hand: FichasPaloLibre 3. Deal E gives the same seat both 1-1
  // and 3-1.
  const std::vector<Caso> casos = {
      {"a double off the partner's end, the partner at the other: he holds its tile to the suit he opened",
       {kRepartoE2, 1, "62 21 63"}, 1, {3, 3},
       {{PesoPaloLibre, -2}, {BonoDoble, 9}, {FichasPaloLibre, 3}, {DobleUnico, 1}, {DobleEnRiesgo, 1},
        {DobleFueraLadoCompanero, 3}, {CompaneroPuedeRepetir, 2}, {SalidorRepiteSalida, 2}},
       {{OpcionDobleEnRiesgo, 0, 0}, {OpcionCompaneroPuedeRepetir, 1, 0}, {OpcionSalidorNoRepite, 0, 0}}, {99, 99}},
      {"the open suit is the lead's 2: no return to the lead judged, PalosReferencia untouched",
       {kRepartoE2, 1, "62 21 63"}, 1, {3, 2},
       {{PesoPaloCubierto, 2}, {PesoPaloLibre, -16}, {UltimaDelPaloLibre, -14}, {FichasPaloLibre, 1},
        {ReabreSalida, -5}, {PesoExtremoCuarta, 1}, {PuntasDistintasCompanero, 2}},
       {{OpcionOtroExtremoCompanero, 3, 0}}, {99, 99}},
      {"a double on the partner's end; the seat holds the tile of both ends", {kRepartoE, 1, "62 21 63"}, 1, {1, 1},
       {{PesoPaloLibre, 7}, {BonoDoble, 9}, {FichasPaloLibre, 3}, {DobleEnRiesgo, 1}, {TieneFichaDePuntas, 2},
        {SalidorRepiteSalida, -2}},
       {{OpcionDobleEnRiesgo, 0, 0}, {OpcionTieneFichaDePuntas, 0, 0}, {OpcionSalidorRepite, 1, 0}}, {99, 6}},
      {"squares the ends to the partner's number after plays 2 and 3 on different ends",
       {kRepartoE, 1, "62 21 63"}, 1, {3, 1},
       {{PesoPaloCubierto, 2}, {PesoPaloLibre, 14}, {DobleLibreEnMano, -1}, {FichasPaloLibre, 3},
        {PesoExtremoCuarta, 1}, {PuntasDistintasCompanero, 2}, {IgualaPaloCompanero, 4}, {IgualaTrasTerceraCruzada, 6},
        {SalidorRepiteSalida, -2}},
       {{OpcionOtroExtremoCompanero, 3, 0}, {OpcionSalidorRepite, 1, 0}}, {99, 6}},
      {"covers the partner and squares without a hand to back it", {kRepartoE, 1, "62 21 63"}, 1, {1, 3},
       {{PesoPaloCubierto, -14}, {PesoPaloLibre, -2}, {DobleLibreEnMano, -1}, {FichasPaloLibre, 3},
        {PesoExtremoCuarta, -4}, {IgualaPuntas, -2}, {TerceraCruzadaContraria, -6}, {SalidorRepiteSalida, -2}},
       {{OpcionOtroExtremoContrario, 0, 0}, {OpcionSalidorRepite, 1, 0}}, {2, 99}},
      {"the leader may return to both his suits", {kRepartoE, 1, "62 21 63"}, 1, {3, 4},
       {{PesoPaloCubierto, 2}, {FichasPaloLibre, 2}, {PesoExtremoCuarta, 1}, {PuntasDistintasCompanero, 2},
        {SalidorRepiteSalida, -4}},
       {{OpcionOtroExtremoCompanero, 3, 0}, {OpcionSalidorRepite, 1, 0}}, {2, 6}},
      {"Individual: the partner's seat is one more rival; the double's other end is judged as any",
       {kRepartoE, 1, "62 21 63"}, 2, {3, 3},
       {{PesoPaloLibre, -2}, {BonoDoble, 9}, {FichasPaloLibre, 3}, {DobleEnRiesgo, 1}, {TieneFichaDePuntas, 2},
        {SalidorRepiteSalida, -2}},
       {{OpcionDobleEnRiesgo, 0, 0}, {OpcionTieneFichaDePuntas, 0, 0}, {OpcionSalidorRepite, 1, 0}}, {2, 99}},
      {"Individual: on the end its partner's seat set, the end weighs 1", {kRepartoE, 1, "62 21 63"}, 2, {1, 3},
       {{PesoPaloCubierto, 4}, {PesoPaloLibre, -2}, {DobleLibreEnMano, -1}, {FichasPaloLibre, 3},
        {PesoExtremoCuarta, 1}, {SalidorRepiteSalida, -2}},
       {{OpcionSalidorRepite, 1, 0}}, {2, 99}},
      {"a high double with no tile of the other end, many doubles and a short first suit",
       {kRepartoI, 1, "30 00 36"}, 1, {6, 6},
       {{PesoPaloLibre, -2}, {BonoDoble, 9}, {FichasPaloLibre, 2}, {DobleEnRiesgo, 1}, {DobleFueraLadoCompanero, 3},
        {SinPaloOtroExtremo, 1}, {DobleAltoManoDebil, 6}, {SalidorRepiteSalida, -2}},
       {{OpcionDobleEnRiesgo, 0, 0}, {OpcionSalidorRepite, 1, 0}}, {0, 99}},
      {"two of the open suit, one its double; play 3 crossed after a double at play 2",
       {kRepartoI, 1, "30 00 36"}, 1, {6, 5},
       {{PesoPaloCubierto, 2}, {DobleLibreEnMano, -1}, {FichasPaloLibre, 2}, {DobleLibreQuedaSoloCuarta, -1},
        {PesoExtremoCuarta, 1}, {TerceraCruzadaContraria, -6}, {SalidorRepiteSalida, -4}},
       {{OpcionDobleLibreQuedaSolo, 0, 0}, {OpcionOtroExtremoContrario, 0, 0}, {OpcionSalidorRepite, 1, 0}},
       {0, 3}},
      {"both ends the leader's after a pass: covers his suit, which the partner lacks, holding the closing tile",
       {kRepartoJ, 1, "61 -- 66"}, 1, {6, 2},
       {{PesoPaloCubierto, 14}, {UltimaDelPaloCubierto, -17}, {FichasPaloLibre, 5}, {PesoExtremoCuarta, 4},
        {TapaSalidaSinCompanero, 4}, {CierraPaloSalidor, 4}, {SalidorRepiteSalida, 2}},
       {{OpcionOtroExtremoContrario, 0, 0}, {OpcionSalidorNoRepite, 0, 0}}, {99, 99}},
      {"after a double lead: squares the ends with a hand to back it; joining its number, no return judged",
       {kRepartoK, 1, "55 53 34"}, 1, {5, 4},
       {{PesoPaloCubierto, 16}, {FichasPaloLibre, 4}, {PesoExtremoCuarta, 4}, {IgualaPuntas, 2}},
       {{OpcionOtroExtremoContrario, 0, 0}}, {99, 99}},
      {"squares the ends to the leader's number", {kRepartoK, 1, "55 53 34"}, 1, {4, 5},
       {{PesoPaloLibre, -16}, {FichasPaloLibre, 3}, {ReabreSalida, -5}, {PesoExtremoCuarta, 1}, {IgualaPuntas, 4}},
       {{OpcionOtroExtremoContrario, 0, 0}}, {0, 0}},
      {"after a double lead, the leader cannot return to it", {kRepartoK, 1, "55 53 34"}, 1, {4, 2},
       {{FichasPaloLibre, 3}, {PesoExtremoCuarta, 1}, {SalidorRepiteSalida, 2}},
       {{OpcionOtroExtremoContrario, 0, 0}, {OpcionSalidorNoRepite, 0, 0}}, {99, 99}},
      {"after a double lead, the leader may return to it: only -2", {kRepartoK, 1, "55 53 34"}, 1, {4, 0},
       {{FichasPaloLibre, 2}, {PesoExtremoCuarta, 1}, {SalidorRepiteSalida, -2}},
       {{OpcionOtroExtremoContrario, 0, 0}, {OpcionSalidorRepite, 1, 0}}, {5, 99}},
  };
  // Every case runs on its own table.
  Comprueba(casos);
}

// PalosReferencia is left for the prose only by a step that judges the lead
// suits; a candidate that is not judged leaves it as it was.
TEST_F(RespuestasSalida, PalosReferenciaIsWrittenOnlyWhereTheLeadSuitsAreJudged) {
  // Only the script is read here. AnalizaCon is not called, so the modo and the expected fields
  // play no part.
  const Caso sinJuicio = {"", {kRepartoD, 1, "66 --"}, 1, {6, 5}, {}, {}, {0, 0}};
  ASSERT_NO_FATAL_FAILURE(Prepara(sinJuicio.guion));
  Analiza();
  // Both values are set after the first pass, so that the re-analysis must leave them just as they
  // were for a candidate it does not judge.
  PalosReferencia(1) = 7;
  PalosReferencia(2) = 7;
  AnalizaDeNuevo();
  EXPECT_EQ(PalosReferencia(1), 7);
  EXPECT_EQ(PalosReferencia(2), 7);
}

// The scan of the seat's slots for mixed tiles passes over a slot that holds
// no tile (faces 9) and reads on; the face it stands in for the open one is
// given back to every candidate.
TEST_F(RespuestasSalida, TheMixedTileScanPassesOverAnEmptiedSlot) {
  // Seat 3 weighs play 3 after "64 42". AnalizaCon runs both passes first, so the hand is emptied
  // afterwards on a table already analysed.
  const Caso caso = {"", {kRepartoF, 1, "64 42"}, 1, {2, 2}, {}, {}, {0, 0}};
  ASSERT_NO_FATAL_FAILURE(AnalizaCon(caso));
  // Guards the premise: if the deal moved 1-0 out of this slot, emptying it would test nothing.
  ASSERT_EQ(Manos(3, 1, 1), 1);  // 1-0, which counts for nothing
  // Writes 9 into entries 1 to 3 of seat 3's first slot, which makes it a slot that holds no tile.
  for (int k = 1; k <= 3; ++k) Manos(3, 1, k) = 9;
  std::vector<int> abiertas;
  // Wraps the play-3 step to read FichaAnalizadaB after it has run for each candidate, in the
  // order the candidates are analysed.
  const auto tercera = PasosJugador.TerceraJugada;
  PasosJugador.TerceraJugada = [&](vb::Integer c) {
    platform::fire(tercera, c);
    abiertas.push_back(FichaAnalizadaB);
  };
  AnalizaDeNuevo();
  const int c = Candidato({2, 2});
  ASSERT_GE(c, 1);
  // The same values as in the ThirdPlay case for 2-2 with this deal, so the emptied slot changes
  // neither the mixed count nor the -50.
  EXPECT_EQ(CriteriosJugada(c, MixtasEntradaSalida), 1);
  EXPECT_EQ(CriteriosJugada(c, DobleSobreAnteriorParejas), -50);
  std::vector<int> esperadas;
  // The open face of each candidate, in the order Candidatos gives them, must be what each
  // candidate's step left in FichaAnalizadaB.
  for (const Cara& x : Candidatos()) esperadas.push_back(x.second);
  EXPECT_EQ(abiertas, esperadas);
}

}  // namespace
