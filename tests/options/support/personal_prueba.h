#pragma once
// The table and settings the personalisation dialog's tests open it on: the
// table window shown, four seats in Pairs with seat 4 played by hand and shown,
// no network, the data folder given.

#include <QString>

#include "drawing_state.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_state.h"
#include "mesa.h"
#include "mesa_prueba.h"
#include "opciones.h"
#include "records_state.h"
#include "reglas_partida.h"
#include "textos.h"

namespace prueba {

inline void PreparaPersonal(const QString& carpeta) {
  if (!Mesa().isLoaded()) Mesa().load();
  PreparaMesa();
  Mesa().show();
  ReiniciaHooks();
  InicializaTextos();
  ReglasParejas();
  CarpetaDatos = carpeta + "/";
  SaltoLinea = QStringLiteral("\r\n");
  CodigoPartida = CodigoSinPartida;
  NumeroJugadores = 4;
  CargaTextosOpciones();
  FijaLimitesParametros();
  for (int p = 1; p <= 4; ++p) {
    EstadoDelJugador(p) = 1;
    ControlDelJuego(p) = p == 4 ? 1 : 2;
    FichasDelJugador(p) = p == 4 ? 2 : 1;
  }
  JugarEnRed = vb::False;
}

}  // namespace prueba
