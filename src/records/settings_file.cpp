#include "settings_file.h"

#include "clock.h"
#include "codes.h"
#include "cp1252.h"
#include "data_files.h"
#include "file_errors.h"
#include "files_state.h"
#include "game_state.h"
#include "header_record.h"
#include "kit_state.h"
#include "layout_state.h"
#include "match_files.h"
#include "record_fields.h"
#include "records_hooks.h"
#include "records_state.h"
#include "red_state.h"
#include "settings.h"
#include "settings_table.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

using namespace registros;

namespace {

constexpr int kAnchoRegistroIni = 120;

// A settings file that is not there (53), or whose folder is not (76).
void FaltaFichero(int Numero) {
  ErrorFichero = static_cast<vb::Integer>(Numero);
  // Where nothing can be written nothing is created, and start-up has said so.
  if (DatosSinEscritura) return;
  const QString texto =
      Numero == kErrorFicheroNoEncontrado
          ? QStringLiteral("IDC 53: No se encuentra el fichero  de inicialización VRTES35.INI. Se ha creado "
                           "automáticamente con los valores establecidos por defecto.")
          : QStringLiteral("IDC 76: No existe el fichero de inicialización VRTES35.INI");
  AvisaUsuario(QStringLiteral("Incidencia en la carga de datos iniciales"), texto, 3, 1);
}

// The first field of the file as a sequential read takes it: a text in
// double quotes, or up to a comma or the end of the line. Nothing at the end of the file.
std::optional<QString> PrimerCampo(const QString& texto) {
  qsizetype i = 0;
  while (i < texto.size() && (texto[i] == QLatin1Char(' ') || texto[i] == QLatin1Char('\t'))) ++i;
  if (i == texto.size()) return std::nullopt;
  if (texto[i] == QLatin1Char('"')) {
    const qsizetype fin = texto.indexOf(QLatin1Char('"'), i + 1);
    return texto.mid(i + 1, fin < 0 ? -1 : fin - i - 1);
  }
  qsizetype fin = i;
  while (fin < texto.size() && texto[fin] != QLatin1Char(',') && texto[fin] != QLatin1Char('\r') &&
         texto[fin] != QLatin1Char('\n'))
    ++fin;
  while (fin > i && texto[fin - 1] == QLatin1Char(' ')) --fin;
  return texto.mid(i, fin - i);
}

// The number of the columns within [minimo, maximo]; 13 when they hold no number, 6 when it does not fit.
int Convierte(const ColumnasAjuste& c, long long minimo, long long maximo, long long& valor) {
  const auto n = NumeroEntero(RegistroIni.mid(c.columna - 1, c.ancho));
  if (!n) return kErrorTipos;
  if (*n < minimo || *n > maximo) return kErrorDesbordamiento;
  valor = *n;
  return 0;
}

const QString kIPPorDefecto = QStringLiteral("000.000.000.000");

// The first-start value of a row of the file.
void PonPorDefecto(const Ajuste& c) {
  if (c.tipo == TipoAjuste::SeccionAnalisis) {
    vb::step([&] { platform::fire(HooksRegistros.PoneSeccionAnalisis, c.seccion, static_cast<int>(c.defecto)); });
  } else {
    c.PonValor(c.defecto);
  }
}

// A setting as the player knows it: the caption of its control without the
// dots and blanks that pad it in the dialog, else the name of what it sets.
QString NombreVisible(const Ajuste& c) {
  const int control = c.tipo == TipoAjuste::SeccionAnalisis ? c.seccion : c.IdControl;
  QString titulo = control != 0 ? platform::ask(HooksRegistros.TituloControl, QString(), control) : QString();
  while (!titulo.isEmpty() && QStringLiteral(" .:").contains(titulo.back())) titulo.chop(1);
  titulo = titulo.trimmed();
  if (!titulo.isEmpty()) return titulo;
  return QString::fromUtf8(c.titulo ? c.titulo : c.nombre);
}

// A field that cannot be read takes its first-start value, never a value left
// over from before the read, and one message names every such field.
void LeeColumnas() {
  CodigoPartida = vb::fixedText(RegistroIni.left(12), 12);
  QStringList danados;
  int primerError = 0;
  for (const Ajuste* fila : AjustesDelFichero()) {
    const Ajuste& c = *fila;
    long long v = 0;
    int error = 0;
    switch (c.tipo) {
      case TipoAjuste::Booleano:
        error = Convierte(c.fichero, -999999999, 999999999, v);
        if (!error) c.PonValor(v);
        break;
      case TipoAjuste::Entero:
      case TipoAjuste::DePuesto:
        error = Convierte(c.fichero, -32768, 32767, v);
        if (!error) c.PonValor(v);
        break;
      case TipoAjuste::Largo:
        error = Convierte(c.fichero, -2147483648LL, 2147483647LL, v);
        if (!error) c.PonValor(v);
        break;
      case TipoAjuste::SeccionAnalisis:
        error = Convierte(c.fichero, -32768, 32767, v);
        if (!error) {
          try {
            platform::fire(HooksRegistros.PoneSeccionAnalisis, c.seccion, static_cast<int>(v));
          } catch (const vb::Error& e) {
            error = e.number();
          }
        }
        break;
    }
    if (!error) continue;
    if (!primerError) primerError = error;
    danados << NombreVisible(c);
    PonPorDefecto(c);
  }
  // A blank address is no address: it takes the first-start one.
  IPAdministrador = RegistroIni.mid(82, 15);
  if (IPAdministrador.trimmed().isEmpty()) IPAdministrador = kIPPorDefecto;
  if (danados.isEmpty()) return;
  ErrorFichero = static_cast<vb::Integer>(primerError);
  const QString lista = danados.join(QStringLiteral(", "));
  const int lineas = std::min(12, 3 + static_cast<int>(lista.size()) / 40);
  AvisaUsuario(QStringLiteral("Incidencia en la carga de datos iniciales"),
               QStringLiteral("IDC ERROR %1: El fichero de inicialización VRTES35.INI tiene datos dañados en: ")
                       .arg(primerError) +
                   lista + QStringLiteral(". Se toman los valores establecidos por defecto."),
               static_cast<vb::Integer>(lineas), 1);
}

void ValoresPorDefecto() {
  CodigoPartida = platform::now().toString(QStringLiteral("yyyyMMddHHmm"));
  AplicaValoresPorDefecto(GrupoAjuste::Instalacion);
  IPAdministrador = kIPPorDefecto;
  for (const Ajuste* a : AjustesDelFichero())
    if (a->tipo == TipoAjuste::SeccionAnalisis) PonPorDefecto(*a);
}

// The code of the match file that folder Carpeta saved last (the exit saves
// the match in progress, or the rules of the last one under "000000000000",
// after the settings), or of the latest one still in progress saved since
// the last "000000000000": a finished match saved after it does not hide it.
// Empty when it holds none. The network work file is no match.
QString PartidaMasReciente(const QString& Carpeta) {
  struct Fichero {
    QString codigo, nombre;
    QDateTime cuando;
  };
  QList<Fichero> ficheros;
  for (const QString& nombre : QDir(Carpeta).entryList(QStringList{QStringLiteral("????????????.ddt")}, QDir::Files)) {
    const QString c = nombre.left(12);
    if (!EsCodigoPartidaValido(c) || c == CodigoPartidaRed) continue;
    ficheros.append({c, nombre, QFileInfo(Carpeta + nombre).lastModified()});
  }
  std::sort(ficheros.begin(), ficheros.end(), [](const Fichero& a, const Fichero& b) {
    return a.cuando != b.cuando ? a.cuando > b.cuando : a.codigo > b.codigo;
  });
  for (const Fichero& f : ficheros) {
    // The exit saves "000000000000" when it leaves no match in progress.
    if (f.codigo == CodigoSinPartida) break;
    if (EsCodigoFecha(f.codigo) && EnCursoEnFichero(Carpeta + f.nombre).value_or(false)) return f.codigo;
  }
  return ficheros.isEmpty() ? QString() : ficheros.first().codigo;
}

// The entry of Carpeta named Nombre whatever its case; empty when none.
QString BuscaEn(const QString& Carpeta, const QString& Nombre) {
  for (const QString& e : QDir(Carpeta).entryList(QDir::Files | QDir::Hidden))
    if (e.compare(Nombre, Qt::CaseInsensitive) == 0) return Carpeta + e;
  return {};
}

void Reparaciones() {
  for (const Ajuste* a : AjustesDelFichero()) a->Repara();
}

// Every write of the settings file. Settings that the start could not read
// (or that offer a match it could not read) are never written over.
int GrabaAjustes(const QByteArray& Linea) {
  if (AjustesSinGuardar) return 0;
  return GrabaFicheroDatos(kNombreFicheroIni, Linea);
}

QString CodificaRegistroIni() {
  QString r(kAnchoRegistroIni, QLatin1Char(' '));
  EscribeT(r, 1, 12, CodigoPartida);
  for (const Ajuste* fila : AjustesDelFichero()) {
    const Ajuste& c = *fila;
    const int columna = c.fichero.columna, ancho = c.fichero.ancho;
    switch (c.tipo) {
      case TipoAjuste::Booleano:
        EscribeB(r, columna, ancho, c.Valor() ? -1 : 0);
        break;
      case TipoAjuste::Entero:
      case TipoAjuste::DePuesto:
      case TipoAjuste::Largo:
        EscribeD(r, columna, ancho, c.Valor());
        break;
      case TipoAjuste::SeccionAnalisis: {
        // Without the table window the sections keep their default, ticked.
        int valor = static_cast<int>(c.defecto);
        vb::step([&] { valor = platform::ask(HooksRegistros.ValorSeccionAnalisis, valor, c.seccion); });
        EscribeD(r, columna, ancho, valor);
        break;
      }
    }
  }
  EscribeT(r, 83, 15, IPAdministrador);
  return r;
}

// The one write of the settings file, with the current code: every save of
// the settings goes through here. The code counts as written even when the
// write failed, which has been reported: it is not tried again at every turn.
void GrabaFicheroIni() {
  RegistroIni = CodificaRegistroIni();
  CodigoEnAjustes = CodigoPartida;
  const QByteArray linea = platform::toCp1252(QLatin1Char('"') + RegistroIni + QStringLiteral("\"\r\n"));
  if (const int error = GrabaAjustes(linea)) {
    AvisaFalloGrabacion(error, QStringLiteral("Incidencia en la grabación de datos iniciales"),
                        QStringLiteral("IDC ERROR %1: No se ha podido guardar el fichero de inicialización VRTES35.INI")
                            .arg(error),
                        3);
  }
}

// Settings this copy cannot read: the box names the file and the cause, and
// says that the session's settings will not be kept. When the match to take
// up cannot be read either (Partida, the failure reading it), the same box
// names it too, and opening it says no more.
void AvisoAjustesIlegibles(int Lectura, const QString& Ruta, int Partida, const QString& RutaPartida) {
  const QString sl = kSaltoLinea;
  if (Partida == 0) {
    AvisaUsuario(QStringLiteral("Incidencia en la carga de datos iniciales"),
                 QStringLiteral("IDC ERROR %1: No se puede leer el fichero de inicialización VRTES35.INI")
                         .arg(Lectura) +
                     sl + QDir::toNativeSeparators(Ruta) + sl + sl + CausaLectura(Lectura) +
                     QStringLiteral(" Se toman los valores establecidos por defecto, y los ajustes de esta sesión "
                                    "no se guardarán, para no borrar los de ese fichero."),
                 8, 1);
    return;
  }
  LecturaAvisada = RutaPartida;
  AvisaUsuario(QStringLiteral("Incidencia en la carga de datos iniciales"),
               QStringLiteral("IDC ERROR %1: No se pueden leer el fichero de inicialización VRTES35.INI ni el de la "
                              "partida.")
                       .arg(Lectura) +
                   sl + sl + QDir::toNativeSeparators(Ruta) + sl + CausaLectura(Lectura) + sl + sl +
                   QDir::toNativeSeparators(RutaPartida) + sl + CausaLectura(Partida) + sl + sl +
                   QStringLiteral("Se toman los valores establecidos por defecto y se prepara una partida nueva. Los "
                                  "dos ficheros se dejan como están, y los ajustes de esta sesión no se guardarán, "
                                  "para no borrar los del fichero de inicialización."),
               12, 1);
}

}  // namespace

