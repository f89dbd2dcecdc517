// Real hands at plays 2, 3 and 4 analysed for a seat played by hand, the
// player's codes going through the real gate to the real writers: every
// option and conclusion on the plays after the lead reads whole.

#include "analisis_state.h"
#include "analysis_hooks.h"
#include "codigos_analisis.h"
#include "drawing_state.h"
#include "guiones.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"

#include <set>
#include <string>

namespace {

// Runs real dealt hands through the full analysis at plays 2, 3 and 4 and checks the prose each
// writer call produces. Conecta wraps the RedactaAnalisis hook so each call records its code and
// the slice of TextoAnalisis it appended. The test replays every case at three die values and
// checks only the codes in the two sets for sentence shape. It then requires that certain codes
// were reached at least once over all runs.
const std::set<int> kOpciones = {315, 316, 318, 319, 320, 321, 322, 323, 324, 340, 346, 350, 354};
const std::set<int> kConclusiones = {515, 520, 525, 540, 546, 547, 548, 550, 552,
                                     554, 556, 557, 573, 575, 576, 577, 578, 585};

class ProsaTrasSalida : public ManoGuionada {
 protected:
  struct Escrito {
    int codigo;
    QString texto;
  };
  // One entry per RedactaAnalisis call, in call order. It is cleared before each analysis so that
  // entries never mix between runs.
  std::vector<Escrito> escritos;

  void SetUp() override { Conecta(); }

  // A fresh table for each hand, the prose going to the real writers.
  void Conecta() {
    // Conecta runs again for each case and die, so this rebuilds the table every time as well as
    // once per test.
    ManoGuionada::SetUp();
    SaltoLinea = QStringLiteral("\r\n");
    // Every section number passed to this hook gets the value 1.
    HooksAnalisis.ValorSeccionAnalisis = [](int) { return 1; };
    HooksJugador.PuedeAconsejar = ::PuedeAconsejar;
    HooksJugador.AnadeTextoAna = [](const QString& t) { ::AnadeTextoAna(t); };
    HooksJugador.RedactaAnalisis = [this](vb::Integer c, vb::Integer a, vb::Integer b, vb::Integer d, vb::Integer e) {
      // The length before the call marks where this call's prose starts. With 120 characters
      // before and 180 after, mid(antes) keeps only the last 60, the text the real writer just
      // appended.
      const qsizetype antes = TextoAnalisis.size();
      ::RedactaAnalisis(c, a, b, d, e);
      escritos.push_back({c, TextoAnalisis.mid(antes)});
    };
  }
  void TearDown() override {
    // The RedactaAnalisis hook captures this fixture through this. Resetting the hooks keeps any
    // later call from reaching a destroyed fixture.
    ReiniciaHooksAnalisis();
    ManoGuionada::TearDown();
  }
};

// One hand: the seven tiles of each of the four seats, and the plays already made, separated by
// spaces.
struct Caso {
  std::array<const char*, 4> manos;
  const char* jugadas;
};

TEST_F(ProsaTrasSalida, EveryOptionAndConclusionAfterTheLeadReadsWhole) {
  const std::array<const char*, 4> a = {"43 66 63 61 41 22 10", "55 54 52 51 50 40 30", "65 64 62 53 33 21 00",
                                        "60 44 42 32 31 20 11"};
  const std::array<const char*, 4> b = {"66 63 62 55 53 41 00", "65 64 60 44 33 22 10", "61 54 52 43 40 30 11",
                                        "51 50 42 32 31 21 20"};
  const std::array<const char*, 4> c = {"51 66 61 43 33 10 00", "55 53 30 63 11 20 42", "65 64 60 54 50 41 21",
                                        "62 52 44 40 32 31 22"};
  const std::array<const char*, 4> e = {"62 66 65 61 44 30 00", "21 55 54 53 52 32 10", "63 64 60 42 41 22 20",
                                        "33 11 31 43 51 50 40"};
  const std::array<const char*, 4> f = {"64 66 63 62 55 53 40", "42 61 44 43 32 20 11", "10 52 22 50 65 31 30",
                                        "60 54 51 41 33 21 00"};
  const std::array<const char*, 4> g = {"54 65 64 53 52 51 50", "66 63 62 61 33 32 31", "55 43 42 22 21 10 00",
                                        "60 44 41 40 30 20 11"};
  const std::array<const char*, 4> h = {"31 66 63 44 43 33 10", "51 55 54 52 50 41 11", "53 65 60 62 64 20 00",
                                        "61 42 40 32 30 22 21"};
  const std::array<const char*, 4> k = {"55 66 65 64 63 62 61", "53 60 50 33 32 31 30", "43 44 22 21 11 10 00",
                                        "54 52 51 42 41 40 20"};
  // The cases give one, two or three plays already made, so the analysis runs at plays 2, 3 and 4.
  const Caso casos[] = {
      {a, "43"},    {b, "66"},    {c, "51"},       {a, "43 45"},    {h, "31 15"},    {f, "64 42"},    {b, "66 64"},
      {g, "54 --"}, {e, "62 21"}, {e, "62 21 63"}, {k, "55 53 34"}, {a, "43 45 56"}, {h, "31 15 53"}, {c, "51 55 54"},
  };
  // Codes seen over every case and die, checked once after the loops.
  std::set<int> vistos;
  // Each case runs at die values 0, 40 and 70 because DadoMano can change what the player chooses.
  for (const Caso& caso : casos)
    for (int dado : {0, 40, 70}) {
      SCOPED_TRACE(std::string(caso.jugadas) + " die " + std::to_string(dado));
      Conecta();
      Prepara({caso.manos, 1, caso.jugadas});
      // ControlDelJuego is set to 1 on all four seats before the analysis runs.
      for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = 1;
      DadoMano = static_cast<vb::Integer>(dado);
      // The text and the record are both emptied, so the slices and codes belong to this run only.
      VaciaTextoAnalisis();
      escritos.clear();
      Analiza();
      for (const Escrito& x : escritos) {
        // Codes outside both sets are still written but are not checked.
        if (!kOpciones.contains(x.codigo) && !kConclusiones.contains(x.codigo)) continue;
        vistos.insert(x.codigo);
        const std::string s = std::to_string(x.codigo) + ": " + x.texto.toStdString();
        // A checked slice must end in a full stop, hold no '{' or double space, and have more than
        // one character once trimmed.
        EXPECT_TRUE(x.texto.endsWith(u'.')) << s;
        EXPECT_FALSE(x.texto.contains(u'{') || x.texto.contains(QStringLiteral("  "))) << s;
        EXPECT_GT(x.texto.trimmed().size(), 1) << s;
      }
    }
  // The hands reach the main bodies of both writers.
  for (int codigo : {322, 340, 346, 515, 552, 556, 573, 585}) EXPECT_TRUE(vistos.contains(codigo)) << codigo;
}

}  // namespace
