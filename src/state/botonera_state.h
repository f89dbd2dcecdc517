#pragma once
// What the option dialogs leave for the button bar to act on when they close,
// and whether the Administrador still waits for its Clientes.

#include <QString>

#include <functional>

#include "vb.h"

// Reload the match of CodigoRestauracion.
extern vb::Boolean RecargarPartida;
// Set up network play.
extern vb::Boolean ConectarRed;
// Start a new match.
extern vb::Boolean ComenzarNuevaPartida;
// What a dialog's exit decided that leaves the network match in play: it
// changes the settings and sets the flags above once every play the other
// computers sent has been taken. Empty: nothing of the kind.
extern std::function<void()> SalidaDeLaRed;
// The match that was being played before network play began; 12 characters.
extern QString CodigoRestauracion;
// The Administrador waits for its remote seats to connect.
extern vb::Boolean EsperaConexiones;

void ReiniciaEstadoBotonera();
