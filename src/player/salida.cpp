/*
 * Picks the tile the seat in turn opens a hand with. EligeSalida uses the imposed tile when the
 * rules set one. Otherwise it branches on how many doubles the hand holds and asks unDoble or
 * variosDobles for a tile and an opening-lead code. When they return none, it falls back to the
 * top-ranked suit paired with its best-ranked companion. The chosen tile's hand slot then fills
 * MovimientoElegido, and the code goes to the prose.
 */
#include "salida.h"

#include "codigos_analisis.h"
#include "game_state.h"
#include "player_hooks.h"
#include "player_state.h"
#include "tiles.h"

#include <optional>
#include <utility>

namespace {

using vb::Integer;
using Ficha = std::pair<Integer, Integer>;

Integer cuenta(Integer palo) { return FichasPorPalo(JugadorEnTurno, palo); }
bool tiene(Integer a, Integer b) { return HallaPoseedorFicha(a, b) == JugadorEnTurno; }

// The best-ranked suit x after the first place such that the seat holds palo-x.
std::optional<Integer> mejorCompanera(Integer palo) {
  // The scan starts at the second place, so the first-ranked suit is never a companion; no held
  // tile in places 2 to 7 gives nullopt.
  for (int k = 2; k <= 7; ++k) {
    const Integer x = OrdenPalos(k);
    if (tiene(palo, x)) return x;
  }
  return std::nullopt;
}

std::optional<Ficha> salidaMixta() {
  const Integer s1 = OrdenPalos(1);
  if (const auto x = mejorCompanera(s1)) return Ficha{s1, *x};
  return std::nullopt;
}

std::optional<Ficha> unDoble(Integer& codigo) {
  Integer d = 0;
  // The last held double found wins, so d is the highest-numbered double.
  for (int s = 0; s <= 6; ++s)
    if (tiene(static_cast<Integer>(s), static_cast<Integer>(s))) d = static_cast<Integer>(s);
  OrdenPalosSalida(1) = d;
  codigo = cod::SalidaDobleUnicoSolo;
  const Integer n = cuenta(d);
  if (n >= 2 && n <= 4) {
    codigo = cod::SalidaDobleUnico;
    return Ficha{d, d};
  }
  // With a count below 2 no tile is returned; EligeSalida then leads mixed but keeps
  // SalidaDobleUnicoSolo as the code.
  if (n < 5) return std::nullopt;
  bool fallo = false;
  // fallo is set when the seat holds no tile of some suit.
  for (int s = 0; s <= 6; ++s)
    if (cuenta(static_cast<Integer>(s)) == 0) fallo = true;
  if (fallo) {
    if (CaracterDelJugador(JugadorEnTurno) == 3) {
      codigo = cod::SalidaDobleUnicoLargoFalloAgresivo;
      if (const auto x = mejorCompanera(d)) return Ficha{d, *x};
      return std::nullopt;
    }
    codigo = cod::SalidaDobleUnicoLargoFallo;
    return Ficha{d, d};
  }
  const Integer segundo = OrdenPalos(2);
  if (cuenta(segundo) >= 3) {
    codigo = cod::SalidaDobleUnicoLargoSegundoPalo;
    if (tiene(d, segundo)) return Ficha{d, segundo};
    // With long hands the seat may lack that tile: the double's suit goes
    // out with the best-ranked suit it does hold.
    if (const auto x = mejorCompanera(d)) return Ficha{d, *x};
    return Ficha{d, d};
  }
  codigo = cod::SalidaDobleUnicoLargo;
  return Ficha{d, d};
}

std::optional<Ficha> variosDobles(Integer& codigo) {
  int n = 0;
  for (int k = 1; k <= 7 && n < 7; ++k) {
    const Integer s = OrdenPalos(k);
    // OrdenPalosSalida receives the held doubles in ranking order, from slot 1.
    if (tiene(s, s)) OrdenPalosSalida(++n) = s;
  }
  codigo = cod::SalidaVariosDoblesPrimeroSolo;
  if (n < 2) return std::nullopt;
  const Integer d1 = OrdenPalosSalida(1), d2 = OrdenPalosSalida(2);
  const Integer n1 = cuenta(d1), n2 = cuenta(d2);
  // A top-ranked double alone in its suit gives no tile, so the lead falls back to a mixed tile.
  if (n1 == 1) return std::nullopt;
  if (n1 >= 5) {
    const auto x = mejorCompanera(d1);
    if (n2 >= 2) {
      codigo = cod::SalidaVariosDoblesSegundoDoble;
      return Ficha{d2, d2};
    }
    if (x && cuenta(*x) >= 2) {
      codigo = cod::SalidaVariosDoblesMixtaAcompanada;
      return Ficha{d1, *x};
    }
    codigo = cod::SalidaVariosDoblesMixtaSola;
    return Ficha{d1, d1};
  }
  if (n1 == n2) {
    codigo = cod::SalidaVariosDoblesIgualLargo;
    Integer alto = d1;
    // For example, with doubles 2-2 and 5-5 whose suits each count 3, the scan ends on 5, so 5-5
    // leads.
    for (int s = 0; s <= 6; ++s)
      if (tiene(static_cast<Integer>(s), static_cast<Integer>(s)) && cuenta(static_cast<Integer>(s)) == n1)
        alto = static_cast<Integer>(s);
    return Ficha{alto, alto};
  }
  codigo = cod::SalidaVariosDoblesDistintoLargo;
  return Ficha{d1, d1};
}

}  // namespace

void EligeSalida() {
  Integer codigo = 0;
  if (SalidaImpuestaA(JugadorEnTurno)) {
    MovimientoElegido = {JugadorEnTurno, SalidaCaraA, SalidaCaraB, 1};
    NumeroJugadasPosibles = 1;
    codigo = cod::SalidaObligada;
  } else {
    const Integer J = JugadorEnTurno;
    JugadaElegida = 0;
    std::optional<Ficha> ficha;
    const Integer dobles = DoblesEnMano(J);
    if (dobles == 1) {
      ficha = unDoble(codigo);
    } else if (dobles >= 2 && dobles <= 6) {
      ficha = variosDobles(codigo);
    } else if (dobles == 7) {
      codigo = cod::SalidaSieteDobles;
      ficha = Ficha{6, 6};
    }
    if (!ficha) {
      ficha = salidaMixta();
      // A code already set by unDoble or variosDobles is kept; only a hand without doubles gets
      // SalidaSinDobles.
      if (codigo == 0) codigo = cod::SalidaSinDobles;
    }
    // Any hand of seven or more tiles has a mixed lead; a shorter one may not.
    if (ficha) {
      // The move takes the faces in the order that slot stores them, not the order of ficha.
      const Integer hueco = BuscaFichaMano(ficha->first, ficha->second, J);
      JugadaElegida = hueco;
      MovimientoElegido = {J, Manos(J, hueco, 1), Manos(J, hueco, 2), 1};
      NumeroJugadasPosibles = 99;
      vb::step(vecino::DibujaIndicadorPensada);
    }
  }
  vb::step([&] { vecino::RedactaAnalisis(codigo, 0, 0, 0, 0); });
}
