// The conclusions section: the title, then the sentences on the chosen play
// one after another on one line.

#include "cuerpos_conclusion.h"

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "drawing_state.h"
#include "game_state.h"
#include "player_state.h"
#include "prosa_comun.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

// The rule printed above and below the title; each of the three lines is added after its own line
// break.
const char kRaya[] = "     =========================";
const char kTitulo[] = "     CONCLUSIONES DEL ANÁLISIS";

// The codes that go on from the sentence before: the frame puts no blank.
constexpr int kSinBlanco[] = {cod::ConclusionCompaneroRepite, cod::ConclusionCompaneroNoRepite,
                              cod::ConclusionDobleSinPaloOtroExtremo, cod::ConclusionExtremoElegido,
                              cod::ConclusionCierraPaloSalidor, cod::ConclusionSueltaDobleAlto};

// The seat's holding in the open suit, by its count of tiles; none for 0, 1 or 7.
const char* const kCalidad[] = {nullptr, nullptr, "regular con 2 ", "aceptable con 3 ",
                                "muy bueno con 4 ", "fuerte con 5 ", "excelente con 6 "};

// Code 501 by the hand's die.
const redaccion::Redaccion kUnica[] = {
    {cod::ConclusionUnicaJugable, 12, "Sólo tienes una opción, el {TextoFicha}."},
    {cod::ConclusionUnicaJugable, 25, "No tienes más remedio que jugar el {TextoFicha}."},
    {cod::ConclusionUnicaJugable, 37, "La única ficha que puedes poner es el {TextoFicha}."},
    {cod::ConclusionUnicaJugable, 50, "No hay elección posible: te toca jugar el {TextoFicha}."},
    {cod::ConclusionUnicaJugable, 62, "De todas tus fichas sólo puedes poner el {TextoFicha}."},
    {cod::ConclusionUnicaJugable, 75, "No tienes más opción que poner el {TextoFicha}."},
    {cod::ConclusionUnicaJugable, 87, "El {TextoFicha} es la única ficha que puedes jugar."},
    {cod::ConclusionUnicaJugable, 100, "El {TextoFicha} es tu única jugada posible, no hay otra."},
};

// Code 500: the title, and the chosen play becomes the play every later code speaks of.
void Cabecera(const EntradaConclusion&) {
  // Cleared here and set again by RedactaConclusion once a later sentence writes the chosen tile,
  // so each section starts with the tile not yet named.
  FichaElegidaNombrada = vb::False;
  vb::step([] { InicioConclusiones = static_cast<vb::Long>(LongitudTextoAnalisis() + 4); });
  // The two blank lines only separate this section from an options or background section written
  // before it.
  if (SeccionAnalisisMarcada(kCasillaOpciones) || SeccionAnalisisMarcada(kCasillaAntecedentes))
    AnadeTextoAna(SaltoLinea + SaltoLinea);
  AnadeTextoAna(SaltoLinea + QString::fromUtf8(kRaya));
  AnadeTextoAna(SaltoLinea + QString::fromUtf8(kTitulo));
  AnadeTextoAna(SaltoLinea + QString::fromUtf8(kRaya));
  AnadeTextoAna(SaltoLinea + SaltoLinea);
  // A and B are the two faces of the chosen play, taken from columns 1 and 2 of its row in
  // JugadasPosibles; every later code of the section reads them through these globals.
  vb::step([] {
    FichaAnalizadaA = JugadasPosibles(JugadaElegida, 1);
    FichaAnalizadaB = JugadasPosibles(JugadaElegida, 2);
  });
  // The play goes on end 1 when face A matches it, else on end 2: with ends 3 and 5 and A = 5,
  // ExtremoJugada is 2. When A matches both ends, end 1 wins.
  vb::step([] { ExtremoJugada = FichaAnalizadaA == ExtremosCarro(1) ? 1 : 2; });
  vb::step([] {
    // 3 - ExtremoJugada swaps 1 and 2, so OtroExtremo is always the end not played on, and
    // ValorOtroExtremo is the value it shows.
    OtroExtremo = static_cast<vb::Integer>(3 - ExtremoJugada);
    ValorOtroExtremo = ExtremosCarro(OtroExtremo);
  });
  vb::step([] {
    FichaDoble = vb::toBool(FichaAnalizadaA == FichaAnalizadaB);
    FichaNoDoble = vb::toBool(!FichaDoble);
  });
}

// Only TextoFicha is filled; DadoMano picks one of the eight bands of kUnica.
void Unica(const EntradaConclusion& e) {
  redaccion::Valores v;
  v[QStringLiteral("TextoFicha")] = e.TextoFicha;
  prosa::Escribe(kUnica, cod::ConclusionUnicaJugable, DadoMano, v);
}

