#include "final_mano.h"

#include "game_state.h"
#include "player_state.h"
#include "reglas_modo.h"
#include "tiles.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

// No line under the caller's limits needs more levels than this; one more
// level holds the position after the last play.
constexpr int kNiveles = 25;
constexpr int kEntradas = 42;  // 21 tiles, each in both orientations
constexpr int kEmpateNadie = 1, kEmpateSalida = 2, kEmpateCerro = 3, kEmpateNoSalida = 4, kEmpateNoCerro = 5;

struct Entrada {
  std::int8_t a;  // the face that joins the line
  std::int8_t b;  // the face left open
};

// One position of the searched line: the ends, the seat to move and the
// counts. The hands are one list per seat shared by every level; a level that
// plays a tile marks its two entries taken, and the search unmarks them when it
// comes back to that level, so no level copies a hand.
struct Nivel {
  std::array<std::int8_t, 3> extremo;  // ends 1 and 2
  std::int8_t turno;                   // the seat to move
  std::int8_t intento;                 // the entry of that seat to try next, from 1
  std::int8_t cerro;                   // the seat of the latest non-double tile, 0 none
  std::int8_t jugada;                  // first entry of the tile this level played, 0 none
  std::int8_t jugador;                 // the seat that played it
  std::array<std::int8_t, 5> entradas; // entries still held per seat
  std::array<std::int8_t, 7> porCara;  // entries of all seats joining with each face
  std::array<std::int16_t, 5> pips;    // per seat
};

struct Busqueda {
  std::array<Nivel, kNiveles + 1> niveles;  // 1..kNiveles
  // Entries 2m-1 and 2m are the same tile, (A, B) then (B, A); a taken entry
  // has its bit set in `tomadas`.
  std::array<std::array<Entrada, kEntradas + 1>, 5> mano{};
  std::array<std::int8_t, 5> dadas{};  // entries dealt to the search per seat
  std::array<std::uint64_t, 5> tomadas{};
  // Per seat and face, the bits of the entries that join with that face.
  std::array<std::array<std::uint64_t, 7>, 5> juntaCon{};
  std::array<bool, 5> activo{};
  std::array<std::int8_t, 5> siguiente{};
  std::array<std::int8_t, 5> pareja{};
  // Per entry of the seat in turn at level 1 and per winner (seat or pair):
  // the endings won and the points won.
  std::array<std::array<vb::Long, 5>, kEntradas + 2> ganados{};
  std::array<std::array<vb::Long, 5>, kEntradas + 2> puntos{};
  std::array<vb::Long, 5> porJugador{};
  vb::Long total = 0;
  bool hayCierre = false;
  bool parejas = true;
  int empate = kEmpateNadie;
  int salida = 0;
  bool sumaPerdedora = false;
  bool decenas = true;

  static bool Jugable(const Entrada& e, const Nivel& n) { return e.a == n.extremo[1] || e.a == n.extremo[2]; }

  static std::uint64_t Par(int primera) { return std::uint64_t{3} << primera; }

  // The first entry from j on that seat s still holds and can play at level
  // n; past its last entry when there is none.
  int Siguiente(const Nivel& n, int s, int j) const {
    const std::uint64_t libres = (juntaCon[s][n.extremo[1]] | juntaCon[s][n.extremo[2]]) & ~tomadas[s] &
                                 (~std::uint64_t{0} << j);
    return libres != 0 ? std::countr_zero(libres) : dadas[s] + 1;
  }

  // Gives back the tile level n played, if any.
  void Deshace(Nivel& n) {
    if (n.jugada == 0) return;
    tomadas[n.jugador] &= ~Par(n.jugada);
    n.jugada = 0;
  }

  // No seat holds a tile for either end.
  static bool Bloqueada(const Nivel& n) { return n.porCara[n.extremo[1]] == 0 && n.porCara[n.extremo[2]] == 0; }

