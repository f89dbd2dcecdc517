#include "raton_mesa.h"
#include "identificadores.h"

#include "boton_continuar.h"
#include "cursores.h"
#include "dibujo_carro.h"
#include "dibujo_manos.h"
#include "drawing_state.h"
#include "edicion_manos.h"
#include "game_state.h"
#include "grabadora.h"
#include "hojas.h"
#include "hooks.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "monton.h"
#include "opciones_mano.h"
#include "panel_datos.h"
#include "partida.h"
#include "primitivas.h"
#include "puntero_state.h"
#include "reparto_state.h"
#include "settings.h"
#include "sonidos.h"
#include "table_state.h"
#include "tiles.h"

VR_HOOKS(HooksRatonMesa, HooksRaton);

void ReiniciaHooksRaton() { HooksRaton = HooksRatonMesa{}; }

namespace {


vb::Integer Entero(float v) { return static_cast<vb::Integer>(v); }

// A tile of the hand under the pointer that is still drawn: held, or played
// and kept in another colour.
bool FichaMostrada(vb::Integer j, vb::Integer s) {
  const vb::Integer estado = Manos(j, s, 3);
  return estado == 0 || (estado == 1 && FichasVisiblesYaJugadas == 2);
}

void OcultaAmpliada() {
  if (FichaAmpliada == 0) return;
  Mesa().Pic_Mover.setVisible(false);
  FichaAmpliada = 0;
}

// The tile in slot s of the seat in turn drawn at the size of a tile of the
// line, touching the same edge of the table as its hand.
void MuestraAmpliada(vb::Integer s) {
  const vb::Integer j = JugadorEnTurno;
  if (FichasDelJugador(j) != 2 || !ZoomSobreFichasPequenas || Manos(j, s, 3) != 0 || ManoDePie(j) ||
      FichaAmpliada == s)
    return;
  const bool tumbada = j == 1 || j == 3;
  const int ancho = tumbada ? 97 : 50;
  const int alto = tumbada ? 50 : 97;
  switch (j) {
    case 1: OrigenX = 0; OrigenY = ManoOesteInicio + (s - 1) * PasoMano(1); break;
    case 2: OrigenX = ManoNorteInicio + (s - 1) * PasoMano(2); OrigenY = 0; break;
    case 3: OrigenX = AnchoMesa - 97; OrigenY = ManoEsteInicio + (s - 1) * PasoMano(3); break;
    default: OrigenX = ManoSurInicio + (s - 1) * PasoMano(4); OrigenY = AltoMesa - 97; break;
  }
  VentanaMesa& mesa = Mesa();
  mesa.Pic_Mover.move(OrigenX, OrigenY, ancho, alto);
  FichaDibujoVertical = tumbada ? 0 : 1;
  const bool derecha = OrigenX >= CentroMesaX;
  FichaDibujoOrigenX = tumbada ? (derecha ? 584 : 485) : (derecha ? 432 : 380);

  platform::Surface& s_ = mesa.Pic_Mover.surface();
  s_.clear();
  platform::bitBlt(s_, 0, 0, ancho, alto, mesa.surface(), OrigenX, OrigenY, platform::RasterOp::SrcCopy);
  DibujaEnmascarado(s_, 0, 0, ancho, alto, mesa.Pic_Fichas, FichaDibujoOrigenX, 0, FichaDibujoOrigenX, 100);
  const int d = derecha ? 4 : 0;
  DibujaCara(s_, Manos(j, s, 1), d, 0, FichaDibujoVertical);
  if (tumbada) {
    DibujaCara(s_, Manos(j, s, 2), d + 47, 0, FichaDibujoVertical);
  } else {
    DibujaCara(s_, Manos(j, s, 2), d, 47, FichaDibujoVertical);
  }
  s_.changed();
  mesa.Pic_Mover.setVisible(true);
  mesa.Pic_Mover.refresh();
  FichaAmpliada = s;
}

// A seat played by hand is to move: green over a playable tile, red over
// any other tile of that seat still shown.
void SituacionManual(vb::Integer X, vb::Integer Y) {
  HallaJugadorYFicha(X, Y, vb::True);
  const vb::Integer j = JugadorEnTurno;
  const bool sobreFicha = !EsperaExtremo && JugadorBajoRaton == j && FichaBajoRaton != 0;
  if (!sobreFicha) {
    OcultaAmpliada();
    return;
  }
  MuestraAmpliada(FichaBajoRaton);
  if (EsFichaJugable()) {
    CursorDeseado = CursorManoVerde;
  } else if (FichaMostrada(j, FichaBajoRaton)) {
    CursorDeseado = CursorManoRoja;
  }
}

void SituacionOrdenando(vb::Integer X, vb::Integer Y, bool girando) {
  if (FichaCogidaOrdenando && !girando) {
    CursorDeseado = CursorManoCerrada;
    return;
  }
  HallaJugadorYFicha(X, Y, vb::True);
  const vb::Integer j = JugadorBajoRaton;
  if (j != 0 && FichaBajoRaton != 0 && FichasDelJugador(j) == 2 && FichaMostrada(j, FichaBajoRaton))
    CursorDeseado = girando ? CursorGirar : CursorManoAbierta;
}

void SituacionIntercambiando(vb::Integer X, vb::Integer Y) {
  const bool libre = HallaHuecoIntercambio(X, Y);
  const vb::Integer j = JugadorBajoRaton;
  const bool enHueco = j != 0 && FichaBajoRaton != 0 && FichasDelJugador(j) == 2;
  if (FichaCogidaIntercambiando) {
    if (enHueco && j != JugadorOrigen) {
      CursorDeseado = libre ? CursorManVerCa : CursorManRojCa;
    } else {
      CursorDeseado = CursorManCerCa;
    }
  } else if (libre) {
    CursorDeseado = CursorManoAbierta;
  }
}

void SituacionReparto(vb::Integer X, vb::Integer Y) {
  if (ArrastrandoReparto) {
    CursorDeseado = CursorManoCerrada;
    return;
  }
  HallaJugadorYFicha(X, Y, vb::True);
  if (OrigenRepartoX <= X && X <= OrigenRepartoX + 259 && OrigenRepartoY <= Y && Y <= OrigenRepartoY + 391) {
    HallaFilyCol(X, Y);
    if (!(FilaReparto == 9 && ColumnaReparto == 9) && FichasPorRepartir(FilaReparto, ColumnaReparto))
      CursorDeseado = CursorManoAbierta;
  } else if (JugadorBajoRaton != 0 && FichaBajoRaton != 0 && Manos(JugadorBajoRaton, FichaBajoRaton, 3) != 9) {
    CursorDeseado = CursorManoVerde;
  }
}

// The play of the line at (X, Y) that a direct jump of the recorder goes
// back to, 0 for none.
vb::Integer JugadaBajo(vb::Integer X, vb::Integer Y) {
  vb::Integer destino = 0;
  for (vb::Integer k = 1; k <= NumeroJugada - 2; ++k) {
    const RectanguloCarro& r = RectangulosCarro(k);
    if (r.X + 1 < X && X < r.X + r.Ancho - 2 && r.Y < Y && Y < r.Y + r.Alto - 4) destino = k;
  }
  return destino;
}

void SituacionGrabadora(vb::Integer X, vb::Integer Y) {
  JugadaDestino = JugadaBajo(X, Y);
  if (JugadaDestino != 0) CursorDeseado = CursorIrDirecto;
}

// A seat played by hand is to move and nothing else holds the table: its
// tiles answer the hover and the click.
bool TurnoManual() {
  const vb::Integer enTurno = JugadorEnTurno;
  const bool manual = enTurno >= 1 && enTurno <= 4 && ControlDelJuego(enTurno) == 1;
  return manual && PartidaEnCurso && ManoEnCurso && !GrabadoraEncendida && !OrdenandoFichas && !RepartiendoManual &&
         !GirandoFichas && !IntercambiandoFichas;
}

// The recorder is on with no run going and nothing else holds the table: a
// play of the line answers the hover and the press.
bool SaltoPosible() {
  return GrabadoraEncendida && !RetrocesoContinuo && !AvanceContinuo && !OrdenandoFichas && !GirandoFichas &&
         !IntercambiandoFichas && !RepartiendoManual && !EsperaEleccionSalida;
}

// The recorder goes straight back to play JugadaDestino and the table is drawn once.
void SaltaGrabadora() {
  ReproduceSonido(0, SonidoPulsar);
  while (NumeroJugada > JugadaDestino + 1) {
    const vb::Integer antes = NumeroJugada;
    RetrocedeJugada();
    if (NumeroJugada == antes) break;  // nothing stepped back: no endless loop
  }
  for (vb::Integer j = 1; j <= 4; ++j) {
    if (EstadoDelJugador(j) == 1) DibujaMano(j);
  }
  DibujaFichasMesa(JugadaDestino);
  if (NumeroJugadores < 4) DibujaMonton(vb::False);
  DibujaBotonContinuar(1);
  platform::fire(Hooks.DibujaGrabadora);
  JugadaDestino = 0;
}

}  // namespace

