/*
 * Edits hands on the table with the mouse: the manual deal from the grid of undealt tiles, the
 * random deal of the rest, reordering a tile within its own hand, turning a tile end for end, and
 * swapping tiles between hands. The state is shared with the drawing code. FichaMarcadaReparto
 * (1..28) is the selection on the grid, and FichasPorRepartir(higher, lower) tells which tiles are
 * still on it. In Manos(seat, slot, c), c 1 and 2 are the faces, c 3 is the slot's state, and 9
 * marks an empty slot. FichasEnMano counts each hand. A press starts a drag shown by Pic_Mover,
 * moves call the Arrastra procedures and a release calls the Suelta ones. ReparteRestantesAlAzar
 * drives the same path by calling Form_MouseDown and Form_MouseMove itself.
 */
#include "edicion_manos.h"

#include <algorithm>
#include <utility>

#include "animacion_state.h"
#include "animaciones.h"
#include "controles.h"
#include "cursores.h"
#include "dibujo_manos.h"
#include "disposicion_manos.h"
#include "drawing_state.h"
#include "game_state.h"
#include "identificadores.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mensajes.h"
#include "mesa.h"
#include "clock.h"
#include "primitivas.h"
#include "puntero_state.h"
#include "raton_mesa.h"
#include "rejilla_reparto.h"
#include "reparto_state.h"
#include "sonidos.h"
#include "table_state.h"
#include "tiles.h"
#include "ventana_analisis.h"

// The tile the random deal is placing, added to the selection by CogeDeRejilla while
// RepartiendoAlAzar is set.
vb::Integer FichaAlAzar = 0;
// The grid cell under a point, as left by HallaFilyCol. 9 in either one means no cell: outside the
// grid or in the gap between cells.
vb::Integer FilaReparto = 9;
vb::Integer ColumnaReparto = 9;
// The slot of JugadorOrigen picked up by CogeFicha, read by the swap when the tile is dropped.
vb::Integer HuecoOrigen = 0;
// Where the last swap ended. When the drop found no valid tile these are the origin seat and slot,
// so both redraws stay valid.
vb::Integer JugadorDestino = 0;
vb::Integer HuecoDestino = 0;

