/*
 * Draws the right-click options pop-up and carries out the entry picked in it. MuestraOpciones
 * gives one row, 18 pixels high, to each of entries 1..10 that OpcionMenuActiva allows. It bands
 * the row OpcionResaltada and marks a hand-editing mode that is on with an X. The hover handler
 * turns the pointer's Y into a row number and redraws only when that number changes. The release
 * handler counts the allowed entries again to turn that row back into an entry number, then acts
 * on it. PreparaOpcionesMano must run first, since it connects both handlers.
 */
#include "opciones_mano.h"

#include <cmath>
#include <utility>

#include "codes.h"
#include "cursores.h"
#include "dibujo_manos.h"
#include "game_state.h"
#include "drawing_state.h"
#include "hooks.h"
#include "identificadores.h"
#include "kit_state.h"
#include "layout_state.h"
#include "marcos.h"
#include "match_files.h"
#include "mensajes.h"
#include "mesa.h"
#include "panel_datos.h"
#include "puntero_state.h"
#include "raton_mesa.h"
#include "sonidos.h"
#include "textos.h"
#include "tiles.h"

namespace {

constexpr int kAncho = 150;
constexpr platform::Color kGris = platform::rgb(192, 192, 192);
constexpr platform::Color kAzul = platform::rgb(0, 0, 255);
constexpr platform::Color kBlanco = platform::rgb(255, 255, 255);
constexpr platform::Color kNegro = 0x000000;

// Only entries 3, 5 and 6 are modes, so only they can carry the X mark.
bool ModoEncendido(int Entrada) {
  switch (Entrada) {
    case 3: return OrdenandoFichas != 0;
    case 5: return GirandoFichas != 0;
    case 6: return IntercambiandoFichas != 0;
    default: return false;
  }
}

// Switches one mode; a mode switched on puts out the other two.
void CambiaModo(vb::Boolean& Modo) {
  // If sorting is on and turning is pressed, all three flags are cleared and turning is set. If
  // turning is on and pressed again, only turning goes off.
  const vb::Boolean nuevo = Modo ? vb::False : vb::True;
  if (nuevo) {
    OrdenandoFichas = vb::False;
    GirandoFichas = vb::False;
    IntercambiandoFichas = vb::False;
  }
  Modo = nuevo;
}

void RehusaGrabadora(const QString& Para, vb::Integer Lineas) {
  MuestraMensaje(QStringLiteral("Grabadora encendida"),
                 QStringLiteral("Tiene que apagar la Grabadora de jugadas antes de poder ") + Para, Lineas,
                 kBotonesSalir);
}

// True when either half of slot Hueco in hand J shows Palo.
bool LlevaPalo(vb::Integer J, vb::Integer Hueco, vb::Integer Palo) {
  return Manos(J, Hueco, 1) == Palo || Manos(J, Hueco, 2) == Palo;
}

}  // namespace

void MuestraOpciones() {
  VentanaMesa& mesa = Mesa();
  platform::PictureBox& pop = mesa.Pic_SelOpciones;
  int filas = 0;
  // The height follows the allowed entries: three of them give 18*3+4 = 58 pixels.
  for (int i = 1; i <= 10; ++i) filas += OpcionMenuActiva(i) ? 1 : 0;
  const int alto = 18 * filas + 4;
  pop.resize(kAncho, alto);
  platform::Surface& s = pop.surface();
  s.clear();
  const int W = pop.width();
  int n = 0;
  for (int i = 1; i <= 10; ++i) {
    if (!OpcionMenuActiva(i)) continue;
    const int y = 18 * n + 4;
    platform::Color tinta = kNegro;
    // OpcionResaltada counts the drawn rows from 1, not entry numbers, so it is compared with n+1.
    if (n + 1 == OpcionResaltada) {
      s.box(2, y - 2, W - 3, y + 15, kAzul, true);
      tinta = kBlanco;
    }
    s.foreColor = tinta;
    if (ModoEncendido(i)) {
      s.font.bold = true;
      s.currentX = 5;
      s.currentY = y;
      s.print(QStringLiteral("X"));
      s.font.bold = false;
    }
    s.currentX = 14;
    s.currentY = y;
    s.print(TextosMenuOpciones(i));
    ++n;
  }
  DibujaBordePanel(s);
  s.changed();
  int x = PulsacionX, y = PulsacionY;
  // Moved back so that the whole pop-up lies inside the table.
  if (x + W > AnchoMesa) x = AnchoMesa - W;
  if (y + alto > AltoMesa) y = AltoMesa - alto;
  pop.move(x, y);
  // With no allowed entry the pop-up is still placed, but it is not shown.
  if (n > 0) {
    pop.zOrder(0);
    pop.setVisible(true);
  }
  pop.refresh();
}

