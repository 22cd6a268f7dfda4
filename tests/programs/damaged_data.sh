# Whatever the files of the data folder hold, a launch reaches free ride and the bike moves.
source "$(dirname "$0")/lib/common.sh"

# Remote values come from a server that is never there, or from the cache of its last answer.
server=http://127.0.0.1:9/values
echo "{\"remote\": {\"url\": \"$server\"}}" >platform.json
play() {
  timeout --kill-after=5 120 "$build/kickstand-drive" --quality low --data-dir folder --platform platform.json - \
    >log.txt 2>&1
}

rides() {
  play <<SCRIPT || fail "$1: $(tail -8 log.txt)"
include $tests/play/lib/to-free-ride.drive
key down W
until bike.speed > 20 10
SCRIPT
}

# A visit to the garage leaves the bike's health file beside the others. The cache was fetched at the
# driver's launch time, an hour ago.
mkdir folder
export TZ=UTC
# The cache keeps the time in ticks of 100 ns since the year 1.
ticks_a_second=10000000
seconds_from_year_one_to_1970=62135596800
fetched=$((($(date -d 2026-06-01T16:00:00 +%s) + seconds_from_year_one_to_1970) * ticks_a_second))
echo "{\"url\": \"$server\", \"fetched\": $fetched, \"values\": {\"_rewardByAd\": \"600\"}}" \
  >folder/remote_values.json
play <<<"include $tests/play/lib/to-garage.drive" || fail "the first launch: $(tail -8 log.txt)"
grep -qF 'Remote data loaded and ready (last fetch time 2026-06-01 16:00:00)' log.txt ||
  fail "the cache of remote values was not read"
mv folder sound
files=$(ls sound)
for kind in '\.game\.gd' '^[a-z]+\.gd' preferences analytics remote_values; do
  grep -qE "$kind" <<<"$files" || fail "expected a file for $kind, found $files"
done

emptied() { : >"$2"; }
cut_short() { head -c $(($(stat -c %s "$1") / 2)) "$1" >"$2"; }
scrambled() { tr '\000-\377' '\145-\377\000-\144' <"$1" >"$2"; }
random() { perl -e 'srand 5; print map { chr int rand 256 } 1 .. shift' "$(stat -c %s "$1")" >"$2"; }
swapped() { cp "$(ls sound/*.gd | grep -vF "$1" | head -1)" "$2"; }
made_a_folder() { mkdir -p "$2/inside"; }

for damage in emptied cut_short scrambled random swapped made_a_folder; do
  rm -rf folder
  mkdir folder
  for file in sound/*; do "$damage" "$file" "folder/${file#sound/}"; done
  rides "every file $damage"
done

# Preferences that read well, and hold what the game would never write.
for number in -2147483648 2147483647; do
  rm -rf folder
  cp -r sound folder
  cat >folder/preferences.json <<JSON
{"integers": {"controller-": $number, "measurement-": $number, "GraphicManager": $number, "MusicIndex": $number,
              "cameraMode": $number, "VibrationManager": $number, "isShowInterstitial": $number,
              "isShowBanner": $number, "yearSelected": $number, "lastClaimIndex": $number},
 "floats": {"MusicManager": $number, "SoundManager": $number, "sensitivity-": $number, "gravity-": $number,
            "gyroSensitivity-": $number},
 "strings": {"LocalConsentStatus": "?", "rewardId": "?", "newVehicleUnlocked_00": "?"}}
JSON
  rides "preferences of $number"
done

# A cache of remote values that reads well, and holds what no server sent.
for cache in '{"url": 5, "fetched": "soon", "values": []}' '[]' \
  "{\"url\": \"$server\", \"fetched\": $fetched, \"values\": {\"_rewardByAd\": {}, \"_timePlayToShowAd\": \"x\",
    \"_totalCarTraffic\": \"99999999999\", \"_healthPlayer\": -5, \"_gameFlowMode\": 3}}"; do
  rm -rf folder
  cp -r sound folder
  echo "$cache" >folder/remote_values.json
  rides "a cache of $cache"
done

# A pipe in the place of each file would hold the launch for ever. The save, the preferences and the analytics
# log are each set aside like a damaged file, with a warning; the cache of remote values is passed over, as a
# damaged one is. A pipe named on the command line is read like any file.
rm -rf folder
mkdir folder
for file in sound/*; do mkfifo "folder/${file#sound/}"; done
timeout --kill-after=5 120 "$build/kickstand-drive" --quality low --data-dir folder --platform <(cat platform.json) \
  - >log.txt 2>&1 <<SCRIPT || fail "pipes in the place of the files, exit $?: $(tail -8 log.txt)"
include $tests/play/lib/to-free-ride.drive
key down W
until bike.speed > 20 10
SCRIPT
grep -qF "Remote values were not fetched: Couldn't connect" log.txt ||
  fail "the platform settings in a pipe were not read"
for name in folder/*.game.gd folder/preferences.json folder/analytics.jsonl; do
  [[ -f $name ]] || fail "$name is not a file again"
  [[ -p $name.damaged ]] || fail "the pipe $name was not set aside"
  grep -qF "Kept the damaged file as $name.damaged" log.txt || fail "no warning told of the pipe $name"
done

# The game reads its options again once its window is open: a pipe on its command line is read once.
# A log of its own, so that the wait below cannot find the line in the last launch's log and signal the game
# before it has started.
env --default-signal=INT SDL_VIDEODRIVER=offscreen "$build/kickstand" --size 640x360 --data-dir game \
  --platform <(cat platform.json) 2>game_log.txt &
game=$!
children+=("$game")
deadline=$((SECONDS + 90))
until grep -qF "Remote values were not fetched: Couldn't connect" game_log.txt; do
  kill -0 "$game" 2>/dev/null || fail "the game did not read its platform settings from a pipe: $(tail -3 game_log.txt)"
  ((SECONDS < deadline)) || fail "the game never asked the server of its platform settings: $(tail -3 game_log.txt)"
  sleep 0.3
done
kill -INT "$game"
wait "$game" || fail "the game with its platform settings in a pipe ended with $?: $(tail -3 game_log.txt)"
unset 'children[-1]'
