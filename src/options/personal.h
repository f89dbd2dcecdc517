#pragma once
// The personalisation dialog `personal`: the four seats (name, state,
// control, tiles shown, level, character), the direction of play, the
// network settings with this computer's address, the display, pause and
// analysis switches and the speed. Every control writes its setting at once,
// but for what the exit decides (see personal::PartidaEnJuego), which the
// dialog holds as its own choices until then; the exit checks the whole set,
// asks before a change that ends the match in progress, restores only what a
// declined offer names, keeps what changed in the data folder
// (GuardaOpcionesAceptadas) and leaves the result flags that the button bar
// acts on; leaving the network match in play, all of that is
// left to the bar as one request (SalidaDeLaRed), carried out once the
// plays it was sent have been taken.

#include <QPointer>

#include <array>
#include <functional>

#include "control_array.h"
#include "controls.h"
#include "form.h"
#include "hook.h"
#include "red_state.h"
#include "vb.h"

// What the dialog reads from the sockets of network play and from this
// computer's own address; empty until network set-up fills it: no address, no
// port. DireccionLocal empty finds the address itself.
struct HooksRedPersonal {
  std::function<QString(vb::Integer)> DireccionPuesto;           // the address of a seat's Cliente
  std::function<vb::Long(vb::Integer)> PuertoPuesto;             // and its port
  std::function<QString()> DireccionLocal;                       // this computer's IPv4 address, "" none
};
#define VR_HOOKS_PERSONAL(X) X(DireccionPuesto) X(PuertoPuesto) X(DireccionLocal)
VR_HOOK_LIST(HooksRedPersonal, VR_HOOKS_PERSONAL);
#undef VR_HOOKS_PERSONAL
extern HooksRedPersonal HooksRed;

// DesconexionVoluntaria and PuestosRemotos, which the exit sets, are network state (red_state.h).

// A picture box with a sunken border 2 pixels wide drawn on its own surface;
// what it holds lives in Interior, the area inside the border, whose
// coordinates (and mouse events) start there.
class CajaHundida : public platform::PictureBox {
  Q_OBJECT

 public:
  explicit CajaHundida(QWidget* parent);
  platform::PictureBox Interior;
};

class personal : public platform::Form {
  Q_OBJECT

 public:
  personal();
  ~personal() override;

  // The table-cloth designer's panel, over the whole dialog while it is open.
  // Declared before the control arrays: selector 29 and slider 95 live in it,
  // and a control must go before its container.
  platform::PictureBox Pic_PanelTapiz;
  platform::PictureBox Pic_TapMuestra;  // the sample, tinted as a sample
  platform::Label Lab_Original;
  platform::Label Lab_Matizada;
  platform::PictureBox Pic_TapTextura;  // frame of the materials
  CajaHundida Pic_TapTexSel;
  platform::PictureBox Rec_MarcaTip;  // the frame about the chosen material, beneath the thumbnails
  ControlArray<platform::PictureBox> Pic_TapTex;  // 0..11, in Pic_TapTexSel
  platform::PictureBox Pic_TapColor;  // frame of the plain colours
  CajaHundida Pic_TapColSel;          // the palette
  CajaHundida Pic_TapColMue;          // the chosen colour
  platform::PictureBox Pic_Progreso;  // progress while the table's cloth is tinted
  platform::PictureBox Pic_BotAyudaPanelTapiz;
  platform::PictureBox Pic_BotSalirPanelTapiz;

  ControlArray<platform::PictureBox> Pic_Selector;
  ControlArray<platform::PictureBox> Pic_Buleano;
  ControlArray<platform::PictureBox> Pic_Potenciometro;
  ControlArray<platform::PictureBox> Pic_Pulsador;
  ControlArray<platform::TextBox> Txt_Nombre;  // 1..4, by seat
  platform::TextBox Txt_IPAdmin;
  platform::PictureBox Pic_BotAyuda;
  platform::PictureBox Pic_BotSalir;
  platform::Surface Pic_BmpSentido;  // never shown: the two direction pictures side by side

  std::array<vb::Integer, 5> PanelJugadorX{}, PanelJugadorY{};

  // The settings as the dialog found them, before the first normalisation.
  std::array<QString, 5> NombresJugadoresInicial;
  std::array<vb::Integer, 5> EstadoDelJugadorInicial{}, ControlDelJuegoInicial{}, FichasDelJugadorInicial{},
      CaracterDelJugadorInicial{}, NivelDelJuegoInicial{};
  QString IPAdministradorInicial;
  vb::Integer MiPuertoInicial = 0;
  vb::Boolean JugarEnRedInicial = vb::False;
  vb::Integer ModoDeJuegoEnRedInicial = 0, SentidoDelJuegoInicial = 0, TipoDeDisenoInicial = 0;
  vb::Boolean PausaEntreJugadasInicial = vb::False, PararTambienSiPasaInicial = vb::False,
              MostrarVentanaAnalisisInicial = vb::False;

