# A first session, from the age gate through races, the garage and its ads, reports each of its steps.
source "$(dirname "$0")/lib/common.sh"
play=$tests/play

{
  echo "include $play/lib/to-own-garage.drive"
  printf 'grant 9000\ntap Race\nuntil scene == play 20\nuntil state == Play\n'
  # Long enough for an interstitial to fall due.
  for _ in 1 2 3; do echo "include $play/soak/lib/round.drive"; done
} | "$build/kickstand-drive" --quality low --data-dir folder - >log.txt 2>&1 || fail "$(tail -n 20 log.txt)"

for event in dofetchremotedata_success ump_check ump_loadshow_success year_confirm_click ad_manganger_init \
  load_scene_main load_scene_game active_scene_game music_play gamestate_main ftuevehicleconfirm level_start \
  level_up ad_banner_showsuccess ad_inter_showsuccess ad_success_01 paid_ad_impression quit; do
  grep -qF "\"name\":\"$event\"" folder/analytics.jsonl || fail "\"$event\" was never sent"
done
