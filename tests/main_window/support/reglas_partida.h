#pragma once
// The rules the match tests and benchmarks play under unless they say
// otherwise: four seats in pairs, seven tiles each and no boneyard, the
// first hand led with the double six, to 100 points; every seat a computer
// player at level 100 with its tiles hidden.

#include <QString>

#include "game_state.h"
#include "tiles.h"

namespace prueba {

inline void ReglasParejas() {
  AsignaParejas();
  SentidoDelJuego = 1;
  IncrementoTurno = 1;
  ModoDeJuego = 1;
  SistemaDeAnotacion = 1;
  PuntosQueSeSuman = 1;
  ParejaQueSeAnotaLosTantos = 1;
  GanadorSiHayEmpate = 1;
  EnCasoDeEmpateSale = 1;
  TurnoDeSalida = 1;
  PrimeraManoDeLaPartida = 1;
  SistemaDeReparto = 2;
  JugadorConNDobles = 5;
  TantosDeLaPartida = 100;
  FichasPorJugador = 7;
  RemanentesEnMonton = 0;
  for (int p = 1; p <= 4; ++p) {
    EstadoDelJugador(p) = 1;
    ControlDelJuego(p) = 2;
    NivelDelJuego(p) = 100;
    CaracterDelJugador(p) = 2;
    FichasDelJugador(p) = 1;
    NombresJugadores(p) = QStringLiteral("J%1").arg(p);
  }
}

}  // namespace prueba
