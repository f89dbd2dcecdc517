// The options of the middle game on doubles, closing threats and the last
// tile of a suit.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <set>
#include <string>

#include "criterios.h"
#include "cuerpos_opcion.h"
#include "mesa_tutor.h"
#include "muestra_mesa.h"
#include "texto_analisis.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
// Matches PuntosPareja 10 and 20 from SetUp. The double space before "Ellos" is the one
// EveryWordingReadsWhole allows.
const char kEstimacion[] = " Puntos estimados para el cierre -> Nosotros: 10  Ellos: 20.";

class DoblesYCierres : public testing::Test {
 protected:
  void SetUp() override {
    prueba::PreparaTutor();
    muestra::DaMano("53 11 22");
    // Seat 1 is on turn, seat 2 follows and seat 4 is the partner.
    JugadorEnTurno = 1;
    SiguienteEnTurno = 2;
    CompaneroEnTurno = 4;
    IncrementoTurno = 1;
    for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
    PuntosPareja(1) = 10;
    PuntosPareja(2) = 20;
  }
  void TearDown() override {
    // Clears the hooks and global state each test changes, so nothing carries over into the next
    // test.
    ReiniciaHooksAnalisis();
    ReiniciaEstado();
  }
  // The option's comment of Codigo on the candidate A-B, the other end showing V.
  static QString Comenta(int Codigo, int A, int B, int V, int dado = 0, int P1 = 0) {
    muestra::Candidato(A, B, V);
    DadoMano = static_cast<vb::Integer>(dado);
    // A four-character marker; mid(4) then keeps only what RedactaAnalisis appends.
    TextoAnalisis = QStringLiteral("[x]:");
    // P1 is sent as the second argument; the tests use it for the seat that may hang a double.
    RedactaAnalisis(static_cast<vb::Integer>(Codigo), static_cast<vb::Integer>(P1), 0, 0, 0);
    return TextoAnalisis.mid(4);
  }
};

// For each code, die 0 and die 99 must give the same text for every face, yet the faces must give
// at least four different texts.
TEST_F(DoblesYCierres, TheFixedSentencesFollowAFaceAndNeverTheDie) {
  const struct {
    int codigo;
    bool porA;
    const char* cero;
  } casos[] = {
      {cod::OpcionDobleHacePasar, false, " Si te doblas pasarán todos, luego puedes jugar una de las dos mixtas."},
      {cod::OpcionDobleAhorcable, false, " Deberías doblarte porque corres el riesgo de que te la ahorquen."},
      {cod::OpcionGuardaDoble, false,
       " Procura no jugarla para poder utilizarla cuando no puedas o no te convenga jugar por el otro extremo."},
      {cod::OpcionGanaConCierre, false,
       " Como puedes ganar con el cierre, doblándote con esta ficha pierdes los puntos que van a poder soltar los "
       "demás jugadores."},
      {cod::OpcionCierraAntesDelDoble, true, " Cierra antes de doblarte para sumar más puntos."},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Comenta(c.codigo, 0, 0, 3).toStdString(), c.cero);
    std::set<QString> distintas;
    for (int cara = 0; cara <= 6; ++cara) {
      // porA varies the first face, with B kept at 5; otherwise A stays 2 and B varies.
      const int A = c.porA ? cara : 2, B = c.porA ? 5 : cara;
      const QString t = Comenta(c.codigo, A, B, 3, 0);
      EXPECT_EQ(Comenta(c.codigo, A, B, 3, 99), t);
      distintas.insert(t);
    }
    EXPECT_GE(distintas.size(), 4u) << c.codigo;
  }
  // The close before the double: the faces 2, 5 and 6 add that the hand is won.
  for (int a : {2, 5, 6}) EXPECT_TRUE(Comenta(cod::OpcionCierraAntesDelDoble, a, 5, 3).contains(U("ganar")));
}

TEST_F(DoblesYCierres, TheSeatThatWouldHangTheDoubleIsNamedAndThePartnerIsTuCompanero) {
  // P1 = 3 writes "tu compañero", while P1 = 2 names Íñigo.
  EXPECT_EQ(Comenta(cod::OpcionDobleLibreAhorcadoPorForzado, 2, 5, 3, 0, 3).toStdString(),
            " Como parece que tu compañero no tiene treses te puede ahorcar la doble de cincos con la firme de ese "
            "palo.");
  EXPECT_TRUE(Comenta(cod::OpcionDobleLibreAhorcadoPorForzado, 2, 5, 3, 0, 2).contains(U("que Íñigo no tiene")));
  EXPECT_EQ(Comenta(cod::OpcionDobleLibreExpuesto, 2, 5, 3).toStdString(),
            " Si la juegas y te quedas sólo con la doble, te la pueden ahorcar al poner la firme de cincos.");
}

