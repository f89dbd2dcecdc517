#include "codigos_analisis.h"
#include "criterios.h"
#include "turno.h"
#include "ultimos_pasos.h"

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

namespace {

using vb::Integer;

Integer F(int a, int b) { return HallaIndiceFicha(static_cast<Integer>(a), static_cast<Integer>(b)); }

// Seat 4 in turn at play 9 and leading its pair, seat 1 next, seat 2 its
// partner, seat 3 the partner of the next seat. Knowledge starts empty and
// every other seat holds three tiles; a test says what is played and known.
class UltimosPasos : public TurnoTest {
 protected:
  static constexpr int c = 1;

  void SetUp() override {
    TurnoTest::SetUp();
    SiguienteEnTurno = 1;
    CompaneroEnTurno = 3;
    LiderPareja = 4;
    NumeroJugadasPosibles = 1;
    for (int p = 1; p <= 4; ++p) FichasEnMano(p) = 3;
  }

  // Seat 4 holds `mano`, the candidate A-B first, with A at end 1 and V at end 2.
  void Juega(int a, int b, int v, std::vector<Cara> resto = {}, int nivel = 100) {
    resto.insert(resto.begin(), {a, b});
    Turno(4, 9, resto, a, v);
    NivelDelJuego(4) = static_cast<Integer>(nivel);
    FichaAnalizadaA = static_cast<Integer>(a);
    FichaAnalizadaB = static_cast<Integer>(b);
    ValorOtroExtremo = static_cast<Integer>(v);
    FichaDoble = vb::toBool(a == b);
    FichaNoDoble = vb::toBool(a != b);
    DobleCaraUnidaJugado = FichaJugada(F(a, a));
    DobleCaraLibreJugado = FichaJugada(F(b, b));
    DobleOtroExtremoJugado = FichaJugada(F(v, v));
  }
  // The tiles of the suit played, and the count of the suit; the candidate's own tile stays out.
  static void Salieron(int palo, std::initializer_list<int> otras) {
    for (int o : otras) FichaJugada(F(palo, o)) = vb::True;
    JugadasPorPalo(palo) = static_cast<Integer>(otras.size());
  }
  static void Sabe(int p, Integer t, int valor) { Conocimiento(p, t) = static_cast<Integer>(valor); }
  static int K(int k) { return CriteriosJugada(c, k); }
  std::vector<int> Codigos() const {
    std::vector<int> v;
    for (const Codigo& k : codigos) v.push_back(k[0]);
    return v;
  }
};

// ---- The last tiles of the open suit ----

struct CasoUltimas {
  const char* nombre;
  int dueno;  // the seat surely holding the two twos left, 0 none
  int nivel;
  int mias;   // twos in the seat's hand
  int dueno150;
};

// Four twos out with 2-2 among them; 2-0 and 2-1 are left besides the candidate 6-2.
TEST_F(UltimosPasos, TheSeatLeftWithTheRestOfTheOpenSuit) {
  for (const CasoUltimas& k : {CasoUltimas{"rival", 1, 100, 1, -150}, CasoUltimas{"companero", 2, 100, 1, 150},
                               CasoUltimas{"nivel85", 1, 85, 1, 0}, CasoUltimas{"otraMia", 1, 100, 2, 0}}) {
    SetUp();
    Juega(6, 2, 5, {}, k.nivel);
    Salieron(2, {2, 3, 4, 5});
    FichasPorPalo(4, 2) = static_cast<Integer>(k.mias);
    Sabe(2, F(2, 0), 2);  // the partner may hold one: no 151 either
    Sabe(k.dueno, F(2, 0), 3);
    Sabe(k.dueno, F(2, 1), 3);
    UltimasPaloLibre(c);
    EXPECT_EQ(K(crit::DuenoPaloLibre), k.dueno150) << k.nombre;
    EXPECT_EQ(K(crit::PaloLibreParaRivales), 0) << k.nombre;
    if (k.dueno150 != 0) {
      ASSERT_EQ(codigos.size(), 1u) << k.nombre;
      EXPECT_EQ(codigos[0], (Codigo{cod::OpcionDuenoPaloLibre, k.dueno, 2, 0, 0})) << k.nombre;
    } else {
      EXPECT_TRUE(codigos.empty()) << k.nombre;
    }
    TearDown();
  }
}

// Three twos out, the double among them; the partner cannot hold 2-0, 2-1 or 2-3.
TEST_F(UltimosPasos, NoneOfTheRestCanBeThePartners) {
  Juega(6, 2, 5);
  Salieron(2, {2, 4, 5});
  FichasPorPalo(4, 2) = 1;
  UltimasPaloLibre(c);
  EXPECT_EQ(K(crit::DuenoPaloLibre), 0);
  EXPECT_EQ(K(crit::PaloLibreParaRivales), -120);
  ASSERT_EQ(codigos.size(), 1u);
  EXPECT_EQ(codigos[0], (Codigo{cod::OpcionPaloLibreParaRivales, 0, 3, 0, 0}));
}

// The double still out and known in a rival's hand: one fewer to place, and the flag says so.
TEST_F(UltimosPasos, TheRivalsAlsoKeepTheDouble) {
  Juega(6, 2, 5);
  Salieron(2, {3, 4, 5});
  FichasPorPalo(4, 2) = 1;
  Sabe(3, F(2, 2), 3);
  UltimasPaloLibre(c);
  EXPECT_EQ(K(crit::PaloLibreParaRivales), -120);
  ASSERT_EQ(codigos.size(), 1u);
  EXPECT_EQ(codigos[0], (Codigo{cod::OpcionPaloLibreParaRivales, 0, 2, vb::True, 0}));
}

// One tile left (five out, the double among them; or four out with the double's holder known): nothing.
TEST_F(UltimosPasos, OneTileLeftEndsTheSteps) {
  Juega(6, 2, 5);
  Salieron(2, {2, 3, 4, 5, 1});
  FichasPorPalo(4, 2) = 1;
  Sabe(1, F(2, 0), 3);
  UltimasPaloLibre(c);
  EXPECT_EQ(K(crit::DuenoPaloLibre), 0);

  SetUp();
  Juega(6, 2, 5);
  Salieron(2, {3, 4, 5, 1});
  FichasPorPalo(4, 2) = 1;
  Sabe(1, F(2, 2), 3);
  Sabe(1, F(2, 0), 3);
  UltimasPaloLibre(c);
  EXPECT_EQ(K(crit::DuenoPaloLibre), 0);
  EXPECT_EQ(K(crit::PaloLibreParaRivales), 0);
  EXPECT_TRUE(codigos.empty());
}

// ---- Doubles at risk and doubles kept ----

struct CasoCaracter {
  int jugadas, mias, caracter;
  bool lider;
  int criterio, valor;
};

// The character's value, a tenth less for a seat that does not lead its pair (x 0.9, halves to even).
TEST_F(UltimosPasos, ADoubleAtRiskIsWorthItsCharactersValue) {
  const int k4 = crit::DobleAhorcableCuatro, k5 = crit::DobleAhorcableCinco;
  for (const CasoCaracter& k :
       {CasoCaracter{4, 2, 1, true, k4, 600}, CasoCaracter{4, 2, 2, true, k4, 550}, CasoCaracter{4, 2, 3, true, k4, 500},
        CasoCaracter{4, 2, 1, false, k4, 540}, CasoCaracter{4, 2, 2, false, k4, 495},
        CasoCaracter{4, 2, 3, false, k4, 450}, CasoCaracter{5, 1, 1, true, k5, 130},
        CasoCaracter{5, 1, 2, true, k5, 100}, CasoCaracter{5, 1, 3, true, k5, 90},
        CasoCaracter{5, 1, 1, false, k5, 117}, CasoCaracter{5, 1, 2, false, k5, 90},
        CasoCaracter{5, 1, 3, false, k5, 81}}) {
    SetUp();
    Juega(3, 3, 5);
    JugadasPorPalo(3) = static_cast<Integer>(k.jugadas);
    FichasPorPalo(4, 3) = static_cast<Integer>(k.mias);
    CaracterDelJugador(4) = static_cast<Integer>(k.caracter);
    if (!k.lider) LiderPareja = 2;
    DoblesEnRiesgo(c);
    const std::string caso = std::to_string(k.jugadas) + "/" + std::to_string(k.caracter) + (k.lider ? "L" : "");
    EXPECT_EQ(K(k.criterio), k.valor) << caso;
    EXPECT_EQ(Codigos(), std::vector<int>{cod::OpcionDobleAhorcable}) << caso;
    TearDown();
  }
}

struct CasoPuertaDoble {
  const char* nombre;
  int jugadas, mias, nivel;
  int criterio, valor;
};

// Each criterion at its level gate, the double 3-3 with five at the other end.
TEST_F(UltimosPasos, EachDoubleCriterionAtItsLevel) {
  for (const CasoPuertaDoble& k :
       {CasoPuertaDoble{"hacePasar81", 4, 3, 81, crit::DobleHacePasar, 600},
        CasoPuertaDoble{"hacePasar80", 4, 3, 80, crit::DobleHacePasar, 0},
        CasoPuertaDoble{"cuatro76", 4, 2, 76, crit::DobleAhorcableCuatro, 550},
        CasoPuertaDoble{"cuatro75", 4, 2, 75, crit::DobleAhorcableCuatro, 0},
        CasoPuertaDoble{"cinco61", 5, 1, 61, crit::DobleAhorcableCinco, 100},
        CasoPuertaDoble{"cinco60", 5, 1, 60, crit::DobleAhorcableCinco, 0},
        CasoPuertaDoble{"guarda56", 5, 2, 56, crit::DobleConUltimaMixta, -200},
        CasoPuertaDoble{"guarda55", 5, 2, 55, crit::DobleConUltimaMixta, 0}}) {
    SetUp();
    Juega(3, 3, 5, {}, k.nivel);
    JugadasPorPalo(3) = static_cast<Integer>(k.jugadas);
    FichasPorPalo(4, 3) = static_cast<Integer>(k.mias);
    DoblesEnRiesgo(c);
    EXPECT_EQ(K(k.criterio), k.valor) << k.nombre;
    int suma = 0;
    for (int j = crit::PrimerSumado; j <= crit::UltimoSumado; ++j) suma += K(j) != 0;
    EXPECT_EQ(suma, k.valor != 0 ? 1 : 0) << k.nombre;
    TearDown();
  }
}

TEST_F(UltimosPasos, SpendingTheCoveredSuitCostsTheLeaderMost) {
  for (const auto& [lider, nivel, valor] : std::vector<std::tuple<bool, int, int>>{
           {true, 51, -150}, {false, 51, -40}, {true, 50, 0}}) {
    SetUp();
    Juega(6, 2, 5, {}, nivel);
    if (!lider) LiderPareja = 2;
    CondicionAnalisis6 = vb::True;
    DoblesEnRiesgo(c);
    EXPECT_EQ(K(crit::CierraPaloCubierto), valor) << lider << nivel;
    TearDown();
  }
}

struct CasoExpuesto {
  const char* nombre;
  std::vector<int> sinV, sinB;  // seats void in V, in B
  int fichasSiguiente;
  int criterio, valor;
  Codigo codigo;
};

// The seat keeps 2-2 after laying 6-2 (five at the other end): who could hang it.
TEST_F(UltimosPasos, TheSeatsOwnDoubleOfTheOpenSuitLeftExposed) {
  const int k163 = crit::DobleLibreAhorcadoPorForzado, k164 = crit::DobleLibreExpuesto;
  for (const CasoExpuesto& k :
       {CasoExpuesto{"forzado", {1}, {}, 3, k163, -400, {cod::OpcionDobleLibreAhorcadoPorForzado, 1, 0, 0, 0}},
        CasoExpuesto{"segundoForzado", {1, 2}, {1}, 3, k163, -400, {cod::OpcionDobleLibreAhorcadoPorForzado, 2, 0, 0, 0}},
        CasoExpuesto{"vuelta", {1, 2, 3}, {1, 2, 3}, 3, k164, -150, {cod::OpcionDobleLibreExpuesto, 0, 0, 0, 0}},
        CasoExpuesto{"siguienteJuega", {}, {}, 3, k164, -150, {cod::OpcionDobleLibreExpuesto, 0, 0, 0, 0}},
        CasoExpuesto{"siguienteUltima", {}, {}, 1, k164, 0, {}}}) {
    SetUp();
    Juega(6, 2, 5, {{2, 2}});
    CondicionAnalisis5 = vb::True;
    for (int p : k.sinV) PalosSinFichas(p, 5) = vb::True;
    for (int p : k.sinB) PalosSinFichas(p, 2) = vb::True;
    FichasEnMano(1) = static_cast<Integer>(k.fichasSiguiente);
    DoblesEnRiesgo(c);
    EXPECT_EQ(K(k.criterio), k.valor) << k.nombre;
    if (k.valor != 0) {
      ASSERT_EQ(codigos.size(), 1u) << k.nombre;
      EXPECT_EQ(codigos[0], k.codigo) << k.nombre;
    } else {
      EXPECT_TRUE(codigos.empty()) << k.nombre;
    }
    TearDown();
  }
}

// Both ends show three: the tile of the two open numbers is 3-3 itself, five threes out, 3-3 unplayed.
TEST_F(UltimosPasos, ADoubleBetterKeptWhenTheSeatHoldsTheTileOfBothEnds) {
  Juega(3, 3, 3, {{3, 1}});
  JugadasPorPalo(3) = 5;
  FichasPorPalo(4, 3) = 2;
  NumeroJugadasPosibles = 3;
  DoblesEnRiesgo(c);
  EXPECT_EQ(K(crit::DobleConUltimaMixta), -200);
  EXPECT_EQ(K(crit::DobleMejorGuardado), 1);
  EXPECT_EQ(Codigos(), std::vector<int>{cod::OpcionGanaConCierre});

  // Three tiles in hand: code 470 instead, and no 471.
  SetUp();
  Juega(3, 3, 3, {{3, 1}, {6, 6}});
  JugadasPorPalo(3) = 5;
  FichasPorPalo(4, 3) = 2;
  NumeroJugadasPosibles = 3;
  DoblesEnRiesgo(c);
  EXPECT_EQ(K(crit::DobleMejorGuardado), 1);
  EXPECT_EQ(Codigos(), std::vector<int>{cod::OpcionGuardaDoble});
}

// ---- A closing tile left to another seat ----

struct CasoCierreAjeno {
  const char* nombre;
  int jugadasV;  // fives out, 5-5 unplayed
  int jugadasB;  // twos out, 2-2 unplayed
  int conocida;  // 1: seat 1 known to hold 6-6 (their pips); 4: the seat itself
  int c180, c183;
  std::vector<int> codigos;
};

// Candidate 6-2 on the six, five at the other end; 2-5 is out of the seat's hand.
TEST_F(UltimosPasos, BothClosesAndEachAlone) {
  const int k480 = cod::OpcionCierreAjenoPaloOtroExtremo, k483 = cod::OpcionCierreAjenoPaloLibre;
  for (const CasoCierreAjeno& k : {
           CasoCierreAjeno{"otroExtremoContra", 5, 2, 4, -(170 + 5 * 12), 0, {k480}},
           CasoCierreAjeno{"otroExtremoFavor", 5, 2, 1, 5 * 12, 0, {k480}},
           CasoCierreAjeno{"caraLibreContra", 3, 4, 4, 0, -(170 + 10 * 12), {k483}},
           CasoCierreAjeno{"caraLibreFavor", 3, 4, 1, 0, 10 * 12, {k483}},
           CasoCierreAjeno{"ambos", 5, 4, 4, -230, -290, {k480, k483}},
           CasoCierreAjeno{"ninguno", 4, 3, 4, 0, 0, {}},
       }) {
    SetUp();
    Juega(6, 2, 5);
    JugadasPorPalo(5) = static_cast<Integer>(k.jugadasV);
    JugadasPorPalo(2) = static_cast<Integer>(k.jugadasB);
    Sabe(k.conocida, F(6, 6), 3);
    CierreAjeno(c);
    EXPECT_EQ(K(crit::CierreAjenoPaloOtroExtremo), k.c180) << k.nombre;
    EXPECT_EQ(K(crit::CierreAjenoPaloLibre), k.c183) << k.nombre;
    EXPECT_EQ(Codigos(), k.codigos) << k.nombre;
    TearDown();
  }
}

// A favourable close with no difference weighs 0 but is still told.
TEST_F(UltimosPasos, AnEvenFavourableCloseWeighsNothingButIsTold) {
  Juega(6, 2, 5);
  JugadasPorPalo(5) = 5;
  CierreAjeno(c);
  EXPECT_EQ(K(crit::CierreAjenoPaloOtroExtremo), 0);
  EXPECT_EQ(Codigos(), std::vector<int>{cod::OpcionCierreAjenoPaloOtroExtremo});
}

// The partner's last tile known to be 5-5: the close is the pair's whatever the estimate.
TEST_F(UltimosPasos, ThePartnersLastDoubleMakesTheCloseFavourable) {
  Juega(6, 2, 5);
  JugadasPorPalo(5) = 5;
  FichasEnMano(2) = 1;
  Sabe(2, F(5, 5), 3);
  Sabe(4, F(6, 6), 3);
  CierreAjeno(c);
  // 5-5 is laid before the close: only 6-6 counts, 12 against the pair.
  EXPECT_EQ(K(crit::CierreAjenoPaloOtroExtremo), 5 * 12);
}

// No estimate for this candidate (a seat goes out with 2-5 first): an
// estimate left by another candidate weighs nothing and nothing is told.
TEST_F(UltimosPasos, WithoutItsOwnEstimateNoCloseIsWeighed) {
  Juega(6, 2, 5);
  JugadasPorPalo(5) = 5;
  JugadasPorPalo(2) = 4;
  Sabe(1, F(2, 5), 3);
  UltimaFichaConocida(1) = F(2, 5);
  FichasEnMano(1) = 1;
  CierreFavorable = vb::False;
  DiferenciaCierre = -7;
  CierreAjeno(c);
  EXPECT_EQ(K(crit::CierreAjenoPaloOtroExtremo), 0);
  EXPECT_EQ(K(crit::CierreAjenoPaloLibre), 0);
  EXPECT_TRUE(codigos.empty());
}

TEST_F(UltimosPasos, NoCloseIsWeighedOutsideItsGate) {
  const auto prueba = [&](const char* nombre, int nivel, int e2, bool mia) {
    SetUp();
    Juega(6, 2, 5, mia ? std::vector<Cara>{{5, 2}} : std::vector<Cara>{}, nivel);
    ExtremosCarro(2) = static_cast<Integer>(e2);
    JugadasPorPalo(5) = 5;
    JugadasPorPalo(6) = 5;
    Sabe(4, F(6, 6), 3);
    CierreAjeno(c);
    EXPECT_EQ(K(crit::CierreAjenoPaloOtroExtremo), 0) << nombre;
    EXPECT_TRUE(codigos.empty()) << nombre;
    TearDown();
  };
  prueba("nivel90", 90, 5, false);
  prueba("extremosIguales", 100, 6, false);
  prueba("llaveMia", 100, 5, true);
}

// ---- The candidate that spends its open suit ----

// Five twos out and the seat holds 6-2 and 2-2: lay 6-2, then go out with the double.
TEST_F(UltimosPasos, LayTheLastTileThenTheDouble) {
  Juega(6, 2, 5, {{2, 2}}, 71);
  JugadasPorPalo(2) = 5;
  AgotaPaloLibre(c);
  EXPECT_EQ(K(crit::CierraYSaleConDoble), 950);
  EXPECT_EQ(K(crit::PoseedorDobleLibre), 4);
  EXPECT_EQ(K(crit::PuntuacionCierre), 0);
  EXPECT_EQ(Codigos(), std::vector<int>{cod::OpcionCierraAntesDelDoble});

  // At level 70 the hand is estimated instead.
  SetUp();
  Juega(6, 2, 5, {{2, 2}}, 70);
  JugadasPorPalo(2) = 5;
  Sabe(4, F(2, 2), 3);
  AgotaPaloLibre(c);
  EXPECT_EQ(K(crit::CierraYSaleConDoble), 0);
  EXPECT_EQ(K(crit::PuntuacionCierre), 800);
  EXPECT_EQ(K(crit::PoseedorDobleLibre), 4);
  EXPECT_EQ(Codigos(), std::vector<int>{cod::OpcionUltimaDelPalo});
}

struct CasoAgota {
  const char* nombre;
  bool dobleBJugado;
  int poseedorDobleB;  // known holder of 2-2, 0 none
  int conocida;        // the seat knowing 6-6: 4 ours, 1 theirs, 0 nobody
  bool companeroUltima;
  int c190, c191, c192;
};

TEST_F(UltimosPasos, TheHandEstimatedAsClosedNow) {
  for (const CasoAgota& k : {
           CasoAgota{"parejo", false, 0, 0, false, 800, 0, -1},
           CasoAgota{"contra", true, 0, 4, false, -(800 + 20 * 12), -12, 0},
           CasoAgota{"aFavor", false, 3, 1, false, 800 + 20 * 12, 12, 3},
           CasoAgota{"companeroConElDoble", false, 2, 4, true, 800 + 20 * 12, -12, 2},
       }) {
    SetUp();
    Juega(6, 2, 5);
    JugadasPorPalo(2) = 5;
    if (k.dobleBJugado) FichaJugada(F(2, 2)) = vb::True;
    DobleCaraLibreJugado = FichaJugada(F(2, 2));
    if (k.poseedorDobleB != 0) Sabe(k.poseedorDobleB, F(2, 2), 3);
    if (k.conocida != 0) Sabe(k.conocida, F(6, 6), 3);
    if (k.companeroUltima) FichasEnMano(2) = 1;
    AgotaPaloLibre(c);
    EXPECT_EQ(K(crit::PuntuacionCierre), k.c190) << k.nombre;
    EXPECT_EQ(K(crit::DiferenciaCierre), k.c191) << k.nombre;
    EXPECT_EQ(K(crit::PoseedorDobleLibre), k.c192) << k.nombre;
    EXPECT_EQ(K(crit::GastaPaloCubierto), 0) << k.nombre;
    EXPECT_EQ(Codigos(), std::vector<int>{cod::OpcionUltimaDelPalo}) << k.nombre;
    TearDown();
  }
}

struct CasoAmbosPalos {
  const char* nombre;
  std::vector<Cara> resto;  // the seat's other tiles
  bool dobleAJugado, dobleBJugado;
  int c195, c206;
};

// The candidate 6-2 spends both sixes and twos: the doubles of both suits.
TEST_F(UltimosPasos, TheDoublesOfBothSpentSuits) {
  for (const CasoAmbosPalos& k : {
           CasoAmbosPalos{"ambosJugados", {{4, 4}}, true, true, 0, 1},
           CasoAmbosPalos{"guardaB_AJugado", {{2, 2}}, true, false, 950, 2},
           CasoAmbosPalos{"guardaB_AFuera", {{2, 2}}, false, false, 950, 3},
           CasoAmbosPalos{"guardaAmbos", {{2, 2}, {6, 6}}, false, false, -950, 4},
           CasoAmbosPalos{"ningunoMio", {{4, 4}}, false, false, 0, 0},
       }) {
    SetUp();
    Juega(6, 2, 5, k.resto);
    JugadasPorPalo(2) = 5;
    JugadasPorPalo(6) = 5;
    FichaJugada(F(6, 6)) = vb::toBool(k.dobleAJugado);
    FichaJugada(F(2, 2)) = vb::toBool(k.dobleBJugado);
    DobleCaraUnidaJugado = FichaJugada(F(6, 6));
    DobleCaraLibreJugado = FichaJugada(F(2, 2));
    CondicionAnalisis3 = vb::True;
    AgotaPaloLibre(c);
    EXPECT_EQ(K(crit::GastaPaloCubierto), 1) << k.nombre;
    EXPECT_EQ(K(crit::DoblesTrasCierre), k.c195) << k.nombre;
    EXPECT_EQ(K(crit::TipoCierre), k.c206) << k.nombre;
    EXPECT_EQ(Codigos(), std::vector<int>{cod::OpcionUltimaDelPalo}) << k.nombre;
    TearDown();
  }
}

}  // namespace
