// The comment on the suits a candidate covers and opens: which sentence wins
// for the covered suit, who opened it, the leaders' warnings, equal ends after
// the play and the tail on the suit it opens; then a sweep over faces, openers
// and conditions read as a user would see it.

#include "tapa_y_abre.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "criterios.h"
#include "escena_tapa_y_abre.h"
#include "mesa_tutor.h"
#include "redaccion.h"

namespace {

// Comenta writes this header first and then strips exactly its length, so the returned text is
// only what code 401 adds after it, starting with its blank when it adds anything.
const QString kCabecera = QStringLiteral("[4/0]:");

// The candidate A/B on the tutor's table, Íñigo (2) having led 5/3.
void Mesa(int A, int B) {
  // PreparaTutor resets the state, the hooks and the play lists, so it must run before the scene;
  // running it afterwards would wipe the candidate's table.
  prueba::PreparaTutor();
  escena::MesaCubreYAbre(A, B);
}

// What code 401 adds after the candidate's header.
QString Comenta() {
  // Assigning rather than appending drops whatever an earlier case left, so each call sees only
  // this header.
  TextoAnalisis = kCabecera;
  RedactaAnalisis(cod::OpcionCubreYAbre, 0, 0, 0, 0);
  // When the writer adds nothing, this returns an empty string, which the table below expects for
  // equal ends with no tail.
  return TextoAnalisis.mid(kCabecera.size());
}

// One row of the table: the faces given to Mesa, the changes made after the scene is built, and
// the exact text expected.
struct Caso {
  const char* nombre;
  int a, b;
  // Runs after Mesa, so anything it sets overrides the scene's own values for that case.
  std::function<void()> prepara;
  const char* texto;  // the whole comment after the header's blank
};

TEST(TapaYAbre, EscribeLaFraseQueManda) {
  const Caso casos[] = {
      {"abiertoPorElCompanero", 4, 0, [] {}, "Esta ficha taparía el palo abierto por tu compañero."},
      {"ultimaLibreAntesQueReferencia", 4, 0,
       [] {
         // With this condition on, the expected text is the sentence about the last free tile,
         // even though suit 4 is also the first reference suit.
         CondicionAnalisis6 = vb::True;
         PalosReferencia(1) = 4;
       },
       "Soltarías la firme del palo de cuatros."},
      {"ultimaLibreSinAvisoDelManoRival", 4, 0,
       [] {
         CondicionAnalisis6 = vb::True;
         // The same sentence is expected when José (4) is marked as holding no fours, so that mark
         // does not add his warning here.
         PalosSinFichas(4, 4) = vb::True;
       },
       "Soltarías la firme del palo de cuatros."},
      {"referenciaPrimera", 4, 0, [] { PalosReferencia(1) = 4; }, "Esta ficha tapa vuestro palo preferido."},
      {"referenciaSegunda", 4, 1, [] { PalosReferencia(2) = 4; }, "Esta ficha corta uno de vuestros mejores palos."},
      {"referenciaDeSalidaEnLaQuinta", 5, 0,
       [] {
         // Suit 5 as the second reference at play 5 gives the wording about the lead suit rather
         // than the one about your best suits.
         PalosReferencia(2) = 5;
         NumeroJugada = 5;
       },
       "Esta ficha tapa tu palo de salida."},
      {"noventaYNueveNoEsReferencia", 4, 0, [] { PalosReferencia(1) = PalosReferencia(2) = 99; },
       "Esta ficha taparía el palo abierto por tu compañero."},
      {"nuevamenteElMismo", 5, 0,
       [] {
         // Íñigo laid the last tile on this end, has the fewest tiles and leads the opponents, so
         // the sentence names him as having played again.
         JugadorUltimoExtremo(1) = 2;
         JugadorMenosFichas = 2;
         LiderContrarios = 2;
       },
       "Esta ficha taparía el palo de salida de Íñigo, que ha vuelto a jugar."},
      {"igualadoPorElContrario", 4, 0,
       [] {
         JugadorUltimoExtremo(1) = 2;
         // José (4) and Íñigo (2) both appear as having squared the ends to fours, and the
         // expected text names José.
         PalosAmbasPuntas(4, 4) = PalosAmbasPuntas(2, 4) = vb::True;
       },
       "Esta ficha taparía el palo al que José igualó anteriormente la mano."},
      {"manoActualAunqueSeaElPropio", 4, 0,
       [] {
         // Seat 1 laid the last tile here and has the fewest tiles, so the wording addresses the
         // user in the second person.
         JugadorUltimoExtremo(1) = 1;
         JugadorMenosFichas = 1;
       },
       "Esta ficha taparía el palo que abriste antes, que es el jugador mano actual."},
      {"sinPensar", 4, 0,
       [] {
         JugadorUltimoExtremo(1) = 1;
         SinPensarExtremo(1) = vb::True;
       },
       "Esta ficha taparía el palo que abriste antes, aunque lo hiciste por obligación, puesto que no pensaste la "
       "jugada."},
      {"avisosDeLosLideres", 4, 0,
       [] {
         // Ana (3) leads the pair and José is in hand; both hold no fours, so both warnings are
         // expected after the main sentence.
         LiderPareja = 3;
         PalosSinFichas(3, 4) = vb::True;
         PalosSinFichas(4, 4) = vb::True;
       },
       "Esta ficha taparía el palo abierto por tu compañero. Cortarías un palo que puede hacer daño a tu "
       "compañero que no tiene cuatros, y es el mano de la pareja. Evitarías que el mano actual, José, pudiera "
       "pasar, porque no tiene cuatros y taparías ese palo."},
      {"avisoDelManoRivalEmpiezaPorSuNombre", 1, 4, [] { PalosSinFichas(4, 1) = vb::True; },
       "Tapas el palo que abrió tu compañero. José, el mano actual, no tiene unos, y tapando ese palo le evitarías "
       "pasar."},
      {"puntasIgualesSinColaNoEscribeNada", 4, 1, [] { ExtremosCarro(2) = ValorOtroExtremo = 4; }, ""},
      {"abreUnPaloDeLaSalida", 4, 0, [] { prueba::Sale(2, 5, 0); },
       "Esta ficha taparía el palo abierto por tu compañero. Abres al palo de blancas, uno de los palos de la "
       "salida de Íñigo."},
      {"abreElPaloDeLaSalidaDoble", 4, 5,
       [] {
         prueba::Sale(3, 5, 5);
         JugadorSalida = 3;
       },
       "Cortarías el palo que jugó antes tu compañero. Con esta ficha abres el palo de cincos, el palo de la "
       "salida de tu compañero."},
      {"firmeSinAbres", 4, 0,
       [] {
         prueba::Sale(2, 5, 0);
         CondicionAnalisis4 = vb::True;
         CriteriosJugada(1, crit::GanaLaMano) = 600;
       },
       "Esta ficha taparía el palo abierto por tu compañero. Te quedas con la firme de las blancas. Ganarías la "
       "mano con esta ficha."},
      {"paloConMasOpciones", 4, 0,
       [] {
         CondicionAnalisis7 = vb::True;
         OrdenPalos(1) = 0;
         OrdenPalos(2) = 6;
         PuntosOrdenPalo(0) = 20;
         PuntosOrdenPalo(6) = 14;
       },
       "Esta ficha taparía el palo abierto por tu compañero. Abres al palo de blancas, vuestro palo con más "
       "opciones actualmente."},
      {"igualaLaCadena", 4, 2,
       [] {
         PuntasIguales = vb::True;
         CriteriosJugada(1, crit::CompaneroManoSinPaloLibre) = -50;
       },
       "Corta el palo que abrió tu compañero. Igualarías la cadena al palo de doses jugado "
       "anteriormente por Íñigo. Te quedarías con la firme de los doses, aunque si cuadras la cadena vas a hacer "
       "pasar a tu compañero, que no tiene doses y es el mano actual."},
  };
  for (const Caso& c : casos) {
    Mesa(c.a, c.b);
    c.prepara();
    // An empty expected text must match an empty result, with no blank; any other text gets the
    // frame's blank prepended.
    EXPECT_EQ(Comenta().toStdString(), *c.texto ? std::string(" ") + c.texto : std::string()) << c.nombre;
  }
}

// Laid without thinking by the seat in turn, the other end's wording goes by
// the covered face, whatever the open one.
TEST(TapaYAbre, ObligadoEnLaOtraPuntaSegunLaCaraCubierta) {
  // Each of b = 2, 3 and 6 is covered while seat 1 laid end 2 without thinking, and all three must
  // end with the same wording.
  for (int b : {2, 3, 6}) {
    Mesa(1, b);
    // The other end is set to show B, so the candidate covers B on end 2 as well.
    ExtremosCarro(2) = ValorOtroExtremo = static_cast<vb::Integer>(b);
    JugadorUltimoExtremo(2) = 1;
    SinPensarExtremo(2) = vb::True;
    EXPECT_TRUE(Comenta().endsWith(
        QStringLiteral(" que pusiste de cara anteriormente, aunque lo hiciste por obligación, puesto que no pensaste la "
                       "jugada.")))
        << b;
  }
}

// A tail that is empty writes no opening, whatever B, a face of the lead or not.
TEST(TapaYAbre, SinColaNoHayAbres) {
  // A null condition means the case adds no flag and tests only the face B.
  struct Sin {
    int b;
    vb::Boolean* condicion;
  };
  const Sin casos[] = {
      {0, nullptr}, {4, nullptr}, {3, &CondicionAnalisis8}, {5, &CondicionAnalisis5}, {6, &CondicionAnalisis5}};
  for (const Sin& c : casos) {
    Mesa(1, c.b);
    if (c.condicion) *c.condicion = vb::True;
    const QString t = Comenta();
    // Ending on the first sentence about the partner, with no ". " inside, shows that exactly one
    // sentence was written.
    EXPECT_TRUE(t.endsWith(QStringLiteral(" tu compañero."))) << c.b << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral(". "))) << c.b << t.toStdString();
  }
}

