// The read-through of the advice on the chosen play, for muestra_redacciones:
// every body on a sample table at the first die of each band, with the blank
// where agreement changes, 649 and 650 on every open face, the additions as
// the first and as a later sentence and the end of the hand with each winner.

#include <QString>
#include <QTextStream>
#include <functional>
#include <vector>

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "drawing_state.h"
#include "escena_jugada_elegida.h"
#include "game_state.h"
#include "muestra_mesa.h"
#include "player_state.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

// Each example rebuilds the table from scratch before the scene is placed, so no example inherits
// state from another.
void Mesa(int a, int b, int v) {
  muestra::Mesa();
  escena::MesaJugadaElegida(a, b, v);
}

using muestra::Criterio;

// What the codes write after the conclusions' title.
QString Conclusiones(const std::vector<int>& codigos, int dado) {
  // The text is emptied and the die is set before the header, so the header and the codes are
  // written for this die alone.
  VaciaTextoAnalisis();
  DadoMano = static_cast<vb::Integer>(dado);
  RedactaAnalisis(cod::ConclusionCabecera, 0, 0, 0, 0);
  // The sentence counter is reset after the header, so the first code in the list counts as the
  // first sentence.
  ContadorFrases = 0;
  const auto antes = TextoAnalisis.size();
  for (int c : codigos) RedactaAnalisis(static_cast<vb::Integer>(c), 0, 0, 0, 0);
  // The text is taken from after the header, so it includes every listed code. In "tras el 660",
  // for example, the earlier conclusion's sentence comes first and is followed by the one under
  // study.
  return TextoAnalisis.mid(antes);
}

// One printed block: a table description, the codes written in order (the last one is the one
// titled), the setup run before each die, and the dies to sample.
struct Ejemplo {
  const char* mesa;
  std::vector<int> codigos;
  std::function<void()> prepara;
  // Entries built in the face loop put the face b here instead of a die, and that value is passed
  // as the die as well.
  std::vector<int> dados;  // the first die of each band
};

// The first dies of five bands of 20, four of 25, three of about 33 and two of 50.
const std::vector<int> kCinco = {0, 20, 40, 60, 80};
const std::vector<int> kCuatro = {0, 25, 50, 75};
const std::vector<int> kTres = {0, 33, 66};
const std::vector<int> kDos = {0, 50};

void UltimaDeSalida(int b) {
  Mesa(3, b, 6);
  escena::UltimaDeSalida(b);
}

void Referencias(int s1, int s2, int casiAgotada) {
  Mesa(3, 4, 6);
  escena::Referencias(s1, s2, casiAgotada);
}

void Ahorca(int a, int poseedor, int ultima) {
  Mesa(a, 2, 4);
  escena::Ahorca(poseedor, ultima);
}

void Final(int k, int w, int n) {
  Mesa(4, 2, 6);
  escena::Final(k, w, n);
}

