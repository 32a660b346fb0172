/*
 * Asks the player for a rating after a set number of launches and remembers the answer in a store
 * of its own. create comes first, as it wires the answers and supplies the limit and texts that
 * applicationLaunched uses.
 */
#include "shell/rating_dialog.h"

namespace kelvane {

RatingDialog::RatingDialog(Clip& root, Host& host, const Links& links)
    : root_(root), host_(host), links_(links), store_(host, "Rating") {}

void RatingDialog::create(const Setup& setup) {
  host_.trace("rating: create");
  setup_ = setup;
  addAnswer("rateNow", setup.rate, [this] {
    // Keeping the version rather than a flag means that a new version counts as unrated.
    store_.set("ratedVersion", KELVANE_VERSION);
    links_.open("link.store");
  });
  addAnswer("rateLater", setup.later, [this] { store_.set("launches", 0); });
  addAnswer("rateNever", setup.decline, [this] { store_.set("declined", 1); });
  links_.dimIfUnset(root_.child("ratePrompt.rateNow"), "link.store");
}

void RatingDialog::addAnswer(std::string_view button, std::string_view text,
                             const Action& remember) {
  Clip& dialog = root_.child("ratePrompt");
  // Holds a copy of `remember`, because the click comes long after the caller's action is gone.
  // The flush comes last so that it includes the answer.
  const auto answer = [this, &dialog, remember] {
    dialog.hide();
    remember();
    store_.flush();
  };
  dialog.child(button).field("txt").setText(text);
  dialog.child(button).wire("answer", answer, On::Click);
}

void RatingDialog::applicationLaunched() {
  host_.trace("rating: applicationLaunched");
  // A refusal holds for later versions too, unlike a rating.
  if (rated() || store_.number("declined", 1, 1)) return;
  const int launches = store_.number("launches", 0, setup_.launches).value_or(0) + 1;
  // With a limit of 5, a stored count of 4 becomes 5 and brings up the prompt; "later" then sets
  // the count back to 0.
  if (launches >= setup_.launches) showPrompt(setup_.title, setup_.message);
  store_.set("launches", launches);
  store_.flush();
}

bool RatingDialog::hasRatedCurrentVersion() {
  host_.trace(std::string("rating: hasRatedCurrentVersion ") + (rated() ? "yes" : "no"));
  return rated();
}

void RatingDialog::showPrompt(std::string_view title, std::string_view message) {
  host_.trace("rating: showPrompt");
  Clip& dialog = root_.child("ratePrompt");
  dialog.field("heading").setText(title);
  dialog.field("message").setText(message);
  dialog.show();
}

bool RatingDialog::rated() const {
  // A missing or non-text value is an empty optional, which equals no version.
  return store_.text("ratedVersion") == KELVANE_VERSION;
}

}  // namespace kelvane
