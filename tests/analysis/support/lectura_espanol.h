#pragma once
// What a Spanish reader stops at in the tutor's prose, wherever the prose
// tests read it: an article not joined to "a" or "de", a blank too many, the
// misspellings once found in the wordings, a tile or a double with a clashing
// article, a word that gives a player a gender, a doubled phrase.

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace prueba {

// The faults of one stretch of prose on one line. The estimate of a close
// ("Nosotros: n  Ellos: m") is a table's line and keeps its two blanks.
inline std::vector<std::string> FaltasDeEspanol(const QString& Texto) {
  std::vector<std::string> faltas;
  QString t = Texto;
  t.replace(QStringLiteral("  Ellos: "), QStringLiteral(" Ellos: "));
  const auto falta = [&](const std::string& que) { faltas.push_back(que); };
  if (t.contains(QStringLiteral("  "))) falta("two blanks");
  if (t.startsWith(u' ') || t.endsWith(u' ')) falta("a blank at an end");
  static const QRegularExpression sinContraer(QStringLiteral("(^|[^\\p{L}])([Aa]|[Dd]e) el "));
  if (sinContraer.match(t).hasMatch()) falta("\"a el\" or \"de el\"");
  for (const char* mal : {"Tambien", "tambien", "pensastes", "estan ", "egún cual", "tu mismo", "substancial",
                          "asímismo", "con los incrementar", "opciones posibles cortarían", "un blanca",
                          "incluido también", "repetir de nuevo", "el blanca", "ningún blanca"})
    if (t.contains(QString::fromUtf8(mal))) falta(std::string("misspelt: ") + mal);
  static const QRegularExpression otraVez(QStringLiteral("vuelve a [^.]*por segunda vez|por segunda vez[^.]*vuelve a"));
  if (otraVez.match(t).hasMatch()) falta("pleonasm: vuelve a ... por segunda vez");
  // One article for a tile in digits ("el 5/4") and for a double's name.
  static const QRegularExpression ficha(QStringLiteral("(^|[^\\p{L}])([Ll]a|[Uu]na|[Ee]sta) [0-6]/[0-6]"));
  if (ficha.match(t).hasMatch()) falta("a tile with a feminine article");
  static const QRegularExpression doble(QStringLiteral("(^|[^\\p{L}])([Ll]a|[Uu]na) (uno|dos|tres|cuatro|cinco|seis) doble"));
  if (doble.match(t).hasMatch()) falta("a double with a feminine article");
  // A player's gender is never assumed: a play or a form may be "obligada", a seat is not.
  static const QRegularExpression genero(QStringLiteral(
      "(^|[^\\p{L}])(obligad[oa]s?|forzad[oa]s?|él mismo|ella misma|sí mism[oa]|tú mism[oa]|ti mism[oa])([^\\p{L}]|$)"));
  for (auto m = genero.globalMatch(t); m.hasNext();) {
    const auto g = m.next();
    const QString antes = t.left(g.capturedStart(2));
    if (antes.endsWith(QStringLiteral("jugada ")) || antes.endsWith(QStringLiteral("forma "))) continue;
    falta("a gender for a player: " + g.captured(2).toStdString());
  }
  static const QRegularExpression conNombre(QStringLiteral("compañer[oa] \\p{Lu}"));
  if (conNombre.match(t).hasMatch()) falta("a gender for a player: \"compañero\" before a name");
  return faltas;
}

// The sentences of a section that appear twice in it word for word.
inline std::vector<std::string> FrasesRepetidas(const QString& Seccion) {
  std::vector<std::string> repetidas;
  QSet<QString> vistas;
  static const QRegularExpression fin(QStringLiteral("(?<=\\.)\\s+"));
  for (const QString& linea : Seccion.split(QStringLiteral("\r\n"))) {
    for (QString frase : linea.split(fin, Qt::SkipEmptyParts)) {
      frase = frase.trimmed();
      // Titles, headers and tables are not sentences.
      if (frase.size() < 20 || !frase.endsWith(u'.') || frase.contains(QStringLiteral("..."))) continue;
      if (vistas.contains(frase)) repetidas.push_back(frase.toStdString());
      vistas.insert(frase);
    }
  }
  return repetidas;
}

}  // namespace prueba
