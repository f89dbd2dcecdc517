// The suit a later play leaves open: a double into it and the standing of its
// suit, a suit opened for the first or second time, a suit another seat
// opened before; through the real antecedents walk, and swept over every
// value that chooses or fills a wording.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogo_palos_abiertos.h"
#include "escribe_antecedentes.h"
#include "mesa_tutor.h"
#include "texto_analisis.h"

namespace {

// An optional "{Key?}" is replaced by its value as given, leading blank included, and vanishes
// when that value is empty or absent. A required "{Key}" with an empty value makes Rellena give no
// text at all.
TEST(Redaccion, AnOptionalPartCarriesItsOwnSeparatorAndLeavesNoTraceWhenEmpty) {
  const redaccion::Valores v = {{"Nombre", "Ana"}, {"Veces", " por dos veces"}, {"DeSalida", ""}};
  EXPECT_EQ(redaccion::Rellena("{Nombre} la abrió{Veces?}.", v), std::optional<QString>("Ana la abrió por dos veces."));
  EXPECT_EQ(redaccion::Rellena("{Nombre} juega a seises{DeSalida?}.", v),
            std::optional<QString>("Ana juega a seises."));
  // Falta is not among the values, yet the optional part just drops out.
  EXPECT_EQ(redaccion::Rellena("{Nombre} juega{Falta?}.", v), std::optional<QString>("Ana juega."));
  // The same empty DeSalida that vanished above as optional now voids the whole result.
  EXPECT_EQ(redaccion::Rellena("{Nombre} juega a {DeSalida}.", v), std::nullopt);
}

// This turns the UTF-8 literals, with their accented names and words, into QString.
QString U(const char* s) { return QString::fromUtf8(s); }

// 99 marks a PalosContrarios field as holding no suit, because 0 is the blank, as the second row
// of the double test shows.
constexpr int kSinPalo = 99;

// Lucía (seat 1) leads a/b; four plays later seat `jugador` lays A/B on end 1
// while end 2 shows `otro`. Play 5 is the one explained.
void Mano(int a, int b, int jugador, int A, int B, int otro) {
  prueba::QuintaJugada(a, b, jugador, A, B, otro);
}

// These fields of play 5 are the suit standings that the SeDobla wording compares against the
// doubled face.
void Campos(int f1, int f2, int f3, int f4) {
  Jugada& j = Jugadas(5);
  j.PalosContrarios1 = static_cast<vb::Integer>(f1);
  j.PalosContrarios2 = static_cast<vb::Integer>(f2);
  j.PalosContrarios3 = static_cast<vb::Integer>(f3);
  j.PalosContrarios4 = static_cast<vb::Integer>(f4);
}

// What the walk writes for play 5 after its header line.
QString CuerpoQuinta() {
  // This rebuilds the whole analysis text, so the body always reflects the state set just before.
  EscribeAntecedentes();
  const QString t = TextoAnalisis;
  const auto cabecera = t.indexOf(U("Jugada  5 - "));
  // With no header for play 5 the body is empty, so a missing play fails the comparison rather
  // than matching.
  if (cabecera < 0) return QString();
  // The body starts after the first "]\r\n" that follows the header, and the 3 skips those
  // characters.
  return t.mid(t.indexOf(U("]\r\n"), cabecera) + 3);
}

// A field counts when it equals the doubled face. For example, row (4, 99, 4, 99) matches fields 1
// and 3, and field 1 wins; row (99, 4, 4, 99) matches 2 and 3, and field 3 wins.
TEST(PalosAbiertos, ADoubleNamesTheStrongestStandingOfItsSuitWithFieldOneOverThreeOverTwoOverFour) {
  struct Caso {
    int f1, f2, f3, f4, cara;
    const char* dice;
  };
  // This is used when no field equals the face; %1 becomes the suit name.
  const char* corta = "Lucía se ha doblado al palo de %1.";
  for (const Caso& c : std::vector<Caso>{
           {kSinPalo, kSinPalo, kSinPalo, kSinPalo, 4, corta},
           {0, 0, 0, 0, 4, corta},  // an unset record holds the blank, not "none"
           {0, 0, 0, 0, 0, "Lucía se ha doblado a %1, el palo fuerte de la pareja."},
           {4, kSinPalo, 4, kSinPalo, 4, "Lucía se ha doblado a %1, el palo fuerte de la pareja."},
           {kSinPalo, 4, 4, kSinPalo, 4, "Lucía se ha doblado a %1, el palo fuerte de la pareja contraria."},
           {kSinPalo, 4, kSinPalo, 4, 4, "Lucía se ha doblado a %1, uno de los palos fuertes de su pareja."},
           {kSinPalo, kSinPalo, kSinPalo, 4, 4,
            "Lucía se ha doblado a %1, uno de los palos preferidos de los contrarios."},
           {kSinPalo, kSinPalo, 0, kSinPalo, 0, "Lucía se ha doblado a %1, el palo fuerte de la pareja contraria."},
           {6, kSinPalo, 0, 0, 0, "Lucía se ha doblado a %1, el palo fuerte de la pareja contraria."},
       }) {
    // Lucía leads 5/3 and lays the double cara/cara at play 5, with 0 at the other end.
    Mano(5, 3, 1, c.cara, c.cara, 0);
    Campos(c.f1, c.f2, c.f3, c.f4);
    EXPECT_EQ(CodigosJugada(5).front().Codigo, cod::SeDobla);
    EXPECT_EQ(CuerpoQuinta(), U(c.dice).arg(redaccion::NombrePalo(c.cara)))
        << c.f1 << " " << c.f2 << " " << c.f3 << " " << c.f4 << " / " << c.cara;
  }
}

// "de salida" appears only when seat 1 opens one of its lead faces again. A double lead reads "su
// palo" and a mixed lead "uno de sus palos". The 5/0 row shows the blank counts as a lead face.
TEST(PalosAbiertos, ASuitOpenedAgainIsTheLeadersLeadSuitOnlyForTheLeaderAndItsLeadFaces) {
  struct Caso {
    int a, b, jugador, cara;
    const char* dice;
  };
  for (const Caso& c : std::vector<Caso>{
           {4, 4, 1, 4, "Lucía abre el palo de cuatros por segunda vez en esta mano, su palo de salida."},
           {5, 3, 1, 3, "Lucía abre el palo de treses por segunda vez en esta mano, uno de sus palos de salida."},
           {5, 0, 1, 0, "Lucía abre el palo de blancas por segunda vez en esta mano, uno de sus palos de salida."},
           {5, 3, 1, 2, "Lucía abre el palo de doses por segunda vez en esta mano."},
           {5, 3, 2, 3, "Íñigo abre el palo de treses por segunda vez en esta mano."},
           {4, 4, 3, 4, "Ana abre el palo de cuatros por segunda vez en esta mano."},
       }) {
    Mano(c.a, c.b, c.jugador, 6, c.cara, 1);
    // This flag makes AbrePaloSegundaVez the play's first code.
    Jugadas(5).SegundaVezPalo = vb::True;
    EXPECT_EQ(CodigosJugada(5).front().Codigo, cod::AbrePaloSegundaVez);
    EXPECT_EQ(CuerpoQuinta(), U(c.dice));
  }
}

// Seat 3 is Lucía's partner and is named "su compañero". Only veces 2 adds "por dos veces", while
// 1 and 3 add nothing.
TEST(PalosAbiertos, ASuitShownAgainNamesThePartnerAsSuCompaneroAndSaysTwiceOnlyForTwo) {
  struct Caso {
    int aludido, veces;
    const char* dice;
  };
  for (const Caso& c : std::vector<Caso>{
           {3, 1, "Con esta ficha pone de cara el palo de cuatros, que antes había abierto su compañero."},
           {3, 2,
            "Con esta ficha pone de cara el palo de cuatros, que antes había abierto su compañero por dos veces."},
           {3, 3, "Con esta ficha pone de cara el palo de cuatros, que antes había abierto su compañero."},
           {2, 2, "Con esta ficha pone de cara el palo de cuatros, que antes había abierto Íñigo por dos veces."},
           {4, 1, "Con esta ficha pone de cara el palo de cuatros, que antes había abierto José."},
       }) {
    Mano(5, 3, 1, 6, 4, 0);
    Jugadas(5).PoneDeCara = static_cast<vb::Integer>(c.aludido);
    Jugadas(5).PoneDeCaraDato = static_cast<vb::Integer>(c.veces);
    EXPECT_EQ(CodigosJugada(5).front().Codigo, cod::PoneDeCara);
    EXPECT_EQ(CuerpoQuinta(), U(c.dice));
  }
  // Where the name comes first, the count follows the verb.
  Mano(5, 3, 1, 6, 4, 2);
  Jugadas(5).PoneDeCara = 3;
  Jugadas(5).PoneDeCaraDato = 2;
  EXPECT_EQ(
      CuerpoQuinta(),
      U("Anteriormente, su compañero había jugado por dos veces este palo, y ahora Lucía lo vuelve a poner de cara."));
}

TEST(PalosAbiertos, TheOtherEndChoosesTheWordingWhateverFaceIsLeftOpen) {
  // For faces 2 and 5 alike, other end 0 gives the "manda por primera vez" wording and other end 6
  // gives the "nuevo en esta mano" wording.
  for (int cara : {2, 5}) {
    Mano(5, 3, 1, 6, cara, 0);
    Jugadas(5).PrimeraVezPalo = vb::True;
    EXPECT_TRUE(CuerpoQuinta().startsWith(U("Con esta ficha, manda por primera vez el palo de "))) << cara;
    Mano(5, 3, 1, 6, cara, 6);
    Jugadas(5).PrimeraVezPalo = vb::True;
    EXPECT_EQ(CuerpoQuinta(),
              U("Lucía ha abierto un palo que es nuevo en esta mano, el de %1.").arg(redaccion::NombrePalo(cara)));
  }
  // A value that is no face chooses no wording: nothing is written.
  Mano(5, 3, 1, 4, 4, 0);
  prueba::Explica(5, {});
  // 9 is outside the faces 0 to 6, so no wording is chosen.
  ValorOtroExtremo = 9;
  const QString antes = TextoAnalisis;
  for (int codigo : {cod::SeDobla, cod::AbrePaloPrimeraVez, cod::AbrePaloSegundaVez, cod::PoneDeCara}) {
    // The counter is reset before each call so that all four codes are tried from the same
    // starting count.
    ContadorSujeto = 0;
    RedactaAnalisis(static_cast<vb::Integer>(codigo), 0, 0, 0, 0);
  }
  // An unchanged text shows that none of the four codes wrote anything.
  EXPECT_EQ(TextoAnalisis, antes);
}

TEST(PalosAbiertos, ASecondSentenceOfThePlaySaysThisPlayerAfterItsBlank) {
  // A double that opens a suit for the first time: 260, then 259.
  Mano(5, 3, 2, 4, 4, 1);
  Jugadas(5).PrimeraVezPalo = vb::True;
  Campos(kSinPalo, kSinPalo, kSinPalo, kSinPalo);
  EXPECT_EQ(CuerpoQuinta(),
            U("Íñigo manda el palo de cuatros por primera vez en esta mano. Con esta ficha, este jugador "
              "se dobla a cuatros."));
  Mano(5, 3, 2, 4, 4, 0);
  Jugadas(5).PrimeraVezPalo = vb::True;
  Campos(kSinPalo, kSinPalo, kSinPalo, kSinPalo);
  EXPECT_EQ(CuerpoQuinta(),
            U("Con esta ficha, manda por primera vez el palo de cuatros. Este jugador se ha doblado al palo "
              "de cuatros."));
}

// The index matches fuerte: wording k is expected when only field k holds the face, and index 0 is
// empty because fuerte 0 sets no field.
const char* const kFuertes[] = {nullptr, "el palo fuerte de la pareja", "uno de los palos fuertes de su pareja",
                                "el palo fuerte de la pareja contraria",
                                "uno de los palos preferidos de los contrarios"};

// Every code over every other end and open face, each standing of the suit,
// the mover as leader or not after a double or a mixed lead, the seat that
// opened the suit before and how often, as first or second sentence of the play.
TEST(PalosAbiertos, SweepEveryWordingReadsWholeOnEveryValueThatChoosesOrFillsIt) {
  // Texts are gathered per code and face over all other ends, only in the base case, to count
  // distinct wordings.
  std::map<std::pair<int, int>, std::set<QString>> porCaraYCodigo;
  for (int codigo : {cod::SeDobla, cod::AbrePaloPrimeraVez, cod::AbrePaloSegundaVez, cod::PoneDeCara})
    for (int otro = 0; otro <= 6; ++otro)
      for (int cara = 0; cara <= 6; ++cara)
        for (int jugador : {1, 2})
          for (bool salidaDoble : {false, true})
            for (int fuerte = 0; fuerte <= (codigo == cod::SeDobla ? 4 : 0); ++fuerte)
              for (int veces = 1; veces <= (codigo == cod::PoneDeCara ? 3 : 1); ++veces)
                for (bool companero : {false, true})
                  for (int orden : {1, 2}) {
                    // A double lead matters only for the second-time code, and the partner only
                    // for PoneDeCara, so other combinations are skipped.
                    if (salidaDoble && codigo != cod::AbrePaloSegundaVez) continue;
                    if (companero && codigo != cod::PoneDeCara) continue;
                    // a 3 with b 3 makes the lead the double 3/3; otherwise the lead is 5/3.
                    const int a = salidaDoble ? 3 : 5, b = 3;
                    // SeDobla lays cara/cara, and the other codes lay a mixed tile showing cara.
                    // For example, cara 6 gives 0/6.
                    Mano(a, b, jugador, codigo == cod::SeDobla ? cara : (cara + 1) % 7, cara, otro);
                    Campos(kSinPalo, kSinPalo, kSinPalo, kSinPalo);
                    // Only field fuerte gets the face, and the others stay at kSinPalo.
                    if (fuerte == 1) Jugadas(5).PalosContrarios1 = static_cast<vb::Integer>(cara);
                    if (fuerte == 2) Jugadas(5).PalosContrarios2 = static_cast<vb::Integer>(cara);
                    if (fuerte == 3) Jugadas(5).PalosContrarios3 = static_cast<vb::Integer>(cara);
                    if (fuerte == 4) Jugadas(5).PalosContrarios4 = static_cast<vb::Integer>(cara);
                    // Another seat than the partner: José for Lucía, Ana for Íñigo.
                    const int otroAsiento = jugador == 1 ? 4 : 3;
                    Jugadas(5).PoneDeCara = static_cast<vb::Integer>(companero ? Companero(jugador) : otroAsiento);
                    Jugadas(5).PoneDeCaraDato = static_cast<vb::Integer>(veces);
                    // From here on, every check reads this one sentence for code codigo, written
                    // as sentence orden of play 5.
                    const QString t = prueba::FraseDeJugada(5, codigo, orden);
                    const std::string s = t.toStdString();
                    SCOPED_TRACE(testing::Message() << codigo << ", end " << otro << ", face " << cara << ", seat "
                                                    << jugador << ", strong " << fuerte << ", times " << veces
                                                    << ", sentence " << orden << ": " << s);
                    ASSERT_FALSE(t.isEmpty());
                    EXPECT_TRUE(t[0].isUpper());
                    EXPECT_TRUE(t.endsWith('.'));
                    // Exactly one full stop means the text is a single sentence.
                    EXPECT_EQ(t.count(u'.'), 1);
                    // Leftover braces or question marks would be unfilled or unresolved
                    // placeholders.
                    EXPECT_FALSE(t.contains('{') || t.contains('}') || t.contains('?'));
                    EXPECT_FALSE(t.contains(U("  ")) || t.contains(U(" .")) || t.contains(U(" ,")));
                    EXPECT_FALSE(t.contains(U(",,")) || t.contains(U(",.")));
                    if (orden == 2) {
                      // For a second sentence, the text just before it must end with the first
                      // sentence's full stop and a blank.
                      EXPECT_EQ(TextoAnalisis.chopped(t.size()).right(2), U(". "));
                    }
                    // The subject: the name first, "este jugador" second, a capital only at the start.
                    EXPECT_FALSE(t.contains(orden == 1 ? U("ste jugador") : NombresJugadores(jugador)));
                    EXPECT_FALSE(t.mid(1).contains(U("Este jugador")));
                    EXPECT_EQ(t.contains(U(" por dos veces")), codigo == cod::PoneDeCara && veces == 2);
                    // This is the rule from the second-time test: the leader, and only on a face
                    // of its own lead.
                    const bool deSalida = codigo == cod::AbrePaloSegundaVez && jugador == 1 && (cara == a || cara == b);
                    EXPECT_EQ(t.contains(U(" de salida")), deSalida);
                    if (deSalida) {
                      EXPECT_TRUE(
                          t.endsWith(U(salidaDoble ? ", su palo de salida." : ", uno de sus palos de salida.")));
                    }
                    if (codigo == cod::SeDobla) {
                      // The text ends with wording k exactly when k is the field set, and with
                      // none of them when fuerte is 0.
                      for (int k = 1; k <= 4; ++k) EXPECT_EQ(t.endsWith(U(kFuertes[k]) + u'.'), k == fuerte) << k;
                    }
                    if (codigo == cod::PoneDeCara) {
                      EXPECT_EQ(t.contains(U("su compañero")), companero);
                      EXPECT_EQ(t.contains(NombresJugadores(otroAsiento)), !companero);
                    }
                    // The base case keeps everything fixed except the other end and the face, so
                    // the texts differ only by the other end.
                    if (fuerte == 0 && veces == 1 && !companero && orden == 1 && jugador == 1 && !salidaDoble)
                      porCaraYCodigo[{codigo, cara}].insert(t);
                  }
  // Each value of the other end its own wording.
  for (const auto& [clave, textos] : porCaraYCodigo) EXPECT_EQ(textos.size(), 7u) << clave.first << "/" << clave.second;
}

}  // namespace
