// File system services. Every path the game names goes through here, so
// content written for a case-insensitive disk still opens and every file we
// write is replaced atomically.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plat {

enum class FileKind { None = 0, File = 1, Folder = 2 };

// Kind of the entry at path (after the case-insensitive fallback).
FileKind fileKind(const std::string& path);
inline bool fileExists(const std::string& path) { return fileKind(path) == FileKind::File; }
inline bool folderExists(const std::string& path) { return fileKind(path) == FileKind::Folder; }

// Creates the folder and any missing parents. True when it exists afterwards.
bool createFolder(const std::string& path);
std::string currentFolder();
bool changeFolder(const std::string& path);

// Collapses "." and "..", doubled slashes and turns "\" into "/".
std::string normalizePath(const std::string& path);

// Returns the path as it lies on disk: the exact path when it exists, else the
// first entry whose every component matches ignoring letter case, else the
// input unchanged.
std::string resolvePath(const std::string& path);

// Whole text files. Text is held as UTF-8. Reading understands UTF-16 with
// either byte-order mark and UTF-8 with a mark; anything else is one byte per
// character (Latin-1). Missing or unreadable file: nullopt.
std::optional<std::string> readTextFile(const std::string& path);
// Writing uses one byte per character when every character is below 256, else
// UTF-16 little-endian with a mark. Atomic: see writeFileAtomic.
bool writeTextFile(const std::string& path, const std::string& utf8);
// Lines of a text file split on '\n' (a final newline adds no line; '\r' is kept).
std::optional<std::vector<std::string>> readLines(const std::string& path);

std::optional<std::string> readBinaryFile(const std::string& path);
// The one way player state reaches the disk. Writes "<path>.tmp" beside the
// target, flushes it, renames it over path and flushes the folder, so a kill,
// a power cut or a full disk leaves either the old file or the new one, never
// half of either. On failure the old file is untouched, the temporary
// removed, and one line in plain words says what could not be saved and why;
// later failures of the same file stay quiet until a write of it succeeds.
bool writeFileAtomic(const std::string& path, const std::string& bytes);
// Where writeFileAtomic's lines go: standard output until the game routes
// them to the player as well.
void setSaveReport(void (*report)(const std::string& line));

// Content that is there but cannot be used as it is (truncated, random
// bytes, empty). Said once per file, naming it and what is wrong; the game
// carries on as well as it can, and a run that met any ends non-zero.
void reportDamagedFile(const std::string& path, const std::string& why);
// True the first time path is marked, for loaders that word the line
// themselves.
bool markDamagedFile(const std::string& path);
std::vector<std::string> damagedFiles();

// Ending of the temporary files writeFileAtomic leaves behind when killed.
inline constexpr const char* kTemporarySuffix = ".tmp";
// Deletes such leftovers in folder and the folders directly below it; the
// number removed.
int removeLeftoverTemporaries(const std::string& folder);

// Names of the entries of a folder ("." and ".." left out), sorted; empty
// when the folder cannot be read.
std::vector<std::string> listFolder(const std::string& path);

// Renames a damaged file to "<path>.damaged" (or "<path>.N.damaged" when
// that is taken) so a player can still recover it; never deletes. The new
// path, or "" when it could not be moved.
std::string setAsideDamaged(const std::string& path);

// Moves a file or folder to a path that does not exist yet (same file
// system). False, with the old entry untouched, when the target exists or
// the move fails.
bool renamePath(const std::string& from, const std::string& to);
// The per-user application-data directory ($HOME unless overridden).
std::string userDataDir();
void setUserDataDir(const std::string& dir);

// UTF-8 helpers, counting in characters (code points) as the widgets do.
std::u32string utf8ToUtf32(const std::string& s);
std::string utf32ToUtf8(const std::u32string& s);
std::string latin1ToUtf8(const std::string& bytes);
size_t utf8Length(const std::string& s);

}  // namespace plat

namespace plat::testing {
// Called by writeFileAtomic between flushing the temporary file and the
// rename, so tests can simulate a crash at the worst moment.
void setBeforeRenameHook(void (*hook)());

// Where an injected failure strikes inside writeFileAtomic.
enum class WriteStep { None, Open, Write, Sync, Rename };
// Makes every later writeFileAtomic fail at step with error code err, as a
// full disk (ENOSPC), a read-only folder (EROFS) or a refused permission
// (EACCES) would; WriteStep::None ends it.
void injectWriteFailure(WriteStep step, int err);
}  // namespace plat::testing
