# Sourced by each check, whose one argument is the build folder.
set -euo pipefail
build=$(realpath "$1")
tests=$(realpath "$(dirname "$0")/..")
scratch=$(mktemp -d)
children=()
trap '((${#children[@]} == 0)) || kill "${children[@]}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch/data ALSOFT_DRIVERS=null
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# For a machine that lacks what the check needs. ctest counts the code as skipped, never as passed, and lists
# the check under those that did not run.
skip() {
  echo "SKIPPED: $*" >&2
  exit 77
}
