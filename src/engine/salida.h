#pragma once
// Who leads a hand. The first stage runs right after the tiles are dealt:
// it counts the doubles of each seat and, on the first hand of a match,
// finds the tile that must open it and the seat the first-hand rule makes
// leader. The second stage runs once the hands are kept: it applies the
// rule for the following hands, asks the user when the rule says so, passes
// the leader between the computers of a network match and announces the
// leader of the first hand.

#include <array>

#include "vb.h"

// Doubles dealt to each seat 1..4; element 0 is not used.
using DoblesPorJugador = std::array<vb::Integer, 5>;

// Counts the doubles of the seats that take part (HuecosMano of the others
// becomes 0). On hand 1 it sets SalidaCaraA/B (the opening tile, higher face
// first: the highest double dealt, else the non-double of most pips and, among
// equal pips, of the higher face), JugadorSalida and SalidaPrimeraMano; on
// later hands SalidaCaraA/B stay -1.
DoblesPorJugador SalidaPrimeraEtapa();

// JugadorSalida for the hand from TurnoDeSalida, the previous hand's leader
// and winners and the user's click; the network exchange of the leader; the
// announcement of the first hand's leader.
void SalidaSegundaEtapa(const DoblesPorJugador& Dobles);
