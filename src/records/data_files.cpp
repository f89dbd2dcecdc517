#include "data_files.h"

#include "file_errors.h"
#include "game_state.h"
#include "record_fields.h"
#include "records_hooks.h"
#include "records_state.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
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

// What a write of the file at Ruta meets before it starts: a disk made full
// or read-only by a test, else nothing.
int FalloInyectado(const QString& Ruta) { return platform::ask(HooksRegistros.FalloEscritura, 0, Ruta); }

const QString kNombreBloqueo = QStringLiteral(".VrTes35.lock");

// The temporary file of a whole-file write ("." + name + "." + six
// characters), and the visible one an older dated copy made (code + ".ddt." + six).
bool EsTemporal(const QString& Entrada) {
  static const QRegularExpression oculto(QStringLiteral("^\\..+\\.[^.]+\\.[A-Za-z0-9]{6}$"));
  static const QRegularExpression copia(QStringLiteral("^[0-9]{12}\\.ddt\\.[A-Za-z0-9]{6}$"),
                                        QRegularExpression::CaseInsensitiveOption);
  if (Entrada.startsWith(kNombreBloqueo)) return false;
  return oculto.match(Entrada).hasMatch() || copia.match(Entrada).hasMatch();
}

// Moves the temporary file over Destino only when nothing holds that name.
int RenombraSinReemplazar(const QByteArray& Temporal, const QByteArray& Destino) {
  if (::renameat2(AT_FDCWD, Temporal.constData(), AT_FDCWD, Destino.constData(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without that rename: a hard link fails on an existing name too.
  if (::link(Temporal.constData(), Destino.constData()) == 0) {
    ::unlink(Temporal.constData());
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  // Nor links (a FAT stick): the folder's lock keeps other copies away meanwhile.
  if (QFileInfo::exists(QFile::decodeName(Destino))) return EEXIST;
  return ::rename(Temporal.constData(), Destino.constData()) == 0 ? 0 : errno;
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

int GrabaFicheroDatos(const QString& Nombre, const QByteArray& Contenido, Reemplazo Modo) {
  // The player was told at the start that nothing would be kept.
  if (DatosSinEscritura) return kErrorPermisoDenegado;
  if (!QFileInfo(CarpetaDatos).isDir() && !QDir().mkpath(CarpetaDatos)) return kErrorRutaNoEncontrada;
  const QString destino = CarpetaDatos + Nombre;
  const bool reemplaza = Modo == Reemplazo::Reemplaza;
  if (!reemplaza && ExisteEnDatos(Nombre)) return kErrorFicheroExiste;
  const QByteArray rutaDestino = QFile::encodeName(destino);
  QByteArray temporal = QFile::encodeName(CarpetaDatos + QLatin1Char('.') + Nombre + QStringLiteral(".XXXXXX"));

  const int fd = ::mkostemp(temporal.data(), O_CLOEXEC);
  if (fd < 0) return NumeroErrorSistema(errno, destino);
  // Held until it is closed (or the process dies): the mark of a live writer.
  ::flock(fd, LOCK_EX);
  int e = FalloInyectado(destino);
  if (e == 0 && ::fchmod(fd, Permisos(rutaDestino)) != 0) e = errno;
  if (e == 0) e = EscribeTodo(fd, Contenido);
  if (e == 0 && ::fsync(fd) != 0) e = errno;
  if (::close(fd) != 0 && e == 0) e = errno;
  if (e == 0) {
    if (reemplaza) {
      if (::rename(temporal.constData(), rutaDestino.constData()) != 0) e = errno;
    } else {
      e = RenombraSinReemplazar(temporal, rutaDestino);
    }
  }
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
  DiscoLlenoAvisado = vb::False;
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

int PruebaEscritura(const QString& Carpeta) {
  const QString ruta = Carpeta + QStringLiteral("CSCD.WRK");
  const QByteArray nombre = QFile::encodeName(ruta);
  const int fd = ::open(nombre.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return NumeroErrorSistema(errno, ruta);
  ::close(fd);
  const int e = FalloInyectado(ruta);
  if (::unlink(nombre.constData()) != 0 && e == 0) return NumeroErrorSistema(errno, ruta);
  return NumeroErrorSistema(e, ruta);
}

qint64 EspacioLibre(const QString& Carpeta) {
  if (HooksRegistros.EspacioLibre) return platform::ask(HooksRegistros.EspacioLibre, -1, Carpeta);
  const QStorageInfo disco(Carpeta);
  return disco.isValid() && disco.isReady() ? disco.bytesAvailable() : -1;
}

qint64 EspacioMinimo() { return 4LL * kLongitudRegistro * (kMaximoManos + 1); }

void BorraTemporalesAbandonados() {
  for (const QString& e : Entradas())
    if (EsTemporal(e)) BorraTemporalAbandonado(CarpetaDatos + e);
}

void AvisaFalloGrabacion(int Error, const QString& Titulo, const QString& Texto, int Lineas) {
  if (DatosSinEscritura) return;
  if (Error != kErrorDiscoLleno) {
    AvisaUsuario(Titulo, Texto, static_cast<vb::Integer>(Lineas), 1);
    return;
  }
  if (DiscoLlenoAvisado) return;
  DiscoLlenoAvisado = vb::True;
  const QString sl = kSaltoLinea;
  AvisaUsuario(QStringLiteral("Disco lleno"),
               QStringLiteral("No queda espacio libre en el disco de la carpeta de datos") + sl +
                   QDir::toNativeSeparators(CarpetaDatos) + sl + sl +
                   QStringLiteral("La partida y los ajustes se conservan como se guardaron la última vez, pero lo "
                                  "que juegue a partir de ahora no se guardará hasta que libere espacio en el disco."),
               7, 1);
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

BloqueoDatos BloqueaCarpetaDatos(QString* Equipo) {
  const QString ruta = CarpetaDatos + kNombreBloqueo;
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
  // Only a process of this computer can be looked at: a lock from another
  // one, or of a process this user may not look at, is the player's to judge.
  qint64 pid = 0;
  QString equipo, programa;
  BloqueoDatos resultado = enUso ? BloqueoDatos::EnUso : BloqueoDatos::SinBloqueo;
  if (enUso && b->getLockInfo(&pid, &equipo, &programa)) {
    const bool otroEquipo = !equipo.isEmpty() && equipo != QSysInfo::machineHostName();
    const bool sinComprobar = pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == EPERM;
    if (otroEquipo || sinComprobar) {
      resultado = BloqueoDatos::Ajeno;
      if (Equipo) *Equipo = equipo.isEmpty() ? QSysInfo::machineHostName() : equipo;
    }
  }
  b.reset();
  return resultado;
}

BloqueoDatos TomaCarpetaDatos() {
  LiberaCarpetaDatos();
  const QString ruta = CarpetaDatos + kNombreBloqueo;
  if (::unlink(QFile::encodeName(ruta).constData()) != 0 && errno != ENOENT) return BloqueoDatos::SinBloqueo;
  return BloqueaCarpetaDatos();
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
