/*
 * Defines the computer player's shared tables and scalars, and ReiniciaEstadoJugador, which gives
 * each table its bounds with redim and sets each scalar to zero or vb::False. Arrays keep an
 * unused element 0 so seat, side, tile, candidate and place numbers index them directly; only the
 * suit index uses element 0, because the blank is suit 0.
 */
#include "player_state.h"

// The tables are constant-initialised, so ReiniciaEstado may size them during
// static initialisation whichever file the program initialises first.

constinit vb::Array2<vb::Integer> Conocimiento;
constinit vb::Array2<vb::Boolean> PalosSinFichas;
constinit vb::Array2<vb::Integer> FichasConocidasPorPalo;
constinit vb::Array2<vb::Integer> FichasPosiblesPorPalo;
constinit vb::Array<vb::Boolean> UltimaFichaBloqueada;
constinit vb::Array<vb::Boolean> TieneUltimaDelPalo;

constinit vb::Array<vb::Integer> DoblesEnMano;
constinit vb::Array2<vb::Integer> PalosAbiertosPareja;
constinit vb::Array2<vb::Integer> PalosCubiertos;
constinit vb::Array2<vb::Boolean> PalosAmbasPuntas;
constinit vb::Array2<vb::Boolean> PalosFallados;
constinit vb::Array<vb::Boolean> SinPensarExtremo;

constinit vb::Array2<vb::Integer> PuntosPalo;
constinit vb::Array2<vb::Integer> OrdenPalosJugador;
constinit vb::Array2<vb::Integer> OrdenPalosPareja;
constinit vb::Array<vb::Integer> OrdenPalos;
constinit vb::Array<vb::Integer> PuntosOrdenPalo;
constinit vb::Array<vb::Integer> OrdenRivales;
constinit vb::Array<vb::Integer> OrdenPalosSalida;
// As namespace-scope variables the scalars are zero before any code runs, the same values the
// reset gives them.
vb::Integer CompaneroEnTurno;

constinit vb::Array<NotaAntecedente> NotasAntecedentes;

constinit vb::Array2<vb::Integer> EstimacionCandidato;
constinit vb::Array<float> PuntosJugada;
constinit vb::Array<float> DiferenciaTantosMedios;
constinit vb::Array<float> TantosMediosPropios;
constinit vb::Array<float> TantosMediosContrarios;
vb::Integer MotivoEleccion;
Movimiento MovimientoElegido;
vb::Integer OpcionExplicada;
vb::Boolean CondicionDobles;
vb::Integer JugadaPorCriterios;
vb::Integer JugadaPorSimulacion;

vb::Integer FichaAnalizadaA;
vb::Integer FichaAnalizadaB;
vb::Boolean FichaNoDoble;
vb::Integer ExtremoJugada;
vb::Integer OtroExtremo;
vb::Integer ValorOtroExtremo;
vb::Boolean DobleCaraUnidaJugado;
vb::Boolean DobleCaraLibreJugado;
vb::Boolean DobleOtroExtremoJugado;
vb::Boolean CondicionAnalisis1;
vb::Boolean CondicionAnalisis2;
vb::Boolean CondicionAnalisis3;
vb::Boolean CondicionAnalisis4;
vb::Boolean CondicionAnalisis5;
vb::Boolean CondicionAnalisis6;
vb::Boolean CondicionAnalisis7;
vb::Boolean CondicionAnalisis8;
vb::Boolean PuntasIguales;
vb::Integer FichaCaraLibre;
vb::Boolean DejaFichaCierre;
vb::Boolean DominaPaloLibre;
vb::Boolean DominaPaloUnido;
vb::Boolean ManosConocidas;
vb::Integer MargenEstimacion;
vb::Boolean TerceraCruzada;

vb::Integer JugadorReferencia;
constinit vb::Array<vb::Integer> PalosReferencia;
vb::Integer PaloConsultado;
vb::Integer FichaLlave;
vb::Boolean HayGanador;
vb::Integer FichaGanadora;
vb::Integer JugadorLlave;
vb::Boolean GanadorIncierto;
vb::Boolean CierrePosible;
constinit vb::Array<vb::Boolean> FichasJugadasAlCierre;
constinit vb::Array<float> PuntosPareja;
vb::Integer DiferenciaCierre;
vb::Boolean CierreFavorable;

vb::Long TotalFinales;
constinit vb::Array<vb::Long> FinalesPorJugador;
vb::Boolean HayCierreEnFinales;

vb::Boolean ConsejoTutor;
vb::Boolean RepitiendoAnalisis;
vb::Integer FilasCriteriosEscritas;

