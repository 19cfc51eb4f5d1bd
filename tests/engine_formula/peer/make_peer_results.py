#!/usr/bin/env python3
"""Computes peer_results.tsv from peer_cases.txt with a peer spreadsheet
program (LibreOffice Calc, Debian package libreoffice-calc-nogui).

The cases become a flat OpenDocument sheet: the inputs at their cells, each
formula in a cell of column K, criteria read with wildcards (* ? ~). soffice --headless converts the sheet to
tab-separated text with full precision and text cells quoted; each result is
written beside its formula. Run it from any folder:

    python3 make_peer_results.py

Output lines: formula TAB kind TAB value, kind being number, text, logical
or error (as the peer's ISERROR, ISTEXT and ISLOGICAL tell). A number the peer shows as a
percentage is written with its point moved two places, digit for digit.
"""
import decimal
import html
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FORMULA_COLUMN = 11  # K
ERRORS = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A"}


def col_name(n):
    s = ""
    while n:
        n, r = divmod(n - 1, 26)
        s = chr(65 + r) + s
    return s


def col_number(letters):
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n


REF = re.compile(r"\$?[A-Z]{1,2}\$?[0-9]+(?::\$?[A-Z]{1,2}\$?[0-9]+)?")


def to_odf(formula):
    """The formula in OpenFormula syntax: [.A1:.B2] references, ';' between
    arguments, ';' and '|' inside array constants."""
    out, i, in_array = [], 0, False
    while i < len(formula):
        ch = formula[i]
        if ch == '"':
            j = i + 1
            while j < len(formula):
                if formula[j] == '"':
                    if j + 1 < len(formula) and formula[j + 1] == '"':
                        j += 2
                        continue
                    break
                j += 1
            out.append(formula[i:j + 1])
            i = j + 1
            continue
        m = REF.match(formula, i)
        prev = formula[i - 1] if i else ""
        if m and not (prev.isalpha() or prev.isdigit()) and not formula[m.end():m.end() + 1] == "(":
            parts = m.group(0).split(":")
            out.append("[" + ":".join("." + p for p in parts) + "]")
            i = m.end()
            continue
        if ch == "{":
            in_array = True
        elif ch == "}":
            in_array = False
        if ch == "," :
            out.append(";")
        elif ch == ";" and in_array:
            out.append("|")
        else:
            out.append(ch)
        i += 1
    return "of:=" + "".join(out)


def unquote(field):
    if field.startswith('"') and field.endswith('"') and len(field) >= 2:
        return field[1:-1].replace('""', '"')
    return field


def read_cases(path):
    cells, formulas = {}, []
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        if line.startswith("cell "):
            _, ref, value = line.split(" ", 2)
            m = re.fullmatch(r"([A-Z]+)([0-9]+)", ref)
            cells[(int(m.group(2)), col_number(m.group(1)))] = value
        else:
            formulas.append(line)
    return cells, formulas


def cell_xml(content):
    if content is None:
        return "<table:table-cell/>"
    kind, value = content
    if kind == "formula":
        return '<table:table-cell table:formula="%s"/>' % html.escape(to_odf(value), quote=True)
    if value.startswith('"'):
        text = html.escape(value[1:-1])
        return '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % text
    return '<table:table-cell office:value-type="float" office:value="%s"/>' % value


def write_fods(path, cells, formulas):
    grid = {pos: ("value", v) for pos, v in cells.items()}
    for n, f in enumerate(formulas, start=1):
        grid[(n, FORMULA_COLUMN)] = ("formula", f)
        ref = "%s%d" % (col_name(FORMULA_COLUMN), n)
        grid[(n, FORMULA_COLUMN + 1)] = (
            "formula", "IF(ISERROR(%s),16,IF(ISTEXT(%s),2,IF(ISLOGICAL(%s),4,1)))" % (ref, ref, ref))
    rows = max(r for r, _ in grid)
    cols = max(c for _, c in grid)
    body = []
    for r in range(1, rows + 1):
        body.append("<table:table-row>" +
                    "".join(cell_xml(grid.get((r, c))) for c in range(1, cols + 1)) +
                    "</table:table-row>")
    doc = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet>
<table:calculation-settings table:use-wildcards="true" table:use-regular-expressions="false"/>
<table:table table:name="Sheet1">
%s
</table:table></office:spreadsheet></office:body></office:document>
""" % "\n".join(body)
    with open(path, "w", encoding="utf-8") as f:
        f.write(doc)


def main():
    cells, formulas = read_cases(os.path.join(HERE, "peer_cases.txt"))
    with tempfile.TemporaryDirectory() as tmp:
        sheet = os.path.join(tmp, "cases.fods")
        write_fods(sheet, cells, formulas)
        # tab separated, quote "", UTF-8, from line 1, all text cells quoted,
        # values at full precision rather than as shown
        filt = "csv:Text - txt - csv (StarCalc):9,34,76,1,,1033,true,false,false,false"
        env = dict(os.environ, HOME=tmp, LC_ALL="C.UTF-8")
        subprocess.run(["soffice", "--headless", "--convert-to", filt, "--outdir", tmp, sheet],
                       check=True, env=env, stdout=subprocess.DEVNULL)
        with open(os.path.join(tmp, "cases.csv"), encoding="utf-8", newline="") as f:
            raw = f.read()
    rows = raw.split("\n")
    out = ["# Results of the formulas of peer_cases.txt as LibreOffice Calc 7.4",
           "# computes them, made by make_peer_results.py: formula, kind, value."]
    for n, formula in enumerate(formulas):
        fields = [unquote(f) for f in rows[n].split("\t")]
        value, type_code = fields[FORMULA_COLUMN - 1], fields[FORMULA_COLUMN]
        kind = {"1": "number", "2": "text", "4": "logical", "16": "error"}[type_code]
        if kind == "number" and value.endswith("%"):
            # a result the peer shows as a percentage: the same digits / 100
            value = str(decimal.Decimal(value[:-1]).scaleb(-2))
        out.append("%s\t%s\t%s" % (formula, kind, value))
    with open(os.path.join(HERE, "peer_results.tsv"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    sys.exit(main())
