/*
 * Records each play of a hand as a Jugada in Jugadas and moves the table state by it.
 * RegistraJugada fills the record for play NumeroJugada from the turn's globals and the criteria
 * of the matching candidate. AplicaJugada then lays, draws or passes that record forward with
 * Sentido 1, or takes it back with any other value. RecalculaJugadas rebuilds hand counts, branch
 * counts and open ends from the records alone, replaying them from the start of the hand.
 */
#include "plays.h"

#include "criterios.h"
#include "hooks.h"
#include "tiles.h"

#include <cstdlib>

namespace {

// Lado values that mark a draw and a pass, in place of end 1 or 2.
constexpr vb::Integer kRoba = 8;
constexpr vb::Integer kPasa = 9;

vb::Integer flag(bool b) { return b ? 1 : 0; }

// Absolute value, fitted back to vb::Integer.
vb::Integer absoluto(vb::Integer v) { return vb::fit16(std::abs(static_cast<int>(v))); }

// The candidate whose criteria describe the tile being recorded: the chosen
// one when it is that tile, else the last candidate with the same faces (a
// play received from another computer carries no candidate); 0 when none.
int candidatoDeLaJugada() {
  const auto coincide = [](int c) {
    return JugadasPosibles(c, 1) == FichaEnJuegoA && JugadasPosibles(c, 2) == FichaEnJuegoB;
  };
  // A chosen candidate with other faces is passed over; the search runs from the last candidate
  // down, so among equal faces the highest number wins.
  if (JugadaElegida >= 1 && JugadaElegida <= NumeroJugadasPosibles && coincide(JugadaElegida))
    return JugadaElegida;
  for (int c = NumeroJugadasPosibles; c >= 1; --c)
    if (coincide(c)) return c;
  return 0;
}

// With c of 0 every field reads as 0, so a play with no candidate gets a zeroed record.
void copiaCriterios(Jugada& r, int c) {
  const auto C = [c](int k) -> vb::Integer { return c > 0 ? CriteriosJugada(c, k) : vb::Integer{0}; };
  r.Criterio133 = flag(C(crit::ReferenciaPropia) > 0);
  r.Criterio135Negativo = flag(C(crit::ReferenciaRival) < 0);
  r.CortaPalo = flag(C(crit::ReferenciaRival) > 0);
  r.PalosContrarios1 = C(crit::ReferenciaPropia1);
  r.PalosContrarios2 = C(crit::ReferenciaPropia2);
  r.PalosContrarios3 = C(crit::ReferenciaRival1);
  r.PalosContrarios4 = C(crit::ReferenciaRival2);
}

void copiaCriteriosFinales(Jugada& r, int c) {
  const auto C = [c](int k) -> vb::Integer { return c > 0 ? CriteriosJugada(c, k) : vb::Integer{0}; };
  r.Criterio203 = absoluto(C(crit::UneConPaloSalida));
  r.AhorcaDoble = absoluto(C(crit::AhorcaDoble));
  r.DejaFirme = flag(C(crit::DejaFirme) != 0);
  r.QuedaFirme = flag(C(crit::QuedaFirme) != 0);
  r.QuedaFirmeDato = C(crit::FirmePaloLibre);
  r.SigueRamaDoblada = flag(C(crit::CierreAjenoPaloOtroExtremo) != 0);
  r.OtraRama = flag(C(crit::CierreAjenoPaloLibre) != 0);
  r.PosibilitaEntrada = C(crit::JugadorEntrada);
  r.PosibilitaEntradaFicha = c > 0 ? UltimaFichaConocida(C(crit::JugadorEntrada)) : vb::Integer{0};
  r.PosibilitaEntradaDato = C(crit::TipoEntrada);
  r.CortaRama = C(crit::JugadorCortado);
  r.CortaRamaFicha = c > 0 ? UltimaFichaConocida(C(crit::JugadorCortado)) : vb::Integer{0};
  r.EntradaLlaveDoble = flag(C(crit::LlaveDoble) != 0);
  r.LlaveCierre = C(crit::PoseedorDobleLibre) != 0 ? C(crit::GastaPaloCubierto) : vb::Integer{0};
  r.LlaveCierre2 = flag(C(crit::PoseedorDobleLibre) != 0 || C(crit::CierraYSaleConDoble) > 0);
}

}  // namespace

// Depends on Jugadas(1) already holding the lead; the guard on impuesta keeps a lead from matching
// when the rules name no tile.
void AnotaSalidaObligada() {
  const Jugada& j = Jugadas(1);
  const vb::Integer impuesta = HallaIndiceFicha(SalidaCaraA, SalidaCaraB);
  const bool esa = (j.Lado == 1 || j.Lado == 2) && impuesta != 0 && HallaIndiceFicha(j.ValorA, j.ValorB) == impuesta;
  SalidaObligadaMano = vb::toBool(SalidaImpuestaPorLasReglas() && esa);
}

