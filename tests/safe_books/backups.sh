#!/bin/sh
# Dated backups: kept at the first save of each day, pruned, restored; a
# backup that cannot be kept does not stop the save; statements back up the
# sheet they rewrite. Usage: backups.sh VELM VTS ACCOUNT_FIXTURE
set -eu
velm=$1
vts=$2
fixture=$3
work=$(mktemp -d /tmp/velm-backups.XXXXXX | tr 'A-Z' 'a-z')
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/config"
export VELM_INI="$work/VELM.ini" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
export XDG_STATE_HOME="$work/state" WORK="$work"
cd "$work"
fail() {
    echo "FAIL: $*" >&2
    [ ! -e last.out ] || tail -15 last.out >&2
    exit 1
}
# velm_on DAY SCRIPT [FILE]: a run on that day
velm_on() {
    day=$1
    shift
    VELM_TODAY=$day "$velm" --script "$@" --transcript last.out 2>/dev/null || fail "the run of $1 on $day failed"
}
count() { ls backups 2>/dev/null | grep -c "^book\..*\.vts\$" || true; }

cat >make.script <<'S'
menu "File|Sheet|New"
click-cell A1
type "first\n"
file "${WORK}/book.vts"
menu "File|Save As"
S
velm_on 2027-01-01 make.script
[ "$(count)" = 0 ] || fail "a new file got a backup"

# One save a day from 1 to 14 January, and a second save on the 1st.
cat >edit.script <<'S'
click-cell A1
type "${DAY_TEXT}\n"
key Ctrl+S
click-cell A2
type "again\n"
key Ctrl+S
S
for d in 01 02 03 04 05 06 07 08 09 10 11 12 13 14; do
    DAY_TEXT="day$d" velm_on 2027-01-$d edit.script "$work/book.vts"
    export DAY_TEXT
done
[ "$(count)" = 10 ] || fail "$(count) backups after 14 days, not the last 10: $(ls backups)"
ls backups | head -1 | grep -q '^book\.2027-01-05_..-..-..\.vts$' || fail "the oldest kept is $(ls backups | head -1)"
"$vts" cat "$(ls -d backups/book.2027-01-05_*)" | grep -q day04 || fail "the 5th's backup does not hold the 4th's sheet"

# Fewer kept when the settings say so: the last 3, and those of the last 2 days.
printf '[Backups]\nKeep=3\nKeepDays=2\n' >VELM.ini
DAY_TEXT=day20 velm_on 2027-01-20 edit.script "$work/book.vts"
[ "$(count)" = 3 ] || fail "$(count) backups with Keep=3: $(ls backups)"

# Restore Backup lists them newest first and opens the chosen one untitled.
cat >restore.script <<'S'
input 2 caption "Restore Backup"
menu "File|Restore Backup"
expect cells A1 "cell A1 \"day13\""
expect enabled "File|Save"
answer No caption "SS Save Warning"
close
S
velm_on 2027-01-20 restore.script "$work/book.vts"
grep -qF 'input box: "Restore Backup" "Backups of' last.out || fail "no list of backups"
grep -q 'caption: "VELM - untitled (backup of book.vts from 2027-01-14 ' last.out || fail "not opened untitled"
"$vts" cat book.vts | grep -q day20 || fail "restoring wrote over the sheet"

# A backups folder that cannot be made: the user is told, the save goes ahead.
rm -rf backups
echo "not a folder" >backups
cat >fault.script <<'S'
click-cell A1
type "day21\n"
answer OK caption "Backup Not Kept"
key Ctrl+S
expect gray "File|Save"
expect file "${WORK}/book.vts" contains "day21"
S
velm_on 2027-01-21 fault.script "$work/book.vts"
grep -q 'message box: "Backup Not Kept" icon Warning' last.out || fail "not told"
grep -qF "could be kept ($work/backups is a file, not a folder for backups)" last.out ||
    fail "the reason is not named: $(grep Backup last.out)"
"$vts" cat book.vts | grep -q day21 || fail "the save did not go ahead"
rm backups

# Statements back up the statement sheet they rewrite.
cp -r "$fixture/yr1996" .
printf '[Setup]\nYearDir=%s/yr1996\nYear=1996\nAccName=Ann\n' "$work" >VELM.ini
cat >statement.script <<'S'
menu "Tools|Yearly Statement|Generate"
expect caption "VELM  -  Yearly Statement  1996"
S
velm_on 2027-02-01 statement.script
ls yr1996/backups | grep -q '^yr\.2027-02-01_..-..-..\.vts$' || fail "no backup of yr.vts: $(ls yr1996/backups 2>&1)"
ls yr1996/backups | grep -q '^03_1996\.2027-02-01_' || fail "no backup of the March ledger"
echo ok
