// Menu bars with drop-down menus and sideways submenus. A bar is a selector:
// instead of its own click it reports the id of the entry picked, which the
// GUI hands to the screen like a button's click.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/GuiFile.h"
#include "gui/GuiObject.h"
#include "platform/Font.h"

class Gui;
class Theme;
class MenuBar;

class GuiSelector : public GuiObject {
 public:
  std::string _clickedOp;
  std::string _overOp;
  void clean() override {}
  bool isSelector() const override { return true; }
  std::string clickedOp() const override { return _clickedOp; }
  std::string overOp() const override { return _overOp; }
};

// One menu entry (and the title part of a menu).
class BarTitle {
 public:
  virtual ~BarTitle() = default;
  void* _parent = nullptr;  // the bar or the menu holding the entry
  MenuBar* menuBar = nullptr;
  int checked = 0;
  std::string title = "NO TITLE";
  std::string id;
  Rect dim;
  Rect rect;
  float _alpha = 0, _dAlpha = 0;
  int _over = 0, _clicked = 0;
  plat::FontPtr _font;
  int _active = 1;

  virtual bool isMenu() const { return false; }
  virtual void createRect();
  virtual void draw();
  virtual void update();
};

class Menu : public BarTitle {
 public:
  Rect _comRect;
  float _boxA = 0, _dBoxA = 0;
  int _width = 0;
  int _first = 0;
  std::vector<std::shared_ptr<BarTitle>> _barTitles;
  int expanded = 0;

  bool isMenu() const override { return true; }
  virtual float getMaxWidth();
  virtual void setRect(float offset);
  virtual void expand();
  virtual void collapse();
  virtual void collapseNow();
  virtual void updateMe();
  virtual void drawBox();
  virtual void drawMe();
  virtual std::shared_ptr<BarTitle> getBarTitle(const std::string& path);
  virtual void getReady(float offset);
  void draw() override;
  void update() override;
  // The drop-down box in canvas coordinates.
  Rect boxOnCanvas() const;
};

class MenuBar : public GuiSelector {
 public:
  int _width = 0;
  float _widthScale = 0;
  std::shared_ptr<Theme> theme;
  std::vector<std::shared_ptr<Menu>> _menusList;
  plat::FontPtr _font;
  Menu* _actualMenu = nullptr;
  int _activated = 0;

  virtual std::shared_ptr<BarTitle> getBarTitle(const std::string& path);
  void clean() override {
    _clickedOp.clear();
    _overOp.clear();
  }
  virtual void updateMe(int ox, int oy);
  void updateClass(int x, int y) override { updateMe(x, y); }
  void draw(float ox, float oy) override;
  virtual void collapseMenus();
  virtual void __CLICK(const std::string& id);
  virtual void __OVER(const std::string& id);
  virtual void drawMenus();
  virtual void updateMenus();
  virtual void getReady();
  virtual void arrangeMenus();
  bool assignFrom(const GuiObject& o) override;

  static std::shared_ptr<MenuBar> createFromList(const std::string& name, const std::vector<SimpleEntry>& entries,
                                                const std::vector<std::shared_ptr<SmallObject>>& nested, Gui* gui);
  std::vector<std::shared_ptr<Menu>> createMenus(const std::vector<std::shared_ptr<SmallObject>>& nested, Gui* gui);
  std::shared_ptr<Menu> getMenu(const std::vector<GuiToken>& entries, const std::string& name, int first, Gui* gui);

 private:
  void adopt();
};

std::shared_ptr<MenuBar> createBar(const std::string& name, int x, int y, int width,
                                  const std::shared_ptr<Theme>& theme, const plat::FontPtr& font);
