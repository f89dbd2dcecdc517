#include "socket.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "cp1252.h"
#include "hook.h"

namespace platform {

namespace {

// A request announced by a listening socket and not yet accepted. The peer's
// address is kept for the reports about a request whose peer has gone.
struct Request {
  QPointer<QTcpSocket> socket;
  QString hostIP;
  int port = 0;
  bool overflowed = false;
};

// By id, from the connection's arrival until its announcement returns.
std::map<int, Request>& pendingRequests() {
  static std::map<int, Request> requests;
  return requests;
}

int nextRequestId() {
  static int id = 0;
  if (++id <= 0) id = 1;
  return id;
}

std::function<QTcpSocket*()>& connectingSocketMaker() {
  static std::function<QTcpSocket*()> make;
  return make;
}

// Connecting: whether the connection was still being made. A fault of the
// network then (no route to the host, its network unreachable or down) is no
// cut of a connection: there never was one, and nobody refused it.
int numberFor(QAbstractSocket::SocketError e, bool connecting = false) {
  switch (e) {
    case QAbstractSocket::ConnectionRefusedError: return Socket::ConnectionRefused;
    case QAbstractSocket::AddressInUseError: return Socket::AddressInUse;
    case QAbstractSocket::NetworkError: return connecting ? Socket::HostUnreachable : Socket::ConnectionAborted;
    case QAbstractSocket::SocketAccessError: return 10013;
    case QAbstractSocket::SocketResourceError: return 10055;
    case QAbstractSocket::SocketTimeoutError: return 10060;
    case QAbstractSocket::HostNotFoundError: return 11001;
    case QAbstractSocket::SocketAddressNotAvailableError: return 10049;
    default: return 10050;
  }
}

// What the system holds come on the connection and Qt has not read yet, up
// to a bound (a peer that never stops sending cannot hold a reader here).
QByteArray readUnread(QTcpSocket* s) {
  QByteArray b;
  const qintptr fd = s->socketDescriptor();
  if (fd < 0 || s->state() != QAbstractSocket::ConnectedState) return b;
  char buffer[16384];
  for (int vez = 0; vez < 64; ++vez) {
    const auto n = ::recv(static_cast<int>(fd), buffer, sizeof buffer, MSG_DONTWAIT);
    if (n <= 0) break;
    b.append(buffer, static_cast<qsizetype>(n));
  }
  return b;
}

void dropSocket(QTcpSocket* s) {
  if (!s) return;
  s->disconnect();
  s->abort();
  s->deleteLater();
}

QString textoIPv4(const QHostAddress& a) {
  bool ok = false;
  const quint32 v4 = a.toIPv4Address(&ok);
  return ok ? QHostAddress(v4).toString() : a.toString();
}

// The request's peer went or sent too much: its connection is dropped at
// once, and the entry stays for the announcement to read until it returns.
void endRequest(int id, bool overflowed) {
  auto it = pendingRequests().find(id);
  if (it == pendingRequests().end() || !it->second.socket) return;
  it->second.overflowed = overflowed;
  QTcpSocket* s = it->second.socket.data();
  it->second.socket = nullptr;
  dropSocket(s);
}

}  // namespace

Socket::Socket() = default;

Socket::~Socket() { close(); }

void Socket::adopt(QTcpSocket* s) {
  socket_ = s;
  sendingEnded_ = false;
  s->setParent(this);
  connect(s, &QTcpSocket::connected, this, [this] { state_ = Connected; });
  connect(s, &QTcpSocket::readyRead, this, [this] {
    if (socket_) fire(onDataArrival, static_cast<int>(socket_->bytesAvailable()));
  });
  connect(s, &QTcpSocket::disconnected, this, [this] {
    if (state_ != Connected) return;
    state_ = Closed;
    fire(onClose);
  });
  connect(s, &QTcpSocket::errorOccurred, this, [this] { onSocketError(); });
}

void Socket::failWith(int number, const QString& description) {
  state_ = Error;
  fire(onError, number, description);
}

void Socket::onSocketError() {
  if (!socket_) return;
  const QAbstractSocket::SocketError e = socket_->error();
  // The peer's close is the Close event, which disconnected() fires.
  if (e == QAbstractSocket::RemoteHostClosedError) return;
  failWith(numberFor(e, state_ == Connecting), socket_->errorString());
}

void Socket::onNewConnection() {
  while (server_ && server_->hasPendingConnections()) {
    QTcpSocket* s = server_->nextPendingConnection();
    if (!s) break;
    const int id = nextRequestId();
    pendingRequests()[id] = Request{s, textoIPv4(s->peerAddress()), s->peerPort(), false};
    // Until it is accepted, Qt reads no further than one byte past the
    // limit, which tells an overflow from a peer that stopped at it.
    const qint64 limit = std::max<qint64>(RequestBufferBytes, 0);
    s->setReadBufferSize(limit + 1);
    connect(s, &QTcpSocket::readyRead, this, [s, id, limit] {
      if (s->bytesAvailable() > limit) endRequest(id, true);
    });
    connect(s, &QTcpSocket::disconnected, this, [id] { endRequest(id, false); });
    // Announced from a posted call: the handler may wait for the user, and
    // further requests must still come in meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this, id] {
          fire(onConnectionRequest, id);
          auto it = pendingRequests().find(id);
          if (it == pendingRequests().end()) return;
          dropSocket(it->second.socket.data());
          pendingRequests().erase(it);
        },
        Qt::QueuedConnection);
  }
}

