/*
 * Checks the settings table against itself and against the global state. The columns each row
 * keeps in the settings line and in the match header must not overlap, the defaults and repair
 * limits must agree, and each control must edit one row of a fitting kind. The first three tests
 * only read TablaAjustes and the lists built from it. The fixture tests write variables, so they
 * reset the global state before and after each test.
 */
#include "settings_table.h"

#include "game_state.h"
#include "settings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Campos = std::vector<std::pair<int, int>>;  // column, width

// The rows one record keeps lie inside it, apart from its other fields and
// from each other.
void CompruebaColumnas(ColumnasAjuste Ajuste::*columnas, int largo, const Campos& otros) {
  // Each taken column maps to the name of its owner: the other fields are entered first, then each
  // row claims its columns, and emplace fails on a column already claimed and names who holds it.
  std::map<int, std::string> ocupada;
  for (auto [columna, ancho] : otros)
    for (int i = columna; i < columna + ancho; ++i) ocupada[i] = "another field";
  for (const Ajuste& a : TablaAjustes()) {
    const ColumnasAjuste& c = a.*columnas;
    // Rows this record does not keep are skipped.
    if (!c.existe()) continue;
    EXPECT_GE(c.columna, 1) << a.nombre;
    EXPECT_LE(c.columna + c.ancho - 1, largo) << a.nombre;
    for (int i = c.columna; i < c.columna + c.ancho; ++i) {
      const auto [donde, libre] = ocupada.emplace(i, a.nombre);
      EXPECT_TRUE(libre) << a.nombre << ": column " << i << " belongs to " << donde->second;
    }
  }
}

TEST(SettingsTable, RowsShareNoColumn) {
  // The settings line: the match code and the administrator's address.
  CompruebaColumnas(&Ajuste::fichero, 120, {{1, 12}, {83, 15}});
  // The header: the match code, the players' names, and the match itself from column 191.
  Campos cabecera = {{1, 12}, {191, 3730 - 190}};
  for (int p = 1; p <= 4; ++p) cabecera.push_back({13 + 31 * (p - 1), 9});
  CompruebaColumnas(&Ajuste::cabecera, 3730, cabecera);

  // Readers take the rows in column order, and the header keeps no colour or check box.
  const auto enOrden = [](const std::vector<const Ajuste*>& filas, ColumnasAjuste Ajuste::*columnas) {
    for (std::size_t i = 1; i < filas.size(); ++i)
      EXPECT_LT((filas[i - 1]->*columnas).columna, (filas[i]->*columnas).columna) << filas[i]->nombre;
  };
  enOrden(AjustesDelFichero(), &Ajuste::fichero);
  enOrden(AjustesDeLaCabecera(), &Ajuste::cabecera);
  for (const Ajuste* a : AjustesDeLaCabecera())
    EXPECT_TRUE(a->tipo == TipoAjuste::Booleano || a->Entero() != nullptr) << a->nombre;
}

TEST(SettingsTable, DefaultsAndRepairsLieWithinTheLimits) {
  for (const Ajuste& a : TablaAjustes()) {
    SCOPED_TRACE(a.nombre);
    const LimitesAjuste& l = a.limites;
    const ReparacionAjuste& r = a.reparacion;
    if (a.grupo == GrupoAjuste::Ninguno) continue;  // no default to check
    if (a.tipo == TipoAjuste::Booleano) {
      EXPECT_TRUE(a.defecto == vb::True || a.defecto == vb::False);
    }
    if (l.tipo == LimitesAjuste::Opciones) {
      EXPECT_GE(a.defecto, 1);
    }
    if (l.tipo == LimitesAjuste::Fijos) {
      ASSERT_GT(l.paso, 0);
      EXPECT_GE(a.defecto, l.minimo);
      EXPECT_LE(a.defecto, l.maximo);
      // With a minimum of 10 and a step of 5, a default of 27 leaves a remainder of 2 and fails.
      EXPECT_EQ((a.defecto - l.minimo) % l.paso, 0) << "not reached by the arrows";
    }
    // Rows with no repair stop here; otherwise the default must lie within the repair range, and a
    // substitute value must lie in it too.
    if (r.tipo == ReparacionAjuste::Ninguna) continue;
    EXPECT_GE(a.defecto, r.minimo);
    EXPECT_LE(a.defecto, r.maximo);
    if (r.tipo == ReparacionAjuste::Sustituye) {
      EXPECT_GE(r.valor, r.minimo);
      EXPECT_LE(r.valor, r.maximo);
    }
    // A multiplo of 0 means no rounding, so the check is skipped.
    if (r.multiplo) {
      EXPECT_EQ(r.valor % r.multiplo, 0);
    }
    // What a record may bring in, the control can show.
    if (l.tipo == LimitesAjuste::Fijos) {
      EXPECT_GE(r.minimo, l.minimo);
      EXPECT_LE(r.maximo, l.maximo);
    }
  }
}

