// The comic story screen run headless through the runner: clicks, the Skip
// button, the last story and stories that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "ScreenFixture.h"
#include "TestUtil.h"
#include "data/Txt.h"
#include "gui/Gui.h"
#include "gui/Text.h"
#include "screens/ScreenRunner.h"
#include "screens/StoryScreen.h"

namespace {

// Two pictures: the first with a short bubble and a long one in a narrow
// box, the second with no bubble at all. The runs draw a small stand-in
// picture: a full-screen one costs the software renderer dearly every frame.
std::string storyText(const std::string& atEnd, const std::string& picture = "gfx/gui/story/panel.png") {
  return "story {\n"
         "  atEnd = \"" + atEnd + "\"\n"
         "  i = 2\n"
         "  story1 {\n"
         "    gfx = \"" + picture + "\"\n"
         "    texts = 2\n"
         "    txt1 {\n"
         "      text = 1\n"
         "      typKomiksu = 0\n"
         "      dim = 40, 150, 380, 56\n"
         "      dziubek = 262, 206, -1.6, 1.6\n"
         "      font = 0\n"
         "    }\n"
         "    txt2 {\n"
         "      text = 7\n"
         "      typKomiksu = 1\n"
         "      dim = 500, 300, 120, 200\n"
         "      dziubek = 560, 500, 1, 1\n"
         "      font = 1\n"
         "    }\n"
         "  }\n"
         "  story2 {\n"
         "    gfx = \"" + picture + "\"\n"
         "    texts = 0\n"
         "  }\n"
         "}\n";
}

struct CountingScreen : Screen {
  int visits = 0;
  bool enter(int) override {
    ++visits;
    return false;
  }
};

class StoryTest : public ScreenFixture {
 protected:
  TempDir dir;
  CountingScreen endScreen;
  StoryScreen story;

  void SetUp() override {
    ScreenFixture::SetUp();
    story.setup();
    story.storyFiles = dir.file("story-");
    story.endScreen = &endScreen;
  }
  void writeStory(int n, const std::string& text) { writeBytes(dir.file("story-" + std::to_string(n) + ".dat"), text); }
  std::pair<float, float> skipButton() const {
    auto b = story.gui->getItem("skip");
    EXPECT_TRUE(b && b->dim);
    if (!b || !b->dim) return {0, 0};
    return {(b->dim->x1 + b->dim->x2) / 2, (b->dim->y1 + b->dim->y2) / 2};
  }
  // Which bubble is on show: index of the last one asked to fade in.
  size_t bubbleIndex() const { return story.story.current ? story.story.current->nextBubble : 0; }
  size_t picturesLeft() const { return story.story.pictures.size(); }
};

}  // namespace

TEST_F(StoryTest, StoryFileGivesPicturesAndBubblesWithTextCentredInTheBox) {
  writeStory(1, storyText("UBIERANIE", "gfx/story/story-1/1.jpg"));
  StoryPack pack = loadStory(dir.file("story-1.dat"));
  EXPECT_EQ(pack.atEnd, "UBIERANIE");
  ASSERT_EQ(pack.pictures.size(), 2u);
  const StoryPicture& first = *pack.pictures[0];
  ASSERT_TRUE(first.img);
  EXPECT_EQ(first.img->width(), 1024);
  ASSERT_EQ(first.bubbles.size(), 2u);
  EXPECT_TRUE(pack.pictures[1]->bubbles.empty());

  const TextFile lines = loadTxt("txt/story-comic.txt");
  const ComicBubble& a = first.bubbles[0];
  EXPECT_EQ(a.text, txtLine(lines, 1));
  EXPECT_EQ(a.kind, 0);
  EXPECT_EQ(a.smallFont, 0);
  EXPECT_FLOAT_EQ(a.tailScaleX, -1.6f);
  EXPECT_FLOAT_EQ(a.tailY, 206);
  const ComicBubble& b = first.bubbles[1];
  EXPECT_EQ(b.kind, 1);
  EXPECT_EQ(b.smallFont, 1);
  // The text block sits in the middle of its box, however many lines it
  // wraps to (measured in the 16 pt font).
  for (const ComicBubble* c : {&a, &b}) {
    const int h = layoutTextBox(c->text, 0, 0, c->box.w, "left", comicArt().font, 0).height;
    EXPECT_GT(h, 0);
    EXPECT_FLOAT_EQ(c->textX, c->box.x);
    EXPECT_FLOAT_EQ(c->textWidth, c->box.w);
    EXPECT_NEAR(c->textY + h / 2.0f, c->box.y + c->box.h / 2, 0.01f) << c->text;
  }
  EXPECT_GT(layoutTextBox(b.text, 0, 0, b.box.w, "left", comicArt().font, 0).lines, 1) << "the narrow box wraps";

  // A line past the end of the text file says so rather than failing.
  writeStory(4, "story {\n i = 1\n story1 {\n texts = 1\n txt1 {\n text = 999\n }\n }\n}\n");
  EXPECT_EQ(loadStory(dir.file("story-4.dat")).pictures[0]->bubbles[0].text, TXT_BEYOND);
  EXPECT_TRUE(loadStory(dir.file("story-9.dat")).empty());
}

