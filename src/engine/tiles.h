#pragma once
// Tiles, seats and turn order: tile numbers and faces, the next and previous
// seat that takes part, the turn counter, finding a tile in the hands, the
// two swaps of hand editing, and whether the tile under the mouse may be played.

#include "game_state.h"

#include <array>
#include <utility>

namespace tiles_detalle {
// First tile number of each higher face.
inline constexpr vb::Integer kPrimeraFicha[7] = {1, 2, 4, 7, 11, 16, 22};
constexpr vb::Integer BuscaCaraMayor(vb::Integer Ficha) {
  for (int cara = 6; cara >= 1; --cara)
    if (Ficha >= kPrimeraFicha[cara]) return static_cast<vb::Integer>(cara);
  return 0;
}
// BuscaCaraMayor of tiles 0..28.
inline constexpr auto kCaraMayor = [] {
  std::array<vb::Integer, 29> t{};
  for (int f = 0; f <= 28; ++f) t[static_cast<std::size_t>(f)] = BuscaCaraMayor(static_cast<vb::Integer>(f));
  return t;
}();
}  // namespace tiles_detalle

// Tile number 1..28 of A-B in either order (A alone: the double A-A).
// A face outside 0..6 gives 0, which matches no tile. Inline, as are the
// faces of a tile: the player's analysis asks them in every loop over the tiles.
inline vb::Integer HallaIndiceFicha(vb::Integer A, vb::Integer B) {
  if (A < 0 || A > 6 || B < 0 || B > 6) return 0;
  if (B > A) std::swap(A, B);
  return static_cast<vb::Integer>(tiles_detalle::kPrimeraFicha[A] + B);
}
inline vb::Integer HallaIndiceFicha(vb::Integer A) { return HallaIndiceFicha(A, A); }
inline vb::Integer HallaCaraMayor(vb::Integer Ficha) {
  return Ficha >= 0 && Ficha <= 28 ? tiles_detalle::kCaraMayor[static_cast<std::size_t>(Ficha)]
                                   : tiles_detalle::BuscaCaraMayor(Ficha);
}
inline vb::Integer HallaCaraMenor(vb::Integer Ficha) {
  return static_cast<vb::Integer>(Ficha - tiles_detalle::kPrimeraFicha[HallaCaraMayor(Ficha)]);
}

// Fills Companero and ParejaJugador: partners sit opposite, seats 2 and 4 are pair 1.
void AsignaParejas();

// Moves Jugador to the next (previous) seat that takes part in the direction
// of play; it always moves at least once. At least one seat must take part.
void HallaJugadorSiguiente(vb::Integer& Jugador);
void HallaJugadorAnterior(vb::Integer& Jugador);
void AvanzaTurno();
void RetrocedeTurno();
// Whether a play of this hand up to the current one laid a tile: until the
// lead is laid the line is empty, and no hand can be blocked or scored.
bool HayFichaEnLinea();

// Seat whose hand holds the unplayed tile A-B (A alone: the double), 0 when none.
vb::Integer HallaPoseedorFicha(vb::Integer A);
vb::Integer HallaPoseedorFicha(vb::Integer A, vb::Integer B);
// First slot of the seat's hand with the tile A-B, played or not; the last
// slot in use when the hand does not have it.
vb::Integer BuscaFichaMano(vb::Integer A, vb::Integer B, vb::Integer Jugador);
void IntercambiaFichas(vb::Integer Jugador, vb::Integer Hueco1, vb::Integer Hueco2);

// The rules in force impose the lead of the hand in play: the first hand of
// the match opens with the tile its rule names, unless the leader is chosen
// in every hand.
bool SalidaImpuestaPorLasReglas();
// The same for Jugador's lead: only while Jugador holds that tile. A leader
// chosen by hand before the rules came to impose it (Normas changed at the
// first turn) leads what it holds.
bool SalidaImpuestaA(vb::Integer Jugador);

// Whether slot FichaBajoRaton of the hand of JugadorEnTurno may be played now.
vb::Boolean EsFichaJugable();
// The same for slot Hueco of Jugador's hand at this turn: a tile in hand that
// meets an end, or at the first play of the match the tile that must open it.
vb::Boolean EsHuecoJugable(vb::Integer Jugador, vb::Integer Hueco);
