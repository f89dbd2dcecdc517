// Every wording of the third play after a mixed lead and of the fourth play
// that cuts the lead or not, on both sides of each die bound, with the blank
// as face A, as face B and at the other end, and plays 2 and 3 passed or not,
// read as a user would see it.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogo_corta_salida.h"
#include "catalogo_tercera_mixta.h"
#include "lectura_espanol.h"
#include "manos_tercera_cuarta.h"

namespace {

// The dice at both ends of each band of the code in the catalogue.
std::vector<int> DadosDe(std::span<const redaccion::Redaccion> catalogo, int codigo) {
  std::vector<int> dados;
  int desde = 0;
  for (const redaccion::Redaccion& r : catalogo) {
    if (r.codigo != codigo) continue;
    dados.push_back(desde);
    dados.push_back(r.hasta - 1);
    desde = r.hasta;
  }
  return dados;
}

// The faces of the play explained and the value at the other end.
struct Caras {
  int a, b, otro;
};
const Caras kCaras[] = {{0, 4, 2}, {4, 0, 2}, {4, 2, 0}, {4, 2, 5}, {3, 3, 0}, {0, 0, 5}};

// Plays 1 .. n, play n laying A on end 1 with the other end showing Otro.
void Mano(int n, Caras c, bool pasa2, bool pasa3) {
  using namespace prueba;
  PreparaTutor();
  Sale(1, 6, 1);
  if (pasa2) Pasa(2, 2);
  else Pone(2, 2, 1, 3, 1, 1, 6);
  if (n == 4) {
    if (pasa3) Pasa(3, 3);
    else Pone(3, 3, 6, 5, 2, 3, 6);
  }
  Pone(n, n, c.a, c.b, 1, c.a, c.otro);
}

// Every full stop ends the text or is followed by one blank and a capital.
bool FrasesCerradas(const QString& t) {
  for (qsizetype i = 0; i < t.size(); ++i) {
    if (t[i] != u'.') continue;
    if (i + 1 == t.size()) return true;
    if (i + 2 >= t.size() || t[i + 1] != u' ' || !t[i + 2].isUpper()) return false;
  }
  return false;
}

void LeeEntera(const QString& t, int jugador) {
  const std::string s = t.toStdString();
  ASSERT_FALSE(t.isEmpty());
  EXPECT_TRUE(t[0].isUpper()) << s;
  EXPECT_TRUE(t.endsWith(u'.')) << s;
  EXPECT_TRUE(FrasesCerradas(t)) << s;
  EXPECT_FALSE(t.contains(u'{') || t.contains(u'}')) << s;
  EXPECT_FALSE(t.contains(QStringLiteral("  "))) << s;
  EXPECT_FALSE(t.contains(QStringLiteral(" .")) || t.contains(QStringLiteral(" ,"))) << s;
  EXPECT_FALSE(t.contains(QStringLiteral("..")) || t.contains(QStringLiteral(",,"))) << s;
  EXPECT_FALSE(t.contains(QStringLiteral("\r")) || t.contains(QStringLiteral("\n"))) << s;
  EXPECT_FALSE(t.contains(QStringLiteral("()")) || t.contains(QStringLiteral("( ")) || t.contains(QStringLiteral(" )")))
      << s;
  // The mover is named, never as the alternating subject.
  EXPECT_TRUE(t.contains(NombresJugadores(jugador))) << s;
  EXPECT_FALSE(t.contains(QStringLiteral("ste jugador"))) << s;
  for (const char* mal : {"el blanca", "ningún blanca", "la uno", "la dos", "la tres", "la cuatro", "la cinco",
                          "la seis", "ninguna uno", "ninguna dos", "ninguna tres", "ninguna cuatro",
                          "ninguna cinco", "ninguna seis"})
    EXPECT_FALSE(t.contains(QString::fromUtf8(mal))) << s;
  for (const std::string& f : prueba::FaltasDeEspanol(t)) ADD_FAILURE() << f << ": " << s;
}

TEST(BarridoTerceraCuarta, EveryWordingReadsWholeOnEveryBandFaceAndPass) {
  struct Grupo {
    std::span<const redaccion::Redaccion> catalogo;
    int jugada;
  };
  const Grupo grupos[] = {{CatalogoTerceraTrasMixta(), 3}, {CatalogoCortaSalida(), 4}};
  std::set<int> barridos;
  for (const Grupo& g : grupos) {
    std::set<int> codigos;
    for (const redaccion::Redaccion& r : g.catalogo) codigos.insert(r.codigo);
    for (int codigo : codigos) {
      barridos.insert(codigo);
      const std::vector<int> dados = DadosDe(g.catalogo, codigo);
      for (const Caras& c : kCaras)
        for (bool pasa2 : {false, true})
          for (bool pasa3 : {false, true}) {
            if (g.jugada == 3 && pasa3) continue;
            Mano(g.jugada, c, pasa2, pasa3);
            std::set<QString> distintas;
            for (int dado : dados) {
              SCOPED_TRACE(testing::Message() << "code " << codigo << ", faces " << c.a << "/" << c.b << " other "
                                              << c.otro << (pasa2 ? ", play 2 passed" : "")
                                              << (pasa3 ? ", play 3 passed" : "") << ", die " << dado);
              DadoMano = static_cast<vb::Integer>(dado);
              const QString t = prueba::CuerpoDirecto(g.jugada, codigo);
              LeeEntera(t, g.jugada);
              distintas.insert(t);
            }
            EXPECT_EQ(distintas.size(), dados.size() / 2) << "code " << codigo << ": each band its own wording";
          }
    }
  }
  // The ten codes of the third play and the nineteen of bodies A to E.
  std::set<int> esperados;
  for (int c = 34; c <= 43; ++c) esperados.insert(c);
  for (int c : {51, 52, 55, 53, 84, 88, 54, 57, 66, 71, 90, 101, 107, 113, 129, 56, 65, 105, 111}) esperados.insert(c);
  EXPECT_EQ(barridos, esperados);
}

}  // namespace
