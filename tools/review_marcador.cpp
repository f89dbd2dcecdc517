// Pictures for review of the scoreboard (the pairs' score pad and the
// individual report) and of the statistics of a hand in play, drawn by the
// game's own windows on sample matches.
//
//   review_marcador <folder>
//
// Writes <folder>/marcador_parejas.png, marcador_informe.png and estadis.png.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QString>

#include <cstdio>
#include <utility>
#include <vector>

#include "estadis.h"
#include "events.h"
#include "fonts.h"
#include "game_state.h"
#include "hojas.h"
#include "marcador.h"
#include "plays.h"
#include "settings.h"
#include "tiles.h"

namespace {

// The common base of every scenario. ReiniciaEstado first clears anything a previous scenario
// left. All four seats are in play, the match is in progress, and seat 4, named Usted, gets
// FichasDelJugador 2 while the others get 1. Name index 0 is unused because seats count from 1.
void comun(int modo) {
  ReiniciaEstado();
  Sonido = vb::False;
  Velocidad = 100;
  AsignaParejas();
  IncrementoTurno = 1;
  ModoDeJuego = static_cast<vb::Integer>(modo);
  const char* nombres[5] = {"", "Marta", "Pedro", "Lucía", "Usted"};
  for (int p = 1; p <= 4; ++p) {
    NombresJugadores(p) = QString::fromUtf8(nombres[p]);
    EstadoDelJugador(p) = 1;
    FichasDelJugador(p) = p == 4 ? 2 : 1;
  }
  NumeroJugadores = 4;
  PartidaEnCurso = vb::True;
}

// Fourteen hands in pairs to 100, scored in tens, one of them tied.
void partidaParejas() {
  comun(1);
  TantosDeLaPartida = 100;
  SistemaDeAnotacion = 1;
  ParejaQueSeAnotaLosTantos = 1;
  SalidaPrimeraMano = 1;
  // The fourth hand scores 0, so it gets no winner and no pair: the tied hand. The starter cycles
  // 1..4. The winner (h * 3) % 4 + 1 gives 4, 3, 2 for hands 1..3.
  const int puntos[] = {23, 41, 8, 0, 57, 12, 36, 19, 64, 5, 28, 33, 46, 17};
  for (int h = 1; h <= 14; ++h) {
    ResumenMano& r = ResumenesManos(h);
    r.Salida = static_cast<vb::Integer>((h - 1) % 4 + 1);
    r.Puntos = static_cast<vb::Integer>(puntos[h - 1]);
    r.Ganador = r.Puntos == 0 ? 0 : static_cast<vb::Integer>((h * 3) % 4 + 1);
    r.ParejaGanadora = r.Ganador == 0 ? 0 : ParejaJugador(r.Ganador);
  }
  // Fourteen finished summaries, with the fifteenth hand shown in play.
  NumeroMano = 15;
  ManoEnCurso = vb::True;
}

// Eleven hands of three players to 150, in units; seat 2 sits out.
void partidaIndividual() {
  comun(2);
  EstadoDelJugador(2) = 2;
  NumeroJugadores = 3;
  TantosDeLaPartida = 150;
  SistemaDeAnotacion = 2;
  SalidaPrimeraMano = 3;
  const int puntos[] = {31, 14, 22, 0, 45, 9, 27, 38, 16, 20, 12};
  // The three seats in play, in order. The starter cycles 3, 4, 1. The winner asientos[(2h) % 3]
  // gives 1, 4, 3 for hands 1..3, and hand 4 (0 points) has none. No winning pair is set in this
  // mode.
  const int asientos[] = {3, 4, 1};
  for (int h = 1; h <= 11; ++h) {
    ResumenMano& r = ResumenesManos(h);
    r.Salida = static_cast<vb::Integer>(asientos[(h - 1) % 3]);
    r.Puntos = static_cast<vb::Integer>(puntos[h - 1]);
    r.Ganador = r.Puntos == 0 ? 0 : static_cast<vb::Integer>(asientos[(h * 2) % 3]);
  }
  NumeroMano = 11;
  ManoEnCurso = vb::False;
}

// Records one play through the game's own RegistraJugada and AplicaJugada. With lado 0 the side is
// chosen here: the first play takes side 1. Otherwise a face matching an end is moved into a, and
// the side is 1 if a equals end 1, else 2. For example, if end 1 is 4, tile (0,4) becomes a 4, b 0
// on side 1.
void juega(int p, int a, int b, int lado = 0) {
  JugadorEnTurno = static_cast<vb::Integer>(p);
  NumeroJugada = static_cast<vb::Integer>(NumeroJugada + 1);
  if (lado == 0) {
    lado = 1;
    if (NumeroJugada > 1) {
      if (b == ExtremosCarro(1) || b == ExtremosCarro(2)) std::swap(a, b);
      lado = a == ExtremosCarro(1) ? 1 : 2;
    }
  }
  FichaEnJuegoA = static_cast<vb::Integer>(a);
  FichaEnJuegoB = static_cast<vb::Integer>(b);
  LadoEnJuego = static_cast<vb::Integer>(lado);
  // Only on the first play is end 2 set to face A before the play is registered.
  if (NumeroJugada == 1) ExtremosCarro(2) = FichaEnJuegoA;
  RegistraJugada();
  AplicaJugada(1);
}

// A hand in pairs at its eleventh play: covers, doubles, a pass; seats 1
// and 2 hidden, seat 3 (to play) and seat 4 face up.
void manoEnJuego() {
  comun(1);
  const std::vector<std::pair<int, int>> manos[5] = {
      {},
      {{5, 3}, {6, 6}, {1, 1}, {2, 0}, {4, 4}, {0, 0}, {6, 1}},
      {{3, 3}, {3, 2}, {6, 5}, {5, 5}, {4, 0}, {2, 2}, {5, 0}},
      {{2, 1}, {6, 2}, {4, 1}, {3, 0}, {6, 4}, {5, 4}, {1, 0}},
      {{3, 1}, {6, 3}, {5, 1}, {4, 2}, {5, 2}, {4, 3}, {6, 0}},
  };
  for (int p = 1; p <= 4; ++p) {
    int h = 0;
    for (auto [a, b] : manos[p]) {
      ++h;
      Manos(p, h, 1) = static_cast<vb::Integer>(a);
      Manos(p, h, 2) = static_cast<vb::Integer>(b);
      Manos(p, h, 3) = 0;
    }
    HuecosMano(p) = FichasEnMano(p) = static_cast<vb::Integer>(h);
  }
  ExtremosCarro(1) = ExtremosCarro(2) = 9;
  CreaListasJugadas(kMargenJugadas);
  NumeroMano = 3;
  NumeroJugada = 0;
  JugadorSalida = 1;
  ManoEnCurso = vb::True;
  juega(1, 5, 3);
  juega(2, 3, 3);
  juega(3, 5, 4);
  juega(4, 4, 3);
  juega(1, 4, 4);
  juega(2, 4, 0);
  juega(3, 1, 0);
  juega(4, 5, 1);
  juega(1, 9, 9, 9);  // no 5 or 4 left: a pass
  juega(2, 5, 5);
  // Ten plays are recorded. The counter moves on to the eleventh, and seat 3 is to play without a
  // play recorded.
  NumeroJugada = static_cast<vb::Integer>(NumeroJugada + 1);
  JugadorEnTurno = 3;
  FichasDelJugador(3) = 2;
  // Rebuilt from the recorded plays. Only sides 1 and 2 mark a tile, so the pass on side 9 marks
  // none. The loop stops before the current, unplayed number.
  FichaJugada.fill(vb::False);
  for (int i = 1; i < NumeroJugada; ++i)
    if (Jugadas(i).Lado == 1 || Jugadas(i).Lado == 2)
      FichaJugada(HallaIndiceFicha(Jugadas(i).ValorA, Jugadas(i).ValorB)) = vb::True;
}

bool guarda(QWidget& w, const QDir& dir, const char* nombre) {
  const QString ruta = dir.filePath(QString::fromLatin1(nombre));
  if (!w.grab().save(ruta)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
    return false;
  }
  std::printf("%s\n", qPrintable(ruta));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: review_marcador <folder>\n");
    return 2;
  }
  platform::installFontSubstitutions();
  // Numbers and dates in the windows follow Spanish formatting.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists() && !QDir().mkpath(dir.path())) return 1;
  if (!CargaHojasMesa()) return 1;
  // The call sits left of &&, so each picture is still saved after an earlier failure.
  bool bien = true;

  partidaParejas();
  {
    // Each window lives in its own block, so it is destroyed before the next scenario rewrites the
    // shared state.
    marcador m;
    m.show();
    platform::doEvents();
    bien = guarda(m, dir, "marcador_parejas.png") && bien;
  }
  partidaIndividual();
  {
    marcador m;
    m.show();
    platform::doEvents();
    bien = guarda(m, dir, "marcador_informe.png") && bien;
  }
  manoEnJuego();
  {
    estadis e;
    e.show();
    platform::doEvents();
    bien = guarda(e, dir, "estadis.png") && bien;
  }
  return bien ? 0 : 1;
}