TEST_F(DoblesYCierres, AFollowingSeatThatCouldCloseIsNamedOrListed) {
  // Index of the tile 5/3; sabe sets what seats 2, 3 and 4 are known to hold of it.
  const vb::Integer ficha = HallaIndiceFicha(5, 3);
  const auto sabe = [ficha](int s2, int s3, int s4) {
    Conocimiento(2, ficha) = static_cast<vb::Integer>(s2);
    Conocimiento(3, ficha) = static_cast<vb::Integer>(s3);
    Conocimiento(4, ficha) = static_cast<vb::Integer>(s4);
  };
  // In these cases 2 reads as "may hold it", 0 as "does not" and 3 as "holds it".
  sabe(2, 2, 2);  // three may hold it: no list
  EXPECT_EQ(Comenta(cod::OpcionCierreAjenoPaloOtroExtremo, 2, 5, 3).toStdString(),
            std::string(" Siguiendo esta ficha podría cerrar el jugador que tenga el 5/3.") + kEstimacion);
  EXPECT_EQ(Comenta(cod::OpcionCierreAjenoPaloLibre, 2, 5, 3).toStdString(),
            std::string(" Si juegas a cincos podrían cerrar por la otra rama con el 3/5.") + kEstimacion);
  sabe(2, 0, 2);  // two: in brackets after the tile
  EXPECT_EQ(Comenta(cod::OpcionCierreAjenoPaloOtroExtremo, 2, 5, 3).toStdString(),
            std::string(" Siguiendo esta ficha podría cerrar el jugador que tenga el 5/3 (Íñigo o José).") +
                kEstimacion);
  // Die 60 picks another band, and it still lists the two seats.
  EXPECT_TRUE(Comenta(cod::OpcionCierreAjenoPaloOtroExtremo, 2, 5, 3, 60).contains(U("a treses (Íñigo o José) con")));
  // Seat 3 holding it is named as Ana, and the list is dropped.
  sabe(2, 3, 2);  // one holds it for sure: named, never the list
  EXPECT_EQ(Comenta(cod::OpcionCierreAjenoPaloOtroExtremo, 2, 5, 3).toStdString(),
            std::string(" Con esta ficha das el cierre a Ana, que tiene el 5/3.") + kEstimacion);
  EXPECT_EQ(Comenta(cod::OpcionCierreAjenoPaloLibre, 2, 5, 3).toStdString(),
            std::string(" Con esta ficha das el cierre a Ana, que puede cerrar por el otro lado con el 3/5.") +
                kEstimacion);
}

TEST_F(DoblesYCierres, TheLastTileOfASuitClosesItAndTellsOfBothDoubles) {
  // Six fives played: the candidate's five is the last of its suit.
  JugadasPorPalo(5) = 6;
  EXPECT_EQ(Comenta(cod::OpcionUltimaDelPalo, 2, 5, 3).toStdString(),
            std::string(" Tienes el último cinco, por tanto, con esta ficha cierras la mano a ese palo.") + kEstimacion);
  JugadasPorPalo(0) = 6;
  // The blank takes feminine forms: "la última blanca".
  EXPECT_TRUE(Comenta(cod::OpcionUltimaDelPalo, 2, 0, 3).startsWith(U(" Tienes la última blanca, por tanto,")));
  // A closed band: the close is a sentence of its own.
  EXPECT_TRUE(Comenta(cod::OpcionUltimaDelPalo, 2, 5, 3, 20).startsWith(
      U(" Este cinco es el último de su palo. Con esta ficha cierras la mano a ese palo.")));
  // A double key goes on from the close.
  CondicionAnalisis3 = vb::True;
  EXPECT_TRUE(Comenta(cod::OpcionUltimaDelPalo, 1, 5, 3).startsWith(
      U(" Tienes el último cinco, por tanto, con esta ficha cierras la mano a ese palo y, como esta ficha es una "
        "llave doble, también la cierra a unos por el otro lado.")));
  CondicionAnalisis3 = vb::False;

  // The double of A hanged, the double of B still to be played: both, in that order.
  JugadasPorPalo(2) = 5;
  CriteriosJugada(1, crit::PoseedorDobleLibre) = 1;
  // Marks seat 2 as holding the double of twos, so that seat is named; at 0 the sentence names
  // nobody.
  Conocimiento(2, HallaIndiceFicha(2)) = 3;
  const QString t = Comenta(cod::OpcionUltimaDelPalo, 2, 5, 3);
  EXPECT_TRUE(t.contains(U(". Ahorcarías la doble de doses a Íñigo. Falta jugar la doble de cincos, que tienes tú también.")))
      << t.toStdString();
  Conocimiento(2, HallaIndiceFicha(2)) = 0;
  EXPECT_TRUE(Comenta(cod::OpcionUltimaDelPalo, 2, 5, 3).contains(U(" Ahorcaría la doble de doses.")));
  muestra::DaMano("20 22 11");
  // A new hand that holds 2/2 itself, so the candidate 2/0 would hang the seat's own double.
  EXPECT_TRUE(Comenta(cod::OpcionUltimaDelPalo, 2, 0, 3).contains(U(" Si la juegas, te ahorcarías el dos doble.")));
  // The close won with the double: no estimate.
  for (int tipo : {1, 2, 3, 4}) {
    CriteriosJugada(1, crit::TipoCierre) = static_cast<vb::Integer>(tipo);
    // Only TipoCierre 4 keeps the estimate; types 1 to 3 drop it.
    EXPECT_EQ(Comenta(cod::OpcionUltimaDelPalo, 2, 5, 3).endsWith(U(kEstimacion)), tipo == 4) << tipo;
  }
}

