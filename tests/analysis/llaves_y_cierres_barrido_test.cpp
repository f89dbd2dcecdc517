// The bodies of keys, last tiles, firm tiles, hanged doubles and closing
// threats over every value that chooses or fills them: both sides of each die
// bound, every face, double or not, every holder case, as first or second
// sentence of the play, read as a user would see them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogo_llaves_y_cierres.h"
#include "escena_llaves_y_cierres.h"
#include "lectura_espanol.h"
#include "mesa_tutor.h"
#include "texto_analisis.h"

namespace {

// Reads the literal as UTF-8, so accented names such as "Íñigo" and "Lucía" match the text under
// test exactly.
QString U(const char* s) { return QString::fromUtf8(s); }

// Casts both faces to vb::Integer and returns the index HallaIndiceFicha gives for that pair, so
// the tests can address Conocimiento and the play's tile fields by face values.
vb::Integer Ficha(int a, int b) { return HallaIndiceFicha(static_cast<vb::Integer>(a), static_cast<vb::Integer>(b)); }

// Every read and every field written below targets this one play of the scene built by Mesa.
constexpr int kJugada = escena::kJugadaLlaves;

// Who the seat in turn (José, by hand) knows or guesses holds the code's tile.
enum Poseedor { Nadie, ElMovedor, Inigo, Ana, UnoPosible, DosPosibles, TresPosibles };
constexpr Poseedor kPoseedores[] = {Nadie, ElMovedor, Inigo, Ana, UnoPosible, DosPosibles, TresPosibles};

// Clears seats 1 to 4 first, so the holder case of a previous iteration never leaks into this one.
// Per the enum, 3 marks a seat as holding the tile and 2 as possibly holding it. Seat 1 is the
// mover, 2 Íñigo, 3 Ana and 4 José, which is why UnoPosible later expects " a José.".
void Sabe(vb::Integer ficha, Poseedor p) {
  for (int s = 1; s <= 4; ++s) Conocimiento(s, ficha) = 0;
  switch (p) {
    case Nadie: break;
    case ElMovedor: Conocimiento(1, ficha) = 3; break;
    case Inigo: Conocimiento(2, ficha) = 3; break;
    case Ana: Conocimiento(3, ficha) = 3; break;
    case UnoPosible: Conocimiento(4, ficha) = 2; break;
    case DosPosibles: Conocimiento(2, ficha) = Conocimiento(4, ficha) = 2; break;
    case TresPosibles: Conocimiento(2, ficha) = Conocimiento(3, ficha) = Conocimiento(4, ficha) = 2; break;
  }
}

// Resets the tutor before building the scene, so each table starts from the same state whatever
// earlier loops wrote into plays, hands or knowledge.
void Mesa(int A, int B, int otro, int dado) {
  prueba::PreparaTutor();
  escena::MesaLlavesYCierres(A, B, otro, dado);
}

// Both sides of each bound.
std::vector<int> Dados(std::initializer_list<int> limites) {
  // 0 and 99 cover the extremes; each bound adds the die just below it and the bound itself. For
  // example, Dados({33, 66}) gives {0, 99, 32, 33, 65, 66}.
  std::vector<int> d = {0, 99};
  for (int l : limites) {
    d.push_back(l - 1);
    d.push_back(l);
  }
  return d;
}
// The first die of each band.
std::vector<int> Bandas(std::initializer_list<int> limites) {
  // One representative die per band, starting at 0. For example, Bandas({33, 66}) gives {0, 33,
  // 66}, which is three bands.
  std::vector<int> d = {0};
  d.insert(d.end(), limites.begin(), limites.end());
  return d;
}

// Pairs the read text with whether it was the second sentence, which decides the subject rules
// LeeEntera applies.
struct Lectura {
  QString texto;
  bool segunda;
  std::string traza;
};

// The code's body as the sentence `orden` (1 or 2) of its play.
Lectura Lee(int codigo, int orden) {
  // Clearing the analysis text first means the second-sentence check in LeeEntera sees only the
  // text written by this read.
  VaciaTextoAnalisis();
  return {prueba::FraseDeJugada(kJugada, codigo, orden), orden == 2, {}};
}

// What every body that writes passes.
void LeeEntera(const Lectura& l, int frases) {
  const QString& t = l.texto;
  const std::string s = t.toStdString();
  // The assertion stops the function before t[0] is indexed on an empty string.
  ASSERT_FALSE(t.isEmpty());
  EXPECT_TRUE(t[0].isUpper()) << s;
  EXPECT_TRUE(t.endsWith(u'.')) << s;
  // The number of periods must equal the expected sentence count, so a stray or missing period
  // fails even if the text ends correctly.
  EXPECT_EQ(t.count(u'.'), frases) << s;
  EXPECT_FALSE(t.contains(u'{') || t.contains(u'}') || t.contains(u'?')) << s;
  // Rejects doubled spaces, a space before punctuation, doubled or mixed punctuation, and line
  // breaks.
  for (const char* mal : {"  ", " .", " ,", "..", ",.", ".,", ",,", "\r", "\n"}) EXPECT_FALSE(t.contains(U(mal))) << s;
  // Agreement with the blank, and the article joined to "a" and "de".
  for (const char* mal : {"el blanca", "los blancas", "el último blanca", "la uno", "la dos", "la tres", "la cuatro",
                          "la cinco", "la seis", "las unos", "las doses", "las treses", "las cuatros", "las cincos",
                          "las seises", "la última uno", "la última seis", " a el ", " de el "})
    EXPECT_FALSE(t.contains(U(mal))) << s;
  // The name first, "este jugador" second; a capital only at the start.
  if (l.segunda) {
    EXPECT_FALSE(t.contains(U("Lucía"))) << s;
  } else {
    EXPECT_FALSE(t.contains(U("este jugador")) || t.contains(U("Este jugador"))) << s;
  }
  // Skipping the first character allows a capital "Este jugador" only at the very start.
  EXPECT_FALSE(t.mid(1).contains(U("Este jugador"))) << s;
  for (const std::string& f : prueba::FaltasDeEspanol(t)) ADD_FAILURE() << f << ": " << s;
  // A second sentence must be appended to the accumulated analysis text after a single space.
  if (l.segunda) EXPECT_TRUE(TextoAnalisis.endsWith(U(" ") + t)) << s;
}

TEST(BarridoLlavesYCierres, EveryBodyReadsWholeOnEveryBandFaceHolderAndPlace) {
  // Keyed by code and double-ness, this map collects the distinct first-sentence texts Ana sees
  // with B = 5, to count wordings per band.
  std::map<std::pair<int, bool>, std::set<QString>> porDado;
  // 210, 280, 281 and 223: the holder of their tile, each band of the die.
  for (int codigo : {cod::EntradaLlaveDoble, cod::SigueRamaDoblada, cod::OtraRama, cod::QuedaFirme})
    for (int B = 0; B <= 6; ++B)
      for (bool doble : {false, true}) {
        // A double uses A == B; otherwise A and otro both differ from B. For example, B = 5 gives
        // A = 0 and otro = 1.
        const int A = doble ? B : (B + 2) % 7, otro = (B + 3) % 7;
        Mesa(A, B, otro, 0);
        // The key or threatening tile, also taken as the firm tile of 223.
        const vb::Integer ficha = Ficha(B, otro);
        Jugadas(kJugada).QuedaFirmeDato = ficha;
        const bool firme = codigo == cod::QuedaFirme;
        // Only Ana gets both sides of every bound; the other holders get one die per band. Code
        // 223 uses the seven firm bounds, the others the two bounds 33 and 66.
        for (Poseedor p : kPoseedores)
          for (int dado : p != Ana ? (firme ? Bandas({12, 24, 36, 48, 60, 72, 85}) : Bandas({33, 66}))
                                   : (firme ? Dados({12, 24, 36, 48, 60, 72, 85}) : Dados({33, 66})))
            for (int orden : {1, 2}) {
              // The kind of tile chooses only 280's wording, and the place only the subject.
              if (doble && codigo != cod::SigueRamaDoblada && p != Ana) continue;
              // The second sentence only changes the subject, so it is checked just for Ana and
              // the mover.
              if (orden == 2 && p != Ana && p != ElMovedor) continue;
              SCOPED_TRACE(testing::Message() << codigo << ", die " << dado << ", " << A << "/" << B << ", other "
                                              << otro << ", holder " << p << ", sentence " << orden);
              Sabe(ficha, p);
              DadoMano = static_cast<vb::Integer>(dado);
              const Lectura l = Lee(codigo, orden);
              // Without a holder, only 223 writes a sentence; every other code must leave the text
              // empty.
              const bool sinFrase = p == Nadie && codigo != cod::QuedaFirme;
              if (sinFrase) {
                EXPECT_TRUE(l.texto.isEmpty()) << l.texto.toStdString();
                continue;
              }
              LeeEntera(l, 1);
              const QString& t = l.texto;
              if (codigo == cod::QuedaFirme) {
                // Kept, or left to the holder when there is one.
                const std::map<Poseedor, QString> aQuien = {
                    {Nadie, U("")},
                    {ElMovedor, U("")},
                    {Inigo, U(" a Íñigo.")},
                    {Ana, U(" a Ana.")},
                    {UnoPosible, U(" a José.")},
                    {DosPosibles, U(" a Íñigo o José.")},
                    {TresPosibles, U(" al jugador que tenga el ") + QStringLiteral("%1/%2.").arg(std::max(B, otro)).arg(std::min(B, otro))},
                };
                // An empty expectation means the tile is kept, so the sentence must not end by
                // leaving it to any seat. With TresPosibles the tile is named higher face first;
                // for example, B = 5 and otro = 1 give "5/1".
                if (aQuien.at(p).isEmpty()) {
                  EXPECT_FALSE(t.endsWith(U(" a Íñigo.")) || t.endsWith(U(" a Ana.")) || t.endsWith(U(" a José.")))
                      << t.toStdString();
                } else {
                  EXPECT_TRUE(t.endsWith(aQuien.at(p))) << t.toStdString();
                }
              } else {
                // 281 names the tile the other way round. With B = 5 and otro = 1, it writes
                // "1/5", while the other codes write "5/1".
                const QString cifras = codigo == cod::OtraRama ? QStringLiteral("%1/%2").arg(otro).arg(B)
                                                               : QStringLiteral("%1/%2").arg(B).arg(otro);
                // The tile is named with " con el " for every holder case except three possible
                // holders.
                EXPECT_EQ(t.contains(U(" con ") + U("el ") + cifras),
                          p != TresPosibles)
                    << t.toStdString();
                // Only 210 with Íñigo as holder adds the "ganando además" clause.
                EXPECT_EQ(t.contains(U("ganando además")), codigo == cod::EntradaLlaveDoble && p == Inigo)
                    << t.toStdString();
                // Two possible holders take a plural verb; 210 is excluded from this check.
                if (codigo != cod::EntradaLlaveDoble)
                  EXPECT_EQ(t.contains(U(" podrían ")) || t.contains(U(" pueden ")), p == DosPosibles)
                      << t.toStdString();
              }
              // Only first sentences are collected, so the subject does not inflate the count of
              // wordings.
              if (orden == 1 && p == Ana && B == 5) porDado[{codigo, doble}].insert(t);
            }
      }
  // Each band its own wording (the firm tile of Ana: left to her, chosen by the face).
  EXPECT_EQ(porDado[std::pair(int{cod::EntradaLlaveDoble}, false)].size(), 3u);
  EXPECT_EQ(porDado[std::pair(int{cod::SigueRamaDoblada}, false)].size(), 3u);
  EXPECT_EQ(porDado[std::pair(int{cod::SigueRamaDoblada}, true)].size(), 3u);
  EXPECT_EQ(porDado[std::pair(int{cod::OtraRama}, true)].size(), 3u);
  EXPECT_EQ(porDado[std::pair(int{cod::QuedaFirme}, false)].size(), 1u);
}

// Here the firm tile B/4 is held by the mover (seat 1 set to 3), and otro is fixed at 6.
TEST(BarridoLlavesYCierres, TheFirmTileKeptReadsWholeOnEveryBandAndFace) {
  std::map<int, std::set<QString>> porCara;
  for (int B = 0; B <= 6; ++B) {
    Mesa((B + 1) % 7, B, 6, 0);
    Jugadas(kJugada).QuedaFirmeDato = Ficha(B, 4);
    Conocimiento(1, Ficha(B, 4)) = 3;
    // The sixteen dies fall into eight bands (below 12, then one per bound up to 85 and above),
    // which is where the count of 8 in the final check comes from.
    for (int dado : Dados({12, 24, 36, 48, 60, 72, 85}))
      for (int orden : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "die " << dado << ", face " << B << ", sentence " << orden);
        DadoMano = static_cast<vb::Integer>(dado);
        const Lectura l = Lee(cod::QuedaFirme, orden);
        LeeEntera(l, 1);
        // Every wording of the kept tile names the mover, and no other seat.
        EXPECT_TRUE(l.texto.contains(orden == 1 ? U("Lucía") : U("ste jugador"))) << l.texto.toStdString();
        EXPECT_FALSE(l.texto.contains(U("Íñigo")) || l.texto.contains(U("Ana")) || l.texto.contains(U("José")));
        if (orden == 1) porCara[B].insert(l.texto);
      }
  }
  // Each face must give one distinct wording per band, eight in all.
  for (const auto& [cara, textos] : porCara) EXPECT_EQ(textos.size(), 8u) << cara;
}