void Pic_SelOpciones_MouseMove(int /*Button*/, int /*Shift*/, float /*X*/, float Y) {
  // Row n+1's band runs from 18n+2 to 18n+19. Y=2 gives floor(18/18)=1 and Y=20 gives 2. Y below 2
  // gives 0.
  const auto fila = static_cast<vb::Integer>(std::floor((Y + 16.0F) / 18.0F));
  PoneCursor(Mesa(), 0);
  CursorActual = 0;
  if (fila != OpcionResaltada) {
    OpcionResaltada = fila;
    MuestraOpciones();
  }
}

void Pic_SelOpciones_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  // 0 means the pointer lay above the first band, so the release does nothing.
  if (OpcionResaltada == 0) return;
  VentanaMesa& mesa = Mesa();
  mesa.Pic_SelOpciones.setVisible(false);
  if (FichaAmpliada != 0) {
    mesa.Pic_Mover.setVisible(false);
    FichaAmpliada = 0;
  }
  int entrada = 0;
  // Counts the allowed entries up to the highlighted row. With entries 1, 3 and 4 allowed, row 2
  // becomes entry 3. A row past the last one finds nothing, so the pop-up has closed but no action
  // follows.
  for (int i = 1, n = 0; i <= 10; ++i) {
    if (OpcionMenuActiva(i) && ++n == OpcionResaltada) {
      entrada = i;
      break;
    }
  }
  if (entrada == 0) return;
  // While the recorder is on, saving (1) and exchanging tiles (6) are refused with a message.
  if (GrabadoraEncendida) {
    if (entrada == 1) {
      RehusaGrabadora(QStringLiteral("guardar una partida."), 2);
      return;
    }
    if (entrada == 6) {
      RehusaGrabadora(QStringLiteral("intercambiar fichas entre jugadores."), 3);
      return;
    }
  }
  switch (entrada) {
    case 1: GuardaCopiaFechada(); break;
    case 2: platform::fire(HooksRaton.MuestraImpresor); break;
    case 3: CambiaModo(OrdenandoFichas); break;
    case 4: {
      OrdenandoFichas = vb::False;
      GirandoFichas = vb::False;
      IntercambiandoFichas = vb::False;
      // The analysis hook runs before the sort, because OrdenaPorPreferencia reads FichasPorPalo.
      platform::fire(Hooks.AnalizaSituacion);
      vb::Integer j = JugadorOpciones;
      if (j >= 1 && j <= 4) OrdenaPorPreferencia(j);
      break;
    }
    case 5: CambiaModo(GirandoFichas); break;
    case 6: CambiaModo(IntercambiandoFichas); break;
    default: break;
  }
}

