/*
 * Defines the match's global state (seats and pairs, hands, the boneyard, the line of play and its
 * branches, the play record, scores, the rules in force, the waits for input and the per-candidate
 * analysis tables) and restores all of it in one call. ReiniciaEstado first runs each other state
 * module's reset, then sizes this file's arrays and zeroes or blanks its scalars. The play lists
 * are left empty: CreaListasJugadas gives them bounds and AmpliaListasJugadas grows them.
 */
#include "game_state.h"
#include "settings.h"
#include "kit_state.h"
#include "table_state.h"
#include "controls_state.h"
#include "player_state.h"
#include "records_state.h"
#include "layout_state.h"
#include "files_state.h"
#include "reparto_state.h"
#include "drawing_state.h"
#include "animacion_state.h"
#include "puntero_state.h"
#include "botonera_state.h"
#include "analisis_state.h"
#include "red_state.h"

vb::Array<vb::Integer> Companero;
vb::Array<vb::Integer> ParejaJugador;
vb::Array<QString> NombresJugadores;
vb::Integer NumeroJugadores;
vb::Integer IncrementoTurno;

vb::Array3<vb::Integer> Manos;
vb::Array<vb::Integer> HuecosMano;
vb::Array<vb::Integer> FichasEnMano;

vb::Array2<vb::Integer> Monton;
vb::Integer FichasEnMonton;
vb::Array<PosicionMonton> PosicionesMonton;

vb::Array<vb::Integer> ExtremosCarro;
vb::Array<vb::Integer> FichasRama;
vb::Array<vb::Integer> SentidoRama;
vb::Array<vb::Integer> ExtremoRamaX;
vb::Array<vb::Integer> ExtremoRamaY;
vb::Array2<vb::Integer> GeometriaRama;

vb::Array<Jugada> Jugadas;
vb::Array<RectanguloCarro> RectangulosCarro;

vb::Array<ResumenMano> ResumenesManos;
vb::Integer ManoReabierta;
ResumenMano ResumenReabierta;
vb::Array<vb::Integer> Tanteo;
vb::Array<float> PuntosJugador;
Clasificacion ClasificacionFinal;

QString CodigoPartida;
vb::Boolean PartidaEnCurso;
vb::Boolean ManoEnCurso;
vb::Boolean ManoFinalizada;
vb::Integer NumeroMano;
vb::Integer NumeroJugada;
vb::Integer UltimaJugada;
vb::Integer JugadorSalida;
vb::Integer SalidaPrimeraMano;
vb::Integer JugadorEnTurno;
vb::Integer SalidaCaraA;
vb::Integer SalidaCaraB;
vb::Boolean SalidaObligadaMano;
vb::Integer DadoMano;
vb::Integer GanadorMano;
vb::Integer ParejaGanadoraMano;
vb::Integer FinalMano;
vb::Boolean NadieSeApunta;
vb::Integer ParejaGanadoraPartida;
QString FechaFinPartida;
QString TituloPartida;
QString CodigoOriginal;
QString CodigoNuevo;
vb::Boolean PartidaImportada;
vb::Boolean ModificandoPartida;
vb::Boolean PartidaModificada;
vb::Integer NumeroPartida;
vb::Integer NumeroMesa;
vb::Array<vb::Integer> NumeroJugador;
vb::Array<QString> DescripcionJugador;
vb::Array<QString> NombresParejas;
QString RegistroGeneral;
QString RegistroMano;

vb::Integer FichaEnJuegoA;
vb::Integer FichaEnJuegoB;
vb::Integer LadoEnJuego;
vb::Boolean FichaDoble;
vb::Integer JugadaElegida;
vb::Integer NumeroJugadasPosibles;
vb::Boolean JugadaPensada;
vb::Integer HuecoRobado;
vb::Integer IndiceJugada;

vb::Array<vb::Integer> EstadoDelJugador;
vb::Array<vb::Integer> ControlDelJuego;
vb::Array<vb::Integer> NivelDelJuego;
vb::Array<vb::Integer> CaracterDelJugador;
vb::Array<vb::Integer> FichasDelJugador;
vb::Integer ModoDeJuego;
vb::Integer SentidoDelJuego;
vb::Integer TantosDeLaPartida;
vb::Integer FichasPorJugador;
vb::Integer RemanentesEnMonton;
vb::Integer SistemaDeAnotacion;
vb::Integer PuntosQueSeSuman;
vb::Integer ParejaQueSeAnotaLosTantos;
vb::Integer GanadorSiHayEmpate;
vb::Integer EnCasoDeEmpateSale;
vb::Integer TurnoDeSalida;
vb::Integer PrimeraManoDeLaPartida;
vb::Integer SistemaDeReparto;
vb::Integer JugadorConNDobles;
vb::Boolean PausaEntreJugadas;
vb::Boolean PararTambienSiPasa;
vb::Boolean IndicadorDePensada;
vb::Boolean JugarEnRed;
vb::Integer ModoDeJuegoEnRed;

