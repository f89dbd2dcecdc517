#pragma once
// The sample table of the advice on the chosen play, for its test and the
// read-through. It is laid on the table the caller has just set: seat 1
// (Lucía) by hand, Íñigo (2) next, Ana (3) her partner, José (4) before her.

#include <QString>

#include "analisis_state.h"
#include "drawing_state.h"
#include "criterios.h"
#include "game_state.h"
#include "muestra_mesa.h"
#include "player_state.h"
#include "tiles.h"

namespace escena {

// Lucía plays a/b at play 9 with four tiles, a joining end 1; the other end
// shows v. Ana leads her pair, Íñigo the opponents; three candidates.
inline void MesaJugadaElegida(int a, int b, int v) {
  SaltoLinea = QStringLiteral("\r\n");
  NumeroJugada = 9;
  FichasEnMano(1) = 4;
  SiguienteEnTurno = 2;
  CompaneroEnTurno = 4;
  LiderPareja = 3;
  LiderContrarios = 2;
  NumeroJugadasPosibles = 3;
  JugadaElegida = 1;
  JugadasPosibles(1, 1) = static_cast<vb::Integer>(a);
  JugadasPosibles(1, 2) = static_cast<vb::Integer>(b);
  ExtremosCarro(1) = static_cast<vb::Integer>(a);
  ExtremosCarro(2) = static_cast<vb::Integer>(v);
}

// On that table: Lucía led b/1 and holds one tile of b, her last of the lead suit.
inline void UltimaDeSalida(int b) {
  JugadorSalida = 1;
  muestra::Pone(1, 1, b, 1, 1, 1, b);
  FichasPorPalo(1, b) = 1;
  JugadasPorPalo(b) = 2;
}

// The answers to the pair's reference suits, the fives first in its order.
inline void Referencias(int s1, int s2, int casiAgotada) {
  muestra::Criterio(crit::ReferenciaRespondida1, s1);
  muestra::Criterio(crit::ReferenciaRespondida2, s2);
  muestra::Criterio(crit::ReferenciaUnicaCasiAgotada, casiAgotada);
  OrdenPalosPareja(1, 1) = 5;
}

// The play hangs the double of a rival `poseedor`; `ultima` when it was his last tile.
inline void Ahorca(int poseedor, int ultima) {
  muestra::Criterio(crit::AhorcaDobleRival, 200);
  muestra::Criterio(crit::PoseedorDobleAhorcado, poseedor);
  muestra::Criterio(crit::AhorcaUltimaFicha, ultima);
}

// The look-ahead's winner w, by criterion k, among n candidates; the other
// seats' last tiles known.
inline void Final(int k, int w, int n) {
  NumeroJugadasPosibles = static_cast<vb::Integer>(n);
  muestra::Criterio(k, w);
  UltimaFichaConocida(2) = HallaIndiceFicha(1, 3);
  UltimaFichaConocida(3) = HallaIndiceFicha(2, 6);
  UltimaFichaConocida(4) = HallaIndiceFicha(0, 5);
}

}  // namespace escena
