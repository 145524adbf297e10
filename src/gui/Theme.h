// Themes: the images framed windows, menu bars and drop-down boxes are drawn
// from, read from a theme file. The theme made last is the current theme.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "gui/GuiFile.h"
#include "platform/Image.h"

class Gui;

class Theme {
 public:
  std::string id;
  std::array<plat::ImagePtr, 9> oknoImg;  // window: corners, edges, middle
  std::array<plat::ImagePtr, 3> bar;      // menu bar: left end, middle, right end
  std::array<plat::ImagePtr, 9> rect;     // drop-down box pieces
  int barHeight = 0;
  std::optional<Colour> backRGB, textRGB, outLineRGB;
  std::string remPath;

  void loadTheme(const std::string& path);
  void loadWindowGFX(const class DataFile& f);
  void loadMenuBarImages(const class DataFile& f);
  static std::shared_ptr<Theme> createFromList(const std::string& name, const std::vector<SimpleEntry>& entries,
                                                Gui* gui);
};

std::shared_ptr<Theme> createTheme(const std::string& id, const std::string& path, Gui* gui);
std::shared_ptr<Theme> findTheme(const std::string& id, const Gui* gui);
std::vector<std::shared_ptr<Theme>>& globalThemes();
std::shared_ptr<Theme>& currentTheme();
