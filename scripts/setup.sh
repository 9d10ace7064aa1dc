#!/usr/bin/env bash
# Installs every Debian package the project needs that is missing.
# apt-get update runs only when something has to be installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git python3
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-tidy clang-format
  libsdl2-dev libopenal-dev libstb-dev libgl1-mesa-dri libgles-dev libegl-dev
  xvfb xauth fonts-dejavu-core fonts-comfortaa fonts-materialdesignicons-webfont
  emscripten nodejs npm chromium
  rapidjson-dev brotli libcurl4-openssl-dev zopfli
  libcpp-httplib-dev libsqlite3-dev libpq-dev postgresql-15 redis-server libhiredis-dev libsodium-dev
)

# A package whose command is already there counts as installed: a Node.js from another
# Debian source brings its own npm (and conflicts with Debian's).
provided_by_command() {
  case "$1" in
    npm) command -v npm >/dev/null 2>&1 ;;
    nodejs) command -v node >/dev/null 2>&1 ;;
    *) return 1 ;;
  esac
}

missing=()
for p in "${packages[@]}"; do
  if provided_by_command "$p"; then continue; fi
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