void HallaJugadorYFicha(vb::Integer X, vb::Integer Y, vb::Boolean Exacta) {
  vb::Integer j = 0;
  int d = 0;
  if (X <= ManoOesteBorde && ManoOesteInicio <= Y && Y <= ManoOesteFin) {
    j = 1;
    d = Y - ManoOesteInicio;
  } else if (ManoNorteInicio <= X && X <= ManoNorteFin && Y <= ManoNorteBorde) {
    j = 2;
    d = X - ManoNorteInicio;
  } else if (X >= ManoEsteBorde && ManoEsteInicio <= Y && Y <= ManoEsteFin) {
    j = 3;
    d = Y - ManoEsteInicio;
  } else if (ManoSurInicio <= X && X <= ManoSurFin && Y >= ManoSurBorde) {
    j = 4;
    d = X - ManoSurInicio;
  }
  JugadorBajoRaton = j;
  if (j != 0) {
    int s;
    if (j == 4 && ManoDePie(4)) {
      // Standing tiles lie on a fixed pitch with a 4-pixel margin before the first.
      s = (d - 4 >= 0 ? (d - 4) / 54 : -1) + 1;
      if (d < 4) s = 0;
      if (Exacta && s != 0 && !((s - 1) * 54 + 4 <= d && d <= (s - 1) * 54 + 50)) s = 0;
    } else {
      const int paso = PasoMano(j) > 0 ? PasoMano(j) : 1;
      s = d / paso + 1;
      if (Exacta && !((s - 1) * paso <= d && d <= (s - 1) * paso + 24)) s = 0;
    }
    FichaBajoRaton = static_cast<vb::Integer>(s);
    if (EstadoDelJugador(j) == 2) JugadorBajoRaton = 0;
  }
  AlFinalDeLaMano = d > LargoMano(JugadorBajoRaton) - 20;
}

