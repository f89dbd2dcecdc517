// The section writers still to be written: each keeps its place in the
// routing and writes nothing until its catalogue exists.

#include "redacta_analisis.h"

void RedactaOpcion(vb::Integer, vb::Integer, vb::Integer, vb::Integer, vb::Integer) {}

void RedactaConclusion(vb::Integer, vb::Integer, vb::Integer) {}