void RegistraJugada() {
  const int n = NumeroJugada;
  // Grows the list before writing, so play n always has a slot.
  if (n > Jugadas.ubound()) AmpliaListasJugadas();
  Jugada& r = Jugadas(n);
  const vb::Integer A = FichaEnJuegoA, B = FichaEnJuegoB, lado = LadoEnJuego;
  const bool doble = A == B;

  r.Jugador = JugadorEnTurno;
  r.JugadorMenosFichas = JugadorMenosFichas;
  r.LiderPareja = LiderPareja;
  r.LiderContrarios = LiderContrarios;
  r.ValorA = A;
  r.ValorB = B;
  r.Lado = lado;
  r.Pensada = JugadaPensada;
  r.Doble = vb::toBool(doble);
  r.NoDoble = vb::toBool(!doble);
  r.Extremos(1) = ExtremosCarro(1);
  r.Extremos(2) = ExtremosCarro(2);
  r.FichasEnMonton = FichasEnMonton;
  if (n == 1) AnotaSalidaObligada();

  if (lado == kRoba) {
    // Doble and NoDoble keep the faces 9, 9 of the turn: a draw reads as a double.
    r.ValorA = Monton(FichasEnMonton, 1);
    r.ValorB = Monton(FichasEnMonton, 2);
  }
  // Draws and passes keep only the fields above.
  if (lado == kRoba || lado == kPasa) return;

  r.ExtremoOpuesto = ExtremosCarro(3 - lado);
  r.UltimoOtroExtremo = JugadorUltimoExtremo(3 - lado);
  // The lead stops here: no criteria, no opposite end to compare.
  if (n <= 1) return;

  // B is the new open value; equal to the other end, it leaves both ends showing the same number.
  r.IgualaExtremos = flag(!doble && B == r.ExtremoOpuesto);
  const int c = candidatoDeLaJugada();
  copiaCriterios(r, c);
  r.PrimeraVezPalo = flag(JugadasPorPalo(B) == 0 && n >= 5 && !doble);
  r.SegundaVezPalo = flag(PalosAbiertos(JugadorEnTurno, B) == 1 && !doble);

  r.PoneDeCara = 0;
  r.PoneDeCaraDato = 0;
  if (!doble) {
    // Goes round from the next seat and stops on coming back to the seat in turn, which is never
    // counted; only a strictly larger count replaces the best, so the first seat found keeps a tie
    // and 0 leaves PoneDeCara at 0.
    vb::Integer p = SiguienteEnTurno;
    do {
      if (PalosAbiertos(p, B) > r.PoneDeCaraDato) {
        r.PoneDeCara = p;
        r.PoneDeCaraDato = PalosAbiertos(p, B);
      }
      HallaJugadorSiguiente(p);
    } while (p != JugadorEnTurno);
  }

  if (n == 3) {
    const Jugada& segunda = Jugadas(2);
    r.TerceraSobreSalida = flag(ModoDeJuego == 1 && JugadorUltimoExtremo(lado) == Jugadas(1).Jugador &&
                                segunda.Lado <= 2 && JugadaPensada != 0 && segunda.NoDoble != 0 &&
                                r.NoDoble != 0);
  }

  copiaCriteriosFinales(r, c);

  const vb::Integer jugadasDelPalo = JugadasPorPalo(A);
  // A non-double closing on the other end's value, with JugadasPorPalo(A) at 6, or at 5 when
  // FichaJugada gives 0 for the index HallaIndiceFicha returns for A.
  r.Cierre = flag(!doble && B == r.ExtremoOpuesto &&
                  (jugadasDelPalo == 6 || (jugadasDelPalo == 5 && FichaJugada(HallaIndiceFicha(A)) == 0)));

  if (n >= 5) {
    r.NuevoLiderPareja = flag(Jugadas(n - 2).LiderPareja != JugadorEnTurno && r.LiderPareja == JugadorEnTurno);
    r.NuevoMenosFichas = 0;
    r.NuevoMenosFichasDato = 0;
    if (r.JugadorMenosFichas == JugadorEnTurno) {
      // Looks back up to three plays for the latest whose seat with fewest tiles was another, and
      // notes who made that play.
      for (int k = 1; k <= 3; ++k) {
        const Jugada& anterior = Jugadas(n - k);
        if (anterior.JugadorMenosFichas != JugadorEnTurno) {
          r.NuevoMenosFichas = 1;
          r.NuevoMenosFichasDato = anterior.Jugador;
          break;
        }
      }
    }
  }
}

