/*
 * Loads, renders and encodes the score before it opens the output, so a mistake in the score
 * leaves an existing file as it was. An exception on the way becomes one message and status 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "tools/music/ogg_encoder.h"
#include "tools/music/score.h"
#include "tools/music/synth.h"

int main(int argc, char** argv) {
  namespace music = kelvane::music;

  CLI::App app("Renders a score as a seamless Ogg Vorbis loop.", "kelvane-music");
  std::string scorePath;
  std::string outPath;
  app.add_option("SCORE", scorePath, "The JSON score to read")->required();
  app.add_option("OUT", outPath, "The .ogg file to write")->required();
  CLI11_PARSE(app, argc, argv);

  try {
    const std::string bytes = music::encodeOgg(music::renderLoop(music::loadScore(scorePath)));
    std::ofstream out(outPath, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so a write that fails only now still shows in the check below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + outPath);
  } catch (const std::exception& error) {
    std::cerr << "kelvane-music: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
