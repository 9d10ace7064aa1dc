#!/usr/bin/env bash
# Holds every project #include to the library graph the build declares. The graph file (written by
# CMake, one line per library: NAME dirs D... public L... private L...) says which folders make each
# library and which libraries it links. A .cpp may include its own library, its direct
# dependencies and what they expose publicly; a header only its own library and what its public
# dependencies expose. An include of project code outside every library fails too, and so does a
# circle of libraries (CMake links one between static libraries without a word).
# Usage: check-layers.sh GRAPH_FILE [SOURCE_ROOT]
set -euo pipefail
graph=$1
root=${2:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
dirs=$(awk '{ for (i = 3; i <= NF && $i != "public"; i++) print $i }' "$graph")
# shellcheck disable=SC2086
find $dirs -type f \( -name '*.cpp' -o -name '*.h' \) | sort -u |
  awk -v graph="$graph" -v tops="$(find . -mindepth 1 -maxdepth 1 -type d -printf '%f ')" '
  BEGIN {
    while ((getline line < graph) > 0) {
      n = split(line, w, " ")
      lib = w[1]; mode = ""
      libs[lib] = 1
      for (i = 2; i <= n; i++) {
        if (w[i] == "dirs" || w[i] == "public" || w[i] == "private") { mode = w[i]; continue }
        if (mode == "dirs") { dirlib[w[i]] = lib }
        else if (mode == "public") { pub[lib] = pub[lib] " " w[i] }
        else { priv[lib] = priv[lib] " " w[i] }
      }
    }
    split(tops, t, " ")
    for (i in t) top[t[i]] = 1
    for (l in libs) if (!circled && circle(l, "")) circled = 1
  }
  # The library a path belongs to: the one holding its longest folder prefix.
  function owner(path,   p, best) {
    best = ""
    for (p = path; p ~ /\//; ) {
      sub(/\/[^\/]*$/, "", p)
      if (p in dirlib) { best = dirlib[p]; break }
    }
    return best
  }
  # Adds lib and everything it exposes through public edges to set `seen`.
  function expose(lib, seen,   k, m, list) {
    if (!(lib in libs) || (lib in seen)) return
    seen[lib] = 1
    m = split(pub[lib], list, " ")
    for (k = 1; k <= m; k++) expose(list[k], seen)
  }
  # Follows every edge from lib; reports the first edge that closes a circle.
  function circle(lib, path,   k, m, list) {
    if (state[lib] == 2) return 0
    if (state[lib] == 1) {
      printf "layers: the libraries form a circle:%s %s\n", substr(path, index(path " ", " " lib " ")), lib
      return 1
    }
    state[lib] = 1
    m = split(pub[lib] " " priv[lib], list, " ")
    for (k = 1; k <= m; k++)
      if ((list[k] in libs) && circle(list[k], path " " lib " ->")) return 1
    state[lib] = 2
    return 0
  }
  function allowed(lib, header, target,   seen, k, m, list, deps) {
    split("", seen)
    seen[lib] = 1
    deps = pub[lib] (header ? "" : priv[lib])
    m = split(deps, list, " ")
    for (k = 1; k <= m; k++) expose(list[k], seen)
    return target in seen
  }
  {
    file = $0; lib = owner(file); header = file ~ /\.h$/
    lineNo = 0
    while ((getline text < file) > 0) {
      lineNo++
      if (text !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
      inc = text
      sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
      first = inc; sub(/\/.*$/, "", first)
      if (inc !~ /\// || !(first in top)) continue
      target = owner(inc)
      if (target == "") {
        printf "%s:%d: includes %s, which is in no library\n", file, lineNo, inc
        bad++
      } else if (!allowed(lib, header, target)) {
        printf "%s:%d: %s (%s) may not include %s (%s)\n", file, lineNo, lib, header ? "header" : "source", inc, target
        bad++
      }
    }
    close(file)
  }
  END {
    if (circled && !bad) exit 1
    if (bad) { printf "layers: %d includes cross the library graph (CMakeLists.txt, cmake/sources.cmake)\n", bad; exit 1 }
  }'
