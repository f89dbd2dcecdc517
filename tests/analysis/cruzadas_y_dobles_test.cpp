// The fourth play explained: plays 2 and 3 on different ends (codes 58-61,
// 116-119) and a double at play 4 (67, 80, 82, 85, 86, 92, 96, 97, 102, 103,
// 108, 122, 124, 125). Every hand goes through the antecedents walk, which
// picks the code from the plays, and the body is read as a user sees it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "escribe_antecedentes.h"
#include "mesa_tutor.h"
#include "texto_analisis.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// A tile laid on end `lado` leaving `b` open (the face joined is that end's
// value), or a pass.
struct Paso {
  int lado;
  int b;
};
constexpr Paso kPase{9, 9};

// The faces renamed: Cambio[v] stands for v, so the blank can be put where a
// case needs it without changing the shape of the hand.
using Cambio = std::array<int, 7>;
constexpr Cambio kIgual = {0, 1, 2, 3, 4, 5, 6};
Cambio Intercambia(int x) {
  Cambio c = kIgual;
  std::swap(c[0], c[x]);
  return c;
}

// Seats 1 to 4 play in turn: seat 1 leads a/b (b open at end 1, a at end 2),
// then plays 2 to 4. Seat 1 is in turn at play 5.
void Mano(int a, int b, const std::vector<Paso>& pasos, const Cambio& c = kIgual) {
  prueba::PreparaTutor();
  for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
  IncrementoTurno = 1;
  NumeroMano = 2;
  prueba::Sale(1, c[a], c[b]);
  int extremos[3] = {0, c[b], c[a]};
  int n = 2;
  for (const Paso& p : pasos) {
    if (p.lado == 9) {
      prueba::Pasa(n, n);
      Jugadas(n).Extremos(1) = static_cast<vb::Integer>(extremos[1]);
      Jugadas(n).Extremos(2) = static_cast<vb::Integer>(extremos[2]);
    } else {
      prueba::Pone(n, n, extremos[p.lado], c[p.b], p.lado, extremos[1], extremos[2]);
      extremos[p.lado] = c[p.b];
    }
    ++n;
  }
  NumeroJugada = static_cast<vb::Integer>(n);
}

// What the walk writes for play 4, after its header line.
QString CuerpoJugada4() {
  EscribeAntecedentes();
  const QString& t = TextoAnalisis;
  const auto cabecera = t.indexOf(QStringLiteral("Jugada  4 - "));
  if (cabecera < 0) return {};
  return t.mid(t.indexOf(QStringLiteral("\r\n"), cabecera) + 2);
}

// What code c writes for play 4 of the hand laid, sent by itself.
QString CuerpoDelCodigo(int c) {
  VaciaTextoAnalisis();
  prueba::Explica(4, {});
  const auto antes = TextoAnalisis.size();
  RedactaAnalisis(static_cast<vb::Integer>(c), 0, 0, 0, 0);
  return TextoAnalisis.mid(antes);
}

struct Forma {
  int codigo;
  int a, b;  // the lead
  std::vector<Paso> pasos;
};

// One hand for each code; plays 2 and 3 are seats 2 and 3, play 4 is José.
const std::vector<Forma> kFormas = {
    {58, 6, 6, {{1, 2}, {2, 3}, {1, 2}}},  {58, 6, 6, {{1, 2}, {2, 3}, {2, 3}}},
    {59, 6, 6, {{1, 2}, {2, 3}, {2, 2}}},  {60, 6, 6, {{1, 2}, {2, 3}, {2, 4}}},
    {61, 6, 6, {{1, 2}, {2, 3}, {1, 3}}},  {116, 5, 3, {{1, 1}, {2, 2}, {1, 1}}},
    {117, 5, 3, {{1, 1}, {2, 2}, {2, 1}}}, {118, 5, 3, {{1, 1}, {2, 2}, {2, 4}}},
    {119, 5, 3, {{1, 1}, {2, 2}, {1, 2}}}, {67, 6, 6, {{1, 2}, {1, 3}, {1, 3}}},
    {80, 5, 3, {kPase, kPase, {1, 3}}},    {82, 5, 3, {kPase, {1, 3}, {2, 5}}},
    {85, 5, 3, {kPase, {1, 1}, {1, 1}}},   {86, 5, 3, {kPase, {1, 1}, {2, 5}}},
    {92, 5, 3, {{1, 3}, kPase, {2, 5}}},   {96, 5, 3, {{1, 3}, {1, 1}, {2, 5}}},
    {97, 5, 3, {{1, 3}, {1, 1}, {1, 1}}},  {102, 5, 3, {{1, 1}, kPase, {2, 5}}},
    {103, 5, 3, {{1, 1}, kPase, {1, 1}}},  {108, 5, 3, {{1, 1}, {1, 1}, {2, 5}}},
    {122, 5, 3, {{1, 1}, {1, 5}, {1, 5}}}, {124, 5, 3, {{1, 1}, {1, 2}, {2, 5}}},
    {125, 5, 3, {{1, 1}, {1, 2}, {1, 2}}},
};

