/*
 * Maps each Command to the word it is stored as and back through one table, so both directions
 * always agree.
 */
#include "screens/Command.h"

#include <cctype>

namespace {

struct Word {
  Command command;
  const char* word;
};

// None has no entry, so commandWord gives "" for it and parseCommand never returns it.
constexpr Word kWords[] = {
    {Command::MainMenu, "MAIN-MENU"},
    {Command::PlayLevel, "MAIN-GAME"},
    {Command::Story, "STORY"},
    {Command::DressUp, "UBIERANIE"},
    {Command::Jigsaw, "PUZZLE"},
    {Command::Gallery, "GALERIA"},
    {Command::NewQuest, "NEW-QUEST"},
    {Command::ResumeQuest, "RESUME-QUEST"},
    {Command::NextQuestLevel, "GET-NEXT-QUEST-LEVEL"},
    {Command::NextStage, "GET-NEXT-STAGE"},
    {Command::RestartLevel, "RESTART-LEVEL"},
    {Command::End, "END"},
};

// Lengths are compared first, then each character; the unsigned char cast keeps toupper defined
// for bytes above 127, and "main-menu" matches "MAIN-MENU".
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

const char* commandWord(Command c) {
  for (const Word& w : kWords)
    if (w.command == c) return w.word;
  return "";
}

std::optional<Command> parseCommand(std::string_view word) {
  for (const Word& w : kWords)
    if (sameIgnoringCase(word, w.word)) return w.command;
  return std::nullopt;
}
