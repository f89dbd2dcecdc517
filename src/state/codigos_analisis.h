#pragma once
// The analysis codes by which the computer player and the antecedents walk
// tell the tutor's prose what they found. The range of a code chooses its
// section: 1..299 the antecedents of each earlier play (with the notes of the
// situation analysis), 300..499 the options of each candidate, 500..699 the
// conclusions on the chosen play, 900..999 the advice on the opening lead.
// The values are fixed: notes keep them and the writers select on them.
//
// Words used below: the lead is play 1 and its suits the lead suits; the
// partner of the seat explained is "the partner"; a tile "covers" the number
// it joins and "leaves open" its other face; "squares" means both ends then
// show one number; a double is "hanged" when its suit's last mixed tile goes.

namespace cod {

constexpr int PrimerAntecedente = 1;
constexpr int UltimoAntecedente = 299;
constexpr int PrimeraOpcion = 300;
constexpr int UltimaOpcion = 499;
constexpr int PrimeraConclusion = 500;
constexpr int UltimaConclusion = 699;
constexpr int PrimeraSalida = 900;
constexpr int UltimaSalida = 999;

enum Codigo : int {
  // ==== Antecedents: one earlier play ====
  CabeceraJugada = 1,  // the header of a play (and the section title before play 1)

  // ---- Play 1 and play 2 ----
  PrimeraSeisDobleObligado = 11,  // the first hand must open with the double six
  PrimeraSalidaDoble = 12,        // the lead is a double
  PrimeraSalidaMixta = 13,        // the lead is a mixed tile
  SegundaTrasSalidaDoble = 21,    // play 2 covers a double lead
  SegundaDobleTrasMixta = 25,     // play 2 is a double over a mixed lead
  SegundaMixtaTrasMixta = 26,     // play 2 is a mixed tile over a mixed lead

  // ---- Play 3 after a double lead ----
  TerceraSalidaDoblePasaSegunda = 30,        // play 2 passed: the partner must cover his own lead
  TerceraSalidaDobleOtroLado = 31,           // covers the lead on the end play 2 left
  TerceraSalidaDobleDoblaSobreSegunda = 32,  // a double on play 2's tile
  TerceraSalidaDobleMixtaSobreSegunda = 33,  // a mixed tile on play 2's tile

  // ---- Play 3 after a mixed lead ----
  TerceraPasaSegundaDobla = 34,           // play 2 passed; a double keeps both lead suits open
  TerceraPasaSegundaMixta = 35,           // play 2 passed; a mixed tile on a lead suit
  TerceraSegundaDobleDobla = 36,          // play 2 was a double; a double again
  TerceraSegundaDobleMixta = 37,          // play 2 was a double; a mixed tile on a lead suit
  TerceraDoblaSobreSalida = 38,           // a double on the lead suit play 2 left
  TerceraDoblaSobreSegunda = 39,          // a double on play 2's tile
  TerceraTapaSalida = 40,                 // covers the lead suit play 2 left, without squaring
  TerceraTapaSalidaIgualaContrario = 41,  // covers a lead suit, squaring to the opponent's suit
  TerceraMixtaSobreSegunda = 42,          // a mixed tile on play 2's tile, without squaring
  TerceraIgualaSalida = 43,               // on play 2's tile, squaring to a lead suit

