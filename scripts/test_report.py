#!/usr/bin/env python3
"""Reads the JUnit files CTest wrote for each suite and prints, per suite, its counts and its ten
slowest tests (so a test creeping towards its time limit is seen before it fails), then the
totals as the closing line. Exits 1 if any test failed or a suite left no readable results.

    test_report.py NAME=FILE [NAME=FILE ...]
"""
import sys
import xml.etree.ElementTree as ElementTree

SLOWEST = 10


def read_suite(path):
    """(passed, failed, skipped, [(seconds, name, outcome)]) of one JUnit file."""
    root = ElementTree.parse(path).getroot()
    cases = []
    passed = failed = skipped = 0
    for case in root.iter("testcase"):
        status = case.get("status", "run")
        if case.find("failure") is not None or case.find("error") is not None or status == "fail":
            outcome = "FAILED"
            failed += 1
        elif case.find("skipped") is not None or status in ("notrun", "disabled"):
            outcome = "skipped"
            skipped += 1
        else:
            outcome = ""
            passed += 1
        cases.append((float(case.get("time", "0") or 0), case.get("name", "?"), outcome))
    return passed, failed, skipped, cases


def main(arguments):
    if not arguments:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    totals = [0, 0, 0]
    unreadable = 0
    for argument in arguments:
        name, _, path = argument.partition("=")
        try:
            passed, failed, skipped, cases = read_suite(path)
        except (OSError, ElementTree.ParseError) as error:
            print(f"== {name}: no test results ({error})")
            unreadable += 1
            continue
        if not cases:
            print(f"== {name}: the suite ran no test")
            unreadable += 1
            continue
        totals = [totals[0] + passed, totals[1] + failed, totals[2] + skipped]
        print(f"== {name}: {passed} passed, {failed} failed, {skipped} skipped;"
              f" the {min(SLOWEST, len(cases))} slowest (seconds):")
        for seconds, test, outcome in sorted(cases, key=lambda c: -c[0])[:SLOWEST]:
            print(f"   {seconds:7.1f}  {test}{'  ' + outcome if outcome else ''}")
    print()
    # A suite without results counts as one failure: it must never pass for an empty run.
    failed = totals[1] + unreadable
    print(f"tests: {totals[0]} passed, {failed} failed, {totals[2]} skipped")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
