#!/usr/bin/env bash
# The include check on a small tree: public edges reach a library's users, private ones do not,
# a header sees only public edges, nothing includes upward, sideways or outside every library, and
# the libraries form no circle.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
mkdir -p low mid top side tests
printf 'low dirs low public  private \nmid dirs mid public low private \n' > graph
printf 'top dirs top public  private mid\nside dirs side public  private \n' >> graph
touch low/x.h side/s.h tests/helper.h
printf '#include "low/x.h"\n#include <vector>\n#include "build_settings.h"\n' > mid/a.h
printf '#include "mid/a.h"\n#include "low/x.h"\n' > top/t.cpp
printf '#include "low/x.h"\n' > top/ok.cpp

if ! out=$(bash "$check" graph "$tree" 2>&1); then
  echo "a tree that keeps to its graph failed: $out"
  exit 1
fi

printf '#include "mid/a.h"\n' > top/t.h
printf '#include "mid/a.h"\n' > low/x.cpp
printf '#include "side/s.h"\n' > mid/b.cpp
printf '#include "tests/helper.h"\n' > side/s.cpp
if out=$(bash "$check" graph "$tree" 2>&1); then
  echo "includes across the graph passed: $out"
  exit 1
fi
expected='low/x.cpp:1: low (source) may not include mid/a.h (mid)
mid/b.cpp:1: mid (source) may not include side/s.h (side)
side/s.cpp:1: includes tests/helper.h, which is in no library
top/t.h:1: top (header) may not include mid/a.h (mid)'
found=$(printf '%s\n' "$out" | grep -v '^layers:')
if [[ "$found" != "$expected" ]]; then
  printf 'expected:\n%s\nfound:\n%s\n' "$expected" "$found"
  exit 1
fi

# A circle of libraries fails even when every include keeps to the edges.
rm -f top/t.h low/x.cpp mid/b.cpp side/s.cpp
printf 'low dirs low public  private side\nmid dirs mid public low private \n' > graph
printf 'top dirs top public  private mid\nside dirs side public  private mid\n' >> graph
if out=$(bash "$check" graph "$tree" 2>&1); then
  echo "a circle of libraries passed: $out"
  exit 1
fi
case "$out" in
  *"circle:"*"->"*) ;;
  *) echo "a circle of libraries was not named: $out"; exit 1 ;;
esac
