// The recorder panel: its drawing from the sheet Pic_BmpGraba and its three
// mouse handlers.

#include <QString>

#include "botonera_state.h"
#include "cursores.h"
#include "drawing_state.h"
#include "espera.h"
#include "events.h"
#include "game_state.h"
#include "grabadora.h"
#include "handler_wait.h"
#include "hojas.h"
#include "identificadores.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "settings.h"
#include "ventana_mesa.h"

namespace {

constexpr int kAncho = 166;
constexpr int kAltoBarra = 37;
constexpr int kAltoFila = 11;

// Cells of the sheet.
constexpr int kTapaY = 0, kTapaAlto = 6, kTapaMascaraY = 56;
constexpr int kFilaY = 6;
constexpr int kBarraY = 18, kBarraMascaraY = 74;
constexpr int kBotonesX = 8, kBotonesY = 112, kBotonesAncho = 150, kBoton = 21;
constexpr int kBotonActivoY = 134;
constexpr int kFlechaSubeX = 8, kFlechaBajaX = 24, kFlechaY = 156, kFlechaPulsadaY = 170;
constexpr int kFlechaAncho = 15, kFlechaAlto = 13;
constexpr int kExtenderX = 40, kComprimirX = 58, kMasMenosY = 156, kMasMenosAncho = 17, kMasMenosAlto = 15;
constexpr int kMapaY = 184;
constexpr platform::Color kRojoPuro = platform::rgb(255, 0, 0);

// The left edge of each button's disc in the row, left to right.
constexpr int kDiscoX[6] = {8, 39, 62, 85, 108, 137};

// Places in the panel.
constexpr int kControlesX1 = 140, kControlesX2 = 154;

constexpr platform::Color kMarcoClaro = platform::rgb(252, 156, 124);
constexpr platform::Color kMarcoOscuro = platform::rgb(132, 36, 4);
constexpr platform::Color kFondoLista = platform::rgb(207, 113, 72);
constexpr platform::Color kAmarillo = platform::rgb(255, 255, 0);
constexpr platform::Color kRojoOscuro = platform::rgb(128, 0, 0);

// The tips of the six buttons, then of the list's keys (Control below).
const QString kTips[10] = {
    QStringLiteral(" Encender/Apagar Grabadora "), QStringLiteral(" Retroceso continuo "),
    QStringLiteral(" Retroceder 1 jugada "),       QStringLiteral(" Avanzar 1 jugada "),
    QStringLiteral(" Avance continuo "),            QStringLiteral(" Restaurar partida a situación actual "),
    QStringLiteral(" Jugadas anteriores "),         QStringLiteral(" Jugadas posteriores "),
    QStringLiteral(" Extender la lista "),          QStringLiteral(" Comprimir la lista "),
};

vb::Integer Lineas() {
  switch (ModoGrabadora) {
    case 2: return 5;
    case 3: return UltimaJugada;
    default: return 0;
  }
}

bool ListaAbierta() { return ModoGrabadora == 2 || ModoGrabadora == 3; }

void Copia(platform::Surface& s, int x, int y, int ancho, int alto, int hx, int hy) {
  platform::bitBlt(s, x, y, ancho, alto, Mesa().Pic_BmpGraba, hx, hy, platform::RasterOp::SrcCopy);
}

void DibujaFlecha(platform::Surface& s, int A, bool sube, bool pulsada) {
  Copia(s, kControlesX1, sube ? A - 67 : A - 50, kFlechaAncho, kFlechaAlto, sube ? kFlechaSubeX : kFlechaBajaX,
        pulsada ? kFlechaPulsadaY : kFlechaY);
}

// The button k (0..5) whose disc is under (X, Y) of a panel A high, or -1:
// only the red of the sheet's hit map counts.
int BotonBajo(int X, int Y, int A) {
  if (Y < A - 29 || Y > A - 9 || X < 0 || X >= kAncho) return -1;
  if (Mesa().Pic_BmpGraba.point(X, Y - (A - 29) + kMapaY) != kRojoPuro) return -1;
  for (int k = 0; k < 6; ++k)
    if (kDiscoX[k] <= X && X <= kDiscoX[k] + kBoton - 1) return k;
  return -1;
}

bool CorreAlguno() { return RetrocesoContinuo || AvanceContinuo; }

// The controls of the panel other than the six buttons.
enum Control { kNinguno = -1, kSubir = 6, kBajar, kExtender, kComprimir };

// The control under (X, Y) of a panel A high: a button 0..5 by the hit map,
// else a key of the list's right column, as the hover looks for them.
int ControlBajo(int X, int Y, int A) {
  const int boton = BotonBajo(X, Y, A);
  if (boton >= 0) return boton;
  if (!ListaAbierta() || X < kControlesX1 || X > kControlesX2) return kNinguno;
  // In mode 3 the arrows are drawn but are no controls.
  if (ModoGrabadora == 2 && A - 67 <= Y && Y <= A - 55) return kSubir;
  if (ModoGrabadora == 2 && A - 50 <= Y && Y <= A - 38) return kBajar;
  if (5 <= Y && Y <= 16) return ModoGrabadora == 3 ? kComprimir : kExtender;
  return kNinguno;
}

// Whether control c answers now. The hover and the press both ask it, so a
// press acts only on what is on at that moment, whatever pointer the window
// shows (the match loop and the dialogs set the hourglass on it).
bool ControlActivo(int c) {
  switch (c) {
    case kSubir: return PrimeraJugadaLista > 1;
    case kBajar: return PrimeraJugadaLista < UltimaJugada - 4;
    case kExtender: return ModoGrabadora == 2 && UltimaJugada > 5;
    case kComprimir: return ModoGrabadora == 3;
    case kNinguno: return false;
    default: return BotonGrabadoraActivo(static_cast<BotonGrabadora>(c));
  }
}

}  // namespace

