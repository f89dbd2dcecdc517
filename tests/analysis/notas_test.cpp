// The notes the situation analysis queues for an earlier play: each body on
// the values that choose and fill it, the repeat of a second note on a tile,
// the real situation analysis raising them at the seat's level, and a sweep
// of every wording.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "catalogo_notas.h"
#include "escribe_antecedentes.h"
#include "knowledge.h"
#include "mesa_tutor.h"
#include "reasoning.h"
#include "texto_analisis.h"

namespace {

// Builds a QString from a UTF-8 literal, so accented names and ñ in the expected texts compare
// correctly.
QString U(const char* s) { return QString::fromUtf8(s); }

// Lucía (seat 1) leads a/b; three plays later seat `jugador` lays A/B on
// end 1, which shows A, while end 2 shows `otro`; `mano` held the fewest
// tiles then. Play 5 is the one explained.
void Mano(int jugador, int A, int B, int otro, int mano, int a = 5, int b = 3) {
  // Only play 5 gets its fewest-tiles seat, and that is the play every note here is written for;
  // mano 0 leaves it with none, as the 158 check needs.
  prueba::QuintaJugada(a, b, jugador, A, B, otro);
  Jugadas(5).JugadorMenosFichas = static_cast<vb::Integer>(mano);
}

// What one note writes for play 5 as the `orden`-th sentence of the play,
// its separating blank left out.
QString Nota(int codigo, int p1 = 0, int p2 = 0, int orden = 1) {
  // Clears the text and writes play 5's header, so each reading starts from the same prefix.
  VaciaTextoAnalisis();
  prueba::Explica(5, {});
  // "Antes." stands for an earlier sentence of the play, so the note is written as the play's
  // second sentence.
  if (orden > 1) AnadeTextoAna(U("Antes."));
  // Cleared so the note is never taken for a repeat of one written before.
  NotaYaEscrita = vb::False;
  // The subject counter is set to the number of sentences already written: 0 for a first note, 1
  // after "Antes.".
  ContadorSujeto = static_cast<vb::Integer>(orden - 1);
  // Measured before the note is written, so mid() keeps only what the note adds; with orden 2 the
  // extra 1 also steps over the blank the note puts before itself.
  const auto antes = TextoAnalisis.size() + (orden > 1 ? 1 : 0);
  RedactaAnalisis(static_cast<vb::Integer>(codigo), static_cast<vb::Integer>(p1), static_cast<vb::Integer>(p2), 0, 0);
  return TextoAnalisis.mid(antes);
}

// The same note on the same tile reads the same whatever the hand's die.
QString NotaEnCualquierDado(int codigo, int p1 = 0, int p2 = 0) {
  // The saved die is put back at the end, so later calls in the same test see the value they set
  // themselves.
  const int guardado = DadoMano;
  DadoMano = 0;
  const QString t = Nota(codigo, p1, p2);
  // 19 and 20 straddle a bound of the die-keyed notes, and 50 and 99 reach other bands; any
  // difference from the die-0 text fails with the die shown.
  for (int dado : {19, 20, 50, 99}) {
    DadoMano = static_cast<vb::Integer>(dado);
    EXPECT_EQ(Nota(codigo, p1, p2), t) << "die " << dado;
  }
  DadoMano = static_cast<vb::Integer>(guardado);
  return t;
}

TEST(NotasSituacion, TheTwoFragmentsOfAMissingSuitAreChosenByTheFacesOfTheTile) {
  struct Caso {
    int codigo, jugador, mano, A, B;
    const char* dice;
  };
  // 6/0 takes the last first fragment and the first second one, except with
  // the partner as mano, who reads the faces the other way round.
  for (const Caso& c : std::vector<Caso>{
           {cod::NotaSinPaloManoPropia, 1, 1, 6, 0,
            "Aunque el jugador mano es Lucía, ha tapado su propio palo fuerte, rehusando además cortar el palo "
            "de la rama opuesta, que le habría convenido más, sin la excusa de haber abierto otro palo fuerte ni de "
            "haber tapado un palo perjudicial para su pareja; por eso deducimos que no tiene doses."},
           {cod::NotaSinPaloManoPropia, 1, 3, 6, 0,
            "Lucía ha cortado el palo fuerte de su compañero, que es el mano actual, acción que estaría justificada "
            "si hubiera abierto otro palo fuerte de la pareja o tapado un palo perjudicial para ella; como además ha "
            "rehusado cortar la otra rama, que habría convenido más a la pareja, pensamos que no tiene doses."},
           {cod::NotaSinPaloManoRival, 1, 2, 6, 0,
            "Aunque Íñigo es el jugador mano actual, Lucía no le ha cortado su palo fuerte, tapando, en cambio, uno "
            "de los palos abiertos por su propio compañero. Como no había razón para ello, deducimos que no tiene "
            "doses."},
           {cod::NotaSinPaloManoPropia, 1, 1, 2, 5,
            "Lucía se tapa su propio palo fuerte siendo el mano, acción que estaría justificada si hubiera "
            "abierto otro palo fuerte o tapado un palo perjudicial para su pareja; como además ha rehusado cortar la "
            "otra rama, que le habría convenido más, pensamos que no tiene doses."},
           {cod::NotaSinPaloManoPropia, 2, 4, 1, 3,
            "Íñigo tapa a su compañero su palo fuerte a pesar de que este es el mano, rehusando cortar el palo de la "
            "rama opuesta, que habría convenido más a la pareja, sin la excusa de haber abierto otro palo fuerte de "
            "la pareja ni de haber tapado un palo perjudicial para ella; por eso deducimos que no tiene doses."},
           {cod::NotaSinPaloManoRival, 2, 3, 4, 2,
            "Aunque el mano de la pareja contraria, Ana, es el mano actual, Íñigo no le ha cortado su palo fuerte, "
            "además de que ha tapado de forma injustificada uno de los palos que abrió su propio compañero; por eso "
            "pensamos que no tiene doses."},
       }) {
    // The other end always shows 2, and each expected text is checked at every die through
    // NotaEnCualquierDado.
    Mano(c.jugador, c.A, c.B, 2, c.mano);
    EXPECT_EQ(NotaEnCualquierDado(c.codigo), U(c.dice)) << c.codigo << " " << c.A << "/" << c.B;
  }
  // A mano on neither side of 156, or no mano at all for 158: no sentence.
  Mano(1, 6, 0, 2, 2);
  EXPECT_EQ(Nota(cod::NotaSinPaloManoPropia), QString());
  Mano(1, 6, 0, 2, 0);
  EXPECT_EQ(Nota(cod::NotaSinPaloManoRival), QString());
}

TEST(NotasSituacion, TheSuitOfTheManoIsItsLeadSuitOnlyWhenTheManoLedWithIt) {
  struct Caso {
    int codigo, mano, A, otro;
    bool salida;
  };
  // Lucía led 5/3. 156 reads face A, 158 the other end.
  for (const Caso& c : std::vector<Caso>{
           {cod::NotaSinPaloManoPropia, 1, 5, 2, true},
           {cod::NotaSinPaloManoPropia, 1, 3, 5, true},
           {cod::NotaSinPaloManoPropia, 1, 4, 5, false},
           {cod::NotaSinPaloManoPropia, 3, 5, 2, false},  // the partner as mano did not lead
           {cod::NotaSinPaloManoRival, 1, 4, 3, true},
           {cod::NotaSinPaloManoRival, 1, 5, 2, false},
       }) {
    // With seat 1 as mano, the own-suit note has seat 1 move and the rival note has seat 2 move,
    // so seat 1 is the opposing mano; with seat 3 as mano, seat 1 moves. For example {158, 1, 4,
    // 3} gives mover 2.
    const int jugador = c.mano == 1 ? (c.codigo == cod::NotaSinPaloManoPropia ? 1 : 2) : 1;
    // B is fixed at 6, so only A or the other end can match a face of the 5/3 lead: 156 with A = 5
    // or 3 says "palo de salida" and with A = 4 does not, 158 with other end 3 says it and with 2
    // does not.
    Mano(jugador, c.A, 6, c.otro, c.mano);
    const QString t = Nota(c.codigo);
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.contains(U("palo de salida")), c.salida) << t.toStdString();
    // Whenever the lead-suit phrase is absent, the strong-suit phrase takes its place, so exactly
    // one of the two appears.
    EXPECT_EQ(t.contains(U("palo fuerte,")) || t.contains(U("palo fuerte del")), !c.salida) << t.toStdString();
  }
  // Led by the partner, who is the mano: 156 says its lead suit.
  Mano(1, 5, 6, 2, 3, 0, 0);
  prueba::Sale(3, 5, 0);
  JugadorSalida = 3;
  EXPECT_TRUE(Nota(cod::NotaSinPaloManoPropia).contains(U("le tapa su palo de salida,")));
}

