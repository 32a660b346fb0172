/*
 * Runs the whole game for a test of one room. The store is filled before startGame(), so that the
 * game starts with the rooms open, and then the player enters.
 */
#include "tests/player/room_session.h"

#include "shell/game.h"

namespace kelvane::test {
namespace {

void startWithAllRoomsOpen(Stage& stage) {
  stage.host().flushStore("Kelvane", {{"selectCnt", 9.0}});
  startGame(stage);
}

}  // namespace

// TempFolder is the first base, so its folder is there before the Session that uses it.
RoomSession::RoomSession(int number, unsigned seed)
    : Session({.seed = seed, .data = TempFolder::path(), .start = startWithAllRoomsOpen}) {
  player.enter(number);
}

Room& RoomSession::room() const {
  if (!player.room()) throw Driver::Failure("the room screen is not shown");
  return *player.room();
}

void RoomSession::walkTo(std::string_view until) {
  const int number = room().plan().number;
  runFile(numbered("room", number) + ".play", until, numbered("# In room ", number));
}

}  // namespace kelvane::test