  // ---- Play 4 after a double lead ----
  CuartaSalidaDobleDosPases = 51,                // plays 2 and 3 passed
  CuartaSalidaDoblePasaSegundaDobla = 52,        // play 2 passed; a double on the last tile
  CuartaSalidaDoblePasaSegundaTapa = 53,         // play 2 passed; covers the lead suit
  CuartaSalidaDoblePasaSegundaNoTapa = 54,       // play 2 passed; leaves the lead suit open
  CuartaSalidaDoblePasaTerceraDobla = 55,        // play 3 passed; a double on the last tile
  CuartaSalidaDoblePasaTerceraTapa = 56,         // play 3 passed; covers the lead suit
  CuartaSalidaDoblePasaTerceraNoTapa = 57,       // play 3 passed; leaves the lead suit open
  CuartaSalidaDobleCruzadaDobla = 58,            // plays 2 and 3 on different ends; a double
  CuartaSalidaDobleCruzadaIgualaCompanero = 59,  // ... covers the opponent's suit, squaring to the partner's
  CuartaSalidaDobleCruzadaTapaContrario = 60,    // ... covers the opponent's suit, without squaring
  CuartaSalidaDobleCruzadaIgualaContrario = 61,  // ... covers the partner's suit, squaring to the opponent's
  CuartaSalidaDobleCruzadaTapaCompanero = 62,    // ... covers the partner's suit, without squaring
  CuartaSalidaDobleTerceraDobleTapa = 65,        // play 3 a double on play 2's tile; covers the lead suit
  CuartaSalidaDobleTerceraDobleNoTapa = 66,      // play 3 a double on play 2's tile; leaves it open
  CuartaSalidaDobleSeguidaDobla = 67,            // play 3 a mixed tile on play 2's; a double, the lead uncut
  CuartaSalidaDobleSeguidaTapaIguala = 68,       // ... covers the lead suit, squaring to play 3's suit
  CuartaSalidaDobleSeguidaTapa = 69,             // ... covers the lead suit
  CuartaSalidaDobleSeguidaIgualaSalida = 70,     // ... squares to the lead suit
  CuartaSalidaDobleSeguidaNoTapa = 71,           // ... neither covers nor opens the lead suit

  // ---- Play 4 after a mixed lead, play 2 passed ----
  CuartaDosPasesDobla = 80,                    // play 3 passed too; a double
  CuartaDosPasesTapa = 81,                     // play 3 passed too; covers a lead suit
  CuartaPasaSegundaTerceraDobleDobla = 82,     // play 3 a double; a double again
  CuartaPasaSegundaTerceraDobleTapa = 83,      // play 3 a double; covers the lead suit on its end
  CuartaPasaSegundaTerceraDobleOtroLado = 84,  // play 3 a double; covers the lead suit on the other end
  CuartaPasaSegundaDoblaSinTapar = 85,         // play 3 mixed; a double on its end, the lead uncut
  CuartaPasaSegundaDoblaSobreSalida = 86,      // play 3 mixed; a double on a lead suit
  CuartaPasaSegundaTapaIguala = 87,            // play 3 mixed; covers a lead suit, squaring to play 3's suit
  CuartaPasaSegundaTapa = 88,                  // play 3 mixed; covers a lead suit
  CuartaPasaSegundaIgualaSalida = 89,          // play 3 mixed; on its tile, squaring to a lead suit
  CuartaPasaSegundaNoTapa = 90,                // play 3 mixed; on its tile, the lead uncut

  // ---- Play 4 after a mixed lead, play 2 a double ----
  CuartaSegundaDoblePasaTerceraDobla = 92,  // play 3 passed; a double
  CuartaSegundaDoblePasaTerceraTapa = 93,   // play 3 passed; covers a lead suit
  CuartaSegundaYTerceraDobles = 95,         // play 3 a double too
  CuartaSegundaDobleDoblaSobreSalida = 96,  // a double on a lead suit
  CuartaSegundaDobleDoblaSinTapar = 97,     // a double on play 3's tile, the lead uncut
  CuartaSegundaDobleTapaIguala = 98,        // covers a lead suit, squaring the ends
  CuartaSegundaDobleTapa = 99,              // covers a lead suit
  CuartaSegundaDobleIgualaSalida = 100,     // squares to a lead suit
  CuartaSegundaDobleNoTapa = 101,           // neither covers nor opens a lead suit

