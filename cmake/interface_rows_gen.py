#!/usr/bin/env python3
"""Writes a group of interfaces' row tables from their data file.

    interface_rows_gen.py ROWS --row-header InterfaceRows.h --header H --source S

A data file (Name.rows under app/ui/shell/interfaces) holds the tables of
one group of interfaces, one row a line, words split by blanks ('"' quotes a
word with blanks, '""' is an empty text). A line starting with '#' is a
comment; the comment lines that open the file become the generated header's
comment, and those just above a table's line the comment of its function.

    functions  Name            the hand-written struct Name ("Name.h") whose
                               static functions the rows' function fields name
    set  name=value            a value the rows use as $name
    [table]                    starts the table Name::table() gives
    column name Kind field=value...
                               a column of the table's columns called name
                               (InterfaceColumn: its kind, then its fields),
                               which a table row's columns=name shows
    Kind [objectName] field=value... flag...
                               a row: its kind (InterfaceRow::Kind), the
                               object name of its control, then its fields

The kinds and fields are those of InterfaceRow, read from its header: a text
field takes a word; a number field (stretch, minimumWidth...) a whole
number; a flag (beside, isDefault...) stands alone or takes true or false;
a field of whole numbers takes them split by commas (cell=row,column,
margins=left,top,right,bottom); entries takes the class of the view models the list
shows (its header qmk/ui/viewmodel/<Class>.h); columns names columns given
above; a function field (follow, valueText, untitled, make) names a static
function of the functions struct.

A Group, Indent, Stack, Splitter or Scroll row opens a container, which an
End row closes; the rows of a Splitter are its panes and the row of a Scroll
its content, each a container itself (Group, Stack, Splitter or Scroll).

The header declares struct Name with a static function per table; the
source defines the tables as constant arrays of InterfaceRow. An unknown
kind or field, a bad value, a row outside a table, an End with no container
open or a row a splitter or scroll area cannot hold fails with the file and
line.
"""

import argparse
import os
import re
import shlex
import sys


class RowError(Exception):
    def __init__(self, path, number, message):
        super().__init__(f"{path}:{number}: {message}")


