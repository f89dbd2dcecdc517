#include "disposicion_manos.h"

#include <algorithm>

#include "game_state.h"
#include "kit_state.h"
#include "layout_state.h"
#include "table_state.h"

namespace {

constexpr int kPasoNormal = 54;  // a tile's width plus its gap

bool bocaArriba(int p) { return FichasDelJugador(p) == 2; }

// Room along the strip of seat p, short of the table's corners.
int espacioMano(int p) {
  switch (p) {
    case 2: return AnchoMesa - 118;
    case 4: return AnchoMesa - 332;
    default: return AltoMesa - 194;
  }
}

vb::Integer centrada(int total, int largo) { return vb::cint((total - largo) / 2.0); }

// Seat 2's hand, with the label beside it, keeps clear of the game-data
// panel, which opens over the top right of the table (221 px left of the
// bar): centred, a long hand and its label would lie under it. Such a hand
// moves left just enough; when it does not fit between the table's corner
// and the panel, it lies and its step shrinks as for any hand too long.
void apartaManoNorte() {
  constexpr int kRotulo = 49;   // the label's box beside a hand that does not stand
  constexpr int kEsquina = 59;  // the margin left of a hand as long as its room
  const int ultimo = AnchoMesa - 221 - 2;  // a pixel short of the open panel
  if (ManoNorteFin + (ManoDePie(2) ? 0 : kRotulo) <= ultimo) return;
  const int n = HuecosMano(2);
  int hasta = ultimo;
  if (ManoDePie(2) && n * kPasoNormal > hasta - kEsquina + 1) ManoDePie(2) = vb::False;
  if (!ManoDePie(2)) {
    hasta -= kRotulo;
    const int sitio = hasta - kEsquina + 1;
    PasoMano(2) = n * kPasoNormal > sitio ? vb::fit16(static_cast<long long>(vb::intFloor((sitio - 25.0 * n) / n)) + 25)
                                          : vb::Integer{kPasoNormal};
  }
  LargoMano(2) = vb::fit16(static_cast<long long>(n) * PasoMano(2));
  ManoNorteInicio = vb::fit16(std::min<int>(centrada(AnchoMesa, LargoMano(2)), hasta - LargoMano(2) + 1));
  ManoNorteFin = vb::fit16(ManoNorteInicio + LargoMano(2) - 1);
}

}  // namespace

void CalculaDisposicionManos() {
  for (int p = 1; p <= 4; ++p) {
    const int espacio = espacioMano(p);
    const int n = HuecosMano(p);
    ManoDePie(p) = vb::toBool(FichasDelJugador(p) == 1 && n * kPasoNormal < espacio);
    if (p == 4 && NumeroJugadores == 4) ManoDePie(4) = vb::True;
    if (RepartiendoManual) ManoDePie(p) = vb::False;

    PasoMano(p) = kPasoNormal;
    if (!ManoDePie(p) && n * kPasoNormal > espacio) {
      if (n == 0) throw vb::Error(vb::kDivisionByZero);
      PasoMano(p) = vb::fit16(static_cast<long long>(vb::intFloor((espacio - 25.0 * n) / n)) + 25);
    }
  }

  for (int p = 1; p <= 4; ++p) LargoMano(p) = vb::fit16(static_cast<long long>(HuecosMano(p)) * PasoMano(p));

  ManoOesteInicio = centrada(AltoMesa, LargoMano(1));
  ManoOesteFin = vb::fit16(ManoOesteInicio + LargoMano(1) - 1);
  ManoOesteBorde = 48;

  ManoNorteInicio = centrada(AnchoMesa, LargoMano(2));
  ManoNorteFin = vb::fit16(ManoNorteInicio + LargoMano(2) - 1);
  ManoNorteBorde = 48;
  apartaManoNorte();

  ManoEsteInicio = centrada(AltoMesa, LargoMano(3));
  ManoEsteFin = vb::fit16(ManoEsteInicio + LargoMano(3) - 1);
  ManoEsteBorde = vb::fit16(AnchoMesa - 49);

  ManoSurInicio = centrada(AnchoMesa, LargoMano(4));
  ManoSurFin = vb::fit16(ManoSurInicio + LargoMano(4) - 1);
  ManoSurBorde = vb::fit16(AltoMesa - (ManoDePie(4) ? 97 : 49));
}