bool BotonGrabadoraActivo(BotonGrabadora Boton) {
  // A network match is played on every computer at once: none steps it back.
  if (JugarEnRed) return false;
  const bool atras = GrabadoraEncendida && NumeroJugada > 1;
  const bool adelante = GrabadoraEncendida && NumeroJugada <= UltimaJugada;
  switch (Boton) {
    case BotonGrabadora::Encender: return !EsperaExtremo;
    case BotonGrabadora::RetrocesoContinuo: return atras && !AvanceContinuo;
    case BotonGrabadora::Retroceder: return atras && !CorreAlguno();
    case BotonGrabadora::Avanzar: return adelante && !CorreAlguno();
    case BotonGrabadora::AvanceContinuo: return adelante && !RetrocesoContinuo;
    case BotonGrabadora::Restaurar: return adelante && !CorreAlguno();
  }
  return false;
}

vb::Integer AltoGrabadora() {
  return ModoGrabadora == 2 || ModoGrabadora == 3 ? vb::fit16(kAltoFila * Lineas() + 42) : kAltoBarra;
}

QString TextoJugadaLista(vb::Integer j) {
  if (j >= 1 && j <= UltimaJugada) {
    const Jugada& J = Jugadas(j);
    QString jugada;
    if (J.Lado == 8) {
      jugada = QStringLiteral("Roba");
    } else if (J.Lado == 9) {
      jugada = QStringLiteral("Pasa");
    } else {
      jugada = QStringLiteral("%1-%2").arg(J.ValorA).arg(J.ValorB);
    }
    return QString::number(j).rightJustified(2, u' ') + u' ' + NombresJugadores(J.Jugador).leftJustified(9, u' ') +
           u' ' + jugada + (J.Pensada ? QStringLiteral(" ?") : QStringLiteral("  "));
  }
  if (j == UltimaJugada + 1 && ManoFinalizada) return QStringLiteral("Final de la mano");
  return {};
}

