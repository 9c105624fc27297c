#!/usr/bin/env python3
"""Checks that a committed folder of generated files is what its generators write.

    check_generated.py --scratch DIR --folder PATH -- COMMAND ... [-- COMMAND ...]

Every COMMAND runs with "{root}" in its arguments standing for a scratch copy of the source tree
(DIR, emptied first): a generator told to write to {root}/layouts/pictures/A3 writes where it would
otherwise write to <source>/layouts/pictures/A3. A COMMAND that is a Python script runs with this
interpreter. Then PATH of the source tree must hold exactly the files that the commands wrote to
{root}/PATH, byte for byte: a file that differs, one that the generators write and is not committed,
and one committed that no generator writes all fail the check. A README.md in the folder is the
folder's own documentation and is left out. Run as a test; the message names the files and says
how to rewrite them.
"""
import difflib
import os
import shutil
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
KEPT_BY_HAND = {"README.md"}
TEXT = {".txt", ".47g"}   # Windows-1250 text: a difference is shown as lines
SHOWN_LINES = 40
MARKER = ".generated-scratch"


def commands_of(words):
    """Splits the words after the first "--" into commands at each further "--"."""
    commands, current = [], None
    for w in words:
        if w == "--":
            current = []
            commands.append(current)
        elif current is not None:
            current.append(w)
    return [c for c in commands if c]


def argv_of(command, root, python=(sys.executable, "-B")):
    words = [w.replace("{root}", root) for w in command]
    if words[0].endswith(".py"):
        return list(python) + words
    return words


def files_in(path):
    if not os.path.isdir(path):
        return set()
    return {f for f in os.listdir(path) if os.path.isfile(os.path.join(path, f)) and f not in KEPT_BY_HAND}


def read(path):
    with open(path, "rb") as f:
        return f.read()


def difference(name, committed, generated):
    """A short account of how two versions of one file differ."""
    if os.path.splitext(name)[1].lower() in TEXT:
        old = committed.decode("cp1250", "replace").splitlines(True)
        new = generated.decode("cp1250", "replace").splitlines(True)
        diff = list(difflib.unified_diff(old, new, name + " (committed)", name + " (generated)", n=1))
        shown = "".join(diff[:SHOWN_LINES])
        if len(diff) > SHOWN_LINES:
            shown += "... (%d more lines of difference)\n" % (len(diff) - SHOWN_LINES)
        if diff:
            return shown
    first = next((i for i, (a, b) in enumerate(zip(committed, generated)) if a != b),
                 min(len(committed), len(generated)))
    differing = sum(a != b for a, b in zip(committed, generated)) + abs(len(committed) - len(generated))
    return "    %d bytes committed, %d generated; %d differ, the first at offset %d\n" % (
        len(committed), len(generated), differing, first)


def main(argv):
    if "--" not in argv:
        raise SystemExit(__doc__)
    options = argv[:argv.index("--")]
    if len(options) != 4 or options[0] != "--scratch" or options[2] != "--folder":
        raise SystemExit(__doc__)
    scratch, folder = os.path.abspath(options[1]), options[3]
    commands = commands_of(argv[argv.index("--"):])
    if not commands:
        raise SystemExit(__doc__)

    # The scratch tree is emptied only where it is this check's own: a wrong --scratch must not
    # delete a folder of sources.
    marker = os.path.join(scratch, MARKER)
    if os.path.isdir(scratch) and os.listdir(scratch) and not os.path.isfile(marker):
        raise SystemExit("%s is not empty and not a scratch tree of this check; name another" % scratch)
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(os.path.join(scratch, folder))
    open(marker, "w").close()
    for command in commands:
        run = subprocess.run(argv_of(command, scratch), stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if run.returncode != 0:
            sys.stdout.buffer.write(run.stdout)
            print("%s failed (exit code %d)" % (" ".join(argv_of(command, scratch)), run.returncode))
            return 1

    source, written = os.path.join(ROOT, folder), os.path.join(scratch, folder)
    committed, generated = files_in(source), files_in(written)
    if not generated:
        print("no generator wrote a file to %s: the commands write elsewhere" % folder)
        return 1
    faults = []
    for name in sorted(committed | generated):
        path = folder + "/" + name
        if name not in generated:
            faults.append("%s is there, but no generator writes it: remove it, or make a generator write it\n"
                          % path)
        elif name not in committed:
            faults.append("%s is written by a generator, but missing from the sources\n" % path)
        else:
            old, new = read(os.path.join(source, name)), read(os.path.join(written, name))
            if old != new:
                faults.append("%s differs from what its generator writes:\n%s" % (path, difference(path, old, new)))
    if not faults:
        print("%s: %d files, each what its generator writes" % (folder, len(committed)))
        return 0
    sys.stdout.writelines(faults)
    print("\nThe files of %s are generated: change them only through their generator, then rewrite them "
          "with\n%s" % (folder, "".join("    %s\n" % " ".join(argv_of(c, ROOT, ["python3"])) for c in commands)))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
