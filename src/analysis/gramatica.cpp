/*
 * Builds the Spanish forms the prose shares from a face number: the gender comes from
 * redaccion::Cara, with face 0 alone feminine, and articles, tiles and doubles are joined on top
 * of it. Contrae and AjustaConjunciones work on finished text instead, rewriting "a el", "de el",
 * " y " and " o " in place. AjustaConjunciones and Enumera both choose the conjunction through
 * Conjuncion, which reads the first sounds of the next word.
 */
#include "gramatica.h"

#include "redaccion.h"

namespace gramatica {

Genero GeneroCara(int Cara) { return redaccion::Cara(Cara) == 0 ? Genero::Femenino : Genero::Masculino; }

QString Concuerda(int Cara, const QString& Femenino, const QString& Masculino) {
  return GeneroCara(Cara) == Genero::Femenino ? Femenino : Masculino;
}

QString Articulo(int Cara) { return Concuerda(Cara, QStringLiteral("la "), QStringLiteral("el ")); }

QString Ficha(int CaraA, int CaraB) { return QStringLiteral("el ") + redaccion::FichaEnCifras(CaraA, CaraB); }

QString Ficha(int NumeroFicha) { return QStringLiteral("el ") + redaccion::FichaEnCifras(NumeroFicha); }

QString DobleSinArticulo(int Cara) { return redaccion::NombreNumero(Cara) + QStringLiteral(" doble"); }

QString Doble(int Cara) { return Articulo(Cara) + DobleSinArticulo(Cara); }

namespace {

bool EsLetra(QChar c) { return c.isLetter(); }

// Replaces the preposition Prep followed by " el " with Contraida, only where
// Prep stands as a whole word.
void ContraeUna(QString& t, QStringView Prep, QStringView Contraida) {
  const QString buscado = Prep.toString() + QStringLiteral(" el ");
  qsizetype i = t.indexOf(buscado, 0, Qt::CaseInsensitive);
  while (i >= 0) {
    // A letter just before the match means Prep ends another word, so in "casa el" the "a" is not
    // contracted.
    const bool inicio = i == 0 || !EsLetra(t[i - 1]);
    // The article follows in lower case; "El" begins a name.
    const bool articulo = t[i + Prep.size() + 1] == u'e';
    if (inicio && articulo) {
      QString forma = Contraida.toString();
      if (t[i].isUpper()) forma[0] = forma[0].toUpper();
      // Only the first size - 1 characters are replaced, so the blank after "el" stays: "Juega a
      // el seis" becomes "Juega al seis".
      t.replace(i, buscado.size() - 1, forma);
      // The search resumes past the inserted form, while a rejected match moves on by one
      // character.
      i = t.indexOf(buscado, i + forma.size(), Qt::CaseInsensitive);
    } else {
      i = t.indexOf(buscado, i + 1, Qt::CaseInsensitive);
    }
  }
}

// The start of a word as it sounds: lower case, a silent "h" dropped.
QString Comienzo(const QString& Palabra) {
  QString w = Palabra.trimmed().toLower();
  if (w.startsWith(u'h')) w.remove(0, 1);
  return w;
}

bool Es(QChar c, QStringView Letras) { return Letras.contains(c); }

}  // namespace

QString Contrae(QString Texto) {
  ContraeUna(Texto, u"a", u"al");
  ContraeUna(Texto, u"de", u"del");
  return Texto;
}

QString Conjuncion(const QString& Conj, const QString& Siguiente) {
  // Dropping a leading h lets "hielo" be judged by "ie": an i followed by e is a diphthong, so "y"
  // stays.
  const QString w = Comienzo(Siguiente);
  if (w.isEmpty()) return Conj;
  // "e" before the sound i, but "y" before a diphthong ("y hielo").
  if (Conj == u"y" && Es(w[0], u"ií") && !(w.size() > 1 && Es(w[1], u"aeoáéó"))) return QStringLiteral("e");
  if (Conj == u"o" && Es(w[0], u"oó")) return QStringLiteral("u");
  return Conj;
}

QString AjustaConjunciones(QString Texto) {
  for (const QString& conj : {QStringLiteral("y"), QStringLiteral("o")}) {
    const QString buscado = u' ' + conj + u' ';
    for (qsizetype i = Texto.indexOf(buscado); i >= 0; i = Texto.indexOf(buscado, i + 1)) {
      // Three characters are enough for Conjuncion: a silent h and the two letters it examines.
      // "y" to "e" and "o" to "u" keep the length, so later positions stay valid.
      const QString forma = Conjuncion(conj, Texto.mid(i + buscado.size(), 3));
      if (forma != conj) Texto.replace(i + 1, conj.size(), forma);
    }
  }
  return Texto;
}

QString Enumera(const QStringList& Partes, const QString& Conj) {
  if (Partes.isEmpty()) return {};
  if (Partes.size() == 1) return Partes.front();
  const QString ultima = Partes.back();
  return Partes.mid(0, Partes.size() - 1).join(QStringLiteral(", ")) + u' ' + Conjuncion(Conj, ultima) + u' ' + ultima;
}

}  // namespace gramatica
