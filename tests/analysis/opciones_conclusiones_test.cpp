// The frames of the options and the conclusions sections, and the comment on
// the suits of the tile that opens every option.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cuerpos_conclusion.h"
#include "cuerpos_opcion.h"
#include "mesa_tutor.h"
#include "muestra_mesa.h"
#include "nombres.h"
#include "texto_analisis.h"

namespace {

// Every expected line break is a carriage return plus line feed, so expectations built from SL
// match the written text character for character.
const QString SL = QStringLiteral("\r\n");
// Literals are read as UTF-8, so accented words such as "ANÁLISIS" or "Sólo" compare equal to the
// QString the code writes.
QString U(const char* s) { return QString::fromUtf8(s); }

using muestra::Candidato;
using muestra::DaMano;

// Each test starts from the prepared tutor, an empty analysis text and a fixed turn order of seats
// 1, 2 and 4. TearDown resets the hooks before the state, so no value set by one test reaches the
// next.
class Opciones : public testing::Test {
 protected:
  void SetUp() override {
    prueba::PreparaTutor();
    VaciaTextoAnalisis();
    JugadorEnTurno = 1;
    SiguienteEnTurno = 2;
    CompaneroEnTurno = 4;
  }
  void TearDown() override {
    ReiniciaHooksAnalisis();
    ReiniciaEstado();
  }
  // What a code appends after the text there is.
  static QString Tras(int Codigo, vb::Integer P1 = 0) {
    // The size is taken before the call, so only the appended part comes back. For example, after
    // "Jugada." (7 characters) the result is mid(7). An empty result means the code wrote nothing,
    // or wrote a blank and took it back.
    const auto antes = TextoAnalisis.size();
    RedactaAnalisis(static_cast<vb::Integer>(Codigo), P1, 0, 0, 0);
    return TextoAnalisis.mid(antes);
  }
};

// ---- The options frame ----

TEST_F(Opciones, TheTitleOpensTheSectionOnTheFirstCandidateOnly) {
  // Each case pairs the value of the first prepared square and any earlier text with the offset
  // and text the header must produce.
  struct Caso {
    bool antecedentes;
    QString previo;
    vb::Long inicio;
    QString texto;
  };
  const QString titulo = SL + U("        ==================") + SL + U("        OPCIONES DE JUGADA") + SL +
                         U("        ==================") + SL + SL + U("[6/4]:");
  const Caso casos[] = {
      {false, QString(), 4, titulo},
      {true, U("Jugada."), 7 + 4, SL + SL + titulo},
  };
  for (const Caso& c : casos) {
    VaciaTextoAnalisis();
    AnadeTextoAna(c.previo);
    // Only the case with this square set gets the two leading line breaks before the title.
    prueba::casillas[0] = c.antecedentes;
    Candidato(6, 4, 2);
    EXPECT_EQ(Tras(cod::OpcionCabecera), c.texto);
    EXPECT_EQ(InicioOpciones, c.inicio);
    // After the antecedents the jump lands on the line break before the rule.
    if (c.antecedentes) EXPECT_EQ(TextoAnalisis.mid(c.inicio, 2 + 8), SL + U("        "));
  }
  // A later candidate: its own line, no title, the offset kept.
  Candidato(5, 5, 2, 2);
  // The offset is still 11 from the loop's last case, so a later candidate's header leaves
  // InicioOpciones alone.
  EXPECT_EQ(Tras(cod::OpcionCabecera), SL + SL + U("[5/5]:"));
  EXPECT_EQ(InicioOpciones, 11);
}

TEST_F(Opciones, OneBlankSeparatesTheCommentsAndNoneFollowsAHeader) {
  DaMano("64 33");
  Candidato(6, 4, 2);
  // The header is written first so that the next codes would normally be separated from it by a
  // blank.
  Tras(cod::OpcionCabecera);
  EXPECT_EQ(Tras(302), U("")) << "a code without a body takes its blank back";
  EXPECT_EQ(Tras(303), U("")) << "and so does the next";
  // Appending "x" means the text no longer ends on a header, so the next header is checked against
  // ordinary text.
  AnadeTextoAna(U("x"));
  Candidato(3, 3, 2, 2);
  // Only the first two characters are checked: a single line break, so no blank line comes before
  // the candidate's tag.
  EXPECT_EQ(Tras(cod::OpcionCabecera).left(2), SL) << "the header never gets a blank";
}

TEST_F(Opciones, NoLegalPlayWritesTheTitleAndOneSentence) {
  OpcionExplicada = 0;
  DadoMano = 19;
  // Both codes are appended in turn, so the sentence must follow the title's closing rule after
  // exactly one empty line.
  const QString t = Tras(cod::OpcionCabecera) + Tras(cod::OpcionSinJugada);
  EXPECT_TRUE(t.endsWith(U("==================") + SL + SL + U("No hay ninguna ficha que puedas jugar."))) << t.toStdString();
  std::set<QString> distintas;
  // The dice come in pairs on either side of 19/20, 39/40, 59/60 and 79/80. Exactly five distinct
  // sentences must come out of the ten throws.
  for (int d : {0, 19, 20, 39, 40, 59, 60, 79, 80, 99}) {
    VaciaTextoAnalisis();
    DadoMano = static_cast<vb::Integer>(d);
    const QString s = Tras(cod::OpcionSinJugada);
    EXPECT_TRUE(s.startsWith(U("N")) && s.endsWith(U("."))) << s.toStdString();
    distintas.insert(s);
  }
  EXPECT_EQ(distintas.size(), 5u);
}

// Worked from the cases: 12.5 and 30.25 give 12 and 31, 10.5 and 20.5 give 10 and 21, and 13.5 and
// 4.0 give 14 and 4. Each tie goes to the even number, and the other side moves by the half that
// was dropped or added.
TEST_F(Opciones, TheClosingEstimateRoundsHalvesToEvenAndCarriesIntoTheOtherSide) {
  const struct {
    float nos, ellos;
    const char* texto;
  } casos[] = {
      {12.5f, 30.25f, " Puntos estimados para el cierre -> Nosotros: 12  Ellos: 31."},
      {10.5f, 20.5f, " Puntos estimados para el cierre -> Nosotros: 10  Ellos: 21."},
      {13.5f, 4.0f, " Puntos estimados para el cierre -> Nosotros: 14  Ellos: 4."},
      {8.0f, 17.0f, " Puntos estimados para el cierre -> Nosotros: 8  Ellos: 17."},
      {0.0f, 0.0f, " Puntos estimados para el cierre -> Nosotros: 0  Ellos: 0."},
  };
  for (const auto& c : casos) {
    VaciaTextoAnalisis();
    PuntosPareja(1) = c.nos;
    PuntosPareja(2) = c.ellos;
    AnadeEstimacionCierre();
    EXPECT_EQ(TextoAnalisis.toStdString(), c.texto);
  }
  // A figure beyond 16 bits writes nothing rather than a wrong number.
  VaciaTextoAnalisis();
  // 40000 is more than a signed 16-bit value can hold (32767), so the estimate writes nothing at
  // all.
  PuntosPareja(1) = 40000.0f;
  AnadeEstimacionCierre();
  EXPECT_EQ(TextoAnalisis.toStdString(), "");
}

// ---- The conclusions frame ----

class Conclusiones : public Opciones {
 protected:
  // Seat 1's candidates, each "AB": face A meets end 1 (or end 2 when
  // end 1 does not show it).
  static void Candidatos(std::initializer_list<const char*> cs, int Elegida, int Extremo1, int Extremo2) {
    // Candidates are numbered from 1, and each string must be two digit characters, which become
    // faces by subtracting '0'.
    int c = 0;
    for (const char* t : cs) {
      ++c;
      JugadasPosibles(c, 1) = static_cast<vb::Integer>(t[0] - '0');
      JugadasPosibles(c, 2) = static_cast<vb::Integer>(t[1] - '0');
    }
    // The count of candidates is the number of strings given, so earlier slots beyond it are left
    // as they were but not counted.
    NumeroJugadasPosibles = static_cast<vb::Integer>(c);
    JugadaElegida = static_cast<vb::Integer>(Elegida);
    ExtremosCarro(1) = static_cast<vb::Integer>(Extremo1);
    ExtremosCarro(2) = static_cast<vb::Integer>(Extremo2);
  }
};

TEST_F(Conclusiones, TheTitleSetsTheChosenPlayAndItsOffset) {
  DaMano("46 33 61");
  Candidatos({"33", "46"}, 2, 3, 4);
  FichaAnalizadaA = 3;  // what the last candidate weighed left behind
  struct Caso {
    int antecedentes, opciones;
    bool saltos;
  };
  // The two leading breaks appear whenever either square is set; only the case with both clear
  // starts straight on the block.
  for (const Caso c : {Caso{0, 0, false}, Caso{1, 0, true}, Caso{0, 1, true}, Caso{1, 1, true}}) {
    VaciaTextoAnalisis();
    AnadeTextoAna(U("abc"));
    prueba::casillas[0] = c.antecedentes;
    prueba::casillas[1] = c.opciones;
    ContadorFrases = 5;
    const QString t = Tras(cod::ConclusionCabecera);
    const QString bloque = SL + U("     =========================") + SL + U("     CONCLUSIONES DEL ANÁLISIS") + SL +
                           U("     =========================") + SL + SL;
    EXPECT_EQ(t, c.saltos ? SL + SL + bloque : bloque);
    // The offset is 7 in all four cases: the 3 characters of "abc" plus 4, whether or not the
    // leading breaks were written.
    EXPECT_EQ(InicioConclusiones, 3 + 4);
    EXPECT_EQ(ContadorFrases, 5) << "the title neither counts nor resets";
  }
  // Candidate 2 is "46" with ends 3 and 4. End 1 does not show 4, so the tile joins at end 2, the
  // other end is 1, and its value is 3.
  EXPECT_EQ(FichaAnalizadaA, 4);
  EXPECT_EQ(FichaAnalizadaB, 6);
  EXPECT_EQ(ExtremoJugada, 2);
  EXPECT_EQ(OtroExtremo, 1);
  EXPECT_EQ(ValorOtroExtremo, 3);
  EXPECT_FALSE(FichaDoble);
  EXPECT_TRUE(FichaNoDoble);
  // Both ends show the joining face: end 1.
  Candidatos({"33", "36"}, 2, 3, 3);
  Tras(cod::ConclusionCabecera);
  EXPECT_EQ(ExtremoJugada, 1);
  EXPECT_EQ(ValorOtroExtremo, 3);
}

TEST_F(Conclusiones, EveryCodeCountsAndAllButTheFirstAndTheSixContinuationsGetABlank) {
  DaMano("46 33 61");
  Candidatos({"33", "46"}, 2, 3, 4);
  Tras(cod::ConclusionCabecera);
  ContadorFrases = 0;
  // The counter starts at 0 here, so each following code's effect on it is read exactly.
  EXPECT_EQ(Tras(502), QString()) << "the first after the title: no blank";
  EXPECT_EQ(ContadorFrases, 1);
  // A text their clauses cannot go on from: the six write nothing, not even a blank.
  AnadeTextoAna(U("Frase"));
  DadoMano = 99;  // 593 too goes on from the sentence before at this die
  for (int c : {556, 557, 575, 585, 593, 611}) EXPECT_EQ(Tras(c), QString()) << c;
  // Six silent codes still raise the count from 1 to 7.
  EXPECT_EQ(ContadorFrases, 7);
  // The full stop is added so that 503 is tried after a finished sentence.
  TextoAnalisis += U(".");
  EXPECT_EQ(Tras(503), U("")) << "a code without a body counts and takes its blank back";
  EXPECT_EQ(ContadorFrases, 8);
  Tras(cod::ConclusionCabecera);
  EXPECT_EQ(ContadorFrases, 8) << "the title does not count";
}

// The quality label follows how many sixes the hand holds, the candidate included. One six and all
// seven give no label; two to six give regular through excelente. The double phrase appears only
// when 66 is held.
TEST_F(Conclusiones, TheLocalsOfEveryCodeFollowTheChosenTileAndTheOpenSuit) {
  const struct {
    const char* mano;
    const char* calidad;
    bool doble;
  } casos[] = {
      {"46 10", "", false},
      {"46 36 10", "regular con 2 ", false},
      {"46 36 66", "aceptable con 3 ", true},
      {"46 36 26 16", "muy bueno con 4 ", false},
      {"46 36 26 16 06", "fuerte con 5 ", false},
      {"46 36 26 16 06 56", "excelente con 6 ", false},
      {"46 36 26 16 06 56 66", "", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mano);
    DaMano(c.mano);
    // The chosen "46" meets ends 4 and 1, so 4 is the joining face and 6 is the suit left open.
    Candidatos({"46", "10"}, 1, 4, 1);
    Tras(cod::ConclusionCabecera);
    const EntradaConclusion e = EntradaDeConclusion(cod::ConclusionUnicaJugable, 0, 0);
    EXPECT_EQ(e.TextoFicha, U("4/6")) << "the joining face first";
    EXPECT_EQ(e.NombrePaloB, U("seises"));
    EXPECT_EQ(e.NombrePaloA, U("cuatros"));
    EXPECT_EQ(e.CalidadJuego, U(c.calidad));
    EXPECT_EQ(e.IncluidaDoble, c.doble ? U(", incluida la doble") : QString());
    EXPECT_EQ(e.JugadaElegida, 1);
  }
  // The chosen tile is itself the double of the open suit.
  DaMano("66 36");
  // The candidate 66 sits on end 6 and is itself the double of the open suit.
  Candidatos({"66"}, 1, 6, 1);
  Tras(cod::ConclusionCabecera);
  EXPECT_EQ(EntradaDeConclusion(cod::ConclusionUnicaJugable, 0, 0).IncluidaDoble, U(", incluida la doble"));
}

TEST_F(Conclusiones, TheSingleCandidateSentenceNamesTheTileInEveryBand) {
  DaMano("46 33");
  Candidatos({"46"}, 1, 4, 3);
  std::set<QString> distintas;
  // The dice straddle seven boundaries, from 11/12 up to 86/87, and must give exactly eight
  // distinct sentences. From 75 up, each one opens on the tile.
  for (int d : {0, 11, 12, 24, 25, 36, 37, 49, 50, 61, 62, 74, 75, 86, 87, 99}) {
    VaciaTextoAnalisis();
    Tras(cod::ConclusionCabecera);
    // The counter is cleared after the header so each sentence is taken as the first one after the
    // title, with no leading blank.
    ContadorFrases = 0;
    DadoMano = static_cast<vb::Integer>(d);
    const QString s = Tras(cod::ConclusionUnicaJugable);
    SCOPED_TRACE(s.toStdString());
    EXPECT_TRUE(s.contains(U("4/6")));
    EXPECT_TRUE(s.endsWith(U(".")));
    EXPECT_FALSE(s.contains(U("  ")) || s.contains(U("{")));
    if (d >= 75) EXPECT_TRUE(s.startsWith(U("El 4/6 ")));
    distintas.insert(s);
  }
  EXPECT_EQ(distintas.size(), 8u);
  DadoMano = 11;
  VaciaTextoAnalisis();
  Tras(cod::ConclusionCabecera);
  ContadorFrases = 0;
  EXPECT_EQ(Tras(cod::ConclusionUnicaJugable), U("Sólo tienes una opción, el 4/6."));
}

}  // namespace

