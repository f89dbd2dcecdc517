// The read-through of the notes the situation analysis queues for an earlier
// play (152 to 162) and of the flags of a later play (202 to 204), for
// muestra_redacciones: every wording on a sample play 5, by every die band
// or face that chooses it, each mano case and each continuation, with the
// blank where agreement changes.

#include <QString>
#include <QTextStream>

#include <functional>
#include <vector>

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "game_state.h"
#include "player_state.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"
#include "muestra_mesa.h"

namespace {

// Lucía leads 5/3, Íñigo, Ana and José follow; at play 5 seat `jugador`
// lays A/B on end 1, which shows A, while end 2 shows `otro`.
void Quinta(int jugador, int A, int B, int otro) {
  // Plays 1 to 4 are the same as muestra::CuatroJugadas(5, 3). Play 5 takes its ends from the
  // arguments: A on end 1 and otro on end 2.
  muestra::Mesa();
  SiguienteEnTurno = 2;
  JugadorSalida = 1;
  NumeroMano = 2;
  muestra::Pone(1, 1, 5, 3, 1, 3, 5);
  muestra::Pone(2, 2, 3, 1, 1, 3, 5);
  muestra::Pone(3, 3, 5, 2, 2, 1, 5);
  muestra::Pone(4, 4, 1, 4, 1, 1, 2);
  muestra::Pone(5, jugador, A, B, 1, A, otro);
  Jugada& j = Jugadas(5);
  // The fields are set after Pone because Pone resets the record. IgualaExtremos is 1 only when
  // the open face equals the other end; for example, 6/4 with fours opposite gives 1, and 4/6 with
  // fours opposite gives 0.
  j.ExtremoOpuesto = static_cast<vb::Integer>(otro);
  j.IgualaExtremos = B == otro ? 1 : 0;
  // Both fields are filled with 99 here so every sample starts alike; cases that need a strong
  // suit overwrite PalosContrarios1 later.
  j.PalosContrarios1 = j.PalosContrarios2 = 99;
  // One past play 5, the last play laid.
  NumeroJugada = 6;
}

// The codes given, in order, as the sentences of play 5 after its header.
QString Escribe(std::vector<std::array<int, 3>> codigos, int dado = 0) {
  // The text is not emptied here; antes is taken after the header, so only the listed codes' text
  // is returned.
  DadoMano = static_cast<vb::Integer>(dado);
  IndiceJugada = 5;
  RedactaAnalisis(cod::CabeceraJugada, 0, 0, 0, 0);
  ContadorSujeto = 0;
  // Reset once per call, not between the codes of one call, so a later note in the same call sees
  // what an earlier one left.
  NotaYaEscrita = vb::False;
  const auto antes = TextoAnalisis.size();
  for (const auto& c : codigos)
    RedactaAnalisis(static_cast<vb::Integer>(c[0]), static_cast<vb::Integer>(c[1]), static_cast<vb::Integer>(c[2]),
                    0, 0);
  return TextoAnalisis.mid(antes);
}

// texto runs here, after the label is written. Each lambda builds its own table, so lines do not
// depend on one another.
void Banda(QTextStream& out, const QString& que, const std::function<QString()>& texto) {
  out << que << ": " << texto() << "\n";
}

}  // namespace

