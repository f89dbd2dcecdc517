// The options at the second and third plays of a hand.

#include <gtest/gtest.h>

#include "criterios.h"
#include "jugada_tutor.h"

namespace {

using namespace prueba;

// Candidate 1 lays A against A at end 1, the other end showing V.
void Estudia(int A, int B, int V) {
  // Exactly one candidate play, number 1, so Opciones(1, …) reads the tile A/B this sets up.
  NumeroJugadasPosibles = 1;
  Candidata(1, A, B);
  muestra::Estudia(A, B, V);
}

// Writes a single option code with P1 and P2 for candidate 1 and returns only that text. An empty
// QString means the sentence was not written.
QString Opcion(int codigo, int p1 = 0, int p2 = 0) { return Opciones(1, {{codigo, p1, p2}}); }

class OpcionesPrimeras : public ::testing::Test {
 protected:
  // The second play of the hand, with seat 4 as leader. NumeroJugada is raised to 3 in the
  // third-play tests.
  void SetUp() override {
    PreparaTurno();
    NumeroJugada = 2;
    JugadorSalida = 4;
  }
};

TEST_F(OpcionesPrimeras, FirstWordingsOfTheSecondPlay) {
  // Laying 3/1 on a three with a three at the other end: ones become the free suit ("unos"), and
  // the threes stay open for squaring ("igualen a treses").
  Estudia(3, 1, 3);
  EXPECT_EQ(Opcion(cod::OpcionSiguientePuedeIgualar),
            QStringLiteral("Deja abierta la posibilidad de que igualen a treses si los oponentes tienen el 1/3."));
  EXPECT_EQ(Opcion(cod::OpcionPaloLibreLargo),
            QStringLiteral("Sería una buena opción abrir el juego a unos, que es un palo fuerte."));
  EXPECT_EQ(Opcion(cod::OpcionPaloLibrePreferido), QStringLiteral("El de unos es tu mejor palo."));
  EXPECT_EQ(Opcion(cod::OpcionDobleUnicoDelPaloLibre), QStringLiteral("Abre el juego al palo de tu única doble."));
  EXPECT_EQ(Opcion(cod::OpcionMixtaTrasSalidaMixta),
            QStringLiteral("Impide que igualen a treses porque tienes el 1/3."));
  // Laying the one double with a four at the other end: the wordings speak of fours for the
  // opponents and ones for the seat's own suit.
  Estudia(1, 1, 4);
  EXPECT_EQ(Opcion(cod::OpcionDobleAcompanado),
            QStringLiteral("Impide que los contrarios igualen a cuatros y, como está acompañada, no te deja a fallo "
                           "de unos."));
  EXPECT_EQ(Opcion(cod::OpcionDobleSolo),
            QStringLiteral("Jugando esta doble vas a impedir que los contrarios igualen a cuatros."));
}

TEST_F(OpcionesPrimeras, FaceKeyedWordingsIgnoreTheDie) {
  for (int b = 0; b <= 6; ++b) {
    // The double b/b. The other end shows 3, or 4 when b is 3, so the double's face never matches
    // the other end.
    Estudia(b, b, b == 3 ? 4 : 3);
    for (int codigo : {cod::OpcionSiguientePuedeIgualar, cod::OpcionDobleAcompanado, cod::OpcionDobleSolo,
                       cod::OpcionDobleSobreAnterior, cod::OpcionDobleEntreSalidas, cod::OpcionCortaSalidaCompanero,
                       cod::OpcionPaloAlto}) {
      // Dies 0 and 99 are the two extremes. Equal texts show these codes choose their wording by
      // face, not by the die.
      DadoMano = 0;
      const QString primera = Opcion(codigo, 2, 0);
      DadoMano = 99;
      EXPECT_EQ(Opcion(codigo, 2, 0), primera) << codigo << " " << b;
    }
  }
  // 354 has a wording of its own for each face.
  std::vector<QString> vistas;
  for (int b = 0; b <= 6; ++b) {
    // A stays 3 and the other end 5 while B runs through all seven faces. Each text must differ
    // from every one before it, so all seven wordings are distinct.
    Estudia(3, b, 5);
    const QString t = Opcion(cod::OpcionCortaSalidaCompanero);
    EXPECT_EQ(std::count(vistas.begin(), vistas.end(), t), 0) << b;
    vistas.push_back(t);
  }
  EXPECT_EQ(vistas[0], QStringLiteral("Esta opción no es buena porque cortas la salida de tu compañero."));
}

TEST_F(OpcionesPrimeras, LowAndHighSuitsJoinTheirReasons) {
  // Sixes are set as the best suit with five tiles, which produces "5 seises". P1 = 2 asks for the
  // doubles reason, P2 = 2 for the long-suit reason, and both together are joined by " y, además,
  // ".
  OrdenPalos(1) = 6;
  FichasPorPalo(1, 6) = 5;
  DoblesEnMano(1) = 1;
  Estudia(1, 2, 3);
  const QString dobles = QStringLiteral("un buen juego con sólo una doble");
  const QString largo = QStringLiteral("un juego excelente con 5 seises");
  const QString frase = QStringLiteral("Mandarías a un palo bajo, justificado porque tienes %1.");
  EXPECT_EQ(Opcion(cod::OpcionPaloBajo, 2, 2), frase.arg(dobles + QStringLiteral(" y, además, ") + largo));
  EXPECT_EQ(Opcion(cod::OpcionPaloBajo, 0, 2), frase.arg(largo));
  EXPECT_EQ(Opcion(cod::OpcionPaloBajo, 2, 0), frase.arg(dobles));
  // The doubles reason changes with the count: 1 gives "sólo una doble", 0 "sin dobles", 2 "dos
  // dobles".
  DoblesEnMano(1) = 0;
  EXPECT_EQ(Opcion(cod::OpcionPaloBajo, 2, 0), frase.arg(QStringLiteral("un magnífico juego sin dobles")));
  DoblesEnMano(1) = 2;
  EXPECT_EQ(Opcion(cod::OpcionPaloBajo, 2, 0), frase.arg(QStringLiteral("un juego aceptable con dos dobles")));
  // Three doubles have no phrase: the reason of P2 alone, or nothing.
  DoblesEnMano(1) = 3;
  // With 3 doubles there is no doubles phrase. Both parameters leave only the long-suit reason,
  // and P1 alone leaves an empty QString, meaning nothing is written.
  EXPECT_EQ(Opcion(cod::OpcionPaloBajo, 2, 2), frase.arg(largo));
  EXPECT_EQ(Opcion(cod::OpcionPaloBajo, 2, 0), QString());

  Estudia(2, 4, 3);
  // Five doubles are spelled "cinco", and two tiles in the best suit give "sólo 2 fichas". With 8
  // doubles the count appears in digits.
  DoblesEnMano(1) = 5;
  FichasPorPalo(1, 6) = 2;
  EXPECT_EQ(Opcion(cod::OpcionPaloAlto, 2, 0),
            QStringLiteral("Buena opción de jugar un palo alto ya que tienes un juego regular con cinco dobles."));
  EXPECT_EQ(Opcion(cod::OpcionPaloAlto, 2, 2),
            QStringLiteral("Buena opción de jugar un palo alto ya que tienes un juego regular con cinco dobles y, "
                           "además, un palo fuerte de sólo 2 fichas."));
  DoblesEnMano(1) = 8;
  EXPECT_TRUE(Opcion(cod::OpcionPaloAlto, 2, 0).contains(QStringLiteral(" con 8 dobles.")));
}

TEST_F(OpcionesPrimeras, ThirdPlayDoubleByCriterion230) {
  NumeroJugada = 3;
  struct Caso {
    int b, k;
    const char* texto;
  };
  // k is the MixtasEntradaSalida count and b the double's face, with fives at the other end as the
  // partner's lead suit. k = 0 argues for the double, while 1, 2, 3 and 7 argue against it. 2 and
  // 3 are spelled out, 7 is in digits, and faces 4 and 6 have wordings of their own.
  const Caso casos[] = {
      {1, 0, "Jugando esta doble impides que se pueda igualar a cincos, el palo de salida de tu compañero."},
      {1, 1,
       "Teniendo una ficha mixta con la que tu compañero tendría opciones de igualar la mano a cincos, no deberías "
       "jugar esta doble."},
      {2, 2,
       "Teniendo dos fichas mixtas con las que tu compañero tendría opciones de igualar la cadena a cincos, no "
       "deberías jugar esta ficha doble."},
      {1, 7,
       "Teniendo 7 fichas mixtas con las que tu compañero tendría opciones de igualar la cadena a cincos, no "
       "deberías jugar esta ficha doble."},
      {4, 1,
       "Como tienes una ficha mixta que daría a tu compañero la opción de igualar la mano a su palo de salida, no "
       "deberías doblarte a cuatros."},
      {6, 3,
       "Tienes tres fichas mixtas con las que tu compañero podría igualar la cadena a cincos, así que no te conviene "
       "doblarte a seises."},
  };
  for (const Caso& c : casos) {
    Estudia(c.b, c.b, 5);
    Criterio(1, crit::MixtasEntradaSalida, c.k);
    EXPECT_EQ(Opcion(cod::OpcionDobleSobreAnterior), QString::fromUtf8(c.texto)) << c.b << " " << c.k;
  }
}

TEST_F(OpcionesPrimeras, SquaringToThePartnersLeadAndItsDouble) {
  NumeroJugada = 3;
  // The mixed 2/5 on a five squares the chain at fives. Adding SalidorPuedeTenerDoble = 5 appends
  // a second sentence about the partner's double.
  Estudia(2, 5, 5);
  const QString frase =
      QStringLiteral("Jugando esta ficha mixta igualas la cadena al palo de salida de tu compañero (a cincos).");
  EXPECT_EQ(Opcion(cod::OpcionIgualaPaloSalida), frase);
  Criterio(1, crit::SalidorPuedeTenerDoble, 5);
  EXPECT_EQ(Opcion(cod::OpcionIgualaPaloSalida),
            frase + QStringLiteral(" Además podría dar salida al doble si lo tuviera."));
  // Die 33 picks another wording, where the double clause joins the first sentence. Die 66 on the
  // 2/0 with blanks ends the text with the blank double.
  DadoMano = 33;
  EXPECT_EQ(Opcion(cod::OpcionIgualaPaloSalida),
            QStringLiteral("Esta ficha mixta iguala la cadena al palo con el que salió tu compañero (a cincos), quien "
                           "podría jugar el cinco doble si está en su mano."));
  DadoMano = 66;
  Estudia(2, 0, 0);
  EXPECT_TRUE(
      Opcion(cod::OpcionIgualaPaloSalida)
          .endsWith(QStringLiteral(" Además, tu compañero podría colocar la blanca doble si está en su mano.")));
}

TEST_F(OpcionesPrimeras, ThirdPlayDoubleBetweenTheLeadSuits) {
  NumeroJugada = 3;
  Estudia(1, 1, 4);
  // The double one sits against a four. Setting seat 2's value to 4 words the text with both lead
  // suits left open; setting it to 1 words it with only one.
  JugadorUltimoExtremo(2) = 4;
  EXPECT_EQ(Opcion(cod::OpcionDobleEntreSalidas),
            QStringLiteral("Con esta doble dejarías abiertos los dos palos de salida de tu compañero."));
  JugadorUltimoExtremo(2) = 1;
  EXPECT_EQ(Opcion(cod::OpcionDobleEntreSalidas),
            QStringLiteral("Con esta doble dejas abierto uno de los dos palos de salida de tu compañero."));
}

// Every code of the second and third plays, every face as A, as B and at the
// other end for the wordings keyed by a face, both sides of each die bound
// for those keyed by the die, and every criterion case.
TEST(BarridoPrimerasJugadas, EveryWordingReadsWhole) {
  std::vector<QString> textos;
  // Runs the writer under three settings: 0, 1 and 2 doubles and criterion counts; the leader's
  // double off, then at 5; seat 2's last end at 1, then 4.
  auto casos = [&](auto&& escribe) {
    for (int caso = 0; caso < 3; ++caso) {
      DoblesEnMano(1) = static_cast<vb::Integer>(caso);
      Criterio(1, crit::MixtasEntradaSalida, caso);
      Criterio(1, crit::SalidorPuedeTenerDoble, caso ? 5 : 0);
      JugadorUltimoExtremo(2) = static_cast<vb::Integer>(caso ? 4 : 1);
      escribe();
    }
  };
  // A fresh turn in which face b is the best suit with five tiles. This lets OpcionPaloBajo and
  // OpcionPaloAlto reach their long-suit reason.
  auto prepara = [](int a, int b, int v) {
    PreparaTurno();
    JugadorSalida = 4;
    Estudia(a, b, v);
    OrdenPalos(1) = static_cast<vb::Integer>(b);
    FichasPorPalo(1, b) = 5;
  };
  // All 49 A/B pairs, with 0 and 3 at the other end, for the codes whose wording depends on faces.
  for (int a = 0; a <= 6; ++a)
    for (int b = 0; b <= 6; ++b)
      for (int v : {0, 3}) {
        prepara(a, b, v);
        casos([&] {
          for (int codigo :
               {cod::OpcionSiguientePuedeIgualar, cod::OpcionDobleAcompanado, cod::OpcionDobleSolo,
                cod::OpcionDobleSobreAnterior, cod::OpcionDobleEntreSalidas, cod::OpcionCortaSalidaCompanero})
            textos.push_back(Opcion(codigo));
          for (int p1 : {0, 2})
            for (int p2 : {0, 2}) {
              // At least one of P1 and P2 is 2. With both at zero these codes would have no reason
              // to write.
              if (p1 + p2 == 0) continue;
              textos.push_back(Opcion(cod::OpcionPaloBajo, p1, p2));
              textos.push_back(Opcion(cod::OpcionPaloAlto, p1, p2));
            }
        });
      }
  struct Caras {
    int a, b, v;
  };
  // Four face settings: the blank double on blanks, a mixed tile, a six on blank, and a two on
  // blank.
  for (Caras c : {Caras{0, 0, 0}, Caras{3, 5, 6}, Caras{6, 0, 3}, Caras{2, 0, 0}})
    for (int dado : {0, 19, 20, 32, 33, 39, 40, 59, 60, 65, 66, 79, 80, 99}) {
      prepara(c.a, c.b, c.v);
      DadoMano = static_cast<vb::Integer>(dado);
      casos([&] {
        for (int codigo : {cod::OpcionPaloLibreLargo, cod::OpcionPaloLibrePreferido, cod::OpcionDobleUnicoDelPaloLibre,
                           cod::OpcionMixtaTrasSalidaMixta, cod::OpcionIgualaPaloSalida})
          textos.push_back(Opcion(codigo));
      });
    }
  // FaltasDeLectura lists the reading faults of a text. The assertion stops at the first faulty
  // text, showing its first fault and the whole text.
  for (const QString& t : textos) {
    const auto faltas = FaltasDeLectura(t);
    ASSERT_TRUE(faltas.empty()) << faltas[0] << ": " << t.toStdString();
  }
}

}  // namespace
