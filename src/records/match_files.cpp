#include "match_files.h"

#include "clock.h"
#include "codes.h"
#include "cp1252.h"
#include "data_files.h"
#include "drawing_state.h"
#include "file_errors.h"
#include "files_state.h"
#include "game_state.h"
#include "hand_record.h"
#include "header_record.h"
#include "kit_state.h"
#include "layout_state.h"
#include "network_records.h"
#include "partida.h"
#include "record_fields.h"
#include "records_hooks.h"
#include "records_state.h"
#include "red_state.h"
#include "settings_file.h"
#include "settings_table.h"
#include "tiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

using namespace registros;

// The match loop ends a match at the last hand whose result the header keeps.
static_assert(kManosPorPartida == kManosEnCabecera);

namespace {

// Notes each copy of an archived match that the history cut and nothing has
// been played in, by its code and the fingerprint of its file as it stands:
// such a copy goes at the next start, however the program ended. A copy is
// known by what its file holds, never by a name alone.
const QString kFicheroCopia = QStringLiteral(".VrTes35.copia");

QString NombreFichero(const QString& Codigo) { return Codigo + QStringLiteral(".ddt"); }

struct MarcaCopia {
  QString codigo;
  QByteArray huella;
};

QByteArray Huella(const QByteArray& Datos) { return QCryptographicHash::hash(Datos, QCryptographicHash::Sha256).toHex(); }

QList<MarcaCopia> MarcasCopia() {
  QByteArray datos;
  if (!ExisteEnDatos(kFicheroCopia) || LeeFichero(RutaDatos(kFicheroCopia), datos) != 0) return {};
  QList<MarcaCopia> marcas;
  for (const QByteArray& linea : datos.split('\n')) {
    const QList<QByteArray> campos = linea.trimmed().split(' ');
    // A line of any other shape (a damaged or older note named a code alone) vouches for nothing.
    if (campos.size() != 2 || campos[1].size() != 64) continue;
    const QString codigo = QString::fromLatin1(campos[0]);
    if (EsCodigoFecha(codigo)) marcas.append({codigo, campos[1]});
  }
  return marcas;
}

int EscribeMarcas(const QList<MarcaCopia>& Marcas) {
  if (Marcas.isEmpty()) return ExisteEnDatos(kFicheroCopia) ? BorraFicheroDatos(kFicheroCopia) : 0;
  QByteArray datos;
  for (const MarcaCopia& m : Marcas) datos += m.codigo.toLatin1() + ' ' + m.huella + '\n';
  return GrabaFicheroDatos(kFicheroCopia, datos);
}

QList<MarcaCopia> SinCodigo(QList<MarcaCopia> Marcas, const QString& Codigo) {
  Marcas.removeIf([&](const MarcaCopia& m) { return m.codigo == Codigo; });
  return Marcas;
}

// Writes Datos as the file of match Codigo. A copy not modified stays noted with
// what it holds now (both fingerprints are noted while the write is under
// way, so a kill at any point leaves it known); the first write of a play
// made in it settles it.
int GrabaFicheroPartida(const QString& Codigo, const QByteArray& Datos, Reemplazo Modo) {
  const QList<MarcaCopia> marcas = MarcasCopia();
  QList<MarcaCopia> tras = SinCodigo(marcas, Codigo);
  if (tras.size() == marcas.size()) return GrabaFicheroDatos(NombreFichero(Codigo), Datos, Modo);
  const bool conJugada = ModificandoPartida && PartidaModificada && Codigo == CodigoPartida;
  if (!conJugada) {
    const MarcaCopia nueva{Codigo, Huella(Datos)};
    EscribeMarcas(QList<MarcaCopia>(marcas) << nueva);
    tras.append(nueva);
  }
  const int error = GrabaFicheroDatos(NombreFichero(Codigo), Datos, Modo);
  EscribeMarcas(error == 0 ? tras : marcas);
  return error;
}

// A match file's bytes with Cabecera as its first record.
QByteArray ConCabecera(QByteArray Datos, const QString& Cabecera) {
  QByteArray bytes = platform::toCp1252(Cabecera.left(kLongitudRegistro));
  bytes.append(QByteArray(kLongitudRegistro - bytes.size(), ' '));
  if (Datos.size() < kLongitudRegistro) Datos.append(QByteArray(kLongitudRegistro - Datos.size(), ' '));
  Datos.replace(0, kLongitudRegistro, bytes);
  return Datos;
}

QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }

