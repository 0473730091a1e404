#!/bin/sh
# Builds the packages a second time from the same sources (make package), in
# another folder, later, with another umask, time zone and locale, and checks
# that they come out byte for byte as the first build made them: the .deb,
# and with the cross compiler dadi.exe and the Windows zip. SOURCE_DATE_EPOCH
# (the last commit's time, set by the Makefile) is the only time either
# build uses.
#   usage: reproducible_test.sh SOURCE_DIR
set -eu
source_dir=$(realpath "$1")
fail() { echo "FAILED: $*"; exit 1; }
[ -n "${SOURCE_DATE_EPOCH:-}" ] || fail "SOURCE_DATE_EPOCH is not set (make sets it)"

first_deb=$(ls "$source_dir"/build/packages/dadi_*_amd64.deb)
first_exe=$source_dir/build-windows/dadi.exe
first_zip=$(ls "$source_dir"/build-windows/packages/dadi-*-win64.zip 2>/dev/null || true)

again=$(mktemp -d /tmp/dadi-again-XXXXXX)
trap 'rm -rf "$again"' EXIT
# The same sources: every file of the working tree that git does not ignore.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | xargs -0 tar cf -) | tar xf - -C "$again"

# Another umask, time zone and locale than any build machine would share.
umask 0077
export TZ=Pacific/Kiritimati LC_ALL=C LANG=C
cd "$again"
make --no-print-directory package >"$again/build.log" 2>&1 ||
  { tail -20 "$again/build.log"; fail "the second build failed"; }

# Which file differs, and where: diffoscope shows it best, when it is there.
compare() {
  first=$1 second=$2
  [ -f "$first" ] || fail "no $first from the first build"
  if cmp -s "$first" "$second"; then
    echo "identical: $(basename "$first") $(sha256sum <"$first" | cut -d' ' -f1)"
    return
  fi
  echo "DIFFERENT: $(basename "$first")"
  echo "  first:  $(sha256sum <"$first" | cut -d' ' -f1)  $first"
  echo "  second: $(sha256sum <"$second" | cut -d' ' -f1)  $second"
  if command -v diffoscope >/dev/null 2>&1; then
    diffoscope --text - "$first" "$second" | head -60 || true
  else
    cmp "$first" "$second" | head -5 || true
  fi
  exit 1
}

compare "$first_deb" "$(ls "$again"/build/packages/dadi_*_amd64.deb)"

if [ -n "$first_zip" ]; then
  compare "$first_exe" "$again/build-windows/dadi.exe"
  compare "$first_zip" "$(ls "$again"/build-windows/packages/dadi-*-win64.zip)"
else
  echo "Windows zip not checked: no cross compiler (make package made none)"
fi
