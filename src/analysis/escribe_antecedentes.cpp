/*
 * Turns the record of each earlier play of the hand into analysis codes and writes them through
 * RedactaAnalisis, then closes with tables of what is known of the other seats' hands.
 * CodigosJugada picks the codes for one play: a pass or draw gets only Pasa, and an unthought
 * second to fourth play gets only SinPensar. Plays one to four are otherwise classed by decision
 * trees over the shape of the opening plays, and later plays by the facts flagged on their record,
 * followed by the notes queued for them. EscribeAntecedentes sets IndiceJugada and resets
 * ContadorSujeto before each play's header, so the writer knows which play it is phrasing, and
 * clears NotaYaEscrita where a play's notes begin.
 */
#include "escribe_antecedentes.h"

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "drawing_state.h"
#include "game_state.h"
#include "player_state.h"
#include "redaccion.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"
#include "tiles.h"

#include <algorithm>

namespace {

// Jugada::Lado values that P() and CodigosJugada take as a pass or a draw rather than a side of
// the line.
constexpr vb::Integer kPase = 9;
constexpr vb::Integer kRobo = 8;
// The notes read for one play never go past this record.
constexpr int kMaximoNotas = 30;

// Play k of the hand as the trees below read it; every flag counts when it
// is not zero.
struct Vista {
  // Holds a reference to the play, so it must not outlive what Jugadas(k) returns.
  const Jugada& j;
  bool P() const { return j.Lado == kPase || j.Lado == kRobo; }
  bool D() const { return j.Doble != 0; }
  int L() const { return j.Lado; }
  int A() const { return j.ValorA; }
  int B() const { return j.ValorB; }
  // The value of the end not played on, before the play; -1 for no end.
  int Otro() const { return j.Lado == 1 || j.Lado == 2 ? j.Extremos(3 - j.Lado) : -1; }
};
Vista J(int k) { return Vista{Jugadas(k)}; }

// The lead is judged by the rules it was played under: they may have changed since.
int CodigoJugada1() {
  const Vista j1 = J(1);
  // The forced opening wins over the tile's shape, so a forced double is not reported as a double
  // lead.
  if (SalidaObligadaMano) return cod::PrimeraSeisDobleObligado;
  return j1.D() ? cod::PrimeraSalidaDoble : cod::PrimeraSalidaMixta;
}

int CodigoJugada2() {
  const Vista j1 = J(1), j2 = J(2);
  // After a double lead the second play has one code whatever its shape.
  if (j1.D()) return cod::SegundaTrasSalidaDoble;
  return j2.D() ? cod::SegundaDobleTrasMixta : cod::SegundaMixtaTrasMixta;
}

int CodigoJugada3() {
  const Vista j1 = J(1), j2 = J(2), j3 = J(3);
  if (j1.D()) {
    if (j2.P()) return cod::TerceraSalidaDoblePasaSegunda;
    if (j3.L() != j2.L()) return cod::TerceraSalidaDobleOtroLado;
    return j3.D() ? cod::TerceraSalidaDobleDoblaSobreSegunda : cod::TerceraSalidaDobleMixtaSobreSegunda;
  }
  // The mixed-lead branches are tried in order: a second-seat pass, then a second-play double,
  // then a third-play double. Only then is the value left open compared with the other end.
  if (j2.P()) return j3.D() ? cod::TerceraPasaSegundaDobla : cod::TerceraPasaSegundaMixta;
  if (j2.D()) return j3.D() ? cod::TerceraSegundaDobleDobla : cod::TerceraSegundaDobleMixta;
  if (j3.D()) return j3.L() != j2.L() ? cod::TerceraDoblaSobreSalida : cod::TerceraDoblaSobreSegunda;
  const int o3 = j3.Otro();
  // When the value left open equals the other end, the Iguala code is used. For example, with j3
  // on the lead's other side, B = 4 and o3 = 4 give TerceraTapaSalidaIgualaContrario.
  if (j3.L() != j2.L()) return j3.B() != o3 ? cod::TerceraTapaSalida : cod::TerceraTapaSalidaIgualaContrario;
  return j3.B() != o3 ? cod::TerceraMixtaSobreSegunda : cod::TerceraIgualaSalida;
}

int CodigoJugada4() {
  const Vista j1 = J(1), j2 = J(2), j3 = J(3), j4 = J(4);
  const bool P2 = j2.P(), P3 = j3.P(), D2 = j2.D(), D3 = j3.D(), D4 = j4.D();
  // V2 and V3 mean the fourth play leaves the same value as the second or third. M3 means it goes
  // on the third's side, and S23 means the second and third shared a side.
  const bool V2 = j4.B() == j2.B();
  const bool V3 = j4.B() == j3.B();
  const bool M3 = j4.L() == j3.L();
  const bool S23 = j3.L() == j2.L();
  const int E = j4.Otro();
  const bool puntasIguales = j4.j.Extremos(1) == j4.j.Extremos(2);
  // After a double lead, X means the fourth covers the lead's value. After a mixed lead, X needs
  // the ends to differ, a lead face on A, and a non-double tile.
  const bool X = j1.D() ? j4.A() == j1.A()
                        : !puntasIguales && (j4.A() == j1.A() || j4.A() == j1.B()) && !D4;
  const bool Y = j1.D() ? j4.B() == j1.A() : j4.B() == j1.A() || j4.B() == j1.B();
  // Z holds for a cover that also leaves the value of the other end open.
  const bool Z = X && j4.B() == E;

  // Each branch is checked in order and the first one that matches decides. Passes come before
  // crossed sides, doubles, then covering (X) and matching (Y).
  if (j1.D()) {
    if (P2 && P3) return cod::CuartaSalidaDobleDosPases;
    if (P2) return D4 ? cod::CuartaSalidaDoblePasaSegundaDobla : X ? cod::CuartaSalidaDoblePasaSegundaTapa : cod::CuartaSalidaDoblePasaSegundaNoTapa;
    if (P3) return D4 ? cod::CuartaSalidaDoblePasaTerceraDobla : X ? cod::CuartaSalidaDoblePasaTerceraTapa : cod::CuartaSalidaDoblePasaTerceraNoTapa;
    if (!S23) {
      if (D4) return cod::CuartaSalidaDobleCruzadaDobla;
      if (M3) return V2 ? cod::CuartaSalidaDobleCruzadaIgualaCompanero : cod::CuartaSalidaDobleCruzadaTapaContrario;
      return V3 ? cod::CuartaSalidaDobleCruzadaIgualaContrario : cod::CuartaSalidaDobleCruzadaTapaCompanero;
    }
    if (D3) return X ? cod::CuartaSalidaDobleTerceraDobleTapa : cod::CuartaSalidaDobleTerceraDobleNoTapa;
    if (D4) return cod::CuartaSalidaDobleSeguidaDobla;
    if (X) return V3 ? cod::CuartaSalidaDobleSeguidaTapaIguala : cod::CuartaSalidaDobleSeguidaTapa;
    return Y ? cod::CuartaSalidaDobleSeguidaIgualaSalida : cod::CuartaSalidaDobleSeguidaNoTapa;
  }
  if (P2) {
    if (P3) return D4 ? cod::CuartaDosPasesDobla : cod::CuartaDosPasesTapa;
    if (D3) return D4 ? cod::CuartaPasaSegundaTerceraDobleDobla : M3 ? cod::CuartaPasaSegundaTerceraDobleTapa : cod::CuartaPasaSegundaTerceraDobleOtroLado;
    if (D4) return M3 ? cod::CuartaPasaSegundaDoblaSinTapar : cod::CuartaPasaSegundaDoblaSobreSalida;
    if (!M3) return V3 ? cod::CuartaPasaSegundaTapaIguala : cod::CuartaPasaSegundaTapa;
    return Y ? cod::CuartaPasaSegundaIgualaSalida : cod::CuartaPasaSegundaNoTapa;
  }
  if (D2) {
    if (P3) return D4 ? cod::CuartaSegundaDoblePasaTerceraDobla : cod::CuartaSegundaDoblePasaTerceraTapa;
    if (D3) return cod::CuartaSegundaYTerceraDobles;
    if (D4) return j4.L() != j3.L() ? cod::CuartaSegundaDobleDoblaSobreSalida : cod::CuartaSegundaDobleDoblaSinTapar;
    if (X) return Z ? cod::CuartaSegundaDobleTapaIguala : cod::CuartaSegundaDobleTapa;
    return Y ? cod::CuartaSegundaDobleIgualaSalida : cod::CuartaSegundaDobleNoTapa;
  }
  if (P3) {
    if (D4) return j4.L() != j2.L() ? cod::CuartaPasaTerceraDoblaSobreSalida : cod::CuartaPasaTerceraDoblaSinTapar;
    if (X) return Z ? cod::CuartaPasaTerceraTapaIguala : cod::CuartaPasaTerceraTapa;
    return Y ? cod::CuartaPasaTerceraIgualaSalida : cod::CuartaPasaTerceraNoTapa;
  }
  if (D3) {
    if (D4) return cod::CuartaTerceraDobleDoblaSobreSalida;
    if (X) return Z ? cod::CuartaTerceraDobleTapaIguala : cod::CuartaTerceraDobleTapa;
    return Y ? cod::CuartaTerceraDobleIgualaSalida : cod::CuartaTerceraDobleNoTapa;
  }
  if (!S23) {
    if (D4) return cod::CuartaCruzadaDobla;
    if (M3) return V2 ? cod::CuartaCruzadaIgualaCompanero : cod::CuartaCruzadaTapaContrario;
    return V3 ? cod::CuartaCruzadaIgualaContrario : cod::CuartaCruzadaTapaCompanero;
  }
  if (D4) {
    if (puntasIguales) return cod::CuartaSeguidaDoblaPuntasIguales;
    return j4.L() != j3.L() ? cod::CuartaSeguidaDoblaSobreSalida : cod::CuartaSeguidaDoblaSinTapar;
  }
  if (X) return Z ? cod::CuartaSeguidaTapaIguala : cod::CuartaSeguidaTapa;
  return Y ? cod::CuartaSeguidaIgualaSalida : cod::CuartaSeguidaNoTapa;
}

// The notes queued for play n, in queue order, up to the first free record.
void NotasDe(int n, std::vector<CodigoEnviado>& c) {
  // The read stops at whichever comes first: the cap, the array's upper bound, or the first record
  // whose Jugada is 0. Notes for other plays are skipped, and the queue order is kept.
  const int ultimo = std::min<int>(kMaximoNotas, NotasAntecedentes.ubound());
  for (int r = 1; r <= ultimo; ++r) {
    const NotaAntecedente& nota = NotasAntecedentes(r);
    if (nota.Jugada == 0) break;
    if (nota.Jugada == n) c.push_back({nota.Codigo, nota.Param1, nota.Param2});
  }
}

// From the fifth play on: the chain of the facts stored with the play.
void CodigosDesdeQuinta(int n, std::vector<CodigoEnviado>& c) {
  const Jugada& j = Jugadas(n);
  auto envia = [&](int codigo) { c.push_back({static_cast<vb::Integer>(codigo), 0, 0}); };
  // Key facts are sent alone and end the play's codes.
  if (j.LlaveCierre != 0 || j.LlaveCierre2 != 0) return envia(cod::LlaveCierre);
  if (j.EntradaLlaveDoble != 0) return envia(cod::EntradaLlaveDoble);
  const bool pensada = j.Pensada != 0;
  if (pensada) {
    if (j.PrimeraVezPalo != 0) envia(cod::AbrePaloPrimeraVez);
    else if (j.SegundaVezPalo != 0) envia(cod::AbrePaloSegundaVez);
  }
  if (j.NuevoLiderPareja != 0) envia(cod::NuevoLiderPareja);
  if (j.NuevoMenosFichas != 0) envia(cod::NuevoMenosFichas);
  if (pensada && j.Doble != 0) envia(cod::SeDobla);
  if (j.Cierre != 0) envia(cod::RehusaCierre);
  if (j.SigueRamaDoblada != 0) envia(cod::SigueRamaDoblada);
  if (j.OtraRama != 0) envia(cod::OtraRama);
  if (j.AhorcaDoble != 0) envia(cod::AhorcaDoble);
  // Only the first set flag of this chain is sent. The thought-only block, with the note marker
  // and the notes, runs only when none of the four is set.
  if (j.PosibilitaEntrada != 0) envia(cod::PosibilitaEntrada);
  else if (j.CortaRama != 0) envia(cod::CortaRama);
  else if (j.QuedaFirme != 0) envia(cod::QuedaFirme);
  else if (j.DejaFirme != 0) envia(cod::DejaFirme);
  else if (pensada) {
    if (j.CortaPalo != 0) envia(cod::CortaPaloRival);
    if (j.PrimeraVezPalo == 0 && j.SegundaVezPalo == 0) {
      if (j.Criterio133 != 0) envia(cod::RepitePaloFuerte);
      if (j.Criterio133 == 0 && j.CortaPalo == 0) {
        if (j.IgualaExtremos != 0) envia(cod::IgualaAPaloAbierto);
        else if (j.PoneDeCara != 0) envia(cod::PoneDeCara);
      }
    }
    // The marker is pushed even when no notes follow.
    c.push_back({0, 0, 0});  // the place of the notes: NotaYaEscrita is cleared here
    NotasDe(n, c);
  }
  // An unthought play gets SinPensar after whatever facts its record carries.
  if (!pensada) envia(cod::SinPensar);
}

// The seat's name cut or padded with dots to nine characters.
QString NombreTabla(int Jugador) {
  return redaccion::NombreJugador(Jugador).leftJustified(redaccion::kLargoNombre, u'.', true);
}

const char* const kTituloFichas = "  .......Fichas atribuídas......";
const char* const kTituloPalos = "  .......Palos que fallan.......";
const char* const kCabeceraPalos = "             0  1  2  3  4  5  6";
const char* const kRayasPalos = "             -  -  -  -  -  -  -";
// The name of nine characters and the colon fill ten columns, and the 21 blanks bring the line to
// 31. Suit s is marked at column 11 + 3s, so suit 6 lands at 29. The leading "  " added when
// writing shifts column 11 to 13, where the "0" of the header sits.
constexpr int kBlancosPalos = 21;

}  // namespace