TEST(NotasSituacion, AKnownTileNamesTheLastTilesOfTheEndsWithTheirAgreement) {
  struct Caso {
    int A, otro, dado;
    const char* dice;
  };
  // 24 against 25 and 74 against 75 each change the wording, and equal ends agree in gender and
  // number: five gives "los dos últimos cincos" and blank "las dos últimas blancas".
  for (const Caso& c : std::vector<Caso>{
           {5, 5, 24,
            "Como las fichas que entran por los dos lados de la cadena son los dos últimos cincos y Lucía ha "
            "pensado su jugada (señal de que tenía donde elegir), es seguro que tiene la ficha 5/6."},
           {0, 0, 25,
            "Como las fichas que pueden jugarse por los dos extremos de la cadena son las dos últimas blancas y "
            "Lucía ha pensado la jugada, es seguro que tiene la ficha 5/6."},
           {4, 2, 74,
            "Las dos fichas que entran por ambos lados de la cadena son las res" "pectivas llaves de esos palos y, "
            "como Lucía ha pensado su jugada, no cabe duda de que la ficha 5/6 está en su poder."},
           {4, 2, 75,
            "Como Lucía ha pensado en esta jugada y las únicas fichas que entran por los dos lados de la cadena son "
            "las res" "pectivas llaves de esos palos, es seguro que tiene la ficha 5/6."},
       }) {
    Mano(1, c.A, 6, c.otro, 1);
    DadoMano = static_cast<vb::Integer>(c.dado);
    // p1 5 and p2 6 become the tile "5/6" named at the end of each sentence.
    EXPECT_EQ(Nota(cod::NotaTieneFichaCierre, 5, 6), U(c.dice)) << c.dado;
  }
}

