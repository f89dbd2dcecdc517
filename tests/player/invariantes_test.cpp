// What the seat in turn knows of the tiles, checked after every deciding
// analysis of many hands between computer seats: a tile played is nobody's,
// the seat's own tiles are its own and nobody else's, a seat out of the hand
// holds nothing, and a tile known to be in one hand is in no other.

#include <gtest/gtest.h>

#include <string>
#include <utility>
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

// Everything the situation leaves: one list of values, and the name of the
// table each run of them comes from.
struct Situacion {
  std::vector<int> valores;
  std::vector<std::pair<std::size_t, const char*>> tablas;  // first value, name

  void Tabla(const char* nombre) { tablas.emplace_back(valores.size(), nombre); }
  template <class A>
  void Una(const char* nombre, const A& a) {
    Tabla(nombre);
    for (int i = a.lbound(); i <= a.ubound(); ++i) valores.push_back(a(i));
  }
  template <class A>
  void Dos(const char* nombre, const A& a) {
    Tabla(nombre);
    for (int i = a.lbound(1); i <= a.ubound(1); ++i)
      for (int j = a.lbound(2); j <= a.ubound(2); ++j) valores.push_back(a(i, j));
  }

  // The table of the first value that differs in another one, "" when none.
  std::string Distinta(const Situacion& otra) const {
    if (valores == otra.valores) return "";
    std::size_t k = 0;
    while (k < valores.size() && k < otra.valores.size() && valores[k] == otra.valores[k]) ++k;
    const char* nombre = "";
    for (const auto& [desde, n] : tablas)
      if (desde <= k) nombre = n;
    return nombre;
  }
};

Situacion SituacionActual() {
  Situacion s;
  s.Dos("Conocimiento", Conocimiento);
  s.Dos("PalosSinFichas", PalosSinFichas);
  s.Dos("FichasConocidasPorPalo", FichasConocidasPorPalo);
  s.Dos("FichasPosiblesPorPalo", FichasPosiblesPorPalo);
  s.Una("UltimaFichaBloqueada", UltimaFichaBloqueada);
  s.Una("TieneUltimaDelPalo", TieneUltimaDelPalo);
  s.Una("DoblesEnMano", DoblesEnMano);
  s.Dos("PalosAbiertosPareja", PalosAbiertosPareja);
  s.Dos("PalosCubiertos", PalosCubiertos);
  s.Dos("PalosAmbasPuntas", PalosAmbasPuntas);
  s.Dos("PalosFallados", PalosFallados);
  s.Una("SinPensarExtremo", SinPensarExtremo);
  s.Dos("PuntosPalo", PuntosPalo);
  s.Dos("OrdenPalosJugador", OrdenPalosJugador);
  s.Dos("OrdenPalosPareja", OrdenPalosPareja);
  s.Una("OrdenPalos", OrdenPalos);
  s.Una("PuntosOrdenPalo", PuntosOrdenPalo);
  s.Una("OrdenRivales", OrdenRivales);
  s.Una("OrdenPalosSalida", OrdenPalosSalida);
  s.Una("JugadorUltimoExtremo", JugadorUltimoExtremo);
  s.Una("JugadasPorPalo", JugadasPorPalo);
  s.Dos("PalosAbiertos", PalosAbiertos);
  s.Una("FichaJugada", FichaJugada);
  s.Una("UltimaFichaConocida", UltimaFichaConocida);
  s.Dos("FichasPorPalo", FichasPorPalo);
  s.Tabla("the derived seats and IndiceJugada");
  s.valores.insert(s.valores.end(),
                   {CompaneroEnTurno, SiguienteEnTurno, JugadorMenosFichas, LiderPareja, LiderContrarios, IndiceJugada});
  s.Tabla("NotasAntecedentes");
  for (int i = NotasAntecedentes.lbound(); i <= NotasAntecedentes.ubound(); ++i) {
    const NotaAntecedente& n = NotasAntecedentes(i);
    s.valores.insert(s.valores.end(), {n.Jugada, n.Codigo, n.Param1, n.Param2});
  }
  return s;
}

struct Corrida {
  const char* nombre;
  prueba::Reglas reglas;
  std::uint32_t semilla;
  int manos;
};

// The runner's options for a run; c must outlive them.
OpcionesCorredor OpcionesDe(const Corrida& c) {
  OpcionesCorredor o;
  o.Semilla = c.semilla;
  o.Manos = c.manos;
  o.Reglas = [&c] { prueba::PoneReglas(c.reglas); };
  return o;
}

TEST(Invariantes, TheKnowledgeOfTheSeatInTurnHoldsAfterEveryAnalysis) {
  const std::vector<Corrida> corridas = {
      {"pairs", {1, 4, 1, 1, 1, 100}, 11, 80},
      {"three seats, boneyard", {2, 3, 2, 1, 2, 100}, 12, 30},
      {"two seats, boneyard", {2, 2, 1, 1, 3, 100}, 13, 30},
  };
  for (const Corrida& c : corridas) {
    SCOPED_TRACE(c.nombre);
    OpcionesCorredor o = OpcionesDe(c);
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

// The runner runs only part of the analysis before a turn's wait and keeps
// the situation it built for the analysis after: it must play as the whole
// analyses do (a caller's own wait makes it run them), and after every
// deciding analysis a second situation must leave every table as it found it.
TEST(Invariantes, TheRunnersShortAnalysesPlayAsWholeOnesAndTheSituationStands) {
  const std::vector<Corrida> corridas = {
      {"pairs", {1, 4, 1, 1, 1, 100}, 21, 80},
      {"three seats, boneyard", {2, 3, 2, 1, 2, 100}, 22, 30},
      {"two seats, boneyard", {2, 2, 1, 1, 3, 100}, 23, 30},
  };
  for (const Corrida& c : corridas) {
    SCOPED_TRACE(c.nombre);
    OpcionesCorredor o = OpcionesDe(c);
    int analisis = 0, faltas = 0;
    o.AlAnalizar = [&] {
      ++analisis;
      const Situacion antes = SituacionActual();
      AnalizaSituacion();
      const std::string distinta = antes.Distinta(SituacionActual());
      if (distinta.empty() || ++faltas > 10) return;
      ADD_FAILURE() << "hand " << NumeroMano << ", play " << NumeroJugada << ": " << distinta << " differs";
    };
    const ResultadoCorredor breves = JuegaManosSinVentana(o);
    EXPECT_EQ(breves.Manos, c.manos);
    EXPECT_GT(analisis, c.manos * 10);

    o.AlAnalizar = {};
    o.Espera = [](vb::Integer) {};
    EXPECT_EQ(JuegaManosSinVentana(o).Firma, breves.Firma);
  }
  ReiniciaEstado();
}

}  // namespace
