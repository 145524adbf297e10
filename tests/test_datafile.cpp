/*
 * Tests the text data format: a tree of named groups in braces holding "name = values" entries,
 * read from a file or a string, queried and edited through "::" paths matched without regard to
 * case, and saved back. The worked example pins the exact bytes a save writes. Later tests cover
 * the reading rules, how an entry's type is chosen, how numbers are stored and written, error
 * messages on stdout, UTF-16 files, and the string-splitting helpers. Each DataFileTest gets its
 * own fresh folder, which is deleted after the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataFile.h"
#include "data/StringSplit.h"

namespace {

namespace fs = std::filesystem;

// The bytes save() must produce for the tree built in WorkedExampleRoundTripsByteForByte: one tab
// per depth, strings in quotes, numbers bare, and a blank line after each group's closing brace.
const std::string kWorkedExample =
    "PLAYER {\n"
    "\tname = \"Player\"\n"
    "\tspeed = 0.500000000\n"
    "\tBEST {\n"
    "\t\tscores = 10, 20, 30\n"
    "\t}\n"
    "\n"
    "}\n"
    "\n";

// Each test gets its own folder, so files written under one name by different tests never meet.
class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the trailing XXXXXX in place, so the pattern must be a writable array
    // rather than a string literal.
    char pattern[] = "/tmp/woofmere-rcm-XXXXXX";
    // mkdtemp returns null on failure, and the ASSERT then stops the test before any file is
    // written.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  // remove_all deletes the folder together with every file a test wrote into it.
  void TearDown() override { fs::remove_all(dir_); }

  // Binary mode sends "\r\n" line ends and UTF-16 bytes to disk unchanged; the returned path goes
  // straight to a loader.
  std::string write(const std::string& name, const std::string& bytes) {
    std::string path = dir_ + "/" + name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Reads every byte with no newline translation, so it can be compared with expected bytes; a
  // missing file gives an empty string.
  static std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every call overwrites the same f.dat, and UnbalancedBracesLeaveTheTreeEmpty expects that name
  // in its message.
  std::shared_ptr<DataFile> load(const std::string& text) { return loadDataFile(write("f.dat", text)); }

  std::string dir_;
};

// getString returns the stored text: a number keeps the blank that followed "=", as in " 10",
// while a string loses its quotes. getFloat returns its third argument whenever the path or index
// finds no value.
TEST_F(DataFileTest, WorkedExampleQueries) {
  auto f = load(kWorkedExample);
  struct Case {
    const char* path;
    int index;
    const char* text;
    double number;
  };
  const Case cases[] = {
      {"PLAYER::name", 0, "Player", 0},
      {"player::NAME", 0, "Player", 0},
      {"PLAYER::speed", 0, " 0.500000000", 0.5},
      {"PLAYER::BEST::scores", 0, " 10", 10},
      {"PLAYER::BEST::scores", 1, " 20", 20},
      {"PLAYER::BEST::scores", 2, " 30", 30},
      {"PLAYER::BEST::scores", 3, "", 0},   // past the last value
      {"PLAYER::BEST::scores", -1, "", 0},  // negative index
      {"PLAYER::missing", 0, "", 0},
      {"OTHER::x", 0, "", 0},
      {"PLAYER::BEST", 0, "", 0},  // a group is not an entry
      {"", 0, "", 0},
      {"::", 0, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(f->getString(c.path, c.index), c.text);
    EXPECT_DOUBLE_EQ(f->getFloat(c.path, c.index, 0), c.number);
  }
  // After a load the current group is the root, whose id is "MAINGROUP".
  EXPECT_EQ(f->currentGroup->_id, "MAINGROUP");
  // getGroup walks every piece but the last, which names the entry, so {"PLAYER","BEST","scores"}
  // yields the BEST group. A quoted value made "name" a string entry; digits made "scores" a
  // number entry.
  EXPECT_EQ(f->getGroup({"PLAYER", "BEST", "scores"})->getEntry("scores")->_type, DataEntry::NUMBER_ENTRY);
  EXPECT_EQ(f->getGroup({"PLAYER", "name"})->getEntry("name")->_type, DataEntry::STRING_ENTRY);
}

TEST_F(DataFileTest, WorkedExampleRoundTripsByteForByte) {
  // Built by code, as a writer of the game does.
  auto built = createDataFile();
  // Each setter creates the groups on its path; the index picks the slot within the entry's value
  // list.
  built->setString("PLAYER::name", "Player", 0);
  built->setFloat("PLAYER::speed", 0.5, 0);
  built->setFloat("PLAYER::BEST::scores", 10, 0);
  built->setFloat("PLAYER::BEST::scores", 20, 1);
  built->setFloat("PLAYER::BEST::scores", 30, 2);
  std::string out1 = dir_ + "/built.dat";
  ASSERT_TRUE(built->save(out1));
  EXPECT_EQ(slurp(out1), kWorkedExample);

  // Read back and written again, twice: no blank may creep in front of numbers.
  std::string current = out1;
  // Each round reads the previous round's output, so a blank gained per read and write would grow
  // round after round and show up here.
  for (int round = 0; round < 2; ++round) {
    auto again = loadDataFile(current);
    std::string next = dir_ + "/round" + std::to_string(round) + ".dat";
    ASSERT_TRUE(again->save(next));
    EXPECT_EQ(slurp(next), kWorkedExample) << "round " << round;
    current = next;
  }
}

TEST_F(DataFileTest, SetFloatPastTheEndFillsTheGap) {
  auto f = load(kWorkedExample);
  // Index 4 on a three-value entry pads slot 3 with "". An empty number is written as 0, and a
  // whole number drops its fraction zeros ("5.00000000" becomes "5").
  f->setFloat("PLAYER::BEST::scores", 5, 4);
  auto e = f->getGroup({"PLAYER", "BEST", "x"})->getEntry("scores");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->_value, (std::vector<std::string>{" 10", " 20", " 30", "", "5.00000000"}));
  EXPECT_EQ(e->toTxt(), "scores = 10, 20, 30, 0, 5");
}

TEST_F(DataFileTest, ReadingRules) {
  struct Case {
    const char* what;
    std::string text;
    const char* path;
    int index;
    const char* value;
    double number;
  };
  // Only an unquoted value that starts with a digit or '-' is a number: ".5" and "+5" read as
  // empty strings. A stray "}" closing the root ends reading, so B is never seen. A file's last
  // line needs a newline to count as an entry, though a final closing brace does not.
  const Case cases[] = {
      {"closing brace without final newline", "A {\n k = 1\n}", "A::k", 0, " 1", 1},
      {"negative number", "A {\n n = -5\n}\n", "A::n", 0, " -5", -5},
      {"leading point makes a string", "A {\n n = .5\n}\n", "A::n", 0, "", 0},
      {"leading plus makes a string", "A {\n n = +5\n}\n", "A::n", 0, "", 0},
      {"second = ends the value", "A {\n url = a=b\n}\n", "A::url", 0, "", 0},
      {"quoted comma", "A {\n name = \"a\", \"b, c\"\n}\n", "A::name", 1, "b, c", 0},
      {"first of two strings", "A {\n name = \"a\", \"b, c\"\n}\n", "A::name", 0, "a", 0},
      {"name on the line before the brace", "MAIN\n{\n a = 1\n}\n", "MAIN::a", 0, " 1", 1},
      {"entry after a sub-group", "A {\n B {\n x = 1\n }\n y = 2\n}\n", "A::y", 0, " 2", 2},
      {"sub-group entry", "A {\n B {\n x = 1\n }\n y = 2\n}\n", "a::b::X", 0, " 1", 1},
      {"first match wins", "A {\n k = 1\n K = 2\n}\na {\n k = 3\n}\n", "a::K", 0, " 1", 1},
      {"root entry", "k = 7\n", "k", 0, " 7", 7},
      {"last line without newline is not an entry", "k = 7", "k", 0, "", 0},
      {"nothing after =", "A {\n k =\n}\n", "A::k", 0, "", 0},
      {"string shorter than its quotes", "A {\n s = \"\n}\n", "A::s", 0, "", 0},
      {"empty string", "A {\n s = \"\"\n}\n", "A::s", 0, "", 0},
      {"Windows line ends", "A {\r\n s = \"x\"\r\n}\r\n", "A::s", 0, "x", 0},
      {"tab indentation", "A {\n\t\ts = \"x y\"\t\n}\n", "A::s", 0, "x y", 0},
      {"numeric prefix", "A {\n n = 12abc, 3e2\n}\n", "A::n", 0, " 12abc", 12},
      {"exponent", "A {\n n = 12abc, 3e2\n}\n", "A::n", 1, " 3e2", 300},
      {"characters after the root's end", "A {\n k = 1\n}\n}\nB {\n k = 2\n}\n{\n", "B::k", 0, "", 0},
      // A value typed by the player may hold structural characters.
      {"braces inside quotes", "A {\n s = \"a{b}\"\n}\n", "A::s", 0, "a{b}", 0},
      {"= inside quotes", "A {\n s = \"a=b\"\n}\n", "A::s", 0, "a=b", 0},
      {"stray quote ends with its line", "A {\n s = \"x\n}\nB {\n t = 1\n}\n", "B::t", 0, " 1", 1},
      {"UTF-8 text", "A {\n s = \"Zażółć\"\n}\n", "A::s", 0, "Zażółć", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // parseDataText parses the text directly, with no file involved.
    auto f = parseDataText(c.text);
    EXPECT_EQ(f->getString(c.path, c.index), c.value);
    // getFloat reads the leading numeric part of the stored text: " 12abc" gives 12, " 3e2" gives
    // 300, and a string entry gives 0.
    EXPECT_DOUBLE_EQ(f->getFloat(c.path, c.index), c.number);
  }
}

// readEntry parses a single line. A value with no quote and no leading digit or '-' still takes
// one empty slot (".5"), whereas "s =" and a line without "=" have no values at all.
TEST_F(DataFileTest, EntryTypesFollowTheFirstCharacter) {
  struct Case {
    const char* line;
    int type;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {"n = -5", DataEntry::NUMBER_ENTRY, {" -5"}},
      {"n = 1, 2", DataEntry::NUMBER_ENTRY, {" 1", " 2"}},
      {"n = .5", DataEntry::STRING_ENTRY, {""}},
      {"s = \"a\", \"b\"", DataEntry::STRING_ENTRY, {"a", "b"}},
      {"s =", DataEntry::STRING_ENTRY, {}},
      {"= 3", DataEntry::NUMBER_ENTRY, {" 3"}},
      {"novalue", DataEntry::STRING_ENTRY, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // readEntry is static, so a line can be tested without building any tree.
    auto e = DataFile::readEntry(c.line);
    EXPECT_EQ(e->_type, c.type);
    EXPECT_EQ(e->_value, c.values);
  }
}

// With two '{' and one '}', the whole tree is dropped rather than kept partly built.
TEST_F(DataFileTest, UnbalancedBracesLeaveTheTreeEmpty) {
  testing::internal::CaptureStdout();
  auto f = load("A {\n B {\n k = 1\n}\n");
  std::string out = testing::internal::GetCapturedStdout();
  // The reader's own line, then the one that names the file for the player.
  EXPECT_EQ(out.rfind("Napotkano problem : Blad nawiasow klamrowych! \"{\" - 2 \"}\" - 1\n", 0), 0u) << out;
  EXPECT_NE(out.find("Damaged file"), std::string::npos) << out;
  EXPECT_NE(out.find("f.dat: its braces do not pair up"), std::string::npos) << out;
  EXPECT_TRUE(f->currentGroup->groupList.empty());
  EXPECT_EQ(f->getString("A::B::k"), "");

  // Braces inside quotes are not counted.
  testing::internal::CaptureStdout();
  auto g = load("A {\n s = \"}\"\n}\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(g->getString("A::s"), "}");
}

// A missing file gives an empty tree rather than null, with its path still recorded.
TEST_F(DataFileTest, MissingFileReadsEmpty) {
  std::string path = dir_ + "/nothing.dat";
  testing::internal::CaptureStdout();
  auto f = loadDataFile(path);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Napotkano problem : Nie znaleziono pliku : " + path + "\n");
  EXPECT_EQ(f->getString("A::b"), "");
  EXPECT_EQ(f->getFloat("A::b"), 0);
  EXPECT_EQ(f->_path, path);
}

// A hundred thousand nested groups are refused with a message naming the source, and the tree is
// left empty instead of partly filled.
TEST_F(DataFileTest, TooDeepNestingIsRefused) {
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "g {\n";
  for (int i = 0; i < 100000; ++i) deep += "}\n";
  testing::internal::CaptureStdout();
  auto f = parseDataText(deep, "deep.dat");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Napotkano problem : Zbyt gleboko zagniezdzone grupy : deep.dat\n");
  EXPECT_TRUE(f->currentGroup->groupList.empty());

  // Nesting that real files use is fine.
  std::string ok, path;
  // The comma operator grows the text and the path together; the path's trailing "::" makes path +
  // "k" name the innermost entry.
  for (int i = 0; i < 50; ++i) ok += "g {\n", path += "g::";
  ok += "k = 4\n";
  for (int i = 0; i < 50; ++i) ok += "}\n";
  EXPECT_EQ(parseDataText(ok)->getFloat(path + "k"), 4);
}

// Setters create any missing groups along the path, and matching ignores case ("a::b::S" finds
// what "A::B::s" stored).
TEST_F(DataFileTest, SettersCreateGroupsAndRemoveEntries) {
  auto f = createDataFile();
  f->setString("A::B::s", "x", 0);
  EXPECT_EQ(f->getString("a::b::S"), "x");
  f->setString("A::B::s", "z", 2);  // keeps the type, fills the gap
  EXPECT_EQ(f->getGroup({"A", "B", "s"})->getEntry("s")->_value, (std::vector<std::string>{"x", "", "z"}));
  f->setString("A::B::s", "never", -1);  // a negative index changes nothing
  EXPECT_EQ(f->getGroup({"A", "B", "s"})->getEntry("s")->_value, (std::vector<std::string>{"x", "", "z"}));

  // removeString builds the path's groups even when there is no entry to remove.
  f->removeString("C::D::gone");  // creates the groups, removes nothing
  ASSERT_NE(f->getGroup({"C", "D", "gone"}), nullptr);
  EXPECT_TRUE(f->getGroup({"C", "D", "gone"})->entryList.empty());

  f->setFloat("A::n", 1, 0);
  // setString on an existing number entry keeps the NUMBER_ENTRY type, so the text "2" is later
  // written as a number.
  f->setString("A::n", "2", 0);  // an existing number entry stays a number
  EXPECT_EQ(f->getGroup({"A", "n"})->getEntry("n")->_type, DataEntry::NUMBER_ENTRY);
  f->removeString("a::N");
  EXPECT_EQ(f->getString("A::n"), "");

  // Removing the first of two duplicates uncovers the second.
  auto d = parseDataText("A {\n k = 1\n k = 2\n}\n");
  d->removeString("A::k");
  EXPECT_EQ(d->getFloat("A::k"), 2);
}

// Stored text has nine significant digits and always keeps the point: 3 becomes "3.00000000",
// 1234567 becomes "1234567.00", and 1e10 switches to exponent form. When written, whole numbers
// lose their fraction.
TEST_F(DataFileTest, NumbersAreWrittenWithNineDigits) {
  struct Case {
    double number;
    const char* stored;
    const char* written;
  };
  const Case cases[] = {
      {0.5, "0.500000000", "n = 0.500000000"},
      {3, "3.00000000", "n = 3"},
      {-2, "-2.00000000", "n = -2"},
      {0, "0.00000000", "n = 0"},
      {1234567, "1234567.00", "n = 1234567"},
      {0.1f, "0.100000001", "n = 0.100000001"},
      {1e10, "1.00000000e+10", "n = 1.00000000e+10"},
      {std::nan(""), "0.00000000", "n = 0"},  // never letters in a number entry
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    auto f = createDataFile();
    f->setFloat("G::n", c.number, 0);
    EXPECT_EQ(f->getString("G::n"), c.stored);
    EXPECT_EQ(f->getGroup({"G", "n"})->getEntry("n")->toTxt(), c.written);
  }
}

// toTxt writes a number entry from the numeric prefix of its text, and always starts it with a
// digit or '-': ".5" becomes "0.5" and "+2.5" becomes "2.5". ReadingRules shows that a leading '.'
// or '+' would read back as a string.
TEST_F(DataFileTest, EntriesAreWrittenSoTheyReadBack) {
  struct Case {
    int type;
    std::string value;
    const char* line;
  };
  const Case cases[] = {
      {DataEntry::NUMBER_ENTRY, " 10", "n = 10"},
      {DataEntry::NUMBER_ENTRY, " 0.500000000", "n = 0.500000000"},
      {DataEntry::NUMBER_ENTRY, "", "n = 0"},
      {DataEntry::NUMBER_ENTRY, " 12abc", "n = 12"},
      {DataEntry::NUMBER_ENTRY, " 1.5abc", "n = 1.5"},  // text after a number is dropped
      {DataEntry::NUMBER_ENTRY, " 1.5\"{\"", "n = 1.5"},
      {DataEntry::NUMBER_ENTRY, " 1e3", "n = 1e3"},
      {DataEntry::NUMBER_ENTRY, " .5", "n = 0.5"},  // must still start like a number
      {DataEntry::NUMBER_ENTRY, " -.5", "n = -0.5"},
      {DataEntry::NUMBER_ENTRY, " +2.5", "n = 2.5"},
      {DataEntry::NUMBER_ENTRY, " abc", "n = 0"},
      {DataEntry::NUMBER_ENTRY, " 99999999999999999999", "n = 99999999999999999999"},
      {DataEntry::STRING_ENTRY, "say \"hi\"", "n = \"say 'hi'\""},  // no escapes exist
      {DataEntry::STRING_ENTRY, "{x}, y", "n = \"{x}, y\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    DataEntry e;
    e._id = "n";
    // The entry is built by hand, so the text is written exactly as stored, without passing
    // through a setter's formatting.
    e._type = c.type;
    e._value = {c.value};
    EXPECT_EQ(e.toTxt(), c.line);
  }
  // dataToInt clamps an overflowing number to the long long maximum. dataToNumber turns inf and
  // nan into 0, matching the NaN case in NumbersAreWrittenWithNineDigits.
  EXPECT_EQ(dataToInt("99999999999999999999"), std::numeric_limits<long long>::max());
  EXPECT_EQ(dataToInt(" -42x"), -42);
  EXPECT_EQ(dataToNumber(" inf"), 0);
  EXPECT_EQ(dataToNumber("nan"), 0);
}

TEST_F(DataFileTest, GameWrittenValuesReadBack) {
  // Values holding braces, '=', commas, "::", tabs or UTF-8 text: all of them must survive a save
  // and reload inside quotes.
  const std::vector<std::string> values = {
      "Ann", "", "a{b}c", "x = y", "one, two", "Zażółć gęślą", "é only", "tab\there", "::",
  };
  auto f = createDataFile();
  for (size_t i = 0; i < values.size(); ++i) {
    // Each profile entry holds two values, so a comma inside the first value must not split it on
    // reading.
    f->setString("Profiles::Profile" + std::to_string(i + 1), values[i], 0);
    f->setString("Profiles::Profile" + std::to_string(i + 1), "ID", 1);
  }
  f->setFloat("Profiles::i", double(values.size()), 0);
  f->setFloat("Profiles::Deep::Deeper::x", 0.25, 0);
  std::string path = dir_ + "/profiles.dat";
  ASSERT_TRUE(f->save(path));

  auto back = loadDataFile(path);
  for (size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(values[i]);
    EXPECT_EQ(back->getString("profiles::profile" + std::to_string(i + 1), 0), values[i]);
    EXPECT_EQ(back->getString("profiles::profile" + std::to_string(i + 1), 1), "ID");
  }
  EXPECT_EQ(back->getFloat("Profiles::i"), double(values.size()));
  EXPECT_EQ(back->getFloat("Profiles::Deep::Deeper::x"), 0.25);

  // A newline or a double quote cannot be stored; neither may break the
  // lines after it.
  auto nl = createDataFile();
  nl->setString("A::q", "a\"{b", 0);
  nl->setString("A::s", "two\nlines", 0);
  nl->setString("A::t", "after", 0);
  ASSERT_TRUE(nl->save(path));
  auto nlBack = loadDataFile(path);
  EXPECT_EQ(nlBack->getString("A::s"), "two lines");
  EXPECT_EQ(nlBack->getString("A::t"), "after");
  EXPECT_EQ(nlBack->getString("A::q"), "a'{b");
}

// Text with a character beyond Latin-1 is saved as UTF-16 little-endian, starting with the FF FE
// byte-order mark, and reads back as UTF-8.
TEST_F(DataFileTest, WideCharactersAreStoredAsUtf16) {
  auto f = createDataFile();
  f->setString("A::s", "gęś", 0);
  std::string path = dir_ + "/wide.dat";
  ASSERT_TRUE(f->save(path));
  std::string bytes = slurp(path);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(loadDataFile(path)->getString("A::s"), "gęś");

  // Latin-1 only: one byte per character, read back the same.
  f->setString("A::s", "café", 0);
  ASSERT_TRUE(f->save(path));
  EXPECT_EQ(slurp(path), "A {\n\ts = \"caf\xE9\"\n}\n\n");
  EXPECT_EQ(loadDataFile(path)->getString("A::s"), "café");
}

// Entries stored directly in the root are not written, so a tree with nothing but root entries
// saves an empty file.
TEST_F(DataFileTest, SaveWritesOnlyGroups) {
  auto f = createDataFile();
  f->setString("rootOnly", "x", 0);
  std::string path = dir_ + "/root.dat";
  ASSERT_TRUE(f->save(path));
  EXPECT_EQ(slurp(path), "");

  // A reloaded file with number text keeps it, written without extra blanks.
  auto g = load("A {\n  speed =   0.25  \n\tE {\n\t}\n}\n");
  ASSERT_TRUE(g->save(path));
  EXPECT_EQ(slurp(path), "A {\n\tspeed = 0.25\n\tE {\n\n\t}\n\n}\n\n");
}

// The save is refused because a plain file stands in place of a folder. No target and no ".tmp"
// file may be left behind, and the plain file itself must stay unchanged.
TEST_F(DataFileTest, FailedSaveReportsAndKeepsGoing) {
  // A regular file used as a folder fails even for root.
  std::string blocker = write("plain.txt", "not a folder");
  std::string target = blocker + "/profile.dat";
  auto f = load(kWorkedExample);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(f->save(target));
  std::string out = testing::internal::GetCapturedStdout();
  // One line, from the file layer, in plain words.
  EXPECT_NE(out.find("Could not save " + target + ": a file stands where a folder should be"), std::string::npos) << out;
  EXPECT_EQ(out.find("Napotkano"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(target));
  EXPECT_FALSE(fs::exists(target + ".tmp"));
  EXPECT_EQ(slurp(blocker), "not a folder");
  // The tree is untouched and can still be saved elsewhere.
  EXPECT_TRUE(f->save(dir_ + "/ok.dat"));
  EXPECT_EQ(slurp(dir_ + "/ok.dat"), kWorkedExample);
}

TEST_F(DataFileTest, ReadsUtf16Files) {
  // "A {\n s = "ż"\n}\n" as UTF-16 big-endian with its mark.
  std::string text = "A {\n s = \"\xC5\xBC\"\n}\n";
  // Every code point here is below 0x10000, so each becomes exactly two bytes, the high byte first
  // (big-endian) after the FE FF mark.
  std::u32string cps = {U'A', U' ', U'{', U'\n', U' ', U's', U' ', U'=', U' ', U'"', U'\u017C', U'"', U'\n', U'}', U'\n'};
  std::string be = "\xFE\xFF";
  for (char32_t c : cps) {
    be += char(c >> 8);
    be += char(c & 0xFF);
  }
  EXPECT_EQ(loadDataFile(write("be.dat", be))->getString("A::s"), "\xC5\xBC");
}

// splitString drops an empty last piece ("a::b::" gives a, b) but keeps an empty first or middle
// one. An empty text gives no pieces, while "," alone gives one empty piece. Opening and closing
// marks protect the separators between them and are removed from the result.
TEST(StringSplitTest, SplitString) {
  struct Case {
    std::string text, sep, open, close;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"a::b::", "::", "", "", {"a", "b"}},
      {"::a", "::", "", "", {"", "a"}},
      {"a,,b", ",", "", "", {"a", "", "b"}},
      {"", ",", "", "", {}},
      {",", ",", "", "", {""}},
      {"abc", "", "", "", {"abc"}},  // an empty separator never matches
      {"a \"b c\" d", " ", "\"", "\"", {"a", "b c", "d"}},
      {"x\"y", ",", "\"", "", {"xy"}},  // only an opening quote: dropped, no protection
      {"[a|b]|c", "|", "[", "]", {"a|b", "c"}},
      {"ż,ó", ",", "", "", {"ż", "ó"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(splitString(c.text, c.sep, c.open, c.close), c.pieces);
  }
}

// Even with empty open and close arguments, splitValueList does not split at commas inside double
// quotes. It keeps the quotes and leading blanks in each piece for the reader to handle, and a
// trailing blank-only piece is kept.
TEST(StringSplitTest, SplitValueListKeepsQuotedSeparators) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {" \"x, y\", \"z\"", {" \"x, y\"", " \"z\""}},
      {" 1, 2,3", {" 1", " 2", "3"}},
      {" \"unclosed, still one\"\"", {" \"unclosed, still one\"\""}},
      {" \"a\", ", {" \"a\"", " "}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(splitValueList(c.text, ",", "", ""), c.pieces);
  }
}

// Blanks and control bytes below 0x20 are trimmed from both ends, while UTF-8 bytes such as those
// of "é" stay.
TEST(StringSplitTest, TrimBlanks) {
  EXPECT_EQ(trimBlanks(" \t\r\n a b \x01\x1F"), "a b");
  EXPECT_EQ(trimBlanks("   "), "");
  EXPECT_EQ(trimBlanks("é "), "é");
}

}  // namespace
