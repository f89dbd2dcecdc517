#pragma once
// What every wait for a message of another computer does with a message at
// the front of ColaRed that it has no use for: the waits for a play, for the
// decision on a hand of many doubles and for the leader, and the network
// set-up's.

#include <QString>

#include "hook.h"
#include "hooks.h"
#include "reparto_state.h"
#include "vb.h"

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