// A file that is there but cannot be read is named with the cause, and left
// as it is; when start-up has stopped keeping the settings for it, the player
// is told so once.
void AvisoCarga(int Numero, const QString& Ruta) {
  if (Numero == kErrorFicheroNoEncontrado || Numero == kErrorDesbordamiento) return;
  if (!LecturaAvisada.isEmpty() && Ruta == LecturaAvisada) return;
  // A data folder that could not be made: start-up has said that nothing will be kept.
  if (Numero == kErrorRutaNoEncontrada && DatosSinEscritura) return;
  if (Numero == kErrorRutaNoEncontrada) {
    AvisaUsuario(QStringLiteral("Error FC en la carga de la partida"),
                 QStringLiteral("FC ERROR 76: No existe el fichero de inicialización de la partida"), 3, 1);
    return;
  }
  QString texto = QStringLiteral("FC ERROR %1: No se puede leer el fichero de la partida").arg(Numero) + kSaltoLinea +
                  QDir::toNativeSeparators(Ruta) + kSaltoLinea + kSaltoLinea + CausaLectura(Numero) +
                  QStringLiteral(" Se prepara una partida nueva y ese fichero se deja como está.");
  int lineas = 7;
  if (AjustesSinGuardar && !AvisoAjustesSinGuardar) {
    AvisoAjustesSinGuardar = vb::True;
    texto += QStringLiteral(" Los ajustes de esta sesión no se guardarán, para que el fichero de inicialización siga "
                            "ofreciendo esa partida.");
    lineas += 2;
  }
  AvisaUsuario(QStringLiteral("Error FC en la carga de la partida"), texto, static_cast<vb::Integer>(lineas), 1);
}

void ValoresPartidaNueva() {
  CodigoPartida = platform::now().toString(QStringLiteral("yyyyMMddHHmm"));
  for (int p = 1; p <= 4; ++p) {
    NombresJugadores(p) = QStringLiteral("Jugador%1").arg(p);
    ManoDePie(p) = vb::toBool(p == 4);
  }
  AplicaValoresPorDefecto(GrupoAjuste::Partida);
  // What follows from the default seats and direction: all four take part.
  IncrementoTurno = static_cast<vb::Integer>(SentidoDelJuego == 1 ? 1 : -1);
  NumeroJugadores = 4;
  PartidaEnCurso = vb::False;
  NumeroMano = 1;
  SalidaPrimeraMano = 1;
  ParejaGanadoraPartida = 0;
  FechaFinPartida = Blancos(12);
  PartidaImportada = vb::False;
  AnalisisIzquierda = 50;
  AnalisisArriba = 50;
  AnalisisAncho = 320;
  AnalisisAlto = 240;
  TituloPartida = Blancos(30);
  ResumenesManos.fill(ResumenMano{});
}

void ValoresManoNueva() {
  JugadorEnTurno = 1;
  JugadorSalida = 1;
  NumeroJugada = 1;
  EsperaJugadorLocal = vb::False;
  ManoEnCurso = vb::False;
  ParejaGanadoraMano = 0;
  GanadorMano = 0;
  for (int p = 1; p <= 4; ++p) HuecosMano(p) = 7;
  FichasEnMonton = 0;
  // The layout list of the line goes with the plays it lies parallel to.
  Jugadas = {};
  RectangulosCarro = {};
  ManoFinalizada = vb::True;
}

// The hand of NumeroMano has no deal on record: its record was refused, or
// no hand has been dealt yet. Saved, it reads back the same; taking the match
// up again deals the next hand.
void ValoresManoSinReparto() {
  ValoresManoNueva();
  NumeroJugada = 0;
  for (int p = 1; p <= 4; ++p) {
    HuecosMano(p) = 0;
    FichasEnMano(p) = 0;
    for (int h = 1; h <= kHuecosPorMano; ++h)
      for (int k = 1; k <= 3; ++k) Manos(p, h, k) = 9;
  }
  for (int j = 1; j <= kFichasMontonMax; ++j) Monton(j, 1) = Monton(j, 2) = 9;
  ExtremosCarro(1) = ExtremosCarro(2) = 9;
  FichasRama(1) = FichasRama(2) = 0;
  FinalMano = 0;
  SalidaCaraA = SalidaCaraB = 9;
}

// Where nothing can be written the user was told at start; a full disk is told in its own words.
// Partida: a save of the match in play, told once until one goes through, so
// the box says what becomes of the plays meanwhile.
void AvisaErrorGrabacion(int Error, const QString& Codigo, bool Partida) {
  QString texto = QStringLiteral("FC ERROR %1: No se ha podido grabar el fichero de la partida %2.ddt")
                      .arg(Error)
                      .arg(Codigo.trimmed());
  int lineas = 3;
  if (Partida) {
    texto += kSaltoLinea + kSaltoLinea +
             (GrabacionDeSalida
                  ? QStringLiteral("La partida se conserva como se guardó la última vez, pero lo jugado desde "
                                   "entonces no se ha podido guardar.")
                  : QStringLiteral("Lo que juegue a partir de ahora no se guardará hasta que se pueda grabar de nuevo."));
    lineas = 6;
  }
  AvisaFalloGrabacion(Error, QStringLiteral("Error FC en la grabación de la partida"), texto, lineas);
}