// Whether the match file at Ruta holds a match in progress; nothing when its
// header cannot be read. The header is read aside, the state and the message
// box are left alone.
std::optional<bool> EnCursoEnFichero(const QString& Ruta) {
  Respaldo respaldo;
  GuardaCabecera(respaldo);
  respaldo.Guarda(RegistroGeneral);
  RechazosRetenidos retenidos;
  platform::RecordFile fichero(kLongitudRegistro);
  std::optional<bool> enCurso;
  if (fichero.open(Ruta, platform::RecordFile::Mode::ReadOnly) && LeeDatosGenerales(fichero))
    enCurso = PartidaEnCurso != vb::False;
  respaldo.Restaura();
  return enCurso;
}

void CargaDatosIniciales() {
  ErrorFichero = 0;
  const QString ruta = RutaDatos(kNombreFicheroIni);
  QByteArray contenido;
  const int lectura = LeeFichero(ruta, contenido);
  const std::optional<QString> campo =
      lectura == 0 ? PrimerCampo(platform::fromCp1252(contenido)) : std::optional<QString>();
  bool sinCodigo = false;
  int ajustesIlegibles = 0;
  if (lectura == kErrorFicheroNoEncontrado || lectura == kErrorRutaNoEncontrada) {
    FaltaFichero(lectura);
    ValoresPorDefecto();
  } else if (!campo || campo->isEmpty()) {
    // Nothing to take from it: one box, as for a damaged line, and the match in progress is looked for.
    ErrorFichero = static_cast<vb::Integer>(lectura != 0 ? lectura : kErrorFinDeFichero);
    if (lectura != 0) {
      // Someone's settings this copy cannot read: they are left as they are,
      // and said once the match to take up is known.
      AjustesSinGuardar = vb::True;
      AvisoAjustesSinGuardar = vb::True;
      ajustesIlegibles = lectura;
    } else {
      AvisaUsuario(QStringLiteral("Incidencia en la carga de datos iniciales"),
                   QStringLiteral("IDC ERROR %1: El fichero de inicialización VRTES35.INI está vacío. Se toman los "
                                  "valores establecidos por defecto.")
                       .arg(ErrorFichero),
                   3, 1);
    }
    RegistroIni.clear();
    ValoresPorDefecto();
    sinCodigo = true;
  } else {
    RegistroIni = *campo;
    LeeColumnas();
    // What the file names already: the first turn need not write it again.
    CodigoEnAjustes = CodigoPartida;
    sinCodigo = !EsCodigoPartidaValido(CodigoPartida);
  }
  Reparaciones();

  // Settings that name no match: the one the folder saved last is taken up
  // when it is still in progress.
  const QString reciente = sinCodigo ? PartidaMasReciente(CarpetaDatos) : QString();
  if (!reciente.isEmpty()) CodigoPartida = reciente;
  // A match file that is there but cannot be read is someone's match in
  // progress: the settings that offer it are not written over.
  const QString codigo = CodigoPartida;
  const QString rutaPartida = EsCodigoPartidaValido(codigo) ? RutaDatos(codigo + QStringLiteral(".ddt")) : QString();
  int prueba = 0;
  if (!rutaPartida.isEmpty()) {
    QByteArray datos;
    prueba = LeeFichero(rutaPartida, datos);
    if (prueba == kErrorFicheroNoEncontrado || prueba == kErrorRutaNoEncontrada) prueba = 0;
    if (prueba != 0) AjustesSinGuardar = vb::True;
  }
  if (ajustesIlegibles != 0) AvisoAjustesIlegibles(ajustesIlegibles, ruta, prueba, rutaPartida);
  // The caller's copy of the code comes back whatever the match set in it; a
  // code whose file is missing or refused is dropped, so nothing is written
  // under it and the settings stop naming it.
  const bool cargada = AbrePartida(codigo);
  LecturaAvisada.clear();
  CodigoPartida = cargada ? codigo : CodigoSinPartida;
  if (CodigoPartida == CodigoSinPartida || (!reciente.isEmpty() && !PartidaEnCurso)) CierraPartida();
}

