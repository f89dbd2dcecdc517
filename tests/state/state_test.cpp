#include "game_state.h"
#include "nombres.h"
#include "red_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

namespace {

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciaEstado(); }
  void TearDown() override { ReiniciaEstado(); }
};

TEST_F(StateTest, ResetGivesProgramStartValuesAndBounds) {
  NumeroJugada = 7;
  Manos(4, 21, 3) = 1;
  ResumenesManos(700).Puntos = 30;
  CreaListasJugadas(10);
  TituloPartida = "x";
  ReiniciaEstado();

  EXPECT_EQ(NumeroJugada, 0);
  EXPECT_EQ(Manos(4, 21, 3), 0);
  EXPECT_EQ(ResumenesManos(700), ResumenMano{});
  EXPECT_EQ(Jugadas.ubound(), -1);
  EXPECT_EQ(RectangulosCarro.ubound(), -1);
  EXPECT_EQ(TituloPartida, QString(30, ' '));
  EXPECT_EQ(CodigoPartida, QString(12, ' '));

  // Bounds are part of the model: a bad index is a run-time fault, never a stray write.
  EXPECT_THROW(Manos(4, 22, 1), vb::Error);
  EXPECT_THROW(Manos(5, 1, 1), vb::Error);
  EXPECT_THROW(Monton(15, 1), vb::Error);
  EXPECT_THROW(ResumenesManos(kMaximoManos + 1), vb::Error);
  EXPECT_THROW(FichaJugada(29), vb::Error);
  EXPECT_THROW(CriteriosJugada(43, 0), vb::Error);
  EXPECT_NO_THROW(CriteriosJugada(42, 240));
  EXPECT_NO_THROW(Tanteo(0));
}

TEST_F(StateTest, PlayListsGrowByTenKeepingTheirContents) {
  CreaListasJugadas(kMargenJugadas);
  EXPECT_EQ(Jugadas.ubound(), 10);
  EXPECT_EQ(RectangulosCarro.ubound(), 10);
  for (int i = 1; i <= 10; ++i) {
    Jugadas(i).Jugador = static_cast<vb::Integer>(i);
    RectangulosCarro(i).X = static_cast<vb::Integer>(100 + i);
  }

  AmpliaListasJugadas();
  EXPECT_EQ(Jugadas.ubound(), 20);
  EXPECT_EQ(RectangulosCarro.ubound(), 30);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(Jugadas(i).Jugador, i);
    EXPECT_EQ(RectangulosCarro(i).X, 100 + i);
  }
  EXPECT_EQ(Jugadas(11), Jugada{});

  CreaListasJugadas(5 + kMargenJugadas);
  EXPECT_EQ(Jugadas.ubound(), 15);
  EXPECT_EQ(Jugadas(1), Jugada{});
}

// A seat's moves from each state: where each allowed one takes it, and "Cancelar"
// handing it to the computer with its move. A move from a state it does not fit
// stops a debug build, and changes nothing in a release one.
TEST_F(StateTest, ASeatMovesOnlyAsItsTableAllows) {
  using E = EstadoPuesto;
  struct Movida {
    const char* nombre;
    std::function<void()> haz;
    // From Libre, Conectado, PerdidaEnEspera, Perdido; none: refused.
    std::optional<E> desde[4];
  };
  const Movida movidas[] = {
      {"Admitido", [] { PuestoAdmitido(2); }, {E::Conectado, {}, {}, {}}},
      {"Cortado", [] { PuestoCortado(2); }, {{}, E::PerdidaEnEspera, E::PerdidaEnEspera, {}}},
      {"Perdido", [] { PuestoPerdido(2); }, {{}, {}, E::Perdido, {}}},
      {"Resuelta", [] { PerdidaResuelta(2); }, {E::Libre, {}, {}, E::Libre}},
      {"AlOrdenador", [] { PuestoAlOrdenador(2); }, {E::Libre, {}, {}, E::Libre}},
      {"Liberado", [] { PuestoLiberado(2); }, {E::Libre, E::Libre, E::Libre, E::Libre}},
  };
  const E estados[] = {E::Libre, E::Conectado, E::PerdidaEnEspera, E::Perdido};
  for (const Movida& m : movidas) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(std::string(m.nombre) + " from state " + std::to_string(i));
      FijaEstadoPuesto(2, estados[i]);
      ControlDelJuego(2) = 3;
      if (!m.desde[i]) {
        EXPECT_DEBUG_DEATH(m.haz(), "");
        EXPECT_EQ(EstadoDelPuesto(2), estados[i]);
        continue;
      }
      m.haz();
      EXPECT_EQ(EstadoDelPuesto(2), *m.desde[i]);
      EXPECT_EQ(ControlDelJuego(2), std::string(m.nombre) == "AlOrdenador" ? 2 : 3);
    }
  }
  // Cut twice, the loss waiting stands: only the first cut says it began one.
  FijaEstadoPuesto(2, E::Conectado);
  EXPECT_TRUE(PuestoCortado(2));
  EXPECT_FALSE(PuestoCortado(2));
}

TEST(PlayRecord, HasFortyNineDistinctFieldsInFileOrder) {
  Jugada r;
  std::set<const vb::Integer*> campos;
  for (int k = 1; k <= Jugada::kCampos; ++k) campos.insert(&r.Campo(k));
  EXPECT_EQ(campos.size(), 49u);
  EXPECT_EQ(sizeof(Jugada), 49 * sizeof(vb::Integer));

  EXPECT_EQ(&r.Campo(1), &r.Jugador);
  EXPECT_EQ(&r.Campo(4), &r.Lado);
  EXPECT_EQ(&r.Campo(13), &r.Extremos(0));
  EXPECT_EQ(&r.Campo(15), &r.Extremos(2));
  EXPECT_EQ(&r.Campo(16), &r.ExtremoOpuesto);
  EXPECT_EQ(&r.Campo(34), &r.NuevoLiderPareja);
  EXPECT_EQ(&r.Campo(49), &r.FichasEnMonton);
  EXPECT_THROW(r.Campo(0), vb::Error);
  EXPECT_THROW(r.Campo(50), vb::Error);
  EXPECT_THROW(r.Extremos(3), vb::Error);
}

// The names the prose and the dates use are there from the start, and a
// reset leaves them.
TEST_F(StateTest, NamesOfValuesSuitsAndMonthsNeedNoFilling) {
  EXPECT_EQ(NombresNumeros(0), QString("blanca"));
  EXPECT_EQ(NombresPalos(6), QString("seises"));
  EXPECT_EQ(NombresMeses(0), QString());
  EXPECT_EQ(NombresMeses(9), QString("Septiembre"));
  EXPECT_EQ(NombresMeses.ubound(), 12);
}

}  // namespace
