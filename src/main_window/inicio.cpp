#include "inicio.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWindow>

#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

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
#include "match_files.h"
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

// The move into the per-user folder is finished only when its mark is
// written, last, in that folder: a start cut short before it leaves the move
// to the next start, which copies what is still missing. The mark names each
// installation's data folder moved into it, so that each is moved once, and
// which of the two that installation's last start used: two lines each, the
// first installation first (earlier versions read only that one).
const QString kMarcaTraslado = QStringLiteral(".VrTes35.traslado");
enum class Estado { Ninguno, Nueva, Elegida, Anterior };
const char* const kEstados[] = {"", "nueva", "elegida", "anterior"};

struct Traslado {
  QString carpeta;  // the data folder left behind; empty: no move finished
  Estado estado = Estado::Ninguno;
};

QList<Traslado> LeeTraslados(const QString& Propia) {
  QByteArray texto;
  if (registros::LeeFichero(Propia + kMarcaTraslado, texto) != 0) return {};
  const QList<QByteArray> lineas = texto.split('\n');
  QList<Traslado> hechos;
  for (qsizetype i = 0; i + 2 < lineas.size(); i += 2) {
    Traslado t;
    t.carpeta = QString::fromUtf8(lineas[i]);
    if (t.carpeta.isEmpty()) continue;
    t.estado = Estado::Nueva;
    for (int e = 1; e < 4; ++e)
      if (lineas[i + 1] == kEstados[e]) t.estado = static_cast<Estado>(e);
    hechos.append(t);
  }
  return hechos;
}

Traslado LeeTraslado(const QString& Propia, const QString& Carpeta) {
  for (const Traslado& t : LeeTraslados(Propia))
    if (t.carpeta == Carpeta) return t;
  return {};
}

// The mark with Carpeta's line set to E; the other installations' stay.
void EscribeTraslado(const QString& Propia, const QString& Carpeta, Estado E) {
  QList<Traslado> hechos = LeeTraslados(Propia);
  auto t = std::find_if(hechos.begin(), hechos.end(), [&](const Traslado& h) { return h.carpeta == Carpeta; });
  if (t == hechos.end()) t = hechos.insert(hechos.end(), Traslado{Carpeta, E});
  t->estado = E;
  QByteArray texto;
  for (const Traslado& h : hechos) texto += h.carpeta.toUtf8() + '\n' + kEstados[static_cast<int>(h.estado)] + '\n';
  QSaveFile f(Propia + kMarcaTraslado);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write(texto);
  f.commit();
}

// When folder Carpeta saved last: the match a start there takes up, else its
// settings; -1 when it holds neither.
qint64 UltimaGrabacion(const QString& Carpeta) {
  const QString codigo = PartidaDeLaCarpeta(Carpeta);
  QString fichero = codigo.isEmpty() ? QString() : BuscaSinMayusculas(Carpeta, codigo + QStringLiteral(".ddt"));
  if (fichero.isEmpty()) fichero = BuscaSinMayusculas(Carpeta, kNombreFicheroIni);
  return fichero.isEmpty() ? -1 : QFileInfo(fichero).lastModified().toMSecsSinceEpoch();
}

// What this start found about the folders, for its box once the data
// folder is this copy's. CarpetaAbandonada: the folder left because it
// could not be written, when the move into the per-user folder is still to
// be done (or done again, after a return to the folder left); the start says
// so, and what became of the match in progress there.
QString CarpetaAbandonada, CarpetaPropia, DatosPropios, DatosInstalacion, OrigenMuestras;
bool TrasladoRepetido = false;
Estado EstadoNuevo = Estado::Ninguno;  // to be written in the mark once the start has said it
// EnHistorico: copied, but a start there takes up another match, saved later.
// Ocupada: another file of that code is there already.
enum class PartidaTraida { Ninguna, Copiada, CopiadaIlegible, NoEncontrada, NoCopiada, EnHistorico, Ocupada };
PartidaTraida Traida = PartidaTraida::Ninguna;
bool OtraAlHistorico = false;  // the per-user folder's match in progress is no longer the one offered
QString CodigoTraido;
int ErrorTraida = 0;

