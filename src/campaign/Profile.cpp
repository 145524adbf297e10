/*
 * Keeps each player's quest progress and writes it as profile.dat, plus level and jigsaw files, in
 * a folder named from the player's name. The progress covers level, stage, score, mode, met dogs,
 * seen tips, power-up charges, active jigsaw pieces and any level in progress. A list file names
 * every player and the current one. setCurrentProfile is where the current profile changes, and it
 * keeps that list and the pending tutorial tips in step. Play and quest screens are reached only
 * through callback holders, and each callback is checked before it is called. Loading clamps
 * numbers and drops unknown ids, so a damaged file still yields a playable profile; the dog and
 * tip catalogues must be set up first, as loadProfilesAtStart does.
 */
#include "campaign/Profile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "core/PlayerNotices.h"
#include "core/StartState.h"
#include "board/Level.h"
#include "data/DataFile.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "campaign/Dogs.h"
#include "campaign/LevelManager.h"
#include "campaign/PuzzleLevel.h"
#include "campaign/Tutorial.h"
#include "campaign/TutorialTips.h"

namespace {

// Largest list a profile may claim; anything above is a damaged file.
constexpr int kMaxListed = 10000;
constexpr int kMaxStage = 10000;
constexpr int kMaxScore = 2000000000;
constexpr int kMaxCharge = 1000000;

// Messages go to standard output, prefixed with the file they concern.
void say(const std::string& path, const std::string& what) {
  std::cout << "Profile " << path << ": " << what << std::endl;
}

// A number of the file as an int in [lo, hi]; anything outside (huge, NaN,
// not a number at all) is reported and replaced by fallback.
int readClamped(const DataFile& f, const std::string& key, int lo, int hi, int fallback, const std::string& path) {
  const double v = f.getFloat(key);
  // The top value is accepted up to its fraction: with hi 6, 6.5 reads as 6 and 7 falls back. NaN
  // and infinities fail isfinite.
  if (std::isfinite(v) && v >= lo && v < double(hi) + 1) return int(v);
  say(path, key + " = " + f.getString(key) + " is out of range, using " + std::to_string(fallback));
  return fallback;
}

// The folder part of a path, with its final slash ("" for a bare name).
std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // "a/b/profile.dat" gives "a/b/".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Upper-cases byte by byte, so ids, modes and screen names compare without regard to case.
std::string upperAscii(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

char32_t upperChar(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // Latin-1 letters, as typed on most European keyboards.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  // 0xF7, the division sign, has no capital and is excluded above. ÿ at 0xFF upper-cases to
  // U+0178, which lies outside Latin-1.
  if (c == 0xFF) return 0x178;
  return c;
}

template <class T>
bool contains(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& x) {
  // Membership is by pointer identity, not by content.
  return std::find(list.begin(), list.end(), x) != list.end();
}

// The entry of list whose key field is n, appended when missing.
template <class T>
T& findOrAppend(std::vector<std::shared_ptr<T>>& list, int T::*key, int n) {
  // A new entry has default fields with only its key set. The returned reference is to the heap
  // object, so it stays valid when the vector later grows.
  for (auto& e : list)
    if ((*e).*key == n) return *e;
  auto e = std::make_shared<T>();
  (*e).*key = n;
  list.push_back(e);
  return *e;
}

std::shared_ptr<Profile>& currentSlot() {
  // The one holder of the current profile; in this file only setCurrentProfile assigns it.
  static std::shared_ptr<Profile> p;
  return p;
}

}  // namespace

// The dispatcher asks for the current profile before any player exists only
// when something went wrong (a damaged list); a fresh profile keeps the game
// going instead of dereferencing nothing.
Profile& requireProfile() {
  // setCurrentProfile also adds the fresh profile to the profile list, so a later list save writes
  // it out like any other player.
  if (!currentProfile()) {
    std::cout << "No current profile: starting one for \"Player\"" << std::endl;
    auto p = std::make_shared<Profile>();
    p->name = "Player";
    setCurrentProfile(p);
  }
  return *currentProfile();
}

// ---------------------------------------------------------------------------

ProfileLevelData& StageData::getLevelData(int n) { return findOrAppend(levels, &ProfileLevelData::levelNumber, n); }

// The power-ups are numbered 1 to 6 from construction, so a profile that is never loaded still has
// valid slots.
Profile::Profile() { newQuestPowerUps(); }

std::string Profile::getMyID() const {
  std::string id;
  // Each character, upper-cased, becomes its code point in decimal followed by "-", so "Ab" gives
  // "65-66-". Names that differ only in case, such as "anna" and "Anna", share one id and one
  // folder.
  for (char32_t c : plat::utf8ToUtf32(name)) id += std::to_string(uint32_t(upperChar(c))) + "-";
  return id;
}

std::string Profile::folder() const { return userDir + "/Profiles/" + getMyID() + "/"; }

bool Profile::save() {
  const std::string dir = folder();
  // Nothing is written when the folder cannot be made, so an earlier save on disk stays as it was.
  if (!plat::folderExists(dir) && !plat::createFolder(dir)) {
    std::cout << "Profile: could not create the folder " << dir << std::endl;
    return false;
  }
  bool ok = true;
  // The level and the jigsaw go first: profile.dat never names files that
  // were not written.
  if (questLevel) ok = questLevel->save(dir + "questlevel.lvl") && ok;
  if (puzzleLevel) ok = puzzleLevel->save(dir + "puzzleLevel.dat") && ok;

  auto f = createDataFile();
  f->setString("profile::name", name);
  f->setFloat("Profile::nrLevelu", levelNumber);
  f->setFloat("Profile::nrStage", stageNumber);
  f->setFloat("Profile::puzzles", puzzles);
  f->setFloat("Profile::score", score);
  f->setString("Profile::gameType", gameType);
  f->setString("Profile::gameMode", gameMode);
  f->setFloat("Profile::ulozone", assembled);
  // These flags tell load whether to look for questlevel.lvl and puzzleLevel.dat in the same
  // folder.
  f->setFloat("Profile::questLevel", questLevel ? 1 : 0);
  if (questLevel) {
    const auto& time = profilePlayScreen().levelTime;
    // The elapsed time comes from the play screen's callback, or 0 when none is set.
    f->setFloat("Profile::levelTime", time ? time() : 0);
  }
  f->setFloat("Profile::puzzleLevel", puzzleLevel ? 1 : 0);
  // Lists are written as a count plus keys numbered from 1, the layout that load reads back.
  f->setFloat("Profile::activePuzzles::i", double(activePuzzles.size()));
  for (size_t k = 0; k < activePuzzles.size(); ++k)
    f->setFloat("profile::activePuzzles::puzzle" + std::to_string(k + 1), activePuzzles[k]->id);
  f->setFloat("Profile::dogies::i", double(shownDogs.size()));
  for (size_t k = 0; k < shownDogs.size(); ++k)
    f->setFloat("Profile::dogies::dog" + std::to_string(k + 1), shownDogs[k]->id);
  for (int k = 1; k <= 6; ++k) {
    const std::string g = "Profile::powerUps::powerUp" + std::to_string(k) + "::";
    f->setFloat(g + "data", powerUp[k - 1].data);
    f->setFloat(g + "aktywny", powerUp[k - 1].active);
  }
  f->setFloat("Profile::tutorial::tips", double(tutorialTips.size()));
  for (size_t k = 0; k < tutorialTips.size(); ++k)
    f->setString("profile::tutorial::tip" + std::to_string(k + 1), tutorialTips[k]->id);
  ok = f->save(dir + "profile.dat") && ok;
  // url is set to this path even when a write failed.
  url = dir + "profile.dat";
  return ok;
}

void Profile::load(const std::string& path) {
  auto file = loadPlayerFile(path, "Profile", damage);
  const DataFile& f = *file;
  const std::string dir = folderOf(path);
  name = f.getString("Profile::name");
  url = path;
  // When loadPlayerFile reports damage, only level, stage, mode, dog, the default jigsaw and the
  // power-up locks are set. Every other field keeps what the object held, which is the
  // constructor's defaults for a profile from loadProfile.
  if (!damage.empty()) {
    // Start afresh rather than read defaults out of nothing key by key.
    levelNumber = stageNumber = 1;
    gameMode = "TIMED";
    dog = dogCatalog().getDog(stageNumber);
    puzzleLevel = loadPuzzleLevel(kDefaultPuzzleLevel, 1);
    checkPowerUps();
    return;
  }
  // The level must lie in 1..kEndLevel; a stored 0 or 1e12 is reported and becomes 1.
  levelNumber = readClamped(f, "profile::nrLevelu", 1, kEndLevel, 1, path);
  stageNumber = readClamped(f, "profile::nrStage", 1, kMaxStage, 1, path);
  puzzles = readClamped(f, "profile::puzzles", 0, kMaxListed, 0, path);
  score = readClamped(f, "profile::score", 0, kMaxScore, 0, path);
  gameType = upperAscii(f.getString("profile::gameType"));
  // Resuming answers gameType to the dispatcher: only quest screens may
  // stand there.
  if (!gameType.empty() && gameType != "MAIN-GAME" && gameType != "PUZZLE" && gameType != "UBIERANIE") {
    say(path, "unknown gameType \"" + gameType + "\", resuming in the play screen");
    gameType.clear();
  }
  gameMode = upperAscii(f.getString("profile::gameMode"));
  if (gameMode != "TIMED" && gameMode != "RELAXED") {
    say(path, "unknown gameMode \"" + gameMode + "\", playing TIMED");
    gameMode = "TIMED";
  }

  DogCatalog& dogs = dogCatalog();
  // dog is null when the catalogue has no dog with this stage's id.
  dog = dogs.getDog(stageNumber);

  bool ownJigsaw = f.getFloat("profile::puzzleLevel") != 0;
  if (ownJigsaw) {
    std::string jigsawDamage;
    // This read only checks the jigsaw file. Its data are discarded, and loadPuzzleLevel reads the
    // file again below.
    loadPlayerFile(dir + "puzzleLevel.dat", "puzzles", jigsawDamage);
    if (!jigsawDamage.empty()) {
      tellPlayer("The jigsaw of " + name + " could not be read: " + jigsawDamage + ". Its pieces are laid out anew.");
      ownJigsaw = false;
    }
  }
  if (ownJigsaw) {
    puzzleLevel = loadPuzzleLevel(dir + "puzzleLevel.dat", 0);
  } else {
    puzzleLevel = loadPuzzleLevel(kDefaultPuzzleLevel, 1);
  }

  questLevel = nullptr;
  if (f.getFloat("profile::questLevel") != 0) {
    BoardCatalogs* cat = profilePlayScreen().catalogs ? profilePlayScreen().catalogs() : nullptr;
    if (!cat) {
      say(path, "no board to read the level in progress with; it is dropped");
    } else if (!plat::fileExists(dir + "questlevel.lvl")) {
      say(path, "questlevel.lvl is missing; the level in progress is dropped");
    } else {
      questLevel = loadLevel(dir + "questlevel.lvl", *cat);
      // A level that loads with 0 rows or 0 columns is dropped like an unreadable one.
      if (questLevel && (questLevel->rows == 0 || questLevel->cols == 0)) {
        say(path, "questlevel.lvl has no board; the level in progress is dropped");
        questLevel = nullptr;
      }
      // The elapsed time is kept in profile.dat, not in the level file.
      if (questLevel && questLevel->profileLevelTime == 0)
        questLevel->profileLevelTime = readClamped(f, "profile::levelTime", 0, kMaxScore, 0, path);
    }
  }

  shownDogs.clear();
  const int nDogs = readClamped(f, "Profile::dogies::i", 0, kMaxListed, 0, path);
  int unknownDogs = 0;
  for (int k = 1; k <= nDogs; ++k) {
    const int id = int(dataToInt(f.getString("Profile::dogies::dog" + std::to_string(k))));
    DogPtr dog = dogs.getDog(id);
    // A catalogue that loaded but lacks this id drops it; a bare id is kept only when the
    // catalogue is empty.
    if (!dog && dogs.dogsList.empty()) {
      // Without a catalogue the id is all there is; keep it so the next save
      // does not forget the dogs this player has met.
      dog = std::make_shared<Dog>();
      dog->id = id;
    }
    if (dog) {
      shownDogs.push_back(dog);
    } else {
      ++unknownDogs;
    }
  }
  if (unknownDogs) say(path, "skipped " + std::to_string(unknownDogs) + " unknown dog id(s)");

  for (int k = 1; k <= 6; ++k) {
    const std::string g = "Profile::powerUps::powerUp" + std::to_string(k) + "::";
    powerUp[k - 1].data = readClamped(f, g + "data", 0, kMaxCharge, 0, path);
    // Any nonzero stored value counts as active.
    powerUp[k - 1].active = f.getFloat(g + "aktywny") != 0 ? 1 : 0;
  }

  tutorialTips.clear();
  TipCatalog& tips = tipCatalog();
  const int nTips = readClamped(f, "profile::tutorial::tips", 0, kMaxListed, 0, path);
  int unknownTips = 0;
  for (int k = 1; k <= nTips; ++k) {
    const std::string id = upperAscii(f.getString("profile::tutorial::tip" + std::to_string(k)));
    TutorialTipPtr tip = tips.findTip(id);
    // As with dogs, an id without a catalogue entry is kept only when the tip catalogue is empty,
    // and an empty id never is.
    if (!tip && tips.allTips.empty() && !id.empty()) {
      tip = std::make_shared<TutorialTip>();
      tip->id = id;
    }
    if (!tip) {
      ++unknownTips;
    } else if (!contains(tutorialTips, tip)) {
      tutorialTips.push_back(tip);
    }
  }
  if (unknownTips) say(path, "skipped " + std::to_string(unknownTips) + " unknown tutorial tip(s)");

  activePuzzles.clear();
  const int nPieces = readClamped(f, "profile::activePuzzles::i", 0, kMaxListed, 0, path);
  int unknownPieces = 0;
  for (int k = 1; k <= nPieces; ++k) {
    const int id = int(dataToInt(f.getString("profile::activePuzzles::puzzle" + std::to_string(k))));
    // Pieces are looked up in the jigsaw loaded above, so this loop must stay after puzzleLevel is
    // set. Ids that the jigsaw lacks are counted and dropped.
    PuzzlePtr piece = puzzleLevel ? puzzleLevel->getPuzzleById(id) : nullptr;
    if (!piece) {
      ++unknownPieces;
    } else if (!contains(activePuzzles, piece)) {
      activePuzzles.push_back(piece);
    }
  }
  if (unknownPieces) say(path, "skipped " + std::to_string(unknownPieces) + " unknown jigsaw piece id(s)");
  // A game closed between the finished jigsaw and the stage change still
  // moves on to the next stage; a flag without every piece is not believed.
  assembled = f.getFloat("profile::ulozone") != 0 && allPuzzles() ? 1 : 0;
  // The locks follow the level number read above, so this runs last.
  checkPowerUps();
}

std::string profileIdOf(const std::string& name) {
  // A throwaway profile applies the id rule without touching any file.
  Profile probe;
  probe.name = name;
  return probe.getMyID();
}

bool renameProfile(Profile& p, const std::string& newName) {
  const std::string oldName = p.name;
  const std::string oldFolder = p.folder();
  p.name = newName;
  const std::string newFolder = p.folder();
  // When the id does not change, as with a change of case only, the folder stays and only
  // profile.dat is rewritten.
  if (newFolder == oldFolder) return p.save();
  // Both folder paths end with "/", which is dropped so the rename works on the folder names.
  const std::string from = oldFolder.substr(0, oldFolder.size() - 1);
  const std::string to = newFolder.substr(0, newFolder.size() - 1);
  bool moved = false;
  // The folder is moved only when it exists and nothing stands at the new path; otherwise save
  // creates or reuses the new folder.
  if (plat::folderExists(from) && plat::fileKind(to) == plat::FileKind::None) moved = plat::renamePath(from, to);
  // Moved or not, the new name is written into the profile's own file.
  if (!p.save()) {
    // On a failed save the folder is moved back and the old name restored, so the profile still
    // matches its folder.
    if (moved) plat::renamePath(to, from);
    std::cout << "Profile: could not rename \"" << oldName << "\" to \"" << newName << "\"" << std::endl;
    p.name = oldName;
    return false;
  }
  p.url = newFolder + "profile.dat";
  return true;
}

std::shared_ptr<Profile> loadProfile(const std::string& path) {
  auto p = std::make_shared<Profile>();
  // A profile always comes back, with damage set when its file was unreadable; callers check
  // damage, not a null pointer.
  p->load(path);
  return p;
}

// --- quest ------------------------------------------------------------------

void Profile::startNewQuest() {
  // Order matters here. Tips are cleared before rebuildPending, so every tip is pending again. dog
  // is set before setStagePieces, which reads that dog's jigsaw path. Pending tips are rebuilt
  // only for the current profile, since they belong to whoever is playing.
  levelNumber = 1;
  stageNumber = 1;
  puzzles = 0;
  score = 0;
  shownDogs.clear();
  const ProfileQuestScreens& screens = profileQuestScreens();
  if (screens.storySetup) screens.storySetup();
  stagesData.clear();
  tutorialTips.clear();
  // Every tip comes back for a new quest.
  if (currentProfile() == this) tipCatalog().rebuildPending(tutorialTips);
  if (screens.tutorialSetup) screens.tutorialSetup();
  dog = dogCatalog().getDog(1);
  if (screens.prepareCharacterBegin) screens.prepareCharacterBegin();
  newQuestPowerUps();
  setStagePieces();
  loadCurrentQuestLevel();
}

void Profile::newQuestPowerUps() {
  for (int k = 0; k < 6; ++k) {
    // Each slot is reset to a default PowerUp, losing its charge and state, then numbered 1 to 6.
    powerUp[k] = PowerUp();
    powerUp[k].n = k + 1;
  }
}

void Profile::setStagePieces() {
  std::string path = dog ? dog->puzzleLevel : std::string();
  // No dog, or a dog without a jigsaw path, gets the default jigsaw. The old jigsaw's pieces are
  // dropped with it.
  if (path.empty()) path = kDefaultPuzzleLevel;
  puzzleLevel = loadPuzzleLevel(path, 1);
  activePuzzles.clear();
}

int Profile::loadCurrentQuestLevel() {
  const ProfilePlayScreen& play = profilePlayScreen();
  // Clearing first means a failed lookup or read leaves no level behind, and the screen is still
  // told, with null.
  questLevel = nullptr;
  const LevelData* data = levelManager().getQuestLevelData(levelNumber);
  BoardCatalogs* cat = play.catalogs ? play.catalogs() : nullptr;
  if (!data) {
    std::cout << "Quest: no level " << levelNumber << " in the level list" << std::endl;
  } else if (!cat) {
    std::cout << "Quest: no board to read " << data->url << " with" << std::endl;
  } else {
    questLevel = loadLevel(data->url, *cat);
  }
  // Locks are refreshed before the screen hears of the level, and the level timer restarts at 0.
  // The return value is always 0.
  checkPowerUps();
  if (play.setLevel) play.setLevel(questLevel);
  if (play.resetPowerUps) play.resetPowerUps();
  if (play.setLevelTime) play.setLevelTime(0);
  return 0;
}

std::string Profile::getNextStage() {
  assembled = 0;
  ++stageNumber;
  DogCatalog& dogs = dogCatalog();
  // With N dogs in the catalogue, leaving stage N raises stageNumber to N+1 and ends the quest
  // with "STORY". In that case the level in progress is dropped and the last dog is not added to
  // shownDogs.
  if (stageNumber > int(dogs.dogsList.size())) {
    questLevel = nullptr;
    return "STORY";
  }
  const ProfileQuestScreens& screens = profileQuestScreens();
  if (dog) {
    // The finished stage's dog joins shownDogs once, before dog moves on to the next stage.
    if (!contains(shownDogs, dog)) shownDogs.push_back(dog);
    if (screens.newDog) screens.newDog(dog);
  }
  dog = dogs.getDog(stageNumber);
  puzzles = 0;
  activePuzzles.clear();
  setStagePieces();
  if (screens.prepareCharacterBegin) screens.prepareCharacterBegin();
  loadCurrentQuestLevel();
  // Both returned names are screens for the caller to switch to.
  return "GALERIA";
}

void Profile::addPuzzles(int n) {
  // n is the total of active pieces wanted, not a number to add. With 10 pieces of which 3 are
  // active, n = 5 activates 2 more, and n of 3 or less activates none. activePuzzles is rebuilt
  // from the jigsaw, in jigsaw order.
  if (!puzzleLevel) return;
  activePuzzles.clear();
  std::vector<PuzzlePtr> candidates;
  for (auto& p : puzzleLevel->allPuzzles) (p->active ? activePuzzles : candidates).push_back(p);
  const int want = n - int(activePuzzles.size());
  std::vector<PuzzlePtr> picked;
  while (int(picked.size()) < want && !candidates.empty()) {
    const int i = plat::randInt(1, int(candidates.size())) - 1;
    picked.push_back(candidates[size_t(i)]);
    // Each pick is erased from the candidates, so no piece is picked twice.
    candidates.erase(candidates.begin() + i);
  }
  for (auto& p : picked) {
    // newPieces marks the pieces picked in this call, which getNewPuzzlesCount counts.
    p->newPieces = 1;
    activePuzzles.push_back(p);
  }
  for (auto& p : activePuzzles) p->active = 1;
}

int Profile::getNewPuzzlesCount() const {
  return int(std::count_if(activePuzzles.begin(), activePuzzles.end(), [](const PuzzlePtr& p) { return p->newPieces; }));
}

int Profile::countActivePuzzles() const {
  return int(
      std::count_if(activePuzzles.begin(), activePuzzles.end(), [](const PuzzlePtr& p) { return p->active; }));
}

int Profile::allPuzzles() const {
  if (!puzzleLevel) return 0;
  const size_t n = puzzleLevel->allPuzzles.size();
  // A jigsaw without pieces (its file missing) is never complete: answering
  // yes would send every won level to an empty jigsaw.
  if (n == 0 || n == 1) return 0;
  for (auto& p : puzzleLevel->allPuzzles)
    if (!contains(activePuzzles, p)) return 0;
  return 1;
}

void Profile::checkPowerUps() {
  // Unlocks depend only on levelNumber, so callers run this once the level number is set.
  for (int k = 0; k < 6; ++k) powerUp[k].unlocked = levelNumber >= kPowerUpUnlockLevel[k] ? 1 : 0;
}

void Profile::updatePowerUps(const std::function<void(int)>& generate) {
  for (int k = 0; k < 6; ++k)
    powerUp[k].update([&generate, k] {
      // generate receives the 1-based power-up number, and a null generate is skipped.
      if (generate) generate(k + 1);
    });
}

void Profile::resetPowerUpsEffects() {
  // Only alpha and state are reset; charge, active and unlocked stay as they were.
  for (auto& p : powerUp) {
    p.alpha = 0;
    p.state = 0;
  }
}

StageData& Profile::getStageData(int n) { return findOrAppend(stagesData, &StageData::stageNumber, n); }

void Profile::giveActStageData() {
  const auto& level = profilePlayScreen().level;
  std::shared_ptr<Level> l = level ? level() : nullptr;
  if (!l) return;
  StageData& stage = getStageData(stageNumber);
  // Each call adds the level's score again, so it belongs once per finished level.
  stage.score += l->score;
  stage.getLevelData(levelNumber).score += l->score;
}

// Asking creates the stage entry, with a score of 0, when it is missing.
int Profile::getActStageScore() { return getStageData(stageNumber).score; }

// A dog starting at level 12 makes levels 11, 12 and 13 count as a new stage; with no dog the
// answer is 0.
int Profile::newStage() const { return dog && std::abs(levelNumber - dog->startLevel) <= 1 ? 1 : 0; }

int puzzlesDueAfterLevel(int n) {
  const PuzzleData* d = levelManager().getPieceLevelData(n);
  // -1 tells "no entry for this level" apart from an entry of 0 pieces.
  return d ? d->puzzles : -1;
}

// --- the current profile and the list ----------------------------------------

Profile* currentProfile() { return currentSlot().get(); }
std::shared_ptr<Profile> currentProfileShared() { return currentSlot(); }

void setCurrentProfile(std::shared_ptr<Profile> p) {
  ProfileList& list = profileList();
  // Registering here keeps the list and the current profile in step, and the same pointer is never
  // added twice.
  if (p && !contains(list.profiles, p)) list.profiles.push_back(p);
  list.profile = p;
  // A tip that was running belongs to the player who was current.
  if (currentSlot() != p) tutorial().clear();
  currentSlot() = p;
  TipCatalog& tips = tipCatalog();
  if (p) {
    // Pending tips are rebuilt from the new player's seen tips, or from none when p is null.
    tips.rebuildPending(p->tutorialTips);
  } else {
    tips.rebuildPending({});
  }
}

bool saveCurrentProfile() {
  Profile* p = currentProfile();
  // With no current profile there is nothing to save, which counts as success.
  return p ? p->save() : true;
}

ProfileList& profileList() {
  static ProfileList list;
  return list;
}

std::string ProfileList::listPath() { return userDir + "/Profiles/" + "profiles.dat"; }

void ProfileList::loadProfiles() {
  const std::string path = listPath();
  profiles.clear();
  profile = nullptr;
  std::string damage;
  auto file = loadPlayerFile(path, "Profiles", damage);
  // A damaged list is rebuilt from the profile folders and written out at once.
  if (!damage.empty()) {
    tellPlayer("The list of players could not be read: " + damage + ". It is made again from the profiles found.");
    recoverFromFolders();
    save();
    return;
  }
  // A missing list file is written at once, with no players and "NULL" as the current one.
  if (!plat::fileExists(path)) save();
  const DataFile& f = *file;
  const int n = readClamped(f, "Profiles::i", 0, kMaxListed, 0, path);
  const std::string act = upperAscii(f.getString("Profiles::ActProfile"));
  for (int k = 1; k <= n; ++k) {
    const std::string key = "Profiles::profile" + std::to_string(k);
    const std::string name = f.getString(key, 0);
    const std::string id = f.getString(key, 1);
    if (name.empty()) {
      say(path, key + " has no name; skipped");
      continue;
    }
    Profile probe;
    probe.name = name;
    // Each profile is read from the folder its name gives, and the listed name then overrides the
    // one stored in the file.
    auto p = loadProfile(probe.folder() + "profile.dat");
    p->name = name;
    if (!p->damage.empty())
      tellPlayer("The profile of " + name + " could not be read: " + p->damage + ". " + name + " starts afresh.");
    profiles.push_back(p);
    // The current profile is the entry whose stored id matches ActProfile, both upper-cased. When
    // none matches, profile stays null.
    if (!id.empty() && upperAscii(id) == act) profile = p;
  }
}

void ProfileList::recoverFromFolders() {
  const std::string root = userDir + "/Profiles";
  for (const std::string& entry : plat::listFolder(root)) {
    const std::string path = root + "/" + entry + "/profile.dat";
    if (!plat::fileExists(path)) continue;
    auto p = loadProfile(path);
    // A profile lives in the folder its name gives; any other is not one of ours.
    if (p->name.empty() || p->getMyID() != entry) continue;
    if (!p->damage.empty())
      tellPlayer("The profile of " + p->name + " could not be read: " + p->damage + ". " + p->name + " starts afresh.");
    profiles.push_back(p);
  }
  // The first profile found becomes current.
  profile = profiles.empty() ? nullptr : profiles.front();
}

bool ProfileList::save() {
  auto f = createDataFile();
  f->setFloat("Profiles::i", double(profiles.size()));
  // "NULL" never equals an id from getMyID, which holds only digits and "-", so the next load has
  // no current player.
  f->setString("Profiles::ActProfile", profile ? profile->getMyID() : "NULL");
  for (size_t k = 0; k < profiles.size(); ++k) {
    const std::string key = "Profiles::Profile" + std::to_string(k + 1);
    f->setString(key, profiles[k]->name, 0);
    f->setString(key, profiles[k]->getMyID(), 1);
  }
  bool ok = f->save(listPath());
  // Saving the list also saves the current profile.
  if (profile) ok = profile->save() && ok;
  return ok;
}

ProfilePlayScreen& profilePlayScreen() {
  // Holds the play screen's callbacks, and every use in this file checks a callback before calling
  // it.
  static ProfilePlayScreen s;
  return s;
}

ProfileQuestScreens& profileQuestScreens() {
  static ProfileQuestScreens s;
  return s;
}

// --- start-up ------------------------------------------------------------------

void loadProfilesAtStart() {
  // The catalogues come first, because loading a profile looks dogs and tips up in them and keeps
  // bare ids only when a catalogue is empty.
  dogCatalog().setupOnce();
  tipCatalog().setupOnce();
  ProfileList& list = profileList();
  list.loadProfiles();
  setCurrentProfile(list.profile);
}
