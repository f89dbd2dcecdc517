/*
 * Tests a fixed-length record file whose records are numbered from 1 and stored at offset (n - 1)
 * × length, one byte per character, blank-padded and cut to the length. A default open creates the
 * file; a read-only open needs it to exist and refuses writes. A read that fails leaves the
 * caller's buffer untouched.
 */
#include "record_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kLength = 3730;

class RecordFileTest : public ::testing::Test {
 protected:
  // Gives an empty array when the file cannot be opened, so size checks fail instead of the test
  // crashing.
  QByteArray Bytes() const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir;
  QString path = dir.path() + "/200808141530.ddt";
};

TEST_F(RecordFileTest, RecordNStartsAtItsOffsetOneBytePerCharacter) {
  platform::RecordFile f(kLength);
  ASSERT_TRUE(f.open(path));
  ASSERT_TRUE(f.write(2, QString::fromUtf8("Señor €")));
  ASSERT_TRUE(f.write(1, QString(kLength + 5, 'a')));  // cut to the record length
  EXPECT_EQ(f.recordCount(), 2);
  f.close();

  const QByteArray bytes = Bytes();
  // Two records of 3730 bytes give 7460 bytes: record 1 at offset 0, record 2 at offset 3730.
  ASSERT_EQ(bytes.size(), 2 * kLength);
  EXPECT_EQ(bytes.left(kLength), QByteArray(kLength, 'a'));
  EXPECT_EQ(bytes.mid(kLength, 8), QByteArray("Se\xF1or \x80 ", 8));
  // The 7 text bytes are followed by 3730 - 7 = 3723 blanks.
  EXPECT_EQ(bytes.mid(kLength + 7), QByteArray(kLength - 7, ' '));

  ASSERT_TRUE(f.open(path, platform::RecordFile::Mode::ReadOnly));
  QString record;
  ASSERT_TRUE(f.read(2, record));
  EXPECT_EQ(record, QString::fromUtf8("Señor €") + QString(kLength - 7, ' '));
}

TEST_F(RecordFileTest, AFailedReadLeavesTheBufferAsItWas) {
  {
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.write(QByteArray(kLength, 'h'));
    // The file is 3830 bytes, so only one whole record counts.
    raw.write(QByteArray(100, 'x'));  // a partial second record
  }
  platform::RecordFile f(kLength);
  QString buffer = "earlier record";
  EXPECT_FALSE(f.read(1, buffer));  // not open
  ASSERT_TRUE(f.open(path));
  EXPECT_EQ(f.recordCount(), 1);
  // Covers 0 and -1, the partial record 2, and numbers past the end.
  for (int n : {0, -1, 2, 3, 1000000}) {
    EXPECT_FALSE(f.read(n, buffer)) << n;
    EXPECT_EQ(buffer, "earlier record") << n;
  }
  EXPECT_TRUE(f.read(1, buffer));
  EXPECT_EQ(buffer, QString(kLength, 'h'));
}

TEST_F(RecordFileTest, WritingBeyondTheEndFillsTheGapWithBlanks) {
  platform::RecordFile f(kLength);
  ASSERT_TRUE(f.open(path));
  ASSERT_TRUE(f.write(1, "cabecera"));
  ASSERT_TRUE(f.write(4, "mano 3"));
  f.close();
  const QByteArray bytes = Bytes();
  ASSERT_EQ(bytes.size(), 4 * kLength);
  // Records 2 and 3 are 7460 blanks, making 4 × 3730 = 14920 bytes.
  EXPECT_EQ(bytes.mid(kLength, 2 * kLength), QByteArray(2 * kLength, ' '));
  EXPECT_TRUE(bytes.mid(3 * kLength).startsWith("mano 3 "));
}

TEST_F(RecordFileTest, ReadOnlyNeedsTheFileAndNeverWrites) {
  platform::RecordFile f(kLength);
  EXPECT_FALSE(f.open(path, platform::RecordFile::Mode::ReadOnly));
  EXPECT_FALSE(QFile::exists(path));
  ASSERT_TRUE(f.open(path));
  f.close();
  ASSERT_TRUE(f.open(path, platform::RecordFile::Mode::ReadOnly));
  EXPECT_FALSE(f.write(1, "x"));
  // The file made by the default open is empty, so it holds zero records.
  EXPECT_EQ(f.recordCount(), 0);
}

}  // namespace
