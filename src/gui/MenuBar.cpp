/*
 * Implements the drop-down menu bar. createFromList reads a BAR declaration and createBar sizes
 * the bar from its theme. getMenu turns each nested block into a Menu tree whose plain entries
 * come from COMMAND values, and arrangeMenus lays the top-level menus out along the bar. Each
 * frame updateMe runs every menu's update, which updates its entries; a clicked or hovered plain
 * entry reports its id through __CLICK and __OVER, which fill _clickedOp and _overOp. Entry and
 * box positions are kept relative to the bar's dim and are offset by it when hit-testing and
 * drawing.
 */
#include "gui/MenuBar.h"

#include <algorithm>
#include <array>

#include "core/FrameClock.h"
#include "data/StringSplit.h"
#include "gui/Font.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "gui/Theme.h"
#include "platform/Graphics.h"

namespace {

// Both helpers leave the given font selected on the graphics context. With a null font they
// measure with whatever font was current.
float textW(const plat::FontPtr& f, const std::string& s) {
  auto& g = plat::gfx();
  if (f) g.setFont(f);
  return g.textWidth(s);
}
float textH(const plat::FontPtr& f, const std::string& s) {
  auto& g = plat::gfx();
  if (f) g.setFont(f);
  return g.textHeight(s);
}

bool inside(const Rect& r, int x, int y) { return r.x <= x && x <= r.x + r.w && r.y <= y && y <= r.y + r.h; }

// Nine pieces with the window handles, corners inside (a, t)-(e, b).
void drawNine(const std::array<plat::ImagePtr, 9>& p, float a, float t, float e, float b) {
  auto& g = plat::gfx();
  // Piece layout by index: 0, 2, 4 and 6 are the top-left, top-right, bottom-right and bottom-left
  // corners; 1 and 5 are the top and bottom edges; 7 and 3 are the left and right edges; and 8 is
  // the centre. Corner sizes come from pieces 0, 2 and 4 only.
  float w = e - a, h = b - t;
  float lw = p[0] ? float(p[0]->width()) : 0, lh = p[0] ? float(p[0]->height()) : 0;
  float rw = p[2] ? float(p[2]->width()) : 0, bh = p[4] ? float(p[4]->height()) : 0;
  auto piece = [&](int i, float x, float y, float sx, float sy) {
    if (!p[size_t(i)]) return;
    g.setScale(sx, sy);
    g.drawImage(p[size_t(i)], x, y);
  };
  // Edges and centre stretch over the space the corners leave. Example: a 100 px wide box with 8
  // px corners and a 4 px top piece scales that piece by 84 / 4 = 21. A missing or zero-width
  // piece gets a factor of 1.
  auto across = [&](int i) { return p[size_t(i)] && p[size_t(i)]->width() ? (w - lw - rw) / p[size_t(i)]->width() : 1; };
  auto down = [&](int i) { return p[size_t(i)] && p[size_t(i)]->height() ? (h - lh - bh) / p[size_t(i)]->height() : 1; };
  piece(8, a + lw, t + lh, across(8), down(8));
  piece(1, a + lw, t, across(1), 1);
  piece(5, a + lw, b, across(5), 1);
  piece(3, e, t + lh, 1, down(3));
  piece(7, a, t + lh, 1, down(7));
  piece(0, a, t, 1, 1);
  piece(2, e, t, 1, 1);
  piece(4, e, b, 1, 1);
  piece(6, a, b, 1, 1);
  g.setScale(1, 1);
}

}  // namespace

// --- entries -------------------------------------------------------------------------

void BarTitle::createRect() {
  float bx = menuBar && menuBar->dim ? menuBar->dim->x : 0, by = menuBar && menuBar->dim ? menuBar->dim->y : 0;
  // The hit rectangle is in canvas coordinates, offset by the bar's position and padded 5 px on
  // the left and right.
  rect.x = dim.x + bx - 5;
  rect.y = dim.y + by;
  rect.w = dim.w + 10;
  rect.h = dim.h;
}

