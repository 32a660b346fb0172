/*
 * Holds the table of languages, remembers the chosen one in the record, and finds captions in that
 * language's text file. The index counts from 1 everywhere outside the table. The constructor
 * restores it from the record, loadcook changes and stores it, and text uses it to pick the file
 * that lookUp then searches line by line.
 */
#include "shell/languages.h"

#include <algorithm>

#include "content/content.h"

namespace kelvane {
namespace {

// The record holds an index into this table, so its order is fixed.
constexpr Language languages[languageCount] = {
    {"english", "en", "EN"},      // English
    {"português", "pt", "PT"},    // Portuguese
    {"русский", "ru", "RU"},      // Russian
    {"Română", "ro", "RO"},       // Romanian
    {"Deutsche", "rm", "RM"},     // German
    {"italiano", "it", "IT"},     // Italian
    {"日本語", "jb", "JP"},       // Japanese
    {"français", "fr", "FR"},     // French
    {"中文", "ch", "CH"},         // Chinese
    {"العربية", "ar", "AR"},      // Arabic
    {"Indonesian", "in", "IN"},   // Indonesian
    {"Español", "sp", "SP"},      // Spanish
    {"हिंदी", "hi", "HI"},         // Hindi
    {"Nederlands", "ne", "NE"},   // Dutch
    {"한국어", "ko", "KO"},       // Korean
    {"čeština", "cz", "CZ"},      // Czech
    {"Polskie", "po", "PO"},      // Polish
    {"svenska", "sv", "SV"},      // Swedish
    {"dansk", "da", "DA"},        // Danish
    {"עִברִית", "he", "HE"},        // Hebrew
    {"Türk", "tr", "TR"},         // Turkish
    {"Tiếng Việt", "vi", "VI"},   // Vietnamese
    {"eesti", "ea", "EA"},        // Estonian
    {"Pilipino", "fp", "FP"},     // Filipino
    {"Ελληνικά", "gk", "GK"},     // Greek
    {"Kurdî", "kh", "KH"},        // Kurdish
    {"Latvijas", "la", "LA"},     // Latvian
    {"Malay", "my", "MY"},        // Malay
    {"فارسی", "pn", "PN"},        // Persian
    {"Српски", "sa", "SA"},       // Serbian
    {"slovenský", "sk", "SK"},    // Slovak
    {"ไทย", "ti", "TI"},          // Thai
    {"український", "un", "UN"},  // Ukrainian
};

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

const Language& languageAt(int index) {
  // Index 1 is entry 0. There is no range check, so the caller must keep to 1 to languageCount.
  return languages[index - 1];
}

std::string_view lookUp(std::string_view table, std::string_view captionKey) {
  // With the mark left in place, the first line would not begin with its key and could not be
  // found.
  if (table.starts_with(byteOrderMark)) table.remove_prefix(byteOrderMark.size());
  while (!table.empty()) {
    // A text ends at '|' or at the line break, whichever comes first; with neither, the rest of
    // the table is taken.
    const std::string_view line = table.substr(0, table.find_first_of("|\n"));
    if (line.starts_with(captionKey)) return line.substr(captionKey.size());
    // This skips past the next line break, along with anything after a '|'. In "AB\nC" it removes
    // 3 characters and leaves "C". On a last line without a break, find gives npos, min picks size
    // - 1, and the whole rest goes, which ends the loop.
    table.remove_prefix(std::min(table.find('\n'), table.size() - 1) + 1);
  }
  return {};
}

// If the record yields no number from 1 to languageCount, the first language is used.
Languages::Languages(Record& record)
    : record_(record), strloc_(record.number("strloc", 1, languageCount).value_or(1)) {}

std::string_view Languages::text(std::string_view captionKey) const {
  // Index 8 leads to "languages/FR.txt".
  const std::string file = "languages/" + std::string(languageAt(strloc_).code) + ".txt";
  return lookUp(content::file(file), captionKey);
}

void Languages::loadcook(int index, int flagFrame) {
  strloc_ = index;
  // Of the three values stored, the constructor reads back just this one.
  record_.set("strloc", index);
  record_.set("loc1", languageAt(index).name);
  record_.set("loc2", flagFrame);
  record_.flush();
}

}  // namespace kelvane
