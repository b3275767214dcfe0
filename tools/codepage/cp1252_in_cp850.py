#!/usr/bin/env python3
"""Writes text/cp1252_in_cp850.inc: for each byte 0x80-0xFF of code page
1252, the byte of the same character in code page 850, or 0 where 850 has no
such character (and for the five bytes that 1252 leaves undefined).  The
table comes from Python's own code-page codecs; text/codepage.cpp builds the
ANSI <-> OEM conversions of Latin text on it, and tests/text/codepage_test.cpp
holds every conversion to the C library's iconv.

    cp1252_in_cp850.py          write the file into the tree
    cp1252_in_cp850.py --check  exit 1 when the file in the tree is not
                                what this writes
"""
import os

from table_file import REPO, write_or_check
TABLE = os.path.join(REPO, "text", "cp1252_in_cp850.inc")


def cp850_byte(ansi):
    try:
        return bytes([ansi]).decode("cp1252").encode("cp850")[0]
    except UnicodeError:
        return 0


def table():
    lines = [
        "// Written by tools/codepage/cp1252_in_cp850.py: for each byte 0x80-0xFF",
        "// of code page 1252 (a row of 8), the byte of the same character in code",
        "// page 850, 0 where 850 has no such character.",
    ]
    for row in range(0x80, 0x100, 8):
        cells = ", ".join("0x%02X" % cp850_byte(b) for b in range(row, row + 8))
        lines.append("%s,  // 0x%02X" % (cells, row))
    return "\n".join(lines) + "\n"


def main():
    write_or_check(TABLE, table(), __file__, __doc__)


if __name__ == "__main__":
    main()