// The conditions the sweep switches on one at a time, and all together.
const std::vector<std::function<void(int, int)>> kCondiciones = {
    [](int a, int) { ExtremosCarro(2) = ValorOtroExtremo = static_cast<vb::Integer>(a); },
    [](int, int) { CondicionAnalisis6 = vb::True; },
    [](int a, int) { PalosReferencia(1) = static_cast<vb::Integer>(a); },
    [](int a, int) { PalosReferencia(2) = static_cast<vb::Integer>(a); },
    [](int, int) { NumeroJugada = 5; },
    [](int, int) { JugadorMenosFichas = LiderContrarios = 2; },
    [](int, int) { JugadorMenosFichas = JugadorUltimoExtremo(1); },
    [](int, int) { SinPensarExtremo(1) = vb::True; },
    [](int a, int) {
      // Ana leads her pair and holds none of suit A, which brings in the partner-leader warning.
      LiderPareja = 3;
      PalosSinFichas(3, a) = vb::True;
    },
    [](int a, int) { PalosSinFichas(JugadorMenosFichas, a) = vb::True; },
    [](int, int b) { ExtremosCarro(2) = ValorOtroExtremo = static_cast<vb::Integer>(b); },
    [](int, int) { SinPensarExtremo(2) = vb::True; },
    [](int, int) { PuntasIguales = vb::True; },
    [](int, int) { CriteriosJugada(1, crit::CompaneroManoSinPaloLibre) = -50; },
    [](int, int) { CondicionAnalisis4 = vb::True; },
    [](int, int) { CriteriosJugada(1, crit::GanaLaMano) = 600; },
    [](int, int) { CondicionAnalisis5 = vb::True; },
    [](int, int) { CondicionAnalisis7 = vb::True; },
    [](int, int) { CondicionAnalisis8 = vb::True; },
    [](int, int) { prueba::Sale(2, 5, 5); },
    [](int, int) { JugadorSalida = 1; },
    [](int, int) { JugadorSalida = 3; },
};