  void Form_Load();
  void Form_Unload();
  void DibujaControles();
  // A connection lost while the dialog is open: network play switched off and
  // a lost seat left to the computer are where the dialog starts from, as for
  // the dialog opened after the loss; its exit asks only about what the user changed.
  void TomaPerdidaDeRed();
  void DibujaSentido();

  void Pic_Buleano_MouseDown(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Pic_Selector_MouseDown(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Pic_Selector_MouseMove(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Pic_Potenciometro_MouseDown(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Pic_Potenciometro_MouseMove(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Pic_Potenciometro_MouseUp(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Pic_Pulsador_MouseDown(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Txt_IPAdmin_Change();
  void Txt_Nombre_Change(vb::Integer Index);
  void Pic_BotAyuda_MouseDown();
  void Pic_BotSalir_MouseDown();

  // The table-cloth designer.
  void DibujaPanelTapiz();
  void DibujaTapizMuestra();
  void Pic_TapColSel_MouseDown(int Button, int Shift, int X, int Y);
  void Pic_TapTex_MouseDown(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Pic_TapTex_MouseMove(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Pic_BotAyudaPanelTapiz_Click();
  void Pic_BotSalirPanelTapiz_MouseDown(int Button, int Shift, int X, int Y);

  static personal* Abierto();

  // What the exit decides (network play, its role, the Administrador's
  // address and this computer's port, the seats in play and, in or towards
  // network play, who plays each seat and the tiles it shows) stays the
  // match in play's in the settings while the dialog is open: a redraw, a
  // box's events, a network frame or a window read the match as it is
  // played. The dialog's own choices stand there only while its own code
  // runs, each handler of its controls, and step aside, keeping whatever
  // another part changed meanwhile, for as long as an object of this class
  // lives: around its boxes and every call out to the table or the network.
  // Outside network play a seat's control and tiles apply at once, as ever.
  // The exit, once it has decided, leaves the choices as the match's.
  class PartidaEnJuego {
   public:
    explicit PartidaEnJuego(personal* Dialogo);
    ~PartidaEnJuego();
    PartidaEnJuego(const PartidaEnJuego&) = delete;
    PartidaEnJuego& operator=(const PartidaEnJuego&) = delete;

   private:
    QPointer<personal> d_;
  };
  // Runs F with the dialog's choices in the settings, as its handlers see them.
  void ConSusElecciones(const std::function<void()>& F);

 private:
  // The settings the exit decides.
  struct Decididos {
    vb::Boolean red = vb::False;
    vb::Integer modo = 0, puerto = 0;
    QString direccion;
    std::array<vb::Integer, 5> estado{}, control{}, fichas{};
    static Decididos Actuales();  // as the settings hold them now
    void Pon() const;             // into the settings
  };
  // Whose values the settings of Decididos hold now.
  enum class Lado { Cerrado, Dialogo, Partida };
  class Elecciones;  // a handler's scope: the dialog's choices in the settings
  // A handler of the dialog's own, run in that scope.
  std::function<void(int, int, int, int)> Propio(std::function<void(int, int, int, int)> Manejador);
  std::function<void()> Propio(std::function<void()> Manejador);
  void PonElecciones();      // Lado::Partida to Lado::Dialogo
  void PonPartida();         // and back
  void Confirma();           // the exit has decided: its choices are the match's
  Lado lado_ = Lado::Cerrado;
  Decididos elecciones_, partida_;

  // Network play and its role as the match in play has them, whatever the
  // dialog shows unconfirmed: what this computer may change now, and whether
  // a setting applied at once matters, follow them. Read in its handlers.
  // ClienteEnJuego: this computer is the Cliente of the network match in
  // play; with none in play, of the set-up the dialog shows.
  bool RedEnJuego() const;
  bool ClienteEnJuego() const;
  // Network play or its role switched: the seats start again from the match's.
  void PuestosDeLaPartida();

  void DireccionLocal(int Y);
  bool SalidaRechazada();  // shows the box of the refusal that applies
  // The analysis window (with the analysis of the turn written anew when
  // Ventana) and the tutor's bar as the match in play has them while the
  // dialog is open, not as the dialog shows it unconfirmed.
  void AyudasDeLaPartidaEnJuego(bool Ventana);
  void PreparaPanelTapiz();  // makes the designer's controls, hidden
  void OlvidaPanelTapiz();   // the table's cloth no longer draws progress here
  bool escribiendoNombre_ = false;
  // The options as written when the dialog opened: its exit keeps them only when they changed.
  QString opcionesAlAbrir_;
};

// Button 2 of the bar: shows the dialog modally over the table window.
void MuestraPersonal();

// The cloth as push button 75 found it: leaving the designer repaints the
// table only when the cloth differs from it.
extern vb::Long ColorTapizInicial;
extern vb::Integer TexturaTapizInicial, SaturacionDeColorInicial;
