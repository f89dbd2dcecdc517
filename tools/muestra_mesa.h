#pragma once
// The table the read-through of the tutor's wordings sets its sample hands on.

#include <QString>

#include <initializer_list>

#include "analisis_state.h"
#include "analysis_hooks.h"
#include "codigos_analisis.h"
#include "game_state.h"
#include "player_state.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace muestra {

// Seat 1 by hand in "Parejas", every section box ticked.
inline void Mesa() {
  ReiniciaEstado();
  AsignaParejas();
  HooksAnalisis.ValorSeccionAnalisis = [](int) { return 1; };
  ModoDeJuego = 1;
  IncrementoTurno = 1;
  JugadorEnTurno = 1;
  const char* nombres[] = {"", "Lucía", "Íñigo", "Ana", "José"};
  for (int p = 1; p <= 4; ++p) {
    ControlDelJuego(p) = p == 1 ? 1 : 2;
    FichasEnMano(p) = 7;
    EstadoDelJugador(p) = 1;
    NombresJugadores(p) = QString::fromUtf8(nombres[p]);
  }
  CreaListasJugadas(kMargenJugadas);
}

// Play n: seat `jugador` joins face a to end `lado` and leaves b open; the
// ends before the play e1 and e2.
inline void Pone(int n, int jugador, int a, int b, int lado, int e1, int e2) {
  Jugada& j = Jugadas(n);
  j = Jugada{};
  j.Jugador = static_cast<vb::Integer>(jugador);
  j.ValorA = static_cast<vb::Integer>(a);
  j.ValorB = static_cast<vb::Integer>(b);
  j.Lado = static_cast<vb::Integer>(lado);
  j.Extremos(1) = static_cast<vb::Integer>(e1);
  j.Extremos(2) = static_cast<vb::Integer>(e2);
  j.Doble = vb::toBool(a == b);
  j.NoDoble = vb::toBool(a != b);
  j.Pensada = vb::True;
}

// The lead: face A toward end 2, face B at end 1.
inline void Sale(int jugador, int A, int B) { Pone(1, jugador, A, B, 1, B, A); }

// Lucía leads a/b; Íñigo lays b/1 on end 1, Ana a/2 on end 2, José 1/4 on end 1.
inline void CuatroJugadas(int a, int b) {
  Sale(1, a, b);
  Pone(2, 2, b, 1, 1, b, a);
  Pone(3, 3, a, 2, 2, 1, a);
  Pone(4, 4, 1, 4, 1, 1, 2);
}

// What the antecedents walk sends for one play: its header, the counter
// reset, then its codes, each through the gate.
inline void Explica(int n, std::initializer_list<int> codigos) {
  IndiceJugada = static_cast<vb::Integer>(n);
  RedactaAnalisis(cod::CabeceraJugada, 0, 0, 0, 0);
  ContadorSujeto = 0;
  for (int c : codigos) RedactaAnalisis(static_cast<vb::Integer>(c), 0, 0, 0, 0);
}

// What one code writes for play n as the `orden`-th sentence of the play,
// sent after the play's header; its separating blank left out.
inline QString FraseDeJugada(int n, int codigo, int orden) {
  // Alone in the text: a sentence already written would take another wording.
  VaciaTextoAnalisis();
  Explica(n, {});
  // A later sentence follows one on the play's line (no blank opens a line).
  if (orden > 1) AnadeTextoAna(QStringLiteral("Antes."));
  ContadorSujeto = static_cast<vb::Integer>(orden - 1);
  const auto antes = TextoAnalisis.size() + (orden > 1 ? 1 : 0);
  RedactaAnalisis(static_cast<vb::Integer>(codigo), 0, 0, 0, 0);
  return TextoAnalisis.mid(antes);
}

// Seat 1 holds the tiles written as "64 44 41", faces as its slots hold
// them, with its counts by suit and of doubles.
inline void DaMano(const char* fichas) {
  int h = 0;
  FichasPorPalo.fill(0);
  DoblesEnMano.fill(0);
  for (const char* c = fichas; c[0] && c[1]; c += c[2] ? 3 : 2) {
    ++h;
    const int a = c[0] - '0', b = c[1] - '0';
    Manos(1, h, 1) = static_cast<vb::Integer>(a);
    Manos(1, h, 2) = static_cast<vb::Integer>(b);
    Manos(1, h, 3) = 0;
    ++FichasPorPalo(1, a);
    if (a != b) ++FichasPorPalo(1, b);
    else ++DoblesEnMano(1);
  }
  HuecosMano(1) = static_cast<vb::Integer>(h);
  FichasEnMano(1) = static_cast<vb::Integer>(h);
}

// Candidate c joins face A to an end and leaves B open.
inline void Candidata(int c, int A, int B) {
  JugadasPosibles(c, 1) = static_cast<vb::Integer>(A);
  JugadasPosibles(c, 2) = static_cast<vb::Integer>(B);
}

// Criterion k of candidate c, of candidate 1 when c is left out.
inline void Criterio(int c, int k, int valor) { CriteriosJugada(c, k) = static_cast<vb::Integer>(valor); }
inline void Criterio(int k, int valor) { Criterio(1, k, valor); }

// The tile A-B under study, Otro at the other end; the ends themselves as they were.
inline void FichaEstudiada(int A, int B, int Otro) {
  FichaAnalizadaA = static_cast<vb::Integer>(A);
  FichaAnalizadaB = static_cast<vb::Integer>(B);
  FichaDoble = vb::toBool(A == B);
  FichaNoDoble = vb::toBool(A != B);
  ValorOtroExtremo = static_cast<vb::Integer>(Otro);
}

// The tile A-B studied on end 1, which shows A, end 2 showing Otro.
inline void Estudia(int A, int B, int Otro) {
  FichaEstudiada(A, B, Otro);
  ExtremoJugada = 1;
  OtroExtremo = 2;
  ExtremosCarro(1) = static_cast<vb::Integer>(A);
  ExtremosCarro(2) = static_cast<vb::Integer>(Otro);
}

// The candidate A-B studied on end 1, end 2 showing Otro, as the candidate
// Opcion and the chosen play.
inline void Candidato(int A, int B, int Otro = 2, int Opcion = 1) {
  Estudia(A, B, Otro);
  OpcionExplicada = static_cast<vb::Integer>(Opcion);
  Candidata(Opcion, A, B);
  JugadaElegida = static_cast<vb::Integer>(Opcion);
}

}  // namespace muestra
