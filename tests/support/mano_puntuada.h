/*
 * Sums the pips of the tiles each seat still holds, then derives from those sums the expected
 * winner, the counts text of a blocked hand and the points, and compares them with the hand's
 * summary and with the message boxes captured during the hand. Call it once the hand is scored,
 * with the boxes in the order they appeared, since the last one must be the result box.
 */
#pragma once
// Checks the hand just scored against a count of the pips of its own: the
// winner, the counts box of a blocked hand, the points and the result box.
// Shared by the whole-match tests on the window and without it.

#include <QString>

#include <gtest/gtest.h>

#include <vector>

#include "game_state.h"
#include "settings.h"
#include "tiles.h"

namespace prueba {

struct CajaMensaje {
  QString titulo, texto;
  int lineas, botones;
};

inline void CompruebaManoPuntuada(const std::vector<CajaMensaje>& cajas) {
  int pips[5] = {0, 0, 0, 0, 0};
  // A zero in column 3 marks a tile still in hand, so only those tiles add to pips[p].
  for (int p = 1; p <= 4; ++p)
    for (int h = 1; h <= HuecosMano(p); ++h)
      if (Manos(p, h, 3) == 0) pips[p] += Manos(p, h, 1) + Manos(p, h, 2);
  const ResumenMano& r = ResumenesManos(NumeroMano);
  const bool parejas = ModoDeJuego == 1;
  // A seat taking part that is left with no tiles went out and won outright.
  int salio = 0;
  for (int p = 1; p <= 4; ++p)
    if (EstadoDelJugador(p) == 1 && FichasEnMano(p) == 0) salio = p;
  const int total = pips[1] + pips[2] + pips[3] + pips[4];
  const int nosotros = pips[2] + pips[4], ellos = pips[1] + pips[3];
  SCOPED_TRACE(QStringLiteral("mano %1").arg(NumeroMano).toStdString());
  if (salio) {
    EXPECT_EQ(r.Ganador, salio);
    if (parejas) {
      EXPECT_EQ(r.ParejaGanadora, ParejaJugador(salio));
    }
  } else if (parejas && nosotros != ellos) {
    // Seats 2 and 4 are pair 1 here, and the lower count wins: 10 against 15 expects pair 1. Equal
    // counts leave the pair unchecked.
    EXPECT_EQ(r.ParejaGanadora, nosotros < ellos ? 1 : 2);
  } else if (!parejas) {
    int menor = 999, cuantos = 0, quien = 0;
    for (int p = 1; p <= 4; ++p)
      if (EstadoDelJugador(p) == 1 && pips[p] < menor) menor = pips[p], quien = p;
    for (int p = 1; p <= 4; ++p)
      if (EstadoDelJugador(p) == 1 && pips[p] == menor) ++cuantos;
    // A tie for the lowest count leaves the winner unchecked.
    if (cuantos == 1) {
      EXPECT_EQ(r.Ganador, quien);
    }
  }
  if (!salio) {
    // The counts box of a blocked hand.
    QString cuentas;
    if (parejas) {
      cuentas = QStringLiteral("J2 y J4: %1\r\nJ1 y J3: %2").arg(nosotros).arg(ellos);
    } else {
      for (int p = 1; p <= 4; ++p)
        if (EstadoDelJugador(p) == 1) cuentas += QStringLiteral("J%1: %2\r\n").arg(p).arg(pips[p], 3);
    }
    const CajaMensaje* cierre = nullptr;
    // When several boxes have this title, the last one is checked.
    for (const CajaMensaje& c : cajas)
      if (c.titulo == QStringLiteral("C i e r r e")) cierre = &c;
    ASSERT_NE(cierre, nullptr);
    EXPECT_TRUE(cierre->texto.startsWith(cuentas)) << cierre->texto.toStdString();
  }
  // With nobody out and a tie under tie rule 1, no points are scored and no result box is
  // required.
  const bool nadie = !salio && (parejas ? nosotros == ellos : r.Ganador == 0) && GanadorSiHayEmpate == 1;
  int esperados = total;
  if (nadie) {
    esperados = 0;
  } else if (parejas && PuntosQueSeSuman == 2) {
    // Under points rule 2 the winners score the losing pair's pips: pair 1 winning scores ellos.
    // Otherwise every pip left counts.
    esperados = r.ParejaGanadora == 1 ? ellos : nosotros;
  }
  EXPECT_EQ(r.Puntos, esperados);
  if (!nadie) {
    ASSERT_FALSE(cajas.empty());
    EXPECT_EQ(cajas.back().titulo, QStringLiteral("Final de este juego"));
    EXPECT_TRUE(cajas.back().texto.startsWith(QStringLiteral("Puntos: %1").arg(esperados)));
  }
}

}  // namespace prueba
