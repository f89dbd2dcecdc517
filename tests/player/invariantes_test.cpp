// What the seat in turn knows of the tiles, checked after every deciding
// analysis of many hands between computer seats: a tile played is nobody's,
// the seat's own tiles are its own and nobody else's, a seat out of the hand
// holds nothing, and a tile known to be in one hand is in no other.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "corredor.h"
#include "game_state.h"
#include "knowledge.h"
#include "player_state.h"
#include "reglas_partida.h"
#include "tiles.h"

namespace {

// The faults of one analysis, described.
std::vector<std::string> Faltas() {
  std::vector<std::string> faltas;
  const auto falta = [&](const std::string& que, int p, int t) {
    faltas.push_back("play " + std::to_string(NumeroJugada) + ", seat in turn " + std::to_string(JugadorEnTurno) +
                     ": " + que + " (seat " + std::to_string(p) + ", tile " + std::to_string(t) + ")");
  };
  bool jugada[29] = {};
  for (int i = 1; i < NumeroJugada; ++i) {
    const Jugada& r = Jugadas(i);
    if (r.Lado == 1 || r.Lado == 2) jugada[HallaIndiceFicha(r.ValorA, r.ValorB)] = true;
  }
  bool propia[29] = {};
  const vb::Integer J = JugadorEnTurno;
  for (int h = 1; h <= HuecosMano(J); ++h)
    if (Manos(J, h, 3) == 0) propia[HallaIndiceFicha(Manos(J, h, 1), Manos(J, h, 2))] = true;

  for (int t = 1; t <= 28; ++t) {
    int seguras = 0;
    for (int p = 1; p <= 4; ++p) {
      const vb::Integer k = Conocimiento(p, t);
      if (jugada[t] && k != 0) falta("a played tile is not 0", p, t);
      if (EstadoDelJugador(p) == 2 && k != 0) falta("a seat out of the hand is not 0", p, t);
      if (p == J && k != (propia[t] ? 3 : 0)) falta("the seat in turn's own knowledge is wrong", p, t);
      if (p != J && propia[t] && k != 0) falta("another seat may hold a tile of the seat in turn", p, t);
      if (k == 3) ++seguras;
    }
    for (int p = 1; p <= 4 && seguras == 1; ++p)
      if (Conocimiento(p, t) != 3 && Conocimiento(p, t) != 0) falta("a tile known in one hand is not 0 in another", p, t);
    if (seguras > 1) falta("a tile is known in two hands", 0, t);
  }
  return faltas;
}

// Everything the situation leaves, by name. The runner keeps the situation
// built before a turn's wait for the analysis after it: that holds only if a
// rebuild on the same position leaves it all as it was.
std::map<std::string, std::vector<int>> Situacion() {
  std::map<std::string, std::vector<int>> s;
  const auto una = [&](const char* n, const auto& a) {
    for (int i = a.lbound(); i <= a.ubound(); ++i) s[n].push_back(a(i));
  };
  const auto dos = [&](const char* n, const auto& a) {
    for (int i = a.lbound(1); i <= a.ubound(1); ++i)
      for (int j = a.lbound(2); j <= a.ubound(2); ++j) s[n].push_back(a(i, j));
  };
  dos("Conocimiento", Conocimiento);
  dos("PalosSinFichas", PalosSinFichas);
  dos("FichasConocidasPorPalo", FichasConocidasPorPalo);
  dos("FichasPosiblesPorPalo", FichasPosiblesPorPalo);
  una("UltimaFichaBloqueada", UltimaFichaBloqueada);
  una("TieneUltimaDelPalo", TieneUltimaDelPalo);
  una("DoblesEnMano", DoblesEnMano);
  dos("PalosAbiertosPareja", PalosAbiertosPareja);
  dos("PalosCubiertos", PalosCubiertos);
  dos("PalosAmbasPuntas", PalosAmbasPuntas);
  dos("PalosFallados", PalosFallados);
  una("SinPensarExtremo", SinPensarExtremo);
  dos("PuntosPalo", PuntosPalo);
  dos("OrdenPalosJugador", OrdenPalosJugador);
  dos("OrdenPalosPareja", OrdenPalosPareja);
  una("OrdenPalos", OrdenPalos);
  una("PuntosOrdenPalo", PuntosOrdenPalo);
  una("OrdenRivales", OrdenRivales);
  una("OrdenPalosSalida", OrdenPalosSalida);
  una("JugadorUltimoExtremo", JugadorUltimoExtremo);
  una("JugadasPorPalo", JugadasPorPalo);
  dos("PalosAbiertos", PalosAbiertos);
  una("FichaJugada", FichaJugada);
  una("UltimaFichaConocida", UltimaFichaConocida);
  dos("FichasPorPalo", FichasPorPalo);
  s["seats"] = {CompaneroEnTurno, SiguienteEnTurno, JugadorMenosFichas, LiderPareja, LiderContrarios, IndiceJugada};
  for (int i = NotasAntecedentes.lbound(); i <= NotasAntecedentes.ubound(); ++i) {
    const NotaAntecedente& n = NotasAntecedentes(i);
    s["NotasAntecedentes"].insert(s["NotasAntecedentes"].end(), {n.Jugada, n.Codigo, n.Param1, n.Param2});
  }
  return s;
}

struct Corrida {
  const char* nombre;
  prueba::Reglas reglas;
  std::uint32_t semilla;
  int manos;
};

TEST(Invariantes, TheKnowledgeOfTheSeatInTurnHoldsAfterEveryAnalysis) {
  const std::vector<Corrida> corridas = {
      {"pairs", {1, 4, 1, 1, 1, 100}, 11, 80},
      {"three seats, boneyard", {2, 3, 2, 1, 2, 100}, 12, 30},
      {"two seats, boneyard", {2, 2, 1, 1, 3, 100}, 13, 30},
  };
  for (const Corrida& c : corridas) {
    SCOPED_TRACE(c.nombre);
    OpcionesCorredor o;
    o.Semilla = c.semilla;
    o.Manos = c.manos;
    o.Reglas = [&] { prueba::PoneReglas(c.reglas); };
    int analisis = 0;
    std::vector<std::string> faltas;
    o.AlAnalizar = [&] {
      ++analisis;
      if (faltas.size() < 10)
        for (const std::string& f : Faltas()) faltas.push_back(f);
    };
    EXPECT_EQ(JuegaManosSinVentana(o).Manos, c.manos);
    EXPECT_GT(analisis, c.manos * 10);
    for (const std::string& f : faltas) ADD_FAILURE() << f;
  }
  ReiniciaEstado();
}

TEST(Invariantes, ASecondSituationOnTheSamePositionLeavesAllAsTheFirst) {
  const std::vector<Corrida> corridas = {
      {"pairs", {1, 4, 1, 1, 1, 100}, 21, 300},
      {"three seats, boneyard", {2, 3, 2, 1, 2, 100}, 22, 40},
      {"two seats, boneyard", {2, 2, 1, 1, 3, 100}, 23, 40},
  };
  for (const Corrida& c : corridas) {
    SCOPED_TRACE(c.nombre);
    OpcionesCorredor o;
    o.Semilla = c.semilla;
    o.Manos = c.manos;
    o.Reglas = [&] { prueba::PoneReglas(c.reglas); };
    int analisis = 0, faltas = 0;
    o.AlAnalizar = [&] {
      ++analisis;
      const auto antes = Situacion();
      AnalizaSituacion();
      const auto despues = Situacion();
      for (const auto& [nombre, valores] : antes) {
        if (faltas >= 10 || despues.at(nombre) == valores) continue;
        ++faltas;
        ADD_FAILURE() << "hand " << NumeroMano << ", play " << NumeroJugada << ": " << nombre << " differs";
      }
    };
    EXPECT_EQ(JuegaManosSinVentana(o).Manos, c.manos);
    EXPECT_GT(analisis, c.manos * 10);
  }
  ReiniciaEstado();
}

}  // namespace
