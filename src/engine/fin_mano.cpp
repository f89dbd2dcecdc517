#include "fin_mano.h"
#include "identificadores.h"

#include <QString>

#include <array>
#include <optional>

#include "clock.h"
#include "controls_state.h"
#include "drawing_state.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_state.h"
#include "partida.h"
#include "records_state.h"
#include "red_state.h"
#include "reglas_modo.h"
#include "reparto.h"
#include "reparto_interno.h"
#include "resultado_mano.h"
#include "tiles.h"
#include "totals.h"

using reparto::Llama;

namespace {

constexpr vb::Integer kAyudaGuardarPartida = 2170;
const QString kCodigoTrabajoRed = QStringLiteral("888888888888");

void MuestraControl(ControlMesa c, vb::Boolean visible) { Llama(Hooks.MuestraControlMesa, c, visible); }

void Mensaje(const QString& Titulo, const QString& Texto, vb::Integer Lineas, vb::Integer Botones,
             vb::Integer Ayuda = 0) {
  Llama(Hooks.MuestraMensaje, Titulo, Texto, Lineas, Botones, Ayuda);
}

QString Nombre(int p) { return NombresJugadores(p); }

// A network match has its code from the Administrador or from the work file,
// not from the files here: a file of that code that holds another match is
// left as it is, and the match is kept in the work file, which a resume reads.
bool CodigoAjeno() { return JugarEnRed && reparto::Pregunta(Hooks.FicheroDeOtraPartida, false, CodigoPartida); }

// The work file is the match in memory's: in network play, and for a network
// match played on here after its last remote seat went (where the file holds it).
bool TrabajoDeLaPartida() {
  bool trabajo = JugarEnRed != vb::False;
  if (!trabajo) vb::step([&] { trabajo = platform::ask(Hooks.TrabajoRedDeLaPartida, false); });
  return trabajo;
}

int Pips(int p) { return static_cast<int>(PuntosJugador(p)); }

vb::Integer Siguiente(vb::Integer p) {
  HallaJugadorSiguiente(p);
  return p;
}

void ParpadeaVictoria() {
  const vb::Integer j = JugadorEnTurno;
  Llama(Hooks.ReproduceSonido, vb::Integer{1}, SonidoPartidaGanada);
  Llama(Hooks.DibujaMano, j);
  for (int i = 0; i < 4; ++i) {
    Llama(Hooks.DibujaMarcaVictoria, j);
    Llama(Hooks.Espera, vb::Integer{360});
    Llama(Hooks.DibujaMano, j);
    Llama(Hooks.Espera, vb::Integer{120});
  }
}

void MuestraManosBocaArriba() {
  for (vb::Integer p = 1; p <= 4; ++p) {
    const vb::Integer antes = FichasDelJugador(p);
    FichasDelJugador(p) = 2;
    Llama(Hooks.DibujaMano, p);
    FichasDelJugador(p) = antes;
  }
  if (FichasEnMonton > 0) Llama(Hooks.DibujaMonton, vb::True);
}

void CuentaPuntos() {
  for (int p = 1; p <= 4; ++p) PuntosJugador(p) = static_cast<float>(PipsQueQuedan(p));
}

// A box of the hand's end, shown once the hand is counted and saved.
struct Caja {
  QString titulo, texto;
  vb::Integer lineas = 0;
  void Muestra() const {
    if (!titulo.isEmpty()) Mensaje(titulo, texto, lineas, kBotonesSalir);
  }
};

// "Individual": the seat that takes part with fewest pips, 0 when that count is shared.
vb::Integer MenorCuenta() {
  vb::Integer ganador = 0;
  int menor = 999;
  for (int p = 1; p <= 4; ++p) {
    if (EstadoDelJugador(p) != 1) continue;
    if (Pips(p) < menor) {
      menor = Pips(p);
      ganador = vb::fit16(p);
    }
  }
  int conMenor = 0;
  for (int p = 1; p <= 4; ++p)
    if (EstadoDelJugador(p) == 1 && Pips(p) == menor) ++conMenor;
  return conMenor > 1 ? vb::Integer{0} : ganador;
}

bool Empate(bool parejas) { return parejas ? Pips(2) + Pips(4) == Pips(1) + Pips(3) : MenorCuenta() == 0; }

// A blocked hand: the lowest count and a tie by the tie rule Regla; the box shows the counts.
Caja Cierre(vb::Integer Cerro, bool parejas, vb::Integer Regla) {
  vb::Integer lineas = 0;
  if (parejas) {
    TextoTrabajo = Nombre(2) + QStringLiteral(" y ") + Nombre(4) + QStringLiteral(": ") +
                   QString::number(Pips(2) + Pips(4)) + SaltoLinea + Nombre(1) + QStringLiteral(" y ") + Nombre(3) +
                   QStringLiteral(": ") + QString::number(Pips(1) + Pips(3));
    lineas = 2;
  } else {
    TextoTrabajo.clear();
    lineas = 1;
    for (int p = 1; p <= 4; ++p) {
      if (EstadoDelJugador(p) != 1) continue;
      TextoTrabajo += Nombre(p) + QStringLiteral(": ") + QStringLiteral("%1").arg(Pips(p), 3) + SaltoLinea;
      ++lineas;
    }
  }
  // In "Individual" the seat with fewest pips wins; in "Parejas" the pairs'
  // sums decide, and a tie nobody scores leaves the hand without a winner.
  if (!parejas) GanadorMano = MenorCuenta();

  if (Empate(parejas)) {
    FinalMano = 2;
    ++lineas;
    QString linea;
    switch (Regla) {
      case 1:
        linea = QStringLiteral("EMPATE -> Nadie se apunta los tantos");
        NadieSeApunta = vb::True;
        if (ReglaDelModo(TurnoDeSalida) == 1) {
          linea += EnCasoDeEmpateSale == 1 ? QStringLiteral(" y sale el mismo jugador.")
                                           : QStringLiteral(" y se corre el turno de salida.");
          ++lineas;
        }
        break;
      case 2:
        if (parejas) {
          linea = QStringLiteral("EMPATE -> Gana la pareja que salió.");
          ParejaGanadoraMano = ParejaJugador(JugadorSalida);
        } else {
          linea = QStringLiteral("EMPATE -> Gana el jugador que salió.");
        }
        GanadorMano = JugadorSalida;
        break;
      case 3:
        if (parejas) {
          linea = QStringLiteral("EMPATE -> Gana la pareja que cerró.");
          ParejaGanadoraMano = ParejaJugador(Cerro);
        } else {
          linea = QStringLiteral("EMPATE -> Gana el jugador que cerró.");
        }
        GanadorMano = Cerro;
        break;
      case 4:
        linea = QStringLiteral("EMPATE -> Gana la pareja que no salió.");
        ParejaGanadoraMano = vb::fit16(3 - ParejaJugador(JugadorSalida));
        GanadorMano = Siguiente(JugadorSalida);
        break;
      case 5:
        linea = QStringLiteral("EMPATE -> Gana la pareja que no cerró.");
        GanadorMano = Siguiente(Cerro);
        ParejaGanadoraMano = ParejaJugador(GanadorMano);
        break;
      default:
        break;
    }
    TextoTrabajo += SaltoLinea + linea;
  }
  return {QStringLiteral("C i e r r e"), TextoTrabajo, lineas};
}

// The points of the hand, 0 when nobody scores.
vb::Integer Puntua(bool Bloqueada, vb::Integer Cerro, bool parejas) {
  if (NadieSeApunta) return 0;
  if (Bloqueada) {
    if (parejas && ParejaGanadoraMano == 0) {
      ParejaGanadoraMano = Pips(1) + Pips(3) > Pips(2) + Pips(4) ? 1 : 2;
      GanadorMano = ParejaJugador(Cerro) == ParejaGanadoraMano ? Cerro : Siguiente(Cerro);
    }
    FinalMano = GanadorMano == Cerro ? 1 : 3;
  } else {
    GanadorMano = JugadorEnTurno;
    if (parejas) ParejaGanadoraMano = ParejaJugador(GanadorMano);
  }
  int puntos = 0;
  if (parejas && PuntosQueSeSuman == 2) {
    puntos = ParejaGanadoraMano == 1 ? Pips(1) + Pips(3) : Pips(2) + Pips(4);
  } else {
    for (int p = 1; p <= 4; ++p) puntos += Pips(p);
  }
  return vb::fit16(puntos);
}

// The box of the points and the winner, none when nobody scores.
Caja CajaFinal(vb::Integer tantos, bool parejas) {
  if (NadieSeApunta) return {};
  TextoTrabajo = QStringLiteral("Puntos: ") + QString::number(tantos);
  if (SistemaDeAnotacion == 1) TextoTrabajo += QStringLiteral("       Decenas: ") + QString::number(CalculaDecenas(tantos));
  TextoTrabajo += SaltoLinea;
  if (parejas) {
    TextoTrabajo += ParejaGanadoraMano == 1
                        ? QStringLiteral("Habéis ganado el juego ") + Nombre(2) + QStringLiteral(" y ") + Nombre(4)
                        : QStringLiteral("Han ganado el juego ") + Nombre(1) + QStringLiteral(" y ") + Nombre(3);
  } else {
    TextoTrabajo += GanadorMano == 4 ? Nombre(4) + QStringLiteral(", has ganado el juego. ")
                                     : QStringLiteral("Ha ganado el juego ") + Nombre(GanadorMano);
  }
  return {QStringLiteral("Final de este juego"), TextoTrabajo, 2};
}

// The mode a result was counted in: only "Parejas" names a pair, and a seat
// that scored alone names "Individual". A blocked hand nobody scored was a
// tie: of the mode in force when the counts tie there, else of the other
// mode when they tie in it. The pips must be counted.
bool ContadoEnParejas(const ResumenMano& r, bool Bloqueada) {
  if (r.ParejaGanadora != 0) return true;
  if (r.Ganador != 0 && r.Puntos != 0) return false;
  const bool ahora = ModoDeJuego != 2;
  if (Bloqueada && !Empate(ahora) && Empate(!ahora)) return !ahora;
  return ahora;
}

bool SoloDobles() {
  for (vb::Integer j = 1; j <= NumeroJugada; ++j)
    if (Jugadas(j).NoDoble != 0) return false;
  return true;
}

// An earlier build found no seat that closed a blocked hand where only the
// lead double was laid, and a tie it gave to the closer left its points to no
// side, in the summary and the hand's record alike. Those points are the
// closer's: both name it, and its pair in "Parejas", as the rule does now.
void NombraAlQueCerro(ResumenMano& r, bool Bloqueada) {
  if (!Bloqueada || r.Puntos == 0 || r.Ganador != 0 || r.ParejaGanadora != 0) return;
  if (GanadorMano != 0 || ParejaGanadoraMano != 0 || !SoloDobles()) return;
  const vb::Integer cerro = JugadorQueCerro();
  const bool parejas = ContadoEnParejas(r, Bloqueada);
  if (!Empate(parejas)) return;
  r.Ganador = GanadorMano = cerro;
  r.ParejaGanadora = ParejaGanadoraMano = parejas ? ParejaJugador(cerro) : vb::Integer{0};
}

// The result a hand's end was counted with, when it was counted before: in
// its summary, or set aside while the recorder had the hand open. Kept only
// where it agrees with the hand's record and plays: a damaged or foreign one
// leaves the hand to be counted again from its plays. The pips must be counted.
std::optional<ResumenMano> ResultadoContado(bool Bloqueada) {
  if (NumeroMano < 1 || NumeroMano > ResumenesManos.ubound()) return std::nullopt;
  std::optional<ResumenMano> contado;
  if (ResumenesManos(NumeroMano).Salida != 0) {
    contado = ResumenesManos(NumeroMano);
  } else if (ManoReabierta == NumeroMano && ResumenReabierta.Salida != 0) {
    contado = ResumenReabierta;
  }
  if (contado) vb::step([&] { NombraAlQueCerro(*contado, Bloqueada); });
  if (contado && !ResultadoDeAcuerdoConLaMano(*contado)) return std::nullopt;
  return contado;
}

// The tie rule that gives a blocked hand the result it was counted with
// (the pair in "Parejas", the seat in "Individual", 0 for nobody): the rule
// in force when it does, else the first that does, so that a box shown
// again words the result kept, not what the rules now would give.
vb::Integer ReglaDelContado(const ResumenMano& r, vb::Integer Cerro, bool parejas) {
  const vb::Integer contado = parejas ? r.ParejaGanadora : r.Ganador;
  const auto da = [&](vb::Integer regla) -> vb::Integer {
    const auto lado = [parejas](vb::Integer p) { return parejas ? ParejaJugador(p) : p; };
    switch (regla) {
      case 2: return lado(JugadorSalida);
      case 3: return lado(Cerro);
      case 4: return vb::fit16(3 - ParejaJugador(JugadorSalida));
      case 5: return ParejaJugador(Siguiente(Cerro));
      default: return 0;
    }
  };
  // Options 4 and 5 speak of pairs only.
  const vb::Integer ultima = parejas ? 5 : 3;
  vb::Integer enVigor = ReglaDelModo(GanadorSiHayEmpate);
  if (enVigor > ultima) enVigor = 1;
  if (da(enVigor) == contado) return enVigor;
  for (vb::Integer regla = 1; regla <= ultima; ++regla)
    if (da(regla) == contado) return regla;
  return enVigor;
}

// Whether totals (indexed as Tanteo) reach the target.
bool MetaAlcanzada(const std::array<vb::Integer, 5>& Totales) {
  const auto total = [&Totales](int p) { return Totales[static_cast<std::size_t>(p)]; };
  if (ModoDeJuego != 2) return total(1) >= TantosDeLaPartida || total(2) >= TantosDeLaPartida;
  for (int p = 1; p <= 4; ++p)
    if (total(p) >= TantosDeLaPartida) return true;
  return false;
}

bool PartidaTerminada() {
  std::array<vb::Integer, 5> t{};
  for (int p = 1; p <= 4; ++p) t[static_cast<std::size_t>(p)] = Tanteo(p);
  return MetaAlcanzada(t);
}

// PorLimite: the match reached the last hand its file keeps without being
// decided, and ends with the totals as they stand.
void FinDePartida(bool PorLimite) {
  PartidaEnCurso = vb::False;
  Llama(Hooks.OcultaBotonContinuar);
  // The pair ("Parejas") or seat named the winner: the one the totals put
  // at the top, which is the side of the hand that decided the match unless
  // the rules changed at its end; where the top is shared, that hand's side
  // if it is there, else nobody: a draw.
  vb::Integer decisivo = 0;
  if (!PorLimite && NumeroMano >= 1 && NumeroMano <= ResumenesManos.ubound())
    decisivo = LeeResultado(ResumenesManos(NumeroMano)).Lado;
  const vb::Integer ganador = GanadorPorTanteo(TotalesHastaMano(NumeroMano), decisivo);
  QString nota;
  vb::Integer lineas = 0;
  if (PorLimite) {
    nota = QStringLiteral("Se ha llegado a la mano %1, la última que se puede archivar, y la partida termina con el "
                          "tanteo actual.")
               .arg(kManosPorPartida) +
           SaltoLinea + SaltoLinea;
    lineas = 3;
  }
  if (ganador == 0) {
    TextoTrabajo = QStringLiteral("La partida termina en empate.");
    lineas += 1;
  } else if (ModoDeJuego != 2) {
    TextoTrabajo = ganador == 1 ? QStringLiteral("Habéis ganado la partida ") + SaltoLinea + Nombre(2) +
                                      QStringLiteral(" y ") + Nombre(4)
                                : QStringLiteral("Han ganado la partida ") + SaltoLinea + Nombre(1) +
                                      QStringLiteral(" y ") + Nombre(3);
    lineas += 2;
  } else {
    vb::step([ganador] {
      TextoTrabajo = ganador == 4 ? Nombre(4) + QStringLiteral(", has ganado la partida.")
                                  : QStringLiteral("Ha ganado la partida ") + Nombre(ganador);
    });
    lineas += 1;
  }
  TextoTrabajo = nota + TextoTrabajo;
  // The end is kept as soon as the match is decided, before any box: a
  // session ended at the boxes (a logout, a kill) leaves the match archived
  // with its date and winners, and the settings naming no match in progress.
  FechaFinPartida = platform::now().toString(QStringLiteral("yyyyMMddhhmm"));
  ParejaGanadoraPartida = ganador;
  if (CodigoAjeno()) {
    // Archived whole from the work file, under a code of its own.
    Llama(Hooks.TomaCodigoPropio);
  } else {
    Llama(Hooks.GrabaPartida, CodigoPartida, vb::True);
  }
  // A decided match is no point to take network play up from.
  OlvidaPartidaTerminada();
  Llama(Hooks.ReproduceSonido, vb::Integer{1}, SonidoPartidaGanada);
  Mensaje(QStringLiteral("Final de Partida"), TextoTrabajo, lineas, kBotonesSalir);
  if (ModificandoPartida) {
    Llama(Hooks.GuardaPartidaModificada);
  } else {
    QString fecha, titulo;
    vb::step([&] { fecha = platform::ask(Hooks.FormateaFecha, QString(17, QLatin1Char(' ')), CodigoPartida); });
    vb::step([&] { titulo = platform::ask(Hooks.CentraTitulo, QString(), TituloPartida); });
    QString texto = QStringLiteral(
                        "¿Desea guardar la partida que ha finalizado? Si pulsa el  botón  Guardar  se archivará la "
                        "partida con el código") +
                    SaltoLinea + SaltoLinea + QString(14, QLatin1Char(' ')) + fecha;
    if (!titulo.isEmpty()) texto += SaltoLinea + titulo;
    texto += SaltoLinea + SaltoLinea +
             QStringLiteral("Si pulsa el botón  Borrar, se borrarán todos los datos de esta partida.");
    RespuestaMensaje = vb::True;
    Mensaje(QStringLiteral("Guardar los datos de la partida"), texto, 9, kBotonesGuardarBorrar, kAyudaGuardarPartida);
    if (!RespuestaMensaje) Llama(Hooks.BorraPartida, CodigoPartida);
  }
  CierraPartidaYTrabajoRed();
}

// After the hand is saved: the totals, then the next deal, or the end of the
// match when it has reached its target or the last hand its file keeps.
bool SigueTrasLaMano() {
  vb::step([] { CalculaTotales(NumeroMano); });
  const bool ultimaMano = NumeroMano >= kManosPorPartida;
  if (!PartidaTerminada() && !ultimaMano) {
    // The next lead reads the hand's result as the totals do, under the rules
    // in force: a hand a seat won alone before the mode became Parejas is its
    // pair's, not a hand nobody won. The hand's own record is saved by now.
    if (NumeroMano >= 1 && NumeroMano <= ResumenesManos.ubound() && ResumenesManos(NumeroMano).Salida != 0) {
      const LecturaResultado l = LeeResultado(ResumenesManos(NumeroMano));
      NadieSeApunta = vb::toBool(l.Lado == 0);
      GanadorMano = l.Lado != 0 ? l.Ganador : vb::Integer{0};
      if (ModoDeJuego != 2) ParejaGanadoraMano = l.Lado;
    }
    if (NadieSeApunta && EnCasoDeEmpateSale == 1) {
      if (ReglaDelModo(TurnoDeSalida) == 1) {
        vb::step([] { HallaJugadorAnterior(JugadorSalida); });
      } else {
        GanadorMano = JugadorSalida;
      }
    }
    vb::step([] { ReparteFichas(); });
    return true;
  }
  FinDePartida(!PartidaTerminada());
  return false;
}

// A hand's end left (its "Continuar"): the hand to the match's own file, then
// the next deal or the end of the match.
bool CierraLaMano() {
  MuestraControl(ControlMesa::Pic_Grabadora, vb::False);
  if (!CodigoAjeno()) Llama(Hooks.GrabaPartida, CodigoPartida, vb::False);
  return SigueTrasLaMano();
}

}  // namespace