namespace {

// Each cell holds a tile 25 pixels wide and 49 tall (offsets 0..24 and 0..48). The rest of each
// step is gap.
constexpr int kPasoX = 39, kPasoY = 57;  // from one grid cell to the next
// Seven cells each way: 6 × 39 + 25 = 259 and 6 × 57 + 49 = 391.
constexpr int kAnchoRejilla = 259, kAltoRejilla = 391;

// The number of tiles in the current grid drag. It sizes Pic_Mover and is checked against a hand's
// room.
vb::Integer FichasArrastradas = 0;
// The state (c 3) of the slot picked up while ordering. SueltaOrdenando restores it onto the slot
// where the tile lands.
vb::Integer EstadoHuecoArrastre = 0;

int Marcadas() {
  int n = 0;
  for (vb::Integer t = 1; t <= 28; ++t) n += FichaMarcadaReparto(t) ? 1 : 0;
  return n;
}

void DesmarcaTodas() {
  for (vb::Integer t = 0; t <= 28; ++t) FichaMarcadaReparto(t) = vb::False;
}

// The selected tiles side by side, standing, in the order of their numbers.
void ComponeArrastradas(int X, int Y) {
  VentanaMesa& mesa = Mesa();
  mesa.Pic_Mover.move(X, Y, 25 * std::max<int>(FichasArrastradas, 1), 49);
  platform::Surface& s = mesa.Pic_Mover.surface();
  s.clear();
  int x = 0;
  for (vb::Integer t = 1; t <= 28; ++t) {
    if (!FichaMarcadaReparto(t)) continue;
    DibujaFichaPequena(s, HallaCaraMayor(t), HallaCaraMenor(t), vb::fit16(x), 0, 2, vb::False);
    x += 25;
  }
  s.changed();
}

// The most tiles any taking-part seat still has room for.
int MayorHueco() {
  int mayor = 0;
  for (vb::Integer p = 1; p <= 4; ++p) {
    if (EstadoDelJugador(p) == 1) mayor = std::max(mayor, FichasPorJugador - FichasEnMano(p));
  }
  return mayor;
}

// Picks grid tiles at the press point: Ctrl alone edits the selection.
vb::Boolean CogeDeRejilla(int Shift) {
  VentanaMesa& mesa = Mesa();
  // The current selection is counted first, so that the Ctrl limit check sees it.
  FichasArrastradas = vb::fit16(Marcadas());
  HallaFilyCol(PulsacionX, PulsacionY);
  if (FilaReparto == 9 || ColumnaReparto == 9) return vb::True;
  const vb::Integer k = HallaIndiceFicha(FilaReparto, ColumnaReparto);
  if (Shift == 2) {
    // Only adding a tile is limited. Ctrl on a tile that is already marked always unmarks it, and
    // no drag starts.
    if (!FichaMarcadaReparto(k) && FichasArrastradas >= FichasPorJugador) {
      MuestraMensaje(QStringLiteral("Reparto manual de fichas"),
                     QStringLiteral("Está intentando seleccionar más fichas de las permitidas por jugador (") +
                         QString::number(FichasPorJugador) + QStringLiteral(" como máximo)."),
                     2, kBotonesSalir, 2153);
      return vb::True;
    }
    FichaMarcadaReparto(k) = FichaMarcadaReparto(k) ? vb::False : vb::True;
    DibujaFichasReparto(vb::False);
    ReproduceSonido(1, SonidoPulsar);
    return vb::False;
  }
  ReproduceSonido(1, SonidoRepartoManual);
  // Pressing an unmarked tile replaces the selection with that tile alone. Pressing a marked one
  // drags the whole selection.
  if (!FichaMarcadaReparto(k)) {
    DesmarcaTodas();
    FichaMarcadaReparto(k) = vb::True;
    FichasArrastradas = 1;
  }
  if (RepartiendoAlAzar && FichaAlAzar >= 1 && FichaAlAzar <= 28) FichaMarcadaReparto(FichaAlAzar) = vb::True;
  FichasArrastradas = vb::fit16(Marcadas());
  ArrastrandoReparto = vb::True;
  // During the random deal the picture sits at the press point itself. A user's press offsets it
  // by (-15, -36).
  if (RepartiendoAlAzar) {
    ComponeArrastradas(PulsacionX, PulsacionY);
  } else {
    ComponeArrastradas(PulsacionX - 15, PulsacionY - 36);
  }
  mesa.Pic_Mover.setVisible(true);
  mesa.Pic_Mover.refresh();
  DibujaFichasReparto(vb::False);
  return vb::False;
}

// A press on a dealt tile sends it back to its grid cell.
void DevuelveARejilla() {
  // A slot in state 9 is empty, so a press there does nothing.
  const vb::Integer j = JugadorBajoRaton, s = FichaBajoRaton;
  if (j < 1 || j > 4 || s < 1 || Manos(j, s, 3) == 9) return;
  const vb::Integer a = Manos(j, s, 1), b = Manos(j, s, 2);
  Manos(j, s, 3) = 9;
  FichasEnMano(j) = vb::fit16(FichasEnMano(j) - 1);
  DibujaMano(j);
  // The grid entry is keyed by (higher face, lower face), matching FichasPorRepartir's use
  // elsewhere.
  FichasPorRepartir(std::max(a, b), std::min(a, b)) = vb::True;
  DibujaFichasReparto(vb::False);
  ReproduceSonido(1, SonidoMoverFicha);
}

}  // namespace

