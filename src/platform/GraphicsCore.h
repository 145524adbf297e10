// Shared immediate-mode renderer behind both backends. It owns every piece
// of drawing state, turns each draw into a textured quad in real framebuffer
// pixels and hands runs of quads that share texture, blend mode and clip
// rectangle to the backend in one call. A backend only has to manage
// textures, draw quad batches, clear, read pixels and present.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Graphics.h"

namespace plat::detail {

// One corner of a quad: position in real pixels (top-left origin), texture
// coordinates normalised to the sheet, colour including alpha.
struct Vertex {
  float x, y;
  float u, v;
  uint8_t r, g, b, a;
};

// Rectangle in real pixels, top-left origin.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

// Backend texture handles stay below this; the bit above marks an image
// placed on a shared atlas page.
constexpr uint32_t kMaxTextureHandle = 0x80000000u;

class GraphicsCore : public Graphics {
 public:
  GraphicsCore();
  ~GraphicsCore() override;

  // coordinate system
  void setVirtualResolution(float w, float h) override;
  float virtualWidth() const override;
  float virtualHeight() const override;
  void setViewport(int x, int y, int w, int h) override;
  void getViewport(int& x, int& y, int& w, int& h) const override;
  void setOrigin(float x, float y) override;
  void getOrigin(float& x, float& y) const override;

  // canvas
  void setCanvasSize(int w, int h) override;
  void setBarColour(int r, int g, int b) override;

  // frame
  void setClsColour(int r, int g, int b) override;
  void getClsColour(int& r, int& g, int& b) const override;
  void cls() override;
  void flip(int sync = -1) override;
  FrameStats lastFrameStats() const override { return lastStats_; }

  // state
  void setColour(int r, int g, int b) override;
  void getColour(int& r, int& g, int& b) const override;
  void setAlpha(float a) override;
  float alpha() const override { return alpha_; }
  void setScale(float sx, float sy) override;
  void getScale(float& sx, float& sy) const override;
  void setRotation(float degrees) override;
  float rotation() const override { return rotation_; }
  void setBlend(Blend b) override;
  Blend blend() const override { return blend_; }
  void setFont(const FontPtr& f) override { font_ = f; }
  FontPtr font() const override { return font_; }

  // drawing
  void drawImage(const ImagePtr& img, float x, float y, int frame = 0) override;
  void drawImageRect(const ImagePtr& img, float x, float y, float w, float h,
                     int frame = 0) override;
  void drawSubImageRect(const ImagePtr& img, float x, float y, float w, float h, float sx,
                        float sy, float sw, float sh, float hx = 0, float hy = 0,
                        int frame = 0) override;
  void drawRect(float x, float y, float w, float h) override;
  void drawLine(float x1, float y1, float x2, float y2) override;
  void drawOval(float x, float y, float w, float h) override;
  void plot(float x, float y) override;
  void drawText(const std::string& utf8, float x, float y) override;
  float textWidth(const std::string& utf8) override;
  float textHeight(const std::string& utf8) override;

  // pixels
  ImagePtr grabImage(float x, float y, float w, float h) override;
  Pixmap readBackBuffer() override;
  void flush() override;

  // Frees the texture behind an id handed out by this renderer (called when
  // an Image dies). Ids of an earlier context are ignored.
  void releaseTexture(uint64_t id);
  // Statistics of the frame being drawn (not yet flipped).
  FrameStats currentFrameStats() const { return stats_; }
  // Whether frames are kept and only their changed tiles drawn again
  // (WOOFMERE_FULL_REDRAW=1 turns it off: every draw goes straight through).
  bool partialRedraw() const { return partial_; }
  void setPartialRedraw(bool on);
  // Side of the square tiles a partial redraw compares, in pixels.
  static constexpr int kTile = 64;

