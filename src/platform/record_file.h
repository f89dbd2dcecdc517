#pragma once
// A file of fixed-length text records opened for random access by record
// number: record n (from 1) starts at byte (n - 1) * length. Each character
// is one Windows-1252 byte; there is no file header, separator or checksum.

#include <QFile>
#include <QString>

namespace platform {

class RecordFile {
 public:
  enum class Mode { ReadWrite, ReadOnly };

  explicit RecordFile(int recordLength);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // ReadWrite creates the file when it is missing; ReadOnly needs it to exist.
  bool open(const QString& path, Mode mode = Mode::ReadWrite);
  bool isOpen() const;
  void close();

  int recordLength() const { return length_; }
  // Whole records the file holds; a partial last record does not count.
  int recordCount() const;

  // Reads record n into buffer. Fails, leaving buffer exactly as it was, when
  // the file is not open, n < 1, or the file does not hold all of record n.
  bool read(int n, QString& buffer);
  // Writes text as record n, padded with blanks or cut to the record length.
  // Writing beyond the end fills the records in between with blanks.
  bool write(int n, const QString& text);

 private:
  int length_;
  QFile file_;
};

}  // namespace platform
