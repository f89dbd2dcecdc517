#pragma once
// How every wait for a message of another computer reads the front of
// ColaRed, and what it does with a message there that it has no use for: the
// waits for a play, for the decision on a hand of many doubles, for the
// leader and for a Cliente's deal, and the network set-up's.

#include <QString>

#include "hook.h"
#include "hooks.h"
#include "reparto_state.h"
#include "vb.h"

// On a Cliente the header and a new match its Administrador sent wait in the
// queue behind the plays sent before them, and apply once those are taken,
// at a wait: where the Administrador stood when it sent them. Applies those
// at the front; false while a new match that came waits to begin.
inline bool AplicaFrenteRed() {
  bool sigue = true;
  vb::step([&] { sigue = !Hooks.AtiendeColaRed || Hooks.AtiendeColaRed(); });
  return sigue;
}
// The front of ColaRed for a wait that reads it, once what stands there to
// apply is applied. None while a new match waits to begin, so that no wait of
// the match it replaces takes or drops a message of the new one.
inline const MensajeCola* FrenteRed() { return AplicaFrenteRed() ? ColaRed.Frente() : nullptr; }

// Drops the front message of ColaRed, which its connection had no right to
// send, and has that connection closed: the queue goes on, and the sender
// can forge nothing else.
inline void RechazaFrente(const QString& Motivo) {
  const MensajeCola* m = ColaRed.Frente();
  if (!m) return;
  const vb::Integer origen = m->Origen;
  ColaRed.QuitaFrente();
  vb::step([&] { platform::fire(Hooks.RechazaMensajeRed, origen, Motivo); });
}

// A message at the front that the wait does not expect: the Administrador
// closes its sender; a Cliente, which hears only its Administrador, drops it.
// Returns whether the wait may look at the next message at once.
inline bool DescartaFrenteInesperado(bool Administrador) {
  if (Administrador) {
    RechazaFrente(QStringLiteral("Ha enviado un mensaje fuera de turno."));
    return false;
  }
  ColaRed.QuitaFrente();
  return true;
}
