/*
 * Builds the table window once and hands it out as a single, lazily created instance. The
 * constructor binds the sheet members to the global sheets of the same names and loads the table
 * textures and two button sheets from resources. It then creates the indexed control arrays under
 * their frames, runs each panel's preparer, and publishes the window and three of its controls
 * through global pointers. Form_Design gives a freshly loaded window its look, with every panel
 * but the table and the bar hidden, and Form_Load clears the continuous rewind and advance flags.
 * Mesa creates and loads the window on its first call, and LiberaMesa deletes it.
 */
#include "mesa.h"

#include <QImage>
#include <QString>

#include "animaciones.h"
#include "boton_continuar.h"
#include "botonera.h"
#include "controles.h"
#include "edicion_manos.h"
#include "eleccion_extremo.h"
#include "grabadora.h"
#include "hojas.h"
#include "layout_state.h"
#include "mensajes.h"
#include "opciones_mano.h"
#include "panel_datos.h"
#include "peticion_entrante.h"
#include "primitivas.h"
#include "raton_mesa.h"
#include "recursos.h"
#include "ventana_analisis.h"
#include "ventana_mesa.h"

// The textures are compiled into this static library; naming them here keeps
// the linker from dropping them. Must stay outside any namespace.
static void registraTexturas() { Q_INIT_RESOURCE(mesa); }

namespace {

// Shared background of the main, tutor and colouring bars.
constexpr platform::Color kColorBarra = platform::rgb(192, 88, 52);
constexpr platform::Color kGrisClaro = 0xC0C0C0;

// The one window Mesa returns; null before the first call and again after LiberaMesa.
VentanaMesa* instancia = nullptr;

// Builds a surface the size of the picture. A missing or unreadable picture yields an empty
// default surface instead of an error, so the window still builds.
platform::Surface hojaDeRecursos(const QString& ruta) {
  const QImage dibujo = platform::loadPicture(ruta);
  if (dibujo.isNull()) return {};
  platform::Surface hoja(dibujo.width(), dibujo.height());
  hoja.setPicture(dibujo);
  return hoja;
}

}  // namespace

