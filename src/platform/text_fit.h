#pragma once
// A watch on the texts that surfaces print past their left or right edge: a
// caption cut by the control it is drawn on. Off unless a test turns it on.

#include <QStringList>

namespace platform {

// Turning the watch on or off forgets what it had seen.
void watchTextsPastEdges(bool on);
// Each text seen, with the surface's width and where the text ran.
QStringList textsPastEdges();

}  // namespace platform
