#pragma once
// The score box on the face of the scoreboard button (button 6 of the bar):
// the match totals of the finished hands, per pair ("N" for Nosotros, "E" for
// Ellos) or, in the individual mode, per active seat at a place that mirrors
// the seat's place at the table.

// Recomputes the totals of the finished hands (CalculaTotales) and paints them.
void DibujaTanteo();
