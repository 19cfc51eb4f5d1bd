# Turns a program's --help text into a manual page (man(7) markup).
#
#   Usage: LINE          the synopsis; further lines indented below it too.
#                        A synopsis line with a description after three or
#                        more spaces also lists the command under DESCRIPTION.
#   Heading:             a section of its own; its lines "  TERM  text",
#     TERM  text         wrapped lines indented deeper.
#   any other text       paragraphs of the description, blank-line separated.
#
# Variables: name, section, summary, version.

# Backslashes and leading dots are roff's own; a dash that starts a word is
# an option's minus sign.
function esc(s,    out, i, c, prev) {
    gsub(/\\/, "\\e", s)
    out = ""
    prev = " "
    for (i = 1; i <= length(s); i++) {
        c = substr(s, i, 1)
        if (c == "-" && (prev == " " || prev == "[" || prev == "|" || prev == "-"))
            c = "\\-"
        out = out c
        prev = substr(s, i, 1)
    }
    if (out ~ /^[.']/) out = "\\&" out
    return out
}

# The program's name and its options in bold.
function bold(s,    n, words, i, w, out) {
    n = split(s, words, " ")
    out = ""
    for (i = 1; i <= n; i++) {
        w = words[i]
        if (w == name || w ~ /^-/) w = "\\fB" esc(w) "\\fR"
        else if (w ~ /^\[-/) w = "[\\fB" esc(substr(w, 2)) "\\fR"
        else w = esc(w)
        out = out (i > 1 ? " " : "") w
    }
    return out
}

function usage(line) {
    if (match(line, /   +/)) {
        commands = commands ".TP\n" bold(substr(line, 1, RSTART - 1)) "\n" \
                   esc(substr(line, RSTART + RLENGTH)) "\n"
        line = substr(line, 1, RSTART - 1)
    }
    synopsis = synopsis (synopsis == "" ? "" : ".br\n") bold(line) "\n"
}

function endBlock() {
    inParagraph = 0
}

BEGIN { inUsage = 0; inSection = 0; inParagraph = 0 }

tolower($0) ~ /^usage:/ {
    line = $0
    sub(/^[^:]*:[ \t]*/, "", line)
    usage(line)
    inUsage = 1
    next
}
inUsage && /^[ \t]+[^ \t]/ {
    line = $0
    sub(/^[ \t]+/, "", line)
    usage(line)
    next
}
{ inUsage = 0 }
/^[ \t]*$/ { endBlock(); next }
/^[^ \t].*:$/ && !inParagraph {
    heading = toupper(substr($0, 1, length($0) - 1))
    sections = sections ".SH " heading "\n"
    inSection = 1
    next
}
inSection && /^  [^ \t]/ {
    line = substr($0, 3)
    if (match(line, /  +/)) {
        sections = sections ".TP\n\\fB" esc(substr(line, 1, RSTART - 1)) "\\fR\n" \
                   esc(substr(line, RSTART + RLENGTH)) "\n"
    } else {
        sections = sections ".TP\n\\fB" esc(line) "\\fR\n"
    }
    next
}
inSection && /^   / {
    line = $0
    sub(/^[ \t]+/, "", line)
    sections = sections esc(line) "\n"
    next
}
{
    inSection = 0
    if (!inParagraph) description = description ".PP\n"
    inParagraph = 1
    description = description esc($0) "\n"
}

END {
    printf ".TH %s %s \"\" \"VELM %s\" \"User Commands\"\n", toupper(name), section, version
    # The summary reads on from the name: "velm - keep the books ..."
    if (summary ~ /^[A-Z][a-z]/) summary = tolower(substr(summary, 1, 1)) substr(summary, 2)
    printf ".SH NAME\n%s \\- %s\n", name, esc(summary)
    printf ".SH SYNOPSIS\n%s", synopsis
    if (description != "" || commands != "")
        printf ".SH DESCRIPTION\n%s%s", description, commands
    printf "%s", sections
}
