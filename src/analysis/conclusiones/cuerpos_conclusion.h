#pragma once
// The frame of the conclusions section and the bodies it dispatches to. The
// frame (redacta_conclusion.cpp) counts the sentences, builds what every body
// reads, puts the one blank that separates two sentences, and writes the title
// with the state of the chosen play; each family of codes keeps its bodies in
// a file of its own and lists them in a table of {code, body}.

#include <QString>

#include <span>

#include "redaccion.h"
#include "vb.h"

// What the frame built on entry for the code being written. A value whose
// look-up failed is empty; a body that needs it writes nothing.
struct EntradaConclusion {
  vb::Integer Codigo = 0;
  vb::Integer P1 = 0, P2 = 0;
  vb::Integer JugadaElegida = 0;  // the chosen candidate
  QString TextoFicha;             // the chosen tile, joining face first ("4/6")
  QString NombrePaloB;            // the suit it leaves open
  QString NombrePaloA;            // the suit it covers
  QString CalidadJuego;           // "fuerte con 5 ": the seat's holding in the open suit; empty for 0, 1, 7
  QString IncluidaDoble;          // ", incluida la doble" when the seat holds the open suit's double
};

using CuerpoConclusion = void (*)(const EntradaConclusion&);
struct CuerpoDeConclusion {
  int codigo;
  CuerpoConclusion cuerpo;
};

// The families of bodies, in code order.
std::span<const CuerpoDeConclusion> CuerposConclusionesTrasSalida();      // 515-585
std::span<const CuerpoDeConclusion> CuerposConclusionesPalosYDobles();    // 593-616
std::span<const CuerpoDeConclusion> CuerposConclusionesUltimasFichas();   // 618-629
std::span<const CuerpoDeConclusion> CuerposConclusionesJugadaElegida();   // 633-687
std::span<const CuerpoDeConclusion> CuerposConclusionesEstimacion();      // 690
std::span<const CuerpoDeConclusion> CuerposConclusionesRiesgoCierre();    // 691, 692
std::span<const CuerpoDeConclusion> CuerposConclusionesLlavesYFinal();    // 693-699

// The values most bodies fill their wordings with: the chosen tile, the suit
// it covers and the suit it leaves open.
inline redaccion::Valores ValoresComunes(const EntradaConclusion& e) {
  redaccion::Valores v;
  v[QStringLiteral("TextoFicha")] = e.TextoFicha;
  v[QStringLiteral("PaloA")] = e.NombrePaloA;
  v[QStringLiteral("PaloB")] = e.NombrePaloB;
  return v;
}

// The locals every body of the code reads, from the chosen play's state.
EntradaConclusion EntradaDeConclusion(vb::Integer Codigo, vb::Integer P1, vb::Integer P2);

// The body of Codigo, nullptr when it has none.
CuerpoConclusion CuerpoDeCodigoConclusion(int Codigo);

// The wordings of the warnings against a candidate's close, keyed by sentence.
std::span<const redaccion::Redaccion> CatalogoConclusionesRiesgoCierre();
