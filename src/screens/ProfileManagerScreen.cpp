/*
 * A players' list editor. enter() copies the saved profile pointers into workingList; new and
 * delete change only that copy until goOk() writes it back and makes the chosen entry current, and
 * close() alone drops it. Renaming acts on the Profile objects both lists share, so it reaches the
 * saved list at once. Each frame, update() finds the hovered and selected rows among the kRows
 * shown from firstRow, draw() colours the names, and control() dispatches the buttons.
 * createFirstProfile() stands apart and builds the first player straight into the saved list.
 */
#include "screens/ProfileManagerScreen.h"

#include <algorithm>
#include <iostream>

#include "campaign/Profile.h"
#include "data/Txt.h"
#include "gui/Font.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "gui/Text.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/NameEntry.h"
#include "screens/PlayFeed.h"
#include "screens/PopUp.h"

namespace {

constexpr float kPanelX = 290, kPanelY = 140;
constexpr int kNameCentreX = 490;

// Matches by ID, not by object.
bool sameId(const Profile& a, const Profile& b) { return a.getMyID() == b.getMyID(); }

void showButton(Gui* gui, const char* id, bool shown) {
  if (!gui) return;
  if (auto item = gui->getItem(id)) item->setState(shown ? 1 : 0, shown ? 1 : 0);
}

}  // namespace

ProfileManagerScreen& profileManagerScreen() {
  static ProfileManagerScreen s;
  return s;
}

ProfileManagerScreen::ProfileManagerScreen() { id = "PROFILE-MANAGER"; }

void ProfileManagerScreen::setup() {
  panel = loadImageSafe("gfx/gui/profileManager/panel.png");
  // Only a message: loadGui is still called on the missing path.
  if (!plat::fileExists("gfx/gui/profileManager/profileManager.gui"))
    std::cout << "No file : gfx/gui/profileManager/profileManager.gui" << std::endl;
  gui = loadGui("gfx/gui/profileManager/profileManager.gui");
  font = FontCache::get("gfx/fonts/Bookman.ttf", 20);
  nameTakenText = txtLine(loadTxt("txt/popup.txt"), 4);
}

std::string ProfileManagerScreen::refuseName(const std::string& name, const Profile* self) const {
  const std::string id = profileIdOf(name);
  // The profile being renamed is skipped by pointer, so keeping its own ID is not refused; null
  // entries are skipped too.
  auto taken = [&](const std::vector<std::shared_ptr<Profile>>& list) {
    return std::any_of(list.begin(), list.end(),
                       [&](const std::shared_ptr<Profile>& p) { return p && p.get() != self && p->getMyID() == id; });
  };
  // The saved list counts too: a player deleted in this visit is only gone
  // once OK is pressed, and a new one under the same ID would overwrite it.
  return taken(workingList) || taken(profileList().profiles) ? nameTakenText : std::string();
}

void ProfileManagerScreen::createFirstProfile(Screen* menu) {
  std::string name;
  // A game without a player cannot go on, so a cancelled prompt asks again.
  do {
    name = nameEntry().ask(menu, "", PromptTexts::prompt1, true,
                           [this](const std::string& n) { return refuseName(n, nullptr); });
  } while (name == kNameCancelled || name.empty());
  auto p = std::make_shared<Profile>();
  p->name = name;
  ProfileList& list = profileList();
  list.profiles.push_back(p);
  setCurrentProfile(p);
  // The new player is saved as current straight away, with no working copy involved.
  list.save();
}

void ProfileManagerScreen::findCurrentEntry() {
  currentEntry = nullptr;
  if (Profile* cur = currentProfile())
    for (auto& p : workingList)
      if (sameId(*p, *cur)) currentEntry = p;
  // Stays null only when the working list is empty.
  if (!currentEntry && !workingList.empty()) currentEntry = workingList.front();
}

bool ProfileManagerScreen::enter(int) {
  // Copies pointers only: the profiles themselves are shared with the saved list.
  workingList = profileList().profiles;
  findCurrentEntry();
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0.5f;
  firstRow = 0;
  selected = currentEntry;
  hovered = nullptr;
  profileList().save();
  plat::input().flushMouse();
  plat::input().flushKeys();
  return true;
}

void ProfileManagerScreen::leave() {
  workingList.clear();
  // Drops the screen's hold on the profiles once the visit ends.
  currentEntry = selected = hovered = nullptr;
  profileList().save();
}

std::shared_ptr<Profile> ProfileManagerScreen::rowProfile(int r) const {
  const int k = firstRow + r;
  // Null outside the visible rows or past the list's end: with 12 profiles and firstRow 3, row 9
  // gives k 12, which is past the end.
  return r >= 0 && r < kRows && k >= 0 && k < int(workingList.size()) ? workingList[size_t(k)] : nullptr;
}

void ProfileManagerScreen::updateRows() {
  Mouse& m = mouse();
  hovered = nullptr;
  for (int r = 0; r < kRows; ++r) {
    auto p = rowProfile(r);
    // Row r spans kFirstRowY + 24r for 24 px, so row 2 covers 239 to 263.
    if (p && m.inRect(int(kRowX), int(kFirstRowY + kRowH * r), int(kRowW), int(kRowH))) hovered = p;
  }
  // Selection changes only while the screen is not fading out.
  if (hovered && m.leftPressed && dAlpha == 1) selected = hovered;
  showButton(gui.get(), "RENAME", selected != nullptr);
  // DELETE shows only while more than one profile remains.
  showButton(gui.get(), "DELETE", selected != nullptr && workingList.size() != 1);
}

