#pragma once
// Hands played with the engine and the computer player only: no window, no
// waits, no sounds, no event loop. The deal, the turns, recording and applying
// plays, the blocked-hand test and the scoring are the engine's own
// procedures; only the drawing hooks stay empty.
//
// Every deciding analysis and every finished hand feed a 64-bit signature: the
// play records in order and each candidate's row of criteria. One seed and
// one set of settings always give the same signature, so it fingerprints how
// the computer plays.

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

#include "vb.h"

struct OpcionesCorredor {
  std::uint32_t Semilla = 1;
  // The code the engine is given for each new match.
  QString CodigoPartida = QStringLiteral("000000000000");
  int Manos = 100;  // hands to play, over as many matches as it takes
  int Partidas = 0;  // when above 0, no more matches than this
  std::array<vb::Integer, 5> Niveles{0, 100, 100, 100, 100};   // per seat 1..4
  std::array<vb::Integer, 5> Caracteres{0, 2, 2, 2, 2};        // 1 Conservador, 2 Medio, 3 Agresivo
  // Sets the rules of each new match after the defaults (pairs, 7 tiles, 100 points).
  std::function<void()> Reglas;
  // At each deciding analysis (not the ones made when a turn begins or after a draw).
  std::function<void()> AlAnalizar;
  // At each deciding analysis of a seat that something else plays (a bench's
  // baseline): the candidate to play, which replaces the computer's choice as
  // a click on that tile and its end would; 0 keeps the computer's play. Not
  // asked at the lead.
  std::function<vb::Integer()> JugadaExterna;
  // The time of each deciding analysis, in nanoseconds of this thread's
  // processor time (NanosegundosDeCalculo), so a busy machine does not lengthen it.
  std::function<void(std::int64_t Nanosegundos)> TiempoAnalisis;
  // Reseeds the generator before each random deal; empty: the deal draws on
  // from the run's one seed.
  std::function<void()> Siembra;
  // At each finished hand, once it is scored and before it is saved.
  std::function<void()> AlTerminarMano;
  // The engine's message boxes; empty: answered at once, "Guardar" at the end.
  std::function<void(const QString& Titulo, const QString& Mensaje, vb::Integer Lineas, vb::Integer Botones,
                     vb::Integer Ayuda)>
      MuestraMensaje;
  // The saving of the match; empty: nothing is written.
  std::function<void(const QString& Codigo, vb::Boolean SoloCabecera)> GrabaPartida;
  // The engine's timed pauses (a computer seat's turn, the deal, the end of a
  // hand); empty: none is waited.
  std::function<void(vb::Integer Ms)> Espera;
  // Starts each match once the rules are set; empty: a new match
  // (IniciaPartida). A run that takes up a kept match opens it and resumes it here.
  std::function<void()> Entrada;
};

struct ResultadoCorredor {
  std::uint64_t Firma = 0;
  int Manos = 0;
  int Partidas = 0;
  int Jugadas = 0;  // play records, draws and passes included
};

// The rules every run starts from: four seats in pairs, seven tiles each and
// no boneyard, the first hand led with the double six, to 100 points, every
// seat a computer player with its tiles hidden.
void ReglasCorredor(const OpcionesCorredor& Opciones);

// Resets the game state, fills the engine's hooks for play without a window
// and plays Opciones.Manos hands from Opciones.Semilla. The hooks are emptied
// again afterwards; the state of the last hand stays for the caller to read.
ResultadoCorredor JuegaManosSinVentana(const OpcionesCorredor& Opciones);

// The processor time this thread has used, in nanoseconds.
std::int64_t NanosegundosDeCalculo();

// One step of the signature: FNV-1a over the 16-bit values.
inline std::uint64_t MezclaFirma(std::uint64_t Firma, vb::Integer Valor) {
  const auto v = static_cast<std::uint16_t>(Valor);
  for (int i = 0; i < 2; ++i) {
    Firma ^= (v >> (8 * i)) & 0xFFu;
    Firma *= 1099511628211ull;
  }
  return Firma;
}
inline constexpr std::uint64_t kFirmaInicial = 14695981039346656037ull;
