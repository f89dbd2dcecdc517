/*
 * Fills the three constant name tables during static initialisation, each from a literal list
 * passed through one helper.
 */
#include "nombres.h"

#include <initializer_list>

namespace {

// Bounds run 0..count-1, so the n-th text lands at element n-1: seven texts give 0..6, the pip
// value itself.
vb::Array<QString> tabla(std::initializer_list<const char*> textos) {
  vb::Array<QString> t(0, static_cast<int>(textos.size()) - 1);
  int i = 0;
  for (const char* texto : textos) t(i++) = QString::fromUtf8(texto);
  return t;
}

}  // namespace

const vb::Array<QString> NombresNumeros = tabla({"blanca", "uno", "dos", "tres", "cuatro", "cinco", "seis"});
const vb::Array<QString> NombresPalos = tabla({"blancas", "unos", "doses", "treses", "cuatros", "cincos", "seises"});
// The leading empty text shifts the months, so element n holds month n.
const vb::Array<QString> NombresMeses = tabla({"", "Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                               "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"});