  // ---- Play 4 after a mixed lead, play 2 a mixed tile ----
  CuartaPasaTerceraDoblaSobreSalida = 102,   // play 3 passed; a double on a lead suit
  CuartaPasaTerceraDoblaSinTapar = 103,      // play 3 passed; a double on play 2's tile, the lead uncut
  CuartaPasaTerceraTapaIguala = 104,         // play 3 passed; covers a lead suit, squaring the ends
  CuartaPasaTerceraTapa = 105,               // play 3 passed; covers a lead suit
  CuartaPasaTerceraIgualaSalida = 106,       // play 3 passed; squares to a lead suit
  CuartaPasaTerceraNoTapa = 107,             // play 3 passed; neither covers nor opens a lead suit
  CuartaTerceraDobleDoblaSobreSalida = 108,  // play 3 a double; a double on a lead suit
  CuartaTerceraDobleTapaIguala = 110,        // play 3 a double; covers a lead suit, squaring the ends
  CuartaTerceraDobleTapa = 111,              // play 3 a double; covers a lead suit
  CuartaTerceraDobleIgualaSalida = 112,      // play 3 a double; squares to a lead suit
  CuartaTerceraDobleNoTapa = 113,            // play 3 a double; neither covers nor opens a lead suit
  CuartaCruzadaDobla = 116,                  // plays 2 and 3 on different ends; a double
  CuartaCruzadaIgualaCompanero = 117,        // ... covers the opponent's suit, squaring to the partner's
  CuartaCruzadaTapaContrario = 118,          // ... covers the opponent's suit, without squaring
  CuartaCruzadaIgualaContrario = 119,        // ... covers the partner's suit, squaring to the opponent's
  CuartaCruzadaTapaCompanero = 120,          // ... covers the partner's suit, without squaring
  CuartaSeguidaDoblaPuntasIguales = 122,     // play 3 on play 2's tile; a double on equal ends
  CuartaSeguidaDoblaSobreSalida = 124,       // ... a double on a lead suit
  CuartaSeguidaDoblaSinTapar = 125,          // ... a double on play 3's tile, the lead uncut
  CuartaSeguidaTapaIguala = 126,             // ... covers a lead suit, squaring the ends
  CuartaSeguidaTapa = 127,                   // ... covers a lead suit
  CuartaSeguidaIgualaSalida = 128,           // ... squares to a lead suit
  CuartaSeguidaNoTapa = 129,                 // ... neither covers nor opens a lead suit

  // ---- Notes of the situation analysis (P1, P2 as each says) ----
  NotaSinDobleIgualado = 152,     // the seat lacks the double of the number at both ends
  NotaTieneFichaCierre = 154,     // the seat holds the tile P1-P2 (a closing position)
  NotaSinPaloManoPropia = 156,    // the seat lacks the other end's suit; its side has the fewest tiles
  NotaSinPaloManoRival = 158,     // the same, when the fewest tiles are on the other side
  NotaSinFichaPaloFuerte = 160,   // the seat lacks the tile P1-P2 that would reopen a strong suit
  NotaSinDobleOtroExtremo = 162,  // the seat lacks the double of the other end's number

  // ---- Play 5 on, from the facts of its record ----
  RepitePaloFuerte = 202,    // opens again a strong suit of the seat
  CortaPaloRival = 203,      // covers the opponents' strong suit
  IgualaAPaloAbierto = 204,  // squares the ends to the suit opened at the other end
  EntradaLlaveDoble = 210,   // gives entry to a double key
  PosibilitaEntrada = 213,   // lets in a seat's known last tile
  CortaRama = 218,           // covers (a double: leaves open) the way of a seat's last tile
  QuedaFirme = 223,          // keeps, or leaves to another seat, the firm tile of the open suit
  DejaFirme = 224,           // leaves this end open for the firm tile of the suit
  AhorcaDoble = 246,         // hangs the double of the covered suit
  SeDobla = 259,             // a double, and what its suit is to the pairs
  AbrePaloPrimeraVez = 260,  // opens a suit for the first time in the hand
  AbrePaloSegundaVez = 261,  // opens a suit for the second time
  PoneDeCara = 262,          // shows a suit that another seat opened before
  SigueRamaDoblada = 280,    // another seat may close the hand on this end
  OtraRama = 281,            // the same threat from the other end
  LlaveCierre = 290,         // a double key or closing tile with the open suit's double to come
  RehusaCierre = 292,        // the tile would have closed the hand on the other end
  NuevoLiderPareja = 296,    // the seat now leads its pair, its partner having passed
  NuevoMenosFichas = 297,    // the seat now holds the fewest tiles, the previous one having passed
  Pasa = 298,                // a pass or a draw
  SinPensar = 299,           // a play made without a choice

  // ==== Options: one candidate ====
  OpcionCabecera = 300,    // the header of a candidate (and of the section)
  OpcionPalosFicha = 301,  // the suits the candidate covers and leaves open

