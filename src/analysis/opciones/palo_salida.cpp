// The options on the leader's lead suit: whether the candidate lets the seat
// that led play its lead suit again on the candidate's end (356) or closes
// that chance, and why (357).

#include "cuerpos_opcion.h"

#include <vector>

#include "analysis_hooks.h"
#include "codigos_analisis.h"
#include "game_state.h"
#include "player_state.h"
#include "prosa_comun.h"
#include "redaccion.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

using redaccion::Anota;
using redaccion::Redaccion;

constexpr int kNinguno = 99;  // no suit in PalosReferencia

// The keys of the sentences, code * 10 + k.
enum Clave : int {
  kIguala = cod::OpcionSalidorRepite * 10,  // 356, one suit already showing at the other end
  kRepite,                                  // 356, otherwise
  kCierra = cod::OpcionSalidorNoRepite * 10,  // 357, the first sentence
  kTienesDoble,                               // 357 after a double lead: the seat holds the tile
  kPuestaDoble,                               // 357 after a double lead: the tile is on the table
  kTienes,                                    // 357 after a mixed lead: the held tiles
  kPuestas,                                   // 357 after a mixed lead: the played tiles
};

// The first sentences are chosen by the open face B (the band ends after the
// last face it takes); the reasons after a double lead by the hand's die.
constexpr Redaccion kFrases[] = {
    {kIguala, 1, "Permitiría que {Sujeto} pudiera igualar el juego {Palos}, {Salida}{Ficha?}."},
    {kIguala, 2, "{SujetoMayus} tendría la ocasión de cuadrar el juego {Palos}, {Salida}{Ficha?}."},
    {kIguala, 3, "{SujetoMayus} podría igualar la mano {Palos}, {Salida}{Ficha?}."},
    {kIguala, 4, "Con esta ficha, {Sujeto} podría igualar las dos puntas a {Salida}{Ficha?}."},
    {kIguala, 5, "{SujetoMayus} tendría la posibilidad de igualar a {Salida}, {Palos}."},
    {kIguala, 6, "{SujetoMayus} podría cuadrar la mano {Palos}, {Salida}{Ficha?}."},
    {kIguala, 7, "Permitiría {ASujeto} dejar igualado el juego {Palos}, {Salida}{Ficha?}."},

    {kRepite, 1, "Permitiría que {Sujeto} pudiera repetir el juego {Palos}, {Salida}{Ficha?}."},
    {kRepite, 2, "{SujetoMayus} podría abrir el juego nuevamente {Palos}, {Salida}{Ficha?}."},
    {kRepite, 3, "{SujetoMayus} tendría la ocasión de repetir el juego {Palos}, {Salida}{Ficha?}."},
    {kRepite, 4, "Con esta ficha, {Sujeto} podría volver a jugar {Salida}{Ficha?}."},
    {kRepite, 5, "{SujetoMayus} podría salir de nuevo a {Salida} ({Palos})."},
    {kRepite, 6, "{SujetoMayus} podría abrir otra vez el juego {Palos}, {Salida}{Ficha?}."},
    {kRepite, 7, "Permitiría {ASujeto} volver a abrir el juego {Palos}, {Salida}{Ficha?}."},

    {kCierra, 1, "{SujetoMayus} no podría jugar nuevamente por este lado {PaloFrase} de salida."},
    {kCierra, 2, "Con esta ficha, {Sujeto} no podría volver a jugar {PaloFrase} de salida por este lado."},
    {kCierra, 3, "{SujetoMayus} no podría repetir {PaloFrase} de salida por este lado."},
    {kCierra, 4, "De esta forma, {Sujeto} ya no podría jugar {PaloFrase} de salida por esta rama."},
    {kCierra, 5, "{SujetoMayus} no tendría opción de jugar otra vez {PaloFrase} de salida por esta rama."},
    {kCierra, 6, "Con esta ficha, {Sujeto} no podría volver a jugar {PaloFrase} de salida."},
    {kCierra, 7, "Si pusieras esta ficha, {Sujeto} no podría jugar de nuevo {PaloFrase} de salida."},

    {kTienesDoble, 33, " porque eres tú quien tienes el {Ficha}."},
    {kTienesDoble, 66, " porque el {Ficha} lo tienes tú."},
    {kTienesDoble, 100, " ya que la ficha que lo permitiría, el {Ficha}, la tienes tú."},

    {kPuestaDoble, 33, " porque ya se ha jugado el {Ficha}."},
    {kPuestaDoble, 66, " porque el {Ficha} ya está en la mesa."},
    {kPuestaDoble, 100, " puesto que el {Ficha} ya se jugó."},

    // After a mixed lead the reason is one wording, built from its tiles.
    {kTienes, 100, " porque tú tienes el {Primera}{Segunda?}"},
    {kPuestas, 100, "{Enlace} ya está puesto el {Primera}{Segunda?}"},
};

