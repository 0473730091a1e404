#!/bin/sh
# dadi.exe carries its icon (the die, as drawn in packaging/icons/dadi.ico)
# and its version information; the zip holds the program, its read-me and
# its licence.
#   usage: resources.sh DADI_EXE ICON BUILD_DIR
set -eu
exe=$1
icon=$2
build=$3
command -v wrestool >/dev/null 2>&1 && command -v icotool >/dev/null 2>&1 ||
  { echo "icoutils is not installed: skipped"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

wrestool -x --type=14 "$exe" >"$work/icon.ico" || fail "no icon in $exe"
[ "$(icotool -l "$work/icon.ico")" = "$(icotool -l "$icon")" ] || fail "not the die's icon"

wrestool -x --raw --type=16 "$exe" >"$work/version" || fail "no version information"
strings -el "$work/version" >"$work/version.txt"
for expected in "FileDescription" "Gioco dei Dadi" "ProductName" "ProductVersion" \
  "$(sed -n 's/^project(dadi VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")" \
  "Copyright (c) 2026 the dadi developers. Licenza MIT."; do
  grep -qxF "$expected" "$work/version.txt" || fail "version information lacks '$expected'"
done
echo "icon and version information in $exe"

(cd "$build" && cpack >/dev/null) || fail "cpack"
cmake -E tar tf "$build"/packages/dadi-*-win64.zip | sort >"$work/zip"
[ "$(cat "$work/zip")" = "$(printf 'LEGGIMI.txt\nLICENSE.txt\ndadi.exe')" ] ||
  fail "the zip holds: $(cat "$work/zip")"
echo "the zip holds dadi.exe, LEGGIMI.txt and LICENSE.txt"
