/*
 * Maps the play record's 1-based field numbers to Jugada members, so records can be read and
 * written field by field through one checked accessor.
 */
#include "types.h"

namespace {

// Fields 13..15 are the three ends and have no member pointer of their own.
using Miembro = vb::Integer Jugada::*;
// Entry 0 and entries 13..15 are null; Campo must divert 13..15 to Extremos before dereferencing,
// because using a null member pointer is undefined.
constexpr Miembro kOrden[Jugada::kCampos + 1] = {
    nullptr,
    &Jugada::Jugador, &Jugada::ValorA, &Jugada::ValorB, &Jugada::Lado, &Jugada::Pensada,
    &Jugada::ValorImportado, &Jugada::JugadorMenosFichas, &Jugada::LiderPareja,
    &Jugada::LiderContrarios, &Jugada::UltimoOtroExtremo, &Jugada::Doble, &Jugada::NoDoble,
    nullptr, nullptr, nullptr,
    &Jugada::ExtremoOpuesto, &Jugada::TerceraSobreSalida, &Jugada::Criterio203,
    &Jugada::AhorcaDoble, &Jugada::LlaveCierre, &Jugada::LlaveCierre2, &Jugada::Cierre,
    &Jugada::EntradaLlaveDoble, &Jugada::SigueRamaDoblada, &Jugada::OtraRama,
    &Jugada::PosibilitaEntrada, &Jugada::PosibilitaEntradaFicha, &Jugada::PosibilitaEntradaDato,
    &Jugada::CortaRama, &Jugada::CortaRamaFicha, &Jugada::DejaFirme, &Jugada::QuedaFirme,
    &Jugada::QuedaFirmeDato, &Jugada::NuevoLiderPareja, &Jugada::NuevoMenosFichas,
    &Jugada::NuevoMenosFichasDato, &Jugada::IgualaExtremos, &Jugada::Criterio133,
    &Jugada::Criterio135Negativo, &Jugada::CortaPalo, &Jugada::PalosContrarios1,
    &Jugada::PalosContrarios2, &Jugada::PalosContrarios3, &Jugada::PalosContrarios4,
    &Jugada::PrimeraVezPalo, &Jugada::SegundaVezPalo, &Jugada::PoneDeCara,
    &Jugada::PoneDeCaraDato, &Jugada::FichasEnMonton,
};

}  // namespace

vb::Integer& Jugada::Campo(int k) {
  if (k < 1 || k > kCampos) throw vb::Error(vb::kSubscriptOutOfRange);
  // Field 13 reaches Extremos.v[0], 14 reaches v[1] and 15 reaches v[2].
  if (k >= 13 && k <= 15) return Extremos.v[k - 13];
  return this->*kOrden[k];
}

// Reuses the checked non-const lookup and returns the field by value.
vb::Integer Jugada::Campo(int k) const { return const_cast<Jugada*>(this)->Campo(k); }
