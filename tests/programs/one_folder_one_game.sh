# A data folder belongs to one running game. A second one, the driver beside the game or the game launched
# twice, says so and exits; the first plays on and keeps what it earns. The hold ends with the process that
# had it, killed too, and no other program that writes in the folder can cut the save.
source "$(dirname "$0")/lib/common.sh"
source "$tests/programs/lib/window.sh"

refusal="the game is already running on the data folder $data"
drive() { timeout --kill-after=5 120 "$build/kickstand-drive" --quality low --data-dir "$data" "$@"; }

# A driver that takes its script a line at a time from the pipe `lines`, on descriptor 3, and so plays on for
# as long as the check needs it to.
start_first() {
  rm -f lines first.txt
  mkfifo lines
  "$build/kickstand-drive" --quality low --data-dir "$data" - <lines >first.txt 2>first_log.txt &
  first=$!
  children+=("$first")
  exec 3>lines
  printf 'include %s\ngrant %s\nprint coins\n' "$tests/play/lib/to-free-ride.drive" "$1" >&3
  for _ in $(seq 600); do grep -q '^coins=' first.txt && return || sleep 0.1; done
  fail "the first game did not ride: $(tail -8 first_log.txt)"
}

# The command, started while the first game plays, must end with an error that names the folder.
refused() {
  local who=$1 code=0
  shift
  "$@" >second.txt 2>&1 || code=$?
  ((code != 0)) || fail "$who played on the folder of a running game: $(grep '^coins=' second.txt)"
  grep -qF "$refusal" second.txt || fail "$who did not name the folder: $(tail -3 second.txt)"
}

coins_next_launch() {
  drive - <<<"include $tests/play/lib/to-free-ride.drive
print coins" >next.txt 2>next_log.txt || fail "the next launch did not ride: $(tail -8 next_log.txt)"
  sed -n 's/^coins=//p' next.txt
}

# The driver beside the driver: the second grants 7 and would save 507 over the first's 500.
start_first 500
refused "a second driver" drive - <<<"include $tests/play/lib/to-free-ride.drive
grant 7
print coins"

# Told to draw into nothing, the game has no desktop to put a box on, even with a display at hand, and so
# must not wait for anyone to close one.
for driver in offscreen dummy; do
  code=0
  SDL_VIDEODRIVER=$driver timeout 20 "$build/kickstand" >second.txt 2>&1 || code=$?
  ((code == 1)) || fail "the game refused on the $driver driver ended with $code"
  grep -qF "$refusal" second.txt || fail "the game on the $driver driver did not name the folder: $(cat second.txt)"
done

# The game beside the driver says so on the desktop too, and ends once the player closes the box.
"$build/kickstand" --size 960x540 >second.txt 2>&1 &
children+=($!)
box=
for _ in $(seq 600); do
  box=$(xwininfo -root -tree | grep -F '"Kickstand": ()' || true)
  [[ -n $box || ! -e /proc/${children[-1]} ]] && break || sleep 0.1
done
grep -qF "$refusal" second.txt || fail "the game did not name the folder: $(tail -3 second.txt)"
[[ -n $box ]] || fail "the game showed no message box"
read -r width height left top < <(sed -E 's/.* ([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+) .*/\1 \2 \3 \4/' <<<"$box")
xdotool mousemove $((left + width / 2)) $((top + height / 3)) key Return
code=0
timeout 30 tail --pid="${children[-1]}" -f /dev/null || fail "closing the box did not end the game"
wait "${children[-1]}" || code=$?
unset 'children[-1]'
((code != 0)) || fail "the game that was refused ended with 0"

printf 'grant 1\nprint coins\n' >&3
exec 3>&-
wait "$first" || fail "the first game did not play on: $(tail -8 first_log.txt)"
unset 'children[-1]'
[[ $(sed -n 's/^coins=//p' first.txt | tail -1) == 501 ]] || fail "the first game did not earn: $(cat first.txt)"
[[ $(coins_next_launch) == 501 ]] || fail "the next launch did not have the first game's 501 coins"

# The game first, and the driver beside it.
launch
await 'OnSceneLoaded: main'
refused "the driver beside the game" drive - <<<"include $tests/play/lib/to-free-ride.drive"
quit_by INT

# A killed holder leaves the folder free, and what a writer killed in the middle left is cleared.
start_first 1
kill -KILL "$first"
wait "$first" 2>/dev/null || true
unset 'children[-1]'
leftover=$data/org.kickstand.game.gd.tmp-999999-0
echo cut >"$leftover"
# The player's own files, in a folder that they chose, are no leftovers of ours.
theirs=("$data/notes.tmp" "$data/draft.tmp-old.txt" "$data/save.tmp-1")
for file in "${theirs[@]}"; do echo "the player's" >"$file"; done
[[ $(coins_next_launch) -ge 501 ]] || fail "the launch after a kill did not ride on the saved coins"
[[ ! -e $leftover ]] || fail "the next launch left $leftover in the folder"
for file in "${theirs[@]}"; do [[ -f $file ]] || fail "the next launch removed $file"; done
rm "${theirs[@]}"

# Another program keeps emptying the temporary file that the game once wrote every save through.
while :; do : >"$data/org.kickstand.game.gd.tmp"; done &
children+=($!)
{
  echo "include $tests/play/lib/to-free-ride.drive"
  for _ in $(seq 200); do printf 'grant 1\nwait 0.02\n'; done
  echo 'print coins'
} | drive - >earned.txt 2>earned_log.txt || fail "the game did not earn beside the other program"
kill "${children[-1]}"
unset 'children[-1]'
earned=$(sed -n 's/^coins=//p' earned.txt)
[[ $(coins_next_launch) == "$earned" ]] || fail "the save was cut: the next launch found $(cat next.txt)"
damaged=("$data"/*.damaged)
[[ ! -e ${damaged[0]} ]] || fail "a save was set aside as damaged: ${damaged[*]}"