QString PartidaDeLaCarpeta(const QString& Carpeta, bool* EnCurso, bool* Legible) {
  QString codigo;
  QByteArray contenido;
  const QString ajustes = BuscaEn(Carpeta, kNombreFicheroIni);
  if (!ajustes.isEmpty() && LeeFichero(ajustes, contenido) == 0) {
    if (const auto campo = PrimerCampo(platform::fromCp1252(contenido))) codigo = campo->left(12);
  }
  // The exit names a match in the settings only while it is in progress.
  const bool nombrada = EsCodigoFecha(codigo);
  if (!EsCodigoPartidaValido(codigo)) codigo = PartidaMasReciente(Carpeta);
  const QString ruta = codigo.isEmpty() ? QString() : BuscaEn(Carpeta, codigo + QStringLiteral(".ddt"));
  const std::optional<bool> cabecera = ruta.isEmpty() ? std::nullopt : EnCursoEnFichero(ruta);
  if (EnCurso) *EnCurso = EsCodigoFecha(codigo) && cabecera.value_or(nombrada);
  if (Legible) *Legible = cabecera.has_value();
  return codigo;
}

QString PartidaNombradaEnAjustes() {
  QByteArray contenido;
  if (!ExisteEnDatos(kNombreFicheroIni) || LeeFichero(RutaDatos(kNombreFicheroIni), contenido) != 0) return {};
  const std::optional<QString> campo = PrimerCampo(platform::fromCp1252(contenido));
  const QString codigo = campo ? campo->left(12) : QString();
  return EsCodigoFecha(codigo) ? codigo : QString();
}

