#pragma once
// A candidate under study at the third or the fourth play of a hand, as the
// options writer sees it: seat 1 (Lucía) by hand with Ana (3) as partner, the
// computer player's reply test answered from a set, and what one option code
// writes after the candidate's header.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "criterios.h"
#include "lectura_espanol.h"
#include "mesa_tutor.h"
#include "muestra_mesa.h"
#include "texto_analisis.h"

namespace prueba {

// Seat 1 (Lucía) by hand; its partner is Ana (3). At play 3 Ana led and José
// (4) answered; at play 4 Íñigo (2) led, Ana and José followed.
struct Candidato {
  int a = 0, b = 0, otro = 0;  // faces A and B, the value at the other end
};

inline std::set<std::pair<int, int>> respuestas;  // (seat, value) the reply test answers yes to

inline void MesaOpciones() {
  PreparaTutor();
  respuestas.clear();
  HooksAnalisis.PuedeResponderJugador = [](vb::Integer j, vb::Integer v) { return respuestas.count({j, v}) > 0; };
  OpcionExplicada = 1;
  PalosReferencia(1) = PalosReferencia(2) = 99;
}

inline void Estudia(Candidato c) {
  FichaAnalizadaA = static_cast<vb::Integer>(c.a);
  FichaAnalizadaB = static_cast<vb::Integer>(c.b);
  ValorOtroExtremo = static_cast<vb::Integer>(c.otro);
  ExtremoJugada = 1;
  OtroExtremo = 2;
}

// Play 3: Ana leads s1/s2, José answers on end 1.
inline void Tercera(int s1, int s2, Candidato c) {
  MesaOpciones();
  JugadorSalida = 3;
  Sale(3, s1, s2);
  Pone(2, 4, s2, c.a, 1, s2, s1);
  Estudia(c);
}

// Play 4: Íñigo leads s1/s2; Ana and José follow (or pass); the candidate goes on end 1.
inline void Cuarta(int s1, int s2, Candidato c, bool pasaAna = false) {
  MesaOpciones();
  JugadorSalida = 2;
  SiguienteEnTurno = 2;
  CompaneroEnTurno = 4;
  Sale(2, s1, s2);
  if (pasaAna) Pasa(2, 3);
  else Pone(2, 3, s2, c.a, 1, s2, s1);
  Pone(3, 4, s1, c.otro, 2, c.a, s1);
  JugadorUltimoExtremo(1) = 3;
  JugadorUltimoExtremo(2) = 4;
  Estudia(c);
}

// What the code writes after a candidate's header, with the frame's blank.
inline QString Opcion(int codigo, int p1 = 0) {
  VaciaTextoAnalisis();
  AnadeTextoAna(QStringLiteral("[x/x]:"));
  const auto antes = TextoAnalisis.size();
  RedactaOpcion(static_cast<vb::Integer>(codigo), static_cast<vb::Integer>(p1), 0, 0, 0);
  return TextoAnalisis.mid(antes);
}

using muestra::Criterio;

// No placeholder left, one blank after the frame's header, every sentence
// closed, nothing a Spanish reader stops at.
inline void Limpio(int, const QString& t, const std::string& donde) {
  SCOPED_TRACE(donde);
  EXPECT_GT(t.size(), 2) << "nothing written";
  EXPECT_FALSE(t.contains(u'{') || t.contains(u'}')) << t.toStdString();
  ASSERT_TRUE(t.startsWith(u' ')) << t.toStdString();
  for (const std::string& f : FaltasDeEspanol(t.mid(1))) ADD_FAILURE() << f << ": " << t.toStdString();
  EXPECT_TRUE(t.endsWith(u'.')) << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral(".."))) << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral(" ,")) || t.contains(QStringLiteral(" ."))) << t.toStdString();
}

inline const int kDados[] = {0, 24, 25, 32, 33, 49, 50, 65, 66, 74, 75, 99};

}  // namespace prueba