enum class Rechazo { Ninguno, Cabecera, Mano };

void AvisaRegistro(const QString& Titulo, const QString& Texto, int Lineas) {
  AvisaUsuario(Titulo, Texto, static_cast<vb::Integer>(Lineas), 1);
}

// The refusal shown with the copy of the file kept aside and what becomes of
// the match; Ninguno: that is the caller's to say.
void AvisaRechazo(std::vector<RechazosRetenidos::Aviso>& Avisos, const QString& Nombre, Rechazo Que) {
  QString copia;
  const int error = ApartaFicheroDanado(Nombre, copia);
  QString nota = error == 0 ? QStringLiteral("Se ha guardado una copia del fichero original con el nombre %1.").arg(copia)
                            : QStringLiteral("No se ha podido guardar una copia del fichero original (error %1).")
                                  .arg(error);
  if (Que == Rechazo::Cabecera) {
    nota += QStringLiteral(" La partida no se puede recuperar y se prepara una nueva.");
  } else if (Que == Rechazo::Mano && PartidaEnCurso) {
    const bool terminada = NumeroMano >= 1 && NumeroMano <= kMaximoManos && ResumenesManos(NumeroMano).Salida != 0;
    nota += terminada ? QStringLiteral(" La partida continuará con la mano siguiente.")
                      : QStringLiteral(" La mano %1 se repartirá de nuevo.").arg(NumeroMano);
  }
  if (Avisos.empty()) Avisos.push_back({kTituloPartida, QString(), 0});
  for (std::size_t i = 0; i + 1 < Avisos.size(); ++i) AvisaRegistro(Avisos[i].titulo, Avisos[i].texto, Avisos[i].lineas);
  RechazosRetenidos::Aviso& ultimo = Avisos.back();
  if (!ultimo.texto.isEmpty()) {
    ultimo.texto += kSaltoLinea + kSaltoLinea;
    ultimo.lineas += 1;
  }
  AvisaRegistro(ultimo.titulo, ultimo.texto + nota, ultimo.lineas + 3);
}

// Records by number, in the order they are written.
QList<QPair<int, QString>> EnOrden(const QMap<int, QString>& Registros) {
  QList<QPair<int, QString>> lista;
  for (auto r = Registros.cbegin(); r != Registros.cend(); ++r) lista.append({r.key(), r.value()});
  return lista;
}

// Saves records of the match in memory: those an earlier save of it failed to
// write go along, so the file never counts a hand whose record it lacks; what
// fails stays for the next save.
int GrabaRegistrosEnMemoria(const QString& Codigo, const QList<QPair<int, QString>>& Registros) {
  QMap<int, QString> todos = RegistrosSinGrabar.value(Codigo);
  for (const auto& [numero, texto] : Registros) todos.insert(numero, texto);
  const int error = EscribeRegistrosPartida(Codigo, EnOrden(todos));
  // Nothing will be written in this session where the start found it could not write.
  if (error == 0 || error == kErrorNombreFichero || DatosSinEscritura) {
    RegistrosSinGrabar.remove(Codigo);
  } else {
    RegistrosSinGrabar.insert(Codigo, todos);
  }
  // Room again: what failed saves of other matches left goes too, such as a
  // match archived for a new one while the disk was full, which no save of
  // its own will write. A failure here was told when the records were left.
  if (error == 0) {
    for (const QString& otro : RegistrosSinGrabar.keys()) {
      const int e = EscribeRegistrosPartida(otro, EnOrden(RegistrosSinGrabar.value(otro)));
      if (e == 0 || e == kErrorNombreFichero) RegistrosSinGrabar.remove(otro);
    }
  }
  return error;
}

// The header and hand of a match read as it was last saved: a record that a
// failed save left to write is taken from memory, any other from the file.
// Registro is the shared field its decoder reads, left as it was on a refusal.
bool LeeRegistro(int Numero, const QMap<int, QString>& Pendientes, QString& Registro,
                 const std::function<bool()>& Decodifica, const std::function<bool()>& LeeDelFichero) {
  const auto pendiente = Pendientes.constFind(Numero);
  if (pendiente == Pendientes.cend()) return LeeDelFichero();
  const QString anterior = Registro;
  Registro = *pendiente;
  if (Decodifica()) return true;
  Registro = anterior;
  return false;
}

bool LeeCabecera(platform::RecordFile& Fichero, const QMap<int, QString>& Pendientes) {
  return LeeRegistro(1, Pendientes, RegistroGeneral, [] { return DecodificaDatosGenerales(); },
                     [&] { return LeeDatosGenerales(Fichero); });
}

bool LeeMano(vb::Integer Mano, platform::RecordFile& Fichero, const QMap<int, QString>& Pendientes) {
  if (Mano < 1) return LeeDatosMano(Mano, Fichero);
  return LeeRegistro(Mano + 1, Pendientes, RegistroMano, [Mano] { return DecodificaDatosMano(Mano); },
                     [&] { return LeeDatosMano(Mano, Fichero); });
}

