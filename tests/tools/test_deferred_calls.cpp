// Every deferred call of the program and of the tests has an owner object:
// a QTimer::singleShot without a context would still fire after the window
// or the test whose locals it uses is gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The text with comments and the insides of string and character literals
// blanked out; line breaks stay, so offsets keep their line.
std::string Code(const std::string& text) {
  std::string out = text;
  std::size_t i = 0;
  const auto blank = [&](std::size_t at) {
    if (out[at] != '\n') out[at] = ' ';
  };
  while (i < text.size()) {
    if (text.compare(i, 2, "//") == 0) {
      while (i < text.size() && text[i] != '\n') blank(i++);
    } else if (text.compare(i, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", i + 2);
      const std::size_t stop = end == std::string::npos ? text.size() : end + 2;
      while (i < stop) blank(i++);
    } else if (text[i] == '"' || text[i] == '\'') {
      const char quote = text[i++];
      while (i < text.size() && text[i] != quote && text[i] != '\n') {
        if (text[i] == '\\' && i + 1 < text.size()) blank(i++);
        blank(i++);
      }
      ++i;
    } else {
      ++i;
    }
  }
  return out;
}

// The top-level arguments of the call whose '(' is at `open`.
std::vector<std::string> Arguments(const std::string& code, std::size_t open) {
  std::vector<std::string> args(1);
  int depth = 0;
  for (std::size_t i = open + 1; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') {
      if (depth == 0) break;
      --depth;
    }
    if (c == ',' && depth == 0) {
      args.emplace_back();
    } else {
      args.back() += c;
    }
  }
  return args;
}

// The lines of `text` with a singleShot that names no context object: only
// the interval and the call, or the interval, a timer type and the call.
std::vector<int> UnownedSingleShots(const std::string& text) {
  const std::string code = Code(text);
  std::vector<int> lines;
  const std::string needle = "singleShot";
  for (std::size_t at = code.find(needle); at != std::string::npos; at = code.find(needle, at + 1)) {
    std::size_t open = at + needle.size();
    while (open < code.size() && (code[open] == ' ' || code[open] == '\n')) ++open;
    if (open >= code.size() || code[open] != '(') continue;
    const std::vector<std::string> args = Arguments(code, open);
    const bool timerType = args.size() == 3 && args[1].find("Qt::") != std::string::npos &&
                           args[1].find("Timer") != std::string::npos;
    if (args.size() == 2 || timerType)
      lines.push_back(1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(at), '\n')));
  }
  return lines;
}

TEST(DeferredCalls, TheCheckTellsAnOwnedSingleShotFromAnUnownedOne) {
  struct Case {
    const char* text;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"QTimer::singleShot(0, [&] { f(a, b); });", {1}},
      {"QTimer::singleShot(5000, step);", {1}},
      {"QTimer::singleShot(5, Qt::PreciseTimer, [] {});", {1}},
      {"QTimer::singleShot(0, &owner, [&] { f(a, b); });", {}},
      {"QTimer::singleShot(5, Qt::PreciseTimer, &owner, &Owner::go);", {}},
      {"x();\nQTimer::singleShot(\n    10,\n    &owner,\n    step);\nQTimer::singleShot(\n  10, step);", {6}},
      {"// QTimer::singleShot(0, [&] {});\nconst char* s = \"singleShot(0, f)\";", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(UnownedSingleShots(c.text), c.lines) << c.text;
}

TEST(DeferredCalls, EverySingleShotOfTheProgramAndTheTestsHasAnOwner) {
  std::vector<std::string> unowned;
  int files = 0;
  for (const char* folder : {"src", "tests"}) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(fs::path(VR_SOURCE_DIR) / folder)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      ++files;
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      for (const int line : UnownedSingleShots(text.str()))
        unowned.push_back(fs::relative(e.path(), VR_SOURCE_DIR).string() + ":" + std::to_string(line));
    }
  }
  EXPECT_GT(files, 100) << "the source tree was not found";
  EXPECT_EQ(unowned, std::vector<std::string>()) << "a singleShot without a context object";
}

}  // namespace