// Seats that already have a play in this hand take no part in the exchange.
vb::Boolean HallaHuecoIntercambio(vb::Integer X, vb::Integer Y) {
  HallaJugadorYFicha(X, Y, vb::True);
  for (vb::Integer k = 1; k <= NumeroJugada - 1; ++k) {
    if (Jugadas(k).Jugador == JugadorBajoRaton) JugadorBajoRaton = 0;
  }
  const vb::Integer j = JugadorBajoRaton;
  return j != 0 && FichaBajoRaton != 0 && FichasDelJugador(j) == 2 && Manos(j, FichaBajoRaton, 3) == 0 ? vb::True
                                                                                                         : vb::False;
}

void Form_MouseMove(int /*Button*/, int /*Shift*/, float Xf, float Yf) {
  VentanaMesa& mesa = Mesa();
  const vb::Integer X = Entero(Xf), Y = Entero(Yf);
  if (mesa.Pic_SelOpciones.visible() && OpcionResaltada > 0) {
    OpcionResaltada = 0;
    MuestraOpciones();
  }
  CursorDeseado = 0;
  if (TurnoManual()) {
    SituacionManual(X, Y);
  } else if (OrdenandoFichas) {
    SituacionOrdenando(X, Y, false);
  } else if (GirandoFichas) {
    SituacionOrdenando(X, Y, true);
  } else if (IntercambiandoFichas) {
    SituacionIntercambiando(X, Y);
  } else if (RepartiendoManual) {
    SituacionReparto(X, Y);
  } else if (EsperaEleccionSalida) {
    HallaJugadorYFicha(X, Y, vb::False);
    if (JugadorBajoRaton != 0 && PuedeSalir(JugadorBajoRaton)) CursorDeseado = CursorManoIndice;
  } else if (SaltoPosible()) {
    SituacionGrabadora(X, Y);
  }
  if (CursorDeseado != CursorActual) PoneCursor(mesa, CursorDeseado);
  if (ArrastrandoReparto) ArrastraReparto(X, Y);
  if (FichaCogidaOrdenando) ArrastraOrdenando(X, Y);
  if (FichaCogidaIntercambiando) ArrastraIntercambiando(X, Y);
}

void Form_MouseDown(int Button, int Shift, float X, float Y) {
  VentanaMesa& mesa = Mesa();
  PulsacionX = Entero(X);
  PulsacionY = Entero(Y);
  BotonPulsado = static_cast<vb::Integer>(Button);
  mesa.Pic_SelOpciones.setVisible(false);
  if (Button == 1 && RepartiendoManual && PulsaRepartoManual(Shift)) return;
  if (Button == 1 && (OrdenandoFichas || IntercambiandoFichas) && CursorActual == CursorManoAbierta)
    CogeFicha();
  if (Button == 1 && CursorActual == CursorGirar) GiraFicha();
  // The jump steps the match back: it decides from the press itself, not
  // from a pointer a hover left (the recorder may have gone off since).
  if (Button == 1 && SaltoPosible() && EsperaLocalAbierta()) {
    JugadaDestino = JugadaBajo(PulsacionX, PulsacionY);
    if (JugadaDestino != 0) SaltaGrabadora();
  }
}

