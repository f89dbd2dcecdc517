// Plays hands between four computer seats without a window and prints the
// signature of how they played, with the hands per second. A change to the
// computer player that alters its play changes the signature; a refactor
// keeps it.
//
//   firma_partidas [--manos N] [--semilla S] [--niveles a,b,c,d]
//                  [--caracteres a,b,c,d] [--traza K]
//
// --traza K prints the criteria of every candidate at the K-th deciding
// analysis, by name.

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "corredor.h"
#include "criterios.h"
#include "game_state.h"

namespace {

[[noreturn]] void Uso(const char* motivo) {
  std::fprintf(stderr,
               "firma_partidas: %s\n"
               "usage: firma_partidas [--manos N] [--semilla S] [--niveles a,b,c,d] [--caracteres a,b,c,d] "
               "[--traza K]\n",
               motivo);
  std::exit(2);
}

long Numero(const QString& texto, long minimo, long maximo) {
  bool ok = false;
  const long v = texto.toLong(&ok);
  if (!ok || v < minimo || v > maximo) Uso("a number is out of range");
  return v;
}

void Cuatro(const QString& texto, std::array<vb::Integer, 5>& valores, long minimo, long maximo) {
  const QStringList partes = texto.split(QLatin1Char(','));
  if (partes.size() != 4) Uso("levels and characters take four values, one per seat");
  for (int p = 1; p <= 4; ++p) valores[p] = static_cast<vb::Integer>(Numero(partes[p - 1], minimo, maximo));
}

void Traza() {
  std::printf("analysis: seat %d, play %d, %d candidates, chosen %d\n", JugadorEnTurno, NumeroJugada,
              NumeroJugadasPosibles, JugadaElegida);
  for (int c = 1; c <= NumeroJugadasPosibles && c <= JugadasPosibles.ubound(1); ++c) {
    std::printf("  candidate %d: %d-%d\n", c, JugadasPosibles(c, 1), JugadasPosibles(c, 2));
    for (int k = crit::Total; k <= crit::UltimoDato; ++k) {
      const vb::Integer v = CriteriosJugada(c, k);
      if (v == 0 && k != crit::Total) continue;
      const char* nombre = crit::NombreCriterio(k);
      std::printf("    %3d %-40s %6d\n", k, nombre ? nombre : "", v);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  OpcionesCorredor o;
  o.Manos = 1000;
  long traza = 0;
  const QStringList a = app.arguments();
  for (int i = 1; i < a.size(); ++i) {
    const QString& opcion = a[i];
    if (i + 1 >= a.size()) Uso("an option lacks its value");
    const QString& valor = a[++i];
    if (opcion == QLatin1String("--manos")) {
      o.Manos = static_cast<int>(Numero(valor, 1, 10000000));
    } else if (opcion == QLatin1String("--semilla")) {
      o.Semilla = static_cast<std::uint32_t>(Numero(valor, 0, 4294967295L));
    } else if (opcion == QLatin1String("--niveles")) {
      Cuatro(valor, o.Niveles, 0, 100);
    } else if (opcion == QLatin1String("--caracteres")) {
      Cuatro(valor, o.Caracteres, 1, 3);
    } else if (opcion == QLatin1String("--traza")) {
      traza = Numero(valor, 1, 1000000000);
    } else {
      Uso("unknown option");
    }
  }
  long analisis = 0;
  if (traza > 0)
    o.AlAnalizar = [&] {
      if (++analisis == traza) Traza();
    };
  const auto inicio = std::chrono::steady_clock::now();
  const ResultadoCorredor r = JuegaManosSinVentana(o);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  std::printf("signature %016llx\n", static_cast<unsigned long long>(r.Firma));
  std::printf("hands %d, matches %d, plays %d\n", r.Manos, r.Partidas, r.Jugadas);
  std::printf("hands per second %.1f\n", segundos > 0 ? r.Manos / segundos : 0.0);
  return 0;
}
