#pragma once
// Import of the game files "*.dim" of the data folder, at start-up: text
// files of fixed columns, one line for the match and one per hand, each
// turned into a finished match file and then deleted. A file that fails a
// check is reported in the message box and stays for the next start-up.

// Asks once when there are game files, then imports each in name order. An
// imported match never replaces a match file already there: on a code that
// is taken it gets the next free code. The shared match variables it works
// in are as they were when it returns.
void ImportaPartidasDim();
