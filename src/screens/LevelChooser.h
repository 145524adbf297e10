// The level editor's file chooser, drawn with the toolkit over the editor:
// the game's level files and the player's own, a page at a time, and a name
// field for saving. Saving always goes to the player's own folder, since the
// game folder may be read-only once installed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/Screen.h"

class Button;
class TextEntry;
class TextLabel;

class LevelChooser : public Screen {
 public:
  enum class Mode { Open, Save };
  struct Entry {
    std::string label;  // the file name without ".lvl"
    std::string path;
  };

  LevelChooser();

  std::string gameFolder = "data/levels";
  std::string userFolder;  // the player's levels folder; made on the first save
  static constexpr int kRows = 10;
  static constexpr size_t kMaxName = 32;

  Mode mode = Mode::Open;
  bool mine = false;  // listing the player's folder
  std::vector<Entry> entries;
  int firstRow = 0;
  int selected = -1;
  std::string chosen;

  void setup() override;
  // The path picked (or, saving, the path the name gives); empty when cancelled.
  std::string choose(Mode m, Screen* below, const std::string& suggestedName);

  bool enter(int arg) override;
  bool finished() const override { return done_; }
  void update() override;
  void draw() override;
  void control() override;
  void leave() override;

  void list(bool playersOwn);
  void pick(int index);
  // "OK": the path of the selection or of the typed name; false when there
  // is nothing usable yet.
  bool confirm();
  std::string name() const;
  void setName(const std::string& n);

 private:
  void showPage();
  bool done_ = false;
  std::vector<std::shared_ptr<Button>> rows_;
  std::shared_ptr<TextEntry> nameField_;
};

// The .lvl files of a folder, numbered names in number order
// ("level-2" before "level-10").
std::vector<LevelChooser::Entry> levelFilesIn(const std::string& folder);
// A file name from what the player typed: letters, digits, '-', '_' and
// spaces kept (spaces become '-'), everything else dropped; empty when
// nothing is left.
std::string levelFileName(const std::string& typed);

LevelChooser& levelChooser();
