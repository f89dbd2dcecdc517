// The advice on the opening lead: the computer player chooses the tile for a
// seat played by hand and the tutor explains it, a title and one paragraph.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogo_salida.h"
#include "decision.h"
#include "hooks.h"
#include "mesa_tutor.h"
#include "player_hooks.h"
#include "reasoning.h"
#include "redacta_salida.h"
#include "texto_analisis.h"

// Failures show the text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Cara = std::pair<int, int>;

// Builds a QString from a UTF-8 literal, for expected paragraphs with accented letters.
QString U(const char* s) { return QString::fromUtf8(s); }

// The title, with its CRLF line ends, that every lead analysis writes before its paragraph.
const QString kTitulo = U("\r\n       ANÁLISIS DE LA SALIDA\r\n       =====================\r\n");

// What the writer appended after its title; the title must stand first.
QString Parrafo() {
  // The check fails visibly when the title is missing, but the rest is still returned.
  EXPECT_TRUE(TextoAnalisis.startsWith(kTitulo)) << TextoAnalisis.toStdString();
  return TextoAnalisis.mid(kTitulo.size());
}

// Seat 1, played by hand, opens hand 2 holding Fichas: the computer player
// chooses the lead and its code goes through the tutor's dispatcher.
class Salida : public ::testing::Test {
 protected:
  // The hook records every code the computer player sends, then passes it on to the tutor's
  // writer, so a test sees both the codes and the text.
  void SetUp() override {
    prueba::PreparaTutor();
    ReiniciaHooks();
    ReiniciaHooksJugador();
    ReiniciaPasosJugador();
    HooksJugador.RedactaAnalisis = [this](vb::Integer c, vb::Integer a, vb::Integer b, vb::Integer d, vb::Integer e) {
      codigos.push_back(c);
      RedactaAnalisis(c, a, b, d, e);
    };
  }
  // The hooks, the player steps and the state are all reset, because each test replaces the
  // writer's hook.
  void TearDown() override {
    ReiniciaHooks();
    ReiniciaHooksJugador();
    ReiniciaPasosJugador();
    ReiniciaEstado();
  }

  // The paragraph written for the lead of Fichas with the die Dado.
  QString Abre(const std::vector<Cara>& Fichas, int Dado, int Caracter = 2) {
    // The code list and the text are cleared first, so each call reports only its own lead.
    codigos.clear();
    VaciaTextoAnalisis();
    NumeroJugadores = 4;
    // All four seats are active with the same level and character and seven tiles, and every hand
    // slot is first filled with 9.
    for (int p = 1; p <= 4; ++p) {
      EstadoDelJugador(p) = 1;
      NivelDelJuego(p) = 50;
      CaracterDelJugador(p) = 2;
      FichasEnMano(p) = HuecosMano(p) = 7;
      for (int h = 1; h <= kHuecosPorMano; ++h)
        for (int k = 1; k <= 3; ++k) Manos(p, h, k) = 9;
    }
    // Only seat 1's character varies; in the pins, 1 and 3 lead to the cautious (904) and
    // aggressive (903) codes.
    CaracterDelJugador(1) = static_cast<vb::Integer>(Caracter);
    int h = 0;
    for (const auto& [a, b] : Fichas) {
      ++h;
      Manos(1, h, 1) = static_cast<vb::Integer>(a);
      Manos(1, h, 2) = static_cast<vb::Integer>(b);
      // The third field of each of seat 1's slots is 0, and the slots after the hand's tiles keep
      // their 9.
      Manos(1, h, 3) = 0;
    }
    // The tile count is the number of tiles given, which can be eight, as in the 906 test.
    HuecosMano(1) = FichasEnMano(1) = static_cast<vb::Integer>(h);
    CreaListasJugadas(kMargenJugadas);
    ManoEnCurso = vb::True;
    // Hand 2 rather than the first hand of the match, which has its own fixed wording
    // (SalidaObligada).
    NumeroMano = 2;
    JugadorSalida = 1;
    JugadorEnTurno = 1;
    NumeroJugada = 1;
    ExtremosCarro(1) = ExtremosCarro(2) = 9;
    // The ends and the chosen move start at 9; AnalizaJugada fills the move with its choice.
    MovimientoElegido.A = MovimientoElegido.B = MovimientoElegido.Lado = 9;
    DadoMano = static_cast<vb::Integer>(Dado);
    // The computer player chooses the lead, and its code reaches the tutor through the hook set up
    // in SetUp.
    AnalizaJugada();
    // A lead writes exactly one code.
    EXPECT_EQ(codigos.size(), 1u);
    return Parrafo();
  }

  // The codes passed through the hook, in order, since the last Abre.
  std::vector<vb::Integer> codigos;
};

