# On a full or a read-only disk the game keeps the last save it made, tells the player that it cannot save,
# and rides on; once there is room again, it saves as before, and its analytics file holds only whole lines.
# The disks are mounted where only this check sees them.
source "$(dirname "$0")/lib/common.sh"
play=$tests/play
drive=("$build/kickstand-drive" --quality low)
# The same command as words for the private shells.
quoted_drive=${drive[*]@Q}

privately() {
  unshare --mount --map-root-user bash -euo pipefail -c "$1" >>log.txt 2>&1 ||
    fail "$2: $(grep -E 'expected|lost|not (full|read-only)|broken|\.drive:[0-9]' log.txt | tail -4)"
}

# The disks need a user namespace that may mount. Without one nothing here can be tried, which is not a pass.
mkdir probe
unshare --mount --map-root-user mount -t tmpfs -o size=64k tmpfs probe 2>probe.txt ||
  skip "no user namespace may mount a disk here (unshare --mount --map-root-user): $(cat probe.txt)"

"${drive[@]}" --data-dir good - >log.txt 2>&1 <<SCRIPT || fail "the first launch: $(tail -8 log.txt)"
include $play/lib/to-free-ride.drive
grant 1234
SCRIPT
save=$(basename good/*.game.gd)

# The splash saves the remote settings before any screen can show a popup: the player is told once the ride
# shows, once, and again by the next save that fails.
cat >refused.drive <<SCRIPT
include $play/lib/to-free-ride.drive
until visible:"SAVE GAME ERROR" == true 5
tap OKIE
until visible:"SAVE GAME ERROR" == false 5
wait 2
expect visible:"SAVE GAME ERROR" == false
expect coins == 1234
grant 5
until visible:"SAVE GAME ERROR" == true 5
tap OKIE
until visible:"SAVE GAME ERROR" == false 5
# A save that fails while another popup comes in is told once that one is up.
tap OpenSettings
grant 5
until visible:"SAVE GAME ERROR" == true 5
tap OKIE
until visible:"SAVE GAME ERROR" == false 5
wait 2
expect visible:"SAVE GAME ERROR" == false
tap CloseSettings
key down W
until bike.speed > 20 10
SCRIPT

cat >saves.drive <<SCRIPT
include $play/lib/to-free-ride.drive
expect visible:"SAVE GAME ERROR" == false
expect coins == 1234
grant 5
wait 1
expect visible:"SAVE GAME ERROR" == false
relaunch
include $play/lib/to-free-ride.drive
expect coins == 1239
SCRIPT

cp -r good read-only
privately "mount --bind read-only read-only
  mount -o remount,bind,ro read-only
  ! touch read-only/probe 2>/dev/null || { echo 'the disk was not read-only'; exit 1; }
  $quoted_drive --data-dir read-only refused.drive" "on a read-only disk"
cmp -s {good,read-only}/"$save" || fail "a read-only disk lost the save"
"${drive[@]}" --data-dir read-only saves.drive >>log.txt 2>&1 || fail "after a read-only disk: $(tail -8 log.txt)"

# What little room the files leave on the disk, a filler takes.
mkdir full
privately "mount -t tmpfs -o size=256k tmpfs full
  cp good/* full/
  cat /dev/zero >full/filler 2>/dev/null || true
  ! echo probe >full/probe 2>/dev/null || { echo 'the disk was not full'; exit 1; }
  kept() { cmp -s {good,full}/${save@Q} || { echo 'a full disk lost the save'; exit 1; }; }
  $quoted_drive --data-dir full refused.drive || { kept; exit 1; }
  kept
  rm full/filler full/probe
  $quoted_drive --data-dir full saves.drive
  python3 -c 'import json, sys; [json.loads(line) for line in open(sys.argv[1])]' full/analytics.jsonl ||
    { echo 'a full disk left a broken line in the analytics file'; exit 1; }" "on a full disk"
