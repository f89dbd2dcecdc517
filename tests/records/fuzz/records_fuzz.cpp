// Feeds arbitrary bytes to the decoders of the match header and of the hand
// record, as read from a file and as received over the network. The first
// byte chooses how the rest is used: as a whole record of any length, or as
// (position, byte) edits of a good record, which reaches the deeper checks.

#include "cp1252.h"
#include "game_state.h"
#include "hand_record.h"
#include "header_record.h"
#include "network_records.h"
#include "plays.h"
#include "records_state.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Aborts, so the fuzzer keeps the input as a crash whenever one of the checks below does not hold.
void Check(bool ok) {
  if (!ok) std::abort();
}

// A pairs match at play 6 of hand 2: every tile dealt, three plays made.
void BaseState() {
  ReiniciaEstado();
  CarpetaDatos = QStringLiteral("/nonexistent-records-fuzz/");
  CodigoPartida = QStringLiteral("200808141530");
  for (int p = 1; p <= 4; ++p) {
    NombresJugadores(p) = QStringLiteral("Jugador%1").arg(p);
    NivelDelJuego(p) = 50;
    EstadoDelJugador(p) = 1;
    FichasDelJugador(p) = p == 4 ? 2 : 1;
    ControlDelJuego(p) = p == 4 ? 1 : 2;
    CaracterDelJugador(p) = 2;
    HuecosMano(p) = FichasEnMano(p) = 7;
    for (int h = 1; h <= kHuecosPorMano; ++h)
      for (int k = 1; k <= 3; ++k) Manos(p, h, k) = 9;
  }
  // Deals the 28 tiles in order, seven to a seat: tile n becomes mayor-minor, where mayor is the
  // largest face with mayor(mayor+1)/2 at most n. For n = 4, mayor is 2 (3 ≤ 4 < 6) and the minor
  // face 4 − 3 = 1, giving 2-1; seat 4 gets tiles 21 to 27, 6-0 to 6-6.
  int ficha = 0;
  for (int p = 1; p <= 4; ++p)
    for (int h = 1; h <= 7; ++h, ++ficha) {
      int mayor = 0;
      while ((mayor + 1) * (mayor + 2) / 2 <= ficha) ++mayor;
      Manos(p, h, 1) = static_cast<vb::Integer>(mayor);
      Manos(p, h, 2) = static_cast<vb::Integer>(ficha - mayor * (mayor + 1) / 2);
      Manos(p, h, 3) = 0;
    }
  // Every boneyard slot holds 9, the value left in unused hand slots, since all 28 tiles are in
  // hands.
  for (int j = 1; j <= kFichasMontonMax; ++j) Monton(j, 1) = Monton(j, 2) = 9;
  SentidoDelJuego = 1;
  IncrementoTurno = 1;
  ModoDeJuego = 1;
  SistemaDeReparto = 2;
  JugadorConNDobles = TurnoDeSalida = PrimeraManoDeLaPartida = 1;
  SistemaDeAnotacion = PuntosQueSeSuman = ParejaQueSeAnotaLosTantos = GanadorSiHayEmpate = EnCasoDeEmpateSale = 1;
  TantosDeLaPartida = 30;
  FichasPorJugador = 7;
  NumeroJugadores = 4;
  PartidaEnCurso = vb::True;
  NumeroMano = 2;
  ResumenesManos(1) = ResumenMano{4, 2, 1, 17};
  AnalisisIzquierda = AnalisisArriba = 50;
  AnalisisAncho = 320;
  AnalisisAlto = 240;

  CreaListasJugadas(kMargenJugadas);
  ManoEnCurso = vb::True;
  JugadorSalida = 4;
  NumeroJugada = 6;
  JugadorEnTurno = 2;
  // Play 1 is seat 4 leading its seventh tile, 6-6, and the third column of that slot marks it
  // laid. Plays 2 to 4 are thought passes of seats 1 to 3. Play 5 lays seat 4's sixth tile, 6-5,
  // at end 2.
  Jugadas(1) = Jugada{};
  Jugadas(1).Jugador = 4;
  Jugadas(1).ValorA = Jugadas(1).ValorB = 6;
  Jugadas(1).Lado = 1;
  Manos(4, 7, 3) = 1;
  for (int i = 2; i <= 4; ++i) {
    Jugadas(i).Jugador = static_cast<vb::Integer>(i - 1);
    Jugadas(i).ValorA = Jugadas(i).ValorB = Jugadas(i).Lado = 9;
    Jugadas(i).Pensada = vb::True;
  }
  Jugadas(5).Jugador = 4;
  Jugadas(5).ValorA = 6;
  Jugadas(5).ValorB = 5;
  Jugadas(5).Lado = 2;
  Jugadas(5).PosibilitaEntradaFicha = 27;
  Manos(4, 6, 3) = 1;
  RecalculaJugadas();
}

struct Templates {
  QString header, hand;
};
const Templates& Good() {
  static const Templates t = [] {
    BaseState();
    CodificaDatosGenerales();
    CodificaDatosMano();
    return Templates{RegistroGeneral, RegistroMano};
  }();
  return t;
}

// Each three bytes make one edit. The first two form a big-endian position, taken modulo the
// record length, and the third, decoded as CP1252, replaces the character there. Bytes 0x01 0x2C
// 0x41 put 'A' at index 300; one or two bytes left over are ignored.
QString Edited(QString record, const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i + 2 < size; i += 3) {
    const int at = ((data[i] << 8) | data[i + 1]) % record.size();
    record.replace(at, 1, platform::fromCp1252(QByteArray(1, static_cast<char>(data[i + 2]))));
  }
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Templates& good = Good();
  // Modes 0 and 1 decode the bytes as they come, and modes 2 and 3 edit the good templates. The
  // same value also sets GiroPuestos from 0 to 3.
  const int mode = data[0] % 4;
  ++data;
  --size;
  const QString raw = platform::fromCp1252(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));

  BaseState();
  GiroPuestos = static_cast<vb::Integer>(mode);
  RegistroGeneral = mode < 2 ? raw : Edited(good.header, data, size);
  // The oracles apply only to a record the decoder accepts. A refused record only has to be
  // refused without crashing.
  if (DecodificaDatosGenerales()) {
    Check(NumeroMano >= 0 && NumeroMano <= kManosEnCabecera);
    Check(NumeroJugadores >= 2 && FichasPorJugador >= 7 && FichasPorJugador <= 14);
    Check(CodigoPartida.size() == 12);
  }
  BaseState();
  GiroPuestos = static_cast<vb::Integer>(mode);
  RegistroGeneral = mode < 2 ? raw : Edited(good.header, data, size);
  CargaDatosGeneralesRed();

  BaseState();
  RegistroMano = mode < 2 ? raw : Edited(good.hand, data, size);
  if (DecodificaDatosMano(2)) {
    for (int p = 1; p <= 4; ++p) Check(HuecosMano(p) >= 0 && HuecosMano(p) <= kHuecosPorMano);
    Check(Jugadas.ubound() >= NumeroJugada);
  }
  BaseState();
  GiroPuestos = static_cast<vb::Integer>(mode);
  RegistroMano = mode < 2 ? raw : Edited(good.hand, data, size);
  CargaDatosManoRed();
  return 0;
}
