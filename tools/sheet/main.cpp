// Contact sheets, straight from the SVG files: no build is needed between two looks.

#include <CLI/CLI.hpp>
#include <iostream>

#include "host/render/renderer.h"
#include "stage/hit_map.h"
#include "stage/stage.h"
#include "tools/artwork/compiler.h"
#include "tools/artwork/values.h"

namespace kelvane {
namespace {

// What the command line asks for. The defaults carry meaning: an empty frame list selects all
// frames, and 0 columns lets the sheet choose a nearly square grid.
struct Options {
  std::filesystem::path book;
  std::filesystem::path output;
  std::vector<std::string> symbols;
  std::string frames;
  std::vector<std::string> changes;
  int columns = 0;
  int width = 1920;
  bool spots = false;
};

/// No behaviour is bound on a sheet, so nothing but a fault ever reaches the host.
class SheetHost : public Host {
  void trace(std::string_view line) override { std::cerr << line << '\n'; }
  double random() override { return 0; }
  StoredValues loadStore(std::string_view) override { return {}; }
  void flushStore(std::string_view, const StoredValues&) override {}
  const Settings& settings() const override { return settings_; }
  void playMusic() override {}
  void stopAllSounds() override {}
  void openLink(std::string_view) override {}
  void keepAwake() override {}
  void exit() override {}
  std::string processor() const override { return {}; }

