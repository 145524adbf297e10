// What comes after a screen or a quest step. Screens answer with a command;
// the dispatcher runs the screen or quest step it names.
#pragma once

#include <optional>
#include <string_view>

enum class Command {
  None,  // an overlay closed without a choice
  MainMenu,
  PlayLevel,
  Story,
  DressUp,
  Jigsaw,
  Gallery,
  NewQuest,
  ResumeQuest,
  NextQuestLevel,
  NextStage,
  RestartLevel,
  End,
};

// The word a command is stored as (profiles, story files) and printed as
// on the play feed; "" for None.
const char* commandWord(Command c);
// The command a stored word names, ignoring case; nothing for any other word.
std::optional<Command> parseCommand(std::string_view word);
