#pragma once
// A hand played to a script through the engine's own turn, analysis,
// orientation, recording and application of each play, so that the records
// and the knowledge are those of a real hand. Each seat's tiles are dealt as
// written ("62 54 51", faces as the slots hold them; an empty hand leaves the
// seat out); the script lists the plays in turn order, the face that joins
// first ("24" lays 2-4 on a 2), "--" for a pass. Every seat makes its own
// analysis before it plays, as at the table, and the script must be legal:
// a pass with a play in hand, or a tile that is not a candidate, fails the test.
//
// Analiza() then makes the next seat's deciding analysis with the real
// reasoning and keeps each candidate's context as the steps after it see it.

#include "contexto.h"
#include "movimiento.h"
#include "palos_salida.h"
#include "poseedor.h"
#include "plays.h"
#include "turno.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

struct Contexto {
  Cara ficha;            // joining face, open face
  int extremo = 0;       // ExtremoJugada
  int valorOtro = 0;     // ValorOtroExtremo
  int fichaCaraLibre = 0;
  int margen = 0;        // MargenEstimacion
  std::set<std::string> ciertos;  // the Booleans of the context that hold
};
using Nombres = std::set<std::string>;

// A deal, its leader and the plays made so far.
struct Guion {
  std::array<const char*, 4> manos;
  int salida;
  const char* jugadas;
};

class ManoGuionada : public TurnoTest {
 protected:
  std::vector<Contexto> contextos;
  std::vector<std::array<int, 2>> prosa;  // each code with the candidate being explained

  void SetUp() override {
    TurnoTest::SetUp();
    abierto_ = false;
    contextos.clear();
    prosa.clear();
    ReiniciaPasosJugador();
    HooksJugador.RedactaAnalisis = [this](vb::Integer c, vb::Integer, vb::Integer, vb::Integer, vb::Integer) {
      prosa.push_back({c, OpcionExplicada});
    };
    FichasEnMonton = 0;
  }

  static Cara Caras(const std::string& f) { return {f[0] - '0', f[1] - '0'}; }

  // Deals the four hands (an empty one leaves the seat out) with `salida` to lead.
  void Reparte(const std::array<const char*, 4>& manos, int salida) {
    NumeroJugadores = 0;
    for (int p = 1; p <= 4; ++p) {
      std::istringstream in(manos[static_cast<std::size_t>(p - 1)]);
      std::string f;
      int h = 0;
      while (in >> f) {
        ++h;
        Manos(p, h, 1) = static_cast<vb::Integer>(Caras(f).first);
        Manos(p, h, 2) = static_cast<vb::Integer>(Caras(f).second);
        Manos(p, h, 3) = 0;
      }
      HuecosMano(p) = FichasEnMano(p) = static_cast<vb::Integer>(h);
      EstadoDelJugador(p) = h > 0 ? 1 : 2;
      if (h > 0) ++NumeroJugadores;
    }
    if (NumeroJugadores < 4) ModoDeJuego = 2;
    JugadorSalida = static_cast<vb::Integer>(salida);
    JugadorEnTurno = JugadorSalida;
    HallaJugadorAnterior(JugadorEnTurno);
    NumeroJugada = 0;
    ExtremosCarro(1) = ExtremosCarro(2) = 9;
  }

  // Deals and plays the whole script.
  void Prepara(const Guion& g) {
    Reparte(g.manos, g.salida);
    Juega(g.jugadas);
  }

