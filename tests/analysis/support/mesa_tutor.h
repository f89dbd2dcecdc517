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

// Plays, the lead and what the walk sends for a play, as the read-through writes them.
using muestra::Explica;
using muestra::FraseDeJugada;
using muestra::Pone;
using muestra::Sale;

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
  muestra::CuatroJugadas(a, b);
  Pone(5, jugador, A, B, 1, A, otro);
  NumeroJugada = 6;
}

}  // namespace prueba
