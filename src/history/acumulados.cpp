/*
 * Turns match and history data into fixed-width text lines whose plain string order is the order
 * shown. Zero-padded columns make text order follow numeric order, and a leading kind digit
 * separates seats or players from pairs. TablaTotales accumulates finished matches by name, with
 * SumaPartida reading each hand through LeeResultado. PaginaTotales sorts and pages the lines that
 * LineaTotal builds.
 */
#include "acumulados.h"

#include <algorithm>
#include <cmath>

#include "game_state.h"
#include "lists.h"
#include "totals.h"

namespace {

// A value as its column shows it: at most the largest the digits hold.
QString Columna(double valor, int digitos) {
  // The value is clamped to 0..10^digitos-1 and zero-padded: with 5 digits, 123456 shows as 99999
  // and -3 as 00000.
  const double mayor = std::pow(10.0, digitos) - 1;
  if (valor > mayor) valor = mayor;
  if (valor < 0) valor = 0;
  return vb::zeroPad(static_cast<long long>(valor), digitos);
}

// Half away from zero, as a number pattern shows a fraction.
vb::Long RedondeoVisible(float v) { return static_cast<vb::Long>(std::round(static_cast<double>(v))); }

}  // namespace

vb::Long ValorColumnaParcial(const EstadisticaPartida& e, int Columna) {
  switch (Columna) {
    case 1: return e.ManosGanadas;
    case 2: return e.TantosGanados;
    case 3: return e.PuntosReparto;
    case 4: return e.DoblesReparto;
    case 5: return e.FichasSinJugar;
    case 6: return e.PuntosSinJugar;
    case 7: return e.DoblesSinJugar;
    case 8: return e.PasesPropina;
    case 9: return e.PasesRecibe;
    case 10: return e.CierresTotales;
    case 11: return e.CierresGana;
    case 12: return e.CierresEmpata;
    case 13: return e.CierresPierde;
    // The rating is the only fractional column; 2.5 shows as 3.
    case 14: return RedondeoVisible(e.Valoracion);
    default: return 0;
  }
}

QString LineaParcial(const EstadisticaPartida& e, int Registro, int ColumnaOrden) {
  // The key of the rating is rounded to the even integer, the shown value away from zero.
  const double clave = ColumnaOrden == 14 ? vb::roundHalfEven(e.Valoracion)
                                          : static_cast<double>(ValorColumnaParcial(e, ColumnaOrden));
  // Records 5 and 6 are pairs, of kind 1, and records 0 to 4 are of kind 2. The line is 1 + 5 + 1
  // + 70 characters long, with the record number taking one digit.
  QString linea = Registro >= 5 ? QStringLiteral("1") : QStringLiteral("2");
  linea += Columna(clave, 5);
  linea += QString::number(Registro);
  for (int c = 1; c <= 14; ++c) linea += Columna(ValorColumnaParcial(e, c), 5);
  return linea;
}

float ValoracionAsiento(const EstadisticaPartida& e, vb::Long TotalManos, vb::Long SumaPropina,
                        vb::Long SumaRecibe) {
  // The running total is an integer. Terms 2.5 and then 0.5 give 2 (2.5 rounds to even) and then 2
  // again (2.5 again), where adding them first would give 3.
  long long V = 0;
  // The four terms on dealt tiles and won hands always count in the divisor, even when a zero
  // denominator skips them. The last three count only when they are present.
  int n = 4;
  // Each term is a Single added to the integer total and rounded there, so
  // the rounding of a term depends on the total before it.
  const auto suma = [&](double termino) {
    const float t = static_cast<float>(termino);
    V = static_cast<long long>(vb::roundHalfEven(static_cast<float>(static_cast<float>(V) + t)));
  };
  if (e.ManosGanadas != 0) suma(static_cast<double>(e.TantosGanados) / e.ManosGanadas / 1.29);
  // Points and doubles dealt, less those left unplayed, per hand, and never below 0.
  if (TotalManos != 0) suma(std::max(0.0, (e.PuntosReparto - e.PuntosSinJugar) / (0.69 * TotalManos)));
  if (TotalManos != 0) suma(std::max(0.0, (e.DoblesReparto - e.DoblesSinJugar) / (0.07 * TotalManos)));
  if (e.FichasReparto != 0)
    suma(static_cast<double>(e.FichasReparto - e.FichasSinJugar) / e.FichasReparto * 100);
  if (SumaPropina > 0) {
    suma(static_cast<double>(e.PasesPropina) / SumaPropina * 100);
    ++n;
  }
  if (SumaRecibe > 0) {
    // Passes received score in reverse: a seat that received none gets 100.
    suma(100 - static_cast<double>(e.PasesRecibe) / SumaRecibe * 100);
    ++n;
  }
  if (e.CierresTotales > 0) {
    suma(static_cast<double>(e.CierresGana) / e.CierresTotales * 100);
    ++n;
  }
  return static_cast<float>(V) / static_cast<float>(n);
}

TotalJugador& TablaTotales::Entrada(const QString& a, const QString& b) {
  // Stored names are cut to nine characters: the lookup compares the same cut.
  const QString x = vb::fixedText(a.trimmed(), 9).trimmed();
  const QString y = vb::fixedText(b.trimmed(), 9).trimmed();
  for (size_t i = 1; i < entradas_.size(); ++i) {
    const QString n1 = entradas_[i].Nombre1.trimmed(), n2 = entradas_[i].Nombre2.trimmed();
    // Either order matches, so looking up the pair (b, a) finds the entry of (a, b).
    if ((n1 == x && n2 == y) || (n1 == y && n2 == x)) return entradas_[i];
  }
  TotalJugador t;
  t.Nombre1 = vb::fixedText(a, 9);
  t.Nombre2 = vb::fixedText(b, 9);
  // The returned reference points into the vector, and a later call that appends may move the
  // entries, so each use fetches it again.
  entradas_.push_back(t);
  return entradas_.back();
}

