// The conclusions on last tiles, firm tiles and passes: the opening of each,
// each branch and ending, the tiles in digits, and every die band on both
// sides of its bounds, read as a user would see it.

#include "ultimas_fichas.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "criterios.h"
#include "escena_tapa_y_abre.h"
#include "mesa_tutor.h"
#include "muestra_mesa.h"
#include "redaccion.h"

namespace {

// Lucía (1) in turn chose 6/4 on the tutor's table; Ana and Íñigo hold their last tiles.
void Mesa() {
  prueba::PreparaTutor();
  escena::MesaUltimasFichas();
}

using muestra::Criterio;

// The sentence the code writes at the die Dado.
QString Concluye(int Codigo, int Dado) {
  // RedactaAnalisis appends to TextoAnalisis, so clearing it first makes the returned text only
  // this code's sentence.
  TextoAnalisis.clear();
  // The die chooses among the wordings. BandasYLectura runs it over 0 to 99 to find where the
  // sentence changes.
  DadoMano = static_cast<vb::Integer>(Dado);
  // The four parameters are zero, so the sentence draws its data from the scene, the criteria and
  // the globals each case's prepara sets.
  RedactaAnalisis(static_cast<vb::Integer>(Codigo), 0, 0, 0, 0);
  return TextoAnalisis;
}

// One expected sentence: the code to write, the setup it needs on top of the scene, the die, and
// the exact text a user reads.
struct Caso {
  const char* nombre;
  int codigo;
  // Run after Mesa and before writing. It sets only what sets this branch apart from the scene.
  std::function<void()> prepara;
  int dado;
  const char* texto;
};

// The names are the code plus its branch. BandasYLectura looks cases up by these names, so
// renaming one here breaks that test too.
const Caso kCasos[] = {
    {"618primeraCompanero", cod::ConclusionCortaUltimaFicha, [] { Criterio(crit::JugadorCortado, 3); }, 0,
     "La opción más favorable sería jugar el 6/4, ya que dejas abierto el palo de cuatros para que tu compañero "
     "gane la mano con el 5/2."},
    {"618ademasRival", cod::ConclusionCortaUltimaFicha,
     [] {
       // With the counter at 1 the sentence is written as a follow-up and opens with " Además,",
       // where 618primeraCompanero, at the first sentence, opens with "La opción más favorable".
       ContadorFrases = 1;
       // Seat 2 is Íñigo, a rival, so the sentence speaks of stopping him. Seat 3, in the case
       // above, is the partner, and the sentence speaks of letting him win.
       Criterio(crit::JugadorCortado, 2);
     },
     0, " Además, tapas el palo de seises y evitas que Íñigo gane la mano con el 3/1."},
    {"621", cod::ConclusionEntradaCompaneroSegura,
     [] {
       // Free face 4 with the partner's face 2 gives the 4/2 Íñigo holds, and the partner's 5/2
       // wins. Code 621 states it as certain.
       Criterio(crit::CaraLibreEntrada, 4);
       Criterio(crit::CaraUltimaCompanero, 2);
     },
     0,
     "Debes jugar el 6/4, porque Íñigo tiene la ficha 4/2 y, si la juega, le daría la victoria a tu compañero que "
     "ganaría con el 5/2."},
    {"620", cod::ConclusionEntradaCompaneroPosible,
     [] {
       // Face 5 gives the 4/5. The possible code 620 hedges it with "si Íñigo tiene" and
       // "Deberías".
       Criterio(crit::CaraLibreEntrada, 4);
       Criterio(crit::CaraUltimaCompanero, 5);
     },
     0,
     "Deberías jugar el 6/4, porque si Íñigo tiene el 4/5, al jugarlo le daría la victoria a tu compañero que "
     "ganaría con el 5/2."},
    {"623propiaLider", cod::ConclusionQuedaFirme, [] { Criterio(crit::PoseedorFirme, 1); }, 14,
     "Al ser el jugador mano de vuestra pareja, deberías colocar el 6/4 y te quedarías con la firme del palo de "
     "cuatros."},
    {"623propia", cod::ConclusionQuedaFirme,
     [] {
       // With LiderPareja at 3 and the firm tile kept by the seat in turn, the expected sentence
       // carries no clause on the pair's lead. 623companeroLider keeps that clause because its
       // firm tile goes to seat 3.
       Criterio(crit::PoseedorFirme, 1);
       LiderPareja = 3;
     },
     0, "Deberías jugar el 6/4 y te quedarías con la firme del palo de cuatros."},
    {"623companeroLider", cod::ConclusionQuedaFirme,
     [] {
       Criterio(crit::PoseedorFirme, 3);
       LiderPareja = 3;
     },
     14,
     "Deberías optar por el 6/4, porque dejarías con la firme del palo de cuatros a tu compañero, ya que tu compañero es el "
     "mano de vuestra pareja."},
    {"623companero", cod::ConclusionQuedaFirme, [] { Criterio(crit::PoseedorFirme, 3); }, 0,
     "Deberías optar por el 6/4, porque dejarías con la firme del palo de cuatros a tu compañero."},
    {"625seguro", cod::ConclusionHacePasarLiderRival,
     [] {
       // LiderQuePasa names the seat that passes. At seat 2, the rival lead Íñigo, the text says
       // "harías pasar" without a hedge.
       Criterio(crit::LiderRivalSinSalida, 35);
       Criterio(crit::LiderQuePasa, 2);
     },
     14,
     "Deberías jugar el 6/4, porque harías pasar a Íñigo, que es el jugador mano de la pareja oponente y del juego "
     "actual."},
    {"625seguroPara", cod::ConclusionHacePasarLiderRival,
     [] {
       // Same criteria as 625seguro. Only the die moves from 14 to 15, across the bound 15 of the
       // seven-band set, and the wording changes to "para hacer pasar".
       Criterio(crit::LiderRivalSinSalida, 35);
       Criterio(crit::LiderQuePasa, 2);
     },
     15, "Deberías jugar el 6/4 para hacer pasar a Íñigo, que es el mano de la pareja contraria y también del juego."},
    {"625otroQuePasa", cod::ConclusionHacePasarLiderRival,
     [] {
       // Seat 4 passing instead of the lead makes the claim about Íñigo a hedge: "podrías hacer
       // pasar".
       Criterio(crit::LiderRivalSinSalida, 35);
       Criterio(crit::LiderQuePasa, 4);
     },
     0,
     "Deberías jugar el 6/4, porque podrías hacer pasar a Íñigo, que es el jugador mano de la pareja oponente y del "
     "juego actual."},
    {"625porFalta", cod::ConclusionHacePasarLiderRival, [] { Criterio(crit::LiderPasa, 20); }, 29,
     "Deberías jugar el 6/4 para intentar hacer pasar a Íñigo, que es el mano de la pareja contraria y también del "
     "juego."},
    {"628blanca", cod::ConclusionCubrePaloFalloCompanero,
     [] {
       // Face 0 turns the candidate into 0/4 and the suit into "la blanca". LiderPareja 3 names
       // the partner's lead as Ana.
       FichaAnalizadaA = 0;
       LiderPareja = 3;
     },
     19,
     "Deberías jugar el 0/4 para tapar la blanca y que no pueda hacerle daño a Ana, que es el jugador mano de "
     "vuestra pareja."},
    {"628cinco", cod::ConclusionCubrePaloFalloCompanero, [] { FichaAnalizadaA = 5; }, 20,
     "Deberías jugar el 5/4 para tapar el cinco, que podría hacer daño a tu compañero, el mano de vuestra pareja."},
    {"629blanca", cod::ConclusionDejaPaloFalloRival, [] { ValorOtroExtremo = 0; }, 24,
     "Puedes elegir el 6/4, ya que esta ficha no corta la blanca de la rama opuesta que es un palo molesto para el "
     "mano contrario."},
    {"626liderMano", cod::ConclusionOtraHariaPasarCompanero, [] { LiderPareja = JugadorMenosFichas = 3; }, 32,
     "Podrías colocar el 6/4, porque evitarías la otra opción que podría hacer pasar a Ana, que es el "
     "jugador mano de tu pareja y del juego actual."},
    {"626lider", cod::ConclusionOtraHariaPasarCompanero, [] { LiderPareja = 3; }, 0,
     "Podrías colocar el 6/4, porque evitarías la otra opción que podría hacer pasar a Ana, que es el "
     "jugador mano de tu pareja."},
};

TEST(UltimasFichas, PrimerasRedaccionesYRamas) {
  for (const Caso& c : kCasos) {
    // The scene is set up again before every case, so one case's prepara does not feed the next.
    Mesa();
    c.prepara();
    EXPECT_EQ(Concluye(c.codigo, c.dado).toStdString(), c.texto) << c.nombre;
  }
}

// Each case at every die: the wording changes exactly at the code's bounds,
// and reads as a user would see it.
TEST(UltimasFichas, BandasYLectura) {
  // Six bounds split the die into seven wordings and two bounds into three. For example, with
  // tercios the text at die 33 differs from 32, and 34 reads like 33.
  const std::set<int> siete = {15, 30, 40, 55, 70, 85}, tercios = {33, 66};
  struct Bandas {
    const char* caso;
    std::set<int> limites;
  };
  const Bandas bandas[] = {
      {"618primeraCompanero", tercios},
      {"618ademasRival", tercios},
      {"621", tercios},
      {"620", tercios},
      {"623propiaLider", siete},
      {"623propia", siete},
      {"623companeroLider", siete},
      {"623companero", siete},
      {"625seguro", siete},
      {"625porFalta", siete},
      {"628blanca", {20, 40, 60, 80}},
      {"629blanca", {25, 50, 75}},
      {"626liderMano", tercios},
      {"626lider", tercios},
  };
  // Each entry's case is found by name in kCasos. ASSERT_NE stops the test on a name that matches
  // no case.
  for (const Bandas& b : bandas) {
    const Caso* caso = nullptr;
    for (const Caso& c : kCasos)
      if (std::string(c.nombre) == b.caso) caso = &c;
    ASSERT_NE(caso, nullptr) << b.caso;
    QString antes;
    // Every die from 0 to 99 starts from a fresh scene, so the only thing that changes between two
    // dies is the die.
    for (int dado = 0; dado <= 99; ++dado) {
      Mesa();
      caso->prepara();
      const QString t = Concluye(caso->codigo, dado);
      SCOPED_TRACE(std::string(b.caso) + " dado " + std::to_string(dado) + ": " + t.toStdString());
      // The text must differ from the previous die exactly at a listed bound and stay the same
      // everywhere else.
      if (dado > 0) EXPECT_EQ(t != antes, b.limites.count(dado) == 1);
      antes = t;
      // The reading checks: a closing period, no unfilled brace, no doubled blank, no blank before
      // a comma, no comma before the period, and a blank after every inner period or comma.
      EXPECT_TRUE(t.endsWith(u'.'));
      EXPECT_FALSE(t.contains(u'{') || t.contains(QStringLiteral("  ")) || t.contains(QStringLiteral(" ,")) ||
                   t.contains(QStringLiteral(",.")));
      for (qsizetype i = 0; i + 1 < t.size(); ++i)
        if (t[i] == u'.' || t[i] == u',') EXPECT_EQ(t[i + 1], u' ');
    }
  }
}

// A value that cannot be looked up drops the whole sentence.
TEST(UltimasFichas, SinFichaConocidaNoHayFrase) {
  Mesa();
  Criterio(crit::JugadorCortado, 3);
  // The partner's last tile is zeroed, so the 5/2 the sentence would name cannot be found, and the
  // sentence is expected to be empty.
  UltimaFichaConocida(3) = 0;
  EXPECT_EQ(Concluye(cod::ConclusionCortaUltimaFicha, 0), QString());
  Mesa();
  // Faces run 0 to 6, so free face 9 matches no tile and this code also writes nothing.
  Criterio(crit::CaraLibreEntrada, 9);
  EXPECT_EQ(Concluye(cod::ConclusionEntradaCompaneroSegura, 0), QString());
}

}  // namespace
