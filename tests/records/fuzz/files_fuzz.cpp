// Feeds arbitrary bytes as the files of a data folder to the whole path of a
// session: the start-up reads the settings and opens the match (damaged
// records refused, with their messages), the exit saves both, and the next
// start-up must open them without a single message and read back what was
// saved: the same match, which saved again gives the same files.
//
// An input that starts with a double quote holds the settings line up to its
// first CR LF and the match file after it; any other input is the match file,
// with a good settings line that names it.

#include "fuzz_datos.h"

#include "codes.h"
#include "settings_file.h"

#include <QDir>

#include <cstdint>
#include <map>

namespace {

// Every file of the data folder by name, hidden ones included. With no match
// in progress the file of the no-match code holds no match: only its name counts.
std::map<QString, QByteArray> Ficheros() {
  std::map<QString, QByteArray> ficheros;
  const QDir d(CarpetaDatos);
  for (const QString& e : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (CodigoPartida == CodigoSinPartida && e == CodigoSinPartida + QStringLiteral(".ddt")) {
      ficheros[e] = QByteArray();
      continue;
    }
    QFile f(d.filePath(e));
    fuzz::Check(f.open(QIODevice::ReadOnly));
    ficheros[e] = f.readAll();
  }
  return ficheros;
}

// The settings line the program itself writes for a match in progress under that code.
const QByteArray& AjustesBuenos() {
  static const QByteArray a = [] {
    fuzz::Arranca(true);
    CargaDatosIniciales();
    CodigoPartida = QStringLiteral("200808141530");
    PartidaEnCurso = vb::True;
    GuardaDatosIniciales();
    QFile f(CarpetaDatos + QStringLiteral("VrTes35.ini"));
    fuzz::Check(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }();
  return a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray entrada(reinterpret_cast<const char*>(data), static_cast<int>(size));
  QByteArray ajustes = AjustesBuenos(), partida = entrada;
  if (entrada.startsWith('"')) {
    const int fin = entrada.indexOf("\r\n");
    ajustes = fin < 0 ? entrada : entrada.left(fin + 2);
    partida = fin < 0 ? QByteArray() : entrada.mid(fin + 2);
  }
  fuzz::Arranca(true);
  fuzz::Escribe(QStringLiteral("VrTes35.ini"), ajustes);
  if (!partida.isEmpty()) fuzz::Escribe(QStringLiteral("200808141530.ddt"), partida);

  CargaDatosIniciales();
  GuardaDatosIniciales();
  const QString guardada = CodigoPartida;
  const std::map<QString, QByteArray> guardados = Ficheros();

  fuzz::Arranca(false);
  CargaDatosIniciales();
  fuzz::Check(fuzz::Mensajes() == 0);
  fuzz::Check(CodigoPartida == guardada);
  GuardaDatosIniciales();
  fuzz::Check(fuzz::Mensajes() == 0);
  fuzz::Check(Ficheros() == guardados);
  return 0;
}