void Socket::listen() {
  close();
  server_ = new QTcpServer(this);
  // Direct, as the game's peers on the network expect: no system proxy is
  // asked, whose look-up runs in a thread of Qt's own.
  server_->setProxy(QNetworkProxy::NoProxy);
  connect(server_, &QTcpServer::newConnection, this, [this] { onNewConnection(); });
  if (!server_->listen(QHostAddress::AnyIPv4, static_cast<quint16>(LocalPort))) {
    const int number = numberFor(server_->serverError());
    const QString text = server_->errorString();
    server_->deleteLater();
    server_ = nullptr;
    failWith(number, text);
    return;
  }
  state_ = Listening;
}

void Socket::accept(int RequestId) {
  close();
  auto it = pendingRequests().find(RequestId);
  if (it == pendingRequests().end()) return;
  QPointer<QTcpSocket> s = it->second.socket;
  pendingRequests().erase(it);
  if (!s || s->state() != QAbstractSocket::ConnectedState) {
    dropSocket(s.data());
    return;
  }
  s->disconnect();
  // Admitted: the frame reader of the game bounds what waits from now on.
  s->setReadBufferSize(0);
  adopt(s.data());
  state_ = Connected;
  // Bytes that came before the accept are announced now.
  if (s->bytesAvailable() > 0)
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (socket_ && socket_->bytesAvailable() > 0)
            fire(onDataArrival, static_cast<int>(socket_->bytesAvailable()));
        },
        Qt::QueuedConnection);
}