  Settings settings_;
};

/// The rooms' blockers and backdrops are drawn shown, and would dim every view.
constexpr const char* blockers[] = {"stop_panel", "panel_mc", "wholepanel", "panel_stop",
                                    "stop_mc"};

/// "path=3" sends a clip to a frame, "path=hide" hides it and "path=open" brings an item panel in.
void applyChanges(Clip& clip, const std::vector<std::string>& changes) {
  // Names that the clip lacks are passed over, so one list serves every symbol.
  for (const char* name : blockers) {
    if (Clip* blocker = clip.find(name)) blocker->hide();
  }
  for (const std::string& change : changes) {
    const std::vector<std::string> halves = artwork::split(change, "=");
    if (halves.size() != 2) throw std::invalid_argument(change + " is not of the form path=value");
    Clip* child = clip.find(halves[0]);
    // The same changes are applied to each frame drawn, and a child may be there in only some of
    // them.
    if (!child) continue;
    // Every value but "hide" also shows the child, so "door=3" brings up a hidden door at frame 3.
    child->setVisible(halves[1] != "hide");
    if (halves[1] == "open") {
      child->moveTo({544.15, 343.2});
    } else if (halves[1] != "hide") {
      child->gotoAndStop(static_cast<int>(artwork::readNumber(halves[1])));
    }
  }
}

/// Anything but a whole screen is scaled so that all its frames fit the stage.
void fitToStage(Clip& clip) {
  // Gathers the boxes of all frames, so that one scale serves them all and the pictures of a
  // symbol can be compared. The walk leaves the clip on its last frame, and the caller has to
  // choose a frame afterwards.
  Rect all;
  for (int frame = 1; frame <= clip.frameCount(); ++frame) {
    clip.gotoAndStop(frame);
    for (const auto& child : clip.children()) all = all.united(child->boxInParent());
  }
  // A drawing that covers more than 99% of the scene counts as a whole screen and keeps its place
  // and size. An empty one is left alone too, as it has no size to divide by.
  if (all.empty() || all.intersected(sceneRect).area() > sceneRect.area() * 0.99) return;
  // The tighter side decides, and a tenth is left as margin. A drawing half as wide and a quarter
  // as high as the stage gets 0.9 * min(2, 4) = 1.8.
  const double scale = 0.9 * std::min(stageRect.w / all.w, stageRect.h / all.h);
  clip.setScale(scale, scale);
  // Scaling moves the drawing's centre to centre * scale, so this offset brings it to the middle
  // of the stage.
  clip.moveTo({stageRect.w / 2 - all.centre().x * scale, stageRect.h / 2 - all.centre().y * scale});
}

void addCaption(DisplayList& list, const std::string& text, const Rect& box, std::uint32_t rgb) {
  // A single line along the middle, as thick as the box is high, makes the dark strip behind the
  // text. It goes into the list first so that the text lies on top.
  const double y = box.centre().y;
  list.push_back(
      {Stroke{box.h, 0, {{box.x + box.h / 4, y}, {box.right() - box.h / 4, y}}}, {}, 0.6});
  list.push_back({TextRun{{box, box.h * 0.75, rgb, true, false, art::Align::Centre}, text}});
}

/// Outlines what takes presses: green where a finger fits, red where it does not.
void addSpots(DisplayList& list, Clip& clip) {
  // Built from the clip as it stands now, so the frame and the changes must be set before.
  const HitMap hits(clip);
  for (const HitMap::Area& area : hits.areas()) {
    if (!area.object->asClip() || !area.object->asClip()->hasSpots()) continue;
    const Rect& b = area.box;
    // The shorter side decides: an area of 200 by 60 is red, one of 200 by 72 green.
    const std::uint32_t rgb = std::min(b.w, b.h) >= 71.5 ? 0x40ff60 : 0xff4040;
    // Five points, because the line has to return to its first corner to close the box.
    list.push_back({Stroke{
        2,
        rgb,
        {{b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}, {b.x, b.y}}}});
    addCaption(list, std::string(area.object->name()), {b.x + 4, b.y + 2, 100, 24}, rgb);
  }
}

std::vector<DisplayList> picturesOf(const art::Symbol& symbol, const Options& options) {
  SheetHost host;
  Stage stage(host, {});
  stage.setRoot(std::make_shared<Clip>(), symbol);
  Clip& clip = stage.root();
  fitToStage(clip);

  std::vector<DisplayList> pictures;
  const auto wanted =
      artwork::readFrames(options.frames.empty() ? "1-" : options.frames, symbol.frameCount);
  for (int frame = 1; frame <= symbol.frameCount; ++frame) {
    if (!wanted[frame - 1]) continue;
    // The frame comes first, since the changes look up their children in what it holds.
    clip.gotoAndStop(frame);
    applyChanges(clip, options.changes);
    // This reference holds only until the next emplace_back, which may move the lists, so each
    // picture is finished within its own turn.
    DisplayList& list = pictures.emplace_back();
    // A diagonal line this thick covers the whole stage and serves as the background.
    list.push_back({Stroke{2000, 0x59636b, {{0, 0}, {stageRect.w, stageRect.h}}}});
    for (DrawItem& item : stage.displayList()) list.push_back(std::move(item));
    if (options.spots) addSpots(list, clip);
    const std::string_view name = clip.label().empty() ? symbol.id : clip.label();
    addCaption(list, std::to_string(frame) + ' ' + std::string(name), {1030, 672, 240, 44},
               0xffffff);
  }
  return pictures;
}

void writeSheet(const Options& options) {
  artwork::Compiler compiler(options.book, options.book / ".." / "library");
  std::vector<DisplayList> pictures;
  for (const std::string& id : options.symbols) {
    for (DisplayList& list : picturesOf(compiler.compile(id), options))
      pictures.push_back(std::move(list));
  }
  const int count = static_cast<int>(pictures.size());
  // Ten pictures without a given number make ceil(3.16) = 4 columns, and the sheet's height below
  // rounds up to (10 + 3) / 4 = 3 rows.
  const int columns =
      options.columns ? options.columns : static_cast<int>(std::ceil(std::sqrt(count)));
  constexpr int gap = 4;
  // With 1920 pixels and 4 columns a cell is 480 - 4 = 476 wide and 267 high. It never gets wider
  // than the stage, so few pictures can make a sheet narrower than asked.
  const int width = std::min(options.width / columns - gap, int(stageRect.w));
  const Image cell(width, width * 9 / 16);
  const Image sheet(columns * (width + gap),
                    (count + columns - 1) / columns * (cell.height() + gap));
  sheet.fill(sheet.box(), 0xff000000);
  Renderer renderer;
  for (int i = 0; i < count; ++i) {
    renderer.draw(pictures[i], cell);
    // In that grid, picture 5 goes to column 1 and row 1, at x = 480 and y = 271.
    sheet.blend(cell, i % columns * (width + gap), i / columns * (cell.height() + gap),
                sheet.box());
  }
  if (!sheet.writePng(options.output))
    throw std::runtime_error("cannot write " + options.output.string());
}

}  // namespace
}  // namespace kelvane

int main(int argc, char** argv) {
  kelvane::Options options;
  CLI::App app("Draws all frames of symbols, or all views of a room, on one sheet.",
               "kelvane-sheet");
  app.add_option("BOOK", options.book, "A folder of artwork, such as content/artwork/room9")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("SYMBOL", options.symbols, "Ids or classes, such as level9")->required();
  app.add_option("-o,--output", options.output, "The PNG file to write")->required();
  app.add_option("--frames", options.frames, "Only these, such as \"1 4-6\"");
  // The delimiter lets one option carry several changes, as in "door=2,lamp=hide".
  app.add_option("--set", options.changes, "path=FRAME, path=hide or panel=open")->delimiter(',');
  app.add_option("--columns", options.columns, "Pictures in a row")->check(CLI::Range(1, 20));
  app.add_option("--width", options.width, "Of the sheet, in pixels")
      ->check(CLI::Range(640, 16000));
  app.add_flag("--spots", options.spots, "Outline the spots that take presses");
  CLI11_PARSE(app, argc, argv);

  try {
    kelvane::writeSheet(options);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
