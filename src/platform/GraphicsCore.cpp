#include "platform/GraphicsCore.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace plat::detail {

namespace {

// Every context gets a fresh generation; it sits in the high half of the
// texture ids we hand to images, so an image that outlived its context
// uploads again instead of binding someone else's texture.
std::atomic<uint32_t> g_nextGeneration{1};
GraphicsCore* g_active = nullptr;

void releaseThunk(uint64_t id) {
  if (g_active) g_active->releaseTexture(id);
}

uint64_t makeId(uint32_t generation, uint32_t handle) {
  return (uint64_t(generation) << 32) | handle;
}

constexpr uint32_t kAtlasBit = kMaxTextureHandle;
// Atlas pages: a sheet up to kAtlasMaxImage on a side goes on a page, with
// its edge pixels repeated once around it (so filtering at its border
// behaves as on a texture of its own) and clear texels beyond, which keep
// the smaller mipmap levels of neighbours apart.
constexpr int kAtlasPage = 1024;
constexpr int kAtlasMaxImage = 256;
constexpr int kAtlasPad = 3;

// The sheet with its border repeated once and kAtlasPad - 1 clear texels
// around that.
Pixmap paddedSheet(const Pixmap& pm) {
  Pixmap out(pm.width + 2 * kAtlasPad, pm.height + 2 * kAtlasPad);
  std::fill(out.rgba.begin(), out.rgba.end(), uint8_t(0));
  for (int y = -1; y <= pm.height; ++y)
    for (int x = -1; x <= pm.width; ++x) {
      const uint8_t* src = pm.at(std::clamp(x, 0, pm.width - 1), std::clamp(y, 0, pm.height - 1));
      std::copy_n(src, 4, out.at(x + kAtlasPad, y + kAtlasPad));
    }
  return out;
}

int clampByte(int v) { return std::clamp(v, 0, 255); }

// The shapes sheet: a soft-edged disc for ovals in the top 128 x 128 and a
// white block below it for rects, lines and plots, so all of them share one
// texture and batch together. The empty rows between keep bilinear sampling
// at the disc's bottom edge from picking up the block.
constexpr int kShapeSize = 128;
constexpr int kShapeSheetH = 140;
constexpr float kWhiteU = 4.0f / kShapeSize;
constexpr float kWhiteV = 136.0f / kShapeSheetH;

Pixmap makeShapeSheet() {
  Pixmap pm(kShapeSize, kShapeSheetH);
  const float c = kShapeSize * 0.5f;
  const float radius = c - 0.5f;
  for (int y = 0; y < kShapeSize; ++y) {
    for (int x = 0; x < kShapeSize; ++x) {
      float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
      float cover = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
      uint8_t* p = pm.at(x, y);
      p[0] = p[1] = p[2] = 255;
      p[3] = uint8_t(std::lround(cover * 255));
    }
  }
  for (int y = 132; y < kShapeSheetH; ++y)
    for (int x = 0; x < 8; ++x) {
      uint8_t* p = pm.at(x, y);
      p[0] = p[1] = p[2] = p[3] = 255;
    }
  return pm;
}

}  // namespace

GraphicsCore::GraphicsCore() : generation_(g_nextGeneration++) {
  g_active = this;
  setTextureReleaser(&releaseThunk);
  const char* full = std::getenv("WOOFMERE_FULL_REDRAW");
  partial_ = !(full && *full && *full != '0');
}

void GraphicsCore::setPartialRedraw(bool on) {
  flush();
  if (!cmds_.empty()) resolve(true);
  partial_ = on;
  canvasValid_ = false;
}

GraphicsCore::~GraphicsCore() { detachRenderer(); }

void GraphicsCore::detachRenderer() {
  if (g_active == this) {
    g_active = nullptr;
    setTextureReleaser(nullptr);
  }
  // With the releaser gone, dropping our own sheet cannot call back into a
  // half-destroyed backend.
  shapes_.reset();
  pending_.clear();
  cmds_.clear();
  deferred_.clear();
}

void GraphicsCore::texturesLost() {
  pending_.clear();
  pages_.clear();
  generation_ = g_nextGeneration++;
  // Recorded commands name textures that are gone.
  cmds_.clear();
  frameVerts_.clear();
  quadBoxes_.clear();
  frameTex_.clear();
  deferred_.clear();
  texVersion_.clear();
  replayed_ = 0;
  canvasValid_ = false;
}

void GraphicsCore::resetForNewDisplay() {
  pending_.clear();
  viewportSet_ = false;
  cmds_.clear();
  frameVerts_.clear();
  quadBoxes_.clear();
  frameTex_.clear();
  replayed_ = 0;
  frameWhole_ = false;
  canvasValid_ = false;
  drawDeferredDestroys();
}

void GraphicsCore::setCanvasSize(int w, int h) {
  if (w <= 0 || h <= 0) w = h = 0;
  if (w == canvasW_ && h == canvasH_) return;
  flush();
  // What was recorded was placed for the old size.
  cmds_.clear();
  frameVerts_.clear();
  quadBoxes_.clear();
  frameTex_.clear();
  replayed_ = 0;
  canvasW_ = w;
  canvasH_ = h;
  viewportSet_ = false;
  canvasValid_ = false;
  backendCanvasChanged();
}

void GraphicsCore::setBarColour(int r, int g, int b) {
  barR_ = uint8_t(clampByte(r));
  barG_ = uint8_t(clampByte(g));
  barB_ = uint8_t(clampByte(b));
}

// --- textures ----------------------------------------------------------------

bool GraphicsCore::usedThisFrame(uint32_t handle) const {
  if (handle == pendingTex_ && !pending_.empty()) return true;
  return std::find(frameTex_.begin(), frameTex_.end(), handle) != frameTex_.end();
}

void GraphicsCore::noteTextureChanged(uint32_t handle) { texVersion_[handle] = nextVersion_++; }

