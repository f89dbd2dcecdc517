#pragma once
// The hidden lists the game keeps on its windows: a list box used to sort
// lines of text, and a file list of a folder. Neither is ever shown.

#include <QString>
#include <QStringList>

namespace platform {

// A list of lines, in the order added or, when sorted, in order of text
// without regard to case (a line equal to others goes after them).
class ListBox {
 public:
  explicit ListBox(bool sorted = false) : sorted_(sorted) {}

  bool sorted() const { return sorted_; }
  // Adds a line at its sorted place, at index when given, or at the end; returns where it went.
  // An index beyond the end: vb::Error(5).
  int addItem(const QString& item, int index = -1);
  // vb::Error(5) when there is no such line.
  void removeItem(int index);
  // The line at index; "" beyond the end or at -1; vb::Error(381) below -1.
  QString list(int index) const;
  int listCount() const { return static_cast<int>(items_.size()); }
  void clear();
  // The selected line, -1 for none. Setting it outside -1..listCount()-1: vb::Error(380).
  int listIndex() const { return listIndex_; }
  void setListIndex(int index);

 private:
  bool sorted_;
  QStringList items_;
  int listIndex_ = -1;
};

// The names of the files of a folder that match a pattern, in ascending order
// of name without regard to case. Patterns use * and ? and may be several,
// separated by ';'; they match without regard to case ("*.DDT" lists
// "a.ddt" too). Hidden files and folders are not listed.
class FileListBox {
 public:
  QString path() const { return path_; }
  // Reads the folder; vb::Error(76) when it does not exist (the list is unchanged).
  void setPath(const QString& path);
  QString pattern() const { return pattern_; }
  // Reads the folder again when one is set.
  void setPattern(const QString& pattern);
  // Reads the folder again.
  void refresh();

  int listCount() const { return static_cast<int>(names_.size()); }
  // The name at index; "" outside the list.
  QString list(int index) const;

 private:
  QString path_;
  QString pattern_ = QStringLiteral("*.*");
  QStringList names_;
};

}  // namespace platform
