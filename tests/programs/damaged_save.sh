# A save whose texts are not UTF-8 keeps the player's progress and is written back mended; saves that cannot
# be read are each kept beside the ones before.
source "$(dirname "$0")/lib/common.sh"

play() {
  local when=$1
  shift
  timeout --kill-after=5 120 "$build/kickstand-drive" --quality low --data-dir folder - >out.txt 2>log.txt <<SCRIPT ||
include $tests/play/lib/to-free-ride.drive
$(printf '%s\n' "$@")
key down W
until bike.speed > 20 10
SCRIPT
    fail "$when: $(tail -8 log.txt)"
}
has() { perl -0777 -ne "exit !/$2/s" "$1"; }

play "the first launch" 'grant 777'
save=$(ls folder/*.game.gd)

# Texts are stored behind their length in bytes. The profile's name gets a byte-order mark of the wrong
# width and a lone surrogate, the bike's smoke slot a stray byte.
perl -0777 -pi -e 's/\x03YOU/\x08\xFF\xFEYOU\xED\xA0\x80/ or die;
  s/(\x0Bsmoke-color\x06.{4})\x05cloud/$1\x06cloud\xFF/s or die' "$save"
play "a save with text that is not UTF-8" 'expect coins == 777' 'grant 1' 'expect coins == 778'
grep -qF 'Mended texts that were not UTF-8' log.txt || fail "the log did not tell of the mended text"
mended='\xEF\xBF\xBD'
has "$save" "\x12$mended${mended}YOU$mended$mended$mended" || fail "the name was not written back mended"
has "$save" "\x0Bsmoke-color\x06.{4}\x08cloud$mended" || fail "the slot was not written back mended"
! has "$save" '\xFF\xFEYOU|\xED\xA0\x80|cloud\xFF' || fail "text that is not UTF-8 was written back"
[[ ! -e $save.damaged ]] || fail "the save was set aside as damaged"

# Two unreadable saves in a row: a cut one, then a scrambled one. Each is kept, the newest as ".damaged".
head -c $(($(stat -c %s "$save") / 2)) "$save" >first
tr '\000-\377' '\145-\377\000-\144' <"$save" >second
for damaged in first second; do
  cp $damaged "$save"
  play "a save that cannot be read ($damaged)" 'expect coins == 0'
  grep -qF "Kept the damaged file as $save.damaged" log.txt || fail "the log did not name the kept copy"
done
cmp -s second "$save.damaged" || fail "the second damaged save was not kept"
cmp -s first "$save.damaged.1" || fail "the second damaged save replaced the first"
! grep -q Dropped log.txt || fail "a copy was dropped with room to spare: $(grep Dropped log.txt)"