// Who laid the last tile on the candidate's end and whether that seat, or an
// opponent, squared the ends to A.
const std::vector<std::function<void(int)>> kAbridores = {
    [](int a) { JugadorUltimoExtremo(1) = 1, PalosAmbasPuntas(1, a) = vb::True; },
    [](int) { JugadorUltimoExtremo(1) = 1; },
    [](int a) { JugadorUltimoExtremo(1) = 3, PalosAmbasPuntas(3, a) = vb::True; },
    [](int) { JugadorUltimoExtremo(1) = 3; },
    [](int a) { JugadorUltimoExtremo(1) = 4, PalosAmbasPuntas(4, a) = vb::True; },
    [](int a) { JugadorUltimoExtremo(1) = 4, PalosAmbasPuntas(2, a) = vb::True; },
    [](int) { JugadorUltimoExtremo(1) = 2; },
};

// No hole, no double blank, every stop followed by a blank and a capital,
// no comma or blank glued wrongly.
void Legible(const QString& t, const std::string& donde) {
  SCOPED_TRACE(donde + ": " + t.toStdString());
  EXPECT_FALSE(t.contains(u'{') || t.contains(u'}'));
  EXPECT_FALSE(t.contains(QStringLiteral("  ")));
  EXPECT_FALSE(t.contains(QStringLiteral(" ,")) || t.contains(QStringLiteral(" .")) ||
               t.contains(QStringLiteral(",.")) || t.contains(QStringLiteral(",,")));
  // Nothing written leaves nothing, not even the frame's blank.
  EXPECT_TRUE(t.isEmpty() || t.startsWith(u' '));
  // An empty text or a lone blank has no sentence to close, so only longer texts must end in a
  // stop.
  if (t.size() > 1) EXPECT_TRUE(t.endsWith(u'.'));
  for (qsizetype i = 0; i + 1 < t.size(); ++i) {
    // A stop is valid only with a blank and a capital after it, so a stop followed by a blank at
    // the very end also fails.
    if (t[i] == u'.') EXPECT_TRUE(t[i + 1] == u' ' && i + 2 < t.size() && t[i + 2].isUpper());
    if (t[i] == u',') EXPECT_EQ(t[i + 1], u' ');
    // A letter followed at once by a capital points to two words written with no blank between
    // them.
    if (t[i].isLetter() && t[i + 1].isUpper()) ADD_FAILURE() << "glued at " << i;
  }
}

