/*
 * Every play passes through one path here: the play globals are set, a tile is turned to its end,
 * then the play is recorded and applied; the other functions carry a play to and from message 06.
 */
#include "movimiento.h"

#include "game_state.h"
#include "hooks.h"
#include "orientacion.h"
#include "plays.h"
#include "tramas.h"

namespace {

void Escribe(const Movimiento& M) {
  FichaEnJuegoA = M.A;
  FichaEnJuegoB = M.B;
  LadoEnJuego = M.Lado;
}

}  // namespace

bool RealizaMovimiento(const Movimiento& M, const std::function<void(const Movimiento&)>& Envia) {
  if (M.Lado == Movimiento::Roba) {
    Escribe(M);
    // Record and apply share one step, so a failed record leaves the draw unapplied; a draw is
    // neither sent nor shown.
    return vb::step([] {
      RegistraJugada();
      AplicaJugada(1);
    });
  }
  if (!M.EsFicha()) {
    Escribe(M);
    if (Envia) vb::step([&] { Envia(M); });
    const bool registrada = vb::step([] { RegistraJugada(); });
    // The apply step is evaluated before the &&, so it runs even when the record failed.
    return vb::step([] { AplicaJugada(1); }) && registrada;
  }
  Movimiento m = M;
  OrientaJugada(m);
  Escribe(m);
  if (Envia) vb::step([&] { Envia(m); });
  // SenalaJugada gets the tile as held in the hand, MuestraJugada the turned copy.
  vb::step([&] { platform::fire(Hooks.SenalaJugada, M); });
  const bool registrada = vb::step([] { RegistraJugada(); });
  const bool aplicada = vb::step([] { AplicaJugada(1); });
  vb::step([&] { platform::fire(Hooks.MuestraJugada, m); });
  return registrada && aplicada;
}

Movimiento MovimientoEnJuego() { return {JugadorEnTurno, FichaEnJuegoA, FichaEnJuegoB, LadoEnJuego}; }

QString TramaDeMovimiento(vb::Integer Numero, const Movimiento& M) {
  return red::EscribeJugada({Numero, M.A, M.B, M.Lado});
}

std::optional<Movimiento> MovimientoDeTrama(const QString& Datos, vb::Integer Jugador, vb::Integer& Numero) {
  const std::optional<red::JugadaEnTrama> j = red::LeeJugada(Datos);
  if (!j) return std::nullopt;
  // Numero is written only when the payload parses.
  Numero = static_cast<vb::Integer>(j->Numero);
  return Movimiento{Jugador, static_cast<vb::Integer>(j->A), static_cast<vb::Integer>(j->B),
                    static_cast<vb::Integer>(j->Lado)};
}
