"""Writing a generated layout, or checking that the committed one is what its generator writes.

A generated layout is changed only through its generator: an edit made by hand to the file would be
lost the next time the generator runs, so the check (run as a test) refuses a file that differs
from the generator's output and shows where.
"""
import difflib
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SHOWN_LINES = 40   # of the difference, enough to find the place without flooding the test log


def emit(path, text, check):
    """Writes text to path, or with check only compares them; returns False where they differ."""
    rel = os.path.relpath(path, ROOT)
    generator = os.path.relpath(os.path.abspath(sys.argv[0]), ROOT)
    if not check:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        return True
    try:
        with open(path, encoding="utf-8", newline="") as f:
            committed = f.read()
    except OSError as e:
        print("%s: cannot read %s: %s" % (generator, rel, e.strerror), file=sys.stderr)
        return False
    if committed == text:
        return True
    diff = list(difflib.unified_diff(committed.splitlines(True), text.splitlines(True),
                                     rel + " (committed)", rel + " (generated)", n=1))
    print("%s: %s differs from what the generator writes; the layout is generated, so change it "
          "through %s and run that to rewrite the file:" % (generator, rel, generator), file=sys.stderr)
    sys.stderr.writelines(diff[:SHOWN_LINES])
    if len(diff) > SHOWN_LINES:
        print("... (%d more lines of difference)" % (len(diff) - SHOWN_LINES), file=sys.stderr)
    return False
