// One comic story as read from data/story-<n>.dat: full-screen pictures, each
// with the bubbles that come up over it one after another.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "screens/ComicBubble.h"

class StoryPicture {
 public:
  plat::ImagePtr img;
  float alpha = 0;
  float targetAlpha = 0;
  std::vector<ComicBubble> bubbles;
  // Index of the next bubble to show.
  size_t nextBubble = 0;

  // Fades the bubble on show out and the next one in; true when the picture
  // had no bubble left to show.
  bool nextText();
  void update();
  void draw() const;
  bool fullyShown() const { return alpha >= 1; }
};

class StoryPack {
 public:
  // Still to come, in file order.
  std::deque<std::shared_ptr<StoryPicture>> pictures;
  std::shared_ptr<StoryPicture> current;
  // The picture before, still drawn below while the current one fades in.
  std::shared_ptr<StoryPicture> previous;
  // The command word the story file names for afterwards, as written.
  std::string atEnd;
  // Set once the last bubble of the last picture has been read.
  bool over = false;

  bool empty() const { return pictures.empty() && !current; }
  void firstPart();
  // The next bubble, else the next picture, else the story is over.
  void nextPart();
  void update();
  void draw() const;
};

// Reads a story file; a missing or broken file gives a pack with no
// pictures. Bubble texts are lines of txt/story-comic.txt.
StoryPack loadStory(const std::string& path);
