// Every wording of the first two plays and of the control, pass and forced-play codes, on both sides of each die bound and
// with the blank where agreement changes, read as a user would see it.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogo_control.h"
#include "catalogo_primeras.h"
#include "lectura_espanol.h"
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
      for (const std::string& f : prueba::FaltasDeEspanol(t)) ADD_FAILURE() << f << ": " << s;
      distintas.insert(t);
    }
    EXPECT_EQ(distintas.size(), DadosDe(m.codigo).size() / 2) << m.nombre << ": each band its own wording";
  }
  EXPECT_EQ(probados, codigos) << "every code of the catalogue has a hand that fits it";
}

// The checks every body passes, read as a user would see it.
void LeeEntera(const QString& t) {
  const std::string s = t.toStdString();
  ASSERT_FALSE(t.isEmpty());
  EXPECT_TRUE(t[0].isUpper()) << s;
  EXPECT_TRUE(t.endsWith('.')) << s;
  EXPECT_FALSE(t.contains('{') || t.contains('}')) << s;
  EXPECT_FALSE(t.contains(QStringLiteral("  "))) << s;
  EXPECT_FALSE(t.contains(QStringLiteral(" .")) || t.contains(QStringLiteral(" ,"))) << s;
  EXPECT_FALSE(t.contains(QStringLiteral("..")) || t.contains(QStringLiteral(",,"))) << s;
  for (const char* mal : {"el blanca", "la uno", "la dos", "la tres", "la cuatro", "la cinco", "la seis", "más más"})
    EXPECT_FALSE(t.contains(QString::fromUtf8(mal))) << s;
  for (const std::string& f : prueba::FaltasDeEspanol(t)) ADD_FAILURE() << f << ": " << s;
}

// The body of codes for play n after its header; Prepara sets up plays 1..n.
QString CuerpoControl(int n, const std::function<void()>& Prepara, std::initializer_list<int> codigos) {
  prueba::PreparaTutor();
  Prepara();
  prueba::Explica(n, {});
  const auto antes = TextoAnalisis.size();
  for (int c : codigos) RedactaAnalisis(static_cast<vb::Integer>(c), 0, 0, 0, 0);
  return TextoAnalisis.mid(antes);
}

TEST(Barrido, TheControlPassAndForcedPlayCodesReadWholeOnEveryValueThatChoosesThem) {
  using namespace prueba;
  std::set<std::pair<int, QString>> distintas;
  for (int v = 0; v <= 6; ++v) {
    // 296 and 297, together and apart, chosen by end 1.
    const auto control = [v] {
      Sale(1, 6, 6);
      Pasa(2, 2);
      Pone(3, 3, 6, 1, 1, 6, 6);
      Pasa(4, 4);
      Pone(5, 3, v, 1, 1, v, 6);
      Jugadas(5).NuevoMenosFichasDato = 4;
    };
    for (auto codigos : {std::vector<int>{cod::NuevoLiderPareja}, std::vector<int>{cod::NuevoMenosFichas},
                         std::vector<int>{cod::NuevoLiderPareja, cod::NuevoMenosFichas}}) {
      SCOPED_TRACE(testing::Message() << "end " << v << ", codes " << codigos.size() << " " << codigos[0]);
      prueba::PreparaTutor();
      control();
      prueba::Explica(5, {});
      const auto antes = TextoAnalisis.size();
      for (int c : codigos) RedactaAnalisis(static_cast<vb::Integer>(c), 0, 0, 0, 0);
      const QString t = TextoAnalisis.mid(antes);
      LeeEntera(t);
      EXPECT_EQ(t.count(u'.'), 1) << t.toStdString();
      distintas.insert({codigos.back() * 10 + static_cast<int>(codigos.size()), t});
    }
    // 298, first pass and repeat, one suit or two at the ends, chosen by end 1.
    for (int otro : {v, (v + 3) % 7})
      for (bool repite : {false, true}) {
        SCOPED_TRACE(testing::Message() << "pass at " << v << "/" << otro << (repite ? ", again" : ""));
        const QString t = CuerpoControl(
            5,
            [&] {
              Sale(1, 6, 6);
              Pasa(2, repite ? 1 : 2);
              Jugadas(2).Extremos(1) = static_cast<vb::Integer>(otro);
              Jugadas(2).Extremos(2) = static_cast<vb::Integer>(v);
              Pone(3, 3, 6, 1, 1, 6, 6);
              Pone(4, 4, 1, 2, 1, 1, 6);
              Pasa(5, 1);
              Jugadas(5).Extremos(1) = static_cast<vb::Integer>(v);
              Jugadas(5).Extremos(2) = static_cast<vb::Integer>(otro);
            },
            {cod::Pasa});
        LeeEntera(t);
        distintas.insert({cod::Pasa * 10 + repite, t});
      }
    // 299, chosen by face B, over every first suit: with a second suit, without
    // one, and with one tile of the first suit left.
    for (int s1 = 0; s1 <= 6; ++s1) {
      if (s1 == v) continue;
      const int s2 = (s1 + 1) % 7 == v ? (s1 + 2) % 7 : (s1 + 1) % 7;
      for (int forma = 0; forma < 3; ++forma) {
        SCOPED_TRACE(testing::Message() << "forced " << s1 << "/" << v << ", form " << forma);
        const QString t = CuerpoControl(
            6,
            [&] {
              // Plays 1..5: passes, or for form 2 the double and four more of the first suit.
              std::vector<int> otras;
              for (int x = 0; x <= 6; ++x)
                if (x != s1 && x != v) otras.push_back(x);
              for (int n = 1; n <= 5; ++n) {
                if (forma == 2) Pone(n, 1, s1, n == 1 ? s1 : otras[n - 2], 1, s1, s1);
                else Pasa(n, 1);
              }
              Pone(6, 2, s1, v, 1, s1, forma == 0 ? s2 : s1);
              Jugadas(6).Pensada = 0;
            },
            {cod::SinPensar});
        LeeEntera(t);
        if (forma == 0) {
          EXPECT_TRUE(t.contains(redaccion::NombrePalo(s2))) << t.toStdString();
        }
        if (forma == 2) {
          EXPECT_TRUE(t.contains(QStringLiteral(" que queda"))) << t.toStdString();
        }
        distintas.insert({cod::SinPensar * 10 + forma, t});
      }
    }
  }
  // Each value its own wording where the rows differ.
  std::map<int, int> porCodigo;
  for (const auto& [c, t] : distintas) ++porCodigo[c];
  EXPECT_GE(porCodigo[cod::NuevoLiderPareja * 10 + 1], 7);
  EXPECT_GE(porCodigo[cod::NuevoMenosFichas * 10 + 1], 7);
  EXPECT_GE(porCodigo[cod::NuevoMenosFichas * 10 + 2], 3);
}

}  // namespace
