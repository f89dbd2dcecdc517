#pragma once
// The move recorder and its panel Pic_Grabadora at the bottom left of the
// table. The recorder walks the position back and forth over the plays of
// the hand (Jugadas stays as recorded; NumeroJugada is the play a step
// forward applies next, UltimaJugada the present), then either replays every
// remaining play and switches off, or makes the position shown the real state
// of the hand. It runs only inside the match loop's wait for the local user,
// which keeps waiting while it is on: each step redraws "Continuar", and
// "Continuar", the tiles and most of the bar refuse while it is on.
//
// The panel is drawn whole from the sheet Pic_BmpGraba at every change: a
// rounded bar of six round buttons and, above it, a list of the plays of 5
// lines (ModoGrabadora 2) or of every play (3). The buttons are found through
// the sheet's hit map, so the corners of their squares are dead.

#include <QString>

#include "vb.h"

class VentanaMesa;

// ---- The recorder ----

// Switches the recorder on at a waiting turn, or at the end of a hand that
// the match loop has reopened; the present is the last play made.
void ActivaGrabadora();
// One play forward, with its animation.
void AvanzaJugada();
// One play back; animated unless a direct jump is walking back (JugadaDestino).
void RetrocedeJugada();
// The tile of play NumeroJugada travels from the line back to its hand slot.
void AnimaJugadaAtras();
// Replays every play up to the present and switches the recorder off. Also
// ends a continuous run, so none goes on stepping with the recorder off.
void AvanzaHastaFinal();

// The six buttons of the bar, left to right.
enum class BotonGrabadora { Encender, RetrocesoContinuo, Retroceder, Avanzar, AvanceContinuo, Restaurar };
// Whether a button answers now: power unless an end is being chosen; the
// others only with the recorder on and their step possible. The panel's
// hover and press both ask it at the moment they run.
bool BotonGrabadoraActivo(BotonGrabadora Boton);
// What a press on a button does; nothing when the button is not active.
void PulsaBotonGrabadora(BotonGrabadora Boton);

// ---- The panel ----

// Draws the whole panel and places it; the mode follows the setting
// ListaDeJugadas and the recorder. Failing steps are skipped.
void DibujaGrabadora();
// The panel's height for ModoGrabadora and UltimaJugada.
vb::Integer AltoGrabadora();
// The line of the list for play j.
QString TextoJugadaLista(vb::Integer j);

// The panel's mouse handlers; X and Y in panel pixels.
void Pic_Grabadora_MouseMove(int Button, int Shift, float X, float Y);
void Pic_Grabadora_MouseDown(int Button, int Shift, float X, float Y);
void Pic_Grabadora_MouseUp(int Button, int Shift, float X, float Y);

// Connects the handlers above to the panel. The window calls it once.
void PreparaGrabadora(VentanaMesa& mesa);
