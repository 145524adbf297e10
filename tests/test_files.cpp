/*
 * Tests the plat file layer. It checks text encoding on write and read, byte order marks and line
 * splitting. It checks that an atomic write goes through a temporary file and a rename, keeps the
 * old file on crashes, injected errors and real refusing file systems, and reports failures once
 * on standard output. It also checks temporary-file cleanup and setting aside damaged files,
 * case-insensitive path lookup, path normalisation, folder creation and UTF-8 helpers. Each test
 * works inside its own TempDir.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>

#include "TestUtil.h"
#include "platform/Files.h"

using namespace plat;

TEST(TextFiles, RoundTripInEveryEncoding) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string text;       // UTF-8 as the game holds it
    std::string expectedBytes;
  };
  // Whatever encoding writeTextFile chooses, readTextFile must return the original UTF-8 exactly,
  // so callers never see the choice.
  const Case cases[] = {
      {"ascii", "Hello\nWorld\n", "Hello\nWorld\n"},
      // Characters below 256 are written one byte each (Latin-1).
      {"latin1", "Caf\xC3\xA9 \xC3\xB1", std::string("Caf\xE9 \xF1")},
      // Anything above 255 switches the whole file to UTF-16 LE with a mark.
      {"utf16", "\xC5\x81\xC3\xB3" "d\xC5\xBA", std::string("\xFF\xFE\x41\x01\xF3\x00\x64\x00\x7A\x01", 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = dir.file(c.name);
    ASSERT_TRUE(writeTextFile(path, c.text));
    EXPECT_EQ(readBytes(path), c.expectedBytes);
    auto back = readTextFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, c.text);
  }
}

TEST(TextFiles, ReadsEveryByteOrderMark) {
  TempDir dir;
  const std::string expected = "A\xC3\xA9\xE2\x82\xAC";  // "Aé€"
  // All three files hold the same three characters. Only the leading mark tells the reader which
  // encoding follows.
  const std::pair<const char*, std::string> files[] = {
      {"le", std::string("\xFF\xFE" "A\0\xE9\0\xAC\x20", 8)},
      {"be", std::string("\xFE\xFF\0A\0\xE9\x20\xAC", 8)},
      {"utf8", "\xEF\xBB\xBF" "A\xC3\xA9\xE2\x82\xAC"},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    writeBytes(dir.file(name), bytes);
    EXPECT_EQ(readTextFile(dir.file(name)).value_or("?"), expected);
  }
  // A missing file gives an empty optional, not an empty string.
  EXPECT_FALSE(readTextFile(dir.file("missing")));
}

TEST(TextFiles, LinesKeepCarriageReturnsAndIgnoreTheFinalNewline) {
  TempDir dir;
  // Lines split on '\n' only, so "\r" stays on "one". The empty middle line is kept, and the final
  // newline adds no fourth line.
  writeBytes(dir.file("t.txt"), "one\r\n\ntwo\n");
  auto lines = readLines(dir.file("t.txt"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"one\r", "", "two"}));
}

namespace {
// _exit skips atexit handlers and gtest's cleanup in the child. Exit code 42 lets the parent tell
// that the hook ran.
void crashBeforeRename() { ::_exit(42); }
}  // namespace

TEST(AtomicWrite, CrashBeforeRenameLeavesTheOldFileWhole) {
  TempDir dir;
  std::string path = dir.file("profile.dat");
  ASSERT_TRUE(writeFileAtomic(path, "old contents\n"));
  // The simulated crash happens in a forked child, so only that process dies. The hook is set only
  // in the child, so the parent's file calls are untouched.
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    plat::testing::setBeforeRenameHook(crashBeforeRename);
    writeFileAtomic(path, std::string(100000, 'x'));
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 42) << "the simulated crash did not happen";
  EXPECT_EQ(readBytes(path), "old contents\n");
}

TEST(AtomicWrite, FailureIsReportedAndKeepsTheOldFile) {
  TempDir dir;
  writeBytes(dir.file("plain"), "x");
  // A regular file used as a folder cannot hold anything, even for root.
  EXPECT_FALSE(writeFileAtomic(dir.file("plain/sub.dat"), "data"));
  EXPECT_EQ(readBytes(dir.file("plain")), "x");
  // Two writes in a row replace the contents and leave no ".tmp" behind.
  ASSERT_TRUE(writeFileAtomic(dir.file("a.dat"), "first"));
  ASSERT_TRUE(writeFileAtomic(dir.file("a.dat"), "second"));
  EXPECT_EQ(readBytes(dir.file("a.dat")), "second");
  EXPECT_FALSE(fileExists(dir.file("a.dat.tmp")));
}

namespace {

// Runs f with standard output captured; the captured text.
template <class F>
std::string captured(F&& f) {
  ::testing::internal::CaptureStdout();
  f();
  return ::testing::internal::GetCapturedStdout();
}

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The next search starts one past the last hit, so overlapping matches are counted too.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(AtomicWrite, InjectedFailuresKeepTheOldFileAndAreReportedOnce) {
  using plat::testing::WriteStep;
  struct Case {
    WriteStep step;
    int err;
    const char* words;  // the plain reason the player reads
  };
  const Case cases[] = {
      {WriteStep::Open, EROFS, "read-only"},       {WriteStep::Open, EACCES, "permission"},
      {WriteStep::Open, ENOTDIR, "a file stands"}, {WriteStep::Write, ENOSPC, "disk is full"},
      {WriteStep::Write, EDQUOT, "quota"},         {WriteStep::Sync, EIO, "disk reported an error"},
      {WriteStep::Sync, ENOSPC, "disk is full"},   {WriteStep::Rename, EACCES, "permission"},
  };
  TempDir dir;
  const std::string path = dir.file("profile.dat");
  // For every step and error pair, three failing writes must keep the old file whole and leave no
  // temporary. The "Could not save" report must appear once across all three and carry the plain
  // reason and "kept".
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.words) + " at step " + std::to_string(int(c.step)));
    // Rewrites the known contents each round, because the previous round ended with "new\n" in the
    // file.
    ASSERT_TRUE(writeFileAtomic(path, "old, whole\n"));
    plat::testing::injectWriteFailure(c.step, c.err);
    const std::string out = captured([&] {
      for (int k = 0; k < 3; ++k) EXPECT_FALSE(writeFileAtomic(path, std::string(5000, char('a' + k))));
    });
    // Clears the injection before the success check; left set, that write would fail as well.
    plat::testing::injectWriteFailure(WriteStep::None, 0);
    EXPECT_EQ(readBytes(path), "old, whole\n");
    EXPECT_FALSE(fileExists(path + ".tmp"));
    EXPECT_EQ(count(out, "Could not save " + path), 1u) << out;
    EXPECT_NE(out.find(c.words), std::string::npos) << out;
    EXPECT_NE(out.find("kept"), std::string::npos) << out;
    // Once the disk takes the file again the game says so, and a later
    // failure is news once more.
    const std::string back = captured([&] { EXPECT_TRUE(writeFileAtomic(path, "new\n")); });
    EXPECT_NE(back.find("Saved " + path + " again"), std::string::npos) << back;
    EXPECT_EQ(readBytes(path), "new\n");
  }
}

// Real file systems that refuse a write: a tiny tmpfs filled to the brim and
// a read-only one (mounting needs root; elsewhere a folder without write
// permission stands in), and a folder that a file has replaced.
TEST(AtomicWrite, RefusingFileSystemsKeepTheOldFile) {
  TempDir dir;
  // Root can mount real tmpfs file systems; other users fall back to a folder without write
  // permission.
  const bool root = ::geteuid() == 0;
  struct Mounted {
    std::string at;
    // MNT_DETACH unmounts lazily even if something inside is still busy. The list is declared
    // after dir, so mounts are removed before the TempDir is.
    ~Mounted() {
      if (!at.empty()) ::umount2(at.c_str(), MNT_DETACH);
    }
  };
  std::vector<std::unique_ptr<Mounted>> mounts;
  auto mountTmpfs = [&](const std::string& at, const char* size) {
    std::filesystem::create_directories(at);
    if (::mount("tmpfs", at.c_str(), "tmpfs", 0, size) != 0) return false;
    mounts.push_back(std::make_unique<Mounted>());
    mounts.back()->at = at;
    return true;
  };
  struct Case {
    const char* name;
    std::string folder;
    std::function<bool()> refuse;  // false: this machine cannot stage it
    const char* words;
  };
  const std::string full = dir.file("full"), ro = dir.file("ro"), moved = dir.file("moved");
  std::vector<Case> cases;
  cases.push_back({"full disk", full,
                   [&] {
                     // A 64 KiB tmpfs is filled with 4096-byte blocks until a write fails, at most
                     // 64 blocks, so the next save finds no space.
                     if (!root || !mountTmpfs(full, "size=64k")) return false;
                     writeBytes(full + "/state.dat", "old, whole\n");
                     // Fill every block that is left.
                     std::ofstream filler(full + "/filler", std::ios::binary);
                     std::string block(4096, 'f');
                     for (int k = 0; k < 64 && filler.write(block.data(), long(block.size())); ++k) filler.flush();
                     return true;
                   },
                   "disk is full"});
  cases.push_back({"read-only folder", ro,
                   [&] {
                     if (root) {
                       if (!mountTmpfs(ro, "size=64k")) return false;
                       writeBytes(ro + "/state.dat", "old, whole\n");
                       // Remounted read-only only after the old file is written, so there is
                       // something to keep.
                       return ::mount(nullptr, ro.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
                     }
                     writeBytes(ro + "/state.dat", "old, whole\n");
                     // Mode 0555 blocks creating the temporary, so the reported reason is
                     // "permission".
                     return ::chmod(ro.c_str(), 0555) == 0;
                   },
                   root ? "read-only" : "permission"});
  cases.push_back({"folder replaced by a file", moved,
                   [&] {
                     // A file now stands at the folder's path, so the save target has a file as
                     // its parent.
                     writeBytes(moved, "a file where the folder was\n");
                     return true;
                   },
                   "a file stands"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case this machine cannot set up is reported as skipped, not failed.
    if (!c.refuse()) {
      std::cout << "[ SKIPPED ] " << c.name << ": cannot be staged on this machine" << std::endl;
      continue;
    }
    const std::string path = c.folder + "/state.dat";
    const std::string before = readBytes(path);
    const std::string out = captured([&] { EXPECT_FALSE(writeFileAtomic(path, std::string(200000, 'n'))); });
    EXPECT_EQ(readBytes(path), before);
    EXPECT_FALSE(fileExists(path + ".tmp"));
    EXPECT_NE(out.find(c.words), std::string::npos) << out;
  }
  ::chmod(ro.c_str(), 0755);
}

TEST(AtomicWrite, LeftoversOfAKillAreClearedAndDamageIsSetAsideNeverLost) {
  TempDir dir;
  writeBytes(dir.file("Data/settings.dat"), "settings {\n}\n");
  writeBytes(dir.file("Data/settings.dat.tmp"), "settin");
  writeBytes(dir.file("Profiles/65-78-78-/profile.dat.tmp"), "half");
  writeBytes(dir.file("Profiles/65-78-78-/profile.dat"), "whole");
  writeBytes(dir.file("Profiles/65-78-78-/deeper/x.tmp"), "not ours to sweep");
  // Removes ".tmp" files in each given folder and one level below, two here, and leaves deeper
  // ones and the whole files alone.
  EXPECT_EQ(removeLeftoverTemporaries(dir.file("Data")) + removeLeftoverTemporaries(dir.file("Profiles")), 2);
  EXPECT_FALSE(fileExists(dir.file("Data/settings.dat.tmp")));
  EXPECT_FALSE(fileExists(dir.file("Profiles/65-78-78-/profile.dat.tmp")));
  EXPECT_EQ(readBytes(dir.file("Profiles/65-78-78-/profile.dat")), "whole");
  EXPECT_TRUE(fileExists(dir.file("Profiles/65-78-78-/deeper/x.tmp")));

  const std::string path = dir.file("Profiles/65-78-78-/profile.dat");
  // The damaged file is renamed, not deleted. If ".damaged" is taken, the next name is
  // ".2.damaged". The returned name is where it went, and the original path is left free.
  EXPECT_EQ(setAsideDamaged(path), path + ".damaged");
  writeBytes(path, "second damage");
  EXPECT_EQ(setAsideDamaged(path), path + ".2.damaged");
  EXPECT_EQ(readBytes(path + ".damaged"), "whole");
  EXPECT_EQ(readBytes(path + ".2.damaged"), "second damage");
  EXPECT_FALSE(fileExists(path));
}

TEST(Paths, CaseInsensitiveFallback) {
  TempDir dir;
  writeBytes(dir.file("gfx/gui/mainGame/linia.png"), "png");
  writeBytes(dir.file("gfx/gui/popUp/popUp.gui"), "gui");
  const std::pair<std::string, std::string> cases[] = {
      {"gfx/gui/maingame/linia.png", "gfx/gui/mainGame/linia.png"},
      {"GFX/GUI/MAINGAME/LINIA.PNG", "gfx/gui/mainGame/linia.png"},
      {"gfx/gui/popup/popUp.gui", "gfx/gui/popUp/popUp.gui"},
      {"gfx/gui/mainGame/linia.png", "gfx/gui/mainGame/linia.png"},
  };
  for (const auto& [asked, onDisk] : cases) {
    SCOPED_TRACE(asked);
    // When the exact path is missing, each part is matched ignoring case. readTextFile and
    // fileExists go through the same lookup.
    EXPECT_EQ(resolvePath(dir.file(asked)), dir.file(onDisk));
    EXPECT_EQ(readTextFile(dir.file(asked)).value_or(""), readBytes(dir.file(onDisk)));
    EXPECT_TRUE(fileExists(dir.file(asked)));
  }
  EXPECT_TRUE(folderExists(dir.file("GFX/Gui")));
  // A path with no match comes back unchanged and reports FileKind::None.
  EXPECT_EQ(resolvePath(dir.file("gfx/nothing/here.png")), dir.file("gfx/nothing/here.png"));
  EXPECT_EQ(fileKind(dir.file("gfx/nothing/here.png")), FileKind::None);
}

TEST(Paths, Normalisation) {
  const std::pair<const char*, const char*> cases[] = {
      {"a/b/../c", "a/c"},       {"./a//b/", "a/b"},          {"C:\\Users\\me\\.Woofmere", "C:/Users/me/.Woofmere"},
      {"/x/../../y", "/y"},      {"../up/./here", "../up/here"}, {"", ""},
  };
  // Backslashes become '/'. "." and empty parts are dropped and ".." removes the part before it.
  // ".." above the root of an absolute path is dropped, but a leading ".." of a relative path
  // stays.
  for (const auto& [in, out] : cases) EXPECT_EQ(normalizePath(in), out) << in;
}

TEST(Paths, CreateFolderMakesParentsAndRefusesFiles) {
  TempDir dir;
  // Parents are created as needed, and asking again for an existing folder still succeeds.
  EXPECT_TRUE(createFolder(dir.file("a/b/c")));
  EXPECT_TRUE(folderExists(dir.file("a/b/c")));
  EXPECT_TRUE(createFolder(dir.file("a/b/c")));  // already there
  writeBytes(dir.file("f"), "x");
  // Fails when a parent on the path is a regular file.
  EXPECT_FALSE(createFolder(dir.file("f/g")));
}

TEST(Utf8, CountsCharactersAndSurvivesMalformedInput) {
  // Counts characters, not bytes: two one-byte and four two-byte characters give 6.
  EXPECT_EQ(utf8Length("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"), 6u);
  EXPECT_EQ(utf32ToUtf8(utf8ToUtf32("\xF0\x9F\x90\xB6 dog")), "\xF0\x9F\x90\xB6 dog");
  // Truncated and stray continuation bytes become replacement characters.
  EXPECT_EQ(utf8ToUtf32("a\xE2\x82"), (std::u32string{U'a', 0xFFFD, 0xFFFD}));
  EXPECT_EQ(utf8ToUtf32("\x80z"), (std::u32string{0xFFFD, U'z'}));
}
