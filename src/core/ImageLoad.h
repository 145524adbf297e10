// Image loading with the game's message for a missing or broken file.
#pragma once

#include <string>

#include "platform/Image.h"

// Loads an image; on failure prints the message and gives no image.
plat::ImagePtr loadImageSafe(const std::string& path, int flags = plat::kDefaultImageFlags);
