#include "settings_file.h"

#include "clock.h"
#include "codes.h"
#include "cp1252.h"
#include "data_files.h"
#include "file_errors.h"
#include "files_state.h"
#include "game_state.h"
#include "kit_state.h"
#include "layout_state.h"
#include "match_files.h"
#include "record_fields.h"
#include "records_hooks.h"
#include "settings.h"

#include <functional>
#include <vector>

using namespace registros;

namespace {

constexpr int kAnchoRegistroIni = 120;
constexpr int kSeccionesAnalisis[3] = {71, 72, 73};

// One column group of RegistroIni, in the order of the file.
struct Columna {
  enum Tipo { Booleano, Entero, Largo, Seccion } tipo;
  int columna, ancho;
  vb::Boolean* booleano = nullptr;
  vb::Integer* entero = nullptr;
  vb::Long* largo = nullptr;
  int seccion = 0;
};

std::vector<Columna> Columnas() {
  using C = Columna;
  return {
      {C::Booleano, 13, 2, &Sonido},
      {C::Booleano, 19, 2, &MostrarVentanaAnalisis},
      {C::Booleano, 21, 2, &IndicadorDePensada},
      {C::Booleano, 23, 2, &MostrarBotonColorearFichas},
      {C::Booleano, 25, 2, &MostrarBotonTutorDeJuego},
      {C::Booleano, 27, 2, &ZoomSobreFichasPequenas},
      {C::Booleano, 29, 2, &ImprimirMesaDeJuego},
      {C::Booleano, 31, 2, &ImprimirDesarrolloDeLaMano},
      {C::Booleano, 33, 2, &ImprimirAnalisisDeLaMano},
      {C::Entero, 35, 3, nullptr, &AnchoImpresion},
      {C::Entero, 51, 1, nullptr, &FichasVisiblesYaJugadas},
      {C::Entero, 52, 1, nullptr, &ListaDeJugadas},
      {C::Entero, 53, 1, nullptr, &PosicionDeLaVentana},
      {C::Entero, 54, 1, nullptr, &ModoDeJuegoEnRed},
      {C::Entero, 55, 1, nullptr, &MiPuerto},
      {C::Entero, 56, 1, nullptr, &TipoDeDiseno},
      {C::Entero, 57, 2, nullptr, &TexturaTapiz},
      {C::Largo, 59, 8, nullptr, nullptr, &ColorTapiz},
      {C::Entero, 70, 3, nullptr, &SaturacionDeColor},
      {C::Entero, 73, 3, nullptr, &Velocidad},
      {C::Booleano, 76, 2, &ColorearFichas},
      {C::Booleano, 78, 2, &PanelDatosDesplegado},
      {C::Seccion, 80, 1, nullptr, nullptr, nullptr, 71},
      {C::Seccion, 81, 1, nullptr, nullptr, nullptr, 72},
      {C::Seccion, 82, 1, nullptr, nullptr, nullptr, 73},
  };
}

void Incidencia(int Numero) {
  ErrorFichero = static_cast<vb::Integer>(Numero);
  QString texto;
  switch (Numero) {
    case kErrorDesbordamiento:
      return;
    case kErrorFicheroNoEncontrado:
      texto = QStringLiteral(
          "IDC 53: No se encuentra el fichero  de inicialización VRTES35.INI. Se ha creado automáticamente con los "
          "valores establecidos por defecto.");
      break;
    case kErrorRutaNoEncontrada:
      texto = QStringLiteral("IDC 76: No existe el fichero de inicialización VRTES35.INI");
      break;
    default:
      texto = QStringLiteral("IDC ERROR %1").arg(Numero);
  }
  AvisaUsuario(QStringLiteral("Incidencia en la carga de datos iniciales"), texto, 3, 1);
}

// The first field of the file as a sequential read takes it: a text in
// double quotes, or up to a comma or the end of the line. Nothing at the end of the file.
std::optional<QString> PrimerCampo(const QString& texto) {
  qsizetype i = 0;
  while (i < texto.size() && (texto[i] == QLatin1Char(' ') || texto[i] == QLatin1Char('\t'))) ++i;
  if (i == texto.size()) return std::nullopt;
  if (texto[i] == QLatin1Char('"')) {
    const qsizetype fin = texto.indexOf(QLatin1Char('"'), i + 1);
    return texto.mid(i + 1, fin < 0 ? -1 : fin - i - 1);
  }
  qsizetype fin = i;
  while (fin < texto.size() && texto[fin] != QLatin1Char(',') && texto[fin] != QLatin1Char('\r') &&
         texto[fin] != QLatin1Char('\n'))
    ++fin;
  while (fin > i && texto[fin - 1] == QLatin1Char(' ')) --fin;
  return texto.mid(i, fin - i);
}

// The number of the columns within [minimo, maximo]; 13 when they hold no number, 6 when it does not fit.
int Convierte(const Columna& c, long long minimo, long long maximo, long long& valor) {
  const auto n = NumeroEntero(RegistroIni.mid(c.columna - 1, c.ancho));
  if (!n) return kErrorTipos;
  if (*n < minimo || *n > maximo) return kErrorDesbordamiento;
  valor = *n;
  return 0;
}

void LeeColumnas() {
  CodigoPartida = vb::fixedText(RegistroIni.left(12), 12);
  for (const Columna& c : Columnas()) {
    long long v = 0;
    int error = 0;
    switch (c.tipo) {
      case Columna::Booleano:
        error = Convierte(c, -999999999, 999999999, v);
        if (!error) *c.booleano = vb::toBool(v != 0);
        break;
      case Columna::Entero:
        error = Convierte(c, -32768, 32767, v);
        if (!error) *c.entero = static_cast<vb::Integer>(v);
        break;
      case Columna::Largo:
        error = Convierte(c, -2147483648LL, 2147483647LL, v);
        if (!error) *c.largo = static_cast<vb::Long>(v);
        break;
      case Columna::Seccion:
        error = Convierte(c, -32768, 32767, v);
        if (!error) {
          try {
            platform::fire(HooksRegistros.PoneSeccionAnalisis, c.seccion, static_cast<int>(v));
          } catch (const vb::Error& e) {
            error = e.number();
          }
        }
        break;
    }
    if (error) Incidencia(error);
  }
  IPAdministrador = RegistroIni.mid(82, 15);
}

void ValoresPorDefecto() {
  JugarEnRed = vb::False;
  CodigoPartida = platform::now().toString(QStringLiteral("yyyyMMddHHmm"));
  Sonido = vb::True;
  MostrarVentanaAnalisis = vb::True;
  IndicadorDePensada = vb::True;
  MostrarBotonColorearFichas = vb::False;
  MostrarBotonTutorDeJuego = vb::True;
  ZoomSobreFichasPequenas = vb::False;
  ImprimirMesaDeJuego = vb::True;
  ImprimirDesarrolloDeLaMano = vb::False;
  ImprimirAnalisisDeLaMano = vb::False;
  AnchoImpresion = 190;
  FichasVisiblesYaJugadas = 1;
  ListaDeJugadas = 2;
  PosicionDeLaVentana = 2;
  ModoDeJuegoEnRed = 2;
  MiPuerto = 1;
  TipoDeDiseno = 1;
  TexturaTapiz = 1;
  ColorTapiz = 8388608;
  SaturacionDeColor = 50;
  Velocidad = 50;
  ColorearFichas = vb::False;
  PanelDatosDesplegado = vb::True;
  IPAdministrador = QStringLiteral("000.000.000.000");
  for (int s : kSeccionesAnalisis) vb::step([s] { platform::fire(HooksRegistros.PoneSeccionAnalisis, s, 1); });
}

void Repara(vb::Integer& v, int minimo, int maximo, int reparacion) {
  if (v < minimo || v > maximo) v = static_cast<vb::Integer>(reparacion);
}

void Reparaciones() {
  if (AnchoImpresion < 100) AnchoImpresion = 100;
  if (AnchoImpresion > 190) AnchoImpresion = 190;
  Repara(FichasVisiblesYaJugadas, 1, 2, 2);
  Repara(ListaDeJugadas, 1, 2, 2);
  Repara(PosicionDeLaVentana, 1, 2, 2);
  Repara(ModoDeJuegoEnRed, 1, 2, 2);
  Repara(MiPuerto, 1, 3, 1);
  Repara(TipoDeDiseno, 1, 3, 1);
  Repara(TexturaTapiz, 1, 12, 1);
  Repara(SaturacionDeColor, 0, 100, 50);
  Repara(Velocidad, 0, 100, 50);
}

QString CodificaRegistroIni() {
  QString r(kAnchoRegistroIni, QLatin1Char(' '));
  EscribeT(r, 1, 12, CodigoPartida);
  for (const Columna& c : Columnas()) {
    switch (c.tipo) {
      case Columna::Booleano:
        EscribeB(r, c.columna, c.ancho, *c.booleano ? -1 : 0);
        break;
      case Columna::Entero:
        EscribeD(r, c.columna, c.ancho, *c.entero);
        break;
      case Columna::Largo:
        EscribeD(r, c.columna, c.ancho, *c.largo);
        break;
      case Columna::Seccion: {
        // Without the table window the sections keep their default, ticked.
        int valor = 1;
        vb::step([&] { valor = platform::ask(HooksRegistros.ValorSeccionAnalisis, valor, c.seccion); });
        EscribeD(r, c.columna, c.ancho, valor);
        break;
      }
    }
  }
  EscribeT(r, 83, 15, IPAdministrador);
  return r;
}

}  // namespace

