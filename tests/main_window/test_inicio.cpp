// Start-up in fresh temporary folders: the program and data folders, the
// per-user fallback for a read-only installation or data folder and its
// samples (a move cut short, a match that cannot come along, the folder left
// behind writable again), a folder where nothing can be kept, a disk nearly
// full, the settings created or found damaged, the table shown, the refusal
// of a narrow screen, one copy of the program at a time on a data folder
// (and every trouble of its lock), and the left-overs of killed saves.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "clock.h"
#include "data_files.h"
#include "events.h"
#include "inicio.h"
#include "game_state.h"
#include "kit_state.h"
#include "match_files.h"
#include "mensajes.h"
#include "mesa.h"
#include "puntero_state.h"
#include "records_hooks.h"
#include "records_state.h"
#include "settings_file.h"
#include "vb.h"

namespace {

const QStringList kPartidas = {"200805281013.DDT", "200806141132.DDT", "200806151707.DDT", "200807221204.DDT",
                               "200808031216.DDT", "200808071844.DDT", "200808091213.DDT", "200808101205.DDT",
                               "200808111630.DDT", "200808131806.DDT"};

void Escribe(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(datos);
}

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The settings file of a data folder, whatever the case of its name.
QString Ajustes(const QString& carpeta) {
  for (const QString& e : QDir(carpeta).entryList(QDir::Files))
    if (e.compare(QStringLiteral("VrTes35.ini"), Qt::CaseInsensitive) == 0) return carpeta + e;
  return {};
}

class Arranque : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(usuario.isValid());
    ASSERT_TRUE(programa.isValid());
    qputenv("XDG_DATA_HOME", usuario.path().toLocal8Bit());
    // Every message box of start-up is noted and closed as soon as it shows.
    cerrador.setInterval(20);
    QObject::connect(&cerrador, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<mensajes*>(w); m && m->isVisible()) {
          // The match taken up is left at once: these tests play nothing.
          if (dejaLaPartida && m->Tex_Titulo.caption() == QStringLiteral("Continuar la partida anterior"))
            PartidaEnCurso = vb::False;
          titulos << m->Tex_Titulo.caption();
          textos << m->Tex_Mensaje.caption();
          lineas << LineasMensaje;
          if (aceptar && m->Pic_BotAceptar.isVisible()) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(m, &tecla);
          } else {
            m->unload();
          }
        }
    });
    cerrador.start();
    // The splash's pause passes at once: the clock moves only when start-up sleeps.
    platform::setMsClockForTests([this] { return reloj; });
    platform::setSleepForTests([this](int ms) { reloj += ms > 0 ? ms : 1; });
  }
  void TearDown() override {
    platform::setMsClockForTests(nullptr);
    platform::setSleepForTests(nullptr);
    cerrador.stop();
    HooksRegistros.FalloEscritura = nullptr;
    HooksRegistros.EspacioLibre = nullptr;
    HooksRegistros.FalloCerrojo = nullptr;
    // The lock goes with the temporary data folder it is in.
    registros::LiberaCarpetaDatos();
    if (MesaCreada()) Mesa().setVisible(false);
    QFile::setPermissions(programa.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  QString Programa() const { return programa.path() + QLatin1Char('/'); }
  QString Usuario() const { return usuario.path() + QLatin1Char('/'); }

  // An installation that cannot be written: the probe's name is taken by a
  // folder (a root user writes through any mode bits) and the folder is read-only.
  void SoloLectura() { SoloLectura(Programa()); }
  static void SoloLectura(const QString& carpeta) {
    ASSERT_TRUE(QDir().mkpath(carpeta + QStringLiteral("CSCD.WRK")));
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner);
  }
  static void Escribible(const QString& carpeta) {
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // A sample match left in progress at the exit in data folder Datos, by the
  // game's own writers (from the program-start state: an earlier start may
  // have left nothing writable); its bytes.
  static QByteArray DejaPartidaEnCurso(const QString& datos, const QString& codigo) {
    QDir().mkpath(datos);
    QFile::copy(QStringLiteral(VR_MUESTRAS_DATOS "/200805281013.DDT"), datos + codigo + ".ddt");
    ReiniciaEstado();
    CarpetaDatos = datos;
    AbrePartida(codigo, vb::True);
    CodigoPartida = codigo;
    PartidaEnCurso = vb::True;
    FechaFinPartida = QString(12, QLatin1Char(' '));
    GuardaDatosIniciales();
    return Lee(datos + codigo + ".ddt");
  }
  static void Fecha(const QString& ruta, qint64 segundos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(segundos), QFileDevice::FileModificationTime));
  }
  void Limpia() {
    titulos.clear();
    textos.clear();
  }
  QString Texto(const QString& titulo) const {
    const int i = titulos.indexOf(titulo);
    return i < 0 ? QString() : textos[i];
  }

  QTemporaryDir usuario;
  QTemporaryDir programa;
  QTimer cerrador;
  bool dejaLaPartida = false;
  std::int32_t reloj = 1000;
  bool aceptar = false;  // questions are answered "Aceptar" rather than closed
  QStringList titulos, textos;
  QList<int> lineas;
};