// A last hand not begun counts nothing, holds no deal to take up, and is dealt again.
void ManoSinSalidaSinEmpezar() {
  if (!ManoSinEmpezar()) return;
  if (NumeroJugada == 0 && ResumenesManos(NumeroMano) == ResumenMano{}) return;
  ResumenesManos(NumeroMano) = ResumenMano{};
  NumeroJugada = 0;
  UltimaJugada = -1;
  ParejaGanadoraMano = 0;
  GanadorMano = 0;
  FinalMano = 0;
}

}  // namespace

namespace {

// Record Numero of the match of Codigo as last saved, unread (cut short as the file is).
QString RegistroGuardado(const QString& Codigo, int Numero) {
  const QMap<int, QString> pendientes = RegistrosSinGrabar.value(Codigo);
  if (pendientes.contains(Numero)) return pendientes.value(Numero);
  QByteArray datos;
  if (!EsCodigoPartidaValido(Codigo) || !ExisteEnDatos(NombreFichero(Codigo)) ||
      LeeFichero(RutaDatos(NombreFichero(Codigo)), datos) != 0)
    return {};
  return platform::fromCp1252(datos.mid(static_cast<qsizetype>(Numero - 1) * kLongitudRegistro, kLongitudRegistro));
}

// The tiles each seat of a hand record holds in its slots, laid or not, and
// those of the boneyard, each tile named alike whichever way it lies.
std::array<QList<int>, 6> FichasDelReparto(const QString& Mano) {
  std::array<QList<int>, 6> fichas;
  const auto ficha = [](QChar a, QChar b) {
    const int x = a.digitValue(), y = b.digitValue();
    return x < 0 || y < 0 || x > 6 || y > 6 ? -1 : std::min(x, y) * 7 + std::max(x, y);
  };
  for (int p = 1; p <= 4; ++p)
    for (int h = 1; h <= kHuecosPorMano; ++h) {
      const int c = 69 + 63 * (p - 1) + 3 * (h - 1);
      if (const int f = ficha(Mano.at(c), Mano.at(c + 1)); f >= 0) fichas[static_cast<std::size_t>(p)].append(f);
    }
  for (int j = 1; j <= kFichasMontonMax; ++j) {
    const int c = 321 + 2 * (j - 1);
    if (const int f = ficha(Mano.at(c), Mano.at(c + 1)); f >= 0) fichas[5].append(f);
  }
  for (auto& f : fichas) std::sort(f.begin(), f.end());
  return fichas;
}

// Antes, a record of a hand, and Despues, one of the same hand some plays on,
// hold the same deal: no seat has lost a tile it held since (a draw only
// adds one, whatever order its user put them in), and the boneyard, which a
// draw never writes, is the same.
bool MismoReparto(const QString& Antes, const QString& Despues) {
  if (Antes.size() < kLongitudRegistro || Despues.size() < kLongitudRegistro) return false;
  const auto antes = FichasDelReparto(Antes), despues = FichasDelReparto(Despues);
  for (int p = 1; p <= 4; ++p) {
    const auto& a = antes[static_cast<std::size_t>(p)];
    const auto& d = despues[static_cast<std::size_t>(p)];
    if (!std::includes(d.begin(), d.end(), a.begin(), a.end())) return false;
  }
  return antes[5] == despues[5];
}

// The file of Codigo holds the match in memory as this computer played it
// on alone after its last Cliente went (saved at its plays, at the exit, and
// as a dialog keeps the situation to go back to), at the hand it stands at,
// still under way there: the same deal, and its plays are the first of this
// hand's. Whatever was renamed or changed since is no other match.
bool ManoEnCursoDeLaPartida(const QString& Codigo, const QString& Cabecera) {
  if (!CabeceraDeLaManoEnCurso(Cabecera)) return false;
  const QString mano = RegistroGuardado(Codigo, NumeroMano + 1);
  const QString propia = RegistroDeLaPartida(RegistroMano, CodificaDatosMano);
  bool numero = false;
  const int jugadas = mano.mid(5, 2).toInt(&numero);
  if (propia.isEmpty() || mano.isEmpty() || mano.left(3) != propia.left(3) || !numero || jugadas > NumeroJugada) return false;
  if (!MismoReparto(mano, propia)) return false;
  for (int i = 1; i <= std::min(jugadas, kJugadasEnRegistro); ++i) {
    const int c = 370 + 60 * (i - 1);  // who, the two faces and the end
    const QString jugada = mano.mid(c, 4);
    // The play in turn when it was saved, not made yet.
    if (jugada.trimmed().isEmpty()) break;
    if (jugada != propia.mid(c, 4)) return false;
  }
  return true;
}

}  // namespace

QString CabeceraGuardada(const QString& Codigo) { return RegistroGuardado(Codigo, 1); }

