// The advice on the chosen play, as the conclusions section shows it: every
// body on both sides of each die bound and with every value that changes its
// words, then the texts each case must read exactly.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "conclusiones.h"
#include "criterios.h"
#include "drawing_state.h"
#include "escena_jugada_elegida.h"
#include "mesa_tutor.h"
#include "muestra_mesa.h"
#include "player_hooks.h"
#include "texto_analisis.h"

// Lets googletest print a QString in an assertion message as quoted UTF-8 text. Without it, a
// failed EXPECT_EQ between two texts would show raw object bytes instead of the sentences that
// differ.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace cod;

// The chosen tile a/b joins end 1 showing a on the tutor's table; the other end shows v.
void Mesa(int a, int b, int v) {
  // The tutor is prepared again each time, because tests call Mesa many times in a row. The scene
  // is then laid over that state.
  prueba::PreparaTutor();
  escena::MesaJugadaElegida(a, b, v);
  // The die is zeroed after the scene, so any die the scene sets is overridden. Zero lies below
  // every bound in kCinco, kCuatro, kTres and kDos, so the exact-text tests read the first band's
  // wording unless they set DadoMano afterwards.
  DadoMano = 0;
}

using muestra::Criterio;

// What the codes write after the title, the counter reset after it as the player does.
QString Conclusiones(const std::vector<int>& codigos) {
  // The text is emptied and ContinuaFrase cleared, so the header always opens a fresh section and
  // nothing from an earlier call carries over.
  VaciaTextoAnalisis();
  ContinuaFrase = vb::False;
  // The section title is written through the same entry point as the bodies. Its text is cut off
  // below, so only the codes' sentences are compared.
  RedactaAnalisis(ConclusionCabecera, 0, 0, 0, 0);
  // The counter is zeroed after the title, so the first code counts as the section's first
  // sentence. That decides whether a body opens in capitals or continues with " Además, ...".
  ContadorFrases = 0;
  // The length after the title marks where the bodies begin. mid from here drops the title and
  // keeps every code's output in order.
  const auto antes = TextoAnalisis.size();
  for (int c : codigos) RedactaAnalisis(static_cast<vb::Integer>(c), 0, 0, 0, 0);
  // With codes {660, 645}, this returns 660's sentence followed by 645's continuation. The "after
  // another" tests compare against that by concatenating the lone first sentence with the expected
  // addition.
  return TextoAnalisis.mid(antes);
}

// The seat in turn's last lead-suit tile: it led with the 5/1 and holds one five.
void UltimaDeSalida(int b) {
  // The table is laid with 3/b on end 1 and a six at the other end. The scene then marks that tile
  // as the seat's last one of its lead suit.
  Mesa(3, b, 6);
  // The scene runs after Mesa because Mesa re-prepares the whole tutor state and would wipe it.
  escena::UltimaDeSalida(b);
}

using escena::Referencias;

// Chosen tile a/2 against a four at the other end. The tests pass seat 2 or 4 as the double's
// holder, and 0, 600 or -600 as ultima. The texts show that 600 adds the clause about it being the
// holder's last tile, and -600 leaves that clause out.
void Ahorca(int a, int poseedor, int ultima) {
  Mesa(a, 2, 4);
  escena::Ahorca(poseedor, ultima);
}

// The look-ahead's winner w, by criterion k, among n candidates; the tile 4/2 chosen.
void Final(int k, int w, int n) {
  // The scene picks the look-ahead winner among n candidates. FinalConCierre is set afterwards, so
  // it holds 1 whatever the scene wrote.
  Mesa(4, 2, 6);
  escena::Final(k, w, n);
  Criterio(crit::FinalConCierre, 1);
}

// One body to sweep. prepara rebuilds the table on every call, so each die value is tried on a
// freshly laid scene rather than on one left behind by the previous die.
struct Caso {
  std::string nombre;
  std::vector<int> codigos;  // the advice last; a sentence before it where one is wanted
  std::function<void()> prepara;
  std::vector<int> limites;  // the die bounds of the advice; none when the die does not choose
};

