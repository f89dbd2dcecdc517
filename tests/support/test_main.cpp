// The main of every test program. A program holds the suites of a whole test
// folder; CTest runs each suite as a process of its own by naming its files:
//   tests_<folder> --vr_files=a_test.cpp,b_test.cpp [--gtest_filter=...]
// keeps the tests defined in those files (and of them, the ones the filter
// names). Window programs start a QApplication first, unless the suite needs
// no window (--vr_no_window).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "con_asan.h"

#ifdef VR_TEST_GUI
#include <QApplication>
#include <QNetworkProxyFactory>
#include <QThreadPool>

#include <memory>

#include "fonts.h"
#endif

VR_OPCIONES_ASAN

namespace {

constexpr std::string_view kFiles = "--vr_files=";
constexpr std::string_view kNoWindow = "--vr_no_window";

std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    const std::size_t at = text.find(sep);
    const std::string_view part = text.substr(0, at);
    if (!part.empty()) parts.emplace_back(part);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return parts;
}

// GoogleTest's wildcards: '*' any run of characters, '?' any one.
bool Matches(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool MatchesAny(const std::vector<std::string>& patterns, std::string_view name) {
  for (const std::string& p : patterns)
    if (Matches(p, name)) return true;
  return false;
}

// "POSITIVE[-NEGATIVE]", each a ':'-separated list of patterns.
bool PassesFilter(std::string_view filter, std::string_view name) {
  const std::size_t dash = filter.find('-');
  const std::vector<std::string> positive = Split(filter.substr(0, dash), ':');
  const std::vector<std::string> negative =
      dash == std::string_view::npos ? std::vector<std::string>{} : Split(filter.substr(dash + 1), ':');
  return (positive.empty() || MatchesAny(positive, name)) && !MatchesAny(negative, name);
}

bool EndsWithPath(std::string_view path, std::string_view tail) {
  if (path.size() < tail.size() || path.substr(path.size() - tail.size()) != tail) return false;
  return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

// Narrows the run to the tests of `files`; false when none is left.
bool KeepFiles(const std::vector<std::string>& files) {
  const std::string filter = GTEST_FLAG_GET(filter);
  std::string kept;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const testing::TestInfo& test = *suite.GetTestInfo(t);
      bool inFiles = false;
      for (const std::string& f : files) inFiles = inFiles || EndsWithPath(test.file(), f);
      const std::string name = std::string(test.test_suite_name()) + "." + test.name();
      if (!inFiles || !PassesFilter(filter, name)) continue;
      if (!kept.empty()) kept += ':';
      kept += name;
    }
  }
  if (kept.empty()) return false;
  GTEST_FLAG_SET(filter, kept);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files;
  bool window = true;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.substr(0, kFiles.size()) == kFiles) {
      files = Split(arg.substr(kFiles.size()), ',');
    } else if (arg == kNoWindow) {
      window = false;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  argv[argc] = nullptr;

#ifdef VR_TEST_GUI
  std::unique_ptr<QApplication> app;
  if (window) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
    platform::installFontSubstitutions();
    // Qt hands large blends and image conversions to its thread pool in
    // slices; under the sanitizers the hand-offs cost more than the work, and
    // the suite already runs side by side on every core.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // The tests' own sockets and servers on the loopback go direct too, as
    // the game's do: the system proxy's look-up runs in a thread of Qt's own
    // that a quick exit can leave behind as a leak.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
  }
#else
  (void)window;
#endif

  testing::InitGoogleTest(&argc, argv);
  if (!files.empty() && !KeepFiles(files)) {
    std::fprintf(stderr, "No test is defined in the files named by --vr_files (or the filter leaves none).\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
