#include "dispone_mesa.h"

#include <QString>

#include "controles.h"
#include "cursores.h"
#include "disposicion_manos.h"
#include "events.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "player_state.h"
#include "primitivas.h"

namespace {

constexpr vb::Integer kCursorMano = 21;  // "ManoIndice"

void copiaIcono(platform::PictureBox& boton, const platform::Surface& hoja, int x, int y, int ancho, int alto) {
  platform::bitBlt(boton.surface(), 0, 0, ancho, alto, hoja, x, y, platform::RasterOp::SrcCopy);
}

const char* const kConsejos[] = {
    "",
    " Comenzar una partida ",
    " Personalizar ",
    " Normas de juego ",
    " Tutor de juego ",
    " Estadísticas ",
    " Marcador ",
    " Histórico de partidas ",
    " Ayuda de la aplicación ",
    " Salir de la aplicación ",
    " Mensajes en red ",
    " Colorear fichas ",
};

}  // namespace

void DisponeMesa() {
  VentanaMesa& mesa = Mesa();

  // 1. The screen, in whole pixels, but never below 800 x 600.
  AnchoVentana = vb::fit16(platform::screenWidth());
  AltoMesa = vb::fit16(platform::screenHeight());
  if (AnchoVentana < 800) AnchoVentana = 800;
  if (AltoMesa < 600) AltoMesa = 600;

  // 2, 3. The bar, the two frames on the table and the game-data panel.
  mesa.Pic_Botonera.move(AnchoVentana - 90, 0, 90, AltoMesa);
  mesa.Pic_BotoneraTutor.move(AnchoVentana - 170, AltoMesa - 68, 54, 54);
  mesa.Pic_BotoneraColorear.move(5, 5, 44, 44);
  mesa.Pic_DatosPartida.move(mesa.Pic_Botonera.left() - (PanelDatosDesplegado ? 221 : 10), 0, 231, 45);

  // 4, 5. The table area and the hands laid out on it.
  AnchoMesa = vb::fit16(AnchoVentana - mesa.Pic_Botonera.width());
  CentroMesaX = vb::cint(AnchoMesa / 2.0);
  CentroMesaY = vb::cint(AltoMesa / 2.0);
  CalculaDisposicionManos();

  // 6.
  DibujaMarcoRelieve(mesa.Pic_Botonera.surface());
  DibujaMarcoRelieve(mesa.Pic_BotoneraTutor.surface());
  DibujaMarcoRelieve(mesa.Pic_BotoneraColorear.surface());

  // 7. The bar's buttons, 60 px apart from the top; the chat button at the bottom.
  PosicionBotones.fill(0);
  for (int i : {1, 2, 3, 5, 6, 7, 8, 9}) {
    PosicionBotones(i) = vb::fit16(i < 4 ? 5 + 60 * (i - 1) : 5 + 60 * (i - 2));
    mesa.Pic_Boton(i).move(20, PosicionBotones(i), 48, 48);
  }
  mesa.Pic_Boton(10).move(20, AltoMesa - 41, 48, 36);

  // 8. "Continuar" centred in the gap between buttons 9 and 10.
  {
    const int t9 = mesa.Pic_Boton(9).top();
    const int t10 = mesa.Pic_Boton(10).top();
    const int alto = mesa.Pic_BotContinuar.height();
    mesa.Pic_BotContinuar.move(3, t9 + 50 + vb::cint((t10 - t9 - 50 - alto) / 2.0));
  }

  // 9.
  mesa.Pic_Boton(4).move(3, 3, 48, 48);
  mesa.Pic_Boton(11).move(3, 3, 40, 40);

  // 10 - 12. Icons, pointers and tips.
  for (int i = 1; i <= 10; ++i) {
    if (i <= 9) copiaIcono(mesa.Pic_Boton(i), mesa.Pic_BmpBoton, (i - 1) * 49, 0, 48, 48);
    PoneCursor(mesa.Pic_Boton(i), kCursorMano);
  }
  copiaIcono(mesa.Pic_Boton(10), mesa.Pic_BmpBoton, 441, 6, 48, 36);
  copiaIcono(mesa.Pic_Boton(11), mesa.Pic_BmpBoton, ColorearFichas ? 446 : 397, 54, 40, 40);
  for (int i = 1; i <= 11; ++i) mesa.Pic_Boton(i).setToolTip(QString::fromUtf8(kConsejos[i]));

  // 13. The analysis window starts in full; its reduced form sits at the bottom right of the table.
  AnalisisMinAncho = 105;
  AnalisisMinAlto = 30;
  AnalisisMinIzquierda = vb::fit16(mesa.Pic_Botonera.left() - AnalisisMinAncho);
  AnalisisMinArriba = vb::fit16(AltoMesa - 111);
  mesa.Pic_AnaBotMaxi.setVisible(false);
  AnalisisMaximizada = vb::True;
  copiaIcono(mesa.Pic_AnaBotCerrar, mesa.Pic_BmpVario, 0, 75, 19, 19);
  copiaIcono(mesa.Pic_AnaBotMini, mesa.Pic_BmpVario, 19, 75, 19, 19);
  copiaIcono(mesa.Pic_AnaBotMaxi, mesa.Pic_BmpVario, 38, 75, 19, 19);
  copiaIcono(mesa.Pic_AnaBotSitu, mesa.Pic_BmpVario, 57, 75, 19, 19);

  // 14. A jump button works only for a section that is written.
  for (int i = 71; i <= 73; ++i) {
    mesa.Pic_Pulsador(i).resize(88, 23);
    DibujaPulsador(mesa.Pic_Pulsador(i), vb::fit16(i), vb::False, 0, 0);
    mesa.Pic_Pulsador(i).setEnabled(mesa.Chk_AnaActivar(i).value() == 1);
    PoneCursor(mesa.Chk_AnaActivar(i), kCursorMano);
  }

  // 15. One pixel taller, so that the window lays its contents out.
  mesa.Pic_Analisis.setVisible(platform::ask(Hooks.DecideVentanaAnalisis, vb::False) != 0);
  mesa.Pic_Analisis.setHeight(mesa.Pic_Analisis.height() + 1);

  // 16.
  for (platform::PictureBox* boton :
       {&mesa.Pic_AnaBotCerrar, &mesa.Pic_AnaBotMaxi, &mesa.Pic_AnaBotMini, &mesa.Pic_AnaBotSitu}) {
    PoneCursor(*boton, kCursorMano);
  }

  // 17, 18. The cloth copy, and the deal grid centred on the table a little above the middle.
  mesa.Pic_Marmol.move(0, 0, AnchoVentana + 9, AltoMesa + 2);
  OrigenRepartoX = vb::cint((AnchoMesa - 259) / 2.0);
  OrigenRepartoY = vb::fit16(vb::cint((AltoMesa - 391) / 2.0) - 20);

  // 19. "Resto de fichas al azar": centred right of the south hand and below the grid's last row.
  {
    platform::PictureBox& pulsador = mesa.Pic_Pulsador(74);
    pulsador.resize(130, 23);
    DibujaPulsador(pulsador, 74, vb::False, 0, 0);
    const int b = OrigenRepartoY + 342;
    pulsador.move(ManoSurFin + vb::cint((AnchoMesa - ManoSurFin - pulsador.width()) / 2.0),
                  b + vb::cint((AltoMesa - b - 24) / 2.0));
  }

  // 20, 21.
  PoneCursor(mesa.Ima_FlechaIzq, kCursorMano);
  PoneCursor(mesa.Ima_FlechaDer, kCursorMano);
  EsperaJugadorLocal = vb::False;
  EsperaExtremo = vb::False;
  EsperaEleccionSalida = vb::False;
  ConsejoTutor = vb::False;
}

void DisponeMesaEnPantalla() {
  Mesa().move(0, 0, platform::screenWidth(), platform::screenHeight());
  DisponeMesa();
}
