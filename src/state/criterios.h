#pragma once
// The criteria of a candidate play: the column k of CriteriosJugada(c, k).
// Criterion 0 is the total; 1..200 are weights summed into it (positive for
// the candidate, negative against it, a Boolean counting -1); 201..240 are
// facts about the candidate for the prose and the play record, never summed.
// "Open suit" is the face the candidate leaves open (B), "covered suit" the
// face that joins the line (A), "other end" the number at the end it does not
// take (V). The values are fixed: play records and the prose read them.

namespace crit {

constexpr int PrimerSumado = 1;    // first criterion summed into the total
constexpr int UltimoSumado = 200;  // last criterion summed into the total
constexpr int PrimerDato = 201;    // first fact, never summed
constexpr int UltimoDato = 240;    // last column of CriteriosJugada

enum Criterio : int {
  Total = 0,  // the sum of criteria 1..200, taken by the choice

  // ---- Every candidate: context and suit weights ----
  BalancePaloLibre = 1,       // open-suit tiles held less those elsewhere, x character, x2 for the pair leader
  PesoPaloCubierto = 2,       // the seats' preferences for the covered suit, scaled by level (0 for a double)
  PesoPaloLibre = 3,          // the seats' preferences for the open suit, scaled by level
  UltimaDelPaloLibre = 4,     // a non-double that is the seat's last tile of the open suit
  UltimaDelPaloCubierto = 5,  // the seat's last tile of the covered suit
  DobleLibreQuedaSolo = 6,    // -1: the seat's double of the open suit would be left alone, 3+ played
  BonoDoble = 7,              // a double's bonus (4..75); 0 for a non-double
  DobleLibreEnMano = 8,       // -1: a non-double whose open suit's double the seat holds
  AbrePrimerPalo = 9,         // 5: opens the first suit, wanted by the pair, the seat holding 5 tiles or fewer
  FichasPaloLibre = 10,       // open-suit tiles held; at play 3, 3 - |3 - that count|

  // ---- Play 2 ----
  PaloLibreLargo = 15,           // 4+ tiles of the open suit held (the count)
  PaloLibrePreferido = 16,       // 1: the open suit is the first and longer than the second
  LargoPaloLibre = 17,           // a non-double: the open-suit tiles held
  DobleUnicoDelPaloLibre = 18,   // the only double is of the open suit, 3+ of it held (the character)
  SiguientePuedeIgualar = 19,    // -2: the next seat may square the ends to the other end's number
  DobleAcompanado = 20,          // 8: a double with company in its suit
  DobleSoloSegunda = 21,         // 3: a double alone in its suit
  MixtaTrasSalidaMixta = 22,     // 5: a non-double over a non-double lead
  PaloBajoPocosDobles = 23,      // 2: opens 0..2 with fewer doubles than the character
  PaloAltoMuchosDobles = 24,     // 2: opens 4..6 with more doubles than the character
  PaloBajoPrimerPaloLargo = 25,  // 2: opens 0..2 holding 5+ of the first suit
  PaloAltoPrimerPaloCorto = 26,  // 2: opens 4..6 holding 2 or fewer of the first suit
  DobleLibreSegunda = 27,        // -1: the seat holds the double of the open suit

  // ---- Play 3 ----
  DobleSoloTercera = 36,              // -3: a double alone in its suit
  DobleSobreAnteriorParejas = 40,     // a double on the previous seat's end: -50 when a mixed tile would serve, else 30
  DobleSobreAnteriorIndividual = 42,  // 1: a double on the previous seat's end with no other double ("Individual")
  SobreLadoAnterior = 45,             // 3: a non-double on the previous seat's end; -5: a double off it
  IgualaPaloSalida = 46,              // 8: squares the ends to the partner's lead suit
  SalidorPuedeTenerDoble = 47,        // 5: with 46, the leader may hold the double of the open suit
  DobleEntreSalidas = 50,             // 10: a double while both ends show the leader's numbers
  CortaSalidaCompanero = 54,          // -20: a non-double that covers the partner's lead
  CompaneroRepiteSalida = 56,         // the partner may return to his lead suits: -1 neither, 9, 8 or 18

