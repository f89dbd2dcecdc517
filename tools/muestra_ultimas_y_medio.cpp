// The read-through of the option comments on last tiles and double keys, of
// the options of the middle game and of the score forecast for a close, for
// muestra_redacciones: every body on every face that keys it, each holder,
// each die band, each margin band and each clause on the match score.

#include <QString>
#include <QTextStream>
#include <functional>
#include <vector>

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "escena_ultimas_y_medio.h"
#include "muestra_mesa.h"
#include "player_state.h"
#include "poseedor.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

// Widens both faces to vb::Integer and returns the tile's index from HallaIndiceFicha. It is used
// wherever a criterion or a knowledge slot takes a tile rather than two faces.
vb::Integer Ficha(int a, int b) { return HallaIndiceFicha(static_cast<vb::Integer>(a), static_cast<vb::Integer>(b)); }
using muestra::Criterio;

// Lucía (seat 1) in turn with Ana; Íñigo plays next, José after Ana. The
// candidate a/b, v at the other end.
void Candidata(int a, int b, int v) {
  // The base table comes first so these seat settings overwrite it. FichaEstudiada then places a/b
  // with v at the other end.
  muestra::Mesa();
  SiguienteEnTurno = 2;
  CompaneroEnTurno = 4;
  LiderContrarios = 2;
  JugadorMenosFichas = 2;
  OpcionExplicada = 1;
  muestra::FichaEstudiada(a, b, v);
}

// Seeds TextoAnalisis with the six-character prefix "[x/x]:". After RedactaOpcion runs, it returns
// everything past the first six characters, so only the option's body reaches the caller.
QString Opcion(int codigo, int p1 = 0, int p2 = 0, int p3 = 0) {
  TextoAnalisis = QStringLiteral("[x/x]:");
  RedactaOpcion(static_cast<vb::Integer>(codigo), static_cast<vb::Integer>(p1), static_cast<vb::Integer>(p2),
                static_cast<vb::Integer>(p3), 0);
  return TextoAnalisis.mid(6);
}

// Heading line: the code, its name from NombreCodigo, and the UTF-8 label.
void Titulo(QTextStream& out, int codigo, const char* que) {
  out << "\n== " << codigo << " " << cod::NombreCodigo(codigo) << ": " << QString::fromUtf8(que) << "\n";
}

// One line per face B of the candidate (A two above it).
void PorCara(QTextStream& out, int codigo, const char* que, const std::function<void(int)>& prepara, int p1 = 0,
             int p2 = 0, int p3 = 0) {
  Titulo(out, codigo, que);
  for (int b = 0; b <= 6; ++b) {
    // Faces wrap modulo 7, so b = 5 gives candidate 0/5 with 2 at the other end. The candidate is
    // rebuilt for each face before prepara runs.
    Candidata((b + 2) % 7, b, (b + 4) % 7);
    prepara(b);
    out << "B " << b << ":" << Opcion(codigo, p1, p2, p3) << "\n";
  }
}