// The opening play of the hand: its two faces and whether it was a double.
struct Salida {
  vb::Integer s1 = kNinguno, s2 = kNinguno;
  bool doble = false;
};

Salida LeeSalida() {
  Salida s;
  vb::step([&] {
    const Jugada& j = Jugadas(1);
    s.s1 = j.ValorA;
    s.s2 = j.ValorB;
    s.doble = j.Doble != 0;
  });
  return s;
}

// The subject in its three forms: "tu compañero" for the seat's partner,
// else "el jugador que salió"; with its capital, and after "a".
void AnotaSujeto(redaccion::Valores& v, bool Companero) {
  const QString sujeto = Companero ? QStringLiteral("tu compañero") : QStringLiteral("el jugador que salió");
  v[QStringLiteral("Sujeto")] = sujeto;
  v[QStringLiteral("SujetoMayus")] = sujeto.left(1).toUpper() + sujeto.mid(1);
  v[QStringLiteral("ASujeto")] = Companero ? QStringLiteral("a tu compañero") : QStringLiteral("al jugador que salió");
}

// The leader may join B to a lead suit: repeat it, or square the ends to it.
void SalidorRepite(const EntradaOpcion& e) {
  redaccion::Valores v;
  vb::step([&] { AnotaSujeto(v, e.P1 == Companero(JugadorEnTurno)); });
  vb::Integer r1 = kNinguno, r2 = kNinguno;
  vb::step([&] { r1 = PalosReferencia(1); });
  vb::step([&] { r2 = PalosReferencia(2); });
  const Salida salida = LeeSalida();
  const bool dos = r1 != kNinguno && r2 != kNinguno;
  const vb::Integer r = r1 != kNinguno ? r1 : r2;
  if (dos) {
    Anota(v, QStringLiteral("Palos"), [&] {
      return QStringLiteral("a ") + redaccion::NombrePalo(r1) + QStringLiteral(" y a ") + redaccion::NombrePalo(r2);
    });
    v[QStringLiteral("Salida")] = QStringLiteral("sus palos de salida");
  } else {
    Anota(v, QStringLiteral("Palos"), [&] { return QStringLiteral("a ") + redaccion::NombrePalo(r); });
    v[QStringLiteral("Salida")] = QStringLiteral("uno de sus palos de salida");
    // The tile that would do it, hedged only while the leader's holding of it is unknown.
    Anota(v, QStringLiteral("Ficha"), [&] {
      const vb::Integer conocido = Conocimiento(redaccion::Asiento(e.P1), HallaIndiceFicha(FichaAnalizadaB, r));
      const QString ficha = redaccion::FichaEnCifras(FichaAnalizadaB, r);
      if (conocido == kLaTiene) return QStringLiteral(", con el ") + ficha + QStringLiteral(", que tiene");
      return conocido == kNoLaTiene ? QString() : QStringLiteral(", si tuviera el ") + ficha;
    });
  }
  if (salida.doble) v[QStringLiteral("Salida")] = QStringLiteral("su palo de salida");
  bool iguala = false;
  vb::step([&] { iguala = !dos && r == ValorOtroExtremo; });
  vb::step([&] { prosa::Escribe(kFrases, iguala ? kIguala : kRepite, redaccion::Cara(FichaAnalizadaB), v); });
}