TEST(NotasSituacion, ASecondNoteOnATileOfTheSamePlaySaysTheSameHolds) {
  Mano(1, 3, 6, 0, 1, 6, 5);
  // Seat 1's suits in order are 6 and then 5, the two faces of its 6/5 lead.
  OrdenPalosJugador(1, 1) = 6;
  OrdenPalosJugador(1, 2) = 5;
  prueba::Explica(5, {});
  NotaYaEscrita = vb::False;
  // Three notes in a row on the same play: the first is a full sentence, and each later one must
  // start "Lo mismo pasa con".
  for (const auto& [p1, p2] : std::vector<std::pair<int, int>>{{3, 6}, {0, 5}, {3, 5}})
    RedactaAnalisis(cod::NotaSinFichaPaloFuerte, static_cast<vb::Integer>(p1), static_cast<vb::Integer>(p2), 0, 0);
  // The text from just past the last "]\r\n" holds only play 5's sentences; the 3 skips those
  // three characters.
  const QString t = TextoAnalisis.mid(TextoAnalisis.lastIndexOf(U("]\r\n")) + 3);
  EXPECT_EQ(t, U("Como Lucía no ha repetido su palo de salida con el 3/6, debemos suponer que no tiene esa ficha. "
                 "Lo mismo pasa con el 0/5, por lo cual, también debemos pensar que no la tiene. "
                 "Lo mismo pasa con el 3/5, por lo cual, también debemos pensar que no la tiene."));
  // Writing a note leaves the flag set, which is what makes the next note on the play a repeat.
  EXPECT_EQ(NotaYaEscrita, vb::True);
}

TEST(NotasSituacion, TheStrongSuitOfTheManoIsSaidOfTheMoverOrOfHisPartner) {
  struct Caso {
    int jugador, mano, P2;
    const char* palo;
  };
  // Lucía led 5/3; the mano's suits in order are 4, then 2.
  for (const Caso& c : std::vector<Caso>{
           {1, 1, 4, "su palo fuerte"},
           {1, 1, 2, "uno de sus palos fuertes"},
           {1, 1, 3, "su palo de salida"},
           {2, 2, 3, "uno de sus palos fuertes"},  // not the leader: a lead suit of nobody's
           {1, 3, 4, "el palo fuerte de su compañero"},
           {1, 3, 2, "uno de los palos fuertes de su compañero"},
       }) {
    // Face A is 1 and B 6, so neither face is a strong suit; P2 alone decides the suit phrase, and
    // the lead 5/3 gives 3 as seat 1's lead suit.
    Mano(c.jugador, 1, 6, 0, c.mano);
    OrdenPalosJugador(c.mano, 1) = 4;
    OrdenPalosJugador(c.mano, 2) = 2;
    // The tile is always 0/P2, and the subject is the mover's name from NombresJugadores.
    EXPECT_EQ(NotaEnCualquierDado(cod::NotaSinFichaPaloFuerte, 0, c.P2),
              NombresJugadores(c.jugador) + U(" podría haber abierto de nuevo %1 con el 0/%2 y no lo ha hecho, así "
                                              "que suponemos que no tiene esa ficha.")
                                                .arg(U(c.palo))
                                                .arg(c.P2));
  }
  // With an opponent as mano the strong suit is nobody's to reopen: nothing,
  // and the next note of the play is not a repeat.
  Mano(1, 1, 6, 0, 2);
  // Nothing is written, and the flag stays false, so only a written note makes the next one a
  // repeat.
  EXPECT_EQ(Nota(cod::NotaSinFichaPaloFuerte, 0, 4), QString());
  EXPECT_EQ(NotaYaEscrita, vb::False);
}

TEST(NotasSituacion, TheDoubleNotesNameTheSuitAndItsDouble) {
  // 162 by face A over the suit at the other end; 152 by the die, "Con una " before the blank too.
  Mano(1, 4, 6, 0, 1);
  // Face A 4 against a blank other end: the note names the other end's suit, blanks, and its
  // double 0/0.
  EXPECT_EQ(NotaEnCualquierDado(cod::NotaSinDobleOtroExtremo),
            U("Lucía parece que no tiene la llave del palo de blancas y no se ha doblado a ese palo; si tuviera la "
              "doble, correría el riesgo de que se la ahorcaran, por lo que no tiene el 0/0."));
  Mano(1, 0, 6, 0, 1);
  // The start of the sentence is checked at die 39 and its end at 40.
  DadoMano = 39;
  EXPECT_TRUE(Nota(cod::NotaSinDobleIgualado).startsWith(U("Con una blanca en cada lado de la cadena, Lucía ")));
  DadoMano = 40;
  EXPECT_TRUE(Nota(cod::NotaSinDobleIgualado).endsWith(U(", suponemos que no tiene la doble de blancas.")));
}

