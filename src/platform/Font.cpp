// FreeType-backed image fonts. Glyphs live in one atlas image so a line of
// text is a single batch. The atlas is coverage only (one byte a texel,
// tinted when drawn), its Latin-1 cells are laid out when the font loads
// but a glyph is rasterised only when first drawn, and once the texture
// holds the atlas no copy stays in memory: lost textures are drawn again
// from the face. Characters beyond Latin-1 get cells the first time they
// are asked for.
#include "platform/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <iostream>
#include <unordered_set>

#include "platform/Files.h"

namespace plat {

namespace {
constexpr int kPad = 2;   // empty texels around each glyph so filtering never bleeds
}

struct ImageFont::Impl {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  std::string bytes;   // FreeType reads the face from here for its lifetime
  int sheetW = 0, sheetH = 0;
  int penX = kPad, penY = kPad, rowH = 0;
  std::unordered_set<char32_t> missing;
  // Glyphs rasterised into the atlas, so that a lost texture can be drawn
  // again.
  struct Cell {
    char32_t c;
    int sx, sy, w, h;
  };
  std::vector<Cell> drawn;
  std::unordered_set<char32_t> drawnSet;
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (lib) FT_Done_FreeType(lib);
  }
};

struct FontBuilder {
  // Loads c's outline and its metrics (no rasterising; FreeType presets
  // the size the bitmap will have). False when the face has no such
  // character.
  static bool loadMetrics(ImageFont& f, char32_t c, Glyph& g, bool render) {
    ImageFont::Impl& im = *f.impl_;
    FT_UInt index = FT_Get_Char_Index(im.face, FT_ULong(c));
    if (index == 0 && c != U' ') return false;
    if (FT_Load_Glyph(im.face, index, FT_LOAD_DEFAULT | (render ? FT_LOAD_RENDER : 0)) != 0) return false;
    FT_GlyphSlot slot = im.face->glyph;
    g.w = int(slot->bitmap.width);
    g.h = int(slot->bitmap.rows);
    g.offsetX = float(slot->bitmap_left);
    g.offsetY = f.ascent_ - float(slot->bitmap_top);
    g.advance = slot->advance.x / 64.0f;
    return true;
  }

  // Rasterises c into `out` (w x h coverage bytes). False when FreeType
  // cannot.
  static bool rasterise(ImageFont::Impl& im, char32_t c, int w, int h, std::vector<uint8_t>& out) {
    out.assign(size_t(w) * size_t(h), 0);
    FT_UInt index = FT_Get_Char_Index(im.face, FT_ULong(c));
    if (FT_Load_Glyph(im.face, index, FT_LOAD_DEFAULT | FT_LOAD_RENDER) != 0) return false;
    const FT_Bitmap& bm = im.face->glyph->bitmap;
    if (int(bm.width) != w || int(bm.rows) != h) {
      // Cells are laid out from the size FreeType announces before
      // rasterising, which is the size it then draws; a version that
      // differs gets the glyph cut to its cell, and says so once.
      static bool told = false;
      if (!told) std::cout << "Font glyph " << uint32_t(c) << " drew at another size than its cell" << std::endl;
      told = true;
    }
    const int rows = std::min(h, int(bm.rows)), cols = std::min(w, int(bm.width));
    for (int y = 0; y < rows; ++y) {
      const unsigned char* row = bm.buffer + ptrdiff_t(y) * bm.pitch;
      for (int x = 0; x < cols; ++x) {
        int cover;
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
          cover = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
          cover = bm.num_grays > 1 ? row[x] * 255 / (bm.num_grays - 1) : row[x];
        else
          cover = 0;
        out[size_t(y) * w + x] = uint8_t(cover);
      }
    }
    return true;
  }