TEST_F(Arranque, WritableFolderKeepsItsDataAndShowsTheTable) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  ASSERT_TRUE(MainDesde(programa.path()));
  EXPECT_EQ(CarpetaPrograma, Programa());
  EXPECT_EQ(CarpetaDatos, Programa() + "Datos/");
  EXPECT_FALSE(QFileInfo::exists(Programa() + "CSCD.WRK"));
  EXPECT_FALSE(QFileInfo::exists(Usuario() + "vrtes35"));
  EXPECT_FALSE(Ajustes(CarpetaDatos).isEmpty()) << "the settings file is created";
  EXPECT_TRUE(Mesa().isVisible());
  EXPECT_EQ(Mesa().outerWidth(), platform::screenWidth());
  EXPECT_EQ(Mesa().outerHeight(), platform::screenHeight());
  EXPECT_EQ(CursorActual, 0);
  EXPECT_FALSE(titulos.contains(QStringLiteral("Continuar la partida anterior")));
}

TEST_F(Arranque, ReadOnlyFolderMovesToAPrivateUserFolderSeededOnce) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  // The samples beside the executable, one match missing.
  ASSERT_TRUE(QDir(Programa()).mkdir(QStringLiteral("Datos")));
  Escribe(Programa() + "EjemploImportacion01.DIM", "importar");
  Escribe(Programa() + "Datos/VRTES35.INI", "");
  for (int i = 0; i < 9; ++i) Escribe(Programa() + "Datos/" + kPartidas[i], kPartidas[i].toLatin1());
  SoloLectura();

  ASSERT_TRUE(MainDesde(programa.path()));
  const QString propia = Usuario() + "vrtes35/";
  EXPECT_EQ(CarpetaPrograma, propia);
  EXPECT_EQ(CarpetaDatos, propia + "Datos/");
  const auto soloDueno = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  for (const QString& c : {propia, propia + "Datos/"}) {
    const auto permisos = QFileInfo(c).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    EXPECT_EQ(permisos, soloDueno) << c.toStdString();
  }
  EXPECT_EQ(Lee(propia + "EjemploImportacion01.DIM"), "importar");
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Lee(CarpetaDatos + kPartidas[i]), kPartidas[i].toLatin1());
  EXPECT_FALSE(QFileInfo::exists(CarpetaDatos + kPartidas[9]));
  const QString ajustes = Ajustes(CarpetaDatos);
  ASSERT_FALSE(ajustes.isEmpty());

  // A later run copies nothing: what the user has there stays.
  const QByteArray suyos = Lee(ajustes);
  QFile::remove(CarpetaDatos + kPartidas[0]);
  QFile::setPermissions(programa.path(), soloDueno);
  Escribe(Programa() + "Datos/VRTES35.INI", "otros");
  QFile::setPermissions(programa.path(), QFile::ReadOwner | QFile::ExeOwner);
  ASSERT_TRUE(MainDesde(programa.path()));
  EXPECT_EQ(CarpetaPrograma, propia);
  EXPECT_FALSE(QFileInfo::exists(CarpetaDatos + kPartidas[0]));
  EXPECT_EQ(Lee(ajustes), suyos);
}

// Run on screens of chosen sizes: below 800 pixels of width the program
// refuses to run and reads and writes nothing; the height is not looked at.
TEST_F(Arranque, PantallaEstrechaSeRehusa) {
  const bool estrecha = platform::screenWidth() < 800;
  const vb::Boolean sigue = MainDesde(programa.path());
  EXPECT_EQ(sigue, estrecha ? vb::False : vb::True);
  EXPECT_EQ(titulos.contains(QStringLiteral("Resolución de pantalla")), estrecha);
  if (estrecha) {
    const int i = titulos.indexOf(QStringLiteral("Resolución de pantalla"));
    EXPECT_EQ(lineas[i], 7);
    EXPECT_TRUE(textos[i].contains(QStringLiteral("de  (%1x%2).").arg(platform::screenWidth(), 3).arg(
        platform::screenHeight(), 3)))
        << textos[i].toStdString();
    EXPECT_FALSE(QFileInfo::exists(Programa() + "Datos"));
    EXPECT_FALSE(MesaCreada() && Mesa().isVisible());
  }
}


