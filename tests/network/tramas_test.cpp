// The frame reader of both sides: whole frames out of any cutting of the
// bytes, and every fault a protocol error.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <vector>

#include "tramas.h"

namespace {

using red::Lado;
using red::LectorTramas;
using R = LectorTramas::Resultado;

// A record payload: kLargoRegistro bytes, all the same character.
QByteArray Registro(char c) { return QByteArray(red::kLargoRegistro, c); }
// A chat payload of exactly kLargoMensajeRed bytes: a nine-byte sender field, the time given as
// hora, the text, then blanks to fill; the error cases swap in a bad time or a control byte.
QByteArray Chat(const char* hora = "21:07") {
  QByteArray l = QByteArray("Ana      ") + hora + "Hola, ¿qué tal?";
  l.append(QByteArray(red::kLargoMensajeRed - l.size(), ' '));
  return l;
}

// What one reading gathers: each frame's code and payload in arrival order, the last result of
// Siguiente, and the fault text it filled.
struct Leido {
  std::vector<int> codigos;
  std::vector<QString> datos;
  R final = R::Falta;
  QString fallo;
};

// Gives the bytes in reads cut at Cortes and takes out every frame as it completes.
Leido Lee(Lado L, const QByteArray& Bytes, const std::vector<int>& Cortes = {}) {
  // The total size is added as a last cut so the tail is always given; with 10 bytes and Cortes
  // {3} the reader gets bytes 0 to 2, then 3 to 9.
  LectorTramas lector(L);
  Leido l;
  int desde = 0;
  std::vector<int> cortes = Cortes;
  cortes.push_back(static_cast<int>(Bytes.size()));
  for (int c : cortes) {
    lector.Anade(Bytes.mid(desde, c - desde));
    desde = c;
    red::Trama t;
    // Drains every frame the bytes so far complete; Falta means the rest waits for more bytes.
    while ((l.final = lector.Siguiente(t, l.fallo)) == R::Trama) {
      l.codigos.push_back(t.Codigo);
      l.datos.push_back(t.Datos);
    }
    // Stops at the first Error, so only the frames before the fault are counted.
    if (l.final == R::Error) break;
  }
  return l;
}

// The frames the Cliente side reads, back to back; it includes two blanks before code 3 and a
// lower-case tag on code 6, which must still read without fault.
const QByteArray kAlCliente = "VRT3501" "3" "VRT3502" "1" "  VRT3503" "2" "VRT3505" "0" "vrt3506" "07342" "VRT3508" +
                              QByteArray("VRT3511") + Registro('1') + "VRT3512" + Registro('2') + "VRT3520" + Chat();
const std::vector<int> kCodigosAlCliente{1, 2, 3, 5, 6, 8, 11, 12, 20};

TEST(Tramas, EveryMessageOfEachSideComesOutWholeWithItsPayload) {
  const Leido c = Lee(Lado::Cliente, kAlCliente);
  EXPECT_EQ(c.final, R::Falta);
  EXPECT_EQ(c.codigos, kCodigosAlCliente);
  // Index 4 is code 6 with its five-character play; index 5 is code 8, which carries no payload.
  EXPECT_EQ(c.datos[4], QStringLiteral("07342"));
  EXPECT_EQ(c.datos[5], QString());
  // Index 6 is code 11, whose record payload keeps its full length.
  EXPECT_EQ(c.datos[6].size(), red::kLargoRegistro);
  EXPECT_EQ(c.datos[8], QString::fromLatin1(Chat()));

  const QByteArray alAdministrador =
      QByteArray("VRT3504") + "200808141530004071" + "VRT3505" "1" "VRT3506" "45001" "VRT3520" + Chat("00:59");
  const Leido a = Lee(Lado::Administrador, alAdministrador);
  EXPECT_EQ(a.final, R::Falta);
  EXPECT_EQ(a.codigos, (std::vector<int>{4, 5, 6, 20}));
  EXPECT_EQ(a.datos[2], QStringLiteral("45001"));
}

TEST(Tramas, AReadCutAtAnyOffsetGivesTheSameFramesOnce) {
  const Leido entero = Lee(Lado::Cliente, kAlCliente);
  // Every split point from 1 to size-1 must give the same frames and payloads, each once, with
  // nothing left half-read at the end.
  for (int corte = 1; corte < kAlCliente.size(); ++corte) {
    const Leido l = Lee(Lado::Cliente, kAlCliente, {corte});
    ASSERT_EQ(l.codigos, entero.codigos) << corte;
    ASSERT_EQ(l.datos, entero.datos) << corte;
    ASSERT_EQ(l.final, R::Falta) << corte;
  }
  // A byte at a time.
  std::vector<int> cortes;
  // Cuts at every offset, so each byte arrives in its own read.
  for (int i = 1; i < kAlCliente.size(); ++i) cortes.push_back(i);
  EXPECT_EQ(Lee(Lado::Cliente, kAlCliente, cortes).datos, entero.datos);
}

TEST(Tramas, EveryFaultIsAProtocolErrorAfterTheGoodFramesBeforeIt) {
  struct Caso {
    const char* nombre;
    Lado lado;
    QByteArray bytes;
  };
  const Caso casos[] = {
      {"another tag", Lado::Cliente, "VRT3501" "1" "VRT3601" "1"},
      {"text after a frame", Lado::Cliente, "VRT3501" "1" "hola"},
      {"a code that is no number", Lado::Cliente, "VRT3501" "1" "VRT35x1"},
      {"a code the Cliente never gets", Lado::Cliente, "VRT3501" "1" "VRT3504" "999999999999999999"},
      {"a code nobody sends", Lado::Cliente, "VRT3501" "1" "VRT3599"},
      {"a code the Administrador never gets", Lado::Administrador, "VRT3505" "1" "VRT3501" "1"},
      {"a new match sent to the Administrador", Lado::Administrador, "VRT3505" "1" "VRT3508"},
      {"leader 5", Lado::Cliente, "VRT3501" "1" "VRT3501" "5"},
      {"leader 0", Lado::Cliente, "VRT3501" "1" "VRT3501" "0"},
      {"start 3", Lado::Cliente, "VRT3501" "1" "VRT3502" "3"},
      {"seat 4", Lado::Cliente, "VRT3501" "1" "VRT3503" "4"},
      {"decision 2", Lado::Administrador, "VRT3505" "1" "VRT3505" "2"},
      {"play number with a blank", Lado::Administrador, "VRT3505" "1" "VRT3506" " 7342"},
      {"face 7", Lado::Administrador, "VRT3505" "1" "VRT3506" "07732"},
      {"end 3", Lado::Administrador, "VRT3505" "1" "VRT3506" "07343"},
      {"end 0", Lado::Cliente, "VRT3501" "1" "VRT3506" "07340"},
      {"an identity with a letter", Lado::Administrador, "VRT3505" "1" "VRT3504" "20080814153000407x"},
      {"a chat line at 24:00", Lado::Administrador, "VRT3505" "1" "VRT3520" + Chat("24:00")},
      {"a chat line with no time", Lado::Administrador, "VRT3505" "1" "VRT3520" + Chat("hh:mm")},
      {"a chat line with a control byte", Lado::Cliente,
       "VRT3501" "1" "VRT3520" + Chat().replace(20, 1, QByteArray(1, '\x1b'))},
  };
  // Each case has exactly one good frame before its fault, so it must come out, then Error with a
  // non-empty message.
  for (const Caso& c : casos) {
    const Leido l = Lee(c.lado, c.bytes);
    EXPECT_EQ(l.final, R::Error) << c.nombre;
    EXPECT_EQ(l.codigos.size(), 1u) << c.nombre;
    EXPECT_FALSE(l.fallo.isEmpty()) << c.nombre;
  }
}

TEST(Tramas, AfterAnErrorNothingMoreIsTakenUntilTheReaderIsEmptied) {
  LectorTramas lector(Lado::Cliente);
  lector.Anade("XVRT3501" "1");
  red::Trama t;
  QString fallo;
  // The leading stray byte makes the reader fail at once.
  EXPECT_EQ(lector.Siguiente(t, fallo), R::Error);
  lector.Anade("VRT3501" "1");
  // The error sticks: a valid frame added afterwards is still refused.
  EXPECT_EQ(lector.Siguiente(t, fallo), R::Error);
  // Vacia clears both the error and the pending bytes, so the next frame reads and leaves the
  // reader empty.
  lector.Vacia();
  lector.Anade("VRT3501" "1");
  EXPECT_EQ(lector.Siguiente(t, fallo), R::Trama);
  EXPECT_TRUE(lector.Vacio());
}

TEST(Tramas, AFloodOfBytesBeyondWhatAnyPeerLeavesWaitingIsAnError) {
  LectorTramas lector(Lado::Administrador);
  QByteArray muchas;
  while (muchas.size() <= red::kMaximoPendiente) muchas += "VRT3506" "07342";
  lector.Anade(muchas);
  red::Trama t;
  QString fallo;
  EXPECT_EQ(lector.Siguiente(t, fallo), R::Error);
  EXPECT_FALSE(fallo.isEmpty());
  // Whole records, several at once, are within it.
  LectorTramas cliente(Lado::Cliente);
  // Four records are queued before any is taken; that backlog must still be under the limit.
  for (int i = 0; i < 4; ++i) cliente.Anade(QByteArray("VRT3512") + Registro('0'));
  int n = 0;
  while (cliente.Siguiente(t, fallo) == R::Trama) ++n;
  EXPECT_EQ(n, 4);
}

}  // namespace
