"""The test command's report (scripts/test_report.py) against a small CTest project whose tests end
in every way CTest knows (fixture/): what counts as failed, what as skipped and why, CI's rule
for a missing tool, CTest's own verdict, a suite without results, and Wine's second starts.

    report_test.py CMAKE CTEST FIXTURE-SOURCE REPORT-SCRIPT
"""
import os
import subprocess
import sys
import tempfile
import unittest

CMAKE, CTEST, FIXTURE, REPORT = sys.argv[1:5]


class Fixture:
    """The fixture project configured and tested once, its JUnit file and CTest's status kept."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="tavelo-report-")
        build = os.path.join(self.folder.name, "build")
        subprocess.run([CMAKE, "-S", FIXTURE, "-B", build], check=True, capture_output=True)
        self.junit = os.path.join(self.folder.name, "all.xml")
        self.status = subprocess.run([CTEST, "--test-dir", build, "--output-junit", self.junit],
                                     capture_output=True).returncode
        self.passing_junit = os.path.join(self.folder.name, "passing.xml")
        subprocess.run([CTEST, "--test-dir", build, "-R", "^passes$", "--output-junit", self.passing_junit],
                       check=True, capture_output=True)


def report(*suites, ci=False):
    environment = dict(os.environ)
    environment.pop("CI", None)
    if ci:
        environment["CI"] = "true"
    done = subprocess.run([sys.executable, REPORT, *suites], capture_output=True, text=True, env=environment)
    return done.returncode, done.stdout


class ReportTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.fixture = Fixture()

    def test_ctest_itself_fails_the_fixture(self):
        # The report is checked against CTest's own verdict: tests kept from running fail there.
        self.assertNotEqual(self.fixture.status, 0)

    def test_a_test_kept_from_running_fails_and_only_a_chosen_skip_skips(self):
        status, text = report(f"fixture={self.fixture.junit}:{self.fixture.status}")
        self.assertEqual(status, 1, text)
        self.assertIn("tests: 2 passed, 5 failed, 5 skipped", text)
        for test, why in [("missing_program", "Unable to find executable"),
                          ("missing_file", "Required Files Missing"),
                          ("needs_fixture", "Fixture dependency failed")]:
            self.assertIn(f"FAILED fixture: {test}: not run: {why}", text)

    def test_every_failure_is_named_at_the_end_with_its_output(self):
        # A log that keeps only its tail (CI's) must still say which test failed and how.
        _, text = report(f"fixture={self.fixture.junit}")
        closing = text.split("failed, each with the last lines of its output:")[1]
        self.assertIn("FAILED fixture: fails\n      | the answer was 41", closing)
        self.assertIn("FAILED fixture: fixture_set_up", closing)
        self.assertNotIn("FAILED fixture: passes", closing)

    def test_every_skip_is_listed_with_its_reason(self):
        _, text = report(f"fixture={self.fixture.junit}")
        listed = text.split("skipped, with the reason each gave:")[1]
        for test, reason in [("skips_by_code", "no second monitor to move the window to"),
                             ("skips_by_output", "no picture library to compare with"),
                             ("skips_like_googletest", "the locale has no translation"),
                             ("skips_missing_tool", "frobnicate is not installed (Debian package frob)"),
                             ("switched_off", "disabled in its CMake file")]:
            self.assertIn(f"fixture: {test}: {reason}", listed)

    def test_under_ci_a_missing_tool_fails_and_other_skips_stay_skips(self):
        _, text = report(f"fixture={self.fixture.junit}", ci=True)
        self.assertIn("tests: 2 passed, 6 failed, 4 skipped", text)
        self.assertIn("FAILED fixture: skips_missing_tool: skipped under CI", text)

    def test_a_second_start_is_named(self):
        _, text = report(f"fixture={self.fixture.junit}")
        self.assertIn("because Wine did not start the program the first time:\n   fixture: started_twice", text)

    def test_ctests_verdict_stands_beside_the_file(self):
        cases = [(f"ok={self.fixture.passing_junit}:0", 0, "tests: 1 passed, 0 failed, 0 skipped"),
                 (f"ok={self.fixture.passing_junit}", 0, "tests: 1 passed, 0 failed, 0 skipped"),
                 (f"ok={self.fixture.passing_junit}:8", 1, "CTest ended this suite with status 8"),
                 (f"gone={self.fixture.folder.name}/none.xml:0", 1, "gone: no test results")]
        for suite, expected_status, expected_text in cases:
            with self.subTest(suite=suite):
                status, text = report(suite)
                self.assertEqual(status, expected_status, text)
                self.assertIn(expected_text, text)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
