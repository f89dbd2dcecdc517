#pragma once
// The grammar every wording of the tutor's prose leans on: the article a
// face's name takes and the words that agree with it, a tile and a double as
// the prose names them, the contractions "al" and "del", and clauses joined
// as Spanish joins them. The wordings call these instead of spelling the
// forms out, so a tile, a double or a list reads the same everywhere.

#include <QString>
#include <QStringList>

namespace gramatica {

enum class Genero { Masculino, Femenino };

// The gender of a face's name: "la blanca", "el seis". Raises vb::Error for a
// face outside 0..6.
Genero GeneroCara(int Cara);

// The word of Femenino or Masculino that agrees with the face's name.
QString Concuerda(int Cara, const QString& Femenino, const QString& Masculino);

// The article of a face's name ("la " or "el "), with its blank.
QString Articulo(int Cara);

// A tile in digits with its one article, the same everywhere: "el 5/4"
// (the number it is read as), "el 6/6" for a double as well.
QString Ficha(int CaraA, int CaraB);
QString Ficha(int NumeroFicha);

// A double by its name: "el seis doble", "la blanca doble"; without the
// article: "seis doble", "blanca doble".
QString Doble(int Cara);
QString DobleSinArticulo(int Cara);

// "a el" and "de el" made "al" and "del" wherever a value brought its
// article after a preposition of the wording; "a él" (the pronoun) and a
// capital "El" that begins a name stay as they are.
QString Contrae(QString Texto);

// Clauses or names joined as a list: "a", "a y b", "a, b y c". The "y" is
// "e" before a word that starts with the sound i ("Ana e Íñigo"), the "o" is
// "u" before the sound o.
QString Enumera(const QStringList& Partes, const QString& Conjuncion = QStringLiteral("y"));

// The conjunction "y" or "o" as it is written before Siguiente.
QString Conjuncion(const QString& Conjuncion, const QString& Siguiente);

// Every " y " and " o " of Texto written as the word after it asks ("y
// Íñigo" reads "e Íñigo"); a value filled after a wording's "y" is only known
// once the sentence is whole.
QString AjustaConjunciones(QString Texto);

}  // namespace gramatica
