/*
 * The history window of archived matches: it lists the match files in the data folder and, from
 * that list, shows a match's hands, then the partial or total accumulated results, and can delete,
 * continue a match or load one of its hands. Form_Load first sets the current state aside, either
 * in memory or in its file, and then draws the list. View flags pick what the data area and the
 * page strip do. Mouse moves set CursorDeseado or CursorMostrado and a tooltip, and a click acts
 * only where the last move offered the hand cursor. The exit button goes back one view at a time,
 * and from the list it closes by restoring the entry state or by opening the match chosen.
 */
#include "historic.h"

#include <QRegularExpression>

#include "ayuda.h"
#include "codes.h"
#include "controles.h"
#include "cursores.h"
#include "data_files.h"
#include "drawing_state.h"
#include "espera.h"
#include "events.h"
#include "game_state.h"
#include "hand_record.h"
#include "header_record.h"
#include "hooks.h"
#include "identificadores.h"
#include "kit_state.h"
#include "marcos.h"
#include "match_files.h"
#include "mensajes.h"
#include "mesa.h"
#include "panel_datos.h"
#include "partida.h"
#include "record_fields.h"
#include "records_state.h"
#include "refresca_mesa.h"
#include "sonidos.h"
#include "tiles.h"

// Page button under the mouse, 1 to 4 from left to right and 0 for none; Pic_BotAdeAtr_MouseMove
// sets it and Pic_BotAdeAtr_MouseDown acts on it.
vb::Integer BotonPagina = 0;

namespace {

constexpr platform::Color kGrisFondo = 0xC0C0C0;
constexpr platform::Color kGrisBoton = 0x808080;
// Help topics for the match list, the hand list, the totals and the partials, used by the help
// button, F1 and the messages.
constexpr int kAyudaLista = 2171;
constexpr int kAyudaManos = 2172;
constexpr int kAyudaTotales = 2174;
constexpr int kAyudaParciales = 2175;
constexpr int kTeclaF1 = 112;
const QString kTituloVentana = QStringLiteral("Histórico de partidas");
// Hands per page of the hand list and lines per page of the totals, used both to judge the page
// buttons and to turn the page.
constexpr int kManosPagina = 8;
constexpr int kLineasTotales = 15;

// The cells of the page-button strip in the controls' sheet.
constexpr int kTiraX = 0, kTiraY = 94, kTiraAncho = 113, kTiraAlto = 26;
// Rows of the sheet holding a button's released and pressed faces, and the side of a button in
// pixels.
constexpr int kBotonSuelto = 95, kBotonPulsado = 121, kLadoBoton = 24;

// Copies the 48×48 cell at CeldaX, row 49, of the table window's button sheet onto the button and
// gives it the hand cursor.
void PonIcono(platform::PictureBox& Boton, int CeldaX) {
  platform::bitBlt(Boton.surface(), 0, 0, 48, 48, Mesa().Pic_BmpBoton, CeldaX, 49, platform::RasterOp::SrcCopy);
  PoneCursor(Boton, CursorManoIndice);
}

// Redraws the whole strip with all four buttons released, which also wipes a pressed face left
// from before.
void CopiaTira(platform::PictureBox& Tira) {
  platform::bitBlt(Tira.surface(), 0, 0, kTiraAncho, kTiraAlto, Pic_BmpContr, kTiraX, kTiraY,
                   platform::RasterOp::SrcCopy);
}

// Button n starts at x = 29·(n−1)+1, so buttons 1 to 4 start at 1, 30, 59 and 88. These are the
// same spans that Pic_BotAdeAtr_MouseMove tests, and the cell is taken from the same x of the
// sheet row.
void CeldaBoton(platform::PictureBox& Tira, int Boton, int FilaCelda) {
  const int x = 29 * (Boton - 1) + 1;
  platform::bitBlt(Tira.surface(), x, 1, kLadoBoton, kLadoBoton, Pic_BmpContr, x, FilaCelda,
                   platform::RasterOp::SrcCopy);
  Tira.refresh();
}

}  // namespace

// Names of the match files to list: exactly twelve digits plus .ddt in any case, minus the two
// reserved codes.
QStringList PartidasListadas() {
  static const QRegularExpression kNombrePartida(QStringLiteral("^[0-9]{12}\\.ddt$"),
                                                 QRegularExpression::CaseInsensitiveOption);
  QStringList nombres;
  platform::FileListBox& lista = Mesa().File1;
  // A data folder that is not there lists nothing.
  if (!vb::step([&] {
        lista.setPattern(QStringLiteral("*.ddt"));
        lista.setPath(CarpetaDatos);
        lista.refresh();
      }))
    return nombres;
  // The walk runs from the file box's last entry to its first, so the result is in the reverse of
  // that box's order.
  for (int i = lista.listCount() - 1; i >= 0; --i) {
    const QString nombre = lista.list(i);
    if (!kNombrePartida.match(nombre).hasMatch()) continue;
    const QString codigo = nombre.left(12);
    if (codigo == CodigoPartidaRed || codigo == CodigoSinPartida) continue;
    nombres << nombre;
  }
  return nombres;
}

