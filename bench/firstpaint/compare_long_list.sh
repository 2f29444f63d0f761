#!/bin/sh
# The program on a long list against the floor, interleaved in one run so that both see the same machine:
#   compare_long_list.sh BUILD [ROUNDS] [PAIRS] [BUILD_BEFORE]
# BUILD (and BUILD_BEFORE, an older build to compare with) hold lexomand_editoropen and floor_loader from
# a Release build with -DLEXOMAND_BENCH=ON. The list (PAIRS pairs, 10^6 unless given; nouns with umlauts,
# Windows-1252 as most lists made on Windows) is made once in a temporary folder, with the settings and the
# memory of answers. Offscreen unless QT_QPA_PLATFORM says otherwise (xcb under Xvfb: DISPLAY set).
set -eu
build=$1
rounds=${2:-5}
pairs=${3:-1000000}
before=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/list.txt" "$pairs" <<'PY'
import sys
with open(sys.argv[1], 'wb') as out:
    out.write(b'Lexomand#\r\n')
    out.write(b''.join(('der B\u00e4r %d\r\nthe bear %d\r\n' % (i, i)).encode('cp1252')
                       for i in range(int(sys.argv[2]))))
PY
mkdir -p "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
for round in $(seq "$rounds"); do
    if [ -n "$before" ]; then
        printf 'before  '
        "$before/lexomand_editoropen" "$work/list.txt" 2>/dev/null
    fi
    "$build/lexomand_editoropen" "$work/list.txt" 2>/dev/null
    "$build/floor_loader" "$work/list.txt" 2>/dev/null
done