TEST(BarridoLlavesYCierres, TheLastTileOfASeatReadsWholeOnEveryFaceDatumAndSeat) {
  for (int codigo : {cod::PosibilitaEntrada, cod::CortaRama})
    for (int B = 0; B <= 6; ++B)
      for (bool doble : {false, true}) {
        const int A = doble ? B : (B + 2) % 7;
        Mesa(A, B, 1, 0);
        for (int aludido : {2, 3})
          for (int conoce : {2, 3})
            for (int dato = 0; dato <= 3; ++dato)
              for (bool ultimaDoble : {false, true})
                for (int orden : {1, 2}) {
                  // 209 (CortaRama) is only read with datum 0.
                  if (codigo == cod::CortaRama && dato > 0) continue;
                  // When the seat only possibly holds the tile (2), the text must be empty, so the
                  // datum, last-double and place variations are skipped.
                  if (conoce != 3 && (dato > 0 || ultimaDoble || orden == 2)) continue;
                  SCOPED_TRACE(testing::Message() << codigo << ", " << A << "/" << B << ", seat " << aludido
                                                  << ", knows " << conoce << ", datum " << dato << ", double last "
                                                  << ultimaDoble << ", sentence " << orden);
                  // The last tile is the double B/B or, otherwise, B paired with the next face.
                  // For example, B = 6 gives 6/0.
                  const vb::Integer ultima = Ficha(B, ultimaDoble ? B : (B + 1) % 7);
                  Jugada& j = Jugadas(kJugada);
                  (codigo == cod::PosibilitaEntrada ? j.PosibilitaEntrada : j.CortaRama) =
                      static_cast<vb::Integer>(aludido);
                  (codigo == cod::PosibilitaEntrada ? j.PosibilitaEntradaFicha : j.CortaRamaFicha) = ultima;
                  // The datum is written even for 209, where the skip above keeps it at 0.
                  j.PosibilitaEntradaDato = static_cast<vb::Integer>(dato);
                  Conocimiento(aludido, ultima) = static_cast<vb::Integer>(conoce);
                  const Lectura l = Lee(codigo, orden);
                  if (conoce != 3) {
                    EXPECT_TRUE(l.texto.isEmpty()) << l.texto.toStdString();
                    continue;
                  }
                  LeeEntera(l, 1);
                  const QString& t = l.texto;
                  // Seat 3 is referred to as "su compañero" and seat 2 by name.
                  EXPECT_EQ(t.contains(U("su compañero")), aludido == 3) << t.toStdString();
                  EXPECT_EQ(t.contains(U("Íñigo")), aludido == 2) << t.toStdString();
                  // Only datum 1 or 2 of 208 (PosibilitaEntrada) adds a reason clause. Its wording
                  // is chosen by the last tile: a double gives " el palo de ", otherwise datum 1
                  // gives " uno de los dos palos de " and datum 2 gives " los dos palos de ".
                  const bool razon = codigo == cod::PosibilitaEntrada && (dato == 1 || dato == 2);
                  EXPECT_EQ(t.contains(U(", porque")) || t.contains(U(", ya que")), razon) << t.toStdString();
                  if (razon)
                    EXPECT_TRUE(t.contains(ultimaDoble ? U(" el palo de ") : dato == 1 ? U(" uno de los dos palos de ")
                                                                                         : U(" los dos palos de ")))
                        << t.toStdString();
                }
      }
}

