/*
 * Wraps the platform image loader and logs the path when no image comes back.
 */
#include "core/ImageLoad.h"

#include <iostream>

plat::ImagePtr loadImageSafe(const std::string& path, int flags) {
  plat::ImagePtr img = plat::loadImage(path, flags);
  if (!img) std::cout << "Couldn't load image file: " << path << " - program will probably crash!" << std::endl;
  return img;
}
