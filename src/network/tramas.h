#pragma once
// The frames of a network match as a receiver reads them: bytes as they
// arrive on one connection, taken out one whole frame at a time. A frame is
// "VRT35", a two-digit code and a payload whose length the code fixes; blanks
// may lie between frames. A frame cut by a read waits for its rest. What the
// receiving side cannot take (another tag, a code it does not know, a field
// out of range, more waiting bytes than any honest peer leaves) is a
// protocol error, after which the connection is good for nothing.

#include <QByteArray>
#include <QString>

#include <optional>

namespace red {

// Who receives: each side knows only the codes the other side sends it.
enum class Lado { Administrador, Cliente };

inline constexpr int kLargoEtiqueta = 7;       // "VRT35" and the code
inline constexpr int kLargoRegistro = 3730;    // messages 11 and 12
inline constexpr int kLargoMensajeRed = 214;   // message 20
inline constexpr int kLargoIdentidad = 18;     // message 04
// Bytes a connection may leave waiting before it is taken for a flood.
inline constexpr int kMaximoPendiente = 16 * (kLargoEtiqueta + kLargoRegistro);

// The payload length of Codigo on side L, or -1 when that side does not take it.
int LargoDatos(Lado L, int Codigo);

struct Trama {
  int Codigo = 0;
  QString Datos;  // the payload as text, one character per byte
};

class LectorTramas {
 public:
  explicit LectorTramas(Lado L) : lado_(L) {}

  enum class Resultado { Trama, Falta, Error };

  // Bytes that have arrived, after those already given.
  void Anade(const QByteArray& Bytes);
  // The next whole frame in T; Falta while none is complete (nothing or a
  // part of one waits); Error with the reason in Fallo, after which every
  // call answers Error.
  Resultado Siguiente(Trama& T, QString& Fallo);
  // Nothing waits, not even blanks.
  bool Vacio() const { return pendiente_.isEmpty(); }
  void Vacia();

 private:
  Lado lado_;
  QByteArray pendiente_;
  bool roto_ = false;
  QString fallo_;
};

// Why the payload of a whole frame of Codigo cannot be taken; empty when it can.
QString CompruebaDatos(int Codigo, const QString& Datos);

// The payload of message 06, a tile laid: the play number (two digits), face
// A, which meets end Lado, face B, and the end (1 or 2).
struct JugadaEnTrama {
  int Numero = 0;
  int A = 0;
  int B = 0;
  int Lado = 0;
  bool operator==(const JugadaEnTrama&) const = default;
};

// The play in a payload of message 06; nothing when any digit is out of range.
std::optional<JugadaEnTrama> LeeJugada(const QString& Datos);
// The payload of message 06 for J.
QString EscribeJugada(const JugadaEnTrama& J);

}  // namespace red
