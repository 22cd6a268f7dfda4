# Killed at any moment, while launching, riding or writing its files, the game keeps the progress it last
# saved: the next launch loads it and reaches free ride. MOMENTS=100 makes it a long run.
source "$(dirname "$0")/lib/common.sh"

# Earns a coin a frame, and every coin is written to the save file before it is printed.
{
  echo "include $tests/play/lib/to-free-ride.drive"
  for _ in $(seq 20000); do printf 'grant 1\nprint coins\nwait 0.01\n'; done
} >earning.drive

relaunch() {
  timeout --kill-after=5 120 "$build/kickstand-drive" --quality low --data-dir folder - >after.txt 2>log.txt <<SCRIPT ||
include $tests/play/lib/to-free-ride.drive
print coins
key down W
until bike.speed > 20 10
SCRIPT
    fail "$1: the next launch did not ride: $(tail -8 log.txt)"
}

RANDOM=7
saved=0
for moment in $(seq "${MOMENTS:-10}"); do
  # Every other moment falls in the launch, the others while the coins come in.
  delay=$((moment % 2 ? RANDOM % 3 : 0)).$(printf %03d $((RANDOM % 1000)))
  when="$delay s after launching"

  "$build/kickstand-drive" --quality low --data-dir folder earning.drive >before.txt 2>killed.txt &
  children=($!)
  if ((moment % 2)); then
    when="$delay s into the earning"
    for _ in $(seq 600); do grep -q '^coins=' before.txt && break || sleep 0.1; done
    grep -q '^coins=' before.txt || fail "no coins came in: $(tail -8 killed.txt)"
  fi
  sleep "$delay"
  kill -KILL "${children[0]}" || fail "the game stopped before $when: $(tail -8 killed.txt)"
  wait "${children[0]}" 2>/dev/null || true
  children=()

  printed=$(sed -n 's/^coins=//p' before.txt | tail -1)
  saved=${printed:-$saved}
  relaunch "killed $when"
  loaded=$(sed -n 's/^coins=//p' after.txt)
  ((loaded >= saved)) || fail "killed $when with $saved coins saved, the next launch had $loaded"
  damaged=(folder/*.damaged)
  [[ ! -e ${damaged[0]} ]] || fail "killed $when, the next launch found ${damaged[*]} unreadable"
  saved=$loaded
  echo "killed $when: $loaded coins kept"
done
