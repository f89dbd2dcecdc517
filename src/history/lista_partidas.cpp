// The first view of the history window: a page of up to 13 saved matches,
// newest first, on a ruled sheet in a ring binder, two text rows a match.

#include "codes.h"
#include "escritura.h"
#include "game_state.h"
#include "hand_record.h"
#include "header_record.h"
#include "historic.h"
#include "hooks.h"
#include "mesa.h"
#include "record_fields.h"
#include "records_state.h"
#include "totals.h"

namespace {

using platform::Color;
using historia::Escribe;
using platform::rgb;

constexpr int W = 597, H = 458;
constexpr int kPrimeraFila = 36, kPaso = 32;
constexpr Color kGris = rgb(128, 128, 128);
constexpr Color kAzul = rgb(0, 0, 255);
constexpr Color kRojo = rgb(255, 0, 0);
constexpr Color kMorado = rgb(208, 0, 208);
constexpr Color kAmarillo = rgb(255, 255, 0);
constexpr Color kRosa = rgb(255, 176, 255);
constexpr Color kBlanco = rgb(255, 255, 255);

// Centred on x: the text's width, rounded, halved with the remainder dropped.
void Centra(platform::Surface& s, double x, double y, const QString& texto, Color color) {
  const auto ancho = static_cast<long long>(vb::roundHalfEven(s.textWidth(texto)));
  Escribe(s, x - static_cast<double>(ancho / 2), y, texto, color);
}

void Icono(platform::Surface& s, int celdaX, int celdaY, int x, int y) {
  platform::bitBlt(s, x, y, 29, 29, Mesa().Pic_BmpVario, celdaX, celdaY, platform::RasterOp::SrcCopy);
}

QString Hora(const QString& codigo) {
  const QString hhmm = codigo.mid(8, 4);
  return hhmm.left(2) + QStringLiteral(":") + hhmm.mid(2);
}

QString Nombre(vb::Integer p) { return NombresJugadores(p); }

void DibujaHoja(platform::Surface& s, const platform::Surface& hojaVario) {
  for (int y = 0; y <= 437; y += 23)
    platform::bitBlt(s, 0, y, 14, 23, hojaVario, 77, 65, platform::RasterOp::SrcCopy);
  s.box(16, 5, W - 5, H - 7, kGris, false);
  s.line(16, 35, W - 5, 35, kGris);
  for (int x : {100, 254, 340, 425, 510, 551}) s.line(x, 5, x, H - 6, kGris);
  s.box(511, 5, 593, 34, kBlanco, true);
  for (int y = 67; y <= 419; y += kPaso) s.line(17, y, W - 5, y, kGris);
  s.fontTransparent = true;
  Escribe(s, 21, 6, QStringLiteral(" Fecha de                            Fecha                       "), 0);
  Escribe(s, 21, 19, QStringLiteral("  inicio          Jugadores          final     Ganadores    Resultado"), 0);
}

}  // namespace

