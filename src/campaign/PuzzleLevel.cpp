/*
 * Builds, edits, saves and reads a jigsaw. allPuzzles owns every piece by id, while puzzles holds
 * the arrangement: loose pieces and groups of joined pieces, with new entries appended at the end.
 * A drop goes through putPuzzle, which tries the dropped entry against the other entries in list
 * order. It joins the entry to the first listed neighbour whose distance matches the designed
 * offset and snaps one side into place; a grown group is retried up to twice more. loadPuzzleLevel
 * reads the piece section, then the arrangement, placing each piece exactly once, and resolves
 * neighbours last; buildFile writes both sections back.
 */
#include "campaign/PuzzleLevel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <set>

#include "core/ImageLoad.h"
#include "data/DataFile.h"
#include "data/StringSplit.h"
#include "platform/Random.h"

namespace {

// Counts read from a file outside (0, 10000] become 0, so a damaged count makes the loader read
// nothing rather than loop over a huge range: 3.7 gives 3, -2 and 20000 give 0.
constexpr int kMaxPieces = 10000;

int count(const DataFile& f, const std::string& key) {
  const double n = f.getFloat(key);
  return n > 0 && n <= kMaxPieces ? int(n) : 0;
}

// Values outside ±1e9 give 0, and so does NaN, since both comparisons are false for it; the int
// conversion therefore never overflows.
int toInt(double v) { return v > -1e9 && v < 1e9 ? int(v) : 0; }

// Splitting on single spaces leaves empty tokens where spaces repeat; trimming and skipping them
// turns "3  5" into {3, 5}.
std::vector<int> idList(const std::string& text) {
  std::vector<int> ids;
  for (const auto& t : splitString(text, " ")) {
    const std::string s = trimBlanks(t);
    if (!s.empty()) ids.push_back(int(dataToInt(s)));
  }
  return ids;
}

// The cast to unsigned char keeps std::toupper defined for bytes above 127, which are negative as
// plain char.
std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// A linear search that returns the first piece with this id, or nullptr; the loader relies on it
// to spot repeated ids.
PuzzlePtr PuzzleLevel::getPuzzleById(int id) const {
  for (const auto& p : allPuzzles)
    if (p->id == id) return p;
  return nullptr;
}

// --- pieces ------------------------------------------------------------------

std::vector<Puzzle*> Puzzle::pieces() { return {this}; }

// Groups and single pieces answer alike, so callers can walk the pieces of any entry without
// checking its type.
std::vector<Puzzle*> PuzzleGroup::pieces() {
  std::vector<Puzzle*> out;
  for (const auto& m : members) out.push_back(m.get());
  return out;
}

// Moves by a delta, not to a position; a group passes the same delta to every member, so the
// joined layout keeps its shape.
void Puzzle::setPosition(float ddx, float ddy) {
  dim.x += ddx;
  dim.y += ddy;
}

void PuzzleGroup::setPosition(float ddx, float ddy) {
  for (const auto& m : members) m->setPosition(ddx, ddy);
}

// Only the position of first()'s piece is tested, not the piece's extent; the edges count as
// inside.
bool Puzzle::inRect(int x, int y, int w, int h) {
  const Puzzle* p = first();
  return p && p->dim.x >= float(x) && p->dim.x <= float(x + w) && p->dim.y >= float(y) && p->dim.y <= float(y + h);
}

// The screen point is shifted into image pixels through the image handle, then the alpha of frame
// 0 is read. Inactive pieces, pieces without an image and points outside the image or the pixmap
// never count as covered.
bool Puzzle::covers(int x, int y) const {
  if (!img || !active) return false;
  const int px = int(std::floor(float(x) - dim.x + img->handleX()));
  const int py = int(std::floor(float(y) - dim.y + img->handleY()));
  if (px < 0 || py < 0 || px >= img->width() || py >= img->height()) return false;
  int sx = 0, sy = 0;
  img->frameOrigin(0, sx, sy);
  const plat::Pixmap& pm = img->pixmap();
  if (sx + px >= pm.width || sy + py >= pm.height) return false;
  // The same threshold as the collision layers: soft edges do not count.
  return pm.at(sx + px, sy + py)[3] >= 128;
}

bool PuzzleGroup::covers(int x, int y) const {
  for (const auto& m : members)
    if (m->covers(x, y)) return true;
  return false;
}

namespace {
// Steps v toward target by at most step without overshooting: v 0.98, target 1, step 0.05 gives 1.
void ease(float& v, float target, float step) {
  v = v < target ? std::min(target, v + step) : std::max(target, v - step);
}
}  // namespace

// The highlights ease toward the targets set on the previous call before new targets are set, so a
// change shows over the following frames: at delta 1 a full 0-to-1 fade takes 20 calls. The result
// is whether the mouse is over the piece.
bool Puzzle::update(float delta, bool lifted, int mouseX, int mouseY) {
  if (!active || flyingIn()) return false;
  ease(overA, dOverA, 0.05f * delta);
  ease(clickA, dClickA, 0.05f * delta);
  dClickA = lifted ? 1.f : 0.f;
  dOverA = covers(mouseX, mouseY) ? 1.f : 0.f;
  return dOverA != 0;
}

// One hover test covers the whole group, and every active member takes the group's click and hover
// targets, so the group lights up as one.
bool PuzzleGroup::update(float delta, bool lifted, int mouseX, int mouseY) {
  ease(clickA, dClickA, 0.05f * delta);
  dClickA = lifted ? 1.f : 0.f;
  const bool over = covers(mouseX, mouseY);
  for (const auto& m : members) {
    if (!m->active) continue;
    ease(m->overA, m->dOverA, 0.05f * delta);
    ease(m->clickA, m->dClickA, 0.05f * delta);
    m->dClickA = dClickA;
    m->dOverA = over ? 1.f : 0.f;
  }
  return over;
}

bool PuzzleGroup::contains(const Puzzle* p) const {
  return std::any_of(members.begin(), members.end(), [p](const PuzzlePtr& m) { return m.get() == p; });
}

// Neighbours are weak; an expired one locks to null and never matches a real piece.
bool Puzzle::hasNeighbour(const Puzzle* p) const {
  return std::any_of(neighbours.begin(), neighbours.end(), [p](const std::weak_ptr<Puzzle>& n) { return n.lock().get() == p; });
}

// A quadratic Bézier from (x1,y1) through the control (mx,my) to (x2,y2); t = 0 gives the start
// and t = 1 the end.
void Puzzle::countPosition(float t) {
  dim.x = x1 + 2 * t * (mx - x1) + t * t * (x1 - 2 * mx + x2);
  dim.y = y1 + 2 * t * (my - y1) + t * t * (y1 - 2 * my + y2);
}

void Puzzle::finish() {
  if (!flyingIn()) return;
  per = 1;
  countPosition(1);
  newPieces = 0;
}

// per grows by pSpeed·delta up to 1 and is passed through a sine, so the flight slows near its
// end. Once more than 10 ms have passed since the last burst, 12 sparkles are asked for at random
// points in the piece's rectangle.
void Puzzle::updateFlyIn(float delta, int nowMs, const std::function<void(int, int)>& sparkle) {
  const int w = img ? img->width() : 0, h = img ? img->height() : 0;
  dx = float(w / 2);
  dy = float(h / 2);
  per = std::min(1.f, per + pSpeed * delta);
  countPosition(std::sin(per * float(M_PI) / 2));
  if (per >= 1) newPieces = 0;
  if (nowMs > partTime) {
    partTime = nowMs + 10;
    if (sparkle)
      for (int i = 0; i < 12; ++i)
        sparkle(int(dim.x) + plat::randInt(0, w), int(dim.y) + plat::randInt(0, h));
  }
}

// --- joining -------------------------------------------------------------------

bool PuzzleLevel::inDropArea(Puzzle& p) const {
  // The drop area is a kDropSize square whose corner lies kDropMargin above and left of the board
  // origin (stx, sty).
  return p.inRect(int(stx - kDropMargin), int(sty - kDropMargin), kDropSize, kDropSize);
}

// Only a's neighbour list is checked, and only lengths are compared: with a designed offset (60,0)
// and pieces 58 apart, they fit when kFitTolerance exceeds 2, giving {60,0}. The offset's
// direction comes from fitTo's snap, and the cast to int truncates fractional offsets toward zero.
std::optional<PieceOffset> PuzzleLevel::fits(const Puzzle& a, const Puzzle& b) const {
  if (!a.active || !b.active || &a == &b) return std::nullopt;
  auto in = [this](const Puzzle& p) { return inDropArea(const_cast<Puzzle&>(p)); };
  if (!in(a) || !in(b) || !a.hasNeighbour(&b)) return std::nullopt;
  const float l = std::hypot(a.dim.x - b.dim.x, a.dim.y - b.dim.y);
  const float s = std::hypot(a.dDim.x - b.dDim.x, a.dDim.y - b.dDim.y);
  if (std::fabs(l - s) >= kFitTolerance) return std::nullopt;
  return PieceOffset{int(a.dDim.x - b.dDim.x), int(a.dDim.y - b.dDim.y)};
}

// Only a moves; b stays where it lies.
void PuzzleLevel::fitTo(Puzzle& a, const Puzzle& b, PieceOffset o) const {
  a.dim.x = b.dim.x + float(o.x);
  a.dim.y = b.dim.y + float(o.y);
}

// Erases every entry that is p, whatever its position in the list.
void PuzzleLevel::removeEntry(const Puzzle* p) {
  puzzles.erase(std::remove_if(puzzles.begin(), puzzles.end(), [p](const PuzzlePtr& e) { return e.get() == p; }),
                puzzles.end());
}

void PuzzleLevel::bringToTop(const PuzzlePtr& p) {
  // p may be the list's own element, gone once removed.
  PuzzlePtr keep = p;
  removeEntry(keep.get());
  puzzles.push_back(keep);
}

// Null entries, empty entries and entries outside the drop area are ignored. After the first join,
// the grown group gets two more tries; any join still possible after that waits for a later drop.
void PuzzleLevel::putPuzzle(PuzzlePtr p) {
  if (!p || !p->first() || !inDropArea(*p)) return;
  auto g = std::dynamic_pointer_cast<PuzzleGroup>(p);
  PuzzleGroupPtr r = g ? putGroup(g) : putSingle(p);
  // Each join may bring the grown group within reach of another.
  if (r) r = putGroup(r);
  if (r) putGroup(r);
}

namespace {
// Walks the entries but skip in order and stops at the first join. The
// entries are a copy: each join changes the list.
template <class Join>
PuzzleGroupPtr firstJoin(const std::vector<PuzzlePtr> entries, const PuzzlePtr& skip, Join&& join) {
  for (const auto& e : entries)
    if (e != skip)
      if (PuzzleGroupPtr r = join(e, std::dynamic_pointer_cast<PuzzleGroup>(e))) return r;
  return nullptr;
}
}  // namespace

// A loose piece is tried against each other entry in list order: groups through putSingleToGroup,
// single pieces through putSingleToSingle.
PuzzleGroupPtr PuzzleLevel::putSingle(const PuzzlePtr& a) {
  return firstJoin(puzzles, a, [&](const PuzzlePtr& e, const PuzzleGroupPtr& g) {
    return g ? putSingleToGroup(a, g) : putSingleToSingle(a, e);
  });
}

// Two loose pieces become a new group: a snaps to b, both entries leave the list and the group is
// appended at its end.
PuzzleGroupPtr PuzzleLevel::putSingleToSingle(const PuzzlePtr& a, const PuzzlePtr& b) {
  const auto o = fits(*a, *b);
  if (!o) return nullptr;
  auto g = std::make_shared<PuzzleGroup>();
  g->members = {a, b};
  fitTo(*a, *b, *o);
  removeEntry(a.get());
  removeEntry(b.get());
  puzzles.push_back(g);
  joined();
  return g;
}

// Members are walked on a copy, because a is appended to them. a snaps to the first active member
// it fits, and returning null when a is already a member keeps membership unique.
PuzzleGroupPtr PuzzleLevel::putSingleToGroup(const PuzzlePtr& a, const PuzzleGroupPtr& g) {
  for (const auto& r : std::vector<PuzzlePtr>(g->members)) {
    if (!r->active) continue;
    const auto o = fits(*a, *r);
    if (!o) continue;
    if (g->contains(a.get())) return nullptr;
    g->members.push_back(a);
    removeEntry(a.get());
    fitTo(*a, *r, *o);
    joined();
    return g;
  }
  return nullptr;
}

// When the other entry is a loose piece, it is that piece which snaps to the dropped group, so the
// group itself does not move.
PuzzleGroupPtr PuzzleLevel::putGroup(const PuzzleGroupPtr& g) {
  return firstJoin(puzzles, g, [&](const PuzzlePtr& e, const PuzzleGroupPtr& other) {
    return other ? putGroupToGroup(g, other) : putSingleToGroup(e, g);
  });
}

// ddx and ddy are how far g must shift for r to sit at its designed offset from q. For example, q
// at (100,100) with dDim (0,0) and r at (158,100) with dDim (60,0) give ddx = -58 + 60 = 2, moving
// r to 160.
PuzzleGroupPtr PuzzleLevel::putGroupToGroup(const PuzzleGroupPtr& g, const PuzzleGroupPtr& e) {
  for (const auto& r : g->members)
    for (const auto& q : e->members)
      if (fits(*q, *r)) {
        const int ddx = int((q->dim.x - r->dim.x) - (q->dDim.x - r->dDim.x));
        const int ddy = int((q->dim.y - r->dim.y) - (q->dDim.y - r->dDim.y));
        return joinGroups(g, e, ddx, ddy);
      }
  return nullptr;
}

// g's members move by the delta into e, and g is emptied and removed. e keeps its place in the
// list and is returned as the grown group.
PuzzleGroupPtr PuzzleLevel::joinGroups(const PuzzleGroupPtr& g, const PuzzleGroupPtr& e, int ddx, int ddy) {
  for (const auto& m : g->members) {
    m->setPosition(float(ddx), float(ddy));
    e->members.push_back(m);
  }
  g->members.clear();
  removeEntry(g.get());
  joined();
  return e;
}

// Members become loose entries appended in member order, each keeping its position.
void PuzzleLevel::breakGroup(const PuzzleGroupPtr& g) {
  for (const auto& m : g->members) puzzles.push_back(m);
  g->members.clear();
  removeEntry(g.get());
}

void PuzzleLevel::finishPuzzles() {
  for (const auto& p : allPuzzles) p->finish();
}

namespace {
// Pieces are numbered from 1, each with its designed offset, position, active flag and neighbour
// text as read. The arrangement follows in list order: groups as space-separated member ids, loose
// pieces by id and active flag.
std::shared_ptr<DataFile> buildFile(const PuzzleLevel& lvl) {
  const auto& allPuzzles = lvl.allPuzzles;
  const auto& puzzles = lvl.puzzles;
  auto f = createDataFile();
  f->setFloat("puzzles::st", lvl.stx, 0);
  f->setFloat("puzzles::st", lvl.sty, 1);
  f->setFloat("puzzles::i", double(allPuzzles.size()));
  for (size_t i = 0; i < allPuzzles.size(); ++i) {
    const Puzzle& p = *allPuzzles[i];
    const std::string g = "puzzles::p" + std::to_string(i + 1) + "::";
    f->setFloat(g + "id", p.id);
    f->setString(g + "img", p.imgUrl);
    f->setFloat(g + "ddim", p.dDim.x, 0);
    f->setFloat(g + "ddim", p.dDim.y, 1);
    f->setString(g + "sasiedzi", p.neighbourIds);
    f->setFloat(g + "dim", p.dim.x, 0);
    f->setFloat(g + "dim", p.dim.y, 1);
    f->setFloat(g + "active", p.active);
  }
  f->setFloat("puzzles::puzzlesAndGroups::i", double(puzzles.size()));
  for (size_t k = 0; k < puzzles.size(); ++k) {
    const std::string g = "puzzles::puzzlesAndGroups::pog" + std::to_string(k + 1) + "::";
    if (auto grp = std::dynamic_pointer_cast<PuzzleGroup>(puzzles[k])) {
      f->setString(g + "typ", "GROUP");
      std::string ids;
      for (const auto& m : grp->members) ids += (ids.empty() ? "" : " ") + std::to_string(m->id);
      f->setString(g + "grupa", ids);
    } else {
      f->setString(g + "typ", "PUZZLE");
      f->setFloat(g + "id", puzzles[k]->id);
      f->setFloat(g + "a", puzzles[k]->active);
    }
  }
  return f;
}
}  // namespace

std::string PuzzleLevel::saveText() const { return buildFile(*this)->saveText(); }
bool PuzzleLevel::save(const std::string& path) const { return buildFile(*this)->save(path); }

namespace {

// The path of loose pieces around the board: down the left edge, along the
// bottom, up the right edge, and round again; each step overlaps the last
// piece by a quarter.
class LayoutPath {
 public:
  // With 100×100 pieces, the walk gives y = 85, 160, … 460, then 535 > 500 switches to the bottom
  // at (190, 660). x runs to 940 > 900, which switches to the right edge at (900, 660); y then
  // falls until it drops below 100, and the walk restarts at (10, 10).
  LayoutPath(float w, float h) : w_(w), h_(h) {}
  void next(float& outX, float& outY) {
    if (side_ == 0) {
      y_ += 0.75f * h_;
      if (y_ > 500) {
        side_ = 1;
        x_ = 190;
        y_ = 760 - h_;
      }
    } else if (side_ == 1) {
      x_ += 0.75f * w_;
      if (x_ > 900) {
        side_ = 2;
        x_ = 1000 - w_;
        y_ = 760 - h_;
      }
    } else {
      x_ = 1000 - w_;
      y_ -= 0.75f * h_;
      if (y_ < h_) {
        side_ = 0;
        x_ = 10;
        y_ = 10;
      }
    }
    outX = x_;
    outY = y_;
  }

