/*
 * Slides a tile across the table in straight steps. HallaIncrementosMovimiento derives the
 * per-step increments. MueveFicha copies Pic_Mover into Ima_Mover, redraws the origin beneath it
 * and steps it to the destination. MueveFichaMovil and AnimaFicha first size and draw Pic_Mover,
 * as a small face-down tile or as the play's tile shown on the line. AnimaJugadaAdelante and
 * AnimaRobo set the shared MovimientoDesde/Hasta values, then hide Ima_Mover and redraw where the
 * tile arrived.
 */
#include "animaciones.h"

#include <cmath>

#include "animacion_state.h"
#include "carro.h"
#include "clock.h"
#include "controls.h"
#include "dibujo_carro.h"
#include "dibujo_manos.h"
#include "disposicion_manos.h"
#include "espera.h"
#include "form.h"
#include "game_state.h"
#include "hojas.h"
#include "kit_state.h"
#include "layout_state.h"
#include "monton.h"
#include "primitivas.h"
#include "sonidos.h"
#include "table_state.h"
#include "tiles.h"
#include "ventana_mesa.h"

platform::ImageBox* Ima_Mover = nullptr;

namespace {

// Pixels per step on the longer axis; with the recorder on, the tile travels faster.
constexpr vb::Integer kPasoNormal = 12;
constexpr vb::Integer kPasoGrabadora = 20;

template <class T>
int sgn(T v) {
  // Gives -1, 0 or 1; MueveFicha compares these signs to catch a step that passes the destination.
  return (v > 0) - (v < 0);
}

void refrescaMesa() {
  if (FormMesa != nullptr) FormMesa->refresh();
}

// Fractional positions are rounded to the nearest pixel.
void colocaMovil(double x, double y) {
  if (Ima_Mover != nullptr) Ima_Mover->move(vb::cint(x), vb::cint(y));
}

void redibujaOrigen(vb::Integer Redibujo) {
  switch (Redibujo) {
    case 1: DibujaMano(JugadorEnTurno); break;
    case 2: DibujaFichasMesa(static_cast<vb::Integer>(NumeroJugada - 1)); break;
    case 3: DibujaMonton(vb::False); break;
    case 4: DibujaMano(Jugadas(NumeroJugada).Jugador); break;
    default: break;
  }
}

}  // namespace

void HallaIncrementosMovimiento(vb::Integer DesdeX, vb::Integer DesdeY, vb::Integer HastaX, vb::Integer HastaY,
                                vb::Integer Paso) {
  vb::step([&] {
    const double dx = static_cast<double>(DesdeX) - HastaX;
    const double dy = static_cast<double>(DesdeY) - HastaY;
    double ix = 0, iy = 0;
    if (dx != 0) {
      ix = sgn(dx) * static_cast<double>(Paso);
      // Example from (100,50) to (40,20) with Paso 12: dx is 60 and dy is 30, so ix is 12 and iy
      // is 30*12/60 = 6.
      iy = dy * Paso / std::abs(dx);
      // When the vertical distance is longer, both values are scaled so that |iy| equals Paso. For
      // dx 10, dy 40 and Paso 12, ix 12 and iy 48 are scaled by 0.25 to 3 and 12.
      if (std::abs(iy) > Paso) {
        const double escala = Paso / std::abs(iy);
        ix *= escala;
        iy *= escala;
      }
    } else {
      // A purely vertical move shorter than Paso is covered in a single step.
      iy = std::abs(dy) < Paso ? dy : sgn(dy) * static_cast<double>(Paso);
    }
    // Stored as floats in shared state, which MueveFicha's loop reads and may zero.
    IncrementoX = static_cast<float>(ix);
    IncrementoY = static_cast<float>(iy);
  });
}

