#pragma once
// The shared state of the game: module-level variables that every subsystem
// reads and writes directly and that live for the whole run. Integers are
// 16-bit and Booleans hold -1/0. Seat arrays run 0..4, end arrays 0..2, pair
// arrays 1..2 (declared 0..2) and tile arrays 0..28; element 0 stays empty.
// Bounds are checked: a bad index raises vb::Error(9).

#include "types.h"
#include "vb.h"

#include <QString>

// Largest hand a seat can hold: two seats of 7 tiles drawing the whole boneyard.
constexpr int kHuecosPorMano = 21;
constexpr int kFichasMontonMax = 14;
// ResumenesManos holds hands 1..kMaximoManos; a match must end by then.
constexpr int kMaximoManos = 700;
// The match file keeps the results of this many hands: a match still
// undecided after the last of them ends there.
constexpr int kManosPorPartida = 522;
// Elements beyond the last play that new and grown play lists carry.
constexpr int kMargenJugadas = 10;

// ---- Seats and pairs ----
extern vb::Array<vb::Integer> Companero;         // partner: 1-3, 2-4
extern vb::Array<vb::Integer> ParejaJugador;     // pair: seats 2 and 4 pair 1, seats 1 and 3 pair 2
extern vb::Array<QString> NombresJugadores;
extern vb::Integer NumeroJugadores;              // seats that take part
extern vb::Integer IncrementoTurno;              // +1 or -1, from SentidoDelJuego

// ---- The hands ----
// Manos(seat, slot, k): k = 1 face A, 2 face B, 3 state (0 held, 1 played); 9, 9, 9 an empty slot.
extern vb::Array3<vb::Integer> Manos;
extern vb::Array<vb::Integer> HuecosMano;        // slots in use, played tiles included
extern vb::Array<vb::Integer> FichasEnMano;      // tiles still held

// ---- The boneyard ----
extern vb::Array2<vb::Integer> Monton;           // Monton(j, 1..2), j = 1..FichasEnMonton; 9, 9 empty
extern vb::Integer FichasEnMonton;
extern vb::Array<PosicionMonton> PosicionesMonton;

// ---- The line of play ----
extern vb::Array<vb::Integer> ExtremosCarro;     // open value at ends 1 and 2; 9 before the lead
extern vb::Array<vb::Integer> FichasRama;        // tiles laid on each side (the lead counts on side 1)
extern vb::Array<vb::Integer> SentidoRama;
extern vb::Array<vb::Integer> ExtremoRamaX;
extern vb::Array<vb::Integer> ExtremoRamaY;
extern vb::Array2<vb::Integer> GeometriaRama;  // (end, direction 1..4): the limit an arm may not pass

// ---- The plays of the current hand ----
extern vb::Array<Jugada> Jugadas;                // element i is play i; element 0 stays empty
extern vb::Array<RectanguloCarro> RectangulosCarro;  // parallel to Jugadas, never shorter

// New lists 0..ultimo, every field zero (a deal passes kMargenJugadas, a load NumeroJugada + kMargenJugadas).
void CreaListasJugadas(int ultimo);
// Jugadas grows by kMargenJugadas elements and RectangulosCarro to kMargenJugadas
// beyond the new end of Jugadas, both keeping their contents.
void AmpliaListasJugadas();

// ---- Finished hands and scores ----
extern vb::Array<ResumenMano> ResumenesManos;    // 0..kMaximoManos
// The summary of hand ManoReabierta (0: none) as it stood when the recorder
// reopened that hand and took it out: its end, passed again, keeps it.
extern vb::Integer ManoReabierta;
extern ResumenMano ResumenReabierta;
extern vb::Array<vb::Integer> Tanteo;            // pair totals 1..2 or seat totals 1..4, at most 999
extern vb::Array<float> PuntosJugador;
extern Clasificacion ClasificacionFinal;

// ---- The match and the hand ----
extern QString CodigoPartida;                    // 12 characters
extern vb::Boolean PartidaEnCurso;
extern vb::Boolean ManoEnCurso;
extern vb::Boolean ManoFinalizada;
// A deal under way: by hand on the grid, or any hand of the match dealt and
// not yet begun. No file holds it, and nothing is to be taken up from it.
bool RepartoEnCurso();
extern vb::Integer NumeroMano;
extern vb::Integer NumeroJugada;
extern vb::Integer UltimaJugada;
extern vb::Integer JugadorSalida;
extern vb::Integer SalidaPrimeraMano;
extern vb::Integer JugadorEnTurno;
extern vb::Integer SalidaCaraA;
extern vb::Integer SalidaCaraB;
// Play 1 of the hand was the lead the first-hand rule imposes, under the rules
// in force when it was played: the tutor explains it so after a change of the
// rules. A hand read from a file takes it from the rules it is read under.
extern vb::Boolean SalidaObligadaMano;
extern vb::Integer DadoMano;
extern vb::Integer GanadorMano;
extern vb::Integer ParejaGanadoraMano;
extern vb::Integer FinalMano;
extern vb::Boolean NadieSeApunta;
extern vb::Integer ParejaGanadoraPartida;
extern QString FechaFinPartida;                  // 12 characters
extern QString TituloPartida;                    // 30 characters
extern QString CodigoOriginal;                   // 12 characters
extern QString CodigoNuevo;                      // 12 characters
extern vb::Boolean PartidaImportada;
extern vb::Boolean ModificandoPartida;
extern vb::Boolean PartidaModificada;
extern vb::Integer NumeroPartida;
extern vb::Integer NumeroMesa;
extern vb::Array<vb::Integer> NumeroJugador;
extern vb::Array<QString> DescripcionJugador;    // 40 characters each
extern vb::Array<QString> NombresParejas;        // 30 characters each
// Whole records of a match header and of one hand, as stored and as sent.
extern QString RegistroGeneral;
extern QString RegistroMano;

