#!/usr/bin/env bash
# Start-up time and memory of the game window against a minimal Qt Widgets window, in one run
# on one private Xvfb server: the programs are started alternately, each timed from just before
# it is started until its window is first exposed (the program prints that moment when
# TAVELO_STARTUP_MARK is set), and its resident memory (VmRSS) is read at that moment.
#   bench/startup.sh BUILD_DIR [RUNS]
# Prints both medians, the ratio and the memory difference; exits 1 when the game misses its
# floor (at most 1.3 times the minimal start-up time, at most 10 MB more memory).
set -euo pipefail

build=${1:?usage: bench/startup.sh BUILD_DIR [RUNS]}
runs=${2:-9}
game=$build/bin/tavelo
minimal=$build/bin/minimal_window
for program in "$game" "$minimal"; do
  [[ -x $program ]] || { echo "startup: $program is not built" >&2; exit 2; }
done

# A display number nobody uses.
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done

DISPLAY=":$display" python3 - "$runs" "$game" "$minimal" <<'PYTHON'
import os, signal, statistics, subprocess, sys, time

runs, programs = int(sys.argv[1]), sys.argv[2:]
env = dict(os.environ, TAVELO_STARTUP_MARK="1", XDG_RUNTIME_DIR=os.environ.get("XDG_RUNTIME_DIR", "/tmp"))
env.pop("QT_QPA_PLATFORM", None)

def vm_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")

def start_once(program):
    started = time.time_ns()
    child = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        line = child.stdout.readline()
        if not line.startswith("mapped "):
            raise RuntimeError(f"{program}: no start-up mark (got {line!r})")
        mapped = int(line.split()[1])
        rss = vm_rss_kib(child.pid)
    finally:
        child.send_signal(signal.SIGTERM)
        child.wait(timeout=10)
    return (mapped - started) / 1e6, rss / 1024

times = {p: [] for p in programs}
memory = {p: [] for p in programs}
start_once(programs[0]), start_once(programs[1])  # warm the file cache for both, untimed
for run in range(runs):
    order = programs if run % 2 == 0 else programs[::-1]
    for program in order:
        ms, mb = start_once(program)
        times[program].append(ms)
        memory[program].append(mb)

game, minimal = programs
t_game, t_min = statistics.median(times[game]), statistics.median(times[minimal])
m_game, m_min = statistics.median(memory[game]), statistics.median(memory[minimal])
ratio, extra = t_game / t_min, m_game - m_min
print(f"start-up until the window is mapped, median of {runs} alternating runs")
for name, t, m, all_t in (("tavelo", t_game, m_game, times[game]), ("minimal_window", t_min, m_min, times[minimal])):
    spread = ", ".join(f"{x:.0f}" for x in sorted(all_t))
    print(f"  {name:15} {t:7.1f} ms   VmRSS {m:6.1f} MB   (all runs, ms: {spread})")
ok = ratio <= 1.3 and extra <= 10
print(f"  ratio {ratio:.2f} (floor: at most 1.30)   extra memory {extra:+.1f} MB (floor: at most 10 MB)   "
      + ("within the floor" if ok else "FLOOR MISSED"))
sys.exit(0 if ok else 1)
PYTHON
