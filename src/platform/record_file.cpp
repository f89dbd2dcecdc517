/*
 * Reads and writes fixed-length records in a QFile by seeking to (n - 1) * length, converting
 * between QString and Windows-1252 bytes. Opening first closes any file already open. Every read
 * and write checks its own preconditions and reports failure with false.
 */
#include "record_file.h"

#include "cp1252.h"

namespace platform {

// A length of zero or less becomes 1, so record positions and counts never divide by zero.
RecordFile::RecordFile(int recordLength) : length_(recordLength > 0 ? recordLength : 1) {}

RecordFile::~RecordFile() { close(); }

bool RecordFile::open(const QString& path, Mode mode) {
  close();
  file_.setFileName(path);
  const QIODevice::OpenMode m = mode == Mode::ReadOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite;
  return file_.open(m);
}

bool RecordFile::isOpen() const { return file_.isOpen(); }

void RecordFile::close() {
  if (file_.isOpen()) file_.close();
}

int RecordFile::recordCount() const {
  if (!file_.isOpen()) return 0;
  // Integer division drops a partial last record: length 10 and a size of 25 bytes give 2.
  return static_cast<int>(file_.size() / length_);
}

bool RecordFile::read(int n, QString& buffer) {
  if (!file_.isOpen() || n < 1) return false;
  const qint64 start = static_cast<qint64>(n - 1) * length_;
  if (start + length_ > file_.size() || !file_.seek(start)) return false;
  const QByteArray bytes = file_.read(length_);
  if (bytes.size() != length_) return false;
  buffer = fromCp1252(bytes);
  return true;
}

bool RecordFile::write(int n, const QString& text) {
  if (!file_.isOpen() || n < 1 || !file_.isWritable()) return false;
  // Text is cut to length characters before conversion, then padded with blanks, relying on one
  // byte per character.
  QByteArray bytes = toCp1252(text.left(length_));
  bytes.append(QByteArray(length_ - bytes.size(), ' '));

  const qint64 start = static_cast<qint64>(n - 1) * length_;
  const qint64 size = file_.size();
  // With length 10 and a size of 20 bytes, writing record 5 starts at 40, so 20 blanks fill
  // records 3 and 4 first.
  if (start > size) {
    // Records skipped over hold blanks rather than whatever the gap would hold.
    if (!file_.seek(size)) return false;
    const QByteArray gap(start - size, ' ');
    if (file_.write(gap) != gap.size()) return false;
  }
  if (!file_.seek(start)) return false;
  if (file_.write(bytes) != bytes.size()) return false;
  // Flushed so the record is in the file before the call returns.
  return file_.flush();
}

}  // namespace platform
