# A whole room, played in the real window with real pointer events.
source "$(dirname "$0")/support.sh"
room=1

start_display 1920 1080
open_all_rooms "$scratch/rehearsal"
open_all_rooms "$XDG_DATA_HOME/kelvane"
in_pixels --data "$scratch/rehearsal" <"$source_dir/tests/playthroughs/room$room.play" >"$scratch/moves"
start_game --seed 1
perform <"$scratch/moves"
eventually "the room's score" grep -qs "gameScore$room" "$XDG_DATA_HOME/kelvane/Kelvane.json"
grep VmHWM "/proc/$game/status"
stop_game
