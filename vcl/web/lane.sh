# The browser lane, run beside the Linux one by scripts/test.sh (in the words of
# scripts/lane-steps.sh): the C libraries from Debian's sources, the Emscripten build, then its
# suites under node and in headless Chromium.

lane() {
  # Emscripten's compilers are not ccache's to wrap. They are Python programs, each run once per
  # file: Debian's own interpreter starts them in half the time of a version manager's shim
  # earlier on PATH.
  unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
  [[ ! -x /usr/bin/python3 ]] || export EMSDK_PYTHON=/usr/bin/python3
  stage "Browser: waiting for the set-up (Emscripten, Chromium)"
  wait_for_set_up
  stage "Browser: C libraries from Debian's sources (libjpeg-turbo, libexif)"
  measured vcl/web/deps.sh build-web/deps
  stage "Browser: build (Emscripten)"
  measured configure_and_build web
  stage "Browser: tests (node, headless Chromium)"
  measured run_tests web
}
