/*
 * Runs the game as a child process and observes it from outside. The constructor ties the child's
 * standard error to a pipe, nextPicture reads the trace from it one picture at a time, and the
 * destructor ends the child and collects it. Memory and processor time are asked of the system,
 * not of the game.
 */
#include "tools/bench/real_game.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

#include "tools/bench/samples.h"

namespace kelvane {

double memoryMib(pid_t process, std::string_view field) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The extra character is the colon. The number is in KiB and stod stops at the unit, so
    // "VmHWM:  20480 kB" gives 20.
    if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  throw std::runtime_error("the system doesn't tell " + std::string(field));
}

RealGame::RealGame(const std::filesystem::path& program) {
  // The child inherits this environment. The last argument 0 keeps a driver that is already
  // chosen.
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "none", 1);
  int ends[2];
  // The flag closes both ends in the child when it starts the program; the copy made on its
  // standard error doesn't carry the flag and stays open.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe can be opened");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const char* arguments[] = {program.c_str(), "--trace", "--data", "/dev/null", nullptr};
  const int error = posix_spawn(&process_, program.c_str(), &actions, nullptr,
                                const_cast<char**>(arguments), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a writing end, read would never report that the game has ended.
  close(ends[1]);
  trace_ = ends[0];
  if (error) throw std::runtime_error(program.string() + " can't be started");
}

RealGame::~RealGame() {
  kill(process_, SIGTERM);
  waitpid(process_, nullptr, 0);
  close(trace_);
}

bool RealGame::nextPicture(double ms) {
  constexpr std::string_view sign = "window: picture\n";
  const Stopwatch watch;
  // One read may bring several pictures, so what is left over is searched before waiting. A sign
  // split between two reads is found once they are joined.
  while (unread_.find(sign) == unread_.npos) {
    pollfd waiting{trace_, POLLIN, 0};
    // A negative timeout would make poll wait without limit.
    if (poll(&waiting, 1, static_cast<int>(std::max(0.0, ms - watch.ms()))) <= 0) return false;
    char buffer[4096];
    const ssize_t count = read(trace_, buffer, sizeof buffer);
    if (count <= 0) throw std::runtime_error("the game has ended: " + unread_);
    unread_.append(buffer, count);
  }
  unread_.erase(0, unread_.find(sign) + sign.size());
  return true;
}

double RealGame::cpuMs() const {
  clockid_t clock;
  timespec time{};
  if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw std::runtime_error("the system doesn't tell the game's processor time");
  }
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace kelvane