  // ---- Play 4, doubles ----
  DobleUnico = 60,               // 1: the seat's only double
  DobleEnRiesgo = 62,            // 1: 4 or fewer of its suit held, it may be hanged
  DobleFueraLadoCompanero = 65,  // 3: not on the end the partner set
  TieneFichaDePuntas = 67,       // 2: the ends differ and the seat holds the tile of both
  SinPaloOtroExtremo = 70,       // 1: no tile of the other end's suit held
  DoblePaloLargo = 72,           // 2: with 70, 4+ of its suit held
  DobleAltoManoDebil = 74,       // the double's number: with 70, a weak first suit, 3+ doubles, 4..6
  CompaneroPuedeRepetir = 76,    // 2: the partner set the other end; the second seat may join its suit

  // ---- Play 4, other tiles ----
  DobleLibreQuedaSoloCuarta = 80,  // -1: two of the open suit held, one its double
  ReabreSalida = 82,               // -5: the open face is a face of the lead
  PesoExtremoCuarta = 85,          // the covered end: -4 the partner's, 4 the leader's, 1 otherwise
  TapaSalidaSinCompanero = 86,     // 4: covers the leader's suit, which the partner lacks
  PuntasDistintasCompanero = 88,   // 2: the partner set the other end and the ends differed
  IgualaPaloCompanero = 89,        // 4: squares the ends to the partner's number
  IgualaTrasTerceraCruzada = 90,   // 6: with 89, plays 2 and 3 went on different ends
  CierraPaloSalidor = 93,          // 2 x character: holds the tile that closes the leader's suit
  IgualaPuntas = 94,               // squares the ends: + with a strong hand, - without
  TerceraCruzadaContraria = 95,    // -6: plays 2 and 3 on different ends, the partner off the other end
  SalidorRepiteSalida = 97,        // the leader may return to his lead suits: -2 or -4; 2 when not

  // ---- Play 5 on ----
  DominaPaloLibre = 101,               // the seat holds every unplayed tile of the open suit (50 / 15)
  PuntasIguales = 102,                 // both ends show the open suit and the seat keeps its last (40 / 12)
  GuardaFirmePaloLibre = 103,          // the seat keeps the firm tile of the open suit (20 / 4)
  GanaLaMano = 104,                    // 600: with 103, the seat holds the fewest tiles and wins the hand
  CompaneroManoSinPaloLibre = 105,     // -50: both ends show a suit the partner, who holds the fewest, lacks
  DobleParaUltimaCompanero = 106,      // 400: a double that keeps both ends for the partner's last tile
  LlaveDoble = 110,                    // the value of giving entry to a double key; > 0 for the seat's side
  EntradaUltimaFicha = 113,            // a seat may lay its last tile on the open suit: -500, 600 or -300
  CortaUltimaFicha = 118,              // covers (or, a double, leaves open) a known last tile's number
  EntradaCompaneroPosible = 120,       // +50 per face: the next seat may let the partner's last tile in
  EntradaCompaneroSegura = 121,        // +200 per face: the next seat surely lets it in
  QuedaFirme = 123,                    // who keeps the firm tile of the open suit: + own side, - rivals
  LiderPasa = 125,                     // a leader may pass: - the own pair's, + the rivals'
  LiderRivalSinSalida = 126,           // the rival leader can follow neither end (120 / 35)
  LiderSinPaloCubierto = 128,          // the covered suit is one the partner-leader (+) or rival leader (-) lacks
  ReferenciaPropia = 133,              // leaves open (12) or covers (-) a reference suit of the seat's side
  ReferenciaRival = 135,               // covers (+) or leaves open (-) the next rival's first reference suit
  CompaneroRespondeReferencia = 140,   // the partner can answer the side's reference suits
  RivalReabrePalo = 142,               // -18: the next rival can open its first reference suit again
  AhorcaDoblePropio = 145,             // hangs a double of the seat (-400) or the partner (-200)
  AhorcaDobleRival = 146,              // hangs a rival's double (200, 150, 100)
  AhorcaUltimaFicha = 147,             // the hanged double is its holder's last tile (600 / -600)
  DuenoPaloLibre = 150,                // one seat surely holds the rest of the open suit: 150 the partner, else -150
  PaloLibreParaRivales = 151,          // -120: none of the rest of the open suit can be the partner's
  DobleHacePasar = 156,                // 600: a double after which everyone else passes
  DobleAhorcableCuatro = 157,          // a double with one mixed tile of its suit still out, 4 played
  DobleLibreAhorcadoPorForzado = 163,  // -400: a seat forced onto the open suit could hang the seat's double
  DobleLibreExpuesto = 164,            // -150: the seat's double of the open suit is left exposed
  DobleAhorcableCinco = 170,           // the double is the seat's last tile of a suit with 5 played
  DobleConUltimaMixta = 172,           // -200: a double better kept, the seat also holds its suit's last mixed tile
  CierraPaloCubierto = 175,            // spends the covered suit: -150 the pair leader, -40 otherwise
  CierreAjenoPaloOtroExtremo = 180,    // another seat may close on the other end's suit: + favours the side
  CierreAjenoPaloLibre = 183,          // another seat may close on the open suit: + favours the side
  CierraYSaleConDoble = 187,           // 950: lays the open suit's last mixed tile and goes out with its double
  PuntuacionCierre = 190,    // the close after the candidate: +/-(800 + 20 x difference); the choice: 600 / -600
  DiferenciaCierre = 191,    // the signed difference of that estimate
  PoseedorDobleLibre = 192,  // the seat known to hold the open suit's double; -1 none known
  DoblesTrasCierre = 195,    // 950: keeps the open suit's double last; -950: keeps both, or a close not preferred