// The bodies: the codes that share one, its die bounds and, for the doubles,
// how the sentence added after a pass at play 2 begins.
struct Cuerpo {
  std::vector<int> codigos;
  std::vector<int> limites;
  const char* cola = nullptr;
};
const std::vector<Cuerpo> kCuerpos = {
    {{58, 116}, {33, 66}},
    {{59, 117}, {20, 40, 60, 80}},
    {{60, 118}, {20, 40, 60, 80}},
    {{61, 119}, {25, 50, 75}},
    {{67, 85, 97, 103, 125}, {25, 50, 75}, " Como ha pasado su compañero"},
    {{80}, {33, 66}},
    {{82, 92}, {25, 50, 75}, " Al pasar su compañero"},
    {{86, 96, 102, 108, 124}, {33, 66}, " Como su compañero ha pasado, este jugador"},
    {{122}, {25, 50, 75}},
};

const Cuerpo& CuerpoDe(int codigo) {
  return *std::find_if(kCuerpos.begin(), kCuerpos.end(), [&](const Cuerpo& c) {
    return std::find(c.codigos.begin(), c.codigos.end(), codigo) != c.codigos.end();
  });
}

// The die at both sides of every bound, and both ends of the range.
std::vector<int> Dados(const Cuerpo& c) {
  std::vector<int> d = {0};
  for (int l : c.limites) {
    d.push_back(l - 1);
    d.push_back(l);
  }
  d.push_back(99);
  return d;
}
int BandaDe(const Cuerpo& c, int dado) {
  return static_cast<int>(std::count_if(c.limites.begin(), c.limites.end(), [&](int l) { return dado >= l; }));
}

// A body read as a user sees it: whole sentences, every value in place, the
// mover by name, agreement with the blank.
void LeeEntera(const QString& t) {
  const std::string s = t.toStdString();
  ASSERT_FALSE(t.isEmpty());
  EXPECT_TRUE(t[0].isUpper()) << s;
  EXPECT_TRUE(t.endsWith('.')) << s;
  EXPECT_FALSE(t.contains('{') || t.contains('}')) << s;
  EXPECT_FALSE(t.contains(QStringLiteral("  "))) << s;
  EXPECT_FALSE(t.contains(QStringLiteral(" .")) || t.contains(QStringLiteral(" ,"))) << s;
  EXPECT_FALSE(t.contains(QStringLiteral("..")) || t.contains(QStringLiteral(",,"))) << s;
  EXPECT_FALSE(t.contains(QStringLiteral("\r")) || t.contains(QStringLiteral("\n"))) << s;
  // Each full stop ends a sentence: the next one starts with a capital.
  for (qsizetype i = t.indexOf(QStringLiteral(". ")); i >= 0; i = t.indexOf(QStringLiteral(". "), i + 1))
    EXPECT_TRUE(i + 2 < t.size() && t[i + 2].isUpper()) << s;
  EXPECT_TRUE(t.contains(QStringLiteral("José"))) << s;
  for (const char* mal : {"el blanca", "la uno", "la dos", "la tres", "la cuatro", "la cinco", "la seis",
                          "ningún blanca", "ninguna uno"})
    EXPECT_FALSE(t.contains(U(mal))) << s;
}

