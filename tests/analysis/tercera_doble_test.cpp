// The antecedents of the third play after a double lead (codes 30 to 33): the
// wording each die picks, the lead suit, the other end and the tile that
// would repeat the lead, with the agreement the blank asks for.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogo_tercera_doble.h"
#include "escribe_antecedentes.h"
#include "mesa_tutor.h"
#include "texto_analisis.h"

// Failures show the text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using prueba::Pasa;
using prueba::Pone;
using prueba::Sale;

// Literals are UTF-8 with accents, so they must be decoded this way to compare equal with the
// writer's QString.
QString U(const char* s) { return QString::fromUtf8(s); }

// Seat 1 (Lucía) leads the double D; Íñigo passes or lays at end 1; Ana (seat
// 3) lays play 3.
std::function<void()> PasaSegunda(int D, int B3) {
  // Captures by value, so the builder can be replayed after each PreparaTutor, as Cuerpo and the
  // tests do.
  return [=] {
    Sale(1, D, D);
    // Pasa resets play 2's record to Jugada{}, which leaves its Extremos at their defaults.
    Pasa(2, 2);
    // After the pass, both ends are set to D by hand, so play 3 still finds the double showing on
    // both ends.
    Jugadas(2).Extremos(1) = Jugadas(2).Extremos(2) = static_cast<vb::Integer>(D);
    Pone(3, 3, D, B3, 1, D, D);
  };
}
// Play 2 leaves B2 at end 1; play 3 covers the lead at end 2 leaving B3.
std::function<void()> OtroLado(int D, int B2, int B3) {
  return [=] {
    Sale(1, D, D);
    // Play 2 covers one half of the double on end 1 and leaves B2; play 3 then goes on end 2, the
    // untouched half of the lead.
    Pone(2, 2, D, B2, 1, D, D);
    Pone(3, 3, D, B3, 2, B2, D);
  };
}
// Play 3 lays A3/B3 on play 2's tile at end 1; the lead suit stays at end 2.
std::function<void()> SobreSegunda(int D, int B2, int B3) {
  return [=] {
    Sale(1, D, D);
    Pone(2, 2, D, B2, 1, D, D);
    // Play 3 matches B2, the face left by play 2, not the lead; with B3 equal to B2 it is a
    // double, otherwise a mixed tile.
    Pone(3, 3, B2, B3, 1, B2, D);
  };
}

// What the driver writes for play 3 after its header.
QString Cuerpo(const std::function<void()>& Juega, int Dado) {
  // The table is rebuilt here because PreparaTutor sets DadoMano to 0; the die must be set after
  // it and before the walk for play 3 runs.
  prueba::PreparaTutor();
  Juega();
  DadoMano = static_cast<vb::Integer>(Dado);
  prueba::Explica(3, {});
  // The text is not cleared, so measuring its length before the call returns only what this code
  // writes.
  const auto antes = TextoAnalisis.size();
  // Only the first code sent for play 3 is written; the cases check it is the expected one before
  // comparing the text.
  RedactaAnalisis(CodigosJugada(3).front().Codigo, 0, 0, 0, 0);
  return TextoAnalisis.mid(antes);
}

struct Caso {
  std::string nombre;
  std::function<void()> juega;
  int codigo;
  // Usually the first and last die of one band, so each wording is tested on both sides of its
  // bounds; a single die checks the agreement for another suit left.
  std::vector<int> dados;
  const char* texto;
};