// ---- The comment on the suits of the tile ----

namespace {

// The fields after B default to a plain holding. They are filled in declaration order by the
// aggregate cases, so a case's ninth value is puso and its tenth is otro.
struct Palos {
  const char* mano;
  int A, B;
  int jugadasB = 0;        // tiles of B already played
  bool todas = false;      // the seat holds every unplayed tile of B
  bool jugoB = false;      // the seat has played B before
  bool agotaB = false, agotaA = false;
  int puso = 0;            // the seat that put up the value at the candidate's end
  int otro = 2;            // the value at the other end
};

// Every input is reset before it is set, so no case inherits arrays from the one before. The text
// is seeded with a four-character tag that is cut off again, leaving only the comment itself.
QString Comenta(const Palos& p, int dado) {
  VaciaTextoAnalisis();
  DaMano(p.mano);
  Candidato(p.A, p.B, p.otro);
  JugadasPorPalo.fill(0);
  JugadasPorPalo(p.B) = static_cast<vb::Integer>(p.jugadasB);
  CondicionAnalisis8 = vb::toBool(p.todas);
  CondicionAnalisis2 = vb::toBool(p.agotaB);
  CondicionAnalisis6 = vb::toBool(p.agotaA);
  // Only seat 1's entry for B is marked; every other seat and suit stays unopened and uncovered.
  PalosAbiertos.fill(0);
  PalosCubiertos.fill(0);
  PalosAbiertos(1, p.B) = p.jugoB ? 1 : 0;
  JugadorUltimoExtremo.fill(0);
  JugadorUltimoExtremo(1) = static_cast<vb::Integer>(p.puso);
  DadoMano = static_cast<vb::Integer>(dado);
  TextoAnalisis = QStringLiteral("[x]:");
  RedactaAnalisis(cod::OpcionPalosFicha, 0, 0, 0, 0);
  return TextoAnalisis.mid(4);
}

}  // namespace

