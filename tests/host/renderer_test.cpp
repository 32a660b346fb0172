/*
 * Draws the workbench's stage into images in memory and compares pixels, then measures and draws
 * text through the typesetter. A Renderer that is kept repaints only what has changed since its
 * last draw, while a fresh one has to paint everything, so the picture of a fresh one serves as
 * the yardstick. For that to work, the kept Renderer has to go on drawing into the same canvas.
 */
#include "host/render/renderer.h"

#include <gtest/gtest.h>

#include "stage/text_field.h"
#include "tests/support/workbench.h"

namespace kelvane::test {
namespace {

constexpr std::uint32_t backdrop = 0xff000044;
constexpr std::uint32_t red = 0xffff0000;

// Reads each image as one run of pixels, with row(height) as its end. Both must have the same
// size, as only the first one's length is looked at.
bool samePixels(const Image& a, const Image& b) {
  return std::equal(a.row(0), a.row(a.height()), b.row(0));
}

TEST(Renderer, StretchesTheStageToAnyCanvasWithSharpEdges) {
  Workbench bench;
  const Image canvas(2560, 720);
  Renderer().draw(bench.stage.displayList(), canvas);
  EXPECT_EQ(canvas.row(450)[299], backdrop);
  // Only x is doubled here, so the red from 150 to 200 on the stage fills 300 to 399, with no
  // blended pixel at either end.
  EXPECT_EQ(canvas.row(450)[300], red);
  EXPECT_EQ(canvas.row(450)[399], red);
  EXPECT_EQ(canvas.row(450)[400], backdrop) << "the crop";
}

TEST(Renderer, RedrawingOnlyWhatChangedGivesTheSamePictureAsDrawingAll) {
  Workbench bench;
  Clip& hand = bench.clip("hand");
  // The changes build on each other: clearLines() needs the line drawn before it, and the last one
  // shows the hand that hide() took away.
  const std::vector<Action> changes = {[&] { hand.setRotation(80); },
                                       [&] { hand.setGlowing(true); },
                                       [&] {
                                         hand.moveTo({120, 120});
                                       },
                                       [&] { hand.setAlpha(0.5); },
                                       [&] { bench.clip("outer").raise(); },
                                       [&] { bench.root.field("words").setText("مرحبا"); },
                                       [&] {
                                         hand.startLine({0, 0}, 4, 0xff0000);
                                         hand.lineTo({300, -200});
                                       },
                                       [&] { hand.clearLines(); },
                                       [&] { hand.hide(); },
                                       [&] {
                                         // Two changes far apart.
                                         hand.show();
                                         bench.root.field("words").setText("far");
                                       }};

  Renderer renderer;
  const Image canvas(1000, 600);
  renderer.draw(bench.stage.displayList(), canvas);
  for (const Action& change : changes) {
    SCOPED_TRACE(&change - changes.data());
    // A copy, since the canvas is drawn over in place. It proves further down that the change
    // could be seen at all.
    const Image before = canvas.cut(canvas.box());
    change();
    EXPECT_LT(renderer.draw(bench.stage.displayList(), canvas).area(), canvas.box().area());
    const Image whole(1000, 600);
    Renderer().draw(bench.stage.displayList(), whole);
    EXPECT_TRUE(samePixels(canvas, whole));
    EXPECT_FALSE(samePixels(canvas, before));
    // With nothing changed since the last draw, no area may be repainted.
    EXPECT_TRUE(renderer.draw(bench.stage.displayList(), canvas).empty());
  }
}

TEST(Renderer, DrawsWhatSlidesIntoViewFromBeyondTheCanvas) {
  // Off the canvas, most of the large glow is not drawn until it comes into view.
  Workbench bench;
  Clip& pin = bench.clip("pin");
  pin.moveTo({700, -150});
  Renderer renderer;
  const Image canvas(2560, 1440);
  renderer.draw(bench.stage.displayList(), canvas);
  pin.moveTo({700, 300});
  renderer.draw(bench.stage.displayList(), canvas);
  const Image whole(2560, 1440);
  Renderer().draw(bench.stage.displayList(), whole);
  EXPECT_TRUE(samePixels(canvas, whole));
}

TEST(Typesetter, ShrinksTextToItsFieldAndCountsWhatItCannotShow) {
  Typesetter typesetter;
  const art::TextStyle style{.box = {0, 0, 200, 50}, .size = 30};
  EXPECT_EQ(typesetter.fit({style, "short"}).shrink, 1);
  const Typesetter::Fit squeezed = typesetter.fit({style, "Komplettlösungsvideo"});
  EXPECT_LT(squeezed.shrink, 0.8);
  EXPECT_FALSE(squeezed.overflows);
  // Shrinking has a limit, past which the text is reported as overflowing.
  EXPECT_TRUE(typesetter.fit({style, std::string(200, 'W')}).overflows);
  EXPECT_EQ(typesetter.fit({style, "日本語 ไทย हिंदी"}).missingGlyphs, 0);
  EXPECT_EQ(typesetter.fit({style, "\U0010FFFD"}).missingGlyphs, 1);
}

TEST(Typesetter, PutsTheStartOfHebrewOnTheRight) {
  const auto inkOf = [](const char* text) {
    Image image(300, 60);
    Typesetter().draw({{.box = {0, 0, 300, 60}, .size = 40}, text}, image.cairo().get());
    const PixelBox ink = image.inkBox();
    // In a right-to-left line the full stop ends up on the left, so the six leftmost columns of
    // ink hold just a low dot. In "HH." they hold part of a tall letter.
    return image.cut({ink.x, 0, 6, 60}).inkBox().h;  // how tall the leftmost sign is
  };
  EXPECT_LT(inkOf("םם."), 10);
  EXPECT_GT(inkOf("HH."), 20);
}

}  // namespace
}  // namespace kelvane::test
