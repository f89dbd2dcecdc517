#pragma once
// A hand as the tutor sees it: seat 1 played by hand in "Parejas", the three
// section boxes ticked, and plays written straight into their records.

#include <initializer_list>

#include "analisis_state.h"
#include "analysis_hooks.h"
#include "codigos_analisis.h"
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

// Play n by seat Jugador: face A joins end Lado, face B is left open; the ends before the play.
inline void Pone(int n, int Jugador, int A, int B, int Lado, int Extremo1, int Extremo2) {
  Jugada& j = Jugadas(n);
  j = Jugada{};
  j.Jugador = static_cast<vb::Integer>(Jugador);
  j.ValorA = static_cast<vb::Integer>(A);
  j.ValorB = static_cast<vb::Integer>(B);
  j.Lado = static_cast<vb::Integer>(Lado);
  j.Extremos(1) = static_cast<vb::Integer>(Extremo1);
  j.Extremos(2) = static_cast<vb::Integer>(Extremo2);
  j.Doble = vb::toBool(A == B);
  j.NoDoble = vb::toBool(A != B);
  j.Pensada = vb::True;
}

// The lead: face A toward end 2, face B at end 1.
inline void Sale(int Jugador, int A, int B) { Pone(1, Jugador, A, B, 1, B, A); }

inline void Pasa(int n, int Jugador) {
  Jugada& j = Jugadas(n);
  j = Jugada{};
  j.Jugador = static_cast<vb::Integer>(Jugador);
  j.ValorA = j.ValorB = 9;
  j.Lado = 9;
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
