#pragma once
// Fixed columns of the 3730-character records: the writers of integers,
// Booleans and texts, a reader that decodes a field and notes the first field
// that does not hold together, and a backup that puts variables back when a
// record is refused.

#include "vb.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace registros {

constexpr int kLongitudRegistro = 3730;
inline const QString kSaltoLinea = QStringLiteral("\r\n");

QString RegistroEnBlanco();

// Dn: decimal digits with leading zeros to n places, a negative number its
// sign and n - 1 digits; a longer text keeps its leftmost n.
void EscribeD(QString& Registro, int Columna, int Ancho, long long Valor);
// B: the number as text, left-aligned ("-1", "0 ").
void EscribeB(QString& Registro, int Columna, int Ancho, long long Valor);
// T: text, left-aligned, padded with blanks, cut on the right.
void EscribeT(QString& Registro, int Columna, int Ancho, const QString& Texto);

// The characters a player's name keeps: no control characters, no outer blanks.
QString LimpiaNombre(const QString& Texto);

// Decodes the fields of one record. A field that cannot be what the writers
// write (letters in a number, a required number missing or out of range)
// marks the record damaged; the first such field is described in Detalle().
class Lector {
 public:
  explicit Lector(const QString& Registro);

  bool Danado() const { return detalle_.has_value(); }
  QString Detalle() const { return detalle_.value_or(QString()); }
  void Falla(const QString& Detalle);

  // X: the characters as they stand.
  QString X(int Columna, int Ancho) const;
  // N: a blank field or a lone sign leaves v as it was.
  void N(int Columna, int Ancho, vb::Integer& v);
  // V: a blank field or a lone sign gives 0.
  void V(int Columna, int Ancho, vb::Integer& v);
  // L: a number stored as -1 (non-zero) or 0; a blank field leaves v as it was.
  void L(int Columna, int Ancho, vb::Boolean& v);
  // A number that must be present and satisfy `valido`; v is written only then.
  void Exige(int Columna, int Ancho, vb::Integer& v, const std::function<bool(int)>& valido);
  void Exige(int Columna, int Ancho, vb::Integer& v, int Minimo, int Maximo);
  // A Boolean that must be present.
  void ExigeL(int Columna, int Ancho, vb::Boolean& v);

 private:
  enum class Forma { Vacio, Signo, Numero, Invalido };
  Forma Lee(int Columna, int Ancho, int& valor);
  void NoValido(int Columna, int Ancho);

  const QString& registro_;
  std::optional<QString> detalle_;
};

// Keeps copies of variables so that a refused record leaves them as they were.
class Respaldo {
 public:
  template <class T>
  void Guarda(T& variable) {
    auto copia = std::make_shared<T>(variable);
    restaura_.push_back([&variable, copia] { variable = *copia; });
  }
  void Restaura() {
    for (auto& f : restaura_) f();
  }

 private:
  std::vector<std::function<void()>> restaura_;
};

bool EsCara(int v);
bool EsCaraOVacia(int v);

// Shows the refusal of a record in the message box: what was refused, a blank line, why.
void AvisaRegistroRechazado(const QString& Titulo, const QString& Que, const QString& Porque);

// While one lives, refusals of records are kept in it instead of being shown,
// so that the caller can show them with what it did about them.
class RechazosRetenidos {
 public:
  struct Aviso {
    QString titulo, texto;
    int lineas;
  };
  RechazosRetenidos();
  ~RechazosRetenidos();
  RechazosRetenidos(const RechazosRetenidos&) = delete;
  RechazosRetenidos& operator=(const RechazosRetenidos&) = delete;

  std::vector<Aviso> avisos;

 private:
  RechazosRetenidos* anterior_;
};

inline const QString kTituloPartida = QStringLiteral("Error en el registro de la partida");
inline const QString kTituloRed = QStringLiteral("Error en Cliente de una partida en red");

}  // namespace registros
