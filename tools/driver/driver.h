#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/stage.h"
#include "tools/driver/headless_host.h"

namespace kelvane {

class Renderer;

/// Plays a stage with a player's powers, on a virtual clock. docs/driver.md has the commands.
class Driver {
 public:
  /// A command that could not be carried out.
  using Failure = std::runtime_error;

  struct Answer {
    bool ok;
    /// One line of JSON.
    std::string text;
  };

  Driver(Stage& stage, HeadlessHost& host);
  ~Driver();

  /// Nothing for a line that is blank or only a comment.
  std::optional<Answer> run(std::string_view line);

  /// The same, but a command that fails throws a Failure.
  void require(std::string_view line);

  // The commands' parts, for tests. They throw a Failure.

  /// The nearest match.
  Object& object(std::string_view path) const;
  /// Where `tap PATH` would press.
  Point pointOf(std::string_view path) const;
  void tap(Point at);
  void down(Point at);
  void move(Point at);
  void up(Point at);
  void wait(Time ms);

  /// Every input given so far, as the commands that would give it again.
  const std::vector<std::string>& inputs() const { return inputs_; }

 private:
  nlohmann::ordered_json execute(std::string_view command, std::string_view rest);
  nlohmann::ordered_json describe(const Object& object) const;
  nlohmann::ordered_json targets() const;
  void expect(std::string_view rest) const;
  void shot(std::string_view file);
  void note(std::string_view command, Point at);

  Stage& stage_;
  HeadlessHost& host_;
  std::unique_ptr<Renderer> renderer_;
  std::vector<std::string> inputs_;
};

}  // namespace kelvane
