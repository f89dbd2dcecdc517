// Start-up in fresh temporary folders: the program and data folders, the
// per-user fallback for a read-only installation or data folder and its
// samples, a folder where nothing can be kept, the settings created, the
// table shown, the refusal of a narrow screen, and one copy of the program at
// a time on a data folder.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "data_files.h"
#include "events.h"
#include "inicio.h"
#include "kit_state.h"
#include "mensajes.h"
#include "mesa.h"
#include "puntero_state.h"
#include "records_state.h"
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
          titulos << m->Tex_Titulo.caption();
          textos << m->Tex_Mensaje.caption();
          lineas << LineasMensaje;
          m->unload();
        }
    });
    cerrador.start();
  }
  void TearDown() override {
    cerrador.stop();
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

  QTemporaryDir usuario;
  QTemporaryDir programa;
  QTimer cerrador;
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
// exit: the per-user folder takes over as for a read-only installation; when
// that cannot be written either, the installation's folders stay and the
// start says that nothing will be kept.
TEST_F(Arranque, ADataFolderThatCannotBeWrittenIsFoundAtStart) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  ASSERT_TRUE(QDir(Programa()).mkdir(QStringLiteral("Datos")));
  Escribe(Programa() + "EjemploImportacion01.DIM", "importar");
  SoloLectura(Programa() + "Datos/");
  ASSERT_TRUE(MainDesde(programa.path()));
  EXPECT_EQ(CarpetaDatos, Usuario() + "vrtes35/Datos/");
  EXPECT_EQ(Lee(Usuario() + "vrtes35/EjemploImportacion01.DIM"), "importar");
  EXPECT_FALSE(Ajustes(CarpetaDatos).isEmpty());
  EXPECT_FALSE(titulos.contains(QStringLiteral("Carpeta de datos")));
  EXPECT_FALSE(DatosSinEscritura);

  SoloLectura(Usuario() + "vrtes35/Datos/");
  titulos.clear();
  textos.clear();
  ASSERT_TRUE(MainDesde(programa.path()));
  EXPECT_EQ(CarpetaDatos, Programa() + "Datos/");
  EXPECT_TRUE(DatosSinEscritura);
  const int i = titulos.indexOf(QStringLiteral("Carpeta de datos"));
  ASSERT_GE(i, 0);
  EXPECT_TRUE(textos[i].endsWith(QString::fromUtf8("Podrá jugar, pero no se guardarán los ajustes ni las partidas.")))
      << textos[i].toStdString();
  Escribible(Usuario() + "vrtes35/Datos/");
  Escribible(Programa() + "Datos/");
}

// A second copy on a data folder that a running copy uses says so and ends
// before it writes anything; the lock of a copy that has ended is taken over.
TEST_F(Arranque, OneCopyOfTheProgramAtATimeOnADataFolder) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  const QString datos = Programa() + "Datos/";
  ASSERT_TRUE(QDir(Programa()).mkdir(QStringLiteral("Datos")));
  {
    QLockFile otraCopia(datos + ".VrTes35.lock");
    ASSERT_TRUE(otraCopia.tryLock(0));
    EXPECT_FALSE(MainDesde(programa.path()));
    const int i = titulos.indexOf(QStringLiteral("Carpeta de datos en uso"));
    ASSERT_GE(i, 0);
    EXPECT_TRUE(textos[i].startsWith(QString::fromUtf8("Otra copia del programa está utilizando la carpeta de datos")));
    EXPECT_EQ(QDir(datos).entryList(QDir::Files | QDir::Hidden), QStringList{".VrTes35.lock"}) << "nothing written";
    EXPECT_FALSE(QFileInfo::exists(Programa() + "CSCD.WRK"));
  }
  // A lock left by a process that has ended, and one cut short by a power
  // failure some time ago (it names no process).
  for (const QByteArray& resto : {QByteArray("2147480000\nvrtes35\n\n"), QByteArray()}) {
    SCOPED_TRACE(resto.toStdString());
    registros::LiberaCarpetaDatos();
    Escribe(datos + ".VrTes35.lock", resto);
    QFile viejo(datos + ".VrTes35.lock");
    ASSERT_TRUE(viejo.open(QIODevice::ReadWrite));
    ASSERT_TRUE(viejo.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    viejo.close();
    titulos.clear();
    textos.clear();
    ASSERT_TRUE(MainDesde(programa.path()));
    EXPECT_FALSE(titulos.contains(QStringLiteral("Carpeta de datos en uso")));
    EXPECT_FALSE(Ajustes(datos).isEmpty());
    EXPECT_TRUE(Lee(datos + ".VrTes35.lock").startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
  }
}

}  // namespace