void MueveFicha(vb::Integer ConSonido, vb::Integer Redibujo) {
  if (Ima_Mover == nullptr || Pic_Mover == nullptr) return;
  Pic_Mover->refresh();
  // The picture is refreshed first, so the image copies what was last drawn into it.
  Ima_Mover->setPicture(Pic_Mover->surface().image());
  Espera(30);

  // The tile hovers over its own place while that place is redrawn beneath it.
  colocaMovil(MovimientoDesdeX, MovimientoDesdeY);
  Ima_Mover->setVisible(true);
  refrescaMesa();
  if (ConSonido == 1) ReproduceSonido(1, SonidoMoverFicha);
  redibujaOrigen(Redibujo);
  Espera(90);
  // Cuts the pick-up sound short as the tile sets off.
  ReproduceSonido(1, SonidoFinMovimiento);

  // A move to the same place ends here and leaves the tile shown over its origin.
  if (MovimientoDesdeX == MovimientoHastaX && MovimientoDesdeY == MovimientoHastaY) return;
  HallaIncrementosMovimiento(MovimientoDesdeX, MovimientoDesdeY, MovimientoHastaX, MovimientoHastaY,
                             GrabadoraEncendida ? kPasoGrabadora : kPasoNormal);

  // Float positions keep the fractional steps of a slanted move.
  const float hastaX = MovimientoHastaX, hastaY = MovimientoHastaY;
  float x = MovimientoDesdeX, y = MovimientoDesdeY;
  while (x != hastaX || y != hastaY) {
    // The drawing of the step counts in its wait, so slow drawing does not slow the travel.
    BaseEspera = platform::msClock();
    // When one axis arrives, its increment is zeroed in shared state, so the other axis finishes
    // alone.
    if (x == hastaX) IncrementoX = 0;
    if (y == hastaY) IncrementoY = 0;
    x -= IncrementoX;
    y -= IncrementoY;
    // A step that reaches or passes the destination snaps to it, and this is what ends the loop.
    // Example: x 40, destination 34, increment 12 gives 28; sgn(-6) is not sgn(12), so x becomes
    // 34.
    if (sgn(x - hastaX) != sgn(IncrementoX)) x = hastaX;
    if (sgn(y - hastaY) != sgn(IncrementoY)) y = hastaY;
    colocaMovil(x, y);
    refrescaMesa();
    Espera(12);
  }
}

void MueveFichaMovil(vb::Integer Origen, vb::Integer Compuesta) {
  vb::Integer v = 0;
  vb::step([&] {
    // Boneyard sides 1 and 3, or a random deal, use a standing 25 by 49 tile; otherwise the tile
    // lies at 49 by 25. v passes this orientation to the back's drawing.
    const bool dePie = LadoMonton == 1 || LadoMonton == 3 || RepartiendoAlAzar;
    v = dePie ? 1 : 0;
    if (Pic_Mover != nullptr) Pic_Mover->move(MovimientoDesdeX, MovimientoDesdeY, dePie ? 25 : 49, dePie ? 49 : 25);
  });
  if (Compuesta == 0 && Pic_Mover != nullptr) {
    vb::step([] { Pic_Mover->surface().clear(); });
    vb::step([&] { DibujaContornoFicha(Pic_Mover->surface(), LadoMonton, 0, 0, v); });
  }
  vb::step([&] {
    // Origen 0, 1 and 2 map to Redibujo 2, 3 and 4. Origen is also passed as ConSonido, so only a
    // tile from the boneyard plays the pick-up sound.
    const vb::Integer redibujo = Origen == 0 ? 2 : Origen == 1 ? 3 : Origen == 2 ? 4 : 0;
    MueveFicha(Origen, redibujo);
  });
}

void AnimaFicha(vb::Integer Sentido) {
  if (Pic_Mover == nullptr) return;
  const vb::Integer n = NumeroJugada;
  RectanguloCarro r;
  Jugada j;
  // If reading the play or its place fails, nothing is drawn or moved.
  if (!vb::step([&] {
        r = RectangulosCarro(n);
        j = Jugadas(n);
      }))
    return;
  vb::step([&] { Pic_Mover->move(MovimientoDesdeX, MovimientoDesdeY, r.Ancho, r.Alto); });
  vb::step([&] {
    if (Ima_Mover != nullptr) Ima_Mover->move(MovimientoDesdeX, MovimientoDesdeY, r.Ancho, r.Alto);
  });
  platform::Surface& s = Pic_Mover->surface();
  vb::step([&] { s.clear(); });
  // Copies the blank tile from column BlancoX of Pic_Fichas at the line's size. The faces are then
  // placed relative to the tile's top-left corner.
  vb::step([&] { DibujaEnmascarado(s, 0, 0, r.Ancho, r.Alto, Pic_Fichas, r.BlancoX, 0, r.BlancoX, 100); });
  // Turned and bordered as the line of play shows it.
  vb::step([&] { DibujaCara(s, j.ValorA, r.Cara1X - r.X, r.Cara1Y - r.Y, r.Vertical); });
  vb::step([&] { DibujaCara(s, j.ValorB, r.Cara2X - r.X, r.Cara2Y - r.Y, r.Vertical); });
  // Sentido also serves as ConSonido and Redibujo. Value 1 plays the pick-up sound and redraws
  // JugadorEnTurno's hand; value 2 redraws the line up to the previous play.
  vb::step([&] { MueveFicha(Sentido, Sentido); });
}

