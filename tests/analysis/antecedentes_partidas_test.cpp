// The whole antecedents text on hands the computer plays: at every turn of
// seat 1, treated as played by hand, the walk explains every earlier play,
// and what it writes reads whole.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "corredor.h"
#include "escribe_antecedentes.h"
#include "lectura_espanol.h"
#include "mesa_tutor.h"
#include "texto_analisis.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The shared values the walk leaves behind, put back afterwards so that the
// computer plays on exactly as it would without the tutor.
struct Guarda {
  vb::Integer indice = IndiceJugada, contador = ContadorSujeto, a = FichaAnalizadaA, b = FichaAnalizadaB,
              otro = ValorOtroExtremo, poseedor = PoseedorFicha, posibles = NumeroPosiblesPoseedores;
  QString frase = FrasePoseedor;
  vb::Boolean nota = NotaYaEscrita;
  vb::Long fin = FinFraseLiderPareja;
  ~Guarda() {
    IndiceJugada = indice;
    ContadorSujeto = contador;
    FichaAnalizadaA = a;
    FichaAnalizadaB = b;
    ValorOtroExtremo = otro;
    PoseedorFicha = poseedor;
    NumeroPosiblesPoseedores = posibles;
    FrasePoseedor = frase;
    NotaYaEscrita = nota;
    FinFraseLiderPareja = fin;
  }
};

// The faults of the sentences of one play: the line after its header.
std::string FaltasDe(const QString& frases) {
  std::string faltas;
  const auto falta = [&](const char* que) { faltas += std::string(que) + "; "; };
  if (frases.contains(u'{') || frases.contains(u'}')) falta("empty placeholder");
  if (frases.contains(U(" .")) || frases.contains(U(" ,"))) falta("blank before a full stop or comma");
  if (frases.contains(U("..")) || frases.contains(U(",.")) || frases.contains(U(".,"))) falta("doubled stop");
  for (const std::string& f : prueba::FaltasDeEspanol(frases)) falta(f.c_str());
  if (!frases.trimmed().isEmpty() && !frases.trimmed().endsWith(u'.')) falta("sentence left open");
  return faltas;
}

TEST(AntecedentesEnPartidas, EveryTurnOfASeatByHandReadsWholeOverManyHands) {
  std::set<int> enviados;
  int turnos = 0, jugadas = 0;
  OpcionesCorredor o;
  o.Semilla = 45;
  o.Manos = 40;
  o.AlAnalizar = [&] {
    if (JugadorEnTurno != 1 || NumeroJugada <= 1 || FichasEnMano(1) <= 1) return;
    const Guarda guarda;
    ControlDelJuego(1) = 1;
    EscribeAntecedentes();
    ControlDelJuego(1) = 2;
    ++turnos;
    const QString t = TextoAnalisis;
    const QStringList lineas = t.split(U("\r\n"));
    for (qsizetype k = 0; k + 1 < lineas.size(); ++k) {
      if (!lineas[k].startsWith(U("Jugada "))) continue;
      ++jugadas;
      const std::string faltas = FaltasDe(lineas[k + 1]);
      EXPECT_TRUE(faltas.empty()) << faltas << "\n" << lineas[k].toStdString() << "\n"
                                  << lineas[k + 1].toStdString();
    }
    for (const std::string& f : prueba::FrasesRepetidas(t)) ADD_FAILURE() << "said twice: " << f;
    for (int n = 1; n < NumeroJugada; ++n)
      for (const CodigoEnviado& e : CodigosJugada(n)) enviados.insert(e.Codigo);
  };
  HooksAnalisis.ValorSeccionAnalisis = [](int) { return 1; };
  JuegaManosSinVentana(o);
  ReiniciaHooksAnalisis();
  EXPECT_GT(turnos, 100);
  EXPECT_GT(jugadas, 1000);
  // The codes with a body that these hands never sent, for the record.
  std::string nunca;
  for (int c = 2; c <= cod::UltimoAntecedente; ++c)
    if (cod::NombreCodigo(c) && !enviados.count(c)) nunca += std::to_string(c) + " ";
  RecordProperty("NoEnviados", nunca);
  ReiniciaEstado();
}

}  // namespace