void BarTitle::update() {
  // Zero means the text has not been measured yet, so it is measured on the first update.
  if (dim.w == 0) dim.w = textW(_font, title);
  if (dim.h == 0) dim.h = textH(_font, title);
  createRect();
  Mouse& m = mouse();
  // A fully faded entry cannot be hovered or clicked, but one that is still fading in can.
  if (_alpha != 0) {
    _over = m.inRect(int(rect.x), int(rect.y), int(rect.w), int(rect.h));
    if (_over && m.leftPressed) {
      _clicked = 1;
      m.leftPressed = 0;  // the press is this entry's; nothing later sees it
    } else {
      _clicked = 0;
    }
  } else {
    _over = _clicked = 0;
  }
  _alpha = easeToward(_alpha, _dAlpha, 0.06f * delta);
  // Only plain entries report to the bar; a Menu handles its own opening in updateMe.
  if (!isMenu() && menuBar) {
    if (_clicked) menuBar->__CLICK(id);
    if (_over) menuBar->__OVER(id);
  }
}

void BarTitle::draw() {
  if (_alpha == 0 || !menuBar) return;
  auto& g = plat::gfx();
  g.setAlpha(_alpha);
  if (_font) g.setFont(_font);
  auto theme = menuBar->theme;
  if (_over && _active) {
    Colour b = theme && theme->backRGB ? *theme->backRGB : Colour{};
    g.setColour(b.r, b.g, b.b);
    g.setBlend(plat::Blend::Alpha);
    g.setAlpha(_alpha * 0.3f);
    g.drawRect(rect.x, rect.y, rect.w, rect.h);
    g.setAlpha(_alpha);
  }
  if (!_active) g.setAlpha(_alpha * 0.5f);
  Colour t = theme && theme->textRGB ? *theme->textRGB : Colour{};
  g.setColour(t.r, t.g, t.b);
  // On a checked entry, the mark replaces the first two characters, which are the two spaces
  // getMenu puts before every command title. So "  Save" is drawn as "* Save".
  std::string shown = checked == 1 ? "* " + (title.size() > 2 ? title.substr(2) : std::string()) : title;
  g.drawText(shown, dim.x + menuBar->dim->x, dim.y + menuBar->dim->y);
  g.setColour(255, 255, 255);
}

// --- menus ------------------------------------------------------------------------------

float Menu::getMaxWidth() {
  float m = 0;
  for (const auto& e : _barTitles) m = std::max(m, textW(e->_font, e->title));
  // Room for the "* " mark is added so a checked entry still fits.
  return m + textW(_font, "* ");
}

void Menu::setRect(float offset) {
  float H = textH(_font, "A");
  _comRect.x = dim.x + offset;
  // A top-level box starts one and a half lines below the bar title. Height example: a 16 px line
  // and three 16 px entries give 8 + 3 × 17 = 59.
  _comRect.y = _first ? dim.y + 1.5f * H : dim.y;
  _comRect.w = getMaxWidth() + 40;
  float h = float(int(H) / 2);
  for (const auto& e : _barTitles) h += textH(e->_font, "A") + 1;
  _comRect.h = h;
}

void Menu::getReady(float offset) {
  // Top-level menus already got setRect from arrangeMenus; a submenu is placed here, offset right
  // by its parent's widest entry.
  if (!_first) setRect(offset);
  float x = _comRect.x + 10, y = _comRect.y;
  float mw = getMaxWidth();
  for (const auto& e : _barTitles) {
    e->dim.x = x;
    e->dim.y = y;
    y += textH(e->_font, "A") + 1;
    // The submenu's dim was set just above, so its box is placed from its new position.
    if (auto sub = std::dynamic_pointer_cast<Menu>(e)) sub->getReady(mw);
  }
  for (const auto& e : _barTitles) {
    e->dim.w = mw;
    e->rect.w = mw;
  }
}

void Menu::expand() {
  for (const auto& e : _barTitles) e->_dAlpha = 1;
  _dBoxA = 1;
}

