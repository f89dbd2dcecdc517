// Writes the files an installation ships beside the game: the settings file
// with the default values, in the data folder "Datos/" of the folder given.
//   make_samples <installation folder>
// The game then starts without reporting a missing settings file, and a
// read-only installation seeds each user's own folder from these files.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

#include "game_state.h"
#include "records_state.h"
#include "settings_file.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_samples <installation folder>\n");
    return 2;
  }
  ReiniciaEstado();
  CarpetaDatos = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QStringLiteral("/Datos/");
  if (!QDir().mkpath(CarpetaDatos)) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(CarpetaDatos));
    return 1;
  }
  // A missing settings file is written with the defaults as it is read.
  CargaDatosIniciales();
  const bool hecho = QFileInfo::exists(CarpetaDatos + kNombreFicheroIni);
  if (!hecho) std::fprintf(stderr, "the settings file was not written\n");
  return hecho ? 0 : 1;
}