// A data folder that cannot be written is found at the start, not at the
// exit: the per-user folder takes over as for a read-only installation, and
// the start says so once, naming both; when that cannot be written either,
// the player's own files are read there and the start says, in its only
// box, that nothing will be kept.
TEST_F(Arranque, ADataFolderThatCannotBeWrittenIsFoundAtStart) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  ASSERT_TRUE(QDir(Programa()).mkdir(QStringLiteral("Datos")));
  Escribe(Programa() + "EjemploImportacion01.DIM", "importar");
  SoloLectura(Programa() + "Datos/");
  ASSERT_TRUE(MainDesde(programa.path()));
  const QString propia = Usuario() + "vrtes35/Datos/";
  EXPECT_EQ(CarpetaDatos, propia);
  EXPECT_EQ(Lee(Usuario() + "vrtes35/EjemploImportacion01.DIM"), "importar");
  EXPECT_FALSE(Ajustes(CarpetaDatos).isEmpty());
  EXPECT_FALSE(DatosSinEscritura);
  ASSERT_EQ(titulos.count(QStringLiteral("Carpeta de datos")), 1) << titulos.join(", ").toStdString();
  const QString aviso = textos[titulos.indexOf(QStringLiteral("Carpeta de datos"))];
  EXPECT_TRUE(aviso.contains(Programa() + "Datos/")) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains(propia)) << aviso.toStdString();

  titulos.clear();
  textos.clear();
  ASSERT_TRUE(MainDesde(programa.path()));
  EXPECT_EQ(CarpetaDatos, propia);
  EXPECT_TRUE(titulos.isEmpty()) << titulos.join(", ").toStdString();

  SoloLectura(propia);
  ASSERT_TRUE(MainDesde(programa.path()));
  EXPECT_EQ(CarpetaDatos, propia);
  EXPECT_TRUE(DatosSinEscritura);
  ASSERT_EQ(titulos, QStringList{QStringLiteral("Carpeta de datos")}) << titulos.join(", ").toStdString();
  EXPECT_TRUE(textos[0].endsWith(QString::fromUtf8("Podrá jugar, pero no se guardarán los ajustes ni las partidas.")))
      << textos[0].toStdString();
  Escribible(propia);
  Escribible(Programa() + "Datos/");
}

// The match in progress in a data folder that can no longer be written comes
// along into the per-user folder (the user's own tests play it on); when it cannot
// be copied, the box says so and that it is still in the folder left behind.
TEST_F(Arranque, AMatchInProgressThatCannotBeBroughtAlongIsToldOf) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  const QString datos = Programa() + "Datos/";
  const QString codigo = QStringLiteral("200901011000");
  const QByteArray guardada = DejaPartidaEnCurso(datos, codigo);
  ASSERT_EQ(Lee(Ajustes(datos)).mid(1, 12), codigo.toLatin1());
  SoloLectura(datos);
  HooksRegistros.FalloEscritura = [&](const QString& ruta) {
    return ruta == Usuario() + "vrtes35/Datos/" + codigo + ".ddt" ? ENOSPC : 0;
  };
  ASSERT_TRUE(MainDesde(programa.path()));
  Escribible(datos);
  EXPECT_EQ(CarpetaDatos, Usuario() + "vrtes35/Datos/");
  const int i = titulos.indexOf(QStringLiteral("Carpeta de datos"));
  ASSERT_GE(i, 0) << titulos.join(", ").toStdString();
  EXPECT_TRUE(textos[i].endsWith(QString::fromUtf8(
      "La partida en curso no se ha podido copiar a la nueva carpeta (error 61) y sigue guardada en la carpeta "
      "anterior. Las partidas de la carpeta anterior no se mostrarán en el Histórico.")))
      << textos[i].toStdString();
  EXPECT_FALSE(titulos.contains(QStringLiteral("Continuar la partida anterior")));
  EXPECT_EQ(Lee(datos + codigo + ".ddt"), guardada);
}

// The probe makes a real file and removes it. When no folder takes one, the
// start gives its one box and nothing after it, not even when the settings
// and the match are saved.
TEST_F(Arranque, WithNothingWritableOneBoxSaysNothingWillBeKept) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  QStringList sondas;
  HooksRegistros.FalloEscritura = [&](const QString& ruta) {
    if (QFileInfo::exists(ruta)) sondas << ruta;
    return EROFS;
  };
  ASSERT_TRUE(MainDesde(programa.path()));
  EXPECT_TRUE(DatosSinEscritura);
  EXPECT_EQ(CarpetaDatos, Programa() + "Datos/");
  EXPECT_EQ(sondas, (QStringList{Programa() + "CSCD.WRK", Usuario() + "vrtes35/CSCD.WRK"}));
  for (const QString& s : sondas) EXPECT_FALSE(QFileInfo::exists(s)) << s.toStdString();
  EXPECT_EQ(titulos, QStringList{QStringLiteral("Carpeta de datos")}) << titulos.join(", ").toStdString();
  GuardaDatosIniciales();
  EXPECT_EQ(titulos, QStringList{QStringLiteral("Carpeta de datos")}) << titulos.join(", ").toStdString();
  EXPECT_FALSE(QFileInfo::exists(Programa() + "Datos"));
}

// A disk with little room left is told at the start, before anything is lost.
TEST_F(Arranque, ADiskNearlyFullIsToldAtStart) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  for (const qint64 libre : {registros::EspacioMinimo() - 1, registros::EspacioMinimo()}) {
    HooksRegistros.EspacioLibre = [libre](const QString&) { return libre; };
    titulos.clear();
    ASSERT_TRUE(MainDesde(programa.path()));
    EXPECT_EQ(titulos.contains(QStringLiteral("Disco casi lleno")), libre < registros::EspacioMinimo()) << libre;
  }
}

