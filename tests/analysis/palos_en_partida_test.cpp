// Whole hands played by the computer, each of its analyses explained as if the
// seat were played by hand: every option on the lead suits, strong suits and
// cut suits, and every conclusion on suit choice, doubles and the partner's
// last tile, that the real player sends reads whole in the real state.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "analisis_state.h"
#include "analiza_a_mano.h"
#include "analysis_hooks.h"
#include "codigos_analisis.h"
#include "corredor.h"
#include "decision.h"
#include "game_state.h"
#include "player_hooks.h"
#include "player_state.h"
#include "redacta_analisis.h"
#include "respuesta.h"
#include "texto_analisis.h"

namespace {

const std::set<int> kCodigos = {
    cod::OpcionSalidorRepite,          cod::OpcionSalidorNoRepite,          cod::OpcionPaloLibreLargoTercera,
    cod::OpcionDobleEnRiesgo,          cod::OpcionTieneFichaDePuntas,       cod::OpcionCompaneroPuedeRepetir,
    cod::OpcionDobleLibreQuedaSolo,    cod::OpcionOtroExtremoCompanero,     cod::OpcionOtroExtremoContrario,
    cod::ConclusionCierraPaloSalidor,  cod::ConclusionIgualaConManoFuerte,  cod::ConclusionCompaneroPaso,
    cod::ConclusionPaloLibreLargo,     cod::ConclusionDobleAhoraOAhorcado,  cod::ConclusionSueltaDoble,
    cod::ConclusionNiPaloRivalNiFallo, cod::ConclusionPaloPreferido,        cod::ConclusionNoAbrePaloRival,
    cod::ConclusionNoQuedaSinPalo,     cod::ConclusionPaloMasLargo,         cod::ConclusionPaloPrometedor,
    cod::ConclusionSueltaDobleAlto,    cod::ConclusionNoDaEntradaRival,     cod::ConclusionAbreParaCompanero,
    cod::ConclusionPuntasParaCompanero, cod::ConclusionCompaneroSaleSeguro, cod::ConclusionDobleParaUltimaCompanero,
};

TEST(PalosEnPartida, EveryBodyTheRealPlayerSendsReadsWhole) {
  OpcionesCorredor o;
  o.Semilla = 7;
  o.Manos = 8;
  std::map<int, int> enviados;
  std::vector<std::string> faltas;
  o.AlAnalizar = [&] {
    HooksAnalisis.PuedeResponderJugador = PuedeResponderJugador;
    prueba::AnalizaAMano([&](vb::Integer c, vb::Integer p1, vb::Integer p2, vb::Integer p3, vb::Integer p4) {
      if (!kCodigos.count(c) || !PuedeAconsejar()) return RedactaAnalisis(c, p1, p2, p3, p4);
      const QString antes = TextoAnalisis;
      RedactaAnalisis(c, p1, p2, p3, p4);
      ++enviados[c];
      // A continuation may take the full stop before it, and nothing else.
      const qsizetype comun = antes.isEmpty() ? 0 : antes.size() - 1;
      const QString propio = TextoAnalisis.mid(comun);
      const std::string donde = "play " + std::to_string(NumeroJugada) + " code " + std::to_string(c) + ": ";
      if (TextoAnalisis.trimmed() == antes.trimmed()) faltas.push_back(donde + "nothing written");
      if (!TextoAnalisis.startsWith(antes.left(comun))) faltas.push_back(donde + "text before changed");
      if (propio.contains(u'{') || !TextoAnalisis.endsWith(u'.'))
        faltas.push_back(donde + propio.toStdString());
      const QString cuerpo = c == cod::OpcionCompaneroPuedeRepetir ? propio.mid(2) : propio;
      if (cuerpo.contains(QStringLiteral("  "))) faltas.push_back(donde + "double blank: " + propio.toStdString());
    });
    HooksAnalisis.PuedeResponderJugador = nullptr;
  };
  JuegaManosSinVentana(o);
  for (const std::string& f : faltas) ADD_FAILURE() << f;
  // The hands reach the lead-suit options and the cut suits of the fourth play.
  EXPECT_GT(enviados[cod::OpcionSalidorRepite] + enviados[cod::OpcionSalidorNoRepite], 0);
  EXPECT_GT(enviados[cod::OpcionOtroExtremoCompanero] + enviados[cod::OpcionOtroExtremoContrario], 0);
  std::string vistos;
  for (const auto& [c, n] : enviados) vistos += std::to_string(c) + "x" + std::to_string(n) + " ";
  RecordProperty("codigos", vistos);
}

}  // namespace
