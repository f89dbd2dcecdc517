#pragma once
// Hands whose third or fourth play the antecedents walk explains with one of
// the codes 34 to 43 (third play after a mixed lead) or 51 to 129 (the fourth
// play cuts the lead or not). Seat 1 (Lucía) leads, then Íñigo, Ana, José.

#include <QString>

#include <stdexcept>
#include <vector>

#include "escribe_antecedentes.h"
#include "mesa_tutor.h"
#include "texto_analisis.h"

namespace prueba {

struct ManoFija {
  int codigo;
  int jugada;  // the play explained
  void (*juega)();
};

// One hand per code. The lead 6/3 leaves 3 at end 1 and 6 at end 2; 5/5 and
// 5/3 likewise. The hands of one body of the fourth play agree on every value
// the body reads, so that its codes must write the same text.
inline const std::vector<ManoFija>& ManosFijas() {
  static const std::vector<ManoFija> manos = {
      // Third play after the mixed lead 6/3.
      {cod::TerceraPasaSegundaDobla, 3, [] { Sale(1, 6, 3); Pasa(2, 2); Pone(3, 3, 3, 3, 1, 3, 6); }},
      {cod::TerceraPasaSegundaMixta, 3, [] { Sale(1, 6, 3); Pasa(2, 2); Pone(3, 3, 3, 4, 1, 3, 6); }},
      {cod::TerceraSegundaDobleDobla, 3,
       [] { Sale(1, 6, 3); Pone(2, 2, 6, 6, 2, 3, 6); Pone(3, 3, 3, 3, 1, 3, 6); }},
      {cod::TerceraSegundaDobleMixta, 3,
       [] { Sale(1, 6, 3); Pone(2, 2, 6, 6, 2, 3, 6); Pone(3, 3, 3, 4, 1, 3, 6); }},
      {cod::TerceraDoblaSobreSalida, 3,
       [] { Sale(1, 6, 3); Pone(2, 2, 6, 1, 2, 3, 6); Pone(3, 3, 3, 3, 1, 3, 1); }},
      {cod::TerceraDoblaSobreSegunda, 3,
       [] { Sale(1, 6, 3); Pone(2, 2, 6, 1, 2, 3, 6); Pone(3, 3, 1, 1, 2, 3, 1); }},
      {cod::TerceraTapaSalida, 3, [] { Sale(1, 6, 3); Pone(2, 2, 6, 1, 2, 3, 6); Pone(3, 3, 3, 4, 1, 3, 1); }},
      {cod::TerceraTapaSalidaIgualaContrario, 3,
       [] { Sale(1, 6, 3); Pone(2, 2, 6, 1, 2, 3, 6); Pone(3, 3, 3, 1, 1, 3, 1); }},
      {cod::TerceraMixtaSobreSegunda, 3,
       [] { Sale(1, 6, 3); Pone(2, 2, 6, 1, 2, 3, 6); Pone(3, 3, 1, 5, 2, 3, 1); }},
      {cod::TerceraIgualaSalida, 3, [] { Sale(1, 6, 3); Pone(2, 2, 6, 1, 2, 3, 6); Pone(3, 3, 1, 3, 2, 3, 1); }},

      // Body A: the double lead 5/5, two passes.
      {cod::CuartaSalidaDobleDosPases, 4, [] { Sale(1, 5, 5); Pasa(2, 2); Pasa(3, 3); Pone(4, 4, 5, 2, 1, 5, 5); }},
      // Body B: a double on the last tile; it leaves the unos.
      {cod::CuartaSalidaDoblePasaSegundaDobla, 4,
       [] { Sale(1, 5, 5); Pasa(2, 2); Pone(3, 3, 5, 1, 1, 5, 5); Pone(4, 4, 1, 1, 1, 1, 5); }},
      {cod::CuartaSalidaDoblePasaTerceraDobla, 4,
       [] { Sale(1, 5, 5); Pone(2, 2, 5, 1, 1, 5, 5); Pasa(3, 3); Pone(4, 4, 1, 1, 1, 1, 5); }},
      // Body C: play 2 passed; the 5/2 covers the cincos.
      {cod::CuartaSalidaDoblePasaSegundaTapa, 4,
       [] { Sale(1, 5, 5); Pasa(2, 2); Pone(3, 3, 5, 1, 1, 5, 5); Pone(4, 4, 5, 2, 2, 1, 5); }},
      {cod::CuartaPasaSegundaTerceraDobleOtroLado, 4,
       [] { Sale(1, 5, 3); Pasa(2, 2); Pone(3, 3, 3, 3, 1, 3, 5); Pone(4, 4, 5, 2, 2, 3, 5); }},
      {cod::CuartaPasaSegundaTapa, 4,
       [] { Sale(1, 5, 3); Pasa(2, 2); Pone(3, 3, 3, 1, 1, 3, 5); Pone(4, 4, 5, 2, 2, 1, 5); }},
      // Body D: the 1/2 on the unos leaves the cincos at the other end.
      {cod::CuartaSalidaDoblePasaSegundaNoTapa, 4,
       [] { Sale(1, 5, 5); Pasa(2, 2); Pone(3, 3, 5, 1, 1, 5, 5); Pone(4, 4, 1, 2, 1, 1, 5); }},
      {cod::CuartaSalidaDoblePasaTerceraNoTapa, 4,
       [] { Sale(1, 5, 5); Pone(2, 2, 5, 1, 1, 5, 5); Pasa(3, 3); Pone(4, 4, 1, 2, 1, 1, 5); }},
      {cod::CuartaSalidaDobleTerceraDobleNoTapa, 4,
       [] { Sale(1, 5, 5); Pone(2, 2, 5, 1, 1, 5, 5); Pone(3, 3, 1, 1, 1, 1, 5); Pone(4, 4, 1, 2, 1, 1, 5); }},
      {cod::CuartaSalidaDobleSeguidaNoTapa, 4,
       [] { Sale(1, 5, 5); Pone(2, 2, 5, 1, 1, 5, 5); Pone(3, 3, 1, 4, 1, 1, 5); Pone(4, 4, 4, 2, 1, 4, 5); }},
      {cod::CuartaPasaSegundaNoTapa, 4,
       [] { Sale(1, 5, 3); Pasa(2, 2); Pone(3, 3, 3, 1, 1, 3, 5); Pone(4, 4, 1, 2, 1, 1, 5); }},
      {cod::CuartaSegundaDobleNoTapa, 4,
       [] { Sale(1, 5, 3); Pone(2, 2, 3, 3, 1, 3, 5); Pone(3, 3, 3, 1, 1, 3, 5); Pone(4, 4, 1, 2, 1, 1, 5); }},
      {cod::CuartaPasaTerceraNoTapa, 4,
       [] { Sale(1, 5, 3); Pone(2, 2, 3, 1, 1, 3, 5); Pasa(3, 3); Pone(4, 4, 1, 2, 1, 1, 5); }},
      {cod::CuartaTerceraDobleNoTapa, 4,
       [] { Sale(1, 5, 3); Pone(2, 2, 3, 1, 1, 3, 5); Pone(3, 3, 1, 1, 1, 1, 5); Pone(4, 4, 1, 2, 1, 1, 5); }},
      {cod::CuartaSeguidaNoTapa, 4,
       [] { Sale(1, 5, 3); Pone(2, 2, 3, 1, 1, 3, 5); Pone(3, 3, 1, 4, 1, 1, 5); Pone(4, 4, 4, 2, 1, 4, 5); }},
      // Body E: the 5/2 covers the cincos; the partner's unos stay.
      {cod::CuartaSalidaDoblePasaTerceraTapa, 4,
       [] { Sale(1, 5, 5); Pone(2, 2, 5, 1, 1, 5, 5); Pasa(3, 3); Pone(4, 4, 5, 2, 2, 1, 5); }},
      {cod::CuartaSalidaDobleTerceraDobleTapa, 4,
       [] { Sale(1, 5, 5); Pone(2, 2, 5, 1, 1, 5, 5); Pone(3, 3, 1, 1, 1, 1, 5); Pone(4, 4, 5, 2, 2, 1, 5); }},
      {cod::CuartaPasaTerceraTapa, 4,
       [] { Sale(1, 5, 3); Pone(2, 2, 3, 1, 1, 3, 5); Pasa(3, 3); Pone(4, 4, 5, 2, 2, 1, 5); }},
      {cod::CuartaTerceraDobleTapa, 4,
       [] { Sale(1, 5, 3); Pone(2, 2, 3, 1, 1, 3, 5); Pone(3, 3, 1, 1, 1, 1, 5); Pone(4, 4, 5, 2, 2, 1, 5); }},
  };
  return manos;
}

inline const ManoFija& ManoDe(int codigo) {
  for (const ManoFija& m : ManosFijas())
    if (m.codigo == codigo) return m;
  throw std::logic_error("no hand for the code");
}

// The sentences the real walk writes for play n (the last play before the
// one in turn), after its header line.
inline QString CuerpoDelPaseo(int n) {
  for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
  IncrementoTurno = 1;
  SiguienteEnTurno = 2;
  NumeroJugada = static_cast<vb::Integer>(n + 1);
  EscribeAntecedentes();
  const QString cabecera = QStringLiteral("\r\nJugada %1 - ").arg(n, 2);
  const auto desde = TextoAnalisis.lastIndexOf(cabecera);
  if (desde < 0) return QStringLiteral("<no header>");
  const auto fin = TextoAnalisis.indexOf(QStringLiteral("\r\n"), desde + 2);
  return TextoAnalisis.mid(fin + 2);
}

// What code writes for play n of the hand on the table, sent straight after
// the play's header.
inline QString CuerpoDirecto(int n, int codigo) {
  VaciaTextoAnalisis();
  Explica(n, {});
  const auto antes = TextoAnalisis.size();
  RedactaAnalisis(static_cast<vb::Integer>(codigo), 0, 0, 0, 0);
  return TextoAnalisis.mid(antes);
}

}  // namespace prueba
