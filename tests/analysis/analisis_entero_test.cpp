// The whole analysis text as the tutor writes it in real hands: at every
// deciding analysis, the seat in turn is taken as played by hand with every
// section box ticked and analyses again, so that the computer player's own
// emitters drive every writer.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "analiza_a_mano.h"
#include "corredor.h"
#include "cuerpos_conclusion.h"
#include "cuerpos_opcion.h"
#include "decision.h"
#include "lectura_espanol.h"
#include "mesa_tutor.h"
#include "player_hooks.h"
#include "texto_analisis.h"

namespace {

const QString SL = QStringLiteral("\r\n");

// The estimate's "  Ellos" is a table's two blanks.
bool DobleBlancoPropio(int, const QString& t) { return t.contains(QStringLiteral("  Ellos: ")); }

struct Lectura {
  std::set<int> escritos;  // codes that wrote something
  int analisis = 0;
};

// What one code appended (and what it took back to go on from the text before).
void LeeCodigo(int Codigo, const QString& antes, const QString& despues) {
  qsizetype comun = 0;
  while (comun < antes.size() && comun < despues.size() && antes[comun] == despues[comun]) ++comun;
  const QString nuevo = despues.mid(comun);
  const std::string s = std::to_string(Codigo) + ": [" + despues.mid(std::max<qsizetype>(0, comun - 30)).toStdString() + "]";
  EXPECT_FALSE(nuevo.contains(u'{') || nuevo.contains(u'}')) << s;
  const QString junta = despues.mid(std::max<qsizetype>(0, comun - 1));
  EXPECT_FALSE(junta.contains(QStringLiteral(" .")) || junta.contains(QStringLiteral(" ,"))) << s;
  EXPECT_FALSE(junta.contains(QStringLiteral("..")) || junta.contains(QStringLiteral(",,"))) << s;
  // A blank left by a code that wrote nothing may meet the next frame's blank; no other.
  QString resto = nuevo;
  if (antes.endsWith(u' ') && comun == antes.size() && resto.startsWith(u' ')) resto.remove(0, 1);
  // Title blocks and play headers are laid out with blanks: only the prose on one line is read.
  if (!DobleBlancoPropio(Codigo, resto) && !nuevo.contains(SL)) EXPECT_FALSE(resto.contains(QStringLiteral("  "))) << s;
}

// The sections in order, each offset where its title block starts, and every
// line of the options and the conclusions closed.
void LeeTexto(const QString& t) {
  const std::string s = t.toStdString();
  const qsizetype opciones = t.indexOf(QStringLiteral("        OPCIONES DE JUGADA"));
  const qsizetype conclusiones = t.indexOf(QStringLiteral("     CONCLUSIONES DEL ANÁLISIS"));
  ASSERT_GT(opciones, 0) << s;
  EXPECT_EQ(t.mid(InicioOpciones - 4, 6), SL + SL + SL) << s;
  if (NumeroJugadasPosibles == 0) return;
  ASSERT_GT(conclusiones, opciones) << s;
  EXPECT_EQ(t.mid(InicioConclusiones - 4, 6), SL + SL + SL) << s;
  if (NumeroJugada > 1) EXPECT_LT(t.indexOf(QStringLiteral("ANTECEDENTES DEL JUEGO")), opciones) << s;
  const QString tramo = t.mid(opciones, t.indexOf(QStringLiteral("  Orden de preferencia")) - opciones);
  // The antecedents and the conclusions say a sentence once, each option's
  // paragraph too; every line of prose reads as Spanish.
  const QString antecedentes = t.left(opciones);
  QStringList partes = t.mid(opciones, conclusiones - opciones).split(SL);
  partes << antecedentes << tramo.mid(conclusiones - opciones);
  for (const QString& parte : partes)
    for (const std::string& f : prueba::FrasesRepetidas(parte)) ADD_FAILURE() << "said twice: " << f << "\n" << s;
  const QStringList lineas = antecedentes.split(SL);
  for (qsizetype k = 0; k + 1 < lineas.size(); ++k)
    if (lineas[k].startsWith(QStringLiteral("Jugada ")) && !lineas[k + 1].isEmpty())
      for (const std::string& f : prueba::FaltasDeEspanol(lineas[k + 1])) ADD_FAILURE() << f << ": " << lineas[k + 1].toStdString();
  for (const QString& linea : tramo.split(SL)) {
    if (linea.isEmpty() || linea.contains(QStringLiteral("====")) || linea.contains(QStringLiteral("OPCIONES DE")) ||
        linea.contains(QStringLiteral("CONCLUSIONES DEL")))
      continue;
    const QString prosa = linea.startsWith(u'[') ? linea.mid(linea.indexOf(QStringLiteral("]:")) + 3) : linea;
    if (prosa.isEmpty()) continue;
    for (const std::string& f : prueba::FaltasDeEspanol(prosa)) ADD_FAILURE() << f << ": " << linea.toStdString();
  }
  for (QString linea : tramo.split(SL)) {
    while (linea.endsWith(u' ')) linea.chop(1);
    if (linea.isEmpty() || linea.contains(QStringLiteral("====")) || linea.contains(QStringLiteral("OPCIONES DE")) ||
        linea.contains(QStringLiteral("CONCLUSIONES DEL")))
      continue;
    EXPECT_TRUE(linea.endsWith(u'.') || linea.endsWith(QStringLiteral("]:"))) << linea.toStdString();
  }
}

// A seed's 15 hands at a time, so that the seeds can be separate entries.
class AnalisisEntero : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(AnalisisEntero, EveryTurnReadsWholeWithItsSectionsInPlace) {
  Lectura l;
  OpcionesCorredor o;
  o.Semilla = GetParam();
  o.Manos = 15;
  o.AlAnalizar = [&l] {
    if (FichasEnMano(JugadorEnTurno) < 2) return;
    prueba::AnalizaAMano([&l](vb::Integer c, vb::Integer p1, vb::Integer p2, vb::Integer p3, vb::Integer p4) {
      const QString antes = TextoAnalisis;
      RedactaAnalisis(c, p1, p2, p3, p4);
      if (TextoAnalisis.size() > antes.size() + 1) l.escritos.insert(c);
      LeeCodigo(c, antes, TextoAnalisis);
    });
    ++l.analisis;
    if (NumeroJugada > 1) LeeTexto(TextoAnalisis);
  };
  JuegaManosSinVentana(o);
  // A quarter of the hundred analyses the four seeds make together, at least.
  EXPECT_GT(l.analisis, 100 / 4);
  // The codes with a body that these hands never brought, for the record.
  std::string nunca;
  for (int c = cod::PrimeraOpcion; c <= cod::UltimaConclusion; ++c) {
    const bool cuerpo = c < cod::PrimeraConclusion ? CuerpoDeCodigoOpcion(c) != nullptr : CuerpoDeCodigoConclusion(c) != nullptr;
    if (cuerpo && !l.escritos.count(c)) nunca += " " + std::to_string(c);
  }
  RecordProperty("nunca", nunca);
  std::printf("codes with a body never written:%s\n", nunca.c_str());
  ReiniciaHooksAnalisis();
  ReiniciaEstado();
}

INSTANTIATE_TEST_SUITE_P(Semillas, AnalisisEntero, ::testing::Values(7u, 21u, 33u, 48u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& i) { return std::to_string(i.param); });

}  // namespace
