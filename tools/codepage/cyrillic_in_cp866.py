#!/usr/bin/env python3
"""Writes text/cyrillic_in_cp866.inc: for each byte 0x80-0xFF of the Cyrillic
code pages the programs read and write (1251, KOI8-R, ISO 8859-5 and Mac
Cyrillic), the byte of the same character in code page 866, or 0 where 866
has no such character (and for the byte that 1251 leaves undefined).  The
tables come from Python's own code-page codecs; text/codepage.cpp builds the
conversions of Russian text on them, and tests/text/codepage_test.cpp holds
every conversion to the C library's iconv.

    cyrillic_in_cp866.py          write the file into the tree
    cyrillic_in_cp866.py --check  exit 1 when the file in the tree is not
                                  what this writes
"""
import os

from table_file import REPO, write_or_check
TABLE = os.path.join(REPO, "text", "cyrillic_in_cp866.inc")

# The C name of each table and the codec it comes from.
CODE_PAGES = [
    ("kCp1251InCp866", "cp1251", "code page 1251"),
    ("kKoi8InCp866", "koi8_r", "KOI8-R"),
    ("kIsoInCp866", "iso8859_5", "ISO 8859-5"),
    ("kMacInCp866", "mac_cyrillic", "Mac Cyrillic"),
]


def cp866_byte(codec, byte):
    try:
        return bytes([byte]).decode(codec).encode("cp866")[0]
    except UnicodeError:
        return 0


def table():
    lines = [
        "// Written by tools/codepage/cyrillic_in_cp866.py: for each byte 0x80-0xFF",
        "// of a Cyrillic code page (a row of 8), the byte of the same character in",
        "// code page 866, 0 where 866 has no such character.",
    ]
    for name, codec, title in CODE_PAGES:
        lines.append("")
        lines.append("// %s" % title)
        lines.append("constexpr unsigned char %s[128] = {" % name)
        for row in range(0x80, 0x100, 8):
            cells = ", ".join("0x%02X" % cp866_byte(codec, b) for b in range(row, row + 8))
            lines.append("    %s,  // 0x%02X" % (cells, row))
        lines.append("};")
    return "\n".join(lines) + "\n"


def main():
    write_or_check(TABLE, table(), __file__, __doc__)


if __name__ == "__main__":
    main()
