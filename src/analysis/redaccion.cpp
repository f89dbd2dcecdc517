#include "redaccion.h"

#include "game_state.h"
#include "nombres.h"
#include "tiles.h"

namespace redaccion {

int Banda(int Dado, std::initializer_list<int> Limites) {
  int banda = 0;
  for (int limite : Limites) {
    if (Dado < limite) return banda;
    ++banda;
  }
  return banda;
}

const Redaccion* BuscaRedaccion(std::span<const Redaccion> Catalogo, int Codigo, int Dado) {
  const Redaccion* ultima = nullptr;
  for (const Redaccion& r : Catalogo) {
    if (r.codigo != Codigo) continue;
    if (Dado < r.hasta) return &r;
    ultima = &r;
  }
  // A die above every bound takes the last wording of the code.
  return ultima;
}

std::optional<QString> Rellena(QStringView Plantilla, const Valores& v) {
  QString salida;
  salida.reserve(Plantilla.size() + 64);
  qsizetype i = 0;
  while (i < Plantilla.size()) {
    const qsizetype abre = Plantilla.indexOf(u'{', i);
    if (abre < 0) {
      salida += Plantilla.mid(i);
      break;
    }
    const qsizetype cierra = Plantilla.indexOf(u'}', abre);
    if (cierra < 0) return std::nullopt;
    salida += Plantilla.mid(i, abre - i);
    QStringView nombre = Plantilla.mid(abre + 1, cierra - abre - 1);
    // A name marked '?' is a part that may be absent: it then writes nothing.
    const bool opcional = nombre.endsWith(u'?');
    if (opcional) nombre.chop(1);
    const auto valor = v.find(nombre.toString());
    if (valor != v.end() && !valor->second.isEmpty()) salida += valor->second;
    else if (!opcional) return std::nullopt;
    i = cierra + 1;
  }
  return salida;
}

std::optional<QString> Rellena(const char* PlantillaUtf8, const Valores& v) {
  if (!PlantillaUtf8) return std::nullopt;
  return Rellena(QString::fromUtf8(PlantillaUtf8), v);
}

int Cara(int Valor) {
  if (Valor < 0 || Valor > 6) throw vb::Error(vb::kSubscriptOutOfRange, "face out of range");
  return Valor;
}

int Asiento(int Jugador) {
  if (Jugador < 1 || Jugador > 4) throw vb::Error(vb::kSubscriptOutOfRange, "seat out of range");
  return Jugador;
}

QString Concuerda(int CaraNombrada, const QString& Femenino, const QString& Masculino) {
  return Cara(CaraNombrada) == 0 ? Femenino : Masculino;
}

QString FichaEnCifras(int CaraA, int CaraB) {
  return QString::number(Cara(CaraA)) + QLatin1Char('/') + QString::number(Cara(CaraB));
}

QString FichaEnCifras(int Ficha) {
  if (Ficha < 1 || Ficha > 28) throw vb::Error(vb::kSubscriptOutOfRange, "tile out of range");
  const auto f = static_cast<vb::Integer>(Ficha);
  return FichaEnCifras(HallaCaraMayor(f), HallaCaraMenor(f));
}

QString NombrePalo(int Valor) { return NombresPalos(Cara(Valor)); }

QString NombreNumero(int Valor) { return NombresNumeros(Cara(Valor)); }

QString ElUltimoNumero(int Valor, bool DobleFuera) {
  const QString numero = Concuerda(Valor, QStringLiteral("la última "), QStringLiteral("el último ")) + NombreNumero(Valor);
  return DobleFuera ? numero + Concuerda(Valor, QStringLiteral(" mixta"), QStringLiteral(" mixto")) : numero;
}

QString LaUltimaFicha(bool DobleFuera) {
  return DobleFuera ? QStringLiteral("la última ficha mixta") : QStringLiteral("la última ficha");
}

bool DobleFuera(int Valor, int Hasta, int Candidata) {
  const int doble = HallaIndiceFicha(static_cast<vb::Integer>(Cara(Valor)), static_cast<vb::Integer>(Valor));
  if (Candidata == doble) return false;
  for (int k = 1; k <= Hasta; ++k) {
    const Jugada& j = Jugadas(k);
    if ((j.Lado == 1 || j.Lado == 2) && HallaIndiceFicha(j.ValorA, j.ValorB) == doble) return false;
  }
  return true;
}

QString NombreJugador(int Jugador) { return NombresJugadores(Asiento(Jugador)).left(kLargoNombre); }

}  // namespace redaccion