TEST(CuartaCruzadaYDobles, EveryBodyReadsWholeOnEveryBandWithTheBlankAnywhere) {
  for (const Forma& f : kFormas) {
    const Cuerpo& cuerpo = CuerpoDe(f.codigo);
    // The blank at face A of play 4, at its face B and at the other end.
    Mano(f.a, f.b, f.pasos);
    const int sitios[] = {Jugadas(4).ValorA, Jugadas(4).ValorB, Jugadas(4).Extremos(3 - Jugadas(4).Lado)};
    for (int sitio : sitios) {
      const Cambio cambio = Intercambia(sitio);
      QString anterior;
      int bandaAnterior = -1;
      for (int dado : Dados(cuerpo)) {
        SCOPED_TRACE(testing::Message() << "code " << f.codigo << ", blank for " << sitio << ", die " << dado);
        Mano(f.a, f.b, f.pasos, cambio);
        ASSERT_EQ(CodigosJugada(4), (std::vector<CodigoEnviado>{{static_cast<vb::Integer>(f.codigo), 0, 0}}));
        DadoMano = static_cast<vb::Integer>(dado);
        const QString t = CuerpoJugada4();
        LeeEntera(t);
        // The body's own sentence after a pass at play 2, only then, once and
        // last, after the band's full stop; never another body's.
        const bool paso = Jugadas(2).Lado == 9;
        for (const Cuerpo& otro : kCuerpos) {
          if (!otro.cola) continue;
          const QString cola = U(otro.cola);
          const bool suya = &otro == &cuerpo && paso;
          EXPECT_EQ(t.count(cola), suya ? 1 : 0) << t.toStdString();
          if (suya) {
            const auto desde = t.indexOf(cola);
            EXPECT_TRUE(desde > 0 && t[desde - 1] == u'.' && t.mid(desde).count(u'.') == 1) << t.toStdString();
          }
        }
        // A band keeps its wording and a bound changes it.
        const int banda = BandaDe(cuerpo, dado);
        if (banda == bandaAnterior) EXPECT_EQ(t, anterior);
        else EXPECT_NE(t, anterior);
        anterior = t;
        bandaAnterior = banda;
        // Every code of the body writes the same for the same hand.
        for (int otro : cuerpo.codigos) EXPECT_EQ(CuerpoDelCodigo(otro), t) << "code " << otro;
      }
    }
  }
}

// Four plays and the die; what play 4's body says.
QString Escribe(int a, int b, const std::vector<Paso>& pasos, int dado) {
  Mano(a, b, pasos);
  DadoMano = static_cast<vb::Integer>(dado);
  return CuerpoJugada4();
}

TEST(CuartaCruzadaYDobles, ADoubleNamesTheTileItWentOnByTheEndPlayed) {
  // Íñigo left the 2 at end 1, Ana the 3 at end 2; José doubles on either.
  for (int dado : {0, 40, 80}) {
    SCOPED_TRACE(dado);
    const QString companero = Escribe(6, 6, {{1, 2}, {2, 3}, {1, 2}}, dado);
    const QString contrario = Escribe(6, 6, {{1, 2}, {2, 3}, {2, 3}}, dado);
    EXPECT_TRUE(companero.contains(U("la ficha de su compañero"))) << companero.toStdString();
    EXPECT_TRUE(contrario.contains(U("la ficha del contrario"))) << contrario.toStdString();
    EXPECT_EQ(QString(companero).replace(U("la ficha de su compañero"), U("la ficha del contrario")).toStdString(),
              contrario.toStdString());
  }
}

struct Ficha {
  int codigo, a, b;
  std::vector<Paso> pasos;
  int dado;
  const char* dice;
};