bool TrabajoRedDeLaPartida() {
  if (!EsCodigoPartidaValido(CodigoPartida)) return false;
  // Played from another seat, it is another match of that code: a Cliente's
  // copy of a network match whose Administrador's code a local match here holds.
  const QString cabecera = CabeceraGuardada(CodigoPartidaRed);
  return cabecera.left(12) == CodigoPartida && cabecera.mid(255, 1) == QString::number(GiroPuestos);
}

namespace {

// How far the work file holds the match in memory past the play it stands
// at (AvanceDeIdentidad of the two identities); nothing when either gives
// none, or the file holds another match or the match from another seat.
std::optional<int> AvanceDelTrabajoRed() {
  const QString cabecera = CabeceraGuardada(CodigoPartidaRed);
  bool numero = false;
  const int manos = cabecera.mid(192, 3).toInt(&numero);
  if (!numero || manos < 0) return std::nullopt;
  const QString trabajo = IdentidadDeRegistros(cabecera, RegistroGuardado(CodigoPartidaRed, manos + 1));
  if (trabajo == QString(18, QLatin1Char('9'))) return std::nullopt;
  QString propia = RegistroDeLaPartida(RegistroGeneral, CodificaDatosGenerales);
  const QString mano = RegistroDeLaPartida(RegistroMano, CodificaDatosMano);
  if (propia.isEmpty() || mano.isEmpty()) return std::nullopt;
  // Named as a save to the work file names it.
  propia.replace(0, 12, CodigoDeLaPartidaEnRed());
  const QString suya = IdentidadDeRegistros(propia, mano);
  if (suya.left(12) != trabajo.left(12) || suya.at(17) != trabajo.at(17)) return std::nullopt;
  return AvanceDeIdentidad(trabajo, suya);
}

}  // namespace

bool TrabajoRedEnLaJugada() { return AvanceDelTrabajoRed() == 0; }

bool TrabajoRedPorDelante() {
  const std::optional<int> avance = AvanceDelTrabajoRed();
  return avance && *avance > 0;
}

void CabeceraAlTrabajoRed() {
  if (!PartidaEnCurso || PartidaRedPerdida || HistoricoAbierto || !TrabajoRedDeLaPartida() || !TrabajoRedEnLaJugada())
    return;
  GrabaPartida(CodigoPartidaRed, vb::True);
}

bool FicheroDeOtraPartida(const QString& Codigo) {
  // Only the network match of the work file, saved there at every turn, has its code from elsewhere.
  if (Codigo != CodigoPartida || !TrabajoRedDeLaPartida()) return false;
  const QString cabecera = CabeceraGuardada(Codigo);
  if (cabecera.isEmpty() || CabeceraDeLaPartidaEnRed(cabecera) || ManoEnCursoDeLaPartida(Codigo, cabecera)) return false;
  if (CodigoAjenoAvisado != Codigo) {
    CodigoAjenoAvisado = Codigo;
    AvisaUsuario(QStringLiteral("Grabación de la partida en red"),
                 QStringLiteral("El fichero de la partida %1.ddt guarda otra partida de este ordenador y se deja como "
                                "está.")
                         .arg(Codigo) +
                     kSaltoLinea + kSaltoLinea +
                     QStringLiteral("Esta partida en red se guarda en su fichero de trabajo, desde el que se puede "
                                    "reanudar, y se archivará con otro código."),
                 6, 1);
  }
  return true;
}

void TomaCodigoPropio() {
  const QString nuevo = HallaCodigoPartida();
  CopiaPartidaFechada(CodigoPartidaRed, nuevo);
  // Even without its copy the match no longer names the other one's file.
  CodigoPartida = nuevo;
}

int EscribeRegistrosPartida(const QString& Codigo, const QList<QPair<int, QString>>& Registros) {
  if (!EsCodigoPartidaValido(Codigo)) return kErrorNombreFichero;
  // A code whose file was missing or refused names no match that was played:
  // nothing goes under it until a match is in progress with it again.
  if (!CodigoDescartado.isEmpty() && Codigo == CodigoDescartado) {
    if (!PartidaEnCurso) return 0;
    CodigoDescartado.clear();
  }
  const QString ruta = RutaDatos(NombreFichero(Codigo));
  QByteArray datos;
  if (QFileInfo::exists(ruta)) {
    if (const int e = LeeFichero(ruta, datos)) return e;
  }
  for (const auto& [numero, texto] : Registros) {
    QByteArray bytes = platform::toCp1252(texto.left(kLongitudRegistro));
    bytes.append(QByteArray(kLongitudRegistro - bytes.size(), ' '));
    const qsizetype inicio = static_cast<qsizetype>(numero - 1) * kLongitudRegistro;
    if (datos.size() < inicio + kLongitudRegistro) datos.append(QByteArray(inicio + kLongitudRegistro - datos.size(), ' '));
    datos.replace(inicio, kLongitudRegistro, bytes);
  }
  // A partial last record left by some other writer is completed with blanks.
  if (const qsizetype resto = datos.size() % kLongitudRegistro) datos.append(QByteArray(kLongitudRegistro - resto, ' '));
  return GrabaFicheroPartida(Codigo, datos, Reemplazo::Reemplaza);
}

