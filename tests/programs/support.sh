# Sourced by the tests of the real programs, whose one argument is the build folder. They never
# count on the machine's speed: whatever has to happen is waited for.
set -euo pipefail
build=$(realpath "$1")
source_dir=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
scratch=$(mktemp -d)
trace=$scratch/trace
game='' display=''
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export HOME=$scratch XDG_DATA_HOME=$scratch/share SDL_AUDIODRIVER=dummy

clean_up() {
  for process in $game $display; do kill "$process" 2>/dev/null && wait "$process" || true; done
  chmod -R u+w "$scratch"
  rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
  echo "FAILED: $*" >&2
  [[ ! -f $trace ]] || grep -v '^window:' "$trace" | tail -n 30 >&2
  exit 1
}

# eventually WHAT COMMAND...
eventually() {
  local what=$1 deadline=$((SECONDS + 120))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "waited in vain for $what"
    sleep 0.01
  done
}

# open_all_rooms FOLDER
open_all_rooms() { mkdir -p "$1" && echo '{"selectCnt": 9}' >"$1/Kelvane.json"; }

# start_display WIDTH HEIGHT
start_display() {
  width=$1 height=$2
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset \
    3>"$scratch/display" 2>/dev/null &
  display=$!
  eventually "the display" test -s "$scratch/display"
  export DISPLAY=:$(<"$scratch/display")
}

running() { kill -0 "$game" 2>/dev/null; }
ended() { ! running; }

# traced PATTERN [TIMES]
traced() {
  (($(grep -c -- "$1" "$trace") >= ${2:-1})) && return
  running || fail "the game ended before it traced '$1'"
  return 1
}

# Returns with the first picture shown.
start_game() {
  : >"$trace"
  releases=0
  "${program:-$build/kelvane}" --trace "$@" 2>>"$trace" &
  game=$!
  eventually "the first picture" traced '^window: picture'
}

title_shown() { traced '^music: start' && [[ $(<"$trace") == *'music: start'*'window: picture'* ]]; }
await_title() { eventually "the title" title_shown; }

expect_clean_exit() {
  eventually "the game's end" ended
  wait "$game" || fail "the game ended with status $?"
  game=''
  ! grep '^fault:' "$trace" || fail "the game traced a fault"
}

stop_game() {
  kill "-${1:-TERM}" "$game"
  expect_clean_exit
}

await_release() { eventually "the game to take its input" traced '^window: released' $((++releases)); }

# Turns the driver script on standard input into one of waits, keys and whole pixels of the display.
# The arguments go to the driver.
in_pixels() {
  local verb rest answer
  coproc drive { "$build/kelvane-drive" "$@"; }
  ask() {
    echo "$*" >&"${drive[1]}"
    read -r answer <&"${drive[0]}"
    [[ $answer == '{"ok":true'* ]] || fail "$*: $answer"
  }
  while read -r verb rest; do
    rest=${rest%% #*}
    case $verb in
      '' | '#'*) continue ;;
      tap | down | move | up)
        if [[ $rest == *' '* ]]; then
          ask "$verb $rest"
        else
          ask "tap $rest"
          rest=$(jq -r '.point | join(" ")' <<<"$answer")
        fi
        awk -v w="$width" -v h="$height" \
          '{ printf "%s %d %d\n", $1, $2 * w / 1280 + 0.5, $3 * h / 720 + 0.5 }' <<<"$verb $rest"
        ;;
      wait | back) ask "$verb $rest" && echo "$verb $rest" ;;
      *) ask "$verb $rest" ;;
    esac
  done
}

# Plays what in_pixels wrote, with real pointer and key events.
perform() {
  local verb x y
  while read -r verb x y; do
    case $verb in
      wait) sleep "$(awk '{ print $1 / 1000 + 0.05 }' <<<"$x")" ;;
      tap) xdotool mousemove "$x" "$y" mousedown 1 mouseup 1 && await_release ;;
      down) xdotool mousemove "$x" "$y" mousedown 1 ;;
      move) xdotool mousemove "$x" "$y" ;;
      up) xdotool mousemove "$x" "$y" mouseup 1 && await_release ;;
      back) xdotool key Escape && await_release ;;
    esac
  done
}
