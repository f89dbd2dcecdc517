#pragma once
// The strength bench's omniscient player: it sees every hand and plays the
// rest of the hand out exactly for its pair's point margin, by alpha-beta
// with a table of positions already valued. It scores an ending as the bench's
// rules do: four seats in pairs, no boneyard, the pips of all four hands in
// units to the pair that wins, a blocked line to the pair with fewer pips, a
// blocked tie to nobody.

#include <array>
#include <cstdint>
#include <vector>

#include "game_state.h"
#include "player_state.h"
#include "tiles.h"

namespace omnisciente {

class Buscador {
 public:
  Buscador() : tabla_(std::size_t{1} << kBitsTabla) {
    for (int a = 0; a <= 6; ++a)
      for (int b = 0; b <= a; ++b) {
        const int t = Indice(a, b);
        caraA_[t] = a;
        caraB_[t] = b;
        palo_[a] |= 1u << t;
        palo_[b] |= 1u << t;
      }
  }

  // The candidate of JugadasPosibles whose line gives the seat's pair the
  // greatest margin against best play by all; the first of equal value.
  vb::Integer MejorCandidato() {
    ++generacion_;
    nosotros_ = ParejaJugador(JugadorEnTurno);
    for (int p = 1; p <= 4; ++p) {
      mano_[p] = 0;
      pareja_[p] = ParejaJugador(p);
      vb::Integer q = static_cast<vb::Integer>(p);
      HallaJugadorSiguiente(q);
      siguiente_[p] = q;
      for (int h = 1; h <= HuecosMano(p); ++h)
        if (Manos(p, h, 3) == 0) mano_[p] |= 1u << Indice(Manos(p, h, 1), Manos(p, h, 2));
    }
    const int e1 = ExtremosCarro(1), e2 = ExtremosCarro(2);
    const int s = JugadorEnTurno;
    int mejor = -kInfinito;
    vb::Integer elegido = 1;
    for (vb::Integer c = 1; c <= NumeroJugadasPosibles; ++c) {
      const int a = JugadasPosibles(c, 1), b = JugadasPosibles(c, 2);
      const int v = TrasJugar(s, Indice(a, b), a == e1 ? b : e1, a == e1 ? e2 : b, mejor, kInfinito);
      if (v > mejor) {
        mejor = v;
        elegido = c;
      }
    }
    return elegido;
  }

 private:
  static constexpr int kBitsTabla = 20;
  static constexpr int kInfinito = 30000;
  enum : std::uint8_t { kExacto = 1, kMinimo = 2, kMaximo = 3 };

  struct Entrada {
    std::uint64_t clave = 0;
    std::uint32_t generacion = 0;
    std::int16_t valor = 0;
    std::uint8_t tipo = 0;
  };

  static int Indice(int a, int b) { return a >= b ? a * (a + 1) / 2 + b : b * (b + 1) / 2 + a; }

  int Pips(std::uint32_t m) const {
    int n = 0;
    for (; m != 0; m &= m - 1) {
      const int t = __builtin_ctz(m);
      n += caraA_[t] + caraB_[t];
    }
    return n;
  }

  bool Bloqueada(int e1, int e2) const {
    const std::uint32_t encaja = palo_[e1] | palo_[e2];
    return ((mano_[1] | mano_[2] | mano_[3] | mano_[4]) & encaja) == 0;
  }

  // Seat s has laid tile t, leaving ends e1 and e2: the value for our pair.
  int TrasJugar(int s, int t, int e1, int e2, int alfa, int beta) {
    mano_[s] &= ~(1u << t);
    int v = 0;
    if (mano_[s] == 0) {
      const int tantos = Pips(mano_[1] | mano_[2] | mano_[3] | mano_[4]);
      v = pareja_[s] == nosotros_ ? tantos : -tantos;
    } else if (Bloqueada(e1, e2)) {
      const int impares = Pips(mano_[1] | mano_[3]), pares = Pips(mano_[2] | mano_[4]);
      if (impares != pares) {
        const int ganadora = impares > pares ? 1 : 2;
        v = ganadora == nosotros_ ? impares + pares : -(impares + pares);
      }
    } else {
      int p = siguiente_[s];
      const std::uint32_t encaja = palo_[e1] | palo_[e2];
      while ((mano_[p] & encaja) == 0) p = siguiente_[p];
      v = Busca(p, e1, e2, alfa, beta);
    }
    mano_[s] |= 1u << t;
    return v;
  }

  int Busca(int s, int e1, int e2, int alfa, int beta) {
    const std::uint32_t todas = mano_[1] | mano_[2] | mano_[3] | mano_[4];
    const int menor = e1 < e2 ? e1 : e2, mayor = e1 < e2 ? e2 : e1;
    const std::uint64_t clave = todas | (static_cast<std::uint64_t>(menor * 7 + mayor) << 28) |
                                (static_cast<std::uint64_t>(s - 1) << 34);
    Entrada& e = tabla_[(clave * 0x9E3779B97F4A7C15ull) >> (64 - kBitsTabla)];
    if (e.generacion == generacion_ && e.clave == clave) {
      if (e.tipo == kExacto) return e.valor;
      if (e.tipo == kMinimo && e.valor > alfa) alfa = e.valor;
      if (e.tipo == kMaximo && e.valor < beta) beta = e.valor;
      if (alfa >= beta) return e.valor;
    }
    const int alfaInicial = alfa, betaInicial = beta;
    const bool maximiza = pareja_[s] == nosotros_;
    int mejor = maximiza ? -kInfinito : kInfinito;
    // Heavier tiles first: they tend to decide the margin.
    for (std::uint32_t m = mano_[s] & (palo_[e1] | palo_[e2]); m != 0 && alfa < beta;) {
      const int t = 31 - __builtin_clz(m);
      m &= ~(1u << t);
      const int a = caraA_[t], b = caraB_[t];
      for (int lado = 1; lado <= 2 && alfa < beta; ++lado) {
        int n1 = e1, n2 = e2;
        if (lado == 1) {
          if (a != e1 && b != e1) continue;
          n1 = a == e1 ? b : a;
        } else {
          if (e1 == e2 || (a != e2 && b != e2)) continue;
          n2 = a == e2 ? b : a;
        }
        const int v = TrasJugar(s, t, n1, n2, alfa, beta);
        if (maximiza) {
          if (v > mejor) mejor = v;
          if (mejor > alfa) alfa = mejor;
        } else {
          if (v < mejor) mejor = v;
          if (mejor < beta) beta = mejor;
        }
      }
    }
    e.clave = clave;
    e.generacion = generacion_;
    e.valor = static_cast<std::int16_t>(mejor);
    e.tipo = mejor <= alfaInicial ? kMaximo : mejor >= betaInicial ? kMinimo : kExacto;
    return mejor;
  }

  std::vector<Entrada> tabla_;
  std::uint32_t generacion_ = 0;
  std::array<std::uint32_t, 7> palo_{};
  std::array<int, 28> caraA_{}, caraB_{};
  std::array<std::uint32_t, 5> mano_{};
  std::array<int, 5> pareja_{}, siguiente_{};
  int nosotros_ = 0;
};

}  // namespace omnisciente
