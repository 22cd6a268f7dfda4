# Sourced after common.sh by the checks that play the game in a real window, on a display of their own.
Xvfb -displayfd 3 -noreset -screen 0 960x540x24 3>display 2>xvfb.txt &
children+=($!)
until [[ -s display ]]; do
  kill -0 $! 2>/dev/null || fail "Xvfb did not start: $(cat xvfb.txt)"
  sleep 0.1
done
DISPLAY=:$(<display)
export DISPLAY
data=$XDG_DATA_HOME/org.kickstand.game

# Starts the built game, or the program given.
launch() {
  : >log.txt
  # A shell makes its background jobs deaf to SIGINT.
  env --default-signal=INT "${1:-$build/kickstand}" --size 960x540 2>log.txt &
  game=$!
  children+=("$game")
}

# Repeats the rest of its arguments, if any, until the log has that text.
await() {
  local text=$1 deadline=$((SECONDS + 90))
  shift
  until grep -qF -- "$text" log.txt; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before it said \"$text\": $(tail -5 log.txt)"
    ((SECONDS < deadline)) || fail "the log never said \"$text\": $(tail -5 log.txt)"
    "$@"
    sleep 0.3
  done
}

click() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.15 mouseup 1; }

# The game must end by itself, with exit code 0 and no error in its log.
quit_by() {
  local code=0 deadline=$((SECONDS + 60))
  kill "-$1" "$game"
  while kill -0 "$game" 2>/dev/null; do
    ((SECONDS < deadline)) || kill -KILL "$game"
    sleep 0.1
  done
  wait "$game" || code=$?
  unset 'children[-1]'
  ((code == 0)) || fail "SIG$1 ended the game with $code: $(tail -5 log.txt)"
  ! grep ' E ' log.txt || fail "errors were logged"
}