void GraphicsCore::destroyTexture(uint32_t handle) {
  texVersion_.erase(handle);
  // A kept frame may still draw from it: it goes once that frame is drawn.
  if (partial_ && usedThisFrame(handle)) {
    deferred_.push_back(handle);
    return;
  }
  if (handle == pendingTex_ && !pending_.empty()) flush();
  backendDestroyTexture(handle);
}

void GraphicsCore::drawDeferredDestroys() {
  std::vector<uint32_t> gone;
  gone.swap(deferred_);
  for (uint32_t h : gone) backendDestroyTexture(h);
}

void GraphicsCore::releaseTexture(uint64_t id) {
  if (id == 0 || uint32_t(id >> 32) != generation_) return;
  uint32_t handle = uint32_t(id);
  if (handle & kAtlasBit) {
    releaseAtlasPlace(handle & ~kAtlasBit);
    return;
  }
  destroyTexture(handle);
}

GraphicsCore::AtlasPage* GraphicsCore::atlasPage(uint32_t handle) {
  for (AtlasPage& p : pages_)
    if (p.handle == handle) return &p;
  return nullptr;
}

void GraphicsCore::releaseAtlasPlace(uint32_t handle) {
  AtlasPage* page = atlasPage(handle);
  if (!page || --page->live > 0) return;
  // Its last image is gone (the space of released ones is not reused).
  pages_.erase(pages_.begin() + (page - pages_.data()));
  destroyTexture(handle);
}

bool GraphicsCore::placeOnAtlas(Image* img, uint32_t& handle) {
  if (!img->sharesTexture() || (img->flags() & kDynamicImage) || img->sheetWidth() <= 0 ||
      img->sheetHeight() <= 0 || img->sheetWidth() > kAtlasMaxImage || img->sheetHeight() > kAtlasMaxImage)
    return false;
  // A coverage sheet goes on the page as the white texels it stands for.
  const Pixmap pm = img->coverageOnly() ? whiteWithAlpha(img->sheetWidth(), img->sheetHeight(), img->coverage().data())
                                        : Pixmap();
  const Pixmap& sheet = img->coverageOnly() ? pm : img->rgbaPixels();
  const int flags = img->flags() & (kFilteredImage | kMipmappedImage);
  const int w = sheet.width + 2 * kAtlasPad, h = sheet.height + 2 * kAtlasPad;
  // Shelves, left to right and top to bottom.
  auto fit = [w, h](AtlasPage& p, int& x, int& y) {
    int sx = p.shelfX, sy = p.shelfY, sh = p.shelfH;
    if (sx + w > kAtlasPage) {
      sy += sh;
      sx = 0;
      sh = 0;
    }
    if (sy + h > kAtlasPage) return false;
    x = sx;
    y = sy;
    p.shelfX = sx + w;
    p.shelfY = sy;
    p.shelfH = std::max(sh, h);
    return true;
  };
  int x = 0, y = 0;
  AtlasPage* page = nullptr;
  for (AtlasPage& p : pages_)
    if (p.flags == flags && fit(p, x, y)) {
      page = &p;
      break;
    }
  if (!page) {
    uint32_t made = backendCreateBlankTexture(kAtlasPage, kAtlasPage, flags);
    if (!made) return false;
    noteTextureChanged(made);
    pages_.push_back({made, flags});
    page = &pages_.back();
    fit(*page, x, y);
  }
  backendUpdateRegion(page->handle, x, y, paddedSheet(sheet), flags);
  ++page->live;
  img->setAtlasPlace(x + kAtlasPad, y + kAtlasPad);
  handle = page->handle;
  return true;
}

// --- coordinate system -------------------------------------------------------

void GraphicsCore::setVirtualResolution(float w, float h) {
  if (!(w > 0) || !(h > 0)) {
    w = 0;
    h = 0;
  }
  virtualW_ = w;
  virtualH_ = h;
  viewportSet_ = false;
}

float GraphicsCore::virtualWidth() const {
  return virtualW_ > 0 ? virtualW_ : float(displayWidth());
}

float GraphicsCore::virtualHeight() const {
  return virtualH_ > 0 ? virtualH_ : float(displayHeight());
}

void GraphicsCore::setViewport(int x, int y, int w, int h) {
  viewportSet_ = true;
  vpX_ = x;
  vpY_ = y;
  vpW_ = std::max(0, w);
  vpH_ = std::max(0, h);
}

void GraphicsCore::getViewport(int& x, int& y, int& w, int& h) const {
  if (viewportSet_) {
    x = vpX_;
    y = vpY_;
    w = vpW_;
    h = vpH_;
  } else {
    x = 0;
    y = 0;
    w = int(std::lround(virtualWidth()));
    h = int(std::lround(virtualHeight()));
  }
}

void GraphicsCore::setOrigin(float x, float y) {
  originX_ = x;
  originY_ = y;
}

void GraphicsCore::getOrigin(float& x, float& y) const {
  x = originX_;
  y = originY_;
}

