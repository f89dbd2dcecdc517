/*
 * Checks the two name catalogues, crit::NombreCriterio and cod::NombreCodigo, by asking for the
 * name of every number from -2000 to 2000. Each named number must lie in the range its catalogue
 * allows, and names must be non-empty and distinct. A table of spot checks ties chosen numbers to
 * their names, or to no name.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "codigos_analisis.h"
#include "criterios.h"

namespace {

// Every named number of a catalogue, found by asking each number of a span
// wider than any of its groups.
std::map<int, std::string> nombrados(const char* (*nombre)(int)) {
  // A null result means the number has no name; the map keeps the named numbers in ascending
  // order, which the tests use through begin and rbegin.
  std::map<int, std::string> n;
  for (int v = -2000; v <= 2000; ++v)
    if (const char* s = nombre(v)) n[v] = s;
  return n;
}

void nombresDistintos(const std::map<int, std::string>& n) {
  std::set<std::string> vistos;
  for (const auto& [v, nombre] : n) {
    EXPECT_FALSE(nombre.empty()) << v;
    // insert(...).second is false when the name was already seen, so each repeat of a name fails
    // once.
    EXPECT_TRUE(vistos.insert(nombre).second) << nombre << " names two numbers";
  }
}

TEST(Catalogos, CriteriaAreNamedWithinTheTable) {
  const auto n = nombrados(crit::NombreCriterio);
  ASSERT_FALSE(n.empty());
  // The lowest named criterion must be Total and the highest no higher than UltimoDato, and the
  // summed block must end just before the data block starts.
  EXPECT_EQ(n.begin()->first, crit::Total);
  EXPECT_LE(n.rbegin()->first, crit::UltimoDato);
  EXPECT_EQ(crit::UltimoSumado + 1, crit::PrimerDato);
  nombresDistintos(n);
}

// The prefix of a code's name says its section; the number must lie in it.
TEST(Catalogos, CodesLieInTheSectionTheirNamesSay) {
  const auto n = nombrados(cod::NombreCodigo);
  ASSERT_FALSE(n.empty());
  for (const auto& [v, nombre] : n) {
    const std::string_view s = nombre;
    if (s.starts_with("Opcion")) {
      EXPECT_TRUE(v >= cod::PrimeraOpcion && v <= cod::UltimaOpcion) << nombre << " = " << v;
    } else if (s.starts_with("Conclusion")) {
      EXPECT_TRUE(v >= cod::PrimeraConclusion && v <= cod::UltimaConclusion) << nombre << " = " << v;
    } else if (s.starts_with("Salida")) {
      EXPECT_TRUE(v >= cod::PrimeraSalida && v <= cod::UltimaSalida) << nombre << " = " << v;
    } else {
      // A name with none of the three prefixes must lie in the antecedent range.
      EXPECT_TRUE(v >= cod::PrimerAntecedente && v <= cod::UltimoAntecedente) << nombre << " = " << v;
    }
  }
  nombresDistintos(n);
}

TEST(Catalogos, NamesAreThoseOfTheirNumbers) {
  struct Caso {
    const char* (*nombre)(int);
    int valor;
    const char* esperado;  // nullptr: an unnamed number
  };
  const Caso casos[] = {
      {crit::NombreCriterio, crit::Total, "Total"},
      {crit::NombreCriterio, crit::GastaPaloCubierto, "GastaPaloCubierto"},
      {crit::NombreCriterio, 180, "CierreAjenoPaloOtroExtremo"},
      {crit::NombreCriterio, 183, "CierreAjenoPaloLibre"},
      {crit::NombreCriterio, 235, "DejaFirme"},
      {crit::NombreCriterio, 11, nullptr},
      {crit::NombreCriterio, 241, nullptr},
      {crit::NombreCriterio, -1, nullptr},
      {cod::NombreCodigo, cod::CabeceraJugada, "CabeceraJugada"},
      {cod::NombreCodigo, 156, "NotaSinPaloManoPropia"},
      {cod::NombreCodigo, 499, "OpcionSinJugada"},
      {cod::NombreCodigo, 699, "ConclusionNombraFicha"},
      {cod::NombreCodigo, 902, "SalidaDobleUnico"},
      {cod::NombreCodigo, 0, nullptr},
      {cod::NombreCodigo, 153, nullptr},
      {cod::NombreCodigo, 700, nullptr},
      {cod::NombreCodigo, 915, nullptr},
  };
  // Unnamed numbers are checked by pointer and named ones by the contents of the string.
  for (const Caso& c : casos) {
    const char* s = c.nombre(c.valor);
    if (c.esperado == nullptr)
      EXPECT_EQ(s, nullptr) << c.valor;
    else
      EXPECT_STREQ(s, c.esperado) << c.valor;
  }
}

}  // namespace
