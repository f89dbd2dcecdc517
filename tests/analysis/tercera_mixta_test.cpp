// The third play after a mixed lead (codes 34 to 43): each hand goes through
// the real walk, the die picks the wording of its band, shared bodies write
// the same text and every article agrees with the number it stands before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manos_tercera_cuarta.h"

namespace {

using prueba::CuerpoDelPaseo;
using prueba::CuerpoDirecto;

// Reads the string through fromStdString, which Qt takes as UTF-8, so accented fragments such as
// "ningún" match the text the code writes.
QString U(const std::string& s) { return QString::fromStdString(s); }

// What a band's wording must show on the code's hand: the text it opens
// with, then fragments found anywhere in it; entera when the opening is the
// whole wording.
struct Banda {
  // Exclusive top of the band. Each band starts where the previous one ended, or at 0 for the
  // first. For example, {20, …} followed by {40, …} covers dice 0–19 and then 20–39.
  int hasta;
  // The first entry must be present because Comprueba always reads index 0. The text must start
  // with it, and the remaining entries may appear anywhere.
  std::vector<std::string> fragmentos;
  // When set, the whole text must equal the first fragment exactly, not just begin with it.
  bool entera = false;
};

// One code with its bands in rising order. The last band ends at 100, so together the bands cover
// dice 0–99.
struct Caso {
  int codigo;
  std::vector<Banda> bandas;
};

// Ana lays play 3. The hands: 35/37 leave the cuatros with the seis at the
// other end; 38 leaves the treses; 39/42 play on the 1 with the treses at the
// other end; 40 and 41 cover the treses with the unos at the other end.
std::vector<Banda> SobreElContrario(const std::string& clase) {
  // The same five bands serve the double (39) and the mixed tile (42). clase is spliced into the
  // openings, and the checks on "treses" and "1/3" stay the same for both.
  return {
      {20, {"Con esta ficha " + clase + " colocada por Ana", ". Suponemos que no tiene la ficha 1/3", "treses"}},
      {40, {"Ana ha jugado sobre la ficha que acaba de poner", "treses", "el 1/3"}},
      {60, {"Suponemos que Ana", "la ficha 1/3", "treses", ". Al colocar esta " + clase}},
      {80, {"Al jugar esta ficha suponemos que Ana", "treses", " (1/3)", ". Colocando esta ficha " + clase}},
      {100, {"Ana ha jugado una ficha " + clase, "treses", "el 1/3"}},
  };
}

// The tables are function-local statics, so they are built once on first call and handed out by
// reference. Two of the band lists are shared by two codes each, because those codes are expected
// to word their text alike.
const std::vector<Caso>& Casos() {
  // The first band is marked entera, so every die from 0 to 14 must produce exactly that one
  // sentence with nothing added.
  static const std::vector<Banda> dobleDejaLasDos = {
      {15,
       {"Ana ha jugado una ficha doble y sigue dejando abiertos los dos palos de la salida de su compañero."},
       true},
      {30, {"Ana se ha doblado al otro palo"}},
      {45, {"Al jugar ese doble, Ana"}},
      {65, {"Ana ha colocado el doble para dejar abiertos", "compañero salidor"}},
      {85, {"Colocando el doble, Ana consigue dos cosas: "}},
      {100, {"Colocando este doble, Ana"}},
  };
  // The wording is shared by the codes for a mixed tile after a pass or after a double. All five
  // bands must still name the seises/seis doble and the cuatros.
  static const std::vector<Banda> mixtaSobreUnaSalida = {
      {15, {"Ana ha jugado una ficha mixta y debemos suponer", "el seis doble", "cuatros"}},
      {30, {"Si juega una ficha mixta, Ana", "el seis doble", "cuatros"}},
      {60, {"Ana juega una ficha mixta, por lo que debemos pensar", "seises", "cuatros"}},
      {90, {"Ana ha jugado una ficha mixta. ", "seises", "cuatros"}},
      {100, {"Ana juega una ficha mixta. ", "seises", "cuatros"}},
  };
  // Each entry pairs a code sent by the walk with the bands its body is expected to use.
  static const std::vector<Caso> casos = {
      {cod::TerceraPasaSegundaDobla, dobleDejaLasDos},
      {cod::TerceraSegundaDobleDobla, dobleDejaLasDos},
      {cod::TerceraPasaSegundaMixta, mixtaSobreUnaSalida},
      {cod::TerceraSegundaDobleMixta, mixtaSobreUnaSalida},
      {cod::TerceraDoblaSobreSalida,
       {
           {20, {"Ana se ha doblado a uno de los palos de salida", "treses"}},
           {40, {"Esta doble le da al compañero de Ana la oportunidad de igualar a treses"}},
           {60, {"Ana ha jugado una ficha doble sobre la salida", "treses"}},
           {80, {"Ana, al colocar la doble, ", "treses"}},
           {100, {"Con esta doble colocada por Ana, sigue abierto uno de los palos de la salida. ", "treses"}},
       }},
      {cod::TerceraDoblaSobreSegunda, SobreElContrario("doble")},
      {cod::TerceraMixtaSobreSegunda, SobreElContrario("mixta")},
      {cod::TerceraTapaSalida,
       {
           {20,
            {"Ana ha tapado el palo de treses, que era uno de los dos palos de la salida del compañero. ", "unos",
             "doble de treses"}},
           {40, {"Ana ha cortado el tres de la salida del compañero. ", "ningún uno", "treses"}},
           {60, {"Como en esta jugada Ana corta uno de los palos de salida del compañero, ", "ningún uno", "treses"}},
           {80,
            {"Ana ha cortado el palo de treses, uno de los dos palos de la salida de su compañero. ", "unos",
             " ni el tres doble."}},
           {100,
            {"Ana ha tapado uno de los palos de la salida",
             "(el de treses), de lo que podemos deducir que no tiene ningún uno", " ni el tres doble."}},
       }},
      {cod::TerceraTapaSalidaIgualaContrario,
       {
           {33, {"Ana ha igualado la mano al palo que abrió", "inadmisible", "la mano"}},
           {66, {"Esta jugada es arriesgada y desaconsejable, ya que Ana ha preferido tapar el tres"}},
           {100, {"Ana ha cortado la salida a treses del compañero", "desaconsejable"}},
       }},
      {cod::TerceraIgualaSalida,
       {
           {25, {"Con esta ficha, Ana"}},
           {50, {"Ana ha igualado la cadena a uno de los dos palos de la salida de su compañero."}, true},
           {75, {"Ana coloca una ficha mixta", "cuadra"}},
           {100, {"Ana, con esa ficha mixta, ", "iguala"}},
       }},
  };
  return casos;
}

// Every failed expectation prints the full text, so a wrong band shows which wording was actually
// picked.
void Comprueba(const QString& t, const Banda& b) {
  const std::string s = t.toStdString();
  // Uses EXPECT rather than ASSERT, so the remaining fragments are still checked after a bad
  // opening.
  EXPECT_TRUE(t.startsWith(U(b.fragmentos[0]))) << s;
  if (b.entera) {
    EXPECT_EQ(s, b.fragmentos[0]);
  }
  for (std::size_t i = 1; i < b.fragmentos.size(); ++i) EXPECT_TRUE(t.contains(U(b.fragmentos[i]))) << s;
}

// For every band, the lowest and highest die inside it are tried. A band boundary that is off by
// one therefore fails on one side or the other.
TEST(TerceraTrasSalidaMixta, TheWalkSendsEachCodeAndTheDieOnBothSidesOfEachBoundPicksItsWording) {
  for (const Caso& c : Casos()) {
    const prueba::ManoFija& m = prueba::ManoDe(c.codigo);
    // Start of the current band. It is advanced to the band's hasta after each band.
    int desde = 0;
    for (const Banda& b : c.bandas) {
      // The two dice are the band's edges, for example 40 and 59 for a band {60, …} that follows
      // {40, …}.
      for (int dado : {desde, b.hasta - 1}) {
        SCOPED_TRACE(testing::Message() << "code " << c.codigo << ", die " << dado);
        // Each die replays the whole hand from PreparaTutor, so the two dice of a band never share
        // a played board.
        prueba::PreparaTutor();
        m.juega();
        // The walk for play 3 must send exactly one record: the case's code with both extra fields
        // 0. ASSERT stops here, because checking the wording of the wrong code would say nothing.
        ASSERT_EQ(CodigosJugada(3), (std::vector<CodigoEnviado>{{static_cast<vb::Integer>(c.codigo), 0, 0}}));
        // The die is set only after the walk, so the code it sent cannot depend on the die. The
        // die only chooses the wording.
        DadoMano = static_cast<vb::Integer>(dado);
        Comprueba(CuerpoDelPaseo(3), b);
      }
      desde = b.hasta;
    }
  }
}

// Each hand is played once. Then, for all 100 dice, the bodies of both codes in the pair are
// written directly on that same board and must match character for character.
TEST(TerceraTrasSalidaMixta, CodesThatShareABodyWriteTheSameTextAndTheKindOfTileComesFromTheRecord) {
  for (auto [a, b] : {std::pair{cod::TerceraPasaSegundaDobla, cod::TerceraSegundaDobleDobla},
                      std::pair{cod::TerceraPasaSegundaMixta, cod::TerceraSegundaDobleMixta},
                      std::pair{cod::TerceraDoblaSobreSegunda, cod::TerceraMixtaSobreSegunda}}) {
    // Both hands of a pair are played, so the equality holds whichever code's board is on the
    // table.
    for (int mano : {a, b}) {
      prueba::PreparaTutor();
      prueba::ManoDe(mano).juega();
      for (int dado = 0; dado < 100; ++dado) {
        SCOPED_TRACE(testing::Message() << a << "/" << b << " on the hand of " << mano << ", die " << dado);
        DadoMano = static_cast<vb::Integer>(dado);
        const QString t = CuerpoDirecto(3, a);
        EXPECT_EQ(t.toStdString(), CuerpoDirecto(3, b).toStdString());
        // Play 3 of the hand of 39 is a double, that of 42 a mixed tile, whichever code is sent.
        if (mano == cod::TerceraDoblaSobreSegunda) {
          EXPECT_FALSE(t.contains(QStringLiteral("mixta")));
        }
        if (mano == cod::TerceraMixtaSobreSegunda) {
          EXPECT_FALSE(t.contains(QStringLiteral("doble")));
        }
      }
    }
  }
}

TEST(TerceraTrasSalidaMixta, TheTileThatSquaresIsWrittenInDigitsFaceAFirst) {
  // Face A 1, the treses at the other end: 1/3, never 3/1 nor words.
  prueba::PreparaTutor();
  prueba::ManoDe(cod::TerceraMixtaSobreSegunda).juega();
  // These are the lower edges of the five bands of SobreElContrario, so every wording is checked.
  for (int dado : {0, 20, 40, 60, 80}) {
    DadoMano = static_cast<vb::Integer>(dado);
    const QString t = CuerpoDirecto(3, cod::TerceraMixtaSobreSegunda);
    EXPECT_TRUE(t.contains(QStringLiteral("1/3"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("3/1"))) << t.toStdString();
  }
}

// A hand through the walk: its code, then the fragments each die must show.
struct Concordancia {
  // Label printed in the trace to tell apart hands that send the same code.
  const char* nombre;
  // A captureless lambda in the table converts to this pointer and lays plays 1 to 3 on a prepared
  // board.
  void (*juega)();
  int codigo;
  // Pairs of a die value and the fragments that wording must contain for this hand.
  std::vector<std::pair<int, std::vector<std::string>>> dados;
};

// Each hand puts the blank on a different face, and the tables check gender agreement. blanca is
// feminine and the number words uno and tres are masculine, so the article and quantifier must
// change with the face.
TEST(TerceraTrasSalidaMixta, EachArticleAgreesWithTheNumberAfterItBlankIncluded) {
  using namespace prueba;
  const std::vector<Concordancia> casos = {
      {"40, the blank as face A", [] { Sale(1, 6, 0); Pone(2, 2, 6, 1, 2, 0, 6); Pone(3, 3, 0, 4, 1, 0, 1); },
       cod::TerceraTapaSalida,
       {{20, {"ha cortado la blanca de la salida", "ningún uno"}},
        {40, {"ningún uno ni la ficha doble"}},
        {60, {"unos ni la blanca doble."}},
        {80, {"ningún uno ni la blanca doble."}}}},
      {"40, the blank at the other end", [] { Sale(1, 6, 3); Pone(2, 2, 6, 0, 2, 3, 6); Pone(3, 3, 3, 4, 1, 3, 0); },
       cod::TerceraTapaSalida,
       {{20, {"ha cortado el tres de la salida", "ninguna blanca"}},
        {40, {"ninguna blanca ni la ficha doble"}},
        {60, {"blancas ni el tres doble."}},
        {80, {"ninguna blanca ni el tres doble."}}}},
      {"35, the blank at the other end", [] { Sale(1, 0, 3); Pasa(2, 2); Pone(3, 3, 3, 4, 1, 3, 0); },
       cod::TerceraPasaSegundaMixta,
       {{0, {"la blanca doble"}}, {15, {"la blanca doble"}}, {30, {"doble de blancas"}}}},
      {"41, the blank as face A", [] { Sale(1, 6, 0); Pone(2, 2, 6, 1, 2, 0, 6); Pone(3, 3, 0, 1, 1, 0, 1); },
       cod::TerceraTapaSalidaIgualaContrario,
       {{33, {" ha preferido tapar la blanca"}}, {65, {" ha preferido tapar la blanca"}}}},
  };
  for (const Concordancia& c : casos) {
    for (const auto& [dado, fragmentos] : c.dados) {
      SCOPED_TRACE(testing::Message() << c.nombre << ", die " << dado);
      PreparaTutor();
      c.juega();
      // Same guard as in the first test: the hand must send only the expected code before its
      // wording means anything.
      ASSERT_EQ(CodigosJugada(3), (std::vector<CodigoEnviado>{{static_cast<vb::Integer>(c.codigo), 0, 0}}));
      DadoMano = static_cast<vb::Integer>(dado);
      const QString t = CuerpoDelPaseo(3);
      for (const std::string& f : fragmentos) EXPECT_TRUE(t.contains(U(f))) << t.toStdString();
      // These are the mismatched pairs a wrong gender choice would produce: masculine forms before
      // blanca, and feminine forms before uno or tres.
      for (const char* mal : {"el blanca", "ningún blanca", "la uno", "la tres", "ninguna uno"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(mal))) << t.toStdString();
    }
  }
}

}  // namespace
