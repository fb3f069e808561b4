#!/usr/bin/env bash
# Installs every Debian package the build, the app and the tests need.
# Idempotent: installs only what is missing. Works as root or through sudo.
#   scripts/install-deps.sh            the packages
#   scripts/install-deps.sh --sources  also a source entry (deb-src) for the
#                                      archive the machine already uses, so
#                                      scripts/web-deps.sh can fetch the browser
#                                      build's libraries from Debian's sources
set -euo pipefail

with_sources=0
case "${1:-}" in
  "") ;;
  --sources) with_sources=1 ;;
  *) echo "usage: scripts/install-deps.sh [--sources]" >&2; exit 2 ;;
esac

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libpugixml-dev nlohmann-json3-dev libcli11-dev libsqlite3-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils imagemagick xdg-utils
  desktop-file-utils appstream openbox lintian libx11-dev
  python3
  emscripten tcl dpkg-dev python3-fonttools python3-brotli
  chromium chromium-driver python3-selenium
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

apt_sources=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")

# Prints "URI KEYRING" (KEYRING may be empty) of the first binary entry for
# $codename in the machine's apt sources, in the deb822 or the one-line form.
archive_entry() {
  local f
  for f in "${apt_sources[@]}"; do
    [ -f "$f" ] || continue
    case "$f" in
      *.sources)
        awk -v suite="$codename" 'BEGIN { RS = "" }
          $0 ~ "(^|\n)Types:[^\n]*[ \t]deb([ \t\n]|$)" && $0 ~ "(^|\n)Suites:[^\n]*[ \t]" suite "([ \t\n]|$)" {
            uri = ""; key = ""
            n = split($0, lines, "\n")
            for (i = 1; i <= n; i++) {
              if (lines[i] ~ /^URIs:/)      { split(lines[i], w, /[ \t]+/); uri = w[2] }
              if (lines[i] ~ /^Signed-By:[ \t]*\//) { split(lines[i], w, /[ \t]+/); key = w[2] }
            }
            if (uri != "") { print uri, key; exit }
          }' "$f" ;;
      *)
        awk -v suite="$codename" '$1 == "deb" {
            key = ""; uri = ""; s = 0
            for (i = 2; i <= NF; i++) {
              t = $i; sub(/^\[/, "", t); sub(/\]$/, "", t)
              if (t ~ /^signed-by=/) key = substr(t, 11)
              else if (uri == "" && $i ~ /^[a-z+]+:\/\//) { uri = $i; s = i + 1 }
            }
            if (uri != "" && $s == suite) { print uri, key; exit }
          }' "$f" ;;
    esac
  done
}

# True when some entry already offers sources for $codename.
has_source_entry() {
  local f
  for f in "${apt_sources[@]}"; do
    [ -f "$f" ] || continue
    case "$f" in
      *.sources)
        awk -v suite="$codename" 'BEGIN { RS = ""; found = 1 }
          $0 ~ "(^|\n)Types:[^\n]*[ \t]deb-src([ \t\n]|$)" && $0 ~ "(^|\n)Suites:[^\n]*[ \t]" suite "([ \t\n]|$)" { found = 0; exit }
          END { exit found }' "$f" && return 0 ;;
      *)
        awk -v suite="$codename" 'BEGIN { found = 1 }
          $1 == "deb-src" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z+]+:\/\//) { if ($(i + 1) == suite) { found = 0; exit } break } }
          END { exit found }' "$f" && return 0 ;;
    esac
  done
  return 1
}

added_src=0
if [ "$with_sources" -eq 1 ] && ! has_source_entry; then
  read -r uri keyring < <(archive_entry; echo) || true
  if [ -z "${uri:-}" ]; then
    echo "install-deps: no 'deb' entry for '${codename:-?}' in /etc/apt/sources.list or /etc/apt/sources.list.d/," >&2
    echo "install-deps: so there is nowhere to fetch the browser build's library sources from;" >&2
    echo "install-deps: add the archive's 'deb' entry (or a 'deb-src' entry) and run again" >&2
    exit 1
  fi
  entry="deb-src ${keyring:+[signed-by=$keyring] }$uri $codename main"
  echo "install-deps: adding the source entry: $entry"
  echo "$entry" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/ovelta-deb-src.list >/dev/null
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