void Menu::collapse() {
  for (const auto& e : _barTitles) {
    e->_dAlpha = 0;
    if (auto sub = std::dynamic_pointer_cast<Menu>(e)) sub->collapse();
  }
  _dBoxA = 0;
}

// Unlike collapse, this also clears the bar's active menu, and it does not descend into submenus.
void Menu::collapseNow() {
  if (menuBar) {
    menuBar->_activated = 0;
    menuBar->_actualMenu = nullptr;
  }
  _dBoxA = 0;
  for (const auto& e : _barTitles) e->_dAlpha = 0;
}

Rect Menu::boxOnCanvas() const {
  Rect b = _comRect;
  if (menuBar && menuBar->dim) {
    b.x += menuBar->dim->x;
    b.y += menuBar->dim->y;
  }
  return b;
}

void Menu::update() {
  BarTitle::update();
  updateMe();
}

void Menu::updateMe() {
  if (!menuBar) return;
  Mouse& m = mouse();
  bool inBox = inside(boxOnCanvas(), m.x, m.y);
  // A clicked top-level menu becomes the bar's active one. A press outside both its box and its
  // title closes it.
  if (_first && _clicked) menuBar->_actualMenu = this;
  if (_first) {
    if (m.leftPressed && !inBox && !_over) collapseNow();
  } else if (!inBox && !_clicked && !expanded) {
    _dBoxA = 0;
    for (const auto& e : _barTitles) e->_dAlpha = 0;
  }
  // Submenus open on hover; top-level menus open only on a click.
  if (_clicked || (!_first && _over)) expand();
  // Moving along the bar while a menu is down switches to the hovered one.
  Menu* act = menuBar->_actualMenu;
  if (_first && _over && act && act != this && act->_dBoxA > 0) {
    act->collapse();
    expand();
    menuBar->_actualMenu = this;
  }
  _boxA = easeToward(_boxA, _dBoxA, 0.06f * delta);
  expanded = 0;
  for (const auto& e : _barTitles) {
    e->update();
    if (auto sub = std::dynamic_pointer_cast<Menu>(e))
      if (sub->_dBoxA == 1) expanded = 1;
  }
}

void Menu::drawBox() {
  if (!menuBar || !menuBar->theme || !menuBar->dim) return;
  auto& g = plat::gfx();
  g.setAlpha(_boxA);
  g.setScale(1, 1);
  g.setColour(255, 255, 255);
  float bx = menuBar->dim->x, by = menuBar->dim->y;
  float a = float(int(_comRect.x + bx)), e = float(int(a + _comRect.w + 5));
  float t = float(int(_comRect.y + by - 5)), b = float(int(_comRect.y + _comRect.h + by));
  drawNine(menuBar->theme->rect, a, t, e, b);
  g.setColour(255, 255, 255);
}

void Menu::drawMe() {
  // Plain entries are drawn before submenus so an open submenu lies on top of them.
  if (_dBoxA > 0) drawBox();
  for (const auto& e : _barTitles)
    if (!e->isMenu()) e->draw();
  for (const auto& e : _barTitles)
    if (e->isMenu()) e->draw();
}

void Menu::draw() {
  if (_alpha == 0) return;
  BarTitle::draw();
  drawMe();
}

std::shared_ptr<BarTitle> Menu::getBarTitle(const std::string& path) {
  size_t colon = path.find(':');
  std::string first = colon == std::string::npos ? path : path.substr(0, colon);
  std::string rest = colon == std::string::npos ? std::string() : path.substr(colon + 1);
  for (const auto& e : _barTitles) {
    if (e->id != first) continue;
    auto sub = std::dynamic_pointer_cast<Menu>(e);
    if (sub && !rest.empty()) return sub->getBarTitle(rest);
    return e;
  }
  return nullptr;
}

// --- the bar ----------------------------------------------------------------------------------

