#pragma once
// A small table for engine tests: a fresh state with tiles 1..28 dealt in
// order to the seats that take part, the rest to the boneyard, and helpers
// that make plays the way the match loop does (record, then apply).

#include "game_state.h"
#include "hooks.h"
#include "plays.h"
#include "reparto_state.h"
#include "tiles.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// Queues a message given as its code and payload ("0603532"), as arrived by
// connection Origen.
inline void Encola(const QString& Mensaje, vb::Integer Origen = 0) {
  ColaRed.Anade(Mensaje.left(2), Mensaje.mid(2), Origen);
}

inline void Reparte(std::initializer_list<int> activos, int fichas) {
  ReiniciaEstado();
  ReiniciaHooks();
  AsignaParejas();
  IncrementoTurno = 1;
  FichasPorJugador = static_cast<vb::Integer>(fichas);
  for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 2;
  for (int p = 0; p <= 4; ++p)
    for (int h = 1; h <= kHuecosPorMano; ++h)
      for (int k = 1; k <= 3; ++k) Manos(p, h, k) = 9;
  for (int j = 1; j <= kFichasMontonMax; ++j) Monton(j, 1) = Monton(j, 2) = 9;

  int ficha = 1;
  for (int p : activos) {
    EstadoDelJugador(p) = 1;
    ++NumeroJugadores;
    for (int h = 1; h <= fichas; ++h, ++ficha) {
      Manos(p, h, 1) = HallaCaraMayor(static_cast<vb::Integer>(ficha));
      Manos(p, h, 2) = HallaCaraMenor(static_cast<vb::Integer>(ficha));
      Manos(p, h, 3) = 0;
    }
    HuecosMano(p) = FichasEnMano(p) = static_cast<vb::Integer>(fichas);
  }
  for (int j = 1; ficha <= 28; ++j, ++ficha) {
    Monton(j, 1) = HallaCaraMayor(static_cast<vb::Integer>(ficha));
    Monton(j, 2) = HallaCaraMenor(static_cast<vb::Integer>(ficha));
    FichasEnMonton = static_cast<vb::Integer>(j);
  }
  ExtremosCarro(1) = ExtremosCarro(2) = 9;
  CreaListasJugadas(kMargenJugadas);
  NumeroMano = 1;
  NumeroJugada = 0;
  ManoEnCurso = vb::True;
  PartidaEnCurso = vb::True;
}

// The next play of the hand by seat p: A meets end `lado` (or 8 draw, 9 pass).
inline void Juega(int p, int A, int B, int lado) {
  JugadorEnTurno = static_cast<vb::Integer>(p);
  NumeroJugada = static_cast<vb::Integer>(NumeroJugada + 1);
  FichaEnJuegoA = static_cast<vb::Integer>(A);
  FichaEnJuegoB = static_cast<vb::Integer>(B);
  LadoEnJuego = static_cast<vb::Integer>(lado);
  // The lead: face A is put towards end 2 before it is recorded.
  if (NumeroJugada == 1) ExtremosCarro(2) = FichaEnJuegoA;
  RegistraJugada();
  AplicaJugada(1);
}
inline void Roba(int p) { Juega(p, 9, 9, 8); }
inline void Pasa(int p) { Juega(p, 9, 9, 9); }

// Everything a play may change on the table.
struct Foto {
  std::vector<int> valores;
  static Foto Toma() {
    Foto f;
    for (int p = 0; p <= 4; ++p) {
      f.valores.push_back(HuecosMano(p));
      f.valores.push_back(FichasEnMano(p));
      for (int h = 0; h <= kHuecosPorMano; ++h)
        for (int k = 0; k <= 3; ++k) f.valores.push_back(Manos(p, h, k));
    }
    for (int j = 0; j <= kFichasMontonMax; ++j)
      for (int k = 0; k <= 2; ++k) f.valores.push_back(Monton(j, k));
    f.valores.push_back(FichasEnMonton);
    for (int s = 0; s <= 2; ++s) {
      f.valores.push_back(ExtremosCarro(s));
      f.valores.push_back(FichasRama(s));
    }
    return f;
  }
  bool operator==(const Foto&) const = default;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    ReiniciaHooks();
  }
  void TearDown() override {
    ReiniciaEstado();
    ReiniciaHooks();
  }
};
