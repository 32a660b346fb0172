/*
 * Takes one command line, carries it out on the stage and answers with one line of JSON. run
 * strips the line and turns a Failure into an answer, execute picks the command, and tap, down,
 * move, up and wait note their input before passing it on. Paths are resolved anew for each
 * command, and reachable points come from a HitMap built at that moment, so nothing found earlier
 * is used on a stage that has since changed. The driver advances the stage's clock only in wait.
 */
#include "tools/driver/driver.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "host/render/renderer.h"
#include "stage/hit_map.h"
#include "stage/text_field.h"
#include "tools/driver/paths.h"

namespace kelvane {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view blanks = " \t\r";
/// More than a score can tell apart, and little enough to pass in moments.
constexpr Time longestWait = 1e10;

std::string_view trimmed(std::string_view text) {
  // In a text of blanks the search finds nothing, and min then removes all of it. Below, npos + 1
  // wraps to 0, which gives an empty view again.
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// A # inside quotes belongs to the value, so "#1" stays whole. A backslash hides the next
// character, so an escaped quote doesn't end the string.
std::string_view withoutComment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\') {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted) {
      return line.substr(0, i);
    }
  }
  return line;
}

// Expects text without leading blanks, or the word comes out empty. From "wait 500" it returns
// "wait" and leaves "500".
std::string_view takeWord(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find_first_of(blanks));
  text = trimmed(text.substr(word.size()));
  return word;
}

[[noreturn]] void usage(std::string_view form) {
  throw Driver::Failure("usage: " + std::string(form));
}

double takeNumber(std::string_view& text, std::string_view form) {
  const std::string_view word = takeWord(text);
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be a number, so "12px" and an empty word fail. from_chars also reads "inf"
  // and "nan", which have no place on the stage or its clock.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
    usage(form);
  return number;
}

Point readPoint(std::string_view text, const std::string& form) {
  // The braces matter: they guarantee that x is taken from the text before y.
  const Point point{takeNumber(text, form), takeNumber(text, form)};
  if (!text.empty()) usage(form);
  return point;
}

bool isOneWord(std::string_view text) {
  return !text.empty() && text.find_first_of(blanks) == text.npos;
}