// Die bounds split 0..99 into bands. For example, kCinco gives 0-19, 20-39, 40-59, 60-79 and
// 80-99, and the sweep tries 19 and 20, 39 and 40, and so on.
const std::vector<int> kCinco = {20, 40, 60, 80};
const std::vector<int> kCuatro = {25, 50, 75};
const std::vector<int> kTres = {33, 66};
const std::vector<int> kDos = {50};

// A fixed list of hand-written bodies, followed by generated cases for the codes whose wording
// depends on seat, face or count.
std::vector<Caso> Casos() {
  std::vector<Caso> casos = {
      {"633 last lead tile, five", {ConclusionAbrePaloFuerte}, [] { UltimaDeSalida(5); }, kTres},
      {"633 last lead tile, blank", {ConclusionAbrePaloFuerte}, [] { UltimaDeSalida(0); }, kTres},
      {"633 opens fives", {ConclusionAbrePaloFuerte}, [] { Mesa(3, 5, 6); }, kCinco},
      {"633 matches fives", {ConclusionAbrePaloFuerte}, [] { Mesa(3, 5, 5); }, kCinco},
      {"633 opens blanks", {ConclusionAbrePaloFuerte}, [] { Mesa(3, 0, 6); }, kCinco},
      {"635 covers treses", {ConclusionCubrePaloRival}, [] { Mesa(3, 5, 6); }, kCinco},
      {"635 covers blanks", {ConclusionCubrePaloRival}, [] { Mesa(0, 5, 6); }, kCinco},
      {"640 two suits",
       {ConclusionCompaneroResponde},
       [] {
         Mesa(3, 4, 6);
         Referencias(5, 6, 0);
       },
       kCuatro},
      {"640 the first suit",
       {ConclusionCompaneroResponde},
       [] {
         Mesa(3, 4, 6);
         Referencias(5, 99, 0);
       },
       kCuatro},
      {"640 another suit",
       {ConclusionCompaneroResponde},
       [] {
         Mesa(3, 4, 6);
         Referencias(0, 99, 0);
       },
       kCuatro},
      {"640 its firm tile",
       {ConclusionCompaneroResponde},
       [] {
         Mesa(3, 4, 6);
         Referencias(0, 99, -1);
       },
       kCuatro},
      {"645 first", {ConclusionCubrePaloRehusado}, [] { Mesa(3, 4, 6); }, kTres},
      {"645 after another", {ConclusionUnicaFueraDeSalida, ConclusionCubrePaloRehusado}, [] { Mesa(3, 4, 6); }, kTres},
      {"656", {ConclusionDobleHacePasar}, [] { Mesa(5, 5, 2); }, kTres},
      {"656 blanks", {ConclusionDobleHacePasar}, [] { Mesa(0, 0, 2); }, kTres},
      {"657", {ConclusionDobleAntesDeFirme}, [] { Mesa(5, 5, 2); }, kTres},
      {"657 blanks", {ConclusionDobleAntesDeFirme}, [] { Mesa(0, 0, 2); }, kTres},
      {"660", {ConclusionUnicaFueraDeSalida}, [] { Mesa(3, 4, 6); }, kTres},
      {"670", {ConclusionDobleAntesDeAhorcado}, [] { Mesa(5, 5, 2); }, kTres},
      {"670 blanks", {ConclusionDobleAntesDeAhorcado}, [] { Mesa(0, 0, 2); }, kTres},
      {"675", {ConclusionUltimaMixtaDelPalo}, [] { Mesa(3, 4, 6); }, kCuatro},
      {"675 blanks", {ConclusionUltimaMixtaDelPalo}, [] { Mesa(0, 4, 6); }, kCuatro},
      {"687", {ConclusionCierraAntesDelDoble}, [] { Mesa(3, 4, 6); }, kCuatro},
      {"687 blanks", {ConclusionCierraAntesDelDoble}, [] { Mesa(3, 0, 6); }, kCuatro},
  };
  // 2×2×2×2 gives sixteen 648 cases: face 0 or 6, holder seat 2 or 4, ultima 0 or 600, and alone
  // or after another sentence.
  for (int a : {0, 6})
    for (int poseedor : {2, 4})
      for (int ultima : {0, 600})
        for (bool despues : {false, true}) {
          std::vector<int> codigos = {ConclusionAhorcaDobleRival};
          // Putting 675 first makes 648 the second sentence, so its lower-case continuation is
          // swept as well as its opening form.
          if (despues) codigos.insert(codigos.begin(), ConclusionUltimaMixtaDelPalo);
          casos.push_back({"648 a=" + std::to_string(a) + " holder " + std::to_string(poseedor) + " last " +
                               std::to_string(ultima) + (despues ? " after another" : " first"),
                           codigos, [a, poseedor, ultima] { Ahorca(a, poseedor, ultima); }, kTres});
        }
  // Seven faces by two leaders give fourteen scenes, each used for 649 and 650, so twenty-eight
  // cases. Their bounds are empty because the die must not change these texts.
  for (int b = 0; b <= 6; ++b)
    for (int lider : {1, 3}) {
      const auto prepara = [b, lider] {
        // The open face b equals the other end, so the chosen tile leaves both ends showing b.
        Mesa(3, b, b);
        // LiderPareja is set after Mesa, since the preparation inside Mesa would reset it.
        LiderPareja = static_cast<vb::Integer>(lider);
      };
      const std::string quien = " B=" + std::to_string(b) + " leader " + std::to_string(lider);
      casos.push_back({"649" + quien, {ConclusionPuntasIguales}, prepara, {}});
      casos.push_back({"650" + quien, {ConclusionCompaneroDuenoPalo}, prepara, {}});
    }
  // Each winner seat 1 to 4 with 2 or 7 candidates gets 678 and 683. Seven exercises the count
  // written in digits.
  for (int w = 1; w <= 4; ++w)
    for (int n : {2, 7}) {
      const std::string quien = " winner " + std::to_string(w) + " of " + std::to_string(n);
      casos.push_back(
          {"678" + quien, {ConclusionCierreCambiaTanteo}, [w, n] { Final(crit::GanaTodosOtroMargen, w, n); }, kDos});
      casos.push_back(
          {"683" + quien, {ConclusionCierreHagaLoQueHaga}, [w, n] { Final(crit::GanaTodosMismoMargen, w, n); }, kDos});
      // Seat 1 is the one in turn, so only it gets 679 and 684. Seats 2 to 4 get 680 and 685, the
      // bodies that name another winner.
      if (w == 1) {
        casos.push_back(
            {"679" + quien, {ConclusionGanaCambiaTanteo}, [w, n] { Final(crit::GanaTodosOtroMargen, w, n); }, kDos});
        casos.push_back(
            {"684" + quien, {ConclusionGanaHagaLoQueHaga}, [w, n] { Final(crit::GanaTodosMismoMargen, w, n); }, kDos});
      } else {
        casos.push_back({"680" + quien,
                         {ConclusionOtroGanaCambiaTanteo},
                         [w, n] { Final(crit::GanaTodosOtroMargen, w, n); },
                         kDos});
        casos.push_back({"685" + quien,
                         {ConclusionOtroGanaHagaLoQueHaga},
                         [w, n] { Final(crit::GanaTodosMismoMargen, w, n); },
                         kDos});
      }
    }
  // The list holds the twenty-four fixed cases plus 16 + 28 + 32 generated ones.
  return casos;
}