  // Plays the script from where the hand stands.
  void Juega(const std::string& guion) {
    std::istringstream in(guion);
    std::string f;
    while (in >> f) {
      Turno();
      SCOPED_TRACE("play " + std::to_string(NumeroJugada) + " " + f);
      if (f == "--") {
        ASSERT_EQ(NumeroJugadasPosibles, 0) << "seat " << JugadorEnTurno << " passes holding a play";
        RealizaMovimiento(MovimientoElegido);
      } else {
        const Cara c = Caras(f);
        const vb::Integer hueco = BuscaFichaMano(static_cast<vb::Integer>(c.first), static_cast<vb::Integer>(c.second), JugadorEnTurno);
        ASSERT_EQ(HallaIndiceFicha(Manos(JugadorEnTurno, hueco, 1), Manos(JugadorEnTurno, hueco, 2)), Ficha(c.first, c.second))
            << "seat " << JugadorEnTurno << " does not hold it";
        ASSERT_EQ(Manos(JugadorEnTurno, hueco, 3), 0) << "already played";
        if (NumeroJugada > 1) {
          const auto lista = Candidatos();
          ASSERT_NE(std::find(lista.begin(), lista.end(), c), lista.end()) << "not a candidate";
        }
        const vb::Integer lado = NumeroJugada == 1 || c.first == ExtremosCarro(1) ? 1 : 2;
        RealizaMovimiento(
            {JugadorEnTurno, static_cast<vb::Integer>(c.first), static_cast<vb::Integer>(c.second), lado});
      }
    }
  }

  // The deciding analysis of the next seat; the turn stays open for the seat to play.
  std::vector<Contexto> Analiza() {
    if (!abierto_) AvanzaTurno();
    abierto_ = true;
    return AnalizaDeNuevo();
  }

  // The same seat analyses the same position again.
  std::vector<Contexto> AnalizaDeNuevo() {
    contextos.clear();
    prosa.clear();
    MovimientoElegido = Movimiento{JugadorEnTurno};
    // Each candidate's context is taken as the common criteria find it, before they run.
    const auto comunes = PasosJugador.CriteriosComunes;
    PasosJugador.CriteriosComunes = [this, comunes](vb::Integer c) {
      contextos.push_back(Foto());
      platform::fire(comunes, c);
    };
    AnalizaJugada();
    PasosJugador.CriteriosComunes = comunes;
    return contextos;
  }

  // The candidate of the last analysis with these faces; 0 when none.
  static int Candidato(const Cara& c) {
    const auto lista = Candidatos();
    const auto it = std::find(lista.begin(), lista.end(), c);
    return it == lista.end() ? 0 : static_cast<int>(it - lista.begin()) + 1;
  }

  static int Ficha(int a, int b) { return HallaIndiceFicha(static_cast<vb::Integer>(a), static_cast<vb::Integer>(b)); }

 private:
  bool abierto_ = false;

  // The seat to play analyses its turn first, as the match loop makes it.
  void Turno() {
    if (!abierto_) AvanzaTurno();
    abierto_ = false;
    MovimientoElegido = Movimiento{JugadorEnTurno};
    AnalizaJugada();
  }

  static Contexto Foto() {
    Contexto x;
    x.ficha = {FichaAnalizadaA, FichaAnalizadaB};
    x.extremo = ExtremoJugada;
    x.valorOtro = ValorOtroExtremo;
    x.fichaCaraLibre = FichaCaraLibre;
    x.margen = MargenEstimacion;
    const std::pair<const char*, vb::Boolean> banderas[] = {
        {"FichaDoble", FichaDoble},
        {"FichaNoDoble", FichaNoDoble},
        {"DobleCaraUnidaJugado", DobleCaraUnidaJugado},
        {"DobleCaraLibreJugado", DobleCaraLibreJugado},
        {"DobleOtroExtremoJugado", DobleOtroExtremoJugado},
        {"CondicionAnalisis1", CondicionAnalisis1},
        {"CondicionAnalisis2", CondicionAnalisis2},
        {"CondicionAnalisis3", CondicionAnalisis3},
        {"CondicionAnalisis4", CondicionAnalisis4},
        {"CondicionAnalisis5", CondicionAnalisis5},
        {"CondicionAnalisis6", CondicionAnalisis6},
        {"CondicionAnalisis7", CondicionAnalisis7},
        {"CondicionAnalisis8", CondicionAnalisis8},
        {"PuntasIguales", PuntasIguales},
        {"DejaFichaCierre", DejaFichaCierre},
        {"DominaPaloLibre", DominaPaloLibre},
        {"DominaPaloUnido", DominaPaloUnido},
        {"ManosConocidas", ManosConocidas},
    };
    for (const auto& [nombre, valor] : banderas)
      if (valor != vb::False) x.ciertos.insert(nombre);
    return x;
  }
};