PixelRect GraphicsCore::clipRect() const {
  const int dw = displayWidth(), dh = displayHeight();
  if (!viewportSet_) return {0, 0, dw, dh};
  const float kx = dw / virtualWidth(), ky = dh / virtualHeight();
  int x0 = int(std::lround(vpX_ * kx)), y0 = int(std::lround(vpY_ * ky));
  int x1 = int(std::lround((vpX_ + vpW_) * kx)), y1 = int(std::lround((vpY_ + vpH_) * ky));
  x0 = std::clamp(x0, 0, dw);
  x1 = std::clamp(x1, 0, dw);
  y0 = std::clamp(y0, 0, dh);
  y1 = std::clamp(y1, 0, dh);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// --- frame -------------------------------------------------------------------

void GraphicsCore::setClsColour(int r, int g, int b) {
  clsR_ = clampByte(r);
  clsG_ = clampByte(g);
  clsB_ = clampByte(b);
}

void GraphicsCore::getClsColour(int& r, int& g, int& b) const {
  r = clsR_;
  g = clsG_;
  b = clsB_;
}

void GraphicsCore::cls() {
  flush();
  if (!displayOpen()) return;
  PixelRect clip = clipRect();
  if (clip.w <= 0 || clip.h <= 0) return;
  if (partial_) {
    recordClear(clip);
    return;
  }
  backendClear(clip, uint8_t(clsR_), uint8_t(clsG_), uint8_t(clsB_));
  noteChanged(clip);
}

void GraphicsCore::flip(int sync) {
  flush();
  if (partial_ && displayOpen()) resolve(true);
  lastStats_ = stats_;
  stats_ = {};
  // Before presenting: the harness may still read the finished frame.
  runFrameHook();
  if (displayOpen()) backendPresent(sync);
  changed_.clear();
  changedWhole_ = false;
  if (letGo_ >= kReturnAfter || ++framesSinceReturn_ >= kReturnEvery) {
    backendReturnFreedMemory();
    letGo_ = 0;
    framesSinceReturn_ = 0;
  }
}

void GraphicsCore::noteChanged(const PixelRect& r) {
  if (changedWhole_ || r.w <= 0 || r.h <= 0) return;
  if (r.x <= 0 && r.y <= 0 && r.x + r.w >= displayWidth() && r.y + r.h >= displayHeight()) {
    changedWhole_ = true;
    changed_.clear();
    return;
  }
  changed_.push_back(r);
}

void GraphicsCore::flush() {
  if (pending_.empty()) return;
  if (displayOpen() && pendingClip_.w > 0 && pendingClip_.h > 0) {
    ++stats_.batches;
    if (partial_) {
      recordBatch();
    } else {
      backendDrawQuads(pendingTex_, pendingBlend_, pendingClip_, pending_.data(),
                       int(pending_.size() / 4), pendingAligned_);
      ++stats_.draws;
      stats_.redrawn = 1;
      noteChanged(pendingClip_);
    }
  }
  pending_.clear();
}

// --- the kept frame -----------------------------------------------------------

namespace {

inline uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h ^= h >> 31;
  h *= 0xbf58476d1ce4e5b9ull;
  return h ^ (h >> 29);
}

inline PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

inline bool empty(const PixelRect& r) { return r.w <= 0 || r.h <= 0; }

inline bool contains(const PixelRect& outer, const PixelRect& inner) {
  return !empty(outer) && inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

inline PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (empty(a)) return b;
  if (empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Pixels whose centres a quad may cover (a hair wider than exact, never
// narrower), inside `clip`.
PixelRect quadBox(const Vertex* v, const PixelRect& clip) {
  float minX = v[0].x, maxX = v[0].x, minY = v[0].y, maxY = v[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, v[i].x);
    maxX = std::max(maxX, v[i].x);
    minY = std::min(minY, v[i].y);
    maxY = std::max(maxY, v[i].y);
  }
  if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY))
    return clip;
  static constexpr float kLimit = 1 << 24;
  auto lo = [](float v) { return int(std::ceil(std::clamp(v - 0.5f - 1e-3f, -kLimit, kLimit))); };
  auto hi = [](float v) { return int(std::floor(std::clamp(v - 0.5f + 1e-3f, -kLimit, kLimit))) + 1; };
  const int x0 = lo(minX), x1 = hi(maxX), y0 = lo(minY), y1 = hi(maxY);
  return intersect({x0, y0, x1 - x0, y1 - y0}, clip);
}

// Pixels an axis-aligned quad surely covers (empty for any other shape).
PixelRect quadCover(const Vertex* v) {
  const bool straight = v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x;
  const bool turned = v[0].x == v[1].x && v[1].y == v[2].y && v[2].x == v[3].x && v[3].y == v[0].y;
  if (!straight && !turned) return {};
  const float minX = std::min(v[0].x, v[2].x), maxX = std::max(v[0].x, v[2].x);
  const float minY = std::min(v[0].y, v[2].y), maxY = std::max(v[0].y, v[2].y);
  if (!(maxX - minX < 1e7f) || !(maxY - minY < 1e7f)) return {};
  const int x0 = int(std::ceil(minX)), x1 = int(std::floor(maxX));
  const int y0 = int(std::ceil(minY)), y1 = int(std::floor(maxY));
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void GraphicsCore::sizeTiles() {
  const int w = displayWidth(), h = displayHeight();
  if (w == tilesForW_ && h == tilesForH_) return;
  tilesForW_ = w;
  tilesForH_ = h;
  tilesX_ = (std::max(0, w) + kTile - 1) / kTile;
  tilesY_ = (std::max(0, h) + kTile - 1) / kTile;
  const size_t n = size_t(tilesX_) * size_t(tilesY_);
  tiles_.assign(n, 0);
  lastTiles_.assign(n, 0);
  dirty_.assign(n, 1);
  covered_.assign(n, 0);
  canvasValid_ = false;
}

void GraphicsCore::foldIntoTiles(const PixelRect& box, uint64_t h) {
  if (empty(box)) return;
  const int tx0 = std::max(0, box.x / kTile), tx1 = std::min(tilesX_ - 1, (box.x + box.w - 1) / kTile);
  const int ty0 = std::max(0, box.y / kTile), ty1 = std::min(tilesY_ - 1, (box.y + box.h - 1) / kTile);
  for (int ty = ty0; ty <= ty1; ++ty) {
    uint64_t* row = tiles_.data() + size_t(ty) * tilesX_;
    for (int tx = tx0; tx <= tx1; ++tx) row[tx] = mix(row[tx], h);
  }
}

static void markCovered(std::vector<uint8_t>& covered, int tilesX, int tilesY, int w, int h,
                        const PixelRect& cover) {
  if (empty(cover)) return;
  // Tiles lying wholly inside the cover (the framebuffer's edge counts as
  // the tile's edge).
  const int tx0 = (cover.x + GraphicsCore::kTile - 1) / GraphicsCore::kTile;
  const int ty0 = (cover.y + GraphicsCore::kTile - 1) / GraphicsCore::kTile;
  for (int ty = ty0; ty < tilesY; ++ty) {
    const int y1 = std::min(h, (ty + 1) * GraphicsCore::kTile);
    if (y1 > cover.y + cover.h) break;
    for (int tx = tx0; tx < tilesX; ++tx) {
      const int x1 = std::min(w, (tx + 1) * GraphicsCore::kTile);
      if (x1 > cover.x + cover.w) break;
      covered[size_t(ty) * tilesX + tx] = 1;
    }
  }
}

void GraphicsCore::recordBatch() {
  sizeTiles();
  const PixelRect frame{0, 0, displayWidth(), displayHeight()};
  Command c;
  c.tex = pendingTex_;
  c.blend = pendingBlend_;
  c.aligned = pendingAligned_;
  c.clip = intersect(pendingClip_, frame);
  if (empty(c.clip)) return;
  c.first = uint32_t(quadBoxes_.size());
  auto ver = texVersion_.find(c.tex);
  uint64_t state = mix(mix(mix(c.tex, ver == texVersion_.end() ? 0 : ver->second),
                           uint64_t(c.blend) * 2 + (c.aligned ? 1 : 0)),
                       (uint64_t(uint32_t(c.clip.x)) << 48) ^ (uint64_t(uint32_t(c.clip.y)) << 32) ^
                           (uint64_t(uint32_t(c.clip.w)) << 16) ^ uint64_t(uint32_t(c.clip.h)));
  const size_t quads = pending_.size() / 4;
  for (size_t q = 0; q < quads; ++q) {
    const Vertex* v = pending_.data() + q * 4;
    const PixelRect box = quadBox(v, c.clip);
    if (empty(box)) continue;   // nothing of it shows
    uint64_t h = state;
    uint32_t words[4 * sizeof(Vertex) / 4];
    static_assert(sizeof(Vertex) % 4 == 0);
    std::memcpy(words, v, sizeof words);
    for (uint32_t w2 : words) h = mix(h, w2);
    foldIntoTiles(box, h);
    frameVerts_.insert(frameVerts_.end(), v, v + 4);
    quadBoxes_.push_back(box);
    c.box = unite(c.box, box);
    if (c.blend == Blend::Solid) {
      const PixelRect cover = intersect(quadCover(v), c.clip);
      if (size_t(cover.w) * cover.h > size_t(c.cover.w) * c.cover.h) c.cover = cover;
    }
    ++c.quads;
  }
  if (c.quads == 0) return;
  markCovered(covered_, tilesX_, tilesY_, frame.w, frame.h, c.cover);
  if (frameTex_.empty() || frameTex_.back() != c.tex) {
    if (std::find(frameTex_.begin(), frameTex_.end(), c.tex) == frameTex_.end()) frameTex_.push_back(c.tex);
  }
  cmds_.push_back(c);
}

void GraphicsCore::recordClear(const PixelRect& clip) {
  sizeTiles();
  Command c;
  c.clear = true;
  c.clip = intersect(clip, {0, 0, displayWidth(), displayHeight()});
  if (empty(c.clip)) return;
  c.box = c.cover = c.clip;
  c.r = uint8_t(clsR_);
  c.g = uint8_t(clsG_);
  c.b = uint8_t(clsB_);
  uint64_t h = mix(mix(0xc1ea5ull, (uint64_t(c.r) << 16) | (uint64_t(c.g) << 8) | c.b),
                   (uint64_t(uint32_t(c.clip.x)) << 48) ^ (uint64_t(uint32_t(c.clip.y)) << 32) ^
                       (uint64_t(uint32_t(c.clip.w)) << 16) ^ uint64_t(uint32_t(c.clip.h)));
  foldIntoTiles(c.box, h);
  markCovered(covered_, tilesX_, tilesY_, displayWidth(), displayHeight(), c.cover);
  cmds_.push_back(c);
}

void GraphicsCore::replay(size_t from, const PixelRect& area) {
  // Whatever lies under the last opaque cover of the whole area never shows.
  size_t start = from;
  for (size_t i = cmds_.size(); i-- > from;)
    if (contains(cmds_[i].cover, area)) {
      start = i;
      break;
    }
  for (size_t i = start; i < cmds_.size(); ++i) {
    const Command& c = cmds_[i];
    const PixelRect clip = intersect(c.clip, area);
    if (empty(clip) || empty(intersect(c.box, area))) continue;
    if (c.clear) {
      backendClear(clip, c.r, c.g, c.b);
      continue;
    }
    const Vertex* v = frameVerts_.data() + size_t(c.first) * 4;
    int n = int(c.quads);
    if (!contains(area, c.box)) {
      scratch_.clear();
      for (uint32_t q = 0; q < c.quads; ++q)
        if (!empty(intersect(quadBoxes_[c.first + q], area)))
          scratch_.insert(scratch_.end(), v + q * 4, v + q * 4 + 4);
      if (scratch_.empty()) continue;
      v = scratch_.data();
      n = int(scratch_.size() / 4);
    }
    backendDrawQuads(c.tex, c.blend, clip, v, n, c.aligned);
    ++stats_.draws;
  }
}

void GraphicsCore::resolve(bool final) {
  sizeTiles();
  const int w = displayWidth(), h = displayHeight();
  const PixelRect frame{0, 0, w, h};
  const double area = std::max(1.0, double(w) * h);
  if (!final) {
    // A read in mid-frame: what is recorded so far goes everywhere, and so
    // does the rest of this frame (its tiles cannot be told apart yet).
    if (replayed_ < cmds_.size()) {
      replay(replayed_, frame);
      noteChanged(frame);
      replayed_ = cmds_.size();
      frameWhole_ = true;
      stats_.redrawn = 1;
    }
    drawDeferredDestroys();
    return;
  }
  const size_t n = tiles_.size();
  int dirtyCount = 0;
  const bool whole = frameWhole_ || !canvasValid_;
  for (size_t i = 0; i < n; ++i) {
    // A tile that nothing paints over opaquely keeps some of the last
    // frame's picture, which its hash cannot vouch for: it is drawn again.
    dirty_[i] = whole || tiles_[i] != lastTiles_[i] || !covered_[i];
    dirtyCount += dirty_[i];
  }
  if (replayed_ < cmds_.size() && dirtyCount > 0) {
    if (whole || dirtyCount * 10 >= int(n) * 7) {
      replay(replayed_, frame);
      noteChanged(frame);
      stats_.redrawn = 1;
    } else {
      // Runs of dirty tiles in each row, runs of the same span in
      // consecutive rows joined into one rectangle.
      struct Span {
        int x0, x1, y0, y1;
      };
      std::vector<Span> open, done;
      for (int ty = 0; ty < tilesY_; ++ty) {
        std::vector<Span> row;
        for (int tx = 0; tx < tilesX_;) {
          if (!dirty_[size_t(ty) * tilesX_ + tx]) {
            ++tx;
            continue;
          }
          int e = tx;
          while (e < tilesX_ && dirty_[size_t(ty) * tilesX_ + e]) ++e;
          row.push_back({tx, e, ty, ty + 1});
          tx = e;
        }
        std::vector<Span> next;
        for (Span& s : row) {
          auto it = std::find_if(open.begin(), open.end(), [&](const Span& o) { return o.x0 == s.x0 && o.x1 == s.x1; });
          if (it != open.end()) {
            s.y0 = it->y0;
            open.erase(it);
          }
          next.push_back(s);
        }
        done.insert(done.end(), open.begin(), open.end());
        open.swap(next);
      }
      done.insert(done.end(), open.begin(), open.end());
      double drawn = 0;
      for (const Span& s : done) {
        const PixelRect r = intersect({s.x0 * kTile, s.y0 * kTile, (s.x1 - s.x0) * kTile, (s.y1 - s.y0) * kTile}, frame);
        replay(replayed_, r);
        noteChanged(r);
        drawn += double(r.w) * r.h;
      }
      stats_.redrawn = std::max(stats_.redrawn, drawn / area);
    }
  }
  canvasValid_ = true;
  frameWhole_ = false;
  lastTiles_.swap(tiles_);
  std::fill(tiles_.begin(), tiles_.end(), 0);
  std::fill(covered_.begin(), covered_.end(), 0);
  cmds_.clear();
  frameVerts_.clear();
  quadBoxes_.clear();
  frameTex_.clear();
  replayed_ = 0;
  drawDeferredDestroys();
}

// --- state -------------------------------------------------------------------

void GraphicsCore::setColour(int r, int g, int b) {
  r_ = clampByte(r);
  g_ = clampByte(g);
  b_ = clampByte(b);
}

void GraphicsCore::getColour(int& r, int& g, int& b) const {
  r = r_;
  g = g_;
  b = b_;
}

void GraphicsCore::setAlpha(float a) { alpha_ = std::isnan(a) ? 1.0f : std::clamp(a, 0.0f, 1.0f); }

void GraphicsCore::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
}

void GraphicsCore::getScale(float& sx, float& sy) const {
  sx = scaleX_;
  sy = scaleY_;
}

void GraphicsCore::setRotation(float degrees) {
  rotation_ = degrees;
  // Quarter turns are common (tiles, arrows): keep them exact so sprites
  // stay on whole pixels instead of picking up 1e-8 drift.
  double turns = degrees / 90.0;
  if (std::isfinite(turns) && turns == std::floor(turns)) {
    static constexpr float kCos[4] = {1, 0, -1, 0};
    static constexpr float kSin[4] = {0, 1, 0, -1};
    int q = int(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0));
    cos_ = kCos[q];
    sin_ = kSin[q];
  } else {
    double rad = degrees * (3.14159265358979323846 / 180.0);
    cos_ = float(std::cos(rad));
    sin_ = float(std::sin(rad));
  }
}

