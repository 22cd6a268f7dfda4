# The Debian package depends on every package whose libraries the game links, and the game it holds starts
# from the paths it is unpacked to.
source "$(dirname "$0")/lib/common.sh"

cpack --config "$build/CPackConfig.cmake" -B package >cpack.txt 2>&1 || fail "cpack: $(tail -5 cpack.txt)"
deb=$(echo package/*.deb)
dpkg-deb -x "$deb" root
game=root/usr/bin/kickstand
depends=" $(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/,/ /g') "

for library in $(readelf -d "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  owner=$(dpkg -S "*/x86_64-linux-gnu/$library" 2>/dev/null | head -1 | cut -d: -f1)
  [[ -n $owner ]] || fail "no package holds $library"
  [[ $depends == *" $owner "* ]] || fail "the game links $library from $owner, which Depends lacks:$depends"
done
for file in share/applications/org.kickstand.game.desktop share/icons/hicolor/scalable/apps/org.kickstand.game.svg \
  share/doc/kickstand/licences/fonts-inter share/kickstand/assets/atlases/Sprites.json; do
  [[ -f root/usr/$file ]] || fail "the package lacks /usr/$file"
done

source "$tests/programs/lib/window.sh"
launch "$game"
await 'LOAD AND SHOW'
quit_by INT
