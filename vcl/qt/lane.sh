# The Linux lane, run in front by scripts/test.sh (in the words of scripts/lane-steps.sh): the plain
# build first (its picture library is what the other platforms' builds must equal), the build
# without Qt, then, once clang is installed, the sanitizer and fuzz builds; then every suite.
lane_in_front=yes

lane() {
  stage "Linux: plain build"
  measured configure_and_build plain
  announce picture-library
  stage "Linux: build without Qt"
  measured configure_and_build noqt
  stage "Linux: waiting for the set-up (clang)"
  wait_for_set_up
  stage "Linux: sanitizer build (clang)"
  measured configure_and_build asan
  stage "Linux: fuzz builds"
  measured configure_and_build fuzz ${TAVELO_FUZZ_SECONDS:+-DTAVELO_FUZZ_SECONDS=$TAVELO_FUZZ_SECONDS}
  measured configure_and_build fuzz-coverage

  stage "Linux: tests, plain build"
  measured run_tests plain
  stage "Linux: tests, sanitizer build"
  measured run_tests asan
  stage "Linux: tests, build without Qt"
  measured run_tests noqt
  stage "Linux: fuzzing the picture-library reader, both targets side by side"
  measured run_tests fuzz
  stage "Linux: what the fuzz corpus reaches of the reader"
  measured run_tests fuzz-coverage
}