// Prints, in order: the double for the partner's last tile, the key-double rows, the entry
// reasons, the cuts, and the partner entries by die.
void UltimasYLlaves(QTextStream& out) {
  out << "\nOPCIONES: ÚLTIMAS FICHAS Y LLAVES DOBLES (Lucía juega; Ana es su pareja, Íñigo el siguiente)\n";
  Titulo(out, cod::OpcionDobleParaUltimaCompanero, "la doble B/B");
  for (int b = 0; b <= 6; ++b) {
    // The candidate is the double b/b, with b also at the other end.
    Candidata(b, b, b);
    out << "B " << b << ":" << Opcion(cod::OpcionDobleParaUltimaCompanero) << "\n";
  }
  // h is the key holder's seat, with 0 for none. The rows set cierra, gana and incierto to -1
  // where the case holds and to 0 where it does not. ficha chooses between the candidate's key
  // tile and 5/5.
  struct Llave {
    const char* que;
    int h, cierra, gana, incierto, ficha;  // ficha: 0 the key, 1 the double 5/5
  };
  const Llave llaves[] = {{"cierre, la tiene Lucía", 1, -1, 0, 0, 0},  {"cierre, la tiene Ana", 3, -1, 0, 0, 0},
                          {"cierre, la tiene Íñigo", 2, -1, 0, 0, 0},  {"cierre, sin poseedor", 0, -1, 0, 0, 0},
                          {"gana Lucía con la llave", 1, 0, -1, 0, 0}, {"gana Ana con el 5/5", 3, 0, -1, 0, 1},
                          {"gana José con el 5/5", 4, 0, -1, 0, 1},    {"ganaría Íñigo o José", 0, 0, -1, -1, 0},
                          {"ni cierre ni ganador", 0, 0, 0, 0, 0}};
  for (const Llave& l : llaves)
    PorCara(out, cod::OpcionLlaveDoble, l.que, [&l](int b) {
      // v repeats PorCara's other-end face, so the key tile is the candidate's b/v; for example, b
      // = 3 gives 3/0.
      const int v = (b + 4) % 7;
      PuntosPareja(1) = 23.4f;
      PuntosPareja(2) = 31.2f;
      const int ficha = l.ficha ? Ficha(5, 5) : Ficha(b, v);
      Criterio(crit::JugadorLlave, l.h);
      Criterio(crit::LlaveCierraMano, l.cierra);
      Criterio(crit::HayGanadorLlave, l.gana);
      Criterio(crit::GanadorInciertoLlave, l.incierto);
      Criterio(crit::FichaGanadoraLlave, ficha);
      Conocimiento(2, ficha) = Conocimiento(4, ficha) = 2;
    });
  const char* motivos[] = {"sin razón", "puntas iguales (su ficha 6/B)", "su ficha en las dos puntas", "Íñigo no tiene",
                           "tres fichas posibles"};
  // Ana (seat 3) runs all five reasons, while Íñigo (seat 2) skips reason 3. Seat 2 therefore
  // prints four headings and seat 3 prints five.
  for (int s : {2, 3})
    for (int m = 0; m <= 4; ++m) {
      if (m == 3 && s != 3) continue;
      const QString que =
          (s == 2 ? QStringLiteral("Íñigo, ") : QStringLiteral("Ana, ")) + QString::fromUtf8(motivos[m]);
      PorCara(out, cod::OpcionEntradaUltimaFicha, que.toUtf8().constData(), [s, m](int b) {
        Criterio(crit::JugadorEntrada, s);
        Criterio(crit::TipoEntrada, m);
        Criterio(crit::FichasPosiblesEntrada, 3);
        // The known last tile of the entering seat is 6/B, so it shares face B with the candidate
        // on every line.
        UltimaFichaConocida(s) = Ficha(6, b);
      });
    }
  PorCara(out, cod::OpcionEntradaUltimaFicha, "José, puntas iguales con la doble B/B", [](int b) {
    Criterio(crit::JugadorEntrada, 4);
    Criterio(crit::TipoEntrada, 1);
    UltimaFichaConocida(4) = Ficha(b, b);
  });
  // Prints four headings: the mixed tile and then the double, each for Íñigo and then Ana. The
  // mixed candidate is (b+2)%7 over b, the double is b/b, and both have 3 at the other end.
  for (int doble = 0; doble <= 1; ++doble)
    for (int s : {2, 3}) {
      Titulo(out, cod::OpcionCortaUltimaFicha, doble ? "la doble A/A" : "una ficha mixta");
      out << (s == 2 ? "(Íñigo)\n" : "(Ana)\n");
      for (int b = 0; b <= 6; ++b) {
        Candidata(doble ? b : (b + 2) % 7, b, 3);
        Criterio(crit::JugadorCortado, s);
        out << "B " << b << ":" << Opcion(cod::OpcionCortaUltimaFicha) << "\n";
      }
    }
  for (int codigo : {cod::OpcionEntradaCompaneroPosible, cod::OpcionEntradaCompaneroSegura}) {
    Titulo(out, codigo, "B 2, cara 5 de la última ficha de Ana (5/1)");
    for (int dado : {0, 25, 50, 75}) {
      // Both partner-entry codes use candidate 4/2 with 3 at the other end, and Ana's last tile is
      // 5/1. Only the die changes between lines.
      Candidata(4, 2, 3);
      DadoMano = static_cast<vb::Integer>(dado);
      Criterio(crit::CaraLibreEntrada, 2);
      Criterio(crit::CaraUltimaCompanero, 5);
      UltimaFichaConocida(3) = Ficha(5, 1);
      out << "dado " << dado << ":" << Opcion(codigo) << "\n";
    }
  }
}

