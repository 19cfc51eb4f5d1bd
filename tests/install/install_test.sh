#!/bin/sh
# install_test.sh BUILD WORK SOURCE MIME_TYPE_OF: installs BUILD under a
# prefix of its own into WORK/dest, moves the tree to WORK/moved, then checks
# the desktop entry, the sheet file type, the icons and manual pages, and
# runs the moved launcher with a script on a sheet named relative to the
# user's folder, which also prints it as a PDF file and saves it as a
# workbook through the program's modules.
set -eu
build=$1 work=$2 source=$3 mime_type_of=$4
prefix=/opt/velm-test
fail() { echo "install test: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
DESTDIR="$work/dest" cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "install failed (see $work/install.log)"
mv "$work/dest" "$work/moved"
root=$work/moved
share=$root$prefix/share

# The desktop entry: valid, and what it names is where it says.
entry=$share/applications/velm.desktop
[ -f "$entry" ] || fail "no desktop entry at $entry"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
key() { sed -n "s/^$1=//p" "$entry"; }
exec_program=$(key Exec | cut -d' ' -f1)
app_dir=$(key Path)
[ -x "$root$exec_program" ] || fail "Exec names $exec_program, not installed"
for f in velm velm-desktop.so velm-workbooks.so velm-workbook-reader VELM.DIC VELM.TAX VELMmain.hlp VELMform.hlp; do
    [ -f "$root$app_dir/$f" ] || fail "Path $app_dir lacks $f"
done
[ -x "$root$app_dir/velm" ] || fail "$app_dir/velm is not executable"
[ -x "$root$prefix/bin/vts" ] || fail "vts is not in bin/"
[ "$(key MimeType)" = "application/x-velm-sheet;" ] || fail "MimeType is $(key MimeType)"

# The icon in every theme size, as PNG files of that size.
icon=$(key Icon)
for size in 16 22 24 32 48 64 128 256; do
    for png in "$share/icons/hicolor/${size}x$size/apps/$icon.png" \
               "$share/icons/hicolor/${size}x$size/mimetypes/application-x-velm-sheet.png"; do
        [ -f "$png" ] || fail "no icon $png"
        header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
        case $header in 89504e470d0a1a0a*) ;; *) fail "$png is not a PNG file" ;; esac
        width=$((0x$(echo "$header" | cut -c33-40)))
        height=$((0x$(echo "$header" | cut -c41-48)))
        [ "$width.$height" = "$size.$size" ] || fail "$png is ${width}x$height"
    done
done

# The sheet file type: well-formed, accepted by the MIME database, and the
# type the desktop entry opens.
mime=$share/mime/packages/velm.xml
xmllint --noout "$mime" || fail "xmllint rejects $mime"
grep -q '<mime-type type="application/x-velm-sheet">' "$mime" || fail "$mime lacks the sheet type"
XDG_DATA_DIRS=$share XDG_DATA_HOME=$share update-mime-database "$share/mime" >"$work/mime.log" 2>&1 || fail "update-mime-database: $(cat "$work/mime.log")"
[ ! -s "$work/mime.log" ] || fail "update-mime-database warns: $(cat "$work/mime.log")"
[ -f "$share/mime/application/x-velm-sheet.xml" ] || fail "the MIME database has no sheet type"

# The manual pages read without warnings and carry the --help text.
for page in velm vts; do
    man_file=$share/man/man1/$page.1.gz
    [ -f "$man_file" ] || fail "no manual page $man_file"
    warnings=$(MANWIDTH=80 man --warnings -l "$man_file" 2>&1 >"$work/$page.txt") || fail "man $page failed"
    [ -z "$warnings" ] || fail "man $page warns: $warnings"
done
grep -q -- "--script SCRIPT" "$work/velm.txt" || fail "velm(1) lacks the synopsis"
grep -q "VELM_INI" "$work/velm.txt" || fail "velm(1) lacks the environment"
grep -q "vts convert IN OUT" "$work/vts.txt" || fail "vts(1) lacks the synopsis"

# A user in their own folder: the installed vts makes a sheet, the launcher
# opens it by its relative name and writes the transcript where the user is.
user=$work/user
mkdir -p "$user/books" "$user/home" "$user/config"
cp "$source/jan.csv" "$user/books/jan.csv"
cd "$user"
"$root$prefix/bin/vts" convert books/jan.csv books/jan.vts || fail "vts convert failed"
# The desktop knows a sheet by its name, and by its first line without one.
cp books/jan.vts books/jan-copy
types=$(XDG_DATA_DIRS="$share:/usr/share" XDG_DATA_HOME="$user/home" \
        "$mime_type_of" books/jan.vts books/jan-copy books/jan.csv | tr '\n' ' ')