 protected:
  // The backend left a frame undrawn: the next one is drawn whole rather
  // than only where it changed.
  void keptFrameLost() { canvasValid_ = false; }
  // --- backend hooks -------------------------------------------------------
  // Texture handles are the backend's own small numbers (non-zero).
  virtual uint32_t backendCreateTexture(const Pixmap& pm, int imageFlags) = 0;
  virtual void backendUpdateTexture(uint32_t handle, const Pixmap& pm, int imageFlags) = 0;
  // Replaces the pixels of a rectangle of an existing texture.
  virtual void backendUpdateRegion(uint32_t handle, int x, int y, const Pixmap& pm,
                                   int imageFlags) = 0;
  // A texture of clear texels (atlas pages start so).
  virtual uint32_t backendCreateBlankTexture(int w, int h, int imageFlags) {
    return backendCreateTexture(Pixmap(w, h), imageFlags);
  }
  // A coverage texture: one byte a texel, sampled as white with that alpha.
  virtual uint32_t backendCreateCoverageTexture(int w, int h, const uint8_t* cover, int imageFlags) = 0;
  // Replaces a rectangle of a coverage texture (rows of w bytes).
  virtual void backendUpdateCoverage(uint32_t handle, int x, int y, int w, int h, const uint8_t* cover) = 0;
  virtual void backendDestroyTexture(uint32_t handle) = 0;
  // `quads` quads, four vertices each, in order around the quad.
  // `texelAligned`: every quad maps texels one to one onto whole pixels, so
  // nearest sampling gives the same picture as filtering.
  virtual void backendDrawQuads(uint32_t texture, Blend blend, const PixelRect& clip,
                                const Vertex* v, int quads, bool texelAligned) = 0;
  virtual void backendClear(const PixelRect& clip, uint8_t r, uint8_t g, uint8_t b) = 0;
  // Pixels of a rectangle already clipped to the framebuffer, rows top-down,
  // alpha 255.
  virtual Pixmap backendRead(const PixelRect& rect) = 0;
  // Shows the frame; sync as in Graphics::flip.
  virtual void backendPresent(int sync) = 0;

  // Pixels let go after their upload add up to kReturnAfter bytes, or
  // kReturnEvery frames went by: the backend may hand freed memory back to
  // the system.
  virtual void backendReturnFreedMemory() {}
  static constexpr size_t kReturnAfter = 1 << 20;
  static constexpr int kReturnEvery = 120;

  // Called when the canvas size asked for changes; the backend resizes its
  // drawing surface (and then calls canvasLost()).
  virtual void backendCanvasChanged() {}

  // What changed in the frame being presented, in framebuffer pixels: a
  // backend that shows the picture by copying it may copy just these.
  bool changedWhole() const { return changedWhole_; }
  const std::vector<PixelRect>& changedAreas() const { return changed_; }

  // A backend calls this when its context went away with every texture in
  // it: images holding old ids upload again on their next draw.
  void texturesLost();
  // A backend calls this when the surface it draws into lost its picture
  // (made anew, resized): the next frame is drawn whole.
  void canvasLost() { canvasValid_ = false; }
  int canvasW_ = 0, canvasH_ = 0;   // asked for; 0 = the window's size
  uint8_t barR_ = 0, barG_ = 0, barB_ = 0;
  // Call after (re)opening a display: drops pending quads and any viewport
  // that was set for the old mode.
  void resetForNewDisplay();
  // Derived destructors call this first: no texture release may reach a
  // backend that is being torn down.
  void detachRenderer();

 private:
  struct Affine {
    // q = (a*px + b*py + tx, c*px + d*py + ty), in real pixels.
    float a, b, c, d, tx, ty;
  };
  // Local-to-real transform for something drawn at virtual (x, y), with the
  // current scale, rotation, origin and virtual resolution.
  Affine transformAt(float x, float y) const;
  // Pushes one quad: local rectangle (lx0,ly0)-(lx1,ly1) through `t`,
  // sampling sheet pixels (s0,t0)-(s1,t1) of `img` (nullptr = white).
  void pushQuad(const Affine& t, float lx0, float ly0, float lx1, float ly1, Image* img,
                float s0, float t0, float s1, float t1);
  void pushShape(const Affine& t, float lx0, float ly0, float lx1, float ly1, bool oval);
  // The texture an image is drawn from and where its sheet lies on it.
  struct TexturePlace {
    uint32_t handle = 0;
    float x = 0, y = 0;        // sheet origin on the texture, in texels
    float invW = 1, invH = 1;  // 1 / texture size
  };
  TexturePlace textureFor(Image* img);
  // A texture made for the image's whole sheet (0 on failure).
  uint32_t createTextureFor(Image* img);
  // Coverage written into a sheet since its upload goes to the texture.
  void takeRegions(Image* img, uint32_t handle, bool onAtlas);
  // Small images share large "atlas" textures, so that a frame of chips,
  // tiles, particles and shapes takes few batches. False when the image
  // must have a texture of its own.
  bool placeOnAtlas(Image* img, uint32_t& handle);
  void releaseAtlasPlace(uint32_t handle);
  struct AtlasPage {
    uint32_t handle = 0;
    int flags = 0;               // sampling flags every image on it shares
    int shelfX = 0, shelfY = 0, shelfH = 0;
    int live = 0;                // images placed on it and not yet released
  };
  AtlasPage* atlasPage(uint32_t handle);
  std::vector<AtlasPage> pages_;
  PixelRect clipRect() const;
  Image* shapes();

