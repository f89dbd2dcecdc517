#include "redacta_salida.h"

#include "catalogo_salida.h"
#include "drawing_state.h"
#include "game_state.h"
#include "gramatica.h"
#include "player_state.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"

#include <span>

namespace {

namespace f = frase_salida;
using redaccion::Anota;
using redaccion::Valores;

int Aconsejado() { return redaccion::Asiento(JugadorEnTurno); }
int Largo(int Palo) { return FichasPorPalo(Aconsejado(), redaccion::Cara(Palo)); }
// The suit of the k-th double held, in the seat's order of preference.
int PaloDoble(int k) { return redaccion::Cara(OrdenPalosSalida(k)); }
QString U(const char* s) { return QString::fromUtf8(s); }

// The suits 0..6 the seat holds no tile of, in that order.
QString PalosFallo() {
  QString t;
  for (int s = 0; s <= 6; ++s) {
    if (Largo(s) != 0) continue;
    if (!t.isEmpty()) t += U(f::Y);
    t += redaccion::NombrePalo(s);
  }
  return t;
}

// " (5/5, 3/3 y 1/1)": the doubles held, best-ranked first.
QString ListaDobles(int D) {
  QString t = U(f::AbreLista);
  for (int k = 1; k <= D; ++k) {
    if (k == D) t += U(f::Y);
    else if (k > 1) t += U(f::Coma);
    t += redaccion::FichaEnCifras(PaloDoble(k), PaloDoble(k));
  }
  return t + U(f::CierraLista);
}

// How many of the D doubles have a suit as long as the first double's; a
// single one means the code does not fit the hand.
QString Empatadas(int D) {
  const int largo = Largo(PaloDoble(1));
  int t = 0;
  for (int k = 1; k <= D; ++k) t += Largo(PaloDoble(k)) == largo;
  if (t < 2) return {};
  return t < D ? redaccion::NombreNumero(t) + U(f::DeEllas) : U(f::Las) + redaccion::NombreNumero(t);
}

// How many of the D doubles have a companion; none means the code does not fit.
QString Acompanadas(int D) {
  int c = 0;
  for (int k = 1; k <= D; ++k) c += Largo(PaloDoble(k)) > 1;
  if (c == 0) return {};
  if (c == 1) return U(f::SoloUna);
  if (c < D) return redaccion::NombreNumero(c) + U(f::DeEllasEstan);
  return U(f::Las) + redaccion::NombreNumero(c) + U(f::Estan);
}

// The cases that have a table of their own.
bool SaleConDoble() { return MovimientoElegido.A == MovimientoElegido.B; }
bool SaleConOtroPalo() {
  if (SaleConDoble()) return false;
  const int s1 = PaloDoble(1), p2 = redaccion::Cara(OrdenPalos(2));
  const vb::Integer a = MovimientoElegido.A, b = MovimientoElegido.B;
  const bool ambos = (a == s1 && b == p2) || (a == p2 && b == s1);
  return !ambos;
}
bool SegundaSola() { return Largo(PaloDoble(2)) <= 1; }

struct Caso {
  std::span<const redaccion::Redaccion> (*catalogo)();
  bool (*vale)();
};
const Caso kCasos[] = {
    {CatalogoSalidaConDoble, SaleConDoble},
    {CatalogoSalidaOtroPalo, SaleConOtroPalo},
    {CatalogoSalidaSegundaSola, SegundaSola},
    {CatalogoSalida, nullptr},
};

}  // namespace

Valores ValoresSalida() {
  Valores v;
  Anota(v, "FichaSalida", [] { return redaccion::FichaEnCifras(MovimientoElegido.A, MovimientoElegido.B); });
  int D = -1;
  vb::step([&] { D = DoblesEnMano(Aconsejado()); });
  // OrdenPalosSalida holds the doubles' suits only for one to six doubles.
  if (D >= 1 && D <= 6) {
    Anota(v, "PrimerDoble", [] { return redaccion::FichaEnCifras(PaloDoble(1), PaloDoble(1)); });
    Anota(v, "PaloPrimerDoble", [] { return redaccion::NombrePalo(PaloDoble(1)); });
    Anota(v, "ElPrimerDoble", [] { return gramatica::Doble(PaloDoble(1)); });
    Anota(v, "Companeras", [] {
      const int n = Largo(PaloDoble(1)) - 1;
      return n >= 1 ? QString::number(n) : QString();
    });
    Anota(v, "OtrasFichas", [] {
      const int n = Largo(PaloDoble(1)) - 1;
      if (n < 1) return QString();
      return n == 1 ? U(f::OtraFicha) : QString::number(n) + U(f::FichasMas);
    });
  }
  Anota(v, "PalosFallo", PalosFallo);
  Anota(v, "FichasSegundoPalo", [] {
    const int n = Largo(OrdenPalos(2));
    if (n < 1) return QString();
    return n == 1 ? U(f::UnaFicha) : QString::number(n) + U(f::Fichas);
  });
  if (D >= 2 && D <= 6) {
    v[QStringLiteral("NumeroDobles")] = QString::number(D);
    Anota(v, "ListaDobles", [D] { return ListaDobles(D); });
    v[QStringLiteral("SegundaNo")] = U(D == 2 ? f::SegundaNo : f::NingunaOtra);
    Anota(v, "Empatadas", [D] { return Empatadas(D); });
    Anota(v, "Acompanadas", [D] { return Acompanadas(D); });
  }
  return v;
}

const redaccion::Redaccion* RedaccionSalida(int Codigo, int Dado) {
  for (const Caso& c : kCasos) {
    const redaccion::Redaccion* r = redaccion::BuscaRedaccion(c.catalogo(), Codigo, Dado);
    if (!r) continue;
    if (!c.vale) return r;
    // A hand that cannot say which case it is gets no paragraph.
    bool vale = false;
    if (!vb::step([&] { vale = c.vale(); })) return nullptr;
    if (vale) return r;
  }
  return nullptr;
}

void RedactaSalida(vb::Integer Codigo, vb::Integer, vb::Integer) {
  const Valores valores = ValoresSalida();
  AnadeTextoAna(SaltoLinea + U(f::Titulo));
  AnadeTextoAna(SaltoLinea + U(f::Raya) + SaltoLinea);
  // One paragraph, whole or not at all.
  vb::step([&] {
    const redaccion::Redaccion* r = RedaccionSalida(Codigo, DadoMano);
    if (!r) return;
    if (const auto parrafo = redaccion::Rellena(r->texto, valores)) AnadeTextoAna(*parrafo);
  });
}