// Example: dx 100 gives column 100 / 39 = 2, and 100 ≤ 78 + 24, so it is inside. dx 105 falls in
// the gap, giving 9. dy 170 gives row 2, but 170 > 114 + 48, so row 9.
void HallaFilyCol(vb::Integer X, vb::Integer Y) {
  const int dx = X - OrigenRepartoX, dy = Y - OrigenRepartoY;
  if (dx < 0 || dy < 0 || dx > kAnchoRejilla || dy > kAltoRejilla) {
    FilaReparto = 9;
    ColumnaReparto = 9;
    return;
  }
  FilaReparto = vb::fit16(dy / kPasoY);
  if (dy > kPasoY * FilaReparto + 48) FilaReparto = 9;
  ColumnaReparto = vb::fit16(dx / kPasoX);
  if (dx > kPasoX * ColumnaReparto + 24) ColumnaReparto = 9;
}

// The cursor shape set by the hover decides the action: the open hand over the grid picks tiles,
// and the green hand over a dealt tile sends it back.
vb::Boolean PulsaRepartoManual(int Shift) {
  if (CursorActual == CursorManoAbierta) return CogeDeRejilla(Shift);
  if (CursorActual == CursorManoVerde) DevuelveARejilla();
  return vb::False;
}

// The tiles are placed as soon as the pointer passes over a taking-part seat with room for all of
// them; no release is needed. Example: 7 per player, a hand of 5 and 3 tiles dragged gives 8 > 7,
// so the picture only follows the pointer.
void ArrastraReparto(int X, int Y) {
  VentanaMesa& mesa = Mesa();
  mesa.Pic_Mover.move(X - 19, Y - 43);
  HallaJugadorYFicha(vb::fit16(X), vb::fit16(Y), vb::False);
  const vb::Integer j = JugadorBajoRaton;
  if (j < 1 || j > 4 || EstadoDelJugador(j) != 1 || FichasEnMano(j) + FichasArrastradas > FichasPorJugador) return;
  for (vb::Integer t = 1; t <= 28; ++t) {
    if (!FichaMarcadaReparto(t)) continue;
    FichasEnMano(j) = vb::fit16(FichasEnMano(j) + 1);
    // Each marked tile fills the first empty slot of the hand, with state 0.
    for (vb::Integer s = 1; s <= FichasPorJugador; ++s) {
      if (Manos(j, s, 3) != 9) continue;
      Manos(j, s, 1) = HallaCaraMayor(t);
      Manos(j, s, 2) = HallaCaraMenor(t);
      Manos(j, s, 3) = 0;
      break;
    }
    FichasPorRepartir(HallaCaraMayor(t), HallaCaraMenor(t)) = vb::False;
  }
  mesa.Pic_Mover.setVisible(false);
  mesa.Ima_Mover.setVisible(false);
  DibujaMano(j);
  ReproduceSonido(RepartiendoAlAzar ? 0 : 1, SonidoMoverFicha);
  DesmarcaTodas();
  ArrastrandoReparto = vb::False;
  PoneCursor(mesa, 0);
  CursorActual = 0;
}

// Reached only when the drag never passed over a hand with room. It cancels: FichasPorRepartir is
// untouched, so the tiles stay on the grid.
void SueltaReparto(int /*X*/, int /*Y*/) {
  ArrastrandoReparto = vb::False;
  Mesa().Pic_Mover.setVisible(false);
  DesmarcaTodas();
  FichasArrastradas = 0;
  DibujaFichasReparto(vb::False);
  ReproduceSonido(0, SonidoMoverFicha);
}

