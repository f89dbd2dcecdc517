// Last tiles, double keys, the middle game and the close forecast as the real
// computer player sends them in whole hands: at each deciding analysis from
// the fifth play on, the seat in turn is taken as played by hand and analyses
// again with the prose on; every body of these families must leave whole
// sentences, and the forecast the scoreboard's totals as they were.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "analiza_a_mano.h"
#include "corredor.h"
#include "decision.h"
#include "lectura_espanol.h"
#include "mesa_tutor.h"
#include "player_hooks.h"
#include "texto_analisis.h"

namespace {

bool DeEstasFamilias(int c) {
  return (c >= cod::OpcionDobleParaUltimaCompanero && c <= cod::OpcionPaloLibreParaRivales) ||
         c == cod::ConclusionEstimacionCierre;
}

TEST(ProsaEnPartida, FrasesEnterasEnManosReales) {
  std::map<int, int> vistos;
  OpcionesCorredor o;
  o.Semilla = 5;
  o.Manos = 10;
  o.AlAnalizar = [&vistos] {
    if (NumeroJugada < 5 || FichasEnMano(JugadorEnTurno) < 2) return;
    VaciaTextoAnalisis();
    prueba::AnalizaAMano([&vistos](vb::Integer c, vb::Integer p1, vb::Integer p2, vb::Integer p3, vb::Integer p4) {
      const QString antes = TextoAnalisis;
      const auto tanteo = Tanteo;
      RedactaAnalisis(c, p1, p2, p3, p4);
      if (!DeEstasFamilias(c)) return;
      ++vistos[c];
      const QString despues = TextoAnalisis;
      const QString nuevo = despues.mid(std::max<qsizetype>(0, antes.size() - 1));
      const std::string s = std::to_string(c) + ": " + nuevo.toStdString();
      EXPECT_TRUE(despues.endsWith(u'.')) << s;
      EXPECT_FALSE(nuevo.contains(u'{') || nuevo.contains(u'}')) << s;
      // The line the code wrote on, after its header.
      QString linea = despues.mid(despues.lastIndexOf(QStringLiteral("\r\n")) + 2);
      if (linea.startsWith(u'[')) linea = linea.mid(linea.indexOf(QStringLiteral("]:")) + 3);
      for (const std::string& f : prueba::FaltasDeEspanol(linea)) ADD_FAILURE() << f << ": " << s;
      for (int i = 0; i <= 4; ++i) EXPECT_EQ(Tanteo(i), tanteo(i)) << s;
    });
  };
  JuegaManosSinVentana(o);
  std::string resumen;
  for (const auto& [codigo, veces] : vistos) resumen += " " + std::to_string(codigo) + "x" + std::to_string(veces);
  RecordProperty("codigos", resumen);
  EXPECT_GE(vistos.size(), 10u) << resumen;
  ReiniciaHooksAnalisis();
  ReiniciaEstado();
}

}  // namespace