// Damaged settings are named as the dialogs show them.
TEST_F(Arranque, DamagedSettingsAreNamedAsTheDialogsShowThem) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  ASSERT_TRUE(MainDesde(programa.path()));
  QByteArray linea = Lee(Ajustes(CarpetaDatos));
  ASSERT_GE(linea.size(), 80);
  linea.replace(59, 8, "xxxxxxxx");  // the colour of the table cloth
  linea.replace(70, 3, "abc");       // the tint
  Escribe(Ajustes(CarpetaDatos), linea);
  titulos.clear();
  textos.clear();
  ASSERT_TRUE(MainDesde(programa.path()));
  const int i = titulos.indexOf(QStringLiteral("Incidencia en la carga de datos iniciales"));
  ASSERT_GE(i, 0);
  EXPECT_TRUE(textos[i].contains(QString::fromUtf8("dañados en: Color del fondo de la mesa, Saturación de color. ")))
      << textos[i].toStdString();
}

// What saves killed half-way left in the data folder goes at the next start,
// unless a live writer still holds it.
TEST_F(Arranque, LeftOversOfKilledSavesGoAtTheNextStart) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  const QString datos = Programa() + "Datos/";
  ASSERT_TRUE(QDir(Programa()).mkdir(QStringLiteral("Datos")));
  const QStringList restos = {".200808141530.ddt.a1B2c3", ".VrTes35.ini.Zz9yY8", "200808141530.ddt.Qw3rTy"};
  for (const QString& r : restos) Escribe(datos + r, "medio");
  Escribe(datos + ".200808141531.ddt.vIvO00", "escribiendo");
  const int vivo = ::open(QFile::encodeName(datos + ".200808141531.ddt.vIvO00").constData(), O_RDONLY);
  ASSERT_GE(vivo, 0);
  ASSERT_EQ(::flock(vivo, LOCK_EX), 0);
  ASSERT_TRUE(MainDesde(programa.path()));
  for (const QString& r : restos) EXPECT_FALSE(QFileInfo::exists(datos + r)) << r.toStdString();
  EXPECT_TRUE(QFileInfo::exists(datos + ".200808141531.ddt.vIvO00"));
  EXPECT_TRUE(QFileInfo::exists(datos + ".VrTes35.lock"));
  ::close(vivo);
}

