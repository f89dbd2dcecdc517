/*
 * Implements the two hidden lists. ListBox keeps its lines in a QStringList beside a selected
 * index, which it shifts as lines go in and out so that it keeps naming the same line. FileListBox
 * turns its ';'-separated wildcard pattern into case-insensitive regular expressions, reads the
 * matching file names of its folder and sorts them. Bad arguments throw vb::Error.
 */
#include "lists.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

#include "vb.h"

namespace platform {
namespace {

constexpr int kInvalidCall = 5;
constexpr int kInvalidArrayIndex = 381;
constexpr int kPathNotFound = 76;

// Sort order of a sorted ListBox: case is ignored, so "apple" and "Apple" count as equal.
bool textLess(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

}  // namespace

// ---------------------------------------------------------------- ListBox

int ListBox::addItem(const QString& item, int index) {
  // index may equal listCount(), which appends; -1 asks for the automatic place.
  if (index > listCount() || index < -1) throw vb::Error(kInvalidCall, "invalid procedure call");
  int at = index;
  if (at < 0) {
    // upper_bound goes past lines that compare equal: adding "APPLE" to ["Apple", "cat"] lands at
    // 1, after "Apple".
    at = sorted_ ? static_cast<int>(std::upper_bound(items_.begin(), items_.end(), item, textLess) - items_.begin())
                 : listCount();
  }
  items_.insert(at, item);
  if (listIndex_ >= at) ++listIndex_;
  return at;
}

void ListBox::removeItem(int index) {
  if (index < 0 || index >= listCount()) throw vb::Error(kInvalidCall, "invalid procedure call");
  items_.removeAt(index);
  // Removing the selected line leaves nothing selected.
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
}

QString ListBox::list(int index) const {
  if (index < -1) throw vb::Error(kInvalidArrayIndex, "invalid property array index");
  // -1 and indexes past the end both give an empty string.
  return index >= 0 && index < listCount() ? items_.at(index) : QString();
}

void ListBox::clear() {
  items_.clear();
  listIndex_ = -1;
}

void ListBox::setListIndex(int index) {
  if (index < -1 || index >= listCount()) throw vb::Error(vb::kInvalidPropertyValue, "invalid property value");
  listIndex_ = index;
}

// ---------------------------------------------------------------- FileListBox

void FileListBox::setPath(const QString& path) {
  if (!QDir(path).exists()) throw vb::Error(kPathNotFound, "path not found");
  path_ = path;
  refresh();
}

void FileListBox::setPattern(const QString& pattern) {
  pattern_ = pattern;
  if (!path_.isEmpty()) refresh();
}

void FileListBox::refresh() {
  std::vector<QRegularExpression> patterns;
  for (QString p : pattern_.split(u';', Qt::SkipEmptyParts)) {
    p = p.trimmed();
    if (p == QLatin1String("*.*")) p = QStringLiteral("*");  // every file, with or without an extension
    patterns.emplace_back(QRegularExpression::wildcardToRegularExpression(p),
                          QRegularExpression::CaseInsensitiveOption);
  }
  QStringList names;
  const QDir dir(path_);
  // Without QDir::Hidden, hidden files are left out. An empty pattern makes no expressions, so
  // nothing matches and the list comes out empty.
  for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
    if (std::any_of(patterns.begin(), patterns.end(),
                    [&](const QRegularExpression& re) { return re.match(name).hasMatch(); }))
      names.push_back(name);
  }
  // Names equal apart from case are ordered case-sensitively, which gives a total order: "B.txt"
  // sorts before "b.txt".
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  // The old list is replaced only once the new one is complete.
  names_ = names;
}

QString FileListBox::list(int index) const {
  return index >= 0 && index < listCount() ? names_.at(index) : QString();
}

}  // namespace platform
