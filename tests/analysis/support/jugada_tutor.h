#pragma once
// The options and the conclusions of one turn of seat 1 (Lucía, by hand),
// written through the gate as the computer player sends them: the state of
// the candidate or of the chosen play is set here, then the codes follow.
// Seats: Íñigo (2) plays next, Ana (3) is the partner, José (4) the opponent
// who plays just before the seat.

#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

#include "lectura_espanol.h"
#include "mesa_tutor.h"
#include "muestra_mesa.h"
#include "texto_analisis.h"

namespace prueba {

inline void PreparaTurno() {
  PreparaTutor();
  IncrementoTurno = 1;
  for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
  SiguienteEnTurno = 2;
  CompaneroEnTurno = 4;
  JugadorSalida = 2;
  NumeroJugada = 10;
}

using muestra::Candidata;

inline void Extremos(int e1, int e2) {
  ExtremosCarro(1) = static_cast<vb::Integer>(e1);
  ExtremosCarro(2) = static_cast<vb::Integer>(e2);
}

using muestra::Criterio;

struct Codigo {
  int codigo;
  int p1 = 0, p2 = 0;
};

// The sentences of the conclusions on candidate JugadaElegida: the title,
// the counter reset, then the codes; what follows the title.
inline QString Conclusiones(std::initializer_list<Codigo> Codigos) {
  VaciaTextoAnalisis();
  ContinuaFrase = 0;
  RedactaAnalisis(cod::ConclusionCabecera, 0, 0, 0, 0);
  ContadorFrases = 0;
  const qsizetype inicio = TextoAnalisis.size();
  for (const Codigo& c : Codigos)
    RedactaAnalisis(static_cast<vb::Integer>(c.codigo), static_cast<vb::Integer>(c.p1), static_cast<vb::Integer>(c.p2),
                    0, 0);
  return TextoAnalisis.mid(inicio);
}

// The comments on candidate c, the play's state already set: the header,
// then the codes; what follows the header's "]:" and its blank.
inline QString Opciones(int c, std::initializer_list<Codigo> Codigos) {
  VaciaTextoAnalisis();
  ContinuaFrase = 0;
  OpcionExplicada = static_cast<vb::Integer>(c);
  RedactaAnalisis(cod::OpcionCabecera, 0, 0, 0, 0);
  const qsizetype inicio = TextoAnalisis.size() + 1;
  for (const Codigo& k : Codigos)
    RedactaAnalisis(static_cast<vb::Integer>(k.codigo), static_cast<vb::Integer>(k.p1), static_cast<vb::Integer>(k.p2),
                    0, 0);
  return TextoAnalisis.mid(inicio);
}

// Every full stop ends the text or is followed by one blank and a capital
// (or an opening bracket's sentence); no hole, no double blank, no blank
// before a stop or a comma.
inline std::vector<std::string> FaltasDeLectura(const QString& t) {
  std::vector<std::string> faltas;
  if (t.isEmpty()) return {"empty"};
  if (!t[0].isUpper()) faltas.push_back("no capital first");
  if (!t.endsWith(u'.')) faltas.push_back("no full stop last");
  if (t.contains(u'{') || t.contains(u'}')) faltas.push_back("a hole");
  if (t.contains(QStringLiteral("  "))) faltas.push_back("two blanks");
  if (t.contains(QStringLiteral(" .")) || t.contains(QStringLiteral(" ,"))) faltas.push_back("blank before a stop");
  if (t.contains(QStringLiteral("..")) || t.contains(QStringLiteral(",,")) || t.contains(QStringLiteral(".,")) ||
      t.contains(QStringLiteral(",.")))
    faltas.push_back("doubled punctuation");
  if (t.contains(QStringLiteral("()")) || t.contains(QStringLiteral("( ")) || t.contains(QStringLiteral(" )")))
    faltas.push_back("bracket");
  for (qsizetype i = 0; i + 1 < t.size(); ++i) {
    if (t[i] != u'.') continue;
    if (i + 2 >= t.size() || t[i + 1] != u' ' || !t[i + 2].isUpper()) {
      faltas.push_back("sentence not closed");
      break;
    }
  }
  for (const char* mal : {"el blanca", "un blanca", "la uno", "la dos", "la tres", "la cuatro", "la cinco", "la seis",
                          "una uno", "una dos", "una tres", "una cuatro", "una cinco", "una seis"})
    if (t.contains(QString::fromUtf8(mal))) faltas.push_back(std::string("agreement: ") + mal);
  for (std::string& f : FaltasDeEspanol(t)) faltas.push_back(std::move(f));
  return faltas;
}

}  // namespace prueba
