# Whatever stops a launch is named in the program's own closing message, with exit code 1 and no crash.
source "$(dirname "$0")/lib/common.sh"

refuses() {
  local cause=$1 code=0
  shift
  timeout --kill-after=5 120 "$@" >out.txt 2>err.txt || code=$?
  ((code == 1)) || fail "$* ended with $code: $(cat err.txt)"
  grep -A1 '^kickstand' err.txt | grep -qF -- "$cause" || fail "$* did not name \"$cause\": $(cat err.txt)"
}

game=$build/kickstand
"$game" --version | grep -q '^Kickstand [0-9]' || fail "--version"
"$game" --help | grep -q -- --fullscreen || fail "--help"
refuses --turbo "$game" --turbo
refuses --size "$game" --size 12
refuses absent.json "$game" --platform absent.json
echo '{"phone": ' >cut.json
refuses 'cut.json: parse error' "$game" --platform cut.json
refuses 'as the data folder' "$game" --data-dir cut.json/inside
refuses 'no display' "$game"
refuses 'OpenGL ES 3.0' env SDL_VIDEODRIVER=dummy "$game"

# A copy of the game, first with one shipped file damaged and then with others missing.
mkdir copy
cp -r "$game" "$build/assets" copy/
echo 'not a shader' >copy/assets/shaders/sky.frag
refuses shaders/sky.frag env SDL_VIDEODRIVER=offscreen copy/kickstand
cp "$build/assets/shaders/sky.frag" copy/assets/shaders/
for file in data/bikes.json atlases/Sprites.json; do
  mv "copy/assets/$file" set-aside
  refuses "$file" env SDL_VIDEODRIVER=offscreen copy/kickstand
  mv set-aside "copy/assets/$file"
done

printf 'wait 0.1\nexpect scene == moon\n' >wrong.drive
refuses 'wrong.drive:2' "$build/kickstand-drive" --scene theme wrong.drive
refuses 'expected scene == moon, found theme' "$build/kickstand-drive" --scene theme wrong.drive
refuses 'no scene "moon"' "$build/kickstand-drive" --scene moon wrong.drive