TEST(NotasSituacion, EveryFaceTakesTheOpeningOfItsBandInEveryDeal) {
  using Caras = std::array<const char*, 7>;
  // Each table gives, per face 0 to 6, the opening the note must begin with and, when present, a
  // fragment it must contain.
  struct Tabla {
    int codigo, mano;
    bool primeraPorA;  // the first fragment (or the sentence) by face A, else by face B
    Caras primera, segunda;
  };
  const char* rehusa = ", rehusando además cortar el palo de la rama opuesta";
  const char* sinQue = ", sin que esté justificado por haber abierto otro de sus palos fuertes";
  const char* accion = ", acción que estaría justificada si hubiera abierto otro palo fuerte";
  const char* rehusaPareja = ", rehusando cortar el palo de la rama opuesta";
  const char* sinQuePareja = ", sin que esté justificado por haber abierto otro palo fuerte del compañero";
  const char* tapando = ", tapando, en cambio, uno de los palos abiertos por su propio compañero.";
  const char* ademas = ", además de que ha tapado de forma injustificada";
  const char* todavia = ", acción más injustificada todavía";
  const std::vector<Tabla> tablas = {
      {cod::NotaSinPaloManoPropia, 1, true,
       {"Lucía ha cortado su propio ", "Lucía ha cortado su propio ", "Lucía se tapa su propio ",
        "Lucía se tapa su propio ", "Aunque Lucía es el mano actual, ha cortado su propio ",
        "Aunque Lucía es el mano actual, ha cortado su propio ",
        "Aunque el jugador mano es Lucía, ha tapado su propio "},
       {rehusa, rehusa, sinQue, sinQue, accion, accion, accion}},
      {cod::NotaSinPaloManoPropia, 3, false,
       {"Lucía ha cortado el ", "Lucía ha cortado el ", "Lucía tapa a su compañero su ", "Lucía tapa a su compañero su ",
        "Aunque su compañero es el mano actual, Lucía le ha cortado su ",
        "Aunque su compañero es el mano actual, Lucía le ha cortado su ",
        "Aunque el jugador mano es su compañero, Lucía le tapa su "},
       {rehusaPareja, rehusaPareja, sinQuePareja, sinQuePareja, accion, accion, accion}},
      {cod::NotaSinPaloManoRival, 2, true,
       {"Lucía no ha tapado el palo fuerte del mano de la pareja contraria, Íñigo, ",
        "Lucía no ha tapado el palo fuerte del mano de la pareja contraria, Íñigo, ",
        "Lucía no le corta su palo fuerte a Íñigo", "Lucía no le corta su palo fuerte a Íñigo",
        "Aunque el mano de la pareja contraria, Íñigo, es el mano actual, Lucía ",
        "Aunque el mano de la pareja contraria, Íñigo, es el mano actual, Lucía ",
        "Aunque Íñigo es el jugador mano actual, Lucía "},
       {tapando, tapando, ademas, ademas, todavia, todavia, todavia}},
      {cod::NotaSinFichaPaloFuerte, 1, true,
       {"Lucía no ha jugado el 2/4 para abrir de nuevo ", "Lucía podría haber abierto de nuevo ",
        "Lucía no ha jugado el 2/4 para repetir ", "Como Lucía no ha repetido ", "Lucía no ha repetido ",
        "Lucía no ha vuelto a abrir ", "Lucía hubiera podido abrir de nuevo "},
       {}},
      {cod::NotaSinDobleOtroExtremo, 1, true,
       {"Lucía no tiene la firme de ", "Lucía no se ha doblado a ", "Como Lucía no tiene la última ficha del palo de ",
        "Lucía parece que no tiene la llave del palo de ", "Lucía parece que no tiene la llave del palo de ",
        "Parece que Lucía no tiene la llave del palo de ", "Parece que Lucía no tiene la llave del palo de "},
       {}},
  };
  // Every mixed A/B pair is tried for every table, with the mano's first suit set to 4 and the
  // note written for 2/4.
  for (const Tabla& tabla : tablas)
    for (int A = 0; A <= 6; ++A)
      for (int B = 0; B <= 6; ++B) {
        if (A == B) continue;
        Mano(1, A, B, 2, tabla.mano);
        OrdenPalosJugador(tabla.mano, 1) = 4;
        const QString t = NotaEnCualquierDado(tabla.codigo, 2, 4);
        SCOPED_TRACE(testing::Message() << tabla.codigo << ", mano " << tabla.mano << ", " << A << "/" << B << ": "
                                        << t.toStdString());
        // For the mano-3 table the opening is chosen by B and the second fragment by A; for
        // example, code 156 with mano 1 and A = 6 must open "Aunque el jugador mano es" followed
        // by seat 1's name.
        const int primera = tabla.primeraPorA ? A : B, segunda = tabla.primeraPorA ? B : A;
        EXPECT_TRUE(t.startsWith(U(tabla.primera[primera])));
        // The last two tables give {} for the second fragments, so their entries are null pointers
        // and the check is skipped.
        if (tabla.segunda[0]) {
          EXPECT_TRUE(t.contains(U(tabla.segunda[segunda])));
        }
        if (tabla.codigo == cod::NotaSinDobleOtroExtremo) {
          // The closing clause about the double appears exactly when face A is 5 or 6.
          EXPECT_EQ(t.contains(U("; por eso no tiene la doble de ")), A >= 5);
        }
      }
}