 private:
  float w_, h_;
  int side_ = 0;
  float x_ = 10, y_ = 10;
};

float imageW(const Puzzle& p) { return p.img ? float(p.img->width()) : 0.f; }
float imageH(const Puzzle& p) { return p.img ? float(p.img->height()) : 0.f; }

}  // namespace

// Every piece, grouped, inactive or loose, takes the next spot on a path sized by the first piece.
void PuzzleLevel::shufflePuzzlePositions() {
  if (allPuzzles.empty()) return;
  LayoutPath path(imageW(*allPuzzles.front()), imageH(*allPuzzles.front()));
  for (const auto& p : allPuzzles) path.next(p->dim.x, p->dim.y);
}

// Only active loose pieces are handled; a piece whose position keeps the whole piece inside the
// 500×500 board from (stx, sty) stays put.
void PuzzleLevel::shufflePuzzlePositions2() {
  std::vector<Puzzle*> loose;
  for (const auto& e : puzzles)
    if (!e->isGroup() && e->active) loose.push_back(e.get());
  // Nothing loose (everything joined, or nothing collected yet): nothing to lay out.
  if (loose.empty()) return;
  LayoutPath path(imageW(*loose.front()), imageH(*loose.front()));
  for (Puzzle* p : loose) {
    const bool onBoard = p->inRect(int(stx), int(sty), int(500 - imageW(*p)), int(500 - imageH(*p)));
    if (!onBoard) path.next(p->dim.x, p->dim.y);
  }
  // A piece flying in ends at its new spot and starts past the screen edge opposite it: x2 300 and
  // y2 600 give a start of (1200, -200) and a control of (1200, 600). A piece on the 512 or 384
  // line starts at (0, 0). A speed of 0.01–0.013 takes about 77–100 steps at delta 1.
  for (Puzzle* p : loose) {
    if (!p->flyingIn()) continue;
    p->x2 = p->dim.x;
    p->y2 = p->dim.y;
    // From the screen corner opposite the piece's place.
    p->x1 = p->y1 = 0;
    if (p->x2 < 512) p->x1 = 1200;
    if (p->x2 > 512) p->x1 = -200;
    if (p->y2 < 384) p->y1 = 800;
    if (p->y2 > 384) p->y1 = -200;
    if (p->x2 == 512 || p->y2 == 384) p->x1 = p->y1 = 0;
    p->mx = p->x1;
    p->my = p->y2;
    p->per = 0;
    p->pSpeed = plat::randFloat(0.01f, 0.013f);
    p->countPosition(0);
  }
}

// Board origin first, then the pieces; images load only when asked and only for pieces that name
// one.
PuzzleLevelPtr loadPuzzleLevel(const std::string& path, int fresh, bool loadImages) {
  auto file = loadDataFile(path);
  const DataFile& f = *file;
  auto lvl = std::make_shared<PuzzleLevel>();
  lvl->stx = float(toInt(f.getFloat("puzzles::st", 0)));
  lvl->sty = float(toInt(f.getFloat("puzzles::st", 1)));
  const int n = count(f, "puzzles::i");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "puzzles::p" + std::to_string(i) + "::";
    auto p = std::make_shared<Puzzle>();
    p->neighbourIds = f.getString(g + "sasiedzi");
    p->imgUrl = f.getString(g + "img");
    p->id = toInt(f.getFloat(g + "id"));
    p->active = toInt(f.getFloat(g + "active")) != 0 ? 1 : 0;
    p->dDim.x = float(toInt(f.getFloat(g + "dDim", 0)));
    p->dDim.y = float(toInt(f.getFloat(g + "dDim", 1)));
    p->dim.x = float(toInt(f.getFloat(g + "Dim", 0)));
    p->dim.y = float(toInt(f.getFloat(g + "Dim", 1)));
    // A second piece under the same id could never be told apart in a save.
    if (lvl->getPuzzleById(p->id)) {
      std::cout << "Jigsaw " << path << ": piece id " << p->id << " repeated; the repeat is left out" << std::endl;
      continue;
    }
    if (loadImages && !p->imgUrl.empty()) p->img = loadImageSafe(p->imgUrl);
    lvl->allPuzzles.push_back(p);
  }
  // Each piece lies in one place only, however the file lists it.
  std::set<Puzzle*> placed;
  int skipped = 0;
  const int m = count(f, "puzzles::puzzlesAndGroups::i");
  for (int k = 1; k <= m; ++k) {
    const std::string g = "puzzles::puzzlesAndGroups::pog" + std::to_string(k) + "::";
    // Group members are forced active; single entries take the arrangement's flag a, which
    // overrides the piece section's active value.
    if (upper(f.getString(g + "TYP")) == "GROUP") {
      auto grp = std::make_shared<PuzzleGroup>();
      for (int id : idList(f.getString(g + "grupa"))) {
        PuzzlePtr p = lvl->getPuzzleById(id);
        if (!p || !placed.insert(p.get()).second) {
          ++skipped;
          continue;
        }
        p->active = 1;
        grp->members.push_back(p);
      }
      if (!grp->members.empty()) lvl->puzzles.push_back(grp);
    } else {
      PuzzlePtr p = lvl->getPuzzleById(toInt(f.getFloat(g + "id")));
      if (!p || !placed.insert(p.get()).second) {
        ++skipped;
        continue;
      }
      p->active = toInt(f.getFloat(g + "a")) != 0 ? 1 : 0;
      lvl->puzzles.push_back(p);
    }
  }
  // A group left with one member is just a piece.
  for (auto& e : lvl->puzzles)
    if (auto grp = std::dynamic_pointer_cast<PuzzleGroup>(e); grp && grp->members.size() == 1) e = grp->members.front();
  // A piece the arrangement forgot could never be placed: it lies loose.
  int missing = 0;
  // Inserting into placed doubles as the test: pieces never placed are appended loose with their
  // piece-section active flag.
  for (const auto& p : lvl->allPuzzles)
    if (placed.insert(p.get()).second) {
      lvl->puzzles.push_back(p);
      ++missing;
    }
  if (skipped) std::cout << "Jigsaw " << path << ": skipped " << skipped << " unknown or repeated piece(s)" << std::endl;
  if (missing) std::cout << "Jigsaw " << path << ": " << missing << " piece(s) missing from the arrangement, laid loose" << std::endl;
  // Entries are drawn from rest in the order randInt chooses, then every piece is laid along the
  // path.
  if (fresh) {
    std::vector<PuzzlePtr> rest = lvl->puzzles, order;
    while (!rest.empty()) {
      const int i = plat::randInt(1, int(rest.size())) - 1;
      order.push_back(rest[size_t(i)]);
      rest.erase(rest.begin() + i);
    }
    lvl->puzzles = order;
    lvl->shufflePuzzlePositions();
  }
  // Neighbours are resolved only once every piece exists, since a piece may name one listed later.
  // Unknown ids are dropped, and the links are weak so that allPuzzles stays the only owner.
  for (const auto& p : lvl->allPuzzles)
    for (int id : idList(p->neighbourIds))
      if (PuzzlePtr s = lvl->getPuzzleById(id)) p->neighbours.push_back(s);
  return lvl;
}
