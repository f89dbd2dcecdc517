#pragma once
// Files of the data folder CarpetaDatos. A name is looked up without regard
// to case ("VRTES35.INI" is found for "VrTes35.ini"), and a file is always
// written under the one spelling its writer gives. A whole-file write never
// leaves a damaged file: it goes to a hidden file in the same folder, held
// locked while it is written, reaches the disk and is then renamed over the
// old one; hidden files of that kind that no live writer holds are left-overs
// of a killed one and are removed. Failures come back as the numbers of
// file_errors.h, 0 meaning success.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace registros {

// The path of Nombre in the data folder: the exact spelling when it is
// there, else the first entry whose name matches without regard to case,
// else CarpetaDatos & Nombre.
QString RutaDatos(const QString& Nombre);
// Whether any entry of the data folder has that name, whatever its case.
bool ExisteEnDatos(const QString& Nombre);
// Files of the data folder whose names match Patron (* and ?) without regard
// to case, in order of name without regard to case. Hidden files are left out.
QStringList ListaDatos(const QString& Patron);

// Opens the file at Ruta for reading and closes it again.
int PruebaLectura(const QString& Ruta);
// The whole file at Ruta; Contenido is unchanged on failure.
int LeeFichero(const QString& Ruta, QByteArray& Contenido);
// Replaces data file Nombre with Contenido, creating the data folder when it
// is missing. On failure the old file is as it was. Afterwards no other
// spelling of the name is left in the folder. SinReemplazar: a file of that
// name, whatever its case, is never replaced (kErrorFicheroExiste). Nothing
// is written while DatosSinEscritura is set.
enum class Reemplazo { Reemplaza, SinReemplazar };
int GrabaFicheroDatos(const QString& Nombre, const QByteArray& Contenido, Reemplazo Modo = Reemplazo::Reemplaza);
// Whether a file can be made in the folder Carpeta: one is created there and
// removed at once. 0, or the failure number.
int PruebaEscritura(const QString& Carpeta);
// Bytes free for this user on the disk of Carpeta; negative when unknown.
qint64 EspacioLibre(const QString& Carpeta);
// Below this many bytes free, the start warns that the disk is nearly full:
// a few times the largest match file.
qint64 EspacioMinimo();
// Removes the hidden files of whole-file writes in the data folder that no
// live writer holds: what killed saves left behind.
void BorraTemporalesAbandonados();
// Tells the player that a write in the data folder failed, as Titulo and
// Texto say; where start-up has said that nothing can be written, nothing.
// A disk full is told once in its own words until a save goes through again.
void AvisaFalloGrabacion(int Error, const QString& Titulo, const QString& Texto, int Lineas);
// Set while the program's exit saves what it keeps: a failed save then tells
// that the plays since the last save are lost, rather than what becomes of
// the plays to come.
extern bool GrabacionDeSalida;
// Keeps a copy of data file Nombre beside it under Nombre & ".dañado", a
// name nothing reads as a match or a game file; when another file holds that
// name, under the first free of ".dañado2", ".dañado3" and so on. A copy with
// the same bytes already there is kept as it is. Copia gets the name used.
int ApartaFicheroDanado(const QString& Nombre, QString& Copia);
// Removes data file Nombre under every spelling; a file already gone is no
// failure. Nothing is removed while DatosSinEscritura is set.
int BorraFicheroDatos(const QString& Nombre);
// Removes the file at Ruta; a file already gone is no failure.
int BorraFichero(const QString& Ruta);

// One copy of the program at a time uses a data folder. Locks CarpetaDatos
// for this process until it ends or locks another folder. A lock is judged
// by whether a running process holds it, not by what it says: one that is
// held is EnUso whatever computer it names, and one that nobody holds (its
// copy has ended, or was cut short while taking the lock) is taken over at
// once. Ajeno: nobody holds it, but it was written on another computer (a
// folder on a removable or shared disk) whose copy may still be running
// there; Equipo gets the computer it names. Ilegible: it belongs to another
// user and this one cannot even read it; Equipo gets that user's name.
// NoBloqueable: the disk refuses locks; the folder is taken on what the file
// says alone (a copy of this computer whose process still runs keeps it).
// NoEsFichero: something that is no plain file (a folder, a link) holds the
// lock's name. SinBloqueo: no lock can be made there (a folder that cannot
// be written).
enum class BloqueoDatos { Propio, EnUso, Ajeno, SinBloqueo, Ilegible, NoBloqueable, NoEsFichero };
inline const QString kFicheroBloqueo = QStringLiteral(".VrTes35.lock");
BloqueoDatos BloqueaCarpetaDatos(QString* Equipo = nullptr);
// Takes the data folder over from a lock that nobody holds, as the player
// chose for one of another computer or one that cannot be read: Propio (or
// NoBloqueable), or how locking failed.
BloqueoDatos TomaCarpetaDatos();
// Lets the data folder go, before the process ends.
void LiberaCarpetaDatos();
// Whether another running copy holds the lock of data folder Carpeta.
bool CarpetaRetenida(const QString& Carpeta);
// The steps of taking and letting go the lock, where HooksRegistros.PasoBloqueo
// is called: the file open (made when missing), held, emptied, written and on
// disk; and, letting go, the file removed but still held.
enum class PasoBloqueo { Abierto = 1, Retenido, Vaciado, Escrito, Sincronizado, Borrado };

// A whole number as the text files hold it: blanks around, an optional sign
// and digits. Nothing for anything else.
std::optional<long long> NumeroEntero(const QString& Texto);

}  // namespace registros
