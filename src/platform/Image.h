// A drawable image: a pixmap cut into equal cells (frames) with a handle,
// plus the GPU texture the renderer keeps for it.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Pixmap.h"

namespace plat {

// Load flags. Masked images turn the mask colour transparent; filtered
// images are sampled bilinearly when scaled or rotated.
enum ImageFlags : int {
  kMaskedImage = 1,
  kFilteredImage = 2,
  kMipmappedImage = 4,
  kDynamicImage = 8,
  kDefaultImageFlags = kFilteredImage,
};

void setMaskColour(int r, int g, int b);

class Image {
 public:
  // Cuts the pixmap into cells of cellW x cellH, left to right then top to
  // bottom, taking `count` cells from `first`. cellW/cellH 0 = whole pixmap.
  static std::shared_ptr<Image> fromPixmap(Pixmap pm, int flags = kDefaultImageFlags, int cellW = 0,
                                           int cellH = 0, int first = 0, int count = 1);
  // A sheet of coverage only, one byte a texel: white whose alpha is the
  // coverage, tinted by the colour it is drawn with (glyph atlases).
  static std::shared_ptr<Image> fromCoverage(int w, int h, std::vector<uint8_t> cover,
                                             int flags = kDefaultImageFlags);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  int width() const { return cellW_; }   // one frame
  int height() const { return cellH_; }
  int frames() const { return count_; }
  int flags() const { return flags_; }
  // The whole sheet, whether or not its pixels are held in memory.
  int sheetWidth() const { return sheetW_; }
  int sheetHeight() const { return sheetH_; }
  bool coverageOnly() const { return coverage_; }

  float handleX() const { return handleX_; }
  float handleY() const { return handleY_; }
  void setHandle(float x, float y) { handleX_ = x; handleY_ = y; }
  void midHandle() { handleX_ = cellW_ * 0.5f; handleY_ = cellH_ * 0.5f; }

  // The whole sheet (after masking), a coverage sheet as white with that
  // alpha. Asking for the pixels keeps them in memory for the image's life
  // (they are brought back first if the renderer had let them go).
  // Changing them through mutablePixmap() re-uploads the texture before the
  // next draw.
  const Pixmap& pixmap() const;
  Pixmap& mutablePixmap();
  // Top-left corner of a frame's cell in the sheet. Frames out of range clamp.
  void frameOrigin(int frame, int& sx, int& sy) const;
  // One frame as its own pixmap.
  Pixmap framePixmap(int frame) const;
  // Whether sheet texel (sx, sy) is solid for pixel-exact hit tests (alpha
  // at least 128). Kept as one bit a texel once asked, so the pixels
  // themselves need not stay.
  bool solidAt(int sx, int sy) const;

  // Writes coverage into a rectangle of a coverage sheet that nothing has
  // been drawn from yet (a new glyph's cell): the renderer updates just
  // that part of the texture.
  void writeCoverage(int x, int y, int w, int h, const uint8_t* cover);

  // --- renderer's side ---------------------------------------------------
  // Where pixels come from when they are not in memory: reading the file
  // again, drawing the glyphs again. False when they cannot be had.
  using PixelSource = std::function<bool(Image&)>;
  void setPixelSource(PixelSource src) { source_ = std::move(src); }
  // Puts pixels back into an image that had let them go (a source calls it).
  void restorePixels(Pixmap pm);
  void restoreCoverage(std::vector<uint8_t> cover);
  // The pixels for an upload, brought back from the source if need be;
  // false when there are none to be had.
  bool ensurePixels() const;
  const Pixmap& rgbaPixels() const { return pm_; }
  const std::vector<uint8_t>& coverage() const { return cover_; }
  // Lets the pixels go once the texture holds them, when they can be had
  // again and nobody asked for them.
  void dropPixelsIfRestorable();
  bool holdsPixels() const { return coverage_ ? !cover_.empty() : !pm_.empty(); }
  struct Region {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint8_t> cover;
  };
  // Coverage written since the last upload, for the texture to take in.
  std::vector<Region> takeRegions() { return std::move(regions_); }
  bool hasRegions() const { return !regions_.empty(); }

  // Renderer bookkeeping: texture id (0 = not uploaded) and a dirty flag.
  uint64_t texture() const { return texture_; }
  void setTexture(uint64_t id) { texture_ = id; dirty_ = false; regions_.clear(); }
  bool dirty() const { return dirty_; }
  // Whether every pixel of the sheet is fully opaque, as of the last upload:
  // such an image blended at full alpha may be drawn without blending.
  bool opaque() const { return opaque_; }
  void setOpaque(bool o) { opaque_ = o; }
  // The box of texels that are not fully transparent in each cell of the
  // sheet, as of the last upload, in sheet texels (x1 <= x0: nothing shows).
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  // The box of the cell holding sheet texel (sx, sy); nullptr when unknown.
  const Box* visibleBox(int sx, int sy) const;
  void setVisibleBoxes(std::vector<Box> boxes) { visible_ = std::move(boxes); }
  int cellColumns() const { return cols_; }
  int cellRows() const { return cellH_ > 0 ? std::max(1, sheetH_ / cellH_) : 1; }
  // Where the renderer placed the sheet on a shared texture (-1: a texture
  // of its own). An image whose pixels changed once is kept on its own.
  int atlasX() const { return atlasX_; }
  int atlasY() const { return atlasY_; }
  void setAtlasPlace(int x, int y) { atlasX_ = x; atlasY_ = y; }
  bool sharesTexture() const { return !ownTexture_; }
  void keepOwnTexture() { ownTexture_ = true; }

  std::string sourcePath;  // for messages

 private:
  Image() = default;
  void buildSolidMask() const;
  // pm_ holds an RGBA sheet, or for a coverage sheet the white copy
  // pixmap() handed out (kept in step with new coverage).
  mutable Pixmap pm_;
  mutable std::vector<uint8_t> cover_;
  bool coverage_ = false;
  mutable bool pinned_ = false;   // pixmap() was asked for: the pixels stay
  int sheetW_ = 0, sheetH_ = 0;
  int flags_ = 0;
  int cellW_ = 0, cellH_ = 0;
  int first_ = 0, count_ = 1, cols_ = 1;
  float handleX_ = 0, handleY_ = 0;
  uint64_t texture_ = 0;
  bool dirty_ = true;
  bool opaque_ = false;
  int atlasX_ = -1, atlasY_ = -1;
  bool ownTexture_ = false;
  std::vector<Box> visible_;
  PixelSource source_;
  std::vector<Region> regions_;
  mutable std::vector<uint8_t> solid_;   // one bit a texel, rows of whole bytes
};

using ImagePtr = std::shared_ptr<Image>;

// Loading with a failure message ("no image" on failure, never a crash).
ImagePtr loadImage(const std::string& path, int flags = kDefaultImageFlags);
ImagePtr loadAnimImage(const std::string& path, int cellW, int cellH, int first, int count,
                       int flags = kDefaultImageFlags);

// Called by Image's destructor so the renderer can free the texture. Set by
// the graphics module; null when no renderer exists.
using TextureReleaser = void (*)(uint64_t id);
void setTextureReleaser(TextureReleaser fn);

}  // namespace plat
