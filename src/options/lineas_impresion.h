#pragma once
// The text lines of a printed match, apart from where they land on a page:
// one line of the list of plays, and the analysis text cut to the page.

#include <QString>
#include <QStringList>

#include "vb.h"

// Widest printed line of the analysis text, in characters.
constexpr int kAnchoLineaAnalisis = 95;

// "   Nombre  " then "a/b    ", "Pasa   " or "Roba   ", then "Si", "No" or two
// blanks (a pass or a draw is never weighed).
QString LineaDesarrollo(const QString& Nombre, vb::Integer Lado, vb::Integer ValorA, vb::Integer ValorB,
                        vb::Boolean Pensada);

// The printed lines of an analysis text: a line break always ends a line, and
// a longer paragraph is broken after its last blank at or before column Ancho
// (the blank stays at the end of the line); a run of Ancho characters without
// a blank is broken hard there. An empty text prints one empty line.
QStringList LineasAnalisis(const QString& Texto, int Ancho = kAnchoLineaAnalisis);
