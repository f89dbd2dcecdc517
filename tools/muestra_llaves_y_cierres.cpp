// The read-through of the antecedents on keys, last tiles, firm tiles, hanged
// doubles and closing threats, for muestra_redacciones: every wording on a
// sample play (Lucía lays a tile at play 9, José in turn), at every die band
// or face that chooses it, with the holder cases and the clauses that
// replace the full stop.

#include <QString>
#include <QTextStream>

#include <functional>
#include <vector>

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "escena_llaves_y_cierres.h"
#include "game_state.h"
#include "player_state.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"
#include "tiles.h"
#include "muestra_mesa.h"

namespace {

// Every sample is written as this play, the one escena::MesaLlavesYCierres lays.
constexpr int kJugada = escena::kJugadaLlaves;

// Converts a pair of faces into the tile index that Conocimiento and the play's tile fields are
// keyed by.
vb::Integer Ficha(int a, int b) { return HallaIndiceFicha(static_cast<vb::Integer>(a), static_cast<vb::Integer>(b)); }

void Mesa(int A, int B, int otro, int dado) {
  muestra::Mesa();
  escena::MesaLlavesYCierres(A, B, otro, dado);
}

// What the code writes as the first sentence of play 9.
QString Cuerpo(int codigo) {
  // Each call starts from empty text, writes the play's header, resets the subject counter so the
  // code is the first sentence, then returns only the code's own text.
  VaciaTextoAnalisis();
  IndiceJugada = kJugada;
  RedactaAnalisis(cod::CabeceraJugada, 0, 0, 0, 0);
  ContadorSujeto = 0;
  const auto antes = TextoAnalisis.size();
  RedactaAnalisis(static_cast<vb::Integer>(codigo), 0, 0, 0, 0);
  const QString t = TextoAnalisis.mid(antes);
  // A code that writes nothing is printed as "(nada)", so its line still shows a result.
  return t.isEmpty() ? QStringLiteral("(nada)") : t;
}

// A holder case: the label printed on the line and the knowledge entries written for the tile.
struct Poseedor {
  const char* quien;
  std::vector<std::pair<int, int>> sabe;  // seat, knowledge
};
// In the labels, a value of 3 goes with "la tiene" and 2 with "puede tenerla". "nadie" writes no
// entry, so the tile keeps whatever the table set. The first two cases name a known holder, and
// the firm-tile block skips them.
const std::vector<Poseedor> kPoseedores = {
    {"la tiene Ana", {{3, 3}}},
    {"la tiene la propia Lucía", {{1, 3}}},
    {"puede tenerla José", {{4, 2}}},
    {"pueden tenerla Íñigo y José", {{2, 2}, {4, 2}}},
    {"pueden tenerla tres", {{2, 2}, {3, 2}, {4, 2}}},
    {"nadie", {}},
};

// Only the seats listed are written; every other seat's knowledge of the tile is left as the table
// set it.
void Sabe(vb::Integer ficha, const Poseedor& p) {
  for (auto [s, v] : p.sabe) Conocimiento(s, ficha) = static_cast<vb::Integer>(v);
}

void Titulo(QTextStream& out, int codigo, const char* mano) {
  out << "\n== " << codigo << " " << cod::NombreCodigo(codigo) << ": " << QString::fromUtf8(mano) << "\n";
}

// Unlike the fourth-play walk, the bounds must end with 100 themselves. For example, {33, 66, 100}
// prints 0..32, 33..65 and 66..99, each prepared with its first die.
void PorDado(QTextStream& out, int codigo, std::vector<int> limites, const std::function<void(int)>& prepara) {
  int desde = 0;
  for (int hasta : limites) {
    prepara(desde);
    out << "dado " << desde << ".." << hasta - 1 << ": " << Cuerpo(codigo) << "\n";
    desde = hasta;
  }
}

// prepara rebuilds the table for every face from 0 to 6, so each line is independent.
void PorCara(QTextStream& out, int codigo, const std::function<void(int)>& prepara) {
  for (int b = 0; b <= 6; ++b) {
    prepara(b);
    out << "cara " << b << ": " << Cuerpo(codigo) << "\n";
  }
}

}  // namespace