// ---- The notes as the real situation analysis raises them ----

// Play i: seat, faces, end (9 a pass), a choice, the ends before it, the seat with the fewest tiles.
void Registra(int i, int jugador, int a, int b, int lado, bool pensada, int e1, int e2, int menos = 0) {
  prueba::Pone(i, jugador, a, b, lado, e1, e2);
  Jugada& r = Jugadas(i);
  // A pass (side 9) is marked neither double nor mixed; a laid tile is double only when both faces
  // are equal.
  r.Doble = vb::toBool(lado <= 2 && a == b);
  r.NoDoble = vb::toBool(lado <= 2 && a != b);
  r.Pensada = vb::toBool(pensada);
  r.JugadorMenosFichas = static_cast<vb::Integer>(menos);
}

// Seat `jugador`, played by hand at level `nivel`, is in turn at play `jugada` holding `mano`.
void EnTurno(int jugador, int nivel, int jugada, const std::vector<std::pair<int, int>>& mano) {
  JugadorEnTurno = static_cast<vb::Integer>(jugador);
  // The seat in turn gets 1 in ControlDelJuego and every other seat 2.
  for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = p == jugador ? 1 : 2;
  NivelDelJuego(jugador) = static_cast<vb::Integer>(nivel);
  NumeroJugada = static_cast<vb::Integer>(jugada);
  int h = 0;
  // The tiles fill the hand rows from 1 on, with the third column cleared.
  for (const auto& [a, b] : mano) {
    ++h;
    Manos(jugador, h, 1) = static_cast<vb::Integer>(a);
    Manos(jugador, h, 2) = static_cast<vb::Integer>(b);
    Manos(jugador, h, 3) = 0;
  }
  // h ends as the number of tiles given, written to both HuecosMano and FichasEnMano.
  HuecosMano(jugador) = FichasEnMano(jugador) = static_cast<vb::Integer>(h);
}

void NuevaMano() {
  prueba::PreparaTutor();
  ReiniciaPasosJugador();
  // All four seats start in state 1, before the hand's counters are set.
  for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
  IncrementoTurno = 1;
  NumeroJugadores = 4;
  NumeroMano = 1;
}

// The situation analysis, then the antecedents, as a turn runs them: what
// follows the header of play n.
QString TrasAnalisis(int n) {
  AnalizaSituacion();
  EscribeAntecedentes();
  const QString t = TextoAnalisis;
  // arg(n, 2) pads to width two with a space, so n = 5 looks for "Jugada  5 - ".
  const auto cabecera = t.indexOf(QStringLiteral("Jugada %1 - ").arg(n, 2));
  // A play with no header gives an empty string, as does an analysis that writes nothing.
  if (cabecera < 0) return QString();
  const auto desde = t.indexOf(U("]\r\n"), cabecera) + 3;
  const auto hasta = t.indexOf(U("\r\n"), desde);
  // Takes the line after the header's "]\r\n" up to the next line break, or to the end when no
  // break follows.
  return t.mid(desde, hasta < 0 ? -1 : hasta - desde);
}

// Lucía led 6/5 and holds the fewest tiles at play 5, where she turns away
// from both her lead suits: Íñigo, in turn, rules her out of the tiles that
// would have joined them to the ends.
void LiderQueNoAlimenta(int nivel) {
  NuevaMano();
  // Seat 1 is set as the one who led; its play 1 is laid with both ends at 9, so the chain is
  // empty before it.
  JugadorSalida = 1;
  Registra(1, 1, 6, 5, 1, true, 9, 9);
  Registra(2, 2, 5, 2, 2, true, 6, 5);
  Registra(3, 3, 2, 3, 2, true, 6, 2);
  Registra(4, 4, 6, 0, 1, true, 6, 3);
  // Play 5: seat 1 lays 3/1 on end 2 with ends 0 and 3 and holds the fewest tiles.
  Registra(5, 1, 3, 1, 2, true, 0, 3, 1);
  // Seat 2 is in turn at play 6 and holds only doubles.
  EnTurno(2, nivel, 6, {{0, 0}, {1, 1}, {4, 4}});
}

