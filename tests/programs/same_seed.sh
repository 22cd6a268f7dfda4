# One seed and one script give one state, whether or not anything is drawn: in free ride, in the garage and
# in a mission.
source "$(dirname "$0")/lib/common.sh"
play=$tests/play

# Runs "$1" plainly, again and drawn, and prints the first run's hashes: two of them, alike each time.
replays_alike() {
  local run=$1 first
  first=$($run)
  [[ $(sort -u <<<"$first" | wc -l) == 2 ]] || fail "$run: the hash does not follow the game: $first"
  [[ $($run) == "$first" ]] || fail "$run: a second run differs"
  [[ $($run --render) == "$first" ]] || fail "$run: drawing changes the game"
  echo "$first"
}

ride() {
  "$build/kickstand-drive" --scene yard --quality low --size 320x180 "$@" - 2>log.txt <<'SCRIPT'
wait 0.5
key down W
wait 2
print hash
wait 0.2
print hash
SCRIPT
}

replays_alike ride >/dev/null

# From the splash through the garage to a race on offer in the city. Drawing it all is slow, hence 30 fps.
visit() {
  "$build/kickstand-drive" --fps 30 --quality low --size 320x180 "$@" - 2>log.txt <<SCRIPT || fail "$(tail -8 log.txt)"
include $play/lib/to-own-garage.drive
print hash
tap Race
until scene == play 20
until state == Play
include $play/lib/to-race.drive
until state == Play
key down W
wait 3
print hash
SCRIPT
}

first=$(replays_alike visit)
[[ $(visit --seed 2 | tail -1) != $(tail -1 <<<"$first") ]] || fail "the race does not follow the seed"
