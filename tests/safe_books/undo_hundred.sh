#!/bin/sh
# 100 mixed changes to a sheet, then 100 undos and 100 redos: each state
# comes back byte for byte as `vts cat` prints it. Usage: undo_hundred.sh VELM VTS
set -eu
velm=$1
vts=$2
work=$(mktemp -d /tmp/velm-undo.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/config"
export VELM_INI="$work/VELM.ini" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
export XDG_STATE_HOME="$work/state" VELM_TODAY=1997-03-15
cd "$work"
steps=100
save() { printf 'file "%s/%s.vts"\nmenu "File|Save As"\n' "$work" "$1"; }
{
    echo 'menu "File|Sheet|New"'
    for cell in A3 B3 A4 B4; do
        printf 'click-cell %s\nfocus 106\ntype "%s"\nkey Enter\n' "$cell" "base $cell"
    done
    echo 'expect gray "Edit|Undo"'
    save s0
    k=1
    while [ $k -le $steps ]; do
        case $((k % 5)) in
            1) printf 'click-cell C1\ntype "t%sx\\n"\n' $k ;;
            2) printf 'click-cell A1\nmenu "Edit|Insert|Row"\n' ;;
            3) printf 'click-cell A1\nmenu "Seek|Replace..."\nset 912 "t%sx"\nset 922 "r%sx"\n' $((k - 2)) $k
               printf 'check 928 on\ncheck 918 off\nanswer OK caption "String not Found"\nclick 1\n' ;;
            4) printf 'click-cell C2\nmenu "Edit|Copy"\nclick-cell E%s\nmenu "Edit|Paste"\n' $k ;;
            0) printf 'click-cell A1\nmenu "Edit|Remove|Rows"\n' ;;
        esac
        save "s$k"
        k=$((k + 1))
    done
    j=1
    while [ $j -le $steps ]; do
        echo 'menu "Edit|Undo"'
        save "u$j"
        j=$((j + 1))
    done
    echo 'expect gray "Edit|Undo"'
    j=1
    while [ $j -le $steps ]; do
        echo 'menu "Edit|Redo"'
        save "r$j"
        j=$((j + 1))
    done
    echo 'expect gray "Edit|Redo"'
} >hundred.script
status=0
"$velm" --script hundred.script --transcript hundred.out 2>/dev/null || status=$?
if [ $status -ne 0 ]; then
    tail -20 hundred.out >&2
    echo "FAIL: the run ended with $status" >&2
    exit 1
fi
same() {
    "$vts" cat "$1.vts" >"$1.cat"
    "$vts" cat "$2.vts" >"$2.cat"
    cmp -s "$1.cat" "$2.cat" || { echo "FAIL: $1 is not $2" >&2; diff "$2.cat" "$1.cat" >&2; exit 1; }
}
j=1
while [ $j -le $steps ]; do
    same "u$j" "s$((steps - j))"
    same "r$j" "s$j"
    j=$((j + 1))
done
# every step changed the sheet
k=1
while [ $k -le $steps ]; do
    ! cmp -s "s$k.cat" "s$((k - 1)).cat" || { echo "FAIL: step $k changed nothing" >&2; exit 1; }
    k=$((k + 1))
done
echo ok