bool AbrePartida(const QString& Codigo, std::optional<vb::Boolean> SoloCabecera) {
  // A copy: the caller's field may be CodigoPartida itself, which the header overwrites.
  const QString codigo = Codigo;
  if (!HistoricoAbierto) SustituyePartida();
  ErrorFichero = 0;
  // A match reopened while its saves fail (the history's close) comes back as last saved, not as last written.
  const QMap<int, QString> pendientes = RegistrosSinGrabar.value(codigo);
  // Anything that is not a match code names no file of the data folder.
  const QString ruta = EsCodigoPartidaValido(codigo) ? RutaDatos(NombreFichero(codigo)) : QString();
  const int apertura = ruta.isEmpty() ? kErrorFicheroNoEncontrado : PruebaLectura(ruta);
  // A match none of whose saves has gone through yet lives in memory alone.
  const bool soloEnMemoria =
      (apertura == kErrorFicheroNoEncontrado || apertura == kErrorRutaNoEncontrada) && pendientes.contains(1);
  if (apertura != 0 && !soloEnMemoria) {
    ErrorFichero = static_cast<vb::Integer>(apertura);
    AvisoCarga(apertura, ruta);
  }

  bool cargada = false;
  Rechazo rechazo = Rechazo::Ninguno;
  std::vector<RechazosRetenidos::Aviso> avisos;
  if (ErrorFichero == 0) {
    RechazosRetenidos retenidos;
    platform::RecordFile fichero(kLongitudRegistro);
    if (!soloEnMemoria && !fichero.open(ruta, platform::RecordFile::Mode::ReadOnly)) {
      ErrorFichero = kErrorAccesoRuta;
      AvisoCarga(ErrorFichero, ruta);
    } else if (LeeCabecera(fichero, pendientes)) {
      cargada = true;
      if (!SoloCabecera) {
        if (CodigoPartida == CodigoSinPartida) {
          ManoEnCurso = vb::False;
          ManoFinalizada = vb::True;
          ResumenesManos.fill(ResumenMano{});
        } else if (NumeroMano < 1) {
          // A match begun with no hand dealt yet: there is no hand record to read.
          ValoresManoSinReparto();
        } else if (!LeeMano(NumeroMano, fichero, pendientes)) {
          // With no file there is nothing damaged to keep aside: the hand is dealt again.
          if (!soloEnMemoria) rechazo = Rechazo::Mano;
          ValoresManoSinReparto();
        } else {
          ManoSinSalidaSinEmpezar();
        }
      }
    } else if (!soloEnMemoria) {
      rechazo = Rechazo::Cabecera;
    }
    avisos = std::move(retenidos.avisos);
  }
  if (rechazo != Rechazo::Ninguno) {
    // Kept aside before anything can write over the damaged file.
    AvisaRechazo(avisos, NombreFichero(codigo), rechazo);
  } else {
    for (const auto& a : avisos) AvisaRegistro(a.titulo, a.texto, a.lineas);
  }
  // A header that was refused counts as no file: a new match, the damaged file kept.
  if (!cargada) {
    RegistrosSinGrabar.remove(codigo);
    if (EsCodigoFecha(codigo)) CodigoDescartado = codigo;
    ValoresPartidaNueva();
    ValoresManoNueva();
    GuardaDatosIniciales();
  }
  return cargada;
}

bool PartidaSeLeeEntera(const QString& Codigo, bool ApartaCopia) {
  if (!EsCodigoPartidaValido(Codigo)) return false;
  const QMap<int, QString> pendientes = RegistrosSinGrabar.value(Codigo);
  const QString ruta = RutaDatos(NombreFichero(Codigo));
  Respaldo respaldo;
  GuardaCabecera(respaldo);
  GuardaMano(respaldo);
  respaldo.Guarda(RegistroGeneral);
  respaldo.Guarda(RegistroMano);
  bool abierto = false, entera = false;
  std::vector<RechazosRetenidos::Aviso> avisos;
  {
    RechazosRetenidos retenidos;
    platform::RecordFile fichero(kLongitudRegistro);
    abierto = fichero.open(ruta, platform::RecordFile::Mode::ReadOnly);
    entera = (abierto || pendientes.contains(1)) && LeeCabecera(fichero, pendientes);
    // The hand AbrePartida would read: the one the header stands at.
    if (entera && CodigoPartida != CodigoSinPartida && NumeroMano >= 1) entera = LeeMano(NumeroMano, fichero, pendientes);
    avisos = std::move(retenidos.avisos);
  }
  respaldo.Restaura();
  if (!ApartaCopia || entera || !QFileInfo::exists(ruta)) {
    for (const auto& a : avisos) AvisaRegistro(a.titulo, a.texto, a.lineas);
  } else if (!abierto && !pendientes.contains(1)) {
    // Nothing of it could be read, nor kept aside: named with the cause, as a start names it.
    const int error = PruebaLectura(ruta);
    AvisoCarga(error != 0 ? error : kErrorAccesoRuta, ruta);
  } else {
    AvisaRechazo(avisos, NombreFichero(Codigo), Rechazo::Ninguno);
  }
  return entera;
}