void historic::ListaPartidas() {
  VistaPartidas = vb::True;
  const int entradas = Lis_Partidas.listCount();
  PrimeraPartidaFinal = static_cast<vb::Integer>(((entradas - 1) / kLineasPagina) * kLineasPagina);

  Pic_BotSalir.setToolTip(QStringLiteral("Salir del Histórico"));
  Pic_BotAyuda.setToolTip(QStringLiteral("Ayuda sobre el Histórico"));
  ContextoAyuda = 2171;
  Txt_Titulo.setVisible(false);
  Pic_Informa.setVisible(false);
  Pic_BotHisTt.setVisible(true);
  Pic_BotHisTt.setToolTip(QStringLiteral("Acumulados de las partidas finalizadas"));

  Pic_Dat.move(8, 8, W, H);
  platform::Surface& s = Pic_Dat.surface();
  s.clear();
  vb::step([&] { DibujaHoja(s, Mesa().Pic_BmpVario); });

  TextoLinea.fill(QString());
  LineaContinuable.fill(0);
  LineaBorrable.fill(0);
  LineaLegible.fill(0);
  int y = kPrimeraFila;
  int l = -1;
  for (int i = PrimeraPartida; i <= PrimeraPartida + kLineasPagina - 1; ++i) {
    if (i < 0 || i > entradas - 1) continue;
    ++l;
    const QString nombre = Lis_Partidas.list(i);
    bool leida = false;
    vb::step([&] { leida = LeeCabeceraLinea(i); });
    if (!leida) {
      // Nothing of the file is shown, neither its data nor the data of the
      // match read before it; only its deletion is offered.
      TextoLinea(l) = QStringLiteral("No se puede leer el fichero %1").arg(nombre);
      LineaBorrable(l) = vb::toBool(nombre.left(12) != CodigoACargar && !DatosSinEscritura);
      vb::step([&] {
        Centra(s, 178, y, QStringLiteral("Fichero ilegible"), kGris);
        Centra(s, 178, y + 15, nombre, kGris);
        if (LineaBorrable(l)) Icono(s, 227, 30, 557, y + 1);
      });
      y += kPaso;
      continue;
    }
    LineaLegible(l) = 1;
    QString texto = TituloPartida.trimmed();
    if (NumeroPartida != 0) texto += QStringLiteral("  Partida: %1").arg(NumeroPartida);
    if (NumeroMesa != 0) texto += QStringLiteral("  Mesa: %1").arg(NumeroMesa);
    TextoLinea(l) = texto;
    LineaContinuable(l) = vb::toBool(PartidaEnCurso && CodigoPartida != CodigoACargar);
    // Where nothing can be written nothing can be deleted either: no line offers it.
    LineaBorrable(l) = vb::toBool(CodigoPartida != CodigoACargar && !DatosSinEscritura);

    // The last hand counts unless it is still being played or has not begun.
    const vb::Integer terminadas = ManosTerminadas(nombre);
    vb::step([terminadas] { HallaClasificacion(terminadas); });
    // A drawn match names nobody.
    vb::Integer ganador = 0;
    vb::step([&] { ganador = GanadorDeLaPartida(terminadas); });
    const vb::Array<vb::Integer>& Puesto = ClasificacionFinal.Puesto;
    const vb::Array<vb::Integer>& Puntos = ClasificacionFinal.Puntos;
    const bool parejas = ModoDeJuego == 1;

    // Start date, on a marked cell for the match that was current and the one it was copied from.
    Color fondo = kBlanco;
    if (CodigoPartida == CodigoActual) fondo = kAmarillo;
    if (CodigoPartida == CodigoOriginal) fondo = kRosa;
    vb::step([&] {
      if (fondo != kBlanco) s.box(17, y, 99, y + 30, fondo, true);
      Escribe(s, 20, y, FormateaFecha(CodigoPartida).left(11), kAzul);
      Escribe(s, 41, y + 15, Hora(CodigoPartida), kAzul);
    });

    // Players.
    vb::step([&] {
      if (parejas) {
        Centra(s, 178, y, Nombre(2) + QStringLiteral(" y ") + Nombre(4), kAzul);
        Centra(s, 178, y + 15, Nombre(3) + QStringLiteral(" y ") + Nombre(1), kAzul);
      } else {
        QString fila = Nombre(Puesto(1)) + QStringLiteral(", ") + Nombre(Puesto(2));
        if (Puesto(3) != 0) fila += QStringLiteral(",");
        Centra(s, 178, y, fila, kAzul);
        QString segunda;
        if (Puesto(3) != 0) {
          segunda = Nombre(Puesto(3));
          if (Puesto(4) != 0) segunda += QStringLiteral(", ") + Nombre(Puesto(4));
        }
        Centra(s, 178, y + 15, segunda, kAzul);
      }
    });

    // End date, or what keeps the match open.
    vb::step([&] {
      if (PartidaImportada && FechaFinPartida.trimmed().isEmpty()) {
        Escribe(s, 273, y, QStringLiteral("Partida"), kRojo);
        Escribe(s, 266, y + 15, QStringLiteral("importada"), kRojo);
      } else if (CodigoPartida == CodigoNuevo && ModificandoPartida) {
        Escribe(s, 259, y, QStringLiteral("Modificando"), kMorado);
        Escribe(s, 273, y + 15, QStringLiteral("partida"), kMorado);
      } else if (!PartidaEnCurso) {
        const QString fin = FormateaFecha(FechaFinPartida);
        Escribe(s, 259, y, fin.left(11), kAzul);
        Escribe(s, 278, y + 15, fin.right(5), kAzul);
      } else {
        Escribe(s, 286, y, QStringLiteral("Sin"), kGris);
        Escribe(s, 266, y + 15, QStringLiteral("finalizar"), kGris);
      }
    });

    // Winners.
    vb::step([&] {
      if (PartidaEnCurso && CodigoPartida == CodigoActual) {
        Escribe(s, 361, y, QStringLiteral("Partida"), kGris);
        Escribe(s, 356, y + 15, QStringLiteral("en juego"), kGris);
      } else if (PartidaEnCurso) {
        Icono(s, 257, 0, 369, y + 1);
      } else if (ganador != 0) {
        // The ranking puts the winner first.
        Centra(s, 381, y, Nombre(Puesto(1)) + (parejas ? QStringLiteral(" y") : QString()), kAzul);
        if (parejas) Centra(s, 381, y + 15, Nombre(Companero(Puesto(1))), kAzul);
      }
    });

    // Result. A match in play names no leader, so its pairs' points follow
    // the rows: pair 1 (seats 2 and 4) over pair 2. The seats of individual
    // play are already written in the order of their points.
    vb::step([&] {
      vb::Integer primera = Puntos(1), otra = Puntos(2);
      if (parejas && PartidaEnCurso) {
        const auto totales = TotalesHastaMano(terminadas);
        primera = totales[1];
        otra = totales[2];
      }
      Centra(s, 466, y, vb::format(primera, QStringLiteral("##0")), kAzul);
      QString segunda;
      if (parejas) {
        segunda = vb::format(otra, QStringLiteral("##0"));
      } else {
        for (int k = 2; k <= 4 && Puesto(k) != 0; ++k) {
          if (k > 2) segunda += QStringLiteral("-");
          segunda += vb::format(Puntos(k), QStringLiteral("##0"));
        }
      }
      Centra(s, 466, y + 15, segunda, kAzul);
    });

    vb::step([&] {
      Icono(s, 257, 30, 517, y + 1);
      if (LineaBorrable(l)) Icono(s, 227, 30, 557, y + 1);
    });
    y += kPaso;
  }
  Mesa().setPointer(0);
}

void historic::HallaLineaPartida(double Y) {
  LineaRaton = 99;
  const double d = Y - 34;
  int linea = static_cast<int>(vb::intFloor(d / kPaso));
  const long long r = static_cast<long long>(vb::roundHalfEven(d)) % kPaso;
  if (r < 3 || r > 30) return;
  if (Y > 450) return;
  if (linea < 0 || PrimeraPartida + linea > Lis_Partidas.listCount() - 1) return;
  LineaRaton = static_cast<vb::Integer>(linea);
}
