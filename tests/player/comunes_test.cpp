// The criteria every candidate carries from the second play on, on scripted
// hands: the seats' preferences for the covered and the open suit, scaled by
// the level with halves to the even number, the last tiles of a suit, and a
// double's bonus.

#include "guiones.h"
#include "criterios.h"

#include <string>

namespace {

using ComunesTest = ManoGuionada;
using namespace crit;

// Seat 1 leads 4-3 and adds 5 to each face; seat 2, the pair's leader, weighs the candidates.
constexpr std::array<const char*, 4> kReparto = {"43 66 63 61 41 22 10", "55 54 52 51 50 40 30",
                                                 "65 64 62 53 33 21 00", "60 44 42 32 31 20 11"};
// Seat 1 leads 6-6 and adds 10 to the six.
constexpr std::array<const char*, 4> kRepartoDoble = {"66 63 62 55 53 41 00", "65 64 60 44 33 22 10",
                                                      "61 54 52 43 40 30 11", "51 50 42 32 31 21 20"};

struct Caso {
  std::string nombre;
  Guion guion;
  int modo, nivel, caracter;
  Cara ficha;
  std::map<int, int> criterios;  // criteria 2 to 10
};

TEST_F(ComunesTest, SuitWeightsLastTilesAndDoubles) {
  const std::vector<Caso> casos = {
      // Pairs: 2 x the rival leader's (seat 1's) 5 on the covered face, x 0.5, 0.75, 1.
      {"pairs, level 0", {kReparto, 1, "43"}, 1, 0, 2, {4, 5},
       {{PesoPaloCubierto, 5}, {DobleLibreEnMano, -1}, {FichasPaloLibre, 5}}},
      {"pairs, level 50: 7.5 gives 8", {kReparto, 1, "43"}, 1, 50, 2, {4, 5},
       {{PesoPaloCubierto, 8}, {DobleLibreEnMano, -1}, {FichasPaloLibre, 5}}},
      {"pairs, level 100", {kReparto, 1, "43"}, 1, 100, 2, {4, 5},
       {{PesoPaloCubierto, 10}, {DobleLibreEnMano, -1}, {FichasPaloLibre, 5}}},
      // Individual: 3 x the nearest rival's 5.
      {"individual, level 0: 7.5 gives 8", {kReparto, 1, "43"}, 2, 0, 2, {4, 5},
       {{PesoPaloCubierto, 8}, {DobleLibreEnMano, -1}, {FichasPaloLibre, 5}}},
      {"individual, level 50: 11.25", {kReparto, 1, "43"}, 2, 50, 2, {4, 5},
       {{PesoPaloCubierto, 11}, {DobleLibreEnMano, -1}, {FichasPaloLibre, 5}}},
      {"individual, level 100", {kReparto, 1, "43"}, 2, 100, 2, {4, 5},
       {{PesoPaloCubierto, 15}, {DobleLibreEnMano, -1}, {FichasPaloLibre, 5}}},
      {"the seat's last three: the leader's half penalty, Medio", {kReparto, 1, "43"}, 1, 50, 2, {3, 0},
       {{PesoPaloCubierto, 8}, {UltimaDelPaloCubierto, -17}, {FichasPaloLibre, 3}}},
      {"the same, Agresivo", {kReparto, 1, "43"}, 1, 50, 3, {3, 0},
       {{PesoPaloCubierto, 8}, {UltimaDelPaloCubierto, -15}, {FichasPaloLibre, 3}}},
      {"the same in Individual, Conservador", {kReparto, 1, "43"}, 2, 50, 1, {3, 0},
       {{PesoPaloCubierto, 11}, {UltimaDelPaloCubierto, -18}, {FichasPaloLibre, 3}}},
      {"the seat's last five, opened", {kRepartoDoble, 1, "66"}, 1, 100, 3, {6, 5},
       {{PesoPaloCubierto, 20}, {UltimaDelPaloLibre, -31}, {FichasPaloLibre, 1}}},
      // A double covers nothing; its open weight, -2 x 10, is halved first.
      {"the rival's double six is not a candidate; 4-4 opens nothing he favours", {kRepartoDoble, 1, "66"}, 1, 100, 2,
       {6, 4}, {{PesoPaloCubierto, 20}, {DobleLibreEnMano, -1}, {FichasPaloLibre, 2}}},
      // Seat 3 after 4-5: seat 1's 5 on the three, x 6 for the pair's leader, halved: 15.
      {"a double's halved open weight at level 0: 7.5 gives 8", {kReparto, 1, "43 45"}, 1, 0, 2, {3, 3},
       {{PesoPaloLibre, 8}, {BonoDoble, 9}, {FichasPaloLibre, 2}}},
      {"at level 50: 11.25", {kReparto, 1, "43 45"}, 1, 50, 2, {3, 3},
       {{PesoPaloLibre, 11}, {BonoDoble, 9}, {FichasPaloLibre, 2}}},
      {"at level 100, Agresivo: no bonus for caution", {kReparto, 1, "43 45"}, 1, 100, 3, {3, 3},
       {{PesoPaloLibre, 15}, {BonoDoble, 4}, {FichasPaloLibre, 2}}},
      // Four threes out: the double's bonus grows above level 50.
      {"a double of a running suit, level 50", guion::kTresIguales, 1, 50, 2, {3, 3},
       {{PesoPaloLibre, -8}, {BonoDoble, 9}, {FichasPaloLibre, 2}}},
      {"the same, level 100", guion::kTresIguales, 1, 100, 2, {3, 3},
       {{PesoPaloLibre, -11}, {BonoDoble, 23}, {FichasPaloLibre, 2}}},
      {"the same, level 100, Agresivo", guion::kTresIguales, 1, 100, 3, {3, 3},
       {{PesoPaloLibre, -11}, {BonoDoble, 18}, {FichasPaloLibre, 2}}},
      {"opens the first suit, wanted by the pair, with five tiles or fewer; 16.5 gives 16", guion::kTresIguales, 1, 50, 2, {3, 0},
       {{PesoPaloCubierto, 16}, {UltimaDelPaloLibre, -34}, {AbrePrimerPalo, 5}, {FichasPaloLibre, 1}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    ModoDeJuego = static_cast<vb::Integer>(caso.modo);
    ASSERT_NO_FATAL_FAILURE(Prepara(caso.guion));
    Analiza();
    NivelDelJuego(JugadorEnTurno) = static_cast<vb::Integer>(caso.nivel);
    CaracterDelJugador(JugadorEnTurno) = static_cast<vb::Integer>(caso.caracter);
    AnalizaDeNuevo();
    const int c = Candidato(caso.ficha);
    ASSERT_GE(c, 1);
    std::map<int, int> k;
    for (int i = PesoPaloCubierto; i <= FichasPaloLibre; ++i)
      if (CriteriosJugada(c, i) != 0) k[i] = CriteriosJugada(c, i);
    EXPECT_EQ(k, caso.criterios);
    TearDown();
  }
}

}  // namespace