void ProfileManagerScreen::update() {
  standardUpdate(0);
  updateRows();
  updateGui();
  updateFade();
  updateAlpha();
}

void ProfileManagerScreen::rowColour(const std::shared_ptr<Profile>& p, int& r, int& g, int& b) const {
  const bool isSelected = p == selected, isHovered = p == hovered;
  auto set = [&](int rr, int gg, int bb) { r = rr, g = gg, b = bb; };
  // Current wins over hovered, and hovered over selected. A hovered, selected row that is not
  // current is red.
  if (p == currentEntry) {
    isSelected ? set(200, 200, 0) : set(255, 255, 0);
  } else if (isHovered) {
    isSelected ? set(255, 0, 0) : set(200, 200, 200);
  } else if (isSelected) {
    set(0, 255, 0);
  } else {
    set(247, 222, 113);
  }
}

void ProfileManagerScreen::draw() {
  drawFade();
  auto& g = plat::gfx();
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setColour(255, 255, 255);
  g.setAlpha(alpha);
  g.drawImage(panel, kPanelX, kPanelY);
  drawGui();
  g.setFont(font);
  g.setAlpha(alpha);
  for (int r = 0; r < kRows; ++r) {
    auto p = rowProfile(r);
    // Rows fill from the top, so the first empty row ends the list.
    if (!p) break;
    Colour c;
    rowColour(p, c.r, c.g, c.b);
    // kNameCentreX is kRowX + kRowW / 2 (360 + 130), centring each name in its row.
    drawOutlinedText(p->name, kNameCentreX, int(kFirstRowY + kRowH * r), Colour{0, 0, 0}, c, "CENTER");
  }
  g.setColour(255, 255, 255);
}

void ProfileManagerScreen::control() {
  // Once closing, no input is taken.
  if (dAlpha == 0) return;
  const bool ready = alpha >= 1;
  playfeed::summaryFrame("profiles", gui.get(), ready, {"NEW", "RENAME", "DELETE", "OK", "CANCEL", "UP", "DOWN"});
  // Escape leaves like CANCEL: the working copy is dropped.
  if (plat::input().keyHit(plat::KEY_ESCAPE)) return close();
  if (!gui) return;
  if (gui->clickedItem("NEW")) goNew();
  if (gui->clickedItem("RENAME")) goRename();
  if (gui->clickedItem("DELETE")) goDelete();
  if (gui->clickedItem("OK")) goOk();
  if (gui->clickedItem("CANCEL")) close();
  if (gui->clickedItem("UP")) scrollUp();
  if (gui->clickedItem("DOWN")) scrollDown();
}

void ProfileManagerScreen::goNew() {
  const std::string name = nameEntry().ask(this, "", PromptTexts::prompt1, false,
                                           [this](const std::string& n) { return refuseName(n, nullptr); });
  if (name != kNameCancelled && !name.empty()) {
    auto p = std::make_shared<Profile>();
    p->name = name;
    p->url = p->folder() + "profile.dat";
    // The new profile is written at once, so its file exists even if the list is then cancelled.
    p->save();
    workingList.push_back(p);
    findCurrentEntry();
    selected = p;
    // The new name is shown, even at the end of a long list.
    const int k = int(workingList.size()) - 1;
    // Scrolls the new entry into view. With firstRow 0 and a 12th profile, k is 11, which is at
    // least 11, so firstRow becomes 1 and rows 1 to 11 show.
    if (k >= firstRow + kRows) firstRow = k - kRows + 1;
  }
  profileList().save();
}

void ProfileManagerScreen::goRename() {
  if (!selected) return;
  const std::shared_ptr<Profile> p = selected;
  const std::string name = nameEntry().ask(this, p->name, PromptTexts::prompt1, true,
                                           [this, p](const std::string& n) { return refuseName(n, p.get()); });
  // A cancel, an empty name or the unchanged name does nothing.
  if (name == kNameCancelled || name.empty() || name == p->name) return;
  renameProfile(*p, name);
  profileList().save();
}

void ProfileManagerScreen::goDelete() {
  // A no from the confirmation leaves the list untouched.
  if (!selected || !askYesNo(PromptTexts::prompt3, this)) return;
  // Removes by pointer identity, so only the selected entry goes.
  workingList.erase(std::remove(workingList.begin(), workingList.end(), selected), workingList.end());
  // The current player's ID is now gone from the list, so the search falls back to the first
  // entry.
  if (selected == currentEntry) findCurrentEntry();
  selected = nullptr;
  // Keeps firstRow within the shorter list: 12 profiles at firstRow 1 become 11 after a delete,
  // and firstRow clamps to 0.
  firstRow = std::clamp(firstRow, 0, std::max(0, int(workingList.size()) - kRows));
}

void ProfileManagerScreen::goOk() {
  ProfileList& list = profileList();
  // The player being left is saved before another takes the place: the
  // list's save writes only the current one.
  if (Profile* cur = currentProfile()) cur->save();
  list.profiles = workingList;
  // An explicit selection becomes the new current player; without one, the current entry stays.
  if (selected) currentEntry = selected;
  if (!currentEntry && !workingList.empty()) findCurrentEntry();
  setCurrentProfile(currentEntry);
  list.save();
  close();
}

void ProfileManagerScreen::close() {
  dAlpha = 0;
  dFade = 0;
}

void ProfileManagerScreen::scrollUp() { firstRow = std::max(0, firstRow - 1); }

void ProfileManagerScreen::scrollDown() {
  // Scrolls only while a row remains below the last shown: 12 profiles allow firstRow 1, and then
  // 12 >= 13 fails.
  if (int(workingList.size()) >= firstRow + kRows + 1) ++firstRow;
}