void DibujaGrabadora() {
  VentanaMesa& mesa = Mesa();
  platform::PictureBox& panel = mesa.Pic_Grabadora;

  if (GrabadoraEncendida) {
    if (ModoGrabadora == 1) ModoGrabadora = 2;
  } else {
    if (ListaDeJugadas == 2 || EsperaConexiones) ModoGrabadora = 1;
    if (UltimaJugada >= 1 && ListaDeJugadas == 1 && ModoGrabadora == 1) ModoGrabadora = 2;
  }
  const vb::Integer L = Lineas();
  const int A = AltoGrabadora();
  const vb::Integer c = vb::fit16(NumeroJugada - 1);

  if (!SubiendoLista && !BajandoLista) {
    PrimeraJugadaLista = UltimaJugada >= 5 ? vb::fit16(UltimaJugada - L + 1) : vb::Integer{1};
    if (GrabadoraEncendida) {
      // The last play shown on the table stays in view.
      if (c < 1) {
        PrimeraJugadaLista = 1;
      } else if (c < PrimeraJugadaLista) {
        PrimeraJugadaLista = c;
      } else if (c > PrimeraJugadaLista + L - 1) {
        PrimeraJugadaLista = vb::fit16(c - L + 1);
      }
    } else {
      PrimeraJugadaLista = vb::fit16(UltimaJugada - L + 1);
      if (PrimeraJugadaLista < 1 || ModoGrabadora == 3) PrimeraJugadaLista = 1;
    }
  }

  // Left of the bottom hand, on the bottom edge of the table.
  int x = static_cast<int>(vb::roundHalfEven((ManoSurInicio - kAncho) / 2.0));
  if (x > ManoOesteBorde) x = ManoOesteBorde;
  if (NumeroJugadores < 4) x = 0;
  const int y = AltoMesa - A;

  platform::Surface& s = panel.surface();
  vb::step([&] { s.clear(); });
  vb::step([&] { panel.move(x, y, kAncho, A); });
  // The cloth beneath shows through the panel's rounded corners.
  vb::step([&] {
    if (::Pic_Marmol != nullptr)
      platform::bitBlt(s, 0, 0, kAncho, A, ::Pic_Marmol->surface(), x, y, platform::RasterOp::SrcCopy);
  });
  const platform::Surface& hoja = mesa.Pic_BmpGraba;
  vb::step([&] { DibujaEnmascarado(s, 0, A - kAltoBarra, kAncho, kAltoBarra, hoja, 0, kBarraY, 0, kBarraMascaraY); });
  if (ListaAbierta()) {
    vb::step([&] {
      for (int k = 0; k < L + 2; ++k) Copia(s, 0, A - 25 - kAltoFila * k, kAncho, kAltoFila, 0, kFilaY);
    });
    vb::step([&] { DibujaEnmascarado(s, 0, 0, kAncho, kTapaAlto, hoja, 0, kTapaY, 0, kTapaMascaraY); });
  }

  vb::step([&] {
    Copia(s, kBotonesX, A - 29, kBotonesAncho, kBoton, kBotonesX, kBotonesY);
    if (GrabadoraEncendida) Copia(s, kDiscoX[0], A - 29, kBoton, kBoton, kDiscoX[0], kBotonActivoY);
    const vb::Boolean pulsados[5] = {RetrocesoContinuo, RetrocediendoJugada, AvanzandoJugada, AvanceContinuo,
                                     RestaurandoPartida};
    for (int k = 0; k < 5; ++k) {
      if (!pulsados[k]) continue;
      Copia(s, kDiscoX[k + 1], A - 29, kBoton, kBoton, kDiscoX[k + 1], kBotonActivoY);
      break;
    }
  });

  if (ListaAbierta()) {
    vb::step([&] {
      DibujaFlecha(s, A, true, SubiendoLista);
      DibujaFlecha(s, A, false, BajandoLista);
    });
    vb::step([&] {
      if (ModoGrabadora == 2 && UltimaJugada > 5) {
        Copia(s, 139, 2, kMasMenosAncho, kMasMenosAlto, kExtenderX, kMasMenosY);
      } else if (ModoGrabadora == 3) {
        Copia(s, 139, 2, kMasMenosAncho, kMasMenosAlto, kComprimirX, kMasMenosY);
      }
    });
    // The sunken frame of the list.
    const int h = A - 40;
    vb::step([&] {
      s.box(5, 5, 133, h + 7, kMarcoClaro, false);
      s.line(5, 5, 134, 5, kMarcoOscuro);
      s.line(5, 5, 5, h + 8, kMarcoOscuro);
      s.box(6, 6, 132, h + 6, kFondoLista, true);
    });
    s.font = platform::FontSpec{QStringLiteral("Courier New"), 8.25, false};
    s.fontTransparent = true;
    for (int k = 0; k < L; ++k) {
      const auto j = static_cast<vb::Integer>(PrimeraJugadaLista + k);
      vb::step([&] {
        // Plays recorded but not on the table yet are dark red.
        s.foreColor = !GrabadoraEncendida || j <= c ? kAmarillo : kRojoOscuro;
        s.currentX = 7;
        s.currentY = 5 + kAltoFila * k;
        s.print(TextoJugadaLista(j));
      });
    }
    // A held arrow flickers between its faces, about one line every 300 ms.
    if (SubiendoLista || BajandoLista) {
      vb::step([&] {
        panel.refresh();
        Espera(300);
        DibujaFlecha(s, A, SubiendoLista, false);
      });
    }
  }
  panel.refresh();
}