void OrdenaPorPreferencia(vb::Integer& Jugador) {
  const vb::Integer J = Jugador;
  // Played tiles to the end.
  vb::Integer h = HuecosMano(J);
  // Moves played tiles (flag 3 = 1) to the end: h walks down from the last slot, and each unplayed
  // slot h is swapped with the played slot i. A played slot h is just passed over.
  for (vb::Integer i = 1; i <= HuecosMano(J) - 1 && i < h; ++i) {
    while (Manos(J, i, 3) == 1 && i < h) {
      if (Manos(J, h, 3) == 0) IntercambiaFichas(J, i, h);
      h = vb::fit16(h - 1);
    }
  }
  vb::Integer pos = 1, lado = 1, previo = 99;
  // Groups go from the suit held most (7) down to 1. Ties go to the higher suit first.
  for (int n = 7; n >= 1; --n) {
    for (vb::Integer palo = 6; palo >= 0; --palo) {
      if (FichasPorPalo(J, palo) != n) continue;
      // The tile linking this group to the last one closes the last one.
      if (previo != 99) {
        // Looks among the tiles already placed for the one joining the previous suit and this one.
        // It becomes the previous group's last tile, next to the new group.
        for (vb::Integer k = 1; k <= pos - 1; ++k) {
          if ((Manos(J, k, 1) == previo && Manos(J, k, 2) == palo) ||
              (Manos(J, k, 1) == palo && Manos(J, k, 2) == previo)) {
            IntercambiaFichas(J, k, vb::fit16(pos - 1));
            break;
          }
        }
      }
      previo = palo;
      const vb::Integer desde = pos, hasta = FichasEnMano(J);
      // Tiles with this suit from pos onward are brought forward. Tiles already placed in an
      // earlier group are not taken again.
      for (vb::Integer i = desde; i <= hasta; ++i) {
        if (!LlevaPalo(J, i, palo)) continue;
        IntercambiaFichas(J, pos, i);
        if (Manos(J, pos, lado) != palo) std::swap(Manos(J, pos, 1), Manos(J, pos, 2));
        pos = vb::fit16(pos + 1);
      }
      lado = vb::fit16(3 - lado);
    }
  }
  DibujaMano(J);
  ReproduceSonido(1, SonidoMoverFicha);
}

void GuardaCopiaFechada() {
  const QString viejo = CodigoPartida;
  const QString nuevo = HallaCodigoPartida();
  MuestraMensaje(QStringLiteral("Guardar la partida actual"),
                 QStringLiteral("Se va a guardar la partida en  juego  con  el código de fecha y hora:") + SaltoLinea +
                     SaltoLinea + QString(13, QLatin1Char(' ')) + FormateaFecha(nuevo) + SaltoLinea + SaltoLinea +
                     QStringLiteral("Pulse el botón Aceptar para guardar todos los datos de la partida.  Pulse el "
                                    "botón Cancelar para continuar esta partida sin guardar nada."),
                 8, kBotonesAceptarCancelar, 2171);
  // Cancel leaves everything as it was.
  if (!RespuestaMensaje) return;
  CopiaPartidaFechada(viejo, nuevo);
  // After the copy, CodigoPartida holds the code of the match in play, not the new dated code, and
  // the panel is redrawn from it.
  CodigoPartida = viejo;
  DibujaDatosPartida();
}

void PreparaOpcionesMano(VentanaMesa& mesa) {
  platform::PictureBox& pop = mesa.Pic_SelOpciones;
  // The height 22 holds only until MuestraOpciones sizes the pop-up to its rows.
  pop.resize(kAncho, 22);
  pop.surface().setBackColor(kGris);
  pop.surface().font.name = QStringLiteral("Arial");
  pop.surface().font.points = 8.25;
  pop.surface().font.bold = false;
  pop.surface().fontTransparent = true;
  pop.onMouseMove = [](int b, int s, int x, int y) {
    Pic_SelOpciones_MouseMove(b, s, static_cast<float>(x), static_cast<float>(y));
  };
  pop.onMouseUp = [](int b, int s, int x, int y) {
    Pic_SelOpciones_MouseUp(b, s, static_cast<float>(x), static_cast<float>(y));
  };
}
