// Images and glyph atlases that let their pixels go once the texture holds
// them: they must draw the same, come back from their file or face when
// asked for, and still answer pixel-exact hit tests.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestUtil.h"
#include "platform/Backends.h"
#include "platform/Collision.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/Graphics.h"

using namespace plat;

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

// Every Latin-1 character the game can show, in an order far from the
// atlas's own.
std::string latin1Backwards() {
  std::u32string s;
  for (char32_t c = 255; c >= 33; --c) s += c;
  return utf32ToUtf8(s);
}

class LeanAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    g = detail::createHeadlessGraphics(1024, 768);
    ASSERT_TRUE(g->openDisplay(320, 200, false));
  }

  // The frame after clearing and drawing `text` in white with `font`; at a
  // scale it is placed off whole pixels, so filtered sampling is covered.
  Pixmap textFrame(const FontPtr& font, const std::string& text, float scale = 1) {
    g->setClsColour(0, 0, 0);
    g->cls();
    g->setFont(font);
    g->setBlend(Blend::Alpha);
    g->setColour(255, 255, 255);
    g->setScale(scale, scale);
    g->drawText(text, scale == 1 ? 3.0f : 3.25f, scale == 1 ? 4.0f : 4.5f);
    g->setScale(1, 1);
    Pixmap pm = g->readBackBuffer();
    g->flip(0);
    return pm;
  }

  std::unique_ptr<Graphics> g;
};

// A 12 x 12 PNG: opaque red on its diagonal band, clear elsewhere.
std::string writeBand(const TempDir& dir) {
  Pixmap pm(12, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      if (std::abs(x - y) <= 1) {
        uint8_t* p = pm.at(x, y);
        p[0] = 255;
        p[3] = 255;
      }
  const std::string path = dir.file("band.png");
  EXPECT_TRUE(savePng(path, pm));
  return path;
}

}  // namespace

TEST_F(LeanAssets, GlyphsAreRasterisedWhenFirstDrawnAndDrawTheSameInAnyOrder) {
  for (const char* path : {kDejaVu, kSerif}) {
    SCOPED_TRACE(path);
    for (int size : {13, 40}) {
      SCOPED_TRACE(size);
      FontPtr lazy = ImageFont::load(path, size);
      FontPtr early = ImageFont::load(path, size);
      ASSERT_TRUE(lazy && early);
      // Loading and measuring rasterise nothing.
      EXPECT_GT(lazy->textWidth("Quiet"), 0);
      EXPECT_FALSE(lazy->atlas()->holdsPixels());
      // One font has every glyph drawn before the words, the other only the
      // words' own, uploaded a few at a time: cells and pixels agree. (A
      // small sheet shares a page with others, at another place for each
      // font, so filtered sampling may round differently there.)
      textFrame(early, latin1Backwards());
      const float scale = size > 20 ? 1.37f : 1;
      for (const char* words : {"Quiet", "Quiet fox", "Quiet fox, \xC3\xA9t\xC3\xA9!"})
        EXPECT_EQ(textFrame(lazy, words, scale).rgba, textFrame(early, words, scale).rgba) << words;
      EXPECT_EQ(textFrame(lazy, "fox").rgba, textFrame(early, "fox").rgba) << "at one to one";
      for (char32_t c : {U'Q', U'x', U'\u00e9'}) {
        EXPECT_EQ(lazy->glyph(c)->sx, early->glyph(c)->sx);
        EXPECT_EQ(lazy->glyph(c)->sy, early->glyph(c)->sy);
      }
      // Once uploaded, no copy of the atlas stays.
      EXPECT_FALSE(lazy->atlas()->holdsPixels());
      EXPECT_FALSE(early->atlas()->holdsPixels());
    }
  }
}

TEST_F(LeanAssets, EveryLatin1GlyphFitsTheCellLaidOutForIt) {
  FontPtr font = ImageFont::load(kSerif, 72);
  ASSERT_TRUE(font);
  ::testing::internal::CaptureStdout();
  textFrame(font, latin1Backwards());
  const std::string said = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(said.find("another size"), std::string::npos) << said;
}

TEST_F(LeanAssets, ALetAtlasComesBackFromTheFace) {
  FontPtr font = ImageFont::load(kDejaVu, 30);
  FontPtr pinned = ImageFont::load(kDejaVu, 30);
  ASSERT_TRUE(font && pinned);
  // Asked for before any upload, this one keeps its pixels in step.
  const Pixmap& kept = pinned->atlas()->pixmap();
  textFrame(font, "Wag");
  textFrame(pinned, "Wag");
  EXPECT_TRUE(pinned->atlas()->holdsPixels());
  EXPECT_FALSE(font->atlas()->holdsPixels());
  const Pixmap& back = font->atlas()->pixmap();
  EXPECT_EQ(back.rgba, kept.rgba);
  const Glyph* w = font->glyph('W');
  EXPECT_GT(back.at(w->sx + w->w / 2, w->sy + w->h - 2)[3] + back.at(w->sx + 1, w->sy + 1)[3], 0);
}