// A second copy on a data folder that a running copy uses says so and ends
// before it writes anything, whoever runs that copy; the lock of a copy that
// has ended, or was cut short while it took the lock, is taken over at once.
TEST_F(Arranque, OneCopyOfTheProgramAtATimeOnADataFolder) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  const QString datos = Programa() + "Datos/";
  const QString lock = datos + ".VrTes35.lock";
  ASSERT_TRUE(QDir(Programa()).mkdir(QStringLiteral("Datos")));
  const QByteArray esteEquipo = QSysInfo::machineHostName().toUtf8();
  const auto seNiega = [&] {
    titulos.clear();
    textos.clear();
    EXPECT_FALSE(MainDesde(programa.path()));
    ASSERT_EQ(titulos, QStringList{QStringLiteral("Carpeta de datos en uso")}) << titulos.join(", ").toStdString();
    EXPECT_TRUE(textos[0].startsWith(QString::fromUtf8("Otra copia del programa está utilizando la carpeta de datos")));
    EXPECT_EQ(QDir(datos).entryList(QDir::Files | QDir::Hidden), QStringList{".VrTes35.lock"}) << "nothing written";
    EXPECT_FALSE(QFileInfo::exists(Programa() + "CSCD.WRK"));
  };
  {
    QLockFile otraCopia(lock);
    ASSERT_TRUE(otraCopia.tryLock(0));
    seNiega();
  }
  {
    // Another user's copy: its lock names a process this user may not look
    // at (pid 1 is root's), in a file this user may not write, held by it.
    Escribe(lock, "1\nvrtes35\n" + esteEquipo + "\n");
    const int suya = ::open(QFile::encodeName(lock).constData(), O_RDONLY);
    ASSERT_GE(suya, 0);
    ASSERT_EQ(::flock(suya, LOCK_EX), 0);
    ASSERT_TRUE(QFile::setPermissions(lock, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    seNiega();
    ::close(suya);
    QFile::setPermissions(lock, QFile::ReadOwner | QFile::WriteOwner);
  }
  // Locks that nobody holds: one left by a process that has ended, one cut
  // short by a power failure (it names no process), and what the lock of
  // earlier versions left when a start was cut short inside its take-over
  // (an empty ".rmlock" beside an ended copy's lock), just now or long ago.
  struct Resto {
    QByteArray bloqueo;
    bool rmlock;
    int edad;  // seconds since it was written
  };
  const Resto restos[] = {{"2147480000\nvrtes35\n\n", false, 60},
                          {"", false, 60},
                          {"", false, 0},
                          {"2147480000\nvrtes35\n" + esteEquipo + "\n", true, 0},
                          {"2147480000\nvrtes35\n" + esteEquipo + "\n", true, 60}};
  for (const Resto& r : restos) {
    SCOPED_TRACE(r.bloqueo.toStdString() + (r.rmlock ? " with rmlock, " : ", ") + std::to_string(r.edad) + " s");
    registros::LiberaCarpetaDatos();
    Escribe(lock, r.bloqueo);
    if (r.rmlock) Escribe(lock + ".rmlock", "");
    for (const QString& f : {lock, lock + ".rmlock"}) {
      QFile viejo(f);
      if (!viejo.open(QIODevice::ReadWrite)) continue;
      ASSERT_TRUE(viejo.setFileTime(QDateTime::currentDateTime().addSecs(-r.edad), QFileDevice::FileModificationTime));
    }
    titulos.clear();
    textos.clear();
    ASSERT_TRUE(MainDesde(programa.path()));
    EXPECT_FALSE(titulos.contains(QStringLiteral("Carpeta de datos en uso")));
    EXPECT_FALSE(Ajustes(datos).isEmpty());
    EXPECT_TRUE(Lee(lock).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
    EXPECT_FALSE(QFileInfo::exists(lock + ".rmlock"));
  }
}

// A lock written on another computer cannot be judged from here: the box
// names that computer and the player decides. Cancelled, this copy ends having
// written nothing; accepted, it takes the folder over.
TEST_F(Arranque, ALockFromAnotherComputerIsThePlayersToTakeOver) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  const QString datos = Programa() + "Datos/";
  ASSERT_TRUE(QDir(Programa()).mkdir(QStringLiteral("Datos")));
  const QByteArray ajeno = "4242\nvrtes35\nportatil-del-salon\n";
  Escribe(datos + ".VrTes35.lock", ajeno);
  EXPECT_FALSE(MainDesde(programa.path()));
  ASSERT_EQ(titulos, QStringList{QStringLiteral("Carpeta de datos en uso")}) << titulos.join(", ").toStdString();
  EXPECT_TRUE(textos[0].contains(QStringLiteral("en el equipo portatil-del-salon"))) << textos[0].toStdString();
  EXPECT_EQ(QDir(datos).entryList(QDir::Files | QDir::Hidden), QStringList{".VrTes35.lock"}) << "nothing written";
  EXPECT_EQ(Lee(datos + ".VrTes35.lock"), ajeno);

  titulos.clear();
  aceptar = true;
  ASSERT_TRUE(MainDesde(programa.path()));
  EXPECT_EQ(titulos.first(), QStringLiteral("Carpeta de datos en uso"));
  EXPECT_EQ(titulos.count(QStringLiteral("Carpeta de datos en uso")), 1);
  EXPECT_FALSE(Ajustes(datos).isEmpty());
  EXPECT_TRUE(Lee(datos + ".VrTes35.lock").startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
}

// A start cut short while it moved into the per-user folder left part of the
// copy behind (even the settings under a sample's name, as earlier versions
// copied them): the next start finishes it, the samples, the settings and the
// match, under the names they had, says so and takes the match up. Once
// finished, the move is not made again.
TEST_F(Arranque, AMoveCutShortAtAnyPointIsFinishedByTheNextStart) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  const QString datos = Programa() + "Datos/";
  const QString codigo = QStringLiteral("200901011000");
  const QByteArray guardada = DejaPartidaEnCurso(datos, codigo);
  Escribe(Programa() + "EjemploImportacion01.DIM", "importar");
  for (int i = 1; i < 4; ++i)
    ASSERT_TRUE(QFile::copy(QStringLiteral(VR_MUESTRAS_DATOS "/") + kPartidas[i], datos + kPartidas[i]));
  const QString ajustes = Ajustes(datos);
  ASSERT_EQ(QFileInfo(ajustes).fileName(), QStringLiteral("VrTes35.ini"));
  const QByteArray suyos = Lee(ajustes);
  SoloLectura();
  const QString propia = Usuario() + "vrtes35/";
  const QStringList muestras = {"EjemploImportacion01.DIM", "Datos/" + kPartidas[1], "Datos/" + kPartidas[2],
                                "Datos/" + kPartidas[3]};
  const QStringList cortes[] = {
      {"EjemploImportacion01.DIM", "Datos/VRTES35.INI"},
      muestras.mid(0, 2) + QStringList{"Datos/VrTes35.ini"},
      muestras + QStringList{"Datos/VrTes35.ini", "Datos/" + codigo + ".ddt"},
  };
  dejaLaPartida = true;
  for (const QStringList& dejado : cortes) {
    SCOPED_TRACE(dejado.join(", ").toStdString());
    QDir(propia).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(propia + "Datos"));
    for (const QString& f : dejado) {
      const QString fuente = f.compare("Datos/VrTes35.ini", Qt::CaseInsensitive) == 0 ? ajustes : Programa() + f;
      ASSERT_TRUE(QFile::copy(fuente, propia + f)) << f.toStdString();
    }
    Limpia();
    ASSERT_TRUE(MainDesde(programa.path()));
    EXPECT_EQ(CarpetaDatos, propia + "Datos/");
    EXPECT_TRUE(Texto(QStringLiteral("Carpeta de datos"))
                    .endsWith(QString::fromUtf8("La partida en curso se ha copiado a la nueva carpeta y continuará "
                                                "donde quedó. Las demás partidas de la carpeta anterior no se "
                                                "mostrarán en el Histórico.")))
        << textos.join(" | ").toStdString();
    EXPECT_TRUE(titulos.contains(QStringLiteral("Continuar la partida anterior")));
    EXPECT_EQ(Lee(CarpetaDatos + codigo + ".ddt"), guardada);
    EXPECT_EQ(Lee(Ajustes(CarpetaDatos)), suyos);
    if (!dejado.contains("Datos/VRTES35.INI"))
      EXPECT_EQ(QFileInfo(Ajustes(CarpetaDatos)).fileName(), QStringLiteral("VrTes35.ini"));
    for (const QString& m : muestras) EXPECT_EQ(Lee(propia + m), Lee(Programa() + m)) << m.toStdString();
  }
  QFile::remove(propia + "Datos/" + kPartidas[1]);
  Limpia();
  ASSERT_TRUE(MainDesde(programa.path()));
  EXPECT_FALSE(titulos.contains(QStringLiteral("Carpeta de datos"))) << titulos.join(", ").toStdString();
  EXPECT_FALSE(QFileInfo::exists(propia + "Datos/" + kPartidas[1]));
}