bool PartidaPorTerminar() {
  if (!PartidaEnCurso || ManoEnCurso || !ManoFinalizada || GrabadoraEncendida) return false;
  if (NumeroMano < 1 || NumeroMano > ResumenesManos.ubound() || ResumenesManos(NumeroMano).Salida == 0) return false;
  return NumeroMano >= kManosPorPartida || MetaAlcanzada(TotalesHastaMano(NumeroMano));
}

bool FinDeManoPorContar() {
  if (!PartidaEnCurso || !ManoEnCurso || ManoFinalizada || GrabadoraEncendida || !HayFichaEnLinea()) return false;
  if (JugadorEnTurno < 1 || JugadorEnTurno > 4) return false;
  return FichasEnMano(JugadorEnTurno) == 0 || ManoCerrada();
}

void TerminaPartidaPorTerminar() {
  if (!PartidaPorTerminar()) return;
  // The loop's wait at that hand's end is over: it finds the match closed.
  EsperaJugadorLocal = vb::False;
  CierraLaMano();
}

vb::Integer JugadorQueCerro() {
  vb::Integer ultima = 0;
  for (vb::Integer j = NumeroJugada; j >= 1; --j) {
    const Jugada& r = Jugadas(j);
    if (r.Lado != 1 && r.Lado != 2) continue;
    if (r.NoDoble != 0) return r.Jugador;
    if (ultima == 0) ultima = r.Jugador;
  }
  return ultima;
}

