// Saves the settings and a match in progress into the folder given, over and
// over until it is killed. It says "listo" once the first save is done.
#include "records_setup.h"
#include "settings.h"
#include "settings_file.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  SetUpMatch(kMatchCases[0]);
  CarpetaDatos = QString::fromLocal8Bit(argv[1]) + "/";
  for (long k = 0;; ++k) {
    // Each save differs from the last, and the match grows by a hand now and then.
    Velocidad = static_cast<vb::Integer>(k % 101);
    NumeroMano = static_cast<vb::Integer>(1 + (k / 5) % 60);
    TituloPartida = vb::fixedText(QString("Partida %1").arg(k), 30);
    GuardaDatosIniciales();
    if (k == 0) {
      std::puts("listo");
      std::fflush(stdout);
    }
  }
}
