#include "eleccion_extremo.h"

#include <QImage>

#include "espera.h"
#include "events.h"
#include "partida.h"
#include "game_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "records_state.h"
#include "sonidos.h"
#include "ventana_analisis.h"

// The arrow pictures are compiled into this static library; naming them here
// keeps the linker from dropping them. Must stay outside any namespace.
static void registraFlechas() { Q_INIT_RESOURCE(flechas); }

namespace {

constexpr int kFlecha = 32;
constexpr int kPunteroReloj = 11;
vb::Integer ladoElegido = 1;  // the end the last arrow clicked chose

void MuestraFlechas(VentanaMesa& mesa, bool visibles) {
  mesa.Ima_FlechaDer.setVisible(visibles);
  mesa.Ima_FlechaIzq.setVisible(visibles);
}

void Coloca(platform::ImageBox& flecha, int extremo) {
  const int x = ExtremoRamaX(extremo), y = ExtremoRamaY(extremo);
  switch (SentidoRama(extremo)) {
    case 1: flecha.move(x - 34, y + 7); break;
    case 2: flecha.move(x + 9, y - 34); break;
    case 3: flecha.move(x + 2, y + 7); break;
    case 4: flecha.move(x + 9, y + 2); break;
    default: break;
  }
}

}  // namespace

void ColocaFlechasExtremos() {
  VentanaMesa& mesa = Mesa();
  Coloca(mesa.Ima_FlechaDer, 1);
  Coloca(mesa.Ima_FlechaIzq, 2);
  mesa.Ima_FlechaDer.setPicture(mesa.Ima_Flechas(SentidoRama(1)).picture());
  mesa.Ima_FlechaIzq.setPicture(mesa.Ima_Flechas(SentidoRama(2)).picture());
}

vb::Integer EsperaEleccionExtremo() {
  VentanaMesa& mesa = Mesa();
  mesa.setPointer(0);
  ladoElegido = 1;
  EsperaExtremo = vb::True;
  ColocaFlechasExtremos();
  for (int vez = 1; vez <= 2; ++vez) {
    MuestraFlechas(mesa, false);
    mesa.refresh();
    Espera(180);
    MuestraFlechas(mesa, true);
    mesa.refresh();
    ReproduceSonido(0, SonidoTic);
    Espera(360);
  }
  if (AnalisisMaximizada) {
    SituaVentanaAnalisis();
    mesa.Pic_Analisis.move(AnalisisIzquierda, AnalisisArriba, AnalisisAncho, AnalisisAlto);
  }
  try {
    while (EsperaExtremo) ProcesaEventosDeEspera([] { platform::waitForEvents(); });
  } catch (...) {
    // The match loop was abandoned: its arrows go with it.
    MuestraFlechas(mesa, false);
    throw;
  }
  mesa.setPointer(kPunteroReloj);
  MuestraFlechas(mesa, false);
  return ladoElegido;
}

void Ima_FlechaDer_Click() {
  if (!EsperaExtremo) return;
  ladoElegido = 1;
  EsperaExtremo = vb::False;
}

void Ima_FlechaIzq_Click() {
  if (!EsperaExtremo) return;
  ladoElegido = 2;
  EsperaExtremo = vb::False;
}

void PreparaFlechas(VentanaMesa& mesa) {
  registraFlechas();
  // Kept with their transparency, so only the arrow shows over the cloth.
  const QImage hoja(QStringLiteral(":/sheets/Flechas.png"));
  for (int i = 1; i <= 4; ++i) {
    if (!hoja.isNull()) mesa.Ima_Flechas(i).setPicture(hoja.copy((i - 1) * kFlecha, 0, kFlecha, kFlecha));
  }
  mesa.Ima_FlechaDer.onClick = Ima_FlechaDer_Click;
  mesa.Ima_FlechaIzq.onClick = Ima_FlechaIzq_Click;
}