// Builds the controls and wires their handlers. Escape acts as the exit button, and a close
// request goes through CierraPorPeticion so that the state is settled as on exit.
historic::historic()
    : Pic_Dat(this),
      Pic_Informa(&Pic_Dat),
      Txt_Titulo(&Pic_Dat),
      Pic_BotAdeAtr(this),
      Pic_BotHisTt(this),
      Pic_BotAyuda(this),
      Pic_BotSalir(this) {
  setObjectName(QStringLiteral("historic"));
  setCaption(QStringLiteral("Fichero Histórico de resultados"));
  setClientSize(614, 570);
  setKeyPreview(true);
  surface().setBackColor(kGrisFondo);

  Pic_Dat.surface().setBackColor(0xFFFFFF);
  Pic_Dat.surface().font = {QStringLiteral("Courier New"), 9.0, false};
  Pic_Informa.surface().setBackColor(0xFFFFFF);
  Pic_Informa.surface().font = {QStringLiteral("Courier New"), 8.25, false};
  Pic_Informa.setVisible(false);
  Txt_Titulo.setFont({QStringLiteral("Courier New"), 9.0, false});
  // Thirty characters, the same width that Txt_Titulo_Change fixes the title to.
  Txt_Titulo.setMaxLength(30);
  Txt_Titulo.setVisible(false);
  Pic_BotAdeAtr.resize(kTiraAncho, kTiraAlto);
  Pic_BotAdeAtr.surface().setBackColor(platform::rgb(224, 224, 224));
  for (platform::PictureBox* b : {&Pic_BotHisTt, &Pic_BotAyuda, &Pic_BotSalir}) {
    b->resize(48, 48);
    b->surface().setBackColor(kGrisBoton);
  }

  Pic_Dat.onMouseMove = [this](int b, int s, int x, int y) { Pic_Dat_MouseMove(b, s, x, y); };
  Pic_Dat.onMouseDown = [this](int b, int s, int x, int y) { Pic_Dat_MouseDown(b, s, x, y); };
  Pic_BotAdeAtr.onMouseMove = [this](int b, int s, int x, int y) { Pic_BotAdeAtr_MouseMove(b, s, x, y); };
  Pic_BotAdeAtr.onMouseDown = [this](int b, int s, int x, int y) { Pic_BotAdeAtr_MouseDown(b, s, x, y); };
  Pic_BotHisTt.onMouseDown = [this](int, int, int, int) { Pic_BotHisTt_MouseDown(); };
  Pic_BotAyuda.onMouseDown = [this](int, int, int, int) { Pic_BotAyuda_MouseDown(); };
  Pic_BotSalir.onMouseDown = [this](int, int, int, int) { Pic_BotSalir_MouseDown(); };
  onEscape = [this] { Pic_BotSalir_MouseDown(); };
  Txt_Titulo.onChange = [this] { Txt_Titulo_Change(); };
  onKeyDown = [this](int& KeyCode, int) {
    if (KeyCode == kTeclaF1) {
      // Clearing the key code stops F1 from going any further once help is open.
      KeyCode = 0;
      AbreAyuda(&Mesa(), ContextoAyuda);
    }
  };
  onLoad = [this] { Form_Load(); };
  onCloseRequest = [this] { CierraPorPeticion(); };
}

