#!/usr/bin/env bash
# Lists the longest functions of the engine (core, platform, render, world, game, script):
# a function runs from the line of its opening brace, which this code base puts alone at
# the start of a line, to its closing brace at the start of a line, both counted.
#
#   scripts/function_lengths.sh [--top N] [--max LINES] [folder...]
#
# --top N       print the N longest (default 10)
# --max LINES   exit 1 when any function is longer than LINES
# folder...     where to look (default: the engine's six folders beside this script)
set -euo pipefail
cd "$(dirname "$0")/.."

top=10
max=0
folders=()
while [ $# -gt 0 ]; do
    case "$1" in
    --top) top=$2; shift 2 ;;
    --max) max=$2; shift 2 ;;
    -*) echo "usage: $0 [--top N] [--max LINES] [folder...]" >&2; exit 2 ;;
    *) folders+=("$1"); shift ;;
    esac
done
[ ${#folders[@]} -gt 0 ] || folders=(core platform render world game script)

# The name shown is the signature's first line: the last line before the brace that
# starts with a letter at the start of the line (continuation lines are indented).
list=$(find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -print | sort | xargs awk '
    FNR == 1 { inside = 0; sig = "" }
    /^\{[ \t]*$/ { inside = 1; start = FNR; name = sig }
    inside && /^\}/ {
        inside = 0
        printf "%d %s:%d %s\n", FNR - start + 1, FILENAME, start, name
    }
    !inside && /^[A-Za-z_]/ { sig = $0 }
' | sort -k1,1nr -k2,2)

printf '%s\n' "$list" | awk -v top="$top" 'NR <= top'
if [ "$max" -gt 0 ]; then
    over=$(printf '%s\n' "$list" | awk -v max="$max" '$1 > max' | wc -l)
    if [ "$over" -gt 0 ]; then
        echo "function_lengths: $over function(s) longer than $max lines" >&2
        exit 1
    fi
fi
