// The clickable widget of every screen: eight kinds in one class, from image
// buttons that swell under the mouse to captions with a letter wave, and the
// named animations of the schema-driven kind.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gui/GuiFile.h"
#include "gui/GuiObject.h"
#include "platform/Font.h"
#include "platform/Image.h"

// A forward declaration suffices because createFromList only takes a pointer.
class Gui;

// Button kind codes (TYP).
constexpr int SIMPLE_BUTTON = 0;
constexpr int ANIM_BUTTON = 1;
constexpr int BLEND_BUTTON = 2;
constexpr int FSTEP_BUTTON = 3;
constexpr int TEXT_BUTTON = 4;
constexpr int TEXT_SPEC_BUTTON1 = 5;
constexpr int FSTEP_BLEND_BUTTON = 6;
// No kind uses code 7. These codes drive the switches in updateMe and draw.
constexpr int TEXT_SPEC_BUTTON2 = 8;

// Flags of the image kinds that are drawn scaled: masked, filtered, mip-mapped.
constexpr int kButtonImageFlags = 7;

// The named animations of one ANIM_BUTTON. At most ten names; the frame
// lists grow with the schema.
class AnimData {
 public:
  // Caps the named slots. Every per-slot vector below is sized to it.
  static constexpr int kMaxAnims = 10;
  // Per slot, the 1-based strip cell numbers in playing order.
  std::vector<std::vector<int>> frameN = std::vector<std::vector<int>>(kMaxAnims);
  // Both vectors track each list's length, and animUpdate wraps at maxFrames.
  std::vector<int> frames = std::vector<int>(kMaxAnims, 0);
  std::vector<int> maxFrames = std::vector<int>(kMaxAnims, 0);
  // Count of names added, which is also the index of the next free slot.
  int anims = 0;
  std::vector<std::string> animName = std::vector<std::string>(kMaxAnims);
  // The highest cell number over all lists, as set by frameCount.
  int animFrames = 0;
  // Absolute milliseconds at which the next frame step is due. Only the animation currently
  // playing uses it.
  int animTime = 0;
  // Per-slot delay; parseSchema overwrites it for each named slot.
  std::vector<int> frameDelta = std::vector<int>(kMaxAnims, 500);

  int getAnimByName(const std::string& name) const;
  int addName(const std::string& name);
  int frameCount();
  void addFrame(int anim, int frame);
};

class Button : public GuiObject {
 public:
  plat::ImagePtr _image;
  plat::FontPtr _font;
  // One of the kind codes above, chosen by the factory.
  int typeName = 0;
  // 0 cuts the strip side by side; any other value stacks the cells.
  int _dir = 0;
  std::optional<Colour> outLine;
  AnimData _animData;
  // The schema's highest cell number, used as the strip's cell count.
  int frames = 0;
  int currentAnim = 0;
  int currentFrame = 0;
  // Set only for roles named in the schema. checkAnimations never switches to a role whose flag is
  // 0.
  int _activeFlag = 0, _overFlag = 0, _unactiveFlag = 0;
  int _animNormal = 0, _animActive = 0, _animOver = 0, _animUnActive = 0;
  // Current and target pairs that updateScaleAndAlpha eases each update.
  float _buttonAlpha = 1, _dButtonAlpha = 1;
  float _buttonScale = 1, _dButtonScale = 1;
  std::string _txt;
  std::vector<float> _textScale;  // one zoom per caption letter
  // Fractional letter position of the hover wave; 0 when it is at rest.
  float _chrN = 0;
  // Set when the current animation wraps; cleared by playAnim.
  int finished = 0;
  // The size of "O", measured when a TEXT_SPEC_BUTTON1 is created.
  float _textWidth = 0, _textHeight = 0;
  // Wave amplitude: zoom gained per unit of fraction.
  float _bigText = 2;
  // Strip cells of the cross-fade layers, held as floats.
  float oldStepB = 0, newStepB = 0;
  float _oldAlpha = 0, _newAlpha = 0;
  int _textShadow = 1;
  // Caption offset from the image center for TEXT_SPEC_BUTTON2.
  int dimAdX = 0, dimAdY = 0;
  int rememberedX = 0, rememberedY = 0;
  int _hasRgb = 1;  // 0: the file gave -1, the caption has no fill

  virtual void setDeltaTime(int ms, int index);
  virtual void parseSchema(const std::string& schema, int dir);
  virtual void updateMe(int x, int y);
  virtual void updateScaleAndAlpha();
  virtual void checkAnimations();
  virtual void animUpdate();
  virtual void playAnim(const std::string& name);
  virtual void drawAsPowerUp(int ignored, const Colour& rgbArg, float alpha, float fill);
  virtual void drawMyTextSpec(const std::string& text, float x, float y);
  void updateClass(int x, int y) override { updateMe(x, y); }
  void draw(float ox, float oy) override;
  void countDims() override { CountDims(); }
  void countDims2() override;
  void CountDims();
  bool assignFrom(const GuiObject& o) override { return assignSame(*this, o); }

  // The strip cell a state shows: 0 normal, 1 over, 2 pressed, 3 inactive.
  int fourStepCell() const;

  // Returns nullptr for an unknown TYP.
  static std::shared_ptr<Button> createFromList(const std::string& name, const std::vector<SimpleEntry>& entries,
                                                 Gui* gui);
  static std::shared_ptr<Button> createSimpleButton(const std::string& name, const plat::ImagePtr& image,
                                                     const std::string& path, float x, float y, int visible,
                                                     int active);
  static std::shared_ptr<Button> createAnimButton(const std::string& name, const std::string& path, float x, float y,
                                                   const std::string& schema, int dir, int visible, int active);
  static std::shared_ptr<Button> createBlendButton(const std::string& name, const std::string& path, float x,
                                                    float y, int dir, int visible, int active);
  static std::shared_ptr<Button> createFStepButton(const std::string& name, const std::string& path, float x,
                                                    float y, int dir, int visible, int active);
  static std::shared_ptr<Button> createFStepBlendButton(const std::string& name, const std::string& path, float x,
                                                         float y, int dir, int visible, int active);
  static std::shared_ptr<Button> createTextButton(const std::string& name, const std::string& caption,
                                                   const plat::FontPtr& font, float x, float y,
                                                   const std::optional<Colour>& colour,
                                                   const std::optional<Colour>& outline, int visible, int active,
                                                   float overAdX, float overAdY);
  static std::shared_ptr<Button> createTextSpecButton1(const std::string& name, const std::string& caption,
                                                        const plat::FontPtr& font, float x, float y,
                                                        const std::optional<Colour>& colour,
                                                        const std::optional<Colour>& outline, int visible, int active);
  static std::shared_ptr<Button> createTextSpecButton2(const std::string& name, const plat::ImagePtr& image,
                                                        const std::string& path, const std::string& caption,
                                                        const plat::FontPtr& font, float x, float y,
                                                        const std::optional<Colour>& colour,
                                                        const std::optional<Colour>& outline, int visible, int active,
                                                        float addX, float addY);

  // Letters of the caption (characters, not bytes).
  std::vector<std::string> letters() const;

 private:
  // Shared setup used by the factories.
  void initBase(const std::string& name, float x, float y, int visible, int active);
  void loadStrip(const std::string& path, int cells, int dir);
  void drawCaption(float tx, float ty, bool shadow);
};