// ---- The play being made ----
// Written only by RealizaMovimiento (engine/movimiento.h): the play as it is
// recorded, face A meeting the end.
extern vb::Integer FichaEnJuegoA;
extern vb::Integer FichaEnJuegoB;
extern vb::Integer LadoEnJuego;                  // 1 or 2 the end, 8 draw, 9 pass or nothing chosen
extern vb::Boolean FichaDoble;
extern vb::Integer JugadaElegida;
extern vb::Integer NumeroJugadasPosibles;
extern vb::Boolean JugadaPensada;
extern vb::Integer HuecoRobado;
// The play the computer player's notes and the antecedents are about: set
// just before they read it, never used as a loop counter.
extern vb::Integer IndiceJugada;

// ---- Rules and per-seat settings read by the engine ----
extern vb::Array<vb::Integer> EstadoDelJugador;  // 1 takes part, 2 does not
extern vb::Array<vb::Integer> ControlDelJuego;   // 1 by hand, 2 computer, 3 remote
extern vb::Array<vb::Integer> NivelDelJuego;
extern vb::Array<vb::Integer> CaracterDelJugador;
extern vb::Array<vb::Integer> FichasDelJugador;  // 1 face down, 2 face up
extern vb::Integer ModoDeJuego;                  // 1 pairs, 2 every seat for itself
extern vb::Integer SentidoDelJuego;
extern vb::Integer TantosDeLaPartida;
extern vb::Integer FichasPorJugador;
extern vb::Integer RemanentesEnMonton;
extern vb::Integer SistemaDeAnotacion;           // 1 tens, 2 units
extern vb::Integer PuntosQueSeSuman;
extern vb::Integer ParejaQueSeAnotaLosTantos;    // 1 winners score, 2 losers score
extern vb::Integer GanadorSiHayEmpate;
extern vb::Integer EnCasoDeEmpateSale;
extern vb::Integer TurnoDeSalida;
extern vb::Integer PrimeraManoDeLaPartida;
extern vb::Integer SistemaDeReparto;
extern vb::Integer JugadorConNDobles;
extern vb::Boolean PausaEntreJugadas;
extern vb::Boolean PararTambienSiPasa;
extern vb::Boolean IndicadorDePensada;
extern vb::Boolean JugarEnRed;
extern vb::Integer ModoDeJuegoEnRed;             // 1 Administrador, 2 Cliente

// ---- Waiting between the match loop and the window handlers ----
extern vb::Boolean EsperaJugadorLocal;
extern vb::Boolean EsperaExtremo;
extern vb::Boolean EsperaEleccionSalida;
extern vb::Boolean EsperaJugadaRemota;
extern vb::Boolean FichaPulsada;
extern vb::Integer FichaElegida;
extern vb::Integer FichaBajoRaton;
extern vb::Integer JugadorBajoRaton;
extern vb::Boolean PausaTurno;
extern vb::Integer TipoEspera;
extern float InicioEspera;
extern vb::Boolean AnalisisPrevio;
extern vb::Boolean GrabadoraEncendida;
// The history window is open: the game's state holds the matches it reads,
// not the one in play.
extern vb::Boolean HistoricoAbierto;
extern vb::Boolean ReanudacionPendiente;
extern vb::Integer JugadaDestino;

// ---- Left by the computer player's last analysis, read by the engine ----
extern vb::Array2<vb::Integer> JugadasPosibles;  // (candidate 0..42, 0..2): face meeting an end, face left open
extern vb::Array2<vb::Integer> CriteriosJugada;  // (candidate 0..42, criterion 0..240, named in criterios.h)
extern vb::Integer JugadorMenosFichas;
extern vb::Integer LiderPareja;
extern vb::Integer LiderContrarios;
extern vb::Integer SiguienteEnTurno;
extern vb::Array<vb::Integer> JugadorUltimoExtremo;  // 0..2
extern vb::Array<vb::Integer> JugadasPorPalo;        // 0..6
extern vb::Array2<vb::Integer> PalosAbiertos;        // (seat 0..4, suit 0..6)
extern vb::Array<vb::Boolean> FichaJugada;           // 0..28
extern vb::Array<vb::Integer> UltimaFichaConocida;   // 0..4
extern vb::Array2<vb::Integer> FichasPorPalo;        // (seat 0..4, suit 0..6)

// Puts every variable above back to its program-start value: zero, false,
// empty texts (fixed texts all blanks), empty play lists.
void ReiniciaEstado();
