// The lock of the data folder against copies in processes of their own: a
// live copy refuses the start whoever runs it, and a copy cut short at any
// step of taking or letting go the lock, or a lock left by earlier versions
// half-way through their take-over, never refuses the next start falsely.
#include "files_setup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using registros::BloqueoDatos;
using registros::PasoBloqueo;

const QString kBloqueo = QStringLiteral(".VrTes35.lock");
const QByteArray kOtroEquipo = "4242\nvrtes35\nportatil-del-salon\n";

// A lock of this computer whose process has ended.
QByteArray Muerto() { return "2147480000\nvrtes35\n" + QSysInfo::machineHostName().toUtf8() + "\n"; }

// Another copy of the program, in a process of its own (lock_helper.cpp).
class Copia {
 public:
  // Takes the lock of Carpeta; dies at step Muere (0: none); Toma as the
  // player's Aceptar; as user Uid when given.
  Copia(const QString& Carpeta, int Muere, bool Toma = false, int Uid = -1) {
    int entrada[2], salida[2];
    if (::pipe2(entrada, O_CLOEXEC) != 0 || ::pipe2(salida, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, entrada[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&acciones, salida[1], STDOUT_FILENO);
    const QByteArray carpeta = Carpeta.toLocal8Bit(), paso = QByteArray::number(Muere),
                     modo = Toma ? "toma" : "bloquea", uid = QByteArray::number(Uid);
    std::vector<char*> args = {const_cast<char*>(LOCK_HELPER), const_cast<char*>(carpeta.constData()),
                               const_cast<char*>(paso.constData()), const_cast<char*>(modo.constData())};
    if (Uid >= 0) args.push_back(const_cast<char*>(uid.constData()));
    args.push_back(nullptr);
    if (posix_spawn(&pid_, LOCK_HELPER, &acciones, nullptr, args.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&acciones);
    ::close(entrada[0]);
    ::close(salida[1]);
    entrada_ = entrada[1];
    // Its outcome, or nothing when it died first.
    char linea[128] = {};
    ssize_t n = 0, leido = 0;
    while ((n = ::read(salida[0], linea + leido, sizeof linea - 1 - leido)) > 0) {
      leido += n;
      if (std::memchr(linea, '\n', static_cast<size_t>(leido))) break;
    }
    ::close(salida[0]);
    if (leido > 0) {
      resultado = std::atoi(linea);
      const char* blanco = std::strchr(linea, ' ');
      if (blanco) equipo = QString::fromLocal8Bit(blanco + 1).trimmed();
    }
  }
  ~Copia() { Termina(); }

  // Lets it end the ordinary way; true when it did.
  bool Termina() {
    if (entrada_ >= 0) ::close(entrada_);
    entrada_ = -1;
    return Espera() && WIFEXITED(estado_) && WEXITSTATUS(estado_) == 0;
  }
  // Ends it as a power cut or a kill would.
  void Mata() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
    Espera();
  }
  bool Muerta() {
    Espera();
    return WIFSIGNALED(estado_) && WTERMSIG(estado_) == SIGKILL;
  }

  int resultado = -1;
  QString equipo;

 private:
  bool Espera() {
    if (pid_ > 0) {
      ::waitpid(pid_, &estado_, 0);
      pid_ = -1;
    }
    return true;
  }
  pid_t pid_ = -1;
  int entrada_ = -1;
  int estado_ = 0;
};

class BloqueoCarpeta : public FilesTest {
 protected:
  void TearDown() override {
    registros::LiberaCarpetaDatos();
    HooksRegistros.FalloCerrojo = nullptr;
    qunsetenv("VR_FALLO_CERROJO");
    FilesTest::TearDown();
  }
  // The next start, in this process: what it gets and what the lock then says.
  BloqueoDatos Arranca(QString* Equipo = nullptr) {
    registros::LiberaCarpetaDatos();
    return registros::BloqueaCarpetaDatos(Equipo);
  }
  bool LoTieneEste() const {
    return Read(kBloqueo).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n");
  }
};

// Held by a live copy, the folder refuses the start, whoever runs that copy:
// another user (run as root, a real one; otherwise a lock file this user
// may not write, as another user's is). Once that copy has gone, even killed,
// the next start takes the lock at once.
TEST_F(BloqueoCarpeta, ALiveCopyRefusesTheStartWhoeverRunsItAndAGoneOneIsTakenOver) {
  const bool root = ::geteuid() == 0;
  if (root) ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
  for (const bool matada : {false, true}) {
    SCOPED_TRACE(matada ? "killed" : "ended");
    Copia otra(dir.path(), 0, false, root ? 65534 : -1);
    ASSERT_EQ(otra.resultado, static_cast<int>(BloqueoDatos::Propio));
    if (root) {
      struct stat st;
      ASSERT_EQ(::stat(QFile::encodeName(Path(kBloqueo)).constData(), &st), 0);
      EXPECT_EQ(st.st_uid, 65534u);
    } else {
      ASSERT_TRUE(QFile::setPermissions(Path(kBloqueo), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    const QByteArray suyo = Read(kBloqueo);
    QString equipo;
    EXPECT_EQ(Arranca(&equipo), BloqueoDatos::EnUso);
    EXPECT_TRUE(equipo.isEmpty());
    EXPECT_EQ(Read(kBloqueo), suyo);

    if (matada) {
      otra.Mata();
    } else {
      ASSERT_TRUE(otra.Termina());
    }
    EXPECT_EQ(Arranca(), BloqueoDatos::Propio);
    EXPECT_TRUE(LoTieneEste());
    registros::LiberaCarpetaDatos();
    EXPECT_FALSE(QFileInfo::exists(Path(kBloqueo))) << "let go, the lock goes";
  }
}

// What a copy cut short leaves, and what the next start then gets.
struct Corte {
  const char* nombre;
  QByteArray bloqueo;   // the lock file before the cut copy starts; null: none
  QByteArray rmlock;    // the file beside it that earlier versions used to take a lock over; null: none
  int muere;            // the step the copy is killed at; 0: no copy runs, the files are what a cut left
  bool toma;            // the copy takes the folder over as the player's Aceptar does
  BloqueoDatos despues;  // the next start
};

// A copy is killed after each step of taking the lock, over no lock, over the
// lock of a copy that has ended and while taking over another computer's;
// or after the lock was let go. The files earlier versions left when cut
// short inside their take-over (freshly written, as right after the cut)
// are judged the same way. Only a lock that still names another computer,
// untouched, is that computer's to judge; every other start takes the
// folder at once.
TEST_F(BloqueoCarpeta, AStartCutShortAtAnyStepNeverRefusesTheNextOneFalsely) {
  const int abierto = static_cast<int>(PasoBloqueo::Abierto), retenido = static_cast<int>(PasoBloqueo::Retenido),
            vaciado = static_cast<int>(PasoBloqueo::Vaciado), escrito = static_cast<int>(PasoBloqueo::Escrito),
            sincronizado = static_cast<int>(PasoBloqueo::Sincronizado),
            borrado = static_cast<int>(PasoBloqueo::Borrado);
  const QByteArray nada;
  const Corte cortes[] = {
      {"fresh, opened", nada, nada, abierto, false, BloqueoDatos::Propio},
      {"fresh, held", nada, nada, retenido, false, BloqueoDatos::Propio},
      {"fresh, emptied", nada, nada, vaciado, false, BloqueoDatos::Propio},
      {"fresh, written", nada, nada, escrito, false, BloqueoDatos::Propio},
      {"fresh, on disk", nada, nada, sincronizado, false, BloqueoDatos::Propio},
      {"fresh, let go", nada, nada, borrado, false, BloqueoDatos::Propio},
      {"over an ended copy, opened", Muerto(), nada, abierto, false, BloqueoDatos::Propio},
      {"over an ended copy, held", Muerto(), nada, retenido, false, BloqueoDatos::Propio},
      {"over an ended copy, emptied", Muerto(), nada, vaciado, false, BloqueoDatos::Propio},
      {"over an ended copy, written", Muerto(), nada, escrito, false, BloqueoDatos::Propio},
      {"taking another computer's, opened", kOtroEquipo, nada, abierto, true, BloqueoDatos::Ajeno},
      {"taking another computer's, held", kOtroEquipo, nada, retenido, true, BloqueoDatos::Ajeno},
      {"taking another computer's, emptied", kOtroEquipo, nada, vaciado, true, BloqueoDatos::Propio},
      {"taking another computer's, written", kOtroEquipo, nada, escrito, true, BloqueoDatos::Propio},
      {"earlier version: empty rmlock beside an ended copy's lock", Muerto(), "", 0, false, BloqueoDatos::Propio},
      {"earlier version: rmlock of an ended copy", Muerto(), Muerto(), 0, false, BloqueoDatos::Propio},
      {"earlier version: lock made, nothing written", "", nada, 0, false, BloqueoDatos::Propio},
      {"earlier version: lock cut short", "2147480", nada, 0, false, BloqueoDatos::Propio},
      // Whatever process the file names, nobody holds it: the name is a pid reused since.
      {"names a live process that does not hold it", "1\ninit\n" + QSysInfo::machineHostName().toUtf8() + "\n", nada,
       0, false, BloqueoDatos::Propio},
  };
  for (const Corte& c : cortes) {
    SCOPED_TRACE(c.nombre);
    registros::LiberaCarpetaDatos();
    QFile::remove(Path(kBloqueo));
    QFile::remove(Path(kBloqueo + ".rmlock"));
    if (!c.bloqueo.isNull()) Write(kBloqueo, c.bloqueo);
    if (!c.rmlock.isNull()) Write(kBloqueo + ".rmlock", c.rmlock);
    if (c.muere != 0) {
      Copia cortada(dir.path(), c.muere, c.toma);
      EXPECT_EQ(cortada.resultado, -1);
      EXPECT_TRUE(cortada.Muerta());
    }
    QString equipo;
    EXPECT_EQ(Arranca(&equipo), c.despues);
    if (c.despues == BloqueoDatos::Propio) {
      EXPECT_TRUE(LoTieneEste()) << Read(kBloqueo).toStdString();
      EXPECT_FALSE(QFileInfo::exists(Path(kBloqueo + ".rmlock")));
    } else {
      EXPECT_EQ(equipo, QStringLiteral("portatil-del-salon"));
      EXPECT_EQ(Read(kBloqueo), kOtroEquipo);
    }
  }
}

// Taken over from another computer as the player chose, the lock is this
// copy's; a start on this computer then finds it held.
TEST_F(BloqueoCarpeta, AnotherComputersLockIsOfferedAndTakenOverOnlyWhenThePlayerSays) {
  Write(kBloqueo, kOtroEquipo);
  QString equipo;
  EXPECT_EQ(Arranca(&equipo), BloqueoDatos::Ajeno);
  EXPECT_EQ(equipo, QStringLiteral("portatil-del-salon"));
  EXPECT_EQ(Read(kBloqueo), kOtroEquipo);
  EXPECT_EQ(registros::TomaCarpetaDatos(), BloqueoDatos::Propio);
  EXPECT_TRUE(LoTieneEste());
  Copia otra(dir.path(), 0);
  EXPECT_EQ(otra.resultado, static_cast<int>(BloqueoDatos::EnUso));
}

// A lock that a live process holds is a running copy whatever computer it
// names (one started before a rename of the computer, or in a container
// with a name of its own): refused, never offered for take-over.
TEST_F(BloqueoCarpeta, AHeldLockIsALiveCopyWhateverComputerItNames) {
  Write(kBloqueo, kOtroEquipo);
  const int suyo = ::open(QFile::encodeName(Path(kBloqueo)).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(suyo, 0);
  ASSERT_EQ(::flock(suyo, LOCK_EX), 0);
  QString equipo;
  EXPECT_EQ(Arranca(&equipo), BloqueoDatos::EnUso);
  EXPECT_TRUE(equipo.isEmpty());
  EXPECT_EQ(registros::TomaCarpetaDatos(), BloqueoDatos::EnUso);
  EXPECT_EQ(Read(kBloqueo), kOtroEquipo);
  ::close(suyo);
  EXPECT_EQ(Arranca(&equipo), BloqueoDatos::Ajeno);
}

// A disk that refuses locks (a network folder without its lock service) is
// no other copy: the folder is taken on what the lock file says, which still
// keeps out a live copy of this computer and leaves another computer's to
// the player.
TEST_F(BloqueoCarpeta, ADiskThatRefusesLocksIsJudgedByWhatTheLockSays) {
  const QByteArray esteEquipo = QSysInfo::machineHostName().toUtf8();
  for (const int fallo : {ENOLCK, EOPNOTSUPP}) {
    SCOPED_TRACE(fallo);
    HooksRegistros.FalloCerrojo = [fallo] { return fallo; };
    qputenv("VR_FALLO_CERROJO", QByteArray::number(fallo));
    // Nothing there, a copy of this computer that has ended, a live process of another program.
    for (const QByteArray& resto : {QByteArray(), Muerto(), "1\nvrtes35\n" + esteEquipo + "\n"}) {
      registros::LiberaCarpetaDatos();
      QFile::remove(Path(kBloqueo));
      if (!resto.isNull()) Write(kBloqueo, resto);
      EXPECT_EQ(Arranca(), BloqueoDatos::NoBloqueable) << resto.toStdString();
      EXPECT_TRUE(LoTieneEste());
    }
    registros::LiberaCarpetaDatos();
    for (const bool matada : {false, true}) {
      Copia otra(dir.path(), 0);
      ASSERT_EQ(otra.resultado, static_cast<int>(BloqueoDatos::NoBloqueable));
      EXPECT_EQ(Arranca(), BloqueoDatos::EnUso);
      if (matada) {
        otra.Mata();
      } else {
        EXPECT_TRUE(otra.Termina());
      }
      EXPECT_EQ(Arranca(), BloqueoDatos::NoBloqueable) << (matada ? "killed" : "ended");
      registros::LiberaCarpetaDatos();
    }
    Write(kBloqueo, kOtroEquipo);
    QString equipo;
    EXPECT_EQ(Arranca(&equipo), BloqueoDatos::Ajeno);
    EXPECT_EQ(equipo, QStringLiteral("portatil-del-salon"));
    EXPECT_EQ(registros::TomaCarpetaDatos(), BloqueoDatos::NoBloqueable);
    EXPECT_TRUE(LoTieneEste());
    registros::LiberaCarpetaDatos();
  }
}

// A folder, a link (to a file or to nothing) or a pipe at the lock's name is
// no lock: every start is told so, nothing is removed, and no copy runs
// unlocked. Another name of some file is held, and what it holds stays.
TEST_F(BloqueoCarpeta, WhatIsNoPlainFileAtTheLocksNameIsNeitherTakenNorPassedBy) {
  Write("otro", "x");
  const QByteArray ruta = QFile::encodeName(Path(kBloqueo));
  const std::pair<const char*, int (*)(const char*)> casos[] = {
      {"folder", [](const char* r) { return ::mkdir(r, 0755); }},
      {"link to a file", [](const char* r) { return ::symlink("otro", r); }},
      {"link to nothing", [](const char* r) { return ::symlink("no-existe", r); }},
      {"pipe", [](const char* r) { return ::mkfifo(r, 0644); }},
  };
  for (const auto& [nombre, planta] : casos) {
    SCOPED_TRACE(nombre);
    ASSERT_EQ(planta(ruta.constData()), 0);
    EXPECT_EQ(Arranca(), BloqueoDatos::NoEsFichero);
    EXPECT_EQ(registros::TomaCarpetaDatos(), BloqueoDatos::NoEsFichero);
    struct stat st;
    EXPECT_EQ(::lstat(ruta.constData(), &st), 0);
    if (::rmdir(ruta.constData()) != 0) ::unlink(ruta.constData());
  }
  // A file that has another name too is held as the lock, never emptied.
  ASSERT_EQ(::link(QFile::encodeName(Path("otro")).constData(), ruta.constData()), 0);
  EXPECT_EQ(Arranca(), BloqueoDatos::Propio);
  registros::LiberaCarpetaDatos();
  EXPECT_EQ(Read("otro"), "x");
}

// A lock this user cannot even read is told as what it is, another user's,
// not a copy on some computer; taken over, it is this copy's.
TEST_F(BloqueoCarpeta, AnUnreadableLockNamesItsOwner) {
  Write(kBloqueo, Muerto());
  if (::geteuid() == 0) {
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Path(kBloqueo)).constData(), 0600), 0);
    {
      Copia otra(dir.path(), 0, false, 65534);
      EXPECT_EQ(otra.resultado, static_cast<int>(BloqueoDatos::Ilegible));
      EXPECT_EQ(otra.equipo, QStringLiteral("root"));
    }
    Copia toma(dir.path(), 0, true, 65534);
    EXPECT_EQ(toma.resultado, static_cast<int>(BloqueoDatos::Propio));
    return;
  }
  ASSERT_EQ(::chmod(QFile::encodeName(Path(kBloqueo)).constData(), 0), 0);
  QString equipo;
  EXPECT_EQ(Arranca(&equipo), BloqueoDatos::Ilegible);
  EXPECT_EQ(equipo, QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));
  EXPECT_EQ(registros::TomaCarpetaDatos(), BloqueoDatos::Propio);
  EXPECT_TRUE(LoTieneEste());
}

}  // namespace