vb::Boolean EsperaJugadorLocal;
vb::Boolean EsperaExtremo;
vb::Boolean EsperaEleccionSalida;
vb::Boolean EsperaJugadaRemota;
vb::Boolean FichaPulsada;
vb::Integer FichaElegida;
vb::Integer FichaBajoRaton;
vb::Integer JugadorBajoRaton;
vb::Boolean PausaTurno;
vb::Integer TipoEspera;
float InicioEspera;
vb::Boolean AnalisisPrevio;
vb::Boolean GrabadoraEncendida;
vb::Boolean HistoricoAbierto;
vb::Boolean ReanudacionPendiente;
vb::Integer JugadaDestino;

vb::Array2<vb::Integer> JugadasPosibles;
vb::Array2<vb::Integer> CriteriosJugada;
vb::Integer JugadorMenosFichas;
vb::Integer LiderPareja;
vb::Integer LiderContrarios;
vb::Integer SiguienteEnTurno;
vb::Array<vb::Integer> JugadorUltimoExtremo;
vb::Array<vb::Integer> JugadasPorPalo;
vb::Array2<vb::Integer> PalosAbiertos;
vb::Array<vb::Boolean> FichaJugada;
vb::Array<vb::Integer> UltimaFichaConocida;
vb::Array2<vb::Integer> FichasPorPalo;

// Gives both lists the same upper bound, so they stay parallel; unlike AmpliaListasJugadas it uses
// redim, not redimPreserve. With ultimo = 50 each list has indices 0..50.
void CreaListasJugadas(int ultimo) {
  Jugadas.redim(0, ultimo);
  RectangulosCarro.redim(0, ultimo);
}

// Grows both lists with redimPreserve, so plays already stored keep their indices; with Jugadas
// ending at n, it then ends at n + kMargenJugadas.
void AmpliaListasJugadas() {
  Jugadas.redimPreserve(Jugadas.ubound() + kMargenJugadas);
  RectangulosCarro.redimPreserve(Jugadas.ubound() + kMargenJugadas);
}

namespace {
// A run of n spaces, used for the fixed-width text fields set in ReiniciaEstado.
QString blancos(int n) { return QString(n, QLatin1Char(' ')); }
}  // namespace

// True during a manual deal, or between hands: a match in progress with no hand being played and
// none just finished. E.g. PartidaEnCurso set and both ManoEnCurso and ManoFinalizada clear gives
// true; once ManoFinalizada is set it gives false.
bool RepartoEnCurso() { return RepartiendoManual || (PartidaEnCurso && !ManoEnCurso && !ManoFinalizada); }