void Form_MouseUp(int /*Button*/, int /*Shift*/, float X, float Y) {
  const int x = Entero(X), y = Entero(Y);
  if (ArrastrandoReparto) SueltaReparto(x, y);
  if (FichaCogidaOrdenando) SueltaOrdenando(x, y);
  if (FichaCogidaIntercambiando) SueltaIntercambiando(x, y);
}

namespace {

// A click on the table, or on the enlarged copy of tile Ampliada of the seat
// in turn, which stands over that tile.
void Clic(vb::Integer Ampliada) {
  VentanaMesa& mesa = Mesa();
  if (TituloEnEdicion()) mesa.Pic_DatosPartida.setFocus();

  // The tile under the press decides, with the rule of the green pointer, as
  // things are now: not the pointer the last hover left, which may be from
  // a computer's turn (a pointer resting on a tile until the user's turn
  // comes) or from a turn that has gone.
  if (BotonPulsado == 1 && TurnoManual() && !EsperaExtremo && EsperaLocalAbierta()) {
    if (Ampliada != 0) {
      JugadorBajoRaton = JugadorEnTurno;
      FichaBajoRaton = Ampliada;
    } else {
      HallaJugadorYFicha(PulsacionX, PulsacionY, vb::True);
    }
    if (JugadorBajoRaton == JugadorEnTurno && FichaBajoRaton != 0 && EsFichaJugable()) {
      FichaElegida = FichaBajoRaton;
      OcultaBotonContinuar();
      FichaPulsada = vb::True;
      if (ZoomSobreFichasPequenas) mesa.Pic_Mover.setVisible(false);
    }
  }

  if (BotonPulsado == 1 && EsperaEleccionSalida) {
    // The seat under the click, which the deal takes, decides; not a pointer
    // another control's hover left.
    HallaJugadorYFicha(PulsacionX, PulsacionY, vb::False);
    if ((JugadorBajoRaton != 0 && PuedeSalir(JugadorBajoRaton)) || TurnoDeSalida == 4 || TurnoDeSalida == 5) {
      ReproduceSonido(0, SonidoJugada);
      EsperaEleccionSalida = vb::False;
    }
  }

  if (BotonPulsado == 2 && (EsperaLocalAbierta() || !PartidaEnCurso)) {
    HallaJugadorYFicha(PulsacionX, PulsacionY, vb::False);
    JugadorOpciones = JugadorBajoRaton;
    for (int i = 1; i <= 10; ++i) OpcionMenuActiva(i) = vb::False;
    if (JugadorOpciones == 0) {
      if (PartidaEnCurso) {
        OpcionMenuActiva(1) = vb::True;
        OpcionMenuActiva(2) = vb::True;
      }
    } else if (FichasDelJugador(JugadorOpciones) == 2 && ManoEnCurso) {
      OpcionMenuActiva(3) = vb::True;
      OpcionMenuActiva(4) = vb::True;
      OpcionMenuActiva(5) = vb::True;
      if (!JugarEnRed && NumeroJugada < NumeroJugadores) OpcionMenuActiva(6) = vb::True;
    }
    MuestraOpciones();
  }
}

}  // namespace

void Form_Click() { Clic(0); }

void Pic_Mover_MouseUp(int Button, int /*Shift*/, float X, float Y) {
  BotonPulsado = static_cast<vb::Integer>(Button);
  if (FichaAmpliada == 0) return;
  VentanaMesa& mesa = Mesa();
  PulsacionX = static_cast<vb::Integer>(mesa.Pic_Mover.left() + Entero(X));
  PulsacionY = static_cast<vb::Integer>(mesa.Pic_Mover.top() + Entero(Y));
  Clic(FichaAmpliada);
}

void PreparaRatonMesa(VentanaMesa& mesa) {
  mesa.onMouseMove = [](int b, int s, int x, int y) {
    Form_MouseMove(b, s, static_cast<float>(x), static_cast<float>(y));
  };
  mesa.onMouseDown = [](int b, int s, int x, int y) {
    Form_MouseDown(b, s, static_cast<float>(x), static_cast<float>(y));
  };
  mesa.onMouseUp = [](int b, int s, int x, int y) {
    Form_MouseUp(b, s, static_cast<float>(x), static_cast<float>(y));
  };
  mesa.onClick = Form_Click;
  mesa.Pic_Mover.onMouseUp = [](int b, int s, int x, int y) {
    Pic_Mover_MouseUp(b, s, static_cast<float>(x), static_cast<float>(y));
  };
}