// Every wording over faces, dice and holders, read whole.
TEST_F(DoblesYCierres, EveryWordingReadsWhole) {
  std::set<QString> vistas;
  // Both sides of each band bound from 15 to 90, plus 0 and 99.
  const int dados[] = {0, 14, 15, 24, 25, 29, 30, 44, 45, 49, 50, 59, 60, 74, 75, 89, 90, 99};
  const int codigos[] = {cod::OpcionDobleHacePasar, cod::OpcionDobleAhorcable, cod::OpcionDobleLibreAhorcadoPorForzado,
                         cod::OpcionDobleLibreExpuesto, cod::OpcionGuardaDoble, cod::OpcionGanaConCierre,
                         cod::OpcionCierreAjenoPaloOtroExtremo, cod::OpcionCierreAjenoPaloLibre,
                         cod::OpcionCierraAntesDelDoble, cod::OpcionUltimaDelPalo};
  for (int A = 0; A <= 6; ++A)
    for (int B = 0; B <= 6; ++B)
      for (int caso = 0; caso < 4; ++caso) {
        // Gives the other end a face B + 1 to B + 4 steps on, mod 7.
        const int V = (B + 1 + caso) % 7;
        if (V == B) continue;
        // The double of A: in the seat's hand, the partner's, Íñigo's, nobody's.
        const std::string a(1, char('0' + A)), b(1, char('0' + B));
        // A space and faces A + 1 and A + 2 mod 7, so the hand holds no double of A. Example: A =
        // 6 gives " 01".
        const std::string relleno{' ', char('0' + (A + 1) % 7), char('0' + (A + 2) % 7)};
        muestra::DaMano((a + b + (caso == 0 ? " " + a + a : relleno)).c_str());
        Conocimiento.fill(0);
        // Case 1 puts the double of A with seat 3 and case 2 with seat 2, both marked as held.
        if (caso == 1 || caso == 2) Conocimiento(caso == 1 ? 3 : 2, HallaIndiceFicha(static_cast<vb::Integer>(A))) = 3;
        const vb::Integer ficha = HallaIndiceFicha(static_cast<vb::Integer>(B), static_cast<vb::Integer>(V));
        // Case 1 gives seat 2 the tile B/V for sure; case 2 rules seat 4 out.
        Conocimiento(2, ficha) = static_cast<vb::Integer>(caso == 1 ? 3 : 2);
        Conocimiento(4, ficha) = static_cast<vb::Integer>(caso == 2 ? 0 : 2);
        JugadasPorPalo.fill(0);
        // Five played in odd cases and six in even ones. When A equals B, A gets the same count so
        // the two settings do not clash.
        JugadasPorPalo(B) = static_cast<vb::Integer>(caso % 2 ? 5 : 6);
        JugadasPorPalo(A) = static_cast<vb::Integer>(A == B ? JugadasPorPalo(B) : 5);
        CondicionAnalisis3 = vb::toBool(caso == 3);
        CriteriosJugada(1, crit::TipoCierre) = static_cast<vb::Integer>(caso == 2 ? 3 : 0);
        // Gives -1, 0, 1 or 2 across the four cases.
        CriteriosJugada(1, crit::PoseedorDobleLibre) = static_cast<vb::Integer>(caso - 1);
        for (int codigo : codigos)
          for (int dado : dados) {
            const QString t = Comenta(codigo, A, B, V, dado, caso % 2 ? 3 : 2);
            const std::string s = t.toStdString();
            SCOPED_TRACE(std::to_string(codigo) + " " + std::to_string(A) + "/" + std::to_string(B) + " " + s);
            ASSERT_TRUE(t.size() > 2 && t[0] == u' ' && t[1].isUpper());
            EXPECT_TRUE(t.endsWith(U(".")));
            EXPECT_FALSE(t.contains(U("{")) || t.contains(U(" .")) || t.contains(U(" ,")) || t.contains(U("..")));
            // Two spaces are allowed only where kEstimacion puts them, before "Ellos".
            EXPECT_FALSE(t.contains(U("  ")) && !t.contains(U("  Ellos")));
            for (const char* mal : {"Este blanca", "el último blanca", "los blancas", "blanca mixto", "Esta cinco"})
              EXPECT_FALSE(t.contains(U(mal)));
            vistas.insert(t);
          }
      }
  for (const redaccion::Redaccion& r : CatalogoOpcionesDoblesYCierres()) {
    QString fijo;
    // Splits each template at its {…} placeholders and keeps the longest fixed piece, which a
    // written text must contain if that wording was reached.
    for (const QString& trozo : U(r.texto).split(QRegularExpression(QStringLiteral("\\{[^}]*\\}"))))
      if (trozo.size() > fijo.size()) fijo = trozo;
    bool hallada = false;
    // Each template needs at least one text from the sweep above that contains its fixed piece.
    for (const QString& v : vistas) hallada = hallada || v.contains(fijo);
    EXPECT_TRUE(hallada) << r.texto;
  }
}

}  // namespace
