#pragma once
// Record types of the shared game state: a play as a value, the play record, the summary of a
// finished hand, the place of a tile on the line, the ranking of a match.

#include "vb.h"

// A play of one seat: its two faces and where they go. Once laid, face A
// meets the old end and face B is left open.
struct Movimiento {
  static constexpr vb::Integer Roba = 8;  // a tile drawn from the boneyard
  static constexpr vb::Integer Pasa = 9;  // the seat passes (also: nothing chosen yet)
  vb::Integer Jugador = 0;
  vb::Integer A = Pasa;
  vb::Integer B = Pasa;
  vb::Integer Lado = Pasa;  // end 1 or 2, Roba or Pasa
  bool EsFicha() const { return Lado == 1 || Lado == 2; }
  bool operator==(const Movimiento&) const = default;
};

// Ends 1 and 2 of the line as they were just before a play; element 0 is never used.
struct ExtremosJugada {
  vb::Integer v[3] = {0, 0, 0};
  vb::Integer& operator()(int i) {
    if (i < 0 || i > 2) throw vb::Error(vb::kSubscriptOutOfRange);
    return v[i];
  }
  vb::Integer operator()(int i) const {
    if (i < 0 || i > 2) throw vb::Error(vb::kSubscriptOutOfRange);
    return v[i];
  }
  bool operator==(const ExtremosJugada&) const = default;
};

// One play of a hand: 49 16-bit fields in their file order. The flags that
// the computer player's evaluation leaves hold 1/0; Pensada, Doble and
// NoDoble hold -1/0 like every other Boolean.
struct Jugada {
  vb::Integer Jugador = 0;                // 1
  vb::Integer ValorA = 0;                 // 2 face meeting the old end (draw: face 1; pass: 9)
  vb::Integer ValorB = 0;                 // 3 face left open (draw: face 2; pass: 9)
  vb::Integer Lado = 0;                   // 4 end 1 or 2, 8 draw, 9 pass
  vb::Integer Pensada = 0;                // 5
  vb::Integer ValorImportado = 0;         // 6
  vb::Integer JugadorMenosFichas = 0;     // 7
  vb::Integer LiderPareja = 0;            // 8
  vb::Integer LiderContrarios = 0;        // 9
  vb::Integer UltimoOtroExtremo = 0;      // 10
  vb::Integer Doble = 0;                  // 11
  vb::Integer NoDoble = 0;                // 12
  ExtremosJugada Extremos;                // 13..15
  vb::Integer ExtremoOpuesto = 0;         // 16
  vb::Integer TerceraSobreSalida = 0;     // 17
  vb::Integer Criterio203 = 0;            // 18
  vb::Integer AhorcaDoble = 0;            // 19
  vb::Integer LlaveCierre = 0;            // 20
  vb::Integer LlaveCierre2 = 0;           // 21
  vb::Integer Cierre = 0;                 // 22
  vb::Integer EntradaLlaveDoble = 0;      // 23
  vb::Integer SigueRamaDoblada = 0;       // 24
  vb::Integer OtraRama = 0;               // 25
  vb::Integer PosibilitaEntrada = 0;      // 26
  vb::Integer PosibilitaEntradaFicha = 0; // 27
  vb::Integer PosibilitaEntradaDato = 0;  // 28
  vb::Integer CortaRama = 0;              // 29
  vb::Integer CortaRamaFicha = 0;         // 30
  vb::Integer DejaFirme = 0;              // 31
  vb::Integer QuedaFirme = 0;             // 32
  vb::Integer QuedaFirmeDato = 0;         // 33
  vb::Integer NuevoLiderPareja = 0;       // 34
  vb::Integer NuevoMenosFichas = 0;       // 35
  vb::Integer NuevoMenosFichasDato = 0;   // 36
  vb::Integer IgualaExtremos = 0;         // 37
  vb::Integer Criterio133 = 0;            // 38
  vb::Integer Criterio135Negativo = 0;    // 39
  vb::Integer CortaPalo = 0;              // 40
  vb::Integer PalosContrarios1 = 0;       // 41
  vb::Integer PalosContrarios2 = 0;       // 42
  vb::Integer PalosContrarios3 = 0;       // 43
  vb::Integer PalosContrarios4 = 0;       // 44
  vb::Integer PrimeraVezPalo = 0;         // 45
  vb::Integer SegundaVezPalo = 0;         // 46
  vb::Integer PoneDeCara = 0;             // 47
  vb::Integer PoneDeCaraDato = 0;         // 48
  vb::Integer FichasEnMonton = 0;         // 49

  static constexpr int kCampos = 49;
  // Field k = 1..49 in file order, for code that reads or writes records
  // field by field; Error(9) outside.
  vb::Integer& Campo(int k);
  vb::Integer Campo(int k) const;

  bool operator==(const Jugada&) const = default;
};

// One finished hand of the match.
struct ResumenMano {
  vb::Integer Salida = 0;          // seat that led
  vb::Integer Ganador = 0;         // winning seat, 0 for none
  vb::Integer ParejaGanadora = 0;  // winning pair, 0 for none
  vb::Integer Puntos = 0;          // points of the hand, in units
  bool operator==(const ResumenMano&) const = default;
};

// Place of one tile on the line of play, in pixels of the table.
struct RectanguloCarro {
  vb::Integer X = 0;
  vb::Integer Y = 0;
  vb::Integer Ancho = 0;
  vb::Integer Alto = 0;
  vb::Integer BlancoX = 0;
  vb::Integer Cara1X = 0;
  vb::Integer Cara1Y = 0;
  vb::Integer Cara2X = 0;
  vb::Integer Cara2Y = 0;
  vb::Integer Vertical = 0;
  vb::Integer Atravesada = 0;
  bool operator==(const RectanguloCarro&) const = default;
};

// Top-left corner of the place of one boneyard tile.
struct PosicionMonton {
  vb::Integer X = 0;
  vb::Integer Y = 0;
  bool operator==(const PosicionMonton&) const = default;
};

// Ranking of a match: the seat and the points at positions 1..4.
struct Clasificacion {
  vb::Array<vb::Integer> Puesto{0, 4};
  vb::Array<vb::Integer> Puntos{0, 4};
};