void MedioJuego(QTextStream& out) {
  out << "\nOPCIONES DEL MEDIO JUEGO (Lucía juega; Íñigo es el siguiente y el mano contrario)\n";
  // s is the holder given to the criterion. When s is 0, posibles lists the seats marked with
  // knowledge 2 on the tile.
  struct Poseedor {
    const char* que;
    int s;
    std::vector<int> posibles;
  };
  const Poseedor poseedores[] = {{"la tiene Ana", 3, {}},
                                 {"la tiene Íñigo", 2, {}},
                                 {"puede tenerla Íñigo o José", 0, {2, 4}},
                                 {"pueden tenerla tres", 0, {2, 3, 4}}};
  for (const Poseedor& p : poseedores)
    PorCara(out, cod::OpcionQuedaFirme, p.que, [&p](int b) {
      Criterio(crit::PoseedorFirme, p.s);
      for (int s : p.posibles) Conocimiento(s, Ficha(b, 5)) = 2;
      // The firm tile is B/5 for each face. NombraPoseedorFicha runs only after the criterion and
      // the knowledge for that tile are set.
      NombraPoseedorFicha(Ficha(b, 5), 1);
    });
  for (int codigo : {cod::OpcionCompaneroLiderPasa, cod::OpcionRivalLiderPasa}) {
    Titulo(out, codigo, "por la cara A; deja cuatros");
    for (int a = 0; a <= 6; ++a) {
      // Face B is 4 unless A is 4, in which case it is 2, so the candidate is never 4/4, and 1
      // sits at the other end.
      Candidata(a, a == 4 ? 2 : 4, 1);
      out << "A " << a << ":" << Opcion(codigo) << "\n";
    }
  }
  Titulo(out, cod::OpcionRivalLiderPasa, "por la cara A; deja cuatros y el mano tiene un uno del otro extremo");
  for (int a = 0; a <= 6; ++a) {
    Candidata(a, a == 4 ? 2 : 4, 1);
    // The player with fewest tiles gets one known tile in suit 1, the other end's suit.
    FichasConocidasPorPalo(JugadorMenosFichas, 1) = 1;
    out << "A " << a << ":" << Opcion(cod::OpcionRivalLiderPasa) << "\n";
  }
  PorCara(out, cod::OpcionCubrePaloRival, "tapa la cara A", [](int) {});
  // mias goes to Lucía's count of fives, mejor to the pair's first suit in order, and casi to the
  // nearly-exhausted criterion. The first two reference criteria come from 5 and s2.
  struct Referencia {
    const char* que;
    int s2, mias, mejor, casi;
  };
  const Referencia referencias[] = {{"cincos y treses", 3, 1, 5, 0},
                                    {"cincos, el mejor, con fichas de Lucía", 99, 1, 5, 0},
                                    {"cincos, no el mejor, sin fichas de Lucía", 99, 0, 3, 0},
                                    {"cincos, y la firme para Lucía", 99, 1, 5, -1}};
  for (const Referencia& r : referencias)
    PorCara(out, cod::OpcionCompaneroRespondeReferencia, r.que, [&r](int) {
      Criterio(crit::ReferenciaRespondida1, 5);
      Criterio(crit::ReferenciaRespondida2, r.s2);
      Criterio(crit::ReferenciaUnicaCasiAgotada, r.casi);
      FichasPorPalo(1, 5) = static_cast<vb::Integer>(r.mias);
      OrdenPalosPareja(1, 1) = static_cast<vb::Integer>(r.mejor);
    });
  for (int abierto = 0; abierto <= 1; ++abierto)
    PorCara(out, cod::OpcionRivalReabrePalo, abierto ? "seises, ya abiertos por Íñigo" : "seises, sin abrir por Íñigo",
            [abierto](int) {
              PalosReferencia(1) = 6;
              // abierto 0 and 1 print two headings, marking whether seat 2 has already opened
              // sixes.
              PalosAbiertos(2, 6) = static_cast<vb::Integer>(abierto);
            });
  PorCara(out, cod::OpcionRivalReabrePalo, "seises, con la ficha que se sabe de Íñigo", [](int b) {
    PalosReferencia(1) = 6;
    // Knowledge 3 is set on B/6 for SiguienteEnTurno, which Candidata sets to seat 2.
    Conocimiento(SiguienteEnTurno, Ficha(b, 6)) = 3;
  });
  for (int a : {0, 5})
    PorCara(out, cod::OpcionAhorcaDoblePropio, a ? "la doble de cincos" : "la doble blanca",
            [a](int b) { FichaAnalizadaA = static_cast<vb::Integer>(a == b ? (a + 1) % 7 : a); });
  const Poseedor dobles[] = {{"la tiene Íñigo", 2, {}},
                             {"la tiene Ana, su última ficha", 3, {}},
                             {"puede tenerla Íñigo o José", 0, {2, 4}},
                             {"pueden tenerla tres", 0, {2, 3, 4}}};
  for (const Poseedor& p : dobles)
    PorCara(out, cod::OpcionAhorcaDobleAjeno, p.que, [&p](int b) {
      // The hanging double is 5/5, except on face 5, where FichaAnalizadaA becomes 0 and the
      // double becomes 0/0. Ana holds one tile in every row.
      FichaAnalizadaA = static_cast<vb::Integer>(b == 5 ? 0 : 5);
      Criterio(crit::PoseedorDobleAhorcado, p.s);
      FichasEnMano(3) = 1;
      const int doble = b == 5 ? Ficha(0, 0) : Ficha(5, 5);
      for (int s : p.posibles) Conocimiento(s, doble) = 2;
      NombraPoseedorFicha(static_cast<vb::Integer>(doble), 1);
    });
  Titulo(out, cod::OpcionAhorcaDobleAjeno, "la tiene Ana, su última ficha; B 0, por el dado");
  for (int dado : {0, 25, 50, 75}) {
    // The candidate is 5/0 with 1 at the other end and Ana holds one tile; only the die changes
    // between lines.
    Candidata(5, 0, 1);
    DadoMano = static_cast<vb::Integer>(dado);
    Criterio(crit::PoseedorDobleAhorcado, 3);
    FichasEnMano(3) = 1;
    out << "dado " << dado << ":" << Opcion(cod::OpcionAhorcaDobleAjeno) << "\n";
  }
  // The three trailing numbers reach RedactaOpcion as p1, p2 and p3, unchanged for every face.
  PorCara(
      out, cod::OpcionDuenoPaloLibre, "tres para Ana, con la doble", [](int) {}, 3, 3, 3);
  PorCara(
      out, cod::OpcionDuenoPaloLibre, "dos para Íñigo, la doble de José", [](int) {}, 2, 2, 4);
  PorCara(
      out, cod::OpcionPaloLibreParaRivales, "cuatro, sin la doble", [](int) {}, 0, 4, 0);
  PorCara(
      out, cod::OpcionPaloLibreParaRivales, "cinco, con la doble", [](int) {}, 0, 5, -1);
}

