// A mixed tile at the fourth play: each body through the real antecedents
// walk, its die bands, the codes that share it, the agreement with the
// blank and the closing sentence after a pass at play 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogo_cuarta_mixta.h"
#include "escribe_antecedentes.h"
#include "mesa_tutor.h"
#include "texto_analisis.h"

namespace {

// Builds a QString from UTF-8, so the accented names and words in the expected text match what the
// walk writes.
QString U(const char* s) { return QString::fromUtf8(s); }

// A tile laid on end `lado` leaving `b` open, or a pass.
struct Paso {
  // End the tile is laid on, 1 or 2; the value 9 marks a pass.
  int lado;
  // Index into caras of the face left open at that end, not the face itself.
  int b;
};
// Mano checks only lado == 9, so a pass needs no particular b.
constexpr Paso kPase{9, 9};

struct Forma {
  // The code play 4 of this hand should send; FormaDe looks hands up by it.
  int codigo;
  int a, b;  // the lead: b open at end 1, a at end 2
  // Plays 2, 3 and 4 in that order; each hand in kFormas lists exactly three, so play 4 is always
  // the last.
  std::vector<Paso> pasos;
};

// Seats 1 to 4 play in turn: José (seat 4) makes play 4, Íñigo is his partner.
void Mano(const Forma& f, const std::array<int, 7>& caras = {0, 1, 2, 3, 4, 5, 6}) {
  // The lead is written through caras, so remapping a face changes every play that shows it.
  prueba::SegundaMano();
  prueba::Sale(1, caras[f.a], caras[f.b]);
  // Indexed by end number, with slot 0 unused, so p.lado picks the end directly. Example: the lead
  // 5/3 starts as {0, 3, 5}.
  int extremos[3] = {0, caras[f.b], caras[f.a]};
  int n = 2;
  for (const Paso& p : f.pasos) {
    // Cycles seats 1 to 4 from play 2: play 2 gives seat 2, play 4 gives (3 % 4) + 1 = 4, José.
    const int jugador = (n - 1) % 4 + 1;
    if (p.lado == 9) {
      prueba::Pasa(n, jugador);
      // A pass leaves the ends as they were, so they are copied onto the passing play.
      Jugadas(n).Extremos(1) = static_cast<vb::Integer>(extremos[1]);
      Jugadas(n).Extremos(2) = static_cast<vb::Integer>(extremos[2]);
    } else {
      // Takes the face being covered and both ends as they stood before the play; the end is
      // updated only afterwards.
      prueba::Pone(n, jugador, extremos[p.lado], caras[p.b], p.lado, extremos[1], extremos[2]);
      extremos[p.lado] = caras[p.b];
    }
    ++n;
  }
  // After three steps n is 5, one past the last play recorded.
  NumeroJugada = static_cast<vb::Integer>(n);
}

// What the walk writes for play 4 after its header line.
QString CuerpoCuarta(const Forma& f, int dado, const std::array<int, 7>& caras = {0, 1, 2, 3, 4, 5, 6}) {
  // The hand is rebuilt each call, so calls do not depend on each other's hands.
  Mano(f, caras);
  DadoMano = static_cast<vb::Integer>(dado);
  EscribeAntecedentes();
  const QString t = TextoAnalisis;
  // Two spaces follow "Jugada" in the header being searched for; an empty result means play 4 has
  // no header.
  const auto cabecera = t.indexOf(U("Jugada  4 - José - ["));
  if (cabecera < 0) return QString();
  // The +3 skips "]\r\n", so the body starts right after the header line.
  return t.mid(t.indexOf(U("]\r\n"), cabecera) + 3);
}

// One hand for each code of these bodies, as the walk's trees read it.
const std::vector<Forma> kFormas = {
    {62, 6, 6, {{1, 2}, {2, 3}, {1, 4}}},  {120, 5, 3, {{1, 1}, {2, 2}, {1, 4}}}, {68, 6, 6, {{1, 2}, {1, 3}, {2, 3}}},
    {87, 5, 3, {kPase, {1, 1}, {2, 1}}},   {98, 5, 3, {{1, 3}, {1, 1}, {2, 1}}},  {126, 5, 3, {{1, 1}, {1, 2}, {2, 2}}},
    {69, 6, 6, {{1, 2}, {1, 3}, {2, 4}}},  {99, 5, 3, {{1, 3}, {1, 1}, {2, 2}}},  {127, 5, 3, {{1, 1}, {1, 2}, {2, 4}}},
    {70, 6, 6, {{1, 2}, {1, 3}, {1, 6}}},  {89, 5, 3, {kPase, {1, 1}, {1, 5}}},   {100, 5, 3, {{1, 3}, {1, 1}, {1, 5}}},
    {128, 5, 3, {{1, 1}, {1, 2}, {1, 3}}}, {81, 5, 3, {kPase, kPase, {1, 1}}},    {83, 5, 3, {kPase, {1, 3}, {1, 2}}},
    {93, 5, 3, {{1, 3}, kPase, {2, 2}}},   {95, 5, 3, {{1, 3}, {2, 5}, {1, 1}}},  {104, 5, 3, {{1, 1}, kPase, {2, 1}}},
    {110, 5, 3, {{1, 1}, {1, 1}, {2, 1}}}, {106, 5, 3, {{1, 1}, kPase, {1, 5}}},  {112, 5, 3, {{1, 1}, {1, 1}, {1, 5}}},
};

const Forma& FormaDe(int codigo) {
  // Returns the first hand with that code; callers pass only codes listed in kFormas.
  return *std::find_if(kFormas.begin(), kFormas.end(), [&](const Forma& f) { return f.codigo == codigo; });
}

// The bodies, each with the opening of every band in order and its bounds.
struct Cuerpo {
  // Codes whose play-4 comment is this body.
  std::vector<int> codigos;
  // Ascending die values at which the next band starts; n bounds give n + 1 bands.
  std::vector<int> limites;
  // One opening per band, so it always holds one more entry than limites.
  std::vector<const char*> empieza;
};
const std::vector<Cuerpo> kCuerposCuarta = {
    {{62, 120},
     {25, 50, 75},
     {"Puesto que Ana", "José realiza una jugada que se explicaría mejor si no tuviera ", "José corta el juego de su pareja",
      "Con esta ficha, José"}},
    {{68, 87, 98, 126},
     {20, 40, 60, 80},
     {"Esta es una jugada agresiva en la que ", "Esta jugada agresiva, en la que ",
      "José ha cortado la salida y ha igualado", "Con esta jugada agresiva, ", "Con esta ficha, José"}},
    {{69, 99, 127},
     {16, 32, 50, 66, 83},
     {"José ha tapado la salida del jugador contrario", "Al tapar la salida del jugador contrario, ",
      "Esta es una jugada lógica en la que ", "Este se considera un desarrollo normal", "Esta jugada de José",
      "Con esta ficha mixta, José"}},
    {{70, 89, 100, 128},
     {33, 66},
     {"José ha cuadrado la mano a ", "Esta jugada tan agresiva de José", "La jugada de José"}},
    {{81},
     {33, 66},
     {"José corta uno de los palos de salida", "José tapa el tres", "Con esta ficha mixta, José corta el tres"}},
    {{83, 93, 95},
     {33, 66},
     {"José corta uno de los dos palos", "José tapa el ", "Con esta ficha mixta, José corta el "}},
    {{104, 110},
     {20, 40, 60, 80},
     {"José ha cortado la salida y, además,", "Con esta ficha, José no sólo tapa la salida",
      "Esta es una jugada en la que ", "Esta jugada, en la que ", "Con esta ficha, José ha igualado a "}},
    {{106, 112}, {33, 66}, {"José ha cuadrado la mano a ", "Esta jugada tan arriesgada de José", "La jugada de José"}},
};

// The first and last die of every band.
std::vector<std::pair<int, int>> DadosYBandas(const std::vector<int>& limites) {
  // Pairs of (die, band). Example: limites {33, 66} gives (0,0), (32,0), (33,1), (65,1), (66,2),
  // (99,2), so both sides of each bound are tested.
  std::vector<std::pair<int, int>> d;
  int desde = 0, banda = 0;
  for (int l : limites) {
    d.push_back({desde, banda});
    d.push_back({l - 1, banda});
    desde = l;
    ++banda;
  }
  d.push_back({desde, banda});
  // The last band runs up to die 99, the top die used in these tests.
  d.push_back({99, banda});
  return d;
}

TEST(CuartaMixta, TheWalkSendsEachCodeAndItsBandOpensAsItShouldOnBothSidesOfEveryBound) {
  for (const Cuerpo& c : kCuerposCuarta)
    for (int codigo : c.codigos) {
      // The walk must choose this code on its own: play 4 has to send exactly this code, with both
      // other fields 0.
      Mano(FormaDe(codigo));
      const std::vector<CodigoEnviado> uno = {{static_cast<vb::Integer>(codigo), 0, 0}};
      ASSERT_EQ(CodigosJugada(4), uno) << codigo;
      for (auto [dado, banda] : DadosYBandas(c.limites)) {
        const QString t = CuerpoCuarta(FormaDe(codigo), dado);
        EXPECT_TRUE(t.startsWith(U(c.empieza[banda]))) << codigo << ", die " << dado << ": " << t.toStdString();
      }
    }
}

TEST(CuartaMixta, CodesThatShareABodyWriteTheSameTextForTheSameHand) {
  for (const Cuerpo& c : kCuerposCuarta) {
    // A body used by a single code has nothing to compare it with.
    if (c.codigos.size() < 2) continue;
    for (int dado : {0, 50, 99}) {
      // Each code of the body written after the header of the first code's hand.
      std::set<QString> textos;
      for (int codigo : c.codigos) {
        // Every code is written on the first code's hand, rebuilt each time, so any difference in
        // text comes only from the code.
        Mano(FormaDe(c.codigos[0]));
        DadoMano = static_cast<vb::Integer>(dado);
        prueba::Explica(4, {});
        // Marks where this write starts, so only its own text goes into the set.
        const auto antes = TextoAnalisis.size();
        RedactaAnalisis(static_cast<vb::Integer>(codigo), 0, 0, 0, 0);
        textos.insert(TextoAnalisis.mid(antes));
      }
      EXPECT_EQ(textos.size(), 1u) << c.codigos[0] << ", die " << dado;
      // The shared text must also be what the full antecedents walk writes for the first code.
      EXPECT_EQ(*textos.begin(), CuerpoCuarta(FormaDe(c.codigos[0]), dado)) << "the walk writes the same";
    }
  }
}

// Codes 62, 68, 69 and 70 have the double 6/6 lead, so one suit is named; the others lead 5/3, so
// the text says "one of the suits".
TEST(CuartaMixta, TheLeadSuitIsTheSuitAfterADoubleLeadAndOneOfTheSuitsAfterAMixedOne) {
  struct Caso {
    int codigo, dado;
    const char* dice;
  };
  for (const Caso& c : std::vector<Caso>{
           {70, 0, "José ha cuadrado la mano a seises, que es el palo de salida de la pareja contraria. "},
           {100, 0, "José ha cuadrado la mano a cincos, que es uno de los palos de salida de la pareja contraria. "},
           {70, 40,
            "ha igualado la mano dejando en las dos puntas el palo de salida de la pareja contraria, es bastante"},
           {128, 40,
            "ha igualado la mano dejando en las dos puntas uno de los palos de salida de la pareja contraria, es"},
           {106, 99,
            "iguala el juego a cincos (uno de los palos de salida de la pareja contraria) y tapa el palo que "
            "abrió su compañero (unos),"},
           {112, 0, "José ha cuadrado la mano a cincos, que es uno de los palos de salida de la pareja contraria. "},
           {106, 40, "corta el juego que abrió su compañero con el 3/1. "},
       }) {
    // Each case checks only a fragment, so the surrounding wording of the band may change.
    const QString t = CuerpoCuarta(FormaDe(c.codigo), c.dado);
    EXPECT_TRUE(t.contains(U(c.dice))) << c.codigo << ": " << t.toStdString();
  }
}

TEST(CuartaMixta, TheClosingSentenceFollowsOnlyWhenPlayTwoPassed) {
  // Only these three codes have a closing sentence; each hand for them (87, 89, 83) passes at play
  // 2.
  const std::map<int, const char*> cierres = {
      {87, " Debe asumir la mano relativa de la pareja, porque su compañero ha pasado."},
      {89, " Asume el control relativo de la pareja, ya que su compañero ha pasado."},
      {83, " Como ha pasado el compañero, José asume la mano relativa de la pareja."},
  };
  for (const Forma& f : kFormas)
    for (int dado : {0, 99}) {
      const QString t = CuerpoCuarta(f, dado);
      // Play 2 is pasos[0]. Code 81 also passes there but is not in the map, so it must not show
      // any closing.
      const bool pasa = f.pasos[0].lado == 9;
      const auto cierre = cierres.find(f.codigo);
      if (pasa && cierre != cierres.end()) {
        EXPECT_TRUE(t.endsWith(U(".") + U(cierre->second))) << t.toStdString();
      } else {
        // mid(1) drops the leading space, so a closing is caught even if it is joined to the text
        // some other way.
        for (const auto& [codigo, frase] : cierres) EXPECT_FALSE(t.contains(U(frase).mid(1))) << t.toStdString();
      }
    }
  // Written after the body, as a fragment of its own: the body alone is there without it.
  Mano(FormaDe(87));
  // Die 0 writes the text for the first band.
  DadoMano = 0;
  prueba::Explica(4, {});
  // Only what RedactaAnalisis appends is compared.
  const auto antes = TextoAnalisis.size();
  RedactaAnalisis(87, 0, 0, 0, 0);
  const QString con = TextoAnalisis.mid(antes);
  // With play 2 now laying a tile, the pass that triggers the closing is gone.
  Jugadas(2).Lado = 1;  // as if play 2 had laid a tile
  TextoAnalisis.truncate(antes);
  // Set back to 0 before the rewrite, in case the first write changed it, so both writes start
  // alike.
  ContadorSujeto = 0;
  RedactaAnalisis(87, 0, 0, 0, 0);
  // The text with the pass must equal the text without it plus the closing, so the closing is
  // appended and the body does not change.
  EXPECT_EQ(con, TextoAnalisis.mid(antes) + U(cierres.at(87)));
}

TEST(CuartaMixta, AfterTwoPassesTheLastSentenceEndsWithTheLeadSuitsAndOneFullStop) {
  for (int dado : {0, 40, 99}) {
    // Hand 81 passes at plays 2 and 3, with the lead 5/3, so the last sentence names both suits of
    // the lead.
    const QString t = CuerpoCuarta(FormaDe(81), dado);
    EXPECT_TRUE(t.endsWith(U("cincos y treses."))) << t.toStdString();
    EXPECT_FALSE(t.contains(U(".."))) << t.toStdString();
    // Exactly three full stops: the text for each die tested here has three sentences.
    EXPECT_EQ(t.count(u'.'), 3) << t.toStdString();
    EXPECT_TRUE(t.contains(U("José y Lucía"))) << t.toStdString();
  }
}

TEST(CuartaMixta, TheBlankAgreesAsFeminineInTheNumberWords) {
  struct Caso {
    int codigo, dado;
    // Example: tresEsBlanca writes face index 3 as 0, the blank, so "tres" becomes the feminine
    // "blanca".
    std::array<int, 7> caras;  // face k of the hand is written as caras[k]
    const char* dice;
  };
  const std::array<int, 7> mismas = {0, 1, 2, 3, 4, 5, 6};
  // Swaps faces 0 and 3 only; every other face keeps its number.
  const std::array<int, 7> tresEsBlanca = {3, 1, 2, 0, 4, 5, 6};
  for (const Caso& c : std::vector<Caso>{
           {62, 0, mismas, "si no tuviera ningún tres."},
           {62, 0, tresEsBlanca, "si no tuviera ninguna blanca."},
           {120, 30, mismas, "si no tuviera ningún dos, ya que Ana"},
           {81, 40, mismas, "José tapa el tres y deja abierto el palo de cincos."},
           {81, 40, tresEsBlanca, "José tapa la blanca y deja abierto el palo de cincos."},
           {93, 99, mismas, "Con esta ficha mixta, José corta el cinco y deja abierto el palo de treses."},
           {83, 40, tresEsBlanca,
            "José tapa la blanca de la salida contraria y deja abierto el palo de cincos. Puede que "
            "tenga un buen juego de doses."},
       }) {
    const QString t = CuerpoCuarta(FormaDe(c.codigo), c.dado, c.caras);
    EXPECT_TRUE(t.contains(U(c.dice))) << c.codigo << ": " << t.toStdString();
  }
}

// Every body over every band, both sides of each bound, with the blank put in
// place of each face of the hand in turn, read as a user would see it.
TEST(CuartaMixta, SweepEveryBodyReadsWholeOnEveryBandWithTheBlankInEveryRole) {
  std::set<int> codigos;
  // Every code the catalogue defines; the last check needs a hand in kFormas for each of them.
  for (const redaccion::Redaccion& r : CatalogoCuartaMixta()) codigos.insert(r.codigo);
  std::set<int> probados;
  for (const Cuerpo& c : kCuerposCuarta)
    for (int codigo : c.codigos) {
      probados.insert(codigo);
      for (int blanca = 0; blanca <= 6; ++blanca) {
        std::array<int, 7> caras = {0, 1, 2, 3, 4, 5, 6};
        // Puts the blank in place of face blanca and that face in place of the blank; blanca = 0
        // leaves the faces as they are.
        std::swap(caras[0], caras[blanca]);
        std::set<QString> distintas;
        for (auto [dado, banda] : DadosYBandas(c.limites)) {
          const QString t = CuerpoCuarta(FormaDe(codigo), dado, caras);
          const std::string s = t.toStdString();
          SCOPED_TRACE(testing::Message() << codigo << ", blank for " << blanca << ", die " << dado << ": " << s);
          ASSERT_FALSE(t.isEmpty());
          EXPECT_TRUE(t[0].isUpper());
          EXPECT_TRUE(t.endsWith('.'));
          EXPECT_FALSE(t.contains('{') || t.contains('}'));
          // Catches spacing left behind by an empty placeholder, such as a double space or a space
          // before a stop.
          EXPECT_FALSE(t.contains(U("  ")) || t.contains(U(" .")) || t.contains(U(" ,")) || t.contains(U("( ")));
          EXPECT_FALSE(t.contains(U("..")) || t.contains(U(",,")) || t.contains(U(".,")) || t.contains(U(",.")));
          EXPECT_FALSE(t.contains('\r') || t.contains('\n'));
          EXPECT_TRUE(t.contains(U("José")));
          EXPECT_FALSE(t.contains(U("ste jugador")));
          // Wrong gender or article joins for the number words, and the joins "a el" and "de el",
          // which Spanish contracts.
          for (const char* mal : {"el blanca", "ningún blanca", "la uno", "la dos", "la tres", "la cuatro", "la cinco",
                                  "la seis", "ninguna uno", "ninguna dos", "ninguna tres", "ninguna cuatro",
                                  "ninguna cinco", "ninguna seis", " a el ", " de el "})
            EXPECT_FALSE(t.contains(U(mal))) << mal;
          // Sentences of the body: a capital after each full stop.
          for (qsizetype i = t.indexOf(U(". ")); i >= 0; i = t.indexOf(U(". "), i + 1)) EXPECT_TRUE(t[i + 2].isUpper());
          distintas.insert(t);
        }
        // Each band is tested with two dice. A count equal to the number of bands means both dice
        // of a band give one text and no two bands share one.
        EXPECT_EQ(distintas.size(), c.empieza.size()) << codigo << ": each band its own wording";
      }
    }
  // Equal sets: no code of the catalogue is left untested, and no code is tested that the
  // catalogue lacks.
  EXPECT_EQ(probados, codigos) << "every code of the catalogue has a hand that fits it";
}

}  // namespace
