#pragma once
// Game codes: twelve digits "yyyymmddhhmm" of the local clock that name a
// match and its file, the readable date of a code, and a centred match title.

#include <QDateTime>
#include <QString>

inline const QString CodigoSinPartida = QStringLiteral("000000000000");
inline const QString CodigoPartidaRed = QStringLiteral("888888888888");

// The first code, from the present minute on, that no match holds: no file,
// no records a failed save left, nor the network match of the work file or
// the one a lost connection left in memory.
QString HallaCodigoPartida();
// The same search from the minute of `Desde` (local wall-clock time).
QString HallaCodigoPartida(const QDateTime& Desde);

// "14 Ago 2008 15:30" for a code that is a valid date and time; 17 blanks otherwise.
QString FormateaFecha(const QString& Codigo);

// The trimmed title in parentheses, centred in 47 columns; empty for a blank title.
QString CentraTitulo(const QString& Titulo);

// Exactly twelve ASCII digits.
bool EsCodigoDeDoceCifras(const QString& Codigo);
// Twelve digits that make an existing date with hours 0..23 and minutes 0..59.
bool EsCodigoFecha(const QString& Codigo);
// What may name a match file: a code that is a date, or one of the two reserved codes.
bool EsCodigoPartidaValido(const QString& Codigo);
// CarpetaDatos & Codigo & ".ddt" for a valid code; an empty text for anything else.
QString RutaFicheroPartida(const QString& Codigo);