  // ---- Play 2 ----
  OpcionPaloLibreLargo = 315,          // 4+ tiles of the open suit held
  OpcionPaloLibrePreferido = 316,      // the open suit is the first and longer than the second
  OpcionDobleUnicoDelPaloLibre = 318,  // the only double is of the open suit, which is long
  OpcionSiguientePuedeIgualar = 319,   // the next seat may square the ends
  OpcionDobleAcompanado = 320,         // a double with company
  OpcionDobleSolo = 321,               // a double alone in its suit
  OpcionMixtaTrasSalidaMixta = 322,    // a mixed tile over a mixed lead
  OpcionPaloBajo = 323,                // opening a low suit (P1 criterion 23, P2 criterion 25)
  OpcionPaloAlto = 324,                // opening a high suit (P1 criterion 24, P2 criterion 26)

  // ---- Play 3 ----
  OpcionDobleSobreAnterior = 340,     // a double on the previous seat's end
  OpcionIgualaPaloSalida = 346,       // squares to the partner's lead suit
  OpcionDobleEntreSalidas = 350,      // a double while both ends show the leader's numbers
  OpcionCortaSalidaCompanero = 354,   // covers the partner's lead
  OpcionSalidorRepite = 356,          // the leader (P1) may return to a lead suit
  OpcionSalidorNoRepite = 357,        // the leader may return to none
  OpcionPaloLibreLargoTercera = 359,  // P1 tiles of the open suit held

  // ---- Play 4 ----
  OpcionDobleEnRiesgo = 362,          // a double with 4 or fewer of its suit held
  OpcionTieneFichaDePuntas = 367,     // a double; the seat holds the tile of both ends
  OpcionCompaneroPuedeRepetir = 376,  // a double; the partner set the other end (P1 its number)
  OpcionDobleLibreQuedaSolo = 380,    // the seat's double of the open suit would be left alone
  OpcionOtroExtremoCompanero = 388,   // the partner set the other end (P1 the seat that set this one)
  OpcionOtroExtremoContrario = 392,   // the partner did not set the other end

  // ---- Play 5 on ----
  OpcionCubreYAbre = 401,                    // what covering and opening these suits means
  OpcionDobleParaUltimaCompanero = 406,      // a double keeps both ends for the partner's last tile
  OpcionLlaveDoble = 410,                    // gives entry to a double key
  OpcionEntradaUltimaFicha = 413,            // a seat may lay its last tile on the open suit
  OpcionCortaUltimaFicha = 418,              // covers (a double: leaves open) a known last tile's number
  OpcionEntradaCompaneroPosible = 420,       // the next seat may let the partner's last tile in
  OpcionEntradaCompaneroSegura = 421,        // the next seat surely lets it in
  OpcionQuedaFirme = 423,                    // who holds the firm tile of the open suit
  OpcionCompaneroLiderPasa = 425,            // the partner, leading the pair, may pass
  OpcionRivalLiderPasa = 426,                // the rival leader, holding the fewest, may pass
  OpcionCubrePaloRival = 435,                // covers the opponents' preferred suit
  OpcionCompaneroRespondeReferencia = 440,   // the partner could reopen the side's suits
  OpcionRivalReabrePalo = 442,               // the next rival could reopen its suit
  OpcionAhorcaDoblePropio = 445,             // hangs the seat's own double
  OpcionAhorcaDobleAjeno = 446,              // hangs another seat's double (P1 its holder, 0 unknown)
  OpcionDuenoPaloLibre = 450,                // seat P1 is left with the P2 last mixed tiles (P3 the double's holder)
  OpcionPaloLibreParaRivales = 451,          // the rivals are left with the P2 last mixed tiles (P3 -1: the double too)
  OpcionDobleHacePasar = 456,                // the double makes everyone else pass
  OpcionDobleAhorcable = 457,                // play the double now or risk it being hanged
  OpcionDobleLibreAhorcadoPorForzado = 463,  // seat P1, forced onto the open suit, could hang the seat's double
  OpcionDobleLibreExpuesto = 464,            // the seat's double of the open suit is left exposed
  OpcionGuardaDoble = 470,                   // keep the double for a turn without a better play
  OpcionGanaConCierre = 471,                 // the close wins; the double would let the others shed points
  OpcionCierreAjenoPaloOtroExtremo = 480,    // the holder of the tile of both ends could close the hand
  OpcionCierreAjenoPaloLibre = 483,          // the same by the other end
  OpcionCierraAntesDelDoble = 487,           // close with this tile before playing the double
  OpcionUltimaDelPalo = 490,                 // the last tile of its suit: whose double stays out
  OpcionSinJugada = 499,                     // the seat has no legal play