TEST(TerceraTrasDoble, EachDieAtBothSidesOfItsBoundsWritesItsWording) {
  const std::vector<Caso> casos = {
      {"a pass after the double blank", PasaSegunda(0, 4), cod::TerceraSalidaDoblePasaSegunda, {0, 19},
       "Como el anterior jugador ha pasado a blancas, Ana tiene que cortar el palo de salida de su compañero. "
       "Debemos pensar que el palo de cuatros no pondrá en apuros a su compañero en su próxima jugada."},
      {"a pass, second band", PasaSegunda(5, 2), cod::TerceraSalidaDoblePasaSegunda, {20, 39},
       "Al haber pasado el anterior jugador a cincos, Ana se ve en la obligación de tapar la salida de su compañero. El palo "
       "de doses, que ha dejado de cara, no debería perjudicar a su compañero en su próxima jugada."},
      {"a pass, third band", PasaSegunda(5, 2), cod::TerceraSalidaDoblePasaSegunda, {40, 59},
       "Como ha pasado el anterior jugador a cincos, Ana debe tapar el palo de salida de su compañero. Podemos "
       "pensar que el palo de doses que ha dejado de cara no será tan fuerte como para hacer pasar a su compañero "
       "salidor en la próxima jugada."},
      {"a pass after the double blank, fourth band", PasaSegunda(0, 2), cod::TerceraSalidaDoblePasaSegunda, {60, 79},
       "Ana no tiene más remedio que tapar el palo de salida de su compañero, ya que el anterior jugador ha pasado "
       "a blancas. Habrá tenido en cuenta que el palo de doses que ha dejado de cara no debe ser tan fuerte como "
       "para perjudicar a su compañero en su próximo turno."},
      {"a pass, no suit named", PasaSegunda(0, 2), cod::TerceraSalidaDoblePasaSegunda, {80, 99},
       "Al haber pasado el anterior jugador, Ana tiene que tapar la salida de su compañero. El palo de doses que "
       "deja de cara no debería poner en apuros a su compañero en su próxima jugada."},

      {"the other end", OtroLado(5, 3, 1), cod::TerceraSalidaDobleOtroLado, {0, 24},
       "Ana ha cortado el palo de salida (cincos) de su compañero. Debemos suponer que lo hace por obligación, porque no "
       "tiene treses. De lo contrario, sería una jugada tremendamente atrevida, ya que ataca la salida de su "
       "compañero."},
      {"the other end, the blank left by play 2", OtroLado(5, 0, 1), cod::TerceraSalidaDobleOtroLado, {25, 49},
       "Ana ha tapado la salida del compañero (cincos), por lo que deducimos que no tiene ninguna blanca. De no ser "
       "así, habría que considerarla una jugada tremendamente atrevida y agresiva contra su compañero, pues ataca "
       "el palo de su salida."},
      {"the other end, a four left by play 2", OtroLado(5, 4, 1), cod::TerceraSalidaDobleOtroLado, {25},
       "Ana ha tapado la salida del compañero (cincos), por lo que deducimos que no tiene ningún cuatro. De no ser "
       "así, habría que considerarla una jugada tremendamente atrevida y agresiva contra su compañero, pues ataca "
       "el palo de su salida."},
      {"the other end, third band", OtroLado(5, 3, 1), cod::TerceraSalidaDobleOtroLado, {50, 74},
       "Ana ha jugado por el lado del palo de cincos, que era la salida de su compañero. Debemos considerar que lo "
       "ha hecho por obligación, porque no tiene treses. En caso contrario, sería una jugada muy atrevida y agresiva, que "
       "ataca la salida de su propio compañero."},
      {"the other end after the double blank", OtroLado(0, 3, 1), cod::TerceraSalidaDobleOtroLado, {75, 99},
       "Ana corta la blanca de la salida del compañero. Se supone que lo hace por obligación, ya que no tiene ningún tres. "
       "Si no fuera así, sería una jugada tremendamente agresiva contra su compañero, porque ataca su salida."},
      {"the other end after another double", OtroLado(5, 0, 1), cod::TerceraSalidaDobleOtroLado, {75},
       "Ana corta el cinco de la salida del compañero. Se supone que lo hace por obligación, ya que no tiene ninguna blanca. "
       "Si no fuera así, sería una jugada tremendamente agresiva contra su compañero, porque ataca su salida."},

      {"a double on play 2's tile", SobreSegunda(5, 2, 2), cod::TerceraSalidaDobleDoblaSobreSegunda, {0, 32},
       "Ana ha jugado una ficha doble. Debemos pensar que no tiene ninguna ficha mixta que dé entrada a su "
       "compañero para repetir la jugada de cincos, su palo de salida."},
      {"a double, second band", SobreSegunda(0, 2, 2), cod::TerceraSalidaDobleDoblaSobreSegunda, {33, 65},
       "Si Ana ha jugado una doble, se supone que no puede jugar una ficha mixta que permita a su compañero volver a "
       "abrir el juego a blancas, el palo de su salida."},
      {"a double, third band", SobreSegunda(5, 2, 2), cod::TerceraSalidaDobleDoblaSobreSegunda, {66, 99},
       "Ana juega una ficha doble en vez de una mixta, por lo que suponemos que no tiene forma de abrir el juego "
       "para que su compañero pueda repetir su salida a cincos."},

      {"a mixed tile", SobreSegunda(5, 2, 6), cod::TerceraSalidaDobleMixtaSobreSegunda, {0, 14},
       "Al jugar esta ficha mixta, Ana puede estar buscando que su compañero juegue la ficha 6/5, con la que "
       "repetiría su salida a cincos y castigaría a la pareja contraria."},
      {"a mixed tile, second band", SobreSegunda(5, 2, 6), cod::TerceraSalidaDobleMixtaSobreSegunda, {15, 29},
       "Ana ha jugado una ficha mixta intentando dar a su compañero la oportunidad de jugar la ficha 6/5, que le "
       "permitiría repetir su salida a cincos."},
      {"a mixed tile, no suit named", SobreSegunda(5, 2, 6), cod::TerceraSalidaDobleMixtaSobreSegunda, {30, 39},
       "Ana juega una ficha mixta. Puede que quiera dar a su compañero la opción de volver a jugar su palo de "
       "salida colocando la ficha 6/5."},
      {"the worked case", SobreSegunda(5, 2, 6), cod::TerceraSalidaDobleMixtaSobreSegunda, {40, 45, 49},
       "Ana ha colocado una ficha mixta. Quizá busque que su compañero repita su salida a cincos jugando la ficha "
       "6/5."},
      {"a mixed tile after the double blank", SobreSegunda(0, 2, 6), cod::TerceraSalidaDobleMixtaSobreSegunda,
       {50, 59},
       "Ana ha colocado una ficha mixta con la que busca dar entrada a su compañero con la ficha 6/0, que repetiría "
       "así el palo de su salida. Si no lograra darle esa entrada, estaría abriendo el juego a uno de sus palos "
       "fuertes."},
      {"a mixed tile, sixth band", SobreSegunda(0, 2, 6), cod::TerceraSalidaDobleMixtaSobreSegunda, {60, 69},
       "Ana ha jugado una ficha mixta. Piensa que su compañero puede tener la ficha que le permitiría repetir su "
       "salida a blancas (con la ficha 6/0)."},
      {"a mixed tile, three readings", SobreSegunda(5, 2, 6), cod::TerceraSalidaDobleMixtaSobreSegunda, {70, 79},
       "Podemos interpretar la colocación de la ficha mixta de Ana de varias maneras, o de más de una a la vez: "
       "piensa que su compañero puede tener la ficha 6/5 y que, al colocarla, repetiría su salida a cincos. Otra "
       "posibilidad es que quiera tapar el palo que ha jugado el contrario e impedir que los contrarios coloquen "
       "la doble del palo que había dejado de cara el anterior jugador. Por último, si no podía dar entrada a su "
       "compañero para repetir la salida, habrá preferido abrir el juego a uno de sus palos fuertes."},
      {"a mixed tile, three reasons", SobreSegunda(5, 2, 6), cod::TerceraSalidaDobleMixtaSobreSegunda, {80, 99},
       "Ana ha jugado una ficha mixta basándose en uno de estos motivos (o más de uno al mismo tiempo): su "
       "compañero puede tener la ficha 6/5, lo que le da la opción de jugarla en su turno y repetir su salida a "
       "cincos; puede que intente tapar el palo jugado por el contrario, para que los contrarios no puedan colocar "
       "la doble del palo que había dejado de cara el anterior jugador; la última posibilidad es que abra el juego "
       "a uno de sus palos fuertes, porque no puede dar entrada a su compañero para repetir la salida."},
  };
  // Each die gets a fresh table, so nothing written for one die carries into the next.
  for (const Caso& c : casos) {
    for (int dado : c.dados) {
      SCOPED_TRACE(testing::Message() << c.nombre << ", die " << dado);
      prueba::PreparaTutor();
      c.juega();
      const auto enviados = CodigosJugada(3);
      // A fatal failure here ends the whole test, not just this case, and keeps front() off an
      // empty list.
      ASSERT_FALSE(enviados.empty());
      EXPECT_EQ(enviados.front().Codigo, c.codigo);
      EXPECT_EQ(Cuerpo(c.juega, dado), U(c.texto));
    }
  }
}

