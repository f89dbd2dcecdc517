#pragma once
// Names and titles are stored padded with blanks; they are drawn without
// the blanks at either end (other white space is kept).

#include <QString>

inline QString QuitaBlancos(const QString& s) {
  qsizetype i = 0, j = s.size();
  while (i < j && s.at(i) == QLatin1Char(' ')) ++i;
  while (j > i && s.at(j - 1) == QLatin1Char(' ')) --j;
  return s.mid(i, j - i);
}
