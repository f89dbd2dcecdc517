/*
 * Writes and reads the fixed columns of the records. Each writer goes through Pon, which cuts or
 * pads the text to exactly the field's width. Lector turns fields into numbers and keeps only the
 * description of the first field that fails. Refusals of records are shown in the message box, or
 * kept in the innermost living RechazosRetenidos. Lector holds a reference to the record string,
 * so that string must outlive the Lector.
 */
#include "record_fields.h"

#include "records_hooks.h"

namespace registros {
namespace {

QString blancos(int n) { return QString(n, QLatin1Char(' ')); }

void Pon(QString& r, int columna, int ancho, const QString& texto) {
  // A field running past the record throws. On a 3730-character record, column 3728 with width 3
  // fits, but width 4 does not. The replacement is always exactly ancho characters, so the record
  // keeps its length.
  if (columna < 1 || ancho < 1 || columna - 1 + ancho > r.size()) throw vb::Error(vb::kSubscriptOutOfRange);
  r.replace(columna - 1, ancho, (texto.left(ancho) + blancos(ancho)).left(ancho));
}

QString Columnas(int columna, int ancho) {
  if (ancho == 1) return QStringLiteral("Columna %1").arg(columna);
  return QStringLiteral("Columnas %1 a %2").arg(columna).arg(columna + ancho - 1);
}

// A damaged field as it can be shown: control characters as '?'.
QString Visible(const QString& s) {
  QString out = s;
  for (QChar& c : out)
    if (c.category() == QChar::Other_Control) c = QLatin1Char('?');
  return out;
}

}  // namespace

QString RegistroEnBlanco() { return blancos(kLongitudRegistro); }

void EscribeD(QString& Registro, int Columna, int Ancho, long long Valor) {
  // Taking the magnitude in unsigned arithmetic also works for the most negative long long, where
  // plain negation would overflow.
  const unsigned long long magnitud = Valor < 0 ? 0ULL - static_cast<unsigned long long>(Valor)
                                                : static_cast<unsigned long long>(Valor);
  QString cifras = QString::number(magnitud);
  // The sign takes one of the places: padded to all of them, a negative number would lose its last digit.
  const int lugares = Valor < 0 ? Ancho - 1 : Ancho;
  // For Valor -7 and Ancho 3, lugares is 2 and cifras becomes "07", so the field holds "-07".
  if (cifras.size() < lugares) cifras = QString(lugares - cifras.size(), QLatin1Char('0')) + cifras;
  Pon(Registro, Columna, Ancho, (Valor < 0 ? QStringLiteral("-") : QString()) + cifras);
}

void EscribeB(QString& Registro, int Columna, int Ancho, long long Valor) {
  Pon(Registro, Columna, Ancho, QString::number(Valor));
}

void EscribeT(QString& Registro, int Columna, int Ancho, const QString& Texto) {
  Pon(Registro, Columna, Ancho, Texto);
}

QString LimpiaNombre(const QString& Texto) {
  QString s;
  s.reserve(Texto.size());
  // Control characters go first, so blanks they hid at either end are trimmed too.
  for (QChar c : Texto)
    if (c.category() != QChar::Other_Control) s.append(c);
  qsizetype a = 0, b = s.size();
  while (a < b && s[a] == QLatin1Char(' ')) ++a;
  while (b > a && s[b - 1] == QLatin1Char(' ')) --b;
  return s.mid(a, b - a);
}

Lector::Lector(const QString& Registro) : registro_(Registro) {
  // A record of the wrong length is only marked damaged, and reading goes on. Fields past its end
  // come back short, and Lee calls them Invalido.
  if (Registro.size() != kLongitudRegistro)
    Falla(QStringLiteral("El registro tiene %1 caracteres en lugar de %2.").arg(Registro.size()).arg(kLongitudRegistro));
}

void Lector::Falla(const QString& Detalle) {
  // Later failures keep the first description.
  if (!detalle_) detalle_ = Detalle;
}

QString Lector::X(int Columna, int Ancho) const { return registro_.mid(Columna - 1, Ancho); }

Lector::Forma Lector::Lee(int Columna, int Ancho, int& valor) {
  const QString campo = X(Columna, Ancho);
  if (campo.size() != Ancho) return Forma::Invalido;
  qsizetype a = 0, b = campo.size();
  while (a < b && campo[a] == QLatin1Char(' ')) ++a;
  while (b > a && campo[b - 1] == QLatin1Char(' ')) --b;
  // Examples: "   " gives Vacio, " - " gives Signo, "-12 " gives -12, and "1 2" or "+3" give
  // Invalido.
  if (a == b) return Forma::Vacio;
  qsizetype i = a;
  const bool negativo = campo[i] == QLatin1Char('-');
  if (negativo) ++i;
  if (i == b) return Forma::Signo;
  int v = 0;
  for (; i < b; ++i) {
    const QChar c = campo[i];
    if (c < u'0' || c > u'9') return Forma::Invalido;
    v = v * 10 + (c.unicode() - u'0');
  }
  valor = negativo ? -v : v;
  return Forma::Numero;
}

void Lector::NoValido(int Columna, int Ancho) {
  const QString campo = X(Columna, Ancho);
  // A field that is blank is reported as missing. Otherwise its text is quoted with control
  // characters shown as '?'.
  if (campo.trimmed().isEmpty())
    Falla(Columnas(Columna, Ancho) + QStringLiteral(": falta el dato."));
  else
    Falla(Columnas(Columna, Ancho) + QStringLiteral(": el dato no es válido (") + Visible(campo) + QStringLiteral(")."));
}

void Lector::N(int Columna, int Ancho, vb::Integer& v) {
  int valor = 0;
  const Forma f = Lee(Columna, Ancho, valor);
  // A blank field or a lone sign leaves v unchanged and marks nothing.
  if (f == Forma::Numero) v = static_cast<vb::Integer>(valor);
  if (f == Forma::Invalido) NoValido(Columna, Ancho);
}

void Lector::V(int Columna, int Ancho, vb::Integer& v) {
  int valor = 0;
  const Forma f = Lee(Columna, Ancho, valor);
  if (f == Forma::Invalido) {
    NoValido(Columna, Ancho);
    return;
  }
  v = static_cast<vb::Integer>(f == Forma::Numero ? valor : 0);
}

void Lector::L(int Columna, int Ancho, vb::Boolean& v) {
  int valor = 0;
  const Forma f = Lee(Columna, Ancho, valor);
  if (f == Forma::Numero) v = vb::toBool(valor != 0);
  if (f == Forma::Invalido) NoValido(Columna, Ancho);
}

void Lector::Exige(int Columna, int Ancho, vb::Integer& v, const std::function<bool(int)>& valido) {
  int valor = 0;
  // Here a blank field or a lone sign counts as a failure too.
  if (Lee(Columna, Ancho, valor) == Forma::Numero && valido(valor))
    v = static_cast<vb::Integer>(valor);
  else
    NoValido(Columna, Ancho);
}

void Lector::Exige(int Columna, int Ancho, vb::Integer& v, int Minimo, int Maximo) {
  Exige(Columna, Ancho, v, [Minimo, Maximo](int x) { return x >= Minimo && x <= Maximo; });
}

void Lector::ExigeL(int Columna, int Ancho, vb::Boolean& v) {
  int valor = 0;
  if (Lee(Columna, Ancho, valor) == Forma::Numero)
    v = vb::toBool(valor != 0);
  else
    NoValido(Columna, Ancho);
}

bool EsCara(int v) { return v >= 0 && v <= 6; }
// Accepts 0 to 6, and also 9.
bool EsCaraOVacia(int v) { return EsCara(v) || v == 9; }

namespace {
RechazosRetenidos* Retenidos = nullptr;
}

// Instances stack: each one collects while it is the latest alive, and its destructor hands over
// to the one before. They must end in the reverse order of their creation.
RechazosRetenidos::RechazosRetenidos() : anterior_(Retenidos) { Retenidos = this; }
RechazosRetenidos::~RechazosRetenidos() { Retenidos = anterior_; }

void AvisaRegistroRechazado(const QString& Titulo, const QString& Que, const QString& Porque) {
  const QString texto = Que + kSaltoLinea + kSaltoLinea + Porque;
  if (Retenidos) {
    // The refusal is stored with its line count for the caller to show.
    Retenidos->avisos.push_back({Titulo, texto, 4});
    return;
  }
  AvisaUsuario(Titulo, texto, 4, 1);
}

}  // namespace registros
