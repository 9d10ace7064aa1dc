#!/usr/bin/env bash
# A desktop session against a real talverin-server on loopback: the window (under xvfb) plays a
# scripted run to its game over at the fixed step a recorded session uses, the run goes to the
# server when the session ends at the reload after it, and the server replays it. Prints what the
# server answered and how long it all took. Everything runs on 127.0.0.1 in a temporary folder;
# the server is stopped by its PID.
#   scripts/desktop-boards-run.sh [BUILD_DIR]     (default build/release)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
server="$build/talverin-server" game="$build/talverin"
for b in "$server" "$game"; do [[ -x $b ]] || { echo "$b is not built (cmake --build --preset release)" >&2; exit 1; }; done
work=$(mktemp -d /tmp/talverin-desktop-boards-XXXXXX)
pid=
trap '[[ -n $pid ]] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }; rm -rf "$work"' EXIT
"$server" --data-dir "$work/server" --host 127.0.0.1 --port 0 >"$work/listen.txt" 2>"$work/requests.txt" &
pid=$!
port=
for _ in $(seq 200); do
  port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/listen.txt")
  [[ -n $port ]] && break
  sleep 0.05
done
[[ -n $port ]] || { echo "the server did not listen: $(cat "$work/requests.txt")" >&2; exit 1; }

# Accept the first launch's consent, play, grab as fast as the hand goes, refuse the revive, take
# the payout: a run ends at a game over by about frame 1500 on every seed tried.
{
  echo "80 click ConsentScreen/Panel/AcceptButton"
  echo "100 click PlayButton"
  for f in $(seq 200 3 1800); do
    echo "$f tap 270 500"
    if ((f % 30 == 2)); then printf '%d click %s\n' "$f" ContinueButton "$f" NoThanksButton "$f" CollectButton; fi
  done
} >"$work/play.script"
start=$(date +%s.%N)
SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 640x1024x24" /usr/bin/time -f "%e s wall, %U s user, %S s sys" \
  "$game" --boards-url "http://127.0.0.1:$port" --data-dir "$work/player" --script "$work/play.script" \
  --frames 2000 2>"$work/game.err" || { cat "$work/game.err" >&2; exit 1; }
end=$(date +%s.%N)
echo "desktop: $(tail -n 1 "$work/game.err")"
echo "server: $(grep -c '^PUT /v1/runs/.*/journal 200$' "$work/requests.txt") runs verified, $(grep -c '^PUT /v1/runs/.*/journal 422$' "$work/requests.txt") refused"
# What the server counted, read with the player's own token (never printed).
python3 - "$work/player/boards/player" "$port" <<'PY'
import json, sys, urllib.request
player = json.load(open(sys.argv[1]))
base = "http://127.0.0.1:" + sys.argv[2]
def call(method, path, body=None):
    req = urllib.request.Request(base + path, method=method, data=body and json.dumps(body).encode(),
                                 headers={"Authorization": "Bearer " + player["token"], "Content-Type": "application/json"})
    return json.load(urllib.request.urlopen(req))
me = call("PATCH", "/v1/players/me", {"public": True})
print("player:", me["pseudonym"], "- store kept:", "yes" if me["store"] else "no")
for board in ("score", "round"):
    around = call("GET", "/v1/boards/%s/around?span=all&n=1" % board)
    print("%s board:" % board, around["me"])
PY
grep -q '^PUT /v1/runs/.*/journal 200$' "$work/requests.txt"
