// The hand list of a saved match: a header with the players, the dates, the
// title, the limit or the winners and the totals, then a page of up to eight
// hands with every seat's tiles, the boneyard and the points.

#include <algorithm>
#include <vector>

#include "codes.h"
#include "escritura.h"
#include "game_state.h"
#include "hand_record.h"
#include "historic.h"
#include "mesa.h"
#include "record_fields.h"
#include "records_state.h"
#include "tiles.h"
#include "totals.h"

namespace {

using platform::Color;
using historia::Ancho;
using historia::Escribe;
using historia::Sigue;
using platform::rgb;

constexpr int kManosPagina = 8;
// The first hand block's top is at y 95 and each block takes 45: a box 40 high and a gap of 5.
// HallaLineaMano maps the pointer back to a block with the same two values.
constexpr int kPrimerBloque = 95, kPasoBloque = 45;
constexpr Color kNegro = 0;
constexpr Color kAzul = rgb(0, 0, 255);
constexpr Color kRojo = rgb(255, 0, 0);
constexpr Color kGris = rgb(128, 128, 128);
constexpr Color kPlata = rgb(192, 192, 192);
constexpr Color kGrisClaro = rgb(234, 234, 234);
constexpr Color kOliva = rgb(128, 128, 0);
constexpr Color kVerde = rgb(0, 128, 0);
constexpr Color kMorado = rgb(208, 0, 208);
constexpr Color kBlanco = rgb(255, 255, 255);

// Centred on x: the whole width halved, the remainder dropped.
void Centra(platform::Surface& s, double x, double y, const QString& texto, Color color) {
  // Ancho gives a whole width, so the halving drops the remainder: a text 17 wide starts at x - 8.
  Escribe(s, x - static_cast<double>(Ancho(s, texto) / 2), y, texto, color);
}

// The active seats in play order from Desde, at most four; a seat that takes
// no part starts the walk at the next one that does.
std::vector<vb::Integer> AsientosDesde(vb::Integer Desde) {
  std::vector<vb::Integer> asientos;
  vb::step([&] {
    vb::Integer p = Desde;
    // An out-of-range Desde, such as 0, or a seat that is not active is first moved on by
    // HallaJugadorSiguiente, which advances p itself.
    if (p < 1 || p > 4 || EstadoDelJugador(p) != 1) HallaJugadorSiguiente(p);
    const vb::Integer primero = p;
    // The walk ends when it returns to the first seat, so three active seats give three entries;
    // the count of four only caps it.
    for (int paso = 0; paso < 4; ++paso) {
      asientos.push_back(p);
      HallaJugadorSiguiente(p);
      if (p == primero) break;
    }
  });
  return asientos;
}

QString TextoCaracter(vb::Integer c) {
  switch (c) {
    case 1: return QStringLiteral("Conservador");
    case 2: return QStringLiteral("Medio");
    case 3: return QStringLiteral("Agresivo");
    // Any other value leaves the column blank.
    default: return QString();
  }
}

QString TextoControl(vb::Integer c) {
  switch (c) {
    case 1: return QStringLiteral("Manual");
    case 2: return QStringLiteral("Automático");
    case 3: return QStringLiteral("Remoto");
    default: return QString();
  }
}

// A tile as a stack: face A, a dash, face B.
void Ficha(platform::Surface& s, int x, int y, vb::Integer A, vb::Integer B, Color color) {
  // The three rows sit below the line at y + 14 that closes the names row of a hand block.
  Escribe(s, x, y + 13, vb::format(A, QStringLiteral("0")), color);
  Escribe(s, x, y + 19, QStringLiteral("-"), color);
  Escribe(s, x, y + 26, vb::format(B, QStringLiteral("0")), color);
}

}  // namespace

bool historic::LeeManoAbierta(vb::Integer Mano) {
  // The hand list of a file opened from the list reads that file; otherwise the name is built from
  // the match code in the state.
  const QString nombre = FicheroAbierto.isEmpty() ? CodigoPartida + QStringLiteral(".ddt") : FicheroAbierto;
  // A refused record is not shown here: the view says the hand cannot be read.
  registros::RechazosRetenidos retenidos;
  platform::RecordFile fichero(registros::kLongitudRegistro);
  bool leida = false;
  vb::step([&] {
    // If the file will not open, the && skips the record read; either failure gives false.
    leida = fichero.open(CarpetaDatos + nombre, platform::RecordFile::Mode::ReadOnly) && LeeDatosMano(Mano, fichero);
  });
  return leida;
}

