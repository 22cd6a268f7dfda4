# One seed and one script give one state, whether or not anything is drawn.
source "$(dirname "$0")/lib/common.sh"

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
