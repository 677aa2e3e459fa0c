# The Windows lane, run beside the Linux one by scripts/test.sh (in the words of
# scripts/lane-steps.sh): the C libraries from Debian's sources, the MinGW-w64 cross build, then
# its suite under Wine, once the Linux lane has made the picture library its build must equal.

lane() {
  stage "Windows: waiting for the set-up (MinGW-w64, Wine)"
  wait_for_set_up
  stage "Windows: C libraries from Debian's sources (libjpeg-turbo, libexif)"
  measured vcl/win32/deps.sh build-win/deps
  stage "Windows: cross build (MinGW-w64)"
  measured configure_and_build windows
  stage "Windows: waiting for the Linux build's picture library"
  await qt picture-library
  stage "Windows: tests under Wine"
  # One virtual X server and one Wine server for the whole run: a Windows program then starts in
  # a fraction of a second instead of two.
  source tests/support/x11.sh
  wine_prefix=$PWD/build-win/wine-prefix
  start_x_server
  measured vcl/win32/wine-run.sh --prefix "$wine_prefix" --prepare
  # The build painted the picture library with the Windows tool under Wine, and that server stays
  # a few seconds after its last program: `-p` refuses (status 2) while another server runs.
  WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -w
  WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -p || {
    echo "test: Wine's server for the tests did not start (status $?)" >&2
    exit 1
  }
  # Wine's own service processes start with the first program and live as long as the server;
  # started here, before any test, they do not count against the first test's time.
  vcl/win32/wine-run.sh --prefix "$wine_prefix" cmd /c exit >/dev/null 2>&1 </dev/null || true
  measured run_tests windows
}

lane_cleanup() {
  [[ -z ${wine_prefix-} ]] || WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
  ! declare -F stop_x_server >/dev/null || stop_x_server
}