// The die must be set after prepara, because prepara calls Mesa, which zeroes DadoMano. In the
// reverse order every die would read as 0.
QString Escrito(const Caso& c, int dado) {
  c.prepara();
  DadoMano = static_cast<vb::Integer>(dado);
  return Conclusiones(c.codigos);
}

// What a reader would stumble on; empty when the text reads whole.
std::string Tropiezo(const QString& t) {
  // The checks run in order and return the first fault found, so an empty text is reported before
  // anything else. That also makes front() below reachable only on a non-empty string.
  if (t.isEmpty()) return "nothing written";
  if (t.contains(u'{') || t.contains(u'}')) return "a placeholder left";
  if (t.contains(QStringLiteral("  "))) return "a double blank";
  if (!t.endsWith(u'.')) return "no full stop at the end";
  // Catches a doubled stop and a blank before punctuation, as left by an empty substitution.
  if (t.contains(QStringLiteral("..")) || t.contains(QStringLiteral(" .")) || t.contains(QStringLiteral(" ,")))
    return "a stray stop or comma";
  if (!t.front().isUpper()) return "a lower-case start";
  return {};
}

// Every case is written at 0, at 99, and on both sides of each bound. For kTres that is dies 0,
// 99, 32, 33, 65 and 66.
TEST(JugadaElegida, EveryBodyReadsWholeOnBothSidesOfEachBound) {
  for (const Caso& c : Casos()) {
    std::vector<int> dados = {0, 99};
    for (int l : c.limites) {
      dados.push_back(l - 1);
      dados.push_back(l);
    }
    for (int dado : dados) {
      const QString t = Escrito(c, dado);
      EXPECT_EQ(Tropiezo(t), "") << c.nombre << ", die " << dado << ": " << t.toStdString();
    }
    // Each bound changes the wording; a body not chosen by the die never changes.
    for (int l : c.limites) EXPECT_NE(Escrito(c, l - 1), Escrito(c, l)) << c.nombre << " at " << l;
    // A body with no bounds must read the same at the two extremes of the die.
    if (c.limites.empty()) EXPECT_EQ(Escrito(c, 0), Escrito(c, 99)) << c.nombre;
  }
}