void MuestraLlavesYCierres(QTextStream& out) {
  out << "\nANTECEDENTES: LLAVES, ÚLTIMAS FICHAS Y FIRMES; AMENAZAS DE CIERRE Y LLAVES DOBLES\n";

  // The three codes are shown on the same scenes, so their wordings can be compared line by line.
  for (int codigo : {cod::EntradaLlaveDoble, cod::SigueRamaDoblada, cod::OtraRama}) {
    Titulo(out, codigo, "Lucía pone el 6/5, treses al otro lado; la 5/3 la tiene Ana");
    // Lucía's 6/5 leaves fives against threes at the other end, so the 5/3 fits both ends; Ana
    // (seat 3) is given 3 for it.
    PorDado(out, codigo, {33, 66, 100}, [](int d) { Mesa(6, 5, 3, d); Sabe(Ficha(5, 3), kPoseedores[0]); });
    if (codigo == cod::SigueRamaDoblada) {
      Titulo(out, codigo, "Lucía se dobla con el 5/5, treses al otro lado; la 5/3 la tiene Ana");
      PorDado(out, codigo, {33, 66, 100}, [](int d) { Mesa(5, 5, 3, d); Sabe(Ficha(5, 3), kPoseedores[0]); });
    }
    Titulo(out, codigo, "Lucía pone el 6/0, cincos al otro lado; quién tiene la 5/0 (dado 0)");
    for (const Poseedor& p : kPoseedores) {
      // The table is rebuilt for each holder case at die 0, so knowledge set for one case does not
      // reach the next.
      Mesa(6, 0, 5, 0);
      Sabe(Ficha(0, 5), p);
      out << QString::fromUtf8(p.quien) << ": " << Cuerpo(codigo) << "\n";
    }
  }
  Titulo(out, cod::EntradaLlaveDoble, "la 5/3 la tiene Íñigo, que juega después y le queda una ficha");
  Mesa(6, 5, 3, 0);
  // Only Íñigo's entry is set; the heading adds his one remaining tile and his later turn.
  Conocimiento(2, Ficha(5, 3)) = 3;
  out << Cuerpo(cod::EntradaLlaveDoble) << "\n";

  Titulo(out, cod::PosibilitaEntrada, "Lucía deja abierta la cara; Ana (su compañera) tiene la 2/4 como última");
  PorCara(out, cod::PosibilitaEntrada, [](int b) {
    // On face 6 the tile becomes 5/6 rather than 6/6, so Lucía always plays a mixed tile.
    Mesa(b == 6 ? 5 : 6, b, 1, 0);
    Jugadas(kJugada).PosibilitaEntrada = 3;
    Jugadas(kJugada).PosibilitaEntradaFicha = Ficha(2, 4);
    Conocimiento(3, Ficha(2, 4)) = 3;
  });
  for (int dato : {1, 2})
    for (bool doble : {false, true}) {
      const QString mano = QStringLiteral("lo mismo con la razón %1, última ficha de José %2")
                               .arg(dato)
                               .arg(doble ? QStringLiteral("doble (4/4)") : QStringLiteral("mixta (4/1)"));
      Titulo(out, cod::PosibilitaEntrada, mano.toUtf8().constData());
      PorCara(out, cod::PosibilitaEntrada, [dato, doble](int b) {
        // Here Lucía doubles with b/b on every face, and the flag is 4 instead of the 3 used
        // above.
        Mesa(b, b, 1, 0);
        Jugadas(kJugada).PosibilitaEntrada = 4;
        Jugadas(kJugada).PosibilitaEntradaFicha = doble ? Ficha(4, 4) : Ficha(4, 1);
        Jugadas(kJugada).PosibilitaEntradaDato = static_cast<vb::Integer>(dato);
        // Knowledge is set on whichever last tile was chosen, 4/4 or 4/1, with José (seat 4)
        // holding it.
        Conocimiento(4, Jugadas(kJugada).PosibilitaEntradaFicha) = 3;
      });
    }
  // This lambda runs at once. It is the first scene again with Ana's knowledge at 2 instead of 3.
  out << "(sin saber que la tiene: " << [] {
    Mesa(6, 2, 1, 0);
    Jugadas(kJugada).PosibilitaEntrada = 3;
    Jugadas(kJugada).PosibilitaEntradaFicha = Ficha(2, 4);
    Conocimiento(3, Ficha(2, 4)) = 2;
    return Cuerpo(cod::PosibilitaEntrada);
  }() << ")\n";

  for (bool doble : {false, true}) {
    Titulo(out, cod::CortaRama, doble ? "Lucía se dobla; Íñigo tiene la 4/1 como última"
                                      : "Lucía tapa con una mixta; Íñigo tiene la 4/1 como última");
    PorCara(out, cod::CortaRama, [doble](int b) {
      // For a mixed tile, (b+2)%7 never equals b; for example, b 5 gives 0 and b 6 gives 1.
      Mesa(doble ? b : (b + 2) % 7, b, 1, 0);
      Jugadas(kJugada).CortaRama = 2;
      Jugadas(kJugada).CortaRamaFicha = Ficha(4, 1);
      Conocimiento(2, Ficha(4, 1)) = 3;
    });
  }

  for (int b : {5, 0}) {
    const QString mano = b == 0 ? QStringLiteral("Lucía deja abiertas las blancas y se queda con la firme")
                                : QStringLiteral("Lucía deja abiertos los cincos y se queda con la firme");
    Titulo(out, cod::QuedaFirme, mano.toUtf8().constData());
    // Eight bands: 0..11 up to 85..99, each sampled at its first die.
    PorDado(out, cod::QuedaFirme, {12, 24, 36, 48, 60, 72, 85, 100}, [b](int d) {
      Mesa(6, b, 1, d);
      // The firm tile is the one with faces B and 4; Lucía (seat 1) holds it with knowledge 3.
      Jugadas(kJugada).QuedaFirmeDato = Ficha(b, 4);
      Conocimiento(1, Ficha(b, 4)) = 3;
    });
  }
  Titulo(out, cod::QuedaFirme, "Lucía deja la firme (la cara B y el 4) a Ana");
  PorCara(out, cod::QuedaFirme, [](int b) {
    Mesa(6, b, 1, 0);
    Jugadas(kJugada).QuedaFirmeDato = Ficha(b, 4);
    // The same firm tile, now with Ana (seat 3) as holder.
    Conocimiento(3, Ficha(b, 4)) = 3;
  });
  Titulo(out, cod::QuedaFirme, "Lucía o José pueden tener la firme (la cara B y el 4)");
  PorCara(out, cod::QuedaFirme, [](int b) {
    Mesa(6, b, 1, 0);
    Jugadas(kJugada).QuedaFirmeDato = Ficha(b, 4);
    // Lucía and José both get 2 and no seat gets 3.
    Conocimiento(1, Ficha(b, 4)) = 2;
    Conocimiento(4, Ficha(b, 4)) = 2;
  });
  Titulo(out, cod::QuedaFirme, "la firme 5/4: quién puede tenerla (cara 5)");
  // Starts at index 2, leaving out the two cases that name a certain holder.
  for (std::size_t k = 2; k < kPoseedores.size(); ++k) {
    Mesa(6, 5, 1, 0);
    Jugadas(kJugada).QuedaFirmeDato = Ficha(5, 4);
    Sabe(Ficha(5, 4), kPoseedores[k]);
    out << QString::fromUtf8(kPoseedores[k].quien) << ": " << Cuerpo(cod::QuedaFirme) << "\n";
  }

  Titulo(out, cod::DejaFirme, "Lucía deja abierta la cara");
  // No flag or knowledge is set, so only the open face varies.
  PorCara(out, cod::DejaFirme, [](int b) { Mesa(6, b, 1, 0); });

  Titulo(out, cod::AhorcaDoble, "Lucía tapa los cincos; el 5/5 lo tiene Íñigo");
  PorCara(out, cod::AhorcaDoble, [](int b) {
    Mesa(5, b, 1, 0);
    // Íñigo (seat 2) gets 3 for the 5/5 on each face Lucía leaves.
    Conocimiento(2, Ficha(5, 5)) = 3;
  });
  Titulo(out, cod::AhorcaDoble, "Lucía tapa las blancas con el 0/1; quién tiene la 0/0");
  for (const Poseedor& p : kPoseedores) {
    // The 0/1 covers the blanks with threes at the other end; each holder case then sets knowledge
    // of the 0/0.
    Mesa(0, 1, 3, 0);
    Sabe(Ficha(0, 0), p);
    out << QString::fromUtf8(p.quien) << ": " << Cuerpo(cod::AhorcaDoble) << "\n";
  }

  for (bool llave : {true, false}) {
    Titulo(out, cod::LlaveCierre, llave ? "llave doble; Lucía deja los cincos; el 5/5 lo tiene Ana"
                                        : "ficha de cierre; Lucía deja los cincos; el 5/5 lo tiene Ana");
    for (int a : {0, 2, 4}) {
      for (int fichas : {3, 1}) {
        Mesa(a, 5, 5, 0);
        // LlaveCierre chooses between the key-double and the closing-tile heading, while
        // LlaveCierre2 is 1 in both.
        Jugadas(kJugada).LlaveCierre = vb::toBool(llave);
        Jugadas(kJugada).LlaveCierre2 = 1;
        // Ana's only slot holds the 5/5 while her tile count is 3 or 1, so only the count changes
        // between the two lines.
        HuecosMano(3) = 1;
        Manos(3, 1, 1) = Manos(3, 1, 2) = 5;
        Manos(3, 1, 3) = 0;
        FichasEnMano(3) = static_cast<vb::Integer>(fichas);
        Conocimiento(3, Ficha(5, 5)) = 3;
        out << "cara A " << a << ", a Ana le quedan " << fichas << ": " << Cuerpo(cod::LlaveCierre) << "\n";
      }
    }
  }
  Titulo(out, cod::LlaveCierre, "ficha de cierre a blancas; la 0/0 la tiene la propia Lucía, o nadie lo sabe");
  // Lucía's only slot holds the 0/0. The table is not rebuilt between the two lines below; between
  // them only her knowledge of the tile changes, from 3 to 2.
  Mesa(1, 0, 0, 0);
  Jugadas(kJugada).LlaveCierre2 = 1;
  HuecosMano(1) = 1;
  Manos(1, 1, 1) = Manos(1, 1, 2) = 0;
  Manos(1, 1, 3) = 0;
  Conocimiento(1, Ficha(0, 0)) = 3;
  out << "la sabe: " << Cuerpo(cod::LlaveCierre) << "\n";
  Conocimiento(1, Ficha(0, 0)) = 2;
  out << "no la sabe: " << Cuerpo(cod::LlaveCierre) << "\n";

  Titulo(out, cod::RehusaCierre, "Lucía pone el 4/B");
  // Lucía lays 4/b with b at the other end too, on every face.
  PorCara(out, cod::RehusaCierre, [](int b) { Mesa(4, b, b, 0); });
}