  // The ending at level n, after seat u's play; the entry of level 1 it
  // grew from takes the tallies.
  void Puntua(const Nivel& n, int u, bool bloqueada, int entrada) {
    std::array<int, 5> pips{};
    for (int p = 1; p <= 4; ++p)
      if (activo[p]) pips[p] = n.pips[p];
    int ganador = u, parejaGanadora = pareja[u];
    bool empatada = false;
    if (bloqueada) {
      if (parejas) {
        const int impares = pips[1] + pips[3], pares = pips[2] + pips[4];
        parejaGanadora = impares > pares ? 1 : 2;
        empatada = impares == pares;
      } else {
        int menor = 999, conMenor = 0;
        for (int p = 1; p <= 4; ++p)
          if (activo[p] && pips[p] < menor) {
            menor = pips[p];
            ganador = p;
          }
        for (int p = 1; p <= 4; ++p)
          if (activo[p] && pips[p] == menor) ++conMenor;
        empatada = conMenor > 1;
      }
    }
    if (empatada) {
      const int cerro = n.cerro != 0 ? n.cerro : u;
      switch (empate) {
        case kEmpateNadie:
          return;
        case kEmpateSalida:
          ganador = salida;
          parejaGanadora = pareja[salida];
          break;
        case kEmpateCerro:
          ganador = cerro;
          parejaGanadora = pareja[cerro];
          break;
        case kEmpateNoSalida:
          if (parejas) parejaGanadora = 3 - pareja[salida];
          break;
        case kEmpateNoCerro:
          if (parejas) parejaGanadora = pareja[siguiente[cerro]];
          break;
        default:
          break;
      }
    }
    int tantos = 0;
    if (parejas && sumaPerdedora)
      tantos = parejaGanadora == 1 ? pips[1] + pips[3] : pips[2] + pips[4];
    else
      tantos = pips[1] + pips[2] + pips[3] + pips[4];
    if (decenas) tantos = tantos == 0 ? 0 : (tantos - 1) / 10 + 1;

    const int w = parejas ? parejaGanadora : ganador;
    ++ganados[entrada][w];
    puntos[entrada][w] += tantos;
    ++total;
    if (bloqueada && parejas) {
      ++porJugador[parejaGanadora == 1 ? 2 : 1];
      hayCierre = true;
    } else {
      ++porJugador[u];
    }
  }

  // Seat s at level d plays its entry j: level d + 1 takes the position after it.
  // Returns the level the search goes on from, 0 when it is over.
  int Juega(int d, int j, bool& llegada) {
    Nivel& n = niveles[d];
    const int s = n.turno;
    const Entrada e = mano[s][j];
    const bool doble = e.a == e.b;
    n.intento = static_cast<std::int8_t>(doble ? j + 1 : j);
    if (d >= kNiveles) throw vb::Error(vb::kSubscriptOutOfRange, "endgame search deeper than its levels");

    // The tile's two entries, 2t - 1 and 2t, leave s's hand until the search is back here.
    const int primera = j % 2 == 1 ? j : j - 1;
    tomadas[s] |= Par(primera);
    n.jugada = static_cast<std::int8_t>(primera);
    n.jugador = static_cast<std::int8_t>(s);

    Nivel& m = niveles[d + 1];
    m.intento = 1;
    m.jugada = 0;
    m.extremo = n.extremo;
    m.extremo[e.a == n.extremo[1] ? 1 : 2] = e.b;
    m.cerro = doble ? n.cerro : static_cast<std::int8_t>(s);
    m.entradas = n.entradas;
    m.pips = n.pips;
    m.porCara = n.porCara;
    m.entradas[s] = static_cast<std::int8_t>(n.entradas[s] - 2);
    m.pips[s] = static_cast<std::int16_t>(n.pips[s] - e.a - e.b);
    --m.porCara[e.a];
    --m.porCara[e.b];

    const int entrada = niveles[1].intento;
    if (m.entradas[s] == 0) {
      // The other orientation of a last tile would end the hand the same way.
      Puntua(m, s, false, entrada);
      return Retrocede(d, llegada);
    }
    if (Bloqueada(m)) {
      Puntua(m, s, true, entrada);
      ++n.intento;
      llegada = false;
      return d;
    }
    m.turno = siguiente[s];
    llegada = true;
    return d + 1;
  }

  int Retrocede(int d, bool& llegada) {
    Deshace(niveles[d]);
    if (d == 1) return 0;
    ++niveles[d - 1].intento;
    llegada = false;
    return d - 1;
  }

  void Recorre() {
    int d = 1;
    bool llegada = false;
    while (d > 0) {
      Nivel& n = niveles[d];
      Deshace(n);
      const int s = n.turno;
      const int j = Siguiente(n, s, n.intento);
      if (j <= dadas[s]) {
        d = Juega(d, j, llegada);
      } else if (llegada) {
        // No tile fits: the seat passes and the next one tries from its first entry.
        n.turno = siguiente[s];
        n.intento = 1;
      } else {
        d = Retrocede(d, llegada);
      }
    }
  }
};

// The seat of the latest non-double tile played so far in the hand.
std::int8_t CerroAntes() {
  for (int j = NumeroJugada - 1; j >= 1; --j) {
    if (j > Jugadas.ubound()) continue;
    if (Jugadas(j).NoDoble != 0) return static_cast<std::int8_t>(Jugadas(j).Jugador);
  }
  return 0;
}

