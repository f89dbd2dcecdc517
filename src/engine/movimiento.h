#pragma once
// The one road of a play: whoever chose it (a click, the computer player, a
// computer across the network, a draw or a pass), it is laid here.

#include <QString>

#include <functional>
#include <optional>

#include "types.h"

// Lays M for the seat in turn (M.Jugador): a tile is turned to its end
// (OrientaJugada), then recorded (RegistraJugada) and applied (AplicaJugada);
// a pass or a draw is recorded and applied as it is. The play globals
// FichaEnJuegoA/B and LadoEnJuego are written here and nowhere else. Around a
// tile the window may point at it first (Hooks.SenalaJugada) and shows it
// after (Hooks.MuestraJugada); without those hooks nothing is shown. Each step
// that fails is passed over, except that a draw whose record fails is not
// applied. Envia, when given, gets the play as turned before anything is
// shown, so that the other computers have it as soon as it is chosen.
// Answers whether the play was recorded and applied.
bool RealizaMovimiento(const Movimiento& M, const std::function<void(const Movimiento&)>& Envia = {});

// The play last laid, as RealizaMovimiento turned it.
Movimiento MovimientoEnJuego();

// The payload of message 06 for M as play Numero; M is a tile laid.
QString TramaDeMovimiento(vb::Integer Numero, const Movimiento& M);
// The play of seat Jugador in a payload of message 06, with its play number;
// nothing when the payload is malformed.
std::optional<Movimiento> MovimientoDeTrama(const QString& Datos, vb::Integer Jugador, vb::Integer& Numero);