  // ==== Conclusions: the chosen play ====
  ConclusionCabecera = 500,      // the header of the section
  ConclusionUnicaJugable = 501,  // the only legal play

  // ---- Plays 2 to 4 ----
  ConclusionAbrePaloPropio = 515,           // opens a suit of the seat's holding
  ConclusionDobleAcompanado = 520,          // a double that keeps the leaders from squaring
  ConclusionDobleSolo = 525,                // the lone double, the careful choice
  ConclusionDobleSinMixtaUtil = 540,        // no mixed tile would serve
  ConclusionDobleSoloTercera = 546,         // a poor double, but the best
  ConclusionQuedaSinPalo = 547,             // left void in the open suit
  ConclusionPaloLargoTercera = 548,         // a long suit that may make the partner pass
  ConclusionDobleEntreSalidas = 550,        // the double keeps both lead suits open
  ConclusionIgualaPaloSalida = 552,         // squares to one of the partner's lead suits
  ConclusionCortaSalidaCompanero = 554,     // covers the partner's lead for want of better
  ConclusionCompaneroRepite = 556,          // the partner can return to his lead suit
  ConclusionCompaneroNoRepite = 557,        // he cannot on this side
  ConclusionMejorCuarta = 573,              // the choice is the best one
  ConclusionDobleSinPaloOtroExtremo = 575,  // the rival's suit cannot be covered
  ConclusionDoblePaloLargo = 576,           // a fine suit to win the hand with
  ConclusionDobleAltoManoDebil = 577,       // a weak hand sheds pips
  ConclusionCompaneroPuedeRepetir = 578,    // the partner may repeat the suit he opened
  ConclusionExtremoElegido = 585,           // the end cuts the rival's lead or opens the best suit
  ConclusionCierraPaloSalidor = 593,        // holds the tile that stops the rivals squaring
  ConclusionIgualaConManoFuerte = 594,      // squares the ends with a hand strong enough
  ConclusionCompaneroPaso = 597,            // the partner passed: the seat now leads its pair

