/*
 * Reads the language setting and the localized text files, turning each file into a list of lines
 * addressed by 1-based number. Every file read goes through readTxtFile. During start-up it throws
 * FatalContentError for a missing file. Afterwards it reports each missing path once and returns
 * an empty file, so every lookup in it gives TXT_BEYOND. resolveTxtReference splits a bracketed
 * "file|line" reference and rereads the localized file on each call. PromptTexts::setup copies the
 * first three lines of the popup texts into statics.
 */
#include "data/Txt.h"

#include <iostream>
#include <set>

#include "data/DataFile.h"
#include "data/StringSplit.h"
#include "platform/Files.h"

std::string lang = "eng";
std::string PromptTexts::prompt1;
std::string PromptTexts::prompt2;
std::string PromptTexts::prompt3;

namespace {

bool g_startupPhase = true;

// Missing files already reported after start-up; a text widget may resolve
// the same reference every time it is shown.
std::set<std::string>& reportedMissing() {
  static std::set<std::string> paths;
  return paths;
}

TextFile readTxtFile(const std::string& path) {
  auto text = plat::readTextFile(path);
  if (!text) {
    if (g_startupPhase) throw FatalContentError(path);
    // insert(...).second is true only the first time a path is added, so a widget that keeps
    // resolving the same missing file prints the message once.
    if (reportedMissing().insert(path).second) DataFile::errorMsg("Nie znaleziono pliku : " + path);
    return TextFile{};
  }
  return splitTxtLines(*text);
}

}  // namespace

FatalContentError::FatalContentError(const std::string& path)
    : std::runtime_error("Cannot start: the game file \"" + path + "\" is missing or unreadable."),
      _path(path) {}

void loadLang(const std::string& path) {
  auto text = plat::readTextFile(path);
  if (!text) throw FatalContentError(path);
  lang = trimBlanks(*text);
}

void setTxtStartupPhase(bool startup) { g_startupPhase = startup; }
bool txtStartupPhase() { return g_startupPhase; }

std::string localizedTxtPath(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  // A bare file name has no directory; prefixing "/" would make it absolute.
  if (slash == std::string::npos) return lang + "/" + path;
  return path.substr(0, slash) + "/" + lang + "/" + path.substr(slash + 1);
}

TextFile loadTxt(const std::string& path) { return readTxtFile(localizedTxtPath(path)); }

TextFile loadTxtPlain(const std::string& path) { return readTxtFile(path); }

TextFile splitTxtLines(const std::string& text) {
  TextFile file;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      file.txt.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // A trailing newline leaves line empty here, so "a\nb\n" gives two lines while "a\n\nb" keeps
  // its empty middle line.
  if (!line.empty()) file.txt.push_back(line);
  return file;
}

std::string txtLine(const TextFile& file, int n) {
  if (n < 1 || n > file.lines()) return TXT_BEYOND;
  return file.txt[static_cast<size_t>(n - 1)];
}

std::string resolveTxtReference(const std::string& reference) {
  // Drop the brackets: the first and the last character (whole UTF-8
  // characters, though brackets are one byte).
  auto chars = plat::utf8ToUtf32(reference);
  if (chars.size() < 2) return TXT_BEYOND;
  std::string inner = plat::utf32ToUtf8(chars.substr(1, chars.size() - 2));
  auto parts = splitString(inner, "|", "", "");
  if (parts.size() < 2) return TXT_BEYOND;
  long long n = dataToInt(parts[1]);
  // The upper bound keeps the number within int before the cast; "[txt/menu.txt|0]" and
  // "[txt/menu.txt|x]" both give TXT_BEYOND.
  if (n < 1 || n > 1000000000LL) return TXT_BEYOND;
  return txtLine(loadTxt(parts[0]), static_cast<int>(n));
}

void PromptTexts::setup() {
  TextFile popup = loadTxt("txt/popup.txt");
  prompt1 = txtLine(popup, 1);
  prompt2 = txtLine(popup, 2);
  prompt3 = txtLine(popup, 3);
}
