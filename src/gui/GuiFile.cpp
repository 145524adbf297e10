/*
 * Turns .gui text into declarations in three stages. splitGuiWords cuts words at blanks outside
 * quotes, groupGuiDeclarations collects each top-level brace block into a word list, and
 * interpretGuiDeclaration reads kind, name and key = value triples; BAR declarations also read
 * nested menu blocks recursively. reportError counts every message, so loaders can compare
 * guiErrorCount before and after a step. The value helpers convert entry values, and a stack of
 * folders pushed by GuiFolderScope lets guiResolvePath look for relative paths beside the file
 * being read.
 */
#include "gui/GuiFile.h"

#include <strings.h>

#include <climits>
#include <cstdio>
#include <iostream>

#include "data/StringSplit.h"
#include "platform/Files.h"

namespace {
int g_guiErrors = 0;
}  // namespace

void reportError(const std::string& text) {
  ++g_guiErrors;
  std::cout << " >> BLAD! << : " << text << std::endl;
}

int guiErrorCount() { return g_guiErrors; }

void SimpleEntry::print(const std::string& indent) const {
  std::cout << indent << typeName << " = " << _value << "\n";
}

void SmallObject::print(const std::string& indent) const {
  std::cout << indent << typeName << " " << _name << " {\n";
  for (const auto& t : tokenList) {
    if (t.object)
      t.object->print(indent + "\t");
    else
      t.entry.print(indent + "\t");
  }
  std::cout << indent << "}\n";
}

