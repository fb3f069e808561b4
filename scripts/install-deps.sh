#!/usr/bin/env bash
# Installs every Debian package the build, the app and the tests need.
# Idempotent: installs only what is missing. Works as root or through sudo.
# Also adds a source entry for the Debian archive the machine already uses, so
# scripts/web-deps.sh can fetch the libraries' sources for the browser build.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libpugixml-dev nlohmann-json3-dev libcli11-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils imagemagick xdg-utils
  desktop-file-utils appstream openbox x11-utils
  python3
  emscripten tcl dpkg-dev
  chromium chromium-driver python3-selenium
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

# The archive address of the machine's own bookworm entry (deb822 or one-line form).
debian_mirror() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN{RS=""} /Types:[^\n]*deb/ && /Suites:[^\n]*bookworm([ \n]|$)/ {
           if (match($0, /URIs:[ \t]*[^ \t\n]+/)) { u=substr($0,RSTART,RLENGTH); sub(/URIs:[ \t]*/,"",u); print u; exit } }' "$f"
  done
  awk '$1=="deb" && $0 ~ / bookworm / { for (i=2;i<=NF;i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' \
    /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null
}
src_list=/etc/apt/sources.list.d/ovelta-deb-src.list
added_src=0
if [ ! -f "$src_list" ]; then
  mirror=$(debian_mirror | head -n1 || true)
  [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
  echo "install-deps: adding a source entry for $mirror"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" |
    "${sudo_cmd[@]}" tee "$src_list" >/dev/null
  added_src=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  [ "$added_src" -eq 0 ] || "${sudo_cmd[@]}" apt-get update -qq
  echo "install-deps: everything is installed"
  exit 0
fi
echo "install-deps: installing ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