TEST(CuartaCruzadaYDobles, TheTilesAreInDigitsEachWithItsFacesInItsOrder) {
  const std::vector<Ficha> casos = {
      // Íñigo's 2 at end 1, Ana's 3 at end 2: the tile that squares to the partner's suit is 3/2.
      {58, 6, 6, {{1, 2}, {2, 3}, {1, 2}}, 33, "no dispone del 3/2, que"},
      {116, 5, 3, {{1, 4}, {2, 0}, {2, 0}}, 66, "no tenía el 0/4 para"},
      // José lays 3-4 on Ana's 3; Íñigo's 2 shows at end 1: laid 3-2 would square, 4-2 would come later.
      {60, 6, 6, {{1, 2}, {2, 3}, {2, 4}}, 0, "no tiene la ficha 3/2, que"},
      {60, 6, 6, {{1, 2}, {2, 3}, {2, 4}}, 0, "la entrada del 4/2, que"},
      {118, 5, 3, {{1, 1}, {2, 2}, {2, 4}}, 20, "no debería tener el 2/1, que"},
      {118, 5, 3, {{1, 1}, {2, 2}, {2, 4}}, 20, "la entrada del 4/1, que"},
      // A double 3/3 with the 6 at the other end: the leader would square with 3/6.
      {67, 6, 6, {{1, 2}, {1, 3}, {1, 3}}, 0, "igualar el juego a seises (3/6), la jugada"},
      {85, 5, 3, {kPase, {1, 1}, {1, 1}}, 25, "(el 1/5) y un buen"},
      // The double 5/5 next to Ana's 1: squaring to fives takes 1/5.
      {86, 5, 3, {kPase, {1, 1}, {2, 5}}, 0, "tiene el 1/5, con el que"},
      {86, 5, 3, {kPase, {1, 1}, {2, 5}}, 33, "igualaría el juego (el 1/5)."},
      {102, 5, 3, {{1, 1}, kPase, {2, 5}}, 66, "tuviera el 1/5, lo que"},
  };
  for (const Ficha& c : casos) {
    SCOPED_TRACE(testing::Message() << "code " << c.codigo << ", die " << c.dado);
    const QString t = Escribe(c.a, c.b, c.pasos, c.dado);
    ASSERT_EQ(CodigosJugada(4), (std::vector<CodigoEnviado>{{static_cast<vb::Integer>(c.codigo), 0, 0}}));
    EXPECT_TRUE(t.contains(U(c.dice))) << t.toStdString();
  }
}

TEST(CuartaCruzadaYDobles, TheArticleBeforeANumberAgreesWithTheBlank) {
  struct Caso {
    int a, b;
    std::vector<Paso> pasos;
    int dado;
    const char* dice;
  };
  const std::vector<Caso> casos = {
      // The partner's number left alone at the other end (60/118, first band).
      {6, 6, {{1, 2}, {2, 3}, {2, 4}}, 0, "jugar sobre el dos que puso de cara Íñigo"},
      {6, 6, {{1, 0}, {2, 3}, {2, 4}}, 0, "jugar sobre la blanca que puso de cara Íñigo"},
      // Covering the partner's number (61/119, second band).
      {6, 6, {{1, 2}, {2, 3}, {1, 3}}, 25, "no pudo jugar sobre el dos (palo"},
      {5, 3, {{1, 0}, {2, 2}, {1, 2}}, 25, "no pudo jugar sobre la blanca (palo"},
  };
  for (const Caso& c : casos) {
    const QString t = Escribe(c.a, c.b, c.pasos, c.dado);
    EXPECT_TRUE(t.contains(U(c.dice))) << t.toStdString();
  }
}

TEST(CuartaCruzadaYDobles, AfterTwoPassesTheLeadSuitsCloseTheTextWithOneFullStop) {
  for (int dado : {0, 33, 66}) {
    SCOPED_TRACE(dado);
    const QString t = Escribe(5, 3, {kPase, kPase, {1, 3}}, dado);
    EXPECT_TRUE(t.endsWith(U(" de los palos de cincos y treses."))) << t.toStdString();
    EXPECT_EQ(t.count(u'.'), 3) << t.toStdString();
  }
}

TEST(CuartaCruzadaYDobles, ThePassAtPlayTwoAddsItsSentenceAfterTheBandAsAnAppendOfItsOwn) {
  Mano(5, 3, {kPase, {1, 1}, {1, 1}});
  DadoMano = 50;
  const QString t = CuerpoJugada4();
  EXPECT_EQ(t, U("José no ha cortado la salida del contrario, por lo que podemos pensar que no tiene ninguna ficha "
                 "del palo de cincos. Doblarse solo sería lógico si tiene el 1/5, para impedir que Lucía iguale a "
                 "cincos, y además un buen juego de unos. Como ha pasado su compañero, José asume la mano relativa "
                 "de la pareja."));
  // A wording that cannot be built is left out; the sentence after it is still written.
  NombresJugadores(1) = QString();
  EXPECT_EQ(CuerpoJugada4(), U(" Como ha pasado su compañero, José asume la mano relativa de la pareja."));
}

}  // namespace