// A folder for this user alone; one that already exists is kept as it is.
void CreaCarpetaPrivada(const QString& Carpeta) {
  QDir d;
  if (d.exists(Carpeta)) return;
  d.mkdir(Carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The copy keeps the time of the file copied: which folder saved last is
// judged by it.
void PonFecha(const QString& Fuente, const QString& Destino) {
  struct stat st;
  if (::stat(QFile::encodeName(Fuente).constData(), &st) != 0) return;
  const struct timespec tiempos[2] = {st.st_atim, st.st_mtim};
  ::utimensat(AT_FDCWD, QFile::encodeName(Destino).constData(), tiempos, 0);
}

// Copies the file at Fuente into the data folder under the name it has
// there; SinReemplazar keeps a file already there. 0, or the failure number.
int CopiaADatos(const QString& Fuente, registros::Reemplazo Modo) {
  QByteArray datos;
  const QString nombre = QFileInfo(Fuente).fileName();
  if (Modo == registros::Reemplazo::SinReemplazar && registros::ExisteEnDatos(nombre)) return 0;
  int error = registros::LeeFichero(Fuente, datos);
  if (error == 0) error = registros::GrabaFicheroDatos(nombre, datos, Modo);
  if (error == registros::kErrorFicheroExiste) return 0;
  if (error == 0) PonFecha(Fuente, registros::RutaDatos(nombre));
  return error;
}

// The samples that are not there yet. The settings beside them are the
// folder's own, which come with the match.
void CopiaMuestras(const QString& Origen) {
  for (const char* m : kMuestras) {
    const QString ruta = QString::fromLatin1(m);
    const int barra = ruta.lastIndexOf(QLatin1Char('/'));
    const QString sub = barra < 0 ? QString() : ruta.left(barra + 1);
    const QString nombre = ruta.mid(barra + 1);
    if (nombre.compare(kNombreFicheroIni, Qt::CaseInsensitive) == 0) continue;
    const QString fuente = BuscaSinMayusculas(Origen + sub, nombre);
    if (fuente.isEmpty()) continue;
    if (!sub.isEmpty()) {
      CopiaADatos(fuente, registros::Reemplazo::SinReemplazar);
      continue;
    }
    const QString destino = CarpetaPrograma + nombre;
    if (!BuscaSinMayusculas(CarpetaPrograma, nombre).isEmpty()) continue;
    if (QFile::copy(fuente, destino)) {
      QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
      PonFecha(fuente, destino);
    }
  }
}

// The settings of the folder left behind and the match a start there takes
// up come into the per-user folder, each under the name it had there, so
// that the start goes on with that match. What an earlier start cut short
// copied stays. Settings already there (another installation's, moved
// before) are kept, and name the match brought only when it was saved no
// earlier than what that folder saved last (GrabadaAqui); else it waits in
// the history. A move done again, after a return to the folder left, brings
// the settings and the match anew unless what is here was saved later.
void TraeAjustesYPartida(const QString& Origen, qint64 GrabadaAqui) {
  using registros::Reemplazo;
  const bool conAjustes = !BuscaSinMayusculas(CarpetaDatos, kNombreFicheroIni).isEmpty();
  const bool masReciente = UltimaGrabacion(Origen) >= GrabadaAqui;
  bool ofrecidaEnCurso = false;
  const QString ofrecida = conAjustes ? PartidaDeLaCarpeta(CarpetaDatos, &ofrecidaEnCurso) : QString();
  // The settings that come are the folder left's own: none were here, or it was played in since.
  const bool ajustesSuyos = !conAjustes || (TrasladoRepetido && masReciente);
  const QString ajustes = BuscaSinMayusculas(Origen, kNombreFicheroIni);
  if (!ajustes.isEmpty() && ajustesSuyos)
    CopiaADatos(ajustes, conAjustes ? Reemplazo::Reemplaza : Reemplazo::SinReemplazar);
  bool enCurso = false, legible = false;
  const QString codigo = PartidaDeLaCarpeta(Origen, &enCurso, &legible);
  if (codigo.isEmpty()) return;
  const QString fuente = BuscaSinMayusculas(Origen, codigo + QStringLiteral(".ddt"));
  const QString aqui = BuscaSinMayusculas(CarpetaDatos, codigo + QStringLiteral(".ddt"));
  int error = registros::kErrorFicheroNoEncontrado;
  bool ocupada = false;
  if (!fuente.isEmpty()) {
    QByteArray suya, esta;
    error = 0;
    if (aqui.isEmpty()) {
      error = CopiaADatos(fuente, Reemplazo::SinReemplazar);
    } else if (TrasladoRepetido && QFileInfo(fuente).lastModified() >= QFileInfo(aqui).lastModified()) {
      error = CopiaADatos(fuente, Reemplazo::Reemplaza);
    } else if (const int lectura = registros::LeeFichero(fuente, suya); lectura != 0) {
      error = lectura;
    } else if (registros::LeeFichero(aqui, esta) != 0 || suya != esta) {
      // Another match of that code, or this one played on here: kept, and
      // this one stays where it is, whichever match the settings offer.
      ocupada = true;
    }
  }
  if (!enCurso) return;
  CodigoTraido = codigo;
  ErrorTraida = error;
  if (fuente.isEmpty()) {
    Traida = PartidaTraida::NoEncontrada;
  } else if (ocupada) {
    Traida = PartidaTraida::Ocupada;
  } else if (error != 0) {
    Traida = PartidaTraida::NoCopiada;
  } else {
    Traida = legible ? PartidaTraida::Copiada : PartidaTraida::CopiadaIlegible;
  }
  if (Traida != PartidaTraida::Copiada) return;
  // Not the match a start here takes up, and not to be: the history has it.
  if (PartidaDeLaCarpeta(CarpetaDatos) != codigo &&
      (ajustesSuyos || !masReciente || NombraPartidaEnAjustes(codigo) != 0)) {
    Traida = PartidaTraida::EnHistorico;
    return;
  }
  OtraAlHistorico = ofrecidaEnCurso && ofrecida != codigo;
}

QString NotaPartidaTraida() {
  const QString resto = QStringLiteral("Las partidas de la carpeta anterior no se mostrarán en el Histórico.");
  switch (Traida) {
    case PartidaTraida::Copiada:
      return QStringLiteral("La partida en curso se ha copiado a la nueva carpeta y continuará donde quedó. ") +
             (OtraAlHistorico ? QStringLiteral("La partida que estaba en curso en la nueva carpeta podrá continuarla "
                                               "desde el Histórico. ")
                              : QString()) +
             QStringLiteral("Las demás partidas de la carpeta anterior no se mostrarán en el Histórico.");
    case PartidaTraida::EnHistorico:
      return QStringLiteral("La partida en curso se ha copiado a la nueva carpeta, pero no continuará ahora, porque "
                            "en esta se ha jugado más recientemente: podrá continuarla desde el Histórico. Las demás "
                            "partidas de la carpeta anterior no se mostrarán en el Histórico.");
    case PartidaTraida::CopiadaIlegible:
      return QStringLiteral("El fichero de la partida en curso (%1.ddt) se ha copiado a la nueva carpeta, pero no se "
                            "ha podido leer su cabecera. Las demás partidas de la carpeta anterior no se mostrarán "
                            "en el Histórico.")
          .arg(CodigoTraido);
    case PartidaTraida::NoEncontrada:
      return QStringLiteral("La partida en curso (%1) no se ha podido copiar a la nueva carpeta porque su fichero no "
                            "está en la carpeta anterior. ")
                 .arg(CodigoTraido) +
             resto;
    case PartidaTraida::NoCopiada:
      return QStringLiteral("La partida en curso no se ha podido copiar a la nueva carpeta (error %1) y sigue "
                            "guardada en la carpeta anterior. ")
                 .arg(ErrorTraida) +
             resto;
    case PartidaTraida::Ocupada:
      return QStringLiteral("La partida en curso (%1) no se ha copiado a la nueva carpeta porque en ella ya hay otra "
                            "partida con el mismo código, y sigue guardada en la carpeta anterior. ")
                 .arg(CodigoTraido) +
             resto;
    case PartidaTraida::Ninguna:
      break;
  }
  return resto;
}

// Finishes the move into the per-user folder, now that this copy holds it:
// the samples still missing, the settings and the match, and the mark last.
// What that folder saved last is taken before anything comes; a folder with
// no settings has never been played in.
void CompletaTraslado() {
  if (CarpetaAbandonada.isEmpty()) return;
  const qint64 grabadaAqui =
      BuscaSinMayusculas(CarpetaDatos, kNombreFicheroIni).isEmpty() ? -1 : UltimaGrabacion(CarpetaDatos);
  vb::step([] { CopiaMuestras(OrigenMuestras); });
  vb::step([grabadaAqui] { TraeAjustesYPartida(CarpetaAbandonada, grabadaAqui); });
  EstadoNuevo = Estado::Nueva;
}

// The box of a start that changes the data folder: into the per-user folder,
// or between it and a folder left behind that can be written again. The mark
// is written once it has been said.
void AvisaCambioDeCarpeta() {
  if (EstadoNuevo == Estado::Ninguno) return;
  const QString sl = SaltoLinea;
  const QString instalacion = QDir::toNativeSeparators(DatosInstalacion),
                propia = QDir::toNativeSeparators(DatosPropios);
  if (!CarpetaAbandonada.isEmpty()) {
    DescargaCareta();
    MuestraMensaje(QStringLiteral("Carpeta de datos"),
                   QStringLiteral("No se puede escribir en la carpeta de datos") + sl +
                       QDir::toNativeSeparators(CarpetaAbandonada) + sl + sl +
                       QStringLiteral("Los ajustes y las partidas se guardarán a partir de ahora en la carpeta") + sl +
                       QDir::toNativeSeparators(CarpetaDatos) + sl + sl + NotaPartidaTraida(),
                   Traida == PartidaTraida::Ninguna ? 8 : 10, kBotonesSalir, 0);
  } else if (EstadoNuevo == Estado::Anterior) {
    DescargaCareta();
    MuestraMensaje(QStringLiteral("Carpeta de datos"),
                   QStringLiteral("Se puede escribir de nuevo en la carpeta de datos") + sl + instalacion + sl + sl +
                       QStringLiteral("Los ajustes y las partidas se guardarán otra vez en ella, porque su partida no "
                                      "es más antigua que la de la carpeta") +
                       sl + propia + sl + sl +
                       QStringLiteral("Las partidas de esta última no se mostrarán en el Histórico."),
                   10, kBotonesSalir, 0);
  } else if (EstadoNuevo == Estado::Elegida) {
    DescargaCareta();
    MuestraMensaje(QStringLiteral("Carpeta de datos"),
                   QStringLiteral("Se puede escribir de nuevo en la carpeta de datos") + sl + instalacion + sl + sl +
                       QStringLiteral("La partida de la carpeta") + sl + propia + sl +
                       QStringLiteral("es más reciente: los ajustes y las partidas se seguirán guardando en esta "
                                      "última. Las partidas de la carpeta anterior no se mostrarán en el "
                                      "Histórico."),
                   10, kBotonesSalir, 0);
  }
  EscribeTraslado(CarpetaPropia, DatosInstalacion, EstadoNuevo);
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
  TrasladoRepetido = false;
  EstadoNuevo = Estado::Ninguno;
  Traida = PartidaTraida::Ninguna;
  OtraAlHistorico = false;
  const QString origen = ConSeparador(CarpetaPrograma);
  const QString programa = CarpetaPrograma, datos = CarpetaDatos;
  const QString base = HallaCarpetaUsuario();
  CarpetaPropia = base + QStringLiteral("vrtes35/");
  DatosPropios = CarpetaPropia + QStringLiteral("Datos/");
  DatosInstalacion = datos;
  OrigenMuestras = origen;
  const Traslado hecho = LeeTraslado(CarpetaPropia, datos);
  const bool desdeAqui = !hecho.carpeta.isEmpty();
  // The data folder is tried too: one that cannot be written (read-only, a
  // full disk) would lose everything at the exit.
  if (SePuedeEscribir(CarpetaPrograma) && SePuedeEscribir(CarpetaDatos)) {
    if (!desdeAqui) return;
    // Written again after a move away from it: the folder whose match was
    // saved last is kept, and the start says which when it changes. While a
    // copy runs on the per-user folder, this start is refused there.
    if (UltimaGrabacion(DatosPropios) <= UltimaGrabacion(datos) && !registros::CarpetaRetenida(DatosPropios)) {
      if (hecho.estado != Estado::Anterior) EstadoNuevo = Estado::Anterior;
      return;
    }
    CarpetaPrograma = CarpetaPropia;
    CarpetaDatos = DatosPropios;
    QDir::setCurrent(CarpetaPrograma);
    if (hecho.estado != Estado::Elegida) EstadoNuevo = Estado::Elegida;
    return;
  }
  QDir().mkpath(base);
  CarpetaPrograma = CarpetaPropia;
  CarpetaDatos = DatosPropios;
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
  // A move of this installation not finished (never made, or cut short; the
  // per-user folder may hold another installation's already), or one after
  // which the last start went back to the folder left: it is made once this
  // copy holds the per-user folder. Otherwise that folder is used as it is.
  if (!desdeAqui || hecho.estado == Estado::Anterior) {
    CarpetaAbandonada = datos;
    TrasladoRepetido = desdeAqui;
  } else if (hecho.estado == Estado::Elegida) {
    EstadoNuevo = Estado::Nueva;
  }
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
  using registros::BloqueoDatos;
  const QString carpeta = QDir::toNativeSeparators(CarpetaDatos);
  QString equipo;
  BloqueoDatos bloqueo = registros::BloqueaCarpetaDatos(&equipo);
  if (bloqueo == BloqueoDatos::Ajeno || bloqueo == BloqueoDatos::Ilegible) {
    // Nothing here can tell whether that copy still runs: the player decides.
    DescargaCareta();
    MuestraMensaje(
        QStringLiteral("Carpeta de datos en uso"),
        QStringLiteral("La carpeta de datos") + SaltoLinea + carpeta + SaltoLinea +
            (bloqueo == BloqueoDatos::Ajeno
                 ? QStringLiteral("está reservada por una copia del programa en el equipo ") + equipo +
                       QStringLiteral(", y desde este equipo no se puede saber si sigue en marcha.")
                 : QStringLiteral("tiene una reserva del usuario ") + equipo +
                       QStringLiteral(" que esta copia del programa no puede leer, y no se puede saber si la copia "
                                      "que la hizo sigue en marcha.")) +
            SaltoLinea + SaltoLinea +
            QStringLiteral("Si esa copia ya no está en marcha, pulse el botón  Aceptar  para utilizar aquí "
                           "la carpeta de datos. Si pulsa el botón  Cancelar, esta copia se cerrará sin "
                           "guardar nada."),
        9, kBotonesAceptarCancelar, 0);
    if (!RespuestaMensaje) return vb::False;
    bloqueo = registros::TomaCarpetaDatos();
  }
  if (bloqueo == BloqueoDatos::NoEsFichero) {
    const QString ruta = CarpetaDatos + registros::kFicheroBloqueo;
    const QFileInfo que(ruta);
    DescargaCareta();
    MuestraMensaje(QStringLiteral("Carpeta de datos en uso"),
                   QStringLiteral("En el lugar del fichero de reserva de la carpeta de datos") + SaltoLinea +
                       QDir::toNativeSeparators(ruta) + SaltoLinea + QStringLiteral("hay ") +
                       (que.isSymLink() ? QStringLiteral("un enlace simbólico")
                        : que.isDir()   ? QStringLiteral("una carpeta")
                                        : QStringLiteral("un elemento que no es un fichero")) +
                       QStringLiteral(", y así no se puede impedir que otra copia del programa utilice a la vez "
                                      "esa carpeta.") +
                       SaltoLinea + SaltoLinea +
                       QStringLiteral("Borre ese elemento o cámbielo de nombre antes de ejecutar nuevamente el "
                                      "programa. Esta copia se cerrará sin guardar nada."),
                   7, kBotonesSalir, 0);
    return vb::False;
  }
  if (bloqueo == BloqueoDatos::EnUso || bloqueo == BloqueoDatos::Ajeno || bloqueo == BloqueoDatos::Ilegible) {
    DescargaCareta();
    MuestraMensaje(QStringLiteral("Carpeta de datos en uso"),
                   QStringLiteral("Otra copia del programa está utilizando la carpeta de datos") + SaltoLinea +
                       carpeta + SaltoLinea + SaltoLinea +
                       QStringLiteral("Esta copia se cerrará sin guardar nada para no alterar sus partidas."),
                   5, kBotonesSalir, 0);
    return vb::False;
  }
  if (bloqueo == BloqueoDatos::NoBloqueable || (bloqueo == BloqueoDatos::SinBloqueo && !DatosSinEscritura)) {
    // What the lock file says still keeps out the copies of this computer.
    DescargaCareta();
    MuestraMensaje(QStringLiteral("Carpeta de datos"),
                   QStringLiteral("La carpeta de datos") + SaltoLinea + carpeta + SaltoLinea +
                       QStringLiteral("no se puede reservar para esta copia del programa") +
                       (bloqueo == BloqueoDatos::NoBloqueable ? QStringLiteral(": su disco no lo permite.")
                                                              : QStringLiteral(".")) +
                       SaltoLinea + SaltoLinea +
                       QStringLiteral("Podrá jugar, pero no ponga en marcha otra copia del programa con esta carpeta "
                                      "de datos mientras esta siga abierta, ni en este equipo ni en otro."),
                   7, kBotonesSalir, 0);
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
    vb::step([] { BorraCopiaSinModificar(); });
    vb::step([] { CompletaTraslado(); });
    AvisaCambioDeCarpeta();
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
    platform::seedRandomFresh();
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
