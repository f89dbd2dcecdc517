// The holder of a tile and the phrase that names it: every outcome.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mesa_tutor.h"
#include "poseedor.h"

namespace {

// Index of the 6/4 in the tile numbering. Elsewhere, index 1 reads as 0/0 and index 29 throws, so
// indices run from 1 to 28. Every case below records its knowledge, or its played tile, under this
// index.
const vb::Integer k64 = HallaIndiceFicha(6, 4);

// Seat Jugador's hand held the 6/4, and has played it.
void LaJugo(int Jugador) {
  // Gives the seat three hand slots, with faces 1, 2 and 3 against 0 and the third column at 0.
  // Slot 2 is then overwritten with the 6/4.
  HuecosMano(Jugador) = 3;
  for (int h = 1; h <= 3; ++h) {
    Manos(Jugador, h, 1) = static_cast<vb::Integer>(h);
    Manos(Jugador, h, 2) = 0;
    Manos(Jugador, h, 3) = 0;
  }
  // The tile is stored as 4 then 6 and marked with 1 in the third column. The lookup must
  // therefore find the 6/4 written in reverse, because the "played" cases expect this seat as the
  // holder.
  Manos(Jugador, 2, 1) = 4;  // in the hand's own orientation
  Manos(Jugador, 2, 2) = 6;
  Manos(Jugador, 2, 3) = 1;
  FichaJugada(k64) = vb::True;
}

// The three expected outputs: PoseedorFicha in poseedor, NumeroPosiblesPoseedores in posibles, and
// FrasePoseedor in frase. A known holder comes with zero possible holders, and no holder comes
// with a count of the possible ones.
struct Caso {
  std::string nombre;
  std::function<void()> sabe;  // what the seat in turn knows of the 6/4
  int jugador;                 // the seat the sentence speaks of
  int poseedor, posibles;
  const char* frase;
};

TEST(NombraPoseedorFicha, EveryOutcomeAsAPhrase) {
  // Builds a setter for Conocimiento(p, k64). Read from the case names, 3 makes a seat the known
  // holder, 2 a possible one, and 1 rules it out.
  auto c = [](int p, int v) { return [p, v] { Conocimiento(p, k64) = static_cast<vb::Integer>(v); }; };
  // Chains two setters, run in the order given.
  auto y = [](std::function<void()> a, std::function<void()> b) { return [a, b] { a(); b(); }; };
  const std::vector<Caso> casos = {
      {"known holder, the seat spoken of", c(2, 3), 2, 2, 0, "este mismo jugador"},
      {"known holder, another seat", c(3, 3), 1, 3, 0, "Ana"},
      {"two known holders: the higher seat", y(c(1, 3), c(4, 3)), 2, 4, 0, "José"},
      {"a known holder: the possible ones are not counted", y(c(3, 3), c(2, 2)), 1, 3, 0, "Ana"},
      {"played, nobody at 3: the seat that played it", [] { LaJugo(4); }, 1, 4, 0, "José"},
      {"played by the seat spoken of", [] { LaJugo(4); }, 4, 4, 0, "este mismo jugador"},
      {"one seat may hold it", c(2, 2), 1, 0, 1, "Íñigo"},
      {"seats 3 and 1 may hold it: in seat order", y(c(3, 2), c(1, 2)), 2, 0, 2, "Lucía o Ana"},
      {"three seats may hold it: named by the tile", y(y(c(2, 2), c(3, 2)), c(4, 2)), 1, 0, 3,
       "el jugador que tenga el 6/4"},
      {"nobody known, nobody possible", [] {}, 1, 0, 0, ""},
      {"a ruled-out seat is not possible", c(2, 1), 1, 0, 0, ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    prueba::PreparaTutor();
    // Seeds all three outputs with stale values. A case that found nobody and left an output
    // untouched would then fail, so every path must overwrite each output.
    FrasePoseedor = "stale";
    PoseedorFicha = NumeroPosiblesPoseedores = 9;
    k.sabe();
    NombraPoseedorFicha(k64, static_cast<vb::Integer>(k.jugador));
    EXPECT_EQ(PoseedorFicha, k.poseedor);
    EXPECT_EQ(NumeroPosiblesPoseedores, k.posibles);
    EXPECT_EQ(FrasePoseedor, QString::fromUtf8(k.frase));
  }
}

// Seats 2 and 3 are both possible holders. The eleven-letter name "Maximiliano" keeps its first
// nine characters, "Maximilia", and seats are listed in seat order.
TEST(NombraPoseedorFicha, ANameEntersThePhraseCutToNineCharacters) {
  prueba::PreparaTutor();
  NombresJugadores(2) = "Maximiliano";
  Conocimiento(2, k64) = 2;
  Conocimiento(3, k64) = 2;
  NombraPoseedorFicha(k64, 1);
  EXPECT_EQ(FrasePoseedor, "Maximilia o Ana");
}

// A name is plain text: braces in it are kept, never filled in.
TEST(NombraPoseedorFicha, ANameIsNeverReadAsAPlaceholder) {
  // Value 2 checks the possible-holder path and value 3 the known-holder path. Both must put the
  // name in the phrase unfilled.
  for (int v : {2, 3}) {
    prueba::PreparaTutor();
    NombresJugadores(2) = "{Ficha}";
    Conocimiento(2, k64) = static_cast<vb::Integer>(v);
    NombraPoseedorFicha(k64, 1);
    EXPECT_EQ(FrasePoseedor, "{Ficha}") << v;
  }
}

TEST(NombraPoseedorFicha, ATileOrSeatOutOfRangeNamesNobody) {
  // Tiles 0 and 29 fall outside 1 to 28, and seats 0 and 5 fall outside 1 to 4. Tile 5 is marked
  // known for all four seats, so for {5, 0} and {5, 5} the empty result can only come from the bad
  // seat.
  for (auto [ficha, jugador] : {std::pair{0, 1}, {29, 1}, {5, 0}, {5, 5}}) {
    prueba::PreparaTutor();
    for (int p = 1; p <= 4; ++p) Conocimiento(p, 5) = 3;
    FrasePoseedor = "stale";
    EXPECT_NO_THROW(NombraPoseedorFicha(static_cast<vb::Integer>(ficha), static_cast<vb::Integer>(jugador)));
    EXPECT_EQ(PoseedorFicha, 0);
    EXPECT_EQ(NumeroPosiblesPoseedores, 0);
    EXPECT_TRUE(FrasePoseedor.isEmpty());
  }
}

}  // namespace
