#!/usr/bin/env bash
# The first launch in a real window, with a real mouse and keyboard: consent, the age gate, the start-up ad,
# and a ride with gas and steering held together.
source "$(dirname "$0")/lib/common.sh"

Xvfb -displayfd 3 -screen 0 960x540x24 3>display 2>/dev/null &
children+=($!)
until [[ -s display ]]; do sleep 0.1; done
DISPLAY=:$(<display)
export DISPLAY
echo '{"systemMemoryMb": 2048}' >phone.json
"$build/kickstand" --size 960x540 --platform phone.json 2>log.txt &
children+=($!)

# Repeats the rest of its arguments, if any, until the log has that text.
await() {
  local text=$1 deadline=$((SECONDS + 90))
  shift
  until grep -qF -- "$text" log.txt; do
    ((SECONDS < deadline)) || fail "the log never said \"$text\": $(tail -5 log.txt)"
    "$@"
    sleep 0.3
  done
}
click() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.15 mouseup 1; }
confirm_year() { click 654 256 && click 752 352; }

await 'LOAD AND SHOW SUCCESS' click 604 372
await 'AppOpen LoadAvaiable'
await 'OnSceneLoaded: main' confirm_year
await 'AppOpen Show'
await 'AppOpen Close' click 886 36
await 'Ready --> Play'

xdotool keydown w
await 'soft_currency_earn'
xdotool keydown d sleep 0.3 key f
await 'NITRO COUNT: 0'
xdotool keyup d keyup w
! grep ' E ' log.txt || fail "errors were logged"
