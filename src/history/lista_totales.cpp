// The totals over the finished matches of the data folder: matches, hands
// and points won per player and per pair, in pages of fifteen lines, the
// players first and the pairs from a page of their own.

#include "escritura.h"
#include "game_state.h"
#include "historic.h"
#include "identificadores.h"
#include "kit_state.h"
#include "mensajes.h"
#include "mesa.h"
#include "records_state.h"

namespace {

using platform::Color;
using historia::Escribe;
using platform::rgb;

// Lines per page of totals; also the step used to find the first line of the last page.
constexpr int kLineasTotales = 15;
constexpr Color kNegro = 0;
constexpr Color kAzul = rgb(0, 0, 255);
constexpr Color kGranate = rgb(128, 0, 0);
constexpr Color kGris = rgb(128, 128, 128);
constexpr Color kBlanco = rgb(255, 255, 255);
// Fill for the header cell of the column the totals are sorted by.
constexpr Color kPulsado = rgb(240, 240, 240);

// The first data column starts at 82 + 140 = 222, matching the first vertical rule; the three
// columns are 100 wide, and the table ends at 45 + 395 = 440.
constexpr int kIzquierda = 82, kAnchoTabla = 440, kArriba = 45, kAltoCabecera = 20;
constexpr int kPrimeraColumna = kIzquierda + 140, kAnchoColumna = 100, kAltoFila = 25, kAltoTabla = 395;

}  // namespace

// Rebuilds the totals from nothing on every call, reading each saved match's header in turn and
// adding only finished ones. It then replaces Lis_Acumu with the lines PaginaTotales lays out for
// the current ColumnaOrden.
void historic::CargaTotales() {
  TotalesJugadores = TablaTotales();
  for (int i = 0; i < Lis_Partidas.listCount(); ++i) {
    // A file that cannot be read, or that holds another match, adds nothing,
    // and the match read before it is not counted again.
    bool leida = false;
    vb::step([&] { leida = LeeCabeceraLinea(i); });
    if (!leida || PartidaEnCurso) continue;
    const vb::Integer terminadas = ManosTerminadas(Lis_Partidas.list(i));
    vb::step([&] { TotalesJugadores.SumaPartida(terminadas); });
  }
  Lis_Acumu.clear();
  Lis_Trabajo.clear();
  for (const QString& linea : PaginaTotales(TotalesJugadores, ColumnaOrden, kLineasTotales))
    Lis_Acumu.addItem(linea);
}

void historic::ListaTotales() {
  // With no lines, a message is shown and the view flags and buttons are left as they were.
  if (Lis_Acumu.listCount() == 0) {
    vb::step([] {
      MuestraMensaje(QStringLiteral("Histórico de partidas"),
                     QStringLiteral("No se ha encontrado en el Histórico ninguna partida finalizada,  por lo que no se "
                                    "puede mostrar ningún dato de acumulados."),
                     3, kBotonesSalir, 2171);
    });
    return;
  }
  VistaTotales = vb::True;
  // The first line of the last page, e.g. 31 lines gives (30 / 15) * 15 = 30.
  PrimeraLineaTotalesFinal =
      static_cast<vb::Integer>(((Lis_Acumu.listCount() - 1) / kLineasTotales) * kLineasTotales);
  Pic_BotSalir.setToolTip(QStringLiteral("Salir de Acumulados de partidas finalizadas"));
  Pic_BotAyuda.setToolTip(QStringLiteral("Ayuda sobre Acumulados de partidas finalizadas"));
  ContextoAyuda = 2174;
  Pic_BotHisTt.setVisible(false);
  Pic_Informa.setVisible(false);
  // The page's first line decides the layout: a leading '1' marks it as a page of pairs.
  const bool parejas = Lis_Acumu.list(PrimeraLineaTotales).startsWith(QLatin1Char('1'));

  platform::Surface& s = Pic_Dat.surface();
  const int W = Pic_Dat.width(), H = Pic_Dat.height();
  s.fontTransparent = true;
  vb::step([&] { s.box(15, 5, W - 5, H, kBlanco, true); });
  vb::step([&] {
    s.font.bold = true;
    Escribe(s, 195, 16,
            parejas ? QStringLiteral("Datos acumulados por parejas") : QStringLiteral("Datos acumulados por jugadores"),
            kGranate);
  });
  s.font.bold = false;

  // Publishes the header geometry in shared state for code outside this function.
  OrigenColumnasX = kPrimeraColumna;
  OrigenColumnasY = kArriba;
  AltoColumnas = kAltoCabecera;
  AnchoColumna = kAnchoColumna;
  const int abajo = kArriba + kAltoTabla;
  vb::step([&] {
    s.box(kIzquierda, kArriba, kIzquierda + kAnchoTabla, abajo, kGris, false);
    s.line(kIzquierda, kArriba + kAltoCabecera, kIzquierda + kAnchoTabla, kArriba + kAltoCabecera, kGris);
    for (int x : {222, 322, 422}) s.line(x, kArriba, x, abajo, kGris);
    // Rules at 90, 115 … 415 split the area between the header line (65) and the bottom (440) into
    // 15 rows of 25.
    for (int y = 90; y <= 415; y += kAltoFila) s.line(83, y, kIzquierda + kAnchoTabla, y, kGris);
  });
  // Only sort columns 1 to 3 get a highlighted cell, at x = 223 + 100 * (column − 1), with black
  // top and left edges so it looks pressed.
  if (ColumnaOrden >= 1 && ColumnaOrden <= 3) {
    vb::step([&] {
      const int x = kPrimeraColumna + 1 + kAnchoColumna * (ColumnaOrden - 1), y = kArriba + 1;
      s.box(x, y, x + 98, y + 18, kPulsado, true);
      s.box(x, y, x + 98, y + 18, kBlanco, false);
      s.line(x, y, x + 98, y, kNegro);
      s.line(x, y, x, y + 18, kNegro);
    });
  }
  vb::step([&] {
    Escribe(s, 127, 48,
            (parejas ? QStringLiteral("Pareja ") : QStringLiteral("Jugador")) +
                QStringLiteral("          Partidas        Manos        Tantos"),
            kNegro);
  });

  int y = 71;
  for (int i = PrimeraLineaTotales; i <= PrimeraLineaTotales + kLineasTotales - 1; ++i) {
    const QString L = Lis_Acumu.list(i);
    // A blank line does not advance y, so the lines after it move up.
    if (L.trimmed().isEmpty()) continue;
    vb::step([&] {
      // The name is read from characters 8 to 16 of the line; for pairs the second name comes from
      // characters 17 to 25.
      QString nombre = L.mid(7, 9).trimmed();
      if (parejas) nombre += QStringLiteral("/") + L.mid(16, 9).trimmed();
      Escribe(s, parejas ? 87 : 127, y, nombre, kAzul);
      for (int c = 1; c <= 3; ++c) {
        // For example, column 1 of a player line starts at character 26, and of a pair line at 44;
        // each value is six characters long.
        const int desde = (parejas ? 38 : 20) + 6 * c;  // 1-based column
        const QString valor = vb::format(L.mid(desde - 1, 6).toLongLong(), QStringLiteral("#####0"));
        // Right-aligned so each value ends at 291, 391 or 491.
        Escribe(s, 191 + 100 * c - s.textWidth(valor), y, valor, kAzul);
      }
    });
    y += kAltoFila;
  }
}
