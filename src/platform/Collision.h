// Pixel-exact collision layers: images are written into numbered layers at
// positions and other images tested against them on alpha. Used for
// hovering over irregular shapes (jigsaw pieces, pinned dogs).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Image.h"

namespace plat {

class CollisionLayers {
 public:
  static constexpr int kLayers = 32;
  // layerMask: bit i = layer i. Positions in canvas units; handles apply.
  void clear(uint32_t layerMask = 0xffffffffu);
  // rotation: degrees about the handle, clockwise on screen as drawn.
  void write(const ImagePtr& img, float x, float y, int frame, uint32_t layerMask, int id = 0,
             float rotation = 0);
  // Ids of the written images (in writing order) whose opaque pixels
  // (alpha >= 128) overlap opaque pixels of img at (x, y).
  std::vector<int> collide(const ImagePtr& img, float x, float y, int frame,
                           uint32_t layerMask) const;
  bool hits(const ImagePtr& img, float x, float y, int frame, uint32_t layerMask) const {
    return !collide(img, x, y, frame, layerMask).empty();
  }

 private:
  struct Entry {
    ImagePtr img;
    int frame;
    int x, y;  // top-left after the handle (of the box around a turned image)
    uint32_t layers;
    int id;
    bool turned = false;
    float px = 0, py = 0;    // where the handle lies
    float cos = 1, sin = 0;  // of the rotation
    int w = 0, h = 0;        // box size
    // Whether the image is opaque at screen pixel (sx, sy).
    bool opaqueAt(int sx, int sy) const;
  };
  std::vector<Entry> entries_;
};

}  // namespace plat
