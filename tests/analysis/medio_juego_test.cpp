// The options of the middle game: the firm tile of the open suit by its
// holder, the seats that may pass, the preferred suits covered or opened
// again, the doubles hanged and the last mixed tiles left to others.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "candidata.h"
#include "criterios.h"
#include "poseedor.h"

namespace {

using prueba::CandidataEstudiada;
using prueba::Criterio;
using prueba::Opcion;

QString U(const char* s) { return QString::fromUtf8(s); }
// Looks up the index HallaIndiceFicha gives for the two faces in the order given, so a test can
// name a tile such as 5/5 or b/5 by its faces.
vb::Integer Ficha(int a, int b) { return HallaIndiceFicha(static_cast<vb::Integer>(a), static_cast<vb::Integer>(b)); }

// The seats that may hold tile t, named as the player names them before the code.
void Posibles(int t, const std::vector<int>& asientos) {
  // With an empty list the loop sets nothing, so in FirmePorPoseedor the cases with no seats rely
  // on the holder criterion alone to pick the name.
  for (int p : asientos) Conocimiento(p, t) = 2;
  // The naming runs only after every listed seat has been marked; a two-seat list and a three-seat
  // list then lead to different wordings, "X o Y" against "al jugador que tenga el 5/0".
  NombraPoseedorFicha(static_cast<vb::Integer>(t), 1);
}

// ASSERT_ inside this void helper returns only from the helper, so a missing leading blank or an
// empty body skips the later checks (among them cuerpo[0]) while the calling test goes on to its
// next reading.
void LeeCuerpo(const QString& t) {
  const std::string s = t.toStdString();
  ASSERT_TRUE(t.startsWith(u' ')) << s;
  const QString cuerpo = t.mid(1);
  ASSERT_FALSE(cuerpo.isEmpty()) << s;
  EXPECT_TRUE(cuerpo[0].isUpper()) << s;
  EXPECT_TRUE(cuerpo.endsWith(u'.')) << s;
  // Exactly one full stop, and it is the last character, so every option body must be a single
  // sentence.
  EXPECT_EQ(cuerpo.count(u'.'), 1) << s;
  // Leftover braces, doubled blanks, blanks before punctuation, empty parentheses and doubled
  // commas are all rejected wherever they occur in the body.
  EXPECT_FALSE(cuerpo.contains(u'{') || cuerpo.contains(u'}')) << s;
  EXPECT_FALSE(cuerpo.contains(QStringLiteral("  "))) << s;
  EXPECT_FALSE(cuerpo.contains(QStringLiteral(" .")) || cuerpo.contains(QStringLiteral(" ,"))) << s;
  EXPECT_FALSE(cuerpo.contains(QStringLiteral("()")) || cuerpo.contains(QStringLiteral(",,"))) << s;
  // Each phrase pairs a suit name with the wrong article; DobleAhorcado shows the agreed forms "la
  // blanca doble" and "el cinco doble".
  for (const char* mal : {"el blanca", "la uno", "la dos", "la tres", "la cuatro", "la cinco", "la seis"})
    EXPECT_FALSE(cuerpo.contains(U(mal))) << s;
}

// b is the candidate's second face and the suit of the tile b/5 marked through Posibles; holder
// feeds the PoseedorFirme criterion, and every case with holder 0 gives the possible seats
// instead.
struct CasoFirme {
  int b, holder;
  std::vector<int> posibles;
  const char* texto;
};

TEST(MedioJuego, FirmePorPoseedor) {
  // Holder 3 reads as "tu compañero" and 2 and 4 by their names; with holder 0, two possible seats
  // are joined with "o", while three fall back to naming the tile, here 0/5 written as "el 5/0".
  const CasoFirme casos[] = {
      {0, 3, {}, " Dejaría con la firme de blancas a tu compañero."},
      {0, 2, {}, " Dejaría con la firme de blancas a Íñigo."},
      {0, 4, {}, " Dejaría con la firme de blancas a José."},
      {0, 0, {2, 4}, " Dejaría con la firme de blancas a Íñigo o José."},
      {0, 0, {2, 3, 4}, " Dejaría con la firme de blancas al jugador que tenga el 5/0."},
      // The doubles are out: the last tile besides the double.
      {4, 3, {}, " Se quedaría con la última ficha mixta de cuatros tu compañero."},
      {6, 0, {2, 4}, " Si la juegas, dejarías el último seis mixto a Íñigo o José."},
  };
  // The marked tile is b/5, so b = 0 marks 0/5 and b = 6 marks 6/5; with b = 4 or 6 the wording
  // switches to the last mixed tile of that suit, as the cases show.
  for (const CasoFirme& c : casos) {
    CandidataEstudiada(3, c.b, 1);
    Criterio(crit::PoseedorFirme, c.holder);
    Posibles(Ficha(c.b, 5), c.posibles);
    // The expected strings keep the single leading blank that Opcion returns before the body.
    EXPECT_EQ(Opcion(cod::OpcionQuedaFirme), U(c.texto));
  }
  // Nobody to name: no sentence.
  CandidataEstudiada(3, 0, 1);
  EXPECT_EQ(Opcion(cod::OpcionQuedaFirme), U(""));
}

TEST(MedioJuego, LaCaraEligeLaRedaccionSeaCualSeaElDado) {
  CandidataEstudiada(0, 2, 1);
  // Seat 2 is made the one with fewest tiles; the expected texts then call the partner "mano de la
  // pareja" and the opponent "mano actual".
  JugadorMenosFichas = 2;
  const QString companero = Opcion(cod::OpcionCompaneroLiderPasa), rival = Opcion(cod::OpcionRivalLiderPasa);
  EXPECT_EQ(companero, U(" Ten en cuenta que tu compañero no tiene doses y es el mano de la pareja."));
  EXPECT_EQ(rival, U(" Íñigo podría pasar porque no tiene doses y es el mano actual."));
  // Both texts were captured before the die changed, so equal strings at 99 show these two options
  // do not depend on DadoMano.
  DadoMano = 99;
  EXPECT_EQ(Opcion(cod::OpcionCompaneroLiderPasa), companero);
  EXPECT_EQ(Opcion(cod::OpcionRivalLiderPasa), rival);
  CandidataEstudiada(6, 0, 1);
  EXPECT_EQ(Opcion(cod::OpcionCubrePaloRival), U(" Taparías el palo fuerte de los contrarios."));
}

// s1 and s2 are the answered reference suits, and 99 in s2 gives the one-suit wording; mias is the
// count written to FichasPorPalo(1, s1), mejor goes to OrdenPalosPareja(1, 1), and casiAgotada to
// its criterion.
struct CasoReferencia {
  int b, s1, s2, mias, mejor, casiAgotada;
  const char* texto;
};

TEST(MedioJuego, CompaneroReabrePorNumeroDePalos) {
  // Traced through the cases: b = 0 gives the "tendría opción" form with suits in parentheses and
  // b = 1 the "podría abrir" form; when mejor differs from s1 (3 against 5) the text adds "uno de"
  // and names tile 1/5, with "sus" when mias is 0 and "vuestros" when it is 1; casiAgotada -1
  // turns the sentence into giving the firm tile.
  const CasoReferencia casos[] = {
      {0, 5, 3, 0, 5, 0,
       " Tu compañero tendría opción de abrir el juego de nuevo a vuestros palos preferidos (a cincos y a treses)."},
      {1, 5, 3, 2, 5, 0,
       " Tu compañero podría abrir de nuevo el juego a cincos y a treses, vuestros palos preferidos."},
      {0, 5, 99, 2, 5, 0,
       " Tu compañero tendría opción de abrir el juego de nuevo a vuestro palo preferido (a cincos)."},
      {1, 5, 99, 0, 3, 0,
       " Tu compañero podría abrir de nuevo el juego a cincos, uno de sus palos preferidos, jugando el 1/5."},
      {1, 5, 99, 1, 3, 0,
       " Tu compañero podría abrir de nuevo el juego a cincos, uno de vuestros palos preferidos, jugando el 1/5."},
      {0, 5, 99, 1, 5, -1,
       " Permitiría que tu compañero pudiera darte la firme de cincos, vuestro palo preferido, jugando el 0/5."},
      {1, 5, 99, 1, 5, -1, " Tu compañero podría darte la firme de cincos, jugando el 1/5."},
  };
  for (const CasoReferencia& c : casos) {
    CandidataEstudiada(6, c.b, 1);
    Criterio(crit::ReferenciaRespondida1, c.s1);
    Criterio(crit::ReferenciaRespondida2, c.s2);
    Criterio(crit::ReferenciaUnicaCasiAgotada, c.casiAgotada);
    // The count is stored under the case's own suit s1, so with s1 = 5 every case writes
    // FichasPorPalo(1, 5).
    FichasPorPalo(1, c.s1) = static_cast<vb::Integer>(c.mias);
    OrdenPalosPareja(1, 1) = static_cast<vb::Integer>(c.mejor);
    EXPECT_EQ(Opcion(cod::OpcionCompaneroRespondeReferencia), U(c.texto));
  }
}

TEST(MedioJuego, RivalReabreSuPaloFuerte) {
  CandidataEstudiada(3, 0, 1);
  // Suit 6 as the reference suit gives "seises"; candidate 3/0 makes the reopening tile 0/6.
  PalosReferencia(1) = 6;
  EXPECT_EQ(Opcion(cod::OpcionRivalReabrePalo),
            U(" Si juegas esta ficha, Íñigo podría repetir el juego de seises, el palo fuerte del "
              "compañero mano, si tuviera el 0/6."));
  // Marking suit 6 open for seat 2 changes only the owner phrase, from "del compañero mano" to "su
  // palo fuerte".
  PalosAbiertos(2, 6) = 1;
  EXPECT_EQ(Opcion(cod::OpcionRivalReabrePalo),
            U(" Si juegas esta ficha, Íñigo podría repetir el juego de seises, su palo fuerte, si tuviera "
              "el 0/6."));
}

TEST(MedioJuego, DobleAhorcado) {
  CandidataEstudiada(5, 0, 1);
  EXPECT_EQ(Opcion(cod::OpcionAhorcaDoblePropio), U(" Si la juegas, te ahorcarías la doble."));
  // With a nonzero second face the own double is named by face a with its article: 5/1 gives "el
  // cinco doble" and 0/1 "la blanca doble"; with b = 0 the text only says "la doble".
  CandidataEstudiada(5, 1, 1);
  EXPECT_TRUE(Opcion(cod::OpcionAhorcaDoblePropio).contains(U(" el cinco doble")));
  CandidataEstudiada(0, 1, 1);
  EXPECT_TRUE(Opcion(cod::OpcionAhorcaDoblePropio).contains(U(" la blanca doble")));

  struct Caso {
    int holder, manos;
    std::vector<int> posibles;
    const char* texto;
  };
  // Seven tiles in the holder's hand end the sentence at the holder's name; one tile adds that the
  // holder could win the current hand with the double.
  const Caso casos[] = {
      {0, 7, {2, 4}, " Ahorcarías la ficha doble de cincos que tiene Íñigo o José."},
      {0, 7, {2, 3, 4}, " Ahorcarías la ficha doble de cincos."},
      {2, 7, {}, " Ahorcarías la ficha doble de cincos que tiene Íñigo."},
      {3,
       1,
       {},
       " Ahorcarías la ficha doble de cincos que tiene tu compañero, que podría ganar la mano actual con esa ficha."},
      {4, 1, {}, " Ahorcarías la ficha doble de cincos que tiene José, que podría ganar la mano actual con esa ficha."},
  };
  for (const Caso& c : casos) {
    CandidataEstudiada(5, 0, 1);
    Criterio(crit::PoseedorDobleAhorcado, c.holder);
    // Holder 0 names no seat, so no hand count is written for it.
    if (c.holder) FichasEnMano(c.holder) = static_cast<vb::Integer>(c.manos);
    Posibles(Ficha(5, 5), c.posibles);
    EXPECT_EQ(Opcion(cod::OpcionAhorcaDobleAjeno), U(c.texto));
  }
}

TEST(MedioJuego, UltimasMixtasConYSinLaDoble) {
  struct Caso {
    int b, codigo, p1, p3;
    const char* texto;
  };
  // Middle argument 3 is read as "tres"; p3 equal to p1 (3,3 or 2,2) adds "además de la doble"
  // while 4 or 0 do not, and for the rivals option -1 adds it and 0 does not; b = 3 reorders the
  // sentence.
  const Caso casos[] = {
      {2, cod::OpcionDuenoPaloLibre, 3, 3,
       " Dejarías con las tres últimas fichas mixtas de este palo a tu compañero, además de la doble."},
      {2, cod::OpcionDuenoPaloLibre, 2, 4, " Dejarías con las tres últimas fichas mixtas de este palo a Íñigo."},
      {2, cod::OpcionDuenoPaloLibre, 2, 0, " Dejarías con las tres últimas fichas mixtas de este palo a Íñigo."},
      {3, cod::OpcionDuenoPaloLibre, 2, 2,
       " A Íñigo le quedarían las tres últimas fichas mixtas de este palo, además de la doble."},
      {2, cod::OpcionPaloLibreParaRivales, 0, -1,
       " Dejarías con las tres últimas fichas mixtas de este palo a la pareja contraria, además de la doble."},
      {2, cod::OpcionPaloLibreParaRivales, 0, 0,
       " Dejarías con las tres últimas fichas mixtas de este palo a la pareja contraria."},
      {3, cod::OpcionPaloLibreParaRivales, 0, 0,
       " La pareja contraria se quedaría con las tres últimas fichas mixtas de este palo."},
  };
  for (const Caso& c : casos) {
    CandidataEstudiada(4, c.b, 1);
    EXPECT_EQ(Opcion(c.codigo, c.p1, 3, c.p3), U(c.texto));
  }
}

// Every body over every face A and B, each holder case, one or two suits,
// the die on both sides of each bound and every count.
TEST(MedioJuego, Barrido) {
  // Only mixed candidates are swept, so each pair of distinct faces is tried in both orders, 42
  // candidates in all.
  for (int b = 0; b <= 6; ++b)
    for (int a = 0; a <= 6; ++a) {
      if (a == b) continue;
      // Every option is read right after this same setup; the reference suit (b + 2) % 7 never
      // equals b.
      const auto candidata = [&] {
        CandidataEstudiada(a, b, (b + 1) % 7);
        JugadorMenosFichas = 2;
        PalosReferencia(1) = static_cast<vb::Integer>((b + 2) % 7);
      };
      for (int codigo : {cod::OpcionCompaneroLiderPasa, cod::OpcionRivalLiderPasa, cod::OpcionCubrePaloRival,
                         cod::OpcionAhorcaDoblePropio}) {
        candidata();
        LeeCuerpo(Opcion(codigo));
      }
      // Toggles the same open mark as RivalReabreSuPaloFuerte, so both owner phrases are read for
      // every candidate.
      for (int abierto = 0; abierto <= 1; ++abierto) {
        candidata();
        PalosAbiertos(2, (b + 2) % 7) = static_cast<vb::Integer>(abierto);
        LeeCuerpo(Opcion(cod::OpcionRivalReabrePalo));
      }
      // Holders 0, 2, 3 and 4 cover the unnamed case, both opponents and the partner, each with
      // two or three possible seats; b/5 is marked before the firm-tile option and a/a before the
      // hanged-double option.
      for (int holder : {0, 2, 3, 4})
        for (const std::vector<int>& posibles : {std::vector<int>{2, 4}, std::vector<int>{2, 3, 4}}) {
          candidata();
          Criterio(crit::PoseedorFirme, holder);
          Criterio(crit::PoseedorDobleAhorcado, holder);
          // One tile in hand makes the hanged-double sentence take its longer ending with the
          // chance to win the hand.
          if (holder) FichasEnMano(holder) = 1;
          Posibles(Ficha(b, 5), posibles);
          LeeCuerpo(Opcion(cod::OpcionQuedaFirme));
          Posibles(Ficha(a, a), posibles);
          LeeCuerpo(Opcion(cod::OpcionAhorcaDobleAjeno));
        }
      // The die values come in pairs 24/25, 49/50 and 74/75, one on each side of each bound, plus
      // both extremes 0 and 99.
      for (int dado : {0, 24, 25, 49, 50, 74, 75, 99}) {
        candidata();
        DadoMano = static_cast<vb::Integer>(dado);
        Criterio(crit::PoseedorDobleAhorcado, 3);
        FichasEnMano(3) = 1;
        LeeCuerpo(Opcion(cod::OpcionAhorcaDobleAjeno));
      }
      // (a + 3) % 7 never equals a, so the two-suit readings always have distinct suits, and 99
      // gives the one-suit form.
      for (int s2 : {99, (a + 3) % 7})
        for (int mias = 0; mias <= 1; ++mias)
          for (int mejor = 0; mejor <= 1; ++mejor)
            for (int casiAgotada = 0; casiAgotada <= 1; ++casiAgotada) {
              candidata();
              Criterio(crit::ReferenciaRespondida1, a);
              Criterio(crit::ReferenciaRespondida2, s2);
              // Only the one-suit readings can take -1, as in the cases of
              // CompaneroReabrePorNumeroDePalos where -1 appears only with s2 = 99.
              Criterio(crit::ReferenciaUnicaCasiAgotada, s2 == 99 ? -casiAgotada : 0);
              FichasPorPalo(1, a) = static_cast<vb::Integer>(mias);
              // mejor picks whether the pair's top suit equals s1 or is 99, which the reference
              // cases show changes the wording.
              OrdenPalosPareja(1, 1) = static_cast<vb::Integer>(mejor ? a : 99);
              LeeCuerpo(Opcion(cod::OpcionCompaneroRespondeReferencia));
            }
      // The last mixed tiles read only B.
      if (a != (b + 1) % 7) continue;
      // The filter above keeps one a per b, so each b is read once here, with counts 2 to 5 and p3
      // taken as 0, the same seat as p1, or another seat (4 when p1 is 2, else 2); the rivals
      // option gets -1 exactly when p3 is nonzero.
      for (int r = 2; r <= 5; ++r)
        for (int p1 = 2; p1 <= 4; ++p1)
          for (int p3 : {0, p1, p1 == 2 ? 4 : 2}) {
            candidata();
            LeeCuerpo(Opcion(cod::OpcionDuenoPaloLibre, p1, r, p3));
            LeeCuerpo(Opcion(cod::OpcionPaloLibreParaRivales, 0, r, p3 == 0 ? 0 : -1));
          }
    }
}

}  // namespace