// The box of the move says what became of the match in progress when its
// file cannot be read as a match, or is not there at all.
TEST_F(Arranque, TheMoveSaysWhatBecameOfAMatchThatCannotBeRead) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  const QString datos = Programa() + "Datos/";
  const QString codigo = QStringLiteral("200901011000");
  DejaPartidaEnCurso(datos, codigo);
  const struct {
    QByteArray fichero;  // null: none
    QString nota;
  } casos[] = {
      {"no es una partida",
       QString::fromUtf8("El fichero de la partida en curso (200901011000.ddt) se ha copiado a la nueva carpeta, pero "
                         "no se ha podido leer su cabecera. Las demás partidas de la carpeta anterior no se "
                         "mostrarán en el Histórico.")},
      {QByteArray(),
       QString::fromUtf8("La partida en curso (200901011000) no se ha podido copiar a la nueva carpeta porque su "
                         "fichero no está en la carpeta anterior. Las partidas de la carpeta anterior no se "
                         "mostrarán en el Histórico.")},
  };
  dejaLaPartida = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nota.toStdString());
    Escribible(Programa());
    QDir(Programa() + "CSCD.WRK").removeRecursively();
    QFile::remove(datos + codigo + ".ddt");
    if (!c.fichero.isNull()) Escribe(datos + codigo + ".ddt", c.fichero);
    SoloLectura();
    QDir(Usuario() + "vrtes35").removeRecursively();
    Limpia();
    ASSERT_TRUE(MainDesde(programa.path()));
    EXPECT_TRUE(Texto(QStringLiteral("Carpeta de datos")).endsWith(c.nota)) << textos.join(" | ").toStdString();
    if (!c.fichero.isNull()) EXPECT_TRUE(QFileInfo::exists(CarpetaDatos + codigo + ".ddt"));
  }
}

