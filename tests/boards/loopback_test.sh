#!/usr/bin/env bash
# The headless runner against a real talverin-server on loopback: a session recorded from its
# ticket is verified by the server's replay, the next one starts from the store the server kept,
# a session from an edited store is refused in plain words and the one after it starts again from
# the server's store, and a run played while the server is down waits in the data folder and goes,
# verified, with the next session.
# Usage: loopback_test.sh TALVERIN_SERVER TALVERIN_HEADLESS
set -euo pipefail
server=$1 headless=$2
work=$(mktemp -d /tmp/talverin-boards-XXXXXX)
pid=
stop() { if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=; fi; }
trap 'stop; rm -rf "$work"' EXIT
start() {
  # Made here, so the wait below never reads it before the server's shell has opened it.
  : >"$work/listen.txt"
  "$server" --data-dir "$work/server" --host 127.0.0.1 --port "${1:-0}" --quiet >"$work/listen.txt" 2>"$work/server.err" &
  pid=$!
  for _ in $(seq 200); do
    port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/listen.txt")
    [[ -n $port ]] && return
    sleep 0.05
  done
  echo "the server did not listen: $(cat "$work/server.err")" >&2
  exit 1
}
# Under 5 s of play, so the server's pace check lets a run sent at once through.
printf '100 click PlayButton\n' >"$work/play.script"
for f in $(seq 140 9 280); do printf '%d tap 540 700\n' "$f" >>"$work/play.script"; done
session() {
  "$headless" --data-dir "$work/player" --frames 290 --script "$work/play.script" \
    --boards-url "http://127.0.0.1:$port" --quiet --dump "$work/dump.json"
}
verdict() {
  python3 -c 'import json,sys; b=json.load(open(sys.argv[1]))["boards"]; v=b["verdicts"]
print(" ".join(("verified" if x["verified"] else "refused:" + x["refusal"]) for x in v), "waiting", b["waiting"])' "$work/dump.json"
}
expect() {
  local got
  got=$(verdict)
  if [[ $got != "$1" ]]; then
    echo "$2: expected \"$1\", got \"$got\"" >&2
    cat "$work/dump.json" | python3 -c 'import json,sys; print(json.load(sys.stdin)["boards"])' >&2
    exit 1
  fi
}

start
session
expect "verified waiting 0" "a first session"
session
expect "verified waiting 0" "a session from the store the server kept"
# The run's waiting file names the journal; the player's token file is theirs alone.
[[ $(stat -c %a "$work/player/boards/player") == 600 ]] || { echo "the token file is not 0600" >&2; exit 1; }

# A store edited by hand, well formed (with its checksum), that the server never saw.
python3 -c 'import sys,zlib; b=b"talverin-prefs 1\ni currentMoney 999999\n"
sys.stdout.buffer.write(b + b"checksum %08x\n" % zlib.crc32(b))' >"$work/player/prefs.dat"
session
expect "refused:unknown_start waiting 0" "a session from an edited store"
words=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["boards"]["verdicts"][0]["words"])' "$work/dump.json")
[[ -n $words ]] || { echo "a refusal without words" >&2; exit 1; }
session
expect "verified waiting 0" "the session after a refusal, from the server's store"
grep -q '^i currentMoney 999999$' "$work/player/boards/store-set-aside" ||
  { echo "the edited store was not kept aside" >&2; exit 1; }

# The player goes to another device: the code the account card shows here is typed there on the
# game's keyboard, and the other device's next session goes on from this one's verified store.
account='SettingsUI/BoardsRow/Account' card='Canvas/LeaderboardScreen/Account/Card/Panel'
printf '100 click SettingsButton\n110 click %s\n112 click %s/ShowCode\n' "$account" "$card" >"$work/show.script"
"$headless" --data-dir "$work/player" --frames 150 --script "$work/show.script" \
  --boards-url "http://127.0.0.1:$port" --quiet --dump "$work/dump.json"
code=$(python3 -c 'import json,sys; print(next(t["text"] for t in json.load(open(sys.argv[1]))["state"]["texts"]
  if t["path"].endswith("Account/Card/Panel/Code")))' "$work/dump.json")
[[ $code =~ ^[A-Z2-9]{4}-[A-Z2-9]{4}-[A-Z2-9]{4}$ ]] || { echo "no code shown: \"$code\"" >&2; exit 1; }
python3 - "$code" "$account" "$card" >"$work/claim.script" <<'PY'
import sys
code, account, card = sys.argv[1:]
names = {"-": "Dash"}
print("100 click SettingsButton\n110 click %s\n112 click %s/UseCode" % (account, card))
for i, c in enumerate(code):
    print("%d click Key%s" % (114 + i, names.get(c, c)))
print("130 click SaveButton")
PY
"$headless" --data-dir "$work/other" --frames 150 --script "$work/claim.script" \
  --boards-url "http://127.0.0.1:$port" --quiet --dump "$work/dump.json"
expect " waiting 0" "the session the code was typed in (begun as the other device's own player: not sent)"
words=$(python3 -c 'import json,sys; print("|".join(t["text"] for t in json.load(open(sys.argv[1]))["state"]["texts"]))' \
  "$work/dump.json")
[[ $words == *"Welcome back"* ]] || { echo "the other device did not say it took the player over" >&2; exit 1; }
id() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["playerId"])' "$1/boards/player"; }
[[ $(id "$work/other") == $(id "$work/player") ]] || { echo "the other device is not the same player" >&2; exit 1; }
"$headless" --data-dir "$work/other" --frames 290 --script "$work/play.script" \
  --boards-url "http://127.0.0.1:$port" --quiet --dump "$work/dump.json"
expect "verified waiting 0" "the other device's session, from the store the player had here"

# A fresh player: one session while the server is down (on the spare ticket), then one with it up.
rm -rf "$work/player"
session
expect "verified waiting 0" "a fresh player's first session"
down=$port
stop
session
expect " waiting 1" "a session while the server is down"
start "$down"
session
expect "verified verified waiting 0" "the waiting run first, then this one"
echo "boards loopback: ok"