// The cases read as pairs. Setting jugoB turns the count into "Es tu último cuatro". Setting
// agotaA drops the clause about the other suit. Setting agotaB silences "64 33 21" entirely. For
// the lone 55, seat 2 with the other end at 2 adds the clause about a rival, while an end of 5 or
// seat 3 removes it.
TEST_F(Opciones, TheSuitsOfTheTileAreToldPieceByPiece) {
  const struct {
    Palos p;
    int dado;
    const char* texto;
  } casos[] = {
      {{"64 43 42 61", 6, 4}, 0, " Tienes 3 cuatros."},
      {{"64 43 44 61", 6, 4}, 0, " Tienes 3 cuatros, incluido el cuatro doble."},
      {{"64 43 42 41 40 61", 6, 4}, 0, " Tienes un juego muy fuerte con 5 cuatros."},
      {{"64 43 42 61", 6, 4, 4, true}, 0, " Te has quedado con los 3 últimos cuatros que quedan."},
      {{"40 30 20 41", 4, 0, 4, true}, 0, " Te has quedado con todas las blancas que quedan."},
      {{"14 43 42 11", 1, 4, 4, true}, 50, " Tienes todos los cuatros."},
      {{"64 61 33", 6, 4, 0, false, true}, 0, " Es tu último cuatro. Si la juegas, te quedarás sin cuatros."},
      {{"60 61 33", 6, 0}, 0, " Tienes sólo una blanca. Quedarías a fallo de ese palo si la jugases."},
      {{"64 33 21", 6, 4}, 0,
       " Tienes sólo un cuatro. También tienes una sola ficha del palo que cortas, por tanto quedarías a fallo de "
       "seises y cuatros."},
      {{"64 43 42", 6, 4}, 0, " Tienes 3 cuatros, pero quedarías a fallo de seises, pues es tu única ficha de ese palo."},
      {{"04 43 42", 0, 4}, 0,
       " Tienes 3 cuatros, pero te queda sólo una ficha del palo que cortas, por tanto, estarías a fallo de blancas si "
       "la juegas."},
      {{"64 43 42", 6, 4, 0, false, false, false, true}, 0, " Tienes 3 cuatros."},
      {{"64 33 21", 6, 4, 0, false, false, true}, 0, ""},
      {{"55 61 32", 5, 5, 1, false, false, false, false, 2}, 0,
       " Tienes sólo un cinco. Jugándola te quedas a fallo de cincos. Es la única doble que tienes y te doblarías "
       "sobre un palo puesto de cara por un contrario."},
      {{"55 61 32", 5, 5, 1, false, false, false, false, 2, 5}, 0,
       " Tienes sólo un cinco. Jugándola te quedas a fallo de cincos. Es la única doble que tienes."},
      {{"55 61 32", 5, 5, 1, false, false, false, false, 3}, 0,
       " Tienes sólo un cinco. Jugándola te quedas a fallo de cincos. Es la única doble que tienes."},
      {{"44 43 42", 4, 4, 4, true}, 0, " Te has quedado con todos los cuatros que quedan. Es la única doble que tienes."},
      {{"44 43 42 11", 4, 4}, 0, " Tienes 3 cuatros, incluida esta doble."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.p.mano);
    EXPECT_EQ(Comenta(c.p, c.dado).toStdString(), c.texto);
  }
}

