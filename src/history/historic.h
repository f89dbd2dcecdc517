#pragma once
// The history window `historic`: the archive of the matches saved in the
// data folder. It lists them a page at a time on a ring-binder sheet and lets
// the user continue an unfinished one, look through the hands of one, delete
// one (unless nothing can be written in the data folder), or go back to the
// table with a hand of one loaded (a copy cut at that hand, under a code of
// its own). It reads each listed match into the shared match state, so it
// keeps the current match when it opens and brings it back when it closes,
// unless it closes with a resume request.
//
// A match file is named only from the folder's listing: a name of twelve
// digits and ".ddt", whose header holds that same code. A file that cannot be
// read, or whose header names another match, shows as an unreadable line
// that offers only its deletion, after saying what is wrong with it.

#include <QString>

#include <functional>
#include <memory>

#include "acumulados.h"
#include "controls.h"
#include "form.h"
#include "hook.h"
#include "lists.h"
#include "marcador.h"  // BotonPagina, shared by the page buttons of both windows
#include "vb.h"

class historic;
namespace registros {
class Respaldo;
}

// Lines of a list page and the geometry of the sheet.
constexpr int kLineasPagina = 13;

class historic : public platform::Form {
  Q_OBJECT

 public:
  historic();

  // ---- View state ----
  vb::Boolean VistaPartidas = vb::False;
  vb::Boolean VistaManos = vb::False;
  vb::Boolean VistaParciales = vb::False;
  vb::Boolean VistaTotales = vb::False;
  vb::Integer PrimeraPartida = 0;
  vb::Integer PrimeraPartidaFinal = 0;
  vb::Integer PrimeraMano = 0;
  vb::Integer PrimeraManoFinal = 0;
  vb::Integer PrimeraLineaTotales = 0;
  vb::Integer PrimeraLineaTotalesFinal = 0;
  vb::Integer PaginaParciales = 0;
  QString CodigoACargar;
  QString CodigoGuardado;
  QString CodigoActual;
  vb::Boolean ModificandoAlEntrar = vb::False;
  vb::Integer ManoAlEntrar = 0;
  vb::Integer ManoElegida = 0;
  QString TituloLeido;
  // The state of the game when the window opened, for a close that brings it
  // back as it was: no file holds it where no match is in progress or the
  // recorder shows a position of the match (its title may be edited here).
  std::shared_ptr<registros::Respaldo> EstadoAlEntrar;
  bool EstadoSinFichero = false;
  QString TituloGuardado;
  vb::Integer CursorDeseado = 0;
  vb::Integer CursorMostrado = 0;
  vb::Integer LineaRaton = 99;
  vb::Integer XContinuar = 0;
  vb::Integer XDesarrollo = 0;
  vb::Integer XBorrar = 0;
  vb::Integer XCargarMano = 0;
  vb::Array<QString> TextoLinea{0, 15};
  vb::Array<vb::Integer> LineaContinuable{0, 15};
  vb::Array<vb::Integer> LineaBorrable{0, 15};
  // Non-zero on a line whose file was read and holds the match its name
  // gives; only such a line offers its icons.
  vb::Array<vb::Integer> LineaLegible{0, 15};
  vb::Integer ColumnaOrden = 0;
  vb::Integer ColumnaRaton = 0;
  vb::Integer OrigenColumnasX = 0;
  vb::Integer OrigenColumnasY = 0;
  vb::Integer AltoColumnas = 0;
  vb::Integer AnchoColumna = 0;
  // The help topic of the view shown.
  vb::Integer ContextoAyuda = 0;
  // The listed file name of the match whose hands are open.
  QString FicheroAbierto;
  // Non-zero on a hand line whose record was read; only such a line offers its load icon.
  vb::Array<vb::Integer> ManoLegible{0, 8};

  // ---- Statistics of the opened match (lista_parciales.cpp) ----
  vb::Array<EstadisticaPartida> EstadisticasPartida{0, 6};
  vb::Long TotalManos = 0;
  vb::Long TotalJugadas = 0;
  vb::Long MayorTantos = 0;
  vb::Long ManoMayorTantos = 0;
  vb::Long MenorTantos = 999;
  vb::Long ManoMenorTantos = 0;

