// The option comments on last tiles and double keys: who holds or wins with
// the key, who may lay a last tile and why, a last tile's suit covered or
// left open, and the next seat's tile that would let the partner out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "candidata.h"
#include "criterios.h"

namespace {

using prueba::CandidataEstudiada;
using prueba::Criterio;
using prueba::Opcion;

QString U(const char* s) { return QString::fromUtf8(s); }
vb::Integer Ficha(int a, int b) { return HallaIndiceFicha(static_cast<vb::Integer>(a), static_cast<vb::Integer>(b)); }

// What a body writes, read as the user reads it: one sentence or more, each
// closed, no hole, no doubled blank after the frame's own.
void LeeCuerpo(const QString& t) {
  const std::string s = t.toStdString();
  // Each body opens with one blank that sets it apart from the text before it. ASSERT here leaves
  // only LeeCuerpo, and the caller's loop goes on with the next body.
  ASSERT_TRUE(t.startsWith(QStringLiteral(" "))) << s;
  QString cuerpo = t.mid(1);
  // The closing estimate sets its two sides apart with two blanks of its own.
  cuerpo.replace(QStringLiteral("  Ellos:"), QStringLiteral(" Ellos:"));
  ASSERT_FALSE(cuerpo.isEmpty()) << s;
  // After the blank the body must start a sentence, so its first letter is upper case.
  EXPECT_TRUE(cuerpo[0].isUpper()) << s;
  EXPECT_TRUE(cuerpo.endsWith(u'.')) << s;
  EXPECT_FALSE(cuerpo.contains(u'{') || cuerpo.contains(u'}')) << s;
  // Checked after the estimate's two blanks were folded, so any doubled blank left is a hole in
  // the wording.
  EXPECT_FALSE(cuerpo.contains(QStringLiteral("  "))) << s;
  EXPECT_FALSE(cuerpo.contains(QStringLiteral(" .")) || cuerpo.contains(QStringLiteral(" ,"))) << s;
  EXPECT_FALSE(cuerpo.contains(QStringLiteral("..")) || cuerpo.contains(QStringLiteral(".,"))) << s;
}

TEST(UltimasYLlaves, DobleQueGuardaLasPuntasDelCompanero) {
  // The candidate's last two arguments become the ends written in the text, as the 2/3 in the
  // Llave test shows. Here all three are 2, so the double leaves both ends on twos.
  CandidataEstudiada(2, 2, 2);
  EXPECT_EQ(Opcion(cod::OpcionDobleParaUltimaCompanero),
            U(" Esta doble dejaría igual los dos palos de la cadena, que coinciden con los palos de la última "
              "ficha de tu compañero y ganaría la mano."));
}

// h is the seat that holds the key, 0 for none. In cierra, gana and incierto, -1 sets the
// criterion and 0 clears it, as the cases below show.
struct CasoLlave {
  const char* nombre;
  int h, cierra, gana, ficha, incierto;
  std::vector<int> posibles;  // seats that may hold the winning tile
  const char* final;          // what follows the opening
};

class Llave : public ::testing::TestWithParam<CasoLlave> {};

TEST_P(Llave, PoseedorOGanador) {
  const CasoLlave& c = GetParam();
  CandidataEstudiada(4, 2, 3);
  // These points appear in the closing estimate as "Nosotros: 20  Ellos: 30" whenever the key
  // closes the hand.
  PuntosPareja(1) = 20;
  PuntosPareja(2) = 30;
  Criterio(crit::JugadorLlave, c.h);
  Criterio(crit::LlaveCierraMano, c.cierra);
  Criterio(crit::HayGanadorLlave, c.gana);
  Criterio(crit::FichaGanadoraLlave, c.ficha);
  Criterio(crit::GanadorInciertoLlave, c.incierto);
  // Knowledge 2 marks the seats that may hold the winning tile. In gana_uno_de_los_posibles, seats
  // {4, 2} come out as "Íñigo o José", in seat order and not in list order.
  for (int p : c.posibles) Conocimiento(p, c.ficha) = 2;
  EXPECT_EQ(Opcion(cod::OpcionLlaveDoble),
            U(" Vas a dar la entrada a una llave doble (2/3) que cierra por los dos lados") + U(c.final));
}

// The case names become the test names. Each case gives only the text that follows the shared
// opening about the 2/3 key.
INSTANTIATE_TEST_SUITE_P(
    Casos, Llave,
    ::testing::Values(
        CasoLlave{"la_tienes_tu",
                  1,
                  -1,
                  0,
                  0,
                  0,
                  {},
                  ", y la tienes tú también. Puntos estimados para el cierre -> Nosotros: 20  Ellos: 30."},
        CasoLlave{"la_tiene_el_companero",
                  3,
                  -1,
                  0,
                  0,
                  0,
                  {},
                  ", y la tiene tu compañero. Puntos estimados para el cierre -> Nosotros: 20  Ellos: 30."},
        CasoLlave{"la_tiene_el_siguiente",
                  2,
                  -1,
                  0,
                  0,
                  0,
                  {},
                  ", y la tiene Íñigo. Puntos estimados para el cierre -> Nosotros: 20  Ellos: 30."},
        CasoLlave{"la_tiene_el_otro_rival",
                  4,
                  -1,
                  0,
                  0,
                  0,
                  {},
                  ", y la tiene José. Puntos estimados para el cierre -> Nosotros: 20  Ellos: 30."},
        CasoLlave{"sin_poseedor", 0, -1, 0, 0, 0, {}, ". Puntos estimados para el cierre -> Nosotros: 20  Ellos: 30."},
        CasoLlave{
            "ganas_tu_con_la_llave", 1, 0, -1, Ficha(2, 3), 0, {}, ", y vas a ganar tú la mano colocando esa llave."},
        CasoLlave{"gana_el_companero_con_un_doble",
                  3,
                  0,
                  -1,
                  Ficha(5, 5),
                  0,
                  {},
                  ", y la mano la va a ganar tu compañero con el 5/5."},
        CasoLlave{"gana_el_otro_rival", 4, 0, -1, Ficha(2, 6), 0, {}, ", y va a ganar la mano José con el 6/2."},
        CasoLlave{"gana_uno_de_los_posibles",
                  0,
                  0,
                  -1,
                  Ficha(2, 3),
                  -1,
                  {4, 2},
                  ", y va a ganar la mano Íñigo o José colocando esa llave."},
        CasoLlave{"ganador_sin_nombre", 0, 0, -1, Ficha(2, 3), 0, {}, " colocando esa llave."},
        CasoLlave{"ni_cierre_ni_ganador", 0, 0, 0, 0, 0, {}, "."}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The fields are the seat that may enter, the face B, the reason (TipoEntrada), the count of
// possible tiles, and its known last tile (0 if not known).
struct CasoEntrada {
  int s, b, motivo, posibles;
  vb::Integer ultima;
  const char* texto;
};

TEST(UltimasYLlaves, EntradaDeUltimaFichaPorMotivo) {
  // Reason 0, or a reason without a known last tile, writes no "porque" clause. Reason 1 explains
  // one suit open at both ends, and a double such as 0/0 turns "uno de los dos palos" into "el
  // palo". Reason 2 explains both faces, and reason 4 the possible tiles.
  const CasoEntrada casos[] = {
      {2, 0, 0, 0, 0, " Si la juegas, permitirías que Íñigo colocara su última ficha."},
      {3, 1, 3, 0, 0, " Das la posibilidad de que tu compañero coloque su última ficha."},
      {2, 2, 1, 0, Ficha(2, 5),
       " Abriendo doses, permitirías que Íñigo colocara su última ficha, porque dejarías abierto el palo de doses "
       "en ambos lados de la cadena, que es uno de los dos palos de la ficha que le queda y con la que ganaría esta "
       "mano."},
      {2, 0, 1, 0, Ficha(0, 0),
       " Si la juegas, permitirías que Íñigo colocara su última ficha, porque dejarías abierto el palo de blancas "
       "en ambos lados de la cadena, que es el palo de la ficha que le queda y con la que ganaría esta mano."},
      {3, 1, 2, 0, Ficha(1, 3),
       " Das la posibilidad de que tu compañero coloque su última ficha, porque dejarías en los dos extremos de la "
       "cadena los dos palos de la ficha que le queda y con la que ganaría esta mano."},
      {4, 0, 4, 2, 0,
       " Si la juegas, permitirías que José colocara su última ficha, porque las dos posibles fichas entre las que "
       "podría estar, entrarían con el palo que pones de cara."},
  };
  for (const CasoEntrada& c : casos) {
    CandidataEstudiada(4, c.b, 3);
    Criterio(crit::JugadorEntrada, c.s);
    Criterio(crit::TipoEntrada, c.motivo);
    Criterio(crit::FichasPosiblesEntrada, c.posibles);
    UltimaFichaConocida(c.s) = c.ultima;
    EXPECT_EQ(Opcion(cod::OpcionEntradaUltimaFicha), U(c.texto));
  }
  // The last band names the count twice.
  CandidataEstudiada(4, 6, 3);
  Criterio(crit::JugadorEntrada, 4);
  Criterio(crit::TipoEntrada, 4);
  Criterio(crit::FichasPosiblesEntrada, 3);
  EXPECT_EQ(Opcion(cod::OpcionEntradaUltimaFicha).count(QStringLiteral(" tres ")), 2);
}

TEST(UltimasYLlaves, UltimaFichaTapadaODejadaAbierta) {
  // Face 0 on the candidate 4/0 covers the suit of Íñigo's last tile, so the sentence says it is
  // stopped.
  CandidataEstudiada(4, 0, 3);
  Criterio(crit::JugadorCortado, 2);
  EXPECT_EQ(Opcion(cod::OpcionCortaUltimaFicha), U(" Con esta ficha taparías la entrada de la última ficha de Íñigo."));
  // The double 0/0 opens with "Si te doblas a blancas" and leaves the partner's last tile an entry
  // on this side.
  CandidataEstudiada(0, 0, 3);
  Criterio(crit::JugadorCortado, 3);
  EXPECT_EQ(Opcion(cod::OpcionCortaUltimaFicha),
            U(" Si te doblas a blancas, tu compañero podría jugar por este lado su última ficha."));
  // A double names its own suit, the one it leaves open.
  CandidataEstudiada(5, 5, 3);
  Criterio(crit::JugadorCortado, 4);
  const QString t = Opcion(cod::OpcionCortaUltimaFicha);
  EXPECT_TRUE(t.contains(QStringLiteral("cincos")) && t.contains(QStringLiteral("José"))) << t.toStdString();
}

TEST(UltimasYLlaves, EntradaDelCompaneroPorElSiguiente) {
  struct Caso {
    int b, f;
    const char *primera, *segunda;
  };
  // The next seat's tile keeps B first; the partner's tile goes high face first.
  for (const Caso& c : {Caso{2, 5, "2/5", "5/1"}, Caso{5, 1, "5/1", "5/1"}}) {
    CandidataEstudiada(4, c.b, 3);
    Criterio(crit::CaraLibreEntrada, c.b);
    Criterio(crit::CaraUltimaCompanero, c.f);
    UltimaFichaConocida(3) = Ficha(1, 5);
    // The possible code hedges with "tuviera" and "podría". The certain one states that the next
    // seat holds the tile.
    EXPECT_EQ(Opcion(cod::OpcionEntradaCompaneroPosible),
              U(" Si el jugador siguiente tuviera el ") + U(c.primera) +
                  U(", podría darle la victoria a tu compañero, que ganaría con el ") + U(c.segunda) + U("."));
    EXPECT_EQ(Opcion(cod::OpcionEntradaCompaneroSegura),
              U(" El jugador siguiente tiene el ") + U(c.primera) +
                  U(" y, si lo jugara, podría darle la victoria a tu compañero, que ganaría la mano con el ") +
                  U(c.segunda) + U("."));
  }
}

// Every body over every face band, the die on both sides of each bound, each
// seat and each reason.
TEST(UltimasYLlaves, Barrido) {
  for (int b = 0; b <= 6; ++b) {
    // A double of every face, so the double body is read for suits 0 to 6.
    CandidataEstudiada(b, b, b);
    LeeCuerpo(Opcion(cod::OpcionDobleParaUltimaCompanero));
    for (int doble = 0; doble <= 1; ++doble)
      for (int s = 2; s <= 4; ++s) {
        // A stays b for a double. Otherwise (b + 3) % 7 gives a face that is never b, for example
        // 4 for b 1 and 2 for b 6.
        CandidataEstudiada(doble ? b : (b + 3) % 7, b, 3);
        Criterio(crit::JugadorCortado, s);
        LeeCuerpo(Opcion(cod::OpcionCortaUltimaFicha));
      }
    for (int v = 0; v <= 6; ++v) {
      if (v == b) continue;
      for (int h = 0; h <= 4; ++h)
        for (int cierra = 0; cierra <= 1; ++cierra)
          for (int ficha : {static_cast<int>(Ficha(b, v)), static_cast<int>(Ficha(v, v))}) {
            // (b + 1) % 7 is never b, so the candidate is mixed, and the key is b/v with v running
            // over every other face.
            CandidataEstudiada((b + 1) % 7, b, v);
            Criterio(crit::JugadorLlave, h);
            Criterio(crit::LlaveCierraMano, cierra ? -1 : 0);
            Criterio(crit::HayGanadorLlave, cierra ? 0 : -1);
            Criterio(crit::FichaGanadoraLlave, ficha);
            // The uncertain winner is set only when no seat holds the key, and seats 2 and 4 are
            // then the possible holders of the winning tile.
            Criterio(crit::GanadorInciertoLlave, h == 0 ? -1 : 0);
            Conocimiento(2, ficha) = Conocimiento(4, ficha) = 2;
            LeeCuerpo(Opcion(cod::OpcionLlaveDoble));
          }
    }
    for (int s = 2; s <= 4; ++s)
      for (int motivo = 0; motivo <= 4; ++motivo)
        for (vb::Integer ultima : {Ficha(b, 3), Ficha(b, b), vb::Integer{0}}) {
          CandidataEstudiada((b + 2) % 7, b, 3);
          Criterio(crit::JugadorEntrada, s);
          Criterio(crit::TipoEntrada, motivo);
          Criterio(crit::FichasPosiblesEntrada, 2);
          UltimaFichaConocida(s) = ultima;
          LeeCuerpo(Opcion(cod::OpcionEntradaUltimaFicha));
        }
    for (int f = 0; f <= 6; ++f)
      for (int dado : {0, 24, 25, 49, 50, 74, 75, 99}) {
        CandidataEstudiada((b + 2) % 7, b, 3);
        DadoMano = static_cast<vb::Integer>(dado);
        Criterio(crit::CaraLibreEntrada, b);
        Criterio(crit::CaraUltimaCompanero, f);
        // The partner's last tile is f/6. At f 6 it is the double 6/6.
        UltimaFichaConocida(3) = Ficha(f, 6);
        LeeCuerpo(Opcion(cod::OpcionEntradaCompaneroPosible));
        LeeCuerpo(Opcion(cod::OpcionEntradaCompaneroSegura));
      }
  }
}

}  // namespace
