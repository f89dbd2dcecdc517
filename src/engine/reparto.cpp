#include "reparto.h"
#include "identificadores.h"

#include <QString>

#include <array>

#include "devolucion.h"
#include "partida.h"
#include "game_state.h"
#include "kit_state.h"
#include "reparto_interno.h"
#include "reparto_state.h"
#include "salida.h"
#include "settings.h"
#include "table_state.h"
#include "tiles.h"

using namespace reparto;

namespace {

constexpr vb::Integer kPunteroNormal = 0;
constexpr vb::Integer kPunteroEspera = 11;
constexpr vb::Integer kRepartoManual = 1;
constexpr vb::Integer kRepartoAleatorio = 2;

std::function<void()>& SiembraDePrueba() {
  static std::function<void()> f;
  return f;
}

void Resiembra() {
  if (SiembraDePrueba()) {
    SiembraDePrueba()();
  } else {
    platform::seedRandomFresh();
  }
}

int FichasRepartidas() { return FichasEnMano(1) + FichasEnMano(2) + FichasEnMano(3) + FichasEnMano(4); }
int FichasARepartir() { return FichasPorJugador * NumeroJugadores; }

void MuestraControl(ControlMesa c, vb::Boolean visible) { Llama(Hooks.MuestraControlMesa, c, visible); }

// Steps 4 to 10 of the deal: the hand starts empty.
void PreparaMano() {
  vb::step([] {
    EsperaExtremo = vb::False;
    ManoFinalizada = vb::False;
    FinalMano = 0;
  });
  vb::step([] {
    NumeroMano = vb::fit16(NumeroMano + 1);
    NumeroJugada = 0;
    NumeroJugadores = 0;
  });
  // A hand just dealt has no result yet, whatever its slot held before.
  vb::step([] {
    if (NumeroMano >= 1 && NumeroMano <= ResumenesManos.ubound()) ResumenesManos(NumeroMano) = ResumenMano{};
  });
  for (int p = 1; p <= 4; ++p) {
    vb::step([p] {
      FichasEnMano(p) = 0;
      HuecosMano(p) = 0;
      for (int h = 1; h <= kHuecosPorMano; ++h)
        for (int k = 1; k <= 3; ++k) Manos(p, h, k) = 9;
      if (EstadoDelJugador(p) == 1) {
        NumeroJugadores = vb::fit16(NumeroJugadores + 1);
        HuecosMano(p) = FichasPorJugador;
      }
    });
  }
  vb::step([] {
    for (int j = 1; j <= kFichasMontonMax; ++j) Monton(j, 1) = Monton(j, 2) = 9;
  });
  vb::step([] { FichasEnMonton = vb::fit16(28 - FichasARepartir()); });
  vb::step([] {
    ExtremosCarro(1) = ExtremosCarro(2) = 9;
    FichasRama(1) = FichasRama(2) = 0;
  });
  Llama(Hooks.CalculaDisposicionManos);
}

// A tile of the shuffle table: its faces, higher first, and whether it still
// waits to be dealt.
struct Posicion {
  vb::Integer Mayor = 0;
  vb::Integer Menor = 0;
  bool Pendiente = false;
};

void RepartoAleatorio() {
  Llama(Hooks.ReproduceSonido, vb::Integer{0}, SonidoNuevaMano);
  Resiembra();
  std::array<Posicion, 29> tabla{};
  for (vb::Integer h = 0; h <= 6; ++h) {
    for (vb::Integer l = 0; l <= h; ++l) {
      int k;
      do {
        k = Azar(28);
      } while (tabla[static_cast<std::size_t>(k)].Pendiente);
      tabla[static_cast<std::size_t>(k)] = {h, l, true};
    }
  }
  vb::step([&] {
    while (FichasRepartidas() != FichasARepartir()) {
      int k;
      do {
        k = Azar(28);
      } while (!tabla[static_cast<std::size_t>(k)].Pendiente);
      int p;
      do {
        p = Azar(4);
      } while (EstadoDelJugador(p) != 1 || FichasEnMano(p) >= FichasPorJugador);
      Posicion& ficha = tabla[static_cast<std::size_t>(k)];
      ficha.Pendiente = false;
      const int n = FichasEnMano(p) = vb::fit16(FichasEnMano(p) + 1);
      Manos(p, n, 1) = ficha.Mayor;
      Manos(p, n, 2) = ficha.Menor;
      Manos(p, n, 3) = 0;
      if (Azar(2) == 1) std::swap(Manos(p, n, 1), Manos(p, n, 2));
    }
  });
  vb::step([&] {
    int j = 0;
    for (int k = 1; k <= 28; ++k) {
      const Posicion& ficha = tabla[static_cast<std::size_t>(k)];
      if (!ficha.Pendiente) continue;
      ++j;
      Monton(j, 1) = ficha.Mayor;
      Monton(j, 2) = ficha.Menor;
    }
  });
}

// The user deals on the grid while this waits. Returns false when the rules
// turned to dealing at random meanwhile: the deal is then to start again.
bool RepartoManual() {
  // "Resto de fichas al azar" draws from here: each session deals its own.
  Resiembra();
  RepartiendoManual = vb::True;
  MuestraControl(ControlMesa::Pic_Analisis, Pregunta(Hooks.DecideVentanaAnalisis, vb::False));
  MuestraControl(ControlMesa::Pic_BotoneraColorear, vb::False);
  Llama(Hooks.PunteroMesa, kPunteroNormal);
  CursorActual = 0;
  vb::step([] {
    FichasPorRepartir.fill(vb::False);
    for (int h = 0; h <= 6; ++h)
      for (int l = 0; l <= h; ++l) FichasPorRepartir(h, l) = vb::True;
    FichaMarcadaReparto.fill(vb::False);
  });
  Llama(Hooks.DibujaFichasReparto, vb::True);
  for (vb::Integer p = 1; p <= 4; ++p) Llama(Hooks.DibujaMano, p);
  Llama(Hooks.DibujaRotulosJugadores);
  MuestraControl(ControlMesa::Pic_Pulsador74, vb::True);
  Llama(Hooks.RefrescaVentanaMesa);

  while (FichasRepartidas() != FichasARepartir()) {
    ProcesaEventos();
    if (SistemaDeReparto == kRepartoAleatorio) {
      MuestraControl(ControlMesa::Pic_Pulsador74, vb::False);
      RepartiendoManual = vb::False;
      return false;
    }
  }
  RepartiendoManual = vb::False;

  // What is left on the grid goes to the boneyard in random places.
  vb::step([] {
    for (int h = 0; h <= 6; ++h) {
      for (int l = 0; l <= h; ++l) {
        if (!FichasPorRepartir(h, l)) continue;
        int k;
        do {
          k = Azar(FichasEnMonton);
        } while (Monton(k, 1) != 9);
        Monton(k, 1) = static_cast<vb::Integer>(h);
        Monton(k, 2) = static_cast<vb::Integer>(l);
      }
    }
  });
  MuestraControl(ControlMesa::Pic_Pulsador74, vb::False);
  Llama(Hooks.BorraDibujoMesa);
  for (vb::Integer p = 1; p <= 4; ++p)
    if (FichasDelJugador(p) == 1) Llama(Hooks.DibujaMano, p);
  MuestraControl(ControlMesa::Pic_BotoneraColorear, MostrarBotonColorearFichas);
  Llama(Hooks.PunteroMesa, kPunteroEspera);
  return true;
}

// The hand of the deal the Cliente's wait has taken; 0 with none.
int ManoDelRepartoRecibido() { return ManoRecibida.isEmpty() ? 0 : Valor(ManoRecibida.left(3)); }

// A Cliente waits for its Administrador until Llego answers that what it
// waits for has come. False when network play ended first: the match is
// abandoned here.
bool EsperaAlAdministrador(const std::function<bool()>& Llego) {
  SegundosEspera = -1;
  InicioEspera = platform::secondsSinceMidnight();
  for (;;) {
    QString aviso = QStringLiteral(
                        "Está pendiente de la comunicación del Administrador informando del reparto inicial de "
                        "fichas. Permanezca a la espera.") +
                    kSaltoLinea;
    Llama(Hooks.MuestraAviso, QStringLiteral("Juego en red"), aviso, vb::Integer{5});
    bool llego = false;
    vb::step([&] { llego = Llego(); });
    if (llego) return true;
    ProcesaEventos();
    // With the Administrador gone nothing more will come: the match is over here.
    if (!EsperaRedViva(0)) {
      AbandonaPartida();
      return false;
    }
  }
}

// Returns false when network play ended before the deal came.
bool TransfiereReparto() {
  if (ModoDeJuegoEnRed == 1) {
    Llama(Hooks.CodificaDatosMano);
    LlamaEnvio(Hooks.EnviaATodos, Trama(QStringLiteral("12"), RegistroMano));
    return true;
  }
  // The deal is taken here, in its turn: a header sent after it applies
  // only once it is dealt. A record of an earlier hand is no answer, and
  // whatever else comes first belongs to the hand before: dropped.
  const bool llego = EsperaAlAdministrador([] {
    while (ManoDelRepartoRecibido() < NumeroMano) {
      const MensajeCola* m = FrenteRed();
      if (!m) return false;
      if (m->Codigo != QStringLiteral("12")) {
        if (!DescartaFrenteInesperado(false)) return false;
        continue;
      }
      ManoRecibida = m->Datos;
      ColaRed.QuitaFrente();
    }
    return true;
  });
  if (!llego) return false;
  RegistroMano = ManoRecibida;
  Llama(Hooks.CargaDatosManoRed);
  ManoRecibida.clear();
  return true;
}

// The hands appear one after the other in the direction of play, the last
// one that of the first hand's leader or, later, of the seat after the
// previous leader.
void DibujaManosNuevas() {
  vb::Integer q = JugadorSalida;
  if (NumeroMano != 1) HallaJugadorSiguiente(q);
  vb::Integer p = q;
  do {
    HallaJugadorSiguiente(p);
    Llama(Hooks.DibujaMano, p);
    if (SistemaDeReparto == kRepartoAleatorio) Llama(Hooks.ReproduceSonido, vb::Integer{0}, SonidoMoverFicha);
    Llama(Hooks.Espera, vb::Integer{340});
  } while (p != q);
}

}  // namespace