// Here the holder cases apply to the double A/A, with the other face fixed at 3.
TEST(BarridoLlavesYCierres, HangedDoublesFirmSidesAndClosingsReadWholeOnEveryFace) {
  for (int A = 0; A <= 6; ++A)
    for (int B = 0; B <= 6; ++B) {
      Mesa(A, B, 3, 0);
      for (int codigo : {cod::AhorcaDoble, cod::DejaFirme, cod::RehusaCierre})
        for (Poseedor p : kPoseedores)
          for (int orden : {1, 2}) {
            // Only the hanged double varies with the holder; the other two codes are read once per
            // face and place.
            if (codigo != cod::AhorcaDoble && p != Nadie) continue;
            if (orden == 2 && p != Nadie && p != Ana) continue;
            SCOPED_TRACE(testing::Message() << codigo << ", " << A << "/" << B << ", holder " << p << ", sentence "
                                            << orden);
            Sabe(Ficha(A, A), p);
            const Lectura l = Lee(codigo, orden);
            // Declining a closing writes two sentences when B is below 2, and one otherwise.
            LeeEntera(l, codigo == cod::RehusaCierre && B < 2 ? 2 : 1);
            if (codigo == cod::AhorcaDoble)
              EXPECT_EQ(l.texto.contains(U(" a ")), p != Nadie && p != TresPosibles) << l.texto.toStdString();
          }
    }
}