std::shared_ptr<BarTitle> MenuBar::getBarTitle(const std::string& path) {
  // A path names nested ids separated by colons and is split at the first colon at each level.
  // Example: "File:Recent:One" finds menu File on the bar ignoring case, then Recent and One by
  // exact id. A plain entry matching the first part is returned even if more path follows.
  size_t colon = path.find(':');
  std::string first = colon == std::string::npos ? path : path.substr(0, colon);
  std::string rest = colon == std::string::npos ? std::string() : path.substr(colon + 1);
  for (const auto& m : _menusList)
    if (equalsNoCase(m->id, first)) return m->getBarTitle(rest);
  reportError("Nie znaleziono " + first + " w belce :" + _id);
  return nullptr;
}

void MenuBar::updateMe(int, int) {
  clean();
  updateMenus();
}

void MenuBar::updateMenus() {
  for (const auto& m : _menusList) m->update();
}

void MenuBar::draw(float, float) {
  if (!dim) return;
  auto& g = plat::gfx();
  g.setAlpha(_alpha);
  g.setColour(255, 255, 255);
  // The bar is drawn as left cap, middle and right cap. The middle piece is scaled horizontally by
  // _widthScale, the pixel width that getReady leaves between the caps.
  float lw = theme && theme->bar[0] ? float(theme->bar[0]->width()) : 0;
  if (theme) {
    g.setScale(_scale, _scale);
    g.drawImage(theme->bar[0], dim->x, dim->y);
    g.setScale(_scale * _widthScale, _scale);
    g.drawImage(theme->bar[1], dim->x + lw * _scale, dim->y);
    g.setScale(_scale, _scale);
    g.drawImage(theme->bar[2], dim->x + lw * _scale + _widthScale, dim->y);
    g.setScale(1, 1);
  }
  drawMenus();
  g.setAlpha(1);
}

void MenuBar::drawMenus() {
  for (const auto& m : _menusList) m->draw();
}

void MenuBar::collapseMenus() {
  for (const auto& m : _menusList) m->collapse();
}

void MenuBar::__CLICK(const std::string& id) {
  // Collapsing every menu first closes the drop-downs as soon as a command is chosen.
  collapseMenus();
  _clickedOp = _overOp = id;
}

void MenuBar::__OVER(const std::string& id) { _overOp = id; }

void MenuBar::getReady() {
  if (!dim) return;
  float lw = theme && theme->bar[0] ? float(theme->bar[0]->width()) : 0;
  float rw = theme && theme->bar[2] ? float(theme->bar[2]->width()) : 0;
  // Example: a 300 px bar with 10 px and 12 px caps gives 278.
  _widthScale = dim->w - (lw + rw);
}

void MenuBar::arrangeMenus() {
  if (!dim) return;
  float x = 10;
  // Centres one text line vertically. Example: a bar height of 24 and a text height of 14 give y =
  // 12 − 7 = 5.
  float y = float(int(dim->h / 2 - float(int(textH(_font, "A")) / 2)));
  for (const auto& m : _menusList) {
    m->dim.x = x;
    m->dim.y = y;
    m->_alpha = m->_dAlpha = 1;
    m->_active = 1;
    m->_parent = this;
    m->setRect(0);
    // Titles follow each other left to right from x = 10, each advancing x by its text width plus
    // 30 px.
    x += textW(m->_font, m->title) + 30;
    m->getReady(0);
  }
}

std::shared_ptr<Menu> MenuBar::getMenu(const std::vector<GuiToken>& entries, const std::string& name, int first,
                                       Gui* gui) {
  auto menu = std::make_shared<Menu>();
  menu->id = name;
  menu->_first = first;
  menu->menuBar = this;
  if (first) menu->_parent = this;
  bool ownFont = false;
  for (const auto& t : entries) {
    if (t.object) {
      auto sub = getMenu(t.object->tokenList, t.object->_name, 0, gui);
      sub->_parent = menu.get();
      menu->_barTitles.push_back(sub);
      continue;
    }
    std::string k = upperCase(t.entry.typeName);
    if (k == "TITLE") {
      menu->title = guiText(t.entry._value);
    } else if (k == "COMMAND") {
      // A COMMAND value is id|title with an optional third part naming a font. A value with fewer
      // than two parts is reported and skipped.
      auto parts = splitString(guiText(t.entry._value), "|");
      if (parts.size() < 2) {
        reportError("Nieprawidlowy wpis :" + t.entry._value);
        continue;
      }
      auto e = std::make_shared<BarTitle>();
      e->id = parts[0];
      e->title = "  " + parts[1];
      // Entries take the bar's font, not the menu's FONT, unless their third part names a font
      // that is found.
      e->_font = _font;
      if (parts.size() > 2) {
        if (auto f = guiFontById(parts[2], gui)) e->_font = f;
      }
      e->_parent = menu.get();
      e->menuBar = this;
      menu->_barTitles.push_back(e);
    } else if (k == "FONT") {
      menu->_font = guiFontById(t.entry._value, gui);
      ownFont = true;
    }
  }
  // A menu without its own FONT, or whose FONT was not found, falls back to the bar's font.
  if (!ownFont || !menu->_font) menu->_font = _font;
  return menu;
}