void Pic_Grabadora_MouseMove(int /*Button*/, int /*Shift*/, float Xf, float Yf) {
  VentanaMesa& mesa = Mesa();
  const int c = ControlBajo(static_cast<int>(Xf), static_cast<int>(Yf), AltoGrabadora());
  const bool activo = ControlActivo(c);
  CursorGrabadora = activo ? CursorManoIndice : vb::Integer{0};
  const QString tip = activo ? kTips[c] : QString();
  if (mesa.pointer() != 0 && CursorGrabadora == 0) {
    mesa.setPointer(0);
  } else if (mesa.pointer() == 0 && CursorGrabadora == CursorManoIndice) {
    PoneCursor(mesa, CursorManoIndice);
  }
  // The panel shows the pointer the window keeps for it.
  if (mesa.Pic_Grabadora.pointer() != CursorGrabadora) PoneCursor(mesa.Pic_Grabadora, CursorGrabadora);
  if (QString::compare(mesa.Pic_Grabadora.toolTip(), tip, Qt::CaseInsensitive) != 0) mesa.Pic_Grabadora.setToolTip(tip);
  CursorActual = -1;
}

void Pic_Grabadora_MouseDown(int /*Button*/, int /*Shift*/, float Xf, float Yf) {
  VentanaMesa& mesa = Mesa();
  // The control under the press decides, as it is now: not the window's
  // pointer, which the match loop and the dialogs set to the hourglass.
  const int c = ControlBajo(static_cast<int>(Xf), static_cast<int>(Yf), AltoGrabadora());
  if (!ControlActivo(c)) return;
  mesa.Pic_SelOpciones.setVisible(false);
  switch (c) {
    case kSubir: {
      SubiendoLista = vb::True;
      Espera(50);
      // The list scrolls while the press is held: a handler's wait, so that
      // an entry asked for meanwhile runs once the press has returned.
      const platform::HandlerWait espera;
      while (SubiendoLista && PrimeraJugadaLista > 1) {
        PrimeraJugadaLista = vb::fit16(PrimeraJugadaLista - 1);
        DibujaGrabadora();
        platform::doEvents();
      }
      mesa.Pic_Grabadora.refresh();
      break;
    }
    case kBajar: {
      BajandoLista = vb::True;
      Espera(50);
      const platform::HandlerWait espera;
      while (PrimeraJugadaLista + 4 < UltimaJugada && BajandoLista) {
        PrimeraJugadaLista = vb::fit16(PrimeraJugadaLista + 1);
        DibujaGrabadora();
        platform::doEvents();
      }
      mesa.Pic_Grabadora.refresh();
      break;
    }
    case kExtender:
      ModoGrabadora = 3;
      PrimeraJugadaLista = 1;
      DibujaGrabadora();
      break;
    case kComprimir:
      ModoGrabadora = 2;
      PrimeraJugadaLista = vb::fit16(UltimaJugada - 4);
      DibujaGrabadora();
      break;
    default:
      PulsaBotonGrabadora(static_cast<BotonGrabadora>(c));
      break;
  }
}

void Pic_Grabadora_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  SubiendoLista = vb::False;
  BajandoLista = vb::False;
}

void PreparaGrabadora(VentanaMesa& mesa) {
  mesa.Pic_Grabadora.onMouseMove = [](int b, int s, int x, int y) {
    Pic_Grabadora_MouseMove(b, s, static_cast<float>(x), static_cast<float>(y));
  };
  mesa.Pic_Grabadora.onMouseDown = [](int b, int s, int x, int y) {
    Pic_Grabadora_MouseDown(b, s, static_cast<float>(x), static_cast<float>(y));
  };
  mesa.Pic_Grabadora.onMouseUp = [](int b, int s, int x, int y) {
    Pic_Grabadora_MouseUp(b, s, static_cast<float>(x), static_cast<float>(y));
  };
}
