#include "corredor.h"

#include "clock.h"
#include "criterios.h"
#include "decision.h"
#include "drawing_state.h"
#include "escribe_antecedentes.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_state.h"
#include "knowledge.h"
#include "palos_salida.h"
#include "poseedor.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"
#include "partida.h"
#include "player_hooks.h"
#include "player_state.h"
#include "reasoning.h"
#include "reparto.h"
#include "settings.h"
#include "tiles.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace {

struct Corrida {
  const OpcionesCorredor& o;
  ResultadoCorredor r;
  vb::Integer ladoExterno = 1;
  // The last analysis was the short one before the wait, at play jugadaPrevia.
  bool previoBreve = false;
  vb::Integer jugadaPrevia = 0;

  void Mezcla(vb::Integer v) { r.Firma = MezclaFirma(r.Firma, v); }

  // Most criteria are 0, and mixing a 0 only multiplies by the prime twice:
  // a run of them is one product by that power.
  void MezclaCeros(int n) {
    static const std::array<std::uint64_t, crit::UltimoDato + 2> potencias = [] {
      std::array<std::uint64_t, crit::UltimoDato + 2> p{};
      p[0] = 1;
      for (std::size_t k = 1; k < p.size(); ++k) p[k] = MezclaFirma(p[k - 1], 0);
      return p;
    }();
    r.Firma *= potencias[static_cast<std::size_t>(n)];
  }

  // The deciding analysis: the play it leaves and every candidate's criteria.
  void FirmaAnalisis() {
    Mezcla(JugadorEnTurno);
    Mezcla(NumeroJugada);
    Mezcla(NumeroJugadasPosibles);
    Mezcla(JugadaElegida);
    Mezcla(MovimientoElegido.A);
    Mezcla(MovimientoElegido.B);
    Mezcla(MovimientoElegido.Lado);
    // The lead leaves 99 here: no rows of candidates then.
    const int filas = std::min<int>(NumeroJugadasPosibles, JugadasPosibles.ubound(1));
    for (int c = 1; c <= filas; ++c) {
      Mezcla(JugadasPosibles(c, 1));
      Mezcla(JugadasPosibles(c, 2));
      const vb::Integer* fila = CriteriosJugada.row(c) - CriteriosJugada.lbound(2);
      for (int k = crit::Total; k <= crit::UltimoDato;) {
        if (fila[k] != 0) {
          Mezcla(fila[k++]);
          continue;
        }
        int ceros = 0;
        for (; k <= crit::UltimoDato && fila[k] == 0; ++k) ++ceros;
        MezclaCeros(ceros);
      }
    }
  }

  // A finished hand: every play record in order and the hand's result.
  void FirmaMano() {
    Mezcla(NumeroMano);
    Mezcla(JugadorSalida);
    for (int j = 1; j <= NumeroJugada && j <= Jugadas.ubound(); ++j)
      for (int k = 1; k <= Jugada::kCampos; ++k) Mezcla(Jugadas(j).Campo(k));
    const ResumenMano& m = ResumenesManos(NumeroMano);
    Mezcla(m.Salida);
    Mezcla(m.Ganador);
    Mezcla(m.ParejaGanadora);
    Mezcla(m.Puntos);
    r.Jugadas += NumeroJugada;
  }

  // The outside player's candidate, taken as the window takes a clicked tile.
  void TomaJugadaExterna() {
    if (NumeroJugadasPosibles < 1) return;
    const vb::Integer c = o.JugadaExterna();
    if (c < 1 || c > NumeroJugadasPosibles) return;
    const vb::Integer a = JugadasPosibles(c, 1), b = JugadasPosibles(c, 2);
    const vb::Integer hueco = BuscaFichaMano(a, b, JugadorEnTurno);
    if (hueco < 1) return;
    FichaElegida = hueco;
    ladoExterno = a == ExtremosCarro(1) ? 1 : 2;
    FichaPulsada = vb::True;
  }