// Once moved, a start that finds the folder left behind writable again keeps
// to the folder whose match was saved last, and says which it uses when that
// changes; written no more, it moves again, bringing the newer match.
TEST_F(Arranque, AFolderLeftBehindIsNeverGoneBackToSilently) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  const QString datos = Programa() + "Datos/";
  const QString propia = Usuario() + "vrtes35/Datos/";
  const QString codigo = QStringLiteral("200901011000");
  DejaPartidaEnCurso(datos, codigo);
  Fecha(datos + codigo + ".ddt", -7200);
  dejaLaPartida = true;
  const auto arranca = [&](const QString& carpeta) {
    Limpia();
    ASSERT_TRUE(MainDesde(programa.path()));
    EXPECT_EQ(CarpetaDatos, carpeta);
    EXPECT_TRUE(titulos.contains(QStringLiteral("Continuar la partida anterior")));
  };
  const auto reabre = [&] {
    Escribible(Programa());
    QDir(Programa() + "CSCD.WRK").removeRecursively();
  };
  SoloLectura();
  arranca(propia);
  ASSERT_TRUE(Texto(QStringLiteral("Carpeta de datos")).startsWith("No se puede escribir"));
  // Played on in the per-user folder.
  Fecha(propia + codigo + ".ddt", -60);
  reabre();
  arranca(propia);
  EXPECT_TRUE(Texto(QStringLiteral("Carpeta de datos")).contains(QString::fromUtf8("es más reciente")))
      << textos.join(" | ").toStdString();
  arranca(propia);
  EXPECT_FALSE(titulos.contains(QStringLiteral("Carpeta de datos")));
  // Played on in the folder left behind, by other means; not while a copy
  // still runs on the per-user folder.
  Fecha(datos + codigo + ".ddt", -30);
  registros::LiberaCarpetaDatos();
  {
    const int otra = ::open(QFile::encodeName(propia + ".VrTes35.lock").constData(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(otra, 0);
    ASSERT_EQ(::flock(otra, LOCK_EX), 0);
    Limpia();
    EXPECT_FALSE(MainDesde(programa.path()));
    EXPECT_EQ(titulos, QStringList{QStringLiteral("Carpeta de datos en uso")});
    EXPECT_EQ(CarpetaDatos, propia);
    ::close(otra);
  }
  arranca(datos);
  EXPECT_TRUE(Texto(QStringLiteral("Carpeta de datos")).contains(QString::fromUtf8("se guardarán otra vez en ella")))
      << textos.join(" | ").toStdString();
  arranca(datos);
  EXPECT_FALSE(titulos.contains(QStringLiteral("Carpeta de datos")));
  SoloLectura();
  arranca(propia);
  EXPECT_TRUE(Texto(QStringLiteral("Carpeta de datos")).contains(QString::fromUtf8("se ha copiado a la nueva carpeta")))
      << textos.join(" | ").toStdString();
  EXPECT_EQ(QFileInfo(propia + codigo + ".ddt").lastModified(), QFileInfo(datos + codigo + ".ddt").lastModified());
  reabre();
}

// Once one installation has moved into the per-user folder, others that
// cannot be written move there too, each once: its match in progress comes
// along under its own code and the box says what became of it (not copied
// when its code is taken there, whichever match the settings offer). The settings
// name whichever match was saved last; the other is left for the history.
// Written again, each keeps to the folder saved last, as the first does.
TEST_F(Arranque, EveryInstallationThatCannotBeWrittenBringsItsMatchAlongOnce) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  const QString propia = Usuario() + "vrtes35/Datos/";
  const QString nota = QString::fromUtf8(" Las demás partidas de la carpeta anterior no se mostrarán en el Histórico.");
  const auto ocupada = [](const char* codigo) {
    return QString::fromUtf8("La partida en curso (%1) no se ha copiado a la nueva carpeta porque en ella ya hay otra "
                             "partida con el mismo código, y sigue guardada en la carpeta anterior. Las partidas de "
                             "la carpeta anterior no se mostrarán en el Histórico.")
        .arg(QLatin1String(codigo));
  };
  // How the per-user folder's file of that code differs from the one brought.
  enum Distinta { Igual, JugadaAqui, OtraAlli, OtraSinAjustes, Ilegible };
  const struct {
    QString codigo;
    qint64 edad;  // seconds since the match was saved
    QString ofrecida, nota;
    Distinta distinta = Igual;
  } instalaciones[] = {
      {"200901011000", 7200, "200901011000",
       QString::fromUtf8("La partida en curso se ha copiado a la nueva carpeta y continuará donde quedó.") + nota},
      {"200902021000", 60, "200902021000",
       QString::fromUtf8("La partida en curso se ha copiado a la nueva carpeta y continuará donde quedó. La partida "
                         "que estaba en curso en la nueva carpeta podrá continuarla desde el Histórico.") +
           nota},
      {"200903031000", 3600, "200902021000",
       QString::fromUtf8("La partida en curso se ha copiado a la nueva carpeta, pero no continuará ahora, porque en "
                         "esta se ha jugado más recientemente: podrá continuarla desde el Histórico.") +
           nota},
      // A copy of the first installation, whose match has been played on in the per-user folder since.
      {"200901011000", 30, "200902021000", ocupada("200901011000"), JugadaAqui},
      // Another match under the code the settings there offer: they are kept, and so is that match.
      {"200902021000", 20, "200902021000", ocupada("200902021000"), OtraAlli},
      // The same with no settings there: this installation's come, and still name that code.
      {"200902021000", 15, "200902021000", ocupada("200902021000"), OtraSinAjustes},
      // The file brought cannot be read (a folder in its place): nothing is said to be copied.
      {"200902021000", 0, "200902021000",
       QString::fromUtf8("La partida en curso no se ha podido copiar a la nueva carpeta (error 75) y sigue guardada "
                         "en la carpeta anterior. Las partidas de la carpeta anterior no se mostrarán en el "
                         "Histórico."),
       Ilegible},
  };
  dejaLaPartida = true;
  constexpr int kInstalaciones = std::size(instalaciones);
  QTemporaryDir carpetas[kInstalaciones];
  for (int i = 0; i < kInstalaciones; ++i) {
    const auto& c = instalaciones[i];
    SCOPED_TRACE(c.codigo.toStdString() + " " + std::to_string(i));
    const QString datos = carpetas[i].path() + "/Datos/";
    // What the per-user folder keeps under that code: the match brought, or the one there already.
    QByteArray guardada = DejaPartidaEnCurso(datos, c.codigo);
    if (c.distinta == JugadaAqui) {
      guardada = Lee(propia + c.codigo + ".ddt") + QByteArray(3730, ' ');
      Escribe(propia + c.codigo + ".ddt", guardada);
    } else if (c.distinta == Ilegible) {
      ASSERT_TRUE(QFile::remove(datos + c.codigo + ".ddt"));
      ASSERT_TRUE(QDir().mkpath(datos + c.codigo + ".ddt"));
      guardada = Lee(propia + c.codigo + ".ddt");
    } else if (c.distinta != Igual) {
      Escribe(datos + c.codigo + ".ddt", guardada + QByteArray(3730, ' '));
      guardada = Lee(propia + c.codigo + ".ddt");
      if (c.distinta == OtraSinAjustes) ASSERT_TRUE(QFile::remove(Ajustes(propia)));
    }
    if (c.distinta != Ilegible) Fecha(datos + c.codigo + ".ddt", -c.edad);
    SoloLectura(carpetas[i].path() + "/");
    Limpia();
    ASSERT_TRUE(MainDesde(carpetas[i].path()));
    EXPECT_EQ(CarpetaDatos, propia);
    const QString aviso = Texto(QStringLiteral("Carpeta de datos"));
    EXPECT_TRUE(aviso.startsWith("No se puede escribir en la carpeta de datos\r\n" + datos)) << aviso.toStdString();
    EXPECT_TRUE(aviso.endsWith(c.nota)) << aviso.toStdString();
    EXPECT_EQ(Lee(propia + c.codigo + ".ddt"), guardada);
    EXPECT_EQ(Lee(Ajustes(propia)).mid(1, 12), c.ofrecida.toLatin1());
    EXPECT_TRUE(titulos.contains(QStringLiteral("Continuar la partida anterior")));
    EXPECT_EQ(CodigoPartida, c.ofrecida);
  }
  for (const auto& c : instalaciones) EXPECT_TRUE(QFileInfo::exists(propia + c.codigo + ".ddt"));

  // Started again, an installation moved says nothing and moves nothing more.
  const QByteArray ajustes = Lee(Ajustes(propia));
  for (const QTemporaryDir* carpeta : {&carpetas[1], &carpetas[0]}) {
    Limpia();
    ASSERT_TRUE(MainDesde(carpeta->path()));
    EXPECT_EQ(CarpetaDatos, propia);
    EXPECT_FALSE(titulos.contains(QStringLiteral("Carpeta de datos"))) << titulos.join(", ").toStdString();
    EXPECT_EQ(CodigoPartida, instalaciones[kInstalaciones - 1].ofrecida);
    EXPECT_EQ(Lee(Ajustes(propia)), ajustes);
  }
  // Written again after its match was played on in the per-user folder, the
  // second keeps to that folder and says so, as the first would.
  Escribible(carpetas[1].path());
  QDir(carpetas[1].path() + "/CSCD.WRK").removeRecursively();
  Fecha(propia + instalaciones[1].codigo + ".ddt", -10);
  Limpia();
  ASSERT_TRUE(MainDesde(carpetas[1].path()));
  EXPECT_EQ(CarpetaDatos, propia);
  EXPECT_TRUE(Texto(QStringLiteral("Carpeta de datos")).contains(QString::fromUtf8("es más reciente")))
      << textos.join(" | ").toStdString();
  for (QTemporaryDir& carpeta : carpetas) Escribible(carpeta.path());
}