TEST(NotasSituacion, TheRealAnalysisRaisesTheNotesOfAPlayAtTheLevelThatDrawsThemAndTheyFollowItsCodes) {
  // Level 91 gives the first note and two repeats, while level 90 writes nothing for play 5.
  for (int nivel : {91, 90}) {
    LiderQueNoAlimenta(nivel);
    const QString t = TrasAnalisis(5);
    if (nivel == 90) {
      EXPECT_EQ(t, QString()) << t.toStdString();
      continue;
    }
    EXPECT_EQ(t, U("Como Lucía no ha repetido su palo de salida con el 3/6, debemos suponer que no tiene esa "
                   "ficha. Lo mismo pasa con el 0/5, por lo cual, también debemos pensar que no la tiene. Lo mismo "
                   "pasa con el 3/5, por lo cual, también debemos pensar que no la tiene."));
  }
  // After the play's own sentence the first note says "este jugador".
  LiderQueNoAlimenta(100);
  // With a play sentence already written, the first note takes "este jugador" as its subject
  // instead of the name, and the two repeats still follow.
  Jugadas(5).PoneDeCara = 3;
  const QString t = TrasAnalisis(5);
  EXPECT_TRUE(t.startsWith(U("Con esta ficha pone de cara el palo de unos, que antes había abierto su compañero. "
                             "Como este jugador no ha repetido su palo de salida con el 3/6, ")))
      << t.toStdString();
  EXPECT_EQ(t.count(U("Lo mismo pasa")), 2);
}

TEST(NotasSituacion, TheNextPlayStartsAfreshWithAFullSentence) {
  Mano(1, 3, 6, 0, 1, 6, 5);
  prueba::Pone(6, 2, 6, 2, 1, 6, 0);
  Jugadas(6).JugadorMenosFichas = 2;
  NumeroJugada = 7;
  // Both seats have 6 as their first suit, so each note reads as not reopening the strong suit.
  OrdenPalosJugador(1, 1) = OrdenPalosJugador(2, 1) = 6;
  // A fresh list holding only the three notes below, with no situation analysis run.
  NotasAntecedentes = vb::Array<NotaAntecedente>(0, 10);
  NotasAntecedentes(1) = {5, cod::NotaSinFichaPaloFuerte, 3, 6};
  NotasAntecedentes(2) = {5, cod::NotaSinFichaPaloFuerte, 0, 5};
  NotasAntecedentes(3) = {6, cod::NotaSinFichaPaloFuerte, 0, 6};
  EscribeAntecedentes();
  const QString t = TextoAnalisis;
  EXPECT_TRUE(t.contains(U("Lo mismo pasa con el 0/5, por lo cual, también debemos pensar que no la tiene.")));
  // Play 6's note starts right after its own header as a full sentence with the name, even though
  // the previous play's last note was a repeat.
  EXPECT_TRUE(t.contains(U("]\r\nÍñigo hubiera podido abrir de nuevo su palo fuerte con la ficha 0/6; como no la ha "
                           "jugado, es que no la tiene.")))
      << t.toStdString();
  // The 0/6 note must not be written as a repeat.
  EXPECT_FALSE(t.contains(U("Lo mismo pasa con el 0/6")));
}