// Each test starts on 3/5 with five open and a six at the other end, unless it lays its own table.
class AdviceTexts : public ::testing::Test {
 protected:
  void SetUp() override { Mesa(3, 5, 6); }
};

// The dedicated text for the last lead-suit tile overrides the usual opening. The loop checks that
// no die from 0 to 99 ever produces the "La mejor opción" form.
TEST_F(AdviceTexts, TheLastTileOfTheLeadSuitNeverOpensWithTheBestOption) {
  UltimaDeSalida(5);
  EXPECT_EQ(Conclusiones({ConclusionAbrePaloFuerte}),
            QString::fromUtf8("Aunque no te queden más fichas del palo de tu salida, tienes que jugar el 3/5 para "
                              "no confundir a tu compañero que espera esa ficha."));
  for (int dado = 0; dado < 100; ++dado) {
    DadoMano = static_cast<vb::Integer>(dado);
    EXPECT_FALSE(Conclusiones({ConclusionAbrePaloFuerte}).contains(QString::fromUtf8("La mejor opción"))) << dado;
  }
  // 66 is the upper bound of kTres, so this reads the third wording, which names the suit: cinco
  // here, and la blanca for face 0 below.
  DadoMano = 66;
  EXPECT_TRUE(
      Conclusiones({ConclusionAbrePaloFuerte}).startsWith(QStringLiteral("Aunque sea el último cinco que te queda, ")));
  UltimaDeSalida(0);
  DadoMano = 99;
  EXPECT_TRUE(Conclusiones({ConclusionAbrePaloFuerte})
                  .startsWith(QString::fromUtf8("Aunque sea la última blanca que te queda, ")));
}

TEST_F(AdviceTexts, AStrongSuitIsOpenedOrMatched) {
  EXPECT_EQ(Conclusiones({ConclusionAbrePaloFuerte}),
            QString::fromUtf8("La mejor opción sería jugar el 3/5 para abrir el juego a cincos, que es uno de "
                              "vuestros palos fuertes y, de esa manera, propiciar el juego de vuestra pareja."));
  Mesa(3, 5, 5);
  EXPECT_EQ(Conclusiones({ConclusionAbrePaloFuerte}),
            QString::fromUtf8("La mejor opción sería jugar el 3/5 para igualar el juego a cincos, que es uno de "
                              "vuestros palos fuertes y, de esa manera, propiciar el juego de vuestra pareja."));
  // 20 and 80 are the second and last bounds of kCinco. Each moves the phrase about matching the
  // suit to a different place in the sentence.
  DadoMano = 20;
  EXPECT_TRUE(Conclusiones({ConclusionAbrePaloFuerte}).contains(QStringLiteral(", que iguala el juego a cincos")));
  DadoMano = 80;
  EXPECT_TRUE(Conclusiones({ConclusionAbrePaloFuerte}).contains(QStringLiteral(" porque así igualas el juego")));
}