void CargaDatosIniciales() {
  ErrorFichero = 0;
  const QString ruta = RutaDatos(kNombreFicheroIni);
  QByteArray contenido;
  if (const int error = LeeFichero(ruta, contenido)) Incidencia(error);
  if (ErrorFichero == 0) {
    if (const auto campo = PrimerCampo(platform::fromCp1252(contenido))) {
      RegistroIni = *campo;
    } else {
      RegistroIni.clear();
      Incidencia(kErrorFinDeFichero);
    }
    LeeColumnas();
  } else {
    ValoresPorDefecto();
  }
  Reparaciones();

  // The caller's copy of the code comes back whatever the match set in it.
  const QString codigo = CodigoPartida;
  AbrePartida(codigo);
  CodigoPartida = codigo;
  if (CodigoPartida == CodigoSinPartida) CierraPartida();
}

void GuardaDatosIniciales() {
  if (ModificandoPartida) {
    GuardaPartidaModificada();
    if (!RespuestaMensaje) CierraPartida();
  }
  if (!PartidaEnCurso) CodigoPartida = CodigoSinPartida;
  RegistroIni = CodificaRegistroIni();
  const QByteArray linea = platform::toCp1252(QLatin1Char('"') + RegistroIni + QStringLiteral("\"\r\n"));
  if (const int error = GrabaFicheroDatos(kNombreFicheroIni, linea)) {
    AvisaUsuario(QStringLiteral("Incidencia en la grabación de datos iniciales"),
                 QStringLiteral("IDC ERROR %1: No se ha podido guardar el fichero de inicialización VRTES35.INI")
                     .arg(error),
                 3, 1);
  }
  GrabaPartida(CodigoPartida);
}