TEST_F(StoryTest, ClicksAdvanceOnlyOnceThePictureIsFullyShown) {
  writeStory(1, storyText("ubieranie"));
  // The first picture fades in over 20 frames.
  clickAt(5, 300, 400);
  at(7, [&] { EXPECT_EQ(bubbleIndex(), 1u) << "a click during the fade-in is ignored"; });
  clickAt(30, 300, 400);
  at(32, [&] {
    EXPECT_EQ(bubbleIndex(), 2u);
    EXPECT_EQ(story.story.current->bubbles[0].targetAlpha, 0) << "the first bubble fades out";
  });
  clickAt(40, 300, 400);
  at(42, [&] {
    EXPECT_EQ(picturesLeft(), 0u) << "the second picture is on";
    EXPECT_TRUE(story.story.previous) << "the first stays drawn below it";
  });
  clickAt(50, 300, 400);  // still fading in
  at(52, [&] { EXPECT_EQ(story.toExit, 0); });
  // A picture with no bubbles goes on the first click after it is shown.
  clickAt(70, 300, 400);
  at(72, [&] { EXPECT_EQ(story.toExit, 1); });
  EXPECT_EQ(runScreen(story, 1), Command::DressUp) << "the file's word, read in any case";
  EXPECT_LT(frameNo, 100) << "the veil closes and the story ends";
  EXPECT_EQ(endScreen.visits, 0);
}

TEST_F(StoryTest, SkipComesAfterFiveSecondsAndEndsTheStoryWithoutAdvancingIt) {
  writeStory(3, storyText("UBIERANIE"));
  const auto [sx, sy] = skipButton();
  // Before 5 s the button is neither seen nor pressed: the click only
  // advances the bubble.
  clickAt(100, sx, sy);
  at(102, [&] {
    EXPECT_EQ(story.alpha, 0);
    EXPECT_EQ(story.toExit, 0);
    EXPECT_EQ(bubbleIndex(), 2u);
  });
  // Just short of 5 s, then past it.
  at(110, [] { plat::advanceFakeClock(5000 - 112 * 1000.0 / 60 - 50); });
  at(111, [&] { EXPECT_EQ(story.dAlpha, 0) << "still hidden just before 5 s"; });
  at(118, [&] { EXPECT_EQ(story.dAlpha, 1); });
  clickAt(140, sx, sy);
  at(142, [&] {
    EXPECT_EQ(story.toExit, 1);
    EXPECT_EQ(bubbleIndex(), 2u) << "a click on Skip is not also a click on the story";
    EXPECT_EQ(picturesLeft(), 1u);
  });
  EXPECT_EQ(runScreen(story, 3), Command::DressUp);
  EXPECT_LT(frameNo, 180);
}

TEST_F(StoryTest, LastStoryEndsWithTheEndOfGameWhateverItsFileSays) {
  writeStory(2, storyText("UBIERANIE"));
  story.demo = true;  // the demo player reads it through
  EXPECT_EQ(runScreen(story, 2), Command::MainMenu);
  EXPECT_EQ(endScreen.visits, 1);
  EXPECT_EQ(story.story.pictures.size(), 0u) << "every picture was shown";
  EXPECT_LT(frameNo, 600);
}

TEST_F(StoryTest, StoryThatCannotBeReadOrNamesNoScreenKeepsTheCampaignGoing) {
  struct Case {
    const char* name;
    int number;
    std::optional<std::string> file;
    Command next;
    int endScreens;
  } cases[] = {
      {"missing first story", 1, std::nullopt, Command::PlayLevel, 0},
      {"empty middle story", 3, "", Command::PlayLevel, 0},
      {"story with no pictures", 3, "story {\n atEnd = \"UBIERANIE\"\n i = 0\n}\n", Command::PlayLevel, 0},
      {"missing last story", 2, std::nullopt, Command::MainMenu, 1},
      {"no closing word", 1, storyText(""), Command::PlayLevel, 0},
      {"closing word loops back", 1, storyText("STORY"), Command::PlayLevel, 0},
  };
  story.demo = true;  // the stories that do play are read through
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    if (c.file) writeStory(c.number, *c.file);
    endScreen.visits = 0;
    frameNo = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(runScreen(story, c.number), c.next);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Story " + std::to_string(c.number)), std::string::npos) << "reported: " << out;
    EXPECT_EQ(endScreen.visits, c.endScreens);
  }
}