[ "$types" = "application/x-velm-sheet application/x-velm-sheet text/csv " ] ||
    fail "the MIME database names the sheets $types"
# The script ends by saving the sheet as a workbook, by its full name.
{ cat "$source/look_up.script"; printf 'file "%s"\nmenu "File|Save As"\n' "$user/books/jan.xlsx"; } \
    >"$work/look_up.script"
status=0
env VELM_INI="$user/VELM.ini" VELM_TODAY=1997-03-15 HOME="$user/home" \
    XDG_CONFIG_HOME="$user/config" QT_QPA_PLATFORM=offscreen VELM_PRINT_DIR="$user/printed" \
    "$root$exec_program" --script "$work/look_up.script" --transcript transcript.txt \
    books/jan.vts </dev/null >"$work/run.log" 2>&1 || status=$?
[ -f transcript.txt ] || fail "no transcript in the user's folder (status $status): $(cat "$work/run.log")"
[ "$status" -eq 0 ] || fail "the script failed (status $status): $(cat transcript.txt "$work/run.log")"
grep -q "caption: \"VELM - $(echo "$user" | tr 'A-Z' 'a-z')/books/jan.vts\"" transcript.txt ||
    fail "the sheet's caption is not its full name: $(cat transcript.txt)"
pdf=$(ls "$user"/printed/*.pdf 2>/dev/null | head -n 1)
[ -n "$pdf" ] && pdfinfo "$pdf" >/dev/null 2>&1 || fail "the sheet was not printed as a PDF file: $(cat "$work/run.log")"
[ "$(head -c 2 books/jan.xlsx 2>/dev/null)" = PK ] || fail "the sheet was not saved as a workbook: $(cat transcript.txt)"
# The installed vts reads the workbook through the reader program in the
# program's folder.
"$root$prefix/bin/vts" cat books/jan.xlsx >"$work/jan-xlsx.txt" || fail "vts cannot read the workbook"
[ -s "$work/jan-xlsx.txt" ] || fail "vts read an empty workbook"
# A link to the launcher (in a user's own bin/, say) finds the same folder.
ln -s "$root$exec_program" "$user/velm-link"
"$user/velm-link" --version | grep -q "^VELM " || fail "the launcher does not work through a link"
# The first start records the program's folder as the application folder.
grep -qx "AppDir=$root$app_dir" VELM.ini || fail "AppDir is not $root$app_dir: $(cat VELM.ini)"

# A user who may not write the installed tree (it belongs to root, or is
# made read-only here): Look Up Code's Add files the keyword in the user's
# own dictionary, made from the shipped one, which the next run reads; the
# shipped one stays as it is.
reader=$work/reader
mkdir -p "$reader/data"
as_reader() {
    env VELM_INI="$reader/VELM.ini" VELM_TODAY=1997-03-15 HOME="$reader" \
        XDG_CONFIG_HOME="$reader/config" XDG_DATA_HOME="$reader/data" QT_QPA_PLATFORM=offscreen \
        "$@" </dev/null >>"$work/reader.log" 2>&1
}
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$reader"
    set -- setpriv --reuid=nobody --regid=nogroup --clear-groups --
else
    chmod -R a-w "$root$app_dir"
    set --
fi
cd "$reader"
status=0
as_reader "$@" "$root$exec_program" --script "$source/add_keyword.script" --transcript "$reader/add.txt" || status=$?
[ "$(id -u)" -eq 0 ] || chmod -R u+w "$root$app_dir"
[ "$status" -eq 0 ] || fail "the reader's Add failed (status $status): $(cat "$reader/add.txt" "$work/reader.log")"
own=$reader/data/velm/VELM.DIC
[ -f "$own" ] || fail "Add made no dictionary of the user's own: $(cat "$reader/add.txt")"
cmp -s "$root$app_dir/VELM.DIC" "$source/../../src/resources/VELM.DIC" || fail "Add changed the shipped dictionary"
shipped_size=$(wc -c <"$root$app_dir/VELM.DIC")
[ "$(wc -c <"$own")" -eq $((shipped_size + 9)) ] || fail "the user's dictionary is not the shipped one and the keyword"
grep -q "stapler" "$own" || fail "the user's dictionary lacks the keyword"
if [ "$(id -u)" -eq 0 ]; then chown -R nobody "$reader"; fi
status=0
as_reader "$@" "$root$exec_program" --script "$source/find_keyword.script" --transcript "$reader/find.txt" || status=$?
[ "$status" -eq 0 ] || fail "the next run does not find the keyword (status $status): $(cat "$reader/find.txt" "$work/reader.log")"
echo "install test: the moved tree works"
