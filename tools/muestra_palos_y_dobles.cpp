// The read-through of the options on the leader's lead suit, on strong suits,
// doubles and cut suits (356 to 392), and of the conclusions on suit choice,
// doubles and the partner's last tile (593 to 616), for muestra_redacciones:
// each body on a sample hand at every value that chooses its wording (a face
// or a die band), with the blank where agreement changes.

#include <QString>
#include <QTextStream>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "analisis_state.h"
#include "analysis_hooks.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "player_state.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"
#include "tiles.h"
#include "muestra_mesa.h"

namespace {

// Cleared by each Cuarta call, so a sample gets yes answers only for the pairs its prepara adds
// after Cuarta.
std::set<std::pair<int, int>> respuestas;  // (seat, value) the reply test answers yes to

// Lucía (1) by hand with Ana (3) as partner. Íñigo (2) led a/b, Ana answered
// on end 1 (or passed) and José (4) played on end 2; Lucía studies a/b on end 1.
void Cuarta(int s1, int s2, int a, int b, int otro, bool pasaAna = false) {
  // Order matters: the table is reset, the reply set is emptied, and only then are the three plays
  // placed. Any value a sample sets must come after this call, or it would be wiped.
  muestra::Mesa();
  respuestas.clear();
  HooksAnalisis.PuedeResponderJugador = [](vb::Integer j, vb::Integer v) { return respuestas.count({j, v}) > 0; };
  JugadorSalida = 2;
  SiguienteEnTurno = 2;
  CompaneroEnTurno = 4;
  muestra::Pone(1, 2, s1, s2, 1, s2, s1);
  if (pasaAna) {
    // The branch for a pass places the faces 9/9 and then zeroes the Doble and NoDoble counts of
    // play 2.
    muestra::Pone(2, 3, 9, 9, 9, s2, s1);
    Jugadas(2).Doble = Jugadas(2).NoDoble = 0;
  } else {
    muestra::Pone(2, 3, s2, a, 1, a, s1);
  }
  muestra::Pone(3, 4, s1, otro, 2, a, otro);
  JugadorUltimoExtremo(1) = 3;
  JugadorUltimoExtremo(2) = 4;
  OpcionExplicada = 1;
  JugadaElegida = 1;
  // Both references are 99 unless a sample overwrites them after Cuarta; the 356 samples do this.
  PalosReferencia(1) = PalosReferencia(2) = 99;
  FichaAnalizadaA = static_cast<vb::Integer>(a);
  FichaAnalizadaB = static_cast<vb::Integer>(b);
  ValorOtroExtremo = static_cast<vb::Integer>(otro);
  ExtremoJugada = 1;
  OtroExtremo = 2;
}

using muestra::Criterio;

// The whole text is returned, prefix included. Example: a = 1, b = 5 starts it with "[1/5]:".
QString Opcion(int codigo, int p1) {
  VaciaTextoAnalisis();
  AnadeTextoAna(QStringLiteral("[%1/%2]:").arg(FichaAnalizadaA).arg(FichaAnalizadaB));
  RedactaOpcion(static_cast<vb::Integer>(codigo), static_cast<vb::Integer>(p1), 0, 0, 0);
  return TextoAnalisis;
}

// After a first sentence of the section, so that 593 and 611 show what they continue.
QString Conclusion(int codigo) {
  // ContadorFrases is set to 1, so the body is drafted as if one sentence already stands.
  VaciaTextoAnalisis();
  AnadeTextoAna(QStringLiteral("Juegas el %1/%2.").arg(FichaAnalizadaA).arg(FichaAnalizadaB));
  ContadorFrases = 1;
  RedactaConclusion(static_cast<vb::Integer>(codigo), 0, 0);
  return TextoAnalisis;
}

// What chooses a body's wording: face B, face A, or the die with its bounds.
enum class Por { B, A, Dado };

// prepara must run before escribe, because escribe only drafts from the globals that prepara
// leaves.
struct Muestra {
  int codigo;
  const char* mano;
  Por por;
  std::vector<int> limites;              // die bounds, for Por::Dado
  std::function<void(int)> prepara;      // the hand, given the chooser's value
  std::function<QString()> escribe;
};

// The list is built anew on every call. The opcion and conclusion helpers capture the code and p1
// by value, so each entry drafts with its own parameters.
std::vector<Muestra> Muestras() {
  using std::vector;
  auto opcion = [](int c, int p1) { return [c, p1] { return Opcion(c, p1); }; };
  auto conclusion = [](int c) { return [c] { return Conclusion(c); }; };
  return {
      {356, "Íñigo salió con el 6/3; una referencia (5), que está en el otro extremo; puede tener la B/5", Por::B, {},
       [](int b) { Cuarta(5, 3, 1, b, 5); PalosReferencia(1) = 5; Conocimiento(2, HallaIndiceFicha(b, 5)) = 2; },
       opcion(356, 2)},
      {356, "Íñigo salió con el 6/3; una referencia (5); se sabe que tiene la B/5", Por::B, {},
       [](int b) { Cuarta(5, 3, 1, b, 5); PalosReferencia(1) = 5; Conocimiento(2, HallaIndiceFicha(b, 5)) = 3; },
       opcion(356, 2)},
      {356, "Ana (tu compañero) salió con el 6/2; dos referencias", Por::B, {},
       [](int b) { Cuarta(6, 2, 1, b, 4); PalosReferencia(1) = 6; PalosReferencia(2) = 2; }, opcion(356, 3)},
      {356, "Íñigo salió con el 4/4", Por::B, {},
       [](int b) { Cuarta(4, 4, 1, b, 3); PalosReferencia(1) = 4; Conocimiento(2, HallaIndiceFicha(b, 4)) = 2; },
       opcion(356, 2)},
      {357, "Íñigo salió con el 5/3; tienes la ficha de un palo y la del otro está puesta", Por::B, {},
       [](int b) {
         Cuarta(5, 3, 1, b, 2);
         // Seat 1 gets a yes for value 5, and the tile B/3 is marked as played.
         respuestas.insert({1, 5});
         FichaJugada(HallaIndiceFicha(static_cast<vb::Integer>(b), 3)) = vb::True;
       },
       opcion(357, 0)},
      {357, "Íñigo salió con el 4/4; tienes la ficha", Por::Dado, {33, 66},
       [](int d) { Cuarta(4, 4, 1, 0, 2); respuestas.insert({1, 4}); DadoMano = static_cast<vb::Integer>(d); },
       opcion(357, 0)},
      {357, "Íñigo salió con el 4/4; la ficha está puesta", Por::Dado, {33, 66},
       [](int d) {
         Cuarta(4, 4, 1, 0, 2);
         // The 0/4 is marked as played instead of giving seat 1 a reply.
         FichaJugada(HallaIndiceFicha(0, 4)) = vb::True;
         DadoMano = static_cast<vb::Integer>(d);
       },
       opcion(357, 0)},
      {359, "tienes 4 del palo que abres", Por::B, {}, [](int b) { Cuarta(6, 3, 6, b, 3); FichasPorPalo(1, b) = 4; },
       opcion(359, 4)},
      {362, "el 5/5 con 3 cincos", Por::Dado, {33, 66},
       [](int d) { Cuarta(6, 3, 5, 5, 3); FichasPorPalo(1, 5) = 3; DadoMano = static_cast<vb::Integer>(d); },
       opcion(362, 0)},
      {362, "el 5/5 solo", Por::Dado, {33, 66},
       [](int d) { Cuarta(6, 3, 5, 5, 3); FichasPorPalo(1, 5) = 1; DadoMano = static_cast<vb::Integer>(d); },
       opcion(362, 0)},
      {367, "el 5/5 con el 5/3 en la mano", Por::Dado, {33, 66},
       [](int d) { Cuarta(6, 3, 5, 5, 3); DadoMano = static_cast<vb::Integer>(d); }, opcion(367, 0)},
      {376, "la doble con el palo de tu compañero (4) al otro lado", Por::B, {},
       [](int b) { Cuarta(6, 3, b, b, 4); }, opcion(376, 4)},
      {376, "la doble con el palo de tu compañero (4) al otro lado; se sabe que tiene la B/4", Por::B, {},
       [](int b) {
         Cuarta(6, 3, b, b, 4);
         // The knowledge entry belongs to the partner of the seat to play, for the tile B/4.
         Conocimiento(Companero(JugadorEnTurno), HallaIndiceFicha(b, 4)) = 3;
       },
       opcion(376, 4)},
      {380, "dejas cincos", Por::Dado, {25, 50, 75},
       [](int d) { Cuarta(6, 3, 1, 5, 3); DadoMano = static_cast<vb::Integer>(d); }, opcion(380, 0)},
      {380, "dejas blancas", Por::Dado, {25, 50, 75},
       [](int d) { Cuarta(6, 3, 1, 0, 3); DadoMano = static_cast<vb::Integer>(d); }, opcion(380, 0)},
      {388, "cortas la salida de Íñigo; tu compañero pasó (86)", Por::B, {},
       [](int b) { Cuarta(6, 3, 1, b, 2, true); Criterio(crit::TapaSalidaSinCompanero, 4); }, opcion(388, 2)},
      {388, "cortas el palo de José; 86, 89 y 90", Por::Dado, {33, 50, 66},
       [](int d) {
         // The other end is 2 here, and the three criteria get 4, 4 and 6.
         Cuarta(6, 3, 1, 2, 2);
         Criterio(crit::TapaSalidaSinCompanero, 4);
         Criterio(crit::IgualaPaloCompanero, 4);
         Criterio(crit::IgualaTrasTerceraCruzada, 6);
         DadoMano = static_cast<vb::Integer>(d);
       },
       opcion(388, 4)},
      {392, "cortas la salida de Íñigo", Por::B, {}, [](int b) { Cuarta(6, 3, 1, b, 4); JugadorUltimoExtremo(1) = 2; },
       opcion(392, 0)},
      {392, "tapas el palo de tu compañero; 95", Por::B, {},
       [](int b) { Cuarta(6, 3, 1, b, 4); Criterio(crit::TerceraCruzadaContraria, -6); }, opcion(392, 0)},
      {392, "tapas el palo de tu compañero, que jugó obligado", Por::A, {},
       [](int a) { Cuarta(6, 3, a, 1, 4); SinPensarExtremo(1) = vb::True; }, opcion(392, 0)},
      {392, "cortas el palo de José; tu compañero pasó", Por::Dado, {33, 66},
       [](int d) {
         // The partner passes, and end 1 is credited to seat 4 rather than 3.
         Cuarta(6, 3, 1, 2, 4, true);
         JugadorUltimoExtremo(1) = 4;
         DadoMano = static_cast<vb::Integer>(d);
       },
       opcion(392, 0)},
      {392, "cortas el palo de José y abres el 3 de la salida, con buen juego", Por::Dado, {33, 66},
       [](int d) {
         Cuarta(6, 3, 1, 3, 4);
         JugadorUltimoExtremo(1) = 4;
         // CondicionDobles is switched on for every band of this sample.
         CondicionDobles = vb::True;
         DadoMano = static_cast<vb::Integer>(d);
       },
       opcion(392, 0)},
      {392, "cortas el palo de José y abres un palo de la salida, sin buen juego", Por::B, {},
       [](int b) {
         // The lead rotates with B. Example: B = 2 leads the 2/5, studies the 1/2 and has the
         // other end at 3. B = 6 leads the 6/2 and has the other end at 0.
         Cuarta(b, (b + 3) % 7, 1, b, (b + 1) % 7);
         JugadorUltimoExtremo(1) = 4;
       },
       opcion(392, 0)},
      {392, "cortas el palo de José y cuadras a cuatros (94), con y sin buen juego", Por::Dado, {33, 66},
       [](int d) {
         Cuarta(6, 3, 1, 4, 4);
         JugadorUltimoExtremo(1) = 4;
         JugadorUltimoExtremo(2) = 2;
         // prepara receives 0, 33 and 66. Only 66 reaches 50, so the first two bands are drafted
         // with CondicionDobles off and IgualaPuntas at -3, and the last with them on and at +3.
         CondicionDobles = vb::toBool(d >= 50);
         Criterio(crit::IgualaPuntas, d >= 50 ? 3 : -3);
         DadoMano = static_cast<vb::Integer>(d);
       },
       opcion(392, 0)},
      {392, "cortas el palo de José; sólo tienes una ficha para tapar la salida (93)", Por::B, {},
       [](int b) {
         Cuarta(6, 3, 1, b, 4);
         JugadorUltimoExtremo(1) = 4;
         // OrdenPalos(1) is 5, and CierraPaloSalidor is 2.
         OrdenPalos(1) = 5;
         Criterio(crit::CierraPaloSalidor, 2);
       },
       opcion(392, 0)},

      {593, "el 6/4 con el 4/2 en la mano", Por::Dado, {50}, [](int d) { Cuarta(6, 3, 6, 4, 2); DadoMano = static_cast<vb::Integer>(d); },
       conclusion(593)},
      {594, "José puso el otro extremo", Por::Dado, {33, 66},
       [](int d) { Cuarta(6, 3, 6, 4, 4); DadoMano = static_cast<vb::Integer>(d); }, conclusion(594)},
      {594, "Íñigo puso el otro extremo", Por::Dado, {33, 66},
       [](int d) { Cuarta(6, 3, 6, 4, 4); JugadorUltimoExtremo(2) = 2; DadoMano = static_cast<vb::Integer>(d); },
       conclusion(594)},
      {597, "tu compañero pasó", Por::Dado, {33, 66}, [](int d) { Cuarta(6, 3, 6, 4, 4, true); DadoMano = static_cast<vb::Integer>(d); },
       conclusion(597)},
      {601, "dejas cuatros, con cuatros al otro lado", Por::A, {}, [](int a) { Cuarta(6, 3, a, 4, 4); }, conclusion(601)},
      {601, "dejas cuatros, con doses al otro lado", Por::A, {}, [](int a) { Cuarta(6, 3, a, 4, 2); }, conclusion(601)},
      {602, "la doble", Por::B, {}, [](int b) { Cuarta(6, 3, b, b, 2); }, conclusion(602)},
      {603, "la doble", Por::B, {}, [](int b) { Cuarta(6, 3, b, b, 2); }, conclusion(603)},
      {605, "dejas el palo de B", Por::B, {}, [](int b) { Cuarta(6, 3, 1, b, 2); }, conclusion(605)},
      {606, "dejas cincos", Por::A, {}, [](int a) { Cuarta(6, 3, a, 5, 2); }, conclusion(606)},
      {607, "dejas el palo de B", Por::B, {}, [](int b) { Cuarta(6, 3, 1, b, 2); }, conclusion(607)},
      {608, "dejas el palo de B", Por::B, {}, [](int b) { Cuarta(6, 3, 1, b, 2); }, conclusion(608)},
      {609, "dejas el palo de B", Por::B, {}, [](int b) { Cuarta(6, 3, 1, b, 2); }, conclusion(609)},
      {610, "dejas el palo de B, con doses al otro lado", Por::B, {}, [](int b) { Cuarta(6, 3, 1, b, 2); },
       conclusion(610)},
      {611, "la doble", Por::B, {}, [](int b) { Cuarta(6, 3, b, b, 2); }, conclusion(611)},
      {612, "dejas el palo de B", Por::B, {}, [](int b) { Cuarta(6, 3, 1, b, 2); }, conclusion(612)},
      {613, "dejas treses; a tu compañero le queda el 4/3", Por::Dado, {33, 66},
       [](int d) { Cuarta(6, 3, 1, 3, 5); UltimaFichaConocida(3) = HallaIndiceFicha(3, 4); DadoMano = static_cast<vb::Integer>(d); },
       conclusion(613)},
      {614, "cuadras a treses; a tu compañero le queda el 5/3 (219 = 1)", Por::Dado, {33, 66},
       [](int d) {
         Cuarta(6, 3, 1, 3, 3);
         // The other end is 3, and TipoEntrada is 1.
         UltimaFichaConocida(3) = HallaIndiceFicha(3, 5);
         Criterio(crit::TipoEntrada, 1);
         DadoMano = static_cast<vb::Integer>(d);
       },
       conclusion(614)},
      {614, "dejas treses y cincos; a tu compañero le queda el 5/3 (219 = 2)", Por::Dado, {33, 66},
       [](int d) {
         Cuarta(6, 3, 1, 3, 5);
         // Same as the 1 case, except the other end is 5 and TipoEntrada is 2.
         UltimaFichaConocida(3) = HallaIndiceFicha(3, 5);
         Criterio(crit::TipoEntrada, 2);
         DadoMano = static_cast<vb::Integer>(d);
       },
       conclusion(614)},
      {615, "tu compañero puede tener tres fichas", Por::Dado, {33, 66},
       [](int d) { Cuarta(6, 3, 1, 3, 5); Criterio(crit::FichasPosiblesEntrada, 3); DadoMano = static_cast<vb::Integer>(d); },
       conclusion(615)},
      {615, "tu compañero puede tener una ficha", Por::Dado, {33, 66},
       [](int d) { Cuarta(6, 3, 1, 3, 5); Criterio(crit::FichasPosiblesEntrada, 1); DadoMano = static_cast<vb::Integer>(d); },
       conclusion(615)},
      {616, "el 2/2 con cuatros al otro lado; a tu compañero le queda el 4/2", Por::Dado, {33, 66},
       [](int d) { Cuarta(6, 3, 2, 2, 4); UltimaFichaConocida(3) = HallaIndiceFicha(2, 4); DadoMano = static_cast<vb::Integer>(d); },
       conclusion(616)},
  };
}

}  // namespace

