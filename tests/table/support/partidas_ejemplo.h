#pragma once
// Positions to draw the table from: a shuffled deal to the seats that take
// part, then turns made the way the match loop makes them (record, then
// apply), each seat laying the first tile of its hand that fits, drawing
// while it cannot play and the boneyard allows, passing otherwise.
// Shared by the drawing tests, the review pictures and the benchmark; the
// table window's metrics must already be laid out.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "clock.h"
#include "disposicion_manos.h"
#include "game_state.h"
#include "plays.h"
#include "tiles.h"

namespace ejemplo {

// Deals `fichas` tiles to each seat of `activos` from a deck shuffled by
// `semilla`, the rest to the boneyard. Every hand is face down but seat 4's.
inline void Reparte(std::initializer_list<int> activos, int fichas, std::uint32_t semilla, int modo = 1) {
  AsignaParejas();
  IncrementoTurno = 1;
  ModoDeJuego = static_cast<vb::Integer>(modo);
  FichasPorJugador = static_cast<vb::Integer>(fichas);
  RemanentesEnMonton = 0;
  const QString nombres[5] = {
      {}, QStringLiteral("Marta"), QStringLiteral("Pedro"), QStringLiteral("Lucía"), QStringLiteral("Usted")};
  NumeroJugadores = 0;
  for (int p = 1; p <= 4; ++p) {
    EstadoDelJugador(p) = 2;
    FichasDelJugador(p) = p == 4 ? 2 : 1;
    NombresJugadores(p) = nombres[p];
    HuecosMano(p) = FichasEnMano(p) = 0;
    for (int h = 1; h <= kHuecosPorMano; ++h)
      for (int k = 1; k <= 3; ++k) Manos(p, h, k) = 9;
  }
  for (int j = 1; j <= kFichasMontonMax; ++j) Monton(j, 1) = Monton(j, 2) = 9;

  std::vector<int> mazo;
  for (int t = 1; t <= 28; ++t) mazo.push_back(t);
  platform::seedRandom(semilla);
  for (int i = 27; i > 0; --i)
    std::swap(mazo[static_cast<std::size_t>(i)], mazo[static_cast<std::size_t>(platform::rnd() * (i + 1))]);

  std::size_t siguiente = 0;
  for (int p : activos) {
    EstadoDelJugador(p) = 1;
    ++NumeroJugadores;
    for (int h = 1; h <= fichas; ++h) {
      const auto t = static_cast<vb::Integer>(mazo[siguiente++]);
      Manos(p, h, 1) = HallaCaraMayor(t);
      Manos(p, h, 2) = HallaCaraMenor(t);
      Manos(p, h, 3) = 0;
    }
    HuecosMano(p) = FichasEnMano(p) = static_cast<vb::Integer>(fichas);
  }
  FichasEnMonton = 0;
  for (int j = 1; siguiente < mazo.size() && j <= kFichasMontonMax; ++j) {
    const auto t = static_cast<vb::Integer>(mazo[siguiente++]);
    Monton(j, 1) = HallaCaraMayor(t);
    Monton(j, 2) = HallaCaraMenor(t);
    FichasEnMonton = static_cast<vb::Integer>(j);
  }
  ExtremosCarro(1) = ExtremosCarro(2) = 9;
  FichasRama.fill(0);
  CreaListasJugadas(kMargenJugadas);
  NumeroMano = 1;
  NumeroJugada = 0;
  JugadorSalida = static_cast<vb::Integer>(*activos.begin());
  JugadorEnTurno = JugadorSalida;
  ManoEnCurso = vb::True;
  PartidaEnCurso = vb::True;
  CodigoPartida = QStringLiteral("202406151930");
  CalculaDisposicionManos();
}

// The next play of the hand by seat p: A meets end `lado` (8 draw, 9 pass).
inline void Juega(int p, int A, int B, int lado) {
  JugadorEnTurno = static_cast<vb::Integer>(p);
  NumeroJugada = static_cast<vb::Integer>(NumeroJugada + 1);
  FichaEnJuegoA = static_cast<vb::Integer>(A);
  FichaEnJuegoB = static_cast<vb::Integer>(B);
  LadoEnJuego = static_cast<vb::Integer>(lado);
  if (NumeroJugada == 1) ExtremosCarro(2) = FichaEnJuegoA;  // the lead's face A looks towards end 2
  RegistraJugada();
  AplicaJugada(1);
}

// The first tile of seat p that fits an end, as A (meeting the end), B and the
// end; false when none fits. The lead is the seat's highest double, or its first tile.
inline bool Elige(int p, int& A, int& B, int& lado) {
  if (NumeroJugada == 0) {
    int mejor = 0;
    for (int h = 1; h <= HuecosMano(p); ++h) {
      if (Manos(p, h, 3) != 0) continue;
      const int a = Manos(p, h, 1), b = Manos(p, h, 2);
      if (mejor == 0 || (a == b && (Manos(p, mejor, 1) != Manos(p, mejor, 2) || a > Manos(p, mejor, 1)))) mejor = h;
    }
    if (mejor == 0) return false;
    A = Manos(p, mejor, 1), B = Manos(p, mejor, 2), lado = 1;
    return true;
  }
  for (int h = 1; h <= HuecosMano(p); ++h) {
    if (Manos(p, h, 3) != 0) continue;
    const int a = Manos(p, h, 1), b = Manos(p, h, 2);
    for (int e = 1; e <= 2; ++e) {
      if (a == ExtremosCarro(e)) {
        A = a, B = b, lado = e;
        return true;
      }
      if (b == ExtremosCarro(e)) {
        A = b, B = a, lado = e;
        return true;
      }
    }
  }
  return false;
}

// One turn of the seat in turn; false once the hand is over (a seat out of
// tiles, or every seat passed in a row).
inline bool JuegaTurno() {
  const int p = JugadorEnTurno;
  int A = 0, B = 0, lado = 0;
  while (!Elige(p, A, B, lado) && FichasEnMonton > RemanentesEnMonton) Juega(p, 9, 9, 8);
  if (Elige(p, A, B, lado)) {
    Juega(p, A, B, lado);
  } else {
    Juega(p, 9, 9, 9);
  }
  if (FichasEnMano(p) == 0) return false;
  int pases = 0;
  for (int i = NumeroJugada; i >= 1 && Jugadas(i).Lado == 9; --i) ++pases;
  if (pases >= NumeroJugadores) return false;
  HallaJugadorSiguiente(JugadorEnTurno);
  return true;
}

// Up to n turns; the counter is then left at the play to come, as the match
// loop has it while it waits for that play.
inline void JuegaTurnos(int n) {
  for (int i = 0; i < n && JuegaTurno(); ++i) {
  }
  NumeroJugada = static_cast<vb::Integer>(NumeroJugada + 1);
}

}  // namespace ejemplo
