#!/bin/sh
# package_test.sh SOURCE WORK: runs scripts/package as the README prints it,
# into a fresh build tree of its own under WORK, then checks that the package holds every program, module
# and document, and that the programs start from the unpacked tree. Skips
# (77) where dpkg-deb is missing.
set -eu
source=$1 work=$2
fail() { echo "package test: $*" >&2; exit 1; }
command -v dpkg-deb >/dev/null 2>&1 || { echo "package test: no dpkg-deb"; exit 77; }

rm -rf "$work"
mkdir -p "$work"
cd "$source"
VELM_PACKAGE_DIR="$work/tree" VELM_BUILD_JOBS=8 scripts/package >"$work/package.log" 2>&1 ||
    fail "scripts/package failed: $(tail -n 20 "$work/package.log")"
set -- "$work"/tree/package/velm_*.deb
[ -f "$1" ] || fail "no package in $work/tree/package"
deb=$1

dpkg-deb --info "$deb" >"$work/info.txt" || fail "dpkg-deb cannot read $deb"
grep -q "^ Package: velm$" "$work/info.txt" || fail "the package is not named velm: $(cat "$work/info.txt")"
dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/contents.txt"
for f in usr/bin/velm usr/bin/vts usr/bin/velm-chart \
         usr/lib/velm/velm usr/lib/velm/velm-desktop.so usr/lib/velm/velm-workbooks.so \
         usr/lib/velm/velm-workbook-reader \
         usr/lib/velm/VELM.DIC usr/lib/velm/VELM.TAX usr/lib/velm/VELMmain.hlp usr/lib/velm/VELMform.hlp \
         usr/share/applications/velm.desktop usr/share/mime/packages/velm.xml \
         usr/share/man/man1/velm.1.gz usr/share/man/man1/vts.1.gz \
         usr/share/icons/hicolor/48x48/apps/velm.png; do
    grep -qx "\./$f" "$work/contents.txt" || fail "the package lacks /$f"
done

# The unpacked programs start (the launcher finds its folder from its place).
dpkg-deb -x "$deb" "$work/unpacked"
"$work/unpacked/usr/bin/velm" --version | grep -q "^VELM " || fail "the packaged velm does not start"
"$work/unpacked/usr/bin/vts" --help >/dev/null 2>&1 || fail "the packaged vts does not start"
QT_QPA_PLATFORM=offscreen "$work/unpacked/usr/bin/velm-chart" --help >/dev/null 2>&1 ||
    fail "the packaged velm-chart does not start"
echo "package test: $(basename "$deb") holds and starts every program"