void historic::Form_Load() {
  // The code whose file is reopened on a plain close; with no match in play it is the no-match
  // code.
  CodigoGuardado = PartidaEnCurso ? CodigoPartida : CodigoSinPartida;
  // Saved where a file holds it, so the list shows it as it stands. With no
  // match, under the recorder or during a deal, no file holds the state:
  // nothing is written and it comes back from memory. A deal read back from
  // its file would be a hand ended with nothing laid, under a deal that goes on.
  EstadoAlEntrar = std::make_shared<registros::Respaldo>();
  // The header and the hand are snapshotted every time, even when the file is also written, and
  // CierraSinReanudacion restores them only when EstadoSinFichero is set.
  registros::GuardaCabecera(*EstadoAlEntrar);
  registros::GuardaMano(*EstadoAlEntrar);
  EstadoSinFichero = !PartidaEnCurso || GrabadoraEncendida || RepartoEnCurso();
  TituloGuardado.clear();
  // A failed write is absorbed by vb::step and the window opens all the same.
  if (!EstadoSinFichero) vb::step([&] { GrabaPartida(CodigoGuardado); });
  HistoricoAbierto = vb::True;

  // Entry values that the closing paths compare against; ManoElegida −1 means no hand has been
  // chosen.
  CodigoActual = CodigoPartida;
  ModificandoAlEntrar = ModificandoPartida;
  ManoAlEntrar = NumeroMano;
  ReanudacionPendiente = vb::False;
  CodigoACargar = CodigoPartida;
  ManoElegida = -1;
  // Left edges of the 30-pixel click zones: continue, show development, and delete, which shares
  // its x with load hand in the hand list.
  XContinuar = 368;
  XDesarrollo = 516;
  XBorrar = 557;
  XCargarMano = 557;

  setPointer(0);
  centerOnScreen();
  DibujaBordePanel(surface());

  const int W = clientWidth(), H = clientHeight();
  Pic_BotAdeAtr.move(W / 2 - 53, H - 100);
  CopiaTira(Pic_BotAdeAtr);
  Pic_BotHisTt.move(W / 2 - 24, H - 56);
  PonIcono(Pic_BotHisTt, 245);
  Pic_BotAyuda.move(14, H - 58);
  PonIcono(Pic_BotAyuda, 294);
  Pic_BotSalir.move(W - 62, H - 58);
  PonIcono(Pic_BotSalir, 343);

  // Each name is added in its own step, so one that fails is simply missing from the list.
  Lis_Partidas.clear();
  for (const QString& nombre : PartidasListadas()) vb::step([&] { Lis_Partidas.addItem(nombre); });

  // All other views are cleared and ListaPartidas draws from the first entry.
  VistaManos = VistaTotales = VistaParciales = vb::False;
  PrimeraPartida = 0;
  ListaPartidas();
}

// ---- The data area ----

void historic::Pic_Dat_MouseMove(int, int, double X, double Y) {
  // With nothing to offer under the mouse the cursor goes back to 0 and the tooltip to empty.
  CursorDeseado = 0;
  QString t;
  if (VistaPartidas) {
    HallaLineaPartida(Y);
    // A line value of 99 means the mouse is on no line.
    if (LineaRaton != 99) {
      const int l = LineaRaton;
      const bool legible = LineaLegible(l) != 0;
      const bool continuar = legible && LineaContinuable(l) != 0 && X > XContinuar && X < XContinuar + 30;
      const bool desarrollo = legible && X > XDesarrollo && X < XDesarrollo + 30;
      // An unreadable one offers only its deletion.
      const bool borrar = LineaBorrable(l) != 0 && X > XBorrar && X < XBorrar + 30;
      if (continuar || desarrollo || borrar) {
        CursorDeseado = CursorManoIndice;
        // The tooltip is picked by raw X. For example, X = 530 lies in the development zone
        // 516–546 and shows its tip.
        if (X > 557)
          t = QStringLiteral(" Borrar la partida ");
        else if (X > 516)
          t = QStringLiteral(" Mostrar desarrollo de la partida ");
        else
          t = QStringLiteral(" Continuar jugando esta partida ");
      } else {
        // Away from the zones the tip repeats the line under the mouse, trimmed.
        t = TextoLinea(l).trimmed();
      }
    }
  } else if (VistaManos) {
    HallaLineaMano(Y);
    if (LineaRaton != 99) {
      Pic_Informa.setVisible(false);
      ManoElegida = static_cast<vb::Integer>(PrimeraMano + LineaRaton - 1);
      // The hand the current match stood at is where play already is; an
      // unreadable hand has nothing to load.
      const bool actual = CodigoACargar == CodigoPartida && ManoElegida == ManoAlEntrar;
      if (!actual && ManoLegible(LineaRaton) != 0 && X > XCargarMano && X < XCargarMano + 30) {
        CursorDeseado = CursorManoIndice;
        t = QStringLiteral(" Cargar esta mano ");
      }
    } else if (X >= 17 && X <= 291 && Y >= 11 && Y <= 85 && PartidaImportada) {
      if (!Pic_Informa.isVisible()) MuestraInformacion();
    } else {
      Pic_Informa.setVisible(false);
    }
  } else if (VistaParciales || VistaTotales) {
    ColumnaRaton = 0;
    // The totals have 3 sortable columns and each page of the partials has 7.
    const int n = VistaTotales ? 3 : 7;
    if (AnchoColumna > 0 && X > OrigenColumnasX && X < OrigenColumnasX + n * AnchoColumna && Y > OrigenColumnasY &&
        Y < OrigenColumnasY + AltoColumnas) {
      // Column = round(X − origin) / width + 1 in integer division. With origin 100, width 50 and
      // X 180.4 this gives 80 / 50 + 1 = 2; page 2 of the partials adds 7, giving 9.
      ColumnaRaton = static_cast<vb::Integer>(
          static_cast<long long>(vb::roundHalfEven(X - OrigenColumnasX)) / AnchoColumna + 1);
      if (VistaParciales && PaginaParciales == 2) ColumnaRaton = static_cast<vb::Integer>(ColumnaRaton + 7);
      // The column already sorted on offers nothing.
      if (ColumnaRaton != ColumnaOrden) {
        CursorDeseado = CursorManoIndice;
        t = QStringLiteral(" Clasificar por esta columna ");
      }
    }
  }
  // The data area and the page buttons share the cursor last set; each
  // control's own pointer is put right too when the other one set it.
  if (CursorMostrado != CursorDeseado || Pic_Dat.pointer() != CursorDeseado) {
    PoneCursor(Pic_Dat, CursorDeseado);
    CursorMostrado = CursorDeseado;
  }
  // The tooltip is set only when it changes.
  if (Pic_Dat.toolTip() != t) Pic_Dat.setToolTip(t);
}

