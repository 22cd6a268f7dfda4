# The sessions that players have, from the age gate through races, the garage, its shops and its ads, report
# each of their steps under the names that the analytics reports are built on.
source "$(dirname "$0")/lib/common.sh"
play=$tests/play

# Plays the script on stdin from a fresh install, into the data folder NAME, with the driver's options.
session() {
  local name=$1
  shift
  "$build/kickstand-drive" --quality low --data-dir "$name" "$@" - >"$name.txt" 2>&1 ||
    fail "$name: $(tail -n 20 "$name.txt")"
}

# Every name must have been sent at least once, as an event or as a user property.
sent() {
  local name=$1
  shift
  for event in "$@"; do
    grep -qF "\"name\":\"$event\"" "$name/analytics.jsonl" || fail "$name: \"$event\" was never sent"
  done
}

# A first session: the age gate answered, the first-run bike, and three races with the ads that fall due.
{
  echo "include $play/lib/to-own-garage.drive"
  printf 'grant 9000\ntap Race\nuntil scene == play 20\nuntil state == Play\n'
  for _ in 1 2 3; do echo "include $play/soak/lib/round.drive"; done
} | session first
sent first dofetchremotedata_checking dofetchremotedata_fetching dofetchremotedata_success ump_check \
  ump_loadshow ump_loadshow_success ump_status_obtained ump_can_request_true iau_check \
  iau_check_updatenotavailable year_confirm_show year_confirm_click ad_manganger_init load_scene_main \
  load_scene_game active_scene_game music_play gamestate_main ftuevehicleclick ftuevehicleconfirm level_start \
  level_up ad_banner_showsuccess ad_inter_showsuccess ad_appopen_showsuccess ad_mrec_showsuccess ad_success \
  ad_success_01 paid_ad_impression quit soft_currency soft_currency_earn soft_currency_spend total_play \
  total_timeplay ad_interstitial ad_total

# A second player leaves the gate alone once, reads the privacy policy, maxes the bike out on credit it does
# not have at first, watches a video, skips a song, loses a race and is offered new bikes twice.
{
  cat <<EOF
tap ConsentAccept
until visible:AgeGate == true 10
wait 9.5
until visible:AgeGate == false 1.5
until scene == play 5
relaunch
wait 0.1
until visible:AgeGate == true 10
tap PrivacyPolicy
include $play/lib/to-own-garage.drive
tap Upgrade
tap BuyUpgrade0
grant 9500
EOF
  for upgrade in 0 1 2 3; do for _ in 1 2 3 4 5; do echo "tap BuyUpgrade$upgrade"; done; done
  cat <<EOF
expect coins == 0
tap CoinsForVideo
until timeScale == 0 5
until timeScale == 1 15
tap GarageBack
tap Race
until scene == play 20
until state == Play
tap OpenSettings
wait 0.5
tap NextTrack
tap Resume
until timeScale == 1 15
include $play/lib/to-race.drive
until state == GameOver 130
try tap AdClose
try tap SkipPrize
until visible:Home == true 20
tap Home
until scene == idle 15
wait 1.5
try until visible:AdClose == true 1.5
try tap AdClose
until visible:KeepBike == true 5
tap NewBike0Coins
tap KeepBike
until visible:KeepBike == false 2
tap Race
until scene == play 20
until state == Play
include $play/lib/back-to-garage.drive
until visible:KeepBike == true 5
grant 5000
tap NewBike0Coins
until visible:KeepBike == false 2
expect bike.id == skitter
EOF
} | session second
sent second year_confirm_auto_close year_confirm_click_none ump_update_success_obtained upgradeclicknotenought \
  upgradeclick ad_reward_showsuccess ad_success_02 ad_rewarded music_next level_end purchasevehicleoffers \
  purchasevehicleclick purchasevehiclenotenoughtsoft purchasevehiclenothank purchasevehicleconfirmsoft

# Phones that the services fail on in their own ways, each as far as the garage.
echo "include $play/lib/to-garage.drive" | session offline --platform "$play/flow/offline.json"
sent offline dofetchremotedata_nointernet ump_update_error_unknown ump_status_unknown

echo "include $play/lib/to-garage.drive" | session no_consent --platform "$play/ads/no_consent.json"
sent no_consent ump_status_required ump_can_request_false ump_reset ump_check_again

{
  cat <<EOF
until visible:UpdateNow == true 10
tap UpdateNow
until text:UpdateStatus == "UPDATE REQUEST ERROR CODE: DownloadFailed" 5
tap UpdateLater
include $play/lib/to-garage.drive
EOF
} | session update_fails --platform "$play/dialogs/update_fails.json"
# The name of a failed request is one character longer than a name may be.
sent update_fails iau_check_updateavailable iau_show iau_click_update iau_update_start \
  iau_update_request_downloadfaile iau_click_later
