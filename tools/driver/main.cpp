/*
 * Feeds commands, one a line, from a script or from standard input to a driver that works the game
 * on a headless host, and prints each answer. An answer that is not ok ends a scripted run with
 * status 1, while on standard input the loop goes on until the input ends.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "content/content.h"
#include "shell/game.h"
#include "tools/driver/driver.h"

int main(int argc, char** argv) {
  std::filesystem::path data;
  std::filesystem::path script;
  unsigned seed = 1;
  CLI::App app("Plays Kelvane without a window, one command a line.", "kelvane-drive");
  app.add_option("--data", data, "The folder of the record and the settings")->option_text("DIR");
  app.add_option("--seed", seed, "The seed of all chance")->option_text("N");
  app.add_option("SCRIPT", script, "Commands to run instead of standard input; stops at a failure")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  std::ifstream file(script);
  if (!script.empty() && !file) {
    std::cerr << "kelvane-drive: " << script.string() << " can't be read.\n";
    return 1;
  }

  kelvane::HeadlessHost host(seed, data);
  kelvane::Stage stage(host, kelvane::content::books());
  kelvane::startGame(stage);
  kelvane::Driver driver(stage, host);
  std::string line;
  // Lines without an answer count too, so the number in a failure message is the line's place in
  // the script.
  for (int number = 1; std::getline(script.empty() ? std::cin : file, line); ++number) {
    const auto answer = driver.run(line);
    if (!answer) continue;
    // Flushed each time, so that a program at the other end of a pipe can wait for the answer
    // before it sends more.
    std::cout << answer->text << std::endl;
    if (!answer->ok && !script.empty()) {
      std::cerr << script.string() << ':' << number << ": failed: " << line << '\n';
      return 1;
    }
  }
}
