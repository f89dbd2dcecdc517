#include "refresca_mesa.h"

#include "carro.h"
#include "dibujo_carro.h"
#include "dibujo_manos.h"
#include "drawing_state.h"
#include "game_state.h"
#include "hooks.h"
#include "mesa.h"
#include "monton.h"
#include "panel_datos.h"
#include "settings.h"
#include "tanteo.h"
#include "ventana_analisis.h"

bool GrabadoraDisponible() { return static_cast<bool>(Hooks.DibujaGrabadora); }

void RefrescaMesa() {
  VentanaMesa& mesa = Mesa();
  if (ManoEnCurso) {
    const auto k = static_cast<vb::Integer>(NumeroJugada - 1);
    CalculaPosicionesCarro(k);
    DibujaFichasMesa(k);
    // Each hand would draw every label again; the last hand drawn draws them for all.
    vb::Integer ultimo = 0;
    for (vb::Integer p = 1; p <= 4; ++p)
      if (EstadoDelJugador(p) == 1) ultimo = p;
    for (vb::Integer p = 1; p <= 4; ++p) {
      if (EstadoDelJugador(p) != 1) continue;
      if (p == ultimo) {
        DibujaMano(p);
      } else {
        DibujaManoSinRotulos(p);
      }
    }
    if (FichasEnMonton > 0) DibujaMonton(vb::False);
  }
  // A finished hand waiting for "Continuar" stays as its end showed it: the
  // whole line of play, every hand and the boneyard face up, and the recorder.
  const bool terminada = !ManoEnCurso && ManoFinalizada && PartidaEnCurso && NumeroJugada >= 1;
  if (terminada) {
    CalculaPosicionesCarro(NumeroJugada);
    DibujaFichasMesa(NumeroJugada);
    for (vb::Integer p = 1; p <= 4; ++p) {
      const vb::Integer antes = FichasDelJugador(p);
      FichasDelJugador(p) = 2;
      vb::step([p] { DibujaMano(p); });
      FichasDelJugador(p) = antes;
    }
    if (FichasEnMonton > 0) DibujaMonton(vb::True);
  }
  mesa.Pic_Grabadora.setVisible(NumeroJugada > 1 && (ManoEnCurso || terminada) && !JugarEnRed &&
                                GrabadoraDisponible());
  ModoGrabadora = 2;
  platform::fire(Hooks.DibujaGrabadora);
  DibujaDatosPartida();
  MuestraVentanaAnalisisRedibujada();
  // A redraw from a window closed while the user chooses an end (the history,
  // a new cloth) keeps that choice's arrows: nothing else can end its wait.
  if (!EsperaExtremo) {
    mesa.Ima_FlechaIzq.setVisible(false);
    mesa.Ima_FlechaDer.setVisible(false);
  }
  DibujaTanteo();
  mesa.Pic_BotoneraColorear.setVisible(MostrarBotonColorearFichas != 0);
}
