#!/bin/sh
# Renders the die's bitmaps from dadi.svg: the 48-pixel PNG for the desktop
# and the Windows icon. They are kept in the tree, so building needs neither
# tool; run this after changing the drawing (needs librsvg2-bin, icoutils).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 24 32 48 64 256; do
  rsvg-convert -w "$size" -h "$size" "$here/dadi.svg" -o "$work/dadi-$size.png"
done
cp "$work/dadi-48.png" "$here/dadi-48.png"
icotool -c -o "$here/dadi.ico" "$work"/dadi-16.png "$work"/dadi-24.png "$work"/dadi-32.png \
  "$work"/dadi-48.png "$work"/dadi-64.png -r "$work"/dadi-256.png
