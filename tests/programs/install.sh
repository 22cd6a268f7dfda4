#!/usr/bin/env bash
# An installed game finds its assets under the prefix, and they are all there.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
test -f "$prefix/share/applications/org.kickstand.game.desktop"
"$prefix/bin/kickstand" --version

# The driver looks for assets as the game does, and needs no display.
cp "$build/kickstand-drive" "$prefix/bin/"
cd "$prefix"
bin/kickstand-drive "$(dirname "${BASH_SOURCE[0]}")/../play/garage/first_bike.drive"
