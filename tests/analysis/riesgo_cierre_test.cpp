// The warnings against candidates set aside for the close they would bring.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "criterios.h"
#include "cuerpos_conclusion.h"
#include "mesa_tutor.h"
#include "muestra_mesa.h"
#include "texto_analisis.h"

namespace {

// Builds a QString from a UTF-8 literal, for expected text with accented letters.
QString U(const char* s) { return QString::fromUtf8(s); }

// Seat 1 is to play, has chosen 4/6 on end 1, and is warned against candidate 2, 5/3 on end 2.
class RiesgoCierre : public testing::Test {
 protected:
  void SetUp() override {
    // PreparaTutor runs first, so everything set below starts from its state.
    prueba::PreparaTutor();
    muestra::DaMano("64 53 11 22");
    JugadorEnTurno = 1;
    SiguienteEnTurno = 2;
    CompaneroEnTurno = 4;
    // Seat 2 has the fewest tiles; a test that sets 1 instead adds the remark addressed to the
    // seat to play.
    JugadorMenosFichas = 2;
    // Candidate 1, chosen, is 4/6 on end 1 (showing 4); candidate 2 is 5/3 on end 2 (showing 5).
    JugadasPosibles(1, 1) = 4;
    JugadasPosibles(1, 2) = 6;
    JugadasPosibles(2, 1) = 5;
    JugadasPosibles(2, 2) = 3;
    NumeroJugadasPosibles = 2;
    JugadaElegida = 1;
    ExtremosCarro(1) = 4;
    ExtremosCarro(2) = 5;
    // The conclusions' header is written before anything else, and the counter is reset so that
    // the first sentence counts as the first.
    RedactaAnalisis(cod::ConclusionCabecera, 0, 0, 0, 0);
    ContadorFrases = 0;
    // The warnings follow one sentence of the conclusions, as they would in a real pass.
    Sentencia(U("Juega el 4/6."));
  }
  // Hooks and state are reset so that no test's setting reaches the next.
  void TearDown() override {
    ReiniciaHooksAnalisis();
    ReiniciaEstado();
  }
  // A sentence of the conclusions before the warnings.
  static void Sentencia(const QString& t) {
    // Code 502 is written first, then the given text is appended after whatever it wrote.
    RedactaAnalisis(502, 0, 0, 0, 0);
    AnadeTextoAna(t);
  }
  // Sets candidate 2's two estimates, ours first and theirs second; their difference chooses the
  // margin phrase.
  static void Estima(int nuestros, int suyos) {
    EstimacionCandidato(2, 1) = static_cast<vb::Integer>(nuestros);
    EstimacionCandidato(2, 2) = static_cast<vb::Integer>(suyos);
  }
  // Clears every criterion of candidate 2 up to crit::UltimoDato before setting the given ones, so
  // successive cases never add up.
  static void Criterios(std::initializer_list<std::pair<int, int>> cs) {
    for (int k = 0; k <= crit::UltimoDato; ++k) CriteriosJugada(2, k) = 0;
    for (const auto& c : cs) CriteriosJugada(2, c.first) = static_cast<vb::Integer>(c.second);
  }
  // Writes the code for candidate 2 with P2 as the third argument (the tests pass the warning's
  // place in the pass, 1 to 4) and returns only the appended text.
  static QString Avisa(int P2, int Codigo = cod::ConclusionEvitaCandidato) {
    const auto antes = TextoAnalisis.size();
    RedactaAnalisis(static_cast<vb::Integer>(Codigo), 2, static_cast<vb::Integer>(P2), 0, 0);
    return TextoAnalisis.mid(antes);
  }
};

// The margin is read through three tables: the close scored by PuntuacionCierre, the close on the
// other end's suit, and the key that closes the hand, each with its own phrase per band.
TEST_F(RiesgoCierre, TheMarginChoosesTheRowOfEachTable) {
  const struct {
    int nuestros, suyos;
    const char *a, *b, *c;
  } casos[] = {
      {40, 30, "por muy amplio margen", "por un amplio margen", "por un amplio margen"},
      {9, 7, "por un escaso margen", "por un amplio margen", "por un amplio margen"},
      {41, 39, "por un escaso margen", "aunque sea por un escaso margen", "aunque sea por un escaso margen"},
      {20, 20, "Estaría muy igualado", "Estaría muy igualado", "Estaría muy igualado"},
      {0, 0, "Estaría muy igualado", "Estaría muy igualado", "Estaría muy igualado"},
      {7, 9, "se inclina ligeramente a vuestro favor", "se inclina ligeramente", "se inclina ligeramente"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.nuestros) + "/" + std::to_string(c.suyos));
    Estima(c.nuestros, c.suyos);
    // A close score alone names the suit of the open face, threes.
    Criterios({{crit::PuntuacionCierre, -800}});
    const QString a = Avisa(1);
    EXPECT_TRUE(a.contains(U(c.a))) << a.toStdString();
    EXPECT_TRUE(a.contains(U("el cierre a treses"))) << "the suit of the open face";
    // The close on the other end's suit names fours and the candidate 5/3.
    Criterios({{crit::CierreAjenoPaloOtroExtremo, -5}});
    const QString b = Avisa(1);
    EXPECT_TRUE(b.contains(U(c.b))) << b.toStdString();
    EXPECT_TRUE(b.contains(U("cierre a cuatros")) && b.contains(U("5/3"))) << "the other end's suit, the candidate";
    // A double key that closes the hand reads the third table.
    Criterios({{crit::LlaveDoble, -5}, {crit::LlaveCierraMano, -1}});
    const QString t = Avisa(1);
    EXPECT_TRUE(t.contains(U(c.c))) << t.toStdString();
  }
  // The close on the open suit; a seat going out at once counts no margin.
  Estima(40, 30);
  // With the winning tile of a key set, the margin is not counted: 40/30 reads as even.
  Criterios({{crit::CierreAjenoPaloLibre, -5}, {crit::FichaGanadoraLlave, 12}});
  EXPECT_EQ(Avisa(1).toStdString(),
            " Estaría muy igualado un posible cierre a treses por lo que sería arriesgado permitir que tengan opciones "
            "de cerrar si jugamos el 5/3.");
}

