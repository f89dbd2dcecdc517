// Feeds arbitrary bytes through the whole receive path of a network match in
// progress: they arrive by the connections of an Administrador or of a
// Cliente, are read into frames, handled by the receivers and taken by the
// match's own waits (the deal, the leader, a decision, each play). The first
// byte picks the side; each later byte below 8 ends a read, and on the
// Administrador its value picks the seat 1..3 whose connection the next read
// comes by. The Administrador has dealt and waits for its Clientes' plays; the
// Cliente has been sent a header, a deal and a leader by its Administrador and
// plays on from them. Every input gets the same deal; this computer's own
// seats play their first legal tile. When the bytes run out and the match
// takes nothing more, network play ends and the match unwinds. Whatever
// comes, nothing crashes and every wait ends.

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "clock.h"
#include "events.h"
#include "files_state.h"
#include "game_state.h"
#include "hand_record.h"
#include "header_record.h"
#include "hooks.h"
#include "kit_state.h"
#include "mensared.h"
#include "network_records.h"
#include "partida.h"
#include "player_state.h"
#include "plays.h"
#include "red.h"
#include "records_state.h"
#include "reparto.h"
#include "red_state.h"
#include "reglas_red.h"
#include "reparto_state.h"
#include "settings.h"
#include "textos.h"
#include "tiles.h"