void ReiniciaEstadoJugador() {
  // Seats 0..4 by tiles 0..28: the 28 tiles of the double-six set numbered from 1, row and column
  // 0 unused.
  Conocimiento.redim(0, 4, 0, 28);
  PalosSinFichas.redim(0, 4, 0, 6);
  FichasConocidasPorPalo.redim(0, 4, 0, 6);
  FichasPosiblesPorPalo.redim(0, 4, 0, 6);
  UltimaFichaBloqueada.redim(0, 4);
  TieneUltimaDelPalo.redim(0, 4);

  DoblesEnMano.redim(0, 4);
  PalosAbiertosPareja.redim(0, 2, 0, 6);
  PalosCubiertos.redim(0, 4, 0, 6);
  PalosAmbasPuntas.redim(0, 4, 0, 6);
  PalosFallados.redim(0, 4, 0, 6);
  SinPensarExtremo.redim(0, 2);

  PuntosPalo.redim(0, 4, 0, 6);
  // Places 0..7: the seven suits take places 1..7 with place 0 unused, while the suit-indexed
  // tables above stop at 6.
  OrdenPalosJugador.redim(0, 4, 0, 7);
  OrdenPalosPareja.redim(0, 2, 0, 7);
  OrdenPalos.redim(0, 7);
  PuntosOrdenPalo.redim(0, 6);
  // Places 1..3, one for each seat other than the one in turn.
  OrdenRivales.redim(0, 3);
  OrdenPalosSalida.redim(0, 7);
  CompaneroEnTurno = 0;

  // Bounds 0..10 give ten records indexed from 1, the last note always followed by a free one.
  NotasAntecedentes.redim(0, 10);

  // Candidates 0..42 match the rows of JugadasPosibles and CriteriosJugada, so one candidate
  // number indexes every table.
  EstimacionCandidato.redim(0, 42, 0, 2);
  PuntosJugada.redim(0, 42);
  DiferenciaTantosMedios.redim(0, 42);
  TantosMediosPropios.redim(0, 42);
  TantosMediosContrarios.redim(0, 42);
  MotivoEleccion = 0;
  MovimientoElegido = {0, 0, 0, 0};
  // Not zero: rows 0..42 are every candidate row of CriteriosJugada, so after a reset the next
  // analysis clears them all rather than relying on them being zero.
  FilasCriteriosEscritas = 42;
  OpcionExplicada = 0;
  CondicionDobles = vb::False;
  JugadaPorCriterios = 0;
  JugadaPorSimulacion = 0;

  FichaAnalizadaA = 0;
  FichaAnalizadaB = 0;
  FichaNoDoble = vb::False;
  ExtremoJugada = 0;
  OtroExtremo = 0;
  ValorOtroExtremo = 0;
  DobleCaraUnidaJugado = vb::False;
  DobleCaraLibreJugado = vb::False;
  DobleOtroExtremoJugado = vb::False;
  CondicionAnalisis1 = vb::False;
  CondicionAnalisis2 = vb::False;
  CondicionAnalisis3 = vb::False;
  CondicionAnalisis4 = vb::False;
  CondicionAnalisis5 = vb::False;
  CondicionAnalisis6 = vb::False;
  CondicionAnalisis7 = vb::False;
  CondicionAnalisis8 = vb::False;
  PuntasIguales = vb::False;
  FichaCaraLibre = 0;
  DejaFichaCierre = vb::False;
  DominaPaloLibre = vb::False;
  DominaPaloUnido = vb::False;
  ManosConocidas = vb::False;
  MargenEstimacion = 0;
  TerceraCruzada = vb::False;

  JugadorReferencia = 0;
  PalosReferencia.redim(0, 2);
  PaloConsultado = 0;
  FichaLlave = 0;
  HayGanador = vb::False;
  FichaGanadora = 0;
  JugadorLlave = 0;
  GanadorIncierto = vb::False;
  CierrePosible = vb::False;
  FichasJugadasAlCierre.redim(0, 28);
  PuntosPareja.redim(0, 2);
  DiferenciaCierre = 0;
  CierreFavorable = vb::False;

  // A vb::Long count, wider than the 16-bit vb::Integer used elsewhere.
  TotalFinales = 0;
  FinalesPorJugador.redim(0, 4);
  HayCierreEnFinales = vb::False;

  // Clearing both callers' flags means an analysis after a reset runs as neither a hint nor a
  // re-run.
  ConsejoTutor = vb::False;
  RepitiendoAnalisis = vb::False;
}
