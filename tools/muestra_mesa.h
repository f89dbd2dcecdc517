#pragma once
// The table the read-through of the tutor's wordings sets its sample hands on.

#include <QString>

#include "analisis_state.h"
#include "analysis_hooks.h"
#include "game_state.h"
#include "player_state.h"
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

// Play n: seat `jugador` lays a/b on end `lado`, the ends after it e1 and e2.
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

// The candidate A-B studied on end 1, end 2 showing Otro, as the candidate
// Opcion and the chosen play.
inline void Candidato(int A, int B, int Otro = 2, int Opcion = 1) {
  FichaAnalizadaA = static_cast<vb::Integer>(A);
  FichaAnalizadaB = static_cast<vb::Integer>(B);
  FichaDoble = vb::toBool(A == B);
  FichaNoDoble = vb::toBool(A != B);
  ExtremoJugada = 1;
  OtroExtremo = 2;
  ExtremosCarro(1) = static_cast<vb::Integer>(A);
  ExtremosCarro(2) = ValorOtroExtremo = static_cast<vb::Integer>(Otro);
  OpcionExplicada = static_cast<vb::Integer>(Opcion);
  JugadasPosibles(Opcion, 1) = static_cast<vb::Integer>(A);
  JugadasPosibles(Opcion, 2) = static_cast<vb::Integer>(B);
  JugadaElegida = static_cast<vb::Integer>(Opcion);
}

}  // namespace muestra
