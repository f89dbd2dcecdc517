#include "movimiento.h"
#include "table_setup.h"

#include <QString>

#include <string>
#include <vector>

namespace {

// A Movimiento as gtest prints it when a check fails.
std::string Texto(const Movimiento& m) {
  return std::to_string(m.Jugador) + ":" + std::to_string(m.A) + "-" + std::to_string(m.B) + "/" +
         std::to_string(m.Lado);
}

class RealizaMovimiento_ : public EngineTest {};

// Each case: seat 2 holds 6-6 5-2 6-3 5-1 4-0 in slots 1..5 (and seat 1 the
// same), the line shows the ends given, and the play is laid at play number n.
TEST_F(RealizaMovimiento_, TurnsRecordsAndAppliesEveryKindOfPlay) {
  struct Caso {
    const char* nombre;
    int numero, e1, e2;
    Movimiento m;
    Movimiento laid;   // as recorded: face A meets end Lado
    int fin1, fin2;    // the ends after it
    int hueco;         // the slot it leaves played; 0 none
  };
  const Caso casos[] = {
      {"seat 1 leads the lower face towards end 2", 1, 9, 9, {1, 5, 2, 1}, {1, 2, 5, 1}, 5, 2, 2},
      {"seat 3 leads the higher face towards end 2", 1, 9, 9, {3, 5, 2, 1}, {3, 5, 2, 1}, 2, 5, 2},
      {"a tile on end 1 turned to meet it", 4, 3, 5, {2, 6, 3, 1}, {2, 3, 6, 1}, 6, 5, 3},
      {"a tile on end 2 turned to meet it", 4, 3, 5, {2, 1, 5, 2}, {2, 5, 1, 2}, 3, 1, 4},
      {"on two equal ends seat 2 goes to end 2 right after the lead", 2, 4, 4, {2, 4, 0, 1}, {2, 4, 0, 2}, 4, 0, 5},
      {"a pass", 4, 3, 5, {2, 9, 9, 9}, {2, 9, 9, 9}, 3, 5, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Reparte({1, 2, 3, 4}, 7);
    const int mano[][2] = {{6, 6}, {5, 2}, {6, 3}, {5, 1}, {4, 0}};
    for (const int p : {1, 2, 3}) {
      for (int h = 1; h <= 5; ++h) {
        Manos(p, h, 1) = static_cast<vb::Integer>(mano[h - 1][0]);
        Manos(p, h, 2) = static_cast<vb::Integer>(mano[h - 1][1]);
      }
    }
    ExtremosCarro(1) = static_cast<vb::Integer>(c.e1);
    ExtremosCarro(2) = static_cast<vb::Integer>(c.e2);
    NumeroJugada = static_cast<vb::Integer>(c.numero);
    JugadorEnTurno = c.m.Jugador;
    const vb::Integer fichas = FichasEnMano(c.m.Jugador);
    // The window points before anything is recorded and shows after the hand changed.
    std::vector<std::string> vistas;
    Hooks.SenalaJugada = [&](const Movimiento& m) {
      vistas.push_back("senala " + Texto(m) + (Jugadas(c.numero).Jugador == 0 ? "" : " recorded"));
    };
    Hooks.MuestraJugada = [&](const Movimiento& m) {
      vistas.push_back("muestra " + Texto(m) + (Manos(m.Jugador, c.hueco, 3) == 1 ? "" : " in hand"));
    };

    EXPECT_TRUE(RealizaMovimiento(c.m));

    const Jugada& r = Jugadas(c.numero);
    EXPECT_EQ(Texto({r.Jugador, r.ValorA, r.ValorB, r.Lado}), Texto(c.laid));
    EXPECT_EQ(Texto(MovimientoEnJuego()), Texto(c.laid));
    EXPECT_EQ(ExtremosCarro(1), c.fin1);
    EXPECT_EQ(ExtremosCarro(2), c.fin2);
    if (c.hueco > 0) {
      EXPECT_EQ(Manos(c.m.Jugador, c.hueco, 3), 1);
      EXPECT_EQ(FichasEnMano(c.m.Jugador), fichas - 1);
      EXPECT_EQ(vistas, (std::vector<std::string>{"senala " + Texto(c.m), "muestra " + Texto(c.laid)}));
    } else {
      EXPECT_EQ(FichasEnMano(c.m.Jugador), fichas);
      EXPECT_TRUE(vistas.empty()) << "a pass shows nothing of a tile";
    }
  }
}

TEST_F(RealizaMovimiento_, ADrawTakesTheTopTileOfTheBoneyardIntoTheHand) {
  Reparte({1, 3}, 7);  // the boneyard holds 14 tiles, 6-6 on top
  NumeroJugada = 4;
  JugadorEnTurno = 3;
  bool vista = false;
  Hooks.SenalaJugada = Hooks.MuestraJugada = [&](const Movimiento&) { vista = true; };

  EXPECT_TRUE(RealizaMovimiento({3, Movimiento::Pasa, Movimiento::Pasa, Movimiento::Roba}));

  const Jugada& r = Jugadas(4);
  EXPECT_EQ(Texto({r.Jugador, r.ValorA, r.ValorB, r.Lado}), Texto({3, 6, 6, Movimiento::Roba}));
  EXPECT_EQ(FichasEnMonton, 13);
  EXPECT_EQ(HuecosMano(3), 8);
  EXPECT_EQ(FichasEnMano(3), 8);
  EXPECT_EQ(Manos(3, 8, 1), 6);
  EXPECT_EQ(Manos(3, 8, 2), 6);
  EXPECT_FALSE(vista);
}

// The payload of message 06: what is encoded decodes to the same play, and a
// payload out of range decodes to nothing.
TEST(TramaMovimiento, APlayRoundTripsAndAMalformedPayloadIsRefused) {
  for (const Movimiento& m : {Movimiento{1, 0, 0, 1}, Movimiento{4, 6, 3, 2}, Movimiento{2, 5, 1, 1}}) {
    for (const vb::Integer numero : {vb::Integer{1}, vb::Integer{9}, vb::Integer{42}}) {
      const QString datos = TramaDeMovimiento(numero, m);
      EXPECT_EQ(datos.size(), 5);
      vb::Integer leido = 0;
      const std::optional<Movimiento> d = MovimientoDeTrama(datos, m.Jugador, leido);
      ASSERT_TRUE(d) << datos.toStdString();
      EXPECT_EQ(Texto(*d), Texto(m));
      EXPECT_EQ(leido, numero);
    }
  }
  EXPECT_EQ(TramaDeMovimiento(3, {1, 5, 3, 2}), QStringLiteral("03532"));
  for (const char* malo : {"03732", "03572", "03530", "03533", "a3532", "0353", "035321", "", "03 32"}) {
    vb::Integer leido = -1;
    EXPECT_FALSE(MovimientoDeTrama(QString::fromLatin1(malo), 1, leido)) << malo;
    EXPECT_EQ(leido, -1) << malo;
  }
}

}  // namespace
