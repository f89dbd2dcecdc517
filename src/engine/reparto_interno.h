#pragma once
// What the deal, the offer of a hand with many doubles and the choice of the
// leader share: calls through the engine's hooks, the line break of message
// texts, the network frame and the draws of the random generator.

#include <QString>

#include <functional>
#include <utility>

#include "clock.h"
#include "cola_red.h"
#include "game_state.h"
#include "hook.h"
#include "hooks.h"
#include "partida.h"
#include "red_state.h"
#include "reparto_state.h"
#include "vb.h"

namespace reparto {

inline const QString kSaltoLinea = QStringLiteral("\r\n");

// A network message as sent: the frame mark, the two-digit code and the payload.
inline QString Trama(const QString& Codigo, const QString& Datos) {
  return QStringLiteral("VRT35") + Codigo + Datos;
}

// Calls a hook as a step of its own: an empty hook does nothing, and a
// failure inside it is passed over like any failing step of the deal.
template <class F, class... A>
void Llama(const std::function<F>& f, A&&... args) {
  vb::step([&] { platform::fire(f, std::forward<A>(args)...); });
}

// As Llama for a hook that answers; an empty or failing hook answers Vacio.
template <class R, class... P, class... A>
R Pregunta(const std::function<R(P...)>& f, R Vacio, A&&... args) {
  R r = Vacio;
  vb::step([&] { r = platform::ask(f, Vacio, std::forward<A>(args)...); });
  return r;
}

inline void ProcesaEventos() { ProcesaEventosDeEspera(Hooks.ProcesaEventos); }

// As Llama for a hook that sends to the other computers (EnviaATodos, the
// header): the send processes events, and the loop that sent it acts no
// further on a match replaced meanwhile, as after any of its waits.
template <class F, class... A>
void LlamaEnvio(const std::function<F>& f, A&&... args) {
  const unsigned partida = PartidaEnMemoria();
  Llama(f, std::forward<A>(args)...);
  if (PartidaSustituida(partida)) AbandonaPartida();
}

// Whether a wait for a message of another computer can still get it: network
// play is on and, on the Administrador, the seat Puesto (1..3) it waits for is
// still its Cliente's (PuestoEsperaASuCliente): a connection that ended is
// read by its seat's state, once what it sent is taken, never by the socket.
// Puesto 0: a wait for the Administrador (a Cliente), or for any seat.
inline bool EsperaRedViva(vb::Integer Puesto) {
  if (JugarEnRed == vb::False) return false;
  if (ModoDeJuegoEnRed != 1 || Puesto < 1 || Puesto > 3) return true;
  return PuestoEsperaASuCliente(Puesto);
}

// The one character of a queued payload when it lies in [Menor, Mayor], else -1.
inline int Digito(const QString& Datos, char Menor, char Mayor) {
  if (Datos.size() != 1) return -1;
  const char16_t c = Datos.at(0).unicode();
  return c >= static_cast<char16_t>(Menor) && c <= static_cast<char16_t>(Mayor) ? c - u'0' : -1;
}

// floor(r * n) + 1, a fresh draw in 1..n.
inline int Azar(int n) { return static_cast<int>(vb::intFloor(platform::rnd() * n)) + 1; }

// The value of the digits at the start of Texto (blanks before them
// skipped), 0 when it starts with none.
inline int Valor(const QString& Texto) {
  int i = 0;
  while (i < Texto.size() && Texto.at(i) == QLatin1Char(' ')) ++i;
  int v = 0;
  for (; i < Texto.size() && v < 100000; ++i) {
    const char16_t c = Texto.at(i).unicode();
    if (c < u'0' || c > u'9') break;
    v = v * 10 + (c - u'0');
  }
  return v;
}

}  // namespace reparto
