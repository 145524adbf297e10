/*
 * Holds drawable image sheets, either RGBA pixmaps or one-byte coverage planes, cut into equal
 * cells that serve as animation frames. After the renderer has uploaded a texture, the pixels can
 * be let go and later brought back through a pixel-source callback, which refills them via
 * restorePixels or restoreCoverage. The mask colour and texture releaser are file-wide settings
 * that must be set before loading or destroying images. Asking for pixmap() pins the pixels in
 * memory. mutablePixmap() turns a sheet into plain RGBA with no source and marks it dirty. A
 * one-bit-per-texel solid mask lets hit tests work after the pixels are gone.
 */
#include "platform/Image.h"

#include <algorithm>
#include <iostream>

namespace plat {

namespace {
int g_maskR = 0, g_maskG = 0, g_maskB = 0;
TextureReleaser g_releaser = nullptr;
}  // namespace

void setMaskColour(int r, int g, int b) {
  g_maskR = r;
  g_maskG = g;
  g_maskB = b;
}

void setTextureReleaser(TextureReleaser fn) { g_releaser = fn; }

namespace {
// Any RGBA texel exactly matching the colour gets alpha 0; its colour bytes are left as they were.
void applyMask(Pixmap& pm, int r, int g, int b) {
  for (size_t i = 0; i + 3 < pm.rgba.size(); i += 4) {
    if (pm.rgba[i] == r && pm.rgba[i + 1] == g && pm.rgba[i + 2] == b) pm.rgba[i + 3] = 0;
  }
}

}  // namespace

// Example: a 100x40 pixmap with cellW 32, cellH 40 gives cols 3, rows 1, cells 3. A first of 5
// clamps to 2, and then a count of 4 clamps to max(1, 3-2) = 1.
std::shared_ptr<Image> Image::fromPixmap(Pixmap pm, int flags, int cellW, int cellH, int first, int count) {
  std::shared_ptr<Image> img(new Image());
  if (flags & kMaskedImage) applyMask(pm, g_maskR, g_maskG, g_maskB);
  if (cellW <= 0 || cellW > pm.width) cellW = pm.width;
  if (cellH <= 0 || cellH > pm.height) cellH = pm.height;
  // cellW can still be 0 here when the pixmap itself is empty; the sheet then counts as one
  // column.
  int cols = cellW > 0 ? std::max(1, pm.width / cellW) : 1;
  int rows = cellH > 0 ? std::max(1, pm.height / cellH) : 1;
  int cells = cols * rows;
  first = std::clamp(first, 0, std::max(0, cells - 1));
  count = std::clamp(count, 1, std::max(1, cells - first));
  // The sheet size is stored apart from pm_ so it stays known after the pixels are dropped.
  img->sheetW_ = std::max(0, pm.width);
  img->sheetH_ = std::max(0, pm.height);
  img->pm_ = std::move(pm);
  img->flags_ = flags;
  img->cellW_ = cellW;
  img->cellH_ = cellH;
  img->first_ = first;
  img->count_ = count;
  img->cols_ = cols;
  return img;
}

std::shared_ptr<Image> Image::fromCoverage(int w, int h, std::vector<uint8_t> cover, int flags) {
  std::shared_ptr<Image> img(new Image());
  w = std::max(0, w);
  h = std::max(0, h);
  // An empty plane means no pixels yet (they come from the pixel source).
  if (!cover.empty()) cover.resize(size_t(w) * size_t(h), 0);
  img->coverage_ = true;
  img->cover_ = std::move(cover);
  img->sheetW_ = w;
  img->sheetH_ = h;
  // Masking has no meaning for a plane that has no colour, so the flag is cleared.
  img->flags_ = flags & ~kMaskedImage;
  img->cellW_ = w;
  img->cellH_ = h;
  return img;
}

// Returns true even when the source fails, after substituting a fully transparent sheet of the
// right size. Callers therefore always get a buffer that matches sheetW_ x sheetH_. It is false
// only for a sheet with no area.
bool Image::ensurePixels() const {
  if (sheetW_ <= 0 || sheetH_ <= 0) return false;
  if (holdsPixels()) return true;
  // The source fills the pixels back in through restorePixels().
  auto* self = const_cast<Image*>(this);
  if (!source_ || !source_(*self) || !holdsPixels()) {
    std::cout << "The pixels of " << (sourcePath.empty() ? std::string("an image") : sourcePath)
              << " cannot be had again; it shows as clear" << std::endl;
    if (coverage_)
      cover_.assign(size_t(sheetW_) * sheetH_, 0);
    else
      pm_ = Pixmap(sheetW_, sheetH_);
  }
  return true;
}

void Image::restorePixels(Pixmap pm) {
  // Pixels of the wrong kind or size are ignored, which leaves holdsPixels() false and sends
  // ensurePixels into its transparent fallback.
  if (coverage_ || pm.width != sheetW_ || pm.height != sheetH_) return;
  pm_ = std::move(pm);
}

void Image::restoreCoverage(std::vector<uint8_t> cover) {
  if (!coverage_ || cover.size() != size_t(sheetW_) * sheetH_) return;
  cover_ = std::move(cover);
}

void Image::dropPixelsIfRestorable() {
  // Pixels are kept when they were handed out, when nothing can recreate them, or when changes are
  // not yet uploaded.
  if (pinned_ || !source_ || dirty_) return;
  if (coverage_) {
    std::vector<uint8_t>().swap(cover_);
  } else {
    // Hit tests may still ask about it; the bits cost a 32nd of the pixels.
    if (solid_.empty() && !opaque_) buildSolidMask();
    pm_ = Pixmap();
  }
}

const Pixmap& Image::pixmap() const {
  ensurePixels();
  pinned_ = true;
  // A coverage sheet gets its white copy made once; writeCoverage keeps that copy in step
  // afterwards.
  if (coverage_ && pm_.empty()) pm_ = whiteWithAlpha(sheetW_, sheetH_, cover_.data());
  return pm_;
}

Pixmap& Image::mutablePixmap() {
  pixmap();
  if (coverage_) {
    // Pixels of any colour from now on: an RGBA sheet like any other.
    coverage_ = false;
    std::vector<uint8_t>().swap(cover_);
  }
  // The source no longer describes them.
  source_ = nullptr;
  solid_.clear();
  dirty_ = true;
  return pm_;
}

void Image::writeCoverage(int x, int y, int w, int h, const uint8_t* cover) {
  // cover must hold w*h bytes in rows of w; any rectangle reaching outside the sheet is ignored
  // whole.
  if (!coverage_ || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > sheetW_ || y + h > sheetH_) return;
  if (!cover_.empty())
    for (int row = 0; row < h; ++row)
      std::copy_n(cover + size_t(row) * w, w, &cover_[size_t(y + row) * sheetW_ + x]);
  if (!pm_.empty())
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) pm_.at(x + col, y + row)[3] = cover[size_t(row) * w + col];
  solid_.clear();
  // Only a texture that exists needs the part; a new one is made whole.
  if (texture_) regions_.push_back({x, y, w, h, std::vector<uint8_t>(cover, cover + size_t(w) * h)});
}