void FijaSiembraRepartoParaPruebas(std::function<void()> Siembra) { SiembraDePrueba() = std::move(Siembra); }

bool TomaCabeceraDeLaNuevaPartida() {
  return EsperaAlAdministrador([] { return platform::ask(Hooks.TomaCabeceraNuevaPartida, true); });
}

void ReparteFichas() {
  for (;;) {
    vb::step([] { DadoMano = static_cast<vb::Integer>(vb::intFloor(platform::rnd() * 100)); });
    Llama(Hooks.BorraDibujoMesa);
    MuestraControl(ControlMesa::Pic_Grabadora, vb::False);
    MuestraControl(ControlMesa::Pic_BotoneraTutor, vb::False);
    Llama(Hooks.RefrescaVentanaMesa);
    Llama(Hooks.OcultaBotonContinuar);
    Llama(Hooks.DibujaTanteo);
    PreparaMano();

    const bool cliente = JugarEnRed != vb::False && ModoDeJuegoEnRed == 2;
    if (!cliente) {
      if (SistemaDeReparto == kRepartoManual) {
        bool completo = true;
        vb::step([&] { completo = RepartoManual(); });
        if (!completo) {
          NumeroMano = vb::fit16(NumeroMano - 1);
          continue;
        }
      } else {
        vb::step(RepartoAleatorio);
      }
    }
    if (JugarEnRed != vb::False) {
      bool llego = true;
      vb::step([&] { llego = TransfiereReparto(); });
      if (!llego) return;
    }

    const DoblesPorJugador dobles = SalidaPrimeraEtapa();
    vb::step(DibujaManosNuevas);
    if (FichasEnMonton > 0) Llama(Hooks.DibujaMonton, vb::False);
    Llama(Hooks.DibujaRotulosJugadores);

    if (JugadorConNDobles != 1 && OfreceDevolucion(dobles)) {
      NumeroMano = vb::fit16(NumeroMano - 1);
      continue;
    }

    SalidaSegundaEtapa(dobles);
    if (cliente && JugadorSalida == 0) return;  // network play ended before the leader came
    if (SalidaCaraA == -1) SalidaCaraA = 9;
    if (SalidaCaraB == -1) SalidaCaraB = 9;
    vb::step([] {
      JugadorEnTurno = JugadorSalida;
      HallaJugadorAnterior(JugadorEnTurno);
    });
    Llama(Hooks.AnalizaSituacion);
    CreaListasJugadas(kMargenJugadas);
    // The hand begins here, whatever a reload during the deal made of the last one.
    ManoEnCurso = vb::True;
    ManoFinalizada = vb::False;
    return;
  }
}