/// As few digits as read back as the same number.
std::string exactly(double number) {
  char digits[32];
  // The shortest form of a double takes at most 24 characters, so the buffer can't be too small.
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

/// To a ten-thousandth, and without a fraction where it has none.
Json toJson(double number) {
  number = std::round(number * 1e4) / 1e4;
  // The bound keeps the cast within 64 bits. So 2.00004 is written as 2, 1.23456 as 1.2346, and a
  // negative zero as 0.
  if (std::abs(number) < 1e15 && number == std::floor(number))
    return static_cast<std::int64_t>(number);
  return number;
}

Json toJson(std::optional<Point> point) {
  return point ? Json::array({toJson(point->x), toJson(point->y)}) : Json();
}

Json toJson(const Rect& box) {
  return Json::array({toJson(box.x), toJson(box.y), toJson(box.w), toJson(box.h)});
}

Json textOrNull(std::string_view text) {
  return text.empty() ? Json() : Json(text);
}

std::string oneLine(const Json& json) {
  // Bytes that aren't UTF-8 are replaced, where dump would otherwise throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Driver::Driver(Stage& stage, HeadlessHost& host) : stage_(stage), host_(host) {}

// Defined here because the header only declares Renderer, and unique_ptr needs the full type to
// delete it.
Driver::~Driver() = default;

std::optional<Driver::Answer> Driver::run(std::string_view line) {
  line = trimmed(withoutComment(line));
  if (line.empty()) return std::nullopt;
  try {
    const std::string_view command = takeWord(line);
    Json answer{{"ok", true}};
    // The object keeps the order of insertion, so "ok" comes first and the command's own fields
    // follow.
    answer.update(execute(command, line));
    return Answer{true, oneLine(answer)};
  } catch (const Failure& failure) {
    return Answer{false, oneLine({{"ok", false}, {"error", failure.what()}})};
  }
}

Json Driver::execute(std::string_view command, std::string_view rest) {
  const std::string name(command);
  const auto alone = [&] {
    if (!rest.empty()) usage(name);
  };
  // Comes before the check for an exit, so that the last lines can still be read after the game
  // has ended.
  if (command == "log") return alone(), Json{{"lines", host_.takeLog()}};
  if (host_.exitRequested()) throw Failure("the game has exited");
  if (command == "targets") return alone(), Json{{"targets", targets()}};
  if (command == "get") {
    if (!isOneWord(rest)) usage("get PATH");
    return describe(object(rest));
  }

  if (command == "wait") {
    const Time ms = takeNumber(rest, "wait MS");
    if (!rest.empty() || ms < 0 || ms > longestWait) usage("wait MS, with MS from 0 to 1e10");
    wait(ms);
  } else if (command == "tap") {
    // One word is a path, anything else must be two numbers. The point is found before the press,
    // which may change what lies there. readPoint works on a copy, so the test below sees the same
    // text.
    const Point at = isOneWord(rest) ? pointOf(rest) : readPoint(rest, "tap X Y, or tap PATH");
    tap(at);
    if (isOneWord(rest)) return Json{{"point", toJson(at)}};
  } else if (command == "down") {
    down(readPoint(rest, "down X Y"));
  } else if (command == "move") {
    move(readPoint(rest, "move X Y"));
  } else if (command == "up") {
    up(readPoint(rest, "up X Y"));
  } else if (command == "back" || command == "activate" || command == "deactivate") {
    alone();
    inputs_.push_back(name);
    stage_.notify(command == "back"       ? On::BackKey
                  : command == "activate" ? On::Activate
                                          : On::Deactivate);
  } else if (command == "expect") {
    expect(rest);
  } else if (command == "shot") {
    shot(rest);
  } else {
    throw Failure("unknown command " + name);
  }
  return Json::object();
}

// A line that is blank or only a comment has no answer and passes.
void Driver::require(std::string_view line) {
  if (const auto answer = run(line); answer && !answer->ok) {
    throw Failure(std::string(line) + " -> " + answer->text);
  }
}

Object& Driver::object(std::string_view path) const {
  const std::vector<Object*> found = resolvePath(stage_, path);
  if (found.empty()) throw Failure("there is no " + std::string(path));
  return *found.front();
}

Point Driver::pointOf(std::string_view path) const {
  std::vector<Object*> found = resolvePath(stage_, path);
  if (found.empty()) throw Failure("there is no " + std::string(path));
  // Targets are tried first, with the nearest still first in each group. So a button is preferred
  // to a nearer text of the same name, which remains a candidate if no press reaches the button.
  std::stable_partition(found.begin(), found.end(), [](Object* each) { return each->isTarget(); });
  const HitMap hits(stage_.root());
  for (const Object* each : found) {
    if (const auto point = hits.pointOn(*each)) return *point;
  }
  throw Failure("no press can reach " + std::string(path));
}

// The pointer arrives before it presses. No stage time passes between the three steps.
void Driver::tap(Point at) {
  note("tap", at);
  stage_.pointerMove(at);
  stage_.pointerDown(at);
  stage_.pointerUp(at);
}

void Driver::down(Point at) {
  note("down", at);
  stage_.pointerDown(at);
}

void Driver::move(Point at) {
  note("move", at);
  stage_.pointerMove(at);
}

void Driver::up(Point at) {
  note("up", at);
  stage_.pointerUp(at);
}

void Driver::wait(Time ms) {
  // Written with all the digits needed, so that repeating the inputs lands on the same times.
  inputs_.push_back("wait " + exactly(ms));
  stage_.advanceTo(stage_.now() + ms);
}

void Driver::note(std::string_view command, Point at) {
  inputs_.push_back(std::string(command) + ' ' + exactly(at.x) + ' ' + exactly(at.y));
}

Json Driver::describe(const Object& object) const {
  const Clip* clip = object.asClip();
  const TextField* field = object.asTextField();
  // Stays null for an object that isn't a clip, while a clip without children gets an empty list.
  Json children;
  if (clip) {
    children = Json::array();
    for (const auto& child : clip->children()) {
      // A child goes by its name, else by its class; one with neither is left out.
      const std::string_view name = child->name().empty() ? child->className() : child->name();
      if (!name.empty()) children.push_back(name);
    }
  }
  // Each field is there for every kind of object and is null where it doesn't apply, so expect can
  // tell a misspelt field from an absent value.
  return {{"class", textOrNull(object.className())},
          {"frame", clip ? Json(clip->frame()) : Json()},
          {"label", clip ? textOrNull(clip->label()) : Json()},
          {"visible", object.shown()},
          {"alpha", toJson(object.alpha())},
          {"rotation", toJson(object.rotation())},
          {"text", field ? Json(field->text()) : Json()},
          {"children", children},
          {"origin", toJson(object.toStage().map(Point{}))},
          {"box", toJson(object.box())},
          {"point", toJson(HitMap(stage_.root()).pointOn(object))}};
}

Json Driver::targets() const {
  const HitMap hits(stage_.root());
  Json list = Json::array();
  for (const Object* target : hits.targets()) {
    list.push_back({{"path", target->path()},
                    {"point", toJson(hits.pointOn(*target))},
                    {"box", toJson(target->box())}});
  }
  return list;
}

void Driver::expect(std::string_view rest) const {
  const std::string path(takeWord(rest));
  const std::string field(takeWord(rest));
  // The value is all that remains after two words and may contain blanks. It is also empty if the
  // path or the field is missing.
  if (rest.empty()) usage("expect PATH FIELD VALUE");
  // A parse error of the library isn't a runtime_error, so run wouldn't turn it into an answer.
  const Json wanted = Json::parse(rest, nullptr, /*allow_exceptions=*/false);
  if (wanted.is_discarded()) throw Failure(std::string(rest) + " is not a JSON value");
  const Json fields = describe(object(path));
  // Must come before the lookup, since a constant object can't be asked for a key it lacks.
  if (!fields.contains(field)) throw Failure("unknown field " + field);
  // The fields are already rounded to four places, so a wanted 0.33333 doesn't match a shown
  // 0.3333.
  if (fields[field] != wanted) {
    throw Failure(field + " of " + path + " is " + oneLine(fields[field]) + ", not " +
                  std::string(rest));
  }
}

void Driver::shot(std::string_view file) {
  if (file.empty()) usage("shot FILE.png");
  if (!renderer_) renderer_ = std::make_unique<Renderer>();
  const Image canvas(int(stageRect.w), int(stageRect.h));
  // The renderer is kept between shots but the canvas is new, so nothing may be skipped as already
  // drawn.
  renderer_->invalidate();
  renderer_->draw(stage_.displayList(), canvas);
  if (!canvas.writePng(file)) throw Failure("cannot write " + std::string(file));
}

}  // namespace kelvane