// Every wording over every lead double and the suits left, the blank wherever
// agreement changes: whole sentences, the mover named, no alternating subject.
TEST(TerceraTrasDoble, TheSweepReadsEveryWordingWholeOverEveryDouble) {
  // Keyed by code and the first 40 characters, enough to tell one band's opening from another's.
  std::set<std::pair<int, QString>> distintas;
  for (int D = 0; D <= 6; ++D) {
    // Three suits different from D and from each other; for example D = 4 gives 5, 0 and 2.
    const int x = (D + 1) % 7, y = (D + 3) % 7, z = (D + 5) % 7;
    std::vector<std::function<void()>> jugadas;
    // Eight plays for each double: a pass or another end for two suits left by play 2, then play 3
    // on play 2's tile as a double (b/b) or as a mixed tile (b/z).
    for (int b : {x, y}) jugadas.push_back(PasaSegunda(D, b));
    for (int b : {x, y}) jugadas.push_back(OtroLado(D, b, z));
    for (int b : {x, y}) jugadas.push_back(SobreSegunda(D, b, b));
    for (int b : {x, y}) jugadas.push_back(SobreSegunda(D, b, z));
    for (const auto& juega : jugadas) {
      prueba::PreparaTutor();
      juega();
      const int codigo = CodigosJugada(3).front().Codigo;
      // Each band runs from the previous entry of the same code to its own hasta minus one; for
      // example, entries ending at 20 and 40 give dice 0, 19, 20 and 39.
      int desde = 0;
      for (const redaccion::Redaccion& r : CatalogoTerceraTrasDoble()) {
        if (r.codigo != codigo) continue;
        for (int dado : {desde, r.hasta - 1}) {
          const QString t = Cuerpo(juega, dado);
          const std::string s = t.toStdString();
          SCOPED_TRACE(testing::Message() << "code " << codigo << ", double " << D << ", die " << dado << ": " << s);
          ASSERT_FALSE(t.isEmpty());
          EXPECT_TRUE(t[0].isUpper());
          EXPECT_TRUE(t.endsWith('.'));
          EXPECT_FALSE(t.contains('{') || t.contains('}'));
          // Unlike the option writer, this body starts with no blank.
          EXPECT_FALSE(t.contains(QStringLiteral("  ")) || t.startsWith(' '));
          EXPECT_FALSE(t.contains(QStringLiteral(" .")) || t.contains(QStringLiteral(" ,")));
          EXPECT_FALSE(t.contains(QStringLiteral("..")) || t.contains(QStringLiteral("()")));
          EXPECT_FALSE(t.contains(QStringLiteral("\r")) || t.contains(QStringLiteral("\n")));
          EXPECT_TRUE(t.contains(QStringLiteral("Ana")));
          EXPECT_FALSE(t.contains(QStringLiteral("ste jugador")));
          for (const char* mal : {"el blanca", "ningún blanca", "la uno", "la dos", "la tres", "la cuatro",
                                  "la cinco", "la seis", "ninguna uno", "ninguna dos", "ninguna tres",
                                  "ninguna cuatro", "ninguna cinco", "ninguna seis"})
            EXPECT_FALSE(t.contains(U(mal)));
          distintas.insert({codigo, t.left(40)});
        }
        // Updated only for entries of this code, since other codes' entries were skipped above.
        desde = r.hasta;
      }
    }
  }
  // Each band its own wording.
  std::map<int, int> porCodigo;
  for (const auto& [c, t] : distintas) ++porCodigo[c];
  std::map<int, int> bandas;
  for (const redaccion::Redaccion& r : CatalogoTerceraTrasDoble()) ++bandas[r.codigo];
  // Each code needs at least as many distinct openings as it has bands. More can appear because
  // the suit named changes with the double.
  for (const auto& [c, n] : bandas) EXPECT_GE(porCodigo[c], n) << c;
}

}  // namespace
