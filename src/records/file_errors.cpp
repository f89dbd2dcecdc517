/*
 * Turns an errno value met on a path into one of the failure numbers declared in the header, and
 * turns one of those numbers into a sentence explaining why a file could not be read.
 */
#include "file_errors.h"

#include <QFileInfo>

#include <cerrno>

namespace registros {

int NumeroErrorSistema(int Errno, const QString& Ruta) {
  switch (Errno) {
    case 0:
      return 0;
    case ENOENT:
      // The file's own folder is checked with QFileInfo. If Ruta is "a/b/c" and a/b is a folder,
      // the result is 53; if a/b is missing, or is a file, the result is 76.
      return QFileInfo(QFileInfo(Ruta).absolutePath()).isDir() ? kErrorFicheroNoEncontrado : kErrorRutaNoEncontrada;
    case ENOTDIR:
      return kErrorRutaNoEncontrada;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
      return kErrorPermisoDenegado;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kErrorDiscoLleno;
    case EIO:
      return kErrorEntradaSalida;
    case EEXIST:
      return kErrorFicheroExiste;
    case ENAMETOOLONG:
      return kErrorNombreFichero;
    case EMFILE:
    case ENFILE:
      return kErrorDemasiadosFicheros;
    default:
      return kErrorAccesoRuta;
  }
}

QString CausaLectura(int Numero) {
  switch (Numero) {
    case kErrorPermisoDenegado:
      return QStringLiteral("Su usuario no tiene permiso para leerlo.");
    case kErrorEntradaSalida:
      return QStringLiteral("El disco ha fallado al leerlo.");
    case kErrorDemasiadosFicheros:
      return QStringLiteral("Hay demasiados ficheros abiertos en el equipo.");
    case kErrorAccesoRuta:
      return QStringLiteral("No es un fichero que se pueda leer.");
    default:
      // Numbers without their own sentence fall through to here. For example, 61 gives "El sistema
      // no permite leerlo (error 61)."
      return QStringLiteral("El sistema no permite leerlo (error %1).").arg(Numero);
  }
}

}  // namespace registros