void OlvidaPartidaTerminada() {
  // The work file of an unfinished network match, which the set-up may have
  // kept, is not this match's to delete; the one of a network match played on
  // here after its last remote seat went is.
  if (TrabajoDeLaPartida()) Llama(Hooks.BorraPartida, kCodigoTrabajoRed);
  // The settings stop naming the match that has ended. In network play they
  // name the match played here before it, unless that match is this one,
  // taken up with the other computers and ended with them.
  if (!JugarEnRed || (!PartidaEnCurso && CodigoEnAjustes == CodigoPartida))
    Llama(Hooks.GuardaPartidaEnCurso, vb::False);
}

void CierraPartidaYTrabajoRed() {
  OlvidaPartidaTerminada();
  Llama(Hooks.CierraPartida);
}

void GuardaTrabajoRed(bool SoloCabecera) {
  if (TrabajoDeLaPartida()) Llama(Hooks.GrabaPartida, kCodigoTrabajoRed, SoloCabecera ? vb::True : vb::False);
}

void GuardaPartidaHastaAqui(bool ConMano) {
  if (JugarEnRed) {
    GuardaTrabajoRed();
  } else if (!PartidaRedPerdida) {
    // A network match left behind by a lost connection is not this computer's match.
    Llama(Hooks.GuardaPartidaEnCurso, ConMano ? vb::True : vb::False);
    // A network match played on here: its work copy moves on with its play,
    // so the copy its Cliente was left with differs, and no set-up takes that
    // up. At the play both copies stand at its hand stays the one they share;
    // its header follows the match's own file (what was accepted here
    // meanwhile, a name or a rule, is the match's when it is taken up).
    if (!reparto::Pregunta(Hooks.TrabajoRedEnLaJugada, false)) GuardaTrabajoRed();
  }
}

