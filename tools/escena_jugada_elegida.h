#pragma once
// The sample table of the advice on the chosen play, for its test and the
// read-through. It is laid on the table the caller has just set: seat 1
// (Lucía) by hand, Íñigo (2) next, Ana (3) her partner, José (4) before her.

#include <QString>

#include "analisis_state.h"
#include "drawing_state.h"
#include "game_state.h"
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

}  // namespace escena
