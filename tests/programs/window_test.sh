# The real window: its picture, the pointer, the Back key, signals, and what it can do without.
source "$(dirname "$0")/support.sh"

picture() { xwd -root -silent | tail -c $((width * height * 4)) | cksum; }
differs_from() { [[ $(picture) != "$1" ]]; }
is_again() { ! differs_from "$1"; }
window_size() { xdotool search --name '^Kelvane$' getwindowgeometry | grep -o '[0-9]*x[0-9]*'; }

[[ $("$build/kelvane" --version) == Kelvane\ [0-9]* ]] || fail "--version"
[[ $("$build/kelvane" --help) == *--windowed*--data* ]] || fail "--help"
! "$build/kelvane" --no-such-option 2>/dev/null || fail "an unknown option was accepted"

# No display. Where there is a graphics card the game would take that, so a dead one is named too.
for dead in DISPLAY=:64999 $([[ -e /dev/dri ]] || echo NO_DISPLAY=); do
  ! message=$(env "$dead" "$build/kelvane" 2>&1) || fail "success with $dead"
  [[ $message == "kelvane: there is no display to open a window on." ]] || fail "$dead: $message"
done

# Not the stage's shape, so a press only lands if both directions are stretched to fit.
start_display 1400 1050
in_pixels >"$scratch/moves" <<END
wait 3000
tap play_btn
back
tap yes_btn
END

SDL_AUDIODRIVER=none start_game
[[ $(window_size) == 1400x1050 ]] || fail "full screen is $(window_size)"
await_title
eventually "word of the missing sound" traced 'no sound device'
sed -n 1p "$scratch/moves" | perform
title=$(picture)
sleep 0.5
is_again "$title" || fail "the title doesn't rest"
perform < <(sed -n 2p "$scratch/moves")
eventually "the level select" differs_from "$title"
perform < <(sed -n 3p "$scratch/moves")
read -r _ x y < <(sed -n 4p "$scratch/moves")
xdotool mousemove "$x" "$y" click 1
expect_clean_exit

# A link reaches the browser as one argument that no shell has seen.
link='https://a.example/?a=$(id);b'
mkdir -p "$scratch/bin" "$scratch/links"
printf '#!/bin/sh\necho "$# $1" >%s\n' "$scratch/opened" >"$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"
echo "{\"link.store\": \"$link\"}" >"$scratch/links/settings.json"
cp -r "$scratch/links" "$scratch/rehearsal"
in_pixels --data "$scratch/rehearsal" >"$scratch/moves" <<<$'wait 3000\ntap Rate_mc\ntap rateNow'
PATH=$scratch/bin:$PATH start_game --data "$scratch/links"
perform <"$scratch/moves"
eventually "the browser" grep -qsxF "1 $link" "$scratch/opened"
stop_game

for signal in TERM INT; do
  start_game --windowed
  [[ $(window_size) == 1280x720 ]] || fail "the window is $(window_size)"
  stop_game $signal
done
