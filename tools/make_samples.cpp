// Writes the files an installation ships beside the game, all through the
// game's own code:
//   <folder>/EjemploImportacion01.DIM   a game file the start-up imports
//   <folder>/Datos/VRTES35.INI          the settings file with its defaults
//   <folder>/Datos/<code>.DDT           ten finished matches
// Every match is played to its end by four computer seats through the real
// match loop on the table window, drawn off-screen at full speed. The deals
// come from fixed seeds, so a rerun writes the same matches.
//   make_samples <installation folder>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "clock.h"
#include "conexiones.h"
#include "cp1252.h"
#include "data_files.h"
#include "dispone_mesa.h"
#include "drawing_state.h"
#include "events.h"
#include "game_state.h"
#include "hooks.h"
#include "import_dim.h"
#include "kit_state.h"
#include "match_files.h"
#include "mesa.h"
#include "partida.h"
#include "reasoning.h"
#include "records_hooks.h"
#include "records_state.h"
#include "reparto.h"
#include "settings.h"
#include "settings_file.h"
#include "tapiz_mesa.h"
#include "textos.h"
#include "tiles.h"
#include "totals.h"

namespace {

struct Asiento {
  const char* nombre;
  int nivel;     // 0..100
  int caracter;  // 1 Conservador, 2 Medio, 3 Agresivo
  bool activo;
  bool visibles;  // tiles shown face up
};

// One sample match: its code, title, the rules in force and the four seats.
struct Muestra {
  const char* codigo;
  const char* titulo;
  int modo;          // 1 Parejas, 2 Individual
  int sentido;       // 1 Directo, 2 Inverso
  int anotacion;     // 1 tens, 2 units
  int suman;         // 1 every seat's pips, 2 the losing pair's
  int seAnota;       // 1 the winning pair, 2 the losing pair
  int empate;        // GanadorSiHayEmpate
  int empateSale;    // EnCasoDeEmpateSale
  int turno;         // TurnoDeSalida (never 2: that one asks the user every hand)
  int primera;       // PrimeraManoDeLaPartida
  int nDobles;       // JugadorConNDobles
  int tantos;
  int fichas;
  int remanentes;
  Asiento asientos[4];  // seats 1..4
};

// The ten matches differ in mode, seats, scoring, the tie and lead rules,
// the target and the players' levels and characters.
const Muestra kMuestras[] = {
    {"200805281013", "Partida de presentación", 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 100, 7, 0,
     {{"Rosa", 100, 2, true, false}, {"Andrés", 100, 2, true, false}, {"Lucía", 100, 2, true, false},
      {"Tomás", 100, 2, true, false}}},
    {"200806141132", "Liga del casino, jornada 3", 1, 2, 1, 2, 1, 2, 1, 3, 2, 3, 15, 7, 0,
     {{"Paco", 80, 3, true, false}, {"Carmen", 90, 1, true, false}, {"Julián", 70, 3, true, false},
      {"Elena", 100, 2, true, false}}},
    {"200806151707", "Todos contra todos", 2, 1, 2, 1, 1, 2, 2, 3, 1, 1, 100, 7, 0,
     {{"Marisa", 60, 1, true, false}, {"Ramón", 85, 3, true, false}, {"Pilar", 95, 2, true, false},
      {"Jorge", 100, 2, true, false}}},
    {"200807221204", "Tres en la terraza", 2, 2, 2, 1, 1, 3, 1, 1, 1, 1, 75, 7, 3,
     {{"Nieves", 75, 2, true, false}, {"Ignacio", 90, 3, true, false}, {"-", 0, 2, false, false},
      {"Sofía", 100, 1, true, false}}},
    {"200808031216", "Mano a mano", 2, 1, 2, 1, 1, 1, 2, 1, 2, 1, 60, 9, 6,
     {{"-", 0, 2, false, false}, {"Abuelo", 100, 1, true, false}, {"-", 0, 2, false, false},
      {"Nieto", 40, 3, true, true}}},
    {"200808071844", "Pierde quien llega", 1, 1, 2, 1, 2, 1, 1, 4, 1, 1, 100, 7, 0,
     {{"Manolo", 100, 2, true, false}, {"Luisa", 100, 2, true, false}, {"Vicente", 100, 2, true, false},
      {"Teresa", 100, 2, true, false}}},
    {"200808091213", "Maestros y aprendices", 1, 2, 2, 2, 1, 3, 2, 5, 3, 2, 150, 7, 0,
     {{"Aprendiz", 30, 3, true, true}, {"Maestra", 100, 2, true, false}, {"Novato", 45, 1, true, true},
      {"Maestro", 100, 2, true, false}}},
    {"200808101205", "Cuatro en la peña", 2, 2, 1, 1, 1, 3, 1, 3, 1, 4, 10, 7, 0,
     {{"Emilio", 100, 3, true, false}, {"Rocío", 55, 2, true, false}, {"Fermín", 100, 1, true, false},
      {"Amparo", 80, 2, true, false}}},
    {"200808111630", "Revancha de las fiestas", 1, 1, 1, 1, 1, 4, 2, 1, 1, 1, 20, 7, 0,
     {{"Chema", 90, 3, true, false}, {"Inés", 95, 1, true, false}, {"Quique", 90, 3, true, false},
      {"Lola", 95, 1, true, false}}},
    {"200808131806", "Final del torneo de verano", 1, 2, 2, 2, 1, 5, 2, 1, 1, 1, 200, 7, 0,
     {{"Álvaro", 100, 2, true, false}, {"Beatriz", 100, 3, true, false}, {"Carlos", 100, 1, true, false},
      {"Diana", 100, 2, true, false}}},
};

// The match behind the sample game file: the rules the import gives every
// game file (pairs, reverse direction, units, every seat's pips, seven tiles,
// no boneyard), so that what it rebuilds is the match that was played.
const Muestra kMuestraImportacion = {
    "200808161930", "Campeonato provincial", 1, 2, 2, 1, 1, 1, 2, 1, 1, 1, 100, 7, 0,
    {{"Gregorio", 100, 2, true, false}, {"Mercedes", 100, 2, true, false}, {"Eusebio", 100, 2, true, false},
     {"Remedios", 100, 2, true, false}}};

const char* const kNombreImportacion = "EjemploImportacion01.DIM";
const char* const kNombreAjustes = "VRTES35.INI";

// Messages the records showed while the tool worked.
std::vector<QString> Avisos;

void Falla(const QString& texto) {
  std::fprintf(stderr, "make_samples: %s\n", qPrintable(texto));
  std::exit(1);
}

void PoneReglas(const Muestra& m) {
  AsignaParejas();
  ModoDeJuego = static_cast<vb::Integer>(m.modo);
  SentidoDelJuego = static_cast<vb::Integer>(m.sentido);
  IncrementoTurno = static_cast<vb::Integer>(m.sentido == 1 ? 1 : -1);
  SistemaDeAnotacion = static_cast<vb::Integer>(m.anotacion);
  PuntosQueSeSuman = static_cast<vb::Integer>(m.suman);
  ParejaQueSeAnotaLosTantos = static_cast<vb::Integer>(m.seAnota);
  GanadorSiHayEmpate = static_cast<vb::Integer>(m.empate);
  EnCasoDeEmpateSale = static_cast<vb::Integer>(m.empateSale);
  TurnoDeSalida = static_cast<vb::Integer>(m.turno);
  PrimeraManoDeLaPartida = static_cast<vb::Integer>(m.primera);
  SistemaDeReparto = 2;
  JugadorConNDobles = static_cast<vb::Integer>(m.nDobles);
  TantosDeLaPartida = static_cast<vb::Integer>(m.tantos);
  FichasPorJugador = static_cast<vb::Integer>(m.fichas);
  RemanentesEnMonton = static_cast<vb::Integer>(m.remanentes);
  PausaEntreJugadas = vb::False;
  PararTambienSiPasa = vb::False;
  for (int p = 1; p <= 4; ++p) {
    const Asiento& a = m.asientos[p - 1];
    EstadoDelJugador(p) = a.activo ? 1 : 2;
    ControlDelJuego(p) = 2;
    NivelDelJuego(p) = static_cast<vb::Integer>(a.nivel);
    CaracterDelJugador(p) = static_cast<vb::Integer>(a.caracter);
    FichasDelJugador(p) = a.visibles ? 2 : 1;
    NombresJugadores(p) = a.activo ? QString::fromUtf8(a.nombre) : QStringLiteral("Jugador %1").arg(p);
  }
}

QDateTime FechaDe(const QString& codigo) {
  return QDateTime::fromString(codigo, QStringLiteral("yyyyMMddhhmm"));
}

// The table window laid out for the screen, as the program shows it.
void PreparaMesa() {
  ReiniciaEstado();
  Velocidad = 100;
  Sonido = vb::False;
  TipoDeDiseno = 2;
  VentanaMesa& mesa = Mesa();
  DisponeMesaEnPantalla();
  DibujaTapizMesa();
  mesa.show();
  SaltoLinea = QStringLiteral("\r\n");
}

// From now on every box is noted in Avisos and answered at once.
void AnotaAvisos() {
  Hooks.MuestraMensaje = [](const QString& t, const QString& m, vb::Integer, vb::Integer, vb::Integer) {
    Avisos.push_back(t + QStringLiteral(": ") + m);
    RespuestaMensaje = vb::True;
  };
}

void CapturaAvisos() {
  Avisos.clear();
  AnotaAvisos();
}

// Plays match m to its end in data folder Carpeta and keeps it under its code.
// AlGrabarMano runs at each finished hand, before it is saved. Returns the hands played.
int JuegaMuestra(const Muestra& m, const QString& Carpeta, std::uint32_t semilla,
                  const std::function<void()>& AlGrabarMano) {
  PreparaMesa();
  CarpetaDatos = Carpeta;
  ReiniciaPasosJugador();
  if (!PasosJugador.EligeSalida) Falla(QStringLiteral("the computer player cannot open a hand yet"));
  ReiniciaHooks();
  ConectaHooksMesa();
  CapturaAvisos();
  const QString codigo = QString::fromLatin1(m.codigo);
  const QString titulo = vb::fixedText(QString::fromUtf8(m.titulo), 30);
  int manos = 0;
  Hooks.HallaCodigoPartida = [codigo] { return codigo; };
  // Every box of the match is answered at once; at the end of the match
  // "Guardar" keeps it. Only the boxes the records show while saving are noted.
  const auto Contesta = [](const QString&, const QString&, vb::Integer, vb::Integer, vb::Integer) {
    RespuestaMensaje = vb::True;
  };
  Hooks.MuestraMensaje = Contesta;
  // The end-of-hand wait ends with a key on the table, as a user ends it.
  Hooks.ProcesaEventos = [] {
    platform::doEvents();
    if (EsperaJugadorLocal) {
      QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      QCoreApplication::sendEvent(&Mesa(), &e);
    }
  };
  Hooks.GrabaPartida = [&](const QString& c, vb::Boolean solo) {
    TituloPartida = titulo;
    if (solo) {
      // The end of the match: dated a few minutes per hand after its start
      // rather than by the clock of the machine that made the samples.
      if (!FechaFinPartida.trimmed().isEmpty())
        FechaFinPartida = FechaDe(codigo).addSecs(60 * (4 * NumeroMano + 3)).toString(QStringLiteral("yyyyMMddhhmm"));
    } else if (ManoFinalizada) {
      ++manos;
      if (AlGrabarMano) AlGrabarMano();
    }
    AnotaAvisos();
    if (solo) {
      GrabaPartida(c, vb::True);
    } else {
      GrabaPartida(c);
    }
    Hooks.MuestraMensaje = Contesta;
  };
  // One seed per deal, not per hand: a hand that a seat refuses is dealt again.
  std::uint32_t repartos = 0;
  FijaSiembraRepartoParaPruebas([semilla, &repartos] { platform::seedRandom(semilla * 1000u + repartos++); });
  PoneReglas(m);
  IniciaPartida();
  FijaSiembraRepartoParaPruebas({});
  ReiniciaHooks();
  AnotaAvisos();
  if (PartidaEnCurso) Falla(QStringLiteral("match %1 did not end").arg(codigo));
  if (!QFileInfo::exists(CarpetaDatos + codigo + QStringLiteral(".ddt")))
    Falla(QStringLiteral("match %1 was not kept").arg(codigo));
  for (const QString& a : Avisos) std::fprintf(stderr, "make_samples: %s: %s\n", m.codigo, qPrintable(a));
  if (!Avisos.empty()) Falla(QStringLiteral("the records reported a fault while match %1 was saved").arg(codigo));
  // The file keeps the rules it was played under (a value the rules dialog
  // cannot give would be repaired as it is read back).
  AbrePartida(codigo, vb::True);
  if (!Avisos.empty() || TantosDeLaPartida != m.tantos || FichasPorJugador != m.fichas ||
      RemanentesEnMonton != m.remanentes || ModoDeJuego != m.modo || NumeroMano != manos)
    Falla(QStringLiteral("match %1 does not read back as it was played").arg(codigo));
  return manos;
}

// ---- The game file ----

QString Campo(const QString& texto, int ancho) { return vb::fixedText(texto, ancho); }
QString Cifras(int n, int ancho) { return QStringLiteral("%1").arg(n, ancho, 10, QLatin1Char('0')); }

// The line of the hand just finished: plays, winning pair, points, the four
// hands of seven tiles, the leader and one block per play.
QString LineaMano() {
  QString l = Cifras(NumeroJugada, 3) + Cifras(ParejaGanadoraMano, 1) + Cifras(ResumenesManos(NumeroMano).Puntos, 3);
  for (int p = 1; p <= 4; ++p)
    for (int s = 1; s <= 7; ++s)
      for (int k = 1; k <= 3; ++k) l += Cifras(Manos(p, s, k) != 0 && k == 3 ? 1 : Manos(p, s, k), 1);
  l += Cifras(JugadorSalida, 1);
  vb::Integer turno = JugadorSalida;
  for (int i = 1; i <= NumeroJugada; ++i) {
    const Jugada& j = Jugadas(i);
    // The file names no seat: the seats follow each other from the leader.
    if (j.Jugador != turno || j.Lado == 8)
      Falla(QStringLiteral("hand %1, play %2 cannot be written in a game file").arg(NumeroMano).arg(i));
    HallaJugadorSiguiente(turno);
    const bool pase = j.Lado == 9;
    l += pase ? QStringLiteral("99") : Cifras(j.ValorA, 1) + Cifras(j.ValorB, 1);
    l += Cifras(j.Pensada != 0 ? 1 : 0, 1) + QStringLiteral("00");
  }
  return l;
}

QString LineaGeneral(const Muestra& m, int manos, int ganadora) {
  QString l = QString::fromLatin1(m.codigo);
  for (int p = 1; p <= 4; ++p) l += Campo(QString::fromUtf8(m.asientos[p - 1].nombre), 9);
  l += Cifras(m.tantos, 3) + Cifras(ganadora, 1) + Cifras(manos, 3);
  l += Campo(QString::fromUtf8(m.titulo), 30);
  l += Cifras(4, 2) + Cifras(12, 3);
  l += Campo(QStringLiteral("Peña El Cierre"), 30) + Campo(QStringLiteral("Club Doble Seis"), 30);
  const char* const descripciones[4] = {"Jugador de la casa, segunda categoría", "Campeona local de 2007",
                                        "Jugador de la casa, primera categoría", "Subcampeona provincial"};
  for (const char* d : descripciones) l += Campo(QString::fromUtf8(d), 40);
  const int numeros[4] = {17, 3, 21, 8};
  for (int n : numeros) l += Cifras(n, 2);
  return l.trimmed();
}

// Plays the match of the game file in a folder of its own and returns the file's text.
QString JuegaImportacion(std::uint32_t semilla) {
  QTemporaryDir carpeta;
  if (!carpeta.isValid()) Falla(QStringLiteral("cannot make a work folder"));
  QStringList manos;
  JuegaMuestra(kMuestraImportacion, carpeta.path() + QStringLiteral("/"), semilla, [&] { manos.append(LineaMano()); });
  // The header as the game stored it: the hands played and the pair that won.
  AbrePartida(QString::fromLatin1(kMuestraImportacion.codigo), vb::True);
  if (NumeroMano != manos.size()) Falla(QStringLiteral("the game file does not hold every hand"));
  const QString general = LineaGeneral(kMuestraImportacion, NumeroMano, ParejaGanadoraPartida);
  return general + QStringLiteral("\r\n") + manos.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Whether the game's import takes the file as it is, with no message but its question.
bool SeImporta(const QByteArray& bytes) {
  QTemporaryDir carpeta;
  if (!carpeta.isValid()) Falla(QStringLiteral("cannot make a work folder"));
  QFile f(carpeta.path() + QStringLiteral("/") + QString::fromLatin1(kNombreImportacion));
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) Falla(QStringLiteral("cannot write the game file"));
  f.close();
  ReiniciaEstado();
  CarpetaDatos = carpeta.path() + QStringLiteral("/");
  CapturaAvisos();
  ImportaPartidasDim();
  const bool limpia = Avisos.size() == 1 && !QFileInfo::exists(f.fileName()) &&
                      QFileInfo::exists(CarpetaDatos + QString::fromLatin1(kMuestraImportacion.codigo) + ".ddt");
  if (!limpia)
    for (const QString& a : Avisos) std::fprintf(stderr, "make_samples: import: %s\n", qPrintable(a));
  return limpia;
}

// ---- Output ----

// Removes from Carpeta every entry named Nombre whatever its case, so that one spelling stays.
void QuitaSinMayusculas(const QString& Carpeta, const QString& Nombre) {
  for (const QString& e : QDir(Carpeta).entryList(QDir::Files | QDir::Hidden))
    if (e.compare(Nombre, Qt::CaseInsensitive) == 0) QFile::remove(Carpeta + e);
}

void Copia(const QString& Origen, const QString& Carpeta, const QString& Nombre) {
  QuitaSinMayusculas(Carpeta, Nombre);
  if (!QFile::copy(Origen, Carpeta + Nombre)) Falla(QStringLiteral("cannot write %1").arg(Carpeta + Nombre));
  QFile::setPermissions(Carpeta + Nombre, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_samples <installation folder>\n");
    return 2;
  }
  const QString destino = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QStringLiteral("/");
  const QString destinoDatos = destino + QStringLiteral("Datos/");

  InicializaTextos();
  Mesa();

  // The ten matches, each from its own seed.
  QTemporaryDir partidas;
  if (!partidas.isValid()) Falla(QStringLiteral("cannot make a work folder"));
  std::uint32_t semilla = 1;
  for (const Muestra& m : kMuestras) {
    const int manos = JuegaMuestra(m, partidas.path() + QStringLiteral("/"), semilla++, {});
    std::printf("%s: %d hands\n", m.codigo, manos);
    std::fflush(stdout);
  }

  // The game file: the first seed whose match the import takes whole (a hand
  // worth more points than a game file can say is refused).
  QByteArray importacion;
  for (std::uint32_t s = 101;; ++s) {
    if (s > 120) Falla(QStringLiteral("no seed gave a match the import takes"));
    importacion = platform::toCp1252(JuegaImportacion(s));
    if (SeImporta(importacion)) break;
  }

  // The settings file: a missing one is written with the defaults as it is read.
  QTemporaryDir ajustes;
  if (!ajustes.isValid()) Falla(QStringLiteral("cannot make a work folder"));
  ReiniciaEstado();
  CapturaAvisos();
  CarpetaDatos = ajustes.path() + QStringLiteral("/");
  CargaDatosIniciales();
  const QString ini = ajustes.path() + QStringLiteral("/") + kNombreFicheroIni;
  if (!QFileInfo::exists(ini)) Falla(QStringLiteral("the settings file was not written"));

  // Written under the names the installation lists.
  if (!QDir().mkpath(destinoDatos)) Falla(QStringLiteral("cannot create %1").arg(destinoDatos));
  for (const Muestra& m : kMuestras) {
    const QString codigo = QString::fromLatin1(m.codigo);
    Copia(partidas.path() + QStringLiteral("/") + codigo + QStringLiteral(".ddt"), destinoDatos,
          codigo + QStringLiteral(".DDT"));
  }
  Copia(ini, destinoDatos, QString::fromLatin1(kNombreAjustes));
  QuitaSinMayusculas(destino, QString::fromLatin1(kNombreImportacion));
  QFile dim(destino + QString::fromLatin1(kNombreImportacion));
  if (!dim.open(QIODevice::WriteOnly) || dim.write(importacion) != importacion.size())
    Falla(QStringLiteral("cannot write %1").arg(dim.fileName()));
  return 0;
}
