#pragma once
// The rules dialog `normas`: the thirteen rules of a match in ten selectors
// (five titled frames) and three spin boxes. Every control writes its rule at
// once; the exit weighs what changed since the dialog opened: it asks before a
// new tile count ends the match in progress (restoring the count when the
// offer is declined), moves the opening of hand 1 to the holder of the
// opening tile, on the Administrador of a network match sends the new
// rules, and keeps what changed in the data folder (GuardaOpcionesAceptadas).
// A network Cliente sees the rules and may change none.

#include <array>
#include <functional>

#include <QString>

#include "control_array.h"
#include "controls.h"
#include "form.h"
#include "vb.h"

class normas : public platform::Form {
  Q_OBJECT

 public:
  normas();
  ~normas() override;

  ControlArray<platform::PictureBox> Pic_Selector;  // 6..10, 15..19
  ControlArray<platform::PictureBox> Pic_Spin;      // 81..83
  ControlArray<platform::TextBox> Tex_Spin;         // 81..83, inside their spin boxes
  platform::PictureBox Pic_BotAyuda;
  platform::PictureBox Pic_BotSalir;

  // The rules as the dialog found them, in this order: SistemaDeReparto,
  // ModoDeJuego, JugadorConNDobles, PrimeraManoDeLaPartida, SistemaDeAnotacion,
  // PuntosQueSeSuman, ParejaQueSeAnotaLosTantos, GanadorSiHayEmpate,
  // EnCasoDeEmpateSale, TurnoDeSalida, TantosDeLaPartida, FichasPorJugador,
  // RemanentesEnMonton.
  std::array<vb::Integer, 13> ReglasIniciales{};

  void DibujaNormas();

  void Form_Load();
  void Form_Activate();
  void Pic_Selector_MouseDown(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Pic_Selector_MouseMove(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Pic_Spin_MouseDown(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Pic_Spin_MouseMove(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Pic_Spin_MouseUp(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Tex_Spin_KeyPress(vb::Integer Index, int& KeyAscii);
  void Tex_Spin_LostFocus(vb::Integer Index);
  void Pic_BotAyuda_MouseDown();
  void Pic_BotSalir_MouseDown();

  // The dialog that is open, or nullptr.
  static normas* Abierto();
  // Its exit has accepted what its user changed.
  bool Aceptadas() const { return aceptadas_; }

 private:
  bool aceptadas_ = false;
  // The options as written when the dialog opened: its exit keeps them only when they changed.
  QString opcionesAlAbrir_;
};

// Button 3 of the bar: shows the dialog modally over the table window.
void MuestraNormas();

// Runs Accion under the rules of the match in play: while the dialog is
// open, the rules it opened with (the match's: its user's changes are not
// accepted until its exit), put back as its user left them afterwards.
void ConReglasDeLaPartida(const std::function<void()>& Accion);

// Redraws spin box 83 of the open dialog after the tile count moved the reserve.
void RedibujaSpinRemanentesNormas();