// Reads the listed file's general data and returns true only when the code then held in
// CodigoPartida is the code in the file name. On failure, Motivo gets the open error, the first
// refusal held back, or the mismatched code.
bool historic::LeeCabeceraLinea(int Indice, QString* Motivo) {
  const QString nombre = Lis_Partidas.list(Indice);
  const QString codigo = nombre.left(12);
  // A name that is not a date code fails with no reason given.
  if (!EsCodigoFecha(codigo)) return false;
  // Refusals of a damaged record are not shown: the line says the file cannot be read.
  registros::RechazosRetenidos retenidos;
  platform::RecordFile fichero(registros::kLongitudRegistro);
  if (!fichero.open(CarpetaDatos + nombre, platform::RecordFile::Mode::ReadOnly)) {
    if (Motivo) *Motivo = QStringLiteral("No se ha podido abrir el fichero.");
    return false;
  }
  if (!LeeDatosGenerales(fichero)) {
    if (Motivo && !retenidos.avisos.empty()) *Motivo = retenidos.avisos.front().texto;
    return false;
  }
  if (CodigoPartida == codigo) return true;
  if (Motivo) {
    *Motivo = QStringLiteral("El fichero contiene los datos de la partida con el código") + SaltoLinea +
              QString(14, QLatin1Char(' ')) + FormateaFecha(CodigoPartida);
  }
  return false;
}

// Acts only where the last move over the data area set the hand cursor.
void historic::Pic_Dat_MouseDown(int, int, double X, double Y) {
  if (CursorDeseado != CursorManoIndice) return;
  if (VistaParciales || VistaTotales) {
    // A sort column is taken only when the column is real and not the one already in use; the data
    // are then recounted and redrawn.
    if (ColumnaRaton == 0 || ColumnaRaton == ColumnaOrden) return;
    ColumnaOrden = ColumnaRaton;
    if (VistaParciales) {
      vb::step([&] { CargaParciales(); });
      vb::step([&] { ListaParciales(); });
    } else {
      vb::step([&] { CargaTotales(); });
      vb::step([&] { ListaTotales(); });
    }
    return;
  }
  if (VistaManos) {
    HallaLineaMano(Y);
    if (LineaRaton == 99 || ManoLegible(LineaRaton) == 0) return;
    const vb::Integer mano = static_cast<vb::Integer>(PrimeraMano + LineaRaton - 1);
    // The hand the current match stood at on entry is not loaded again.
    if (CodigoACargar == CodigoPartida && mano == ManoAlEntrar) return;
    if (X > XCargarMano && X < XCargarMano + 32) CargaMano(mano);
    return;
  }
  if (!VistaPartidas) return;
  HallaLineaPartida(Y);
  if (LineaRaton == 99) return;
  const int i = PrimeraPartida + LineaRaton;
  bool leida = false;
  // Rereads the clicked line's header, which also refreshes the match data used below for the
  // confirmation text, the title and the hand to continue from.
  vb::step([&] { leida = LeeCabeceraLinea(i); });
  // An unreadable line can only be deleted, and only in X 557–589.
  if (!leida && LineaLegible(LineaRaton) == 0 && LineaBorrable(LineaRaton) != 0 && X > 557 && X < 589) {
    BorraLineaIlegible(i);
    return;
  }
  // The file changed since the page was drawn: the page shows it as it is now.
  if (!leida) {
    vb::step([&] { ListaPartidas(); });
    return;
  }
  const int l = LineaRaton;
  // The page may have moved under a still mouse since the last hover (after
  // a deletion): each zone is checked against the line that is there now.
  if (LineaLegible(l) == 0) return;
  const QString codigo = Lis_Partidas.list(i).left(12);
  // Continue: the listed code and the match's last hand are chosen, and the exit path closes the
  // window through CierraConReanudacion.
  if (X > 368 && X < 400 && LineaContinuable(l) != 0) {
    CodigoACargar = codigo;
    ManoElegida = NumeroMano;
    ReanudacionPendiente = vb::True;
    Pic_BotSalir_MouseDown();
  } else if (X > 516 && X < 548) {
    // The title read here is what GuardaTituloEditado compares with when leaving the hand list.
    TituloLeido = TituloPartida;
    FicheroAbierto = Lis_Partidas.list(i);
    PrimeraMano = 1;
    VistaPartidas = vb::False;
    vb::step([&] { ListaManos(); });
  } else if (X > 557 && X < 589 && LineaBorrable(l) != 0) {
    BorraLinea(i);
  }
}

