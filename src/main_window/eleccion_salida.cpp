/*
 * Draws a green prompt box in the middle of the table, waits for a click there and then erases the
 * box. The wait runs until EsperaEleccionSalida is cleared, and HallaJugadorBajoRaton maps a table
 * point to the seat whose hand area holds it.
 */
#include "eleccion_salida.h"

#include <QString>

#include "events.h"
#include "partida.h"
#include "game_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "reparto_state.h"
#include "ventana_mesa.h"

namespace {

constexpr platform::Color kVerdeCaja = platform::rgb(0, 128, 0);
constexpr platform::Color kVerdeVivo = platform::rgb(0, 255, 0);
constexpr platform::Color kBlanco = 0xFFFFFF;

void Escribe(platform::Surface& s, int X, int Y, const QString& Texto) {
  s.currentX = X;
  s.currentY = Y;
  s.print(Texto);
}

// Fills a 300×80 box in dark green with a black outline and bright green bottom and right edges.
// Regla 2 prints one line; any other Regla prints three lines, saying "ganadora" for 4 and
// "perdedora" otherwise.
void DibujaCaja(vb::Integer Regla, int ox, int oy) {
  platform::Surface& s = Mesa().surface();
  s.box(ox, oy, ox + 300, oy + 80, kVerdeCaja, true);
  s.box(ox, oy, ox + 300, oy + 80, 0, false);
  s.line(ox, oy + 80, ox + 301, oy + 80, kVerdeVivo);
  s.line(ox + 300, oy, ox + 300, oy + 80, kVerdeVivo);

  // The font size and weight are saved here and restored after printing, so the table's own text
  // keeps its font.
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
  // The areas are tested west, north, east, south, so a point inside two areas goes to the first
  // of them.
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

  // Centres the 300-wide box across the table: with CentroMesaX 400 the box spans x 250 to 550.
  OrigenX = static_cast<vb::Integer>(CentroMesaX - 150);
  OrigenY = static_cast<vb::Integer>(CentroMesaY - 45);
  const int ox = OrigenX, oy = OrigenY;
  DibujaCaja(Regla, ox, oy);
  mesa.setPointer(0);

  // The table's own pointer and click handlers show the pointing hand and end the wait.
  EsperaEleccionSalida = vb::True;
  while (EsperaEleccionSalida) ProcesaEventosDeEspera([] { platform::waitForEvents(); });

  // Erases 301×81 rather than 300×80, so the bright edge lines, drawn one pixel past the box, go
  // too.
  BorraZonaMesa(ox, oy, 301, 81);
  if (conAnalisis) mesa.Pic_Analisis.setVisible(true);
  mesa.refresh();
}
