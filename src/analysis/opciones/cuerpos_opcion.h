#pragma once
// The frame of the options section and the bodies it dispatches to. The frame
// (redacta_opcion.cpp) builds what every body reads, puts the one blank that
// separates two comments and writes the title and each candidate's header;
// each family of codes keeps its bodies in a file of its own and lists them
// in a table of {code, body}.

#include <QString>

#include <span>

#include "redaccion.h"
#include "vb.h"

// What the frame built on entry for the code being written. A name whose
// look-up failed is empty; a body that needs it writes nothing.
struct EntradaOpcion {
  vb::Integer Codigo = 0;
  vb::Integer P1 = 0, P2 = 0, P3 = 0, P4 = 0;
  vb::Integer OpcionExplicada = 0;  // the candidate commented, 0 when there is none
  QString NombrePaloA;              // the suit the candidate covers ("seises")
  QString NombrePaloB;              // the suit it leaves open
  QString NombrePaloOtroExtremo;    // the suit showing at the other end
};

using CuerpoOpcion = void (*)(const EntradaOpcion&);
struct CuerpoDeOpcion {
  int codigo;
  CuerpoOpcion cuerpo;
};

// The families of bodies, in code order.
std::span<const CuerpoDeOpcion> CuerposOpcionesPalosFicha();       // 301
std::span<const CuerpoDeOpcion> CuerposOpcionesPrimerasJugadas();  // 315-354
std::span<const CuerpoDeOpcion> CuerposOpcionesPaloSalida();       // 356, 357
std::span<const CuerpoDeOpcion> CuerposOpcionesPalosFuertes();     // 359-392
std::span<const CuerpoDeOpcion> CuerposOpcionesTapaYAbre();        // 401
std::span<const CuerpoDeOpcion> CuerposOpcionesUltimasYLlaves();   // 406-421
std::span<const CuerpoDeOpcion> CuerposOpcionesMedioJuego();       // 423-451
std::span<const CuerpoDeOpcion> CuerposOpcionesDoblesYCierres();   // 456-490

// The body of Codigo, nullptr when it has none.
CuerpoOpcion CuerpoDeCodigoOpcion(int Codigo);

// Appends " Puntos estimados para el cierre -> Nosotros: n  Ellos: m." from
// PuntosPareja, the seat in turn's pair first; what rounding takes from one
// side is carried into the other, so the two add up to the whole estimate.
void AnadeEstimacionCierre();

// The wordings of the comment on the suits of the tile, keyed by sentence.
std::span<const redaccion::Redaccion> CatalogoOpcionesPalosFicha();

// The wordings of the middle game's doubles, closing threats and last tiles, keyed by code or sentence.
std::span<const redaccion::Redaccion> CatalogoOpcionesDoblesYCierres();