TEST_F(AdviceTexts, CoveringTheRivalsSuitAgreesWithTheBlank) {
  EXPECT_EQ(Conclusiones({ConclusionCubrePaloRival}),
            QString::fromUtf8("La opción más favorable sería jugar el 3/5, que tapa el palo de treses, el mejor de "
                              "la pareja oponente."));
  // 20 and 59 both fall in bands whose wording carries the article before the suit name, checked
  // for treses and for blancas.
  for (int dado : {20, 59}) {
    DadoMano = static_cast<vb::Integer>(dado);
    EXPECT_TRUE(Conclusiones({ConclusionCubrePaloRival}).contains(QStringLiteral(" los treses,"))) << dado;
    Mesa(0, 5, 6);
    DadoMano = static_cast<vb::Integer>(dado);
    EXPECT_TRUE(Conclusiones({ConclusionCubrePaloRival}).contains(QStringLiteral(" las blancas,"))) << dado;
    // The original table is restored so the next die in the loop starts from treses again.
    Mesa(3, 5, 6);
  }
}

// s2 of 99 stands for no second suit and gives the singular wording. casiAgotada -1 switches to
// the firm-tile sentence, as the four rows show.
TEST_F(AdviceTexts, ThePartnerMayOpenOneOrTwoOfThePairsSuits) {
  struct Fila {
    int s1, s2, casiAgotada;
    const char* texto;
  };
  const Fila filas[] = {
      {5, 6, 0,
       "La mejor opción sería jugar el 3/5 por si tu compañero puede abrir nuevamente el juego a vuestros palos "
       "preferidos (a cincos o seises)."},
      {5, 99, 0,
       "La mejor opción sería jugar el 3/5 por si tu compañero puede abrir nuevamente el juego a vuestro palo "
       "preferido (a cincos)."},
      {0, 99, 0,
       "La mejor opción sería jugar el 3/5 por si tu compañero puede abrir nuevamente el juego a uno de vuestros "
       "palos preferidos (a blancas)."},
      {5, 99, -1,
       "La mejor opción sería jugar el 3/5 por si tu compañero puede dejarte con la firme del palo de cincos."},
  };
  for (const Fila& f : filas) {
    Referencias(f.s1, f.s2, f.casiAgotada);
    EXPECT_EQ(Conclusiones({ConclusionCompaneroResponde}), QString::fromUtf8(f.texto));
  }
  // 25 is the first kCuatro bound; it moves the two suits ahead of "vuestros palos preferidos".
  Referencias(5, 6, 0);
  DadoMano = 25;
  EXPECT_TRUE(Conclusiones({ConclusionCompaneroResponde})
                  .endsWith(QStringLiteral(" el juego a cincos o seises, vuestros palos preferidos.")));
}

TEST_F(AdviceTexts, TheAdditionsContinueInLowerCaseOnlyAfterAnotherSentence) {
  QString antes = Conclusiones({ConclusionUnicaFueraDeSalida});
  EXPECT_EQ(Conclusiones({ConclusionCubrePaloRehusado}),
            QStringLiteral("Vas a tapar el palo que rehusó jugar tu compañero cortándote tu salida."));
  EXPECT_EQ(
      Conclusiones({ConclusionUnicaFueraDeSalida, ConclusionCubrePaloRehusado}),
      antes + QString::fromUtf8(" Además, vas a tapar el palo que rehusó jugar tu compañero cortándote tu salida."));
  // ContinuaFrase is false after the two-sentence run, so a later section does not start by
  // continuing this one.
  EXPECT_FALSE(ContinuaFrase);
  struct Fila {
    int dado, poseedor;
    const char *primera, *despues;
  };
  const Fila filas[] = {
      {0, 4, "Vas a ahorcar la doble de treses que tiene un jugador contrario.",
       " Además, vas a ahorcar la doble de treses que tiene un jugador contrario."},
      {33, 2, "Esta ficha va a ahorcar la doble de treses que tiene el jugador mano contrario.",
       " Además, esta ficha va a ahorcar la doble de treses que tiene el jugador mano contrario."},
      {66, 4, "Le ahorcarías a un jugador contrario la ficha doble de treses.",
       " Además, le ahorcarías a un jugador contrario la ficha doble de treses."},
  };
  // Ahorca re-lays the table, so the die is set after it.
  for (const Fila& f : filas) {
    Ahorca(3, f.poseedor, 0);
    DadoMano = static_cast<vb::Integer>(f.dado);
    // The first sentence is rewritten under the same die, because 660's wording may itself change
    // with the die.
    antes = Conclusiones({ConclusionUnicaFueraDeSalida});
    EXPECT_EQ(Conclusiones({ConclusionAhorcaDobleRival}), QString::fromUtf8(f.primera));
    EXPECT_EQ(Conclusiones({ConclusionUnicaFueraDeSalida, ConclusionAhorcaDobleRival}),
              antes + QString::fromUtf8(f.despues));
  }
}

