#include "muestra_jugada.h"

#include "animaciones.h"
#include "carro.h"
#include "dibujo_carro.h"
#include "dibujo_manos.h"
#include "disposicion_manos.h"
#include "espera.h"
#include "game_state.h"
#include "hojas.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "refresca_mesa.h"
#include "tiles.h"

namespace {

constexpr int kIcono = 32;

// The pointing hand of the seat in turn over slot Hueco, three times.
void SenalaFicha(vb::Integer Hueco) {
  VentanaMesa& mesa = Mesa();
  HallaPosicionIndicador(Hueco);
  const int x = PosicionIndicadorX, y = PosicionIndicadorY;
  const int celda = (JugadorEnTurno - 1) * kIcono;
  for (int vez = 1; vez <= 3; ++vez) {
    DibujaEnmascarado(mesa.surface(), x, y, kIcono, kIcono, Pic_BmpVario, celda, 0, celda, kIcono);
    mesa.refresh();
    Espera(135);
    DibujaMano(JugadorEnTurno);
    Espera(105);
  }
}

}  // namespace

void SenalaJugada(const Movimiento& M) {
  vb::Integer hueco = 0;
  vb::step([&] { hueco = BuscaFichaMano(M.A, M.B, JugadorEnTurno); });
  if (IndicadorDePensada && !FichaPulsada && !SinAnimaciones) vb::step([&] { SenalaFicha(hueco); });
}

// The place on the line reads only the play records, so it may follow AplicaJugada.
void MuestraJugada(const Movimiento&) {
  vb::step([] { CalculaPosicionesCarro(NumeroJugada); });
  if (SinAnimaciones) {
    // Laid where it goes, at once.
    vb::step([] {
      DibujaMano(Jugadas(NumeroJugada).Jugador);
      DibujaFichasMesa(NumeroJugada);
    });
    return;
  }
  vb::step([] { AnimaJugadaAdelante(); });
  if (!JugarEnRed && GrabadoraDisponible()) vb::step([] { Mesa().Pic_Grabadora.setVisible(true); });
}