void HallaZonaMano(vb::Integer Jugador) {
  switch (Jugador) {
    case 1:
      OrigenX = ManoDePie(1) ? 28 : 0;
      OrigenY = ManoOesteInicio;
      AnchoArea = ManoDePie(1) ? 17 : 49;
      AltoArea = LargoMano(1);
      break;
    case 2:
      OrigenX = ManoNorteInicio;
      OrigenY = ManoDePie(2) ? 28 : 0;
      AnchoArea = LargoMano(2);
      AltoArea = ManoDePie(2) ? 17 : 49;
      break;
    case 3:
      OrigenX = ManoDePie(3) ? vb::fit16(AnchoMesa - 44) : ManoEsteBorde;
      OrigenY = ManoEsteInicio;
      AnchoArea = ManoDePie(3) ? 17 : 49;
      AltoArea = LargoMano(3);
      break;
    case 4:
      OrigenX = ManoSurInicio;
      OrigenY = ManoSurBorde;
      AnchoArea = LargoMano(4);
      AltoArea = !ManoDePie(4) ? 49 : (bocaArriba(4) ? 97 : 17);
      break;
    default:
      break;
  }
}

void HallaPosicionFicha(vb::Integer Jugador, vb::Integer Casilla) {
  const long long k = Casilla - 1;
  switch (Jugador) {
    case 1:
      PuntoX = bocaArriba(1) ? 0 : 23;
      PuntoY = vb::fit16(ManoOesteInicio + k * PasoMano(1));
      break;
    case 2:
      PuntoX = vb::fit16(ManoNorteInicio + k * PasoMano(2));
      PuntoY = bocaArriba(2) ? 0 : 23;
      break;
    case 3:
      PuntoX = ManoEsteBorde;
      PuntoY = vb::fit16(ManoEsteInicio + k * PasoMano(3));
      break;
    case 4:
      PuntoX = vb::fit16(ManoSurInicio + k * (ManoDePie(4) ? kPasoNormal : PasoMano(4)));
      PuntoY = ManoSurBorde;
      break;
    default:
      break;
  }
}

void HallaPosicionIndicador(vb::Integer Casilla) {
  const long long k = Casilla - 1;
  const int s = JugadorEnTurno;
  switch (s) {
    case 1:
      PosicionIndicadorX = 1;
      PosicionIndicadorY = vb::fit16(ManoOesteInicio + k * PasoMano(1) + (bocaArriba(1) ? -1 : 6));
      break;
    case 2:
      PosicionIndicadorX = vb::fit16(ManoNorteInicio + k * PasoMano(2) + (bocaArriba(2) ? 0 : 7));
      PosicionIndicadorY = 0;
      break;
    case 3:
      PosicionIndicadorX = vb::fit16(AnchoMesa - 32);
      PosicionIndicadorY = vb::fit16(ManoEsteInicio + k * PasoMano(3) + (bocaArriba(3) ? -1 : 6));
      break;
    case 4:
      PosicionIndicadorX = ManoDePie(4) ? vb::fit16(ManoSurInicio + k * kPasoNormal + 7)
                                        : vb::fit16(ManoSurInicio + k * PasoMano(4) - 7);
      PosicionIndicadorY = vb::fit16(AltoMesa - 32);
      break;
    default:
      break;
  }
}

void HallaPosicionMarca(vb::Integer Jugador) {
  switch (Jugador) {
    case 1:
      OrigenX = 3;
      OrigenY = vb::fit16(CentroMesaY - 25);
      break;
    case 2:
      OrigenX = vb::fit16(CentroMesaX - 16);
      OrigenY = 3;
      break;
    case 3:
      OrigenX = vb::fit16(AnchoMesa - 36);
      OrigenY = vb::fit16(CentroMesaY - 25);
      break;
    case 4:
      OrigenX = vb::fit16(CentroMesaX - 16);
      OrigenY = vb::fit16(AltoMesa - (ManoDePie(4) ? 52 : 36));
      break;
    default:
      break;
  }
}
