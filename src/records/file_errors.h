#pragma once
// The failure numbers that messages about files show, and the table that
// turns an operating-system error into one of them.

#include <QString>

namespace registros {

constexpr int kErrorDesbordamiento = 6;        // a number too large for its variable
constexpr int kErrorTipos = 13;                // a text that is not a number
constexpr int kErrorNombreFichero = 52;        // a name that cannot name a file
constexpr int kErrorFicheroNoEncontrado = 53;
constexpr int kErrorEntradaSalida = 57;
constexpr int kErrorFicheroExiste = 58;
constexpr int kErrorDiscoLleno = 61;
constexpr int kErrorFinDeFichero = 62;         // reading past the end
constexpr int kErrorDemasiadosFicheros = 67;
constexpr int kErrorPermisoDenegado = 70;
constexpr int kErrorAccesoRuta = 75;           // the path is there but cannot be used so
constexpr int kErrorRutaNoEncontrada = 76;     // a folder of the path is missing

// The number for errno value Errno met on the file at Ruta. A missing file
// gives 53 when its folder exists and 76 when it does not.
int NumeroErrorSistema(int Errno, const QString& Ruta);

// Why a file that is there could not be read, in the player's words: one
// sentence for failure Numero.
QString CausaLectura(int Numero);

}  // namespace registros
