/*
 * Builds the tutor's sentences from catalogues of wordings. A die picks a wording by its band. The
 * chosen wording may then be swapped for another of the same code, so consecutive plays, or a
 * sentence already written, do not repeat. Rellena substitutes the placeholder values and refuses
 * when a required one is missing. RedaccionesUsadas, keyed by catalogue address and code, is the
 * state that VariaDeLaJugadaAnterior carries between calls. The checked helpers raise vb::Error on
 * a face, seat or tile out of range, so a bad value drops its sentence.
 */
#include "redaccion.h"

#include "analisis_state.h"
#include "game_state.h"
#include "gramatica.h"
#include "nombres.h"
#include "tiles.h"

namespace redaccion {

int Banda(int Dado, std::initializer_list<int> Limites) {
  int banda = 0;
  for (int limite : Limites) {
    // With {25, 50, 75}, Dado 60 passes 25 and 50, fails at 75 and returns 2; a negative die
    // returns 0 at the first bound.
    if (Dado < limite) return banda;
    ++banda;
  }
  return banda;
}

const Redaccion* BuscaRedaccion(std::span<const Redaccion> Catalogo, int Codigo, int Dado) {
  const Redaccion* ultima = nullptr;
  // The first wording of the code whose bound exceeds Dado wins, so bounds must rise within a
  // code: with bounds 40 and 100, Dado 40 picks the second.
  for (const Redaccion& r : Catalogo) {
    if (r.codigo != Codigo) continue;
    if (Dado < r.hasta) return &r;
    ultima = &r;
  }
  // A die above every bound takes the last wording of the code.
  return ultima;
}

namespace {

// The names of a wording's placeholders, optional ones marked as written.
QStringList Huecos(const char* Texto) {
  QStringList nombres;
  const QString t = QString::fromUtf8(Texto);
  for (qsizetype i = t.indexOf(u'{'); i >= 0; i = t.indexOf(u'{', i + 1)) {
    const qsizetype j = t.indexOf(u'}', i);
    if (j < 0) break;
    nombres << t.mid(i + 1, j - i - 1);
  }
  // Sorting lets two wordings naming the same placeholders in a different order compare equal;
  // repeated names are kept, so their counts must match too.
  nombres.sort();
  return nombres;
}

}  // namespace

const Redaccion* VariaDeLaJugadaAnterior(std::span<const Redaccion> Catalogo, const Redaccion* r, int Jugada) {
  if (!r || Catalogo.empty()) return r;
  // Keying on the catalogue's address keeps the same code number in different catalogues apart.
  const std::pair<const void*, int> clave{Catalogo.data(), r->codigo};
  const auto usada = RedaccionesUsadas.find(clave);
  if (usada != RedaccionesUsadas.end() && usada->second.jugada == Jugada - 1 && usada->second.redaccion == r) {
    const QStringList huecos = Huecos(r->texto);
    const auto n = static_cast<qsizetype>(Catalogo.size());
    const qsizetype propia = r - Catalogo.data();
    // The search starts just after r and wraps round, so later wordings are tried before earlier
    // ones and r itself is not revisited.
    for (qsizetype k = 1; k < n; ++k) {
      const Redaccion& otra = Catalogo[static_cast<std::size_t>((propia + k) % n)];
      if (otra.codigo == r->codigo && Huecos(otra.texto) == huecos) {
        r = &otra;
        break;
      }
    }
  }
  // Recorded even when r was kept, so the next play compares against the wording actually given.
  RedaccionesUsadas[clave] = {Jugada, r};
  return r;
}

namespace {

// A whole sentence: a capital first (after the frame's blank) and a full stop last.
bool EsFrase(const QString& t) {
  const QString f = t.trimmed();
  return f.size() > 1 && f[0].isUpper() && f.endsWith(u'.');
}

// Whether Escrito already says one of the sentences of Frase, word for word
// (without its full stop, which a clause may have taken since).
bool YaDicha(const QString& Frase, QStringView Escrito) {
  // Each ". "-separated sentence is checked on its own; a fragment of one character or less never
  // counts as already said.
  for (QString f : Frase.trimmed().split(QStringLiteral(". "))) {
    if (f.endsWith(u'.')) f.chop(1);
    if (f.size() > 1 && Escrito.contains(f)) return true;
  }
  return false;
}

}  // namespace

std::optional<QString> RellenaSinRepetir(std::span<const Redaccion> Catalogo, const Redaccion* r, const Valores& v,
                                         QStringView Escrito) {
  if (!r) return std::nullopt;
  const auto propia = Rellena(r->texto, v);
  // Only a whole sentence already present in Escrito is replaced; a clause, or a wording that
  // failed to fill, is returned as it is.
  if (!propia || !EsFrase(*propia) || !YaDicha(*propia, Escrito)) return propia;
  const auto n = static_cast<qsizetype>(Catalogo.size());
  const qsizetype desde = r - Catalogo.data();
  for (qsizetype k = 1; k < n; ++k) {
    const Redaccion& otra = Catalogo[static_cast<std::size_t>((desde + k) % n)];
    if (otra.codigo != r->codigo) continue;
    const auto frase = Rellena(otra.texto, v);
    if (frase && EsFrase(*frase) && !YaDicha(*frase, Escrito)) return frase;
  }
  return propia;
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
    // An unclosed brace drops the whole wording instead of printing a raw placeholder.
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
  // A value that brings its article after "a" or "de" reads "al", "del".
  return gramatica::AjustaConjunciones(gramatica::Contrae(salida));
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
  // The double of Valor is the tile with both faces equal to it; laying that very tile as
  // Candidata means the double is no longer to be played.
  const int doble = HallaIndiceFicha(static_cast<vb::Integer>(Cara(Valor)), static_cast<vb::Integer>(Valor));
  if (Candidata == doble) return false;
  for (int k = 1; k <= Hasta; ++k) {
    const Jugada& j = Jugadas(k);
    // Only entries whose Lado is 1 or 2 count as laid tiles.
    if ((j.Lado == 1 || j.Lado == 2) && HallaIndiceFicha(j.ValorA, j.ValorB) == doble) return false;
  }
  return true;
}

QString NombreJugador(int Jugador) { return NombresJugadores(Asiento(Jugador)).left(kLargoNombre); }

}  // namespace redaccion