void AplicaJugada(vb::Integer Sentido) {
  // Taken as a copy, so changes to the list meanwhile do not reach it.
  const Jugada r = Jugadas(NumeroJugada);
  const vb::Integer p = r.Jugador;
  const bool aplica = Sentido == 1;
  const int d = aplica ? 1 : -1;

  // A pass changes nothing; the hook fires only when JugadaDestino is 0.
  if (r.Lado == kPasa) {
    if (JugadaDestino == 0) platform::fire(Hooks.SenalaPase);
    return;
  }

  if (r.Lado == kRoba) {
    // The boneyard is never written: the drawn tile stays above FichasEnMonton,
    // so taking the draw back makes it the top tile again.
    FichasEnMonton = vb::fit16(FichasEnMonton - d);
    FichasEnMano(p) = vb::fit16(FichasEnMano(p) + d);
    if (aplica) {
      const vb::Integer h = vb::fit16(HuecosMano(p) + 1);
      HuecosMano(p) = h;
      Manos(p, h, 1) = r.ValorA;
      Manos(p, h, 2) = r.ValorB;
      Manos(p, h, 3) = 0;
    } else {
      // The hand may have been reordered since the draw: take the tile out of
      // the slot it is in and close the gap, so no other tile is lost.
      HuecoRobado = BuscaFichaMano(r.ValorA, r.ValorB, p);
      const vb::Integer ultimo = HuecosMano(p);
      for (int h = HuecoRobado; h < ultimo; ++h)
        for (int k = 1; k <= 3; ++k) Manos(p, h, k) = Manos(p, h + 1, k);
      for (int k = 1; k <= 3; ++k) Manos(p, ultimo, k) = 9;
      HuecosMano(p) = vb::fit16(ultimo - 1);
    }
    return;
  }

  if (r.Lado == 1 || r.Lado == 2) {
    const vb::Integer s = r.Lado;
    FichasEnMano(p) = vb::fit16(FichasEnMano(p) - d);
    FichasRama(s) = vb::fit16(FichasRama(s) + d);
    // Undoing gives back ValorA, the value the tile met: a 4-6 laid on a 4 at end 1 sets end 1 to
    // 6, and undoing sets it back to 4.
    ExtremosCarro(s) = aplica ? r.ValorB : r.ValorA;
    Manos(p, BuscaFichaMano(r.ValorA, r.ValorB, p), 3) = aplica ? 1 : 0;
  }
}

void RecalculaJugadas() {
  HuecosMano.fill(0);
  FichasEnMano.fill(0);
  ExtremosCarro.fill(0);
  FichasRama.fill(0);
  for (int p = 1; p <= 4; ++p) {
    if (EstadoDelJugador(p) == 1) {
      FichasEnMano(p) = FichasPorJugador;
      HuecosMano(p) = FichasPorJugador;
    }
  }

  // During a hand the play now in progress is left out of the replay.
  const int ultima = ManoEnCurso ? NumeroJugada - 1 : NumeroJugada;
  for (int i = 1; i <= ultima; ++i) {
    Jugada& r = Jugadas(i);
    const vb::Integer p = r.Jugador, s = r.Lado;
    if (i > 1) {
      // From the second play on, each record's Extremos is rewritten with the ends as they stood
      // before it.
      r.Extremos(1) = ExtremosCarro(1);
      r.Extremos(2) = ExtremosCarro(2);
    }
    if (s == kRoba) {
      FichasEnMano(p) = vb::fit16(FichasEnMano(p) + 1);
      HuecosMano(p) = vb::fit16(HuecosMano(p) + 1);
    } else if (s == 1 || s == 2) {
      r.Doble = vb::toBool(r.ValorA == r.ValorB);
      r.NoDoble = vb::toBool(r.ValorA != r.ValorB);
      // The lead sets both ends: side s takes ValorB and the other takes ValorA.
      if (i == 1) {
        r.Extremos(s) = r.ValorB;
        r.Extremos(3 - s) = r.ValorA;
      }
      r.ExtremoOpuesto = r.Extremos(3 - s);
      FichasEnMano(p) = vb::fit16(FichasEnMano(p) - 1);
      FichasRama(s) = vb::fit16(FichasRama(s) + 1);
      ExtremosCarro(s) = r.ValorB;
      if (i == 1) ExtremosCarro(3 - s) = r.ValorA;
    }
  }
  // The rules the lead was played under are not on record: those read with the hand stand for them.
  SalidaObligadaMano = vb::False;
  if (ultima >= 1) AnotaSalidaObligada();
}
