#pragma once
// The end of a hand inside the match loop: the count of the pips, the winner
// and the points under the tie and points rules, the result boxes, the
// summary, the save, and either the next deal or the end of the match.

// DesdeGrabadora enters at the recorder branch, which reopens the hand under
// the move recorder. Returns true when the loop is to go on with a new turn,
// false when it is to return.
bool FinDeMano(bool DesdeGrabadora);

// What the loop does when it finds no match under way: closes the match and
// deletes the network work file.
void CierraPartidaYTrabajoRed();
