#!/usr/bin/env bash
# The installed app as a user gets it: CPack builds the .deb from the build tree,
# it is unpacked into a scratch root, its desktop entry and metainfo validate,
# its dependencies, Homepage and long description are declared, lintian finds
# no error, the manual pages read cleanly, and the installed program (found on PATH, its
# assets found beside it) runs a student's scripted flow headless.
#   package_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libpugixml1v5 fonts-dejavu-core; do
  grep -q "$lib" <<<"$depends" || { echo "Depends lacks $lib: $depends"; exit 1; }
done

root=$work/root
dpkg-deb -x "$deb" "$root"
for f in usr/bin/ovelta usr/bin/ovelta-bank usr/share/applications/com.ovelta.Ovelta.desktop \
         usr/share/man/man1/ovelta.1.gz usr/share/man/man1/ovelta-bank.1.gz \
         usr/share/doc/ovelta/copyright usr/share/doc/ovelta/changelog.gz usr/share/doc/ovelta/ogretmen-rehberi.md \
         usr/share/metainfo/com.ovelta.Ovelta.metainfo.xml \
         usr/share/icons/hicolor/256x256/apps/com.ovelta.Ovelta.png usr/share/ovelta/scenes/GirisScene.json; do
  [ -e "$root/$f" ] || { echo "the package lacks /$f"; exit 1; }
done
[ -n "$(dpkg-deb -f "$deb" Homepage)" ] || { echo "the package names no Homepage"; exit 1; }
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3 ] || { echo "the package has no long description"; exit 1; }
grep -q "<developer" "$root/usr/share/metainfo/com.ovelta.Ovelta.metainfo.xml" || { echo "the metainfo names no developer"; exit 1; }
grep -q 'content_attribute id="money-advertising"' "$root/usr/share/metainfo/com.ovelta.Ovelta.metainfo.xml" ||
  { echo "the metainfo does not declare the ads"; exit 1; }
for page in ovelta ovelta-bank; do
  command -v man >/dev/null || break
  man -l "$root/usr/share/man/man1/$page.1.gz" >/dev/null 2>"$work/man.err" && [ ! -s "$work/man.err" ] ||
    { echo "the manual page of $page does not read cleanly:"; cat "$work/man.err"; exit 1; }
done
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" || { echo "lintian finds errors in the package"; exit 1; }
fi
desktop-file-validate "$root/usr/share/applications/com.ovelta.Ovelta.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/com.ovelta.Ovelta.metainfo.xml" >"$work/as.log" 2>&1 || {
  cat "$work/as.log"; exit 1; }

export PATH="$root/usr/bin:$PATH"
[ "$(command -v ovelta)" = "$root/usr/bin/ovelta" ]
ovelta --version
data=$work/data
ovelta --headless --data-dir "$data" --script "$src/tests/scripts/student_flow.txt" >"$work/flow.out" 2>"$work/flow.err" || {
  cat "$work/flow.out" "$work/flow.err"; exit 1; }
diff -u "$src/tests/scripts/student_flow.expected" "$work/flow.out"
echo "package install: ok"
