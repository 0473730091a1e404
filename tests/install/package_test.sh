#!/bin/sh
# Checks the Debian package's metadata and files; as root with apt, installs
# it, plays the installed game through "E" and removes it again.
#   usage: package_test.sh PACKAGE.deb
set -eu
deb=$1
fail() { echo "FAILED: $*"; exit 1; }

info=$(dpkg-deb --info "$deb")
for field in "Package: dadi" "Section: games" "Architecture: amd64" "Priority: optional"; do
  echo "$info" | grep -q "^ $field\$" || fail "control field '$field'"
done
echo "$info" | grep -q "^ Version: [0-9]" || fail "no version"
echo "$info" | grep -q "^ Description: .*dice-betting game" || fail "no description"

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for file in ./usr/games/dadi ./usr/share/man/man6/dadi.6.gz; do
  echo "$contents" | grep -qx "$file" || fail "missing $file"
done
[ "$(echo "$contents" | grep -vc '/$')" -eq 2 ] || fail "unexpected files: $contents"
echo "metadata and files as expected"

if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null 2>&1; then
  echo "not root: the package is not installed"
  exit 0
fi
DEBIAN_FRONTEND=noninteractive apt-get install -y "$(realpath "$deb")" >/dev/null
status=0
printf 'e\n' | setsid /usr/games/dadi >/dev/null || status=$?
DEBIAN_FRONTEND=noninteractive apt-get remove -y dadi >/dev/null
[ "$status" -eq 0 ] || fail "the installed game ended with status $status"
[ ! -e /usr/games/dadi ] || fail "removing the package left /usr/games/dadi"
echo "installed with apt-get, played through E with status 0, removed cleanly"