void AnimaJugadaAdelante() {
  const vb::Integer n = NumeroJugada;
  // The line as laid out up to this play: the recorder steps forward over the
  // places of a longer line, and a line may be laid again when it grows.
  vb::step([&] { CalculaPosicionesCarro(n); });
  const Jugada j = Jugadas(n);
  const RectanguloCarro r = RectangulosCarro(n);
  MovimientoHastaX = r.X;
  MovimientoHastaY = r.Y;
  // The tile's slot in the seat's hand gives the start point, through PuntoX and PuntoY.
  const vb::Integer hueco = BuscaFichaMano(j.ValorA, j.ValorB, j.Jugador);
  HallaPosicionFicha(j.Jugador, hueco);
  MovimientoDesdeX = PuntoX;
  MovimientoDesdeY = PuntoY;
  AnimaFicha(1);
  if (Ima_Mover != nullptr) Ima_Mover->setVisible(false);
  DibujaFichasMesa(n);
  // The lead lands silently; the caller goes on when the sound has ended.
  if (n > 1) ReproduceSonido(0, SonidoFichaColocada);
}

void AnimaRobo() {
  const Jugada j = Jugadas(NumeroJugada);
  // The drawn tile starts from the boneyard place indexed by the tile count kept in the play.
  const PosicionMonton desde = PosicionesMonton(j.FichasEnMonton);
  MovimientoDesdeX = desde.X;
  MovimientoDesdeY = desde.Y;
  switch (j.Jugador) {
    case 1:
      // The west seat's x is 0 when it holds exactly two tiles, and 23 otherwise.
      MovimientoHastaX = FichasDelJugador(1) == 2 ? 0 : 23;
      MovimientoHastaY = ManoOesteFin;
      break;
    case 2:
      MovimientoHastaX = ManoNorteFin;
      MovimientoHastaY = FichasDelJugador(2) == 2 ? 0 : 23;
      break;
    case 3:
      MovimientoHastaX = ManoEsteBorde;
      MovimientoHastaY = ManoEsteFin;
      break;
    case 4:
      MovimientoHastaX = ManoSurFin;
      MovimientoHastaY = ManoSurBorde;
      break;
    default:
      break;
  }
  const vb::Integer v = LadoMonton == 1 || LadoMonton == 3 ? 1 : 0;

  if (!GrabadoraEncendida && FormMesa != nullptr) {
    platform::Surface& mesa = FormMesa->surface();
    DibujaContornoFicha(mesa, LadoMonton, MovimientoDesdeX, MovimientoDesdeY, v);
    for (int vez = 1; vez <= 2; ++vez) {
      // Two blinks: the back is erased for 140 ms and redrawn for 220 ms. AnchoArea and AltoArea
      // hold the size of the back just drawn.
      BorraZonaMesa(MovimientoDesdeX, MovimientoDesdeY, AnchoArea, AltoArea);
      refrescaMesa();
      Espera(140);
      DibujaContornoFicha(mesa, LadoMonton, MovimientoDesdeX, MovimientoDesdeY, v);
      refrescaMesa();
      Espera(220);
    }
  }

  // Origen 1 plays the sound, redraws the boneyard face down and draws a fresh back into
  // Pic_Mover.
  MueveFichaMovil(1, 0);
  if (Ima_Mover != nullptr) Ima_Mover->setVisible(false);
  DibujaMano(j.Jugador);
  ReproduceSonido(0, SonidoMoverFicha);
}