vb::Integer historic::ManosTerminadas(const QString& Fichero) {
  // A match with no hands gives its count back unchanged.
  if (NumeroMano < 1) return NumeroMano;
  bool leida = false;
  if (Fichero.isEmpty()) {
    // With no file given, the read goes through LeeManoAbierta, which picks the opened file or the
    // match code.
    leida = LeeManoAbierta(NumeroMano);
  } else {
    registros::RechazosRetenidos retenidos;
    platform::RecordFile fichero(registros::kLongitudRegistro);
    vb::step([&] {
      leida = fichero.open(CarpetaDatos + Fichero, platform::RecordFile::Mode::ReadOnly) &&
              LeeDatosMano(NumeroMano, fichero);
    });
  }
  if (!leida) {
    ManoEnCurso = vb::False;
    return NumeroMano;
  }
  // For example, with NumeroMano 5 and hand 5 still in play, the result is 4. fit16 keeps the
  // result in the 16-bit range.
  return ManoEnCurso || ManoSinEmpezar() ? vb::fit16(NumeroMano - 1) : NumeroMano;
}

void historic::ListaManos() {
  VistaManos = vb::True;
  // The last page's first hand: NumeroMano 16 gives (15 / 8) * 8 + 1 = 9, and 17 gives 17. With no
  // hands, -1 / 8 truncates to 0, which gives 1.
  PrimeraManoFinal = static_cast<vb::Integer>(((NumeroMano - 1) / kManosPagina) * kManosPagina + 1);

  Pic_BotSalir.setToolTip(QStringLiteral("Salir de la Lista de manos"));
  Pic_BotAyuda.setToolTip(QStringLiteral("Ayuda sobre la Lista de manos"));
  ContextoAyuda = 2172;
  Pic_BotHisTt.setVisible(true);
  Pic_BotHisTt.setToolTip(QStringLiteral("Acumulados de la partida actual"));

  platform::Surface& s = Pic_Dat.surface();
  const int W = Pic_Dat.width(), H = Pic_Dat.height();
  s.fontTransparent = true;
  vb::step([&] { s.box(15, 2, 15 + W - 19, 2 + H, kBlanco, true); });
  Txt_Titulo.setVisible(true);
  const bool parejas = ModoDeJuego == 1;

  // Players.
  vb::step([&] {
    s.box(16, 11, 16 + 274, 11 + 74, kGris, false);
    s.line(16, 26, 16 + 274, 26, kGris);
    for (int x : {85, 127, 211}) s.line(x, 12, x, 12 + 73, kGris);
    Escribe(s, 19, 11, QStringLiteral("Jugadores Nivel Carácter    Control"), kNegro);
  });
  int y = 27;
  for (vb::Integer p : AsientosDesde(SalidaPrimeraMano)) {
    vb::step([&] {
      // In pairs, seats 1 and 3 are green and seats 2 and 4 purple, the same colours as the pairs
      // in the accumulated data; otherwise all seats are blue.
      const Color color = !parejas ? kAzul : (p == 1 || p == 3) ? kVerde : kMorado;
      Escribe(s, 19, y, NombresJugadores(p), color);
      const QString nivel = vb::format(NivelDelJuego(p), QStringLiteral("##0"));
      // The level is right-aligned on x 117 by subtracting its width.
      Escribe(s, 117 - static_cast<double>(Ancho(s, nivel)), y, nivel, color);
      Escribe(s, 131, y, TextoCaracter(CaracterDelJugador(p)), color);
      Escribe(s, 215, y, TextoControl(ControlDelJuego(p)), color);
    });
    // The rows are 14 apart from y 27, so four seats end at 69, inside the box that closes at 85.
    y += 14;
  }

  // The match: its dates and title.
  vb::step([&] {
    Escribe(s, 303, 7, QStringLiteral("De "), kNegro);
    Sigue(s, FormateaFecha(CodigoPartida), kAzul);
    Sigue(s, QStringLiteral(" a "), kNegro);
    if (PartidaEnCurso)
      Sigue(s, QStringLiteral("(sin finalizar)"), kGris);
    else
      Sigue(s, FormateaFecha(FechaFinPartida), kAzul);
  });
  vb::step([&] {
    Escribe(s, 303, 24, QStringLiteral("Título.: "), kNegro);
    // The edit box is placed after the label over the sheet and takes the trimmed title, so it is
    // shown there instead of being drawn.
    Txt_Titulo.move(366, 24, 212, 16);
    Txt_Titulo.setText(TituloPartida.trimmed());
  });

  // The finished hands: the last one counts unless it is still being played
  // or has not begun. A last hand that cannot be read adds nothing to the
  // header's results.
  const vb::Integer terminadas = ManosTerminadas();
  vb::step([&] { HallaClasificacion(terminadas); });
  vb::step([&] {
    if (PartidaEnCurso) {
      Escribe(s, 303, 41, QStringLiteral("Límite.: "), kNegro);
      Sigue(s,
            vb::format(TantosDeLaPartida, QStringLiteral("##0")) +
                (SistemaDeAnotacion == 1 ? QStringLiteral(" decenas") : QStringLiteral(" unidades")),
            kAzul);
    } else {
      // A drawn match names nobody.
      const vb::Integer ganador = GanadorDeLaPartida(terminadas);
      Escribe(s, 303, 41, parejas ? QStringLiteral("Ganadores: ") : QStringLiteral("Ganador..: "), kNegro);
      if (ganador != 0) {
        // The ranking puts the winner first.
        const vb::Integer primero = ClasificacionFinal.Puesto(1);
        QString nombres = NombresJugadores(primero);
        // In pairs, the winner's partner is named after them.
        if (parejas) nombres += QStringLiteral(" y ") + NombresJugadores(Companero(primero));
        Sigue(s, nombres, kAzul);
      }
    }
  });

  // Totals, computed again: the ranking spoils them.
  vb::step([&] { CalculaTotales(terminadas); });
  if (parejas) {
    vb::step([&] {
      Escribe(s, 363, 58, QStringLiteral("Nosotros   Ellos"), kNegro);
      s.line(363, 73, 363 + 55, 73, kGris);
      s.line(430, 73, 430 + 55, 73, kGris);
      // Tanteo(1) is shown under Nosotros and Tanteo(2) under Ellos.
      Centra(s, 392, 75, vb::format(Tanteo(1), QStringLiteral("##0")), kAzul);
      Centra(s, 458, 75, vb::format(Tanteo(2), QStringLiteral("##0")), kAzul);
    });
  } else {
    int x = 303;
    for (vb::Integer p : AsientosDesde(SalidaPrimeraMano)) {
      vb::step([&] {
        const QString nombre = NombresJugadores(p);
        const int centro = x + 32;
        Centra(s, centro, 58, nombre, kNegro);
        const long long ancho = Ancho(s, nombre);
        const double izquierda = centro - static_cast<double>(ancho / 2);
        // The underline spans the name's width around the same centre: a name 40 wide centred on
        // 335 is underlined from 315 to 355.
        s.line(static_cast<int>(izquierda), 73, static_cast<int>(izquierda + ancho), 73, kNegro);
        Centra(s, centro, 75, vb::format(Tanteo(p), QStringLiteral("##0")), kAzul);
      });
      x += 72;
    }
  }

  // The hand blocks.
  ManoLegible.fill(0);
  // Starting one step above means the first increment puts block 1 at 95.
  y = kPrimerBloque - kPasoBloque;
  int linea = 0;
  // A PrimeraMano of 0 still starts at hand 1. The page stops after eight hands or at the match's
  // last hand, whichever comes first.
  for (int h = std::max<int>(PrimeraMano, 1); h <= PrimeraMano + kManosPagina - 1 && h <= NumeroMano; ++h) {
    ++linea;
    // The read replaces the shared hand state that the rest of this block draws from: Manos,
    // Monton, JugadorSalida, NumeroJugada, ManoEnCurso.
    const bool leida = LeeManoAbierta(static_cast<vb::Integer>(h));
    y += kPasoBloque;
    vb::step([&] {
      s.box(16, y, 16 + W - 21, y + 40, kGris, false);
      s.line(16, y + 14, 16 + W - 59, y + 14, kGris);
      Escribe(s, 20, y - 1, QStringLiteral("Nro"), kNegro);
      Centra(s, 30, y + 19, vb::format(h, QStringLiteral("##0")), kAzul);
      s.line(45, y, 45, y + 40, kGris);
    });
    if (!leida) {
      // Nothing of another hand is shown in its place, and it cannot be loaded.
      vb::step([&] { Escribe(s, 60, y - 1, QStringLiteral("No se puede leer esta mano"), kGris); });
      continue;
    }
    // A hand not begun has no tiles of its own nor points yet, and nothing to load.
    if (!ManoEnCurso && NumeroJugada == 0) continue;
    ManoLegible(linea) = 1;
    // R.Lado is the winning seat, or the winning pair in pairs, and is 0 when there is no winner.
    const LecturaResultado R = LeeResultado(ResumenesManos(h));
    int x = 50;
    for (vb::Integer p : AsientosDesde(JugadorSalida)) {
      vb::step([&] {
        // Each slot takes 16, so a seat with seven slots spans 111, and its name is centred over
        // that span.
        const double w = HuecosMano(p) * 16 - 1;
        const QString nombre = NombresJugadores(p);
        const bool gano = R.Lado != 0 && (parejas ? ParejaJugador(p) == R.Lado : p == R.Lado);
        Escribe(s, (x - 5) + w / 2 - s.textWidth(nombre) / 2, y - 1, nombre, gano ? kRojo : kNegro);
      });
      for (int k = 1; k <= HuecosMano(p); ++k) {
        vb::step([&] {
          // A played tile gets a light grey cell and olive faces; a tile still in hand stays blue.
          const bool jugada = Manos(p, k, 3) == 1;
          if (jugada) s.box(x - 4, y + 15, x + 10, y + 39, kGrisClaro, true);
          s.line(x + 11, y + 15, x + 11, y + 40, kPlata);
          Ficha(s, x, y, Manos(p, k, 1), Manos(p, k, 2), jugada ? kOliva : kAzul);
        });
        x += 16;
      }
      vb::step([&] { s.line(x - 5, y, x - 5, y + 40, kGris); });
    }
    if (FichasEnMonton > 0) {
      vb::step([&] {
        const long long w = FichasEnMonton * 16 - 1;
        QString rotulo = QStringLiteral("Montón");
        while (!rotulo.isEmpty() && Ancho(s, rotulo) > w) rotulo.chop(1);
        Escribe(s, (x - 3) + static_cast<double>(w / 2) - static_cast<double>(Ancho(s, rotulo) / 2), y - 1, rotulo,
                kNegro);
      });
      for (int j = 1; j <= FichasEnMonton; ++j) {
        vb::step([&] { Ficha(s, x, y, Monton(j, 1), Monton(j, 2), kAzul); });
        x += 16;
      }
      vb::step([&] { s.line(x - 5, y, x - 5, y + 40, kGris); });
    }
    // Points; a hand still being played has none yet.
    const bool enCurso = ManoEnCurso;
    vb::step([&] {
      // In the decenas system, points and decenas take two narrow columns; otherwise a single
      // Tantos column is drawn.
      if (SistemaDeAnotacion == 1) {
        Escribe(s, x, y - 1, QStringLiteral("Tan"), kNegro);
        if (!enCurso) Centra(s, x + 10, y + 19, vb::format(R.Puntos, QStringLiteral("##0")), kAzul);
        s.line(x + 25, y, x + 25, y + 40, kGris);
        x += 29;
        Escribe(s, x + 1, y - 1, QStringLiteral("Dec"), kNegro);
        if (!enCurso) Centra(s, x + 11, y + 19, vb::format(CalculaDecenas(R.Puntos), QStringLiteral("#0")), kAzul);
        s.line(x + 26, y, x + 26, y + 40, kGris);
      } else {
        Escribe(s, x + 4, y - 1, QStringLiteral("Tantos"), kNegro);
        if (!enCurso) Centra(s, x + 24, y + 19, vb::format(R.Puntos, QStringLiteral("##0")), kAzul);
        s.line(x + 54, y, x + 54, y + 40, kGris);
      }
    });
    // Every readable hand that has begun gets the load icon, except the hand the window opened at
    // in the match to be loaded.
    if (!(CodigoPartida == CodigoACargar && h == ManoAlEntrar))
      vb::step([&] {
        platform::bitBlt(s, 558, y + 6, 29, 29, Mesa().Pic_BmpVario, 257, 0, platform::RasterOp::SrcCopy);
      });
  }
  Mesa().setPointer(0);
}

void historic::HallaLineaMano(double Y) {
  LineaRaton = 99;
  AltoColumnas = kPrimerBloque;
  const double d = Y - kPrimerBloque;
  const int linea = static_cast<int>(vb::intFloor(d / kPasoBloque)) + 1;
  const long long r = static_cast<long long>(vb::roundHalfEven(d)) % kPasoBloque;
  // Only the band 7 to 35 pixels into a block counts, so the name row and the gaps between blocks
  // do not. Above the first block, d is negative, and so is the remainder, which makes it fall
  // below 7.
  if (r < 7 || r > 35) return;
  if (Y > 460) return;
  // A line past the match's last hand has no hand behind it.
  if (linea < 1 || PrimeraMano + linea - 1 > NumeroMano) return;
  LineaRaton = static_cast<vb::Integer>(linea);
}
