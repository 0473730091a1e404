#!/bin/sh
# Puts utf8proc's source, the version the machine's own library is, in $1:
# the page and the Windows build compile it, as no binary package serves
# WebAssembly or MinGW.
# It comes from Debian's source packages, through the machine's own
# archives (their deb entries, read as deb-src) and apt's signature and
# checksum checks; the machine's apt set-up is left as it was.
set -eu
dest=$1
[ -f "$dest/utf8proc.c" ] && exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/sources" "$work/lists/partial"
for list in /etc/apt/sources.list.d/*.sources; do
  [ -f "$list" ] || continue
  sed 's/^Types:.*/Types: deb-src/' "$list" > "$work/sources/$(basename "$list")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > "$work/sources/machine.list"
fi
apt_options="-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts=$work/sources
  -o Dir::State::Lists=$work/lists -o Debug::NoLocking=1 -o APT::Sandbox::User=root"
# shellcheck disable=SC2086
apt-get $apt_options -qq update
version=$(dpkg-query -W -f '${source:Version}' libutf8proc-dev 2>/dev/null || true)
cd "$work"
# shellcheck disable=SC2086
apt-get $apt_options -qq source --download-only "utf8proc${version:+=$version}"
mkdir -p "$dest"
tar -xzf "$work"/utf8proc_*.orig.tar.gz -C "$dest" --strip-components=1
