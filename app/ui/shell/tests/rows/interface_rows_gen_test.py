#!/usr/bin/env python3
"""The row tables' generator on bad data files: each fails naming the file
and the line, and writes nothing.

    interface_rows_gen_test.py GENERATOR ROW_HEADER WORK_DIR
"""

import os
import shutil
import subprocess
import sys

# (test, data file, the line at fault, what the message says)
CASES = [
    ("UnknownKind", "[area]\nPopup layoutPopUpButton key=items\n", 2, "unknown kind 'Popup'"),
    ("UnknownField", "[area]\nCheckBox box titel=IDS_X key=isOn\n", 2, "unknown field 'titel'"),
    ("FieldTwice", "[area]\nCheckBox box key=a key=b\n", 2, "the field key is given twice"),
    ("NumberNotWhole", "[area]\nLabel label minimumWidth=wide\n", 2,
     "the field minimumWidth takes a whole number"),
    ("FlagWithAText", "[area]\nButton ok isDefault=yes\n", 2,
     "the flag isDefault takes true or false"),
    ("CellNotRowColumn", "[area]\nButton ok cell=1\n", 2, "the field cell takes row,column"),
    ("RowOutsideATable", "# no table\nButton ok titleKey=IDS_ANY_OK\n", 2,
     "a row before the first [table]"),
    ("ValueNotSet", "[area]\nButton ok hidden=$hide\n", 2, "no value $hide is set above"),
    ("FunctionWithoutItsStruct", "[area]\nButton ok follow=shown\n", 2,
     "the field follow names a function"),
    ("EmptyTable", "[area]\n[other]\nStretch\n", 3, "the table area has no rows"),
    ("ColumnsNotGiven", "[dialog]\nTable sizes key=sizes columns=sizes\n", 2,
     "no columns sizes are given above"),
    ("UnknownColumnKind", "column sizes Picture key=thumbnail\n", 1,
     "unknown column kind 'Picture'"),
    ("UnknownColumnField", "column sizes Text titel=IDS_X key=name\n", 1,
     "unknown field 'titel'"),
    ("ControlInASplitter", "[frame]\nSplitter split\nStack left\nEnd\nContainer right\n", 5,
     "a Splitter holds containers only (Group, Stack, Splitter, Scroll), not a Container"),
    ("SectionInAScroll", "[frame]\nScroll scroll\nGrid\n", 3,
     "a Scroll holds containers only"),
    ("TwoContentsInAScroll", "[frame]\nScroll scroll\nStack one\nEnd\nStack two\n", 5,
     "a Scroll holds one container"),
    ("EndWithNoneOpen", "[area]\nGroup box\nEnd\nEnd\nButton ok\n", 4,
     "an End with no container open"),
]


def main():
    generator, row_header, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work, mode=0o700)
    failures = []
    for name, text, line, message in CASES:
        rows = os.path.join(work, f"{name}.rows")
        with open(rows, "w", encoding="utf-8") as f:
            f.write(text)
        header, source = os.path.join(work, f"{name}.h"), os.path.join(work, f"{name}.cpp")
        run = subprocess.run(
            [sys.executable, generator, rows, "--row-header", row_header,
             "--header", header, "--source", source],
            capture_output=True, text=True)
        expected = f"{rows}:{line}: {message}"
        if run.returncode == 0:
            failures.append(f"{name}: the generator succeeded")
        elif expected not in run.stderr:
            failures.append(f"{name}: expected '{expected}', got '{run.stderr.strip()}'")
        if os.path.exists(header) or os.path.exists(source):
            failures.append(f"{name}: a file was written")
    for failure in failures:
        print(failure)
    print(f"{len(CASES) - len(failures)} of {len(CASES)} bad data files refused as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
