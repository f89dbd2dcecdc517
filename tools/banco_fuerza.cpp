// How well the computer plays: hands between two pairs on the headless
// runner, each deal played twice with the pairs changing seats. A pair is
// the computer at a level and character, or a baseline that replaces the
// computer's choice as a click would: the heaviest tile, a random legal play,
// or an omniscient player that sees every hand and, once few tiles are left,
// plays the rest of the hand out exactly for its pair's point margin.
//
//   banco_fuerza [--manos N] [--semilla S] [--parejas A,B] [--limite T] [--peores K]
//
// A pair is "N:C" (the computer at level N, character C), "pesada", "azar" or
// "omnisciente". --limite is the most tiles left in all hands together for the
// omniscient search; --peores prints the K positions where the endgame search
// took longest.

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "clock.h"
#include "corredor.h"
#include "final_mano.h"
#include "game_state.h"
#include "player_state.h"
#include "reasoning.h"
#include "tiles.h"

#include "omnisciente.h"

namespace {

enum class Tipo { Ordenador, Pesada, Azar, Omnisciente };

struct Pareja {
  Tipo tipo = Tipo::Ordenador;
  vb::Integer nivel = 100, caracter = 2;

  QString Nombre() const {
    static const char* const kCaracteres[] = {"", "Conservador", "Medio", "Agresivo"};
    switch (tipo) {
      case Tipo::Pesada:
        return QStringLiteral("heaviest tile first, the earlier of equal weight");
      case Tipo::Azar:
        return QStringLiteral("a random legal play");
      case Tipo::Omnisciente:
        return QStringLiteral("omniscient");
      case Tipo::Ordenador:
        break;
    }
    return QStringLiteral("computer, level %1, character %2").arg(nivel).arg(QLatin1String(kCaracteres[caracter]));
  }
};

[[noreturn]] void Uso(const char* motivo) {
  std::fprintf(stderr,
               "banco_fuerza: %s\n"
               "usage: banco_fuerza [--manos N] [--semilla S] [--parejas A,B] [--limite T] [--peores K]\n"
               "  a pair is N:C (level, character 1-3), pesada, azar or omnisciente\n",
               motivo);
  std::exit(2);
}

long Numero(const QString& texto, long minimo, long maximo) {
  bool ok = false;
  const long v = texto.toLong(&ok);
  if (!ok || v < minimo || v > maximo) Uso("a number is out of range");
  return v;
}

Pareja LeePareja(const QString& texto) {
  Pareja p;
  if (texto == QLatin1String("pesada")) {
    p.tipo = Tipo::Pesada;
  } else if (texto == QLatin1String("azar")) {
    p.tipo = Tipo::Azar;
  } else if (texto == QLatin1String("omnisciente")) {
    p.tipo = Tipo::Omnisciente;
  } else {
    const QStringList partes = texto.split(QLatin1Char(':'));
    if (partes.size() != 2) Uso("a pair is N:C, pesada, azar or omnisciente");
    p.nivel = static_cast<vb::Integer>(Numero(partes[0], 0, 100));
    p.caracter = static_cast<vb::Integer>(Numero(partes[1], 1, 3));
  }
  return p;
}

// The heaviest candidate, the first of equal weight.
vb::Integer Pesada() {
  vb::Integer mejor = 1;
  for (vb::Integer c = 2; c <= NumeroJugadasPosibles; ++c)
    if (JugadasPosibles(c, 1) + JugadasPosibles(c, 2) > JugadasPosibles(mejor, 1) + JugadasPosibles(mejor, 2))
      mejor = c;
  return mejor;
}

struct Resultado {
  long ganados = 0, perdidos = 0;  // points
  long manosGanadas = 0, manos = 0;
  double suma = 0, sumaCuadrados = 0;  // of the margin per hand
};

// One endgame search that took long, to time again in bench_player.
struct PosicionLenta {
  std::int64_t ns = 0;
  std::array<std::vector<std::pair<int, int>>, 5> manos;
  int e1 = 0, e2 = 0, turno = 0, salida = 0, jugada = 0, nivel = 0;
};

struct Banco {
  std::array<Pareja, 2> parejas;  // A, B
  int limite = 16;
  std::uint32_t semilla = 1;
  int peores = 0;
  std::array<Resultado, 2> resultados;
  std::vector<std::int64_t> tiempos, tiemposBusqueda;
  std::vector<PosicionLenta> lentas;
  std::mt19937 azar;
  omnisciente::Buscador buscador;
  // Which of A and B sits at seats 2 and 4 (pair 1) in this run.
  int enParejaUno = 0;

