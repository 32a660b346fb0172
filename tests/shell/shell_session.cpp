/*
 * Runs the real shell with small rooms whose buttons make the calls that a room makes to its host.
 * The constructor hands Session the artwork and a start function, and the shell then asks that
 * function for a room by class name. The helpers steer the game with driver commands and fixed
 * waits, which have to match the delays in SmallRoom. Each helper starts from the screen that the
 * one before it has left.
 */
#include "shell_session.h"

#include "shell/mainclass.h"
#include "tools/driver/choose_room.h"

namespace kelvane::content {
extern const art::Book shelltestBook;
}

namespace kelvane::test {
namespace {

class SmallRoom : public Clip {
 public:
  SmallRoom(int number, RoomHost& shell) : room_(number), shell_(shell) {}

 private:
  void created() override {
    // ShellSession::enter waits the same 200 ms, so that it returns when the clock has started.
    // Change both together.
    after(200, [this] {
      shell_.showOphide(false);
      shell_.startClock(room_);
    });
    child("step").wire("step", [this] { shell_.interAdFun(); });
    child("score").wire("score", [this] { after(300, [this] { shell_.scoreFunc(room_); }); });
    child("more").wire("more", [this] { shell_.decorefun(); });
    // Like a door that has to swing open first.
    child("exit").wire("exit", [this] { after(300, [this] { end(); }); });
  }

  void end() {
    shell_.hideOptions();
    if (room_ < 9) shell_.incFunc();
    shell_.scoreFunc(room_);
    shell_.stopClock(room_);
    // With the 300 ms before end(), the screen changes 800 ms after the press on `exit`, which is
    // the wait in finishAfter. Room 8 still leads to the escape page, room 9 to the score page.
    after(500, [this] { shell_.showScreen(room_ < 9 ? "escapepage" : "scorepage"); });
  }

  int room_;
  RoomHost& shell_;
};

void startWithSmallRooms(Stage& stage) {
  Mainclass::start(stage, [](std::string_view className, RoomHost& shell) {
    // The last character of the class name is the room number, so '7' - '0' gives 7. This holds
    // for one digit only.
    return std::make_shared<SmallRoom>(className.back() - '0', shell);
  });
}

}  // namespace

ShellSession::ShellSession(const std::filesystem::path& data)
    : Session({.data = data, .book = &content::shelltestBook, .start = startWithSmallRooms}) {}

void ShellSession::enter(int room) {
  chooseRoom(driver, room);
  driver.wait(200);
}

void ShellSession::finishAfter(int seconds) {
  driver.wait(seconds * 1000.0);
  run("tap exit; wait 800");
}

void ShellSession::play(int room, int seconds) {
  enter(room);
  finishAfter(seconds);
}

void ShellSession::chooseLanguage(int index) {
  run("tap combobox; tap " + numbered("lb", index) + ".txt");
}

std::vector<std::string> ShellSession::lines(std::string_view start) {
  // Takes the whole log, so the lines dropped here are gone for later calls of lines() and
  // traced() too.
  std::vector<std::string> found = host.takeLog();
  std::erase_if(found, [start](const std::string& line) { return !line.starts_with(start); });
  return found;
}

void tour(ShellSession& game, const std::function<void(const std::string&)>& look) {
  const auto visit = [&](std::string_view way, const std::string& name) {
    game.run(way);
    game.run("wait 1");  // for the captions
    look(name);
  };
  visit("", "title");
  visit("tap combobox", "languages");
  visit("tap 5 5; back", "quit");
  visit("tap no_btn; wait 700; tap play_btn", "levels");
  visit("tap more_btn; wait 700", "games");
  // Goes on until the arrow can no longer be pressed, so the number of rows follows the panel's
  // content.
  for (int row = 1; game.reaches("up_mc"); ++row)
    visit("tap up_mc; wait 500", numbered("games", row));
  game.run("tap close_mc; wait 700");
  game.enter(1);
  visit("", "room");
  visit("tap options; wait 500", "options");
  visit("tap sound", "muted");
  game.run("tap levelSelectBtn");
  for (int room = 1; room <= 8; ++room) {
    game.play(room, 1);
    visit("", numbered("completed", room));
    visit("tap nextbtnn; tap prevlevel; wait 1000", numbered("levels", room + 1));
  }
  // Room 9 stands outside the loop because it leads to the score page, where the rating prompt
  // comes first.
  game.play(9, 1);
  visit("", "rating");
  visit("tap rateLater", "score");
  visit("tap nextbtnn1", "completion");
}

}  // namespace kelvane::test
