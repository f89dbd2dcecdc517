#pragma once
// The rules the network's tests and fuzz target play by: pairs, seven tiles
// each and none left in the boneyard, no pauses, to the caller's target.

#include "game_state.h"

namespace prueba {

inline void ReglasDeRed(vb::Integer Tantos) {
  SentidoDelJuego = 1;
  IncrementoTurno = 1;
  ModoDeJuego = 1;
  SistemaDeAnotacion = 2;
  PuntosQueSeSuman = ParejaQueSeAnotaLosTantos = GanadorSiHayEmpate = EnCasoDeEmpateSale = 1;
  TurnoDeSalida = PrimeraManoDeLaPartida = 1;
  SistemaDeReparto = 2;
  JugadorConNDobles = 1;
  TantosDeLaPartida = Tantos;
  FichasPorJugador = 7;
  RemanentesEnMonton = 0;
  PausaEntreJugadas = PararTambienSiPasa = vb::False;
}

}  // namespace prueba
