#pragma once
// The end of a hand inside the match loop: the count of the pips, the winner
// and the points under the tie and points rules, the result boxes, the
// summary, the save, and either the next deal or the end of the match.

#include "vb.h"

// DesdeGrabadora enters at the recorder branch, which reopens the hand under
// the move recorder. YaMostrada: the recorder was switched off at the end the
// player was shown before it reopened the hand, and the hand is scored again
// without its victory or result boxes. YaContada: the end is passed again (a
// take-up, the recorder's return), and the result it was counted with, kept
// in its summary or set aside by the recorder, stands whatever the rules
// became since. Returns true when the loop is to go on with a new turn, false
// when it is to return.
bool FinDeMano(bool DesdeGrabadora, bool YaMostrada = false, bool YaContada = false);

// The seat that closed a blocked hand, from the plays in memory: the latest
// tile laid that was not a double. Where only doubles were laid (a lone lead
// double: no double can follow a double), the seat that laid the last tile,
// so that a rule naming the closer names a seat. The one answer, for the
// hand's end and for the statistics of closes alike.
vb::Integer JugadorQueCerro();

// Whether the match in memory stands at the end of a hand, counted, that
// ends it (the target reached, or the last hand a file keeps): its end,
// with its boxes, is still to come here.
bool PartidaPorTerminar();
// Whether the hand's last tile is laid (or the line blocked) and its end not
// yet counted: the loop is on its way there, and nothing that could end the
// match may act before it has counted that end.
bool FinDeManoPorContar();
// Ends that match now, as "Continuar" at that hand's end would: the hand to
// its file, the totals, the end of the match with its boxes; the loop's
// wait there ends with it. Nothing when the match stands otherwise.
void TerminaPartidaPorTerminar();

// Takes up a match whose last hand has no deal on record (its record was
// refused, or no hand was dealt yet) from its last finished hand: hand
// NumeroMano when its result is kept, else the one before. Then, as after a
// saved hand, deals the next hand (true) or ends the match (false).
bool SigueSinRegistroDeMano();

// A match has ended: its network work file goes (in network play, or where
// that file holds it: a network match played on here after its last remote
// seat went), and the settings name no match: out of network play, and in it
// where they named this match (played here before it was taken up with the
// other computers).
void OlvidaPartidaTerminada();

// What the loop does when it finds no match under way: that, and the match closed.
void CierraPartidaYTrabajoRed();

// In a network match, the state as it stands to the work file
// "888888888888", which every computer takes the match up from: saved at each
// turn and once a hand is finished and counted, so that it always holds a
// point the match resumes at alike everywhere. So is a network match played
// on here after its last remote seat went, where that file holds it: that
// copy moves on with it, and no longer matches the one its Cliente was left
// with. SoloCabecera writes the header alone (rules taken between two plays),
// leaving the hand at the turn saved.
void GuardaTrabajoRed(bool SoloCabecera = false);

// At each turn, after each draw and once a hand is counted: in a network
// match the work file above; otherwise the match file with its hand as it
// stands (ConMano) and the settings, so that a session ended by a kill, a
// power cut or a logout offers the match at the next start at its last play
// (Hooks.GuardaPartidaEnCurso), and the work file of a network match played
// on here. ConMano false writes only the settings of a match that has begun
// or changed, with its file.
void GuardaPartidaHastaAqui(bool ConMano);
