// The offer to return a hand with many doubles over every combination the
// dialogs accept of seats taking part, tiles a seat, "Jugador con N dobles"
// and who plays each seat: every hand is played after a bounded run of
// returns, a computer seat keeps such a hand only where no deal could help,
// and a seat played by hand is asked (and keeps it with "Aceptar").

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "corredor.h"
#include "devolucion.h"
#include "game_state.h"
#include "kit_state.h"
#include "settings.h"

namespace {

const QString kTitulo = QStringLiteral("Opción de devolver fichas");

// Far above any run a new deal can end: the likeliest return, two seats of
// 13 tiles against four doubles, is made 82 times in 100, and 500 in a row
// come about once in 10^42 hands.
constexpr int kCotaDevoluciones = 500;
constexpr int kManos = 2;

struct Combinacion {
  std::vector<int> activos;
  int fichas, regla;
  unsigned aMano;  // bit k: activos[k] is played by hand

  std::string Describe() const {
    std::string s = std::to_string(activos.size()) + " seats of " + std::to_string(fichas) + ", rule " +
                    std::to_string(regla) + ", by hand:";
    for (std::size_t k = 0; k < activos.size(); ++k)
      if (aMano & (1u << k)) s += " " + std::to_string(activos[k]);
    return s;
  }
};

std::vector<Combinacion> Combinaciones() {
  const std::vector<std::vector<int>> asientos{{2, 4}, {1, 2, 4}, {1, 2, 3, 4}};
  std::vector<Combinacion> v;
  for (const std::vector<int>& activos : asientos)
    for (int fichas = 7; fichas <= 28 / static_cast<int>(activos.size()); ++fichas)
      for (int regla = 1; regla <= 4; ++regla)
        for (unsigned aMano = 0; aMano < (1u << activos.size()); ++aMano) v.push_back({activos, fichas, regla, aMano});
  return v;
}

TEST(DevolucionesAcotadas, EveryAcceptedCombinationPlaysItsHandsAfterABoundedRunOfReturns) {
  int semilla = 0;
  for (const Combinacion& c : Combinaciones()) {
    SCOPED_TRACE(c.Describe());
    const int jugadores = static_cast<int>(c.activos.size());
    const int umbral = c.regla + 2;
    // Only two seats holding all 28 tiles must leave one of them four doubles.
    const bool forzado = jugadores == 2 && c.fichas == 14 && c.regla == 2;
    if (c.regla != 1) EXPECT_EQ(RepartoEvitaDobles(jugadores, c.fichas, umbral), !forzado);

    OpcionesCorredor o;
    o.Semilla = static_cast<std::uint32_t>(++semilla);
    o.Manos = kManos;
    bool cortado = false;
    o.Reglas = [&c, &cortado] {
      ModoDeJuego = c.activos.size() == 4 ? 1 : 2;
      for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 2;
      for (std::size_t k = 0; k < c.activos.size(); ++k) {
        EstadoDelJugador(c.activos[k]) = 1;
        ControlDelJuego(c.activos[k]) = c.aMano & (1u << k) ? 1 : 2;
      }
      FichasPorJugador = static_cast<vb::Integer>(c.fichas);
      JugadorConNDobles = static_cast<vb::Integer>(cortado ? 1 : c.regla);
    };
    int devueltas = 0, preguntas = 0, masDevueltas = 0;
    // The runner answers every box "Aceptar": a seat by hand keeps its tiles.
    o.MuestraMensaje = [&](const QString& t, const QString&, vb::Integer, vb::Integer b, vb::Integer) {
      if (t != kTitulo) return;
      if (b != kBotonesSalir) {
        ++preguntas;
        return;
      }
      masDevueltas = std::max(masDevueltas, ++devueltas);
      // Past the bound the deal would go on for ever: no more offers, so the run ends.
      if (devueltas >= kCotaDevoluciones) {
        cortado = true;
        JugadorConNDobles = 1;
      }
    };
    // The hand as dealt, at its first deciding analysis: the dealt tiles stay in their slots.
    bool vista = false;
    o.AlAnalizar = [&] {
      if (vista) return;
      vista = true;
      if (JugadorConNDobles == 1) {
        EXPECT_EQ(preguntas, 0);
        return;
      }
      int aMano = 0;
      for (int p : c.activos) {
        int dobles = 0;
        for (int h = 1; h <= FichasPorJugador; ++h) dobles += Manos(p, h, 1) == Manos(p, h, 2);
        if (dobles < umbral) continue;
        if (ControlDelJuego(p) == 1) {
          ++aMano;
        } else {
          EXPECT_TRUE(forzado) << "seat " << p << " kept " << dobles << " doubles a new deal could have spared";
        }
      }
      EXPECT_EQ(preguntas, aMano) << "questions to seats by hand with the doubles";
    };
    o.AlTerminarMano = [&] {
      vista = false;
      devueltas = preguntas = 0;
    };
    const ResultadoCorredor r = JuegaManosSinVentana(o);
    EXPECT_EQ(r.Manos, kManos);
    EXPECT_FALSE(cortado) << kCotaDevoluciones << " returns in a row";
    if (forzado) EXPECT_EQ(masDevueltas, 0);
  }
  ReiniciaEstado();
}

}  // namespace
