/*
 * Checks the panel of game links: how its list scrolls in steps, which presses it ignores while
 * moving, and what it blocks underneath on the level page and in a room.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell_session.h"
#include "stage/hit_map.h"

namespace kelvane::test {
namespace {

TEST(GamesPanel, ScrollsToEveryEntryAndLinkButtonAndBack) {
  ShellSession game;
  game.toLevelSelect();
  game.run("tap more_btn; wait 700; expect down_mc visible false");
  const Clip& list = game.clip("clip_mc");
  const double top = list.y();

  std::set<std::string> opened;
  for (;; game.run("tap up_mc; wait 500")) {
    // The hit map is built anew after each step, since the list has moved and other entries can be
    // pressed.
    const HitMap hits(game.stage.root());
    for (const Object* target : hits.targets()) {
      if (!target->isInside(list)) continue;
      game.driver.tap(*hits.pointOn(*target));
      const std::string line = game.lines("link: ").at(0);
      opened.insert(line);
      if (target->name().starts_with("link")) {
        EXPECT_EQ(line, numbered("link: link.game", target->number()) + " is not set");
      }
    }
    if (!game.reaches("up_mc")) break;
  }
  // An entry still in view after a step may be tapped again; the set counts each line once.
  EXPECT_EQ(opened.size(), 34u);

  while (game.reaches("down_mc")) {
    const double before = list.y();
    game.run("tap down_mc; wait 500");
    ASSERT_DOUBLE_EQ(list.y(), before + 162);
  }
  EXPECT_DOUBLE_EQ(list.y(), top);
}

TEST(GamesPanel, LosesPressesDuringAStepAndTurnsBackWhenClosedEarly) {
  ShellSession game;
  game.toLevelSelect();
  game.run("tap more_btn; wait 700");
  const double top = game.object("clip_mc").y();
  // Both presses 200 ms into the step are lost. Had one of them counted, the list would rest at
  // top - 324 or back at top.
  game.run("tap up_mc; wait 200; tap up_mc; tap down_mc; wait 2000");
  EXPECT_DOUBLE_EQ(game.object("clip_mc").y(), top - 162);

  game.run("tap close_mc; wait 700; tap more_btn; wait 500; tap close_mc; wait 2000");
  EXPECT_EQ(game.object("gamesPanel_mc").y(), 1500);
}

TEST(GamesPanel, WhatItIsAboutToCoverTakesNoPressWhileItSlidesIn) {
  ShellSession game;
  game.toLevelSelect();
  // The point is taken before the panel comes, because the later taps must land there whatever
  // lies on top.
  const Point tile = game.driver.pointOf("levl1");
  game.run("tap more_btn; wait 50");
  game.driver.tap(tile);
  game.run("wait 700; expect . label \"levelpage\"; expect gamesPanel_mc origin [640,364]");

  // Sent back while still on its way, it leaves the screen free once it is down.
  game.run("tap close_mc; wait 700; tap more_btn; wait 300; tap close_mc; wait 700");
  game.driver.tap(tile);
  game.run("wait 700; expect . label \"addlevel\"");
}

TEST(GamesPanel, ComesOverARoomThatAsksForIt) {
  ShellSession game;
  game.toLevelSelect();
  game.enter(5);
  game.run("tap bgClip.more; wait 700");
  EXPECT_FALSE(game.reaches("exit") || game.reaches("options"));
  game.run("tap close_mc; wait 700; tap exit");
}

}  // namespace
}  // namespace kelvane::test
