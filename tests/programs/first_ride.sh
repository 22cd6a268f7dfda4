#!/usr/bin/env bash
# The first launch in a real window, with a real mouse and keyboard: consent, the age gate, the start-up ad,
# and a ride with gas and steering held together. Being told to stop in mid-ride loses nothing.
source "$(dirname "$0")/lib/common.sh"
source "$tests/programs/lib/window.sh"

confirm_year() { click 654 231 && click 752 327; }

launch
await 'LOAD AND SHOW SUCCESS' click 604 372
await 'AppOpen LoadAvaiable'
await 'OnSceneLoaded: main' confirm_year
await 'AppOpen Show'
await 'AppOpen Close' click 886 36
await 'Ready --> Play'
# A software renderer gets the lowest tier.
await 'getQualityLevel: 0'

xdotool keydown w
await 'soft_currency_earn'
xdotool keydown d sleep 0.3 key f
await 'NITRO COUNT: 0'
xdotool keyup d keyup w

# The run is still under way, so it is quitting that writes the save file.
save=$data/org.kickstand.game.gd
rm -f "$save"
quit_by TERM
[[ -s $save ]] || fail "quitting saved nothing"
"$build/kickstand-drive" --data-dir "$data" - 2>drive.txt <<SCRIPT || fail "$(tail -15 drive.txt)"
until coins != none
expect coins > 0
expect nitro == 0
expect errors == 0
SCRIPT
