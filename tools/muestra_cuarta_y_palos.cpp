// The read-through of the antecedents of a mixed tile at the fourth play and
// of the suits later plays open or double, for muestra_redacciones: every
// body on a sample hand at every die band (with the blank where agreement
// changes), and codes 259 to 262 on every value of the other end.

#include <QString>
#include <QTextStream>
#include <array>
#include <vector>

#include "analisis_state.h"
#include "analysis_hooks.h"
#include "codigos_analisis.h"
#include "escribe_antecedentes.h"
#include "game_state.h"
#include "player_state.h"
#include "redaccion.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"
#include "tiles.h"
#include "muestra_mesa.h"

namespace {

// Seat 1 by hand in "Parejas", every section box ticked, Lucía leads.
void MesaDeCuatro() {
  // muestra::Mesa rebuilds the shared table with its four named seats; the turn, lead seat and
  // hand number are set after it, so every sample hand starts from the same table, whatever the
  // previous one left.
  muestra::Mesa();
  SiguienteEnTurno = 2;
  JugadorSalida = 1;
  NumeroMano = 2;
}

// Plays 2..4 in turn after the lead a/b: on end `lado` leaving `b`, or a pass (lado 9).
struct Paso {
  // lado picks the end the play goes on (1 or 2, an index into extremos) and b is the face left
  // open there; lado 9 records a pass and b is then ignored.
  int lado, b;
};

// What the walk writes for play 4 of the hand.
QString CuartaJugada(int a, int b, const std::vector<Paso>& pasos, int dado) {
  // The table is rebuilt on every call, so plays laid for one sample hand or die band never leak
  // into the next.
  MesaDeCuatro();
  // The lead is play 1, laid with end 1 showing b and end 2 showing a, the same layout
  // muestra::Sale uses.
  muestra::Pone(1, 1, a, b, 1, b, a);
  // Slot 0 is unused so that the slots match the end numbers 1 and 2; after a 6/6 lead both hold
  // 6.
  int extremos[3] = {0, b, a};
  // Play numbers continue from 2 because the lead took play 1.
  int n = 2;
  for (const Paso& p : pasos) {
    if (p.lado == 9) {
      // A pass keeps both ends and writes 9 as the faces and the side; Pone sets Doble because 9
      // equals 9 and sets Pensada, so both are cleared right after.
      muestra::Pone(n, n, 9, 9, 9, extremos[1], extremos[2]);
      Jugadas(n).Doble = Jugadas(n).Pensada = 0;
    } else {
      // The play joins whatever end lado shows and records the ends as they were before it. For
      // example, after a 6/6 lead, {1,2} turns end 1 from 6 to 2, {2,3} turns end 2 from 6 to 3
      // and {1,4} covers the twos with a 2/4.
      muestra::Pone(n, n, extremos[p.lado], p.b, p.lado, extremos[1], extremos[2]);
      extremos[p.lado] = p.b;
    }
    ++n;
  }
  // Four plays have been laid, so the play counter is set one past them before the walk runs.
  NumeroJugada = 5;
  // The die picks which wording of a band is written; the caller passes the first value of each
  // band.
  DadoMano = static_cast<vb::Integer>(dado);
  EscribeAntecedentes();
  const QString t = TextoAnalisis;
  // The text is cut after the first "]\r\n" that follows the play-4 heading; the +3 skips those
  // three characters, so only play 4's body is returned.
  return t.mid(t.indexOf(QStringLiteral("]\r\n"), t.indexOf(QStringLiteral("Jugada  4"))) + 3);
}

// A sample hand: the code and description for its heading, the lead a/b, the three later plays,
// and the upper die bounds of its wording bands.
struct Cuarta {
  int codigo;
  const char* mano;
  int a, b;
  std::vector<Paso> pasos;
  // These are exclusive upper bounds; the caller adds 100. For example, {25, 50, 75} gives the
  // bands 0..24, 25..49, 50..74 and 75..99.
  std::vector<int> limites;
};

// Every entry has exactly three plays, so play 4 is always José's, the play the heading describes.
const std::vector<Cuarta> kCuartas = {
    {62,
     "6/6; Íñigo deja doses, Ana treses al otro lado; José tapa los doses",
     6,
     6,
     {{1, 2}, {2, 3}, {1, 4}},
     {25, 50, 75}},
    {62,
     "6/6; Íñigo deja doses, Ana blancas al otro lado; José tapa los doses",
     6,
     6,
     {{1, 2}, {2, 0}, {1, 4}},
     {25, 50, 75}},
    {68,
     "6/6; Íñigo y Ana por el mismo lado; José tapa la salida y cuadra a treses",
     6,
     6,
     {{1, 2}, {1, 3}, {2, 3}},
     {20, 40, 60, 80}},
    {87, "5/3; Íñigo pasa; José tapa la salida y cuadra a unos", 5, 3, {{9, 9}, {1, 1}, {2, 1}}, {20, 40, 60, 80}},
    {69, "6/6; José tapa la salida y deja cuatros", 6, 6, {{1, 2}, {1, 3}, {2, 4}}, {16, 32, 50, 66, 83}},
    {70, "6/6; José cuadra a seises", 6, 6, {{1, 2}, {1, 3}, {1, 6}}, {33, 66}},
    {89, "5/3; Íñigo pasa; José cuadra a cincos", 5, 3, {{9, 9}, {1, 1}, {1, 5}}, {33, 66}},
    {100, "5/3; Íñigo se dobla; José cuadra a cincos", 5, 3, {{1, 3}, {1, 1}, {1, 5}}, {33, 66}},
    {81, "5/3; pasan Íñigo y Ana; José tapa el tres", 5, 3, {{9, 9}, {9, 9}, {1, 1}}, {33, 66}},
    {81, "5/0; pasan Íñigo y Ana; José tapa la blanca", 5, 0, {{9, 9}, {9, 9}, {1, 1}}, {33, 66}},
    {83, "5/3; Íñigo pasa, Ana se dobla; José tapa el tres", 5, 3, {{9, 9}, {1, 3}, {1, 2}}, {33, 66}},
    {93, "5/0; Íñigo se dobla, Ana pasa; José tapa el cinco", 5, 0, {{1, 0}, {9, 9}, {2, 2}}, {33, 66}},
    {104, "5/3; Ana pasa; José tapa la salida y cuadra a unos", 5, 3, {{1, 1}, {9, 9}, {2, 1}}, {20, 40, 60, 80}},
    {106, "5/3; Ana pasa; José cuadra a cincos sobre el 3/1", 5, 3, {{1, 1}, {9, 9}, {1, 5}}, {33, 66}},
};

// Seat `jugador` lays a/b at play 5 with the other end showing `otro`;
// Marca sets the flags of its record, then `codigo` is written.
template <class F>
QString QuintaJugada(int codigo, int jugador, int a, int b, int otro, F&& Marca) {
  MesaDeCuatro();
  // Plays 1 to 4 are fixed. Play 5 goes on end 1, joining face a, with the other end showing otro.
  muestra::CuatroJugadas(5, 3);
  muestra::Pone(5, jugador, a, b, 1, a, otro);
  // Marca runs after Pone because Pone resets the whole record, which would wipe any flags set
  // earlier.
  Marca(Jugadas(5));
  IndiceJugada = 5;
  // The header is written first and the subject counter is reset, so the code comes out as the
  // play's first sentence. Only the text after antes is returned.
  RedactaAnalisis(cod::CabeceraJugada, 0, 0, 0, 0);
  ContadorSujeto = 0;
  const auto antes = TextoAnalisis.size();
  RedactaAnalisis(static_cast<vb::Integer>(codigo), 0, 0, 0, 0);
  return TextoAnalisis.mid(antes);
}

}  // namespace