TEST(NotasSituacion, TheRealAnalysisRaisesTheOtherNotesAtTheirThresholds) {
  struct Caso {
    const char* nombre;
    int umbral;  // the lowest level that raises the note
    int jugada;
    std::function<void(int)> prepara;
    const char* dice;
  };
  // Each case builds a hand whose note falls on play jugada and names the expected tile or suit.
  const std::vector<Caso> casos = {
      {"a closing tile known", 81, 8,
       [](int nivel) {
         NuevaMano();
         Registra(1, 2, 5, 0, 1, false, 9, 9);
         Registra(2, 3, 0, 3, 1, true, 0, 5);
         Registra(3, 4, 3, 5, 1, true, 3, 5);
         Registra(4, 1, 5, 5, 1, true, 5, 5);
         Registra(5, 2, 5, 1, 2, true, 5, 5);
         Registra(6, 3, 1, 4, 2, true, 5, 1);
         Registra(7, 4, 4, 5, 2, true, 5, 4);
         Registra(8, 1, 5, 2, 1, true, 5, 5);
         EnTurno(3, nivel, 9, {{1, 1}, {2, 2}, {6, 6}});
       },
       "Como las fichas que entran por los dos lados de la cadena son los dos últimos cincos y Lucía ha pensado su "
       "jugada (señal de que tenía donde elegir), es seguro que tiene la ficha 5/6."},
      {"covering its own lead suit as mano", 91, 5,
       [](int nivel) {
         NuevaMano();
         NumeroMano = 2;
         PrimeraManoDeLaPartida = 1;
         JugadorSalida = 1;
         Registra(1, 1, 6, 5, 1, true, 9, 9);
         Registra(2, 2, 5, 3, 2, true, 6, 5);
         Registra(3, 3, 3, 3, 2, true, 6, 3);
         Registra(4, 4, 6, 6, 1, true, 6, 3);
         Registra(5, 1, 6, 1, 1, true, 6, 3, 1);
         EnTurno(2, nivel, 6, {{0, 0}, {1, 1}, {4, 4}});
       },
       "Aunque el jugador mano es Lucía, ha tapado su propio palo de salida, rehusando además cortar el palo "
       "de la rama opuesta, que le habría convenido más, sin la excusa de haber abierto otro palo fuerte ni de "
       "haber tapado un palo perjudicial para su pareja; por eso deducimos que no tiene treses."},
      {"a double not laid on squared ends", 96, 5,
       [](int nivel) {
         NuevaMano();
         JugadorSalida = 1;
         Registra(1, 1, 5, 3, 1, true, 9, 9);
         Registra(2, 2, 3, 1, 1, true, 3, 5);
         Registra(3, 3, 1, 5, 1, true, 1, 5);
         // Play 4 is a pass with both ends at five, so play 5 finds the chain squared.
         Registra(4, 4, 9, 9, 9, false, 5, 5);
         Registra(5, 1, 5, 2, 1, true, 5, 5, 4);
         EnTurno(2, nivel, 6, {{0, 0}, {4, 4}, {6, 6}});
       },
       "La cadena está igualada por los dos lados a cincos y, como no se ha doblado, Lucía no debe de tener la doble, "
       "porque con la ficha mixta que ha jugado ni ha abierto el palo fuerte de su compañero ni ha tapado un palo "
       "fuerte de los contrarios."},
      {"a hanging double", 91, 8,
       [](int nivel) {
         NuevaMano();
         Registra(1, 1, 5, 0, 1, false, 9, 9);
         Registra(2, 2, 0, 1, 2, true, 5, 0);
         Registra(3, 3, 5, 2, 1, true, 5, 1);
         Registra(4, 4, 1, 5, 2, true, 2, 1);
         Registra(5, 1, 2, 3, 1, true, 2, 5);
         Registra(6, 2, 5, 4, 2, true, 3, 5);
         Registra(7, 3, 3, 5, 1, true, 3, 4);
         Registra(8, 4, 4, 6, 2, true, 5, 4, 4);
         EnTurno(1, nivel, 9, {{5, 6}, {0, 0}, {1, 1}});
       },
       "José parece que no tiene la llave del palo de cincos y no se ha doblado a ese palo; si tuviera la doble, "
       "correría el riesgo de que se la ahorcaran, por lo que no tiene el 5/5."},
  };
  for (const Caso& c : casos) {
    // The note appears at the threshold level and vanishes one level below it.
    for (int nivel : {c.umbral, c.umbral - 1}) {
      SCOPED_TRACE(testing::Message() << c.nombre << ", level " << nivel);
      c.prepara(nivel);
      const QString t = TrasAnalisis(c.jugada);
      // Below the threshold, the whole line after play jugada's header must be empty.
      EXPECT_EQ(t, nivel == c.umbral ? U(c.dice) : QString()) << t.toStdString();
    }
  }
}

TEST(NotasSituacion, NotesOfPlaysTheWalkCutsShortOrDoesNotThinkAboutAreNotWritten) {
  using Campo = vb::Integer Jugada::*;
  // Each field is changed on play 5 after the notes are queued, so any missing text comes from the
  // writing step, not from the analysis.
  for (Campo campo : {&Jugada::LlaveCierre, &Jugada::EntradaLlaveDoble, &Jugada::PosibilitaEntrada,
                      &Jugada::CortaRama, &Jugada::QuedaFirme, &Jugada::DejaFirme, &Jugada::Pensada}) {
    LiderQueNoAlimenta(100);
    AnalizaSituacion();
    // The first queued note must be the strong-suit note on play 5, so a missing 3/6 later cannot
    // be put down to a different queue.
    ASSERT_EQ(NotasAntecedentes(1).Codigo, cod::NotaSinFichaPaloFuerte);
    Jugada& j = Jugadas(5);
    // Pensada is cleared and every other field is set to 1.
    j.*campo = campo == &Jugada::Pensada ? vb::Integer{0} : vb::Integer{1};
    EscribeAntecedentes();
    EXPECT_FALSE(TextoAnalisis.contains(U("3/6"))) << TextoAnalisis.toStdString();
    EXPECT_FALSE(TextoAnalisis.contains(U("Lo mismo pasa"))) << TextoAnalisis.toStdString();
  }
  // A note on play 4 is never written.
  LiderQueNoAlimenta(100);
  AnalizaSituacion();
  // The same queued note moved to play 4 is not written either.
  NotasAntecedentes(1).Jugada = 4;
  EscribeAntecedentes();
  EXPECT_FALSE(TextoAnalisis.contains(U("3/6")));
}

// ---- The sweep ----