// The frame's own bodies, searched first as the first family of kFamilias.
const CuerpoDeConclusion kMarco[] = {
    {cod::ConclusionCabecera, Cabecera},
    {cod::ConclusionUnicaJugable, Unica},
};

using Familia = std::span<const CuerpoDeConclusion> (*)();
// CuerpoDeCodigoConclusion hands this list of families to prosa::BuscaCuerpo together with the
// code to be written.
const Familia kFamilias[] = {
    [] { return std::span<const CuerpoDeConclusion>(kMarco); },
    CuerposConclusionesTrasSalida,
    CuerposConclusionesPalosYDobles,
    CuerposConclusionesUltimasFichas,
    CuerposConclusionesJugadaElegida,
    CuerposConclusionesEstimacion,
    CuerposConclusionesRiesgoCierre,
    CuerposConclusionesLlavesYFinal,
};

// A linear scan of kSinBlanco; true means the code continues the sentence before it.
bool SinBlanco(int Codigo) {
  for (int c : kSinBlanco)
    if (c == Codigo) return true;
  return false;
}

}  // namespace

CuerpoConclusion CuerpoDeCodigoConclusion(int Codigo) { return prosa::BuscaCuerpo(kFamilias, Codigo); }

// Reads the globals that Cabecera set, so code 500 must run before any other code of the section.
EntradaConclusion EntradaDeConclusion(vb::Integer Codigo, vb::Integer P1, vb::Integer P2) {
  EntradaConclusion e;
  e.Codigo = Codigo;
  e.P1 = P1;
  e.P2 = P2;
  vb::step([&] { e.JugadaElegida = JugadaElegida; });
  vb::step([&] { e.TextoFicha = redaccion::FichaEnCifras(FichaAnalizadaA, FichaAnalizadaB); });
  vb::step([&] { e.NombrePaloB = redaccion::NombrePalo(FichaAnalizadaB); });
  vb::step([&] { e.NombrePaloA = redaccion::NombrePalo(FichaAnalizadaA); });
  // Counts the seat's tiles of B's suit: a count of 4 gives "muy bueno con 4 ", while 0, 1, 7 or
  // any value outside the table leaves CalidadJuego empty.
  vb::step([&] {
    const vb::Integer n = FichasPorPalo(JugadorEnTurno, redaccion::Cara(FichaAnalizadaB));
    if (n >= 0 && n < static_cast<int>(std::size(kCalidad)) && kCalidad[n]) e.CalidadJuego = QString::fromUtf8(kCalidad[n]);
  });
  vb::step([&] {
    if (HallaPoseedorFicha(redaccion::Cara(FichaAnalizadaB)) == JugadorEnTurno)
      e.IncluidaDoble = QStringLiteral(", incluida la doble");
  });
  return e;
}

// The header gets no entry and no blank. Every later code bumps ContadorFrases, and from the
// second sentence on it is preceded by a blank unless it is listed in kSinBlanco.
void RedactaConclusion(vb::Integer Codigo, vb::Integer P1, vb::Integer P2) {
  EntradaConclusion e;
  if (Codigo != cod::ConclusionCabecera) {
    vb::step([] { ContadorFrases = vb::fit16(ContadorFrases + 1); });
    e = EntradaDeConclusion(Codigo, P1, P2);
    if (ContadorFrases > 1 && !SinBlanco(Codigo)) AnadeTextoAna(QStringLiteral(" "));
  }
  // The length before the body runs marks where this code's own text begins.
  const auto antes = TextoAnalisis.size();
  const CuerpoConclusion cuerpo = CuerpoDeCodigoConclusion(Codigo);
  if (cuerpo) vb::step([&] { cuerpo(e); });
  // A code that said nothing leaves no blank behind it.
  if (TextoAnalisis.size() == antes && TextoAnalisis.endsWith(u' ')) BorraUltimoCaracterAnalisis();
  // Whether this sentence named the chosen tile, either face first.
  if (Codigo == cod::ConclusionCabecera || e.TextoFicha.isEmpty()) return;
  // A body may shorten the text below antes, as the continuing clauses do, so the start is clamped
  // to the current size. The tile counts as named whether it was written with face A or face B
  // first.
  vb::step([&] {
    const QString nuevo = TextoAnalisis.mid(std::min(antes, TextoAnalisis.size()));
    if (nuevo.contains(e.TextoFicha) || nuevo.contains(redaccion::FichaEnCifras(FichaAnalizadaB, FichaAnalizadaA)))
      FichaElegidaNombrada = vb::True;
  });
}
