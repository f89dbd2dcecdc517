#pragma once
// A TCP socket as the game's network code is written against it: one object
// listens or carries one connection; text goes out one frame per send and
// comes in as all the bytes that have arrived; what happens to it comes back
// through handlers (fired with platform::fire, never while a handler of the
// same socket is still running on its way in).
//
// States: 0 closed, 2 listening, 6 connecting, 7 connected, 9 error.
// Error numbers as the game reports them: 10048 address in use, 10053
// connection aborted (a connection made and then cut), 10061 connection
// refused, 10065 host unreachable (a connection that could not be made for
// want of a way to its host); others for the rarer faults.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace platform {

class Socket : public QObject {
  Q_OBJECT

 public:
  static constexpr int Closed = 0;
  static constexpr int Listening = 2;
  static constexpr int Connecting = 6;
  static constexpr int Connected = 7;
  static constexpr int Error = 9;

  static constexpr int AddressInUse = 10048;
  static constexpr int ConnectionAborted = 10053;
  static constexpr int ConnectionRefused = 10061;
  static constexpr int HostUnreachable = 10065;

  Socket();
  ~Socket() override;
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  // Listens on every IPv4 address at LocalPort (0: a port the system picks,
  // read back from localPort()). A failure fires onError and leaves state 9.
  void listen();
  // Takes over the connection request RequestId that a listening socket
  // announced; whatever this socket held is closed first. An id that is no
  // longer pending (taken, or dropped when its announcement ended) changes
  // nothing but closing.
  void accept(int RequestId);
  // Connects to RemoteHost:RemotePort from LocalPort (0: any), asking the
  // system to let the port be reused at once. Ends in state 7 with nothing
  // fired, or fires onError (10061 when nobody listens) and leaves state 9.
  void connectToHost();
  // One whole frame, each character one byte of Windows-1252. Ignored unless
  // connected.
  void sendData(const QString& Text);
  // Every byte that has arrived and was not read yet.
  QByteArray getData();
  // Closes whatever the socket is doing; fires nothing. Pending requests of a
  // listening socket are refused. Bytes come and not read yet are dropped
  // first, so that the connection ends in order and what was sent before
  // still reaches the peer (a connection closed with bytes unread is reset,
  // and whatever it still had to send goes with it).
  void close();
  // Ends the sending side of a connection once what was sent has gone out;
  // the socket goes on reading until its peer closes (onClose). Nothing is
  // sent after it.
  void endSending();
  // Whether endSending ended the sending side of this connection.
  bool sendingEnded() const;
  // What this side sent that its peer has not acknowledged yet: still in the
  // socket's buffer or in the system's. 0 when not connected.
  qint64 bytesNotAcknowledged() const;

  int state() const;
  // Set before connecting (remote) or listening (local).
  QString RemoteHost;
  int RemotePort = 0;
  int LocalPort = 0;
  int localPort() const;
  int remotePort() const;
  // The peer's IPv4 address as text.
  QString remoteHostIP() const;
  // A listening socket holds at most this many bytes of a connection it has
  // announced and nobody has accepted yet; a peer that sends more is closed
  // (requestOverflowed) and memory stays bounded whatever it sends.
  qint64 RequestBufferBytes = 1024;
  // The peer's IPv4 address and port behind a request a listening socket
  // announced, while its announcement runs (also after its peer went);
  // empty and 0 otherwise.
  static QString requestHostIP(int RequestId);
  static int requestPort(int RequestId);
  // Whether the request can still be accepted: false once its peer closed
  // or sent more than RequestBufferBytes, and for an unknown id.
  static bool requestPending(int RequestId);
  // Whether the request was closed for sending more than RequestBufferBytes.
  static bool requestOverflowed(int RequestId);
  // A non-loopback IPv4 address of this computer, for display; "127.0.0.1"
  // when it has none.
  static QString localIP();

  // A listening socket: a peer asks to connect. A request not accepted by the
  // time the handler returns is refused.
  std::function<void(int RequestId)> onConnectionRequest;
  // Bytes arrived: their count so far.
  std::function<void(int Bytes)> onDataArrival;
  // The peer closed the connection (not fired by close()).
  std::function<void()> onClose;
  std::function<void(int Number, const QString& Description)> onError;

 private:
  void adopt(QTcpSocket* s);
  void failWith(int number, const QString& description);
  void onNewConnection();
  void onSocketError();

  QTcpServer* server_ = nullptr;
  QPointer<QTcpSocket> socket_;
  int state_ = Closed;
  bool sendingEnded_ = false;
};

// Tests: what a connecting socket is made of (empty: a plain QTcpSocket), so
// that failures loopback cannot give (no route to the host) can be played
// without anything leaving the machine.
void setConnectingSocketForTests(std::function<QTcpSocket*()> make);

}  // namespace platform
