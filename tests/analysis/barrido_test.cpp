// Every wording of the first two plays, on both sides of each die bound and
// with the blank where agreement changes, read as a user would see it.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "catalogo_primeras.h"
#include "mesa_tutor.h"
#include "texto_analisis.h"

namespace {

struct Mano {
  std::string nombre;
  int codigo;
  std::function<void()> juega;  // the plays up to the one explained
  int jugada;                   // the play explained
};

const std::vector<Mano>& Manos() {
  using namespace prueba;
  static const std::vector<Mano> manos = {
      {"double six, first hand", cod::PrimeraSeisDobleObligado, [] { Sale(1, 6, 6); }, 1},
      {"double lead", cod::PrimeraSalidaDoble, [] { Sale(3, 5, 5); }, 1},
      {"double blank lead", cod::PrimeraSalidaDoble, [] { Sale(3, 0, 0); }, 1},
      {"mixed lead", cod::PrimeraSalidaMixta, [] { Sale(2, 5, 3); }, 1},
      {"mixed lead with the blank", cod::PrimeraSalidaMixta, [] { Sale(2, 6, 0); }, 1},
      {"covers a double lead", cod::SegundaTrasSalidaDoble, [] { Sale(1, 6, 6); Pone(2, 2, 6, 4, 1, 6, 6); }, 2},
      {"covers a double lead, leaves the blank", cod::SegundaTrasSalidaDoble,
       [] { Sale(1, 6, 6); Pone(2, 2, 6, 0, 1, 6, 6); }, 2},
      {"a double over a mixed lead", cod::SegundaDobleTrasMixta,
       [] { Sale(1, 5, 3); Pone(2, 2, 3, 3, 1, 3, 5); }, 2},
      {"the double blank over a mixed lead", cod::SegundaDobleTrasMixta,
       [] { Sale(1, 0, 3); Pone(2, 2, 0, 0, 2, 3, 0); }, 2},
      {"a mixed tile over a mixed lead", cod::SegundaMixtaTrasMixta,
       [] { Sale(1, 5, 3); Pone(2, 2, 3, 1, 1, 3, 5); }, 2},
      {"a mixed tile leaving the blank", cod::SegundaMixtaTrasMixta,
       [] { Sale(1, 5, 4); Pone(2, 2, 4, 0, 1, 4, 5); }, 2},
      {"a mixed tile over a lead with the blank", cod::SegundaMixtaTrasMixta,
       [] { Sale(1, 0, 4); Pone(2, 2, 4, 2, 1, 4, 0); }, 2},
  };
  return manos;
}

// The dice at both ends of each band of the code.
std::vector<int> DadosDe(int codigo) {
  std::vector<int> dados;
  int desde = 0;
  for (const redaccion::Redaccion& r : CatalogoPrimerasJugadas()) {
    if (r.codigo != codigo) continue;
    dados.push_back(desde);
    dados.push_back(r.hasta - 1);
    desde = r.hasta;
  }
  return dados;
}

// The body the code appends after its play's header.
QString Cuerpo(const Mano& m, int dado) {
  prueba::PreparaTutor();
  m.juega();
  DadoMano = static_cast<vb::Integer>(dado);
  prueba::Explica(m.jugada, {});
  const auto antes = TextoAnalisis.size();
  RedactaAnalisis(static_cast<vb::Integer>(m.codigo), 0, 0, 0, 0);
  return TextoAnalisis.mid(antes);
}

TEST(Barrido, EveryWordingReadsWholeOnEveryBandAndSuit) {
  std::set<int> codigos;
  for (const redaccion::Redaccion& r : CatalogoPrimerasJugadas()) codigos.insert(r.codigo);
  std::set<int> probados;
  for (const Mano& m : Manos()) {
    probados.insert(m.codigo);
    std::set<QString> distintas;
    for (int dado : DadosDe(m.codigo)) {
      SCOPED_TRACE(testing::Message() << m.nombre << ", die " << dado);
      const QString t = Cuerpo(m, dado);
      const std::string s = t.toStdString();
      ASSERT_FALSE(t.isEmpty());
      EXPECT_TRUE(t[0].isUpper()) << s;
      EXPECT_TRUE(t.endsWith('.')) << s;
      EXPECT_FALSE(t.contains('{') || t.contains('}')) << s;
      EXPECT_FALSE(t.contains(QStringLiteral("  "))) << s;
      EXPECT_FALSE(t.contains(QStringLiteral(" .")) || t.contains(QStringLiteral(" ,"))) << s;
      EXPECT_FALSE(t.contains(QStringLiteral("..")) || t.contains(QStringLiteral(",,"))) << s;
      EXPECT_FALSE(t.contains(QStringLiteral("\r")) || t.contains(QStringLiteral("\n"))) << s;
      // The player is named, never as the alternating subject.
      EXPECT_TRUE(t.contains(NombresJugadores(Jugadas(m.jugada).Jugador))) << s;
      EXPECT_FALSE(t.contains(QStringLiteral("ste jugador"))) << s;
      // Agreement: never "el" before the blank nor "la" before another number.
      for (const char* mal : {"el blanca", "el único blanca", "la única uno", "la única dos", "la única tres",
                              "la única cuatro", "la única cinco", "la única seis", "ningún blanca"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(mal))) << s;
      distintas.insert(t);
    }
    EXPECT_EQ(distintas.size(), DadosDe(m.codigo).size() / 2) << m.nombre << ": each band its own wording";
  }
  EXPECT_EQ(probados, codigos) << "every code of the catalogue has a hand that fits it";
}

}  // namespace
