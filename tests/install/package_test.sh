#!/bin/sh
# Checks the Debian package with Debian's own checker (lintian: no error, no
# warning), its launcher with desktop-file-validate and its AppStream listing
# with appstreamcli (pedantic), then its metadata
# and files; as root with apt, installs it, plays the installed game through
# "E" and removes it again.
#   usage: package_test.sh PACKAGE.deb
set -eu
deb=$1
fail() { echo "FAILED: $*"; exit 1; }

for tool in lintian desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed"
done
# lintian warns when run as root, on standard error: only its findings count.
findings=$(lintian --fail-on error,warning "$deb" 2>/dev/null) || fail "lintian: $findings"
echo "lintian: no error, no warning"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/dadi.desktop" || fail "desktop-file-validate"
metainfo="$unpacked/usr/share/metainfo/invalid.dadi.dadi.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" >/dev/null ||
  fail "appstreamcli: $(appstreamcli validate --pedantic --no-net "$metainfo")"
grep -q '<launchable type="desktop-id">dadi.desktop</launchable>' "$metainfo" ||
  fail "the listing does not name the launcher"
grep -q '<content_attribute id="money-gambling">mild</content_attribute>' "$metainfo" ||
  fail "the listing does not say the game bets credit"
file "$unpacked/usr/games/dadi" | grep -q ', stripped' || fail "the game is not stripped"
file "$unpacked/usr/share/icons/hicolor/48x48/apps/dadi.png" | grep -q 'PNG image data, 48 x 48' ||
  fail "no 48x48 icon"
echo "launcher and AppStream listing valid, game stripped, icons in place"

info=$(dpkg-deb --info "$deb")
for field in "Package: dadi" "Section: games" "Architecture: amd64" "Priority: optional"; do
  echo "$info" | grep -q "^ $field\$" || fail "control field '$field'"
done
echo "$info" | grep -q "^ Version: [0-9]" || fail "no version"
echo "$info" | grep -q "^ Description: .*dice-betting game" || fail "no description"

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
expected="./usr/games/dadi
./usr/share/applications/dadi.desktop
./usr/share/doc/dadi/changelog.gz
./usr/share/doc/dadi/copyright
./usr/share/icons/hicolor/48x48/apps/dadi.png
./usr/share/icons/hicolor/scalable/apps/dadi.svg
./usr/share/lintian/overrides/dadi
./usr/share/man/man6/dadi.6.gz
./usr/share/metainfo/invalid.dadi.dadi.metainfo.xml"
[ "$(echo "$contents" | grep -v '/$' | sort)" = "$expected" ] || fail "files: $contents"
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