def read_row_header(path, struct="InterfaceRow"):
    """The kinds and the fields (name, type) of the struct (InterfaceRow or
    InterfaceColumn) in its header."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"//[^\n]*", "", text)
    start = text.find(f"struct {struct} {{")
    if start < 0:
        sys.exit(f"{path}: no struct {struct}")
    # The struct's body up to its closing brace.
    depth, end = 0, None
    for i in range(text.index("{", start), len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                end = i
                break
    body = text[text.index("{", start) + 1 : end]
    enum = re.search(r"enum class Kind\s*\{([^}]*)\}\s*;", body)
    kinds = [k.strip() for k in enum.group(1).split(",") if k.strip()]
    body = body[: enum.start()] + body[enum.end() :]
    # Nested structs of whole numbers (a cell, margins): given as a,b,...
    structs = {}
    for nested in re.finditer(r"struct\s+(\w+)\s*\{([^}]*)\}\s*;", body):
        structs[nested.group(1)] = re.findall(r"int\s+(\w+)", nested.group(2))
    body = re.sub(r"struct\s+\w+\s*\{[^}]*\}\s*;", "", body)
    fields = []
    for declaration in body.split(";"):
        declaration = " ".join(declaration.split())
        if not declaration:
            continue
        declaration = declaration.split("=")[0].strip()
        function = re.search(r"\(\*(\w+)\)", declaration)
        if function:
            fields.append((function.group(1), "function"))
            continue
        match = re.fullmatch(r"(.+?)\s*\b(\w+)(\{\})?", declaration)
        if not match:
            sys.exit(f"{path}: cannot read the member '{declaration}' of {struct}")
        type_, name = match.group(1).replace(" ", ""), match.group(2)
        if type_ in structs:
            fields.append((name, ("numbers", structs[type_])))
            continue
        kind = {
            "constchar*": "text",
            "bool": "flag",
            "int": "number",
            "constListEntries*": "entries",
            "Kind": "kind",
            "std::span<constInterfaceColumn>": "columns",
        }.get(type_)
        if kind is None:
            sys.exit(f"{path}: the member {name} of {struct} has a type ({type_}) "
                     "the data files cannot give")
        fields.append((name, kind))
    return kinds, fields


def cpp_text(value):
    return '"' + value.replace("\\", "\\\\").replace('"', '\\"') + '"'


class Table:
    def __init__(self, name, comment):
        self.name = name
        self.comment = comment
        self.rows = []


def column_array(name):
    return "kColumns" + name[0].upper() + name[1:]


def parse(path, kinds, fields, column_kinds=(), column_fields=()):
    field_kinds = dict(fields)
    order = {name: i for i, (name, _) in enumerate(fields)}
    header_comment, pending, opened = [], [], False
    functions, values, tables, classes = None, {}, [], set()
    columns = {}
    # The containers open in the table, innermost last: [kind, rows in it].
    open_containers = []

    def read_fields(row, rest, fields, fail):
        field_kinds = dict(fields)
        for word in rest:
            name, has_value, value = word.partition("=")
            kind = field_kinds.get(name)
            if kind is None or kind == "kind":
                known = ", ".join(n for n, k in fields if k != "kind")
                fail(f"unknown field '{name}' (fields: {known})")
            if name in row:
                fail(f"the field {name} is given twice")
            if has_value and value.startswith("$"):
                if value[1:] not in values:
                    fail(f"no value {value} is set above")
                value = values[value[1:]]
            if kind == "flag":
                if has_value and value not in ("true", "false"):
                    fail(f"the flag {name} takes true or false, not '{value}'")
                row[name] = "true" if not has_value or value == "true" else "false"
                continue
            if not has_value:
                fail(f"the field {name} takes a value ({name}=...)")
            if kind == "text":
                row[name] = cpp_text(value)
            elif kind == "number":
                if not re.fullmatch(r"-?\d+", value):
                    fail(f"the field {name} takes a whole number, not '{value}'")
                row[name] = value
            elif isinstance(kind, tuple):
                members = kind[1]
                numbers = value.split(",")
                if len(numbers) != len(members) or not all(
                    re.fullmatch(r"-?\d+", n) for n in numbers
                ):
                    fail(f"the field {name} takes {','.join(members)}, not '{value}'")
                row[name] = "{" + ", ".join(numbers) + "}"
            elif kind == "entries":
                if not re.fullmatch(r"[A-Za-z_]\w*", value):
                    fail(f"the field entries takes a class name, not '{value}'")
                classes.add(value)
                row[name] = f"entriesOf<{value}>()"
            elif kind == "columns":
                if value not in columns:
                    fail(f"no columns {value} are given above")
                row[name] = column_array(value)
            elif kind == "function":
                if not functions:
                    fail(f"the field {name} names a function: say 'functions Name' above")
                if not re.fullmatch(r"[A-Za-z_]\w*", value):
                    fail(f"the field {name} takes a function's name, not '{value}'")
                row[name] = f"&{functions}::{value}"

    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        stripped = line.strip()
        if stripped.startswith("#"):
            comment = stripped[1:]
            comment = comment[1:] if comment.startswith(" ") else comment
            (pending if opened else header_comment).append(comment)
            continue
        if not stripped:
            opened = opened or bool(header_comment)
            if opened:
                pending = []
            continue
        opened = True

        def fail(message):
            raise RowError(path, number, message)

        try:
            words = shlex.split(stripped, comments=False, posix=True)
        except ValueError as error:
            fail(f"cannot split the line: {error}")
        head = words[0]
        if head == "functions":
            if len(words) != 2 or not re.fullmatch(r"[A-Za-z_]\w*", words[1]):
                fail("'functions' takes the name of one struct")
            functions = words[1]
            pending = []
            continue
        if head == "set":
            if len(words) != 2 or "=" not in words[1]:
                fail("'set' takes one name=value")
            name, value = words[1].split("=", 1)
            if not re.fullmatch(r"[A-Za-z_]\w*", name):
                fail(f"'{name}' is no name for a value")
            values[name] = value
            pending = []
            continue
        if head == "column":
            if len(words) < 3 or not re.fullmatch(r"[A-Za-z_]\w*", words[1]):
                fail("'column' takes the columns' name, a kind and fields")
            if words[2] not in column_kinds:
                fail(f"unknown column kind '{words[2]}' (kinds: {', '.join(column_kinds)})")
            column = {"kind": f"C::{words[2]}"}
            read_fields(column, words[3:], column_fields, fail)
            corder = {name: i for i, (name, _) in enumerate(column_fields)}
            columns.setdefault(words[1], []).append(
                (number, sorted(column.items(), key=lambda item: corder[item[0]]))
            )
            pending = []
            continue
        table = re.fullmatch(r"\[([A-Za-z_]\w*)\]", stripped)
        if table:
            if any(t.name == table.group(1) for t in tables):
                fail(f"the table {table.group(1)} is given twice")
            tables.append(Table(table.group(1), pending))
            open_containers = []
            pending = []
            continue
        if stripped.startswith("["):
            fail(f"'{stripped}' is no table's name")
        pending = []
        if not tables:
            fail("a row before the first [table]")
        if head not in kinds:
            fail(f"unknown kind '{head}' (kinds: {', '.join(kinds)})")
        check_nesting(head, open_containers, fail)
        row = {"kind": f"K::{head}"}
        rest = words[1:]
        if rest and "=" not in rest[0] and rest[0] not in field_kinds:
            row["name"] = cpp_text(rest[0])
            rest = rest[1:]
        read_fields(row, rest, fields, fail)
        tables[-1].rows.append(
            (number, sorted(row.items(), key=lambda item: order[item[0]]))
        )
    for table in tables:
        if not table.rows:
            raise RowError(path, len(lines), f"the table {table.name} has no rows")
    return header_comment, functions, tables, sorted(classes), columns


# The rows that open a container, to its End; a splitter's and a scroll
# area's rows are containers themselves (a scroll area holds one).
OPENING = ("Group", "Indent", "Stack", "Splitter", "Scroll")
WIDGET_CONTAINERS = ("Group", "Stack", "Splitter", "Scroll")


def check_nesting(kind, open_containers, fail):
    """Follows the containers a row opens and ends; fails on a row a
    splitter or a scroll area cannot hold and on an End with none open."""
    if kind == "End":
        if not open_containers:
            fail("an End with no container open")
        open_containers.pop()
        return
    if open_containers and open_containers[-1][0] in ("Splitter", "Scroll"):
        holder = open_containers[-1]
        if kind not in WIDGET_CONTAINERS:
            fail(f"a {holder[0]} holds containers only ({', '.join(WIDGET_CONTAINERS)}), "
                 f"not a {kind}")
        if holder[0] == "Scroll" and holder[1] >= 1:
            fail("a Scroll holds one container")
        holder[1] += 1
    if kind in OPENING:
        open_containers.append([kind, 0])


def comment_lines(lines, indent=""):
    return "".join(f"{indent}// {line}".rstrip() + "\n" for line in lines)


def write(path, text):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("rows")
    parser.add_argument("--row-header", required=True)
    parser.add_argument("--header", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--source-dir", default=None,
                        help="the tree the generated files name their data file in")
    args = parser.parse_args()

    kinds, fields = read_row_header(args.row_header)
    column_kinds, column_fields = read_row_header(args.row_header, "InterfaceColumn")
    try:
        header_comment, functions, tables, classes, columns = parse(
            args.rows, kinds, fields, column_kinds, column_fields)
    except RowError as error:
        sys.exit(str(error))

    struct = os.path.splitext(os.path.basename(args.rows))[0]
    shown = args.rows
    if args.source_dir:
        shown = os.path.relpath(os.path.abspath(args.rows), args.source_dir)
    note = f"// Generated from {shown} by interface_rows_gen.py: edit that file.\n"

    header = note + comment_lines(header_comment)
    header += '#pragma once\n\n#include "qmk/ui/shell/InterfaceRows.h"\n\n'
    header += f"namespace qmk::ui {{\n\nstruct {struct} {{\n"
    for table in tables:
        header += comment_lines(table.comment, "    ")
        header += f"    static InterfaceTable {table.name}();\n"
    header += "};\n\n} // namespace qmk::ui\n"

    source = note + f'#include "{os.path.basename(args.header)}"\n\n'
    if functions:
        source += f'#include "{functions}.h"\n\n'
    for name in classes:
        source += f'#include "qmk/ui/viewmodel/{name}.h"\n'
    if classes:
        source += "\n"
    source += "namespace qmk::ui {\n\nnamespace {\n\nusing K = InterfaceRow::Kind;\n"
    if columns:
        source += "using C = InterfaceColumn::Kind;\n"
    for name, shown_columns in columns.items():
        source += f"\nconstexpr InterfaceColumn {column_array(name)}[] = {{\n"
        for number, column in shown_columns:
            members = ", ".join(f".{field} = {value}" for field, value in column)
            source += f"    {{{members}}}, // {os.path.basename(args.rows)}:{number}\n"
        source += "};\n"
    for table in tables:
        array = "k" + table.name[0].upper() + table.name[1:]
        source += f"\nconstexpr InterfaceRow {array}[] = {{\n"
        for number, row in table.rows:
            members = ", ".join(f".{name} = {value}" for name, value in row)
            source += f"    {{{members}}}, // {os.path.basename(args.rows)}:{number}\n"
        source += "};\n"
    source += "\n} // namespace\n"
    for table in tables:
        array = "k" + table.name[0].upper() + table.name[1:]
        source += f"\nInterfaceTable {struct}::{table.name}() {{\n    return {array};\n}}\n"
    source += "\n} // namespace qmk::ui\n"

    write(args.header, header)
    write(args.source, source)


if __name__ == "__main__":
    main()
