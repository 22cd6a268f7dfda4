# A real window on a machine with no sound device: resizing, minimising, coming back, and SIGINT.
source "$(dirname "$0")/lib/common.sh"
source "$tests/programs/lib/window.sh"

ALSOFT_DRIVERS=none launch
await 'Playing without sound'
window=$(timeout 60 xdotool search --sync --onlyvisible --class org.kickstand.game) || fail "no window opened"

# At half the size, the button that accepts is at half the distance from the corner.
xdotool windowsize --sync "$window" 480 270 windowmove "$window" 0 0
confirm_year() { click 327 116 && click 376 164; }
await 'LOAD AND SHOW SUCCESS' click 302 186
await 'AppOpen LoadAvaiable'
await 'OnSceneLoaded: main' confirm_year

save=$data/org.kickstand.game.gd
await 'AppOpen Show'
rm -f "$save"
xdotool windowunmap --sync "$window"
timeout 60 bash -c 'until [[ -s $0 ]]; do sleep 0.1; done' "$save" || fail "minimising saved nothing"
xdotool windowmap --sync "$window"
await 'AppOpen Close' click 443 18

quit_by INT
