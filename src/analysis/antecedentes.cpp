#include "antecedentes.h"

#include "analisis_state.h"
#include "catalogo_control.h"
#include "catalogo_corta_salida.h"
#include "catalogo_cruzadas_y_dobles.h"
#include "catalogo_cuarta_mixta.h"
#include "catalogo_notas.h"
#include "catalogo_llaves_y_cierres.h"
#include "catalogo_palos_abiertos.h"
#include "catalogo_primeras.h"
#include "catalogo_repite_corta.h"
#include "catalogo_tercera_doble.h"
#include "catalogo_tercera_mixta.h"
#include "codigos_analisis.h"
#include "drawing_state.h"
#include "game_state.h"
#include "player_state.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"

#include <optional>
#include <utility>

namespace {

namespace f = frase_antecedente;
namespace fc = frase_control;
using redaccion::Anota;
using redaccion::Valores;

// A tile laid at an end, not a pass nor a draw.
bool PoneFicha(const Jugada& j) { return j.Lado == 1 || j.Lado == 2; }

// The play header: sets the faces the later codes of the play read, writes the
// section title before play 1, then the line "Jugada nn - name - [a/b]".
void CabeceraJugada() {
  FinFraseLiderPareja = -1;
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

// What picks a code's wording: the hand's die for most codes; the value of
// end 1 before the play or the face left open for the codes that say so.
int DadoDeLaMano() { return DadoMano; }
int Extremo1() { return Jugadas(IndiceJugada).Extremos(1); }
int CaraB() { return FichaAnalizadaB; }

// The seat passed before at the same two ends, in either order.
bool PaseRepetido() {
  const Jugada& j = Jugadas(IndiceJugada);
  for (int k = 1; k < IndiceJugada; ++k) {
    const Jugada& p = Jugadas(k);
    if (p.Lado != 9 || p.Jugador != j.Jugador) continue;
    const bool iguales = p.Extremos(1) == j.Extremos(1) && p.Extremos(2) == j.Extremos(2);
    const bool cruzados = p.Extremos(1) == j.Extremos(2) && p.Extremos(2) == j.Extremos(1);
    if (iguales || cruzados) return true;
  }
  return false;
}

// The sentence of 296 for this play ends the text, full stop and blank.
bool SigueFraseLider() {
  return FinFraseLiderPareja >= 0 && LongitudTextoAnalisis() == FinFraseLiderPareja + 1 &&
         TextoAnalisis.endsWith(QStringLiteral(". "));
}

// The codes whose body is one wording of a catalogue: the first table that
// holds the code and whose condition holds writes it. A table that goes on
// from the sentence before drops its blank and full stop first. A table may
// bring placeholders of its own. A trailing table (cola) adds its sentence
// after that, in an append of its own, when its condition on the play records
// holds.
// A table may go on from its own wording, once written, with clauses that
// replace its full stop (extiende).
struct Cuerpos {
  std::span<const redaccion::Redaccion> (*catalogo)();
  int (*eleccion)();
  bool (*vale)() = nullptr;
  bool sigue = false;
  bool cola = false;
  void (*valores)(Valores&) = nullptr;
  void (*extiende)(int Codigo, const Valores&) = nullptr;
};
const Cuerpos kCuerpos[] = {
    {CatalogoPrimerasJugadas, DadoDeLaMano},
    {CatalogoSigueLiderPareja, Extremo1, SigueFraseLider, true},
    {CatalogoPasaDeNuevo, Extremo1, PaseRepetido},
    {CatalogoControlYPases, Extremo1},
    {CatalogoTerceraTrasDoble, DadoDeLaMano},
    {CatalogoCuartaCruzada, DadoDeLaMano},
    {CatalogoCuartaDoble, DadoDeLaMano},
    {CatalogoCuartaDobleTrasPase, DadoDeLaMano, PasoLaSegunda, false, true},
    {CatalogoCuartaMixta, DadoDeLaMano},
    {CatalogoSeDoblaPaloFuerte, ValorOtroExtremoAntes, HayPaloFuerte},
    {CatalogoPalosAbiertos, ValorOtroExtremoAntes, OtroExtremoEsCara},
    {CatalogoCierreCuartaMixta, DadoDeLaMano, PasoLaSegunda, false, true},
    {CatalogoTerceraTrasMixta, DadoDeLaMano, nullptr, false, false, ValoresTerceraTrasMixta},
    {CatalogoCortaSalida, DadoDeLaMano},
    {CatalogoTrasPaseSegunda, DadoDeLaMano, PasoLaSegunda, false, true},
    {CatalogoTrasPaseTercera, DadoDeLaMano, PasaLaTercera, false, true},
    {CatalogoRamaDoblada, DadoDeLaMano, JugadaDoble, false, false, AnotaRamaCierre, ExtiendeRamaCierre},
    {CatalogoLlavesYRamas, DadoDeLaMano, nullptr, false, false, AnotaRamaCierre, ExtiendeRamaCierre},
    {CatalogoEntradaUltima, CaraB, ConoceUltimaEntrada, false, false, AnotaEntradaUltima, ExtiendeEntradaUltima},
    {CatalogoCortaRama, CaraB, ConoceUltimaCortadaMixta, false, false, AnotaCortaRama},
    {CatalogoCortaRamaDoble, CaraB, ConoceUltimaCortadaDoble, false, false, AnotaCortaRama},
    {CatalogoSeQuedaFirme, DadoDeLaMano, SeQuedaLaFirme},
    {CatalogoFirmeEnManos, CaraB, FirmeQuizaDelQueJuega, false, false, AnotaFirme},
    {CatalogoDejaFirme, CaraB, nullptr, false, false, AnotaFirme, ExtiendeFirme},
    {CatalogoAhorcaDoble, CaraB, nullptr, false, false, AnotaAhorcaDoble, ExtiendeAhorcaDoble},
    {CatalogoLlaveDoble, CaraCubierta, EsLlaveDoble, false, false, nullptr, ExtiendeLlaveCierre},
    {CatalogoFichaCierre, CaraCubierta, nullptr, false, false, nullptr, ExtiendeLlaveCierre},
    {CatalogoFirmeYCierre, CaraB},
};

// Code 299 reads the open face instead of end 1.
int EleccionDe(const Cuerpos& c, int Codigo) { return Codigo == cod::SinPensar ? CaraB() : c.eleccion(); }

// How many tiles laid from play 1 up to the play explained hold the suit, and
// whether its double is among them.
struct Cuenta {
  int fichas = 0;
  bool doble = false;
};
Cuenta CuentaPalo(int Palo) {
  Cuenta c;
  for (int k = 1; k <= IndiceJugada; ++k) {
    const Jugada& p = Jugadas(k);
    if (!PoneFicha(p) || (p.ValorA != Palo && p.ValorB != Palo)) continue;
    ++c.fichas;
    if (p.ValorA == Palo && p.ValorB == Palo) c.doble = true;
  }
  return c;
}

// The suits a seat without a choice lacks, long and short form: the suit it
// played on and, when the ends differed, the other end's. A suit with no
// tile left but its double is dropped; with one tile left, that tile is
// named. Nothing when no suit is left to name.
std::optional<std::pair<QString, QString>> FaltasSinPensar() {
  const Jugada& j = Jugadas(IndiceJugada);
  int primero = redaccion::Cara(FichaAnalizadaA);
  std::optional<int> segundo;
  if (j.Extremos(1) != j.Extremos(2)) segundo = redaccion::Cara(ValorOtroExtremo);
  bool mas = true;
  const Cuenta c = CuentaPalo(primero);
  if (c.fichas == 7 || (c.fichas == 6 && !c.doble)) {
    if (!segundo) return std::nullopt;
    primero = *segundo;
    segundo.reset();
    mas = false;
  }
  QString corto = redaccion::NombrePalo(primero);
  QString largo = (mas ? QString::fromUtf8(fc::Mas) : QString()) + corto;
  if (!segundo) {
    if (CuentaPalo(primero).fichas == 6)
      largo = corto = redaccion::Concuerda(primero, QString::fromUtf8(fc::La), QString::fromUtf8(fc::El)) +
                      redaccion::NombreNumero(primero) + QString::fromUtf8(fc::QueQueda);
  } else {
    largo += QString::fromUtf8(fc::NiTampoco) + redaccion::NombrePalo(*segundo);
    corto += QString::fromUtf8(fc::Ni) + redaccion::NombrePalo(*segundo);
  }
  return std::pair{largo, corto};
}

// The suits of the two ends before the play, one name when they are equal.
QString PalosExtremos(const char* Union) {
  const Jugada& j = Jugadas(IndiceJugada);
  QString t = redaccion::NombrePalo(j.Extremos(1));
  if (j.Extremos(2) != j.Extremos(1)) t += QString::fromUtf8(Union) + redaccion::NombrePalo(j.Extremos(2));
  return t;
}

// Writes the table's wording of Codigo when it has one and its condition
// holds, and says so; a wording with a value missing writes nothing.
bool EscribeCuerpo(const Cuerpos& c, int Codigo, const Valores& valores) {
  const redaccion::Redaccion* r = redaccion::BuscaRedaccion(c.catalogo(), Codigo, EleccionDe(c, Codigo));
  if (!r || (c.vale && !c.vale())) return false;
  r = redaccion::VariaDeLaJugadaAnterior(c.catalogo(), r, IndiceJugada);
  std::optional<QString> frase;
  // A whole sentence already written takes another wording of its code.
  if (c.valores) {
    Valores propios = valores;
    c.valores(propios);
    frase = redaccion::RellenaSinRepetir(c.catalogo(), r, propios, TextoAnalisis);
  } else {
    frase = redaccion::RellenaSinRepetir(c.catalogo(), r, valores, TextoAnalisis);
  }
  if (!frase) return true;
  if (c.sigue) {
    BorraUltimoCaracterAnalisis();
    BorraUltimoCaracterAnalisis();
  }
  AnadeTextoAna(*frase);
  if (c.extiende) c.extiende(Codigo, valores);
  if (Codigo == cod::NuevoLiderPareja) FinFraseLiderPareja = LongitudTextoAnalisis();
  return true;
}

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
  Anota(v, "NumeroOtroExtremo", [] { return redaccion::NombreNumero(ValorOtroExtremo); });
  Anota(v, "NingunOtroExtremo", [] {
    return redaccion::Concuerda(ValorOtroExtremo, QStringLiteral("ninguna "), QStringLiteral("ningún ")) +
           redaccion::NombreNumero(ValorOtroExtremo);
  });
  Anota(v, "ElNumeroOtroExtremo", [] {
    return redaccion::Concuerda(ValorOtroExtremo, QStringLiteral("la "), QStringLiteral("el ")) +
           redaccion::NombreNumero(ValorOtroExtremo);
  });
  if (PoneFicha(*j)) {
    Anota(v, "NumeroA", [] { return redaccion::NombreNumero(FichaAnalizadaA); });
    Anota(v, "ArticuloA", [] {
      return redaccion::Concuerda(FichaAnalizadaA, QStringLiteral("la "), QStringLiteral("el "));
    });
    Anota(v, "ElNumeroA", [] {
      return redaccion::Concuerda(FichaAnalizadaA, QStringLiteral("la "), QStringLiteral("el ")) +
             redaccion::NombreNumero(FichaAnalizadaA);
    });
    // The tile that would show the suit left at the other end on both ends again.
    Anota(v, "FichaRepite", [] { return redaccion::FichaEnCifras(FichaAnalizadaB, ValorOtroExtremo); });
    Anota(v, "FichaIguala", [] { return redaccion::FichaEnCifras(FichaAnalizadaA, ValorOtroExtremo); });
  }
  // The seats and suits of the first plays, which the bodies of plays 3 and 4 name.
  Anota(v, "NombreSalidor", [] { return redaccion::NombreJugador(Jugadas(1).Jugador); });
  Anota(v, "NombreJugada2", [] { return redaccion::NombreJugador(Jugadas(2).Jugador); });
  Anota(v, "NombreJugada3", [] { return redaccion::NombreJugador(Jugadas(3).Jugador); });
  Anota(v, "NombreJugada4", [] { return redaccion::NombreJugador(Jugadas(4).Jugador); });
  // A pass leaves no face: its suit is not named.
  Anota(v, "PaloJugada2", [] { return redaccion::NombrePalo(Jugadas(2).ValorB); });
  Anota(v, "PaloJugada3", [] { return redaccion::NombrePalo(Jugadas(3).ValorB); });
  // The full stop is the placeholder's: it closes the sentence it ends.
  Anota(v, "PalosSalida", [] {
    return redaccion::NombrePalo(Jugadas(1).ValorA) + QStringLiteral(" y ") + redaccion::NombrePalo(Jugadas(1).ValorB) +
           u'.';
  });
  Anota(v, "PaloSalidaA", [] { return redaccion::NombrePalo(Jugadas(1).ValorA); });
  Anota(v, "PaloSalidaB", [] { return redaccion::NombrePalo(Jugadas(1).ValorB); });
  Anota(v, "DoblesSalida", [] {
    const int a = redaccion::Cara(Jugadas(1).ValorA), b = redaccion::Cara(Jugadas(1).ValorB);
    return QStringLiteral("(%1/%1) y (%2/%2)").arg(a).arg(b);
  });
  Anota(v, "PalosNi", [] { return PalosExtremos(fc::Ni); });
  Anota(v, "PalosYA", [] { return PalosExtremos(fc::YA); });
  Anota(v, "ManoAnterior", [&] { return redaccion::NombreJugador(j->NuevoMenosFichasDato); });
  if (PoneFicha(*j)) {
    if (const auto faltas = FaltasSinPensar()) {
      v[QStringLiteral("FaltaLargo")] = faltas->first;
      v[QStringLiteral("FaltaCorto")] = faltas->second;
    }
  }
  AnotaValoresCuarta(v);
  AnotaCuartaMixta(v);
  AnotaPalosAbiertos(v);
  AnotaLlavesYCierres(v);
  return v;
}

void RedactaAntecedente(vb::Integer Codigo, vb::Integer P1, vb::Integer P2) {
  if (Codigo == cod::CabeceraJugada) {
    vb::step(CabeceraJugada);
    return;
  }
  // The frame: every other code takes its turn in the alternation of the
  // subject and, after the first sentence of the play, leaves its blank,
  // whether or not its own conditions then let it write.
  ContadorSujeto = vb::fit16(ContadorSujeto + 1);
  const Valores valores = ValoresAntecedente();
  // No blank opens a line, and a code that writes nothing takes its blank back.
  const bool separa = ContadorSujeto > 1 && !TextoAnalisis.endsWith(SaltoLinea);
  if (separa) AnadeTextoAna(QString::fromUtf8(f::Separador));
  const auto antes = TextoAnalisis.size();

  vb::step([&] {
    // The notes of the situation analysis and the flags of a later play
    // choose among tables of their own, by the note's parameters and faces.
    if (RedactaNotaSituacion(Codigo, P1, P2, valores) || RedactaRepiteOCorta(Codigo, valores)) return;
    for (const Cuerpos& c : kCuerpos)
      if (!c.cola && EscribeCuerpo(c, Codigo, valores)) return;
  });
  // A trailing sentence is written whatever became of the wording before it.
  for (const Cuerpos& c : kCuerpos)
    if (c.cola) vb::step([&] { EscribeCuerpo(c, Codigo, valores); });
  if (separa && TextoAnalisis.size() == antes && TextoAnalisis.endsWith(QString::fromUtf8(f::Separador)))
    BorraUltimoCaracterAnalisis();
}