// What cannot be a lock at the lock's name ends the start with a box that
// names it; a held lock that names another computer is a running copy; a
// disk that refuses locks is said once, and the start goes on.
TEST_F(Arranque, EveryLockTroubleIsToldAndNoneLetsTwoCopiesRunUnsaid) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  const QString datos = Programa() + "Datos/";
  const QString lock = datos + ".VrTes35.lock";
  ASSERT_TRUE(QDir(Programa()).mkdir(QStringLiteral("Datos")));
  const QByteArray ruta = QFile::encodeName(lock);
  for (const auto& [planta, que] : {std::pair{+[](const char* r) { return ::mkdir(r, 0755); }, "una carpeta"},
                                    std::pair{+[](const char* r) { return ::symlink("/dev/null", r); },
                                              "un enlace simbólico"}}) {
    ASSERT_EQ(planta(ruta.constData()), 0);
    Limpia();
    EXPECT_FALSE(MainDesde(programa.path()));
    ASSERT_EQ(titulos, QStringList{QStringLiteral("Carpeta de datos en uso")});
    EXPECT_TRUE(textos[0].contains(lock + "\r\nhay " + QString::fromUtf8(que))) << textos[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(datos + "VrTes35.ini"));
    if (::rmdir(ruta.constData()) != 0) ::unlink(ruta.constData());
  }

  Escribe(lock, "4242\nvrtes35\nportatil-del-salon\n");
  const int suya = ::open(ruta.constData(), O_RDONLY);
  ASSERT_GE(suya, 0);
  ASSERT_EQ(::flock(suya, LOCK_EX), 0);
  Limpia();
  EXPECT_FALSE(MainDesde(programa.path()));
  ASSERT_EQ(titulos, QStringList{QStringLiteral("Carpeta de datos en uso")});
  EXPECT_TRUE(textos[0].startsWith(QString::fromUtf8("Otra copia del programa está utilizando la carpeta de datos")));
  ::close(suya);
  QFile::remove(lock);

  HooksRegistros.FalloCerrojo = [] { return ENOLCK; };
  Limpia();
  ASSERT_TRUE(MainDesde(programa.path()));
  EXPECT_EQ(titulos.count(QStringLiteral("Carpeta de datos")), 1) << titulos.join(", ").toStdString();
  EXPECT_TRUE(Texto(QStringLiteral("Carpeta de datos")).contains(QString::fromUtf8("su disco no lo permite")));
  EXPECT_FALSE(titulos.contains(QStringLiteral("Carpeta de datos en uso")));
  EXPECT_TRUE(Lee(lock).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
}

}  // namespace