  const Pareja& DelJugador(int p) const { return parejas[ParejaJugador(p) == 1 ? enParejaUno : 1 - enParejaUno]; }

  vb::Integer Juega() {
    const Pareja& p = DelJugador(JugadorEnTurno);
    switch (p.tipo) {
      case Tipo::Ordenador:
        return 0;
      case Tipo::Pesada:
        return Pesada();
      case Tipo::Azar:
        return static_cast<vb::Integer>(1 + azar() % static_cast<unsigned>(NumeroJugadasPosibles));
      case Tipo::Omnisciente: {
        int quedan = 0;
        for (int s = 1; s <= 4; ++s) quedan += FichasEnMano(s);
        if (quedan > limite) return Pesada();
        return buscador.MejorCandidato();
      }
    }
    return 0;
  }

  void Anota(const ResumenMano& m) {
    for (int x = 0; x < 2; ++x) {
      const int pareja = x == enParejaUno ? 1 : 2;
      Resultado& r = resultados[x];
      ++r.manos;
      double margen = 0;
      if (m.ParejaGanadora == pareja) {
        r.ganados += m.Puntos;
        ++r.manosGanadas;
        margen = m.Puntos;
      } else if (m.ParejaGanadora != 0) {
        r.perdidos += m.Puntos;
        margen = -m.Puntos;
      }
      r.suma += margen;
      r.sumaCuadrados += margen * margen;
    }
  }

  // The endgame search timed where the player runs it; the slowest positions kept.
  void MideBusqueda() {
    const std::int64_t inicio = NanosegundosDeCalculo();
    SimulaFinalMano();
    const std::int64_t ns = NanosegundosDeCalculo() - inicio;
    if (peores <= 0) return;
    if (static_cast<int>(lentas.size()) >= peores && ns <= lentas.back().ns) return;
    PosicionLenta l;
    l.ns = ns;
    for (int s = 1; s <= 4; ++s)
      for (int h = 1; h <= HuecosMano(s); ++h)
        if (Manos(s, h, 3) == 0) l.manos[s].emplace_back(Manos(s, h, 1), Manos(s, h, 2));
    l.e1 = ExtremosCarro(1);
    l.e2 = ExtremosCarro(2);
    l.turno = JugadorEnTurno;
    l.salida = JugadorSalida;
    l.jugada = NumeroJugada;
    l.nivel = NivelDelJuego(JugadorEnTurno);
    lentas.push_back(l);
    std::sort(lentas.begin(), lentas.end(), [](const auto& a, const auto& b) { return a.ns > b.ns; });
    if (static_cast<int>(lentas.size()) > peores) lentas.pop_back();
  }