// The second warning of a pass joins the first's sentence, the third joins with another connector,
// and the fourth starts a new sentence.
TEST_F(RiesgoCierre, TheSecondAndThirdOfAPassGoOnFromTheOneBefore) {
  Estima(40, 30);
  Criterios({{crit::PuntuacionCierre, -800}});
  const QString primero = Avisa(1);
  Avisa(2);
  // The first warning's full stop is dropped, the connector is added, and the first is repeated
  // from its third character; if it opens " El cálculo", mid(2) gives "l cálculo", so the join
  // reads "e" + "l cálculo" = "el cálculo".
  EXPECT_TRUE(TextoAnalisis.endsWith(primero.chopped(1) + U(", así mismo, e") + primero.mid(2)))
      << TextoAnalisis.toStdString();
  Avisa(3);
  // The third uses "además" where the second used "así mismo".
  EXPECT_TRUE(TextoAnalisis.endsWith(U("concepto, además, e") + primero.mid(2)));
  EXPECT_TRUE(Avisa(4).startsWith(U(" El cálculo estimado"))) << "the fourth starts anew";

  // A named opponent keeps the capital of its name after the connector.
  Criterios({{crit::LlaveDoble, -5}, {crit::JugadorLlave, 2}});
  // Die 70 picks a wording that names the opponent who holds the key.
  DadoMano = 70;
  Avisa(1);
  Avisa(2);
  // After the connector the name keeps its capital: "así mismo, Íñigo", not the lowered "e" form.
  EXPECT_TRUE(TextoAnalisis.endsWith(
      U("cuenta, así mismo, Íñigo ganaría la mano si juegas la ficha 5/3, así que no deberías tenerla en cuenta.")))
      << TextoAnalisis.toStdString();

  // After a call that wrote nothing, the next starts a sentence of its own.
  Criterios({{crit::LlaveDoble, -5}, {crit::JugadorLlave, 3}});  // the partner: not an opponent
  // Seat 3 is the partner of the seat to play, so no warning is written.
  EXPECT_EQ(Avisa(1), U(""));
  Criterios({{crit::LlaveDoble, -5}, {crit::GanadorInciertoLlave, -1}});
  DadoMano = 0;
  // Because the previous call wrote nothing, this second call starts a sentence of its own.
  EXPECT_TRUE(Avisa(2).startsWith(U(" Es muy posible que la ficha 5/3")));
}