namespace {

// The records of the match in memory: the header and, with ConMano, the hand
// it stands at. Throws where a record cannot be built.
QList<QPair<int, QString>> RegistrosEnMemoria(bool ConMano) {
  // A header that could not be read back would lose the whole match.
  if (!CodificaDatosGenerales()) throw vb::Error(kErrorDesbordamiento);
  QList<QPair<int, QString>> registros{{1, RegistroGeneral}};
  // Hand 0 has no record: its number would be the header's.
  if (ConMano && CodigoPartida != CodigoSinPartida && NumeroMano >= 1) {
    CodificaDatosMano();
    registros.append({NumeroMano + 1, RegistroMano});
  }
  return registros;
}

}  // namespace

void GrabaPartida(const QString& Codigo, std::optional<vb::Boolean> SoloCabecera) {
  // Under the recorder the state holds the position shown, not the match as
  // played, which its file already holds: a hand reopened at its end has even
  // given up its result. Whoever asks, none of it is written.
  if (GrabadoraEncendida && PartidaEnCurso && !HistoricoAbierto) return;
  // The work file never goes back behind a play it holds of the match: the
  // other computers' copies stand there, and a take-up compares them with it.
  if (Codigo == CodigoPartidaRed && TrabajoRedPorDelante()) return;
  const QString codigo = Codigo;
  QList<QPair<int, QString>> registros;
  int error = 0;
  try {
    registros = RegistrosEnMemoria(!SoloCabecera);
    // Every computer's work file names the network match alike, for a resume to compare.
    if (codigo == CodigoPartidaRed) registros.first().second.replace(0, 12, CodigoDeLaPartidaEnRed());
  } catch (const vb::Error& e) {
    // A record that could not be built is not written over a good one.
    error = e.number();
  }
  if (error == 0) error = GrabaRegistrosEnMemoria(codigo, registros);
  if (error != 0) AvisaErrorGrabacion(error, codigo, true);
  // The network match played on here after its last Cliente went: what its
  // own file now holds of it is also what a take-up of it reads.
  if (error == 0 && !JugarEnRed && codigo == CodigoPartida && codigo != CodigoPartidaRed) CabeceraAlTrabajoRed();
}

void CierraPartida() {
  // The file keeps the match as last written, and offers it so.
  RegistrosSinGrabar.remove(CodigoPartida);
  CodigoPartida = CodigoSinPartida;
  PartidaEnCurso = vb::False;
  PartidaRedPerdida = vb::False;
  ManoEnCurso = vb::False;
  NumeroMano = 0;
  NumeroJugada = 0;
  ResumenesManos.fill(ResumenMano{});
  ModoGrabadora = 1;
  platform::fire(HooksRegistros.MesaSinPartida);
}

int BorraPartida(const QString& Codigo) {
  if (!EsCodigoPartidaValido(Codigo)) return 0;
  RegistrosSinGrabar.remove(Codigo);
  const int error = BorraFicheroDatos(NombreFichero(Codigo));
  if (error == 0) {
    const QList<MarcaCopia> marcas = MarcasCopia();
    const QList<MarcaCopia> quedan = SinCodigo(marcas, Codigo);
    if (quedan.size() != marcas.size()) EscribeMarcas(quedan);
  }
  if (error != 0) {
    AvisaFalloGrabacion(error, QStringLiteral("Error FC en el borrado de la partida"),
                        QStringLiteral("FC ERROR %1: No se ha podido borrar el fichero de la partida %2.ddt")
                            .arg(error)
                            .arg(Codigo),
                        3);
  }
  return error;
}

void GuardaPartidaModificada() {
  RespuestaMensaje = vb::False;
  if (PartidaModificada) {
    const QString sl = kSaltoLinea;
    QString texto = QStringLiteral("Ha modificado una partida que está archivada en el Histórico con el código") + sl +
                    sl + Blancos(14) + FormateaFecha(CodigoOriginal);
    const QString titulo = CentraTitulo(TituloPartida);
    if (!titulo.isEmpty()) texto += sl + titulo;
    texto += sl + sl +
             QStringLiteral("Si pulsa el botón  Aceptar  se guardará esta partida modificada con el nuevo código") +
             sl + sl + Blancos(14) + FormateaFecha(CodigoPartida) + sl + sl +
             QStringLiteral("Si pulsa el botón  Cancelar, no se guardarán los cambios.");
    // Escape and the desktop's close keep the modified copy.
    AvisaUsuario(QStringLiteral("Modificar partida archivada"), texto, 13, kBotonesAceptarConserva, 2171);
  }
  if (RespuestaMensaje) {
    GrabaPartida(CodigoPartida, vb::True);
  } else {
    BorraPartida(CodigoPartida);
  }
  ModificandoPartida = vb::False;
  CodigoOriginal = Blancos(12);
  CodigoNuevo = Blancos(12);
}

