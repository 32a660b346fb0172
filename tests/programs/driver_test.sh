# kelvane-drive's command line.
source "$(dirname "$0")/support.sh"
cd "$scratch"
drive=$build/kelvane-drive
verdicts() { jq -j 'if .ok then "+" else "-" end'; }

printf '%s\n' 'wait 3000 # the title' '' 'jump 3' 'shot title.png' >bad.play
[[ $("$drive" <bad.play | verdicts) == +-+ ]] || fail "standard input has to go on after a failure"
[[ -s title.png ]] || fail "no shot"

status=0
"$drive" bad.play >answers 2>errors || status=$?
[[ $status == 1 && $(verdicts <answers) == +- ]] || fail "a script has to stop at a failure"
grep -q 'bad.play:3' errors || fail "the failing line is not named"
! "$drive" missing.play 2>/dev/null || fail "a missing script was accepted"

"$drive" >answers <<<$'wait 3000\ntap combobox\ntap lb2.txt'
[[ $(verdicts <answers) == +++ ]] || fail "no language was chosen"
[[ -z $(find . -name '*.json') ]] || fail "something was stored without --data"

room9=$source_dir/tests/playthroughs/room9.play
open_all_rooms kept
"$drive" --data kept --seed 1 "$room9" >/dev/null
grep -q gameScore9 kept/Kelvane.json || fail "the score is not in --data"
! "$drive" --data kept --seed 2 "$room9" &>/dev/null || fail "another seed dealt the same tiles"