std::vector<std::shared_ptr<Menu>> MenuBar::createMenus(const std::vector<std::shared_ptr<SmallObject>>& nested,
                                                        Gui* gui) {
  std::vector<std::shared_ptr<Menu>> out;
  for (const auto& n : nested) out.push_back(getMenu(n->tokenList, n->_name, 1, gui));
  return out;
}

std::shared_ptr<MenuBar> createBar(const std::string& name, int x, int y, int width,
                                  const std::shared_ptr<Theme>& theme, const plat::FontPtr& font) {
  auto b = std::make_shared<MenuBar>();
  b->dim = newRect(x, y, width, theme ? theme->barHeight : 0);
  b->dim->update();
  b->theme = theme;
  b->_id = name;
  b->_class = GUI_MENU_BAR;
  b->_font = font;
  b->_loadDimX = float(x);
  b->_loadDimY = float(y);
  b->getReady();
  return b;
}

std::shared_ptr<MenuBar> MenuBar::createFromList(const std::string& name, const std::vector<SimpleEntry>& entries,
                                               const std::vector<std::shared_ptr<SmallObject>>& nested, Gui* gui) {
  std::vector<int> pos{0, 0};
  std::shared_ptr<Theme> theme;
  int width = 0, v = 1, a = 1;
  plat::FontPtr font;
  for (const auto& e : entries) {
    std::string k = upperCase(e.typeName);
    // POSITION holds two numbers and missing ones read as 0, so a bar without POSITION sits at 0,
    // 0.
    if (k == "POSITION") pos = guiNumbers(e._value);
    else if (k == "TEMAT") {
      theme = findTheme(guiText(e._value), gui);
      if (!theme) reportError("No theme asigned for bar object!");
    } else if (k == "WIDTH") width = guiInt(guiText(e._value));
    else if (k == "FONT") font = guiFontById(e._value, gui);
    else if (k == "VISIBLE") v = guiFlag(e._value);
    else if (k == "ACTIVE") a = guiFlag(e._value);
  }
  auto b = createBar(name, guiNumber(pos, 0), guiNumber(pos, 1), width, theme, font);
  b->_v = v;
  b->_a = a;
  // Menus are built after the bar exists because every entry keeps a pointer to it.
  b->_menusList = b->createMenus(nested, gui);
  b->arrangeMenus();
  return b;
}

void MenuBar::adopt() {
  // After a copy from a freshly read bar, the shared menus still point at that bar. This walks the
  // whole tree with an explicit stack and points every menu and entry back at this one.
  std::vector<Menu*> stack;
  for (const auto& m : _menusList) {
    m->_parent = this;
    stack.push_back(m.get());
  }
  while (!stack.empty()) {
    Menu* m = stack.back();
    stack.pop_back();
    m->menuBar = this;
    for (const auto& e : m->_barTitles) {
      e->menuBar = this;
      if (auto sub = std::dynamic_pointer_cast<Menu>(e)) stack.push_back(sub.get());
    }
  }
}

bool MenuBar::assignFrom(const GuiObject& o) {
  if (!assignSame(*this, o)) return false;
  // The entries answer to the bar the screen holds, not the one just read.
  adopt();
  return true;
}