void Image::buildSolidMask() const {
  if (!ensurePixels()) return;
  const size_t stride = (size_t(sheetW_) + 7) / 8;
  // An empty solid_ means "not built", which is why solidAt rebuilds when it is empty. Example: a
  // width of 10 gives a stride of 2 bytes, and texel x 9 goes to byte 1, bit 1.
  solid_.assign(stride * sheetH_ + 1, 0);   // never empty once built
  for (int y = 0; y < sheetH_; ++y)
    for (int x = 0; x < sheetW_; ++x) {
      const uint8_t a = coverage_ ? cover_[size_t(y) * sheetW_ + x] : pm_.at(x, y)[3];
      if (a >= 128) solid_[size_t(y) * stride + x / 8] |= uint8_t(1u << (x & 7));
    }
}

bool Image::solidAt(int sx, int sy) const {
  if (sx < 0 || sy < 0 || sx >= sheetW_ || sy >= sheetH_) return false;
  if (holdsPixels()) {
    const uint8_t a = coverage_ ? cover_[size_t(sy) * sheetW_ + sx] : pm_.at(sx, sy)[3];
    return a >= 128;
  }
  // A sheet known to be opaque needs no pixels: every texel inside the sheet counts as solid.
  if (opaque_ && solid_.empty()) return true;
  if (solid_.empty()) buildSolidMask();
  if (solid_.empty()) return false;
  const size_t stride = (size_t(sheetW_) + 7) / 8;
  return (solid_[size_t(sy) * stride + sx / 8] >> (sx & 7)) & 1;
}

Image::~Image() {
  if (texture_ && g_releaser) g_releaser(texture_);
}

void Image::frameOrigin(int frame, int& sx, int& sy) const {
  // Example: with cols 3, cellW 32, cellH 40 and first 1, frame 2 is cell 3, so sx is 0 and sy is
  // 40.
  frame = std::clamp(frame, 0, count_ - 1);
  int cell = first_ + frame;
  sx = (cell % cols_) * cellW_;
  sy = (cell / cols_) * cellH_;
}

const Image::Box* Image::visibleBox(int sx, int sy) const {
  if (visible_.empty() || cellW_ <= 0 || cellH_ <= 0 || sx < 0 || sy < 0) return nullptr;
  // Boxes are indexed by cell over the whole sheet, row-major, not by frame number.
  const int col = sx / cellW_, row = sy / cellH_;
  if (col >= cols_ || row >= cellRows()) return nullptr;
  const size_t i = size_t(row) * cols_ + col;
  return i < visible_.size() ? &visible_[i] : nullptr;
}

Pixmap Image::framePixmap(int frame) const {
  int sx, sy;
  frameOrigin(frame, sx, sy);
  if (!ensurePixels()) return Pixmap(cellW_, cellH_);
  // A coverage sheet converts the whole plane to white RGBA on every call and then crops out the
  // one cell.
  if (coverage_) return whiteWithAlpha(sheetW_, sheetH_, cover_.data()).crop(sx, sy, cellW_, cellH_);
  return pm_.crop(sx, sy, cellW_, cellH_);
}

ImagePtr loadImage(const std::string& path, int flags) { return loadAnimImage(path, 0, 0, 0, 1, flags); }

ImagePtr loadAnimImage(const std::string& path, int cellW, int cellH, int first, int count, int flags) {
  auto pm = loadPixmap(path);
  if (!pm) return nullptr;
  auto img = Image::fromPixmap(std::move(*pm), flags, cellW, cellH, first, count);
  img->sourcePath = path;
  // Once the texture holds it, the file is where the pixels are kept: read
  // again if the texture is lost or someone asks for them.
  const int maskR = g_maskR, maskG = g_maskG, maskB = g_maskB;
  img->setPixelSource([path, flags, maskR, maskG, maskB](Image& self) {
    auto again = loadPixmap(path);
    if (!again) return false;
    // A file that changed size is refused, so ensurePixels falls back to a clear sheet rather than
    // pixels of another shape.
    if (again->width != self.sheetWidth() || again->height != self.sheetHeight()) {
      std::cout << "Image " << path << " changed size since it was loaded" << std::endl;
      return false;
    }
    if (flags & kMaskedImage) applyMask(*again, maskR, maskG, maskB);
    self.restorePixels(std::move(*again));
    return true;
  });
  return img;
}

}  // namespace plat
