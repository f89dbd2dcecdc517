#pragma once
// The kit's pictures, sounds and help pages are compiled into the program
// under ":/" (cursors/, sounds/, sheets/, help/). A static library must
// register them before their first use; the kit's services do it themselves,
// and the program may call this early. Any number of calls is fine.

void InicializaRecursosKit();