int NombraPartidaEnAjustes(const QString& Codigo) {
  QByteArray contenido;
  if (const int lectura = LeeFichero(RutaDatos(kNombreFicheroIni), contenido)) return lectura;
  const std::optional<QString> campo = PrimerCampo(platform::fromCp1252(contenido));
  if (!campo || campo->isEmpty()) return kErrorFinDeFichero;
  if (campo->left(12) == Codigo) return 0;
  QString registro = campo->leftJustified(kAnchoRegistroIni);
  registro.replace(0, 12, Codigo.left(12));
  return GrabaFicheroDatos(kNombreFicheroIni,
                           platform::toCp1252(QLatin1Char('"') + registro + QStringLiteral("\"\r\n")));
}

void GuardaDatosIniciales() {
  if (ModificandoPartida) {
    GuardaPartidaModificada();
    if (!RespuestaMensaje) CierraPartida();
  }
  if (!PartidaEnCurso) CodigoPartida = CodigoSinPartida;
  GrabaFicheroIni();
  GrabaPartida(CodigoPartida);
}

void GuardaDatosAlSalir() {
  struct Salida {
    Salida() { GrabacionDeSalida = true; }
    ~Salida() { GrabacionDeSalida = false; }
  } salida;
  GuardaDatosIniciales();
}

