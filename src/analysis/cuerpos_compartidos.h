#pragma once
// A body of wordings that several codes share, written once and served under
// each of its codes, so that the one renderer finds it by code and band like
// any other wording.

#include <initializer_list>
#include <span>
#include <vector>

#include "redaccion.h"

namespace redaccion {

// One wording of a body: the end of its die band and its text.
struct Variante {
  int hasta;
  const char* texto;
};

// Adds the body's wordings to Catalogo under every code of Codigos, in band
// order.
inline void Reparte(std::vector<Redaccion>& Catalogo, std::span<const int> Codigos,
                    std::span<const Variante> Variantes) {
  for (int codigo : Codigos)
    for (const Variante& v : Variantes) Catalogo.push_back({codigo, v.hasta, v.texto});
}
inline void Reparte(std::vector<Redaccion>& Catalogo, std::initializer_list<int> Codigos,
                    std::span<const Variante> Variantes) {
  Reparte(Catalogo, std::span<const int>(Codigos.begin(), Codigos.size()), Variantes);
}

}  // namespace redaccion