void ReparteRestantesAlAzar() {
  VentanaMesa& mesa = Mesa();
  // The flag holds for the whole deal. It makes CogeDeRejilla add FichaAlAzar to the selection and
  // keeps button 74 from restarting the deal.
  RepartiendoAlAzar = vb::True;
  const int total = FichasPorJugador * NumeroJugadores;
  auto repartidas = [] {
    int n = 0;
    for (vb::Integer p = 1; p <= 4; ++p) n += FichasEnMano(p);
    return n;
  };
  // The loop stops when every taking-part hand is full, or when no such seat has room.
  while (repartidas() != total && MayorHueco() > 0) {
    vb::Integer t;
    do {
      t = vb::fit16(static_cast<int>(platform::rnd() * 28) + 1);
    } while (!FichasPorRepartir(HallaCaraMayor(t), HallaCaraMenor(t)));
    FichaAlAzar = t;
    // The column is the lower face and the row the higher one. A 5-2 tile is pressed at
    // (OrigenRepartoX + 78, OrigenRepartoY + 285).
    MovimientoDesdeX = vb::fit16(OrigenRepartoX + kPasoX * HallaCaraMenor(t));
    MovimientoDesdeY = vb::fit16(OrigenRepartoY + kPasoY * HallaCaraMayor(t));
    CursorActual = CursorManoAbierta;
    // With the open-hand cursor set, this press runs CogeDeRejilla as a user's press would.
    Form_MouseDown(1, 0, MovimientoDesdeX, MovimientoDesdeY);
    // A selection larger than any hand's room would be pressed for ever: the tile goes alone.
    if (FichasArrastradas > MayorHueco()) {
      DesmarcaTodas();
      FichaMarcadaReparto(t) = vb::True;
      FichasArrastradas = 1;
      ComponeArrastradas(MovimientoDesdeX, MovimientoDesdeY);
      DibujaFichasReparto(vb::False);
    }
    vb::Integer p;
    // A random seat that takes part and still has room.
    do {
      p = vb::fit16(static_cast<int>(platform::rnd() * 4) + 1);
    } while (!(EstadoDelJugador(p) == 1 && FichasEnMano(p) < FichasPorJugador));
    vb::Integer s = 1;
    while (s < FichasPorJugador && Manos(p, s, 3) != 9) ++s;
    HallaPosicionFicha(p, s);
    MovimientoHastaX = PuntoX;
    MovimientoHastaY = PuntoY;
    mesa.Pic_Mover.setVisible(false);
    MueveFichaMovil(0, 1);
    // The move to the target point lets the drag's move handling put the tiles into that hand, as
    // in a user's drag.
    Form_MouseMove(0, 0, MovimientoHastaX, MovimientoHastaY);
  }
  RepartiendoAlAzar = vb::False;
}

void Pic_Pulsador74_MouseDown() {
  // Only during a manual deal, and never while a random deal is already running. The button shows
  // pressed for the whole deal.
  if (!RepartiendoManual || RepartiendoAlAzar) return;
  platform::PictureBox& boton = Mesa().Pic_Pulsador(74);
  DibujaPulsador(boton, 74, vb::True, 1, 0);
  ReparteRestantesAlAzar();
  DibujaPulsador(boton, 74, vb::False, 1, 0);
}

void CogeFicha() {
  VentanaMesa& mesa = Mesa();
  const vb::Integer j = JugadorBajoRaton, h = FichaBajoRaton;
  if (j < 1 || j > 4 || h < 1) return;
  FichaCogidaOrdenando = OrdenandoFichas;
  FichaCogidaIntercambiando = IntercambiandoFichas;
  HuecoArrastre = h;
  JugadorOrigen = j;
  HuecoOrigen = h;
  platform::Surface& s = mesa.Pic_Mover.surface();
  s.clear();
  // Seat 1's picture sits at the left edge. For the other seats it is placed relative to the press
  // point.
  if (j == 1) {
    mesa.Pic_Mover.move(0, PulsacionY - 34);
  } else {
    mesa.Pic_Mover.move(PulsacionX - 9, PulsacionY - 36);
  }
  DibujaFichaPequena(s, Manos(j, h, 1), Manos(j, h, 2), 0, 0, j, Manos(j, h, 3) == 1 ? vb::True : vb::False);
  s.changed();
  // While ordering, the slot is shown in state 1 (picked up). Its real state waits in
  // EstadoHuecoArrastre until the drop.
  if (OrdenandoFichas) {
    EstadoHuecoArrastre = Manos(j, h, 3);
    Manos(j, h, 3) = 1;
  }
  DibujaMano(j);
  ReproduceSonido(1, SonidoRepartoManual);
  // A swap shows the picture at once. Otherwise a move at the press point lets the move handling
  // place it.
  if (FichaCogidaIntercambiando) {
    mesa.Pic_Mover.setVisible(true);
  } else {
    Form_MouseMove(0, 0, PulsacionX, PulsacionY);
  }
}

