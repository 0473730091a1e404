#!/bin/sh
# The game's figures, measured from the outside with public tools; see
# docs/performance.md for what each one means and its target.
#   usage: run_bench.sh BUILD_DIR PORTABLE_BUILD_DIR
set -eu
build=$1
portable_game="$2/dadi"  # the game built from POSIX calls alone
here=$(cd "$(dirname "$0")" && pwd)
game="$build/dadi"
work="$build/bench"
mkdir -p "$work"
for tool in strace /usr/bin/time setsid; do
  command -v "$tool" >/dev/null 2>&1 || { echo "bench needs $tool"; exit 1; }
done
cc -O2 -o "$work/minimal_menu" "$here/minimal_menu.c"
c++ -O2 -o "$work/minimal_menu_iostream" "$here/minimal_menu_iostream.cpp"

# A whole match against the computer, one set, from a file, with no terminal.
printf 'p\nAnna\n10\n2\ne\n' >"$work/match_input"

echo "machine: $(uname -srm); $(nproc) cores; $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo

# Memory and processes over the same whole match, side by side: both sleep
# through their waits. Done before the timings, which they would disturb.
( setsid /usr/bin/time -v "$game" <"$work/match_input" >/dev/null 2>"$work/time_game" ) &
memory_run=$!
( setsid strace -f -qq -e trace=execve,execveat,fork,vfork,clone,clone3 -o "$work/strace_log" \
    "$game" <"$work/match_input" >/dev/null ) &
strace_run=$!
wait "$memory_run" "$strace_run"

echo "| figure | measured |"
echo "|---|---|"
"$build/tests/dadi_terminal_bench" "$work/minimal_menu" "$portable_game"

/usr/bin/time -v "$work/minimal_menu_iostream" >/dev/null 2>"$work/time_minimal"
peak() { sed -n 's/.*Maximum resident set size (kbytes): //p' "$1"; }
game_kib=$(peak "$work/time_game")
minimal_kib=$(peak "$work/time_minimal")
echo "| peak memory over a whole match (/usr/bin/time -v) | $game_kib KiB; minimal iostream program $minimal_kib KiB: $(awk "BEGIN{printf \"%.2f\", $game_kib/$minimal_kib}") times |"

children=$(grep -cE 'fork|clone|execve' "$work/strace_log" || true)
echo "| processes started over a whole match (strace -f) | $((children - 1)) (the log holds the game's own exec only: $children line) |"

# Start-up of the game as the package ships it (stripped), beside the same
# game with the C library linked dynamically (the C++ runtime and terminfo
# still static): the figure that decided the static link.
dynamic="$work/dynamic-libc"
cmake -S "$here/../.." -B "$dynamic" -DCMAKE_BUILD_TYPE=Release -DDADI_BUILD_TESTS=OFF \
  -DDADI_STATIC=OFF -DDADI_TERMINFO_LIBRARY="$(sed -n 's/^DADI_TERMINFO_LIBRARY:FILEPATH=//p' "$build/CMakeCache.txt")" \
  "-DCMAKE_EXE_LINKER_FLAGS=-static-libstdc++ -static-libgcc" >/dev/null
cmake --build "$dynamic" --target dadi >/dev/null
strip -o "$work/dadi" "$game"
strip -o "$work/dadi-dynamic-libc" "$dynamic/dadi"
"$build/tests/dadi_startup_bench" 2000 "$work/minimal_menu" "$work/dadi" "$work/dadi-dynamic-libc" \
  >"$work/startup"
# Lines: program, median in ms, ratio to the minimal C program.
set -- $(awk '{ printf "%s %s ", $2, $3 }' "$work/startup")
echo "| start-up to the menu written, output not a terminal (startup_bench, in turns, median of 2000) | $3 ms; minimal C program $1 ms: $4 times |"
echo "| the same, the C library linked dynamically | $5 ms: $6 times |"