// Twenty-four fixed examples, then three per face from 0 to 6, then four per winner.
std::vector<Ejemplo> Ejemplos() {
  using namespace cod;
  std::vector<Ejemplo> e = {
      {"su última ficha de cincos, palo de su salida (3/5)",
       {ConclusionAbrePaloFuerte},
       [] { UltimaDeSalida(5); },
       kTres},
      {"su última ficha de blancas, palo de su salida (3/0)",
       {ConclusionAbrePaloFuerte},
       [] { UltimaDeSalida(0); },
       kTres},
      {"abre cincos con el 3/5", {ConclusionAbrePaloFuerte}, [] { Mesa(3, 5, 6); }, kCinco},
      {"iguala a cincos con el 3/5", {ConclusionAbrePaloFuerte}, [] { Mesa(3, 5, 5); }, kCinco},
      {"tapa los treses con el 3/5", {ConclusionCubrePaloRival}, [] { Mesa(3, 5, 6); }, kCinco},
      {"tapa las blancas con el 0/5", {ConclusionCubrePaloRival}, [] { Mesa(0, 5, 6); }, kCinco},
      {"cincos y seises", {ConclusionCompaneroResponde}, [] { Referencias(5, 6, 0); }, kCuatro},
      {"cincos, el primer palo de la pareja", {ConclusionCompaneroResponde}, [] { Referencias(5, 99, 0); }, kCuatro},
      {"blancas, otro palo de la pareja", {ConclusionCompaneroResponde}, [] { Referencias(0, 99, 0); }, kCuatro},
      {"la firme de cincos", {ConclusionCompaneroResponde}, [] { Referencias(5, 99, -1); }, kCuatro},
      {"primera frase", {ConclusionCubrePaloRehusado}, [] { Mesa(3, 4, 6); }, kTres},
      {"tras el 660", {ConclusionUnicaFueraDeSalida, ConclusionCubrePaloRehusado}, [] { Mesa(3, 4, 6); }, kTres},
      {"la de seises, Íñigo (mano contrario)", {ConclusionAhorcaDobleRival}, [] { Ahorca(6, 2, 0); }, kTres},
      {"la de blancas, José, tras el 675",
       {ConclusionUltimaMixtaDelPalo, ConclusionAhorcaDobleRival},
       [] { Ahorca(0, 4, 0); },
       kTres},
      {"la de seises, su última ficha", {ConclusionAhorcaDobleRival}, [] { Ahorca(6, 4, 600); }, kTres},
      {"la de seises, su última ficha, tras el 675",
       {ConclusionUltimaMixtaDelPalo, ConclusionAhorcaDobleRival},
       [] { Ahorca(6, 4, 600); },
       kTres},
      {"5/5", {ConclusionDobleHacePasar}, [] { Mesa(5, 5, 2); }, kTres},
      {"5/5", {ConclusionDobleAntesDeFirme}, [] { Mesa(5, 5, 2); }, kTres},
      {"0/0", {ConclusionDobleAntesDeFirme}, [] { Mesa(0, 0, 2); }, kTres},
      {"3/4", {ConclusionUnicaFueraDeSalida}, [] { Mesa(3, 4, 6); }, kTres},
      {"5/5", {ConclusionDobleAntesDeAhorcado}, [] { Mesa(5, 5, 2); }, kTres},
      {"3/4", {ConclusionUltimaMixtaDelPalo}, [] { Mesa(3, 4, 6); }, kCuatro},
      {"0/4", {ConclusionUltimaMixtaDelPalo}, [] { Mesa(0, 4, 6); }, kCuatro},
      {"3/4", {ConclusionCierraAntesDelDoble}, [] { Mesa(3, 4, 6); }, kCuatro},
  };
  for (int b = 0; b <= 6; ++b) {
    // Lucía lays 3/b with b at the other end too, so both ends show b once she plays.
    const auto prepara = [b] { Mesa(3, b, b); };
    const auto mano = [b] {
      Mesa(3, b, b);
      // The leader of the pair is set after Mesa, and it is the only difference from prepara; the
      // companion variant sets seat 3 (Ana) instead.
      LiderPareja = 1;
    };
    const auto companero = [b] {
      Mesa(3, b, b);
      LiderPareja = 3;
    };
    e.push_back({"por B", {ConclusionPuntasIguales}, prepara, {b}});
    e.push_back({"por B, Lucía mano de la pareja", {ConclusionPuntasIguales}, mano, {b}});
    e.push_back({"por B, Ana mano de la pareja", {ConclusionCompaneroDuenoPalo}, companero, {b}});
  }
  // The labels are indexed by seat. Slot 0 is empty because w starts at 1.
  const char* const ganadores[] = {"", "gana Lucía", "gana Íñigo", "gana Ana", "gana José"};
  for (int w = 1; w <= 4; ++w) {
    const int n = w == 2 ? 7 : 3;
    e.push_back(
        {ganadores[w], {ConclusionCierreCambiaTanteo}, [w, n] { Final(crit::GanaTodosOtroMargen, w, n); }, kDos});
    e.push_back(
        {ganadores[w], {ConclusionCierreHagaLoQueHaga}, [w, n] { Final(crit::GanaTodosMismoMargen, w, n); }, kDos});
    // When the winner is seat 1 (Lucía, the player), the Gana codes are used; any other winner
    // gets the OtroGana codes. Each winner also gets both Cierre codes, which gives sixteen
    // examples.
    const int cambia = w == 1 ? ConclusionGanaCambiaTanteo : ConclusionOtroGanaCambiaTanteo;
    const int igual = w == 1 ? ConclusionGanaHagaLoQueHaga : ConclusionOtroGanaHagaLoQueHaga;
    e.push_back({ganadores[w], {cambia}, [w, n] { Final(crit::GanaTodosOtroMargen, w, n); }, kDos});
    e.push_back({ganadores[w], {igual}, [w, n] { Final(crit::GanaTodosMismoMargen, w, n); }, kDos});
  }
  return e;
}

}  // namespace

void MuestraJugadaElegida(QTextStream& out) {
  out << "\nCONCLUSIONES: CONSEJO SOBRE LA JUGADA ELEGIDA (juega Lucía; Ana es su compañera)\n";
  for (const Ejemplo& e : Ejemplos()) {
    // The heading names the last code, the one the example is about; earlier codes only supply the
    // preceding sentence.
    const int codigo = e.codigos.back();
    out << "\n== " << codigo << " " << cod::NombreCodigo(codigo) << ": " << QString::fromUtf8(e.mesa) << "\n";
    for (int dado : e.dados) {
      // The table is rebuilt before each die because Conclusiones clears only the text.
      e.prepara();
      // Only the face-loop entries have a single value, so they print it as "B" and not as a die.
      out << (e.dados.size() == 1 ? "B " : "dado ") << dado << ": " << Conclusiones(e.codigos, dado) << "\n";
    }
  }
}
