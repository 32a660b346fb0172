/*
 * Compiles small SVG books written to a temporary folder and checks the errors, placements, poses
 * and drawings that come out. Each test gives Book the body of one symbol, which is compiled in
 * the constructor against a fixed library of props. An error therefore leaves the constructor as
 * an exception, while a good body leaves its placements to be looked at. Most expected numbers
 * follow from the 10 by 10 block in that library.
 */
#include <gmock/gmock.h>

#include "tools/artwork/compiler.h"
#include "tools/driver/temp_folder.h"

namespace kelvane::test {
namespace {

using testing::HasSubstr;

/// A book whose symbol "main" has three frames; `body` begins on line 3.
class Book {
 public:
  explicit Book(const std::string& body) {
    folder_.write("library/props.svg", R"svg(<svg>
      <symbol id="block"><rect width="10" height="10"/></symbol>
      <symbol id="box" data-class="Copy" data-frames="2">
        <use href="#block" data-on="1"/><use href="#block" data-on="2" data-name="key" x="50"/>
      </symbol>
      <symbol id="scene"><use href="#box" data-name="a"/><use href="#box" data-name="b" x="100"/></symbol>
    </svg>)svg");
    folder_.write("book/a.svg",
                  "<svg>\n<symbol id=\"main\" data-class=\"Main\" data-frames=\"3\">\n" + body +
                      "\n</symbol></svg>");
    // The compiler is made here and not in an initializer list, because the files have to be
    // written first.
    compiler_.emplace(folder_.path() / "book", folder_.path() / "library");
    placements = compiler_->compileClasses().at(0)->placements;
  }

  // A view and not a copy, so it should not be used after the Book has gone.
  std::span<const art::Placement> placements;

