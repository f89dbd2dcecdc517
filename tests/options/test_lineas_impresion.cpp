// The text lines of a print: a line of the list of plays, and the analysis
// text cut into lines of at most 95 characters.

#include <gtest/gtest.h>

#include "lineas_impresion.h"

namespace {

TEST(LineasImpresion, LineaDeCadaJugada) {
  struct Caso { const char* nombre; vb::Integer lado, a, b, pensada; const char* linea; };
  const Caso casos[] = {
      {"Ana", 1, 6, 4, vb::True, "      Ana  6/4    Si"},
      {"Bartolomé", 2, 0, 0, vb::False, "Bartolomé  0/0    No"},
      {"Eva", 9, 9, 9, vb::False, "      Eva  Pasa     "},
      {"Eva", 8, 3, 5, vb::True, "      Eva  Roba     "},
      {"", 1, 2, 5, vb::False, "           2/5    No"},
      {"Maximiliano", 1, 1, 2, vb::True, "Maximiliano  1/2    Si"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(LineaDesarrollo(QString::fromUtf8(c.nombre), c.lado, c.a, c.b, c.pensada), QString::fromUtf8(c.linea))
        << c.nombre << " " << c.lado;
}

TEST(LineasImpresion, ElAnalisisSeCortaEnLineas) {
  const QString p95 = QString(60, 'a') + ' ' + QString(40, 'b');  // 101: the blank at 61
  const QString exacta = QString(94, 'c') + ' ' + QString(10, 'd');  // the blank at 95 itself
  const QString sinBlancos = QString(200, 'x');
  struct Caso { const char* nombre; QString texto; QStringList lineas; };
  const Caso casos[] = {
      {"vacio", "", {""}},
      {"corta", "Hola", {"Hola"}},
      {"salto", "Uno\r\nDos", {"Uno", "Dos"}},
      {"empieza con salto", "\r\nDos", {"", "Dos"}},
      {"acaba con salto", "Uno\r\n", {"Uno"}},
      {"parrafo vacio", "Uno\r\n\r\nDos", {"Uno", "", "Dos"}},
      {"ultimo blanco antes de 95", p95, {QString(60, 'a') + ' ', QString(40, 'b')}},
      {"blanco en 95", exacta, {QString(94, 'c') + ' ', QString(10, 'd')}},
      {"noventa y cinco justas", QString(95, 'e'), {QString(95, 'e')}},
      {"sin blancos", sinBlancos, {QString(95, 'x'), QString(95, 'x'), QString(10, 'x')}},
      {"salto tras corte", p95 + "\r\nFin", {QString(60, 'a') + ' ', QString(40, 'b'), "Fin"}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(LineasAnalisis(c.texto), c.lineas) << c.nombre;
    for (const QString& l : LineasAnalisis(c.texto)) EXPECT_LE(l.size(), kAnchoLineaAnalisis) << c.nombre;
  }
  // A narrower page breaks at its own width.
  EXPECT_EQ(LineasAnalisis(QStringLiteral("uno dos tres cuatro"), 10),
            (QStringList{"uno dos ", "tres ", "cuatro"}));
  EXPECT_EQ(LineasAnalisis(QString(25, 'q'), 10), (QStringList{QString(10, 'q'), QString(10, 'q'), QString(5, 'q')}));
}

// Every character of a long text is printed once, in order, whatever the cuts.
TEST(LineasImpresion, NadaSePierdeAlCortar) {
  QString texto;
  for (int i = 0; i < 60; ++i) texto += QStringLiteral("palabra%1 ").arg(i) + (i % 17 == 0 ? "\r\n" : "");
  texto += QString(130, 'z');
  QString junto;
  for (const QString& l : LineasAnalisis(texto)) junto += l;
  QString esperado = texto;
  esperado.remove(QStringLiteral("\r\n"));
  EXPECT_EQ(junto, esperado);
}

}  // namespace
