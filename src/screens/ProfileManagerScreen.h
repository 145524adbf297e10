// The players' list over the main menu: new, rename, delete and choose,
// eleven names at a time. It edits a working copy of the list that takes
// effect on OK; CANCEL or Escape drops it. Renaming is the exception: it
// moves the player's folder at once, so it stands whichever way the list
// is closed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/Screen.h"
#include "platform/Font.h"
#include "platform/Image.h"

class Profile;

class ProfileManagerScreen : public Screen {
 public:
  static constexpr int kRows = 11;
  static constexpr float kRowX = 360, kRowW = 260, kRowH = 24, kFirstRowY = 191;

  ProfileManagerScreen();

  plat::ImagePtr panel;
  plat::FontPtr font;
  std::vector<std::shared_ptr<Profile>> workingList;
  // The working list's entry for the current profile.
  std::shared_ptr<Profile> currentEntry;
  std::shared_ptr<Profile> selected;
  std::shared_ptr<Profile> hovered;
  int firstRow = 0;
  std::string nameTakenText;

  void setup() override;
  // With no player yet: asks a name over `menu` until one is given (the
  // prompt has no cancel, and Escape only asks again), then makes it the
  // only and current player.
  void createFirstProfile(Screen* menu);

  bool enter(int arg) override;
  bool finished() const override { return alpha == 0 && dAlpha == 0; }
  void leave() override;
  void update() override;
  void draw() override;
  void control() override;

  void goNew();
  void goRename();
  void goDelete();
  void goOk();
  void close();
  void scrollUp();
  void scrollDown();
  // The current profile's entry in the working list (the last one with its
  // ID), or the first entry when it has gone.
  void findCurrentEntry();
  // The message that refuses `name` because another player's folder has its
  // ID (letter case does not count); empty when the name is free. `self` is
  // the player being renamed.
  std::string refuseName(const std::string& name, const Profile* self) const;
  // Row r's profile, or none below the list's end.
  std::shared_ptr<Profile> rowProfile(int r) const;
  // The text colour of a row's name.
  void rowColour(const std::shared_ptr<Profile>& p, int& r, int& g, int& b) const;

 private:
  void updateRows();
};

ProfileManagerScreen& profileManagerScreen();