TEST_F(AdviceTexts, HangingTheHoldersLastTileEndsWithOneFullStop) {
  Ahorca(6, 4, 600);
  EXPECT_EQ(Conclusiones({ConclusionAhorcaDobleRival}),
            QString::fromUtf8("Vas a ahorcar la doble de seises que tiene un jugador contrario, con la que iba a "
                              "ganar la mano porque es su última ficha."));
  // With -600 the clause about the holder's last tile is dropped, and the sentence still ends in a
  // single stop.
  Ahorca(6, 4, -600);
  EXPECT_EQ(Conclusiones({ConclusionAhorcaDobleRival}),
            QString::fromUtf8("Vas a ahorcar la doble de seises que tiene un jugador contrario."));
}

TEST_F(AdviceTexts, TheFirmTileGoesByTheOpenFaceAndNamesThePairsLeader) {
  Mesa(3, 2, 2);
  const QString b2 = Conclusiones({ConclusionPuntasIguales});
  EXPECT_EQ(b2, QString::fromUtf8("Deberías igualar el juego con el 3/2, puesto que te quedarías con la firme del "
                                  "palo de doses, favoreciendo el despliegue de tu juego de ataque."));
  // Leader seat 1 adds the clause that the player leads the pair. Seat 3, below, turns it to the
  // partner.
  LiderPareja = 1;
  EXPECT_EQ(Conclusiones({ConclusionPuntasIguales}),
            QString::fromUtf8("Deberías igualar el juego con el 3/2, puesto que te quedarías con la firme del "
                              "palo de doses, favoreciendo el despliegue de tu juego de ataque, teniendo en cuenta "
                              "que eres el mano de vuestra pareja."));
  EXPECT_EQ(Conclusiones({ConclusionCompaneroDuenoPalo}),
            QString::fromUtf8("Deberías jugar el 3/2, puesto que dejarías a tu compañero con todas las fichas que "
                              "quedan del palo de doses, favoreciendo el despliegue de su juego de ataque."));
  LiderPareja = 3;
  EXPECT_TRUE(Conclusiones({ConclusionCompaneroDuenoPalo})
                  .endsWith(QString::fromUtf8(" su juego de ataque, ya que tu compañero es el mano de vuestra pareja.")));
  // The 4/3 checks the other connective ("ya que") that this wording can use.
  Mesa(4, 3, 3);
  EXPECT_TRUE(Conclusiones({ConclusionPuntasIguales})
                  .startsWith(QStringLiteral("Deberías igualar el juego con el 4/3, ya que")));
}

TEST_F(AdviceTexts, DoublesFirst) {
  Mesa(5, 5, 2);
  EXPECT_EQ(Conclusiones({ConclusionDobleHacePasar}),
            QString::fromUtf8("Si te doblas primero, los otros jugadores pasarán todos en su turno de juego. Luego "
                              "jugarás la mixta que más te convenga."));
  EXPECT_EQ(Conclusiones({ConclusionDobleAntesDeFirme}),
            QString::fromUtf8("Juega primero la doble de cincos, otro jugador pondrá en juego el otro cinco y te "
                              "dejará con la firme de ese palo."));
  EXPECT_EQ(Conclusiones({ConclusionDobleAntesDeAhorcado}),
            QString::fromUtf8("Jugando la doble de cincos vas a evitar que te la puedan ahorcar."));
  Mesa(0, 0, 2);
  // For blanks the other tile is named in the feminine, "la otra blanca".
  EXPECT_TRUE(Conclusiones({ConclusionDobleAntesDeFirme}).contains(QStringLiteral(" la otra blanca ")));
}

