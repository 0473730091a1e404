#!/bin/sh
# Renders the die's bitmaps from dadi.svg: the 48-pixel PNG for the desktop,
# the Windows icon, and the web page's app icons (192 and 512 pixels, and
# the maskable one from dadi-maskable.svg). They are kept in the tree, so building needs neither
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
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$here/dadi.svg" -o "$here/dadi-$size.png"
done
(cd "$here" && rsvg-convert -w 512 -h 512 dadi-maskable.svg -o dadi-maskable.png)
