#include "socket.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>

#include <map>

#include "cp1252.h"
#include "hook.h"

namespace platform {

namespace {

// Requests announced by a listening socket and not yet accepted, by id.
std::map<int, QPointer<QTcpSocket>>& pendingRequests() {
  static std::map<int, QPointer<QTcpSocket>> requests;
  return requests;
}

int nextRequestId() {
  static int id = 0;
  if (++id <= 0) id = 1;
  return id;
}

int numberFor(QAbstractSocket::SocketError e) {
  switch (e) {
    case QAbstractSocket::ConnectionRefusedError: return Socket::ConnectionRefused;
    case QAbstractSocket::AddressInUseError: return Socket::AddressInUse;
    case QAbstractSocket::NetworkError: return Socket::ConnectionAborted;
    case QAbstractSocket::SocketAccessError: return 10013;
    case QAbstractSocket::SocketResourceError: return 10055;
    case QAbstractSocket::SocketTimeoutError: return 10060;
    case QAbstractSocket::HostNotFoundError: return 11001;
    case QAbstractSocket::SocketAddressNotAvailableError: return 10049;
    default: return 10050;
  }
}

void dropSocket(QTcpSocket* s) {
  if (!s) return;
  s->disconnect();
  s->abort();
  s->deleteLater();
}

}  // namespace

Socket::Socket() = default;

Socket::~Socket() { close(); }

void Socket::adopt(QTcpSocket* s) {
  socket_ = s;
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
  failWith(numberFor(e), socket_->errorString());
}

void Socket::onNewConnection() {
  while (server_ && server_->hasPendingConnections()) {
    QTcpSocket* s = server_->nextPendingConnection();
    if (!s) break;
    const int id = nextRequestId();
    pendingRequests()[id] = s;
    // Announced from a posted call: the handler may wait for the user, and
    // further requests must still come in meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this, id] {
          fire(onConnectionRequest, id);
          auto it = pendingRequests().find(id);
          if (it == pendingRequests().end()) return;
          dropSocket(it->second.data());
          pendingRequests().erase(it);
        },
        Qt::QueuedConnection);
  }
}

void Socket::listen() {
  close();
  server_ = new QTcpServer(this);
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
  QPointer<QTcpSocket> s = it->second;
  pendingRequests().erase(it);
  if (!s || s->state() != QAbstractSocket::ConnectedState) {
    dropSocket(s.data());
    return;
  }
  s->disconnect();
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
  auto* s = new QTcpSocket(this);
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
  if (state_ != Connected || !socket_) return;
  socket_->write(toCp1252(Text));
  socket_->flush();
}

QByteArray Socket::getData() {
  if (!socket_) return {};
  return socket_->readAll();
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
    // Whatever was sent goes out before the connection closes; an attempt
    // still under way is abandoned.
    s->disconnect();
    if (s->state() == QAbstractSocket::ConnectedState) {
      s->flush();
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

QString textoIPv4(const QHostAddress& a) {
  bool ok = false;
  const quint32 v4 = a.toIPv4Address(&ok);
  return ok ? QHostAddress(v4).toString() : a.toString();
}

QTcpSocket* pendiente(int RequestId) {
  auto it = pendingRequests().find(RequestId);
  return it == pendingRequests().end() ? nullptr : it->second.data();
}

}  // namespace

QString Socket::requestHostIP(int RequestId) {
  QTcpSocket* s = pendiente(RequestId);
  return s ? textoIPv4(s->peerAddress()) : QString();
}

int Socket::requestPort(int RequestId) {
  QTcpSocket* s = pendiente(RequestId);
  return s ? s->peerPort() : 0;
}

QString Socket::localIP() {
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
  return QStringLiteral("127.0.0.1");
}

}  // namespace platform
