"""The release download: Release.cmake run on the site makes tavelo-VERSION-web.zip with one
folder holding every file of the site byte for byte, and a .sha256 that sha256sum -c accepts;
run again, nothing else is left beside them. A file changed in the site changes the sum.

    release_test.py SITE_FOLDER CMAKE RELEASE_SCRIPT VERSION
"""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile


class Release(unittest.TestCase):
    site = cmake = script = version = None

    def release(self, site, out):
        subprocess.run([self.cmake, "-DSITE=" + site, "-DVERSION=" + self.version, "-DOUT=" + out, "-P", self.script],
                       check=True, stdout=subprocess.DEVNULL)
        name = "tavelo-%s-web.zip" % self.version
        with open(os.path.join(out, name), "rb") as file:
            data = file.read()
        with open(os.path.join(out, name + ".sha256")) as file:
            sum_line = file.read()
        return name, data, sum_line

    def test_the_zip_holds_the_site_and_its_sum(self):
        work = tempfile.mkdtemp(prefix="tavelo-release-")
        self.addCleanup(shutil.rmtree, work)
        site = os.path.join(work, "site")
        shutil.copytree(self.site, site)
        runs = []
        for run in ("first", "again"):
            out = os.path.join(work, run)
            os.mkdir(out)
            runs.append(self.release(site, out))
            name, data, sum_line = runs[-1]
            self.assertEqual(sum_line, "%s  %s\n" % (hashlib.sha256(data).hexdigest(), name))
            checked = subprocess.run(["sha256sum", "-c", name + ".sha256"], cwd=out, capture_output=True, text=True)
            self.assertEqual((checked.returncode, checked.stdout.strip()), (0, name + ": OK"))
            self.assertEqual(sorted(os.listdir(out)), sorted([name, name + ".sha256"]), "nothing else is left")

        folder = name[:-len(".zip")] + "/"
        with zipfile.ZipFile(os.path.join(work, "first", name)) as archive:
            held = {entry.filename[len(folder):]: archive.read(entry) for entry in archive.infolist()
                    if not entry.is_dir()}
            self.assertTrue(all(entry.filename.startswith(folder) for entry in archive.infolist()))
        files = {}
        for top, _, names in os.walk(site):
            for file_name in names:
                path = os.path.join(top, file_name)
                with open(path, "rb") as file:
                    files[os.path.relpath(path, site).replace(os.sep, "/")] = file.read()
        self.assertEqual(sorted(held), sorted(files))
        for file_name, data in files.items():
            self.assertEqual(held[file_name], data, file_name)
        for needed in ("index.html", "tavelo.js", "tavelo.wasm", "redo_dll.dll", "manifest.webmanifest", "service-worker.js"):
            self.assertIn(needed, held)

        with open(os.path.join(site, "index.html"), "ab") as file:
            file.write(b"\n")
        out = os.path.join(work, "changed")
        os.mkdir(out)
        self.assertNotEqual(self.release(site, out)[2], runs[0][2])

    def test_anyone_can_read_every_file(self):
        # A static server runs as a user of its own: a file only its owner may read, or none may,
        # is a page that never starts for the players.
        work = tempfile.mkdtemp(prefix="tavelo-release-")
        self.addCleanup(shutil.rmtree, work)
        name = self.release(self.site, work)[0]
        for top, _, names in os.walk(self.site):
            for file_name in names:
                mode = os.stat(os.path.join(top, file_name)).st_mode
                self.assertEqual(mode & 0o444, 0o444, "%s has mode %o" % (file_name, mode & 0o777))
        with zipfile.ZipFile(os.path.join(work, name)) as archive:
            for entry in archive.infolist():
                mode = entry.external_attr >> 16
                self.assertEqual(mode & 0o444, 0o444, "%s has mode %o in the zip" % (entry.filename, mode & 0o777))


if __name__ == "__main__":
    Release.site, Release.cmake, Release.script, Release.version = sys.argv[1:5]
    unittest.main(argv=sys.argv[:1], verbosity=2)