 private:
  TempFolder folder_;
  std::optional<artwork::Compiler> compiler_;
};

TEST(ArtworkCompiler, StopsWithFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<use href="#nothing"/>)", "a.svg:3: error: unknown symbol nothing"},
      {R"x(<rect fill="url(#nothing)"/>)x", "a.svg:3: error: unknown symbol nothing"},
      {R"(<use href="#block" data-on="2-4"/>)", "a.svg:3: error: frame 4 is out of range 1-3"},
      {R"(<use href="#box" data-name="a" data-frame="3"/>)", "a.svg:3: error: frame 3 is out"},
      {"<g data-name='a' data-on='1-2'/>\n<g data-name='a' data-on='2'/>",
       "a.svg:4: error: doubled name a on frame 2"},
      {"<g data-label='s' data-on='1'/>\n<g data-label='s' data-on='2'/>",
       "a.svg:4: error: doubled label s"},
      {R"(<g id="block"/>)", "a.svg:3: error: doubled id block"},
      {"<g>\n<filter/></g>", "a.svg:4: error: a filter"},
      {R"x(<rect style="filter:blur(2px)"/>)x", "a.svg:3: error: a filter"},
      {R"(<use href="#main"/>)", "a.svg:3: error: this makes main hold itself"},
      {R"(<g data-nmae="a"/>)", "a.svg:3: error: unknown attribute data-nmae"},
      {R"(<use href="#scene" data-name="s" data-classes="a=Live"/>)",
       "a.svg:3: error: data-classes on s has no effect"},
      {R"(<g data-repeat="2" data-name="a{k}"/>)", "a.svg:3: error: no repeat fills in {k}"},
      {R"x(<rect transform="turn(3)"/>)x", "a.svg:3: error: \"turn\""},
      {"<g>", "a.svg:4: error: "}};
  for (const auto& [body, message] : cases) {
    EXPECT_THAT([text = body] { Book{text}; },
                testing::ThrowsMessage<artwork::Error>(HasSubstr(message)));
  }
}

TEST(ArtworkCompiler, GathersRunsOfPlainDrawingAndMeasuresThem) {
  const Book book(R"x(
    <use href="#block"/><g transform="scale(2)" data-on="1-3"><use href="#block" x="20"/></g>
    <g data-on="2" data-crop="0 0 4 4"><use href="#block"/></g>
    <text data-name="sign" y="100" font-size="100">I</text>)x");
  ASSERT_EQ(book.placements.size(), 3);
  // The group is on all three frames, so it joins the plain block before it. Its own block, at 20
  // and doubled, covers 40 to 60 by 0 to 20, and together they make 60 by 20.
  EXPECT_EQ(book.placements[0].piece->box, (Rect{0, 0, 60, 20}));
  // A drawing on one frame only can't join the run, and its box is cut down to the crop.
  EXPECT_EQ(book.placements[1].piece->box, (Rect{0, 0, 4, 4}));
  const art::Piece& letter = *book.placements[2].symbol->placements[0].piece;
  EXPECT_NEAR(letter.box.h, 71, 2);
  EXPECT_THAT(letter.svg, Not(HasSubstr("<text")));
}

TEST(ArtworkCompiler, ALongDrawingLeavesOutWhatIsBesideThePicture) {
  // The squares end at 1990, the red line covers 2480 to 2520 with its stroke, and the block
  // begins at 3000.
  const std::string row = R"x(
      <rect data-repeat="100" data-step="translate(20 0)" width="10" height="10"/>
      <path d="M2500 0V10" stroke="red" stroke-width="40"/><use href="#block" x="3000"/>)x";
  const auto pictureAt = [](const Book& book, double x) {
    // Moves the drawing left by x, so that the picture shows the ten units that begin there.
    return book.placements[0].piece->document(Matrix::translation(-x, 0), 10, 10);
  };
  // Also when it is one large group, unless the group is painted as a layer of its own.
  for (const std::string& drawing :
       {row, "<use href='#row'/><defs><g id='row'>" + row + "</g></defs>",
        "<use href='#row' y='0' fill='red'/><defs><symbol id='row'>" + row + "</symbol></defs>"}) {
    const Book book("<g data-crop='0 0 4000 50' data-on='1'>" + drawing + "</g>");
    // A picture from 2515 to 2525 meets only the stroke of the line and not its path at 2500, so
    // the stroke's width has to be counted in.
    EXPECT_THAT(pictureAt(book, 2515), AllOf(HasSubstr("red"), Not(HasSubstr("block"))));
    // Looks for the stroke and not just the colour, because the third drawing also has red as a
    // fill on its reference.
    EXPECT_THAT(pictureAt(book, 3000),
                AllOf(Not(HasSubstr("stroke=\"red")), HasSubstr("id=\"block\"")));
  }
  const Book layered(
      "<g data-crop='0 0 4000 50' data-on='1'><use href='#row' opacity='.5'/>"
      "<defs><g id='row'>" +
      row + "</g></defs></g>");
  // Half opacity makes the group a layer of its own, which is kept whole, so even the far block
  // stays in.
  EXPECT_THAT(pictureAt(layered, 2515), HasSubstr("id=\"block\""));
}

TEST(ArtworkCompiler, RepeatsInRowsAndBlendsKeys) {
  const Book book(R"x(
    <use href="#block" data-name="{v}{n-1}" data-each="a b c" data-columns="2"
         data-step="translate(20 0)" data-row-step="translate(0 30)" transform="scale(2)"/>
    <use href="#block" data-on="2-" data-keys="1: translate(0-10); 3: translate(8 10)" data-fade="2: 1; 3: 0"/>)x");
  ASSERT_EQ(book.placements.size(), 4);
  // The step is applied outside the doubling, so b is moved by 20 and not by 40.
  EXPECT_EQ(book.placements[1].poseOn(1).matrix, (Matrix{2, 0, 0, 2, 20, 0}));
  // With two columns the third copy opens the second row: back to 0 across and 30 down. Its number
  // is 3, and n-1 makes its name c2.
  EXPECT_EQ(book.placements[2].poseOn(1).matrix, (Matrix{2, 0, 0, 2, 0, 30}));
  EXPECT_EQ(book.placements[2].name, "c2");
  // Frame 2 lies halfway between the keys (0, -10) and (8, 10), which gives (4, 0).
  EXPECT_EQ(book.placements[3].poseOn(2).matrix, Matrix::translation(4, 0));
  EXPECT_EQ(book.placements[3].poseOn(3).alpha, 0);
}

TEST(ArtworkCompiler, PastesASceneZoomedWithItsOwnChoiceOfChildrenOrAsAStill) {
  const Book book(R"(
    <use href="#scene" data-zoom="90 0 544" data-omit="a b.key" data-classes="b=Live"/>
    <use href="#box" data-still="2"/>)");
  ASSERT_EQ(book.placements.size(), 2);
  // Child a is omitted, so b is the first placement.
  const art::Placement& b = book.placements[0];
  EXPECT_EQ(b.className, "Live");
  // In the scene b stands at 100 and the zoom begins at 90, so at double size it comes to (100 -
  // 90) * 2 = 20.
  EXPECT_EQ(b.poseOn(1).matrix, (Matrix{2, 0, 0, 2, 20, 0}));
  EXPECT_EQ(b.crop, sceneRect);
  EXPECT_FALSE(b.symbol->everHolds("key"));
  // Frame 2 of the box holds only the block at 50, and as a still it becomes plain drawing instead
  // of a symbol.
  EXPECT_EQ(book.placements[1].piece->box, (Rect{50, 0, 10, 10}));
}

}  // namespace
}  // namespace kelvane::test
