#pragma once

#include "shell/links.h"
#include "shell/record.h"
#include "shell/services.h"
#include "stage/clip.h"

namespace kelvane {

/// The game's own rating service: the dialog `ratePrompt`, and a store for the player's answer.
/// Of the conditions for asking unbidden it knows only the number of launches.
class RatingDialog final : public RatingService {
 public:
  RatingDialog(Clip& root, Host& host, const Links& links);

  void create(const Setup& setup) override;
  void applicationLaunched() override;
  bool hasRatedCurrentVersion() override;
  void showPrompt(std::string_view title, std::string_view message) override;

 private:
  bool rated() const;
  void addAnswer(std::string_view button, std::string_view text, const Action& remember);

  Clip& root_;
  Host& host_;
  const Links& links_;
  Record store_;
  Setup setup_;
};

}  // namespace kelvane
