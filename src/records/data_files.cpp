#include "data_files.h"

#include "file_errors.h"
#include "records_state.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace registros {
namespace {

// Every entry of the data folder, hidden ones included, in a fixed order.
QStringList Entradas() {
  return QDir(CarpetaDatos).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                      QDir::Name);
}

bool MismoNombre(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

int EscribeTodo(int fd, const QByteArray& datos) {
  const char* p = datos.constData();
  qsizetype resto = datos.size();
  while (resto > 0) {
    const ssize_t n = ::write(fd, p, static_cast<size_t>(resto));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    resto -= n;
  }
  return 0;
}

// A temporary file a writer left: removed only when no live writer holds its lock.
void BorraTemporalAbandonado(const QString& Ruta) {
  const QByteArray ruta = QFile::encodeName(Ruta);
  const int fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(ruta.constData());
  ::close(fd);
}

// Permissions of a new file: those of the file it replaces, else what the umask allows.
mode_t Permisos(const QByteArray& destino) {
  struct stat st;
  if (::stat(destino.constData(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  const mode_t mascara = ::umask(0);
  ::umask(mascara);
  return 0666 & ~mascara;
}

}  // namespace

QString RutaDatos(const QString& Nombre) {
  const QString exacta = CarpetaDatos + Nombre;
  if (QFileInfo::exists(exacta)) return exacta;
  for (const QString& e : Entradas())
    if (MismoNombre(e, Nombre)) return CarpetaDatos + e;
  return exacta;
}

bool ExisteEnDatos(const QString& Nombre) {
  if (QFileInfo::exists(CarpetaDatos + Nombre)) return true;
  for (const QString& e : Entradas())
    if (MismoNombre(e, Nombre)) return true;
  return false;
}

QStringList ListaDatos(const QString& Patron) {
  // Name filters of QDir match without regard to case unless told otherwise.
  return QDir(CarpetaDatos).entryList(QStringList{Patron}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

int PruebaLectura(const QString& Ruta) {
  const int fd = ::open(QFile::encodeName(Ruta).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return NumeroErrorSistema(errno, Ruta);
  ::close(fd);
  return 0;
}

int LeeFichero(const QString& Ruta, QByteArray& Contenido) {
  const int fd = ::open(QFile::encodeName(Ruta).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return NumeroErrorSistema(errno, Ruta);
  QByteArray datos;
  char bloque[65536];
  for (;;) {
    const ssize_t n = ::read(fd, bloque, sizeof bloque);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      return NumeroErrorSistema(e, Ruta);
    }
    if (n == 0) break;
    datos.append(bloque, n);
  }
  ::close(fd);
  Contenido = datos;
  return 0;
}

int GrabaFicheroDatos(const QString& Nombre, const QByteArray& Contenido) {
  if (!QFileInfo(CarpetaDatos).isDir() && !QDir().mkpath(CarpetaDatos)) return kErrorRutaNoEncontrada;
  const QString destino = CarpetaDatos + Nombre;
  const QByteArray rutaDestino = QFile::encodeName(destino);
  QByteArray temporal = QFile::encodeName(CarpetaDatos + QLatin1Char('.') + Nombre + QStringLiteral(".XXXXXX"));

  const int fd = ::mkostemp(temporal.data(), O_CLOEXEC);
  if (fd < 0) return NumeroErrorSistema(errno, destino);
  // Held until it is closed (or the process dies): the mark of a live writer.
  ::flock(fd, LOCK_EX);
  int e = ::fchmod(fd, Permisos(rutaDestino)) == 0 ? 0 : errno;
  if (e == 0) e = EscribeTodo(fd, Contenido);
  if (e == 0 && ::fsync(fd) != 0) e = errno;
  if (::close(fd) != 0 && e == 0) e = errno;
  if (e == 0 && ::rename(temporal.constData(), rutaDestino.constData()) != 0) e = errno;
  if (e != 0) {
    ::unlink(temporal.constData());
    return NumeroErrorSistema(e, destino);
  }
  // The rename itself reaches the disk with the folder.
  const int carpeta = ::open(QFile::encodeName(CarpetaDatos.isEmpty() ? QStringLiteral(".") : CarpetaDatos).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (carpeta >= 0) {
    ::fsync(carpeta);
    ::close(carpeta);
  }
  // Other spellings of the name, and hidden files a killed writer left behind.
  const QString prefijoTemporal = QLatin1Char('.') + Nombre + QLatin1Char('.');
  for (const QString& otra : Entradas()) {
    const bool otraGrafia = otra != Nombre && MismoNombre(otra, Nombre);
    const bool restoTemporal = otra.size() == prefijoTemporal.size() + 6 && otra.startsWith(prefijoTemporal);
    if (otraGrafia) ::unlink(QFile::encodeName(CarpetaDatos + otra).constData());
    if (restoTemporal) BorraTemporalAbandonado(CarpetaDatos + otra);
  }
  return 0;
}

int ApartaFicheroDanado(const QString& Nombre, QString& Copia) {
  QByteArray datos;
  if (const int e = LeeFichero(RutaDatos(Nombre), datos)) return e;
  for (int n = 1; n <= 99; ++n) {
    const QString nombre = Nombre + QStringLiteral(".dañado") + (n > 1 ? QString::number(n) : QString());
    const QString ruta = RutaDatos(nombre);
    if (QFileInfo::exists(ruta)) {
      QByteArray suyo;
      if (LeeFichero(ruta, suyo) == 0 && suyo == datos) {
        Copia = QFileInfo(ruta).fileName();
        return 0;
      }
      continue;
    }
    Copia = nombre;
    return GrabaFicheroDatos(nombre, datos);
  }
  return kErrorFicheroExiste;
}

int BorraFichero(const QString& Ruta) {
  if (::unlink(QFile::encodeName(Ruta).constData()) == 0 || errno == ENOENT) return 0;
  return NumeroErrorSistema(errno, Ruta);
}

int BorraFicheroDatos(const QString& Nombre) {
  int error = 0;
  for (const QString& e : Entradas()) {
    if (!MismoNombre(e, Nombre)) continue;
    const int n = BorraFichero(CarpetaDatos + e);
    if (error == 0) error = n;
  }
  return error;
}

namespace {
std::unique_ptr<QLockFile>& Bloqueo() {
  static std::unique_ptr<QLockFile> b;
  return b;
}
}  // namespace

BloqueoDatos BloqueaCarpetaDatos() {
  const QString ruta = CarpetaDatos + QStringLiteral(".VrTes35.lock");
  std::unique_ptr<QLockFile>& b = Bloqueo();
  if (b && b->fileName() == ruta && b->isLocked()) return BloqueoDatos::Propio;
  b = std::make_unique<QLockFile>(ruta);
  // Held for the whole session: only a lock whose process has ended is stale, whatever its age.
  b->setStaleLockTime(0);
  if (b->tryLock(0)) return BloqueoDatos::Propio;
  // A lock file that names no process (cut short by a power failure) would
  // refuse every start for ever; once it is not being written any more, it goes.
  const QDateTime escrito = QFileInfo(ruta).lastModified();
  if (b->error() == QLockFile::LockFailedError && !b->getLockInfo(nullptr, nullptr, nullptr) && escrito.isValid() &&
      qAbs(escrito.msecsTo(QDateTime::currentDateTime())) > 5000 && b->removeStaleLockFile() && b->tryLock(0))
    return BloqueoDatos::Propio;
  const bool enUso = b->error() == QLockFile::LockFailedError;
  b.reset();
  return enUso ? BloqueoDatos::EnUso : BloqueoDatos::SinBloqueo;
}

void LiberaCarpetaDatos() { Bloqueo().reset(); }

std::optional<long long> NumeroEntero(const QString& Texto) {
  qsizetype a = 0, b = Texto.size();
  while (a < b && Texto[a] == QLatin1Char(' ')) ++a;
  while (b > a && Texto[b - 1] == QLatin1Char(' ')) --b;
  bool negativo = false;
  if (a < b && (Texto[a] == QLatin1Char('-') || Texto[a] == QLatin1Char('+'))) negativo = Texto[a++] == QLatin1Char('-');
  if (a == b || b - a > 18) return std::nullopt;
  long long v = 0;
  for (qsizetype i = a; i < b; ++i) {
    const QChar c = Texto[i];
    if (c < u'0' || c > u'9') return std::nullopt;
    v = v * 10 + (c.unicode() - u'0');
  }
  return negativo ? -v : v;
}

}  // namespace registros