std::vector<CodigoEnviado> CodigosJugada(int n) {
  std::vector<CodigoEnviado> c;
  const Jugada& j = Jugadas(n);
  auto envia = [&](int codigo) { c.push_back({static_cast<vb::Integer>(codigo), 0, 0}); };
  // A pass or draw ends the play's codes with Pasa, whatever its number.
  if (j.Lado == kPase || j.Lado == kRobo) {
    envia(cod::Pasa);
    return c;
  }
  // The first play is not filtered for thought here, and from the fifth on CodigosDesdeQuinta adds
  // SinPensar itself.
  if (n >= 2 && n <= 4 && j.Pensada == 0) {
    envia(cod::SinPensar);
    return c;
  }
  switch (n) {
    case 1: envia(CodigoJugada1()); break;
    case 2: envia(CodigoJugada2()); break;
    case 3: envia(CodigoJugada3()); break;
    case 4: envia(CodigoJugada4()); break;
    default: CodigosDesdeQuinta(n, c); break;
  }
  return c;
}

// Index 0 stays empty. Line k holds a seat's tiles and line k + 3 its lacking suits.
std::array<QString, 7> LineasTablaAntecedentes() {
  std::array<QString, 7> lineas;
  vb::Integer jugador = SiguienteEnTurno;
  // Runs at most three seats and stops early on coming back to the seat in turn.
  for (int k = 1; k <= 3 && jugador != JugadorEnTurno; ++k) {
    vb::step([&] {
      const QString nombre = NombreTabla(jugador);
      for (vb::Integer t = 1; t <= 28; ++t) {
        // Only tiles whose Conocimiento is 3 are listed, as the higher face, a slash, then the
        // lower face.
        if (Conocimiento(jugador, t) != 3) continue;
        if (lineas[k].isEmpty()) lineas[k] = nombre + QStringLiteral(": ");
        lineas[k] += QString::number(HallaCaraMayor(t)) + u'/' + QString::number(HallaCaraMenor(t)) +
                     QStringLiteral("  ");
      }
      QString& fallos = lineas[k + 3];
      for (int s = 0; s <= 6; ++s) {
        if (!PalosSinFichas(jugador, s)) continue;
        // A line is started only for a seat that lacks at least one suit.
        if (fallos.isEmpty()) fallos = nombre + u':' + QString(kBlancosPalos, u' ');
        // The mark is an upper-case X where PalosFallados holds for the suit, and a lower-case x
        // where only PalosSinFichas does.
        fallos[11 + 3 * s] = PalosFallados(jugador, s) ? u'X' : u'x';
      }
    });
    // Moves jugador to the next seat in place.
    HallaJugadorSiguiente(jugador);
  }
  return lineas;
}