void MuestraNotasYCortes(QTextStream& out) {
  out << "\nANTECEDENTES: NOTAS DEL ANALISIS DE LA SITUACION (jugada 5)\n";

  out << "\n== 152 NotaSinDobleIgualado: Lucía pone el 4/6 con cuatros a ambos lados (y el 0/6 con blancas)\n";
  // The first dies of five bands of 20, each run once with fours at both ends and once with
  // blanks.
  for (int dado : {0, 20, 40, 60, 80}) {
    Banda(out, QStringLiteral("dado %1").arg(dado), [=] {
      Quinta(1, 4, 6, 4);
      return Escribe({{cod::NotaSinDobleIgualado, 0, 0}}, dado);
    });
    Banda(out, QStringLiteral("dado %1, blancas").arg(dado), [=] {
      Quinta(1, 0, 6, 0);
      return Escribe({{cod::NotaSinDobleIgualado, 0, 0}}, dado);
    });
  }

  out << "\n== 154 NotaTieneFichaCierre: Lucía tiene el 5/6\n";
  for (int dado : {0, 25, 50, 75}) {
    Banda(out, QStringLiteral("dado %1, cincos a ambos lados").arg(dado), [=] {
      // Lucía lays 5/2 on the fives with fives opposite; the closing tile passed is 5/6.
      Quinta(1, 5, 2, 5);
      return Escribe({{cod::NotaTieneFichaCierre, 5, 6}}, dado);
    });
    Banda(out, QStringLiteral("dado %1, blancas a ambos lados").arg(dado), [=] {
      Quinta(1, 0, 2, 0);
      return Escribe({{cod::NotaTieneFichaCierre, 0, 6}}, dado);
    });
    Banda(out, QStringLiteral("dado %1, cuatros y doses").arg(dado), [=] {
      // The 4/6 leaves sixes against twos, and the 2/6 is passed as the tile.
      Quinta(1, 4, 6, 2);
      return Escribe({{cod::NotaTieneFichaCierre, 2, 6}}, dado);
    });
  }

  // The faces that choose the two fragments: one tile per pair of bands.
  const std::vector<std::pair<int, int>> caras = {{1, 0}, {0, 2}, {1, 4}, {3, 1}, {2, 3}, {3, 6},
                                                  {5, 0}, {4, 2}, {5, 6}, {6, 0}, {6, 2}, {6, 4}};
  // mano is the seat written into JugadorMenosFichas: 1 Lucía, 2 Íñigo, 3 Ana.
  struct Mano {
    const char* titulo;
    int codigo, jugador, mano;
  };
  for (const Mano& m : std::vector<Mano>{
           {"156 NotaSinPaloManoPropia, Lucía es el mano (1.ª parte por la cara A, 2.ª por la B)",
            cod::NotaSinPaloManoPropia, 1, 1},
           {"156 NotaSinPaloManoPropia, el mano es Ana, su compañera (1.ª parte por la cara B, 2.ª por la A)",
            cod::NotaSinPaloManoPropia, 1, 3},
           {"158 NotaSinPaloManoRival, el mano es Íñigo (1.ª parte por la cara A, 2.ª por la B)",
            cod::NotaSinPaloManoRival, 1, 2},
       }) {
    out << "\n== " << m.titulo << "; treses al otro lado\n";
    for (const auto& cara : caras) {
      const int a = cara.first, b = cara.second;
      // The lambda holds references, but Banda calls it before the loop moves on, so m, a and b
      // are still the current ones.
      Banda(out, QStringLiteral("%1/%2").arg(a).arg(b), [&] {
        // The other end shows threes unless the tile has a 3, in which case it shows 1; for
        // example, 2/3 and 3/6 both get 1.
        Quinta(m.jugador, a, b, b == 3 || a == 3 ? 1 : 3);
        // Set after Quinta, because Quinta rebuilds play 5's record.
        Jugadas(5).JugadorMenosFichas = static_cast<vb::Integer>(m.mano);
        return Escribe({{m.codigo, 0, 0}});
      });
    }
  }
  out << "con palo de salida (156, Lucía mano, 5/2): " << [] {
    Quinta(1, 5, 2, 3);
    Jugadas(5).JugadorMenosFichas = 1;
    return Escribe({{cod::NotaSinPaloManoPropia, 0, 0}});
  }() << "\n";
  out << "con palo de salida (158, Lucía mano, Íñigo pone el 4/2 con treses al otro lado): " << [] {
    Quinta(2, 4, 2, 3);
    Jugadas(5).JugadorMenosFichas = 1;
    return Escribe({{cod::NotaSinPaloManoRival, 0, 0}});
  }() << "\n";

  out << "\n== 160 NotaSinFichaPaloFuerte: Lucía es el mano, su primer palo los cuatros; por la cara A\n";
  for (int a = 0; a <= 6; ++a)
    Banda(out, QStringLiteral("cara %1").arg(a), [=] {
      // B is 6, or 0 when A is 6, so the tile stays mixed; twos sit at the other end.
      Quinta(1, a, a == 6 ? 0 : 6, 2);
      Jugadas(5).JugadorMenosFichas = 1;
      OrdenPalosJugador(1, 1) = 4;
      return Escribe({{cod::NotaSinFichaPaloFuerte, 2, 4}});
    });
  // mano is both the seat marked in JugadorMenosFichas and the seat whose first suit is set to 4.
  // p2 is the suit passed to the code: 4 is that first suit, 3 the lead's suit and 6 another suit.
  const auto palo = [](int jugador, int mano, int p2) {
    Quinta(jugador, 1, 6, 2);
    Jugadas(5).JugadorMenosFichas = static_cast<vb::Integer>(mano);
    OrdenPalosJugador(mano, 1) = 4;
    return Escribe({{cod::NotaSinFichaPaloFuerte, 2, p2}});
  };
  out << "Lucía mano, otro palo fuerte: " << palo(1, 1, 6) << "\n";
  out << "Lucía mano, palo de salida: " << palo(1, 1, 3) << "\n";
  out << "mano su compañera, primer palo: " << palo(1, 3, 4) << "\n";
  out << "mano su compañera, otro palo: " << palo(1, 3, 6) << "\n";
  // Three notes go through one Escribe call, so the second and third follow the first under the
  // same subject counter and note flag.
  out << "tres notas de la misma jugada: " << [] {
    Quinta(1, 3, 6, 0);
    Jugadas(5).JugadorMenosFichas = 1;
    OrdenPalosJugador(1, 1) = 6;
    return Escribe({{cod::NotaSinFichaPaloFuerte, 3, 6}, {cod::NotaSinFichaPaloFuerte, 0, 5},
                    {cod::NotaSinFichaPaloFuerte, 3, 5}});
  }() << "\n";

  out << "\n== 162 NotaSinDobleOtroExtremo: Lucía, cincos al otro lado (y blancas); por la cara A\n";
  for (int a : {0, 1, 2, 3, 5}) {
    Banda(out, QStringLiteral("cara %1").arg(a), [=] {
      Quinta(1, a, 6, 5);
      return Escribe({{cod::NotaSinDobleOtroExtremo, 0, 0}});
    });
    Banda(out, QStringLiteral("cara %1, blancas").arg(a), [=] {
      Quinta(1, a, 6, 0);
      return Escribe({{cod::NotaSinDobleOtroExtremo, 0, 0}});
    });
  }

  out << "\nANTECEDENTES: PALO FUERTE REPETIDO, PALO CORTADO Y EXTREMOS IGUALADOS (jugada 5)\n";
  out << "\n== 202 RepitePaloFuerte: Lucía repite un palo de salida (y Ana su palo fuerte); por la cara A\n";
  for (bool iguala : {true, false})
    for (int a : {0, 1, 2, 4, 5, 6}) {
      const int b = a == 3 ? 5 : 3;
      Banda(out, QStringLiteral("%1cara %2").arg(iguala ? "igualando, " : "").arg(a), [=] {
        // The heading's strong-suit case: Lucía lays A/3 with threes or twos at the other end, and
        // the A face is written again afterward.
        Quinta(1, a == 3 ? 4 : a, b, iguala ? b : 2);
        Jugadas(5).ValorA = static_cast<vb::Integer>(a);
        return Escribe({{cod::RepitePaloFuerte, 0, 0}});
      });
      Banda(out, QStringLiteral("%1cara %2, Ana, blancas").arg(iguala ? "igualando, " : "").arg(a), [=] {
        // Ana (seat 3) lays A/0, or 0/2 when A is 0; when matching, the other end equals that open
        // face, and otherwise it shows fours.
        Quinta(3, a, a == 0 ? 2 : 0, iguala ? (a == 0 ? 2 : 0) : 4);
        return Escribe({{cod::RepitePaloFuerte, 0, 0}});
      });
    }

  out << "\n== 203 CortaPaloRival: Íñigo corta la salida de Lucía (y José un palo fuerte); por la cara B\n";
  for (int b : {0, 2, 4, 6}) {
    const int a = b == 5 ? 3 : 5;
    const auto corta = [=](int jugador, int otro, int fuerte) {
      // Íñigo lays a/b; every other seat lays 1/b.
      Quinta(jugador, jugador == 2 ? a : 1, b, otro);
      // Overwrites the 99 from Quinta with the strong suit for this case.
      Jugadas(5).PalosContrarios1 = static_cast<vb::Integer>(fuerte);
      return Escribe({{cod::CortaPaloRival, 0, 0}});
    };
    // The other end is 4, or 2 when b is 4, so it never equals b; the "igualando" line below puts
    // b there instead.
    Banda(out, QStringLiteral("cara %1").arg(b), [=] { return corta(2, b == 4 ? 2 : 4, 99); });
    Banda(out, QStringLiteral("cara %1, respetando un palo fuerte").arg(b),
          [=] { return corta(4, b == 4 ? 2 : 4, b == 4 ? 2 : 4); });
    Banda(out, QStringLiteral("cara %1, Ana respeta el palo de salida de Lucía").arg(b),
          [=] { return corta(3, 3, 3); });
    Banda(out, QStringLiteral("cara %1, igualando").arg(b), [=] { return corta(2, b, 99); });
  }
  out << "203 y 202 (Íñigo pone el 1/0): " << [] {
    // Íñigo's 1/0 with fours opposite, writing both codes in a single call so the second follows
    // the first.
    Quinta(2, 1, 0, 4);
    return Escribe({{cod::CortaPaloRival, 0, 0}, {cod::RepitePaloFuerte, 0, 0}});
  }() << "\n";

  out << "\n== 204 IgualaAPaloAbierto: Íñigo pone el 6/4 con cuatros al otro lado\n";
  // Each pair is the seat written into UltimoOtroExtremo and its label; seat 3 is Ana, matching
  // the names muestra::Mesa gives.
  const std::vector<std::pair<int, const char*>> abridores = {{2, "él mismo"}, {4, "su compañero"}, {3, "Ana"}};
  for (int dado : {0, 20, 40, 60, 80})
    for (const auto& par : abridores) {
      const int abridor = par.first;
      Banda(out, QStringLiteral("dado %1, abrió %2").arg(dado).arg(QString::fromUtf8(par.second)), [=] {
        // The open 4 equals the fours opposite, so Quinta sets IgualaExtremos to 1.
        Quinta(2, 6, 4, 4);
        Jugadas(5).UltimoOtroExtremo = static_cast<vb::Integer>(abridor);
        return Escribe({{cod::IgualaAPaloAbierto, 0, 0}}, dado);
      });
    }
  out << "blancas, dado 0: " << [] {
    // The same scene with blanks, 6/0 against blanks, at die 0 with Ana as the opener.
    Quinta(2, 6, 0, 0);
    Jugadas(5).UltimoOtroExtremo = 3;
    return Escribe({{cod::IgualaAPaloAbierto, 0, 0}});
  }() << "\n";
}
