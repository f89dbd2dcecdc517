#include "lineas_impresion.h"

namespace {

const QString kSaltoLinea = QStringLiteral("\r\n");

// Whether the two characters after position pos (1-based) are a line break.
bool saltoTras(const QString& t, qsizetype pos) { return t.mid(pos, 2) == kSaltoLinea; }

}  // namespace

QString LineaDesarrollo(const QString& Nombre, vb::Integer Lado, vb::Integer ValorA, vb::Integer ValorB,
                        vb::Boolean Pensada) {
  // Right-aligned in nine characters; a longer name shows whole.
  QString linea = Nombre.rightJustified(9, QLatin1Char(' ')) + QStringLiteral("  ");
  if (Lado == 9) return linea + QStringLiteral("Pasa     ");
  if (Lado == 8) return linea + QStringLiteral("Roba     ");
  linea += QString::number(ValorA) + QLatin1Char('/') + QString::number(ValorB) + QStringLiteral("    ");
  return linea + (Pensada ? QStringLiteral("Si") : QStringLiteral("No"));
}

QStringList LineasAnalisis(const QString& Texto, int Ancho) {
  // Positions are 1-based: the line runs from inicio to pos.
  const qsizetype largo = Texto.size();
  QStringList trozos;
  qsizetype inicio = 1;
  qsizetype pos = 0;
  do {
    if (saltoTras(Texto, pos) || pos - inicio + 1 == Ancho || pos == largo) {
      if (!saltoTras(Texto, pos) && pos < largo) {
        // Back to the last blank of the line; a line without one is broken where it is.
        qsizetype p = pos;
        while (p >= inicio && Texto[p - 1] != QLatin1Char(' ')) --p;
        if (p >= inicio) pos = p;
      }
      trozos << Texto.mid(inicio - 1, pos - inicio + 1);
      if (saltoTras(Texto, pos)) pos += 2;
      inicio = pos + 1;
    }
    ++pos;
  } while (pos <= largo);

  // A piece may still hold line breaks (an empty paragraph after another
  // break): each prints on a line of its own.
  QStringList lineas;
  for (const QString& t : trozos) {
    QString limpio = t;
    limpio.replace(kSaltoLinea, QStringLiteral("\n"));
    limpio.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lineas << limpio.split(QLatin1Char('\n'));
  }
  return lineas;
}