// The dice at both ends of each band of the code in the common table.
std::vector<std::pair<int, int>> BandasDe(int Codigo) {
  // Each entry of the code in the common table closes a band at its `hasta` minus 1, and the next
  // band starts at that `hasta`; for example, entries with hasta 33, 66 and 100 give (0, 32), (33,
  // 65) and (66, 99).
  std::vector<std::pair<int, int>> bandas;
  // The first band of every code starts at die 0, because `desde` moves only on the code's own
  // entries.
  int desde = 0;
  for (const redaccion::Redaccion& r : CatalogoSalida()) {
    if (r.codigo != Codigo) continue;
    bandas.emplace_back(desde, r.hasta - 1);
    desde = r.hasta;
  }
  return bandas;
}

// A hand that leads to one code: the seat's character, the code the player must send, the tile it
// must lead, and how each band's paragraph opens.
struct Pin {
  std::string nombre;
  std::vector<Cara> fichas;
  int caracter;
  int codigo;
  Cara salida;
  std::vector<const char*> inicios;  // how each band's paragraph opens, placeholders filled
};

// Every code, from a hand that leads to it, at both sides of each bound of its
// bands: each band opens as it must and keeps one wording throughout.
TEST_F(Salida, EveryCodeOpensEachBandAsItMustOnBothSidesOfEveryBound) {
  // One pin for each situation; 912 appears twice, with the second double accompanied and then
  // alone.
  const std::vector<Pin> pins = {
      {"one double alone", {{6, 6}, {0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {4, 5}}, 2, 901, {0, 1},
       {"Tienes una sola doble (6/6)", "Sal con la ficha mixta de tus palos más fuertes (0/1)",
        "Deberías salir con la ficha mixta de tus palos más fuertes (0/1)"}},
      {"one double, three of its suit", {{4, 4}, {4, 1}, {4, 2}, {0, 1}, {0, 2}, {3, 5}, {3, 6}}, 2, 902, {4, 4},
       {"Tienes una sola ficha doble (4/4), acompañada de 2 fichas más de ese palo.",
        "Tienes una sola doble (4/4), que está acompañada de 2 fichas más de ese mismo palo.",
        "Con una sola doble (4/4) acompañada de 2 fichas más de ese palo,"}},
      {"long suit, a void, aggressive", {{6, 6}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {0, 1}, {1, 2}}, 3, 903, {6, 1},
       {"Tienes una ficha doble (6/6) acompañada de 4 fichas de ese palo. Estás a fallo de cuatros y cincos. Una "
        "salida agresiva",
        "Tienes una ficha doble (6/6), que está acompañada de 4 fichas de ese mismo palo, pero estás a fallo de "
        "cuatros y cincos. La opción más agresiva",
        "Con una ficha doble (6/6) acompañada de 4 fichas de ese palo y estando a fallo de cuatros y cincos, una "
        "jugada agresiva"}},
      {"long suit, a void, cautious", {{6, 6}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {0, 1}, {1, 2}}, 1, 904, {6, 6},
       {"Tienes una ficha doble (6/6) acompañada de 4 fichas de ese palo. Estás a fallo de cuatros y cincos. Una "
        "salida conservadora",
        "Tienes una ficha doble (6/6), que está acompañada de 4 fichas de ese mismo palo, pero estás a fallo de "
        "cuatros y cincos. La opción menos arriesgada",
        "Con una ficha doble (6/6) acompañada de 4 fichas de ese palo y estando a fallo de cuatros y cincos, una "
        "jugada conservadora"}},
      {"long suit, all suits held", {{3, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 4}, {5, 6}, {0, 5}}, 2, 905, {3, 3},
       {"Sólo tienes una doble (3/3)", "Tienes una ficha doble (3/3)", "Sólo tienes una ficha doble (3/3)"}},
      {"long suit, strong second suit", {{3, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 4}, {0, 5}, {0, 6}}, 2, 906, {3, 0},
       {"Tienes una ficha doble (3/3)", "Tienes una ficha doble (3/3)", "Tienes una doble (3/3)"}},
      {"two doubles, the first alone", {{6, 6}, {5, 5}, {0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}}, 2, 907, {0, 1},
       {"Habiendo cogido 2 dobles (", "Con 2 fichas dobles (", "Tienes 2 fichas dobles ("}},
      {"the first long, the second accompanied", {{6, 6}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {2, 2}, {0, 1}}, 2, 908,
       {2, 2},
       {"Tienes 2 dobles (6/6 y 2/2) y una de ellas (6/6) está acompañada de 4 fichas",
        "Has cogido 2 dobles (6/6 y 2/2) y una (6/6) está acompañada de 4 fichas",
        "Tienes 2 fichas dobles (6/6 y 2/2) y una de ellas (6/6) está acompañada de 4 fichas"}},
      {"the first long, the second alone", {{6, 6}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {5, 5}, {0, 1}}, 2, 909, {6, 1},
       {"Tienes 2 dobles (6/6 y 5/5). Una de ellas (6/6) está acompañada de 4 fichas de su palo, pero la segunda "
        "no está acompañada.",
        "Has cogido 2 dobles (6/6 y 5/5). Una (6/6) está acompañada de 4 fichas de su palo, pero la segunda no "
        "tiene compañía.",
        "Tienes 2 fichas dobles (6/6 y 5/5). Una de ellas (6/6) está acompañada de 4 fichas de ese palo, pero la "
        "segunda no está acompañada."}},
      {"the first long, its mixed tile alone", {{6, 6}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {5, 5}, {4, 4}}, 2, 910,
       {6, 6},
       {"Tienes 3 dobles (6/6, 5/5 y 4/4). Una de ellas (6/6) está acompañada de 4 fichas de su palo, pero "
        "ninguna otra está acompañada.",
        "Has cogido 3 dobles (6/6, 5/5 y 4/4). Una (6/6)", "Tienes 3 fichas dobles (6/6, 5/5 y 4/4). Una de ellas"}},
      {"two doubles as long", {{2, 2}, {2, 0}, {2, 1}, {5, 5}, {5, 0}, {5, 1}, {3, 4}}, 2, 911, {5, 5},
       {"Tienes 2 dobles (", "Tienes 2 fichas dobles (", "Tienes 2 fichas dobles ("}},
      {"two doubles, the second accompanied", {{5, 5}, {5, 0}, {5, 1}, {2, 2}, {2, 0}, {3, 4}, {3, 6}}, 2, 912,
       {5, 5},
       {"Tienes 2 fichas dobles (5/5 y 2/2), y las dos están acompañadas por otras fichas de su palo.",
        "Tienes 2 dobles (5/5 y 2/2) y las dos están acompañadas", "Con 2 fichas dobles (5/5 y 2/2), si las dos"}},
      {"two doubles, the second alone", {{5, 5}, {5, 0}, {5, 1}, {2, 2}, {0, 3}, {3, 4}, {3, 6}}, 2, 912, {5, 5},
       {"Tienes 2 fichas dobles (5/5 y 2/2), pero sólo una está acompañada de otras fichas de su palo (5/5).",
        "Tienes 2 dobles (5/5 y 2/2), pero sólo una de ellas", "Si de las 2 fichas dobles que tienes (5/5 y 2/2)"}},
      {"all seven doubles", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 2, 913, {6, 6},
       {"Habiendo cogido los siete dobles (efectivamente,", "Habiendo cogido los siete dobles que hay en el dominó"}},
      {"no double", {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {4, 5}, {4, 6}, {3, 5}}, 2, 914, {0, 3},
       {"Al no haber cogido ninguna ficha doble", "No tienes ninguna ficha doble", "Como no has cogido ninguna"}},
  };
  // The codes reached, so the last check can show that every lead code has a pin.
  std::set<int> vistos;
  for (const Pin& p : pins) {
    const auto bandas = BandasDe(p.codigo);
    // A pin lists one opening per band of its code.
    ASSERT_EQ(bandas.size(), p.inicios.size()) << p.nombre;
    std::set<QString> distintos;
    for (std::size_t b = 0; b < bandas.size(); ++b) {
      QString anterior;
      // Both ends of a band must give the same paragraph, so a bound that is off by one shows up
      // here.
      for (int dado : {bandas[b].first, bandas[b].second}) {
        SCOPED_TRACE(testing::Message() << p.nombre << ", die " << dado);
        const QString t = Abre(p.fichas, dado, p.caracter);
        ASSERT_EQ(codigos.size(), 1u);
        EXPECT_EQ(codigos[0], p.codigo);
        // The lead is compared as the number A*10+B, so the order of the faces matters: 0/1 is not
        // 1/0.
        EXPECT_EQ(MovimientoElegido.A * 10 + MovimientoElegido.B, p.salida.first * 10 + p.salida.second);
        EXPECT_TRUE(t.startsWith(U(p.inicios[b]))) << t.toStdString();
        EXPECT_TRUE(t.endsWith('.')) << t.toStdString();
        if (!anterior.isEmpty()) {
          EXPECT_EQ(t, anterior);
        }
        anterior = t;
      }
      // The paragraph of each band is kept, to check that no two bands share one.
      distintos.insert(anterior);
    }
    EXPECT_EQ(distintos.size(), bandas.size()) << p.nombre << ": each band its own wording";
    vistos.insert(p.codigo);
  }
  // Every code from SalidaDobleUnicoSolo to SalidaSinDobles has at least one pin.
  for (int c = cod::SalidaDobleUnicoSolo; c <= cod::SalidaSinDobles; ++c) EXPECT_TRUE(vistos.count(c)) << c;
}

// Whole paragraphs where a placeholder changes its words.
TEST_F(Salida, WholeParagraphsOfTheCasesThatChangeTheirWords) {
  struct Caso {
    std::string nombre;
    std::vector<Cara> fichas;
    int dado;
    const char* parrafo;
  };
  const std::vector<Caso> casos = {
      {"one companion", {{4, 4}, {4, 1}, {0, 1}, {0, 2}, {3, 5}, {3, 6}, {2, 5}}, 0,
       "Tienes una sola ficha doble (4/4), acompañada de otra ficha de ese palo. La mejor opción es salir con la "
       "doble."},
      {"three companions", {{4, 4}, {4, 1}, {4, 2}, {4, 3}, {0, 2}, {3, 5}, {3, 6}}, 66,
       "Con una sola doble (4/4) acompañada de 3 fichas más de ese palo, debes jugar la doble."},
      {"the blank double, long, its mixed tile alone", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {5, 5}, {6, 6}}, 0,
       "Tienes 3 dobles (0/0, 6/6 y 5/5). Una de ellas (0/0) está acompañada de 4 fichas de su palo, pero ninguna "
       "otra está acompañada. Con tantas fichas, los contrarios no podrán ahorcarte la blanca doble, y la mejor "
       "salida sería la ficha mixta mejor acompañada del palo largo. Pero ninguna mixta de blancas está "
       "acompañada: salir con una de ellas sería salir a un fallo, así que debes jugar la doble del palo largo "
       "(0/0)."},
      {"two doubles as long", {{2, 2}, {2, 0}, {2, 1}, {5, 5}, {5, 0}, {5, 1}, {3, 4}}, 33,
       "Tienes 2 fichas dobles (5/5 y 2/2) y las dos están acompañadas por el mismo número de fichas de su palo "
       "(2 cada una). Lo mejor es salir con la doble del palo más alto, que es la de más puntos (5/5)."},
      {"all seven doubles, die 49", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 49,
       "Habiendo cogido los siete dobles (efectivamente, esto puede ocurrir), tendrás que irlos colocando poco a "
       "poco durante la mano, empezando por la ficha de más puntos (6/6)."},
      {"all seven doubles, die 50", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 50,
       "Habiendo cogido los siete dobles que hay en el dominó, deberás colocarlos poco a poco a lo largo de la "
       "mano, empezando por la ficha que más puntos tiene (6/6)."},
      {"no double", {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {4, 5}, {4, 6}, {3, 5}}, 32,
       "Al no haber cogido ninguna ficha doble en el reparto, debes salir con la ficha mixta que une tus dos palos "
       "más fuertes (0/3) y abrir el juego a ellos."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Compared as std::string, so a failure prints both paragraphs in full.
    EXPECT_EQ(Abre(c.fichas, c.dado).toStdString(), std::string(c.parrafo));
  }
}

// With a long hand the seat may lack the tile of the double's suit and its
// second suit: the paragraph then says what goes out instead.
TEST_F(Salida, Code906NeverCallsAnotherTileThatOfTheTwoStrongestSuits) {
  // The player leads 3/1: the seat holds no 3/4.
  EXPECT_EQ(Abre({{3, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 6}, {4, 5}, {4, 0}, {4, 1}}, 0),
            U("Tienes una ficha doble (3/3), acompañada de 4 fichas de ese palo. No estás a fallo de ningún palo y de "
              "tu segundo palo fuerte tienes 3 fichas, pero te falta la ficha mixta que lo une a tus treses. Por eso, "
              "la mejor salida puede ser la ficha mixta de treses con el mejor palo del que la tienes (3/1)."));
  // A hand of eight tiles; the player leads 3/1 because it lacks 3/4, the tile that joins the
  // double's suit to the second suit.
  EXPECT_EQ(codigos, std::vector<vb::Integer>{cod::SalidaDobleUnicoLargoSegundoPalo});
  // The same tile in every band, and none calls it the tile of both suits.
  for (int dado : {33, 66}) {
    // The same hand with dice in the second and third bands.
    const QString t = Abre({{3, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 6}, {4, 5}, {4, 0}, {4, 1}}, dado);
    EXPECT_TRUE(t.endsWith(U("con el mejor palo del que la tienes (3/1)."))) << t.toStdString();
    EXPECT_FALSE(t.contains(U("dos palos más fuertes"))) << t.toStdString();
  }
  // The tile of both suits, held: the common wording.
  EXPECT_TRUE(Abre({{3, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 4}, {0, 5}, {0, 6}}, 99)
                  .endsWith(U("la ficha mixta que une tus dos palos más fuertes (3/0).")));

  // The double itself goes out (the seat holds no other tile to lead its suit with).
  prueba::PreparaTutor();
  // The state is set by hand, without the player, for the case where the double itself goes out:
  // one double, of threes.
  DoblesEnMano(1) = 1;
  OrdenPalosSalida(1) = 3;
  const std::array<int, 7> orden = {5, 4, 3, 0, 1, 2, 6};
  for (int k = 1; k <= 7; ++k) OrdenPalos(k) = static_cast<vb::Integer>(orden[k - 1]);
  const std::array<int, 7> largo = {1, 1, 1, 5, 3, 6, 1};
  // Threes count 5, the double once plus its 4 companions, and fours count 3, the "3 fichas" of
  // the second strong suit.
  for (int s = 0; s <= 6; ++s) FichasPorPalo(1, s) = static_cast<vb::Integer>(largo[s]);
  // The chosen lead is the double 3/3.
  MovimientoElegido.A = MovimientoElegido.B = 3;
  const std::vector<std::pair<int, const char*>> conDoble = {
      {32, "Tienes una ficha doble (3/3), acompañada de 4 fichas de ese palo. No estás a fallo de ningún palo y de "
           "tu segundo palo fuerte tienes 3 fichas, pero no tienes la ficha mixta que lo une a tus treses, así que "
           "la mejor salida es la propia doble (3/3)."},
      {65, "Tienes una ficha doble (3/3), que está acompañada de 4 fichas de ese mismo palo; no tienes fallo en "
           "ningún palo y de tu segundo palo fuerte tienes 3 fichas. Como no tienes la ficha mixta que une ese palo "
           "con tus treses, sal con la propia doble (3/3)."},
      {66, "Tienes una doble (3/3) acompañada de 4 fichas de ese palo, no te falta ningún palo y tienes 3 fichas de "
           "tu segundo palo fuerte. Te falta la ficha mixta que une esos dos palos, así que lo mejor es salir con la "
           "propia doble (3/3)."},
  };
  for (const auto& [dado, parrafo] : conDoble) {
    VaciaTextoAnalisis();
    DadoMano = static_cast<vb::Integer>(dado);
    // The writer is called directly with the code, so no hook or player choice is involved.
    RedactaAnalisis(cod::SalidaDobleUnicoLargoSegundoPalo, 0, 0, 0, 0);
    EXPECT_EQ(Parrafo(), U(parrafo));
  }
}

// The placeholders built from the doubles held, the companions and the voids.
TEST(ValoresSalida, ListsJoinersAndAgreementForEveryCountOfDoubles) {
  struct Caso {
    std::vector<int> dobles;  // suits of the doubles held, best-ranked first
    std::array<int, 7> largo;
    const char* lista;
    const char* segunda;
    const char* empatadas;
    const char* acompanadas;
  };
  const std::vector<Caso> casos = {
      {{5, 3}, {1, 1, 1, 3, 1, 3, 1}, " (5/5 y 3/3)", "la segunda no", "las dos", "las dos están acompañadas"},
      {{5, 3, 1}, {1, 1, 1, 3, 1, 3, 1}, " (5/5, 3/3 y 1/1)", "ninguna otra", "dos de ellas",
       "dos de ellas están acompañadas"},
      {{5, 3, 1}, {1, 1, 1, 1, 1, 3, 1}, " (5/5, 3/3 y 1/1)", "ninguna otra", "", "sólo una está acompañada"},
      {{6, 0, 2, 4}, {3, 1, 3, 1, 2, 1, 3}, " (6/6, 0/0, 2/2 y 4/4)", "ninguna otra", "tres de ellas",
       "las cuatro están acompañadas"},
      {{0, 1, 2, 3, 4}, {2, 2, 2, 2, 2, 1, 1}, " (0/0, 1/1, 2/2, 3/3 y 4/4)", "ninguna otra", "las cinco",
       "las cinco están acompañadas"},
      {{6, 5, 4, 3, 2, 1}, {1, 2, 2, 2, 2, 2, 1}, " (6/6, 5/5, 4/4, 3/3, 2/2 y 1/1)", "ninguna otra", "",
       "cinco de ellas están acompañadas"},
      {{6, 5, 4, 3, 2, 1}, {1, 1, 1, 1, 1, 1, 1}, " (6/6, 5/5, 4/4, 3/3, 2/2 y 1/1)", "ninguna otra", "las seis",
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    prueba::PreparaTutor();
    // The doubles are given to OrdenPalosSalida in order of rank, starting at index 1.
    DoblesEnMano(1) = static_cast<vb::Integer>(c.dobles.size());
    for (std::size_t k = 0; k < c.dobles.size(); ++k)
      OrdenPalosSalida(static_cast<int>(k) + 1) = static_cast<vb::Integer>(c.dobles[k]);
    for (int s = 0; s <= 6; ++s) FichasPorPalo(1, s) = static_cast<vb::Integer>(c.largo[s]);
    const redaccion::Valores v = ValoresSalida();
    // A missing key reads as an empty string, so an empty expectation accepts a key that is absent
    // or empty.
    const auto valor = [&v](const char* k) { return v.count(k) ? v.at(k).toStdString() : std::string(); };
    // The number of doubles is written as a digit, as in "Tienes 2 dobles".
    EXPECT_EQ(valor("NumeroDobles"), std::to_string(c.dobles.size()));
    EXPECT_EQ(valor("ListaDobles"), std::string(c.lista));
    EXPECT_EQ(valor("SegundaNo"), std::string(c.segunda));
    // The tie is read from the counts of the doubles' suits; for example {5, 3} with 3 tiles each
    // gives "las dos", and {5, 3, 1} with counts 3, 3 and 1 gives "dos de ellas".
    EXPECT_EQ(valor("Empatadas"), std::string(c.empatadas));
    EXPECT_EQ(valor("Acompanadas"), std::string(c.acompanadas));
  }
}

TEST(ValoresSalida, CompanionsVoidSuitsInSuitOrderAndTheSecondSuit) {
  struct Caso {
    // Each row gives the tiles held of each suit 0 to 6, the double counted once.
    std::array<int, 7> largo;  // the one double is of suit 4; the second-ranked suit is 2
    const char* companeras;
    const char* otras;
    const char* fallo;
    const char* segundo;
  };
  // For example, the second row holds 4 fours, so the double has 3 companions; unos and seises
  // count 0 and are named as voids in suit order; twos count 3.
  const std::vector<Caso> casos = {
      {{1, 1, 1, 1, 2, 1, 1}, "1", "otra ficha", "", "una ficha"},
      {{1, 0, 3, 1, 4, 1, 0}, "3", "3 fichas más", "unos y seises", "3 fichas"},
      {{0, 0, 2, 1, 5, 0, 1}, "4", "4 fichas más", "blancas y unos y cincos", "2 fichas"},
      {{1, 1, 1, 1, 1, 1, 1}, "", "", "", "una ficha"},  // the double alone
  };
  // Four rows, from one companion to none.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fallo);
    prueba::PreparaTutor();
    DoblesEnMano(1) = 1;
    OrdenPalosSalida(1) = 4;
    OrdenPalos(1) = 4;
    OrdenPalos(2) = 2;
    // The third row has three voids (blancas, unos and cincos) and joins them as "blancas y unos y
    // cincos".
    for (int s = 0; s <= 6; ++s) FichasPorPalo(1, s) = static_cast<vb::Integer>(c.largo[s]);
    MovimientoElegido.A = 4;
    MovimientoElegido.B = 2;
    const redaccion::Valores v = ValoresSalida();
    const auto valor = [&v](const char* k) { return v.count(k) ? v.at(k).toStdString() : std::string(); };
    EXPECT_EQ(valor("FichaSalida"), std::string("4/2"));
    EXPECT_EQ(valor("PrimerDoble"), std::string("4/4"));
    EXPECT_EQ(valor("PaloPrimerDoble"), std::string("cuatros"));
    EXPECT_EQ(valor("ElPrimerDoble"), std::string("el cuatro doble"));
    EXPECT_EQ(valor("Companeras"), std::string(c.companeras));
    EXPECT_EQ(valor("OtrasFichas"), std::string(c.otras));
    EXPECT_EQ(valor("PalosFallo"), std::string(c.fallo));
    EXPECT_EQ(valor("FichasSegundoPalo"), std::string(c.segundo));
    // One double makes no list.
    EXPECT_FALSE(v.count("ListaDobles"));
  }
}

// A code that does not fit the hand, and a code of no situation, write the title alone.
TEST(RedactaSalida, ACodeTheHandCannotFillWritesTheTitleAndNoParagraph) {
  // Codes whose needs the hand does not meet (a void, a second double, at most six doubles), plus
  // codes without a situation.
  struct Caso {
    std::string nombre;
    int codigo;
    int dobles;
    std::array<int, 7> largo;
  };
  const std::vector<Caso> casos = {
      {"903 without a void suit", cod::SalidaDobleUnicoLargoFalloAgresivo, 1, {1, 1, 1, 1, 1, 5, 1}},
      {"904 without a void suit", cod::SalidaDobleUnicoLargoFallo, 1, {1, 1, 1, 1, 1, 5, 1}},
      {"907 with one double", cod::SalidaVariosDoblesPrimeroSolo, 1, {1, 1, 0, 1, 1, 1, 1}},
      {"908 with one double", cod::SalidaVariosDoblesSegundoDoble, 1, {1, 1, 0, 1, 1, 5, 1}},
      {"911 with one double", cod::SalidaVariosDoblesIgualLargo, 1, {1, 1, 0, 1, 1, 3, 1}},
      {"912 with one double", cod::SalidaVariosDoblesDistintoLargo, 1, {1, 1, 0, 1, 1, 3, 1}},
      {"909 with seven doubles", cod::SalidaVariosDoblesMixtaAcompanada, 7, {1, 1, 1, 1, 1, 5, 1}},
      {"a code of no situation", 915, 1, {1, 1, 1, 1, 1, 5, 1}},
      {"the last code of the section", 999, 2, {1, 1, 1, 1, 1, 5, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::PreparaTutor();
    // The number of doubles set is what the code's wording cannot fill, for example one double for
    // 907.
    DoblesEnMano(1) = static_cast<vb::Integer>(c.dobles);
    OrdenPalosSalida(1) = 5;
    OrdenPalosSalida(2) = 2;
    OrdenPalos(1) = 5;
    OrdenPalos(2) = 2;
    for (int s = 0; s <= 6; ++s) FichasPorPalo(1, s) = static_cast<vb::Integer>(c.largo[s]);
    MovimientoElegido.A = MovimientoElegido.B = 5;
    // No die, at either end or in the middle, writes a paragraph.
    for (int dado : {0, 50, 99}) {
      VaciaTextoAnalisis();
      DadoMano = static_cast<vb::Integer>(dado);
      RedactaAnalisis(static_cast<vb::Integer>(c.codigo), 0, 0, 0, 0);
      EXPECT_EQ(TextoAnalisis, kTitulo);
    }
  }
  // With box 73 unticked nothing at all.
  prueba::PreparaTutor();
  // With this box cleared, not even the title is written.
  prueba::casillas[2] = 0;
  RedactaAnalisis(cod::SalidaSieteDobles, 0, 0, 0, 0);
  // The text stays empty.
  EXPECT_EQ(TextoAnalisis, QString());
}

// SalidaObligada writes one fixed sentence, the same for every die; here with the six double.
TEST(RedactaSalida, TheFirstHandOfTheMatchHasOneWording) {
  for (int dado : {0, 32, 33, 65, 66, 99}) {
    prueba::PreparaTutor();
    DadoMano = static_cast<vb::Integer>(dado);
    MovimientoElegido.A = MovimientoElegido.B = 6;
    RedactaAnalisis(cod::SalidaObligada, 0, 0, 0, 0);
    // The tile is named from MovimientoElegido, set here to 6/6.
    EXPECT_EQ(TextoAnalisis, kTitulo + U("Tienes que salir con el seis doble."));
  }
}

// The sweep: every code over hands of none to seven doubles, none to three
// void suits, the blank among the doubles or the voids, and the die at both
// sides of each bound. What a body writes reads whole; where the hand cannot
// fill it, nothing is written after the title.
struct ManoBarrido {
  std::vector<int> dobles;   // best-ranked first
  std::array<int, 7> largo;  // tiles of each suit, a double counted once
  std::array<int, 7> orden;  // the seat's suits in order of preference
};

// Hands with 0 to 7 doubles and 0 to 3 void suits, the doubles and voids never overlapping, taken
// in two directions and with three lengths for the first double's suit.
std::vector<ManoBarrido> ManosDelBarrido() {
  std::vector<ManoBarrido> manos;
  for (int D = 0; D <= 7; ++D)
    for (int fallos = 0; fallos <= 3 && D + fallos <= 7; ++fallos)
      for (bool blancaPrimero : {false, true})
        for (int largoPrimero : {1, 3, 5}) {
          ManoBarrido m;
          // The doubles: from the blank up, or from the six down.
          std::vector<int> palos;
          // The suits from the blank up, or from the six down.
          for (int k = 0; k <= 6; ++k) palos.push_back(blancaPrimero ? k : 6 - k);
          m.dobles.assign(palos.begin(), palos.begin() + D);
          // The voids: the other suits, from the far end.
          std::vector<int> vacios(palos.rbegin(), palos.rbegin() + fallos);
          // Every suit starts with 2 tiles; voids are then set to 0.
          for (int s = 0; s <= 6; ++s) m.largo[s] = 2;
          for (int s : vacios) m.largo[s] = 0;
          for (std::size_t k = 0; k < m.dobles.size(); ++k)
            m.largo[m.dobles[k]] = k == 0 ? largoPrimero : k == 1 ? (largoPrimero == 3 ? 3 : 1) : 2;
          // The preference order puts the doubles first, best-ranked leading, then the other suits
          // in `palos` order, so it always fills all seven places.
          std::vector<int> orden = m.dobles;
          for (int s : palos)
            if (std::find(orden.begin(), orden.end(), s) == orden.end()) orden.push_back(s);
          std::copy(orden.begin(), orden.end(), m.orden.begin());
          manos.push_back(m);
        }
  return manos;
}

// Each call starts from PreparaTutor, so nothing from the previous hand or die remains.
void PoneMano(const ManoBarrido& m, std::pair<int, int> salida) {
  prueba::PreparaTutor();
  DoblesEnMano(1) = static_cast<vb::Integer>(m.dobles.size());
  // OrdenPalosSalida is filled only for up to six doubles; with seven it keeps what PreparaTutor
  // left.
  if (m.dobles.size() <= 6)
    for (std::size_t k = 0; k < m.dobles.size(); ++k)
      OrdenPalosSalida(static_cast<int>(k) + 1) = static_cast<vb::Integer>(m.dobles[k]);
  for (int k = 1; k <= 7; ++k) OrdenPalos(k) = static_cast<vb::Integer>(m.orden[k - 1]);
  for (int s = 0; s <= 6; ++s) FichasPorPalo(1, s) = static_cast<vb::Integer>(m.largo[s]);
  MovimientoElegido.A = static_cast<vb::Integer>(salida.first);
  MovimientoElegido.B = static_cast<vb::Integer>(salida.second);
}

// A code at a time, so that the codes can be separate entries.
class BarridoSalida : public ::testing::TestWithParam<int> {};

TEST_P(BarridoSalida, TheSweepFindsNoHoleNoDoubleBlankAndNoMissingFullStop) {
  const int codigo = GetParam();
  std::set<int> escritas;  // bands that wrote a paragraph
  for (const ManoBarrido& m : ManosDelBarrido()) {
    // The first suit is the best-ranked double, or, with no double, the seat's preferred suit.
    const int s1 = m.dobles.empty() ? m.orden[0] : m.dobles[0];
    // The double, the tile of the two best suits and another mixed tile of the first suit.
    const std::vector<std::pair<int, int>> salidas = {{s1, s1}, {s1, m.orden[1]}, {s1, m.orden[6]}};
    for (const auto& salida : salidas) {
      if (salida.first == salida.second && salida != salidas[0]) continue;
      // Dice 0 and 99, plus both ends of each band of the code.
      std::vector<int> dados = {0, 99};
      for (const auto& [desde, hasta] : BandasDe(codigo)) {
        dados.push_back(desde);
        dados.push_back(hasta);
      }
      for (int dado : dados) {
        // The hand is set again for each die, because the writer appends to TextoAnalisis.
        PoneMano(m, salida);
        DadoMano = static_cast<vb::Integer>(dado);
        RedactaAnalisis(static_cast<vb::Integer>(codigo), 0, 0, 0, 0);
        ASSERT_TRUE(TextoAnalisis.startsWith(kTitulo));
        const QString t = TextoAnalisis.mid(kTitulo.size());
        // An empty paragraph means the hand cannot fill the code, which is allowed.
        if (t.isEmpty()) continue;
        const std::string s = t.toStdString();
        SCOPED_TRACE(testing::Message() << "code " << codigo << ", die " << dado << ", " << m.dobles.size()
                                        << " doubles: " << s);
        EXPECT_TRUE(t[0].isUpper());
        EXPECT_TRUE(t.endsWith('.'));
        EXPECT_FALSE(t.contains('{') || t.contains('}'));
        EXPECT_FALSE(t.contains(QStringLiteral("  ")));
        EXPECT_FALSE(t.contains(QStringLiteral("()")) || t.contains(QStringLiteral("( ")) ||
                     t.contains(QStringLiteral(" )")));
        EXPECT_FALSE(t.contains(QStringLiteral(" .")) || t.contains(QStringLiteral(" ,")));
        EXPECT_FALSE(t.contains(QStringLiteral("..")) || t.contains(QStringLiteral(",,")));
        EXPECT_FALSE(t.contains(QStringLiteral("\r")) || t.contains(QStringLiteral("\n")));
        EXPECT_EQ(t.count('('), t.count(')'));
        // Phrases that would show wrong agreement or an unfilled count.
        for (const char* mal : {"el blanca", "la blanca doble doble", " 1 fichas", "uno de ellas", "0 fichas"})
          EXPECT_FALSE(t.contains(U(mal)));
        // The band index counts the bands that end below the die; for example, with bands (0, 32),
        // (33, 65) and (66, 99), die 65 gives 1.
        int banda = 0;
        for (const auto& [desde, hasta] : BandasDe(codigo)) banda += dado > hasta;
        escritas.insert(banda);
      }
    }
  }
  // Every band of the code wrote for some hand of the sweep.
  for (std::size_t b = 0; b < BandasDe(codigo).size(); ++b)
    EXPECT_TRUE(escritas.count(static_cast<int>(b))) << codigo << " band " << b;
}

// One test per code from PrimeraSalida to SalidaSinDobles inclusive, each named by its number.
INSTANTIATE_TEST_SUITE_P(Codigos, BarridoSalida, ::testing::Range<int>(cod::PrimeraSalida, cod::SalidaSinDobles + 1),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

}  // namespace
