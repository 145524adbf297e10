// The play screen's drawing: the board and its effects in their layers, and
// the heads-up display around it (ribbons, counters, clock and time tube,
// mode emblem, the power-up panel with its gauges and glows, tooltips).
#include <algorithm>
#include <cctype>
#include <cmath>

#include "board/Level.h"
#include "fx/Emitter.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "gui/Text.h"
#include "platform/Graphics.h"
#include "screens/PlayScreen.h"
#include "campaign/Profile.h"

namespace {

float sinDeg(float d) { return std::sin(d * static_cast<float>(M_PI) / 180.f); }

// Every HUD caption: gold with a soft cocoa shadow one pixel lower right.
constexpr int kCapR = 247, kCapG = 222, kCapB = 113;
// The ground of every HUD text box that lies over the scene: opaque once
// shown, since a see-through box over a bright sky loses the contrast.
constexpr int kPlateR = 46, kPlateG = 29, kPlateB = 16;

// Puts the pen back to plain alpha blending, white, opaque, unscaled and unrotated. Drawing blocks
// call it between each other so that one block's scale, rotation or blend doesn't leak into the
// next.
void resetLook(plat::Graphics& g) {
  g.setBlend(plat::Blend::Alpha);
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  g.setScale(1, 1);
  g.setRotation(0);
}

// The pen's top for a line whose digits (and capitals, about as tall) sit
// centred on cy: line boxes carry room for accents above, so centring the
// box leaves the figures high.
float figuresTop(const plat::FontPtr& font, float cy) {
  // The digit zero's glyph stands for the line's figures. Its offsetY plus half its height is the
  // figures' middle below the pen's top. Example: cy 25, offsetY 6 and h 14 give 25 - 13 = 12
  // after rounding. Without a usable glyph, the font's line height is centred instead, and without
  // a font cy is returned as it is.
  const plat::Glyph* d = font ? font->metrics(U'0') : nullptr;
  if (!d || d->h <= 0) return cy - (font ? font->height() / 2 : 0);
  // Adding 0.5 before the cast rounds a positive top to the nearest whole pixel.
  return static_cast<float>(static_cast<int>(cy - (d->offsetY + static_cast<float>(d->h) / 2) + 0.5f));
}

// The HUD's plates: the score and level plates on the left ribbon, the two
// counter pills on the right (x from the ribbon's right end).
constexpr float kRibbonPlateY = 25;
constexpr float kCounterPillX = -32, kTilesPillY = 25, kPiecesPillY = 73;

// Nothing is drawn without a font or at an alpha of zero or below. The shadow copy takes half the
// alpha, so it fades together with the caption.
void shadowedCentred(plat::Graphics& g, const plat::FontPtr& font, const std::string& text, float cx, float y,
                     float a) {
  if (!font || a <= 0) return;
  g.setFont(font);
  // The left edge is truncated to a whole pixel.
  const float x = static_cast<float>(static_cast<int>(cx - g.textWidth(text) / 2));
  g.setColour(58, 38, 21);
  g.setAlpha(a * 0.5f);
  g.drawText(text, x + 1, y + 1);
  g.setColour(kCapR, kCapG, kCapB);
  g.setAlpha(a);
  g.drawText(text, x, y);
}

// Strips spaces and tabs from both ends; an empty or all-blank string gives an empty one. Example:
// "  Score: " becomes "Score:".
std::string trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::string upperText(std::string s) {
  // Each char is cast to unsigned char first, because std::toupper is undefined for negative
  // values other than EOF.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Tooltip hot spots: (x, y, w, h) by tooltip index.
struct Spot {
  // idx is the slot of toolTipA and dToolTipA whose target this rectangle drives.
  int idx, x, y, w, h;
};
// The idx values 11..16 are the six power-up buttons, read as toolTipA[10 + n]. Index 0 and 1 are
// the tiles and pieces counters' tips, and 2 is the match-mode name. No spot names 3..10, so their
// targets stay 0.
constexpr Spot kSpots[] = {{11, 20, 64, 72, 67},  {12, 20, 156, 72, 67}, {13, 20, 236, 72, 67},
                           {14, 20, 316, 72, 67}, {15, 20, 396, 72, 67}, {16, 20, 484, 72, 67},
                           {0, 900, 0, 120, 47},  {1, 940, 50, 85, 47},  {2, 5, 700, 60, 60}};

}  // namespace

// ----------------------------------------------------------------- the frame's drawing

void PlayScreen::draw() {
  // drawPowerUpImages hides the pointer at the end of a frame, so its saved visibility is put back
  // first. A frame with no tool chosen therefore shows the pointer again.
  restorePointer();
  auto& g = plat::gfx();
  boardView->drawBack();
  boardView->draw();
  if (hintShown) drawHintInfo();
  resetLook(g);
  drawHud();
  drawPowerUpOutline();
  resetLook(g);
  drawFlyingTiles();
  drawDebris();
  drawParticles();
  drawParticles(blastList);
  drawParticles(numbersList);
  for (auto& a : arrows) a->draw();
  resetLook(g);
  drawToolTips();
  drawFlyingResources();
  drawCaptions();
  drawMatchModeSign();
  drawPowerUpImages();
  // The tutorial's drawing runs only in the Playing and Won states, and only when the hook is set.
  if ((state == PlayState::Playing || state == PlayState::Won) && hooks.drawTutorial) hooks.drawTutorial();
  resetLook(g);
  // The fade is drawn last so that it covers every layer above, tutorial included.
  drawFade();
  g.setColour(255, 255, 255);
}

// ----------------------------------------------------------------- the HUD

void PlayScreen::drawHud() {
  auto& g = plat::gfx();
  resetLook(g);
  // The GUI's alpha is the screen's fade alpha times the HUD's own guiAlpha.
  if (gui) gui->setGuiAlpha(alpha * guiAlpha);
  drawPanels();
  drawTime();
  drawMatchType();
  Profile* p = profile();
  const auto buttons = bonusButtons();
  // Glows behind the charged buttons.
  g.setBlend(plat::Blend::Additive);
  // The k-th button in GUI order takes the k-th power-up's glow, for at most six buttons and only
  // when there is a profile. Each glow is four draws: both images at full scale at rot and rot+90,
  // then at 0.7 scale turning the other way.
  for (size_t k = 0; k < buttons.size() && k < 6 && p; ++k) {
    const PowerUp& pu = p->powerUp[k];
    const auto& b = buttons[k];
    if (!b->dim || pu.alpha <= 0) continue;
    g.setAlpha(pu.alpha);
    g.setScale(1, 1);
    g.setRotation(pu.rot);
    g.drawImage(Chip::glowImage1, b->dim->x, b->dim->y);
    g.setRotation(pu.rot + 90);
    g.drawImage(Chip::glowImage2, b->dim->x, b->dim->y);
    g.setScale(0.7f, 0.7f);
    g.setRotation(-pu.rot);
    g.drawImage(Chip::glowImage1, b->dim->x, b->dim->y);
    g.setRotation(90 - pu.rot);
    g.drawImage(Chip::glowImage2, b->dim->x, b->dim->y);
  }
  resetLook(g);
  if (gui)
    for (auto& o : gui->objects) {
      // Only GUI objects whose _v is 1 are drawn here.
      if (o->_v != 1) continue;
      auto b = std::dynamic_pointer_cast<Button>(o);
      const int slot = b ? bonusSlotOf(*b) : 0;
      // A button counts as a power-up when its id, upper-cased, begins with "BONUS" (the rfind at
      // 0 is a prefix test) and it maps to a slot.
      const bool powerUp = b && upperText(b->_id).rfind("BONUS", 0) == 0 && slot > 0;
      if (!powerUp) {
        g.setRotation(0);
        g.setScale(1, 1);
        o->draw(0, 0);
        continue;
      }
      const PowerUp* pu = p ? &p->powerUp[static_cast<size_t>(slot - 1)] : nullptr;
      // Without a profile the fill counts as 0.3. The button is fully opaque only when charged, at
      // 0.3 otherwise. The coloured gauge is drawn only while the power-up is still charging,
      // unlocked, and has a slot colour.
      const float f = pu ? pu->getPercent() : 0.3f;
      const float h = f >= 1 ? 1.0f : 0.3f;
      const ChipDataPtr colour = level ? level->powerUpChips[static_cast<size_t>(slot - 1)] : nullptr;
      if (f < 1 && colour && pu && pu->unlocked)
        b->drawAsPowerUp(0, colour->getRGB(), guiAlpha * alpha, f);
      // This two-level alpha replaces the charge-scaled alpha that updateHud gives these buttons.
      b->_alpha = b->_dAlpha = guiAlpha * alpha * h;
      resetLook(g);
      b->draw(0, 0);
      resetLook(g);
    }
  // The slot's colour on a small backing, or the bow of a locked slot.
  for (size_t k = 0; k < buttons.size() && k < 6; ++k) {
    const auto& b = buttons[k];
    if (!b->dim) continue;
    const int slot = static_cast<int>(k) + 1;
    const PowerUp* pu = p ? &p->powerUp[k] : nullptr;
    const ChipDataPtr colour = level ? level->powerUpChips[k] : nullptr;
    resetLook(g);
    g.setAlpha(guiAlpha * alpha);
    if (colour && pu && pu->unlocked) {
      g.drawImage(powerUpBackground, b->dim->x + 25, b->dim->y + 25);
      g.setScale(0.7f, 0.7f);
      if (colour->gfx) g.drawImage(colour->gfx, b->dim->x + 25, b->dim->y + 25);
      g.setScale(1, 1);
    } else {
      g.drawImage(smallRibbon, b->dim->x, b->dim->y);
    }
    (void)slot;
  }
  resetLook(g);
}

void PlayScreen::drawRibbon() {
  if (!powerUpPanel || alpha <= 0) return;
  // The visible height is sin(90 * hudReveal) of the image's height: a hudReveal of 0.5 shows
  // about 0.707 of it. Below one pixel nothing is drawn.
  const float s = sinDeg(90 * hudReveal);
  const float W = static_cast<float>(powerUpPanel->width()), H = static_cast<float>(powerUpPanel->height());
  const float h = s * H;
  if (h < 1) return;
  auto& g = plat::gfx();
  resetLook(g);
  g.setAlpha(alpha);
  // The lower part of the roll shows first, as if it unrolled downward.
  g.drawSubImageRect(powerUpPanel, 4, 0, W, h, 0, H - h, W, h);
}

void PlayScreen::drawPanels() {
  auto& g = plat::gfx();
  const float a = alpha;
  resetLook(g);
  drawRibbon();
  resetLook(g);
  g.setAlpha(a);
  // When a ribbon image is missing, its edge stays at 0 or 1024, and the texts keep those anchors.
  float x1 = 0, x2 = 1024;
  if (hudBackground) g.drawImage(hudBackground, 1024 + (1 - a) * static_cast<float>(hudBackground->width()), 700);
  if (ribbon) {
    const float w = static_cast<float>(ribbon->width());
    // The left ribbon slides in with the screen's alpha. For a 400-pixel ribbon at alpha 0.5, x1
    // is -200; at alpha 1 it is 0.
    x1 = -w + w * a;
    g.drawImage(ribbon, x1, 0);
  }
  if (ribbonRight) {
    x2 = 1024 + (1 - a) * static_cast<float>(ribbonRight->width());
    g.drawImage(ribbonRight, x2, 0);
  }
  // Both left-ribbon texts share one top line and follow x1, so they slide in with the ribbon.
  const float ribbonY = figuresTop(scoreFont1, kRibbonPlateY);
  shadowedCentred(g, scoreFont1, levelText(), x1 + 210, ribbonY, a);
  shadowedCentred(g, scoreFont1, trimmed(txtScore) + " " + getScoreString(), x1 + 80, ribbonY, a);
  // The right-hand counters follow x2, so they slide in with ribbonRight.
  shadowedCentred(g, scoreFont2, std::to_string(boardController->tilesToCollect), x2 + kCounterPillX,
                  figuresTop(scoreFont2, kTilesPillY), a);
  shadowedCentred(g, scoreFont2, std::to_string(boardController->puzzles), x2 + kCounterPillX,
                  figuresTop(scoreFont2, kPiecesPillY), a);
  resetLook(g);
}

void PlayScreen::drawTime() {
  // Only timed levels with a level loaded get the clock and tube.
  if (!timed() || !level) return;
  auto& g = plat::gfx();
  const float s = sinDeg(90 * alpha);
  // The panel slides in from the right edge by up to 80 pixels, eased by sin(90 * alpha).
  const float X = 1024 - 80 * s;
  // The tube line is stretched vertically by this factor. A share of 0.5 gives 203, and below 1
  // the line is skipped.
  const float L = timeShare() * 406.f;
  resetLook(g);
  g.setAlpha(s);
  g.drawImage(clockPanel, X + 40, 630);
  g.drawImage(timeBackground, X + 34, 130);
  if (L >= 1) {
    g.setScale(1, L);
    g.drawImage(timeLine, X + 53, 579);
    g.setScale(1, 1);
  }
  g.drawImage(timePanel, X + 35, 130);
  if (timeFont) {
    g.setFont(timeFont);
    // The clock shows the level's time limit.
    const std::string t = getTimeString(level->timeLimit);
    g.setColour(58, 38, 21);
    g.drawText(t, static_cast<float>(static_cast<int>(X + 40 - g.textWidth(t) / 2)),
               static_cast<float>(static_cast<int>(630 - g.textHeight(t) / 2)));
  }
  g.setColour(255, 255, 255);
  // Three dividers 101.5 pixels apart, at 474.5, 373 and 271.5. Since 4 × 101.5 = 406, they split
  // the tube's full length into quarters.
  for (int i = 1; i <= 3; ++i) g.drawImage(timeDiv, X + 60, 576 - static_cast<float>(i) * 101.5f);
  resetLook(g);
}

void PlayScreen::drawMatchType() {
  auto& g = plat::gfx();
  // The match type is clamped to 0..2 because it indexes the three names and emblems.
  const int mt = std::clamp(boardController->matchType, 0, 2);
  // The name and its plate follow the hover tip's alpha toolTipA[2]. The plate is the text's size
  // plus 14 by 8 pixels, and here the shadow lies two pixels lower right.
  if (matchFont && toolTipA[2] > 0) {
    g.setFont(matchFont);
    // The mode's name lies over the scene: a dark plate keeps the gold legible.
    g.setColour(kPlateR, kPlateG, kPlateB);
    g.setAlpha(toolTipA[2]);
    g.drawRect(64, 726, g.textWidth(txtMatch[mt]) + 14, g.textHeight(txtMatch[mt]) + 8);
    g.setColour(58, 38, 21);
    g.setAlpha(toolTipA[2] * 0.5f);
    g.drawText(txtMatch[mt], 72, 732);
    g.setColour(kCapR, kCapG, kCapB);
    g.setAlpha(toolTipA[2]);
    g.drawText(txtMatch[mt], 70, 730);
  }
  resetLook(g);
  g.setAlpha(alpha);
  // The small emblem itself is always drawn, at the screen's alpha.
  g.drawImage(matchModeImagesSmall[static_cast<size_t>(mt)], 35, 740);
  resetLook(g);
}

void PlayScreen::drawMatchModeSign() {
  // With the phase at 0 the sign is hidden. Otherwise sin(90 * phase) drives both its alpha and
  // its scale, so it grows in as it fades in.
  if (matchModeSignPhase == 0) return;
  auto& g = plat::gfx();
  const float s = sinDeg(90 * matchModeSignPhase);
  resetLook(g);
  g.setRotation(1);
  g.setAlpha(s);
  g.setScale(s, s);
  g.drawImage(matchModeImages[static_cast<size_t>(std::clamp(boardController->matchType, 0, 2))], 512, 384);
  resetLook(g);
}

void PlayScreen::updateHud() {
  // With no GUI there is nothing to update.
  if (!gui) return;
  Profile* p = profile();
  for (auto& o : gui->objects) {
    auto b = std::dynamic_pointer_cast<Button>(o);
    const int slot = b ? bonusSlotOf(*b) : 0;
    if (b && slot > 0 && upperText(b->_id).rfind("BONUS", 0) == 0) {
      const float f = p ? p->powerUp[static_cast<size_t>(slot - 1)].getPercent() : 0.f;
      // A power-up button's alpha follows its charge share times the HUD and screen alphas, and
      // its state 1 shows whether it is fully charged. Without a profile the share is 0.
      b->_alpha = b->_dAlpha = f * guiAlpha * alpha;
      b->setState(1, f >= 1 ? 1 : 0);
    } else {
      // Every other object simply takes the HUD and screen alphas.
      o->_alpha = o->_dAlpha = guiAlpha * alpha;
    }
  }
  gui->update();
}

// ----------------------------------------------------------------- tooltips

void PlayScreen::updateToolTips() {
  // Each tip's alpha eases toward its target at 0.05 × delta per frame. The targets are set
  // afterwards from the pointer, so a hover starts to show on the next frame.
  for (int i = 0; i < 17; ++i) toolTipA[i] = easeToward(toolTipA[i], dToolTipA[i], 0.05f * delta);
  const Mouse& m = mouse();
  for (const Spot& s : kSpots) dToolTipA[s.idx] = m.inRect(s.x, s.y, s.w, s.h) ? 1.f : 0.f;
}

void PlayScreen::drawToolTips() {
  auto& g = plat::gfx();
  // The plate starts 10 pixels left of the text and is w+20 wide, and 5 pixels above it and h+10
  // tall. Example: for the tiles tip, the plate's left is 830 - w/2 and the text's is 840 - w/2. A
  // tip with no alpha or no font is skipped.
  auto box = [&](int idx, const std::string& text, float bx, float by, float tx, float ty) {
    const float a = toolTipA[idx];
    if (a <= 0 || !toolTipFont) return;
    g.setFont(toolTipFont);
    const float w = g.textWidth(text), h = g.textHeight(text);
    resetLook(g);
    g.setColour(kPlateR, kPlateG, kPlateB);
    g.setAlpha(a * alpha);
    g.drawRect(bx - w / 2, by, w + 20, h + 10);
    g.setColour(255, 255, 255);
    g.setAlpha(a * alpha);
    g.drawText(text, static_cast<float>(static_cast<int>(tx - w / 2)), ty);
  };
  // The two counters' tips hang just below the ribbon, inside the canvas.
  box(0, txtTilesLeft, 890 - 60, 105, 900 - 60, 110);
  box(1, txtPuzzlesLeft, 910 - 60, 105, 920 - 60, 110);
  drawPowerUpsToolTips();
  resetLook(g);
}

void PlayScreen::drawPowerUpsToolTips() {
  // No tip is drawn without both fonts or without a placed button for the slot.
  auto& g = plat::gfx();
  Profile* p = profile();
  for (int n = 1; n <= 6; ++n) {
    const float a = toolTipA[10 + n];
    auto b = bonusButton(n);
    if (a <= 0 || !b || !b->dim || !toolTipFont || !toolTipTitleFont) continue;
    // Beside the panel rather than over the button, so the gauge stays visible.
    const float bx = b->dim->x + 60, by = b->dim->y - 30;
    // The description is laid out left-aligned in 170 pixels. The plate is 190 wide and h+55 tall,
    // leaving room for the title at by, the text from by+22 and the status line at by+28+h.
    const TextLayout lay = layoutTextBox(txtPowerUpDescription[n - 1], 0, 0, 170, "LEFT", toolTipFont, 0);
    const float h = static_cast<float>(lay.height);
    resetLook(g);
    g.setColour(kPlateR, kPlateG, kPlateB);
    g.setAlpha(a);
    g.drawRect(bx - 5, by - 5, 190, h + 55);
    g.setFont(toolTipTitleFont);
    const std::string title = upperText(txtPowerUp[n - 1]);
    g.setColour(255, 255, 0);
    g.setAlpha(a);
    // The title and the status line are centred on bx+85, the middle of the 170-pixel text column.
    g.drawText(title, static_cast<float>(static_cast<int>(bx + 85 - g.textWidth(title) / 2)), by);
    g.setFont(toolTipFont);
    g.setColour(255, 255, 255);
    for (const auto& piece : lay.pieces) g.drawText(piece.text, bx + piece.x, by + 22 + piece.y);
    const PowerUp* pu = p ? &p->powerUp[static_cast<size_t>(n - 1)] : nullptr;
    std::string line;
    // With no profile or a locked slot, the status reads in red.
    if (!pu || !pu->unlocked) {
      g.setColour(255, 80, 60);
      line = txtNotAvailable;
    } else {
      const float f = pu->getPercent();
      g.setColour(255, 255, 255);
      // A charging power-up shows its share truncated to a whole percent: a share of 0.456 reads
      // 45%.
      line = f >= 1 ? txtReadyToUse : trimmed(txtCharged) + " " + std::to_string(static_cast<int>(100 * f)) + "%";
    }
    g.drawText(line, static_cast<float>(static_cast<int>(bx + 85 - g.textWidth(line) / 2)), by + 28 + h);
  }
  resetLook(g);
}
