/*
 * Tests the text-file loader. It splits files on '\n' into 1-based lines, and `txtLine` returns
 * `TXT_BEYOND` for any line number outside the file. The language folder is read from a lang file
 * and inserted into paths before the file name. During the startup phase a missing file throws
 * `FatalContentError`; after it, the file is reported once and reads as empty. It also checks
 * UTF-16 and Latin-1 conversion to UTF-8 and "[path|n]" references.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/Txt.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;

// `lang` and the startup phase are globals shared by every test, so the fixture saves them before
// each test and restores them after, and gives each test its own temporary folder.
class TxtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/woofmere-txt-XXXXXX";
    // mkdtemp rewrites the XXXXXX in `pattern` in place, so `pattern` then holds the created
    // folder's name.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    savedLang_ = lang;
    savedPhase_ = txtStartupPhase();
    // With "eng" set, "txt/x.txt" resolves to "txt/eng/x.txt", which the later tests rely on.
    lang = "eng";
  }
  void TearDown() override {
    lang = savedLang_;
    setTxtStartupPhase(savedPhase_);
    fs::remove_all(dir_);
  }
  std::string write(const std::string& rel, const std::string& bytes) {
    std::string path = dir_ + "/" + rel;
    fs::create_directories(fs::path(path).parent_path());
    // Binary mode keeps '\r' and byte-order marks exactly as given.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::string dir_, savedLang_;
  bool savedPhase_ = true;
};

TEST_F(TxtTest, SplitsLinesOnNewlineOnly) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // A final '\n' adds no empty last line, "\r" stays part of the line, and empty text gives no
  // lines at all.
  const Case cases[] = {
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a\r", "b\r"}},
      {"", {}},
      {"\n", {""}},
      {"\n\n", {"", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(splitTxtLines(c.text).txt, c.lines);
    // Every case overwrites the same plain.txt, so the file loader must split exactly as
    // `splitTxtLines` does.
    EXPECT_EQ(loadTxtPlain(write("plain.txt", c.text)).txt, c.lines);
  }
}

TEST_F(TxtTest, LineNumbersOutsideTheFileGiveTheMarker) {
  TextFile f = splitTxtLines("first\nsecond\nlast\n");
  ASSERT_EQ(f.lines(), 3);
  struct Case {
    int n;
    std::string text;
  };
  // Lines are 1-based: 0, negatives, past-the-end values and the int limits all give the marker.
  const Case cases[] = {
      {1, "first"}, {3, "last"}, {0, TXT_BEYOND}, {4, TXT_BEYOND}, {-1, TXT_BEYOND},
      {INT_MIN, TXT_BEYOND}, {INT_MAX, TXT_BEYOND},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(txtLine(f, c.n), c.text);
  }
  EXPECT_EQ(std::string(TXT_BEYOND), "(BEYOND TEXT ARRAY LENGTH!)");
  EXPECT_EQ(txtLine(TextFile{}, 1), TXT_BEYOND);
}

TEST_F(TxtTest, LanguageFolderComesFromLangFile) {
  // The leading space and CRLF must be trimmed to leave "deu".
  write("data/lang.txt", " deu\r\n");
  write("txt/deu/pause.txt", "Pause\n");
  loadLang(dir_ + "/data/lang.txt");
  EXPECT_EQ(lang, "deu");
  EXPECT_EQ(localizedTxtPath(dir_ + "/txt/pause.txt"), dir_ + "/txt/deu/pause.txt");
  EXPECT_EQ(txtLine(loadTxt(dir_ + "/txt/pause.txt"), 1), "Pause");
}

TEST_F(TxtTest, LocalizedPaths) {
  EXPECT_EQ(localizedTxtPath("txt/pause.txt"), "txt/eng/pause.txt");
  EXPECT_EQ(localizedTxtPath("a/b/c.txt"), "a/b/eng/c.txt");
  EXPECT_EQ(localizedTxtPath("pause.txt"), "eng/pause.txt");  // never "/eng/..."
}

TEST_F(TxtTest, MissingFilesAtStartupAreFatal) {
  setTxtStartupPhase(true);
  std::string langPath = dir_ + "/data/lang.txt";
  try {
    loadLang(langPath);
    FAIL() << "expected FatalContentError";
  } catch (const FatalContentError& e) {
    EXPECT_EQ(e.path(), langPath);
    EXPECT_NE(std::string(e.what()).find(langPath), std::string::npos);
  }
  // A failed lang load leaves `lang` as it was.
  EXPECT_EQ(lang, "eng");

  // The error names the localized path that was looked for, not the one passed in.
  std::string expected = dir_ + "/txt/eng/names.txt";
  try {
    loadTxt(dir_ + "/txt/names.txt");
    FAIL() << "expected FatalContentError";
  } catch (const FatalContentError& e) {
    EXPECT_EQ(e.path(), expected);
    EXPECT_NE(std::string(e.what()).find(expected), std::string::npos);
  }
  EXPECT_THROW(loadTxtPlain(dir_ + "/data/free_levels.txt"), FatalContentError);
}

TEST_F(TxtTest, MissingFileMidGameIsReportedOnceAndReadsEmpty) {
  setTxtStartupPhase(false);
  std::string missing = dir_ + "/txt/eng/winScreen.txt";
  testing::internal::CaptureStdout();
  TextFile first = loadTxt(dir_ + "/txt/winScreen.txt");
  TextFile second = loadTxt(dir_ + "/txt/winScreen.txt");
  std::string out = testing::internal::GetCapturedStdout();
  // The second load of the same missing file prints nothing more.
  EXPECT_EQ(out, "Napotkano problem : Nie znaleziono pliku : " + missing + "\n");
  EXPECT_EQ(first.lines(), 0);
  EXPECT_EQ(second.lines(), 0);
  EXPECT_EQ(txtLine(first, 2), TXT_BEYOND);
}

TEST_F(TxtTest, EncodingsBecomeUtf8) {
  // "Łapa\nżółw\n" as UTF-16 little-endian with its mark.
  std::u32string text = U"Łapa\nżółw\n";
  std::string le = "\xFF\xFE";
  // Each character here fits in 16 bits, so it is written low byte then high, e.g. 'Ł' U+0141
  // gives 0x41, 0x01.
  for (char32_t c : text) {
    le += char(c & 0xFF);
    le += char(c >> 8);
  }
  write("txt/eng/dogs.txt", le);
  TextFile f = loadTxt(dir_ + "/txt/dogs.txt");
  ASSERT_EQ(f.lines(), 2);
  EXPECT_EQ(f.txt[0], "Łapa");
  // `utf8Length` counts characters, so "żółw" is 4 even though it takes more bytes.
  EXPECT_EQ(plat::utf8Length(f.txt[1]), 4u);

  write("txt/eng/bom.txt", "\xEF\xBB\xBFżółw\n");
  EXPECT_EQ(txtLine(loadTxt(dir_ + "/txt/bom.txt"), 1), "żółw");
  // A lone 0xE9 is not valid UTF-8, and it is read as Latin-1 'é'.
  write("txt/eng/latin.txt", "caf\xE9\n");
  EXPECT_EQ(txtLine(loadTxt(dir_ + "/txt/latin.txt"), 1), "café");
}

TEST_F(TxtTest, BracketedReferences) {
  write("txt/eng/mainMenu.txt", "Play\nOptions\nBack\n");
  std::string base = dir_ + "/txt/mainMenu.txt";
  struct Case {
    std::string ref;
    std::string text;
  };
  // A missing, zero, out-of-range or non-numeric index, like empty brackets or an empty string,
  // gives the marker.
  const Case cases[] = {
      {"[" + base + "|3]", "Back"},
      {"[" + base + "|1]", "Play"},
      {"[" + base + "|0]", TXT_BEYOND},
      {"[" + base + "|9]", TXT_BEYOND},
      {"[" + base + "|x]", TXT_BEYOND},
      {"[" + base + "]", TXT_BEYOND},
      {"[]", TXT_BEYOND},
      {"", TXT_BEYOND},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ref);
    EXPECT_EQ(resolveTxtReference(c.ref), c.text);
  }
}

}  // namespace
