#pragma once
// Files and network text are Windows-1252, one byte per character.

#include <QByteArray>
#include <QString>

namespace platform {

QString fromCp1252(const QByteArray& bytes);
// Characters outside Windows-1252 become '?'.
QByteArray toCp1252(const QString& text);
bool isCp1252(QChar c);

}  // namespace platform