  // Shelf packing; the sheet grows downwards so earlier glyphs keep their
  // cells.
  static void place(ImageFont::Impl& im, int w, int h, int& sx, int& sy) {
    if (im.penX + w + kPad > im.sheetW) {
      im.penX = kPad;
      im.penY += im.rowH + kPad;
      im.rowH = 0;
    }
    sx = im.penX;
    sy = im.penY;
    im.penX += w + kPad;
    im.rowH = std::max(im.rowH, h);
  }

  // Height of a sheet holding every cell placed so far.
  static int neededHeight(const ImageFont::Impl& im, int from) {
    int h = std::max(from, 16);
    while (h < im.penY + im.rowH + kPad) h *= 2;
    return h;
  }

  // A new, empty atlas image of the current sheet size, whose pixels come
  // from the face whenever they are needed again.
  static ImagePtr makeAtlas(ImageFont& f) {
    ImageFont::Impl& im = *f.impl_;
    // No pixels yet: the first upload draws the glyphs asked for by then.
    ImagePtr atlas = Image::fromCoverage(im.sheetW, im.sheetH, {}, kFilteredImage);
    atlas->sourcePath = "font atlas";
    std::weak_ptr<ImageFont::Impl> weak = f.impl_;
    atlas->setPixelSource([weak](Image& img) {
      auto face = weak.lock();
      if (!face) return false;
      const int w = img.sheetWidth();
      std::vector<uint8_t> sheet(size_t(w) * img.sheetHeight(), 0), cell;
      for (const ImageFont::Impl::Cell& c : face->drawn) {
        if (c.sx + c.w > w || c.sy + c.h > img.sheetHeight()) continue;
        rasterise(*face, c.c, c.w, c.h, cell);
        for (int y = 0; y < c.h; ++y) std::copy_n(&cell[size_t(y) * c.w], c.w, &sheet[size_t(c.sy + y) * w + c.sx]);
      }
      img.restoreCoverage(std::move(sheet));
      return true;
    });
    return atlas;
  }

  // Puts c's pixels into its cell of the atlas, the first time it is drawn.
  static void draw(ImageFont& f, char32_t c, const Glyph& g) {
    ImageFont::Impl& im = *f.impl_;
    if (g.w <= 0 || g.h <= 0 || im.drawnSet.count(c)) return;
    im.drawn.push_back({c, g.sx, g.sy, g.w, g.h});
    im.drawnSet.insert(c);
    // An atlas with neither pixels nor a texture gets the glyph when it is
    // first uploaded.
    if (!f.atlas_->holdsPixels() && !f.atlas_->texture()) return;
    std::vector<uint8_t> cell;
    rasterise(im, c, g.w, g.h, cell);
    f.atlas_->writeCoverage(g.sx, g.sy, g.w, g.h, cell.data());
  }

  // A character outside the cells laid out at loading: a cell of its own,
  // the sheet growing if it must.
  static bool addGlyph(ImageFont& f, char32_t c) {
    ImageFont::Impl& im = *f.impl_;
    Glyph g;
    if (!loadMetrics(f, c, g, false)) return false;
    if (g.w > 0 && g.h > 0) {
      place(im, g.w, g.h, g.sx, g.sy);
      const int h = neededHeight(im, im.sheetH);
      if (h != im.sheetH) {
        // A fresh image (not an in-place edit) because the sheet grew; the
        // renderer uploads it on the next draw.
        im.sheetH = h;
        f.atlas_ = makeAtlas(f);
      }
    }
    f.glyphs_[c] = g;
    draw(f, c, g);
    return true;
  }
};