TEST_F(Opciones, TheSentencesKeyedByAFaceReadTheSameWhateverTheDie) {
  const Palos casos[] = {
      {"64 43 42 61", 6, 4, 4, true}, {"64 61 33", 6, 4}, {"64 43 42", 6, 4}, {"34 43 42", 3, 4}};
  for (const Palos& p : casos) {
    const QString bajo = Comenta(p, 0);
    for (int d : {32, 33, 65, 66, 99}) {
      const QString t = Comenta(p, d);
      // Only the count sentence of a lone tile moves with the die; the faces' sentences stay.
      if (p.mano == std::string("64 61 33")) EXPECT_TRUE(t.endsWith(U(" Si la juegas, te quedarás sin cuatros.")));
      else EXPECT_EQ(t, bajo) << p.mano;
    }
  }
}

// Every wording of 301 over tiles, holdings and dice: read whole, agreeing
// with the blank, and each one of the catalogue reached.
TEST_F(Opciones, TheCommentOnTheSuitsReadsWholeOnEveryBandFaceAndHolding) {
  std::set<QString> vistas;
  const int dados[] = {0, 19, 20, 32, 33, 39, 40, 59, 60, 65, 66, 79, 80, 99};
  // The loops cover every face pair, several holdings of B and A, and four variants: bit 0 adds
  // the double of B, bit 1 says every unplayed tile of B is held.
  for (int A = 0; A <= 6; ++A)
    for (int B = 0; B <= 6; ++B)
      for (int nb : {0, 1, 2, 4})       // other tiles of B held
        for (int na : {0, 1})           // other tiles of A held
          for (int variante = 0; variante < 4; ++variante) {
            // When A equals B, tiles of A are tiles of B, so the extra A holding is skipped.
            if (A == B && na) continue;
            // The hand: the candidate, nb tiles of B, na of A, the double of B when asked.
            std::vector<std::string> fichas{std::string{char('0' + A), char('0' + B)}};
            int x = 0;
            // The shared counter gives each extra tile a partner face different from A, from B and
            // from the other extras. The x <= 6 bounds stop adding tiles once the faces run out.
            auto libre = [&] {
              while (x == A || x == B) ++x;
              return x++;
            };
            for (int k = 0; k < nb && x <= 6; ++k) fichas.push_back({char('0' + B), char('0' + libre())});
            for (int k = 0; k < na && x <= 6; ++k) fichas.push_back({char('0' + A), char('0' + libre())});
            const bool doble = variante & 1;
            if (doble && A != B) fichas.push_back({char('0' + B), char('0' + B)});
            // If the candidate would be the only tile, one unrelated tile is added.
            if (fichas.size() < 2) {  // a seat with one tile is not advised
              const int y = libre();
              fichas.push_back({char('0' + y), char('0' + libre())});
            }
            std::string mano;
            for (const auto& f : fichas) mano += f + " ";
            // n counts the tiles of B in hand: the candidate, the nb extras and the added double.
            const int n = 1 + nb + (doble && A != B);
            Palos p{mano.c_str(), A, B};
            p.todas = variante & 2;
            // Held plus played makes the seven tiles of a suit. For example, n = 3 gives 4 played.
            p.jugadasB = p.todas ? 7 - n : 0;
            p.jugoB = variante == 2;
            p.puso = 2;
            for (int d : dados) {
              const QString t = Comenta(p, d);
              const std::string s = t.toStdString();
              SCOPED_TRACE(mano + " die " + std::to_string(d) + ": " + s);
              // A fatal assertion ends the test here, which also guards the t[1] read below.
              ASSERT_TRUE(t.startsWith(U(" ")) && t.size() > 2);
              EXPECT_TRUE(t[1].isUpper());
              EXPECT_TRUE(t.endsWith(U(".")));
              EXPECT_FALSE(t.contains(U("{")) || t.contains(U("}")));
              EXPECT_FALSE(t.contains(U("  ")) || t.contains(U(" .")) || t.contains(U(" ,")));
              EXPECT_FALSE(t.contains(U("..")) || t.contains(U(",,")) || t.contains(U(".,")));
              // Each fragment pairs an article or adjective with a suit name of the other gender
              // or number, which must never appear.
              for (const char* mal : {"el blanca", "un blanca", "este blanca", "último blanca", "ningún blanca",
                                      "la uno", "una uno", "esta dos", "la última tres", "todas las cuatros",
                                      "todos los blancas"})
                EXPECT_FALSE(t.contains(U(mal))) << mal;
              vistas.insert(t);
            }
          }
  // Each wording shows up in some comment: its longest fixed stretch is found.
  for (const redaccion::Redaccion& r : CatalogoOpcionesPalosFicha()) {
    QString fijo, trozo;
    const QString plantilla = U(r.texto);
    bool dentro = false;
    for (QChar ch : plantilla) {
      if (ch == u'{') dentro = true;
      // The check comes after '{' sets the flag and before '}' clears it, so neither brace is
      // copied into a run.
      if (!dentro) trozo += ch;
      if (ch == u'}') {
        dentro = false;
        if (trozo.size() > fijo.size()) fijo = trozo;
        trozo.clear();
      }
    }
    // The run after the last closing brace is compared too, since no brace ends it.
    if (trozo.size() > fijo.size()) fijo = trozo;
    bool hallada = false;
    for (const QString& v : vistas) hallada = hallada || v.contains(fijo);
    EXPECT_TRUE(hallada) << r.texto;
  }
}