std::vector<std::string> splitGuiWords(const std::string& text) {
  std::vector<std::string> words;
  std::string cur;
  bool quoted = false;
  // Quote characters are dropped and only toggle whether blanks split, so TITLE = "Open file"
  // yields the words TITLE, = and Open file. Runs of blanks push empty words, which grouping
  // skips.
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == '\n' || c == ' ' || c == '\t')) {
      words.push_back(trimBlanks(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!trimBlanks(cur).empty()) words.push_back(cur);
  return words;
}

std::vector<std::vector<std::string>> groupGuiDeclarations(const std::vector<std::string>& words) {
  std::vector<std::vector<std::string>> out;
  std::vector<std::string> cur;
  int depth = 0;
  for (const auto& w : words) {
    if (trimBlanks(w).empty()) continue;
    // Braces count only as whole words. Example: FONT f { SIZE = 14 } becomes the list FONT f {
    // SIZE = 14. The closing brace at depth 1 ends the list and is not kept, while inner closing
    // braces are kept for readNested.
    if (w == "}" && depth == 1) {
      out.push_back(std::move(cur));
      cur.clear();
      depth = 0;
    } else if (w == "}" && depth > 1) {
      cur.push_back(w);
      --depth;
    } else {
      // A stray "}" outside any braces is kept as a word; it cannot make the
      // depth negative, which would swallow the rest of the file.
      cur.push_back(w);
      if (w == "{") ++depth;
    }
  }
  // Words after the last closing brace, or a block that is never closed, still form a final list.
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

namespace {

// Reads a nested declaration whose keyword and name are known; `i` points
// just past the name. Returns with `i` past its closing brace.
std::shared_ptr<SmallObject> readNested(const std::vector<std::string>& w, size_t& i, const std::string& keyword,
                                         const std::string& name, int level) {
  auto obj = std::make_shared<SmallObject>();
  obj->typeName = keyword;
  obj->_name = name;
  if (i < w.size() && w[i] == "{") ++i;  // the opening brace
  while (i < w.size()) {
    if (w[i] == "}") {
      ++i;
      return obj;
    }
    const std::string& key = w[i];
    if (i + 1 >= w.size()) {
      ++i;
      break;
    }
    if (w[i + 1] == "=") {
      if (i + 2 >= w.size()) {
        i = w.size();
        break;
      }
      GuiToken t;
      t.entry = SimpleEntry{key, w[i + 2]};
      obj->tokenList.push_back(std::move(t));
      i += 3;
    } else {
      std::string nestedName = w[i + 1];
      i += 2;
      GuiToken t;
      // Menus nest only as deep as a person can click; far deeper text is
      // hostile and would only exhaust the stack.
      if (level < 64) t.object = readNested(w, i, key, nestedName, level + 1);
      else {
        reportError("Nieprawidlowy wpis :" + nestedName);
        i = w.size();
        break;
      }
      obj->tokenList.push_back(std::move(t));
    }
  }
  return obj;
}

}  // namespace

bool interpretGuiDeclaration(const std::vector<std::string>& w, GuiDeclaration& out) {
  out = GuiDeclaration{};
  if (w.size() < 2) {
    reportError("Nieprawidlowy wpis :" + (w.empty() ? std::string() : w[0]));
    return false;
  }
  out.kind = upperCase(w[0]);
  out.name = w[1];
  const bool bar = out.kind == "BAR";
  size_t i = 3;  // the third word, normally "{", is dropped
  while (i < w.size()) {
    const std::string& key = w[i];
    if (i + 1 >= w.size()) break;  // a key without "=" and value at the end
    const std::string& second = w[i + 1];
    // In a BAR, a key not followed by "=" opens a nested block. The key is its keyword, the next
    // word is its name, and readNested continues from the word after.
    if (second != "=" && bar) {
      i += 2;
      out.nested.push_back(readNested(w, i, key, second, 1));
      continue;
    }
    // Outside a BAR the triple is still stored after the message, with w[i+2] as the value.
    if (second != "=") reportError("Nieprawidlowy wpis :" + second);
    if (i + 2 >= w.size()) break;
    out.entries.push_back(SimpleEntry{key, w[i + 2]});
    i += 3;
  }
  return true;
}

std::vector<GuiDeclaration> parseGuiText(const std::string& text) {
  std::vector<GuiDeclaration> out;
  for (const auto& words : groupGuiDeclarations(splitGuiWords(text))) {
    GuiDeclaration d;
    if (interpretGuiDeclaration(words, d)) out.push_back(std::move(d));
  }
  return out;
}

int guiInt(const std::string& text) {
  // Example: "  -42px" gives -42 and "abc" gives 0. A long digit run stops growing at INT_MAX, so
  // the negative limit is -INT_MAX.
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool neg = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
  long long v = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    v = v * 10 + (text[i++] - '0');
    if (v > INT_MAX) v = INT_MAX;  // saturate: hostile digits never overflow
  }
  return int(neg ? -v : v);
}

std::vector<int> guiNumbers(const std::string& value) {
  std::vector<int> out;
  for (const auto& piece : splitString(guiText(value), " ")) out.push_back(guiInt(piece));
  return out;
}

int guiNumber(const std::vector<int>& numbers, size_t i) { return i < numbers.size() ? numbers[i] : 0; }

std::string upperCase(std::string s) {
  for (auto& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

bool equalsNoCase(const std::string& a, const std::string& b) {
  // Lengths are compared first, so comparing a.size() bytes covers both strings whole; two empty
  // strings are equal.
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// Only TRUE in any case gives 1; values such as "1" or "yes" give 0.
int guiFlag(const std::string& value) { return upperCase(value) == "TRUE" ? 1 : 0; }

std::string guiText(const std::string& value) {
  std::string out;
  for (char c : value)
    if (c != '"') out += c;
  return out;
}

namespace {
std::vector<std::string>& folderStack() {
  static std::vector<std::string> s;
  return s;
}
bool isAbsolute(const std::string& p) { return !p.empty() && (p[0] == '/' || p[0] == '\\'); }
}  // namespace

// Push and pop pair up with the scope's lifetime, so a scope opened inside another restores the
// outer folder when it ends.
GuiFolderScope::GuiFolderScope(const std::string& folder) { folderStack().push_back(folder); }
GuiFolderScope::~GuiFolderScope() { folderStack().pop_back(); }

std::string guiCurrentFolder() { return folderStack().empty() ? std::string() : folderStack().back(); }

// For a normalized "gui/main.gui" the folder is "gui". With no slash it is ".", and with only a
// leading slash it is "/".
std::string folderOfPath(const std::string& path) {
  std::string p = plat::normalizePath(path);
  size_t slash = p.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return p.substr(0, slash);
}

std::string guiResolvePath(const std::string& path) {
  // Empty and absolute paths, and any path read outside a scope, are returned as given. Example:
  // inside folder data/gui, fonts/a.ttf is tried as data/gui/fonts/a.ttf first, then as
  // fonts/a.ttf from the working directory.
  if (path.empty() || isAbsolute(path) || folderStack().empty()) return path;
  std::string inFolder = plat::normalizePath(folderStack().back() + "/" + path);
  if (plat::fileKind(inFolder) != plat::FileKind::None) return inFolder;
  if (plat::fileKind(path) != plat::FileKind::None) return path;
  return inFolder;  // missing both ways: the message names the file's folder
}