// Every note over each band of the die, every face pair of a mixed tile,
// each mano case, both ends equal or not, as first and second sentence.
TEST(NotasSituacion, SweepEveryWordingReadsWhole) {
  struct Forma {
    int codigo;
    // 1 the mover, 3 his partner, 2 an opponent; repite starts the note with the repeat flag
    // already set.
    int mano;  // 1 the mover, 3 his partner, 2 an opponent
    bool repite;
  };
  const std::vector<Forma> formas = {
      {cod::NotaSinDobleIgualado, 1, false}, {cod::NotaTieneFichaCierre, 1, false},
      {cod::NotaSinPaloManoPropia, 1, false}, {cod::NotaSinPaloManoPropia, 3, false},
      {cod::NotaSinPaloManoRival, 2, false},  {cod::NotaSinFichaPaloFuerte, 1, false},
      {cod::NotaSinFichaPaloFuerte, 3, false}, {cod::NotaSinFichaPaloFuerte, 1, true},
      {cod::NotaSinDobleOtroExtremo, 1, false},
  };
  for (const Forma& f : formas) {
    // The two die-keyed notes sweep both sides of each bound (19/20, 24/25, 39/40, 49/50, 59/60,
    // 74/75, 79/80) plus 0 and 99; all other notes use die 0.
    const bool porDado = f.codigo == cod::NotaSinDobleIgualado || f.codigo == cod::NotaTieneFichaCierre;
    const std::vector<int> dados =
        porDado ? std::vector<int>{0, 19, 20, 24, 25, 39, 40, 49, 50, 59, 60, 74, 75, 79, 80, 99} : std::vector<int>{0};
    for (int A = 0; A <= 6; ++A)
      for (int B = 0; B <= 6; ++B)
        for (bool iguales : {false, true}) {
          // The die-keyed notes read no face but A's agreement.
          if (A == B || (porDado && B != (A + 1) % 7 && B != 0)) continue;
          // Equal ends use A itself; otherwise (A + 3) % 7, which never equals A.
          const int otro = iguales ? A : (A + 3) % 7;
          Mano(1, A, B, otro, f.mano);
          OrdenPalosJugador(f.mano, 1) = 3;
          OrdenPalosJugador(f.mano, 2) = 4;
          for (int dado : dados)
            for (int orden : {1, 2}) {
              DadoMano = static_cast<vb::Integer>(dado);
              VaciaTextoAnalisis();
              prueba::Explica(5, {});
              NotaYaEscrita = vb::toBool(f.repite);
              ContadorSujeto = static_cast<vb::Integer>(orden - 1);
              if (orden == 2) AnadeTextoAna(U("Antes."));
              const auto antes = TextoAnalisis.size();
              // The other end goes in as p1 and face B as p2 for every note.
              RedactaAnalisis(static_cast<vb::Integer>(f.codigo), static_cast<vb::Integer>(otro),
                              static_cast<vb::Integer>(B), 0, 0);
              const QString todo = TextoAnalisis.mid(antes);
              // A second sentence must start with its separating blank, which is dropped before
              // the body checks.
              const QString t = orden == 2 ? todo.mid(1) : todo;
              const std::string s = t.toStdString();
              SCOPED_TRACE(testing::Message() << f.codigo << ", mano " << f.mano << ", die " << dado << ", " << A
                                              << "/" << B << ", other end " << otro << ", sentence " << orden << ": "
                                              << s);
              if (orden == 2) {
                EXPECT_TRUE(todo.startsWith(u' '));
              }
              ASSERT_FALSE(t.isEmpty());
              EXPECT_TRUE(t[0].isUpper());
              EXPECT_TRUE(t.endsWith(u'.'));
              // Beyond braces, a question mark is also rejected in any note.
              EXPECT_FALSE(t.contains(u'{') || t.contains(u'}') || t.contains(u'?'));
              EXPECT_FALSE(t.contains(U("  ")) || t.contains(U(" .")) || t.contains(U(" ,")));
              EXPECT_FALSE(t.contains(U(",,")) || t.contains(U(",.")) || t.contains(U("..")));
              for (const char* mal : {"el blanca", "los dos últimos blancas", "las dos últimas uno",
                                      "las dos últimas dos", "las dos últimas cinco", "las dos últimos"})
                EXPECT_FALSE(t.contains(U(mal)));
              // The subject: the name first, "este jugador" second, a capital only at the start.
              EXPECT_FALSE(t.mid(1).contains(U("Este jugador")));
              // The closing-tile note is exempt, so only the other notes are checked for "este
              // jugador" in a first sentence.
              if (f.codigo != cod::NotaTieneFichaCierre) {
                EXPECT_FALSE(orden == 1 && t.contains(U("ste jugador")));
              }
              // With the repeat flag set, the note must be the short repeat form whether it is the
              // first or the second sentence.
              if (f.repite) {
                EXPECT_TRUE(t.startsWith(U("Lo mismo pasa con el ")));
              }
            }
        }
  }
}

}  // namespace
