#pragma once

namespace kelvane {

class Mainclass;

/// The screen "escapepage", after each of rooms 1 to 8.
void enterRoomCompleted(Mainclass& shell);
/// The screen "scorepage", after room 9.
void enterOverallScore(Mainclass& shell);
/// The screen "compage", the last of the game.
void enterCompletion(Mainclass& shell);

}  // namespace kelvane