void historic::BorraLinea(int Indice) {
  const QString sl = SaltoLinea;
  // The code and title come from the header read by the click that led here.
  QString texto = QStringLiteral("Va a borrar todos los datos de la partida con el código") + sl +
                  QString(14, QLatin1Char(' ')) + FormateaFecha(CodigoPartida);
  const QString titulo = CentraTitulo(TituloPartida);
  if (!titulo.isEmpty()) texto += sl + titulo;
  texto += sl + sl +
           QStringLiteral("Pulse el botón  Aceptar  para  confirmar  que desea borrar los  datos.  Si pulsa  el  "
                          "botón Cancelar  seguirá conservando los datos de la partida en el Histórico.");
  // Nine is the message's line count; a Cancel leaves RespuestaMensaje false and the file
  // untouched.
  vb::step([&] { MuestraMensaje(kTituloVentana, texto, 9, kBotonesAceptarCancelar, kAyudaLista); });
  if (!RespuestaMensaje) return;
  QuitaLinea(Indice);
}

void historic::BorraLineaIlegible(int Indice) {
  const QString sl = SaltoLinea;
  const QString nombre = Lis_Partidas.list(Indice);
  QString motivo;
  vb::step([&] { LeeCabeceraLinea(Indice, &motivo); });
  QString texto = QStringLiteral("No se puede leer el fichero %1").arg(nombre);
  if (!motivo.isEmpty()) texto += sl + sl + motivo;
  texto += sl + sl +
           QStringLiteral("Pulse el botón  Aceptar  para  confirmar  que desea borrar el fichero.  Si pulsa  el  "
                          "botón Cancelar  seguirá conservando el fichero en el Histórico.");
  // Lines = 5 + line breaks in the reason + its length / 60. A 130-character reason with one break
  // gives 5 + 1 + 2 = 8.
  const int lineas = 5 + static_cast<int>(motivo.count(sl)) + static_cast<int>(motivo.size()) / 60;
  vb::step([&] { MuestraMensaje(kTituloVentana, texto, static_cast<vb::Integer>(lineas), kBotonesAceptarCancelar,
                                kAyudaLista); });
  if (!RespuestaMensaje) return;
  QuitaLinea(Indice);
}

void historic::QuitaLinea(int Indice) {
  // The listed name, never a code read from the file. A delete that fails
  // has said so, and the line stays: the match is still there.
  const QString codigo = Lis_Partidas.list(Indice).left(12);
  if (BorraPartida(codigo) != 0) return;
  vb::step([&] { Lis_Partidas.removeItem(Indice); });
  // When deleting emptied the last page, the start moves back one page, but never below zero.
  if (PrimeraPartida > Lis_Partidas.listCount() - 1 && PrimeraPartida >= kLineasPagina)
    PrimeraPartida = static_cast<vb::Integer>(PrimeraPartida - kLineasPagina);
  vb::step([&] { ListaPartidas(); });
}

// ---- Page buttons ----

