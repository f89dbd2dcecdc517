#pragma once
// A hand as the tutor sees it: seat 1 played by hand in "Parejas", the three
// section boxes ticked, and plays written straight into their records.

#include <initializer_list>

#include "analisis_state.h"
#include "analysis_hooks.h"
#include "codigos_analisis.h"
#include "muestra_mesa.h"
#include "game_state.h"
#include "player_state.h"
#include "redacta_analisis.h"
#include "tiles.h"

namespace prueba {

inline int casillas[3] = {1, 1, 1};  // boxes 71, 72, 73

inline void PreparaTutor() {
  ReiniciaEstado();
  ReiniciaHooksAnalisis();
  AsignaParejas();
  casillas[0] = casillas[1] = casillas[2] = 1;
  HooksAnalisis.ValorSeccionAnalisis = [](int i) { return casillas[i - kCasillaAntecedentes]; };
  ModoDeJuego = 1;
  JugadorEnTurno = 1;
  for (int p = 1; p <= 4; ++p) {
    ControlDelJuego(p) = p == 1 ? 1 : 2;
    FichasEnMano(p) = 7;
  }
  const char* nombres[] = {"", "Lucía", "Íñigo", "Ana", "José"};
  for (int p = 1; p <= 4; ++p) NombresJugadores(p) = QString::fromUtf8(nombres[p]);
  CreaListasJugadas(kMargenJugadas);
  DadoMano = 0;
}

using muestra::Pone;

// The lead: face A toward end 2, face B at end 1.
inline void Sale(int Jugador, int A, int B) { Pone(1, Jugador, A, B, 1, B, A); }

inline void Pasa(int n, int Jugador) {
  Jugada& j = Jugadas(n);
  j = Jugada{};
  j.Jugador = static_cast<vb::Integer>(Jugador);
  j.ValorA = j.ValorB = 9;
  j.Lado = 9;
}

// The second hand with every seat in it: Lucía (seat 1) leads, Íñigo (2)
// plays after her.
inline void SegundaMano() {
  PreparaTutor();
  for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
  IncrementoTurno = 1;
  NumeroMano = 2;
  JugadorSalida = 1;
  SiguienteEnTurno = 2;
}

// Lucía leads a/b; Íñigo lays b/1 on end 1, Ana a/2 on end 2, José 1/4 on
// end 1; then seat `jugador` makes play 5, A/B on end 1 (showing A) while end
// 2 shows `otro`.
inline void QuintaJugada(int a, int b, int jugador, int A, int B, int otro) {
  SegundaMano();
  Sale(1, a, b);
  Pone(2, 2, b, 1, 1, b, a);
  Pone(3, 3, a, 2, 2, 1, a);
  Pone(4, 4, 1, 4, 1, 1, 2);
  Pone(5, jugador, A, B, 1, A, otro);
  NumeroJugada = 6;
}

// What the antecedents walk sends for one play: its header, the counter
// reset, then its codes, each through the gate.
inline void Explica(int n, std::initializer_list<int> Codigos) {
  IndiceJugada = static_cast<vb::Integer>(n);
  RedactaAnalisis(1, 0, 0, 0, 0);
  ContadorSujeto = 0;
  for (int c : Codigos) RedactaAnalisis(static_cast<vb::Integer>(c), 0, 0, 0, 0);
}

}  // namespace prueba
