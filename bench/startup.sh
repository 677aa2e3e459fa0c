#!/usr/bin/env bash
# Start-up time and memory of the game window against a minimal Qt Widgets window, in one run
# on one private Xvfb server. The programs are started alternately and timed from outside: from
# just before each is started until the display reports its first window mapped (map_watch
# listens on the display for that), and its resident memory (VmRSS) is read at that moment.
# Nothing inside the programs knows it is timed.
#   bench/startup.sh BUILD_DIR [RUNS]
# Prints both medians, the ratio and the memory difference; exits 1 when the game misses its
# floor (at most 1.3 times the minimal start-up time, at most 10 MB more memory).
set -euo pipefail

build=${1:?usage: bench/startup.sh BUILD_DIR [RUNS]}
runs=${2:-9}
game=$build/bin/tavelo
minimal=$build/bin/minimal_window
watch=$build/bin/map_watch
for program in "$game" "$minimal" "$watch"; do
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

DISPLAY=":$display" python3 - "$runs" "$watch" "$game" "$minimal" <<'PYTHON'
import os, signal, statistics, subprocess, sys, time

runs, watch, programs = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
env = dict(os.environ, XDG_RUNTIME_DIR=os.environ.get("XDG_RUNTIME_DIR", "/tmp"))
env.pop("QT_QPA_PLATFORM", None)

def vm_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")

def cpu_ms(pid):
    # Time on a processor of every thread so far, in nanoseconds: steadier than the wall clock
    # on a machine that others share.
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
            total += int(stat.read().split()[0])
    return total / 1e6

def start_once(program):
    watcher = subprocess.Popen([watch], env=env, stdout=subprocess.PIPE, text=True)
    child = None
    try:
        if watcher.stdout.readline() != "ready\n":
            raise RuntimeError("map_watch did not start")
        started = time.time_ns()
        child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        line = watcher.stdout.readline()
        if not line.startswith("mapped "):
            raise RuntimeError(f"{program}: no window was mapped (got {line!r})")
        rss = vm_rss_kib(child.pid)
        cpu = cpu_ms(child.pid)
        mapped = int(line.split()[1])
    finally:
        if child:
            child.send_signal(signal.SIGTERM)
            child.wait(timeout=10)
        watcher.kill()
        watcher.wait()
    return (mapped - started) / 1e6, rss / 1024, cpu

times = {p: [] for p in programs}
memory = {p: [] for p in programs}
cpu = {p: [] for p in programs}
start_once(programs[0]), start_once(programs[1])  # warm the file cache for both, untimed
for run in range(runs):
    order = programs if run % 2 == 0 else programs[::-1]
    for program in order:
        ms, mb, cpu_time = start_once(program)
        times[program].append(ms)
        memory[program].append(mb)
        cpu[program].append(cpu_time)

game, minimal = programs
t_game, t_min = statistics.median(times[game]), statistics.median(times[minimal])
m_game, m_min = statistics.median(memory[game]), statistics.median(memory[minimal])
c_game, c_min = statistics.median(cpu[game]), statistics.median(cpu[minimal])
ratio, extra = t_game / t_min, m_game - m_min
print(f"start-up until the window is mapped, median of {runs} alternating runs")
for name, t, m, c, all_t in (("tavelo", t_game, m_game, c_game, times[game]),
                             ("minimal_window", t_min, m_min, c_min, times[minimal])):
    spread = ", ".join(f"{x:.0f}" for x in sorted(all_t))
    print(f"  {name:15} {t:7.1f} ms   CPU {c:6.1f} ms   VmRSS {m:6.1f} MB   (all runs, ms: {spread})")
ok = ratio <= 1.3 and extra <= 10
print(f"  CPU until mapped: ratio {c_game / c_min:.2f}")
print(f"  ratio {ratio:.2f} (target: at most 1.10, floor: 1.30)   extra memory {extra:+.1f} MB "
      f"(target: at most +2.5 MB, floor: 10 MB)   " + ("within the floor" if ok else "FLOOR MISSED"))
sys.exit(0 if ok else 1)
PYTHON
