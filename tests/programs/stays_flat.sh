# Races and garage visits leave nothing behind. ROUNDS=100 makes it two hours of play.
source "$(dirname "$0")/lib/common.sh"
play=$tests/play

{
  echo "include $play/lib/to-own-garage.drive"
  printf 'grant 9000\ntap Race\nuntil scene == play 20\nuntil state == Play\n'
  for _ in $(seq "${ROUNDS:-3}"); do echo "include $play/soak/lib/round.drive"; done
} | "$build/kickstand-drive" --quality low - >counts.txt 2>log.txt || fail "$(tail -n 20 log.txt)"

paste - - - <counts.txt
mapfile -t objects < <(sed -n 's/^objects=//p' counts.txt)
# The first round fills the pools, and the mix of cars differs a little from round to round.
((objects[-1] <= objects[1] + 25)) || fail "nodes pile up: ${objects[*]}"
