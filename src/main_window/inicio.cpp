#include "inicio.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWindow>

#include <memory>

#include "boton_continuar.h"
#include "clock.h"
#include "conexiones.h"
#include "data_files.h"
#include "dispone_mesa.h"
#include "drawing_state.h"
#include "espera.h"
#include "events.h"
#include "file_errors.h"
#include "game_state.h"
#include "hooks.h"
#include "import_dim.h"
#include "kit_state.h"
#include "mensajes.h"
#include "mesa.h"
#include "panel_datos.h"
#include "partida.h"
#include "puntero_state.h"
#include "records_hooks.h"
#include "records_state.h"
#include "refresca_mesa.h"
#include "settings.h"
#include "settings_file.h"
#include "tanteo.h"
#include "tapiz_mesa.h"
#include "textos.h"
#include "tiles.h"
#include "ventana_analisis.h"

// The splash picture lives in a resource of this static library.
static void registraCareta() { Q_INIT_RESOURCE(careta); }

namespace {

std::unique_ptr<careta> Careta;

const char* const kMuestras[] = {
    "EjemploImportacion01.DIM", "Datos/VRTES35.INI",      "Datos/200805281013.DDT", "Datos/200806141132.DDT",
    "Datos/200806151707.DDT",   "Datos/200807221204.DDT", "Datos/200808031216.DDT", "Datos/200808071844.DDT",
    "Datos/200808091213.DDT",   "Datos/200808101205.DDT", "Datos/200808111630.DDT", "Datos/200808131806.DDT",
};

QString ConSeparador(QString carpeta) {
  if (!carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
  return carpeta;
}

// The entry of Carpeta whose name equals Nombre without regard to case; empty when none.
QString BuscaSinMayusculas(const QString& Carpeta, const QString& Nombre) {
  if (QFileInfo::exists(Carpeta + Nombre)) return Carpeta + Nombre;
  const QStringList entradas = QDir(Carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& e : entradas) {
    if (e.compare(Nombre, Qt::CaseInsensitive) == 0) return Carpeta + e;
  }
  return {};
}

// Whether a file can be made in Carpeta: the probe file is created there and
// removed at once. A folder still to be made is made for the probe (its
// parent is probed first) and removed again; a file in its place cannot be written.
bool SePuedeEscribir(const QString& Carpeta) {
  const QFileInfo info(Carpeta);
  if (info.exists() && !info.isDir()) return false;
  const bool hecha = !info.exists();
  if (hecha && !QDir().mkpath(Carpeta)) return false;
  const bool puede = registros::PruebaEscritura(Carpeta) == 0;
  if (hecha) QDir().rmdir(Carpeta);
  return puede;
}

// The folder the start-up left because it could not be written, when the
// per-user folder takes its place for the first time: the start says so,
// and what became of the match in progress there.
QString CarpetaAbandonada;
enum class PartidaTraida { Ninguna, Copiada, NoCopiada };
PartidaTraida Traida = PartidaTraida::Ninguna;
int ErrorTraida = 0;

// A folder for this user alone; one that already exists is kept as it is.
void CreaCarpetaPrivada(const QString& Carpeta) {
  QDir d;
  if (d.exists(Carpeta)) return;
  d.mkdir(Carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void CopiaMuestras(const QString& Origen) {
  for (const char* m : kMuestras) {
    const QString ruta = QString::fromLatin1(m);
    const int barra = ruta.lastIndexOf(QLatin1Char('/'));
    const QString sub = barra < 0 ? QString() : ruta.left(barra + 1);
    const QString nombre = ruta.mid(barra + 1);
    const QString fuente = BuscaSinMayusculas(Origen + sub, nombre);
    if (fuente.isEmpty()) continue;
    const QString destino = (sub.isEmpty() ? CarpetaPrograma : CarpetaDatos) + nombre;
    if (QFile::copy(fuente, destino)) {
      QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    }
  }
}

// The settings of the folder left behind and the match a start there takes
// up come into the per-user folder, after the samples (the match is then the
// file saved last there), so that the start goes on with that match.
void TraeAjustesYPartida(const QString& Origen) {
  QByteArray datos;
  const QString ajustes = BuscaSinMayusculas(Origen, kNombreFicheroIni);
  // Each under the name it had there.
  if (!ajustes.isEmpty() && registros::LeeFichero(ajustes, datos) == 0)
    registros::GrabaFicheroDatos(QFileInfo(ajustes).fileName(), datos);
  bool enCurso = false;
  const QString codigo = PartidaDeLaCarpeta(Origen, &enCurso);
  if (codigo.isEmpty()) return;
  const QString fuente = BuscaSinMayusculas(Origen, codigo + QStringLiteral(".ddt"));
  int error = fuente.isEmpty() ? registros::kErrorFicheroNoEncontrado : registros::LeeFichero(fuente, datos);
  if (error == 0) error = registros::GrabaFicheroDatos(QFileInfo(fuente).fileName(), datos);
  if (!enCurso) return;
  Traida = error == 0 ? PartidaTraida::Copiada : PartidaTraida::NoCopiada;
  ErrorTraida = error;
}

QString NotaPartidaTraida() {
  switch (Traida) {
    case PartidaTraida::Copiada:
      return QStringLiteral("La partida en curso se ha copiado a la nueva carpeta y continuará donde quedó. Las demás "
                            "partidas de la carpeta anterior no se mostrarán en el Histórico.");
    case PartidaTraida::NoCopiada:
      return QStringLiteral("La partida en curso no se ha podido copiar a la nueva carpeta (error %1) y sigue "
                            "guardada en la carpeta anterior. Las partidas de la carpeta anterior no se mostrarán en "
                            "el Histórico.")
          .arg(ErrorTraida);
    case PartidaTraida::Ninguna:
      break;
  }
  return QStringLiteral("Las partidas de la carpeta anterior no se mostrarán en el Histórico.");
}

QString TresCifras(int n) { return QStringLiteral("%1").arg(n, 3); }

// The table once no match is in progress: drawing cleared, "Continuar" and
// the turn box hidden, the boxes around the table redrawn.
void MesaSinPartida() {
  VentanaMesa& mesa = Mesa();
  mesa.surface().clear();
  OcultaBotonContinuar();
  mesa.Pic_TexTurno.setVisible(false);
  DibujaTanteo();
  DibujaDatosPartida();
  platform::fire(Hooks.DibujaGrabadora);
}

}  // namespace

careta::careta() {
  setBorderless(true);
  setCaption(QStringLiteral("Dominó"));
  onLoad = [this] { Form_Load(); };
  onActivate = [this] { Form_Activate(); };
}

void careta::Form_Load() {
  registraCareta();
  setClientSize(403, 187);
  surface().setPicture(platform::loadPicture(QStringLiteral(":/splash/careta.jpg")));
  move((platform::screenWidth() - outerWidth()) / 2, (platform::screenHeight() - outerHeight()) / 2);
  setVisible(true);
  // The window system must have mapped the window for the busy wait to show it.
  const qint64 hasta = QDateTime::currentMSecsSinceEpoch() + 500;
  while ((windowHandle() == nullptr || !windowHandle()->isExposed()) && QDateTime::currentMSecsSinceEpoch() < hasta)
    platform::waitForEvents(10);
  refresh();
  Velocidad = 50;
  Espera(1500);
}

void careta::Form_Activate() { unload(); }

void DescargaCareta() {
  if (Careta && Careta->isLoaded()) Careta->unload();
}

QString HallaCarpetaUsuario() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
  return ConSeparador(base);
}

void EligeCarpetaDatos() {
  QDir::setCurrent(CarpetaPrograma);
  DatosSinEscritura = vb::False;
  CarpetaAbandonada.clear();
  Traida = PartidaTraida::Ninguna;
  // The data folder is tried too: one that cannot be written (read-only, a
  // full disk) would lose everything at the exit.
  if (SePuedeEscribir(CarpetaPrograma) && SePuedeEscribir(CarpetaDatos)) return;
  const QString origen = ConSeparador(CarpetaPrograma);
  const QString programa = CarpetaPrograma, datos = CarpetaDatos;
  const QString base = HallaCarpetaUsuario();
  QDir().mkpath(base);
  CarpetaPrograma = base + QStringLiteral("vrtes35/");
  CarpetaDatos = CarpetaPrograma + QStringLiteral("Datos/");
  CreaCarpetaPrivada(CarpetaPrograma);
  CreaCarpetaPrivada(CarpetaDatos);
  if (!SePuedeEscribir(CarpetaPrograma) || !SePuedeEscribir(CarpetaDatos)) {
    // Nowhere to keep anything: start-up says that nothing will be kept. The
    // player's own files are read where they are, in the per-user folder
    // once it has settings, else the installation's.
    if (BuscaSinMayusculas(CarpetaDatos, kNombreFicheroIni).isEmpty()) {
      CarpetaPrograma = programa;
      CarpetaDatos = datos;
    }
    QDir::setCurrent(CarpetaPrograma);
    DatosSinEscritura = vb::True;
    return;
  }
  QDir::setCurrent(CarpetaPrograma);
  // A per-user folder without settings is used for the first time: the start says so.
  if (BuscaSinMayusculas(CarpetaDatos, kNombreFicheroIni).isEmpty()) CarpetaAbandonada = datos;
  // The sample import file marks that the copy has been made: a later run
  // leaves the user's settings and matches alone.
  if (BuscaSinMayusculas(CarpetaPrograma, QStringLiteral("EjemploImportacion01.dim")).isEmpty()) {
    CopiaMuestras(origen);
  }
  if (!CarpetaAbandonada.isEmpty()) TraeAjustesYPartida(datos);
}

void ConectaHooksRegistros() {
  HooksRegistros.MesaSinPartida = MesaSinPartida;
  HooksRegistros.ValorSeccionAnalisis = [](int i) { return Mesa().Chk_AnaActivar(i).value(); };
  HooksRegistros.PoneSeccionAnalisis = [](int i, int v) { Mesa().Chk_AnaActivar(i).setValue(v); };
  HooksRegistros.DescargaCareta = DescargaCareta;
  HooksRegistros.TituloControl = [](int IdControl) { return TitulosControles(IdControl); };
}

vb::Boolean Main() { return MainDesde(QCoreApplication::applicationDirPath()); }

vb::Boolean MainDesde(const QString& CarpetaEjecutable) {
  ConectaHooksRegistros();
  ConectaHooksMesa();
  if (!Careta) Careta = std::make_unique<careta>();
  vb::step([] { Careta->show(); });
  SaltoLinea = QStringLiteral("\r\n");
  CarpetaPrograma = ConSeparador(CarpetaEjecutable);
  CarpetaDatos = CarpetaPrograma + QStringLiteral("Datos/");
  vb::step([] { EligeCarpetaDatos(); });

  const int ancho = platform::screenWidth();
  const int alto = platform::screenHeight();
  if (ancho < 800) {
    AnchoMesa = 640;
    AltoMesa = 480;
    DescargaCareta();
    MuestraMensaje(QStringLiteral("Resolución de pantalla"),
                   QStringLiteral("Este programa se ha diseñado  para  funcionar con  una  resolución  mínima  de  "
                                  "pantalla de 800x600 con profundidad de color de 16 bits o superior. La resolución "
                                  "actual de su pantalla es  de  (") +
                       TresCifras(ancho) + QStringLiteral("x") + TresCifras(alto) +
                       QStringLiteral(").   Debería  modificar  la resolución de la pantalla a  800x600 antes de "
                                      "ejecutar nuevamente el programa."),
                   7, kBotonesSalir, 1040);
    return vb::False;
  }

  // One copy at a time on a data folder: a second one would overwrite the
  // other's matches and settings. It says so and ends before writing anything.
  if (!DatosSinEscritura) QDir().mkpath(CarpetaDatos);
  QString equipo;
  registros::BloqueoDatos bloqueo = registros::BloqueaCarpetaDatos(&equipo);
  if (bloqueo == registros::BloqueoDatos::Ajeno) {
    // Nothing here can tell whether that copy still runs: the player decides.
    DescargaCareta();
    MuestraMensaje(QStringLiteral("Carpeta de datos en uso"),
                   QStringLiteral("La carpeta de datos") + SaltoLinea + QDir::toNativeSeparators(CarpetaDatos) +
                       SaltoLinea + QStringLiteral("está reservada por una copia del programa en el equipo ") +
                       equipo + QStringLiteral(", y desde este equipo no se puede saber si sigue en marcha.") +
                       SaltoLinea + SaltoLinea +
                       QStringLiteral("Si esa copia ya no está en marcha, pulse el botón  Aceptar  para utilizar aquí "
                                      "la carpeta de datos. Si pulsa el botón  Cancelar, esta copia se cerrará sin "
                                      "guardar nada."),
                   9, kBotonesAceptarCancelar, 0);
    if (!RespuestaMensaje) return vb::False;
    bloqueo = registros::TomaCarpetaDatos();
  }
  if (bloqueo == registros::BloqueoDatos::EnUso || bloqueo == registros::BloqueoDatos::Ajeno) {
    DescargaCareta();
    MuestraMensaje(QStringLiteral("Carpeta de datos en uso"),
                   QStringLiteral("Otra copia del programa está utilizando la carpeta de datos") + SaltoLinea +
                       QDir::toNativeSeparators(CarpetaDatos) + SaltoLinea + SaltoLinea +
                       QStringLiteral("Esta copia se cerrará sin guardar nada para no alterar sus partidas."),
                   5, kBotonesSalir, 0);
    return vb::False;
  }
  if (DatosSinEscritura) {
    DescargaCareta();
    MuestraMensaje(QStringLiteral("Carpeta de datos"),
                   QStringLiteral("No se puede escribir en la carpeta de datos") + SaltoLinea +
                       QDir::toNativeSeparators(CarpetaDatos) + SaltoLinea + SaltoLinea +
                       QStringLiteral("Podrá jugar, pero no se guardarán los ajustes ni las partidas."),
                   5, kBotonesSalir, 0);
  } else {
    // What saves killed half-way left behind, now that no other copy writes here.
    vb::step([] { registros::BorraTemporalesAbandonados(); });
    if (!CarpetaAbandonada.isEmpty()) {
      DescargaCareta();
      MuestraMensaje(QStringLiteral("Carpeta de datos"),
                     QStringLiteral("No se puede escribir en la carpeta de datos") + SaltoLinea +
                         QDir::toNativeSeparators(CarpetaAbandonada) + SaltoLinea + SaltoLinea +
                         QStringLiteral("Los ajustes y las partidas se guardarán a partir de ahora en la carpeta") +
                         SaltoLinea + QDir::toNativeSeparators(CarpetaDatos) + SaltoLinea + SaltoLinea +
                         NotaPartidaTraida(),
                     Traida == PartidaTraida::Ninguna ? 8 : 10, kBotonesSalir, 0);
    }
    const qint64 libre = registros::EspacioLibre(CarpetaDatos);
    if (libre >= 0 && libre < registros::EspacioMinimo()) {
      DescargaCareta();
      MuestraMensaje(QStringLiteral("Disco casi lleno"),
                     QStringLiteral("Queda muy poco espacio libre en el disco de la carpeta de datos") + SaltoLinea +
                         QDir::toNativeSeparators(CarpetaDatos) + SaltoLinea + SaltoLinea +
                         QStringLiteral("Si el disco se llena no se podrán guardar la partida ni los ajustes. Libere "
                                        "espacio en el disco antes de jugar."),
                     6, kBotonesSalir, 0);
    }
  }

  vb::step([] { InicializaTextos(); });
  // Nothing can be imported into a folder that cannot be written.
  if (!DatosSinEscritura) vb::step([] { ImportaPartidasDim(); });
  PartidaEnCurso = vb::False;
  vb::step([] { CargaDatosIniciales(); });

  VentanaMesa& mesa = Mesa();
  vb::step([&] { mesa.load(); });
  // A borderless window that fills the screen exactly: a pixel past its edge
  // would cut the south hand.
  vb::step([&] { mesa.move(0, 0, ancho, alto); });
  vb::step([] { InicializaTextos(); });
  vb::step([] { DisponeMesa(); });
  vb::step([] { ColocaVentanaAnalisis(1); });
  vb::step([] { DibujaTapizMesa(); });
  vb::step([] { RefrescaMesa(); });
  DescargaCareta();
  vb::step([&] { mesa.show(); });
  CursorActual = 0;

  // A match in progress is taken up whether a hand was under way or the
  // last one had ended (a session cut short after a hand): left between two
  // hands, the table would offer no way on and refuse the exit.
  const bool enMano = ManoEnCurso != vb::False;
  if (enMano || PartidaEnCurso) {
    platform::seedRandomFromClock();
    vb::step([] {
      MuestraMensaje(QStringLiteral("Continuar la partida anterior"),
                     QStringLiteral("Continúa el desarrollo de la partida que no finalizó en la sesión anterior."),
                     2, kBotonesSalir, 0);
    });
  }
  if (enMano) {
    vb::step([] { RetrocedeTurno(); });
    // The match taken up here is the loop that a new match from the bar abandons.
    if (PartidaEnCurso) vb::step([] { EjecutaPartida(JuegaPartida); });
  } else if (PartidaEnCurso) {
    vb::step([] { EjecutaPartida(ReanudaJuego); });
  }
  return vb::True;
}