  // ---- Play 5 on ----
  ConclusionPaloLibreLargo = 601,            // opens or squares to a suit of a fine holding
  ConclusionDobleAhoraOAhorcado = 602,       // the double now, or hang it oneself
  ConclusionSueltaDoble = 603,               // sheds an awkward double
  ConclusionNiPaloRivalNiFallo = 605,        // neither opens the rivals' suit nor leaves a void
  ConclusionPaloPreferido = 606,             // opens the most favourable suit
  ConclusionNoAbrePaloRival = 607,           // does not open the rivals' strong suit
  ConclusionNoQuedaSinPalo = 608,            // does not leave the seat void in the suit opened
  ConclusionPaloMasLargo = 609,              // opens the suit the seat holds most of
  ConclusionPaloPrometedor = 610,            // opens a promising suit
  ConclusionSueltaDobleAlto = 611,           // also sheds an awkward high double
  ConclusionNoDaEntradaRival = 612,          // gives no entry to the rivals' strong suit
  ConclusionAbreParaCompanero = 613,         // opens a suit for the partner to go out
  ConclusionPuntasParaCompanero = 614,       // both ends show numbers of the partner's last tile
  ConclusionCompaneroSaleSeguro = 615,       // the partner goes out whatever his last tile
  ConclusionDobleParaUltimaCompanero = 616,  // a double keeps both ends for the partner's last tile
  ConclusionCortaUltimaFicha = 618,          // a last tile's way covered against a rival, or kept for the partner
  ConclusionEntradaCompaneroPosible = 620,   // the next seat may let the partner's last tile in
  ConclusionEntradaCompaneroSegura = 621,    // the next seat will let it in
  ConclusionQuedaFirme = 623,                // keeps the firm tile, or leaves it to the partner
  ConclusionHacePasarLiderRival = 625,       // may make the rival leader pass
  ConclusionOtraHariaPasarCompanero = 626,   // another play could make the partner pass
  ConclusionCubrePaloFalloCompanero = 628,   // covers the suit the partner, leading the pair, lacks
  ConclusionDejaPaloFalloRival = 629,        // leaves the suit that troubles the rival leader
  ConclusionAbrePaloFuerte = 633,            // opens one of the pair's strong suits
  ConclusionCubrePaloRival = 635,            // covers the rivals' strong suit
  ConclusionCompaneroResponde = 640,         // a suit the partner can answer
  ConclusionCubrePaloRehusado = 645,         // covers a suit the partner refused
  ConclusionAhorcaDobleRival = 648,          // hangs a rival's double
  ConclusionPuntasIguales = 649,             // squares the ends and keeps the suit's firm tile
  ConclusionCompaneroDuenoPalo = 650,        // the partner keeps all the tiles left of a suit
  ConclusionDobleHacePasar = 656,            // the double now: everyone else passes
  ConclusionDobleAntesDeFirme = 657,         // the double now: another seat must give up the firm tile
  ConclusionUnicaFueraDeSalida = 660,        // the only tile that does not cut the seat's own lead
  ConclusionDobleAntesDeAhorcado = 670,      // the double now, before it can be hanged
  ConclusionUltimaMixtaDelPalo = 675,        // the last mixed tile of a suit has to go
  ConclusionCierreCambiaTanteo = 678,        // a blocked ending decides the hand; the choice changes its score
  ConclusionGanaCambiaTanteo = 679,          // the seat wins; the choice changes its score
  ConclusionOtroGanaCambiaTanteo = 680,      // another seat wins; the choice changes the score
  ConclusionCierreHagaLoQueHaga = 683,       // a blocked ending decides the hand whatever is played
  ConclusionGanaHagaLoQueHaga = 684,         // the seat wins whatever it plays
  ConclusionOtroGanaHagaLoQueHaga = 685,     // another seat wins whatever is played
  ConclusionCierraAntesDelDoble = 687,       // close first, then play the double
  ConclusionEstimacionCierre = 690,          // the estimated close: margin and points at stake
  ConclusionEvitaCandidato = 691,            // candidate P1 (P2-th of its kind) opens a close that would be lost
  ConclusionCierreGanableDescartado = 692,   // candidate P1 opens a close that could be won, but this is better
  ConclusionComparaLlaves = 693,             // a double key closing either side: the two closes compared
  ConclusionBusquedaFinal = 696,             // the endgame search chose
  ConclusionNingunaBuena = 697,              // no option is clearly good
  ConclusionNingunaDestaca = 698,            // no option stands out
  ConclusionNombraFicha = 699,               // the closing sentence that names the tile

  // ==== Opening lead: what the lead found ====
  SalidaObligada = 900,                      // the first hand opens with the double six
  SalidaDobleUnicoSolo = 901,                // one double, alone: a mixed lead
  SalidaDobleUnico = 902,                    // one double with 2..4 of its suit: the double
  SalidaDobleUnicoLargoFalloAgresivo = 903,  // one double, 5+ of its suit, a void, "Agresivo": its suit mixed
  SalidaDobleUnicoLargoFallo = 904,          // the same, another character: the double
  SalidaDobleUnicoLargo = 905,               // one double, 5+, no void, a short second suit: the double
  SalidaDobleUnicoLargoSegundoPalo = 906,    // the same with 3+ of the second suit: its suit with the second
  SalidaVariosDoblesPrimeroSolo = 907,       // 2..6 doubles, the first alone: a mixed lead
  SalidaVariosDoblesSegundoDoble = 908,      // the first with 5+, the second accompanied: the second double
  SalidaVariosDoblesMixtaAcompanada = 909,   // the first with 5+, the second alone: the first's mixed tile
  SalidaVariosDoblesMixtaSola = 910,         // as 909 with that mixed tile's suit short: the first double
  SalidaVariosDoblesIgualLargo = 911,        // the first two suits as long: the highest such double
  SalidaVariosDoblesDistintoLargo = 912,     // lengths differ: the first double
  SalidaSieteDobles = 913,                   // all seven doubles: the double six
  SalidaSinDobles = 914,                     // no double: a mixed lead
};

// The name of a code ("SalidaDobleUnico"), nullptr for an unnamed number.
const char* NombreCodigo(int codigo);

}  // namespace cod
