#pragma once
// What the history window adds up: the statistics of one match per seat and
// pair, and the totals per player and pair over the finished matches, with
// the fixed-column lines that order their rows.
//
// Counters are 32-bit: over long matches and many files 16 bits overflow. A
// value wider than its column shows as the column's largest, so that the
// columns keep their width and the rows their order.

#include <QString>

#include <vector>

#include "vb.h"

// One row of the statistics of a match: records 1..4 the seats, 5 pair 1
// (seats 2 and 4), 6 pair 2 (seats 3 and 1), 0 the hands nobody won.
struct EstadisticaPartida {
  vb::Long ManosGanadas = 0;
  vb::Long TantosGanados = 0;
  vb::Long FichasReparto = 0;
  vb::Long PuntosReparto = 0;
  vb::Long DoblesReparto = 0;
  vb::Long FichasSinJugar = 0;
  vb::Long PuntosSinJugar = 0;
  vb::Long DoblesSinJugar = 0;
  vb::Long PasesPropina = 0;
  vb::Long PasesRecibe = 0;
  vb::Long CierresTotales = 0;
  vb::Long CierresGana = 0;
  vb::Long CierresEmpata = 0;
  vb::Long CierresPierde = 0;
  float Valoracion = 0;
};

// The value of column Columna (1..14) of a row, as shown: the rating rounded
// half away from zero.
vb::Long ValorColumnaParcial(const EstadisticaPartida& e, int Columna);

// The ordering line of record Registro: the kind ("1" pair, "2" seat), the
// sort key of column ColumnaOrden (the rating rounded half to even), the
// record number and the fourteen values, five digits each.
QString LineaParcial(const EstadisticaPartida& e, int Registro, int ColumnaOrden);

// The rating of a seat: seven terms, each added to a running integer total
// rounded half to even, the total divided by the number of terms counted.
float ValoracionAsiento(const EstadisticaPartida& e, vb::Long TotalManos, vb::Long SumaPropina,
                        vb::Long SumaRecibe);

// One entry of the totals over finished matches: a player (Nombre2 blank) or a pair.
struct TotalJugador {
  QString Nombre1;  // 9 characters
  QString Nombre2;  // 9 characters
  vb::Long PartidasGanadas = 0;
  vb::Long ManosGanadas = 0;
  vb::Long TantosGanados = 0;
  vb::Long PartidasPareja = 0;
  vb::Long ManosPareja = 0;
  vb::Long TantosPareja = 0;
};

// The entries of the totals: element 0 unused, as the window numbers them.
class TablaTotales {
 public:
  TablaTotales() : entradas_(1) {}
  // The entry of player a (b blank) or of the pair a and b in either order,
  // made at the end when there is none; names compared trimmed, case included.
  TotalJugador& Entrada(const QString& a, const QString& b = QString());
  // Adds one finished match of the shared header state: its winners (none
  // for a drawn match, GanadorDeLaPartida) and the results of its hands
  // 1..Manos (those that count, ManosTerminadas).
  void SumaPartida(vb::Integer Manos);
  int Cuantas() const { return static_cast<int>(entradas_.size()) - 1; }
  const TotalJugador& operator()(int i) const { return entradas_.at(static_cast<size_t>(i)); }

 private:
  std::vector<TotalJugador> entradas_;
};

// The ordering line of an entry: kind ("2" player, "1" pair), the key of
// column ColumnaOrden (1..3) in six digits, the two names and six values.
QString LineaTotal(const TotalJugador& t, int ColumnaOrden);

// The lines of the totals in the order shown, highest key first, in pages of
// LineasPagina with the players' last page padded by blank lines (" ") so
// that the pairs start on a page of their own.
QStringList PaginaTotales(const TablaTotales& Tabla, int ColumnaOrden, int LineasPagina = 15);
