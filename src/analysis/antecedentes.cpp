#include "antecedentes.h"

#include "analisis_state.h"
#include "catalogo_primeras.h"
#include "codigos_analisis.h"
#include "drawing_state.h"
#include "game_state.h"
#include "player_state.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"

namespace {

namespace f = frase_antecedente;
using redaccion::Anota;
using redaccion::Valores;

// A tile laid at an end, not a pass nor a draw.
bool PoneFicha(const Jugada& j) { return j.Lado == 1 || j.Lado == 2; }

// The play header: sets the faces the later codes of the play read, writes the
// section title before play 1, then the line "Jugada nn - name - [a/b]".
void CabeceraJugada() {
  const Jugada& j = Jugadas(IndiceJugada);
  const bool ficha = PoneFicha(j);
  if (ficha) {
    vb::step([&] {
      const vb::Integer otro = j.Extremos(3 - j.Lado);
      FichaAnalizadaA = j.ValorA;
      FichaAnalizadaB = j.ValorB;
      ValorOtroExtremo = otro;
    });
  }
  if (IndiceJugada == 1) {
    AnadeTextoAna(SaltoLinea + QString::fromUtf8(f::RayaTitulo));
    AnadeTextoAna(SaltoLinea + QString::fromUtf8(f::Titulo));
    AnadeTextoAna(SaltoLinea + QString::fromUtf8(f::RayaTitulo));
  }
  vb::step([&] {
    QString linea = SaltoLinea + SaltoLinea + QString::fromUtf8(f::Jugada) +
                    QStringLiteral("%1").arg(IndiceJugada, 2) + QString::fromUtf8(f::Guion) +
                    redaccion::NombreJugador(j.Jugador);
    if (ficha)
      linea += QString::fromUtf8(f::AbreFicha) + redaccion::FichaEnCifras(FichaAnalizadaA, FichaAnalizadaB) +
               QString::fromUtf8(f::CierraFicha);
    AnadeTextoAna(linea + SaltoLinea);
  });
}

// The codes whose body is one wording of a catalogue chosen by the die.
struct Cuerpos {
  std::span<const redaccion::Redaccion> (*catalogo)();
};
const Cuerpos kCuerpos[] = {
    {CatalogoPrimerasJugadas},
};

}  // namespace

Valores ValoresAntecedente() {
  Valores v;
  const Jugada* j = nullptr;
  vb::step([&] { j = &Jugadas(IndiceJugada); });
  if (!j) return v;
  Anota(v, "Nombre", [&] { return redaccion::NombreJugador(j->Jugador); });
  // Odd sentences of the play name the mover, even ones say "este jugador".
  const bool impar = ContadorSujeto % 2 != 0;
  Anota(v, "Sujeto", [&] { return impar ? redaccion::NombreJugador(j->Jugador) : QString::fromUtf8(f::SujetoPar); });
  Anota(v, "SujetoM", [&] { return impar ? redaccion::NombreJugador(j->Jugador) : QString::fromUtf8(f::SujetoParM); });
  if (PoneFicha(*j)) {
    Anota(v, "PaloA", [] { return redaccion::NombrePalo(FichaAnalizadaA); });
    Anota(v, "PaloB", [] { return redaccion::NombrePalo(FichaAnalizadaB); });
  }
  Anota(v, "NumeroB", [] { return redaccion::NombreNumero(FichaAnalizadaB); });
  Anota(v, "Articulo", [] {
    return redaccion::Concuerda(FichaAnalizadaB, QStringLiteral("la única "), QStringLiteral("el único "));
  });
  Anota(v, "PaloOtroExtremo", [] { return redaccion::NombrePalo(ValorOtroExtremo); });
  Anota(v, "PaloSalidaA", [] { return redaccion::NombrePalo(Jugadas(1).ValorA); });
  Anota(v, "PaloSalidaB", [] { return redaccion::NombrePalo(Jugadas(1).ValorB); });
  Anota(v, "DoblesSalida", [] {
    const int a = redaccion::Cara(Jugadas(1).ValorA), b = redaccion::Cara(Jugadas(1).ValorB);
    return QStringLiteral("(%1/%1) y (%2/%2)").arg(a).arg(b);
  });
  return v;
}

void RedactaAntecedente(vb::Integer Codigo, vb::Integer, vb::Integer) {
  if (Codigo == cod::CabeceraJugada) {
    vb::step(CabeceraJugada);
    return;
  }
  // The frame: every other code takes its turn in the alternation of the
  // subject and, after the first sentence of the play, leaves its blank,
  // whether or not its own conditions then let it write.
  ContadorSujeto = vb::fit16(ContadorSujeto + 1);
  const Valores valores = ValoresAntecedente();
  if (ContadorSujeto > 1) AnadeTextoAna(QString::fromUtf8(f::Separador));

  vb::step([&] {
    for (const Cuerpos& c : kCuerpos) {
      const redaccion::Redaccion* r = redaccion::BuscaRedaccion(c.catalogo(), Codigo, DadoMano);
      if (!r) continue;
      if (const auto frase = redaccion::Rellena(r->texto, valores)) AnadeTextoAna(*frase);
      return;
    }
  });
}
