// The options section: one paragraph per candidate, its header and then the
// comments of its codes on the same line.

#include "cuerpos_opcion.h"

#include <array>

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "drawing_state.h"
#include "game_state.h"
#include "player_state.h"
#include "prosa_comun.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"

namespace {

const char kRaya[] = "        ==================";
const char kTitulo[] = "        OPCIONES DE JUGADA";

// Code 499 by the hand's die.
const redaccion::Redaccion kSinJugada[] = {
    {cod::OpcionSinJugada, 20, "No hay ninguna ficha que puedas jugar."},
    {cod::OpcionSinJugada, 40, "Ninguna de tus fichas entra por los extremos de la mesa."},
    {cod::OpcionSinJugada, 60, "No tienes ninguna ficha que se pueda colocar."},
    {cod::OpcionSinJugada, 80, "Ninguna ficha de tu mano casa con los extremos."},
    {cod::OpcionSinJugada, 100, "No puedes poner ninguna de tus fichas."},
};

// Opens a candidate's paragraph. When OpcionExplicada is at most 1, it first marks where the
// options section starts and writes the title between two rules. Every call then starts a new
// paragraph. A nonzero OpcionExplicada also writes the analysed tile in brackets, followed by a
// colon.
void Cabecera(const EntradaOpcion& e) {
  if (e.OpcionExplicada <= 1) {
    // InicioOpciones takes the text length plus 4, measured before any of the title block is
    // appended.
    vb::step([] { InicioOpciones = static_cast<vb::Long>(LongitudTextoAnalisis() + 4); });
    // The two extra line breaks are written only when the antecedents section is marked.
    if (SeccionAnalisisMarcada(kCasillaAntecedentes)) AnadeTextoAna(SaltoLinea + SaltoLinea);
    AnadeTextoAna(SaltoLinea + QString::fromUtf8(kRaya));
    AnadeTextoAna(SaltoLinea + QString::fromUtf8(kTitulo));
    AnadeTextoAna(SaltoLinea + QString::fromUtf8(kRaya));
  }
  AnadeTextoAna(SaltoLinea + SaltoLinea);
  // With OpcionExplicada 0, the paragraph gets no bracketed tile.
  if (e.OpcionExplicada != 0)
    vb::step([] {
      AnadeTextoAna(QStringLiteral("[") + redaccion::FichaEnCifras(FichaAnalizadaA, FichaAnalizadaB) +
                    QStringLiteral("]:"));
    });
}

void SinJugada(const EntradaOpcion&) { prosa::Escribe(kSinJugada, cod::OpcionSinJugada, DadoMano, {}); }

const CuerpoDeOpcion kMarco[] = {
    {cod::OpcionCabecera, Cabecera},
    {cod::OpcionSinJugada, SinJugada},
};

using Familia = std::span<const CuerpoDeOpcion> (*)();
// The families are searched by prosa::BuscaCuerpo. The first entry wraps kMarco in a capture-less
// lambda, so it has the same function-pointer type as the getters exported by the other option
// files.
const Familia kFamilias[] = {
    [] { return std::span<const CuerpoDeOpcion>(kMarco); },
    CuerposOpcionesPalosFicha,
    CuerposOpcionesPrimerasJugadas,
    CuerposOpcionesPaloSalida,
    CuerposOpcionesPalosFuertes,
    CuerposOpcionesTapaYAbre,
    CuerposOpcionesUltimasYLlaves,
    CuerposOpcionesMedioJuego,
    CuerposOpcionesDoblesYCierres,
};

}  // namespace

// Returns the body registered for Codigo in any of the families. RedactaOpcion tests the result
// before calling it, so an unregistered code writes nothing.
CuerpoOpcion CuerpoDeCodigoOpcion(int Codigo) { return prosa::BuscaCuerpo(kFamilias, Codigo); }

void AnadeEstimacionCierre() {
  vb::step([] {
    // ellos is rounded from what remains after subtracting the rounded nosotros. With 10.6 and
    // 5.7, nosotros is 11 and ellos is round(5.3) = 5.
    const double nuestros = PuntosPareja(1), suyos = PuntosPareja(2);
    const vb::Integer nosotros = vb::cint(nuestros);
    const vb::Integer ellos = vb::cint(nuestros + suyos - nosotros);
    AnadeTextoAna(QStringLiteral(" Puntos estimados para el cierre -> Nosotros: %1  Ellos: %2.")
                      .arg(nosotros)
                      .arg(ellos));
  });
}

// Packs the code and its four parameters into an EntradaOpcion, fills it with the shared state the
// bodies read, and adds a separating blank. It then runs the body registered for the code.
void RedactaOpcion(vb::Integer Codigo, vb::Integer P1, vb::Integer P2, vb::Integer P3, vb::Integer P4) {
  EntradaOpcion e;
  e.Codigo = Codigo;
  e.P1 = P1;
  e.P2 = P2;
  e.P3 = P3;
  e.P4 = P4;
  // The explained option and the three suit names are copied into the entry here, so the bodies
  // read them from e.
  vb::step([&] { e.OpcionExplicada = OpcionExplicada; });
  vb::step([&] { e.NombrePaloB = redaccion::NombrePalo(FichaAnalizadaB); });
  vb::step([&] { e.NombrePaloA = redaccion::NombrePalo(FichaAnalizadaA); });
  vb::step([&] { e.NombrePaloOtroExtremo = redaccion::NombrePalo(ValorOtroExtremo); });
  // One blank between two comments; none at the start of a line.
  const bool separa = Codigo != cod::OpcionCabecera && !TextoAnalisis.endsWith(u' ') &&
                      !TextoAnalisis.endsWith(SaltoLinea) && !TextoAnalisis.isEmpty();
  if (separa) AnadeTextoAna(QStringLiteral(" "));
  // The length before the body runs is kept so the step below can tell whether the body wrote
  // anything.
  const auto antes = TextoAnalisis.size();
  const CuerpoOpcion cuerpo = CuerpoDeCodigoOpcion(Codigo);
  if (cuerpo) vb::step([&] { cuerpo(e); });
  // A code that said nothing leaves no blank behind it.
  if (separa && TextoAnalisis.size() == antes && TextoAnalisis.endsWith(u' ')) BorraUltimoCaracterAnalisis();
}
