#include "eleccion_salida.h"

#include <QString>

#include "cursores.h"
#include "events.h"
#include "game_state.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "reparto_state.h"
#include "sonidos.h"
#include "ventana_mesa.h"

namespace {

constexpr vb::Integer kManoIndice = 21;
constexpr platform::Color kVerdeCaja = platform::rgb(0, 128, 0);
constexpr platform::Color kVerdeVivo = platform::rgb(0, 255, 0);
constexpr platform::Color kBlanco = 0xFFFFFF;

// Button of the last press on the table.
vb::Integer BotonPulsado = 0;

void Salida_MouseDown(int Button, int /*Shift*/, int /*X*/, int /*Y*/) {
  BotonPulsado = static_cast<vb::Integer>(Button);
}

// The pointing hand over the hand of a seat that may lead.
void Salida_MouseMove(int /*Button*/, int /*Shift*/, int X, int Y) {
  vb::Integer deseado = 0;
  if (EsperaEleccionSalida) {
    HallaJugadorBajoRaton(static_cast<vb::Integer>(X), static_cast<vb::Integer>(Y));
    if (JugadorBajoRaton != 0 && PuedeSalir(JugadorBajoRaton)) deseado = kManoIndice;
  }
  if (deseado != CursorActual) PoneCursor(Mesa(), deseado);
}

// Under "Elegir en cada juego" only a click over a seat that may lead ends
// the wait; under the two pair rules any left click does, and a click away
// from the candidates leaves the choice to the computer.
void Salida_Click() {
  if (BotonPulsado != 1 || !EsperaEleccionSalida) return;
  if (CursorActual != kManoIndice && TurnoDeSalida != 4 && TurnoDeSalida != 5) return;
  ReproduceSonido(0, SonidoJugada);
  EsperaEleccionSalida = vb::False;
}

void Escribe(platform::Surface& s, int X, int Y, const QString& Texto) {
  s.currentX = X;
  s.currentY = Y;
  s.print(Texto);
}

void DibujaCaja(vb::Integer Regla, int ox, int oy) {
  platform::Surface& s = Mesa().surface();
  s.box(ox, oy, ox + 300, oy + 80, kVerdeCaja, true);
  s.box(ox, oy, ox + 300, oy + 80, 0, false);
  s.line(ox, oy + 80, ox + 301, oy + 80, kVerdeVivo);
  s.line(ox + 300, oy, ox + 300, oy + 80, kVerdeVivo);

  const double puntos = s.font.points;
  const bool negrita = s.font.bold;
  s.font.points = 12;
  s.font.bold = true;
  s.foreColor = kBlanco;
  if (Regla == 2) {
    Escribe(s, ox + 40, oy + 30, QStringLiteral("Elija el jugador que va a salir"));
  } else {
    Escribe(s, ox + 10, oy + 9,
            QStringLiteral("Elija el jugador de la pareja ") +
                (Regla == 4 ? QStringLiteral("ganadora") : QStringLiteral("perdedora")));
    Escribe(s, ox + 10, oy + 31, QStringLiteral("que  va  a  salir.  Pulse sobre la mesa"));
    Escribe(s, ox + 10, oy + 53, QStringLiteral("para que se elija automáticamente"));
  }
  s.font.points = puntos;
  s.font.bold = negrita;
}

}  // namespace

void HallaJugadorBajoRaton(vb::Integer X, vb::Integer Y) {
  vb::Integer j = 0;
  if (X <= ManoOesteBorde && ManoOesteInicio <= Y && Y <= ManoOesteFin) {
    j = 1;
  } else if (ManoNorteInicio <= X && X <= ManoNorteFin && Y <= ManoNorteBorde) {
    j = 2;
  } else if (X >= ManoEsteBorde && ManoEsteInicio <= Y && Y <= ManoEsteFin) {
    j = 3;
  } else if (ManoSurInicio <= X && X <= ManoSurFin && Y >= ManoSurBorde) {
    j = 4;
  }
  if (j != 0 && EstadoDelJugador(j) == 2) j = 0;
  JugadorBajoRaton = j;
}

void PreguntaJugadorSalida(vb::Integer Regla) {
  VentanaMesa& mesa = Mesa();
  const bool conAnalisis = mesa.Pic_Analisis.visible();
  mesa.Pic_Analisis.setVisible(false);

  OrigenX = static_cast<vb::Integer>(CentroMesaX - 150);
  OrigenY = static_cast<vb::Integer>(CentroMesaY - 45);
  const int ox = OrigenX, oy = OrigenY;
  DibujaCaja(Regla, ox, oy);
  mesa.setPointer(0);

  // While the prompt waits, the leader choice is all that a move or a click
  // on the table can do; the window's own handlers come back afterwards.
  const auto alMover = mesa.onMouseMove;
  const auto alPulsar = mesa.onMouseDown;
  const auto alHacerClic = mesa.onClick;
  mesa.onMouseMove = Salida_MouseMove;
  mesa.onMouseDown = Salida_MouseDown;
  mesa.onClick = Salida_Click;
  EsperaEleccionSalida = vb::True;
  while (EsperaEleccionSalida) platform::waitForEvents(10);
  mesa.onMouseMove = alMover;
  mesa.onMouseDown = alPulsar;
  mesa.onClick = alHacerClic;

  BorraZonaMesa(ox, oy, 301, 81);
  if (conAnalisis) mesa.Pic_Analisis.setVisible(true);
  mesa.refresh();
}
