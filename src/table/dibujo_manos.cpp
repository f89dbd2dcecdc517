/*
 * Draws a seat's hand in its strip and the brief signals shown over the hand in turn. dibujaMano
 * wipes the strip, then either redraws the boneyard for a seat out of play, or recomputes the
 * layout, draws the labels, finds the hand's area and draws slot by slot through dibujaHueco. Each
 * step runs through vb::step, so one that fails is passed over. The layout procedures leave their
 * results in shared values that later steps read, so their order matters. Each signal is drawn,
 * held for a moment and then wiped by calling DibujaMano again.
 */
#include "dibujo_manos.h"

#include "disposicion_manos.h"
#include "drawing_state.h"
#include "espera.h"
#include "etiquetas.h"
#include "form.h"
#include "game_state.h"
#include "hojas.h"
#include "kit_state.h"
#include "layout_state.h"
#include "monton.h"
#include "player_state.h"
#include "primitivas.h"
#include "settings.h"
#include "sonidos.h"
#include "table_state.h"
#include "ventana_mesa.h"

namespace {

constexpr int kGrosorTira = 49;      // a strip along an edge
constexpr int kGrosorSurDePie = 97;  // seat 4's strip while its hand stands
constexpr int kPasoDePie = 54;       // the standing hand tiles of seat 4

// Masked cells of Pic_Fichas: a hidden tile seen edge-on, per seat.
struct Canto {
  int x, y, ancho, alto, mascaraX;
};
// Indexed by seat, with entry 0 unused. Side seats 1 and 3 get a 17 x 48 cell and seats 2 and 4 a
// 46 x 17 one; each mask lies 91 px right of its image (485 + 91 = 576).
constexpr Canto kCantos[5] = {{}, {485, 51, 17, 48, 576}, {504, 51, 46, 17, 595}, {552, 51, 17, 48, 643},
                              {504, 72, 46, 17, 595}};

constexpr int kCaraPase = 161;  // the pass face in Pic_BmpVario, its mask 32 px below
constexpr int kIcono = 32;

void refresca() {
  if (FormMesa != nullptr) FormMesa->refresh();
}

void borraTira(int jugador) {
  // The top and bottom strips run from the left strip's border to the right one's. When seat 3 is
  // out (state 2), they reach 49 px further, over the right strip.
  const int ancho = ManoEsteBorde - ManoOesteBorde + (EstadoDelJugador(3) == 2 ? kGrosorTira : 0);
  const int alto = ManoSurBorde - ManoNorteBorde;
  switch (jugador) {
    case 1: BorraZonaMesa(0, ManoNorteBorde, kGrosorTira, alto); break;
    case 2: BorraZonaMesa(ManoOesteBorde, 0, ancho, kGrosorTira); break;
    case 3: BorraZonaMesa(ManoEsteBorde, ManoNorteBorde, kGrosorTira, alto); break;
    case 4: BorraZonaMesa(ManoOesteBorde, AltoMesa - kGrosorSurDePie, ancho, kGrosorSurDePie); break;
    default: break;
  }
}

void dibujaCanto(platform::Surface& mesa, int jugador, int x, int y) {
  const Canto& c = kCantos[jugador];
  DibujaEnmascarado(mesa, x, y, c.ancho, c.alto, Pic_Fichas, c.x, c.y, c.mascaraX, c.y);
}

// The standing face-up tile of seat 4 in slot k, from hand cell k.
void dibujaFichaDePie(platform::Surface& mesa, int k, int a, int b, int x, int y, bool jugada) {
  // Hand cell k lies (k - 1) * 54 px along row 0 of Pic_Fichas, with its mask 100 px lower, so
  // slot 3 uses x = 108.
  const int celda = (k - 1) * kPasoDePie;
  DibujaEnmascarado(mesa, x, y, kPasoDePie, 97, Pic_Fichas, celda, 0, celda, 100);
  DibujaCara(mesa, static_cast<vb::Integer>(a), static_cast<vb::Integer>(x + 4), static_cast<vb::Integer>(y + 4), 1);
  DibujaCara(mesa, static_cast<vb::Integer>(b), static_cast<vb::Integer>(x + 4), static_cast<vb::Integer>(y + 51), 1);
  // A played tile shows in negative: the 46 x 93 inside of the tile is inverted in place.
  if (jugada) platform::bitBlt(mesa, x + 4, y + 4, 46, 93, mesa, 0, 0, platform::RasterOp::DstInvert);
}

void dibujaHueco(platform::Surface& mesa, int jugador, int k) {
  const int estado = Manos(jugador, k, 3);
  // A slot in state 9 draws nothing. The slot whose tile is being dragged while ordering or
  // exchanging is left empty too.
  if (estado == 9) return;
  if ((FichaCogidaOrdenando || FichaCogidaIntercambiando) && k == HuecoArrastre) return;

  const int a = Manos(jugador, k, 1);
  const int b = Manos(jugador, k, 2);
  const bool jugada = estado == 1;
  // A manual deal shows every face. Otherwise only a seat whose FichasDelJugador is 2 shows faces:
  // its tiles in hand (state 0) always, and its played tiles (state 1) only when
  // FichasVisiblesYaJugadas is 2. A hidden hand shows backs for tiles in hand only.
  const bool bocaArriba =
      RepartiendoManual ||
      (FichasDelJugador(jugador) == 2 && (estado == 0 || (jugada && FichasVisiblesYaJugadas == 2)));
  const bool dorso = !bocaArriba && estado == 0;
  if (!bocaArriba && !dorso) return;

  const bool dePie = ManoDePie(jugador) != 0;
  const long long paso = k - 1;
  // The coordinate across the strip comes from the area HallaZonaMano left. Only the coordinate
  // along the strip is replaced, by start + (k - 1) * step: with seat 2 starting at 200 and a step
  // of 54, slot 3 lands at x = 308.
  long long x = OrigenX, y = OrigenY;
  switch (jugador) {
    case 1: y = ManoOesteInicio + paso * PasoMano(1); break;
    case 2: x = ManoNorteInicio + paso * PasoMano(2); break;
    case 3: y = ManoEsteInicio + paso * PasoMano(3); break;
    case 4: x = ManoSurInicio + paso * (dePie && bocaArriba ? kPasoDePie : PasoMano(4)); break;
    default: return;
  }
  const auto X = vb::fit16(x), Y = vb::fit16(y);
  const auto A = static_cast<vb::Integer>(a), B = static_cast<vb::Integer>(b);
  const auto seat = static_cast<vb::Integer>(jugador);

  if (jugador == 4 && dePie) {
    if (bocaArriba) {
      dibujaFichaDePie(mesa, k, a, b, X, Y, jugada);
    } else {
      dibujaCanto(mesa, 4, X, Y);
    }
  } else if (bocaArriba) {
    DibujaFichaPequena(mesa, A, B, X, Y, seat, vb::toBool(jugada));
  } else if (dePie) {
    dibujaCanto(mesa, jugador, X, Y);
  } else {
    // Side seats show a lying back, top and bottom seats a standing one.
    DibujaContornoFicha(mesa, seat, X, Y, jugador == 1 || jugador == 3 ? 0 : 1);
  }
}

void dibujaMano(vb::Integer Jugador, bool conRotulos) {
  vb::step([&] { borraTira(Jugador); });
  vb::step([&] {
    if (LadoMonton == Jugador) CalculaDisposicionMonton();
  });

  bool fuera = false;
  vb::step([&] { fuera = EstadoDelJugador(Jugador) == 2; });
  if (fuera) {
    vb::step([&] {
      if (LadoMonton == Jugador && FichasEnMonton > 0 && !RepartiendoManual) DibujaMonton(vb::False);
    });
    refresca();
    return;
  }

  // The layout must come before the labels, which are placed from the strip bounds. HallaZonaMano
  // must come before the slots, which start from OrigenX and OrigenY.
  vb::step([] { CalculaDisposicionManos(); });
  vb::step([&] {
    if (conRotulos && (ManoEnCurso || RepartiendoManual)) DibujaRotulosJugadores();
  });
  vb::step([&] { HallaZonaMano(Jugador); });

  int huecos = 0;
  vb::step([&] { huecos = HuecosMano(Jugador); });
  if (FormMesa != nullptr) {
    platform::Surface& mesa = FormMesa->surface();
    for (int k = 1; k <= huecos; ++k) vb::step([&] { dibujaHueco(mesa, Jugador, k); });
  }
  refresca();
}

}  // namespace

