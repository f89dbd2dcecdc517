/*
 * Answers the turn and tile questions of the engine from the shared hand and play state. Seats
 * advance by IncrementoTurno through those taking part, and hands are scanned slot by slot with
 * the two faces taken in either order. The playable test combines the played flag, the open ends
 * and the imposed first lead.
 */
#include "tiles.h"

#include <utility>

namespace {

// True for the same tile in either orientation: 5-2 matches 2-5.
bool mismaFicha(vb::Integer a1, vb::Integer b1, vb::Integer a2, vb::Integer b2) {
  return (a1 == a2 && b1 == b2) || (a1 == b2 && b1 == a2);
}

// With no seat taking part (or no direction set) there is no next seat:
// the step fails instead of looping for ever.
void pasoDeTurno(vb::Integer& Jugador, int paso) {
  // Steps of one wrap 4 to 1 and 1 to 4 (from 4 with paso 1, 5 becomes 1). The fourth try lands
  // back on the start seat, so a lone seat taking part returns to itself.
  vb::Integer p = Jugador;
  for (int intentos = 0; intentos < 4; ++intentos) {
    p = static_cast<vb::Integer>(p + paso);
    if (p > 4) p = 1;
    if (p < 1) p = 4;
    if (EstadoDelJugador(p) == 1) {
      Jugador = p;
      return;
    }
  }
  throw vb::Error(vb::kInvalidProcedureCall, "no seat takes part");
}

}  // namespace

void AsignaParejas() {
  for (int p = 1; p <= 4; ++p) {
    // Seat 1 partners seat 3 and seat 2 partners seat 4; the odd seats form pair 2.
    Companero(p) = static_cast<vb::Integer>(p <= 2 ? p + 2 : p - 2);
    ParejaJugador(p) = static_cast<vb::Integer>(p % 2 == 0 ? 1 : 2);
  }
}

void HallaJugadorSiguiente(vb::Integer& Jugador) { pasoDeTurno(Jugador, IncrementoTurno); }

void HallaJugadorAnterior(vb::Integer& Jugador) { pasoDeTurno(Jugador, -IncrementoTurno); }

void AvanzaTurno() {
  // The seat moves first, so if the step throws, NumeroJugada keeps its value.
  HallaJugadorSiguiente(JugadorEnTurno);
  NumeroJugada = vb::fit16(NumeroJugada + 1);
}

void RetrocedeTurno() {
  HallaJugadorAnterior(JugadorEnTurno);
  NumeroJugada = vb::fit16(NumeroJugada - 1);
}

bool HayFichaEnLinea() {
  for (vb::Integer j = 1; j <= NumeroJugada && j <= Jugadas.ubound(); ++j)
    if (Jugadas(j).Lado == 1 || Jugadas(j).Lado == 2) return true;
  return false;
}

vb::Integer HallaPoseedorFicha(vb::Integer A) { return HallaPoseedorFicha(A, A); }

vb::Integer HallaPoseedorFicha(vb::Integer A, vb::Integer B) {
  vb::Integer poseedor = 0;
  // A later seat overwrites an earlier match, so a tile found twice names the highest-numbered
  // seat.
  for (int p = 1; p <= 4; ++p)
    for (int h = 1; h <= HuecosMano(p); ++h)
      if (Manos(p, h, 3) == 0 && mismaFicha(Manos(p, h, 1), Manos(p, h, 2), A, B))
        poseedor = static_cast<vb::Integer>(p);
  return poseedor;
}

vb::Integer BuscaFichaMano(vb::Integer A, vb::Integer B, vb::Integer Jugador) {
  const vb::Integer huecos = HuecosMano(Jugador);
  for (int h = 1; h <= huecos; ++h)
    if (mismaFicha(Manos(Jugador, h, 1), Manos(Jugador, h, 2), A, B)) return static_cast<vb::Integer>(h);
  // A tile in the last slot gives the same value as a missing one, and an empty hand gives 0.
  return huecos;
}

void IntercambiaFichas(vb::Integer Jugador, vb::Integer Hueco1, vb::Integer Hueco2) {
  // The third field, the played flag, moves with the faces.
  for (int k = 1; k <= 3; ++k) std::swap(Manos(Jugador, Hueco1, k), Manos(Jugador, Hueco2, k));
}

bool SalidaImpuestaPorLasReglas() { return NumeroMano == 1 && PrimeraManoDeLaPartida == 1 && TurnoDeSalida != 2; }

bool SalidaImpuestaA(vb::Integer Jugador) {
  return SalidaImpuestaPorLasReglas() && HallaPoseedorFicha(SalidaCaraA, SalidaCaraB) == Jugador;
}

vb::Boolean EsFichaJugable() { return EsHuecoJugable(JugadorEnTurno, FichaBajoRaton); }

vb::Boolean EsHuecoJugable(vb::Integer Jugador, vb::Integer Hueco) {
  const vb::Integer p = Jugador, h = Hueco;
  // A slot whose flag is 1 has been played. After the lead the tile must share a face with an end:
  // with ends 3 and 5, tile 5-2 passes and 4-1 fails.
  bool jugable = Manos(p, h, 3) != 1;
  if (NumeroJugada != 1) {
    const vb::Integer a = Manos(p, h, 1), b = Manos(p, h, 2);
    if (a != ExtremosCarro(1) && a != ExtremosCarro(2) && b != ExtremosCarro(1) && b != ExtremosCarro(2))
      jugable = false;
  } else if (SalidaImpuestaA(p)) {
    // The first lead of the match is imposed: only that tile may open.
    if (h != BuscaFichaMano(SalidaCaraA, SalidaCaraB, p)) jugable = false;
  }
  return vb::toBool(jugable);
}
