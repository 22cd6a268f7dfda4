# Races and garage visits leave nothing behind. ROUNDS=66 makes it two hours of play.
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
# The heap settles once the caches are full, a MiB above the second round, and a round that ends beside an ad
# holds one or two more for a moment. A sanitized build's allocator gives no figure.
mapfile -t memory < <(sed -n 's/^memory=//p' counts.txt)
((memory[-1] <= memory[1] + 4096)) || fail "the heap grows, in KiB: ${memory[*]}"
