/*
 * Tests that the play explanation picks the right sentence codes for each situation. The fixture
 * replaces the writer and text hooks with lambdas: one records every code and its four arguments
 * in `codigos`, and the other gathers appended text in `texto`. Each test sets the turn's globals
 * (play number, candidates, criteria, reason for the choice) and calls `EscribeConclusiones`. It
 * then compares the recorded codes, header first, or the gathered tail. Table-driven tests call
 * `SetUp` and `TearDown` themselves around every row, so no row sees what an earlier row left
 * behind.
 */
#include "analisis_state.h"
#include "analysis_hooks.h"
#include "codigos_analisis.h"
#include "conclusiones.h"
#include "criterios.h"
#include "drawing_state.h"
#include "redacta_analisis.h"
#include "turno.h"

#include <vector>

namespace {

using vb::Integer;

// Seat 4 explains its chosen play. The fake writer of the conclusions takes
// each code while the conclusions box is ticked and counts every code but
// the header, as the real writer does, and takes each sentence to name the
// chosen tile; the tail is gathered as text.
class Conclusiones : public TurnoTest {
 protected:
  // Read both by the writer hook and by the section query, so unticking it silences the codes and
  // reports the box as off at the same time.
  bool marcada = true;
  // Every string passed to `AnadeTextoAna` in one run, concatenated; the last two tests compare it
  // whole.
  QString texto;

  // Also called by hand inside the loops, so it must itself put back `marcada` and `texto` as well
  // as the base state.
  void SetUp() override {
    TurnoTest::SetUp();
    marcada = true;
    texto.clear();
    // The expected tails below are written with "\r\n", so the line break is pinned here rather
    // than left to the platform.
    SaltoLinea = QStringLiteral("\r\n");
    JugadorEnTurno = 4;
    SiguienteEnTurno = 1;
    // The hook gets the code first and then four arguments; only the code and the arguments are
    // stored, in the order they arrive.
    HooksJugador.RedactaAnalisis = [this](Integer c, Integer a, Integer b, Integer d, Integer e) {
      // While unticked nothing is stored and the counter stays put, so the fallbacks see a count
      // of 0.
      if (!marcada) return;
      codigos.push_back({c, a, b, d, e});
      if (c != cod::ConclusionCabecera) ++ContadorFrases;
      // The header sets the flag back to false and any other code sets it to true, so it tells
      // whether the last code written was a sentence.
      FichaElegidaNombrada = vb::toBool(c != cod::ConclusionCabecera);
    };
    HooksJugador.AnadeTextoAna = [this](const QString& t) { texto += t; };
    // Only the conclusions box can read as ticked; every other section index reads 0 whatever
    // `marcada` holds.
    HooksAnalisis.ValorSeccionAnalisis = [this](int i) { return i == kCasillaConclusiones && marcada ? 1 : 0; };
  }
  void TearDown() override {
    ReiniciaHooksAnalisis();
    TurnoTest::TearDown();
  }

