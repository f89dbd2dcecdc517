#pragma once
// Timed waits paced by the Velocidad setting (50 nominal, 100 no wait at all,
// 0 about eight times as long). A wait processes no window events: the
// windows neither repaint nor take input until it ends.

#include "vb.h"

// Waits Ms nominal milliseconds scaled by Velocidad. It counts from
// BaseEspera (kit_state.h) when a caller has set it from the clock before
// drawing, else from now, and always leaves BaseEspera at 0.
void Espera(vb::Integer Ms);