void TablaTotales::SumaPartida(vb::Integer Manos) {
  const bool parejas = ModoDeJuego == 1;
  long long manos[5] = {0, 0, 0, 0, 0}, tantos[5] = {0, 0, 0, 0, 0};
  for (int h = 1; h <= Manos && h <= kMaximoManos; ++h) {
    const LecturaResultado R = LeeResultado(ResumenesManos(h));
    if (!parejas) {
      // In the individual mode a hand nobody won goes to slot 0, which is never written out.
      manos[R.Lado] += 1;
      tantos[R.Lado] += R.Puntos;
    } else if (R.Lado != 0) {
      // Pair 1 is seats 2 and 4, and pair 2 is seats 3 and 1; both seats get the hand. For
      // example, pair 1 winning 3 hands for 50 points gives seats 2 and 4 three hands and 50
      // points each.
      const int a = R.Lado == 1 ? 2 : 3, b = R.Lado == 1 ? 4 : 1;
      for (int s : {a, b}) {
        manos[s] += 1;
        tantos[s] += R.Puntos;
      }
    }
  }
  const auto nombre = [](int s) { return NombresJugadores(s); };
  // Sums are kept in 64 bits and clipped to the 32-bit maximum when stored.
  const auto cap = [](long long v) { return static_cast<vb::Long>(std::min<long long>(v, 2147483647LL)); };
  // A drawn match is won by nobody.
  const vb::Integer ganador = GanadorDeLaPartida(Manos);
  if (!parejas) {
    if (ganador != 0) Entrada(nombre(ganador)).PartidasGanadas += 1;
  } else if (ganador != 0) {
    const bool uno = ganador == 1;
    Entrada(nombre(uno ? 2 : 1)).PartidasGanadas += 1;
    Entrada(nombre(uno ? 4 : 3)).PartidasGanadas += 1;
  }
  for (int s = 1; s <= 4; ++s) {
    // Seat entries are made only for seats that have something to add.
    if (manos[s] != 0) {
      TotalJugador& t = Entrada(nombre(s));
      t.ManosGanadas = cap(t.ManosGanadas + manos[s]);
    }
    if (tantos[s] != 0) {
      TotalJugador& t = Entrada(nombre(s));
      t.TantosGanados = cap(t.TantosGanados + tantos[s]);
    }
  }
  if (parejas) {
    if (ganador == 1)
      Entrada(nombre(2), nombre(4)).PartidasPareja += 1;
    else if (ganador == 2)
      Entrada(nombre(3), nombre(1)).PartidasPareja += 1;
    // Seat 2's counts equal pair 1's, and seat 3's equal pair 2's. Both pair entries are made in
    // every pair-mode match, even with zero hands.
    TotalJugador& p1 = Entrada(nombre(2), nombre(4));
    p1.ManosPareja = cap(p1.ManosPareja + manos[2]);
    p1.TantosPareja = cap(p1.TantosPareja + tantos[2]);
    TotalJugador& p2 = Entrada(nombre(3), nombre(1));
    p2.ManosPareja = cap(p2.ManosPareja + manos[3]);
    p2.TantosPareja = cap(p2.TantosPareja + tantos[3]);
  }
}

QString LineaTotal(const TotalJugador& t, int ColumnaOrden) {
  const bool jugador = t.Nombre1.trimmed().isEmpty() || t.Nombre2.trimmed().isEmpty();
  double clave = 0;
  switch (ColumnaOrden) {
    // Columns beyond 3 leave the key at 0, so the order then falls to the names.
    case 1: clave = jugador ? t.PartidasGanadas : t.PartidasPareja; break;
    case 2: clave = jugador ? t.ManosGanadas : t.ManosPareja; break;
    case 3: clave = jugador ? t.TantosGanados : t.TantosPareja; break;
    default: break;
  }
  QString linea = jugador ? QStringLiteral("2") : QStringLiteral("1");
  linea += Columna(clave, 6);
  linea += vb::fixedText(t.Nombre1, 9) + vb::fixedText(t.Nombre2, 9);
  for (vb::Long v : {t.PartidasGanadas, t.ManosGanadas, t.TantosGanados, t.PartidasPareja, t.ManosPareja,
                     t.TantosPareja})
    linea += Columna(v, 6);
  return linea;
}

QStringList PaginaTotales(const TablaTotales& Tabla, int ColumnaOrden, int LineasPagina) {
  // Ascending text without regard to case, read from the end: the highest key
  // first, pairs ("1") after players ("2").
  platform::ListBox trabajo(true);
  for (int i = 1; i <= Tabla.Cuantas(); ++i) trabajo.addItem(LineaTotal(Tabla(i), ColumnaOrden));
  QStringList acumu;
  int n = 0;
  QChar tipo = trabajo.listCount() > 0 ? trabajo.list(trabajo.listCount() - 1).at(0) : QChar();
  for (int i = trabajo.listCount() - 1; i >= 0; --i) {
    const QString linea = trabajo.list(i);
    if (linea.at(0) != tipo) {
      tipo = linea.at(0);
      // Blank lines are added until the page holds LineasPagina lines. With 15 per page and 7
      // player lines, 8 blanks are added and the first pair line opens a new page.
      while (n > 0 && n < LineasPagina) {
        acumu << QStringLiteral(" ");
        ++n;
      }
    }
    acumu << linea;
    if (++n > LineasPagina) n = 1;
  }
  return acumu;
}