  // ---- Totals over the finished matches (lista_totales.cpp) ----
  TablaTotales TotalesJugadores;

  // ---- Controls ----
  platform::PictureBox Pic_Dat;
  platform::PictureBox Pic_Informa;
  platform::TextBox Txt_Titulo;
  platform::PictureBox Pic_BotAdeAtr;
  platform::PictureBox Pic_BotHisTt;
  platform::PictureBox Pic_BotAyuda;
  platform::PictureBox Pic_BotSalir;
  platform::ListBox Lis_Partidas;
  platform::ListBox Lis_Trabajo{true};
  platform::ListBox Lis_Acumu;

  // ---- Handlers ----
  void Form_Load();
  void Pic_Dat_MouseMove(int Button, int Shift, double X, double Y);
  void Pic_Dat_MouseDown(int Button, int Shift, double X, double Y);
  void Pic_BotAdeAtr_MouseMove(int Button, int Shift, double X, double Y);
  void Pic_BotAdeAtr_MouseDown(int Button, int Shift, double X, double Y);
  void Pic_BotHisTt_MouseDown();
  void Pic_BotAyuda_MouseDown();
  void Pic_BotSalir_MouseDown();
  void Txt_Titulo_Change();

  // ---- The list of saved matches (lista_partidas.cpp) ----
  // Draws the list page that starts at PrimeraPartida.
  void ListaPartidas();
  // The 0-based line of the page under Y, or 99, into LineaRaton.
  void HallaLineaPartida(double Y);

  // ---- The hand list of the opened match (lista_manos.cpp) ----
  // Draws the page of hands that starts at PrimeraMano.
  void ListaManos();
  // The 1-based hand line of the page under Y, or 99, into LineaRaton.
  void HallaLineaMano(double Y);
  // Reads hand Mano of the opened match into the hand state; false, with the
  // hand state as it was, when its record cannot be read.
  bool LeeManoAbierta(vb::Integer Mano);
  // The hands whose results count in the match whose header was just read,
  // from file Fichero (the opened match when empty): all but a last hand
  // still being played or not begun. A last hand whose record cannot be read
  // counts as finished, so that no earlier file's hand decides anything; its
  // ManoEnCurso is then false.
  vb::Integer ManosTerminadas(const QString& Fichero = QString());

  // ---- Accumulated data ----
  void CargaParciales();
  void ListaParciales();
  void CargaTotales();
  void ListaTotales();
  // The accumulated-data button's view: the statistics of the opened match
  // from the hand list, the totals over the finished matches from the list.
  void MuestraAcumulados();

  // Closes the window with the request to go on with hand Mano of the
  // opened match (CodigoPartida); the hand list's load icon calls it.
  void CargaMano(vb::Integer Mano);

  // The information box of an imported match, over the heading of the hand list.
  void MuestraInformacion();

 private:
  void CierraConReanudacion();
  void CierraSinReanudacion();
  // Writes the title edited in the hand list into the opened match's header.
  void GuardaTituloEditado();
  // A close request of the desktop: the exit button's road back from the
  // view shown to the list, then its plain close, with no sound.
  void CierraPorPeticion();
  void BorraLinea(int Indice);
  // Offers to delete the unreadable file of entry Indice, saying why it cannot be read.
  void BorraLineaIlegible(int Indice);
  // Deletes the file of entry Indice and takes its line off the list.
  void QuitaLinea(int Indice);
  // Reads the header of entry Indice of Lis_Partidas into the match state.
  // False, with nothing to act on, when the name is not a match code or the
  // file cannot be read or names another match; Motivo, when given, gets
  // what is wrong in the player's words.
  bool LeeCabeceraLinea(int Indice, QString* Motivo = nullptr);
  void RedibujaVista();
};

// The listed names of the data folder's saved matches, newest first: names
// of twelve digits and ".ddt" (in any case), the two reserved codes left out.
QStringList PartidasListadas();

// Opens the history window modally over the table window; returns when it has closed.
void MuestraHistorico();
