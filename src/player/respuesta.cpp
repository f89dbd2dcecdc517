#include "respuesta.h"

#include "caras.h"
#include "game_state.h"
#include "player_state.h"
#include "tiles.h"

namespace {

using vb::Integer;
using caras::ficha;

// Tiles of the suit the seat holds or may hold.
int alcance(Integer q, Integer palo) { return FichasConocidasPorPalo(q, palo) + FichasPosiblesPorPalo(q, palo); }

}  // namespace

bool PuedeResponderJugador(Integer Jugador, Integer Valor) {
  if (Jugador < 1 || Jugador > 4) throw vb::Error(vb::kSubscriptOutOfRange);
  const Integer B = FichaAnalizadaB;
  const Integer t = ficha(B, Valor);
  if (Valor == B || t == ficha(FichaAnalizadaA, B)) return false;
  const Integer O = ExtremosCarro(3 - ExtremoJugada);
  Integer q = JugadorEnTurno;
  // Once round the table at most: a seat that takes no part is never met.
  for (int visitas = 0; visitas < 4; ++visitas) {
    HallaJugadorSiguiente(q);
    if (q == Jugador) return Conocimiento(Jugador, t) >= 2;
    if (alcance(q, O) == 0 && alcance(q, B) > 0 && Conocimiento(q, t) <= 1) return false;
    if (q == JugadorEnTurno) break;
  }
  return false;
}
