# The installed game needs nothing from where it was built or installed.
source "$(dirname "$0")/support.sh"

cmake --install "$build" --prefix "$scratch/prefix"
mv "$scratch/prefix" "$scratch/moved"
cd "$scratch/moved"
entry=share/applications/kelvane.desktop
[[ -s share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' $entry).svg ]] || fail "no icon"
program=$PWD/bin/$(sed -n 's/^Exec=//p' $entry)
cd /
SDL_VIDEODRIVER=dummy start_game
await_title
stop_game
