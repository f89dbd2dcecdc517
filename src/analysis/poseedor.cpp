#include "poseedor.h"

#include "analisis_state.h"
#include "game_state.h"
#include "player_state.h"
#include "redaccion.h"
#include "tiles.h"

namespace {


// The phrases of the holder, by how much is known. Seats that may hold the
// tile are joined one after another, except that three of them are named by
// the tile instead.
enum Frase { MismoJugador, Unidor, TresPosibles };
constexpr redaccion::Redaccion kFrases[] = {
    {MismoJugador, 100, "este mismo jugador"},
    {Unidor, 100, " o "},
    {TresPosibles, 100, "el jugador que tenga el {Ficha}"},
};

QString Texto(Frase f, const redaccion::Valores& v = {}) {
  return redaccion::Rellena(redaccion::BuscaRedaccion(kFrases, f, 0)->texto, v).value_or(QString());
}

}  // namespace

void NombraPoseedorFicha(vb::Integer Ficha, vb::Integer Jugador) {
  PoseedorFicha = 0;
  NumeroPosiblesPoseedores = 0;
  FrasePoseedor.clear();
  if (Ficha < 1 || Ficha > 28 || Jugador < 1 || Jugador > 4) return;

  for (vb::Integer p = 1; p <= 4; ++p)
    if (Conocimiento(p, Ficha) == kLaTiene) PoseedorFicha = p;
  // A played tile nobody is known to hold goes to the seat whose hand held it.
  if (FichaJugada(Ficha) && PoseedorFicha == 0) {
    for (vb::Integer p = 1; p <= 4; ++p)
      for (int h = 1; h <= HuecosMano(p); ++h)
        if (HallaIndiceFicha(Manos(p, h, 1), Manos(p, h, 2)) == Ficha) {
          PoseedorFicha = p;
          break;
        }
  }

  if (PoseedorFicha == 0) {
    for (vb::Integer p = 1; p <= 4; ++p) {
      if (Conocimiento(p, Ficha) != kPuedeTenerla) continue;
      if (!FrasePoseedor.isEmpty()) FrasePoseedor += Texto(Unidor);
      FrasePoseedor += redaccion::NombreJugador(p);
      ++NumeroPosiblesPoseedores;
    }
    if (NumeroPosiblesPoseedores == 3) FrasePoseedor = Texto(TresPosibles, {{"Ficha", redaccion::FichaEnCifras(Ficha)}});
  }
  if (FrasePoseedor.isEmpty() && PoseedorFicha != 0)
    FrasePoseedor = PoseedorFicha == Jugador ? Texto(MismoJugador) : redaccion::NombreJugador(PoseedorFicha);
}
