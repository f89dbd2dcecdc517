/*
 * Splits the bytes a connection sends into frames: a five-letter tag (read without regard to
 * case), a two-digit code, then a data field whose length depends on the code and on which side
 * reads it. LectorTramas keeps what has arrived and gives one whole frame per call to Siguiente;
 * once broken it stays broken until Vacia. CompruebaDatos checks each field before its frame is
 * handed out. LeeJugada and EscribeJugada read and write the five-character play field of code 6.
 */
#include "tramas.h"

#include "cp1252.h"

#include <algorithm>

namespace red {

namespace {

const QByteArray kEtiqueta("VRT35");

bool EsDigito(QChar c, char Menor = '0', char Mayor = '9') {
  return c.unicode() >= static_cast<char16_t>(Menor) && c.unicode() <= static_cast<char16_t>(Mayor);
}

bool SonDigitos(const QString& s, int Desde, int Cuantos) {
  for (int i = Desde; i < Desde + Cuantos; ++i)
    if (!EsDigito(s.at(i))) return false;
  return true;
}

// Whether the first n bytes of b match the tag, without regard to case.
bool EmpiezaEtiqueta(const QByteArray& b, int n) {
  for (int i = 0; i < n; ++i) {
    char c = b.at(i);
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != kEtiqueta.at(i)) return false;
  }
  return true;
}

}  // namespace

// A negative length means this side does not accept the code. The Administrador takes only 4, 5, 6
// and 20; a Cliente takes 1, 2, 3, 5, 6, 8, 11, 12 and 20, and 8 carries no data.
int LargoDatos(Lado L, int Codigo) {
  if (L == Lado::Administrador) {
    switch (Codigo) {
      case 4: return kLargoIdentidad;
      case 5: return 1;
      case 6: return 5;
      case 20: return kLargoMensajeRed;
      default: return -1;
    }
  }
  switch (Codigo) {
    case 1: case 2: case 3: case 5: return 1;
    case 6: return 5;
    case 8: return 0;
    case 11: case 12: return kLargoRegistro;
    case 20: return kLargoMensajeRed;
    default: return -1;
  }
}

// An empty result means the field passes; codes with no case here (8, 11, 12) always pass.
QString CompruebaDatos(int Codigo, const QString& Datos) {
  switch (Codigo) {
    case 1:
      return EsDigito(Datos.at(0), '1', '4') ? QString() : QStringLiteral("El jugador que sale no es un puesto de la mesa.");
    case 2:
      return EsDigito(Datos.at(0), '1', '2') ? QString() : QStringLiteral("La forma de comenzar la partida no es válida.");
    case 3:
      return EsDigito(Datos.at(0), '0', '3') ? QString() : QStringLiteral("El puesto asignado no es válido.");
    case 4:
      return SonDigitos(Datos, 0, kLargoIdentidad) ? QString() : QStringLiteral("La identidad de la partida no es válida.");
    case 5:
      return EsDigito(Datos.at(0), '0', '1') ? QString() : QStringLiteral("La decisión sobre los dobles no es válida.");
    case 6:
      // A play is a two-digit number, two pip values 0..6 and an end 1 or 2, as in "07351".
      return SonDigitos(Datos, 0, 2) && EsDigito(Datos.at(2), '0', '6') && EsDigito(Datos.at(3), '0', '6') &&
                     EsDigito(Datos.at(4), '1', '2')
                 ? QString()
                 : QStringLiteral("La jugada recibida no es válida.");
    case 20: {
      // Characters 9..13 hold a time HH:MM with hours 00..23: a leading '2' allows only 0..3 after
      // it, so "24:00" fails while "23:59" passes.
      const bool hora = EsDigito(Datos.at(9), '0', '2') && EsDigito(Datos.at(10)) && Datos.at(11) == u':' &&
                        EsDigito(Datos.at(12), '0', '5') && EsDigito(Datos.at(13)) &&
                        (Datos.at(9) != u'2' || EsDigito(Datos.at(10), '0', '3'));
      if (!hora) return QStringLiteral("La hora del mensaje no es válida.");
      for (QChar c : Datos)
        if (c.unicode() < 32 && c != u'\r' && c != u'\n' && c != u'\t')
          return QStringLiteral("El mensaje lleva caracteres de control.");
      return {};
    }
    default:
      return {};
  }
}

