#pragma once
// The sample tables of the comment on the suits a candidate covers and opens
// and of the conclusions on last tiles, for their tests and the read-through.
// Each is laid on the table the caller has just set: seat 1 (Lucía) by hand,
// Íñigo (2) next, Ana (3) her partner, José (4) before her.

#include "analisis_state.h"
#include "game_state.h"
#include "muestra_mesa.h"
#include "player_state.h"
#include "tiles.h"

namespace escena {

// Íñigo led 5/3 and plays next, José holds the fewest tiles. The candidate
// lays a on end 1, the other end shows 2; Ana laid the last tile on end 1,
// Íñigo on end 2. No flag, no reference suit.
inline void MesaCubreYAbre(int a, int b) {
  muestra::Pone(1, 2, 5, 3, 1, 3, 5);
  JugadorSalida = 2;
  NumeroJugada = 8;
  SiguienteEnTurno = 2;
  CompaneroEnTurno = 4;
  JugadorMenosFichas = 4;
  LiderPareja = 1;
  LiderContrarios = 4;
  OpcionExplicada = 1;
  FichaAnalizadaA = static_cast<vb::Integer>(a);
  FichaAnalizadaB = static_cast<vb::Integer>(b);
  ExtremoJugada = 1;
  OtroExtremo = 2;
  ExtremosCarro(1) = static_cast<vb::Integer>(a);
  ExtremosCarro(2) = ValorOtroExtremo = 2;
  JugadorUltimoExtremo(1) = 3;
  JugadorUltimoExtremo(2) = 2;
  PalosReferencia(1) = PalosReferencia(2) = 99;
}

// Lucía chose 6/4 (6 joins, 4 is left open, 5 at the other end); Íñigo leads
// the hand and his pair; Ana holds 5/2 as her last tile, Íñigo 3/1 as his.
inline void MesaUltimasFichas() {
  SiguienteEnTurno = 2;
  CompaneroEnTurno = 4;
  LiderPareja = 1;
  LiderContrarios = 2;
  JugadorMenosFichas = 2;
  JugadaElegida = 1;
  FichaAnalizadaA = 6;
  FichaAnalizadaB = 4;
  ValorOtroExtremo = 5;
  ContadorFrases = 0;
  UltimaFichaConocida(3) = HallaIndiceFicha(2, 5);
  UltimaFichaConocida(2) = HallaIndiceFicha(1, 3);
}

}  // namespace escena