  // ---- Facts, never summed ----
  AhorcaDoble = 201,            // -1: the covered suit's last mixed tile, with its double still out
  FirmePaloLibre = 202,         // the firm tile of the open suit (a tile number)
  UneConPaloSalida = 203,       // -1: joins on a face of the hand's opening tile
  GastaPaloCubierto = 204,      // 1: spends the covered suit as well as the open one
  OtroCandidatoCierre = 205,    // the other of the first two closing candidates
  TipoCierre = 206,             // the doubles of both spent suits: 1 both played .. 4 the seat keeps both
  JugadorLlave = 207,           // the seat surely laying the double key, 0 none
  HayGanadorLlave = 208,        // -1: a seat goes out before the key is laid
  FichaGanadoraLlave = 209,     // the tile that seat goes out with
  GanadorInciertoLlave = 210,   // -1: only a possible holder of the key goes out
  LlaveCierraMano = 211,        // -1: nobody goes out and the close was estimated
  LiderQuePasa = 212,           // the leader of 125 / 126
  PoseedorDobleAhorcado = 213,  // the known holder of the double the candidate hangs
  DobleMejorGuardado = 214,     // 1: a double better kept, the tile of both ends held; 2: beside a closing of kind 4
  PreferenciaCierre = 215,      // 1..3: why one closing candidate is preferred
  PoseedorFirme = 216,          // the seat holding the firm tile of 123
  JugadorCortado = 217,         // the seat whose last tile 118 speaks of
  JugadorEntrada = 218,         // the seat that may lay its last tile (113)
  TipoEntrada = 219,            // how: 1 squared ends, 2 its tile fits both, 3 next seat void, 4 whatever its tile
  FichasPosiblesEntrada = 220,  // the tiles that seat may hold, all of the open suit
  CaraLibreEntrada = 221,       // the open face of 120 / 121
  CaraUltimaCompanero = 222,    // the face of the partner's last tile the connecting tile carries
  ReferenciaRespondida1 = 223,  // the side's reference suits the partner can answer, 99 none
  ReferenciaRespondida2 = 224,
  ReferenciaUnicaCasiAgotada = 225,  // -1: one such suit, 5 played, one held, its double not the seat's
  ReferenciaPropia1 = 226,           // the seat's reference suits, 99 none; at play 3 the lead's faces
  ReferenciaPropia2 = 227,
  ReferenciaRival1 = 228,  // the next rival's reference suits, 99 none
  ReferenciaRival2 = 229,
  MixtasEntradaSalida = 230,   // play 3: mixed tiles that would let the partner return to his lead
  GanaTodosMismoMargen = 231,  // the seat that wins every searched ending, all candidates alike
  GanaTodosOtroMargen = 232,   // that seat, when the candidate with the best margin was taken
  FinalConCierre = 233,        // 1: a searched ending was a blocked hand
  UnicaFueraDeSalida = 234,    // 1: the only candidate not joining the seat's own lead suit
  DejaFirme = 235,             // -1: the open suit's last free tile is left in another hand
};

// The name of a criterion ("GastaPaloCubierto"), nullptr for an unnamed number.
const char* NombreCriterio(int k);

}  // namespace crit