void MuestraCuartaYPalosAbiertos(QTextStream& out) {
  out << "\nANTECEDENTES: UNA FICHA MIXTA EN LA CUARTA JUGADA (Lucía sale; juegan Íñigo, Ana y José)\n";
  for (const Cuarta& c : kCuartas) {
    out << "\n== " << c.codigo << " " << cod::NombreCodigo(c.codigo) << ": " << QString::fromUtf8(c.mano) << "\n";
    // desde begins as the first die of a band and becomes the next band's start, so each band is
    // sampled once, at its lowest die.
    int desde = 0;
    std::vector<int> hasta = c.limites;
    hasta.push_back(100);
    for (int h : hasta) {
      out << "dado " << desde << ".." << h - 1 << ": " << CuartaJugada(c.a, c.b, c.pasos, desde) << "\n";
      desde = h;
    }
  }

  out << "\nANTECEDENTES: PALOS ABIERTOS Y DOBLADOS (jugada 5), por el otro extremo\n";
  // The index f picks the case: 0 leaves no field at 4, and 1 to 4 put the 4 (the suit of Lucía's
  // 4/4) into the PalosContrarios field with that number.
  const std::array<const char*, 5> fuertes = {"sin palo fuerte", "campo 1", "campo 2", "campo 3", "campo 4"};
  for (int f = 0; f < 5; ++f) {
    out << "\n== 259 SeDobla, Lucía se dobla a cuatros, " << fuertes[f] << "\n";
    for (int otro = 0; otro <= 6; ++otro)
      out << "extremo " << otro << ": " << QuintaJugada(cod::SeDobla, 1, 4, 4, otro, [f](Jugada& j) {
        // All four fields are filled with 99 first, so only the field chosen by f differs between
        // the cases.
        j.PalosContrarios1 = j.PalosContrarios2 = j.PalosContrarios3 = j.PalosContrarios4 = 99;
        if (f == 1) j.PalosContrarios1 = 4;
        if (f == 2) j.PalosContrarios2 = 4;
        if (f == 3) j.PalosContrarios3 = 4;
        if (f == 4) j.PalosContrarios4 = 4;
      }) << "\n";
  }
  out << "\n== 260 AbrePaloPrimeraVez, Lucía deja doses\n";
  for (int otro = 0; otro <= 6; ++otro)
    out << "extremo " << otro << ": "
        << QuintaJugada(cod::AbrePaloPrimeraVez, 1, 6, 2, otro, [](Jugada& j) { j.PrimeraVezPalo = vb::True; }) << "\n";
  // Seat 1 prints Lucía and seat 2 prints Íñigo through NombresJugadores, which muestra::Mesa
  // filled.
  for (int jugador : {1, 2}) {
    out << "\n== 261 AbrePaloSegundaVez, " << NombresJugadores(jugador) << " deja treses (palo de salida de Lucía)\n";
    for (int otro = 0; otro <= 6; ++otro)
      out << "extremo " << otro << ": "
          << QuintaJugada(cod::AbrePaloSegundaVez, jugador, 6, 3, otro, [](Jugada& j) { j.SegundaVezPalo = vb::True; })
          << "\n";
  }
  for (int veces : {1, 2}) {
    out << "\n== 262 PoneDeCara, Lucía deja cuatros, que abrió " << (veces == 2 ? "dos veces Ana, su pareja" : "José")
        << "\n";
    for (int otro = 0; otro <= 6; ++otro)
      out << "extremo " << otro << ": " << QuintaJugada(cod::PoneDeCara, 1, 6, 4, otro, [veces](Jugada& j) {
        // The value matches the seat of the player the heading names as having opened the suit: 3
        // for Ana and 4 for José. The count of openings goes in PoneDeCaraDato.
        j.PoneDeCara = veces == 2 ? 3 : 4;
        j.PoneDeCaraDato = static_cast<vb::Integer>(veces);
      }) << "\n";
  }
}