  void Conecta() {
    ReiniciaHooks();
    ReiniciaHooksJugador();
    // The prose's gate shuts for every computer seat, so nothing is written.
    HooksJugador.PuedeAconsejar = PuedeAconsejar;
    HooksJugador.RedactaAnalisis = RedactaAnalisis;
    HooksJugador.EscribeAntecedentes = EscribeAntecedentes;
    HooksJugador.AnadeTextoAna = [](const QString& t) { AnadeTextoAna(t); };
    EngineHooks& h = Hooks;
    h.AnalizaSituacion = AnalizaSituacion;
    h.AnalizaJugada = [this] {
      // Before the wait only what the analysis after it carries over: the
      // wait here changes nothing unless the caller's own wait runs. A timed
      // run times the whole analysis.
      if (AnalisisPrevio) {
        const bool breve = !o.Espera && !o.TiempoAnalisis && AnalizaAntesDeEsperar();
        // Without a candidate a draw may follow and change the position; a
        // draw's own analysis runs before the play counter passes it.
        previoBreve = breve && NumeroJugadasPosibles > 0;
        jugadaPrevia = NumeroJugada;
        if (breve) return;
      }
      // The clock is a system call: read only when someone takes the time.
      const std::int64_t inicio = o.TiempoAnalisis ? NanosegundosDeCalculo() : 0;
      if (!AnalisisPrevio && previoBreve && jugadaPrevia == NumeroJugada) {
        AnalizaTrasEsperar();
      } else {
        AnalizaJugada();
      }
      previoBreve = false;
      if (AnalisisPrevio) return;
      if (o.TiempoAnalisis) o.TiempoAnalisis(NanosegundosDeCalculo() - inicio);
      FirmaAnalisis();
      if (o.AlAnalizar) o.AlAnalizar();
      if (o.JugadaExterna && NumeroJugada > 1) vb::step([this] { TomaJugadaExterna(); });
    };
    // A tile that fits both ends goes to the end the outside player chose.
    h.EsperaEleccionExtremo = [this] { return ladoExterno; };
    // Nobody waits at this table: a wait for the local user ends at once.
    h.ProcesaEventos = [] { EsperaJugadorLocal = vb::False; };
    h.MuestraMensaje = [this](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
      RespuestaMensaje = vb::True;
      if (o.MuestraMensaje) o.MuestraMensaje(t, m, l, b, a);
    };
    h.HallaCodigoPartida = [this] { return o.CodigoPartida; };
    h.Espera = o.Espera;
    h.GrabaPartida = [this](const QString& c, vb::Boolean solo) {
      const bool mano = !solo && ManoFinalizada;
      if (mano) {
        FirmaMano();
        ++r.Manos;
        if (o.AlTerminarMano) o.AlTerminarMano();
      }
      if (o.GrabaPartida) o.GrabaPartida(c, solo);
      if (mano && r.Manos >= o.Manos) PartidaEnCurso = vb::False;
    };
  }
};

}  // namespace

std::int64_t NanosegundosDeCalculo() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void ReglasCorredor(const OpcionesCorredor& Opciones) {
  AsignaParejas();
  SentidoDelJuego = 1;
  IncrementoTurno = 1;
  ModoDeJuego = 1;
  SistemaDeAnotacion = 1;
  PuntosQueSeSuman = 1;
  ParejaQueSeAnotaLosTantos = 1;
  GanadorSiHayEmpate = 1;
  EnCasoDeEmpateSale = 1;
  TurnoDeSalida = 1;
  PrimeraManoDeLaPartida = 1;
  SistemaDeReparto = 2;
  JugadorConNDobles = 1;
  TantosDeLaPartida = 100;
  FichasPorJugador = 7;
  RemanentesEnMonton = 0;
  PausaEntreJugadas = vb::False;
  PararTambienSiPasa = vb::False;
  for (int p = 1; p <= 4; ++p) {
    EstadoDelJugador(p) = 1;
    ControlDelJuego(p) = 2;
    NivelDelJuego(p) = Opciones.Niveles[p];
    CaracterDelJugador(p) = Opciones.Caracteres[p];
    FichasDelJugador(p) = 1;
    NombresJugadores(p) = QStringLiteral("J%1").arg(p);
  }
}

ResultadoCorredor JuegaManosSinVentana(const OpcionesCorredor& Opciones) {
  ReiniciaEstado();
  ReiniciaPasosJugador();
  SaltoLinea = QStringLiteral("\r\n");
  Velocidad = 100;
  Sonido = vb::False;
  Corrida corrida{Opciones, {}};
  corrida.r.Firma = kFirmaInicial;
  corrida.Conecta();
  platform::seedRandom(Opciones.Semilla);
  // One seed for the run: the deal draws on from where the last hand left it.
  FijaSiembraRepartoParaPruebas(Opciones.Siembra ? Opciones.Siembra : std::function<void()>([] {}));
  while (corrida.r.Manos < Opciones.Manos && (Opciones.Partidas <= 0 || corrida.r.Partidas < Opciones.Partidas)) {
    ReglasCorredor(Opciones);
    if (Opciones.Reglas) Opciones.Reglas();
    const int antes = corrida.r.Manos;
    if (Opciones.Entrada) {
      Opciones.Entrada();
    } else {
      IniciaPartida();
    }
    ++corrida.r.Partidas;
    if (corrida.r.Manos == antes) break;  // a match that plays no hand would loop for ever
  }
  FijaSiembraRepartoParaPruebas({});
  ReiniciaHooks();
  return corrida.r;
}