VentanaMesa::VentanaMesa()
    : Pic_Fichas(::Pic_Fichas),
      Pic_PunNeg(::Pic_PunNeg),
      Pic_Puntitos(::Pic_Puntitos),
      Pic_BmpVario(::Pic_BmpVario),
      Pic_BmpContr(::Pic_BmpContr),
      Pic_Marmol(this),
      Pic_DatosPartida(this),
      Txt_DPTitulo(&Pic_DatosPartida),
      Pic_Botonera(this),
      Pic_BotContinuar(&Pic_Botonera),
      Pic_TexTurno(&Pic_Botonera),
      Pic_BotoneraTutor(this),
      Pic_BotoneraColorear(this),
      Pic_Grabadora(this),
      Pic_SelOpciones(this),
      Pic_Analisis(this),
      Pic_AnaBotSitu(&Pic_Analisis),
      Pic_AnaBotCerrar(&Pic_Analisis),
      Pic_AnaBotMaxi(&Pic_Analisis),
      Pic_AnaBotMini(&Pic_Analisis),
      Tex_Ana(&Pic_Analisis, true),
      Pic_Entrante(this),
      Lab_Entrante(&Pic_Entrante),
      Tex_Entrante(&Pic_Entrante, true),
      Pic_Si(&Pic_Entrante),
      Pic_No(&Pic_Entrante),
      Pic_BotAyuda(&Pic_Entrante),
      Pic_Info(this),
      Tex_Titulo(&Pic_Info),
      Tex_Mensaje(&Pic_Info),
      Pic_Mover(this),
      Ima_Mover(this),
      Ima_FlechaDer(this),
      Ima_FlechaIzq(this),
      Lis_Ordenar(true),
      Lis_Ordenar2(true) {
  // Must come before any ":/textures" or ":/sheets" load below, or those resources would not be
  // found.
  registraTexturas();
  InicializaRecursosKit();
  CargaHojasMesa();
  Pic_BmpBoton = hojaDeRecursos(QStringLiteral(":/sheets/BmpBoton.png"));
  Pic_BmpGraba = hojaDeRecursos(QStringLiteral(":/sheets/BmpGraba.png"));

  for (int i = 0; i <= 11; ++i) {
    platform::ImageBox& textura = Ima_TexturaMesa.crea(i, this);
    // Index i loads file i+1, padded to two digits: i=8 gives ":/textures/09.jpg". A texture that
    // fails to load leaves its box without a picture.
    const QImage dibujo = platform::loadPicture(QStringLiteral(":/textures/%1.jpg").arg(i + 1, 2, 10, QChar('0')));
    if (!dibujo.isNull()) textura.setPicture(dibujo);
  }
  for (int i = 1; i <= 11; ++i) {
    // Button 4 goes to the tutor bar and button 11 to the colouring bar; all others go to the main
    // bar. Form_Design hides both of those bars, so buttons 4 and 11 start hidden with them.
    QWidget* marco = i == 4 ? static_cast<QWidget*>(&Pic_BotoneraTutor)
                     : i == 11 ? static_cast<QWidget*>(&Pic_BotoneraColorear)
                               : static_cast<QWidget*>(&Pic_Botonera);
    Pic_Boton.crea(i, marco);
  }
  for (int i = 1; i <= 4; ++i) Pic_TamaAna.crea(i, &Pic_Analisis);
  // Indices 71 to 73 each pair a checkbox with a push button inside the analysis panel. Button 74
  // is made on the window itself and starts hidden.
  for (int i = 71; i <= 73; ++i) {
    Chk_AnaActivar.crea(i, &Pic_Analisis);
    Pic_Pulsador.crea(i, &Pic_Analisis);
  }
  Pic_Pulsador.crea(74, this);
  Pic_Selector.crea(36, &Pic_Entrante);
  for (int i = 1; i <= 4; ++i) Ima_Flechas.crea(i, this);
  // These run only after every indexed control above exists.
  PreparaFlechas(*this);
  PreparaBotonContinuar(*this);
  PreparaBotonera(*this);
  PreparaRatonMesa(*this);
  PreparaPanelDatos(*this);
  PreparaPeticionEntrante(*this);
  PreparaGrabadora(*this);
  PreparaVentanaAnalisis(*this);
  PreparaEdicionManos(*this);
  PreparaOpcionesMano(*this);

  ::FormMesa = this;
  ::Pic_Marmol = &Pic_Marmol;
  ::Pic_Mover = &Pic_Mover;
  ::Ima_Mover = &Ima_Mover;
  RegistraVentanaPrincipal(this);

  // Stored only; they run when load() is called, which Mesa does right after construction.
  onDesign = [this] { Form_Design(); };
  onLoad = [this] { Form_Load(); };
}

// Each global is cleared only while it still points into this window, so pointers already taken
// over by another window are left alone.
VentanaMesa::~VentanaMesa() {
  if (::FormMesa == this) ::FormMesa = nullptr;
  if (::Pic_Marmol == &Pic_Marmol) ::Pic_Marmol = nullptr;
  if (::Pic_Mover == &Pic_Mover) ::Pic_Mover = nullptr;
  if (::Ima_Mover == &Ima_Mover) ::Ima_Mover = nullptr;
}

