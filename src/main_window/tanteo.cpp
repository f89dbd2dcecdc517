/*
 * Paints the score on the face of button 6. It recomputes the totals, copies the blank face from
 * Pic_BmpBoton over the button's surface, and writes the numbers in Arial. ModoDeJuego 1 shows the
 * two pair totals; any other mode shows the total of each active seat at its own place.
 */
#include "tanteo.h"

#include "game_state.h"
#include "mesa.h"
#include "totals.h"

namespace {

constexpr platform::Color kNegro = 0x000000;
constexpr platform::Color kAzul = 0xFF0000;
constexpr int kLado = 48;
constexpr int kCaraEnBlancoX = 245;  // the button's blank face in Pic_BmpBoton

void escribe(platform::Surface& s, double x, double y, const QString& texto, platform::Color color) {
  s.foreColor = color;
  s.currentX = x;
  s.currentY = y;
  s.print(texto);
}

void centrado(platform::Surface& s, double centro, double y, const QString& texto, platform::Color color) {
  escribe(s, centro - s.textWidth(texto) / 2, y, texto, color);
}

}  // namespace

void DibujaTanteo() {
  // A hand counts once it is over, also while a resume shows its end again as a hand in play.
  const bool abierta = ManoEnCurso && !ManoFinalizada;
  // An open hand is left out of the totals. With NumeroMano 5 in play, hands 1..4 are counted;
  // once hand 5 is finished, hands 1..5 are counted.
  CalculaTotales(abierta ? vb::Integer(NumeroMano - 1) : NumeroMano);

  VentanaMesa& mesa = Mesa();
  platform::Surface& s = mesa.Pic_Boton(6).surface();
  // Copying the blank face first erases the previous score, since the text is drawn on top of it.
  platform::bitBlt(s, 0, 0, kLado, kLado, mesa.Pic_BmpBoton, kCaraEnBlancoX, 0, platform::RasterOp::SrcCopy);
  s.font.name = QStringLiteral("Arial");

  if (ModoDeJuego == 1) {
    s.font.points = 9;
    s.font.bold = true;
    const QString nosotros = QString::number(Tanteo(1));
    const QString ellos = QString::number(Tanteo(2));
    // Scores of up to two digits fit in columns under "N" and "E". A total of 100 or more switches
    // to the wider "N:" and "E:" rows.
    if (Tanteo(1) <= 99 && Tanteo(2) <= 99) {
      escribe(s, 9, 10, QStringLiteral("N   E"), kNegro);
      escribe(s, 5, 12, QStringLiteral("__ __"), kNegro);
      centrado(s, 13, 28, nosotros, kAzul);
      centrado(s, 30, 28, ellos, kAzul);
    } else {
      escribe(s, 5, 11, QStringLiteral("N:"), kNegro);
      escribe(s, 17, 11, nosotros, kAzul);
      escribe(s, 5, 27, QStringLiteral("E:"), kNegro);
      escribe(s, 17, 27, ellos, kAzul);
    }
  } else {
    s.font.points = 8;
    s.font.bold = false;
    struct Lugar {
      double centro, y;
    };
    // Entry 0 is unused so that seats 1..4 index the table directly. Each entry gives the centre x
    // and the top y of that seat's number.
    constexpr Lugar kLugares[5] = {{}, {11, 16}, {22, 6}, {32, 25}, {22, 35}};
    for (int p = 1; p <= 4; ++p) {
      if (EstadoDelJugador(p) != 1) continue;
      centrado(s, kLugares[p].centro, kLugares[p].y, QString::number(Tanteo(p)), kAzul);
    }
    // The individual mode leaves the font at 9 points, the same size the pair mode uses.
    s.font.points = 9;
  }
}
