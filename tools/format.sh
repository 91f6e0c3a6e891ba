#!/usr/bin/env bash
# Lays out the tree's code in one way: C++ with clang-format (.clang-format), Python with black
# (pyproject.toml), JavaScript with prettier (.prettierrc.json; installed from npm into
# build/format-npm on first use, at the version pinned below).
#   tools/format.sh            rewrite every tracked file that is not laid out so
#   tools/format.sh --check    list those files and fail (status 1) without changing anything
# Needs the Debian packages clang-format and black, and npm.
set -euo pipefail
cd "$(dirname "$0")/.."
PRETTIER_VERSION=3.10.1
check=0
[ "${1-}" = "--check" ] && check=1

mapfile -t cpp < <(git ls-files '*.cpp' '*.c' '*.h' '*.hpp')
mapfile -t py < <(git ls-files '*.py')
mapfile -t js < <(git ls-files '*.js')

npm_dir=build/format-npm
prettier="$npm_dir/node_modules/.bin/prettier"
if [ ! -x "$prettier" ] || ! "$prettier" --version | grep -qx "$PRETTIER_VERSION"; then
  mkdir -p "$npm_dir"
  npm install --silent --no-audit --no-fund --prefix "$npm_dir" "prettier@$PRETTIER_VERSION" >/dev/null
fi

status=0
if [ $check = 1 ]; then
  for f in "${cpp[@]}"; do
    clang-format --style=file "$f" | cmp -s - "$f" || { echo "not formatted: $f"; status=1; }
  done
  black --quiet --check "${py[@]}" 2>/dev/null || { black --check "${py[@]}" 2>&1 | grep '^would reformat' | sed 's/^would reformat /not formatted: /'; status=1; }
  "$prettier" --list-different "${js[@]}" | sed 's/^/not formatted: /' | grep . && status=1
  [ $status = 0 ] || echo "format: run tools/format.sh to lay these out" >&2
  exit $status
fi
clang-format --style=file -i "${cpp[@]}"
black --quiet "${py[@]}"
"$prettier" --log-level warn --write "${js[@]}"