// The chosen play 3/5 (5 open, 2 at the other end); Lucía and Ana lead 20 to 12.
QString Conclusion(int e1, int e2, const std::function<void()>& prepara) {
  // Builds the base table, then the close scene with e1/e2 and the 20-to-12 score to 100, then
  // runs prepara. The text and the sentence counter are reset after prepara, so the conclusion is
  // written as a first sentence.
  muestra::Mesa();
  escena::MesaEstimacionCierre(e1, e2, 20, 12, 100, 2);
  prepara();
  VaciaTextoAnalisis();
  ContadorFrases = 0;
  RedactaConclusion(cod::ConclusionEstimacionCierre, 0, 0);
  return TextoAnalisis;
}

void Estimacion(QTextStream& out) {
  out << "\nCONCLUSIONES: PREVISIÓN DE UN CIERRE (Lucía elige el 3/5; Lucía y Ana llevan 20 tantos, los "
         "contrarios 12; partida a 100, por unidades)\n";
  struct Cierre {
    const char* que;
    std::function<void()> criterios;
  };
  const std::vector<Cierre> cierres = {
      {"la jugada cierra", [] { Criterio(crit::PuntuacionCierre, 800); }},
      {"da el cierre a doses", [] { Criterio(crit::CierreAjenoPaloOtroExtremo, 300); }},
      {"da el cierre a cincos", [] { Criterio(crit::CierreAjenoPaloLibre, 300); }},
      {"llave doble que cierra",
       [] {
         Criterio(crit::LlaveDoble, 300);
         Criterio(crit::LlaveCierraMano, -1);
       }},
  };
  // Margins 4, 5, 15, 25 and 35 of 40 pips; then 3 pips.
  const std::pair<int, int> margenes[] = {{48, 52}, {19, 21}, {17, 23}, {15, 25}, {13, 27}};
  // The printed margin is the integer (second - first) * 100 / (first + second); for example, 17
  // and 23 give 6 * 100 / 40 = 15.
  for (const Cierre& c : cierres) {
    Titulo(out, cod::ConclusionEstimacionCierre, c.que);
    for (const auto& m : margenes)
      out << "margen " << (m.second - m.first) * 100 / (m.first + m.second) << ": "
          << Conclusion(m.first, m.second, c.criterios) << "\n";
  }
  struct Marcador {
    const char* que;
    // T is the match target, P and C are the points of seats 1's side and 2's side, and N is split
    // into e1 = N/2 and e2 = N - N/2; for example, N = 5 gives 2 and 3.
    int T, P, C, N;
  };
  const Marcador marcadores[] = {
      {"gana la partida", 30, 25, 0, 5},   {"cerca del límite", 30, 24, 0, 3}, {"por delante, 1 tanto", 100, 20, 10, 1},
      {"muy por delante", 100, 23, 10, 2}, {"por delante", 100, 16, 10, 2},    {"algo por delante", 100, 15, 10, 2},
      {"igualados", 100, 10, 10, 2},       {"adelantáis", 100, 10, 15, 6},     {"igualáis", 100, 10, 15, 5},
      {"muy por detrás", 100, 10, 21, 4},  {"por detrás", 100, 10, 15, 4}};
  Titulo(out, cod::ConclusionEstimacionCierre, "la jugada cierra, por el marcador");
  for (const Marcador& m : marcadores)
    out << QString::fromUtf8(m.que) << ": " << Conclusion(m.N / 2, m.N - m.N / 2, [&m] {
      Criterio(crit::PuntuacionCierre, 800);
      TantosDeLaPartida = static_cast<vb::Integer>(m.T);
      ResumenesManos(1).Puntos = static_cast<vb::Integer>(m.P);
      ResumenesManos(2).Puntos = static_cast<vb::Integer>(m.C);
    }) << "\n";
  struct Ganador {
    const char* que;
    int jugador, incierto;
  };
  // jugador 0 with incierto -1 leaves the winner open, while the other rows name seat 1, 3 or 2 as
  // the certain winner.
  const Ganador ganadores[] = {
      {"puede tenerla Ana", 0, -1}, {"gana Lucía", 1, 0}, {"gana Ana", 3, 0}, {"gana Íñigo", 2, 0}};
  for (const Ganador& g : ganadores) {
    Titulo(out, cod::ConclusionEstimacionCierre, g.que);
    for (int dado : {0, 33, 66})
      out << "dado " << dado << ": " << Conclusion(0, 0, [&g, dado] {
        DadoMano = static_cast<vb::Integer>(dado);
        Criterio(crit::LlaveDoble, 700);
        Criterio(crit::FichaGanadoraLlave, Ficha(6, 4));
        Criterio(crit::JugadorLlave, g.jugador);
        Criterio(crit::GanadorInciertoLlave, g.incierto);
      }) << "\n";
  }
}

}  // namespace

// Prints the three sections into one stream in a fixed order: last tiles and keys, the middle
// game, then the close forecast.
void MuestraUltimasYMedioJuego(QTextStream& out) {
  UltimasYLlaves(out);
  MedioJuego(out);
  Estimacion(out);
}
