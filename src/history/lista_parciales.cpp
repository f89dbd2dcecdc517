// The accumulated data of the opened match: per seat and pair, hands and
// points won, what was dealt and left unplayed, who made others draw or
// pass, who closed the hands, and a rating; two pages of seven columns.

#include <QLocale>

#include <algorithm>

#include "codes.h"
#include "escritura.h"
#include "fin_mano.h"
#include "game_state.h"
#include "hand_record.h"
#include "historic.h"
#include "mesa.h"
#include "records_state.h"
#include "totals.h"

namespace {

using platform::Color;
using historia::Ancho;
using historia::Escribe;
using historia::Sigue;
using platform::rgb;

constexpr Color kNegro = 0;
constexpr Color kAzul = rgb(0, 0, 255);
constexpr Color kRojo = rgb(255, 0, 0);
constexpr Color kGris = rgb(128, 128, 128);
constexpr Color kPlata = rgb(192, 192, 192);
constexpr Color kVerde = rgb(0, 128, 0);
constexpr Color kMagenta = rgb(255, 0, 255);
constexpr Color kBlanco = rgb(255, 255, 255);
constexpr Color kPulsado = rgb(240, 240, 240);

constexpr int kIzquierda = 38, kAnchoTabla = 533, kArriba = 220, kAltoCabecera = 35;
// The seven value columns of 56 run from 179 to 179 + 392 = 571, which is the table's right edge,
// 38 + 533.
constexpr int kPrimeraColumna = kIzquierda + 141, kAnchoColumna = 56, kAltoFila = 25;

// Numbers with a fraction take the user's decimal separator.
QString ConDecimales(double valor, const QString& patron) {
  QString t = vb::format(valor, patron);
  // For example, a value formatted as "3.50" becomes "3,50" under a locale whose decimal separator
  // is a comma.
  return t.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

}  // namespace

void historic::CargaParciales() {
  // Rows 1 to 4 are the seats and 5 and 6 the pairs. Row 0 collects what has no seat: a hand with
  // no winner outside pairs, or a pass before any tile set the ends.
  for (int r = 0; r <= 6; ++r) EstadisticasPartida(r) = EstadisticaPartida{};
  // The last hand counts unless it is still being played or has not begun; a
  // hand whose record cannot be read is left out whole, and nothing of the
  // hand read before it is counted again.
  vb::Integer contadas = NumeroMano;
  // For example, with NumeroMano 6 and hand 6 unreadable, still in play or not begun, only hands 1
  // to 5 are counted.
  if (NumeroMano >= 1 && (!LeeManoAbierta(NumeroMano) || ManoEnCurso || ManoSinEmpezar()))
    contadas = static_cast<vb::Integer>(NumeroMano - 1);
  TotalManos = 0;
  TotalJugadas = 0;
  MayorTantos = 0;
  ManoMayorTantos = 0;
  MenorTantos = 999;
  ManoMenorTantos = 0;
  const bool parejas = ModoDeJuego == 1;

  for (int h = 1; h <= contadas; ++h) {
    // An unreadable hand adds nothing, not even to TotalManos, so the average covers only the
    // hands read.
    if (!LeeManoAbierta(static_cast<vb::Integer>(h))) continue;
    ++TotalManos;
    const LecturaResultado R = LeeResultado(ResumenesManos(h));
    vb::step([&] {
      if (!parejas) {
        // Outside pairs, a hand with no winner (Lado 0) lands in row 0, which is never listed.
        EstadisticaPartida& e = EstadisticasPartida(R.Lado);
        e.ManosGanadas += 1;
        e.TantosGanados += R.Puntos;
      } else if (R.Lado != 0) {
        // Pair 1 credits seats 2 and 4 and row 5; pair 2 credits seats 3 and 1 and row 6, which
        // matches the pair names drawn in ListaParciales.
        const int a = R.Lado == 1 ? 2 : 3, b = R.Lado == 1 ? 4 : 1;
        for (int r : {a, b, R.Lado + 4}) {
          EstadisticasPartida(r).ManosGanadas += 1;
          EstadisticasPartida(r).TantosGanados += R.Puntos;
        }
      }
    });
    // The strict comparison keeps the earliest hand on a tie.
    if (R.Puntos > MayorTantos) {
      MayorTantos = R.Puntos;
      ManoMayorTantos = h;
    }
    // Hands of zero points are left out of the minimum. If none scored, MenorTantos stays 999 and
    // its hand stays 0.
    if (R.Puntos < MenorTantos && R.Puntos > 0) {
      MenorTantos = R.Puntos;
      ManoMenorTantos = h;
    }
    TotalJugadas += NumeroJugada;

    for (int s = 1; s <= 4; ++s) {
      // Only active seats are counted.
      if (EstadoDelJugador(s) != 1) continue;
      for (int k = 1; k <= HuecosMano(s); ++k) {
        vb::step([&] {
          EstadisticaPartida& e = EstadisticasPartida(s);
          const vb::Integer A = Manos(s, k, 1), B = Manos(s, k, 2);
          // The third field is 0 for a tile still in hand when the record was saved.
          const bool enMano = Manos(s, k, 3) == 0;
          // A double counts both among the doubles and among all the dealt tiles.
          if (A == B) {
            e.DoblesReparto += 1;
            if (enMano) e.DoblesSinJugar += 1;
          }
          e.FichasReparto += 1;
          e.PuntosReparto += A + B;
          if (enMano) {
            e.FichasSinJugar += 1;
            e.PuntosSinJugar += A + B;
          }
        });
      }
    }

    // The close is charged to the seat the hand's end named as its closer.
    if (FinalMano != 0) {
      vb::step([&] {
        const vb::Integer cerro = JugadorQueCerro();
        if (cerro == 0) return;
        EstadisticaPartida& e = EstadisticasPartida(cerro);
        e.CierresTotales += 1;
        // A FinalMano of 1, 2 or 3 adds to the close's win, draw or loss count respectively.
        if (FinalMano == 1) e.CierresGana += 1;
        if (FinalMano == 2) e.CierresEmpata += 1;
        if (FinalMano == 3) e.CierresPierde += 1;
      });
    }

    // Draws and passes are charged to the seat that set the ends; a double
    // after the first play leaves the ends as they were.
    vb::Integer pone = 0;
    for (int j = 1; j <= NumeroJugada; ++j) {
      vb::step([&] {
        const Jugada& J = Jugadas(j);
        if (J.Lado == 1 || J.Lado == 2) {
          if (J.NoDoble || j == 1) pone = J.Jugador;
        } else if (J.Lado == 8 || J.Lado == 9) {
          // For example, if seat 2 plays a non-double and seat 3 then passes, seat 2 gets a
          // PasesPropina and seat 3 a PasesRecibe.
          EstadisticasPartida(pone).PasesPropina += 1;
          EstadisticasPartida(J.Jugador).PasesRecibe += 1;
        }
      });
    }
  }

  // Hands and points won already reached the pair rows as each hand was read, so this sum leaves
  // them out.
  if (parejas) {
    for (int s = 1; s <= 4; ++s) {
      const EstadisticaPartida& e = EstadisticasPartida(s);
      EstadisticaPartida& p = EstadisticasPartida(ParejaJugador(s) + 4);
      p.DoblesReparto += e.DoblesReparto;
      p.DoblesSinJugar += e.DoblesSinJugar;
      p.PuntosReparto += e.PuntosReparto;
      p.FichasSinJugar += e.FichasSinJugar;
      p.PuntosSinJugar += e.PuntosSinJugar;
      p.CierresTotales += e.CierresTotales;
      p.CierresGana += e.CierresGana;
      p.CierresEmpata += e.CierresEmpata;
      p.CierresPierde += e.CierresPierde;
      p.PasesPropina += e.PasesPropina;
      p.PasesRecibe += e.PasesRecibe;
    }
  }

  // Only the active seats' passes enter the totals that each seat's rating is weighed against.
  vb::Long propina = 0, recibe = 0;
  for (int s = 1; s <= 4; ++s)
    if (EstadoDelJugador(s) == 1) {
      propina += EstadisticasPartida(s).PasesPropina;
      recibe += EstadisticasPartida(s).PasesRecibe;
    }
  for (int s = 1; s <= 4; ++s)
    if (EstadoDelJugador(s) == 1)
      EstadisticasPartida(s).Valoracion = ValoracionAsiento(EstadisticasPartida(s), TotalManos, propina, recibe);
  // A pair's rating is the mean of its two seats' ratings, so it is not computed from the pair's
  // own sums.
  EstadisticasPartida(5).Valoracion = (EstadisticasPartida(2).Valoracion + EstadisticasPartida(4).Valoracion) / 2;
  EstadisticasPartida(6).Valoracion = (EstadisticasPartida(3).Valoracion + EstadisticasPartida(1).Valoracion) / 2;

  Lis_Trabajo.clear();
  for (int r = 1; r <= 6; ++r) {
    // Seats whose state is 2 get no line. Both pair rows are always added, even outside pairs.
    if (r <= 4 && EstadoDelJugador(r) == 2) continue;
    vb::step([&] { Lis_Trabajo.addItem(LineaParcial(EstadisticasPartida(r), r, ColumnaOrden)); });
  }
}

void historic::ListaParciales() {
  VistaParciales = vb::True;
  Pic_BotSalir.setToolTip(QStringLiteral("Salir de Acumulados de la partida actual"));
  Pic_BotAyuda.setToolTip(QStringLiteral("Ayuda sobre Acumulados de la partida actual"));
  ContextoAyuda = 2175;
  Txt_Titulo.setVisible(false);
  Pic_Informa.setVisible(false);
  Pic_BotHisTt.setVisible(false);

  platform::Surface& s = Pic_Dat.surface();
  const int W = Pic_Dat.width(), H = Pic_Dat.height();
  s.fontTransparent = true;
  vb::step([&] { s.box(15, 5, W - 5, H, kBlanco, true); });

  // Heading: the start date and the title, in bold red.
  vb::step([&] {
    s.box(126, 35, 126 + 355, 35 + 55, kNegro, false);
    Escribe(s, 136, 45, QStringLiteral("Datos acumulados de la partida "), kNegro);
    s.font.bold = true;
    Sigue(s, FormateaFecha(CodigoPartida), kRojo);
    const QString titulo = TituloPartida.trimmed();
    Escribe(s, 305 - static_cast<double>(Ancho(s, titulo) / 2), 65, titulo, kRojo);
  });
  s.font.bold = false;

  // Summary.
  const auto frase = [](vb::Long mano, vb::Long tantos) {
    QString t = QStringLiteral("La mano %1 con ").arg(mano) + vb::format(tantos, QStringLiteral("##0")) +
                QStringLiteral(" puntos");
    if (SistemaDeAnotacion == 1)
      t += QStringLiteral(" (%1 decenas)").arg(CalculaDecenas(vb::fit16(std::min<vb::Long>(tantos, 32767))));
    return t;
  };
  vb::step([&] {
    Escribe(s, 68, 120, QStringLiteral("Total manos:       Total jugadas:       Promedio jugadas/mano:"), kNegro);
    Escribe(s, 157, 120, vb::format(TotalManos, QStringLiteral("##0")), kAzul);
    Escribe(s, 304, 120, vb::format(TotalJugadas, QStringLiteral("##0")), kAzul);
    // With no hands counted, the average is left blank instead of dividing by zero; for example,
    // 83 plays in 10 hands show 8.30.
    if (TotalManos != 0)
      Escribe(s, 508, 120, ConDecimales(static_cast<double>(TotalJugadas) / TotalManos, QStringLiteral("##0.00")),
              kAzul);
  });
  vb::step([&] {
    Escribe(s, 68, 145, QStringLiteral("Mayor número de tantos: "), kNegro);
    Sigue(s, frase(ManoMayorTantos, MayorTantos), kAzul);
  });
  vb::step([&] {
    Escribe(s, 68, 170, QStringLiteral("Menor número de tantos: "), kNegro);
    Sigue(s, frase(ManoMenorTantos, MenorTantos), kAzul);
  });

  // The table.
  const bool parejas = ModoDeJuego == 1;
  // Pairs take six rows of 25 plus the 5-pixel band, which makes 155; otherwise four rows make
  // 100.
  const int h = kAltoCabecera + (parejas ? 155 : 100);
  OrigenColumnasX = kPrimeraColumna;
  OrigenColumnasY = kArriba;
  AltoColumnas = kAltoCabecera;
  AnchoColumna = kAnchoColumna;
  vb::step([&] {
    s.box(kIzquierda, kArriba, kIzquierda + kAnchoTabla, kArriba + h, kGris, false);
    s.line(kIzquierda, kArriba + kAltoCabecera, kIzquierda + kAnchoTabla, kArriba + kAltoCabecera, kGris);
    for (int k = 0; k <= 6; ++k)
      s.line(kPrimeraColumna + kAnchoColumna * k, kArriba, kPrimeraColumna + kAnchoColumna * k, kArriba + h, kGris);
  });
  // Page 1 shows columns 1 to 7 and page 2 columns 8 to 14. The sort column is marked only when it
  // is on the page shown.
  const int primera = 7 * (PaginaParciales - 1) + 1;
  if (ColumnaOrden >= primera && ColumnaOrden <= primera + 6) {
    vb::step([&] {
      // For example, ColumnaOrden 10 on page 2 gives c 3 and x = 179 + 1 + 112 = 292.
      const int c = ColumnaOrden - primera + 1;
      const int x = kPrimeraColumna + 1 + kAnchoColumna * (c - 1), y = kArriba + 1;
      s.box(x, y, x + 54, y + 33, kPulsado, true);
      s.box(x, y, x + 54, y + 33, kBlanco, false);
      s.line(x, y, x + 54, y, kNegro);
      s.line(x, y, x, y + 33, kNegro);
    });
  }
  vb::step([&] {
    if (PaginaParciales == 2) {
      Escribe(s, 71, 223, QStringLiteral("                 Pases   Pases  Cierres Cierres Cierres Cierres Valora-"),
              kNegro);
      Escribe(s, 71, 236, QStringLiteral("Jugadores       propina  recibe totales   gana   empata  pierde   ción"),
              kNegro);
    } else {
      Escribe(s, 71, 223, QStringLiteral("                 Manos   Tantos  Puntos  Dobles  Fichas  Puntos  Dobles"),
              kNegro);
      Escribe(s, 71, 236, QStringLiteral("Jugadores       ganadas ganados reparto reparto s/jugar s/jugar s/jugar"),
              kNegro);
    }
  });

  // The rows, from the end of the sorted lines: seats first, then pairs.
  int y = kArriba + kAltoCabecera;
  int filas = 0;
  // The lines are read from the end: six in pairs and four otherwise. Empty ones are skipped, so
  // fewer active seats give fewer rows.
  for (int i = 5; i >= (parejas ? 0 : 2); --i) {
    const QString L = Lis_Trabajo.list(i);
    if (L.trimmed().isEmpty()) continue;
    vb::step([&] {
      // The seventh character of a line is its row number, and a first character of '2' marks a
      // seat line rather than a pair line.
      const int registro = L.mid(6, 1).toInt();
      const Color color = !parejas ? kVerde : (registro == 1 || registro == 3 || registro == 6) ? kVerde : kMagenta;
      QString nombre;
      if (L.at(0) == QLatin1Char('2'))
        nombre = NombresJugadores(registro);
      else if (registro == 5)
        nombre = NombresJugadores(2).trimmed() + QStringLiteral("/") + NombresJugadores(4).trimmed();
      else
        nombre = NombresJugadores(3).trimmed() + QStringLiteral("/") + NombresJugadores(1).trimmed();
      Escribe(s, 42, y + 5, nombre, color);
      for (int c = 1; c <= 7; ++c) {
        // Each value is five characters wide. On page 1 the columns start at 1-based column 8, so
        // c 1 reads mid(7, 5); page 2 starts at 43.
        const int desde = (PaginaParciales == 2 ? 38 : 3) + 5 * c;  // 1-based column
        const QString valor = vb::format(L.mid(desde - 1, 5).toLongLong(), QStringLiteral("####0"));
        // Values are right-aligned 10 pixels short of each column's right edge: 225 for the first
        // column, which spans 179 to 235.
        Escribe(s, 169 + 56 * c - static_cast<double>(Ancho(s, valor)), y + 5, valor, color);
      }
    });
    ++filas;
    y += kAltoFila;
    // In pairs, a silver band after the fourth row separates the seats from the pairs.
    if (parejas && filas == 4) {
      vb::step([&] { s.box(39, y + 1, 39 + 531, y + 6, kPlata, true); });
      y += 5;
    } else {
      vb::step([&] { s.line(39, y, 571, y, kGris); });
    }
  }
}
