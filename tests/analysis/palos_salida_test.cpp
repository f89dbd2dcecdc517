// The lead suits: asked about the seat that led, the faces of its opening
// tile; asked about any other seat, none.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "game_state.h"
#include "movimiento.h"
#include "palos_salida.h"
#include "plays.h"
#include "tiles.h"

namespace {

struct Caso {
  std::string nombre;
  int salida;                 // the seat that leads
  std::pair<int, int> ficha;  // its opening tile; {9, 9} not yet led
  std::set<int> palos;        // the faces that answer true for it
};

// The opening tile laid as the table lays it: turned, recorded and applied.
void Sale(int jugador, std::pair<int, int> ficha) {
  JugadorEnTurno = static_cast<vb::Integer>(jugador);
  NumeroJugada = 1;
  Manos(jugador, 1, 1) = static_cast<vb::Integer>(ficha.first);
  Manos(jugador, 1, 2) = static_cast<vb::Integer>(ficha.second);
  Manos(jugador, 1, 3) = 0;
  HuecosMano(jugador) = FichasEnMano(jugador) = 1;
  RealizaMovimiento({JugadorEnTurno, static_cast<vb::Integer>(ficha.first), static_cast<vb::Integer>(ficha.second), 1});
}

TEST(PalosSalida, OnlyTheLeaderHasLeadSuitsTheFacesOfItsOpeningTile) {
  const std::vector<Caso> casos = {
      {"a mixed lead", 3, {5, 3}, {3, 5}},
      {"a double lead: one suit", 1, {6, 6}, {6}},
      {"a lead with the blank", 2, {4, 0}, {0, 4}},
      {"no lead recorded yet: not even the blank of an empty record", 2, {9, 9}, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ReiniciaEstado();
    AsignaParejas();
    IncrementoTurno = 1;
    for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
    CreaListasJugadas(kMargenJugadas);
    JugadorSalida = static_cast<vb::Integer>(caso.salida);
    if (caso.ficha.first != 9) Sale(caso.salida, caso.ficha);
    for (int p = 1; p <= 4; ++p)
      for (int v = 0; v <= 6; ++v)
        EXPECT_EQ(EsPaloSalida(static_cast<vb::Integer>(p), static_cast<vb::Integer>(v)),
                  p == caso.salida && caso.palos.count(v) == 1)
            << "seat " << p << ", face " << v;
  }
  ReiniciaEstado();
}

}  // namespace