void ArrastraOrdenando(int X, int Y) {
  VentanaMesa& mesa = Mesa();
  OrigenX = vb::fit16(X);
  OrigenY = vb::fit16(Y);
  int x = 0, y = 0;
  switch (JugadorOrigen) {
    case 1:
      // Each case clamps the picture to its own hand's strip: seats 1 and 3 move vertically, seat
      // 2 horizontally, and seat 4 by whether its tiles stand (ManoDePie). OrigenX and OrigenY are
      // shared globals, so they are overwritten here.
      OrigenY = vb::fit16(std::min<int>(std::max<int>(OrigenY, ManoOesteInicio + 14), ManoOesteFin - 34));
      x = 0;
      y = OrigenY - 14;
      break;
    case 2:
      OrigenY = 36;
      OrigenX = vb::fit16(std::max<int>(std::min<int>(OrigenX, ManoNorteFin - 39), ManoNorteInicio + 9));
      x = OrigenX - 9;
      y = 0;
      break;
    case 3:
      OrigenY = vb::fit16(std::min<int>(std::max<int>(OrigenY, ManoEsteInicio + 14), ManoEsteFin - 34));
      OrigenX = ManoEsteBorde;
      x = ManoEsteBorde;
      y = OrigenY - 14;
      break;
    default:
      if (ManoDePie(4)) {
        OrigenX = vb::fit16(std::min<int>(std::max<int>(OrigenX, ManoSurInicio + 13), ManoSurFin - 16));
        OrigenY = vb::fit16(std::min<int>(std::max<int>(OrigenY, ManoSurBorde + 36), AltoMesa - 13));
      } else {
        OrigenY = vb::fit16(AltoMesa - 13);
        OrigenX = vb::fit16(std::max<int>(std::min<int>(OrigenX, ManoSurFin - 31), ManoSurInicio + 9));
      }
      x = OrigenX - 9;
      y = OrigenY - 36;
      break;
  }
  mesa.Pic_Mover.move(x, y);
  if (!mesa.Pic_Mover.visible()) mesa.Pic_Mover.setVisible(true);
}

