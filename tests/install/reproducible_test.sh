#!/bin/sh
# Builds the packages a second time from the same sources (make package), in
# another folder, later, with another umask, time zone and locale, and checks
# that they come out byte for byte as the first build made them: the .deb,
# and with the cross compiler dadi.exe and the Windows zip. SOURCE_DATE_EPOCH
# (the last commit's time, set by the Makefile) is the only time either
# build uses.
# When the working tree is the commit as it is, the second build starts from
# the commit's source archive (git archive), which must find that time by
# itself; otherwise from a copy of the working tree. Run as root (as CI
# does), the second build is made by another user.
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
cd "$source_dir"
if [ -z "$(git status --porcelain)" ]; then
  echo "second build: from git archive of $(git rev-parse --short HEAD)"
  git archive --format=tar HEAD | tar xf - -C "$again"
  # The archive's own time, not the one make found here.
  unset SOURCE_DATE_EPOCH
else
  echo "second build: from a copy of the working tree (it has changes)"
  git ls-files -z --cached --others --exclude-standard | xargs -0 tar cf - | tar xf - -C "$again"
fi

# Another umask, time zone and locale than any build machine would share.
umask 0077
export TZ=Pacific/Kiritimati LC_ALL=C LANG=C
builder=""
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody: "$again"
  builder="runuser -u nobody --"
  echo "second build: by nobody"
fi
cd "$again"
# shellcheck disable=SC2086
# The packages alone: the tests are no part of them.
HOME=$again $builder make --no-print-directory package CONFIGURE_ARGS=-DDADI_BUILD_TESTS=OFF \
  >"$again/build.log" 2>&1 ||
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