void historic::Pic_BotAdeAtr_MouseMove(int, int, double X, double Y) {
  BotonPagina = 0;
  // Buttons are 24 pixels wide and start every 29 pixels, as CeldaBoton draws them.
  if (Y >= 1 && Y <= 24) {
    if (X >= 1 && X <= 24) BotonPagina = 1;
    else if (X >= 30 && X <= 53) BotonPagina = 2;
    else if (X >= 59 && X <= 82) BotonPagina = 3;
    else if (X >= 88 && X <= 111) BotonPagina = 4;
  }
  vb::Integer c = 0;
  if (BotonPagina != 0) {
    bool posible = false;
    if (VistaPartidas) {
      const int entradas = Lis_Partidas.listCount();
      switch (BotonPagina) {
        case 1: posible = PrimeraPartida != 0; break;
        case 2: posible = PrimeraPartida - kLineasPagina >= 0; break;
        // Forward is possible while a full page step still lands on an existing entry.
        case 3: posible = PrimeraPartida + kLineasPagina <= entradas - 1; break;
        case 4: posible = PrimeraPartida + kLineasPagina <= PrimeraPartidaFinal; break;
        default: break;
      }
    } else if (VistaManos) {
      switch (BotonPagina) {
        case 1: posible = PrimeraMano > 1; break;
        // With the hand list starting at hand 1, back is possible only from a start of at least 8.
        case 2: posible = PrimeraMano - kManosPagina >= 0; break;
        case 3: posible = PrimeraMano + kManosPagina <= NumeroMano; break;
        case 4: posible = PrimeraMano + kManosPagina <= PrimeraManoFinal; break;
        default: break;
      }
    } else if (VistaParciales) {
      // The partials have two pages: buttons 1 and 2 lead to page 1, and buttons 3 and 4 to page
      // 2.
      posible = BotonPagina <= 2 ? PaginaParciales == 2 : PaginaParciales == 1;
    } else if (VistaTotales) {
      const int lineas = Lis_Acumu.listCount();
      switch (BotonPagina) {
        case 1: posible = PrimeraLineaTotales != 0; break;
        case 2: posible = PrimeraLineaTotales - kLineasTotales >= 0; break;
        case 3: posible = PrimeraLineaTotales + kLineasTotales <= lineas - 1; break;
        case 4: posible = PrimeraLineaTotales + kLineasTotales <= PrimeraLineaTotalesFinal; break;
        default: break;
      }
    }
    // A button that cannot act gets cursor 12 and no tooltip, and the click handler then ignores
    // it.
    c = posible ? CursorManoIndice : 12;
  }
  static const char* const kConsejos[] = {"", " Ir al principio ", " Retroceder una página ", " Avanzar una página ",
                                          " Ir al final "};
  const QString t = c == CursorManoIndice ? QString::fromUtf8(kConsejos[BotonPagina]) : QString();
  // CursorMostrado is shared with the data area, so the pointer is set again whenever either
  // control last changed it.
  if (c != CursorMostrado || Pic_BotAdeAtr.pointer() != c) {
    PoneCursor(Pic_BotAdeAtr, c);
    CursorMostrado = c;
  }
  if (Pic_BotAdeAtr.toolTip() != t) Pic_BotAdeAtr.setToolTip(t);
}

void historic::Pic_BotAdeAtr_MouseDown(int, int, double, double) {
  // Acts only when the last move found this button able to turn the page.
  if (CursorMostrado != CursorManoIndice) return;
  const int b = BotonPagina;
  if (b < 1 || b > 4) return;
  vb::step([] { ReproduceSonido(0, SonidoPulsar); });
  vb::step([&] {
    CopiaTira(Pic_BotAdeAtr);
    CeldaBoton(Pic_BotAdeAtr, b, kBotonPulsado);
  });
  // The pressed face stays up for Espera(160) before the page turns and the released face returns.
  vb::step([] { Espera(160); });
  // PasaPagina takes the button, the current start, the page size, the lowest start and the start
  // of the last page; the hand list starts at 1, the other lists at 0.
  if (VistaPartidas) PrimeraPartida = PasaPagina(b, PrimeraPartida, kLineasPagina, 0, PrimeraPartidaFinal);
  if (VistaManos) PrimeraMano = PasaPagina(b, PrimeraMano, kManosPagina, 1, PrimeraManoFinal);
  if (VistaParciales) PaginaParciales = b <= 2 ? 1 : 2;
  if (VistaTotales) PrimeraLineaTotales = PasaPagina(b, PrimeraLineaTotales, kLineasTotales, 0, PrimeraLineaTotalesFinal);
  RedibujaVista();
  vb::step([] { ReproduceSonido(0, SonidoPulsar); });
  vb::step([&] { CeldaBoton(Pic_BotAdeAtr, b, kBotonSuelto); });
}

// Redraws whichever views are flagged, in a fixed order.
void historic::RedibujaVista() {
  if (VistaPartidas) vb::step([&] { ListaPartidas(); });
  if (VistaManos) vb::step([&] { ListaManos(); });
  if (VistaParciales) vb::step([&] { ListaParciales(); });
  if (VistaTotales) vb::step([&] { ListaTotales(); });
}

// ---- The icon buttons ----

void historic::Pic_BotHisTt_MouseDown() {
  vb::step([] { ReproduceSonido(0, SonidoBoton); });
  // The sort column goes back to 1 on every press.
  ColumnaOrden = 1;
  vb::step([&] { MuestraAcumulados(); });
}

// From the hand list this shows the partials of the match open there, on page 1; from anywhere
// else it shows the totals of all matches from their first line.
void historic::MuestraAcumulados() {
  if (VistaManos) {
    VistaManos = vb::False;
    ContextoAyuda = kAyudaParciales;
    vb::step([&] { CargaParciales(); });
    PaginaParciales = 1;
    vb::step([&] { ListaParciales(); });
    return;
  }
  vb::step([&] { CargaTotales(); });
  PrimeraLineaTotales = 0;
  vb::step([&] { ListaTotales(); });
  // Without a finished match only the message shows, and the list stays.
  if (VistaTotales) {
    VistaPartidas = vb::False;
    ContextoAyuda = kAyudaTotales;
  }
}