TEST(BarridoLlavesYCierres, KeysWithTheDoubleToComeReadWholeWhoeverHoldsItAndWhateverItKnows) {
  for (int A = 0; A <= 6; ++A)
    for (int B = 0; B <= 6; ++B) {
      // Passing B as the other face makes the double B/B the tile every case asks about.
      Mesa(A, B, B, 0);
      Jugadas(kJugada).LlaveCierre2 = 1;
      for (bool llave : {false, true})
        for (int poseedor : {0, 1, 2, 3})
          for (bool conoce : {false, true})
            for (int fichas : {1, 3})
              for (int orden : {1, 2}) {
                // Nobody to know and nothing to count without a holder; the place only matters once.
                if (poseedor == 0 && (conoce || fichas == 3)) continue;
                // A count of three tiles is only meaningful when the holder's knowledge is
                // certain.
                if (!conoce && fichas == 3) continue;
                if (orden == 2 && poseedor != 1) continue;
                SCOPED_TRACE(testing::Message() << A << "/" << B << ", key " << llave << ", holder " << poseedor
                                                << ", known " << conoce << ", tiles " << fichas << ", sentence "
                                                << orden);
                Jugadas(kJugada).LlaveCierre = vb::toBool(llave);
                // Each of seats 1 to 3 is reset to no holes, seven tiles and no knowledge of B/B,
                // so only the chosen holder differs.
                for (int p = 1; p <= 3; ++p) {
                  HuecosMano(p) = 0;
                  FichasEnMano(p) = 7;
                  Conocimiento(p, Ficha(B, B)) = 0;
                }
                if (poseedor != 0) {
                  HuecosMano(poseedor) = 1;
                  // The holder's first hand slot gets both faces B, that is, the double.
                  Manos(poseedor, 1, 1) = Manos(poseedor, 1, 2) = static_cast<vb::Integer>(B);
                  Manos(poseedor, 1, 3) = 0;
                  FichasEnMano(poseedor) = static_cast<vb::Integer>(fichas);
                  // Certain knowledge is set to 3, and only possible knowledge to 2.
                  Conocimiento(poseedor, Ficha(B, B)) = conoce ? 3 : 2;
                }
                const Lectura l = Lee(cod::LlaveCierre, orden);
                LeeEntera(l, 1);
                const QString& t = l.texto;
                const bool sabe = poseedor != 0 && conoce;
                // A known holder other than the mover is named with " que tiene "; the mover's own
                // holding reads "también está en su mano".
                EXPECT_EQ(t.contains(U(" que tiene ")), sabe && poseedor != 1) << t.toStdString();
                EXPECT_EQ(t.contains(U("también está en su mano")), sabe && poseedor == 1) << t.toStdString();
                // Winning the hand is added only when the holder is known and has one tile left.
                EXPECT_EQ(t.contains(U(" y, además, va a ganar la mano")), sabe && fichas == 1) << t.toStdString();
                EXPECT_EQ(t.contains(U("llave doble")), llave) << t.toStdString();
              }
    }
}

}  // namespace
