#!/usr/bin/env python3
"""Reads the JUnit files CTest wrote for each suite and prints, per suite, its counts and its ten
slowest tests (so a test creeping towards its time limit is seen before it fails), every skipped
test with its reason, every test Wine had to start twice, every failed test with the last lines of
its output (so a log that keeps only its tail still says what failed), then the totals as the
closing line.

    test_report.py NAME=FILE[:STATUS] [NAME=FILE[:STATUS] ...]

STATUS is CTest's own exit status for the suite, when the caller kept it. Exits 1 if any test
failed, a suite left no readable results, or CTest said a suite failed while its file shows no
failure. Only a test that chose to skip (its skip return code or skip output) counts as skipped:
one whose program or required file was missing, or whose fixture failed, counts as failed. Under
CI (CI=true), a skip because a tool is not installed is a failure too: the set-up installs every
tool a test needs.
"""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

SLOWEST = 10
# How much of a failed test's output the closing list repeats.
FAILED_OUTPUT_LINES = 12

# How CTest marks a test that skipped itself; any other test it did not run was kept from running.
CHOSEN_SKIPS = ("SKIP_RETURN_CODE=", "SKIP_REGULAR_EXPRESSION_MATCHED")
# What a skip says when a tool it needs is missing (tests/support/x11.sh, the page tests, ...).
MISSING_TOOL = re.compile(r"\bis not installed\b")
# The line vcl/win32/wine-run.sh writes before it starts a program a second time.
SECOND_START = "wine-run.sh: Wine did not start"


def skip_reason(output):
    """The reason a test gave for skipping: its "skipped: ..." line, or GoogleTest's message."""
    lines = output.splitlines()
    for index, line in enumerate(lines):
        found = re.search(r"\bskipped: (.+)", line, re.IGNORECASE)
        if found:
            return found.group(1).strip()
        if line.rstrip().endswith(": Skipped") and index + 1 < len(lines) and lines[index + 1].strip():
            return lines[index + 1].strip()
    return ""


def classify(case, under_ci):
    """(outcome, reason) of one test case: "passed", "failed" or "skipped"."""
    status = case.get("status", "run")
    output = case.findtext("system-out") or ""
    if case.find("failure") is not None or case.find("error") is not None or status == "fail":
        return "failed", ""
    if status == "disabled":
        return "skipped", "disabled in its CMake file"
    skipped = case.find("skipped")
    if status == "notrun" or skipped is not None:
        message = skipped.get("message", "") if skipped is not None else ""
        if not message.startswith(CHOSEN_SKIPS):
            return "failed", f"not run: {message or 'no reason given'} ({output.strip()[:200]})"
        reason = skip_reason(output) or message
        if under_ci and MISSING_TOOL.search(reason):
            return "failed", f"skipped under CI, where the set-up installs every tool: {reason}"
        return "skipped", reason
    return "passed", ""


def read_suite(path, under_ci):
    """[(seconds, name, outcome, reason, started twice, output)] of one JUnit file."""
    root = ElementTree.parse(path).getroot()
    cases = []
    for case in root.iter("testcase"):
        outcome, reason = classify(case, under_ci)
        output = case.findtext("system-out") or ""
        cases.append((float(case.get("time", "0") or 0), case.get("name", "?"), outcome, reason,
                      SECOND_START in output, output))
    return cases


def output_tail(output):
    lines = [line for line in output.splitlines() if line.strip()]
    return lines[-FAILED_OUTPUT_LINES:]


def main(arguments, under_ci):
    if not arguments:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    totals = {"passed": 0, "failed": 0, "skipped": 0}
    problems = 0
    skips = []
    second_starts = []
    failures = []
    for argument in arguments:
        name, _, rest = argument.partition("=")
        path, _, ctest_status = rest.rpartition(":") if re.search(r":\d+$", rest) else (rest, "", "")
        try:
            cases = read_suite(path, under_ci)
        except (OSError, ElementTree.ParseError) as error:
            print(f"== {name}: no test results ({error})")
            problems += 1
            continue
        if not cases:
            print(f"== {name}: the suite ran no test")
            problems += 1
            continue
        counts = {"passed": 0, "failed": 0, "skipped": 0}
        for _, test, outcome, reason, twice, output in cases:
            counts[outcome] += 1
            if outcome == "skipped":
                skips.append(f"{name}: {test}: {reason}")
            if outcome == "failed":
                failures.append((f"{name}: {test}", reason, output_tail(output)))
            if twice:
                second_starts.append(f"{name}: {test}")
        for key in totals:
            totals[key] += counts[key]
        print(f"== {name}: {counts['passed']} passed, {counts['failed']} failed, {counts['skipped']} skipped;"
              f" the {min(SLOWEST, len(cases))} slowest (seconds):")
        for seconds, test, outcome, *_ in sorted(cases, key=lambda c: -c[0])[:SLOWEST]:
            mark = {"failed": "  FAILED", "skipped": "  skipped"}.get(outcome, "")
            print(f"   {seconds:7.1f}  {test}{mark}")
        # CTest's own verdict stands beside the file's: a suite it failed never passes here.
        if ctest_status not in ("", "0") and counts["failed"] == 0:
            print(f"   CTest ended this suite with status {ctest_status}, though its file shows no failure")
            problems += 1
    if skips:
        print("\nskipped, with the reason each gave:")
        print("\n".join(f"   {line}" for line in skips))
    if second_starts:
        print("\nstarted a second time, because Wine did not start the program the first time:")
        print("\n".join(f"   {line}" for line in second_starts))
    if failures:
        print("\nfailed, each with the last lines of its output:")
        for test, reason, tail in failures:
            print(f"   FAILED {test}" + (f": {reason}" if reason else ""))
            print("\n".join(f"      | {line}" for line in tail))
    print()
    # A suite without results counts as one failure: it must never pass for an empty run.
    failed = totals["failed"] + problems
    print(f"tests: {totals['passed']} passed, {failed} failed, {totals['skipped']} skipped")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:], os.environ.get("CI", "").lower() in ("true", "1", "yes")))
