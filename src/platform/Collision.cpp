/*
 * Records drawn images into collision layers, each entry carrying a layer bitmask and an id, and
 * tests an image against them pixel by pixel. write stores an axis-aligned box, which for a turned
 * image bounds its rotated corners. collide first intersects boxes, then needs a pixel solid both
 * in the tested image and in the entry. clear removes layer bits and drops entries left with none.
 */
#include "platform/Collision.h"

#include <algorithm>
#include <cmath>

namespace plat {

void CollisionLayers::clear(uint32_t layerMask) {
  // An entry in several layers survives until all its bits are cleared: layers 0b101 cleared with
  // 0b001 keep 0b100.
  for (auto& e : entries_) e.layers &= ~layerMask;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.layers == 0; }),
                 entries_.end());
}

void CollisionLayers::write(const ImagePtr& img, float x, float y, int frame, uint32_t layerMask, int id,
                            float rotation) {
  if (!img || layerMask == 0) return;
  // The box's top-left is the position minus the handle, floored: x = 10.5 with handle 4 gives 6.
  Entry e{img, frame, int(std::floor(x - img->handleX())), int(std::floor(y - img->handleY())), layerMask, id};
  e.w = img->width();
  e.h = img->height();
  // Multiples of 360 degrees and non-finite angles are stored unturned.
  if (std::fmod(rotation, 360.f) != 0 && std::isfinite(rotation)) {
    // The same turn the renderer gives: screen = handle point + R (local - handle).
    const double rad = double(rotation) * (3.14159265358979323846 / 180.0);
    e.turned = true;
    e.px = x;
    e.py = y;
    e.cos = float(std::cos(rad));
    e.sin = float(std::sin(rad));
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // Bit 0 of c picks the right edge and bit 1 the bottom edge, visiting all four corners.
    for (int c = 0; c < 4; ++c) {
      const float u = (c & 1 ? float(e.w) : 0.f) - img->handleX();
      const float v = (c & 2 ? float(e.h) : 0.f) - img->handleY();
      const float sx = x + e.cos * u - e.sin * v, sy = y + e.sin * u + e.cos * v;
      x0 = std::min(x0, sx);
      y0 = std::min(y0, sy);
      x1 = std::max(x1, sx);
      y1 = std::max(y1, sy);
    }
    e.x = int(std::floor(x0));
    e.y = int(std::floor(y0));
    // Flooring the minimum and ceiling the maximum makes the box cover every pixel the turned
    // image partly touches.
    e.w = int(std::ceil(x1)) - e.x;
    e.h = int(std::ceil(y1)) - e.y;
  }
  entries_.push_back(e);
}

bool CollisionLayers::Entry::opaqueAt(int sx, int sy) const {
  int lx = sx - x, ly = sy - y;
  if (turned) {
    // Back through the turn from the pixel's centre into the image.
    const float dx = float(sx) + 0.5f - px, dy = float(sy) + 0.5f - py;
    // This applies the transposed turn matrix, which undoes the rotation.
    const float u = cos * dx + sin * dy + img->handleX(), v = -sin * dx + cos * dy + img->handleY();
    lx = int(std::floor(u));
    ly = int(std::floor(v));
  }
  // Points outside the image count as empty; inside, the local position is offset by the frame's
  // origin before the solid test.
  if (lx < 0 || ly < 0 || lx >= img->width() || ly >= img->height()) return false;
  int bsx, bsy;
  img->frameOrigin(frame, bsx, bsy);
  return img->solidAt(bsx + lx, bsy + ly);
}

std::vector<int> CollisionLayers::collide(const ImagePtr& img, float x, float y, int frame,
                                          uint32_t layerMask) const {
  std::vector<int> ids;
  if (!img) return ids;
  // The tested image is always taken unturned, at its position minus its handle.
  int ax = int(std::floor(x - img->handleX())), ay = int(std::floor(y - img->handleY()));
  int asx, asy;
  img->frameOrigin(frame, asx, asy);
  for (const Entry& e : entries_) {
    if (!(e.layers & layerMask)) continue;
    int x0 = std::max(ax, e.x), y0 = std::max(ay, e.y);
    int x1 = std::min(ax + img->width(), e.x + e.w);
    int y1 = std::min(ay + img->height(), e.y + e.h);
    // Entries whose boxes don't overlap are skipped with no pixel checks.
    if (x0 >= x1 || y0 >= y1) continue;
    bool hit = false;
    // The scan stops at the first pixel solid in both. Each matching entry adds its id once, so an
    // id written in several entries can appear several times.
    for (int yy = y0; yy < y1 && !hit; ++yy) {
      for (int xx = x0; xx < x1; ++xx) {
        if (img->solidAt(asx + xx - ax, asy + yy - ay) && e.opaqueAt(xx, yy)) {
          hit = true;
          break;
        }
      }
    }
    if (hit) ids.push_back(e.id);
  }
  return ids;
}

}  // namespace plat
