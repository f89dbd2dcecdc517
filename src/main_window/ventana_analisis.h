#pragma once
// The tutor's analysis window Pic_Analisis, floating on the table: whether it
// shows for the seat in turn, its layout, its automatic place beside the line
// of play, and its handlers (close, reduce, enlarge, place, drag by the title
// bar, the four size handles, the section boxes and the jump buttons).
// It is full (title bar, text and the three section slots, at AnalisisIzquierda,
// AnalisisArriba, AnalisisAncho, AnalisisAlto) or reduced to its title bar at
// AnalisisMinIzquierda, AnalisisMinArriba, 105 x 30 (AnalisisMaximizada).

#include "vb.h"

class VentanaMesa;

// Whether the window is to show for the seat in turn. With automatic placement
// it computes the full rectangle anew first, shown or not; when it answers
// True it has moved the window to the rectangle of its state. The caller sets
// the visibility.
vb::Boolean DecideVentanaAnalisis();

// The analysis of the seat in turn run again for its text, as a section box
// asks for it: the text it leaves is this turn's, or none where the tutor
// does not advise the turn.
void RepiteAnalisis();

// The analysis text made that of the turn on the table: written anew for it
// (RepiteAnalisis), or none where no turn stands there (no hand in play, a
// hand over, no play counted yet, the recorder on, the table not shown), so
// no earlier turn's text is left to show or print.
void RedactaAnalisisDelTurno();

// The window shown or hidden for the turn on the table, its text written for
// that turn first: the road of every change made outside the match loop.
void ActualizaVentanaAnalisis();

// The window shown or hidden for the table as it is redrawn, with the text the
// analysis of the turn on the table left; none where no turn stands there or
// the text is another match's. A redraw writes no analysis.
void MuestraVentanaAnalisisRedibujada();

// Modo 1 lays out every child; any other mode only draws the title bar and
// fits the text box. A placement that fails (a negative size) is skipped.
void ColocaVentanaAnalisis(vb::Integer Modo);

// The full rectangle in the larger free area beside the line of play, clear
// of the arm growing into it and of a shown end-choice arrow; at least 332 x 130.
// Moves nothing.
void SituaVentanaAnalisis();

// ---- The automatic place's candidate areas ----
// The area being looked at (left, top, right, bottom) and the best so far.
struct ZonaVentana {
  vb::Integer x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct MejorZonaVentana {
  vb::Integer Izquierda = 0, Arriba = 0, Ancho = 0, Alto = 0;
  vb::Long Area = 0;
};
// Keeps the candidate when its area is strictly greater than the best one's.
void ComparaZona(const ZonaVentana& ZonaCandidata, MejorZonaVentana& Mejor);

// ---- Handlers ----
void Pic_AnaBotCerrar_MouseDown(int Button, int Shift, int X, int Y);
void Pic_AnaBotMini_MouseDown(int Button, int Shift, int X, int Y);
void Pic_AnaBotMaxi_MouseDown(int Button, int Shift, int X, int Y);
void Pic_AnaBotSitu_MouseDown(int Button, int Shift, int X, int Y);
void Pic_Analisis_MouseDown(int Button, int Shift, int X, int Y);
void Pic_Analisis_MouseMove(int Button, int Shift, int X, int Y);
void Pic_Analisis_MouseUp(int Button, int Shift, int X, int Y);
void Pic_Analisis_Resize();
void Pic_TamaAna_MouseDown(int Index, int Button, int Shift, int X, int Y);
void Pic_TamaAna_MouseMove(int Index, int Button, int Shift, int X, int Y);
void Pic_TamaAna_MouseUp(int Index, int Button, int Shift, int X, int Y);
void Chk_AnaActivar_Click(int Index);
// 71..73 jump the text to a section. 74, "Resto de fichas al azar", is drawn
// pressed and released here; its dealing belongs to the manual deal.
void Pic_Pulsador_MouseDown(int Index, int Button, int Shift, int X, int Y);
void Tex_Ana_MouseDown(int Button, int Shift, int X, int Y);

// The window's look (colours, fonts, tooltips, handle pointers) and its
// handlers. The table window calls it once.
void PreparaVentanaAnalisis(VentanaMesa& mesa);