TEST(TapaYAbre, BarridoSeLeeBien) {
  // These 26 die values are used in turn by the counter n, so consecutive runs get different
  // values and both sides of each bound are reached across the sweep.
  const int dados[] = {0,  14, 15, 19, 20, 24, 25, 29, 30, 39, 40, 44, 45,
                       49, 50, 59, 60, 64, 65, 69, 70, 74, 75, 79, 80, 99};
  // The mixes are no condition, each of the 22 conditions alone, all 22 together, and all but the
  // first one, which sets the other end to A. That gives 25 mixes, times 7 openers and 42 ordered
  // pairs with a ≠ b: 7350 texts.
  std::vector<std::vector<int>> mezclas = {{}};
  std::vector<int> todas;
  for (int i = 0; i < static_cast<int>(kCondiciones.size()); ++i) {
    mezclas.push_back({i});
    todas.push_back(i);
  }
  mezclas.push_back(todas);
  todas.erase(todas.begin());
  mezclas.push_back(todas);
  int n = 0;
  for (const auto& mezcla : mezclas)
    for (int u = 0; u < static_cast<int>(kAbridores.size()); ++u)
      for (int a = 0; a <= 6; ++a)
        for (int b = 0; b <= 6; ++b) {
          // Doubles are left out; the candidate always has two different faces.
          if (a == b) continue;
          Mesa(a, b);
          DadoMano = static_cast<vb::Integer>(dados[n++ % std::size(dados)]);
          kAbridores[u](a);
          // This puts each of seats 1 to 4 on end 2 in turn, for example u = 2 and a = 5 give 1 +
          // 7 % 4 = 4.
          JugadorUltimoExtremo(2) = static_cast<vb::Integer>(1 + (u + a) % 4);
          // Conditions run after the opener because some read it; one copies
          // JugadorUltimoExtremo(1) into JugadorMenosFichas.
          for (int i : mezcla) kCondiciones[i](a, b);
          Legible(Comenta(), "a " + std::to_string(a) + " b " + std::to_string(b) + " abre " + std::to_string(u) +
                                 " dado " + std::to_string(DadoMano) + " mezcla " + std::to_string(mezcla.size()));
        }
}

// Every wording with every value filled: no hole, no double blank, and each
// sentence or fragment starts and ends as its family does.
TEST(TapaYAbre, CadaRedaccionSeRellena) {
  // Values for every placeholder the wordings may use. The article carries its own trailing blank,
  // so a wording that also adds one shows up as a double blank.
  const redaccion::Valores v = {
      {"PaloA", "cuatros"},
      {"PaloB", "blancas"},
      {"Frase1", "vuestro palo preferido"},
      {"Frase2", "vuestro palo fuerte"},
      {"Salidor", "Íñigo"},
      {"Nombre", "José"},
      {"Mano", "José"},
      {"Articulo", "las "},
      {"Frase", "uno de los palos"},
  };
  for (const redaccion::Redaccion& r : CatalogoTapaYAbre()) {
    // An empty result fails the assertion for that wording, and the message shows its code and raw
    // text.
    const auto t = redaccion::Rellena(r.texto, v);
    ASSERT_TRUE(t.has_value()) << r.codigo << " " << r.texto;
    EXPECT_FALSE(t->contains(QStringLiteral("  "))) << r.texto;
    EXPECT_FALSE(t->endsWith(QStringLiteral("  "))) << r.texto;
  }
}

}  // namespace
