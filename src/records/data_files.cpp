#include "data_files.h"

#include "file_errors.h"
#include "game_state.h"
#include "record_fields.h"
#include "records_hooks.h"
#include "records_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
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

// The temporary file of a whole-file write ("." + name + "." + six
// characters), and the visible one an older dated copy made (code + ".ddt." + six).
bool EsTemporal(const QString& Entrada) {
  static const QRegularExpression oculto(QStringLiteral("^\\..+\\.[^.]+\\.[A-Za-z0-9]{6}$"));
  static const QRegularExpression copia(QStringLiteral("^[0-9]{12}\\.ddt\\.[A-Za-z0-9]{6}$"),
                                        QRegularExpression::CaseInsensitiveOption);
  if (Entrada.startsWith(kFicheroBloqueo)) return false;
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
  FalloAvisado.clear();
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

bool GrabacionDeSalida = false;

void AvisaFalloGrabacion(int Error, const QString& Titulo, const QString& Texto, int Lineas) {
  if (DatosSinEscritura) return;
  if (Error != kErrorDiscoLleno) {
    // The save at every play fails the same way until something changes.
    const QString fallo = Titulo + QLatin1Char(' ') + QString::number(Error);
    if (fallo == FalloAvisado) return;
    FalloAvisado = fallo;
    AvisaUsuario(Titulo, Texto, static_cast<vb::Integer>(Lineas), 1);
    return;
  }
  if (DiscoLlenoAvisado) return;
  DiscoLlenoAvisado = vb::True;
  const QString sl = kSaltoLinea;
  const QString queda =
      GrabacionDeSalida
          ? QStringLiteral("La partida y los ajustes se conservan como se guardaron la última vez, pero lo jugado "
                           "desde entonces no se ha podido guardar.")
          : QStringLiteral("La partida y los ajustes se conservan como se guardaron la última vez, pero lo que "
                           "juegue a partir de ahora no se guardará hasta que libere espacio en el disco.");
  AvisaUsuario(QStringLiteral("Disco lleno"),
               QStringLiteral("No queda espacio libre en el disco de la carpeta de datos") + sl +
                   QDir::toNativeSeparators(CarpetaDatos) + sl + sl + queda,
               GrabacionDeSalida ? 6 : 7, 1);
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
  if (DatosSinEscritura) return kErrorPermisoDenegado;
  int error = 0;
  for (const QString& e : Entradas()) {
    if (!MismoNombre(e, Nombre)) continue;
    const int n = BorraFichero(CarpetaDatos + e);
    if (error == 0) error = n;
  }
  return error;
}

namespace {

// The lock of the data folder is the file .VrTes35.lock held open with an
// exclusive flock for the whole session. The system lets a flock go when its
// process ends, however it ends, so a lock file that nobody holds belongs to
// a copy that has gone, whoever ran it, and one that is held belongs to a
// live copy, of this computer or of another one whose disk shares its locks,
// whatever computer the file names. What the file says (process, program,
// computer, one a line, as QLockFile writes them) tells which computer wrote
// it, for a disk that another computer may be using without sharing its
// locks, and is all there is to judge by on a disk that refuses locks. Every
// step of taking the lock leaves a file that the next start judges by its
// flock alone: a start cut short at any point leaves nothing held.
struct Cerrojo {
  int fd = -1;
  QString ruta;
  bool sinFlock = false;  // taken on what the file says, on a disk that refuses locks
  ~Cerrojo() { Suelta(); }
  void Suelta();
};

Cerrojo& CerrojoDatos() {
  static Cerrojo c;
  return c;
}

void Paso(PasoBloqueo p) { platform::fire(HooksRegistros.PasoBloqueo, static_cast<int>(p)); }

QString EsteEquipo() { return QSysInfo::machineHostName(); }

// Whether the open file fd is still the one named Ruta: a lock released and
// removed between its open and its flock is no lock any more.
bool EsElFichero(int fd, const QByteArray& ruta) {
  struct stat abierto, nombrado;
  return ::fstat(fd, &abierto) == 0 && ::lstat(ruta.constData(), &nombrado) == 0 && abierto.st_dev == nombrado.st_dev &&
         abierto.st_ino == nombrado.st_ino;
}

// What the lock file says; a line cut short says nothing.
struct Contenido {
  long long proceso = 0;
  QString programa, equipo;  // empty when it names none
};

Contenido LeeContenido(int fd) {
  char texto[1024];
  const ssize_t n = ::pread(fd, texto, sizeof texto, 0);
  if (n <= 0) return {};
  const QList<QByteArray> lineas = QByteArray(texto, n).split('\n');
  Contenido c;
  if (lineas.size() >= 2) c.proceso = NumeroEntero(QString::fromUtf8(lineas[0])).value_or(0);
  if (lineas.size() >= 3) c.programa = QString::fromUtf8(lineas[1]);
  if (lineas.size() >= 4) c.equipo = QString::fromUtf8(lineas[2]);
  return c;
}

bool DeOtroEquipo(const QString& Equipo) { return !Equipo.isEmpty() && Equipo != EsteEquipo(); }

// On a disk that refuses locks, whether the copy of this computer that the
// file names still runs: its process is there and runs a program of that
// name (the name the system keeps is cut at 15 characters). Where that
// cannot be looked at, a live process counts.
bool SigueEnMarcha(const Contenido& c) {
  if (c.proceso <= 0 || c.proceso > 0x7fffffff || c.proceso == ::getpid()) return false;
  const auto pid = static_cast<pid_t>(c.proceso);
  if (::kill(pid, 0) != 0 && errno != EPERM) return false;
  QFile nombre(QStringLiteral("/proc/%1/comm").arg(c.proceso));
  if (c.programa.isEmpty() || !nombre.open(QIODevice::ReadOnly)) return true;
  return QString::fromUtf8(nombre.readAll()).trimmed() == c.programa.left(15);
}

QByteArray ContenidoBloqueo() {
  const QString programa = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName();
  return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + programa.toUtf8() + '\n' +
         EsteEquipo().toUtf8() + '\n';
}

// The exclusive flock of the open lock file: 0, or the errno it met.
int EchaCerrojo(int fd) {
  if (const int e = platform::ask(HooksRegistros.FalloCerrojo, 0)) return e;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    if (errno != EINTR) return errno;
  return 0;
}

// The user that owns the file at Ruta, by name when the system knows it.
QString Dueno(const QByteArray& ruta) {
  struct stat st;
  if (::stat(ruta.constData(), &st) != 0) return {};
  struct passwd pw, *hallado = nullptr;
  char buffer[4096];
  if (::getpwuid_r(st.st_uid, &pw, buffer, sizeof buffer, &hallado) == 0 && hallado)
    return QString::fromLocal8Bit(pw.pw_name);
  return QString::number(st.st_uid);
}

void Cerrojo::Suelta() {
  if (fd < 0) return;
  const QByteArray nombre = QFile::encodeName(ruta);
  // Another computer's copy may have been let take the folder over meanwhile: its file stays.
  if (EsElFichero(fd, nombre)) ::unlink(nombre.constData());
  Paso(PasoBloqueo::Borrado);
  ::close(fd);
  fd = -1;
  sinFlock = false;
  ruta.clear();
}

// Takes the lock file at Ruta. Toma: the player has said that the copy which
// wrote it (on another computer, or another user's unreadable one) has ended.
BloqueoDatos Bloquea(const QString& Ruta, bool Toma, QString* Equipo) {
  const QByteArray ruta = QFile::encodeName(Ruta);
  for (int vuelta = 0; vuelta < 8; ++vuelta) {
    bool escribible = true;
    // Never through a link, nor waiting on a pipe: what is not a plain file is no lock.
    int fd = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0 && errno == EACCES) {
      // Another user's lock file: it can still be looked at, and held.
      escribible = false;
      fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    }
    const int abierto = fd < 0 ? errno : 0;
    struct stat st {};
    if (fd >= 0 ? ::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)
                : ::lstat(ruta.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
      if (fd >= 0) ::close(fd);
      return BloqueoDatos::NoEsFichero;
    }
    if (fd < 0) {
      if (abierto != EACCES || !QFileInfo::exists(Ruta)) return BloqueoDatos::SinBloqueo;
      // Not even readable: nothing here tells whether it is held.
      if (!Toma) {
        if (Equipo) *Equipo = Dueno(ruta);
        return BloqueoDatos::Ilegible;
      }
      if (::unlink(ruta.constData()) != 0) return BloqueoDatos::SinBloqueo;
      continue;
    }
    Paso(PasoBloqueo::Abierto);
    const int cierre = EchaCerrojo(fd);
    // Held: a copy that is running, whoever runs it and wherever.
    if (cierre == EWOULDBLOCK) {
      ::close(fd);
      return BloqueoDatos::EnUso;
    }
    const bool sinFlock = cierre != 0;
    if (!sinFlock) Paso(PasoBloqueo::Retenido);
    if (!EsElFichero(fd, ruta)) {
      ::close(fd);
      continue;
    }
    // Nobody holds it (or nothing can tell). A copy of this computer that
    // wrote it has ended unless, without locks, its process still runs; one
    // of another computer may still run there, and the player decides.
    const Contenido escrito = LeeContenido(fd);
    if (sinFlock && !DeOtroEquipo(escrito.equipo) && SigueEnMarcha(escrito)) {
      ::close(fd);
      return BloqueoDatos::EnUso;
    }
    if (DeOtroEquipo(escrito.equipo) && !Toma) {
      ::close(fd);
      if (Equipo) *Equipo = escrito.equipo;
      return BloqueoDatos::Ajeno;
    }
    if (!escribible) {
      // Replaced by a file of this user's where the folder allows it; else held as it is.
      if (::unlink(ruta.constData()) == 0) {
        ::close(fd);
        continue;
      }
    } else {
      // What it says goes with what was there; a failure here leaves the flock, which is the lock.
      // A file with other names too is no lock file of ours: it is held, never emptied.
      if (st.st_nlink == 1 && ::ftruncate(fd, 0) == 0) {
        Paso(PasoBloqueo::Vaciado);
        if (EscribeTodo(fd, ContenidoBloqueo()) == 0) {
          Paso(PasoBloqueo::Escrito);
          ::fdatasync(fd);
          Paso(PasoBloqueo::Sincronizado);
        }
      }
      // Readable by other users, whose copies judge it by its flock.
      ::fchmod(fd, 0644);
    }
    Cerrojo& c = CerrojoDatos();
    c.fd = fd;
    c.ruta = Ruta;
    c.sinFlock = sinFlock;
    // What the lock of earlier versions left while taking over a lock.
    BorraTemporalAbandonado(Ruta + QStringLiteral(".rmlock"));
    return sinFlock ? BloqueoDatos::NoBloqueable : BloqueoDatos::Propio;
  }
  // Taken and let go again and again meanwhile by other starts.
  return BloqueoDatos::EnUso;
}

}  // namespace

BloqueoDatos BloqueaCarpetaDatos(QString* Equipo) {
  const QString ruta = CarpetaDatos + kFicheroBloqueo;
  Cerrojo& c = CerrojoDatos();
  if (c.fd >= 0 && c.ruta == ruta) return c.sinFlock ? BloqueoDatos::NoBloqueable : BloqueoDatos::Propio;
  c.Suelta();
  return Bloquea(ruta, false, Equipo);
}

BloqueoDatos TomaCarpetaDatos() {
  LiberaCarpetaDatos();
  return Bloquea(CarpetaDatos + kFicheroBloqueo, true, nullptr);
}

void LiberaCarpetaDatos() { CerrojoDatos().Suelta(); }

bool CarpetaRetenida(const QString& Carpeta) {
  const QString ruta = Carpeta + kFicheroBloqueo;
  if (CerrojoDatos().fd >= 0 && CerrojoDatos().ruta == ruta) return false;
  const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  const bool retenida = EchaCerrojo(fd) == EWOULDBLOCK;
  ::close(fd);
  return retenida;
}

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