// The other modules' resets run before any of this file's globals are touched.
void ReiniciaEstado() {
  ReiniciaAjustes();
  ReiniciaEstadoKit();
  ReiniciaEstadoMesa();
  ReiniciaEstadoControles();
  ReiniciaEstadoJugador();
  ReiniciaEstadoRegistros();
  ReiniciaEstadoDisposicion();
  ReiniciaEstadoFicheros();
  ReiniciaEstadoReparto();
  ReiniciaEstadoDibujo();
  ReiniciaEstadoAnimacion();
  ReiniciaEstadoPuntero();
  ReiniciaEstadoBotonera();
  ReiniciaEstadoAnalisis();
  ReiniciaEstadoRed();
  // Seat-indexed tables take bounds 0..4; redim takes a low and a high bound for each dimension.
  Companero.redim(0, 4);
  ParejaJugador.redim(0, 4);
  NombresJugadores.redim(0, 4);
  NumeroJugadores = 0;
  IncrementoTurno = 0;

  // Per seat, per slot 0..kHuecosPorMano, four values 0..3.
  Manos.redim(0, 4, 0, kHuecosPorMano, 0, 3);
  HuecosMano.redim(0, 4);
  FichasEnMano.redim(0, 4);

  // Boneyard rows 0..kFichasMontonMax with three values each, and one position per row in
  // PosicionesMonton.
  Monton.redim(0, kFichasMontonMax, 0, 2);
  FichasEnMonton = 0;
  PosicionesMonton.redim(0, kFichasMontonMax);

  // Line ends and per-branch tables use indices 0..2; GeometriaRama keeps five values, 0..4, per
  // index.
  ExtremosCarro.redim(0, 2);
  FichasRama.redim(0, 2);
  SentidoRama.redim(0, 2);
  ExtremoRamaX.redim(0, 2);
  ExtremoRamaY.redim(0, 2);
  GeometriaRama.redim(0, 2, 0, 4);

  // Emptied, not sized: no play can be stored until CreaListasJugadas runs.
  Jugadas = {};
  RectangulosCarro = {};

  // One summary per hand up to kMaximoManos; the reopened hand's summary and the final ranking
  // return to default-constructed values.
  ResumenesManos.redim(0, kMaximoManos);
  ManoReabierta = 0;
  ResumenReabierta = ResumenMano{};
  Tanteo.redim(0, 4);
  PuntosJugador.redim(0, 4);
  ClasificacionFinal = Clasificacion{};

  // Fixed widths, all spaces until set: codes and the end date 12 characters, titles and pair
  // names 30, player descriptions 40.
  CodigoPartida = blancos(12);
  PartidaEnCurso = vb::False;
  ManoEnCurso = vb::False;
  ManoFinalizada = vb::False;
  NumeroMano = 0;
  NumeroJugada = 0;
  UltimaJugada = 0;
  JugadorSalida = 0;
  SalidaPrimeraMano = 0;
  JugadorEnTurno = 0;
  SalidaCaraA = 0;
  SalidaCaraB = 0;
  SalidaObligadaMano = vb::False;
  DadoMano = 0;
  GanadorMano = 0;
  ParejaGanadoraMano = 0;
  FinalMano = 0;
  NadieSeApunta = vb::False;
  ParejaGanadoraPartida = 0;
  FechaFinPartida = blancos(12);
  TituloPartida = blancos(30);
  CodigoOriginal = blancos(12);
  CodigoNuevo = blancos(12);
  PartidaImportada = vb::False;
  ModificandoPartida = vb::False;
  PartidaModificada = vb::False;
  NumeroPartida = 0;
  NumeroMesa = 0;
  NumeroJugador.redim(0, 4);
  DescripcionJugador.redim(0, 4);
  DescripcionJugador.fill(blancos(40));
  NombresParejas.redim(0, 2);
  NombresParejas.fill(blancos(30));
  RegistroGeneral.clear();
  RegistroMano.clear();

  FichaEnJuegoA = 0;
  FichaEnJuegoB = 0;
  LadoEnJuego = 0;
  FichaDoble = vb::False;
  JugadaElegida = 0;
  NumeroJugadasPosibles = 0;
  JugadaPensada = vb::False;
  HuecoRobado = 0;
  IndiceJugada = 0;

  EstadoDelJugador.redim(0, 4);
  ControlDelJuego.redim(0, 4);
  NivelDelJuego.redim(0, 4);
  CaracterDelJugador.redim(0, 4);
  FichasDelJugador.redim(0, 4);
  ModoDeJuego = 0;
  SentidoDelJuego = 0;
  TantosDeLaPartida = 0;
  FichasPorJugador = 0;
  RemanentesEnMonton = 0;
  SistemaDeAnotacion = 0;
  PuntosQueSeSuman = 0;
  ParejaQueSeAnotaLosTantos = 0;
  GanadorSiHayEmpate = 0;
  EnCasoDeEmpateSale = 0;
  TurnoDeSalida = 0;
  PrimeraManoDeLaPartida = 0;
  SistemaDeReparto = 0;
  JugadorConNDobles = 0;
  PausaEntreJugadas = vb::False;
  PararTambienSiPasa = vb::False;
  IndicadorDePensada = vb::False;
  JugarEnRed = vb::False;
  ModoDeJuegoEnRed = 0;

  // No input is awaited: every wait flag is cleared and InicioEspera, a float, returns to 0.0.
  EsperaJugadorLocal = vb::False;
  EsperaExtremo = vb::False;
  EsperaEleccionSalida = vb::False;
  EsperaJugadaRemota = vb::False;
  FichaPulsada = vb::False;
  FichaElegida = 0;
  FichaBajoRaton = 0;
  JugadorBajoRaton = 0;
  PausaTurno = vb::False;
  TipoEspera = 0;
  InicioEspera = 0.0f;
  AnalisisPrevio = vb::False;
  GrabadoraEncendida = vb::False;
  HistoricoAbierto = vb::False;
  ReanudacionPendiente = vb::False;
  JugadaDestino = 0;

  // Up to 43 candidates, rows 0..42: three values each in JugadasPosibles and, in the same row of
  // CriteriosJugada, columns 0..240, crit::Total through crit::UltimoDato.
  JugadasPosibles.redim(0, 42, 0, 2);
  CriteriosJugada.redim(0, 42, 0, 240);
  JugadorMenosFichas = 0;
  LiderPareja = 0;
  LiderContrarios = 0;
  SiguienteEnTurno = 0;
  JugadorUltimoExtremo.redim(0, 2);
  // Per-suit tables span faces 0..6, per seat where two-dimensional; FichaJugada keeps one flag
  // per tile number 0..28.
  JugadasPorPalo.redim(0, 6);
  PalosAbiertos.redim(0, 4, 0, 6);
  FichaJugada.redim(0, 28);
  UltimaFichaConocida.redim(0, 4);
  FichasPorPalo.redim(0, 4, 0, 6);
}

namespace {
// The program starts from the same state that ReiniciaEstado gives.
const bool kEstadoInicial = (ReiniciaEstado(), true);
}  // namespace
