#pragma once
// Carrying out the play of the seat in turn once the match loop has settled
// it in FichaEnJuegoA, FichaEnJuegoB and LadoEnJuego, whoever chose it: the
// computer player, a tile the local user clicked, or a play from the network.

// A pass is recorded and applied (which shows the pass signal) and nothing
// more. A tile is pointed at first when the thinking indicator is on and the
// user did not click it; then it is turned so that face A meets its end (the
// lead by seat, a tile on two equal ends on the side the rules give), a
// clicked tile takes the computer player's candidate of the same faces, and
// the play is recorded, laid out, applied and moved from the hand to the
// line. Outside a network match the recorder panel shows afterwards. A step
// that fails is passed over and the next one runs.
void RealizaJugada();