void Socket::connectToHost() {
  close();
  QTcpSocket* s = connectingSocketMaker() ? connectingSocketMaker()() : new QTcpSocket;
  s->setProxy(QNetworkProxy::NoProxy);
  adopt(s);
  state_ = Connecting;
  if (LocalPort != 0 &&
      !s->bind(QHostAddress::AnyIPv4, static_cast<quint16>(LocalPort),
               QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
    return;  // errorOccurred has reported it
  }
  s->connectToHost(RemoteHost, static_cast<quint16>(RemotePort));
}

void Socket::sendData(const QString& Text) {
  if (state_ != Connected || !socket_ || sendingEnded_) return;
  socket_->write(toCp1252(Text));
  socket_->flush();
}

QByteArray Socket::getData() {
  if (!socket_) return {};
  // And what the system holds that Qt has not read yet: a close told before
  // its own read, or made at once after this, finds nothing left behind.
  QByteArray b = socket_->readAll();
  b += readUnread(socket_);
  return b;
}

void Socket::close() {
  if (server_) {
    server_->close();
    server_->deleteLater();
    server_ = nullptr;
  }
  if (socket_) {
    QTcpSocket* s = socket_.data();
    socket_ = nullptr;
    sendingEnded_ = false;
    // Whatever was sent goes out before the connection closes; an attempt
    // still under way is abandoned.
    s->disconnect();
    if (s->state() == QAbstractSocket::ConnectedState) {
      s->flush();
      // Unread bytes would make the close a reset that throws away what is still to go out.
      readUnread(s);
      s->disconnectFromHost();
    } else {
      s->abort();
    }
    if (s->state() == QAbstractSocket::UnconnectedState) {
      s->deleteLater();
    } else {
      QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      QObject::connect(s, &QTcpSocket::errorOccurred, s, &QObject::deleteLater);
    }
  }
  state_ = Closed;
}

void Socket::endSending() {
  if (state_ != Connected || !socket_ || sendingEnded_) return;
  sendingEnded_ = true;
  QTcpSocket* s = socket_.data();
  // Qt has no half-close of its own: the descriptor's sending side is shut
  // once Qt's buffer has gone to it, so the peer reads everything, then its end.
  const auto cierra = [s] {
    if (s->state() == QAbstractSocket::ConnectedState) ::shutdown(static_cast<int>(s->socketDescriptor()), SHUT_WR);
  };
  s->flush();
  if (s->bytesToWrite() == 0) {
    cierra();
    return;
  }
  // Once Qt's buffer has gone out.
  auto hecho = std::make_shared<bool>(false);
  connect(s, &QTcpSocket::bytesWritten, s, [s, cierra, hecho] {
    if (*hecho || s->bytesToWrite() > 0) return;
    *hecho = true;
    cierra();
  });
}

bool Socket::sendingEnded() const { return sendingEnded_; }

qint64 Socket::bytesNotAcknowledged() const {
  if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return 0;
  int enSistema = 0;
  const qintptr fd = socket_->socketDescriptor();
  if (fd >= 0 && ::ioctl(static_cast<int>(fd), SIOCOUTQ, &enSistema) != 0) enSistema = 0;
  return socket_->bytesToWrite() + std::max(enSistema, 0);
}

int Socket::state() const { return state_; }

int Socket::localPort() const {
  if (server_) return server_->serverPort();
  if (socket_) return socket_->localPort();
  return LocalPort;
}

int Socket::remotePort() const { return socket_ ? socket_->peerPort() : RemotePort; }

QString Socket::remoteHostIP() const {
  if (!socket_) return {};
  QHostAddress a = socket_->peerAddress();
  bool ok = false;
  const quint32 v4 = a.toIPv4Address(&ok);
  return ok ? QHostAddress(v4).toString() : a.toString();
}

namespace {

const Request* request(int RequestId) {
  auto it = pendingRequests().find(RequestId);
  return it == pendingRequests().end() ? nullptr : &it->second;
}

}  // namespace

QString Socket::requestHostIP(int RequestId) {
  const Request* r = request(RequestId);
  return r ? r->hostIP : QString();
}

int Socket::requestPort(int RequestId) {
  const Request* r = request(RequestId);
  return r ? r->port : 0;
}

bool Socket::requestPending(int RequestId) {
  const Request* r = request(RequestId);
  return r && r->socket && r->socket->state() == QAbstractSocket::ConnectedState;
}

bool Socket::requestOverflowed(int RequestId) {
  const Request* r = request(RequestId);
  return r && r->overflowed;
}

QString Socket::localIP() {
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
  return QStringLiteral("127.0.0.1");
}

void setConnectingSocketForTests(std::function<QTcpSocket*()> make) { connectingSocketMaker() = std::move(make); }

}  // namespace platform