void EscribeAntecedentes() {
  VaciaTextoAnalisis();
  // Clearing the used wordings lets the wording choices of a new analysis start afresh.
  RedaccionesUsadas.clear();
  for (int n = 1; n <= NumeroJugada - 1; ++n) {
    // Must be set before the header so RedactaAnalisis phrases this play.
    IndiceJugada = static_cast<vb::Integer>(n);
    RedactaAnalisis(cod::CabeceraJugada, 0, 0, 0, 0);
    ContadorSujeto = 0;
    // A record that cannot be read loses its own codes, not the rest of the walk.
    vb::step([&] {
      for (const CodigoEnviado& e : CodigosJugada(n)) {
        // The code-0 marker only clears NotaYaEscrita and writes nothing.
        if (e.Codigo == 0) {
          NotaYaEscrita = vb::False;
          continue;
        }
        RedactaAnalisis(e.Codigo, e.P1, e.P2, 0, 0);
      }
    });
  }
  // Afterwards the index points at the play about to be made, and it is never below 1.
  IndiceJugada = std::max<vb::Integer>(NumeroJugada, 1);

  // There are no tables before the second play or when no advice can be given.
  if (NumeroJugada <= 1 || !PuedeAconsejar()) return;
  const std::array<QString, 7> lineas = LineasTablaAntecedentes();
  if (!SeccionAnalisisMarcada(kCasillaAntecedentes)) return;
  const auto alguna = [&](int desde) {
    return !lineas[desde].isEmpty() || !lineas[desde + 1].isEmpty() || !lineas[desde + 2].isEmpty();
  };
  for (int k = 1; k <= 6; ++k) {
    // Each title is written only when at least one of its three lines has content, with three line
    // breaks before it.
    if (k == 1 && alguna(1))
      AnadeTextoAna(SaltoLinea + SaltoLinea + SaltoLinea + QString::fromUtf8(kTituloFichas));
    if (k == 4 && alguna(4))
      AnadeTextoAna(SaltoLinea + SaltoLinea + SaltoLinea + QString::fromUtf8(kTituloPalos) + SaltoLinea +
                    QString::fromUtf8(kCabeceraPalos) + SaltoLinea + QString::fromUtf8(kRayasPalos));
    if (!lineas[k].isEmpty()) AnadeTextoAna(SaltoLinea + QStringLiteral("  ") + lineas[k]);
  }
}