// The controls as a freshly loaded window has them: only the table and the
// bar show; every other panel is shown by its owner when it is wanted.
void VentanaMesa::Form_Design() {
  setCaption(QStringLiteral("Dominó"));
  setBorderless(true);
  surface().setBackColor(platform::rgb(0, 96, 48));
  surface().font = platform::FontSpec{QStringLiteral("Arial"), 9.0, true};

  Pic_Marmol.setVisible(false);
  for (int i = 0; i <= 11; ++i) Ima_TexturaMesa(i).setVisible(false);

  Pic_DatosPartida.resize(231, 45);
  Pic_DatosPartida.surface().setBackColor(0x4060C0);
  Pic_DatosPartida.surface().font = platform::FontSpec{QStringLiteral("Courier New"), 8.25, false};
  Txt_DPTitulo.setForeColor(0xFFFF);
  Txt_DPTitulo.setFont(platform::FontSpec{QStringLiteral("Courier New"), 8.25, false});
  Txt_DPTitulo.setMaxLength(30);
  Txt_DPTitulo.setToolTip(QStringLiteral("Título identificativo de la partida"));

  for (platform::PictureBox* marco : {&Pic_Botonera, &Pic_BotoneraTutor, &Pic_BotoneraColorear}) {
    marco->surface().setBackColor(kColorBarra);
  }
  Pic_BotoneraTutor.setVisible(false);
  Pic_BotoneraColorear.setVisible(false);
  Pic_Boton(10).setVisible(false);
  Pic_BotContinuar.resize(86, 36);
  Pic_BotContinuar.setVisible(false);
  Pic_TexTurno.resize(79, 66);
  Pic_TexTurno.setVisible(false);

  Pic_Grabadora.setVisible(false);
  Pic_SelOpciones.setVisible(false);

  Pic_Analisis.setVisible(false);
  Pic_Analisis.resize(332, 130);
  for (platform::PictureBox* boton : {&Pic_AnaBotSitu, &Pic_AnaBotCerrar, &Pic_AnaBotMaxi, &Pic_AnaBotMini}) {
    boton->resize(19, 19);
    boton->setVisible(true);
  }
  // The place button belongs to manual placement: the first layout shows it
  // then, and nothing else would hide it under automatic placement.
  Pic_AnaBotSitu.setVisible(false);
  for (int i = 71; i <= 73; ++i) {
    // The three analysis checkboxes start ticked, with their push buttons enabled.
    Chk_AnaActivar(i).setValue(1);
    Pic_Pulsador(i).setEnabled(true);
  }
  Pic_Pulsador(74).setVisible(false);

  Pic_Entrante.resize(418, 254);
  Pic_Entrante.setVisible(false);
  Lab_Entrante.setCaption(QStringLiteral("Conexión entrante"));
  Tex_Entrante.setText(QStringLiteral("Se ha detectado..."));

  Pic_Info.setVisible(false);
  Pic_Info.surface().setBackColor(kGrisClaro);
  Tex_Titulo.setForeColor(0xFF);
  Tex_Titulo.setBackColor(kGrisClaro);
  Tex_Titulo.setFont(platform::FontSpec{QStringLiteral("MS Sans Serif"), 12.0, true});
  Tex_Titulo.setAlignment(platform::Align::Center);
  Tex_Mensaje.setForeColor(0xFF0000);
  Tex_Mensaje.setBackColor(kGrisClaro);
  Tex_Mensaje.setFont(platform::FontSpec{QStringLiteral("MS Sans Serif"), 9.75, false});

  Pic_Mover.setVisible(false);
  Ima_Mover.setVisible(false);
  Ima_FlechaDer.setVisible(false);
  Ima_FlechaIzq.setVisible(false);
  for (int i = 1; i <= 4; ++i) Ima_Flechas(i).setVisible(false);

  // The file list shows only .DDT files.
  File1.setPattern(QStringLiteral("*.DDT"));
  Lis_Ordenar.clear();
  Lis_Ordenar2.clear();
}

void VentanaMesa::Form_Load() {
  RetrocesoContinuo = vb::False;
  AvanceContinuo = vb::False;
}

// On the first call this builds the window and runs load(), so Form_Design and Form_Load have run
// before it returns. Later calls return the same window.
VentanaMesa& Mesa() {
  if (instancia == nullptr) {
    instancia = new VentanaMesa;
    instancia->load();
  }
  return *instancia;
}

bool MesaCreada() { return instancia != nullptr; }

// Resetting to null lets the next Mesa call build a fresh window; deleting a null pointer does
// nothing when no window was made.
void LiberaMesa() {
  delete instancia;
  instancia = nullptr;
}
