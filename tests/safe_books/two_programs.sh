#!/bin/sh
# Two VELM processes on one account. Usage: two_programs.sh VELM ACCOUNT_FIXTURE VTS
set -eu
velm=$1
fixture=$2
vts=$3
# Account paths are lower-cased by the program: the work folder is lower-case.
work=$(mktemp -d /tmp/velm-safe-books.XXXXXX | tr 'A-Z' 'a-z')
mkdir -p "$work"
trap 'kill -9 $first 2>/dev/null || true; rm -rf "$work"' EXIT
first=
cp -r "$fixture/yr1996" "$work/"
mkdir -p "$work/home" "$work/config"
cat >"$work/VELM.ini" <<INI
[Setup]
YearDir=$work/yr1996
Year=1996
AccName=Ann's Bakery
[Recovery]
Seconds=0
INI
export VELM_INI="$work/VELM.ini" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
export XDG_STATE_HOME="$work/state" VELM_TODAY=1997-03-15 WORK="$work"
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    for f in "$work"/*.out; do echo "== $f" >&2; cat "$f" >&2; done
    exit 1
}
# run NAME EXPECTED_EXIT: runs NAME.script, whose transcript goes to NAME.out
run() {
    status=0
    "$velm" --script "$1.script" --transcript "$1.out" 2>/dev/null || status=$?
    [ "$status" -eq "$2" ] || fail "$1 ended with $status, not $2"
}
has() { grep -qF -- "$2" "$1.out" || fail "$1.out lacks: $2"; }

lock="$work/yr1996/velm.lock"

# The first program makes the account current and keeps March open.
cat >first.script <<'S'
menu "Month|3    March"
click-cell B4
type "Flour\n"
wait-for "${WORK}/go" 60
S
"$velm" --script first.script --transcript first.out 2>/dev/null &
first=$!
i=0
while [ ! -e "$lock" ]; do
    i=$((i + 1)); [ $i -lt 500 ] || fail "the first program took no lock"
    sleep 0.02
done
grep -q "^pid=$first\$" "$lock" || fail "the lock does not name the first program: $(cat "$lock")"
grep -q '^host=' "$lock" && grep -q '^user=' "$lock" && grep -q '^time=' "$lock" ||
    fail "the lock lacks host, user or time"
# Its typed row is kept for recovery (at once, as the settings say), never
# over the sheet.
copy="$work/state/velm/recovery-$first.vts"
i=0
while [ ! -e "$copy" ] || [ ! -e "${copy%.vts}.note" ]; do
    i=$((i + 1)); [ $i -lt 500 ] || fail "no recovery copy"
    sleep 0.02
done
grep -q "^sheet=$work/yr1996/03_1996.vts\$" "${copy%.vts}.note" || fail "the note: $(cat "${copy%.vts}.note")"

# A second program is told who holds it; unanswered, the run stops (exit 4).
cat >unanswered.script <<'S'
menu "Month|3    March"
S
run unanswered 4
has unanswered "the message box \"In Use\""
has unanswered "(process $first)"

# Answered OK it opens March read-only: its save is refused, the file untouched.
before=$(cksum <"$work/yr1996/03_1996.vts")
cat >second.script <<'S'
answer OK caption "In Use"
menu "Month|3    March"
click-cell B5
type "Sugar\n"
answer OK caption "Read-Only"
key Ctrl+S
expect enabled "File|Save"
answer No caption "SS Save Warning"
close
S
run second 0
has second "is in use by"
has second "message box: \"Read-Only\""
[ "$(cksum <"$work/yr1996/03_1996.vts")" = "$before" ] || fail "the read-only save wrote March"
grep -q "^pid=$first\$" "$lock" || fail "the second program took the lock"

# Opening a statement of the account read-only leaves its file as the
# holder keeps it (read-only).
chmod a-w yr1996/yr.vts
cat >statement.script <<'S'
answer OK caption "In Use"
answer OK caption "Reminder"
menu "Tools|Yearly Statement|Open File"
expect caption "VELM  -  Yearly Statement  1996"
S
run statement 0
stat -c %a yr1996/yr.vts | grep -q '[2367]' && fail "the read-only program made yr.vts writable"

# Cancel leaves the welcome sheet.
cat >cancelled.script <<'S'
answer Cancel caption "In Use"
menu "Month|3    March"
expect caption "VELM - untitled"
S
run cancelled 0

# The first program is killed: its lock stays, stale; the next start says so
# and takes it over, and gives it up when it ends.
kill -9 "$first"
wait "$first" 2>/dev/null || true
first=
[ -e "$lock" ] || fail "the killed program's lock went away"
[ -e "$copy" ] || fail "the killed program's recovery copy went away"
# The next start offers the changes; opened, they are March again, changed,
# and a save puts them back.
cat >after.script <<'S'
answer Yes caption "Recover Changes"
answer OK caption "Lock Taken Over"
expect caption "VELM  -  March  1996"
expect cells B4 "cell B4 \"Flour\""
expect enabled "File|Save"
key Ctrl+S
expect gray "File|Save"
S
"$vts" cat yr1996/03_1996.vts | grep -q Flour && fail "the recovery copy went over the sheet"
run after 0
has after "message box: \"Recover Changes\" icon Question buttons YesNoCancel \"March 1996 has changes from "
has after "which is no longer running.  VELM takes the lock over."
[ ! -e "$lock" ] || fail "the lock outlived the program that took it over"
[ ! -e "$copy" ] || fail "the opened recovery copy is still there"
[ -z "$(ls "$work/state/velm")" ] || fail "recovery files left: $(ls "$work/state/velm")"
"$vts" cat yr1996/03_1996.vts | grep -q Flour || fail "the recovered row was not saved"

# A disk that takes no more bytes: the lock cannot be written, the user is
# told and works on; the save then fails as any save on a full disk does.
cat >full.script <<'S'
answer OK caption "Lock Not Kept"
menu "Month|3    March"
expect caption "VELM  -  March  1996"
click-cell B5
answer OK caption "Recovery"
type "Salt\n"
answer OK caption "SS Error"
key Ctrl+S
expect enabled "File|Save"
S
# The transcript goes through a pipe, which the limit leaves alone.
(ulimit -f 0; "$velm" --script full.script 2>/dev/null; echo "exit $?") | cat >full.out
has full "message box: \"Lock Not Kept\""
has full "The disk is full; the old file is kept"
has full "Unsaved changes cannot be kept for recovery after a crash"
has full "exit 0"
[ ! -e "$lock" ] || fail "a lock was written on the full disk"

# A plain sheet open in one program is changed on disk by another: the
# save asks first. Cancel keeps the other's file, No saves under another
# name, Yes overwrites.
cp yr1996/04_1996.vts plain.vts
cp yr1996/04_1996.vts plain2.vts
cat >editor.script <<'S'
click-cell B10
type "Mine\n"
wait-for "${WORK}/changed" 60
answer Cancel caption "File Changed on Disk"
key Ctrl+S
expect enabled "File|Save"
answer No caption "File Changed on Disk"
file "${WORK}/mine.vts"
key Ctrl+S
expect exists "${WORK}/mine.vts"
file "${WORK}/plain2.vts"
menu "File|Sheet|Open..."
click-cell B11
type "Again\n"
wait-for "${WORK}/changed-again" 60
answer Yes caption "File Changed on Disk"
key Ctrl+S
S
"$velm" --script editor.script --transcript editor.out "$work/plain.vts" 2>/dev/null &
first=$!
waitfor() {
    i=0
    while [ ! -e "$1" ]; do
        i=$((i + 1)); [ $i -lt 500 ] || fail "no $1"
        sleep 0.02
    done
}
waitfor plain.vts.lock
cp yr1996/05_1996.vts plain.vts
theirs=$(cksum <plain.vts)
touch changed
waitfor mine.vts
[ "$(cksum <plain.vts)" = "$theirs" ] || fail "Cancel or No wrote over the changed file"
waitfor plain2.vts.lock
cp yr1996/06_1996.vts plain2.vts
theirs=$(cksum <plain2.vts)
touch changed-again
wait "$first" || fail "the editor ended with $?"
first=
has editor "message box: \"File Changed on Disk\" icon Warning buttons YesNoCancel"
[ "$(cksum <plain2.vts)" != "$theirs" ] || fail "Yes did not overwrite"
"$vts" cat plain2.vts | grep -q Again || fail "plain2.vts lacks the edit: $("$vts" cat plain2.vts)"
"$vts" cat mine.vts | grep -q Mine || fail "mine.vts lacks the edit"

# A program that ends normally leaves no lock behind.
[ -z "$(ls "$work/yr1996" "$work" | grep -F .lock)" ] || fail "lock files left: $(ls "$work/yr1996" "$work")"
echo ok