void SueltaOrdenando(int /*X*/, int /*Y*/) {
  VentanaMesa& mesa = Mesa();
  mesa.Pic_Mover.setVisible(false);
  const int L = mesa.Pic_Mover.left(), T = mesa.Pic_Mover.top();
  // A second probe, at a point inside the dropped picture whose offset depends on the seat, finds
  // the slot under the tile rather than under its corner.
  HallaJugadorYFicha(vb::fit16(L), vb::fit16(T), vb::False);
  vb::Integer j = JugadorBajoRaton;
  switch (j) {
    case 1: HallaJugadorYFicha(vb::fit16(L), vb::fit16(T + 29), vb::False); break;
    case 2: HallaJugadorYFicha(vb::fit16(L + 29), vb::fit16(T), vb::False); break;
    case 3: HallaJugadorYFicha(vb::fit16(L), vb::fit16(T + 29), vb::False); break;
    case 4:
      if (ManoDePie(4)) {
        HallaJugadorYFicha(vb::fit16(L + 25), vb::fit16(T + 29), vb::False);
      } else {
        HallaJugadorYFicha(vb::fit16(L + 29), vb::fit16(T + 29), vb::False);
      }
      break;
    default: break;
  }
  const vb::Integer h = HuecoArrastre;
  vb::Integer t = FichaBajoRaton;
  // The tile never leaves its own hand: a drop found elsewhere puts it back.
  if (j != JugadorOrigen || JugadorBajoRaton != JugadorOrigen) {
    j = JugadorOrigen;
    t = h;
  }
  const vb::Integer n = HuecosMano(j);
  if (t < 1) t = 1;
  if (t > n) t = n;
  if (t != h) {
    const vb::Integer a = Manos(j, h, 1), b = Manos(j, h, 2);
    // The move removes the tile from slot h by shifting the later slots left, states included,
    // then opens slot t by shifting right.
    for (vb::Integer k = h; k <= n - 1; ++k) {
      for (int c = 1; c <= 3; ++c) Manos(j, k, c) = Manos(j, k + 1, c);
    }
    // Example: n 7, h 2, dropped on slot 5. After the removal the old 5th tile is at slot 4, so t
    // becomes 4 and the tile lands just before it. With AlFinalDeLaMano it lands after it.
    if (t > h && !AlFinalDeLaMano) t = vb::fit16(t - 1);
    for (vb::Integer k = vb::fit16(n - 1); k >= t; --k) {
      for (int c = 1; c <= 3; ++c) Manos(j, k + 1, c) = Manos(j, k, c);
    }
    Manos(j, t, 1) = a;
    Manos(j, t, 2) = b;
  }
  // Runs even when t equals h, so the state saved at the pick-up is always put back.
  Manos(j, t, 3) = EstadoHuecoArrastre;
  FichaCogidaOrdenando = vb::False;
  DibujaMano(j);
  ReproduceSonido(1, SonidoMoverFicha);
}

void GiraFicha() {
  const vb::Integer j = JugadorBajoRaton, s = FichaBajoRaton;
  if (j < 1 || j > 4 || s < 1) return;
  // Swapping the two faces turns the tile end for end.
  std::swap(Manos(j, s, 1), Manos(j, s, 2));
  DibujaMano(j);
  ReproduceSonido(1, SonidoMoverFicha);
}

void ArrastraIntercambiando(int X, int Y) {
  VentanaMesa& mesa = Mesa();
  // Seats 2 and 4 use one offset for the picture, and seats 1 and 3 another.
  if (JugadorOrigen == 2 || JugadorOrigen == 4) {
    mesa.Pic_Mover.move(X - 7, Y - 45);
  } else {
    mesa.Pic_Mover.move(X - 18, Y - 24);
  }
  if (!mesa.Pic_Mover.visible()) mesa.Pic_Mover.setVisible(true);
}

void SueltaIntercambiando(int X, int Y) {
  Mesa().Pic_Mover.setVisible(false);
  // The same checks as the hover: a face-up tile in hand of another seat that has not played.
  if (HallaHuecoIntercambio(vb::fit16(X), vb::fit16(Y)) && JugadorBajoRaton != JugadorOrigen) {
    JugadorDestino = JugadorBajoRaton;
    HuecoDestino = FichaBajoRaton;
    // Only the faces change places. The state column stays with each slot.
    std::swap(Manos(JugadorDestino, HuecoDestino, 1), Manos(JugadorOrigen, HuecoOrigen, 1));
    std::swap(Manos(JugadorDestino, HuecoDestino, 2), Manos(JugadorOrigen, HuecoOrigen, 2));
  } else {
    JugadorDestino = JugadorOrigen;
    HuecoDestino = HuecoOrigen;
  }
  FichaCogidaIntercambiando = vb::False;
  DibujaMano(JugadorDestino);
  DibujaMano(JugadorOrigen);
  ReproduceSonido(1, SonidoMoverFicha);
  // The hands are others now: the analysis of the turn speaks of these.
  if (JugadorDestino != JugadorOrigen) ActualizaVentanaAnalisis();
}

void PreparaEdicionManos(VentanaMesa& mesa) {
  // The press position and buttons are ignored: any press on button 74 starts the random deal,
  // subject to its own checks.
  mesa.Pic_Pulsador(74).onMouseDown = [](int, int, int, int) { Pic_Pulsador74_MouseDown(); };
}