void GraphicsCore::setBlend(Blend b) {
  int v = int(b);
  blend_ = (v >= 1 && v <= 5) ? b : Blend::Solid;
}

// --- quads -------------------------------------------------------------------

GraphicsCore::Affine GraphicsCore::transformAt(float x, float y) const {
  const float kx = displayWidth() / virtualWidth();
  const float ky = displayHeight() / virtualHeight();
  // Positive angles turn clockwise on screen (y grows downwards).
  return {kx * cos_ * scaleX_,  -kx * sin_ * scaleY_, ky * sin_ * scaleX_,
          ky * cos_ * scaleY_,  kx * (x + originX_),  ky * (y + originY_)};
}

Image* GraphicsCore::shapes() {
  if (!shapes_) shapes_ = Image::fromPixmap(makeShapeSheet(), kFilteredImage);
  return shapes_.get();
}

// Quads smaller than this many real pixels keep their blend mode.
constexpr double kSolidArea = 128.0 * 128.0;

static bool whole(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

// True when the quad maps texels one to one onto whole pixels (any quarter
// turn or mirror allowed): nearest sampling then gives exactly what bilinear
// sampling would, at a fraction of the cost in a software rasteriser.
static bool texelAligned(float a, float b, float c, float d, float w, float h, float x0, float y0,
                         float s0, float t0, float sw, float sh) {
  auto zero = [](float v) { return std::fabs(v) < 1e-6f; };
  auto unit = [](float v) { return std::fabs(std::fabs(v) - 1) < 1e-6f; };
  const bool straight = zero(b) && zero(c) && unit(a) && unit(d);
  const bool turned = zero(a) && zero(d) && unit(b) && unit(c);
  return (straight || turned) && whole(x0) && whole(y0) && whole(s0) && whole(t0) &&
         std::fabs(std::fabs(sw) - std::fabs(w)) < 1e-3f && std::fabs(std::fabs(sh) - std::fabs(h)) < 1e-3f;
}

// Whether every texel is opaque, and the box of the texels that show in
// each cell of the sheet.
static void analyse(Image* img) {
  if (img->coverageOnly()) {
    // Glyphs arrive after the upload: the whole sheet may show.
    img->setOpaque(false);
    img->setVisibleBoxes({{0, 0, img->sheetWidth(), img->sheetHeight()}});
    return;
  }
  const Pixmap& pm = img->rgbaPixels();
  const int cols = img->cellColumns(), rows = img->cellRows();
  const int cw = std::max(1, img->width()), ch = std::max(1, img->height());
  std::vector<Image::Box> boxes(size_t(cols) * rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) boxes[size_t(r) * cols + c] = {(c + 1) * cw, (r + 1) * ch, c * cw, r * ch};
  bool opaque = !pm.empty();
  for (int y = 0; y < std::min(pm.height, rows * ch); ++y) {
    const uint8_t* p = pm.at(0, y);
    const int r = y / ch;
    for (int x = 0; x < std::min(pm.width, cols * cw); ++x) {
      const uint8_t a = p[x * 4 + 3];
      if (a != 255) opaque = false;
      if (a == 0) continue;
      Image::Box& b = boxes[size_t(r) * cols + x / cw];
      b.x0 = std::min(b.x0, x);
      b.y0 = std::min(b.y0, y);
      b.x1 = std::max(b.x1, x + 1);
      b.y1 = std::max(b.y1, y + 1);
    }
  }
  // Texels outside the cells (a sheet not a whole number of cells) count.
  if (pm.width > cols * cw || pm.height > rows * ch) {
    for (size_t i = 3; i < pm.rgba.size() && opaque; i += 4) opaque = pm.rgba[i] == 255;
  }
  img->setOpaque(opaque);
  img->setVisibleBoxes(std::move(boxes));
}

uint32_t GraphicsCore::createTextureFor(Image* img) {
  const uint32_t handle =
      img->coverageOnly()
          ? backendCreateCoverageTexture(img->sheetWidth(), img->sheetHeight(), img->coverage().data(), img->flags())
          : backendCreateTexture(img->rgbaPixels(), img->flags());
  if (handle) noteTextureChanged(handle);
  return handle;
}

void GraphicsCore::takeRegions(Image* img, uint32_t handle, bool onAtlas) {
  for (const Image::Region& r : img->takeRegions()) {
    if (onAtlas) {
      backendUpdateRegion(handle, img->atlasX() + r.x, img->atlasY() + r.y, whiteWithAlpha(r.w, r.h, r.cover.data()),
                          img->flags());
    } else {
      backendUpdateCoverage(handle, r.x, r.y, r.w, r.h, r.cover.data());
    }
    // The texels were clear and no quad queued so far samples them: those
    // quads need not be drawn first.
    noteTextureChanged(handle);
  }
}

GraphicsCore::TexturePlace GraphicsCore::textureFor(Image* img) {
  uint64_t id = img->texture();
  uint32_t handle = uint32_t(id) & ~kAtlasBit;
  bool onAtlas = (uint32_t(id) & kAtlasBit) != 0;
  if (id == 0 || uint32_t(id >> 32) != generation_) {
    img->ensurePixels();
    onAtlas = placeOnAtlas(img, handle);
    if (!onAtlas) handle = createTextureFor(img);
    img->setTexture(handle ? makeId(generation_, handle | (onAtlas ? kAtlasBit : 0)) : 0);
    analyse(img);
    ++stats_.uploads;
    if (handle && img->holdsPixels()) {
      img->dropPixelsIfRestorable();
      if (!img->holdsPixels())
        letGo_ += size_t(img->sheetWidth()) * size_t(img->sheetHeight()) * (img->coverageOnly() ? 1 : 4);
    }
  } else if (img->dirty()) {
    img->ensurePixels();
    if (onAtlas) {
      // Changing pixels leave the page for a texture of their own: the
      // page's space is not reused, and the image is likely to change again.
      releaseAtlasPlace(handle);
      img->keepOwnTexture();
      onAtlas = false;
      handle = createTextureFor(img);
      img->setTexture(handle ? makeId(generation_, handle) : 0);
    } else {
      // Quads already queued must see the old pixels: draw them now.
      if (usedThisFrame(handle)) {
        flush();
        if (partial_) resolve(false);
      }
      backendUpdateTexture(handle, img->rgbaPixels(), img->flags());
      noteTextureChanged(handle);
      img->setTexture(id);
    }
    analyse(img);
    ++stats_.uploads;
  } else if (img->hasRegions()) {
    takeRegions(img, handle, onAtlas);
    ++stats_.uploads;
  }
  TexturePlace place;
  place.handle = handle;
  if (onAtlas) {
    place.x = float(img->atlasX());
    place.y = float(img->atlasY());
    place.invW = place.invH = 1.0f / kAtlasPage;
  } else {
    place.invW = 1.0f / img->sheetWidth();
    place.invH = 1.0f / img->sheetHeight();
  }
  return place;
}

namespace {
struct Corner {
  float x, y, u, v;
};
}  // namespace

static void emitQuad(std::vector<Vertex>& out, const Corner (&c)[4], uint8_t r, uint8_t g,
                     uint8_t b, uint8_t a) {
  for (const Corner& k : c) out.push_back({k.x, k.y, k.u, k.v, r, g, b, a});
}

void GraphicsCore::pushQuad(const Affine& t, float lx0, float ly0, float lx1, float ly1,
                            Image* img, float s0, float t0, float s1, float t1) {
  if (!displayOpen() || !img || img->sheetWidth() <= 0 || img->sheetHeight() <= 0) return;
  const uint8_t alphaByte = uint8_t(std::lround(alpha_ * 255));
  // Fades and glows are often drawn at zero alpha; a software rasteriser
  // would still blend every one of their pixels.
  if (alphaByte == 0 && (blend_ == Blend::Alpha || blend_ == Blend::Additive)) return;
  const TexturePlace place = textureFor(img);
  const uint32_t tex = place.handle;
  // Only the part of the image that shows is drawn: a frame piece or a
  // glow is mostly clear texels, which a blend leaves as they were but a
  // software rasteriser still pays for. One clear texel is kept around the
  // box, so filtering at its edge fades out as before.
  if ((blend_ == Blend::Alpha || blend_ == Blend::Additive || blend_ == Blend::Mask) &&
      !(img->flags() & kMipmappedImage) && s1 != s0 && t1 != t0) {
    const int cw = std::max(1, img->width()), ch = std::max(1, img->height());
    const int sx = int(std::floor(std::min(s0, s1))), sy = int(std::floor(std::min(t0, t1)));
    const int ex = int(std::ceil(std::max(s0, s1))) - 1, ey = int(std::ceil(std::max(t0, t1))) - 1;
    // A source reaching over into another cell keeps its whole quad.
    const bool oneCell = sx >= 0 && sy >= 0 && sx / cw == ex / cw && sy / ch == ey / ch;
    const Image::Box* box = oneCell ? img->visibleBox(sx, sy) : nullptr;
    if (box) {
      if (box->x1 <= box->x0 || box->y1 <= box->y0) return;   // nothing shows
      auto trim = [](float& l0, float& l1, float& a, float& b, float lo, float hi) {
        // Source range [a, b] (either way round) drawn over [l0, l1].
        const float smin = std::min(a, b), smax = std::max(a, b);
        const float nmin = std::max(smin, lo), nmax = std::min(smax, hi);
        if (nmin >= nmax) return false;
        if (nmin == smin && nmax == smax) return true;
        const float k = (l1 - l0) / (b - a);
        const float na = a < b ? nmin : nmax, nb = a < b ? nmax : nmin;
        const float n0 = l0 + (na - a) * k, n1 = l0 + (nb - a) * k;
        l0 = n0;
        l1 = n1;
        a = na;
        b = nb;
        return true;
      };
      if (!trim(lx0, lx1, s0, s1, float(box->x0 - 1), float(box->x1 + 1)) ||
          !trim(ly0, ly1, t0, t1, float(box->y0 - 1), float(box->y1 + 1)))
        return;
    }
  }
  // A large opaque image at full alpha looks the same unblended, and
  // blending a full-screen background is a large share of a software
  // rasteriser's frame. Small ones are left alone: splitting a running batch
  // of the same image costs more than it saves.
  Blend blend = blend_;
  if (blend == Blend::Alpha && alphaByte == 255 && img->opaque() &&
      !(tex == pendingTex_ && pendingBlend_ == Blend::Alpha && !pending_.empty()) &&
      std::fabs((double(t.a) * t.d - double(t.b) * t.c) * (lx1 - lx0) * (ly1 - ly0)) >= kSolidArea)
    blend = Blend::Solid;
  const float iw = place.invW, ih = place.invH;
  const float lx[4] = {lx0, lx1, lx1, lx0};
  const float ly[4] = {ly0, ly0, ly1, ly1};
  const float su[4] = {s0, s1, s1, s0};
  const float sv[4] = {t0, t0, t1, t1};
  Corner c[4];
  for (int i = 0; i < 4; ++i) {
    c[i] = {t.a * lx[i] + t.b * ly[i] + t.tx, t.c * lx[i] + t.d * ly[i] + t.ty,
            (place.x + su[i]) * iw, (place.y + sv[i]) * ih};
  }
  // Aligned and filtered quads go in separate batches: one filtered quad
  // would make a whole batch of aligned ones pay for filtering.
  const bool aligned =
      texelAligned(t.a, t.b, t.c, t.d, lx1 - lx0, ly1 - ly0, c[0].x, c[0].y, s0, t0, s1 - s0, t1 - t0);
  PixelRect clip = clipRect();
  if (!pending_.empty() && (tex != pendingTex_ || blend != pendingBlend_ ||
                            aligned != pendingAligned_ || !(clip == pendingClip_)))
    flush();
  pendingTex_ = tex;
  pendingBlend_ = blend;
  pendingClip_ = clip;
  pendingAligned_ = aligned;
  emitQuad(pending_, c, uint8_t(r_), uint8_t(g_), uint8_t(b_), alphaByte);
  ++stats_.sprites;
  stats_.pixels += std::fabs(double(t.a) * t.d - double(t.b) * t.c) *
                   std::fabs(double(lx1 - lx0) * (ly1 - ly0));
}

void GraphicsCore::pushShape(const Affine& t, float lx0, float ly0, float lx1, float ly1,
                             bool oval) {
  Image* sheet = shapes();
  if (oval) {
    pushQuad(t, lx0, ly0, lx1, ly1, sheet, 0, 0, kShapeSize, kShapeSize);
  } else {
    float u = kWhiteU * kShapeSize, v = kWhiteV * kShapeSheetH;
    pushQuad(t, lx0, ly0, lx1, ly1, sheet, u, v, u, v);
  }
}

// --- drawing -----------------------------------------------------------------

void GraphicsCore::drawImage(const ImagePtr& img, float x, float y, int frame) {
  if (!img) return;
  int fx = 0, fy = 0;
  img->frameOrigin(frame, fx, fy);
  const float w = float(img->width()), h = float(img->height());
  const float hx = img->handleX(), hy = img->handleY();
  pushQuad(transformAt(x, y), -hx, -hy, w - hx, h - hy, img.get(), float(fx), float(fy), fx + w,
           fy + h);
}

void GraphicsCore::drawImageRect(const ImagePtr& img, float x, float y, float w, float h,
                                 int frame) {
  if (!img || img->width() <= 0 || img->height() <= 0) return;
  int fx = 0, fy = 0;
  img->frameOrigin(frame, fx, fy);
  const float iw = float(img->width()), ih = float(img->height());
  const float hx = img->handleX() * w / iw, hy = img->handleY() * h / ih;
  pushQuad(transformAt(x, y), -hx, -hy, w - hx, h - hy, img.get(), float(fx), float(fy), fx + iw,
           fy + ih);
}

void GraphicsCore::drawSubImageRect(const ImagePtr& img, float x, float y, float w, float h,
                                    float sx, float sy, float sw, float sh, float hx, float hy,
                                    int frame) {
  if (!img) return;
  int fx = 0, fy = 0;
  img->frameOrigin(frame, fx, fy);
  pushQuad(transformAt(x, y), -hx, -hy, w - hx, h - hy, img.get(), fx + sx, fy + sy,
           fx + sx + sw, fy + sy + sh);
}

void GraphicsCore::drawRect(float x, float y, float w, float h) {
  pushShape(transformAt(x, y), 0, 0, w, h, false);
}

void GraphicsCore::drawOval(float x, float y, float w, float h) {
  pushShape(transformAt(x, y), 0, 0, w, h, true);
}

void GraphicsCore::plot(float x, float y) { pushShape(transformAt(x, y), 0, 0, 1, 1, false); }

void GraphicsCore::drawLine(float x1, float y1, float x2, float y2) {
  // A one-unit-wide strip through the pixel centres, reaching half a unit
  // past each end so that both end points are lit, as a pixel line would.
  const float dx = x2 - x1, dy = y2 - y1;
  const float len = std::hypot(dx, dy);
  if (len < 1e-6f) {
    plot(x1, y1);
    return;
  }
  // Rotate a horizontal strip onto the line direction, then apply the
  // current transform anchored at the first end point.
  const float ux = dx / len, uy = dy / len;
  const Affine base = transformAt(x1, y1);
  // Local frame: along = (ux, uy), across = (-uy, ux); the strip spans
  // [-0.5, len + 0.5] x [-0.5, 0.5] around (0.5, 0.5).
  Affine t = base;
  t.a = base.a * ux + base.b * uy;
  t.b = -base.a * uy + base.b * ux;
  t.c = base.c * ux + base.d * uy;
  t.d = -base.c * uy + base.d * ux;
  t.tx = base.tx + base.a * 0.5f + base.b * 0.5f;
  t.ty = base.ty + base.c * 0.5f + base.d * 0.5f;
  pushShape(t, -0.5f, -0.5f, len + 0.5f, 0.5f, false);
}

void GraphicsCore::drawText(const std::string& utf8, float x, float y) {
  if (!font_ || utf8.empty()) return;
  const Affine t = transformAt(x, y);
  const std::u32string text = utf8ToUtf32(utf8);
  float penX = 0, penY = 0;
  char32_t prev = 0;
  for (char32_t c : text) {
    if (c == '\n') {
      penX = 0;
      penY += font_->height();
      prev = 0;
      continue;
    }
    const Glyph* gp = font_->glyph(c);
    if (!gp) gp = font_->glyph(U'?');
    if (!gp) continue;
    const Glyph g = *gp;
    if (prev) penX += font_->kerning(prev, c);
    prev = c;
    if (g.w > 0 && g.h > 0) {
      // Whole units keep glyph texels on pixel centres at 1:1.
      float gx = std::round(penX + g.offsetX), gy = std::round(penY + g.offsetY);
      // Fetch the atlas after glyph(): a new glyph may have replaced it.
      Image* atlas = font_->atlas().get();
      pushQuad(t, gx, gy, gx + g.w, gy + g.h, atlas, float(g.sx), float(g.sy), float(g.sx + g.w),
               float(g.sy + g.h));
    }
    penX += g.advance;
  }
}

float GraphicsCore::textWidth(const std::string& utf8) {
  return font_ ? font_->textWidth(utf8) : 0.0f;
}

float GraphicsCore::textHeight(const std::string& utf8) {
  if (!font_) return 0.0f;
  int lines = 1 + int(std::count(utf8.begin(), utf8.end(), '\n'));
  return lines * font_->height();
}

// --- pixels ------------------------------------------------------------------

ImagePtr GraphicsCore::grabImage(float x, float y, float w, float h) {
  flush();
  if (partial_ && displayOpen()) resolve(false);
  const int outW = std::max(1, int(std::lround(w))), outH = std::max(1, int(std::lround(h)));
  Pixmap pm;
  if (displayOpen()) {
    const float kx = displayWidth() / virtualWidth(), ky = displayHeight() / virtualHeight();
    int x0 = int(std::lround((x + originX_) * kx)), y0 = int(std::lround((y + originY_) * ky));
    int x1 = int(std::lround((x + originX_ + w) * kx));
    int y1 = int(std::lround((y + originY_ + h) * ky));
    // Read what lies on the framebuffer; the rest stays transparent black.
    int cx0 = std::clamp(x0, 0, displayWidth()), cx1 = std::clamp(x1, 0, displayWidth());
    int cy0 = std::clamp(y0, 0, displayHeight()), cy1 = std::clamp(y1, 0, displayHeight());
    Pixmap real(std::max(1, x1 - x0), std::max(1, y1 - y0));
    if (cx1 > cx0 && cy1 > cy0) {
      Pixmap part = backendRead({cx0, cy0, cx1 - cx0, cy1 - cy0});
      for (int row = 0; row < part.height; ++row)
        std::copy_n(part.at(0, row), size_t(part.width) * 4, real.at(cx0 - x0, cy0 - y0 + row));
    }
    pm = (real.width == outW && real.height == outH) ? std::move(real) : real.scaled(outW, outH);
  } else {
    pm = Pixmap(outW, outH);
  }
  return Image::fromPixmap(std::move(pm), kDefaultImageFlags);
}

Pixmap GraphicsCore::readBackBuffer() {
  flush();
  if (!displayOpen()) return Pixmap();
  if (partial_) resolve(false);
  return backendRead({0, 0, displayWidth(), displayHeight()});
}

}  // namespace plat::detail