TEST(SettingsTable, EachControlEditsOneRowOfItsKind) {
  std::set<int> ids;
  for (const Ajuste& a : TablaAjustes()) {
    SCOPED_TRACE(a.nombre);
    const LimitesAjuste& l = a.limites;
    // These two checks hold for every row, those with IdControl 0 included: a spin control matches
    // exactly the rows with a format, and a selector matches exactly the rows with choice limits.
    EXPECT_EQ(l.formato != nullptr, TipoDeControl(a.IdControl) == TipoControl::Spin);
    EXPECT_EQ(l.tipo == LimitesAjuste::Opciones, TipoDeControl(a.IdControl) == TipoControl::Selector);
    if (a.IdControl == 0) continue;
    // A nonzero control id may belong to one row only.
    EXPECT_TRUE(ids.insert(a.IdControl).second) << "IdControl " << a.IdControl << " twice";
    switch (TipoDeControl(a.IdControl)) {
      case TipoControl::Selector:
        EXPECT_NE(a.Entero(), nullptr);
        break;
      case TipoControl::Buleano:
        EXPECT_EQ(a.tipo, TipoAjuste::Booleano);
        break;
      case TipoControl::Spin:
        EXPECT_NE(a.Entero(), nullptr);
        EXPECT_EQ(l.tipo, LimitesAjuste::Fijos);
        break;
      // A slider needs fixed limits of exactly 0 to 100.
      case TipoControl::Potenciometro:
        EXPECT_NE(a.Entero(), nullptr);
        EXPECT_EQ(l.tipo, LimitesAjuste::Fijos);
        EXPECT_EQ(l.minimo, 0);
        EXPECT_EQ(l.maximo, 100);
        break;
      default:
        ADD_FAILURE() << "IdControl " << a.IdControl << " edits no setting";
    }
  }
}

class SettingsTableState : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciaEstado(); }
  void TearDown() override { ReiniciaEstado(); }
};

TEST_F(SettingsTableState, ARowReachesItsVariableAndRepairsIt) {
  // Control 93 writes straight to NivelDelJuego(3), and control 51 given 5 reads back as Sonido
  // set to vb::True.
  AjusteDeControl(93)->PonValor(77);
  EXPECT_EQ(NivelDelJuego(3), 77);
  AjusteDeControl(51)->PonValor(5);
  EXPECT_EQ(Sonido, vb::True);

  struct Caso {
    int id;
    vb::Integer antes, despues;
  };
  const Caso casos[] = {
      {84, 95, 100},  {84, 250, 190}, {84, 187, 187},  // print width: brought to the nearest limit
      {96, 101, 50},  {96, -1, 50},   {96, 0, 0},      // speed: a value outside becomes the nominal one
      {81, 997, 30},  {81, 4, 30},    {81, 33, 30},    // points: replaced, then down to a multiple of 5
      {94, 101, 50},  {2, 0, 2},      {35, 4, 1},
  };
  // Each case writes a raw value, repairs it and reads it back through the same row, so the check
  // does not depend on which variable the row names.
  for (const Caso& c : casos) {
    const Ajuste& a = *AjusteDeControl(c.id);
    a.PonValor(c.antes);
    a.Repara();
    EXPECT_EQ(a.Valor(), c.despues) << a.nombre << " " << c.antes;
  }
}

TEST_F(SettingsTableState, ANewMatchTakesItsDefaultsAndKeepsThePauses) {
  PausaEntreJugadas = vb::True;
  Sonido = vb::False;
  // Applying the match group gives the seats their defaults but leaves the pauses and the sound as
  // they were.
  AplicaValoresPorDefecto(GrupoAjuste::Partida);
  EXPECT_EQ(NivelDelJuego(4), 100);
  EXPECT_EQ(ControlDelJuego(4), 1);
  EXPECT_EQ(CaracterDelJugador(2), 3);
  EXPECT_EQ(TantosDeLaPartida, 30);
  EXPECT_EQ(PausaEntreJugadas, vb::True);
  EXPECT_EQ(Sonido, vb::False);  // an installation setting

  // Applying the installation group afterwards sets Sonido and Velocidad and leaves the match
  // defaults as they were.
  AplicaValoresPorDefecto(GrupoAjuste::Instalacion);
  EXPECT_EQ(Sonido, vb::True);
  EXPECT_EQ(Velocidad, 50);
  EXPECT_EQ(NivelDelJuego(4), 100);
}

}  // namespace
