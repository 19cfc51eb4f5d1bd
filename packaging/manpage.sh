#!/bin/sh
# manpage.sh PROGRAM NAME SUMMARY VERSION OUT: writes the manual page OUT
# (section 1) from PROGRAM --help, and OUT.gz beside it.
set -eu
program=$1 name=$2 summary=$3 version=$4 out=$5
here=$(dirname "$0")
"$program" --help >"$out.help"
awk -v name="$name" -v section=1 -v summary="$summary" -v version="$version" \
    -f "$here/manpage.awk" "$out.help" >"$out.tmp"
rm -f "$out.help"
mv "$out.tmp" "$out"
gzip -9nc "$out" >"$out.gz.tmp"
mv "$out.gz.tmp" "$out.gz"