void LectorTramas::Anade(const QByteArray& Bytes) {
  if (roto_) return;
  // The bound covers what is pending plus what came. Past it the reader breaks and drops
  // everything, so a peer cannot grow the buffer without limit.
  if (pendiente_.size() + Bytes.size() > kMaximoPendiente) {
    roto_ = true;
    fallo_ = QStringLiteral("Ha enviado más datos de los que se pueden atender.");
    pendiente_.clear();
    return;
  }
  pendiente_ += Bytes;
}

void LectorTramas::Vacia() {
  pendiente_.clear();
  roto_ = false;
  fallo_.clear();
}

// Falta leaves an incomplete frame's bytes in place. Error gives the reason, and every later call
// gives it again. Trama removes exactly that frame's bytes.
LectorTramas::Resultado LectorTramas::Siguiente(Trama& T, QString& Fallo) {
  auto falla = [&](const QString& f) {
    roto_ = true;
    fallo_ = f;
    pendiente_.clear();
    Fallo = f;
    return Resultado::Error;
  };
  if (roto_) {
    Fallo = fallo_;
    return Resultado::Error;
  }
  // Blanks only between frames.
  int i = 0;
  while (i < pendiente_.size() && pendiente_.at(i) == ' ') ++i;
  if (i > 0) pendiente_.remove(0, i);
  if (pendiente_.isEmpty()) return Resultado::Falta;

  const int n = static_cast<int>(pendiente_.size());
  // The tag and the code digits are checked on whatever prefix has come, so a bad frame is refused
  // as soon as its first bytes show it.
  if (!EmpiezaEtiqueta(pendiente_, std::min(n, 5)))
    return falla(QStringLiteral("Ha llegado un texto que no es un mensaje del juego."));
  for (int k = 5; k < std::min(n, kLargoEtiqueta); ++k) {
    const char c = pendiente_.at(k);
    if (c < '0' || c > '9') return falla(QStringLiteral("El código del mensaje no es un número."));
  }
  if (n < kLargoEtiqueta) return Resultado::Falta;
  // For example, "VRT3506" followed by data gives code 6.
  const int codigo = (pendiente_.at(5) - '0') * 10 + (pendiente_.at(6) - '0');
  const int largo = LargoDatos(lado_, codigo);
  if (largo < 0)
    return falla(QStringLiteral("Ha llegado el mensaje %1, que no se espera.").arg(codigo, 2, 10, QLatin1Char('0')));
  if (n < kLargoEtiqueta + largo) return Resultado::Falta;
  const QString datos = platform::fromCp1252(pendiente_.mid(kLargoEtiqueta, largo));
  if (const QString f = CompruebaDatos(codigo, datos); !f.isEmpty()) return falla(f);
  // Bytes are removed only once the data has passed its check.
  pendiente_.remove(0, kLargoEtiqueta + largo);
  T.Codigo = codigo;
  T.Datos = datos;
  return Resultado::Trama;
}

// Returns nothing unless all five characters are digits in their ranges. For example, "07351"
// gives Numero 7, A 3, B 5, Lado 1.
std::optional<JugadaEnTrama> LeeJugada(const QString& Datos) {
  if (Datos.size() != 5) return std::nullopt;
  const auto digito = [&](int i, char Menor, char Mayor) {
    const char16_t c = Datos.at(i).unicode();
    return c >= static_cast<char16_t>(Menor) && c <= static_cast<char16_t>(Mayor) ? c - u'0' : -1;
  };
  const int d1 = digito(0, '0', '9'), d2 = digito(1, '0', '9');
  const int a = digito(2, '0', '6'), b = digito(3, '0', '6'), lado = digito(4, '1', '2');
  if (d1 < 0 || d2 < 0 || a < 0 || b < 0 || lado < 0) return std::nullopt;
  return JugadaEnTrama{d1 * 10 + d2, a, b, lado};
}

QString EscribeJugada(const JugadaEnTrama& J) {
  // Numero is padded to two digits. For values in LeeJugada's ranges, the result reads back to the
  // same play.
  return QStringLiteral("%1%2%3%4").arg(J.Numero, 2, 10, QLatin1Char('0')).arg(J.A).arg(J.B).arg(J.Lado);
}

}  // namespace red
