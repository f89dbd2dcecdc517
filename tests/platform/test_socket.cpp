// The socket wrapper on real loopback connections, with ports the system picks.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>

#include "events.h"
#include "plazo.h"
#include "socket.h"

namespace {

using platform::Socket;

// Processes events until Cond holds; false once the bound of a wait has passed.
bool Espera(const std::function<bool()>& Cond) {
  QElapsedTimer t;
  t.start();
  while (!Cond()) {
    if (t.elapsed() > prueba::kPlazoMs) return false;
    platform::waitForEvents(20);
  }
  return true;
}

// A listening socket and one accepted connection to it.
struct Par {
  Socket servidor, aceptado, cliente;
  int peticiones = 0;

  Par() {
    servidor.LocalPort = 0;
    servidor.listen();
    servidor.onConnectionRequest = [this](int id) {
      ++peticiones;
      aceptado.accept(id);
    };
    cliente.RemoteHost = QStringLiteral("127.0.0.1");
    cliente.RemotePort = servidor.localPort();
    cliente.connectToHost();
  }
  bool Conecta() {
    return Espera([&] { return cliente.state() == Socket::Connected && aceptado.state() == Socket::Connected; });
  }
};

TEST(Socket, ListensConnectsAndCarriesFramesBothWays) {
  Par p;
  ASSERT_EQ(p.servidor.state(), Socket::Listening);
  ASSERT_NE(p.servidor.localPort(), 0);
  ASSERT_TRUE(p.Conecta());
  EXPECT_EQ(p.peticiones, 1);
  EXPECT_EQ(p.aceptado.remoteHostIP(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(p.aceptado.remotePort(), p.cliente.localPort());

  QByteArray llegado;
  p.aceptado.onDataArrival = [&](int n) {
    EXPECT_GT(n, 0);
    llegado += p.aceptado.getData();
  };
  // One byte per character of Windows-1252.
  p.cliente.sendData(QStringLiteral("VRT3520Ñandú"));
  ASSERT_TRUE(Espera([&] { return llegado.size() == 12; }));
  EXPECT_EQ(llegado, QByteArray("VRT3520\xD1" "and\xFA"));

  QByteArray vuelta;
  p.cliente.onDataArrival = [&](int) { vuelta += p.cliente.getData(); };
  p.aceptado.sendData(QStringLiteral("VRT3508"));
  ASSERT_TRUE(Espera([&] { return vuelta == "VRT3508"; }));
}

TEST(Socket, PeerCloseFiresCloseOnceAndOwnCloseFiresNothing) {
  Par p;
  ASSERT_TRUE(p.Conecta());
  int cierresAceptado = 0, cierresCliente = 0;
  p.aceptado.onClose = [&] { ++cierresAceptado; };
  p.cliente.onClose = [&] { ++cierresCliente; };
  p.cliente.close();
  EXPECT_EQ(p.cliente.state(), Socket::Closed);
  ASSERT_TRUE(Espera([&] { return cierresAceptado == 1; }));
  EXPECT_EQ(p.aceptado.state(), Socket::Closed);
  for (int i = 0; i < 5; ++i) platform::waitForEvents(10);
  EXPECT_EQ(cierresAceptado, 1);
  EXPECT_EQ(cierresCliente, 0);
}

// A half-close: what was sent before it arrives, then the peer sees the end;
// the side that ended its sending still reads what the peer sends until the
// peer closes, and sends nothing more.
TEST(Socket, EndingTheSendingSideLetsThePeerEndAndStillReadsUntilItCloses) {
  Par p;
  ASSERT_TRUE(p.Conecta());
  QByteArray enAceptado, enCliente;
  int cierresAceptado = 0, cierresCliente = 0;
  p.aceptado.onDataArrival = [&](int) { enAceptado += p.aceptado.getData(); };
  p.cliente.onDataArrival = [&](int) { enCliente += p.cliente.getData(); };
  p.aceptado.onClose = [&] { ++cierresAceptado; };
  p.cliente.onClose = [&] { ++cierresCliente; };
  p.cliente.sendData(QStringLiteral("VRT3506uno"));
  p.cliente.endSending();
  EXPECT_TRUE(p.cliente.sendingEnded());
  p.cliente.sendData(QStringLiteral("VRT3506dos"));  // goes nowhere
  EXPECT_EQ(p.cliente.state(), Socket::Connected);
  ASSERT_TRUE(Espera([&] { return cierresAceptado == 1; }));
  EXPECT_EQ(enAceptado, QByteArray("VRT3506uno"));
  EXPECT_EQ(p.aceptado.state(), Socket::Closed);
  // The peer, having read the end, closes: that close reaches this side.
  ASSERT_TRUE(Espera([&] { return cierresCliente == 1; }));
  EXPECT_EQ(p.cliente.state(), Socket::Closed);
  // The peer's close ended the other way: what it sent before arrives first.
  Par q;
  ASSERT_TRUE(q.Conecta());
  QByteArray llegado;
  int cierres = 0;
  q.cliente.onDataArrival = [&](int) { llegado += q.cliente.getData(); };
  q.cliente.onClose = [&] { ++cierres; };
  q.aceptado.onClose = [] {};
  q.cliente.endSending();
  q.aceptado.sendData(QStringLiteral("VRT3511cabecera"));
  q.aceptado.close();
  ASSERT_TRUE(Espera([&] { return cierres == 1; }));
  EXPECT_EQ(llegado, QByteArray("VRT3511cabecera"));
  EXPECT_EQ(q.cliente.state(), Socket::Closed);
}

// A connection closed here with bytes come from its peer and not read yet,
// while much of what it sent has not reached that peer (who reads nothing
// meanwhile): the close is an end in order, and everything sent before it
// still arrives, followed by the end, never by a reset.
TEST(Socket, ACloseWithBytesUnreadStillDeliversWhatWasSentBeforeIt) {
  Socket servidor, conexion;
  servidor.LocalPort = 0;
  servidor.listen();
  servidor.onConnectionRequest = [&](int id) { conexion.accept(id); };
  ASSERT_EQ(servidor.state(), Socket::Listening);
  // The peer: a plain socket this test reads only when it chooses to.
  const int par = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(par, 0);
  const int pequeno = 4096;
  ::setsockopt(par, SOL_SOCKET, SO_RCVBUF, &pequeno, sizeof pequeno);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(servidor.localPort()));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(par, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_TRUE(Espera([&] { return conexion.state() == Socket::Connected; }));
  // Far more than the buffers on the way hold.
  const int largo = 4 * 1024 * 1024;
  conexion.sendData(QString(largo, QLatin1Char('x')));
  for (int i = 0; i < 5; ++i) platform::waitForEvents(10);
  ASSERT_GT(conexion.bytesNotAcknowledged(), 0);
  // The peer's bytes come and nothing here reads them before the close.
  ASSERT_EQ(::send(par, "VRT3506", 7, 0), 7);
  QElapsedTimer llega;
  llega.start();
  while (llega.elapsed() < 50) ::usleep(1000);
  conexion.close();
  EXPECT_EQ(conexion.state(), Socket::Closed);
  qint64 leidos = 0;
  int fin = -1;  // 0 the end in order, else the error
  char buffer[65536];
  QElapsedTimer t;
  t.start();
  while (fin < 0 && t.elapsed() < prueba::kPlazoMs) {
    // What the socket still holds goes on to the system as events are taken.
    platform::doEvents();
    const auto n = ::recv(par, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0) {
      leidos += n;
    } else if (n == 0) {
      fin = 0;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
      pollfd p{par, POLLIN, 0};
      ::poll(&p, 1, 5);
    } else {
      fin = errno;
    }
  }
  ::close(par);
  EXPECT_EQ(fin, 0) << "the connection was reset";
  EXPECT_EQ(leidos, largo);
}

TEST(Socket, RefusedConnectionIsError10061AndARequestNotAcceptedIsRefused) {
  // A port that was just free: nobody listens there now.
  int libre = 0;
  {
    Socket s;
    s.listen();
    libre = s.localPort();
  }
  Socket c;
  int numero = 0;
  c.onError = [&](int n, const QString&) { numero = n; };
  c.RemoteHost = QStringLiteral("127.0.0.1");
  c.RemotePort = libre;
  c.connectToHost();
  ASSERT_TRUE(Espera([&] { return numero != 0; }));
  EXPECT_EQ(numero, Socket::ConnectionRefused);
  EXPECT_EQ(c.state(), Socket::Error);

  // The listener does not take the request: the caller sees its connection close.
  Socket servidor;
  servidor.listen();
  bool anunciada = false;
  servidor.onConnectionRequest = [&](int) { anunciada = true; };
  Socket otro;
  bool cerrada = false;
  otro.onClose = [&] { cerrada = true; };
  otro.RemoteHost = QStringLiteral("127.0.0.1");
  otro.RemotePort = servidor.localPort();
  otro.connectToHost();
  ASSERT_TRUE(Espera([&] { return anunciada && cerrada; }));
}

// A request nobody has accepted yet, whose peer streams without end or
// closes: while its announcement waits, the request ends, the peer is cut
// off, and what it was is still told.
TEST(Socket, ARequestNotYetAcceptedHoldsABoundedBufferAndEndsWhenItsPeerGoes) {
  for (const bool inunda : {true, false}) {
    Socket servidor;
    servidor.RequestBufferBytes = 25;
    servidor.listen();
    QTcpSocket peer;
    const QByteArray trozo(64 * 1024, 'V');
    QObject::connect(&peer, &QTcpSocket::bytesWritten, &peer, [&] {
      if (peer.state() == QAbstractSocket::ConnectedState && peer.bytesToWrite() < trozo.size()) peer.write(trozo);
    });
    bool pendiente = false, desbordada = false;
    QString ip;
    servidor.onConnectionRequest = [&](int id) {
      pendiente = Socket::requestPending(id);
      if (inunda) {
        peer.write(trozo);
      } else {
        peer.disconnectFromHost();
      }
      QElapsedTimer t;
      t.start();
      while (Socket::requestPending(id) && t.elapsed() < 60000) platform::waitForEvents(20);
      desbordada = Socket::requestOverflowed(id);
      ip = Socket::requestHostIP(id);
    };
    peer.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(servidor.localPort()));
    ASSERT_TRUE(Espera([&] { return !ip.isEmpty(); })) << inunda;
    EXPECT_TRUE(pendiente);
    EXPECT_EQ(desbordada, inunda);
    EXPECT_EQ(ip, QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(Espera([&] { return peer.state() == QAbstractSocket::UnconnectedState; })) << inunda;
  }
}

TEST(Socket, ListeningOnAPortInUseIsError10048) {
  Socket a;
  a.listen();
  ASSERT_EQ(a.state(), Socket::Listening);
  Socket b;
  int numero = 0;
  b.onError = [&](int n, const QString&) { numero = n; };
  b.LocalPort = a.localPort();
  b.listen();
  EXPECT_EQ(numero, Socket::AddressInUse);
  EXPECT_EQ(b.state(), Socket::Error);
}

TEST(Socket, ConnectsFromTheChosenLocalPort) {
  int puerto = 0;
  {
    Socket s;
    s.listen();
    puerto = s.localPort();
  }
  Par p;
  p.cliente.close();
  p.cliente.LocalPort = puerto;
  p.cliente.connectToHost();
  ASSERT_TRUE(Espera([&] { return p.cliente.state() == Socket::Connected; }));
  EXPECT_EQ(p.cliente.localPort(), puerto);
  EXPECT_FALSE(Socket::localIP().isEmpty());
}

}  // namespace
