// What a play from the fifth on did to one tile: a double key, a seat's last
// tile let in or cut off, the firm tile, a hanged double, closing threats and
// keys with the double still to come, and a closing turned down. Each case of
// the bodies pinned on a small hand, then swept over every value that chooses
// or fills a wording.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "escribe_antecedentes.h"
#include "mesa_tutor.h"
#include "texto_analisis.h"

namespace {

// Expected texts carry accented letters and the analysis writes QString, so every literal goes
// through fromUtf8 before it is compared.
QString U(const char* s) { return QString::fromUtf8(s); }

// Index of the tile a/b as the analysis stores it; the ints are cast to vb::Integer so callers can
// pass plain faces.
vb::Integer Ficha(int a, int b) { return HallaIndiceFicha(static_cast<vb::Integer>(a), static_cast<vb::Integer>(b)); }

// Seats play in turn from Lucía (seat 1); every play before `n` lays some
// tile. Play n by `jugador` lays A/B on end 1 while end 2 shows `otro`.
void Mesa(int n, int jugador, int A, int B, int otro) {
  // Called first so the seat states, hand number and plays set below replace whatever it leaves;
  // every case in the loops calls Mesa again before setting its own knowledge.
  prueba::PreparaTutor();
  // All four seats get state 1 before any play is laid.
  for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
  // With increment 1 and seat 1 opening, the seat of play k is (k - 1) % 4 + 1, the same rule the
  // filler plays below use.
  IncrementoTurno = 1;
  NumeroMano = 2;
  JugadorSalida = 1;
  // Each earlier play is seat-rotated filler laying 6/6 with six at both ends. With n = 5, plays
  // 1..4 go to seats 1, 2, 3 and 4, so play 5 falls to seat 1 again. With n = 9 the rotation runs
  // twice.
  for (int k = 1; k < n; ++k) prueba::Pone(k, (k - 1) % 4 + 1, 6, 6, 1, 6, 6);
  // The last argument puts `otro` at end 2, so the explained tile sits beside a known opposite
  // end.
  prueba::Pone(n, jugador, A, B, 1, A, otro);
  // The opposite end is written straight into the record as well, since the bodies read it from
  // there.
  Jugadas(n).ExtremoOpuesto = static_cast<vb::Integer>(otro);
  // Setting the play counter one past n makes play n the latest play on the table.
  NumeroJugada = static_cast<vb::Integer>(n + 1);
}

// Play 5 by Lucía: A/B on end 1, `otro` at end 2.
void Quinta(int A, int B, int otro) { Mesa(5, 1, A, B, otro); }

// What the code appends after the header of play n, as its first sentence.
QString Cuerpo(int codigo, int n = 5) {
  // Writes the header of play n with no codes, so the text length taken just after marks where the
  // body starts.
  prueba::Explica(n, {});
  const auto antes = TextoAnalisis.size();
  // Only the body code varies; the four trailing zeros are passed unchanged in every call. An
  // empty result means the body wrote nothing.
  RedactaAnalisis(static_cast<vb::Integer>(codigo), 0, 0, 0, 0);
  // Everything appended after the header, including any closing full stop.
  return TextoAnalisis.mid(antes);
}

// Seats that the seat in turn knows (3) or guesses (2) may hold the tile.
void Sabe(vb::Integer ficha, std::initializer_list<std::pair<int, int>> asientos) {
  // Value 3 is known and 2 is guessed, as the comment above says; seats left out keep what the
  // setup gave them.
  for (auto [p, valor] : asientos) Conocimiento(p, ficha) = static_cast<vb::Integer>(valor);
}

// ---- 210 ----

TEST(EntradaLlaveDoble, TheDieChoosesTheWordingStrictlyBelowEachBound) {
  // Dice 32/33 and 65/66 straddle the two bounds, and 33 and 65 sit inside the middle band. So the
  // test checks that 33 and 66 already open the next wording, while 32 and 65 still use the one
  // below.
  for (auto [dado, empieza] : std::vector<std::pair<int, const char*>>{
           {32, "Con esta ficha da entrada"},
           {33, "Facilita la entrada de una doble llave"},
           {65, "Facilita la entrada de una doble llave"},
           {66, "Esta ficha da la entrada"}}) {
    // Seat 1 lays 6/5 with a three at the other end, so 5/3 fits both ends and becomes the double
    // key.
    Quinta(6, 5, 3);
    // Seat 3 known to hold 5/3 gives a holder to name, so the body is not empty.
    Sabe(Ficha(5, 3), {{3, 3}});
    DadoMano = static_cast<vb::Integer>(dado);
    const QString t = Cuerpo(cod::EntradaLlaveDoble);
    EXPECT_TRUE(t.startsWith(U(empieza))) << dado << ": " << t.toStdString();
    // The die changes only the opening. The tile at the end stays the same in all four bands.
    EXPECT_TRUE(t.endsWith(U(" con el 5/3."))) << t.toStdString();
  }
}

// One holder who is known is named outright. The mover itself is called "este mismo jugador".
// Guessed holders are joined with "o", and three guessed holders fall back to "el jugador que
// tenga el 5/3", which also drops the closing "con el 5/3". With no holder the body is empty.
TEST(EntradaLlaveDoble, TheKeyTileFollowsTheHolderUnlessThreeSeatsMayHoldIt) {
  struct Caso {
    std::vector<std::pair<int, int>> sabe;
    const char* dice;
  };
  // Before a name starting with Í the conjunction becomes "e" instead of "y", as the Íñigo cases
  // show.
  for (const Caso& c : std::vector<Caso>{
           {{{3, 3}},
            "Con esta ficha da entrada a una llave doble, y Ana no tendrá más remedio que cerrar el juego por los dos "
            "lados de la cadena con el 5/3."},
           {{{1, 3}},
            "Con esta ficha da entrada a una llave doble, y este mismo jugador no tendrá más remedio que cerrar el "
            "juego por los dos lados de la cadena con el 5/3."},
           {{{2, 2}},
            "Con esta ficha da entrada a una llave doble, e Íñigo no tendrá más remedio que cerrar el juego por los "
            "dos lados de la cadena con el 5/3."},
           {{{4, 2}, {2, 2}},
            "Con esta ficha da entrada a una llave doble, e Íñigo o José no tendrá más remedio que cerrar el juego "
            "por los dos lados de la cadena con el 5/3."},
           {{{2, 2}, {3, 2}, {4, 2}},
            "Con esta ficha da entrada a una llave doble, y el jugador que tenga el 5/3 no tendrá más remedio que "
            "cerrar el juego por los dos lados de la cadena."},
           {{}, ""},
       }) {
    Quinta(6, 5, 3);
    // Only the seats listed are set, so a seat left out keeps the value Quinta's setup gives it.
    for (auto [p, v] : c.sabe) Conocimiento(p, Ficha(5, 3)) = static_cast<vb::Integer>(v);
    EXPECT_EQ(Cuerpo(cod::EntradaLlaveDoble), U(c.dice));
  }
}

// Play 9 by Lucía (5/3 fits both ends after it); `antes` gives the seat of
// plays 1..8 (9 for a pass by the seat that follows Lucía, Íñigo).
void LlaveEnNovena(std::vector<int> antes) {
  // Play 9 repeats the 6/5 against a three, so 5/3 keeps fitting both ends after it. Mesa has
  // already filled plays 1..8 in rotation, and the loop only reassigns them.
  Mesa(9, 1, 6, 5, 3);
  for (int k = 1; k <= 8; ++k) {
    // A 9 turns play k into a pass by seat 2, so that play lays no tile for any seat.
    if (antes[k - 1] == 9) {
      prueba::Pasa(k, 2);
    } else {
      // Only the seat of the filler changes; the tile it lays stays 6/6.
      Jugadas(k).Jugador = static_cast<vb::Integer>(antes[k - 1]);
    }
  }
}

// The clause needs a holder whose hand is down to the key. It also needs that holder to play next,
// or both doubles of the key to be played already.
TEST(EntradaLlaveDoble, AKnownHolderWithItsLastTileWinsWhenItPlaysNextOrBothDoublesAreGone) {
  // The test looks for this text right after "con el 5/3" in place of the full stop.
  const char* gana = ", ganando además esta mano, porque esa ficha es la última que le queda.";
  struct Caso {
    const char* que;
    std::vector<int> antes;
    int poseedor;
    bool doblesJugadas;
    bool gana;
  };
  // Play counts in the labels are worked out from the seats. In case one seat 2 lays plays 1..6
  // and follows seat 1 after play 9, which leaves it one tile. The pass case swaps one of those
  // plays for a pass, leaving two tiles. Seat 4 also lays six but does not play next, so it needs
  // both doubles gone. Seat 1 reaches six by counting play 9 itself.
  for (const Caso& c : std::vector<Caso>{
           {"Íñigo plays next, one tile left", {2, 2, 2, 2, 2, 2, 3, 4}, 2, false, true},
           {"Íñigo plays next, two left", {2, 2, 2, 2, 2, 3, 3, 4}, 2, false, false},
           {"a pass does not count", {2, 2, 2, 2, 2, 9, 3, 4}, 2, false, false},
           {"José, one left, a double unplayed", {4, 4, 4, 4, 4, 4, 3, 2}, 4, false, false},
           {"José, one left, both doubles played", {4, 4, 4, 4, 4, 4, 3, 2}, 4, true, true},
           {"the mover counts the play explained", {1, 1, 1, 1, 1, 3, 3, 4}, 1, true, true},
       }) {
    SCOPED_TRACE(c.que);
    LlaveEnNovena(c.antes);
    // The holder must be known (3); the last check of this test shows a guessed holder gets no
    // clause.
    Conocimiento(c.poseedor, Ficha(5, 3)) = 3;
    // Both doubles of the key's faces are set together, so one flag decides the "both doubles
    // gone" branch.
    FichaJugada(Ficha(5, 5)) = vb::toBool(c.doblesJugadas);
    FichaJugada(Ficha(3, 3)) = vb::toBool(c.doblesJugadas);
    // A later play by the holder is not counted.
    prueba::Pone(10, c.poseedor, 1, 1, 1, 1, 1);
    const QString t = Cuerpo(cod::EntradaLlaveDoble, 9);
    // Exactly one of the two endings must hold, so the clause cannot be added while the plain full
    // stop also survives.
    EXPECT_EQ(t.endsWith(U(" con el 5/3") + U(gana)), c.gana) << t.toStdString();
    EXPECT_EQ(t.endsWith(U(" con el 5/3.")), !c.gana) << t.toStdString();
  }
  // One of the doubles still out and the holder not next: no clause.
  LlaveEnNovena({4, 4, 4, 4, 4, 4, 3, 2});
  Conocimiento(4, Ficha(5, 3)) = 3;
  // Only 3/3 is marked played, so 5/5 is still out; with seat 4 not next, the play-count path
  // alone cannot add the clause.
  FichaJugada(Ficha(3, 3)) = vb::True;
  EXPECT_TRUE(Cuerpo(cod::EntradaLlaveDoble, 9).endsWith(U(" con el 5/3.")));
  // Possible holders never win, even with one tile.
  LlaveEnNovena({2, 2, 2, 2, 2, 2, 3, 4});
  // Seat 2 has one tile left and plays next, as in the first case, but it is only guessed.
  Conocimiento(2, Ficha(5, 3)) = 2;
  EXPECT_TRUE(Cuerpo(cod::EntradaLlaveDoble, 9).endsWith(U(" con el 5/3.")));
}

// ---- 213 ----

// Lucía lays 6/B (or the double B/B) and lets in the last tile of `aludido`.
void Entrada(int B, bool doble, int aludido, vb::Integer ultima, int dato, int conoce = 3) {
  // Seat 1 lays 6/B, or 5/6 when B is 6 so the tile stays mixed, or B/B when `doble`. End 2 shows
  // a one.
  Quinta(doble ? B : B == 6 ? 5 : 6, B, 1);
  Jugada& j = Jugadas(5);
  // The seat whose last tile gets in, that tile and the datum that picks the reason clause are
  // written straight into play 5's record.
  j.PosibilitaEntrada = static_cast<vb::Integer>(aludido);
  j.PosibilitaEntradaFicha = ultima;
  j.PosibilitaEntradaDato = static_cast<vb::Integer>(dato);
  // Defaults to known (3); passing 2 makes the seat in turn only guess it.
  Conocimiento(aludido, ultima) = static_cast<vb::Integer>(conoce);
}

TEST(PosibilitaEntrada, WritesOnlyWhatTheSeatInTurnKnowsAndNamesThePartnerAsSuCompanero) {
  // Seat 3 only guessed (last argument 2) gives an empty body.
  Entrada(2, false, 3, Ficha(2, 4), 0, 2);
  EXPECT_EQ(Cuerpo(cod::PosibilitaEntrada), QString());
  // Seat 3 is seat 1's partner, so the body says "su compañero" instead of a name.
  Entrada(2, false, 3, Ficha(2, 4), 0);
  EXPECT_EQ(Cuerpo(cod::PosibilitaEntrada), U("Abriendo el palo de doses permite a su compañero colocar su última ficha."));
  // Datum 3 adds no reason clause, as the next test also shows, so the sentence ends right after
  // "última ficha".
  Entrada(2, false, 4, Ficha(2, 4), 3);
  EXPECT_EQ(Cuerpo(cod::PosibilitaEntrada), U("Abriendo el palo de doses permite a José colocar su última ficha."));
  // A double laid turns "Abriendo" into "Dejando abierto".
  Entrada(2, true, 4, Ficha(2, 4), 0);
  EXPECT_EQ(Cuerpo(cod::PosibilitaEntrada),
            U("Dejando abierto el palo de doses permite a José colocar su última ficha."));
  // The double six takes its own sentence with "deja abierto el juego a seises".
  Entrada(6, true, 2, Ficha(6, 1), 0);
  EXPECT_EQ(Cuerpo(cod::PosibilitaEntrada),
            U("Con esta ficha, deja abierto el juego a seises y hace posible que Íñigo juegue la ficha que le queda."));
}

// The reason clause turns on the datum and face B. Within it, a mixed last tile reads "uno de los
// dos palos" or "los dos palos", while a double reads "el palo". Datum 0 or 3 gives only the full
// stop.
TEST(PosibilitaEntrada, TheReasonByItsDatumAndFaceBNamingOneSuitBothOrTheOnlyOne) {
  struct Caso {
    int B, dato;
    vb::Integer ultima;
    const char* razon;
  };
  for (const Caso& c : std::vector<Caso>{
           {2, 1, Ficha(2, 4), ", porque deja abierto a los dos lados de la cadena uno de los dos palos de la ficha "
                               "que le queda."},
           {2, 1, Ficha(2, 2), ", porque deja abierto a los dos lados de la cadena el palo de la ficha que le queda."},
           {0, 2, Ficha(0, 4), ", porque ha dejado de cara en los dos extremos de la cadena los dos palos de la ficha "
                               "que le queda."},
           {3, 1, Ficha(3, 1), ", porque ha igualado los dos extremos de la cadena con uno de los dos palos de su "
                               "única ficha."},
           {4, 2, Ficha(4, 1), ", porque deja abiertos los dos extremos de la cadena con los dos palos de su última "
                               "ficha."},
           {4, 2, Ficha(4, 4), ", porque deja abiertos los dos extremos de la cadena con el palo de su última ficha."},
           {5, 1, Ficha(5, 1), ", ya que deja igualada la cadena en sus dos extremos con uno de los dos palos de su "
                               "única ficha."},
           {6, 2, Ficha(6, 1), ", ya que ha dejado en los dos lados de la cadena los dos palos de su última ficha."},
           {6, 0, Ficha(6, 1), "."},
           {6, 3, Ficha(6, 1), "."},
       }) {
    // Seat 2 is an opponent, so the sentence names it before the reason.
    Entrada(c.B, false, 2, c.ultima, c.dato);
    const QString t = Cuerpo(cod::PosibilitaEntrada);
    EXPECT_TRUE(t.endsWith(U(c.razon))) << c.B << "/" << c.dato << ": " << t.toStdString();
    // One full stop proves the reason is joined to the sentence with a comma and not written as a
    // sentence of its own.
    EXPECT_EQ(t.count(u'.'), 1) << t.toStdString();
  }
}

// ---- 218 ----

TEST(CortaRama, WritesOnlyWhatTheSeatInTurnKnowsAndADoubleUsesTheDoublingWordings) {
  // Texts are kept apart by whether the tile laid was a double, so the two wording sets can be
  // checked against each other.
  std::set<QString> mixtas, dobles;
  for (int B = 0; B <= 6; ++B)
    for (bool doble : {false, true}) {
      // A mixed tile is 5/B, or 4/5 when B is 5, so the mixed side never lays the double.
      Quinta(doble ? B : B == 5 ? 4 : 5, B, 1);
      Jugadas(5).CortaRama = 2;
      Jugadas(5).CortaRamaFicha = Ficha(5, 1);
      // A guessed holder gives an empty body, as in the other bodies.
      Conocimiento(2, Ficha(5, 1)) = 2;
      EXPECT_EQ(Cuerpo(cod::CortaRama), QString());
      Conocimiento(2, Ficha(5, 1)) = 3;
      const QString t = Cuerpo(cod::CortaRama);
      EXPECT_TRUE(t.contains(U("Íñigo"))) << t.toStdString();
      (doble ? dobles : mixtas).insert(t);
    }
  // Seven distinct texts on each side mean each face B has its own wording.
  EXPECT_EQ(mixtas.size(), 7u);
  EXPECT_EQ(dobles.size(), 7u);
  // No double text matches a mixed one, so the double uses a wording set of its own.
  for (const QString& t : dobles) EXPECT_EQ(mixtas.count(t), 0u) << t.toStdString();
  Quinta(5, 0, 1);
  // Seat 3 is seat 1's partner; the mixed 5/0 gives the sentence that says its last tile could
  // have won the hand.
  Jugadas(5).CortaRama = 3;
  Jugadas(5).CortaRamaFicha = Ficha(5, 1);
  Conocimiento(3, Ficha(5, 1)) = 3;
  EXPECT_EQ(Cuerpo(cod::CortaRama),
            U("Ha cortado una rama por la que su compañero podía jugar su última ficha y ganar la mano."));
  // The double 4/4 cutting off seat 4 uses the "Doblándose a cuatros" wording.
  Quinta(4, 4, 1);
  Jugadas(5).CortaRama = 4;
  Jugadas(5).CortaRamaFicha = Ficha(4, 1);
  Conocimiento(4, Ficha(4, 1)) = 3;
  EXPECT_EQ(Cuerpo(cod::CortaRama),
            U("Doblándose a cuatros, deja la puerta abierta para que José juegue su última ficha."));
}

// ---- 223 and 224 ----

// Lucía leaves B open; the firm tile of that suit is B/4 (B/3 for B = 4).
vb::Integer Firme(int B) { return Ficha(B, B == 4 ? 3 : 4); }
// Seat 1 leaves B open at end 1 with a one at end 2. Play 5's record is flagged as leaving a firm
// tile, and the firm tile is stored as its datum.
void QuedaFirme(int B) {
  Quinta(6, B, 1);
  Jugadas(5).QuedaFirme = 1;
  Jugadas(5).QuedaFirmeDato = Firme(B);
}

// The die picks the sentence, and the mover holding the firm tile is named as the one who keeps
// it.
TEST(QuedaFirme, TheMoverKeepingItEndsWithTheSentenceChosenByTheDie) {
  struct Caso {
    int B, dado;
    const char* dice;
  };
  for (const Caso& c : std::vector<Caso>{
           {0, 11, "Lucía se queda con la firme de las blancas."},
           {5, 11, "Lucía se queda con la firme de los cincos."},
           // The last tile counts its double: the blank and the five doubles are out, the six double played.
           {0, 12, "Lucía se queda con la última blanca mixta."},
           {5, 23, "Lucía se queda con el último cinco mixto."},
           {6, 23, "Lucía se queda con el último seis."},
           {0, 84, "Esta ficha deja a Lucía con la última ficha mixta de las blancas."},
           {6, 84, "Esta ficha deja a Lucía con la última ficha de los seises."},
           {5, 85, "Lucía se ha quedado con la firme de cincos."},
       }) {
    // Firme(B) is B/4, or 4/3 for B = 4, so it is never the double of B.
    QuedaFirme(c.B);
    Conocimiento(1, Firme(c.B)) = 3;
    DadoMano = static_cast<vb::Integer>(c.dado);
    EXPECT_EQ(Cuerpo(cod::QuedaFirme), U(c.dice));
  }
}

// A known holder is named plainly, while guessed holders are joined with "o". Three guessed
// holders read "el jugador que tenga" the tile. With no holder the sentence ends without a name.
TEST(QuedaFirme, AnotherSeatsFirmTileEndsWithItsHolderWhenThereIsOne) {
  struct Caso {
    int B;
    std::vector<std::pair<int, int>> sabe;
    const char* dice;
  };
  for (const Caso& c : std::vector<Caso>{
           {0, {{3, 3}}, "Deja la firme del palo de blancas a Ana."},
           {1, {{2, 2}, {4, 2}}, "Lucía le da la firme de los unos a Íñigo o José."},
           // The mover may be the one that has it: it is not said to leave it.
           {1, {{1, 2}, {4, 2}}, "La firme de los unos queda en manos de Lucía o José."},
           {3, {{1, 2}, {2, 2}, {4, 2}}, "Tras esta ficha, la firme del palo de treses la tiene el jugador que tenga el 4/3."},
           {2, {{2, 2}, {3, 2}, {4, 2}}, "Deja con la firme de los doses al jugador que tenga el 4/2."},
           {4, {{4, 3}}, "Deja con el último cuatro mixto a José."},
           {0, {{4, 3}}, "Deja la firme del palo de blancas a José."},
           {5, {{2, 2}}, "Esta ficha de Lucía deja con el último cinco mixto a Íñigo."},
           {5, {}, "Esta ficha de Lucía deja con el último cinco mixto."},
           {6, {{3, 2}}, "Deja con la firme de seises a Ana."},
       }) {
    QuedaFirme(c.B);
    for (auto [p, v] : c.sabe) Conocimiento(p, Firme(c.B)) = static_cast<vb::Integer>(v);
    EXPECT_EQ(Cuerpo(cod::QuedaFirme), U(c.dice));
  }
  // A played firm tile goes to the seat whose hand held it.
  QuedaFirme(3);
  // Seat 2's hand is given one slot whose first two entries are the faces 3 and 4, so it records
  // the firm tile 4/3 of the treses.
  HuecosMano(2) = 1;
  Manos(2, 1, 1) = 3;
  Manos(2, 1, 2) = 4;
  Manos(2, 1, 3) = 1;
  // The tile is marked played, and no knowledge is set. The name in the expected text comes from
  // seat 2's hand slot alone.
  FichaJugada(Firme(3)) = vb::True;
  EXPECT_EQ(Cuerpo(cod::QuedaFirme), U("Con esta ficha, Lucía deja con la firme del palo de treses a Íñigo."));
}

TEST(DejaFirme, OneWordingPerPairOfFacesAndTheBlanksArticle) {
  std::map<int, QString> dice;
  // No firm datum is set here, so only face B and the mover vary the text.
  for (int B = 0; B <= 6; ++B) {
    Quinta(6, B, 1);
    dice[B] = Cuerpo(cod::DejaFirme);
  }
  // Blanks take "del palo de blancas" while other suits take "de los" or "del palo de", depending
  // on the wording picked by B.
  EXPECT_EQ(dice[0], U("Deja a algún jugador con la firme del palo de blancas."));
  EXPECT_EQ(dice[3], U("Lucía ha dejado abierto este lado de la cadena para la firme de los treses."));
  EXPECT_EQ(dice[4], U("Ha dejado abierto este lado de la cadena para la firme de los cuatros."));
  EXPECT_EQ(dice[6], U("Con esta ficha, Lucía deja abierto este lado de la cadena para la firme del palo de seises."));
}

// ---- 246 ----

TEST(AhorcaDoble, TheHolderOfTheDoubleEndsTheSentenceUnlessThreeSeatsMayHoldIt) {
  // The hanged double is A/A, the double of the face laid on the matching end. Its holder ends the
  // sentence, and with three guessed holders the sentence stops at the suit.
  struct Caso {
    int A, B;
    std::vector<std::pair<int, int>> sabe;
    const char* dice;
  };
  for (const Caso& c : std::vector<Caso>{
           {0, 1, {{2, 3}}, "Con esta ficha mixta, Lucía ha ahorcado la blanca doble a Íñigo."},
           {5, 0, {{1, 3}}, "Con esta ficha mixta, Lucía ha ahorcado el cinco doble a este mismo jugador."},
           {5, 2, {{2, 2}, {4, 2}}, "Lucía ha ahorcado la ficha doble del palo de cincos a Íñigo o José."},
           {5, 4, {{2, 2}, {3, 2}, {4, 2}}, "Lucía ahorca la ficha doble del palo de cincos."},
           {0, 6, {{4, 3}}, "Ha ahorcado la ficha doble de blancas a José."},
           {0, 6, {}, "Ha ahorcado la ficha doble de blancas."},
       }) {
    Quinta(c.A, c.B, 1);
    // Knowledge is set on the double A/A, not on the tile laid.
    for (auto [p, v] : c.sabe) Conocimiento(p, Ficha(c.A, c.A)) = static_cast<vb::Integer>(v);
    EXPECT_EQ(Cuerpo(cod::AhorcaDoble), U(c.dice));
  }
}

// ---- 280 and 281 ----

TEST(Ramas, TwoPossibleHoldersTakeThePluralAndTheTileReadsFromEachEnd) {
  struct Caso {
    int codigo;
    std::vector<std::pair<int, int>> sabe;
    const char* dice;
  };
  // Die 0 keeps the first band, so the cases below differ only by holders and code. The last check
  // in this test moves to die 66.
  DadoMano = 0;
  for (const Caso& c : std::vector<Caso>{
           {cod::SigueRamaDoblada, {{2, 2}, {4, 2}},
            "Continuando por este lado de la cadena, donde ha abierto el palo de cincos, Íñigo o José podrían cerrar "
            "a treses con el 5/3."},
           {cod::SigueRamaDoblada, {{4, 2}},
            "Continuando por este lado de la cadena, donde ha abierto el palo de cincos, José podría cerrar a treses "
            "con el 5/3."},
           {cod::SigueRamaDoblada, {{3, 3}},
            "Continuando por este lado de la cadena, donde ha abierto el palo de cincos, Ana podría cerrar a treses "
            "con el 5/3."},
           {cod::SigueRamaDoblada, {{2, 2}, {3, 2}, {4, 2}},
            "Continuando por este lado de la cadena, donde ha abierto el palo de cincos, el jugador que tenga el 5/3 "
            "podría cerrar a treses."},
           {cod::OtraRama, {{2, 2}, {4, 2}},
            "Continuando el palo de treses por el otro lado de la cadena, Íñigo o José pueden cerrar a cincos con el "
            "3/5."},
           {cod::OtraRama, {{3, 3}},
            "Continuando el palo de treses por el otro lado de la cadena, Ana puede cerrar a cincos con el 3/5."},
           {cod::OtraRama, {{2, 2}, {3, 2}, {4, 2}},
            "Continuando el palo de treses por el otro lado de la cadena, el jugador que tenga el 5/3 puede cerrar a "
            "cincos."},
       }) {
    // Seat 1 lays 6/5 against a three. Continuing the five side, 5/3 closes at treses, and the
    // other side reads it as 3/5 closing at cincos.
    Quinta(6, 5, 3);
    // SigueRamaDoblada uses the conditional ("podría", plural "podrían"), while OtraRama uses the
    // present ("puede", plural "pueden").
    for (auto [p, v] : c.sabe) Conocimiento(p, Ficha(5, 3)) = static_cast<vb::Integer>(v);
    EXPECT_EQ(Cuerpo(c.codigo), U(c.dice));
  }
  Quinta(6, 5, 3);
  Sabe(Ficha(5, 3), {{3, 3}});
  // Die 66 opens the top band, where OtraRama switches to the "extremo opuesto" wording.
  DadoMano = 66;
  EXPECT_EQ(Cuerpo(cod::OtraRama), U("Por el extremo opuesto de la cadena, Ana puede cerrar la mano a cincos con el 3/5."));
}

TEST(Ramas, TheDieChoosesStrictlyBelowEachBoundAndADoubleHasItsOwnWordingsOnlyOnThisEnd) {
  // For each code the dice 32, 33, 65 and 66 are read both after a 5/5 and after a 6/5.
  for (int codigo : {cod::SigueRamaDoblada, cod::OtraRama}) {
    std::map<bool, std::vector<QString>> porDoble;
    for (bool doble : {false, true})
      for (int dado : {32, 33, 65, 66}) {
        Quinta(doble ? 5 : 6, 5, 3);
        Sabe(Ficha(5, 3), {{3, 3}});
        DadoMano = static_cast<vb::Integer>(dado);
        porDoble[doble].push_back(Cuerpo(codigo));
      }
    for (bool doble : {false, true}) {
      const auto& t = porDoble[doble];
      // The bands split at 33 and 66, with 33 and 65 in the same band.
      EXPECT_NE(t[0], t[1]);
      EXPECT_EQ(t[1], t[2]);
      EXPECT_NE(t[2], t[3]);
    }
    // The double changes the wordings for SigueRamaDoblada but not for OtraRama, which speaks of
    // the other end.
    EXPECT_EQ(porDoble[false] == porDoble[true], codigo == cod::OtraRama);
  }
}

// ---- 290 ----

// Íñigo lays A/B; the double of B is in `poseedor`'s hand (none for 0), which
// holds `fichas` tiles; the seat in turn knows it when `conoce`.
void LlaveCierre(int A, int B, bool llave, int poseedor, int fichas, bool conoce) {
  // Seat 2 lays A/B with B also at end 2, so the close is at B. The record flag picks the family:
  // a double key or a plain close.
  Mesa(5, 2, A, B, B);
  Jugadas(5).LlaveCierre = vb::toBool(llave);
  Jugadas(5).LlaveCierre2 = 1;
  // With no holder the double of B has no hand, and the sentence says only that it is still to be
  // played.
  if (poseedor == 0) return;
  HuecosMano(poseedor) = 1;
  // A single slot holding B/B; the third entry is 0.
  Manos(poseedor, 1, 1) = Manos(poseedor, 1, 2) = static_cast<vb::Integer>(B);
  Manos(poseedor, 1, 3) = 0;
  // With one tile left, that tile is the double, which drives the "va a ganar la mano" clause.
  FichasEnMano(poseedor) = static_cast<vb::Integer>(fichas);
  // Known (3) lets the sentence name the holder. Guessed (2) leaves the double unowned in the
  // text.
  Conocimiento(poseedor, Ficha(B, B)) = conoce ? 3 : 2;
}

// When the holder is seat 2, the mover itself, the sentence says "también está en su mano" instead
// of a name.
TEST(LlaveCierre, TheFamilyByTheRecordTheWordingByFaceAAndTheDoubleOfFaceBLast) {
  struct Caso {
    int A, B;
    bool llave;
    int poseedor, fichas;
    bool conoce;
    const char* dice;
  };
  for (const Caso& c : std::vector<Caso>{
           {1, 0, true, 0, 0, false,
            "Íñigo ha jugado una llave doble, que cierra esta mano por cualquiera de los dos lados en que se coloque, "
            "aunque todavía falta por poner la blanca doble."},
           {2, 5, true, 3, 3, true,
            "La ficha que ha colocado Íñigo es una llave doble, es decir, cierra la mano por los dos lados de la "
            "cadena, aunque aún queda por jugar el cinco doble que tiene Ana."},
           {4, 5, true, 3, 3, false,
            "Íñigo coloca una llave doble, que cierra la mano sea cual sea el extremo de la cadena en que se juegue, "
            "aunque aún queda por jugar el cinco doble."},
           {0, 5, false, 2, 1, true,
            "Íñigo ha jugado la ficha que cierra esta mano a cincos, aunque todavía falta por poner el cinco doble que "
            "también está en su mano y, además, va a ganar la mano, porque esa doble es la última ficha que le queda."},
           {3, 6, false, 4, 2, true,
            "La ficha que ha colocado Íñigo cierra la mano a seises, aunque aún queda por jugar el seis doble que tiene "
            "José."},
           {6, 2, false, 3, 1, true,
            "Íñigo coloca la ficha que cierra la mano a doses; sin embargo, aún queda por jugar el dos doble que tiene "
            "Ana y, además, va a ganar la mano, porque esa doble es la última ficha que le queda."},
       }) {
    LlaveCierre(c.A, c.B, c.llave, c.poseedor, c.fichas, c.conoce);
    const QString t = Cuerpo(cod::LlaveCierre);
    EXPECT_EQ(t, U(c.dice));
    // Every variant, with its win clause included, stays one sentence.
    EXPECT_EQ(t.count(u'.'), 1);
  }
}

// ---- 292 ----

TEST(RehusaCierre, FaceBChoosesAmongFourWordings) {
  std::map<int, QString> dice;
  for (int B = 0; B <= 6; ++B) {
    // Seat 1 lays 4/B with B at end 2, so the same tile laid on the other end would have closed at
    // B.
    Quinta(4, B, B);
    dice[B] = Cuerpo(cod::RehusaCierre);
  }
  // Faces 0 and 1 share one text of two sentences, and 4 and 5 share another. Faces 2 and 6 are
  // told apart only by their openings, and face 3 is not checked.
  EXPECT_EQ(dice[0], dice[1]);
  EXPECT_EQ(dice[0].count(u'.'), 2);
  EXPECT_TRUE(dice[2].startsWith(U("La ficha que ha colocado Lucía")));
  EXPECT_EQ(dice[4], dice[5]);
  EXPECT_EQ(dice[4],
            U("Lucía coloca una ficha que, de haberla jugado en el otro extremo, habría cerrado la mano a cuatros; por "
              "eso debemos pensar que no tenía la seguridad de ganar el cierre."));
  EXPECT_TRUE(dice[6].startsWith(U("Si Lucía hubiera jugado esta ficha")));
}

// ---- The frame around these bodies ----

TEST(LlavesYCierres, AnExtensionNeverTakesTheFullStopOfASentenceItDidNotWrite) {
  // 292 writes; 210 without a holder writes nothing and leaves 292's full stop.
  Quinta(6, 5, 3);
  // The header and 292's sentence are written, and no holder of 5/3 is set for 210 to name.
  prueba::Explica(5, {cod::RehusaCierre});
  const QString antes = TextoAnalisis;
  ASSERT_TRUE(antes.endsWith(u'.'));
  // 210 with no holder must append nothing, and it must not remove 292's closing full stop either.
  RedactaAnalisis(cod::EntradaLlaveDoble, 0, 0, 0, 0);
  EXPECT_EQ(TextoAnalisis, antes);
  // 223 left to nobody keeps its own full stop.
  QuedaFirme(5);
  // With no holder of the firm tile, 223 writes its own sentence with its own full stop. Following
  // 292's sentence about seat 1, it calls the mover "este jugador" instead of naming it.
  prueba::Explica(5, {cod::RehusaCierre, cod::QuedaFirme});
  EXPECT_TRUE(TextoAnalisis.endsWith(U("no tenía la seguridad de ganar el cierre. Esta ficha de este jugador deja "
                                       "con el último cinco mixto.")))
      << TextoAnalisis.toStdString();
}

// What the walk writes for play 5, on the line after its header.
QString QuintaEnElPaseo() {
  // Writes the full walk of the hand into TextoAnalisis.
  EscribeAntecedentes();
  const QString t = TextoAnalisis;
  // The search starts at play 5's header, whose "Jugada  5 - " has two spaces, and finds the first
  // "]\r\n" after it. Adding 3 skips those three characters.
  const auto desde = t.indexOf(U("]\r\n"), t.indexOf(U("Jugada  5 - "))) + 3;
  // Returns only the first line after the header, without its line break.
  return t.mid(desde, t.indexOf(U("\r\n"), desde) - desde);
}

TEST(LlavesYCierres, ThroughTheWalkALastTileUnknownLeavesNothingBehind) {
  // A hanged double, then the last tile of José let in, which the seat in turn only guesses.
  Quinta(5, 2, 3);
  // Two records of play 5 are set together: a hanged double and a last tile let in for seat 4.
  Jugadas(5).AhorcaDoble = 1;
  Jugadas(5).PosibilitaEntrada = 4;
  Jugadas(5).PosibilitaEntradaFicha = Ficha(2, 1);
  Jugadas(5).PosibilitaEntradaDato = 1;
  // Seat 4 only guessed to hold 2/1, so the entry body writes nothing.
  Conocimiento(4, Ficha(2, 1)) = 2;
  // Seat 2 known to hold 5/5 makes the hanged-double sentence end with its name.
  Conocimiento(2, Ficha(5, 5)) = 3;
  // The line is just the hanged-double sentence, with no stray comma or empty second sentence left
  // by the entry.
  EXPECT_EQ(QuintaEnElPaseo(), U("Lucía ha ahorcado la ficha doble del palo de cincos a Íñigo."));
  // Known, it is the second sentence of the play.
  Conocimiento(4, Ficha(2, 1)) = 3;
  EXPECT_EQ(QuintaEnElPaseo(), U("Lucía ha ahorcado la ficha doble del palo de cincos a Íñigo. Abriendo el palo de "
                                 "doses permite a José colocar su última ficha, porque deja abierto a los dos lados de "
                                 "la cadena uno de los dos palos de la ficha que le queda."));
}

}  // namespace