  // --- the kept frame ----------------------------------------------------------
  // With partial redraw on, a frame's batches and clears are recorded, not
  // drawn. Each tile of the framebuffer gets a hash of everything that
  // touches it, in order; at the flip only the tiles whose hash differs from
  // the last frame's are drawn again (under a scissor), the rest of the
  // picture is what the surface already holds.
  struct Command {
    bool clear = false;
    uint32_t tex = 0;
    Blend blend = Blend::Solid;
    bool aligned = true;
    uint8_t r = 0, g = 0, b = 0;   // clear colour
    PixelRect clip;                 // already inside the framebuffer
    PixelRect box;                  // pixels it may touch (inside clip)
    PixelRect cover;                // pixels it surely paints opaquely (may be empty)
    uint32_t first = 0, quads = 0;  // into frameVerts_ / quadBoxes_
  };
  void recordBatch();
  void recordClear(const PixelRect& clip);
  void foldIntoTiles(const PixelRect& box, uint64_t h);
  // Draws the commands not drawn yet. `final`: the frame is complete, so
  // only changed tiles are drawn; otherwise (a read in mid-frame) all of
  // them are, and so is the rest of this frame.
  void resolve(bool final);
  void replay(size_t from, const PixelRect& area);
  void drawDeferredDestroys();
  void destroyTexture(uint32_t handle);
  bool usedThisFrame(uint32_t handle) const;
  void noteTextureChanged(uint32_t handle);
  void sizeTiles();
  size_t letGo_ = 0;   // bytes of pixels let go since memory was last returned
  int framesSinceReturn_ = 0;
  bool partial_ = true;
  bool canvasValid_ = false;
  bool changedWhole_ = false;
  std::vector<PixelRect> changed_;
  void noteChanged(const PixelRect& r);
  bool frameWhole_ = false;        // this frame is drawn whole (a read came mid-frame)
  std::vector<Command> cmds_;
  size_t replayed_ = 0;
  std::vector<Vertex> frameVerts_;
  std::vector<PixelRect> quadBoxes_;
  std::vector<Vertex> scratch_;
  std::vector<uint32_t> frameTex_;     // textures the recorded commands use
  std::vector<uint32_t> deferred_;     // textures to destroy once drawn from
  std::vector<uint64_t> tiles_, lastTiles_;
  std::vector<uint8_t> dirty_;
  std::vector<uint8_t> covered_;   // painted over opaquely this frame
  int tilesX_ = 0, tilesY_ = 0, tilesForW_ = -1, tilesForH_ = -1;
  std::unordered_map<uint32_t, uint32_t> texVersion_;   // handle -> content version
  uint32_t nextVersion_ = 1;

  std::vector<Vertex> pending_;
  uint32_t pendingTex_ = 0;
  Blend pendingBlend_ = Blend::Solid;
  bool pendingAligned_ = true;
  PixelRect pendingClip_;

  uint32_t generation_;
  FrameStats stats_, lastStats_;

  float virtualW_ = 0, virtualH_ = 0;   // 0 = follow the display
  bool viewportSet_ = false;
  int vpX_ = 0, vpY_ = 0, vpW_ = 0, vpH_ = 0;
  float originX_ = 0, originY_ = 0;
  int clsR_ = 0, clsG_ = 0, clsB_ = 0;
  int r_ = 255, g_ = 255, b_ = 255;
  float alpha_ = 1;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  float cos_ = 1, sin_ = 0;
  Blend blend_ = Blend::Solid;
  FontPtr font_;
  ImagePtr shapes_;   // white block for rects plus a disc for ovals
};

// Headless test hook: openDisplay refuses these modes (fullScreen -1 = both
// windowed and full screen, 0 = windowed only, 1 = full screen only).
struct RefusedMode {
  int w = 0, h = 0;
  int fullScreen = -1;
};
void setHeadlessRefusedModes(std::vector<RefusedMode> modes);

}  // namespace plat::detail