void historic::Pic_BotAyuda_MouseDown() {
  vb::step([] { ReproduceSonido(0, SonidoBoton); });
  int tema = kAyudaLista;
  // The topic follows the view and falls back to the list's topic.
  if (VistaPartidas) tema = kAyudaLista;
  else if (VistaManos) tema = kAyudaManos;
  else if (VistaTotales) tema = kAyudaTotales;
  else if (VistaParciales) tema = kAyudaParciales;
  AbreAyuda(&Mesa(), tema);
}

void historic::Pic_BotSalir_MouseDown() {
  vb::step([] { ReproduceSonido(0, SonidoBoton); });
  // Each press goes back one view: totals to the list, partials to the hand list, and the hand
  // list to the list after saving an edited title.
  if (VistaTotales) {
    VistaTotales = vb::False;
    vb::step([&] { ListaPartidas(); });
    return;
  }
  if (VistaParciales) {
    VistaParciales = vb::False;
    vb::step([&] { ListaManos(); });
    return;
  }
  // A hand chosen for loading skips the way back and closes at once.
  if (VistaManos && !ReanudacionPendiente) {
    VistaManos = vb::False;
    GuardaTituloEditado();
    vb::step([&] { ListaPartidas(); });
    return;
  }
  if (ReanudacionPendiente) {
    CierraConReanudacion();
  } else {
    CierraSinReanudacion();
  }
}

void historic::CierraPorPeticion() {
  // The accumulated data and the totals go back to the list or the hand list
  // unchanged; the hand list saves a title edited in its box, as it would on the way back.
  if (VistaParciales) VistaManos = vb::True;
  VistaTotales = VistaParciales = vb::False;
  if (VistaManos && !ReanudacionPendiente) {
    VistaManos = vb::False;
    GuardaTituloEditado();
  }
  if (ReanudacionPendiente) {
    CierraConReanudacion();
  } else {
    CierraSinReanudacion();
  }
}

void historic::GuardaTituloEditado() {
  // The title box changed the title: the opened match's header is written again.
  if (TituloPartida.trimmed() == TituloLeido.trimmed()) return;
  const QString codigo = CodigoPartida;
  vb::step([&] { GrabaPartida(codigo, vb::True); });
  // A title edited on the match saved at entry is kept, so that a restore from memory does not
  // undo it.
  if (codigo == CodigoGuardado) TituloGuardado = TituloPartida;
}

void historic::CierraSinReanudacion() {
  // With no file holding the entry state, the snapshot is restored; otherwise the entry match is
  // reopened from its file.
  if (EstadoSinFichero) {
    // Exactly as it was: a hand the recorder reopened at its end is held by no record.
    EstadoAlEntrar->Restaura();
    if (!TituloGuardado.isEmpty()) TituloPartida = TituloGuardado;
  } else {
    vb::step([&] { AbrePartida(CodigoGuardado); });
  }
  HistoricoAbierto = vb::False;
  vb::step([] { RefrescaMesa(); });
  // The recorder shows again only for a match in play whose hand has ended, is not in progress,
  // and has a recorder available.
  if (PartidaEnCurso && ManoFinalizada && !ManoEnCurso && GrabadoraDisponible())
    vb::step([] { Mesa().Pic_Grabadora.setVisible(true); });
  unload();
}