TEST_F(AdviceTexts, OneSentenceBodies) {
  EXPECT_EQ(Conclusiones({ConclusionUnicaFueraDeSalida}),
            QString::fromUtf8("Juega el 3/5 porque es la única ficha que no corta tu propio palo de salida."));
  EXPECT_EQ(Conclusiones({ConclusionUltimaMixtaDelPalo}),
            QString::fromUtf8("Como no hay otra alternativa mejor que esta, vas a dejar ir la última mixta del palo "
                              "de treses."));
  EXPECT_EQ(Conclusiones({ConclusionCierraAntesDelDoble}),
            QString::fromUtf8("Para asegurarte la victoria por el mayor número de puntos, la mejor opción sería "
                              "jugar el 3/5 para cerrar el juego y, posteriormente, doblarte a cincos."));
}

TEST_F(AdviceTexts, TheWinnersPairDecidesThePhraseAndTheRecommendation) {
  const char* const nuestra = "vais a ganarla vosotros";
  const char* const contraria = "va a ganarla la pareja contraria";
  for (int w = 1; w <= 4; ++w) {
    // Seats 1 and 3 form the player's pair, so they get the "vosotros" phrase and the
    // recommendation to seek the most points. Seats 2 and 4 get the one about fewest points for
    // the rival pair.
    const bool propia = w == 1 || w == 3;
    const QString ganador = QString::fromUtf8(propia ? nuestra : contraria);
    Final(crit::GanaTodosOtroMargen, w, 3);
    EXPECT_EQ(Conclusiones({ConclusionCierreCambiaTanteo}),
              QString::fromUtf8("Según cuál de las tres posibles opciones elijas puedes cambiar el tanteo final de "
                                "la mano porque, de todas maneras, ") +
                  ganador +
                  QString::fromUtf8(propia ? ". Tendrías que elegir el 4/2, opción que supone mayor número de "
                                             "tantos para vuestra pareja."
                                           : ". Debes optar por el 4/2, que podría suponer un menor número de "
                                             "tantos para la pareja contraria."))
        << w;
    // 50 is the kDos bound; at or above it the sentence opens with "Esta mano" instead.
    DadoMano = 50;
    EXPECT_TRUE(Conclusiones({ConclusionCierreCambiaTanteo}).startsWith(QStringLiteral("Esta mano ") + ganador)) << w;
    Final(crit::GanaTodosMismoMargen, w, 3);
    EXPECT_EQ(Conclusiones({ConclusionCierreHagaLoQueHaga}),
              QString::fromUtf8("Ninguna de las tres posibles opciones puede cambiar el resultado final de la mano "
                                "porque ") +
                  ganador +
                  QString::fromUtf8(" con el mismo tanteo, juegues la que juegues. Podrías jugar, por "
                                    "ejemplo, el 4/2."))
        << w;
  }
}

// The winner's tile is written with the higher face first: 6/2, 3/1 and 5/0.
TEST_F(AdviceTexts, AnotherWinnerIsNamedWithItsTileHigherFaceFirst) {
  Final(crit::GanaTodosOtroMargen, 3, 3);
  EXPECT_EQ(Conclusiones({ConclusionOtroGanaCambiaTanteo}),
            QString::fromUtf8("Según cuál de las tres posibles opciones elijas puedes cambiar el tanteo final de la "
                              "mano porque Ana va a ganar con el 6/2. Debes elegir el 4/2, que es la opción que "
                              "supone mayor número de tantos para vuestra pareja."));
  Final(crit::GanaTodosOtroMargen, 2, 3);
  EXPECT_TRUE(Conclusiones({ConclusionOtroGanaCambiaTanteo})
                  .endsWith(QString::fromUtf8("porque Íñigo va a ganar con el 3/1. Deberías optar por el 4/2, que "
                                              "puede suponer un menor número de tantos para la pareja contraria.")));
  Final(crit::GanaTodosMismoMargen, 4, 3);
  EXPECT_EQ(Conclusiones({ConclusionOtroGanaHagaLoQueHaga}),
            QString::fromUtf8("Ninguna de las tres posibles opciones puede cambiar el resultado final de la mano "
                              "porque José va a ganar con el 5/0. Puedes jugar, por tanto, el 4/2."));
  DadoMano = 50;
  EXPECT_TRUE(
      Conclusiones({ConclusionOtroGanaHagaLoQueHaga}).startsWith(QStringLiteral("José va a ganar la mano con el 5/0")));
}

