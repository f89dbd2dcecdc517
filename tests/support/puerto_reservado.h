#pragma once
// A loopback port for one test's network play, held for the whole test and
// no other test's meanwhile, however many test programs run at once. A test
// closes and listens again on its port, and a free port picked by the system
// is only free for the moment: another test could pick it then, and the
// Clientes of both would reach one Administrador. So each port has a lock
// file that names its holder, and the port lies outside the range the system
// gives to outgoing connections, so none of those takes it between two listens.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <utility>

namespace prueba {

class PuertoReservado {
 public:
  PuertoReservado() {
    const auto [bajo, alto] = Rango();
    const QString carpeta = QDir::tempPath() + QStringLiteral("/puertos-de-prueba");
    QDir().mkpath(carpeta);
    const int n = alto - bajo;
    const int inicio = static_cast<int>(QRandomGenerator::global()->bounded(static_cast<quint32>(n)));
    for (int i = 0; i < n; ++i) {
      const int p = bajo + (inicio + i) % n;
      const QByteArray ruta = QFile::encodeName(carpeta + QLatin1Char('/') + QString::number(p));
      // Close-on-exec: a Cliente started by the test must not hold the lock after it.
      const int fd = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
      if (fd < 0) continue;
      QTcpServer servidor;
      if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !servidor.listen(QHostAddress::LocalHost, static_cast<quint16>(p))) {
        ::close(fd);
        continue;
      }
      fd_ = fd;
      numero_ = p;
      return;
    }
  }
  ~PuertoReservado() {
    if (fd_ >= 0) ::close(fd_);
  }
  PuertoReservado(const PuertoReservado&) = delete;
  PuertoReservado& operator=(const PuertoReservado&) = delete;

  // 0 when none could be had.
  int Numero() const { return numero_; }

 private:
  // Below the range for outgoing connections when there is room, else above it.
  static std::pair<int, int> Rango() {
    int desde = 32768, hasta = 60999;
    QFile f(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (f.open(QIODevice::ReadOnly)) {
      const QList<QByteArray> v = f.readAll().simplified().split(' ');
      if (v.size() == 2) {
        desde = v[0].toInt();
        hasta = v[1].toInt();
      }
    }
    if (desde - 10000 >= 2000) return {10000, desde};
    if (65535 - hasta >= 2000) return {hasta + 1, 65536};
    return {10000, 65536};
  }

  int fd_ = -1;
  int numero_ = 0;
};

}  // namespace prueba
