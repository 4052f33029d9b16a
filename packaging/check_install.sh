#!/usr/bin/env bash
# Installs the build into a scratch prefix and builds the .deb, then checks that the program,
# desktop entry, icon, AppStream metadata and manual page land in their standard places, that
# the package depends on the Qt 6 runtime and the Japanese font and recommends Qt's Wayland
# platform, and that lintian finds no error in it and no missing hardening (fortified C library
# calls, relocations read-only and bound at start-up, position-independent code).
# Usage: check_install.sh <build-dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/usr" >/dev/null
for path in bin/aircoil share/applications/org.aircoil.aircoil.desktop \
            share/icons/hicolor/scalable/apps/org.aircoil.aircoil.svg \
            share/metainfo/org.aircoil.aircoil.metainfo.xml share/man/man1/aircoil.1.gz \
            share/man/ja/man1/aircoil.1.gz \
            share/doc/aircoil/changelog.gz share/doc/aircoil/copyright; do
  [ -e "$work/usr/$path" ] || fail "not installed: $path"
done
grep -q '^Exec=aircoil$' "$work/usr/share/applications/org.aircoil.aircoil.desktop" || fail "Exec"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb) || fail "no .deb built"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins fonts-ipafont-gothic; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ "$recommends" == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland: $recommends"
contents=$(dpkg-deb -c "$deb")
grep -q './usr/bin/aircoil$' <<<"$contents" || fail "the .deb lacks usr/bin/aircoil"
grep -q 'share/applications/org.aircoil.aircoil.desktop$' <<<"$contents" || fail "the .deb lacks the desktop entry"
grep -q 'share/man/man1/aircoil.1.gz$' <<<"$contents" || fail "the .deb lacks the manual page"
# Info tags shown as well (-I): lintian reports missing hardening only as infos.
status=0
report=$(lintian -I --fail-on error "$deb" 2>&1) || status=$?
grep -v 'root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"
# AIRCOIL_UNHARDENED_BUILD=1: a sanitizer or fuzzing build, made without the hardening flags.
if [ -z "${AIRCOIL_UNHARDENED_BUILD:-}" ] && hardening=$(grep -o 'hardening-no-[a-z-]*' <<<"$report"); then
  fail "the program lacks hardening: $(sort -u <<<"$hardening" | tr '\n' ' ')"
fi
echo "installed and packaged: $(basename "$deb"), no lintian error"\
  "${AIRCOIL_UNHARDENED_BUILD:+(hardening not checked in this build)}"
