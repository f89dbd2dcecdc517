#pragma once
// The table window `mesa`: the whole screen, the table drawn straight on its
// own surface and a column 90 pixels wide at the right holding the button
// bar. It carries every control the game places on the table and the hidden
// sprite sheets and cloth copy the table is drawn from. There is one for the
// whole run, made on first use by Mesa().

#include "control_array.h"
#include "controls.h"
#include "form.h"
#include "lists.h"
#include "surface.h"

class VentanaMesa : public platform::Form {
 public:
  VentanaMesa();
  ~VentanaMesa() override;

  // The load handler: stops the recorder's continuous runs.
  void Form_Load();

  // ---- Sprite sheets, never shown ----
  platform::Surface& Pic_Fichas;
  platform::Surface& Pic_PunNeg;
  platform::Surface& Pic_Puntitos;
  platform::Surface& Pic_BmpVario;
  platform::Surface& Pic_BmpContr;
  platform::Surface Pic_BmpBoton;  // the bar's icons, 49-pixel cells
  platform::Surface Pic_BmpGraba;  // the recorder panel's parts

  // Containers come before what they hold, so that each control is destroyed
  // before its container. Among the controls on the table, later ones lie above.

  // ---- Hidden stores ----
  platform::PictureBox Pic_Marmol;                 // the cloth at table size, source of every erase
  ControlArray<platform::ImageBox> Ima_TexturaMesa;  // 0..11: the cloth textures, 640 x 512

  // ---- Game-data panel, sliding out from under the bar's left edge ----
  platform::PictureBox Pic_DatosPartida;
  platform::TextBox Txt_DPTitulo;

  // ---- Button bar and its frames on the table ----
  platform::PictureBox Pic_Botonera;
  platform::PictureBox Pic_BotContinuar;
  platform::PictureBox Pic_TexTurno;
  platform::PictureBox Pic_BotoneraTutor;     // frame of the hint button, bottom right of the table
  platform::PictureBox Pic_BotoneraColorear;  // frame of the tile-colouring switch, top left
  ControlArray<platform::PictureBox> Pic_Boton;  // 1..11: 4 in the hint frame, 11 in the colouring frame

  // ---- Panels over the table ----
  platform::PictureBox Pic_Grabadora;
  platform::PictureBox Pic_SelOpciones;

  platform::PictureBox Pic_Analisis;
  platform::PictureBox Pic_AnaBotSitu;
  platform::PictureBox Pic_AnaBotCerrar;
  platform::PictureBox Pic_AnaBotMaxi;
  platform::PictureBox Pic_AnaBotMini;
  ControlArray<platform::PictureBox> Pic_TamaAna;     // 1..4: size handles
  platform::TextBox Tex_Ana;
  ControlArray<platform::CheckBox> Chk_AnaActivar;    // 71..73: sections of the analysis
  ControlArray<platform::PictureBox> Pic_Pulsador;    // 71..73 in the analysis window, 74 on the table

  platform::PictureBox Pic_Entrante;
  platform::Label Lab_Entrante;
  platform::TextBox Tex_Entrante;
  ControlArray<platform::PictureBox> Pic_Selector;    // 36: seat for the incoming player
  platform::PictureBox Pic_Si;
  platform::PictureBox Pic_No;
  platform::PictureBox Pic_BotAyuda;

  platform::PictureBox Pic_Info;
  platform::Label Tex_Titulo;
  platform::Label Tex_Mensaje;

  // ---- The moving tile and the end-choice arrows ----
  platform::PictureBox Pic_Mover;
  platform::ImageBox Ima_Mover;
  platform::ImageBox Ima_FlechaDer;
  platform::ImageBox Ima_FlechaIzq;
  ControlArray<platform::ImageBox> Ima_Flechas;  // 1..4: right, down, left, up

  // ---- Hidden lists ----
  platform::FileListBox File1;
  platform::ListBox Lis_Ordenar;
  platform::ListBox Lis_Ordenar2;

 private:
  void Form_Design();
};

// The one table window, made (and its sheets loaded) on the first call.
VentanaMesa& Mesa();
// Whether Mesa() has made it.
bool MesaCreada();
// Destroys the window; the program does it on leaving.
void LiberaMesa();
