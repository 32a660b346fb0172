# Whatever lies in the data folder, the game reaches its title.
source "$(dirname "$0")/support.sh"

truncated() { printf '{"selectCnt": 9, "link.st' >"$1"; }
noise() { head -c 4096 <(seq 100000 | gzip -n) >"$1"; }
huge() { truncate -s 4G "$1"; }
nested() { head -c 900000 /dev/zero | tr '\0' '[' >"$1"; }
absurd() { echo '{"selectCnt": -1e300, "strloc": 1e18, "loc1": 7, "timeCount1": "x"}' >"$1"; }
read_only() { echo '{}' >"$1" && chmod a-w "$1"; }
folder() { mkdir "$1"; }
pipe() { mkfifo "$1"; }
loop() { ln -s "$1" "$1"; }

export SDL_VIDEODRIVER=dummy
for damage in truncated noise huge nested absurd read_only folder pipe loop; do
  echo "$damage"
  for data in "$scratch/$damage"/{driver,window}; do
    mkdir -p "$data"
    $damage "$data/Kelvane.json"
    $damage "$data/settings.json"
    [[ $damage != read_only ]] || chmod a-w "$data"
  done
  "$build/kelvane-drive" --data "$scratch/$damage/driver" >"$scratch/answers" <<END
wait 3000
tap play_btn
expect . label "levelpage"
log
END
  ! grep -e '"ok":false' -e 'fault:' "$scratch/answers" || fail "$damage files"
  start_game --data "$scratch/$damage/window"
  stop_game
done
