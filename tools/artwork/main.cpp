/*
 * Turns a folder of SVG artwork into one C++ source file. The compiler reads the book and the
 * library, the emitter makes text of the resulting classes, and an exception on the way ends in a
 * message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "tools/artwork/compiler.h"
#include "tools/artwork/emitter.h"

int main(int argc, char** argv) {
  std::filesystem::path book;
  std::filesystem::path library;
  std::filesystem::path output;
  CLI::App app("Compiles a folder of Kelvane's artwork to C++.");
  app.add_option("BOOK", book, "The folder of SVG files")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("LIBRARY", library, "The folder that all books draw on")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("OUTPUT", output, "The source file to write")->required();
  bool wholeGroups = false;
  app.add_flag("--whole-groups", wholeGroups,
               "Draw large groups whole: less data, for the browser, which reads each piece once");
  CLI11_PARSE(app, argc, argv);

  try {
    kelvane::artwork::Compiler compiler(book, library);
    if (wholeGroups) compiler.keepGroupsWhole();
    // All the code is built before the output file is opened, so a mistake in the artwork leaves
    // an earlier output as it was.
    const std::string code =
        kelvane::artwork::emitBook(book.filename().string(), compiler.compileClasses());
    // The flush belongs to the test: without it a full disk might show only when the stream
    // closes, after the check.
    if (!(std::ofstream(output) << code << std::flush)) {
      throw std::runtime_error("cannot write " + output.string());
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