  std::uint64_t Corre(int manos) {
    OpcionesCorredor o;
    o.Semilla = semilla;
    o.Manos = manos;
    for (int s = 1; s <= 4; ++s) {
      const Pareja& p = DelJugador(s);
      o.Niveles[s] = p.tipo == Tipo::Ordenador ? p.nivel : vb::Integer{100};
      o.Caracteres[s] = p.tipo == Tipo::Ordenador ? p.caracter : vb::Integer{2};
    }
    o.Reglas = [this] {
      // Every hand a match of its own: each deal is led by the double six
      // whoever sits where, so the two runs play the same deals.
      TantosDeLaPartida = 1;
      SistemaDeAnotacion = 2;
      PasosJugador.SimulaFinalMano = [this] { MideBusqueda(); };
    };
    std::uint32_t reparto = 0;
    o.Siembra = [this, &reparto] { platform::seedRandom(semilla * 2654435761u + reparto++); };
    o.JugadaExterna = [this] { return Juega(); };
    o.TiempoAnalisis = [this](std::int64_t ns) {
      tiempos.push_back(ns);
      if (NumeroJugada > 1 && NumeroJugadasPosibles > 0 && JugadaPorSimulacion != 0) tiemposBusqueda.push_back(ns);
    };
    o.AlTerminarMano = [this] { Anota(ResumenesManos(NumeroMano)); };
    azar.seed(semilla);
    return JuegaManosSinVentana(o).Firma;
  }
};

void Imprime(const char* nombre, const Pareja& p, const Resultado& r) {
  const double n = r.manos > 0 ? r.manos : 1;
  const double media = r.suma / n;
  const double varianza = r.manos > 1 ? (r.sumaCuadrados - n * media * media) / (n - 1) : 0;
  std::printf("pair %s (%s): points won %ld, lost %ld; margin per hand %.3f +- %.3f; hands won %.1f %%\n", nombre,
              qPrintable(p.Nombre()), r.ganados, r.perdidos, media, std::sqrt(std::max(0.0, varianza) / n),
              100.0 * r.manosGanadas / n);
}

void ImprimeTiempos(const char* que, std::vector<std::int64_t> t) {
  if (t.empty()) {
    std::printf("AnalizaJugada %s: none\n", que);
    return;
  }
  std::sort(t.begin(), t.end());
  // A busy machine can charge a thread for time it did not use: the 99.9th
  // percentile shows whether the worst stands alone.
  std::printf("AnalizaJugada %s: %zu analyses, median %.3f ms, 99.9th percentile %.3f ms, worst %.3f ms of "
              "processor time\n",
              que, t.size(), t[t.size() / 2] / 1e6, t[t.size() * 999 / 1000] / 1e6, t.back() / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Banco banco;
  int manos = 2000;
  banco.parejas = {LeePareja(QStringLiteral("100:2")), LeePareja(QStringLiteral("pesada"))};
  const QStringList a = app.arguments();
  for (int i = 1; i < a.size(); ++i) {
    const QString& opcion = a[i];
    if (i + 1 >= a.size()) Uso("an option lacks its value");
    const QString& valor = a[++i];
    if (opcion == QLatin1String("--manos")) {
      manos = static_cast<int>(Numero(valor, 2, 10000000));
    } else if (opcion == QLatin1String("--semilla")) {
      banco.semilla = static_cast<std::uint32_t>(Numero(valor, 0, 4294967295L));
    } else if (opcion == QLatin1String("--parejas")) {
      const QStringList dos = valor.split(QLatin1Char(','));
      if (dos.size() != 2) Uso("--parejas takes two pairs");
      banco.parejas = {LeePareja(dos[0]), LeePareja(dos[1])};
    } else if (opcion == QLatin1String("--limite")) {
      banco.limite = static_cast<int>(Numero(valor, 0, 28));
    } else if (opcion == QLatin1String("--peores")) {
      banco.peores = static_cast<int>(Numero(valor, 0, 100));
    } else {
      Uso("unknown option");
    }
  }
  const int deals = manos / 2;

  const auto inicio = std::chrono::steady_clock::now();
  banco.enParejaUno = 0;
  const std::uint64_t primera = banco.Corre(deals);
  banco.enParejaUno = 1;
  const std::uint64_t segunda = banco.Corre(deals);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  std::uint64_t firma = kFirmaInicial;
  for (const std::uint64_t f : {primera, segunda})
    for (int k = 0; k < 4; ++k) firma = MezclaFirma(firma, static_cast<vb::Integer>((f >> (16 * k)) & 0xFFFF));

  std::printf("rules: Parejas, four seats of seven tiles, no boneyard; every hand a match of its own, led by the "
              "double six; points Por unidades, all four hands; a blocked tie scores nobody\n");
  std::printf("hands %ld: %d deals from seed %u, each played twice with the pairs changing seats; omniscient "
              "search from %d tiles left in all hands\n",
              banco.resultados[0].manos, deals, banco.semilla, banco.limite);
  Imprime("A", banco.parejas[0], banco.resultados[0]);
  Imprime("B", banco.parejas[1], banco.resultados[1]);
  std::printf("hands per second %.1f\n", segundos > 0 ? banco.resultados[0].manos / segundos : 0.0);
  ImprimeTiempos("(every deciding analysis)", banco.tiempos);
  ImprimeTiempos("(with the endgame search)", banco.tiemposBusqueda);
  for (const PosicionLenta& l : banco.lentas) {
    std::printf("slow search %.3f ms: {%d, %d, %d, %d, %d, %d, {", l.ns / 1e6, l.jugada, l.nivel, l.turno, l.salida,
                l.e1, l.e2);
    for (int s = 1; s <= 4; ++s) {
      std::printf("{");
      for (const auto& [x, y] : l.manos[s]) std::printf("{%d, %d},", x, y);
      std::printf("}%s", s < 4 ? ", " : "");
    }
    std::printf("}}\n");
  }
  std::printf("signature %016llx\n", static_cast<unsigned long long>(firma));
  return 0;
}
