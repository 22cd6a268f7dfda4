# The driver refuses a script that is not text, or whose line has no sane end, and a seed that no seed can hold:
# each with exit code 1 and a message that says why, quoting at most the start of the line, once. It reads no
# more than it must, so an endless input neither holds it nor fills the memory.
source "$(dirname "$0")/lib/common.sh"

drive=$build/kickstand-drive
most_kilobytes=$((1024 * 1024))
most_tenths=600

# Runs the driver with its input from $input, ending it if it runs for a minute or grows past a gibibyte.
watched() {
  "$drive" "$@" <"${input:-/dev/null}" >out.txt 2>err.txt &
  local pid=$! code=0 tenths kilobytes
  children+=("$pid")
  for ((tenths = 0; ; ++tenths)); do
    [[ $(awk '/^State:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) =~ ^[RSD]$ ]] || break
    kilobytes=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    if ((${kilobytes:-0} > most_kilobytes || tenths > most_tenths)); then
      kill -9 "$pid"
      fail "$* still ran after $((tenths / 10)) s with ${kilobytes:-0} kB resident"
    fi
    sleep 0.1
  done
  wait "$pid" || code=$?
  return "$code"
}

refuses() {
  local cause=$1 code=0
  shift
  watched "$@" || code=$?
  ((code == 1)) || fail "$* ended with $code: $(head -c 2000 err.txt)"
  grep -a -A1 '^kickstand-drive' err.txt | grep -aqF -- "$cause" ||
    fail "$* did not say \"$cause\": $(head -c 2000 err.txt)"
}

refuses '/dev/zero:1: \x00\x00' /dev/zero
refuses 'it holds a NUL byte at column 1: this is not a text script' /dev/zero

head -c 4096 "$drive" >program.drive
refuses 'it holds a NUL byte at column 8: this is not a text script' program.drive
printf 'wait 0.1\nwa\0it 0.1\n' >nul.drive
refuses 'nul.drive:2: wa\x00it 0.1' nul.drive
refuses 'it holds a NUL byte at column 3' nul.drive
printf 'wait 0.1\ninclude program.drive\n' >includes.drive
refuses 'program.drive:1: \x7FELF' includes.drive
printf 'wait 0.1\nprint \xff\xfe\n' >latin.drive
refuses 'it is not UTF-8: this is not a text script' latin.drive
printf 'wait 0.1\n\e[2J\n' >control.drive
refuses 'it holds the control byte 0x1B at column 1' control.drive

# A long line, from a file and from standard input, which has no end at all.
for ((letter = 0; letter < 100000; letter += 10)); do printf 'aaaaaaaaaa'; done >long.drive
refuses 'long.drive:1: aaaaaaaaaa' long.drive
refuses 'the line is longer than 4096 bytes' long.drive
quotes=$(grep -ao 'aaaaaaaaaa*' err.txt | awk '{ print length }')
[[ $quotes =~ ^[0-9]+$ ]] && ((quotes <= 100)) || fail "the long line was quoted as runs of $quotes letters"
input=<(tr '\0' a </dev/zero) refuses '-:1: aaaaaaaaaa' -
input=<(tr '\0' a </dev/zero) refuses 'the line is longer than 4096 bytes' -

# A long word that a message names is cut like the line that quotes it, and an unknown command is named too.
word=$(printf 'b%.0s' {1..4000})
for line in "wait $word" "expect state == $word" "expect $word == 1" "$word"; do
  printf '%s\n' "$line" >word.drive
  refuses 'word.drive:1: ' word.drive
  longest=$(awk '/^kickstand-drive/ { shown = 1 } /^last log lines:/ { shown = 0 } shown' err.txt |
    grep -ao 'bbbbbbbbbb*' | awk '{ most = length > most ? length : most } END { print most + 0 }')
  ((longest <= 100)) || fail "\"${line:0:20}...\" was answered with a run of $longest of its letters"
done
printf 'tpa Start\n' >unknown.drive
refuses 'there is no command "tpa"' unknown.drive

# The byte-order mark that some editors put at the start of UTF-8 text is not a part of the first command.
printf '\xef\xbb\xbfprint time\n' >marked.drive
watched marked.drive || fail "a script that starts with a byte-order mark failed: $(grep -a -A1 "^kickstand-drive" err.txt)"
grep -q '^time=' out.txt || fail "a script that starts with a byte-order mark printed \"$(cat out.txt)\""

# The seed: any whole number from 0 to the largest that 64 bits hold. The other options say what they take
# in the same words, and name what they found.
printf 'wait 0.1\n' >short.drive
for seed in -1 18446744073709551616 ''; do
  refuses "--seed: expected a whole number from 0 to 18446744073709551615, found \"$seed\"" --seed "$seed" short.drive
done
watched --seed 18446744073709551615 short.drive || fail "the largest seed was refused: $(cat err.txt)"
for fps in 60.5 0 1001 0x3c; do
  refuses "--fps: expected a whole number from 1 to 1000, found \"$fps\"" --fps "$fps" short.drive
done
refuses '--quality: expected one of low normal high ultra, found "LOW"' --quality LOW short.drive