int CopiaPartidaFechada(const QString& Viejo, const QString& Nuevo) {
  const QString viejo = Viejo, nuevo = Nuevo;
  int error = 0;
  if (!EsCodigoPartidaValido(viejo) || !EsCodigoFecha(nuevo) || nuevo == viejo) error = kErrorNombreFichero;
  // The match in play first, whole, to its own file.
  QList<QPair<int, QString>> registros;
  QString cabeceraNueva;
  if (error == 0) {
    const QString codigo = CodigoPartida;
    try {
      registros = RegistrosEnMemoria(true);
      CodigoPartida = nuevo;
      const bool bien = CodificaDatosGenerales();
      CodigoPartida = codigo;
      if (!bien) throw vb::Error(kErrorDesbordamiento);
      cabeceraNueva = RegistroGeneral;
      CodificaDatosGenerales();
    } catch (const vb::Error& e) {
      CodigoPartida = codigo;
      error = e.number();
    }
  }
  // The match in play could not be saved when this fails: its saves at every play fail alike.
  bool enJuego = false;
  if (error == 0) {
    error = GrabaRegistrosEnMemoria(viejo, registros);
    enJuego = error != 0;
  }
  QByteArray datos;
  if (error == 0) error = LeeFichero(RutaDatos(NombreFichero(viejo)), datos);
  if (error == 0) {
    // The way of every save, never over a file already there.
    error = GrabaFicheroDatos(NombreFichero(nuevo), ConCabecera(datos, cabeceraNueva), Reemplazo::SinReemplazar);
  }
  if (error != 0) AvisaErrorGrabacion(error, nuevo, enJuego);
  return error;
}

int CortaCopia(const QString& Origen, const QString& Codigo, vb::Integer Mano) {
  if (!EsCodigoPartidaValido(Origen) || !EsCodigoFecha(Codigo) || Codigo == Origen) return kErrorNombreFichero;
  QByteArray datos;
  if (const int e = LeeFichero(RutaDatos(NombreFichero(Origen)), datos)) return e;
  // The header of the match in memory as the copy's: in progress at hand
  // Mano, with no result from that hand on. The state is left as it was.
  Respaldo respaldo;
  GuardaCabecera(respaldo);
  respaldo.Guarda(RegistroGeneral);
  CodigoPartida = Codigo;
  PartidaEnCurso = vb::True;
  NumeroMano = Mano;
  for (int h = std::max<int>(Mano, 1); h <= ResumenesManos.ubound(); ++h) ResumenesManos(h) = ResumenMano{};
  ParejaGanadoraPartida = 0;
  FechaFinPartida = Blancos(12);
  bool codificada = false;
  try {
    codificada = CodificaDatosGenerales();
  } catch (const vb::Error&) {
  }
  const QString cabecera = RegistroGeneral;
  respaldo.Restaura();
  if (!codificada) return kErrorDesbordamiento;
  datos = ConCabecera(datos, cabecera);
  // Noted before it is written, or not cut: a kill right after the write leaves it known.
  const MarcaCopia marca{Codigo, Huella(datos)};
  const QList<MarcaCopia> marcas = SinCodigo(MarcasCopia(), Codigo);
  if (const int e = EscribeMarcas(QList<MarcaCopia>(marcas) << marca)) return e;
  const int error = GrabaFicheroDatos(NombreFichero(Codigo), datos, Reemplazo::SinReemplazar);
  if (error != 0) EscribeMarcas(marcas);
  return error;
}

void BorraCopiaSinModificar() {
  const QString nombrada = PartidaNombradaEnAjustes();
  QList<MarcaCopia> quedan;
  for (const MarcaCopia& m : MarcasCopia()) {
    // Only a copy as nothing played in it left it, in progress as it was cut;
    // never the match the start takes up.
    const QString ruta = RutaDatos(NombreFichero(m.codigo));
    QByteArray datos;
    if (m.codigo == nombrada || !ExisteEnDatos(NombreFichero(m.codigo)) || LeeFichero(ruta, datos) != 0 ||
        Huella(datos) != m.huella || !EnCursoEnFichero(ruta).value_or(false))
      continue;
    if (BorraFicheroDatos(NombreFichero(m.codigo)) != 0) quedan.append(m);
  }
  EscribeMarcas(quedan);
}