std::shared_ptr<ImageFont> ImageFont::load(const std::string& path, int size) {
  auto fail = [&](const char* why) -> std::shared_ptr<ImageFont> {
    std::cout << "Cannot load font " << path << ": " << why << std::endl;
    return nullptr;
  };
  if (size <= 0 || size > 1000) return fail("bad size");
  std::optional<std::string> bytes = readBinaryFile(path);
  if (!bytes) return fail("file not found");
  if (bytes->empty()) return fail("empty file");

  std::shared_ptr<ImageFont> f(new ImageFont());
  f->impl_ = std::make_shared<Impl>();
  Impl& im = *f->impl_;
  im.bytes = std::move(*bytes);
  if (FT_Init_FreeType(&im.lib) != 0) return fail("font engine unavailable");
  if (FT_New_Memory_Face(im.lib, reinterpret_cast<const FT_Byte*>(im.bytes.data()),
                         FT_Long(im.bytes.size()), 0, &im.face) != 0)
    return fail("not a font file");
  if (FT_Set_Pixel_Sizes(im.face, 0, FT_UInt(size)) != 0) {
    // Bitmap-only faces offer fixed sizes; take the first rather than fail.
    if (im.face->num_fixed_sizes <= 0 || FT_Select_Size(im.face, 0) != 0)
      return fail("size not available");
  }
  f->size_ = size;
  const FT_Size_Metrics& m = im.face->size->metrics;
  f->ascent_ = std::ceil(m.ascender / 64.0f);
  f->height_ = std::ceil(m.height / 64.0f);
  if (f->height_ <= 0) f->height_ = float(size);
  if (f->ascent_ <= 0) f->ascent_ = float(size);

  // Wide enough for about sixteen glyphs a row.
  int width = 64;
  while (width < size * 16 && width < 2048) width *= 2;
  im.sheetW = width;
  // Every Latin-1 cell is laid out now, in character order, so a glyph sits
  // where it would whatever order the text asks for them in.
  int found = 0;
  for (char32_t c = 32; c < 256; ++c) {
    Glyph g;
    if (!FontBuilder::loadMetrics(*f, c, g, false)) {
      im.missing.insert(c);
      continue;
    }
    if (g.w > 0 && g.h > 0) FontBuilder::place(im, g.w, g.h, g.sx, g.sy);
    f->glyphs_[c] = g;
    ++found;
  }
  if (found == 0) return fail("no Latin characters in the face");
  im.sheetH = FontBuilder::neededHeight(im, 16);
  f->atlas_ = FontBuilder::makeAtlas(*f);
  return f;
}

ImageFont::~ImageFont() = default;

const Glyph* ImageFont::metrics(char32_t c) {
  auto it = glyphs_.find(c);
  if (it != glyphs_.end()) return &it->second;
  if (!impl_ || impl_->missing.count(c)) return nullptr;
  if (!FontBuilder::addGlyph(*this, c)) {
    impl_->missing.insert(c);
    return nullptr;
  }
  return &glyphs_[c];
}

const Glyph* ImageFont::glyph(char32_t c) {
  const Glyph* g = metrics(c);
  if (g) FontBuilder::draw(*this, c, *g);
  return g;
}

float ImageFont::kerning(char32_t left, char32_t right) {
  if (!impl_ || !FT_HAS_KERNING(impl_->face)) return 0;
  FT_UInt l = FT_Get_Char_Index(impl_->face, FT_ULong(left));
  FT_UInt r = FT_Get_Char_Index(impl_->face, FT_ULong(right));
  if (!l || !r) return 0;
  FT_Vector k;
  if (FT_Get_Kerning(impl_->face, l, r, FT_KERNING_DEFAULT, &k) != 0) return 0;
  return k.x / 64.0f;
}

float ImageFont::textWidth(const std::string& utf8) {
  float widest = 0, pen = 0;
  char32_t prev = 0;
  for (char32_t c : utf8ToUtf32(utf8)) {
    if (c == '\n') {
      widest = std::max(widest, pen);
      pen = 0;
      prev = 0;
      continue;
    }
    // Measuring needs no pixels: nothing is rasterised here.
    const Glyph* g = metrics(c);
    if (!g) g = metrics(U'?');
    if (!g) continue;
    if (prev) pen += kerning(prev, c);
    prev = c;
    pen += g->advance;
  }
  return std::max(widest, pen);
}

}  // namespace plat