namespace {

// The settings written as they stand, naming match Nombrada; the match in memory keeps its code.
void NombraEnAjustes(const QString& Nombrada) {
  const QString codigo = CodigoPartida;
  CodigoPartida = Nombrada;
  GrabaFicheroIni();
  CodigoPartida = codigo;
}

}  // namespace

void GuardaPartidaEnCurso(bool ConMano) {
  // A copy of an archived match is kept only once a play is made in it: one
  // untouched goes at the exit, or at the next start, with nothing to keep.
  if (DatosSinEscritura || (ModificandoPartida && !PartidaModificada)) return;
  QString nombrada = PartidaEnCurso ? CodigoPartida : CodigoSinPartida;
  // The match file first: the settings never name a match before its file is there.
  if (PartidaEnCurso && (ConMano || nombrada != CodigoEnAjustes)) GrabaPartida(CodigoPartida);
  // Until a save of a new match goes through they name none, nor the match it
  // took over from, which may have been archived; the first save that does names it.
  if (PartidaEnCurso && RegistrosSinGrabar.contains(nombrada) &&
      !ExisteEnDatos(nombrada + QStringLiteral(".ddt")))
    nombrada = CodigoSinPartida;
  if (nombrada == CodigoEnAjustes) return;
  NombraEnAjustes(nombrada);
}

void OlvidaPartidaEnAjustes(const QString& Codigo) {
  if (DatosSinEscritura || !EsCodigoFecha(Codigo) || CodigoEnAjustes != Codigo) return;
  NombraEnAjustes(CodigoSinPartida);
}

QString OpcionesEscritas() {
  // The header is built in the shared record, which is left as it was.
  const QString registro = RegistroGeneral;
  QString opciones = CodificaRegistroIni();
  vb::step([&] {
    if (CodificaDatosGenerales()) opciones += RegistroGeneral;
  });
  RegistroGeneral = registro;
  return opciones;
}

void GuardaOpcionesAceptadas(bool ConPartida) {
  if (DatosSinEscritura) return;
  const QString codigo = CodigoPartida;
  QString nombrada = EsCodigoFecha(CodigoEnAjustes) ? CodigoEnAjustes : CodigoSinPartida;
  // A deal under way is no state to take a match up from (the exit refuses it too).
  const bool repartiendo = RepartoEnCurso();
  // A network match left in memory by a lost connection is not this computer's match.
  if (ConPartida && !JugarEnRed && !PartidaRedPerdida && !ModificandoPartida && !repartiendo) {
    // As the exit: the match in progress with its hand as it stands, else
    // the rules for the next match under the code of no match.
    nombrada = PartidaEnCurso ? codigo : CodigoSinPartida;
    CodigoPartida = nombrada;
    GrabaPartida(nombrada);
  }
  CodigoPartida = nombrada;
  GrabaFicheroIni();
  CodigoPartida = codigo;
}
