// The fourth play that cuts the lead or not (bodies A to E): each hand goes
// through the real walk, the die picks the wording of its band, the codes of
// one body write the same text, and the sentences after a pass follow the
// records of plays 2 and 3, not the code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manos_tercera_cuarta.h"

namespace {

using prueba::CuerpoDelPaseo;
using prueba::CuerpoDirecto;

QString U(const char* s) { return QString::fromUtf8(s); }

const char* const kTrasPaseB = " Al pasar su compañero, asume el control relativo de la pareja.";
const char* const kTrasPaseSegundaD = " Como ha pasado su compañero, ha asumido la mano relativa de la pareja.";
const char* const kTrasPaseTerceraD = " Como ha pasado su compañero, Lucía";

// What a band's wording shows on the hands of its body: the text it opens
// with, then fragments found anywhere in it.
struct Banda {
  int hasta;
  std::vector<const char*> fragmentos;
};

struct Cuerpo {
  const char* nombre;
  std::vector<int> codigos;
  std::vector<Banda> bandas;
};

// José lays play 4; Lucía led. A leaves the doses; B doubles leaving the
// unos; C and E cover the cincos with the 5/2; D lays the 1/2 or 4/2 with the
// cincos at the other end.
const std::vector<Cuerpo>& Cuerpos() {
  static const std::vector<Cuerpo> cuerpos = {
      {"A",
       {cod::CuartaSalidaDobleDosPases},
       {
           {25, {"Como José ha pensado, suponemos que el palo de doses"}},
           {50, {"Al poner a doses, José"}},
           {75, {"Como su compañero ha pasado, José", "doses"}},
           {100, {"Como ha pensado, suponemos que José", "(doses)"}},
       }},
      {"B",
       {cod::CuartaSalidaDoblePasaSegundaDobla, cod::CuartaSalidaDoblePasaTerceraDobla},
       {
           {33, {"José se ha doblado a la ficha del anterior jugador", "unos", ", si bien"}},
           {66, {"Con esta doble, José", "unos"}},
           {100, {"José no corta la salida del contrario pero, ", "Lucía", "unos"}},
       }},
      {"C",
       {cod::CuartaSalidaDoblePasaSegundaTapa, cod::CuartaPasaSegundaTerceraDobleOtroLado, cod::CuartaPasaSegundaTapa},
       {
           {18, {"Esta es una jugada razonable, puesto que José", "(el de doses)"}},
           {36, {"José ha conseguido dos objetivos: ", "(el de doses)"}},
           {54, {"Esta jugada de José", "doses"}},
           {70, {"José tapa la salida del contrario", "Lucía"}},
           {85, {"Como su compañero ha pasado, José", "Lucía", "cincos"}},
           {100, {"José asume el control del juego en su pareja", "Lucía", "cincos, su palo de salida."}},
       }},
      {"D",
       {cod::CuartaSalidaDoblePasaSegundaNoTapa, cod::CuartaSalidaDoblePasaTerceraNoTapa,
        cod::CuartaSalidaDobleTerceraDobleNoTapa, cod::CuartaSalidaDobleSeguidaNoTapa, cod::CuartaPasaSegundaNoTapa,
        cod::CuartaSegundaDobleNoTapa, cod::CuartaPasaTerceraNoTapa, cod::CuartaTerceraDobleNoTapa,
        cod::CuartaSeguidaNoTapa},
       {
           {25, {"Si José no corta la salida del contrario", "cincos", " (el 2/5)", "Lucía", "doses"}},
           {50,
            {"José no ha cortado el palo de salida del contrario", " igualar el juego (el 2/5)", "Lucía", "doses"}},
           {75, {"José no tapa la salida del contrario", "ningún cinco", "(el 2/5)", "Lucía", "doses"}},
           {100,
            {"José no ha tapado la salida del contrario (Suponemos que no tiene ningún cinco). ", " (el 2/5)",
             "Lucía", "doses"}},
       }},
      {"E",
       {cod::CuartaSalidaDoblePasaTerceraTapa, cod::CuartaSalidaDobleTerceraDobleTapa, cod::CuartaPasaTerceraTapa,
        cod::CuartaTerceraDobleTapa},
       {
           {25, {"José ha cortado la salida del jugador contrario", "(el de doses)"}},
           {50, {"Esta es una jugada lógica en la que José", "doses"}},
           {75, {"Esta jugada de José", "(el de doses)"}},
           {100, {"Con esta jugada, José", "doses"}},
       }},
  };
  return cuerpos;
}

TEST(CortaSalida, TheWalkSendsEachCodeAndTheDieOnBothSidesOfEachBoundPicksItsWording) {
  for (const Cuerpo& c : Cuerpos()) {
    for (int codigo : c.codigos) {
      const prueba::ManoFija& m = prueba::ManoDe(codigo);
      int desde = 0;
      for (const Banda& b : c.bandas) {
        for (int dado : {desde, b.hasta - 1}) {
          SCOPED_TRACE(testing::Message() << "body " << c.nombre << ", code " << codigo << ", die " << dado);
          prueba::PreparaTutor();
          m.juega();
          ASSERT_EQ(CodigosJugada(4), (std::vector<CodigoEnviado>{{static_cast<vb::Integer>(codigo), 0, 0}}));
          DadoMano = static_cast<vb::Integer>(dado);
          const QString t = CuerpoDelPaseo(4);
          EXPECT_TRUE(t.startsWith(U(b.fragmentos[0]))) << t.toStdString();
          for (std::size_t i = 1; i < b.fragmentos.size(); ++i)
            EXPECT_TRUE(t.contains(U(b.fragmentos[i]))) << t.toStdString();
          EXPECT_FALSE(t.contains(QStringLiteral("5/2"))) << t.toStdString();
        }
        desde = b.hasta;
      }
    }
  }
}

TEST(CortaSalida, TheCodesOfOneBodyWriteTheSameTextOnTheSameHand) {
  for (const Cuerpo& c : Cuerpos()) {
    if (c.codigos.size() < 2) continue;
    for (int mano : c.codigos) {
      prueba::PreparaTutor();
      prueba::ManoDe(mano).juega();
      int desde = 0;
      for (const Banda& b : c.bandas) {
        for (int dado : {desde, b.hasta - 1}) {
          SCOPED_TRACE(testing::Message() << "body " << c.nombre << " on the hand of " << mano << ", die " << dado);
          DadoMano = static_cast<vb::Integer>(dado);
          const QString primero = CuerpoDirecto(4, c.codigos[0]);
          EXPECT_FALSE(primero.isEmpty());
          for (int codigo : c.codigos) EXPECT_EQ(CuerpoDirecto(4, codigo).toStdString(), primero.toStdString());
        }
        desde = b.hasta;
      }
    }
  }
}

// A hand for a body's codes and the sentences that must follow the wording,
// in order.
struct Pases {
  const char* nombre;
  void (*juega)();
  std::vector<const char*> tras;
};

// Takes from the start of Resto the sentence that opens with Inicio, up to
// its full stop; false when Resto does not open with it.
bool TomaFrase(QString& Resto, const char* Inicio) {
  if (!Resto.startsWith(U(Inicio))) return false;
  const qsizetype punto = Resto.indexOf(u'.');
  if (punto < 0) return false;
  Resto.remove(0, punto + 1);
  return true;
}

TEST(CortaSalida, TheSentencesAfterAPassFollowTheRecordsOfPlaysTwoAndThreeWhicheverCodeIsSent) {
  using namespace prueba;
  const auto codigosDe = [](const char* cuerpo) {
    for (const Cuerpo& c : Cuerpos())
      if (std::string(c.nombre) == cuerpo) return c.codigos;
    return std::vector<int>{};
  };
  // The wording alone: body B on a hand where only play 3 passed, body D on one without a pass.
  const std::vector<std::pair<const char*, int>> referencias = {
      {"B", cod::CuartaSalidaDoblePasaTerceraDobla}, {"D", cod::CuartaSeguidaNoTapa}};
  const std::vector<std::pair<const char*, Pases>> casos = {
      {"B", {"play 2 passed", ManoDe(cod::CuartaSalidaDoblePasaSegundaDobla).juega, {kTrasPaseB}}},
      {"D", {"play 2 passed", ManoDe(cod::CuartaSalidaDoblePasaSegundaNoTapa).juega, {kTrasPaseSegundaD}}},
      {"D", {"play 3 passed", ManoDe(cod::CuartaPasaTerceraNoTapa).juega, {kTrasPaseTerceraD}}},
      // No code of body D comes from two passes, yet the two sentences are independent.
      {"D",
       {"plays 2 and 3 passed",
        [] { Sale(1, 5, 5); Pasa(2, 2); Pasa(3, 3); Pone(4, 4, 1, 2, 1, 1, 5); },
        {kTrasPaseSegundaD, kTrasPaseTerceraD}}},
  };
  for (const auto& [cuerpo, referencia] : referencias) {
    for (int dado : {0, 33, 50, 66, 99}) {
      PreparaTutor();
      ManoDe(referencia).juega();
      DadoMano = static_cast<vb::Integer>(dado);
      const QString sola = CuerpoDirecto(4, referencia);
      ASSERT_FALSE(sola.contains(QStringLiteral(" Al pasar su compañero")));
      ASSERT_FALSE(sola.contains(QStringLiteral(" Como ha pasado su compañero")));
      for (const auto& [de, p] : casos) {
        if (std::string(de) != cuerpo) continue;
        PreparaTutor();
        p.juega();
        DadoMano = static_cast<vb::Integer>(dado);
        for (int codigo : codigosDe(cuerpo)) {
          SCOPED_TRACE(testing::Message() << cuerpo << ", " << p.nombre << ", code " << codigo << ", die " << dado);
          const QString t = CuerpoDirecto(4, codigo);
          ASSERT_TRUE(t.startsWith(sola)) << t.toStdString();
          QString resto = t.mid(sola.size());
          for (const char* frase : p.tras) EXPECT_TRUE(TomaFrase(resto, frase)) << t.toStdString();
          EXPECT_TRUE(resto.isEmpty()) << t.toStdString();
        }
      }
    }
  }
}

TEST(CortaSalida, NingunAgreesWithTheOtherEndAndTheTileIsInDigitsFaceBFirst) {
  using namespace prueba;
  // The double blank led: the blancas show at the other end.
  PreparaTutor();
  Sale(1, 0, 0);
  Pasa(2, 2);
  Pone(3, 3, 0, 1, 1, 0, 0);
  Pone(4, 4, 1, 2, 1, 1, 0);
  ASSERT_EQ(CodigosJugada(4), (std::vector<CodigoEnviado>{{cod::CuartaSalidaDoblePasaSegundaNoTapa, 0, 0}}));
  for (int dado : {50, 74, 75, 99}) {
    DadoMano = static_cast<vb::Integer>(dado);
    const QString t = CuerpoDelPaseo(4);
    EXPECT_TRUE(t.contains(QStringLiteral("ninguna blanca"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("(el 2/0)"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QString::fromUtf8("ningún blanca"))) << t.toStdString();
  }
  // Code 66 with a double at play 4 writes body D as well: the 1/1 leaves the cincos.
  PreparaTutor();
  Sale(1, 5, 5);
  Pone(2, 2, 5, 1, 1, 5, 5);
  Pone(3, 3, 1, 1, 1, 1, 5);
  Pone(4, 4, 1, 1, 1, 1, 5);
  ASSERT_EQ(CodigosJugada(4), (std::vector<CodigoEnviado>{{cod::CuartaSalidaDobleTerceraDobleNoTapa, 0, 0}}));
  DadoMano = 80;
  EXPECT_EQ(CuerpoDelPaseo(4).toStdString(),
            "José no ha tapado la salida del contrario (Suponemos que no tiene ningún cinco). Si no tiene la ficha "
            "que permitiría a Lucía igualar el juego a cincos (el 1/5), la jugada sería muy peligrosa, incluso con "
            "un buen juego de unos.");
}

}  // namespace
