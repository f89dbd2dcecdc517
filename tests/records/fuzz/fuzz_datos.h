#pragma once
// A data folder for the file fuzz targets: one private folder per process,
// emptied before each input, with the records' calls into the windows filled
// by fakes that count the message boxes and answer every question "Aceptar".

#include "drawing_state.h"
#include "files_state.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_state.h"
#include "records_hooks.h"
#include "records_state.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdlib>
#include <cstring>

namespace fuzz {

inline void Check(bool ok) {
  if (!ok) std::abort();
}

inline int& Mensajes() {
  static int n = 0;
  return n;
}

// The folder goes when the run ends.
inline char RutaCarpeta[4096];
inline void BorraCarpeta() { QDir(QFile::decodeName(RutaCarpeta)).removeRecursively(); }

inline const QString& Carpeta() {
  static const QString c = [] {
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QByteArray plantilla = QFile::encodeName(base + QStringLiteral("/vrtes35-fuzz-XXXXXX"));
    Check(plantilla.size() < static_cast<int>(sizeof RutaCarpeta));
    const char* hecha = ::mkdtemp(plantilla.data());
    Check(hecha != nullptr);
    std::strcpy(RutaCarpeta, hecha);
    std::atexit(BorraCarpeta);
    return QFile::decodeName(hecha) + QLatin1Char('/');
  }();
  return c;
}

// The program-start state over an empty data folder, or over the folder as
// it is (Vaciar false), with the message boxes counted from 0.
inline void Arranca(bool Vaciar) {
  ReiniciaEstado();
  ReiniciaHooksRegistros();
  SaltoLinea = QStringLiteral("\r\n");
  CarpetaDatos = Carpeta();
  if (Vaciar) {
    QDir d(CarpetaDatos);
    for (const QString& e : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) d.remove(e);
  }
  Mensajes() = 0;
  static int secciones[3] = {1, 1, 1};
  Hooks.MuestraMensaje = [](const QString&, const QString&, vb::Integer, vb::Integer, vb::Integer) {
    ++Mensajes();
    RespuestaMensaje = vb::True;
  };
  HooksRegistros.ValorSeccionAnalisis = [](int i) { return secciones[(i - 71) % 3]; };
  HooksRegistros.PoneSeccionAnalisis = [](int i, int v) {
    if (v < 0 || v > 2) throw vb::Error(vb::kInvalidPropertyValue);
    secciones[(i - 71) % 3] = v;
  };
}

inline void Escribe(const QString& Nombre, const QByteArray& Datos) {
  QFile f(CarpetaDatos + Nombre);
  Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(Datos);
}

}  // namespace fuzz