// A value out of its table abandons only the statement that reads it.
TEST_F(Conclusiones, AFailingLookUpLosesOnlyItsOwnStatement) {
  DaMano("46 33");
  Candidatos({"46", "33"}, 1, 4, 3);
  // With no candidate 99, the header leaves the analysed faces at 9.
  JugadaElegida = 99;  // no such candidate: the chosen play's state stays as it was
  FichaAnalizadaA = 9;
  FichaAnalizadaB = 9;
  const QString titulo = Tras(cod::ConclusionCabecera);
  EXPECT_TRUE(titulo.contains(U("CONCLUSIONES DEL ANÁLISIS")));
  EXPECT_EQ(FichaAnalizadaA, 9);
  ContadorFrases = 0;
  const EntradaConclusion e = EntradaDeConclusion(cod::ConclusionUnicaJugable, 0, 0);
  EXPECT_TRUE(e.TextoFicha.isEmpty() && e.NombrePaloB.isEmpty() && e.CalidadJuego.isEmpty());
  EXPECT_EQ(Tras(cod::ConclusionUnicaJugable), QString()) << "no sentence with a hole";
  EXPECT_EQ(ContadorFrases, 1);

  // The options: a face out of range leaves the header and the comment out, and no blank.
  VaciaTextoAnalisis();
  OpcionExplicada = 2;
  // The header gives only its two line breaks and no tile, and the suit comment adds nothing.
  EXPECT_EQ(Tras(cod::OpcionCabecera), SL + SL);
  EXPECT_EQ(Tras(cod::OpcionPalosFicha), U(""));
}
