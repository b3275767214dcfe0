"""The command line shared by the table writers of this folder: write the
table into the tree, or with --check exit 1 when the committed file is not
what the writer makes."""
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def write_or_check(path, text, writer, usage):
    """Writes `text` to `path` (a file of the tree), or checks it with
    --check; `writer` is the script's own path, `usage` its help."""
    if sys.argv[1:] == ["--check"]:
        with open(path, encoding="ascii") as f:
            if f.read() != text:
                sys.exit("%s is not what %s writes: run it and commit the file"
                         % (os.path.relpath(path, REPO), os.path.relpath(writer, REPO)))
        return
    if sys.argv[1:]:
        sys.exit(usage)
    with open(path, "w", encoding="ascii") as f:
        f.write(text)