bool FinDeMano(bool DesdeGrabadora, bool YaMostrada, bool YaContada) {
  // A hand with no tile laid has not begun: nothing is scored, its lead is still to come.
  if (!HayFichaEnLinea()) {
    ManoEnCurso = vb::True;
    ManoFinalizada = vb::False;
    return true;
  }
  if (!DesdeGrabadora) {
    // The end the player has seen, come back to by the recorder: the same
    // count and summary, without the victory or the result boxes again.
    const bool muestra = !YaMostrada;
    ManoEnCurso = vb::False;
    ManoFinalizada = vb::True;
    CursorActual = 0;
    Llama(Hooks.PunteroMesa, vb::Integer{0});
    MuestraControl(ControlMesa::Pic_BotoneraTutor, vb::False);
    Llama(Hooks.OcultaBotonContinuar);
    MuestraControl(ControlMesa::Pic_Analisis, vb::False);
    UltimaJugada = NumeroJugada;
    const bool bloqueada = FichasEnMano(JugadorEnTurno) != 0;
    CuentaPuntos();
    // Passed again, the end keeps the result it was counted with, whatever
    // the rules became at it: a change counts from the next hand on.
    const std::optional<ResumenMano> contado = YaContada ? ResultadoContado(bloqueada) : std::nullopt;
    ManoReabierta = 0;
    ResumenReabierta = ResumenMano{};
    const vb::Integer finalContado = FinalMano;
    // Counted again, the hand keeps the mode its record's winner names: a
    // pair, or a seat alone.
    const bool registrado = YaContada && (ParejaGanadoraMano != 0 || GanadorMano != 0);
    const bool parejas = contado      ? ContadoEnParejas(*contado, bloqueada)
                         : registrado ? ParejaGanadoraMano != 0
                                      : ModoDeJuego != 2;
    NadieSeApunta = vb::False;
    ParejaGanadoraMano = 0;
    GanadorMano = 0;
    vb::Integer cerro = 0;
    Caja cierre, final;
    if (bloqueada) {
      vb::step([&] { cerro = JugadorQueCerro(); });
      vb::Integer regla = ReglaDelModo(GanadorSiHayEmpate);
      if (contado) vb::step([&] { regla = ReglaDelContado(*contado, cerro, parejas); });
      vb::step([&] { cierre = Cierre(cerro, parejas, regla); });
    }
    vb::Integer puntos = 0;
    vb::step([&] { puntos = Puntua(bloqueada, cerro, parejas); });
    if (contado) {
      GanadorMano = contado->Ganador;
      ParejaGanadoraMano = contado->ParejaGanadora;
      NadieSeApunta = vb::toBool(parejas ? contado->ParejaGanadora == 0 : contado->Ganador == 0);
      FinalMano = finalContado;
      puntos = contado->Puntos;
    }
    vb::step([&] { final = CajaFinal(puntos, parejas); });
    vb::step([&] { ResumenesManos(NumeroMano) = ResumenMano{JugadorSalida, GanadorMano, ParejaGanadoraMano, puntos}; });
    // Counted and saved before anything is shown or waited for: a match
    // stopped from here on, by a quit, a lost computer or a kill, is taken up
    // at this hand's end, its points counted once.
    GuardaPartidaHastaAqui(true);
    if (!bloqueada && muestra) ParpadeaVictoria();
    MuestraManosBocaArriba();
    if (muestra) {
      PulsacionesAntesDeLaCaja();
      if (!PartidaEnCurso) return false;
      cierre.Muestra();
      final.Muestra();
    }
    Llama(Hooks.DibujaTanteo);
    Llama(Hooks.DibujaBotonContinuar, vb::Integer{1});
    while (EsperaJugadorLocal) ProcesaEventosDeEspera(Hooks.ProcesaEventos);
    if (!PartidaEnCurso) return false;
  }
  // Neither saved nor dealt on, nor reopened: a lost network match ends here.
  if (PartidaPerdidaEnRed()) return false;
  if (GrabadoraEncendida) {
    vb::step([] {
      ManoReabierta = NumeroMano;
      ResumenReabierta = ResumenesManos(NumeroMano);
      ResumenesManos(NumeroMano) = ResumenMano{};
    });
    Llama(Hooks.DibujaTanteo);
    ManoEnCurso = vb::True;
    vb::step([] { AvanzaTurno(); });
    Llama(Hooks.RefrescaMesa);
    Llama(Hooks.ActivaGrabadora);
    vb::step([] { RetrocedeTurno(); });
    return true;
  }
  return CierraLaMano();
}

bool SigueSinRegistroDeMano() {
  // The last hand played is NumeroMano when its result is kept, else the one before.
  if (NumeroMano > kMaximoManos) NumeroMano = kMaximoManos;
  if (NumeroMano >= 1 && ResumenesManos(NumeroMano).Salida == 0) NumeroMano = vb::fit16(NumeroMano - 1);
  if (NumeroMano < 0) NumeroMano = 0;
  NadieSeApunta = vb::False;
  // Its result, as every reader takes it, is read before the next deal.
  GanadorMano = 0;
  ParejaGanadoraMano = 0;
  if (NumeroMano >= 1) {
    JugadorSalida = ResumenesManos(NumeroMano).Salida;
    ParejaGanadoraMano = ResumenesManos(NumeroMano).ParejaGanadora;
  }
  ManoEnCurso = vb::False;
  ManoFinalizada = vb::True;
  return SigueTrasLaMano();
}
