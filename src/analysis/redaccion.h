#pragma once
// What every writer of the tutor's prose builds its sentences with: the die
// bands, agreement with the face 0, tiles in digits, checked look-ups of the
// name tables and the one renderer of a catalogue wording. A look-up that
// cannot answer raises vb::Error, so a sentence built from it is dropped whole
// (the writers build a sentence first and append it only when it is complete).

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <map>
#include <optional>
#include <span>

#include "vb.h"

namespace redaccion {

// The longest name the prose relies on; a longer one is cut to it.
constexpr int kLargoNombre = 9;

// One wording of a catalogue: the code it belongs to, the end of its die
// band (the die must be strictly below it; the last band of a code ends at
// 100) and its text with placeholders in braces, in UTF-8.
struct Redaccion {
  int codigo;
  int hasta;
  const char* texto;
};

// The band of Dado among increasing bounds, each test strictly below: with
// {25, 50, 75}, 0..24 give 0, 25..49 give 1, 50..74 give 2, the rest 3.
int Banda(int Dado, std::initializer_list<int> Limites);

// The wording of Codigo whose band holds Dado; nullptr when the catalogue has
// no wording for that code.
const Redaccion* BuscaRedaccion(std::span<const Redaccion> Catalogo, int Codigo, int Dado);

// The wording r of Catalogo for the play Jugada, or, when the play before it
// took r for the same code, the next wording of that code that names the same
// placeholders (there may be none: r stays). Notes the one given, so
// consecutive plays read differently wherever the catalogue allows.
const Redaccion* VariaDeLaJugadaAnterior(std::span<const Redaccion> Catalogo, const Redaccion* r, int Jugada);

// The values of the placeholders. A value that could not be computed is left
// out, and an empty one counts as missing.
using Valores = std::map<QString, QString>;

// The wording with each {Nombre} replaced by its value; nothing when one of
// them is missing or empty, or a brace is left open, so that no sentence ever
// shows a hole. A {Nombre?} is an optional part that carries its own blank
// or comma: missing or empty, it writes nothing and the sentence stands.
std::optional<QString> Rellena(QStringView Plantilla, const Valores& v);
std::optional<QString> Rellena(const char* PlantillaUtf8, const Valores& v);

// The wording r filled with v; when that is a whole sentence that Escrito
// already holds word for word, the first other wording of r's code that v
// fills whose sentence Escrito does not hold (r's own when every one is
// there). Nothing when r cannot be filled.
std::optional<QString> RellenaSinRepetir(std::span<const Redaccion> Catalogo, const Redaccion* r, const Valores& v,
                                         QStringView Escrito);

// Runs Calcula and keeps its answer under Nombre; a look-up that fails leaves
// the placeholder out.
template <class F>
void Anota(Valores& v, const QString& Nombre, F&& Calcula) {
  vb::step([&] { v[Nombre] = Calcula(); });
}

// The word for the face Cara in front of a number word: Femenino for the
// blank (0), Masculino for the others ("la "/"el ", "ninguna "/"ningún ").
QString Concuerda(int Cara, const QString& Femenino, const QString& Masculino);

// The last tile of a suit counts its double: while the double of Cara is
// still to be played, the last mixed tile is "el último cinco mixto" and
// "la última ficha mixta"; once it is played, "el último cinco" and "la
// última ficha".
QString ElUltimoNumero(int Cara, bool DobleFuera);
QString LaUltimaFicha(bool DobleFuera);
// The double of Cara is still to be played once the first Hasta plays of the
// hand are made and, when given, the tile Candidata (1..28) is laid.
bool DobleFuera(int Cara, int Hasta, int Candidata = 0);

// A tile in digits, as "6/4", faces as given.
QString FichaEnCifras(int CaraA, int CaraB);
// The tile number 1..28 in digits, higher face first.
QString FichaEnCifras(int Ficha);

// The name tables, checked: a face outside 0..6 or a seat outside 1..4 raises.
QString NombrePalo(int Cara);    // "blancas" .. "seises"
QString NombreNumero(int Cara);  // "blanca" .. "seis"
// The seat's name as the prose uses it: at most kLargoNombre characters.
QString NombreJugador(int Jugador);

// Checks a face 0..6 and a seat 1..4.
int Cara(int Valor);
int Asiento(int Jugador);

}  // namespace redaccion