void Prepara(Busqueda& b) {
  b.parejas = ModoDeJuego != 2;
  b.empate = ReglaDelModo(GanadorSiHayEmpate);
  b.salida = JugadorSalida;
  b.sumaPerdedora = PuntosQueSeSuman == 2;
  b.decenas = SistemaDeAnotacion == 1;
  Nivel& n = b.niveles[1];
  for (int x = 1; x <= 2; ++x)
    if (ExtremosCarro(x) < 0 || ExtremosCarro(x) > 6) throw vb::Error(vb::kSubscriptOutOfRange, "no open end");
  n.extremo = {0, static_cast<std::int8_t>(ExtremosCarro(1)), static_cast<std::int8_t>(ExtremosCarro(2))};
  n.turno = static_cast<std::int8_t>(JugadorEnTurno);
  n.intento = 1;
  n.jugada = 0;
  n.cerro = CerroAntes();
  n.entradas.fill(0);
  n.porCara.fill(0);
  n.pips.fill(0);
  for (int p = 1; p <= 4; ++p) {
    b.activo[p] = EstadoDelJugador(p) == 1;
    b.pareja[p] = static_cast<std::int8_t>(ParejaJugador(p));
    if (!b.activo[p]) continue;
    vb::Integer q = static_cast<vb::Integer>(p);
    HallaJugadorSiguiente(q);
    b.siguiente[p] = static_cast<std::int8_t>(q);
    int k = 0;
    for (int h = 1; h <= HuecosMano(p); ++h) {
      if (Manos(p, h, 3) != 0) continue;
      if (k + 2 > kEntradas) throw vb::Error(vb::kSubscriptOutOfRange, "more tiles than a hand holds");
      const auto x = static_cast<std::int8_t>(Manos(p, h, 1)), y = static_cast<std::int8_t>(Manos(p, h, 2));
      if (x < 0 || x > 6 || y < 0 || y > 6) throw vb::Error(vb::kSubscriptOutOfRange, "a face out of range");
      b.mano[p][++k] = {x, y};
      b.juntaCon[p][x] |= std::uint64_t{1} << k;
      b.mano[p][++k] = {y, x};
      b.juntaCon[p][y] |= std::uint64_t{1} << k;
      ++n.porCara[x];
      ++n.porCara[y];
      n.pips[p] = static_cast<std::int16_t>(n.pips[p] + x + y);
    }
    n.entradas[p] = static_cast<std::int8_t>(k);
    b.dadas[p] = static_cast<std::int8_t>(k);
  }
  if (!b.activo[JugadorEnTurno]) throw vb::Error(vb::kSubscriptOutOfRange, "the seat in turn takes no part");
}

void EscribeResultados(const Busqueda& b) {
  TotalFinales = b.total;
  for (int p = 0; p <= 4; ++p) FinalesPorJugador(p) = b.porJugador[p];
  HayCierreEnFinales = b.hayCierre ? vb::True : vb::False;

  const int yo = JugadorEnTurno;
  const int nosotros = b.parejas ? b.pareja[yo] : yo;
  const Nivel& n = b.niveles[1];
  int c = 0;
  for (int i = 1; i <= n.entradas[yo]; ++i) {
    const Entrada& e = b.mano[yo][i];
    if (!Busqueda::Jugable(e, n)) continue;
    int fila = i;
    // A double's tallies are on its second entry, which is not a candidate of its own.
    if (e.a == e.b) fila = ++i;
    ++c;
    vb::Long nuestros = 0, suyos = 0, puntosNuestros = 0, puntosSuyos = 0;
    for (int w = 1; w <= 4; ++w) {
      if (b.parejas ? w > 2 : !b.activo[w]) continue;
      if (w == nosotros) {
        nuestros += b.ganados[fila][w];
        puntosNuestros += b.puntos[fila][w];
      } else {
        suyos += b.ganados[fila][w];
        puntosSuyos += b.puntos[fila][w];
      }
    }
    const vb::Long total = nuestros + suyos;
    const float propios = nuestros == 0 ? 0.0f : static_cast<float>(static_cast<double>(puntosNuestros) / nuestros);
    const float contrarios = suyos == 0 ? 0.0f : static_cast<float>(static_cast<double>(puntosSuyos) / suyos);
    PuntosJugada(c) = total == 0 ? 0.0f : static_cast<float>(100.0 * nuestros / total);
    TantosMediosPropios(c) = propios;
    TantosMediosContrarios(c) = contrarios;
    DiferenciaTantosMedios(c) = propios - contrarios;
  }
}

}  // namespace

void SimulaFinalMano() {
  if (ModoDeJuego == 2 && FichasEnMonton > RemanentesEnMonton) return;
  if (FichasEnMano(JugadorEnTurno) == 1) return;
  Busqueda b;
  Prepara(b);
  b.Recorre();
  EscribeResultados(b);
}
