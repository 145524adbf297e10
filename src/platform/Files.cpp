/*
 * Gives the game one place for file system work: paths are first tried exactly and, failing that,
 * matched component by component ignoring letter case; text is decoded from UTF-16, marked UTF-8
 * or Latin-1 into UTF-8 and written back as Latin-1 or UTF-16LE. Every save goes through
 * writeFileAtomic, which writes a temporary beside the target, syncs it, renames it over the
 * target and syncs the folder. The module-wide state is the failed-save set, the damaged-file
 * list, the report callback and the test hooks, all held in the anonymous namespace. A failed save
 * is reported only until the same resolved target saves again.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <iostream>
#include <set>
#include <strings.h>

namespace plat {

namespace {

// Set only by setUserDataDir; when it is empty and HOME is unset or empty, userDataDir answers
// ".".
std::string g_userDir;  // empty = $HOME
// Test hooks: g_failAt stays at None unless injectWriteFailure sets it, and g_failErrno is the
// errno a matching step reports.
void (*g_beforeRename)() = nullptr;
testing::WriteStep g_failAt = testing::WriteStep::None;
int g_failErrno = 0;
// Files whose last write failed and was reported: a game that saves every
// few seconds onto a full disk says so once, not every time.
std::set<std::string> g_failingWrites;
// Normalized paths in the order they were first marked; markDamagedFile keeps them unique by
// linear search.
std::vector<std::string> g_damaged;
void printLine(const std::string& line) { std::cout << line << std::endl; }
// Receives writeFileAtomic's failure lines; setSaveReport falls back to printLine when given null.
void (*g_saveReport)(const std::string&) = printLine;

// The reason a write failed, as a player would put it.
std::string plainReason(int err) {
  // Only the common write errors get plain wording; any other code falls through to the library's
  // own text.
  switch (err) {
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "the disk quota is used up";
    case EROFS:
      return "the folder is on a read-only disk";
    case EACCES:
    case EPERM:
      return "permission to write there was refused";
    case ENOTDIR:
      return "a file stands where a folder should be";
    case EISDIR:
      return "a folder stands where the file should be";
    case ENOENT:
      return "its folder does not exist";
    case EIO:
      return "the disk reported an error";
    default:
      return std::strerror(err);
  }
}

// True, with errno set, when a test asked this step to fail.
bool injected(testing::WriteStep step) {
  // An injection is not used up: every later check of the same step fails until WriteStep::None is
  // set again. Setting errno lets the caller's usual "err = errno" pick up the injected code.
  if (g_failAt != step) return false;
  errno = g_failErrno;
  return true;
}

// Both separators split, and empty pieces are kept, e.g. "/a//b" gives "", "a", "", "b". An empty
// path yields one empty piece.
std::vector<std::string> splitComponents(const std::string& path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '/' || c == '\\') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  return parts;
}

// stat follows symbolic links, and anything that is not a directory counts as File. On failure
// kind is left as it was.
bool statKind(const std::string& path, FileKind& kind) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  kind = S_ISDIR(st.st_mode) ? FileKind::Folder : FileKind::File;
  return true;
}

// Finds an entry of dir whose name equals name ignoring ASCII case.
bool findCaseless(const std::string& dir, const std::string& name, std::string& found) {
  // Returns the first match in readdir order, which is unsorted, so with both "Data" and "DATA"
  // present the pick depends on the folder.
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  bool ok = false;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      ok = true;
      break;
    }
  }
  ::closedir(d);
  return ok;
}

// Example: U+00E9 gives 0xC3 (0xC0 | 0xE9 >> 6) and then 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// A trailing odd byte is dropped. A high unit followed by a low unit is combined, e.g. D83D DE00
// gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. Any other unit, an unpaired surrogate included,
// is kept as a code point of its own.
std::string decodeUtf16(const std::string& bytes, size_t start, bool littleEndian) {
  std::u32string cps;
  for (size_t i = start; i + 1 < bytes.size(); i += 2) {
    auto lo = uint8_t(bytes[i]), hi = uint8_t(bytes[i + 1]);
    char32_t unit = littleEndian ? (char32_t(hi) << 8 | lo) : (char32_t(lo) << 8 | hi);
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
      auto lo2 = uint8_t(bytes[i + 2]), hi2 = uint8_t(bytes[i + 3]);
      char32_t unit2 = littleEndian ? (char32_t(hi2) << 8 | lo2) : (char32_t(lo2) << 8 | hi2);
      if (unit2 >= 0xDC00 && unit2 < 0xE000) {
        cps += char32_t(0x10000 + ((unit - 0xD800) << 10) + (unit2 - 0xDC00));
        i += 2;
        continue;
      }
    }
    cps += unit;
  }
  return utf32ToUtf8(cps);
}

}  // namespace

// The second stat runs only when resolvePath found a different spelling; with no match it returns
// the input unchanged.
FileKind fileKind(const std::string& path) {
  FileKind k = FileKind::None;
  if (path.empty()) return k;
  if (statKind(path, k)) return k;
  std::string resolved = resolvePath(path);
  if (resolved != path) statKind(resolved, k);
  return k;
}

// Prefixes are built one component at a time, so "/a/b" checks "", "/a" and "/a/b". Empty, "." and
// ".." pieces are carried in the prefix but never created.
bool createFolder(const std::string& path) {
  std::string norm = normalizePath(path);
  if (norm.empty()) return false;
  std::string cur;
  auto parts = splitComponents(norm);
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) cur += '/';
    cur += parts[i];
    if (parts[i].empty() || parts[i] == "." || parts[i] == "..") continue;
    FileKind k;
    if (statKind(cur, k)) {
      // A file standing where a folder is needed ends the walk with false.
      if (k != FileKind::Folder) return false;
      continue;
    }
    // EEXIST is accepted because the folder may have appeared between the stat and the mkdir.
    if (::mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  // Success is judged by what exists afterwards, not by whether each mkdir call succeeded.
  return folderExists(norm);
}

// Only the source gets the case-insensitive lookup. The target is compared by exact spelling, so a
// target differing only in case from an existing entry is not refused here.
bool renamePath(const std::string& from, const std::string& to) {
  const std::string source = resolvePath(from);
  const std::string target = normalizePath(to);
  FileKind k;
  if (target.empty() || statKind(target, k)) return false;
  if (::rename(source.c_str(), target.c_str()) != 0) {
    std::cout << "Could not move " << from << " to " << to << " (" << std::strerror(errno) << ")" << std::endl;
    return false;
  }
  return true;
}

std::string currentFolder() {
  char buf[4096];
  // getcwd fails when the path does not fit in 4096 bytes or the folder has been removed; "." is
  // then returned.
  if (::getcwd(buf, sizeof buf)) return buf;
  return ".";
}

bool changeFolder(const std::string& path) { return ::chdir(resolvePath(path).c_str()) == 0; }

// Example: "a/../../b" pops "a", keeps the second ".." because nothing is left to pop in a
// relative path, and gives "../b". "/../x" gives "/x", and "./" gives ".".
std::string normalizePath(const std::string& path) {
  if (path.empty()) return path;
  bool absolute = path[0] == '/' || path[0] == '\\';
  std::vector<std::string> out;
  for (auto& part : splitComponents(path)) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!out.empty() && out.back() != "..") {
        out.pop_back();
      } else if (!absolute) {
        out.push_back(part);
      }
      continue;
    }
    out.push_back(part);
  }
  if (out.empty()) return absolute ? std::string("/") : std::string(".");
  std::string r;
  if (absolute) r += '/';
  for (size_t i = 0; i < out.size(); ++i) {
    if (i) r += '/';
    r += out[i];
  }
  return r;
}

// Example: "Data/Maps/one.txt" on a disk holding "data/maps/One.txt" fails the first stat. Each
// component is then tried exactly and, failing that, found caselessly in the prefix built so far,
// giving "data/maps/One.txt".
std::string resolvePath(const std::string& path) {
  if (path.empty()) return path;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return path;
  auto parts = splitComponents(path);
  std::string cur;
  bool absolute = path[0] == '/' || path[0] == '\\';
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    std::string next;
    if (part.empty() || part == "." || part == "..") {
      // An absolute path's leading empty piece leaves cur empty; the "/" is added when the next
      // piece is joined.
      next = (i == 0 && absolute) ? "" : part;
    } else {
      std::string candidate = cur.empty() ? (absolute && i > 0 ? "/" + part : part) : cur + "/" + part;
      if (::stat(candidate.c_str(), &st) == 0) {
        cur = candidate;
        continue;
      }
      std::string found;
      std::string dir = cur.empty() ? (absolute ? "/" : ".") : cur;
      // One component with no match in any case gives up on the whole path and returns the input
      // unchanged.
      if (!findCaseless(dir, part, found)) return path;
      next = found;
    }
    if (i == 0) {
      cur = next;
    } else if (cur.empty() && absolute) {
      cur = "/" + next;
    } else {
      cur += "/" + next;
    }
  }
  return cur;
}

// Opening a folder can succeed, so fstat rejects it. A read error returns nullopt rather than a
// partial buffer.
std::optional<std::string> readBinaryFile(const std::string& path) {
  std::string real = resolvePath(path);
  FILE* f = std::fopen(real.c_str(), "rb");
  if (!f) return std::nullopt;
  struct stat st {};
  if (::fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    return std::nullopt;
  }
  std::string data;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
  bool err = std::ferror(f);
  std::fclose(f);
  if (err) return std::nullopt;
  return data;
}

// The byte-order marks are checked before falling back to Latin-1. An unmarked UTF-8 "é" (C3 A9)
// is therefore read as the two characters "Ã©".
std::optional<std::string> readTextFile(const std::string& path) {
  auto bytes = readBinaryFile(path);
  if (!bytes) return std::nullopt;
  const std::string& b = *bytes;
  if (b.size() >= 2 && uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xFE) return decodeUtf16(b, 2, true);
  if (b.size() >= 2 && uint8_t(b[0]) == 0xFE && uint8_t(b[1]) == 0xFF) return decodeUtf16(b, 2, false);
  if (b.size() >= 3 && uint8_t(b[0]) == 0xEF && uint8_t(b[1]) == 0xBB && uint8_t(b[2]) == 0xBF) {
    // Re-encode through code points so malformed sequences cannot leak through.
    return utf32ToUtf8(utf8ToUtf32(b.substr(3)));
  }
  return latin1ToUtf8(b);
}

// Example: "café" is written as 4 bytes with 0xE9 and no mark, while any text holding "€" (U+20AC)
// becomes FF FE followed by AC 20 and the other characters.
bool writeTextFile(const std::string& path, const std::string& utf8) {
  std::u32string cps = utf8ToUtf32(utf8);
  bool narrow = true;
  for (char32_t c : cps) {
    if (c > 255) {
      narrow = false;
      break;
    }
  }
  std::string bytes;
  if (narrow) {
    bytes.reserve(cps.size());
    for (char32_t c : cps) bytes += char(c);
  } else {
    bytes = "\xFF\xFE";
    auto put = [&](char32_t unit) {
      bytes += char(unit & 0xFF);
      bytes += char((unit >> 8) & 0xFF);
    };
    for (char32_t c : cps) {
      // Example: U+1F600 gives v = 0xF600, then units D800 + 0x3D = D83D and DC00 + 0x200 = DE00.
      if (c >= 0x10000) {
        char32_t v = c - 0x10000;
        put(0xD800 + (v >> 10));
        put(0xDC00 + (v & 0x3FF));
      } else {
        put(c);
      }
    }
  }
  return writeFileAtomic(path, bytes);
}

// "a\n\nb" gives "a", "", "b", and "a\n" gives just "a". An empty file gives no lines at all
// rather than one empty line.
std::optional<std::vector<std::string>> readLines(const std::string& path) {
  auto text = readTextFile(path);
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text->size()) {
    size_t nl = text->find('\n', start);
    if (nl == std::string::npos) {
      lines.push_back(text->substr(start));
      break;
    }
    lines.push_back(text->substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

bool writeFileAtomic(const std::string& path, const std::string& bytes) {
  using testing::WriteStep;
  // Write beside the target so the rename stays on one file system.
  const std::string target = resolvePath(path);
  const std::string tmp = target + kTemporarySuffix;
  const auto slash = target.find_last_of('/');
  // "saves/x.sav" gives "saves", "/x.sav" gives "/" and "x.sav" gives ".".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  int err = 0;
  // O_NOFOLLOW makes the open fail when the temporary name is a symbolic link instead of writing
  // through it. O_TRUNC empties a leftover temporary from a killed earlier write.
  const int fd = injected(WriteStep::Open) ? -1 : ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) err = errno;
  // A write may take fewer bytes than asked, so the loop continues from the offset done, and EINTR
  // simply retries. Empty bytes skip the loop and still produce an empty file.
  for (size_t done = 0; !err && done < bytes.size();) {
    const ssize_t n = injected(WriteStep::Write) ? -1 : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR) err = errno;
    if (n > 0) done += size_t(n);
  }
  // Each step runs only while err is still 0, so err always holds the first failure's code.
  if (!err && (injected(WriteStep::Sync) || ::fsync(fd) != 0)) err = errno;
  if (fd >= 0 && ::close(fd) != 0 && !err) err = errno;
  if (!err && g_beforeRename) g_beforeRename();
  if (!err && (injected(WriteStep::Rename) || ::rename(tmp.c_str(), target.c_str()) != 0)) err = errno;
  if (err) {
    // Only a successful open created a temporary, so only then is there one to remove.
    if (fd >= 0) ::unlink(tmp.c_str());
    // The key is the resolved target, so spellings that differ only in case and resolve to one
    // file share a single report.
    if (g_failingWrites.insert(target).second)
      g_saveReport("Could not save " + path + ": " + plainReason(err) + ". Any copy saved before is kept; the game goes on.");
    return false;
  }
  // The rename is only lasting once the folder's own entry reaches the disk.
  if (const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  // erase returns 1 only when a failure had been reported, so recovery is announced once, on
  // standard output rather than through the report callback.
  if (g_failingWrites.erase(target)) std::cout << "Saved " << path << " again." << std::endl;
  return true;
}

// Normalizing makes "./x" and "x" one key, but differing letter case still counts as two files.
bool markDamagedFile(const std::string& path) {
  const std::string key = normalizePath(path);
  if (std::find(g_damaged.begin(), g_damaged.end(), key) != g_damaged.end()) return false;
  g_damaged.push_back(key);
  return true;
}

void reportDamagedFile(const std::string& path, const std::string& why) {
  if (markDamagedFile(path)) std::cout << "Damaged file " << path << ": " << why << std::endl;
}

// Returns a copy of the list.
std::vector<std::string> damagedFiles() { return g_damaged; }

void setSaveReport(void (*report)(const std::string& line)) { g_saveReport = report ? report : printLine; }

std::vector<std::string> listFolder(const std::string& path) {
  std::vector<std::string> names;
  DIR* d = ::opendir(resolvePath(path).c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(d);
  // The sort compares bytes, so "B" comes before "a".
  std::sort(names.begin(), names.end());
  return names;
}

// The recursive lambda passes descend = false to itself, so only the folders directly below are
// swept. Only files whose unlink succeeds are counted, and a file named exactly ".tmp" is kept
// because the name must be longer than the suffix.
int removeLeftoverTemporaries(const std::string& folder) {
  const std::string suffix = kTemporarySuffix;
  int removed = 0;
  auto sweep = [&](const std::string& dir, bool descend, auto& self) -> void {
    for (const std::string& name : listFolder(dir)) {
      const std::string full = dir + "/" + name;
      const FileKind kind = fileKind(full);
      if (kind == FileKind::Folder && descend) {
        self(full, false, self);
      } else if (kind == FileKind::File && name.size() > suffix.size() &&
                 name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                 ::unlink(full.c_str()) == 0) {
        ++removed;
      }
    }
  };
  sweep(folder, true, sweep);
  return removed;
}

std::string setAsideDamaged(const std::string& path) {
  const std::string source = resolvePath(path);
  for (int k = 1; k < 1000; ++k) {
    // The tries run "x.damaged", "x.2.damaged" and so on up to "x.999.damaged". When all are
    // taken, "" is returned without a message.
    const std::string to = source + (k == 1 ? "" : "." + std::to_string(k)) + ".damaged";
    FileKind kind;
    if (statKind(to, kind)) continue;
    if (::rename(source.c_str(), to.c_str()) == 0) return to;
    std::cout << "Could not set aside " << path << ": " << plainReason(errno) << std::endl;
    return "";
  }
  return "";
}

std::string userDataDir() {
  if (!g_userDir.empty()) return g_userDir;
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  return ".";
}

void setUserDataDir(const std::string& dir) { g_userDir = dir; }

// A byte that cannot start a sequence, or a sequence cut short, yields U+FFFD and decoding resumes
// at the next byte. Example: C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
std::u32string utf8ToUtf32(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    auto c = uint8_t(s[i]);
    int extra = 0;
    char32_t cp;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out += char32_t(0xFFFD);
      ++i;
      continue;
    }
    bool bad = false;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size() || (uint8_t(s[i + k]) & 0xC0) != 0x80) {
        bad = true;
        break;
      }
      cp = (cp << 6) | (uint8_t(s[i + k]) & 0x3F);
    }
    if (bad) {
      out += char32_t(0xFFFD);
      ++i;
      continue;
    }
    out += cp;
    i += size_t(extra) + 1;
  }
  return out;
}

std::string utf32ToUtf8(const std::u32string& s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) appendUtf8(out, c);
  return out;
}

std::string latin1ToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) appendUtf8(out, char32_t(uint8_t(c)));
  return out;
}

// Counts every byte that is not a continuation byte, so "é" (two bytes) counts as 1.
size_t utf8Length(const std::string& s) {
  size_t n = 0;
  for (char c : s) {
    if ((uint8_t(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace plat

namespace plat::testing {
void setBeforeRenameHook(void (*hook)()) { g_beforeRename = hook; }
// The failure stays in force for every later writeFileAtomic until this is called with
// WriteStep::None.
void injectWriteFailure(WriteStep step, int err) {
  g_failAt = step;
  g_failErrno = err;
}
}  // namespace plat::testing
