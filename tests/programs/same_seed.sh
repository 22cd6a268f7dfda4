# One seed and one script give one state, whether or not anything is drawn: in free ride, in the garage and
# in a mission.
source "$(dirname "$0")/lib/common.sh"
play=$tests/play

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

first=$(ride)
[[ $(sort -u <<<"$first" | wc -l) == 2 ]] || fail "the hash does not follow the game: $first"
[[ $(ride) == "$first" ]] || fail "a second run differs"
[[ $(ride --render) == "$first" ]] || fail "drawing changes the game"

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

first=$(visit)
[[ $(sort -u <<<"$first" | wc -l) == 2 ]] || fail "the hash does not follow the game: $first"
[[ $(visit) == "$first" ]] || fail "a second visit differs"
[[ $(visit --seed 2 | tail -1) != $(tail -1 <<<"$first") ]] || fail "the race does not follow the seed"
[[ $(visit --render) == "$first" ]] || fail "drawing changes the garage or the race"