TEST_F(LeanAssets, CharactersBeyondTheSheetGrowItAndKeepEarlierGlyphs) {
  FontPtr font = ImageFont::load(kDejaVu, 40);
  FontPtr other = ImageFont::load(kDejaVu, 40);
  ASSERT_TRUE(font && other);
  const Pixmap before = textFrame(font, "Ab");
  // Enough Greek and Cyrillic to need more sheet than Latin-1 left free.
  std::u32string many;
  for (char32_t c = 0x391; c < 0x3c9; ++c) many += c;
  for (char32_t c = 0x400; c < 0x500; ++c) many += c;
  const int height = font->atlas()->sheetHeight();
  textFrame(font, utf32ToUtf8(many));
  EXPECT_GT(font->atlas()->sheetHeight(), height);
  EXPECT_EQ(textFrame(font, "Ab").rgba, before.rgba);
  EXPECT_EQ(textFrame(font, utf32ToUtf8(U"\u03a9b")).rgba, textFrame(other, utf32ToUtf8(U"\u03a9b")).rgba);
  EXPECT_EQ(font->glyph(U'\u4e2d'), nullptr);   // no CJK in this face
}

TEST_F(LeanAssets, AnImageFromAFileLetsItsPixelsGoAndReadsThemAgain) {
  TempDir dir;
  const std::string path = writeBand(dir);
  ImagePtr img = loadImage(path);
  ImagePtr made = Image::fromPixmap(loadImage(path)->pixmap());
  ASSERT_TRUE(img && made);
  const Pixmap original = made->pixmap();
  EXPECT_TRUE(img->holdsPixels());   // until it is drawn
  g->setBlend(Blend::Alpha);
  g->drawImage(img, 10, 10);
  g->drawImage(made, 40, 10);
  const Pixmap first = g->readBackBuffer();
  g->flip(0);
  EXPECT_FALSE(img->holdsPixels());
  EXPECT_TRUE(made->holdsPixels()) << "no file to read it from";
  // Drawn again from the texture, and from the file once asked for.
  g->cls();
  g->drawImage(img, 10, 10);
  g->drawImage(made, 40, 10);
  EXPECT_EQ(g->readBackBuffer().rgba, first.rgba);
  EXPECT_EQ(img->pixmap().rgba, original.rgba);
  EXPECT_EQ(img->framePixmap(0).rgba, original.rgba);
}

TEST_F(LeanAssets, HitTestsWorkWithoutThePixels) {
  TempDir dir;
  ImagePtr band = loadImage(writeBand(dir));
  ASSERT_TRUE(band);
  g->drawImage(band, 0, 0);
  g->flip(0);
  ASSERT_FALSE(band->holdsPixels());
  // Even with its file gone, the kept bits answer.
  std::filesystem::remove(dir.file("band.png"));
  Pixmap dot(1, 1);
  dot.fill(255, 255, 255, 255);
  ImagePtr point = Image::fromPixmap(dot);
  CollisionLayers layers;
  layers.write(band, 100, 100, 0, 1, 5);
  struct Case {
    float x, y;
    bool hit;
  } cases[] = {{100, 100, true}, {111, 111, true}, {101, 100, true}, {103, 100, false}, {100, 111, false},
               {112, 112, false}};
  for (const Case& c : cases) EXPECT_EQ(layers.hits(point, c.x, c.y, 0, 1), c.hit) << c.x << "," << c.y;
  EXPECT_FALSE(band->holdsPixels());
}

TEST_F(LeanAssets, AnImageWhoseFileWentShowsClearWithAMessage) {
  TempDir dir;
  ImagePtr band = loadImage(writeBand(dir));
  ASSERT_TRUE(band);
  g->drawImage(band, 0, 0);
  g->flip(0);
  std::filesystem::remove(dir.file("band.png"));
  ::testing::internal::CaptureStdout();
  const Pixmap& pm = band->pixmap();
  const std::string said = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(said.find("band.png"), std::string::npos) << said;
  ASSERT_EQ(pm.width, 12);
  ASSERT_EQ(pm.height, 12);
  EXPECT_EQ(pm.rgbaAt(0, 0), 0u);
}

TEST_F(LeanAssets, ChangedPixelsAreKeptAndDrawn) {
  TempDir dir;
  const std::string path = writeBand(dir);
  ImagePtr img = loadImage(path);
  g->drawImage(img, 0, 0);
  g->flip(0);
  img->mutablePixmap().fill(0, 0, 255, 255);
  g->cls();
  g->drawImage(img, 0, 0);
  g->flip(0);
  EXPECT_TRUE(img->holdsPixels());
  const Pixmap shown = g->readBackBuffer();
  EXPECT_EQ(shown.rgbaAt(5, 0), 0x0000FFFFu);
  // The file no longer says what the image holds.
  std::filesystem::remove(path);
  EXPECT_EQ(img->pixmap().rgbaAt(5, 0), 0x0000FFFFu);
}