namespace {

// The reads still to arrive, each with the connection it comes by.
struct Lectura {
  vb::Integer origen;
  QByteArray bytes;
};
std::vector<Lectura> lecturas;
std::size_t siguiente = 0;
// The queue and the turn when the reads had run out, the last time.
long ultimaMarca = -1;

// What the computer player would leave: the count of legal plays and one of
// them (the tile that must open the match at its first play).
void AnalisisMinimo() {
  const vb::Integer j = JugadorEnTurno;
  NumeroJugadasPosibles = 0;
  Movimiento& m = MovimientoElegido;
  m = Movimiento{j};
  for (vb::Integer h = 1; h <= HuecosMano(j) && h <= 21; ++h) {
    if (Manos(j, h, 3) != 0 || !EsHuecoJugable(j, h)) continue;
    const vb::Integer a = Manos(j, h, 1), b = Manos(j, h, 2);
    if (NumeroJugada == 1) {
      ++NumeroJugadasPosibles;
      if (m.Lado == Movimiento::Pasa) m = {j, a, b, 1};
      continue;
    }
    for (vb::Integer l = 1; l <= 2; ++l) {
      const bool encaja = a == ExtremosCarro(l) || b == ExtremosCarro(l);
      if (!encaja) continue;
      ++NumeroJugadasPosibles;
      if (m.Lado == Movimiento::Pasa) m = {j, a == ExtremosCarro(l) ? a : b, a == ExtremosCarro(l) ? b : a, l};
    }
  }
}

// A wait of the match: the next read arrives and its frames are handled; with
// none left and nothing more taken, network play ends and the match is left.
void Llega() {
  EsperaJugadorLocal = vb::False;
  if (siguiente >= lecturas.size()) {
    // What came is still taken while the match moves on with it.
    const long marca = static_cast<long>(ColaRed.size()) * 1000000L + NumeroMano * 1000L + NumeroJugada;
    if (marca != ultimaMarca) {
      ultimaMarca = marca;
      return;
    }
    JugarEnRed = vb::False;
    AbandonaPartida();
    return;
  }
  const Lectura& l = lecturas[siguiente++];
  RecibeDatosRed(l.origen, l.bytes);
  // Each frame is taken by a posted call of its own, one per pass of events.
  do {
    platform::doEvents();
  } while (TramasPendientesRed());
}

void Reglas() {
  AsignaParejas();
  prueba::ReglasDeRed(10);
  Velocidad = 100;
  CarpetaDatos = QStringLiteral("/nonexistent/");
  const char* nombres[] = {"", "Ana", "Blas", "Carmen", "Dora"};
  for (int p = 1; p <= 4; ++p) {
    NombresJugadores(p) = vb::fixedText(QString::fromLatin1(nombres[p]), 9);
    EstadoDelJugador(p) = 1;
    ControlDelJuego(p) = p == 4 ? 2 : 3;
    NivelDelJuego(p) = 100;
    CaracterDelJugador(p) = 2;
    FichasDelJugador(p) = 1;
  }
}

// Every seat lost by a protocol fault plays on as the computer, as the
// Administrador's user may choose.
std::vector<bool> perdidos(4, false);

void Prepara(vb::Integer Modo, std::vector<QString>* Enviados) {
  ReiniciaEstado();
  ReiniciaHooks();
  CierraSocketsRed();
  MensajesRed.redim(0, 0);
  perdidos.assign(4, false);
  // The same deal for every input: what a play meets is there to be found.
  FijaSiembraRepartoParaPruebas([] { platform::seedRandom(1); });
  Reglas();
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = Modo;
  GiroPuestos = Modo == 1 ? 0 : 1;
  Hooks.HallaCodigoPartida = [] { return QStringLiteral("200901011200"); };
  Hooks.AnalizaJugada = AnalisisMinimo;
  Hooks.ProcesaEventos = Llega;
  Hooks.MuestraMensaje = [](const QString& t, const QString& m, vb::Integer, vb::Integer, vb::Integer) {
      RespuestaMensaje = vb::True;
  };
  Hooks.CodificaDatosMano = [] { CodificaDatosMano(); };
  Hooks.CargaDatosManoRed = [] { CargaDatosManoRed(); };
  if (Modo == 2) Hooks.HallaPuesto = HallaPuesto;
  Hooks.EnviaDatosGeneralesRed = [Enviados] {
    CodificaDatosGenerales();
    if (Enviados) Enviados->push_back(QStringLiteral("VRT3511") + RegistroGeneral);
  };
  Hooks.EnviaATodos = [Enviados](const QString& m) {
    if (Enviados) Enviados->push_back(m);
  };
  for (vb::Integer p = 1; p <= 3; ++p) FijaEstadoPuesto(p, EstadoPuesto::Conectado);
  Hooks.RechazaMensajeRed = [](vb::Integer o, const QString& m) {
    RechazaMensajeRed(o, m);
    if (o < 1 || o > 3) return;
    perdidos[static_cast<std::size_t>(o)] = true;
    ControlDelJuego(o) = 2;
    FijaEstadoPuesto(o, EstadoPuesto::Libre);
  };
  Hooks.AtiendeColaRed = AtiendeColaRed;
  Hooks.TomaCabeceraNuevaPartida = TomaCabeceraNuevaPartida;
}

// What an Administrador sends its Clientes before the first play: the
// header, the deal and the leader, as one read.
QByteArray Comienzo() {
  std::vector<QString> enviados;
  Prepara(1, &enviados);
  lecturas.clear();
  siguiente = 0;
  ultimaMarca = -1;
  EjecutaPartida(IniciaPartida);
  QByteArray b("VRT3508");
  for (const QString& m : enviados) {
    if (m.startsWith(QStringLiteral("VRT3511")) || m.startsWith(QStringLiteral("VRT3512")) ||
        m.startsWith(QStringLiteral("VRT3501")))
      b += m.toLatin1();
  }
  return b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char nombre[] = "recepcion_fuzz";
  static char* argv[] = {nombre, nullptr};
  new QApplication(argc, argv);
  InicializaTextos();
  // Open, as a user may leave it: a chat line does not wait for it to close.
  Mensared().show();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const QByteArray comienzo = Comienzo();
  const bool administrador = (data[0] & 1) != 0;
  lecturas.clear();
  siguiente = 0;
  ultimaMarca = -1;
  vb::Integer origen = administrador ? 1 : 0;
  if (!administrador) lecturas.push_back({0, comienzo});
  QByteArray lectura;
  for (size_t i = 1; i < size; ++i) {
    if (data[i] < 8) {
      lecturas.push_back({origen, lectura});
      lectura.clear();
      if (administrador) origen = static_cast<vb::Integer>(1 + data[i] % 3);
    } else {
      lectura.append(static_cast<char>(data[i]));
    }
  }
  lecturas.push_back({origen, lectura});

  Prepara(administrador ? 1 : 2, nullptr);
  if (administrador) {
    EjecutaPartida(IniciaPartida);
  } else {
    // The Cliente's match starts from the new match (08) that opens its first read.
    Llega();
    while (siguiente < lecturas.size()) Llega();
  }
  CierraSocketsRed();
  return 0;
}