void DibujaMano(vb::Integer Jugador) { dibujaMano(Jugador, true); }

void DibujaManoSinRotulos(vb::Integer Jugador) { dibujaMano(Jugador, false); }

void ParpadeaMano() {
  // Each blink wipes the hand's area, which HallaZonaMano finds first, shows the empty strip for
  // 210 ms and then redraws the hand.
  for (int vez = 1; vez <= 2; ++vez) {
    HallaZonaMano(JugadorEnTurno);
    BorraZonaMesa(OrigenX, OrigenY, AnchoArea, AltoArea);
    refresca();
    Espera(210);
    DibujaMano(JugadorEnTurno);
    Espera(120);
  }
}

void SenalaPase() {
  Espera(90);
  for (int vez = 1; vez <= 2; ++vez) {
    HallaPosicionMarca(JugadorEnTurno);
    if (FormMesa != nullptr) {
      DibujaEnmascarado(FormMesa->surface(), OrigenX, OrigenY, kIcono, kIcono, Pic_BmpVario, kCaraPase, 0, kCaraPase,
                        kIcono);
    }
    refresca();
    ReproduceSonido(0, SonidoPasa);
    Espera(160);
    DibujaMano(JugadorEnTurno);
    refresca();
    Espera(90);
  }
}

void DibujaIndicadorPensada() {
  if (!IndicadorDePensada || ConsejoTutor || FichaPulsada || AnalisisPrevio || GrabadoraEncendida) return;
  const vb::Integer j = JugadorEnTurno;
  int ultimo = 0;
  // Points at slot k unless its tile has left the hand or k is the slot just pointed at. For
  // example, with slots 1 to 5 and slot 5 played, the first sweep ends at 4, and the backward
  // sweep, which starts at 4, passes it over.
  auto senala = [&](int k) {
    if (Manos(j, k, 3) != 0 || k == ultimo) return;
    HallaPosicionIndicador(static_cast<vb::Integer>(k));
    if (FormMesa != nullptr) {
      const int celda = (j - 1) * kIcono;
      DibujaEnmascarado(FormMesa->surface(), PosicionIndicadorX, PosicionIndicadorY, kIcono, kIcono, Pic_BmpVario,
                        celda, 0, celda, kIcono);
    }
    refresca();
    // Fuller hands sweep faster: with 7 tiles in hand, each slot waits 150 - 63 = 87 ms.
    Espera(vb::fit16(150 - 9 * static_cast<long long>(FichasEnMano(j))));
    DibujaMano(j);
    ultimo = k;
  };
  for (int k = 1, fin = HuecosMano(j); k <= fin; ++k) senala(k);
  for (int k = HuecosMano(j) - 1; k >= 1; --k) senala(k);
  for (int k = 2, fin = HuecosMano(j); k <= fin; ++k) senala(k);
}
