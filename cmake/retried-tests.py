#!/usr/bin/env python3
"""Names the tests of a ctest run that failed and then passed on their second try, one a line, each with the
reason of its first failure. Reads the run's log (Testing/Temporary/LastTest.log), which holds every try of every
test; prints nothing when no test needed a second try.

    retried-tests.py LOG [LABEL]   LABEL (the build, say) goes before each line
"""
import re
import sys

_START = re.compile(r"^\d+/\d+ Testing: (.+)$")
_FAILURE = re.compile(r"(: Failure$|\bERROR: \w+Sanitizer\b|\bruntime error\b|Assertion .* failed)")
_REASON_LENGTH = 240


def tries(lines):
    """Yields (name, passed, status line, output lines) for each try in the log, in its order."""
    name, output, in_output, status = None, [], False, None
    for line in lines:
        start = _START.match(line)
        if start:
            name, output, in_output, status = start.group(1), [], False, None
        elif name is None:
            continue
        elif line == "Output:":
            in_output = True
        elif in_output and line == "<end of output>":
            in_output = False
        elif in_output:
            if not line.startswith("-----"):
                output.append(line)
        elif line.startswith("Test ") and line.endswith(".") and not line.startswith("Test time"):
            status = line
            yield name, line == "Test Passed.", status, output
            name = None


def reason(status, output):
    """The first failure the output reports (with the line after it), else its last line; with the status when the
    test did not simply fail (a time-out, a crash)."""
    text = ""
    for i, line in enumerate(output):
        if _FAILURE.search(line):
            following = next((later.strip() for later in output[i + 1:i + 3] if later.strip()), "")
            text = line.strip() + (" " + following if following else "")
            break
    if not text:
        text = next((line.strip() for line in reversed(output) if line.strip()), "no output")
    if status != "Test Failed.":
        text = status.removeprefix("Test ").rstrip(".") + ": " + text
    return text if len(text) <= _REASON_LENGTH else text[:_REASON_LENGTH - 3] + "..."


def retried(lines):
    """(name, reason of its first failure) for each test that failed once and then passed, in the order they passed."""
    first_failure = {}
    found = []
    for name, passed, status, output in tries(lines):
        if not passed:
            first_failure.setdefault(name, reason(status, output))
        elif name in first_failure:
            found.append((name, first_failure.pop(name)))
    return found


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        with open(argv[1], encoding="utf-8", errors="replace") as log:
            lines = log.read().splitlines()
    except FileNotFoundError:
        return 0
    label = argv[2] + ": " if len(argv) == 3 else ""
    for name, why in retried(lines):
        print(f"{label}{name} passed on its second try; the first failed: {why}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
