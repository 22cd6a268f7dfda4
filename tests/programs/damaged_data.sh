# Whatever the files of the data folder hold, a launch reaches free ride and the bike moves.
source "$(dirname "$0")/lib/common.sh"

play() {
  timeout --kill-after=5 120 "$build/kickstand-drive" --quality low --data-dir folder - >log.txt 2>&1
}

rides() {
  play <<SCRIPT || fail "$1: $(tail -8 log.txt)"
include $tests/play/lib/to-free-ride.drive
key down W
until bike.speed > 20 10
SCRIPT
}

# A visit to the garage leaves the bike's health file beside the others.
play <<<"include $tests/play/lib/to-garage.drive" || fail "the first launch: $(tail -8 log.txt)"
mv folder sound
(($(ls sound/*.gd | wc -l) >= 2)) || fail "expected a save and a health file, found $(ls sound)"

emptied() { : >"$2"; }
cut_short() { head -c $(($(stat -c %s "$1") / 2)) "$1" >"$2"; }
scrambled() { tr '\000-\377' '\145-\377\000-\144' <"$1" >"$2"; }
swapped() { cp "$(ls sound/*.gd | grep -vF "$1" | head -1)" "$2"; }
made_a_folder() { mkdir -p "$2/inside"; }

for damage in emptied cut_short scrambled swapped made_a_folder; do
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