  // Candidates 1.. with these faces; the chosen one is `elegida`.
  static void Candidatos(const std::vector<Cara>& caras, int elegida) {
    // Candidates are numbered from 1; column 1 holds the first face and column 2 the second, so
    // {3, 5} at row 1 gives (1,1)=3 and (1,2)=5.
    NumeroJugadasPosibles = static_cast<Integer>(caras.size());
    int c = 0;
    for (const auto& [a, b] : caras) {
      ++c;
      JugadasPosibles(c, 1) = static_cast<Integer>(a);
      JugadasPosibles(c, 2) = static_cast<Integer>(b);
    }
    // `elegida` is a 1-based candidate number, not an index into `caras`.
    JugadaElegida = static_cast<Integer>(elegida);
  }
  // Writes only the listed (candidate, criterion) cells; every other cell keeps what it held.
  static void Pon(const Criterios& criterios) {
    for (const auto& [c, fila] : criterios)
      for (const auto& [k, v] : fila) CriteriosJugada(c, k) = static_cast<Integer>(v);
  }
  // Keeps just the code of each record and drops its arguments, for tests that do not check
  // arguments.
  std::vector<int> Codigos() const {
    std::vector<int> v;
    for (const Codigo& k : codigos) v.push_back(k[0]);
    return v;
  }
};

// One row of the main table: the play number, how many candidates, their criteria, the reason for
// the choice, and the codes expected.
struct Caso {
  const char* nombre;
  int jugada;
  int candidatos;  // 1 to 3: 3-5, 2-4, 6-1; candidate 1 chosen
  Criterios criterios;
  // Copied into `MotivoEleccion`; in the rows shown, the nonzero values 4, 7 and 9 all lead to
  // `ConclusionBusquedaFinal`.
  int motivo;
  std::vector<int> codigos;  // after the header
};

// The three candidate faces; a row's `candidatos` takes a prefix, so 2 gives 3-5 and 2-4.
const std::vector<Cara> kTres = {{3, 5}, {2, 4}, {6, 1}};

TEST_F(Conclusiones, TheCodesOfEachPlayAndCase) {
  using namespace crit;
  using namespace cod;
  // Rows run from play 2 up through the decided lines, the reasoned choices and the fallbacks; the
  // same criterion can give different codes depending on the play number and on which candidate
  // carries it.
  const Caso casos[] = {
      {"unica", 7, 1, {}, 0, {ConclusionUnicaJugable}},
      {"segundaLargoAcompanado", 2, 2, {{1, {{LargoPaloLibre, 3}, {DobleAcompanado, 8}, {DobleSoloSegunda, 3}}}}, 0,
       {ConclusionAbrePaloPropio, ConclusionDobleAcompanado}},
      {"segundaSolo", 2, 2, {{1, {{DobleSoloSegunda, 3}}}}, 0, {ConclusionDobleSolo}},
      {"terceraIguala", 3, 2, {{1, {{IgualaPaloSalida, 8}, {CortaSalidaCompanero, -20}, {CompaneroRepiteSalida, -1}}}},
       0, {ConclusionIgualaPaloSalida}},
      {"terceraCorta", 3, 2, {{1, {{CortaSalidaCompanero, -20}, {CompaneroRepiteSalida, 9}}}}, 0,
       {ConclusionCortaSalidaCompanero, ConclusionCompaneroRepite}},
      {"terceraNoRepite", 3, 2, {{1, {{CompaneroRepiteSalida, -1}}}}, 0, {ConclusionCompaneroNoRepite}},
      {"terceraDobleEntreSalidas", 3, 2, {{1, {{BonoDoble, 18}, {DobleEntreSalidas, 10}, {DobleSoloTercera, -3}}}}, 0,
       {ConclusionDobleEntreSalidas}},
      {"terceraDobleSolo", 3, 2, {{1, {{BonoDoble, 18}, {DobleSoloTercera, -3}}}}, 0, {ConclusionDobleSoloTercera}},
      {"terceraDobleSinMixta", 3, 2, {{1, {{BonoDoble, 18}}}}, 0, {ConclusionDobleSinMixtaUtil}},
      // Nothing else to say: the sentence that names the chosen tile.
      {"terceraDobleConMixta", 3, 2, {{1, {{BonoDoble, 18}, {MixtasEntradaSalida, 2}}}}, 0, {ConclusionNombraFicha}},
      {"cuartaMixta", 4, 2, {{1, {{PesoExtremoCuarta, 4}, {CierraPaloSalidor, 4}, {IgualaPuntas, 3}, {DoblePaloLargo, 2}}}},
       0, {ConclusionMejorCuarta, ConclusionExtremoElegido, ConclusionCierraPaloSalidor, ConclusionIgualaConManoFuerte}},
      {"cuartaDoble", 4, 2,
       {{1, {{BonoDoble, 9}, {SinPaloOtroExtremo, 1}, {DoblePaloLargo, 2}, {DobleAltoManoDebil, 5},
             {CompaneroPuedeRepetir, 2}, {PesoExtremoCuarta, 4}}}},
       0,
       {ConclusionMejorCuarta, ConclusionDobleSinPaloOtroExtremo, ConclusionDoblePaloLargo,
        ConclusionDobleAltoManoDebil, ConclusionCompaneroPuedeRepetir}},
      // ---- play 5 and later: decided lines ----
      {"cierraYSale", 9, 2, {{1, {{CierraYSaleConDoble, 950}, {GastaPaloCubierto, 1}}}}, 0,
       {ConclusionCierraAntesDelDoble}},
      {"cierraAmbos", 9, 2, {{1, {{GastaPaloCubierto, 1}}}, {2, {{PuntuacionCierre, -800}}}}, 0,
       {ConclusionComparaLlaves, ConclusionNombraFicha}},
      {"dobleGuardado", 9, 2, {{1, {{DobleMejorGuardado, 2}}}}, 0, {ConclusionComparaLlaves, ConclusionNombraFicha}},
      {"ganaTodoConCierre", 9, 2, {{1, {{GanaTodosMismoMargen, 1}, {FinalConCierre, 1}}}}, 0,
       {ConclusionCierreHagaLoQueHaga}},
      {"ganaTodo", 9, 2, {{1, {{GanaTodosMismoMargen, 4}}}}, 0, {ConclusionGanaHagaLoQueHaga}},
      {"otroGanaTodo", 9, 2, {{1, {{GanaTodosMismoMargen, 1}}}}, 0, {ConclusionOtroGanaHagaLoQueHaga}},
      {"estimacionPropia", 9, 2, {{1, {{LlaveDoble, 300}, {CortaUltimaFicha, 600}}}}, 0, {ConclusionEstimacionCierre}},
      // ---- reasoned choices ----
      {"cambiaTanteoCierre", 9, 2, {{1, {{GanaTodosOtroMargen, 4}, {FinalConCierre, 1}}}}, 0,
       {ConclusionCierreCambiaTanteo}},
      {"ganaCambiaTanteo", 9, 2, {{1, {{GanaTodosOtroMargen, 4}}}}, 0, {ConclusionGanaCambiaTanteo}},
      {"otroCambiaTanteo", 9, 2, {{1, {{GanaTodosOtroMargen, 3}}}}, 0, {ConclusionOtroGanaCambiaTanteo}},
      {"puntasCompanero", 9, 2, {{1, {{JugadorEntrada, 2}, {TipoEntrada, 2}, {EntradaUltimaFicha, 600}}}}, 0,
       {ConclusionPuntasParaCompanero}},
      {"companeroSale", 9, 2, {{1, {{JugadorEntrada, 2}, {TipoEntrada, 4}}}}, 0, {ConclusionCompaneroSaleSeguro}},
      {"abreCompanero", 9, 2, {{1, {{JugadorEntrada, 2}, {TipoEntrada, 3}, {EntradaUltimaFicha, 600}}}}, 0,
       {ConclusionAbreParaCompanero}},
      {"entradaSegura", 9, 2, {{1, {{EntradaCompaneroSegura, 200}, {EntradaCompaneroPosible, 50}}}}, 0,
       {ConclusionEntradaCompaneroSegura}},
      {"busqueda", 9, 2, {{1, {{crit::PuntasIguales, 40}}}}, 7, {ConclusionBusquedaFinal}},
      {"firme", 9, 2, {{1, {{crit::PuntasIguales, 40}}}}, 0, {ConclusionPuntasIguales}},
      {"duenoPalo", 9, 2, {{1, {{DuenoPaloLibre, 150}}}}, 0, {ConclusionCompaneroDuenoPalo}},
      {"liderRivalSiguiente", 9, 2, {{1, {{LiderRivalSinSalida, 120}, {LiderQuePasa, 1}}}}, 0,
       {ConclusionHacePasarLiderRival}},
      {"liderRivalOtro", 9, 2, {{1, {{LiderRivalSinSalida, 35}, {LiderQuePasa, 3}, {FichasPaloLibre, 4}}}}, 0,
       {ConclusionPaloLibreLargo, ConclusionNombraFicha}},
      // Every candidate covers it: nothing decisive, and the seat's longest suit is opened.
      {"cubreFalloCompanero", 9, 2,
       {{1, {{LiderSinPaloCubierto, 60}, {FichasPaloLibre, 2}}}, {2, {{LiderSinPaloCubierto, 60}}}}, 0,
       {ConclusionPaloMasLargo}},
      {"cubreFalloCompaneroFrente", 9, 2, {{1, {{LiderSinPaloCubierto, 60}}}}, 0, {ConclusionCubrePaloFalloCompanero}},
      // ---- nothing decisive ----
      {"dobleAntesDeFirme", 9, 2, {{1, {{DobleAhorcableCuatro, 550}, {DobleAhorcableCinco, 100}}}}, 0,
       {ConclusionDobleAntesDeFirme, ConclusionNombraFicha}},
      {"dobleHacePasar", 9, 2, {{1, {{DobleHacePasar, 600}}}}, 0, {ConclusionDobleHacePasar, ConclusionNombraFicha}},
      {"margenes", 9, 2, {{1, {{FichasPaloLibre, 4}}}}, 9, {ConclusionBusquedaFinal}},
      {"unicaFueraDeSalida", 9, 2, {{1, {{UnicaFueraDeSalida, 1}}}}, 0, {ConclusionUnicaFueraDeSalida}},
      {"palaPreferido", 9, 2, {{1, {{AbrePrimerPalo, 5}}}, {2, {{FichasPaloLibre, 2}}}}, 0,
       {ConclusionPaloPreferido, ConclusionNombraFicha}},
      {"dobleAhoraOAhorcado", 9, 2, {{1, {{BonoDoble, 18}}}, {2, {{AhorcaDoblePropio, -400}, {FichasPaloLibre, 1}}}}, 0,
       {ConclusionDobleAhoraOAhorcado, ConclusionNombraFicha}},
      {"sueltaDoble", 9, 3, {{1, {{BonoDoble, 18}}}, {2, {{AhorcaDoblePropio, -400}, {FichasPaloLibre, 1}}}}, 0,
       {ConclusionSueltaDoble, ConclusionNombraFicha}},
      {"niRivalNiFallo", 9, 2, {{1, {{FichasPaloLibre, 2}}}, {2, {{ReferenciaRival, -18}, {FichasPaloLibre, 1}}}}, 0,
       {ConclusionNiPaloRivalNiFallo}},
      {"noAbreRival", 9, 2, {{1, {{FichasPaloLibre, 1}}}, {2, {{ReferenciaRival, -18}, {FichasPaloLibre, 1}}}}, 0,
       {ConclusionNoAbrePaloRival}},
      {"noQuedaSinPalo", 9, 2, {{1, {{FichasPaloLibre, 2}}}, {2, {{FichasPaloLibre, 1}}}}, 0,
       {ConclusionNoQuedaSinPalo}},
      {"prometedor", 9, 2, {{1, {{PesoPaloLibre, 3}}}}, 0, {ConclusionPaloPrometedor, ConclusionNombraFicha}},
      {"ultimaMixta", 9, 2, {{1, {{CierraPaloCubierto, -40}}}}, 0, {ConclusionUltimaMixtaDelPalo, ConclusionNombraFicha}},
      {"noDaEntrada", 9, 2, {{2, {{RivalReabrePalo, -18}, {FichasPaloLibre, 1}}}}, 0, {ConclusionNoDaEntradaRival}},
      {"ahorcaRival", 9, 2, {{1, {{AhorcaDobleRival, 200}}}, {2, {{FichasPaloLibre, 1}}}}, 0,
       {ConclusionAhorcaDobleRival, ConclusionNombraFicha}},
      // ---- fallbacks ----
      {"ningunaDestaca", 12, 2, {{1, {{Total, -5}}}, {2, {{Total, -9}, {FichasPaloLibre, 1}}}}, 0,
       {ConclusionNingunaDestaca, ConclusionNombraFicha}},
      {"ningunaBuena", 13, 2, {{1, {{Total, -5}}}, {2, {{Total, -9}, {FichasPaloLibre, 1}}}}, 0,
       {ConclusionNingunaBuena, ConclusionNombraFicha}},
      {"unaBuena", 13, 2, {{1, {{Total, 0}}}, {2, {{Total, -9}, {FichasPaloLibre, 1}}}}, 0,
       {ConclusionNingunaDestaca, ConclusionNombraFicha}},
      {"busquedaSinRazon", 9, 2, {{2, {{FichasPaloLibre, 1}}}}, 4, {ConclusionBusquedaFinal}},
      {"dejaFalloRival", 9, 2, {{2, {{LiderSinPaloCubierto, -90}, {FichasPaloLibre, 1}}}}, 0,
       {ConclusionDejaPaloFalloRival}},
      {"otraHariaPasar", 9, 2, {{2, {{LiderPasa, -20}, {FichasPaloLibre, 1}}}}, 0,
       {ConclusionOtraHariaPasarCompanero, ConclusionNombraFicha}},
  };
  for (const Caso& k : casos) {
    // Gives each row fresh fixture state; it pairs with the `TearDown` at the end of the body.
    SetUp();
    NumeroJugada = static_cast<Integer>(k.jugada);
    // Candidate 1, 3-5, is always the chosen one in this table.
    Candidatos(std::vector<Cara>(kTres.begin(), kTres.begin() + k.candidatos), 1);
    Pon(k.criterios);
    MotivoEleccion = static_cast<Integer>(k.motivo);
    EscribeConclusiones();
    // The header is expected before every row's codes, since the box stays ticked here.
    std::vector<int> esperados{cod::ConclusionCabecera};
    esperados.insert(esperados.end(), k.codigos.begin(), k.codigos.end());
    // The case name is printed on a mismatch, so a failing row can be found in the table.
    EXPECT_EQ(Codigos(), esperados) << k.nombre;
    TearDown();
  }
}

// Play 3, a non-double: by the tiles of the open suit the seat keeps.
TEST_F(Conclusiones, ThirdPlayByTheTilesOfTheOpenSuit) {
  // Number of fives the seat keeps, paired with the expected code: 1 gives
  // `ConclusionQuedaSinPalo`, 2 and 3 give `ConclusionAbrePaloPropio`, 4 gives
  // `ConclusionPaloLargoTercera`.
  for (const auto& [fichas, codigo] : std::vector<std::pair<int, int>>{
           {1, cod::ConclusionQuedaSinPalo}, {2, cod::ConclusionAbrePaloPropio},
           {3, cod::ConclusionAbrePaloPropio}, {4, cod::ConclusionPaloLargoTercera}}) {
    SetUp();
    NumeroJugada = 3;
    Candidatos({{3, 5}, {2, 4}}, 1);
    // Row 4 is the seat in turn and column 5 is the second face of the chosen 3-5.
    FichasPorPalo(4, 5) = static_cast<Integer>(fichas);
    EscribeConclusiones();
    EXPECT_EQ(Codigos(), (std::vector<int>{cod::ConclusionCabecera, codigo})) << fichas;
    TearDown();
  }
}

// Play 4 after the partner passed: the seat now leads its pair.
TEST_F(Conclusiones, FourthPlayAfterThePartnersPass) {
  // No loop here, so the framework's own `SetUp` and `TearDown` frame this one case.
  NumeroJugada = 4;
  Candidatos({{3, 5}, {2, 4}}, 1);
  CriteriosJugada(1, crit::CompaneroPuedeRepetir) = 2;
  // Play 2's side is set to 9 to mark the partner's pass; this is what adds
  // `ConclusionCompaneroPaso` after `ConclusionCompaneroPuedeRepetir`.
  Jugadas(2).Lado = 9;
  EscribeConclusiones();
  EXPECT_EQ(Codigos(), (std::vector<int>{cod::ConclusionCabecera, cod::ConclusionMejorCuarta,
                                         cod::ConclusionCompaneroPuedeRepetir, cod::ConclusionCompaneroPaso}));
}

// Play 5: the partner's first play covered the lead, and the chosen tile joins what play 2 left open.
TEST_F(Conclusiones, CoveringTheSuitThePartnerRefused) {
  // The same position is replayed at plays 5 and 7; only play 5 gives
  // `ConclusionCubrePaloRehusado`, and play 7 falls back to `ConclusionNingunaDestaca`.
  for (const int jugada : {5, 7}) {
    SetUp();
    NumeroJugada = static_cast<Integer>(jugada);
    Candidatos({{3, 5}, {2, 4}}, 1);
    // Candidate 2, the one not chosen, is given an open-suit tile so that the fallback at play 7
    // has something to weigh.
    CriteriosJugada(2, crit::FichasPaloLibre) = 1;
    // Marks play 3 as covering the lead; play 2's second face is set to 3, the first face of the
    // chosen 3-5.
    Jugadas(3).TerceraSobreSalida = 1;
    Jugadas(2).ValorB = 3;
    EscribeConclusiones();
    const std::vector<int> esperados =
        jugada == 5 ? std::vector<int>{cod::ConclusionCabecera, cod::ConclusionCubrePaloRehusado, cod::ConclusionNombraFicha}
                    : std::vector<int>{cod::ConclusionCabecera, cod::ConclusionNingunaDestaca, cod::ConclusionNombraFicha};
    EXPECT_EQ(Codigos(), esperados) << jugada;
    TearDown();
  }
}

// The other candidates' closes: numbered within each criterion, then the winnable ones.
TEST_F(Conclusiones, TheCandidatesToAvoidAreListedPerCriterion) {
  NumeroJugada = 9;
  // Four candidates, with the second, 2-4, chosen; its own close is not among those to avoid.
  Candidatos({{3, 5}, {2, 4}, {6, 1}, {1, 1}}, 2);
  Pon({{1, {{crit::PuntuacionCierre, -800}, {crit::LlaveDoble, -170}}},
       {2, {{crit::PuntuacionCierre, -800}}},  // the chosen one's own is told by 690
       {3, {{crit::PuntuacionCierre, -900}, {crit::CierreAjenoPaloOtroExtremo, -230}}},
       {4, {{crit::CierreAjenoPaloOtroExtremo, 60}, {crit::CierreAjenoPaloLibre, -290}}}});
  EscribeConclusiones();
  // Each avoid record carries (candidate, number within its criterion). Traced: under the first
  // close criterion, candidate 1 is numbered 1 and candidate 3 is numbered 2. Then candidate 3
  // under `CierreAjenoPaloOtroExtremo`, candidate 4 under `CierreAjenoPaloLibre`, and candidate 1
  // under `LlaveDoble` are each numbered 1. Candidate 4's positive 60 follows as
  // `ConclusionCierreGanableDescartado`, and the estimate closes the list.
  const std::vector<Codigo> esperados = {
      {cod::ConclusionCabecera, 0, 0, 0, 0},      {cod::ConclusionEvitaCandidato, 1, 1, 0, 0},
      {cod::ConclusionEvitaCandidato, 3, 2, 0, 0}, {cod::ConclusionEvitaCandidato, 3, 1, 0, 0},
      {cod::ConclusionEvitaCandidato, 4, 1, 0, 0}, {cod::ConclusionEvitaCandidato, 1, 1, 0, 0},
      {cod::ConclusionCierreGanableDescartado, 4, 1, 0, 0}, {cod::ConclusionEstimacionCierre, 0, 0, 0, 0}};
  EXPECT_EQ(codigos, esperados);
}

// Only the others carry closes: no 690, no fallback since something was said, and the tile is named.
TEST_F(Conclusiones, OnlyTheOthersClosesThenTheTileIsNamed) {
  NumeroJugada = 9;
  Candidatos({{3, 5}, {2, 4}}, 1);
  // Only candidate 2 has a close, so it gets a single avoid record numbered (2,1).
  Pon({{1, {{crit::FichasPaloLibre, 1}}}, {2, {{crit::PuntuacionCierre, -800}, {crit::FichasPaloLibre, 1}}}});
  EscribeConclusiones();
  EXPECT_EQ(codigos, (std::vector<Codigo>{{cod::ConclusionCabecera, 0, 0, 0, 0},
                                          {cod::ConclusionEvitaCandidato, 2, 1, 0, 0},
                                          {cod::ConclusionNombraFicha, 0, 0, 0, 0}}));
}

// The box unticked: nothing reaches the writer, the fallbacks run on a count of 0, the tail is the two breaks.
TEST_F(Conclusiones, WithTheBoxUntickedOnlyTheBreaksAreAppended) {
  // Unticked before the call, so even with a criterion set no code is recorded.
  marcada = false;
  NumeroJugada = 9;
  Candidatos(kTres, 1);
  CriteriosJugada(1, crit::FichasPaloLibre) = 4;
  EscribeConclusiones();
  EXPECT_TRUE(codigos.empty());
  // Three candidates are given but their totals are all left alone, and with the box unticked the
  // tail holds only the two line breaks.
  EXPECT_EQ(texto, QStringLiteral("\r\n\r\n"));
}

struct CasoOrden {
  int candidatos, elegida;
  // One total per candidate, in candidate order.
  std::vector<int> totales;
  // Written as a UTF-8 literal; candidates are joined by two spaces.
  const char* orden;  // empty: no order appended
};

// The chosen play first, then the others by total, the later candidate first on equal totals.
TEST_F(Conclusiones, TheOrderOfPreference) {
  // Traced: with {40,40,90} and candidate 1 chosen, 3/5 comes first, then 6/1 at 90, then 2/4.
  // With {90,40,40}, 6/1 and 2/4 tie at 40 and the later one, 6/1, comes first. With candidate 3
  // chosen on {-5,7,7}, the order is 6/1, then 2/4, then 3/5. Two or fewer candidates append no
  // order.
  for (const CasoOrden& k : {CasoOrden{3, 1, {40, 40, 90}, "3/5  6/1  2/4"}, CasoOrden{3, 1, {90, 40, 40}, "3/5  6/1  2/4"},
                             CasoOrden{3, 2, {90, 40, 40}, "2/4  3/5  6/1"}, CasoOrden{3, 3, {-5, 7, 7}, "6/1  2/4  3/5"},
                             CasoOrden{2, 1, {40, 90}, ""}, CasoOrden{1, 1, {40}, ""}}) {
    SetUp();
    NumeroJugada = 9;
    Candidatos(std::vector<Cara>(kTres.begin(), kTres.begin() + k.candidatos), k.elegida);
    // Totals go to 1-based candidate rows, so `totales[0]` is candidate 1's.
    for (int c = 1; c <= k.candidatos; ++c) CriteriosJugada(c, crit::Total) = static_cast<Integer>(k.totales[c - 1]);
    EscribeConclusiones();
    const QString orden = QString::fromUtf8(k.orden);
    // With an order, the tail is two breaks, the indented label, the order and two more breaks;
    // without one, only the two breaks.
    EXPECT_EQ(texto, orden.isEmpty() ? QStringLiteral("\r\n\r\n")
                                     : QStringLiteral("\r\n\r\n  Orden de preferencia: ") + orden + "\r\n\r\n")
        << k.orden;
    TearDown();
  }
}

}  // namespace