// The second of a pass goes on only while the first still ends the text: any
// text after it, a sentence of its own or more of the same one, and the second
// starts anew, nothing of the text before it removed.
TEST_F(RiesgoCierre, TheSecondGoesOnOnlyWhileTheFirstStillEndsTheText) {
  Estima(40, 30);
  Criterios({{crit::PuntuacionCierre, -800}});
  // The two kinds of text placed between the warnings: a new sentence, and more text appended to
  // the current one.
  const std::function<void()> entremedias[] = {
      [] { Sentencia(U("Otra cosa.")); },
      [] { AnadeTextoAna(U(" Otra cosa.")); },
  };
  for (const auto& entre : entremedias) {
    // Each round starts from a fresh first warning.
    const QString primero = Avisa(1);
    entre();
    const QString antes = TextoAnalisis;
    const QString segundo = Avisa(2);
    EXPECT_TRUE(TextoAnalisis.startsWith(antes)) << "nothing written before is removed";
    EXPECT_FALSE(segundo.contains(U("así mismo"))) << segundo.toStdString();
    // Sharing the first four characters with a first warning shows that the second opened a
    // sentence instead of joining.
    EXPECT_TRUE(segundo.startsWith(primero.left(4))) << segundo.toStdString();
  }
}

// Seat 1, the seat to play, now holds the fewest tiles, so a remark is added that it need not
// close.
TEST_F(RiesgoCierre, TheSeatWithFewestTilesIsToldItNeedNotClose) {
  JugadorMenosFichas = 1;
  Estima(40, 30);
  // The hanged-double criteria add "ni ahorcarte la doble de cincos" to the remark.
  Criterios({{crit::PuntuacionCierre, -800}, {crit::AhorcaDoblePropio, -400}, {crit::PoseedorDobleAhorcado, 1}});
  const QString t = Avisa(1);
  EXPECT_TRUE(t.endsWith(U(" Además, eres el mano actual, con todas las posibilidades de ganar intactas sin tener que "
                           "recurrir a cerrar el juego, ni ahorcarte la doble de cincos.")))
      << t.toStdString();
  // With nothing to warn of, the lead remark alone.
  Criterios({});
  // With every criterion zero the remark is written alone.
  EXPECT_TRUE(Avisa(1).startsWith(U(" Además, eres el mano actual")));
  // When seat 1 holds the last tile of the suit, neither the warning nor the remark is written.
  TieneUltimaDelPalo(1) = vb::True;
  EXPECT_EQ(Avisa(1), U(""));
}

// Every wording of 691 and 692 on every band, read whole.
TEST_F(RiesgoCierre, EveryWordingReadsWhole) {
  // Gathers every text the loops produce, for the catalogue check below.
  std::set<QString> vistas;
  const std::pair<int, int> margenes[] = {{40, 30}, {9, 7}, {41, 39}, {5, 5}, {7, 9}};
  const std::initializer_list<std::pair<int, int>> casos[] = {
      {{crit::PuntuacionCierre, -800}},
      {{crit::CierreAjenoPaloOtroExtremo, -5}},
      {{crit::LlaveDoble, -5}, {crit::LlaveCierraMano, -1}},
      {{crit::LlaveDoble, -5}, {crit::GanadorInciertoLlave, -1}},
      {{crit::LlaveDoble, -5}, {crit::JugadorLlave, 4}},
  };
  // Every combination of who holds the fewest tiles, the five margin bands, the five criteria
  // cases, the dice on both sides of 33 and 66, and both codes.
  for (int menos : {1, 2})
    for (const auto& m : margenes)
      for (const auto& c : casos)
        for (int dado : {0, 32, 33, 65, 66, 99})
          for (int codigo : {cod::ConclusionEvitaCandidato, cod::ConclusionCierreGanableDescartado}) {
            JugadorMenosFichas = static_cast<vb::Integer>(menos);
            Estima(m.first, m.second);
            Criterios(c);
            DadoMano = static_cast<vb::Integer>(dado);
            // mid(1) drops the space that starts each appended sentence.
            const QString t = Avisa(1, codigo).mid(1);
            const std::string s = t.toStdString();
            ASSERT_FALSE(t.isEmpty());
            EXPECT_TRUE(t[0].isUpper()) << s;
            EXPECT_TRUE(t.endsWith(U("."))) << s;
            EXPECT_FALSE(t.contains(U("{")) || t.contains(U("  ")) || t.contains(U(" .")) || t.contains(U(" ,")))
                << s;
            vistas.insert(t);
          }
  // Every catalogue entry, up to its first placeholder, must be the start of some text gathered
  // above, so no wording goes unreached.
  for (const redaccion::Redaccion& r : CatalogoConclusionesRiesgoCierre()) {
    if (r.codigo == 7) continue;  // the hanging clause, pinned above
    const QString inicio = U(r.texto).section(u'{', 0, 0).trimmed();
    bool hallada = false;
    for (const QString& v : vistas) hallada = hallada || v.contains(inicio);
    EXPECT_TRUE(hallada) << r.texto;
  }
}

}  // namespace