void historic::CierraConReanudacion() {
  const QString elegido = CodigoACargar;
  const QString originalAlEntrar = CodigoOriginal;
  vb::step([&] { AbrePartida(elegido); });
  // A copy is needed when the opened match is not in play or the chosen hand comes before its
  // last. For example, a match at hand 5 with hand 3 chosen is copied up to hand 3 under a new
  // code.
  const bool corta = !PartidaEnCurso || ManoElegida < NumeroMano;
  // The result the archive keeps for the hand chosen, which the copy holds without.
  const ResumenMano archivado =
      ManoElegida >= 1 && ManoElegida <= ResumenesManos.ubound() ? ResumenesManos(ManoElegida) : ResumenMano{};

  // The copy is made before the modified copy that was current is settled:
  // settling may delete the very file a hand of it is loaded from.
  QString nuevo;
  if (corta) {
    // A code offered by the hook is used first; an empty answer falls back to HallaCodigoPartida.
    nuevo = platform::ask(Hooks.HallaCodigoPartida, QString());
    if (nuevo.isEmpty()) nuevo = HallaCodigoPartida();
    int error = 0;
    vb::step([&] { error = CortaCopia(elegido, nuevo, ManoElegida); });
    if (error != 0) {
      // Nothing was copied and nothing changes: the window stays on its list.
      const QString sl = SaltoLinea;
      vb::step([&] {
        MuestraMensaje(kTituloVentana,
                       QStringLiteral("No se ha podido hacer una copia de la partida con el código") + sl +
                           QString(14, QLatin1Char(' ')) + FormateaFecha(elegido) + sl + sl +
                           QStringLiteral("para cargar la mano elegida (error %1). La partida archivada no ha "
                                          "cambiado.")
                               .arg(error),
                       5, kBotonesSalir, kAyudaLista);
      });
      ReanudacionPendiente = vb::False;
      CodigoACargar = CodigoActual;
      ManoElegida = -1;
      VistaManos = VistaParciales = VistaTotales = vb::False;
      vb::step([&] { ListaPartidas(); });
      return;
    }
  }

  // A modified copy that was current on entry is reopened as such and settled before anything
  // else.
  if (ModificandoAlEntrar) {
    vb::step([&] { AbrePartida(CodigoActual, vb::True); });
    vb::step([] { GuardaPartidaModificada(); });
  }

  if (corta) {
    // A copy of a copy that was just let go names the archived match the first came from.
    QString origen = elegido;
    if (ModificandoAlEntrar && elegido == CodigoActual &&
        !registros::ExisteEnDatos(elegido + QStringLiteral(".ddt")))
      origen = originalAlEntrar;
    vb::step([&] { AbrePartida(nuevo); });
    // The copy's hand reopens under the recorder at its end, which sets its
    // result aside as for any hand reopened there: passed again, that end
    // keeps the archive's result, whatever the rules became since.
    if (NumeroMano == ManoElegida && ManoFinalizada && NumeroJugada > 0 && ResumenesManos(NumeroMano).Salida == 0)
      ResumenesManos(NumeroMano) = archivado;
    // The copy opens as a modification in progress of origen under its new code, with nothing
    // changed yet.
    ModificandoPartida = vb::True;
    PartidaModificada = vb::False;
    CodigoOriginal = origen;
    CodigoNuevo = nuevo;
  } else if (ModificandoAlEntrar) {
    // Without a copy, settling has replaced the loaded match, so the chosen one is opened again.
    vb::step([&] { AbrePartida(elegido); });
  }

  // The match chosen replaces the one the window opened on.
  SustituyePartida();
  HistoricoAbierto = vb::False;
  vb::step([] { DibujaDatosPartida(); });
  unload();
}

void historic::CargaMano(vb::Integer Mano) {
  // The match open in the hand list is the one loaded; the exit path closes at once because
  // ReanudacionPendiente is set.
  CodigoACargar = CodigoPartida;
  ManoElegida = Mano;
  ReanudacionPendiente = vb::True;
  Pic_BotSalir_MouseDown();
}

// Every edit sets the title from the box, fixed to 30 characters by vb::fixedText.
void historic::Txt_Titulo_Change() { TituloPartida = vb::fixedText(Txt_Titulo.text(), 30); }

// Prints the two pairs of an imported match as two blocks 36 pixels apart, the first in purple and
// the second in green. Each block starts at the seat p and its partner, and HallaJugadorAnterior
// is called with p before the second block. With a blank first description the box shows empty.
void historic::MuestraInformacion() {
  platform::Surface& s = Pic_Informa.surface();
  Pic_Informa.move(17, 12, 273, 73);
  s.clear();
  if (!DescripcionJugador(1).trimmed().isEmpty()) {
    const auto lineaJugador = [](int p) {
      QString linea = DescripcionJugador(p).left(34).trimmed();
      // A player line is the description cut to 34 characters and trimmed, followed by the
      // player's number in brackets when that number is not zero.
      if (NumeroJugador(p) != 0) linea += QStringLiteral(" (") + vb::format(NumeroJugador(p), QStringLiteral("#0")) + ")";
      return linea;
    };
    vb::Integer p = SalidaPrimeraMano;
    int y = 0;
    for (int k = 1; k <= 2; ++k) {
      vb::step([&] {
        s.foreColor = 0;
        s.currentX = 2;
        s.currentY = y;
        s.print(NombresParejas(ParejaJugador(p)).trimmed() + QStringLiteral(":"));
      });
      const platform::Color color = k == 1 ? platform::rgb(128, 0, 128) : platform::rgb(0, 128, 0);
      vb::step([&] {
        s.foreColor = color;
        s.currentX = 2;
        s.currentY = y + 11;
        s.print(lineaJugador(p));
      });
      vb::step([&] {
        p = Companero(p);
        s.currentX = 2;
        s.currentY = y + 22;
        s.print(lineaJugador(p));
      });
      vb::step([&] { HallaJugadorAnterior(p); });
      y += 36;
    }
  }
  Pic_Informa.setVisible(true);
}

void MuestraHistorico() {
  // Returns only after the window has closed, then clears the open flag again and resets the table
  // window's pointer.
  historic ventana;
  ventana.showModal(&Mesa());
  HistoricoAbierto = vb::False;
  Mesa().setPointer(0);
}
