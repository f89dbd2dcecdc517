#pragma once
// The wordings of the antecedents of the first two plays (codes 11, 12, 13
// for the lead; 21, 25, 26 for the second play) and the fixed fragments of
// the frame and of the play header.

#include <span>

#include "redaccion.h"

std::span<const redaccion::Redaccion> CatalogoPrimerasJugadas();

namespace frase_antecedente {
inline constexpr const char* SujetoPar = "este jugador";
inline constexpr const char* SujetoParM = "Este jugador";
inline constexpr const char* Separador = " ";
inline constexpr const char* RayaTitulo = "      ======================";
inline constexpr const char* Titulo = "      ANTECEDENTES DEL JUEGO";
inline constexpr const char* Jugada = "Jugada ";
inline constexpr const char* Guion = " - ";
inline constexpr const char* AbreFicha = " - [";
inline constexpr const char* CierraFicha = "]";
}  // namespace frase_antecedente