void MuestraPalosYDobles(QTextStream& out) {
  out << "\nOPCIONES: PALO DE SALIDA, PALOS FUERTES, DOBLES Y CORTES; CONCLUSIONES: PALOS, DOBLES Y LA ÚLTIMA FICHA "
         "DEL COMPAÑERO\n(Lucía juega a mano en la cuarta jugada: salió Íñigo, jugaron Ana y José; los textos "
         "se muestran tras la cabecera de la opción o tras una frase anterior)\n";
  for (const Muestra& m : Muestras()) {
    out << "\n== " << m.codigo << " " << cod::NombreCodigo(m.codigo) << ": " << QString::fromUtf8(m.mano) << "\n";
    if (m.por == Por::Dado) {
      int desde = 0;
      std::vector<int> hasta = m.limites;
      // A last bound of 100 is appended. Example: limites {33, 66} gives bands 0..32, 33..65 and
      // 66..99, with prepara called at 0, 33 and 66.
      hasta.push_back(100);
      for (int h : hasta) {
        // Gets the band's lowest die, so each line shows the wording at the band's lower edge.
        m.prepara(desde);
        out << "dado " << desde << ".." << h - 1 << ": " << m.escribe() << "\n";
        desde = h;
      }
    } else {
      // Otherwise the chosen face runs through all seven values, 0 to 6.
      for (int cara = 0; cara <= 6; ++cara) {
        m.prepara(cara);
        out << (m.por == Por::B ? "B = " : "A = ") << cara << ": " << m.escribe() << "\n";
      }
    }
  }
}