// Two and six come out as words, while seven and twelve come out as digits.
TEST_F(AdviceTexts, TheCountOfOptionsIsAWordUpToSixThenDigits) {
  const std::pair<int, const char*> cuentas[] = {{2, "dos"}, {6, "seis"}, {7, "7"}, {12, "12"}};
  for (const auto& c : cuentas) {
    Final(crit::GanaTodosOtroMargen, 1, c.first);
    EXPECT_TRUE(Conclusiones({ConclusionGanaCambiaTanteo})
                    .startsWith(QString::fromUtf8("Según cuál de las ") + QString::fromUtf8(c.second) +
                                QStringLiteral(" posibles opciones elijas")))
        << c.first;
    Final(crit::GanaTodosMismoMargen, 1, c.first);
    EXPECT_EQ(Conclusiones({ConclusionGanaHagaLoQueHaga}),
              QStringLiteral("Ninguna de las ") + QString::fromUtf8(c.second) +
                  QStringLiteral(" posibles opciones puede cambiar el resultado final de la mano porque vas a "
                                 "ganarla con el mismo tanteo, juegues la que juegues. Puedes jugar, por ejemplo, "
                                 "el 4/2."))
        << c.first;
  }
}

// The computer player's own emitter choosing the codes, wired to the writer as the game wires it.
class ThroughThePlayer : public ::testing::Test {
 protected:
  // The player's hooks point at the writer, so EscribeConclusiones reaches RedactaAnalisis through
  // the player's own choice of codes.
  void SetUp() override {
    Mesa(4, 2, 6);
    HooksJugador.RedactaAnalisis = RedactaAnalisis;
    HooksJugador.AnadeTextoAna = [](const QString& t) { AnadeTextoAna(t); };
  }
  // The hooks are reset so later tests do not write through this wiring.
  void TearDown() override { ReiniciaHooksJugador(); }

  // The sentences of the section, after its title.
  static QString Seccion() {
    VaciaTextoAnalisis();
    EscribeConclusiones();
    const QString titulo = QString::fromUtf8("CONCLUSIONES DEL ANÁLISIS");
    // Looks for the blank line after the last title. Adding 4 skips its two "\r\n" pairs and
    // leaves only the sentences.
    const auto desde = TextoAnalisis.indexOf(QStringLiteral("\r\n\r\n"), TextoAnalisis.lastIndexOf(titulo));
    return TextoAnalisis.mid(desde + 4);
  }
};

TEST_F(ThroughThePlayer, AWinnerWhateverIsPlayedOpensTheSection) {
  // A winner whatever is played by the same margin makes 684 the section's first sentence.
  Criterio(crit::GanaTodosMismoMargen, 1);
  EXPECT_TRUE(Seccion().startsWith(
      QStringLiteral("Ninguna de las tres posibles opciones puede cambiar el resultado final de la mano porque vas a "
                     "ganarla con el mismo tanteo, juegues la que juegues. Puedes jugar, por ejemplo, el 4/2.")))
      << Seccion().toStdString();
}

TEST_F(ThroughThePlayer, TheHangedDoubleFollowsTheLastResort) {
  // This combination leads with the last-resort sentence on the suit. The hanged double held by
  // seat 2 then follows as a lower-case addition naming the rival pair's leader.
  Criterio(crit::CierraPaloCubierto, -150);
  Criterio(crit::AhorcaDobleRival, 200);
  Criterio(crit::PoseedorDobleAhorcado, 2);
  EXPECT_TRUE(Seccion().startsWith(
      QString::fromUtf8("Como no hay otra alternativa mejor que esta, vas a dejar ir la última mixta del palo de "
                        "cuatros. Además, vas a ahorcar la doble de cuatros que tiene el jugador mano contrario.")))
      << Seccion().toStdString();
}

}  // namespace