// Whether the seat in turn could answer B with the tile B-Valor itself.
bool LaTienes(vb::Integer Valor) {
  bool tiene = false;
  vb::step([&] { tiene = platform::ask(HooksAnalisis.PuedeResponderJugador, false, JugadorEnTurno, Valor); });
  return tiene;
}

bool Puesta(vb::Integer B, vb::Integer Valor) {
  bool puesta = false;
  vb::step([&] { puesta = FichaJugada(HallaIndiceFicha(B, Valor)) != 0; });
  return puesta;
}

// The reason after a mixed lead: the held tiles, then the played ones; empty
// when there is none.
QString RazonTrasMixta(vb::Integer B, const Salida& salida) {
  std::vector<QString> tenidas, puestas;
  for (vb::Integer s : {salida.s1, salida.s2}) {
    QString ficha;
    vb::step([&] { ficha = redaccion::FichaEnCifras(B, s); });
    if (ficha.isEmpty()) continue;
    if (LaTienes(s)) tenidas.push_back(ficha);
    if (Puesta(B, s)) puestas.push_back(ficha);
  }
  const QString y = QStringLiteral(" y el ");
  QString razon;
  if (!tenidas.empty()) {
    redaccion::Valores v;
    v[QStringLiteral("Primera")] = tenidas[0];
    if (tenidas.size() > 1) v[QStringLiteral("Segunda")] = y + tenidas[1];
    razon += prosa::Redacta(kFrases, kTienes, 0, v).value_or(QString());
  }
  if (!puestas.empty()) {
    redaccion::Valores v;
    v[QStringLiteral("Enlace")] = razon.isEmpty() ? QStringLiteral(" porque") : QStringLiteral(" y");
    v[QStringLiteral("Primera")] = puestas[0];
    if (puestas.size() > 1) v[QStringLiteral("Segunda")] = y + puestas[1];
    razon += prosa::Redacta(kFrases, kPuestas, 0, v).value_or(QString());
  }
  if (!razon.isEmpty()) razon += QLatin1Char('.');
  return razon;
}

// The reason after a double lead: the seat holds the tile, or it is on the table.
QString RazonTrasDoble(vb::Integer B, const Salida& salida) {
  redaccion::Valores v;
  Anota(v, QStringLiteral("Ficha"), [&] { return redaccion::FichaEnCifras(B, salida.s1); });
  int clave = 0;
  if (LaTienes(salida.s1)) clave = kTienesDoble;
  else if (B != salida.s1 && Puesta(B, salida.s1)) clave = kPuestaDoble;
  if (clave == 0) return {};
  return prosa::Redacta(kFrases, clave, DadoMano, v).value_or(QString());
}

// The leader may join B to none of its lead suits; why, when the seat holds
// the tile that would have done it or that tile is already played.
void SalidorNoRepite(const EntradaOpcion&) {
  redaccion::Valores v;
  vb::step([&] { AnotaSujeto(v, JugadorSalida == Companero(JugadorEnTurno)); });
  const Salida salida = LeeSalida();
  v[QStringLiteral("PaloFrase")] = salida.doble ? QStringLiteral("su palo") : QStringLiteral("ninguno de sus palos");
  vb::Integer B = 0;
  bool escrita = false;
  vb::step([&] {
    B = static_cast<vb::Integer>(redaccion::Cara(FichaAnalizadaB));
    escrita = prosa::Escribe(kFrases, kCierra, B, v);
  });
  if (!escrita) return;
  QString razon;
  vb::step([&] { razon = salida.doble ? RazonTrasDoble(B, salida) : RazonTrasMixta(B, salida); });
  if (!razon.isEmpty() && prosa::QuitaFinal()) AnadeTextoAna(razon);
}

const CuerpoDeOpcion kCuerpos[] = {
    {cod::OpcionSalidorRepite, SalidorRepite},
    {cod::OpcionSalidorNoRepite, SalidorNoRepite},
};

}  // namespace

std::span<const CuerpoDeOpcion> CuerposOpcionesPaloSalida() { return kCuerpos; }
