#pragma once
// A temporary data folder for the tests of the match files, the settings file
// and the import: a message box that answers from a script and remembers
// every box with its help topic, the three analysis check boxes of the table
// window, and counters for the other calls into the windows.

#include "data_files.h"
#include "files_state.h"
#include "import_dim.h"
#include "kit_state.h"
#include "layout_state.h"
#include "match_files.h"
#include "records_setup.h"
#include "settings.h"
#include "settings_file.h"

#include <QDir>
#include <QFile>

#include <deque>

struct Box {
  QString title, text;
  int lines, buttons, help;
};

class FilesTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    // Every box is noted in messages as the records tests do, and here with its help topic.
    Hooks.MuestraMensaje = [this](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
      messages.push_back({t, m, l, b});
      boxes.push_back({t, m, l, b, a});
      bool answer = b == 1;
      if (b != 1 && !answers.empty()) {
        answer = answers.front();
        answers.pop_front();
      }
      RespuestaMensaje = vb::toBool(answer);
    };
    HooksRegistros.ValorSeccionAnalisis = [this](int i) { return sections.at(i - 71); };
    HooksRegistros.PoneSeccionAnalisis = [this](int i, int v) {
      // As the check box does: 0 unticked, 1 ticked, 2 greyed, nothing else.
      if (v < 0 || v > 2) throw vb::Error(vb::kInvalidPropertyValue);
      sections.at(i - 71) = v;
    };
    HooksRegistros.MesaSinPartida = [this] { ++tableCleared; };
  }

  // A fresh program-start state over the same data folder.
  void Restart() {
    ReiniciaEstado();
    CarpetaDatos = dir.path() + "/";
  }
  // A match of the record tests over the same data folder.
  void Match(const MatchCase& c) {
    SetUpMatch(c);
    CarpetaDatos = dir.path() + "/";
  }
  QString Path(const QString& name) const { return dir.path() + "/" + name; }
  QByteArray Read(const QString& name) const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // Every entry of the data folder, hidden ones included, sorted.
  QStringList Entries() const {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
  }
  std::vector<QString> Texts() const {
    std::vector<QString> out;
    for (const Box& b : boxes) out.push_back(b.text);
    return out;
  }

  std::vector<Box> boxes;
  std::deque<bool> answers;
  std::array<int, 3> sections{0, 0, 0};
  int tableCleared = 0;
};
