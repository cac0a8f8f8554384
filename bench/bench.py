#!/usr/bin/env python3
"""Runs the benchmark inside a Wine session (tools/bench.sh starts the session) and writes
build/bench/results.json: every figure as median, min and max of its runs and as a ratio to
the baseline measured in the same run.

- in-process figures: ZENTARO_Bench.exe (keyed draws, full repaints, page switches, save);
- from outside (X server only): start-up to the window's final content, a page click to the
  page area's final content, resident memory and CPU time after start and after the page
  switches, the settings program (x86_64 and i686 builds) against two bare programs (plain,
  and with the common controls), in rotating order;
- idle CPU (program and wineserver, in % of a core) of a program left alone on each page,
  before and after page 3 (whose clock ticks every second) was shown, against the bare
  programs left alone.
"""
import argparse
import json
import os
import signal
import statistics
import subprocess
import time

# Without address-space randomisation, as tools/wine64.sh starts Wine (a randomised heap now
# and then takes the page Wine must map); setarch execs, so the probe still sees the program.
NO_ASLR = ["setarch", os.uname().machine, "-R"]
WINE64 = NO_ASLR + ["/usr/lib/wine/wine64"]
# The 32-bit loader runs an i686 program in its own process (wine64 would hand it over to a
# new one, whose memory and CPU the probe would not see).
LAUNCHERS = {"win64": WINE64, "win32": NO_ASLR + ["/usr/lib/wine/wine"]}
TICK = os.sysconf("SC_CLK_TCK")


def winpath(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def spread(values):
    return {"median": round(statistics.median(values), 2), "min": round(min(values), 2),
            "max": round(max(values), 2)}


def figure(group, name, unit, values, baselines):
    """baselines: (name, values) pairs; the first one is the figure's main ratio."""
    value = spread(values)
    compared = []
    for base_name, base_values in baselines:
        base = spread(base_values)
        ratio = value["median"] / base["median"] if base["median"] else 0
        compared.append({"name": base_name, "baseline": base, "ratio": round(ratio, 2)})
    return {"group": group, "name": name, "unit": unit, "samples": len(values), "value": value,
            "baseline_name": compared[0]["name"], "baseline": compared[0]["baseline"],
            "ratio": compared[0]["ratio"], "baselines": compared}


def cpu_seconds(pid):
    """Run time of the process's threads in ns (schedstat), so that short starts are not
    rounded to clock ticks; threads that have already ended are not counted."""
    total = 0
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        return total / 1e9
    except (OSError, ValueError, IndexError):
        pass
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICK
    except OSError:
        return 0.0


def rss_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return 0.0


def session_wineserver():
    """The wineserver of this session's prefix: its CPU is part of every Wine program's cost."""
    prefix = os.environ["WINEPREFIX"].encode()
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/comm") as f:
                if not f.read().startswith("wineserver"):
                    continue
            with open(f"/proc/{pid}/environ", "rb") as f:
                if b"WINEPREFIX=" + prefix in f.read().split(b"\0"):
                    return int(pid)
        except OSError:
            continue
    return None


def end_program(pid):
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    for _ in range(100):
        if not os.path.exists(f"/proc/{pid}"):
            return
        time.sleep(0.05)


def start_and_watch(args, launcher, exe, out_dir, name, size=(520, 680)):
    """Starts one program under the probe, which waits for its window of that size; returns the
    probe's report."""
    report = os.path.join(out_dir, f"probe-{name}.json")
    with open(report, "w") as out:
        subprocess.run([args.probe, str(size[0]), str(size[1]), str(args.quiet_ms), "30000", "--", *launcher, exe],
                       stdout=out, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, check=False)
    with open(report) as f:
        return json.loads(f.read().strip() or "{}")


def click_many(points, count, pause):
    command = ["xdotool"]
    for i in range(count):
        x, y = points[i % len(points)]
        command += ["mousemove", str(x), str(y), "click", "1", "sleep", str(pause)]
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)


def timed_clicks(args, points, area):
    """Times each click from sending it to the last damage inside area (screen x, y, w, h)."""
    times = []
    for i in range(args.timed_clicks):
        x, y = points[i % len(points)]
        command = [args.probe, "--after", *map(str, area), str(args.click_quiet_ms), "10000", "--",
                   "xdotool", "mousemove", str(x), str(y), "click", "1"]
        out = subprocess.run(command, capture_output=True, text=True, check=False).stdout.strip()
        final = json.loads(out or "{}").get("final_ms", -1)
        if final >= 0:
            times.append(final)
    return statistics.median(times) if times else 0.0


def outside_run(args, launcher, exe, clicks, area, size, out_dir, name):
    server = session_wineserver()
    server_before = cpu_seconds(server) if server else 0.0
    report = start_and_watch(args, launcher, exe, out_dir, name, size)
    pid = report.get("pid")
    if not report.get("found"):
        if pid:
            end_program(pid)
        raise RuntimeError(f"{name}: no {size[0]} x {size[1]} window appeared")
    result = {"launch_ms": report["final_ms"], "snapshot": report["snapshot"],
              "rss_start_mb": rss_mb(pid), "cpu_start_s": cpu_seconds(pid),
              "server_cpu_start_s": (cpu_seconds(server) - server_before) if server else 0.0}
    x, y = report["x"], report["y"]
    ax, ay, aw, ah = area
    result["click_ms"] = timed_clicks(args, [(x + cx, y + cy) for cx, cy in clicks], (x + ax, y + ay, aw, ah))
    click_many([(x + cx, y + cy) for cx, cy in clicks], args.switches, args.click_pause)
    time.sleep(args.quiet_ms / 1000)
    result.update({"rss_switched_mb": rss_mb(pid), "cpu_switched_s": cpu_seconds(pid),
                   "server_cpu_switched_s": (cpu_seconds(server) - server_before) if server else 0.0})
    end_program(pid)
    # Wine's desktop process ends about a second after the last window; let both programs
    # start the same way.
    time.sleep(args.gap)
    return result


# The display's DPI of the session (--dpi). The settings program is aware of it: its window and
# everything in it are scaled edge by edge; the bare programs are not, and keep 520 x 680.
DPI = 96


def px(v):
    """A 96-DPI length at the session's DPI, rounded as the program rounds (MulDiv)."""
    return (2 * v * DPI + 96) // (2 * 96)


def settings_size():
    return (px(520), px(680))


def page_button(page):
    """Client point of the centre of the settings window's button for page 1, 2 or 3."""
    top, bottom = 57 + 142 * (page - 1), 57 + 142 * page
    return ((px(476) + px(514)) // 2, (px(top) + px(bottom)) // 2)


def page_area():
    """The settings window's page area, (x, y, width, height) in its client coordinates."""
    return (px(6), px(57), px(476) - px(6), px(622) - px(57))


# The OK button of the notice that the first opening of page 3 shows, in the settings window.
NOTICE_OK = (40 + 327 + 54, 229 + 184 + 17)
# What the settings program is left alone on, in this order: the clicks that get it there (client
# points) and where the pointer then rests (the page button just used, as after a user's click;
# None: off the window).
IDLE_PHASES = [
    ("page 1 at start", [], page_button(1)),
    ("page 2, page 3 not shown yet", [page_button(2)], page_button(2)),
    ("page 3 shown (its clock ticking)", [page_button(3), NOTICE_OK], page_button(3)),
    ("page 1 after page 3", [page_button(1)], page_button(1)),
    ("page 2 after page 3", [page_button(2)], page_button(2)),
    ("page 2 after page 3, pointer off the window", [], None),
]
BARE_IDLE_PHASES = [("left alone", [], (260, 340))]
# Where the pointer rests when it is off the window: a corner of the 1024 x 768 screen.
POINTER_AWAY = (1020, 764)


def idle_run(args, launcher, exe, phases, out_dir, name):
    """Starts a program and leaves it alone for args.idle_seconds in each phase (after its
    clicks, the pointer put to rest and a settling pause); returns per phase the CPU of the program and of the
    wineserver in % of a core."""
    server = session_wineserver()
    report = start_and_watch(args, launcher, exe, out_dir, f"idle-{name}")
    pid = report.get("pid")
    if not report.get("found"):
        if pid:
            end_program(pid)
        raise RuntimeError(f"{name}: no 520 x 680 window appeared")
    x, y = report["x"], report["y"]
    result = []
    for _, clicks, rest in phases:
        for cx, cy in clicks:
            click_many([(x + cx, y + cy)], 1, 0)
            time.sleep(args.idle_settle)
        rx, ry = (x + rest[0], y + rest[1]) if rest else POINTER_AWAY
        subprocess.run(["xdotool", "mousemove", str(rx), str(ry)], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False)
        time.sleep(args.idle_settle)
        program_before = cpu_seconds(pid)
        server_before = cpu_seconds(server) if server else 0.0
        time.sleep(args.idle_seconds)
        program = cpu_seconds(pid) - program_before
        served = (cpu_seconds(server) - server_before) if server else 0.0
        result.append({"program": 100 * program / args.idle_seconds, "server": 100 * served / args.idle_seconds})
    end_program(pid)
    time.sleep(args.gap)
    return result


ARCH_NAMES = {"win64": "x86_64", "win32": "i686"}
BASELINES = [("bare", "the bare program", "bench/ZENTARO_Bare.exe"),
             ("bare_cc", "the bare program with common controls", "bench/ZENTARO_BareCommonControls.exe")]


def outside_figures(args, out_dir, arch):
    build = args.build
    label = ARCH_NAMES.get(arch, arch)
    # Page buttons 2 and 1 of the settings window; the bare programs repaint on any click.
    # A click is timed to the last change inside the page area; on the bare programs, the window.
    settings_clicks = [page_button(2), page_button(1)]
    bare_clicks = [(260, 340)]
    bare_area = (0, 0, 520, 680)
    programs = [(key, os.path.join(build, arch, path), bare_clicks, bare_area, (520, 680))
                for key, _, path in BASELINES]
    programs.append(("settings", os.path.join(build, arch, "app/ZENTARO_Settings.exe"), settings_clicks,
                     page_area(), settings_size()))
    if args.compare_build:
        # At another DPI the compared build must be aware of it too: its window is looked for at
        # the scaled size.
        programs.append(("other", os.path.join(args.compare_build, arch, "app/ZENTARO_Settings.exe"),
                         settings_clicks, page_area(), settings_size()))
    runs = {key: [] for key, _, _, _, _ in programs}
    for i in range(args.pairs):
        # Each program takes each place in the order in turn.
        shift = i % len(programs)
        for key, exe, clicks, area, size in programs[shift:] + programs[:shift]:
            runs[key].append(outside_run(args, LAUNCHERS[arch], exe, clicks, area, size, out_dir,
                                         f"{arch}-{key}"))
            print(f"  {label} round {i + 1}/{args.pairs} {key}: launch {runs[key][-1]['launch_ms']:.0f} ms",
                  flush=True)

    figures = []
    switches = args.timed_clicks + args.switches
    rows = [
        ("start", "launch to the window's final content", "ms", "launch_ms", 1),
        ("click", "page click to the page area's final content (bare: window repaint)", "ms", "click_ms", 1),
        ("memory", "resident memory after start", "MB", "rss_start_mb", 1),
        ("memory", f"resident memory after {switches} page switches", "MB", "rss_switched_mb", 1),
        ("cpu", "CPU time of the program, start", "ms", "cpu_start_s", 1000),
        ("cpu", f"CPU time of the program, start + {switches} page switches", "ms", "cpu_switched_s", 1000),
        ("cpu", "CPU time of program and wineserver, start", "ms", None, 1000),
        ("cpu", f"CPU time of program and wineserver, start + {switches} page switches", "ms", None, 1000),
    ]
    measured = [("settings", "")] + ([("other", " (build compared)")] if args.compare_build else [])
    for group, title, unit, key, scale in rows:
        if key is None:
            which = "start" if title.endswith("start") else "switched"
            pick = lambda n: [scale * (r[f"cpu_{which}_s"] + r[f"server_cpu_{which}_s"]) for r in runs[n]]
        else:
            pick = lambda n: [scale * r[key] for r in runs[n]]
        baselines = [(name, pick(key_)) for key_, name, _ in BASELINES]
        for who, suffix in measured:
            figures.append(figure(f"{group} {label}", f"{title}, {label}{suffix}", unit, pick(who), baselines))
    snapshots = {f"{arch}-{name}": sorted(set(r["snapshot"] for r in runs[name])) for name in runs}
    return figures, snapshots


def idle_figures(args, out_dir, arch):
    build = args.build
    label = ARCH_NAMES.get(arch, arch)
    programs = [(key, os.path.join(build, arch, path), BARE_IDLE_PHASES) for key, _, path in BASELINES]
    programs.append(("settings", os.path.join(build, arch, "app/ZENTARO_Settings.exe"), IDLE_PHASES))
    if args.compare_build:
        programs.append(("other", os.path.join(args.compare_build, arch, "app/ZENTARO_Settings.exe"), IDLE_PHASES))
    runs = {key: [] for key, _, _ in programs}
    for i in range(args.idle_rounds):
        shift = i % len(programs)
        for key, exe, phases in programs[shift:] + programs[:shift]:
            runs[key].append(idle_run(args, LAUNCHERS[arch], exe, phases, out_dir, f"{arch}-{key}"))
            shown = ", ".join(f"{p['program']:.2f}/{p['server']:.2f}" for p in runs[key][-1])
            print(f"  {label} idle round {i + 1}/{args.idle_rounds} {key} (program/wineserver %): {shown}",
                  flush=True)

    figures = []
    measured = [("settings", "")] + ([("other", " (build compared)")] if args.compare_build else [])
    for who_key, title in [("program", "idle CPU of the program"), ("server", "idle CPU of the wineserver")]:
        baselines = [(name, [r[0][who_key] for r in runs[key]]) for key, name, _ in BASELINES]
        for index, (phase, _, _) in enumerate(IDLE_PHASES):
            for who, suffix in measured:
                values = [r[index][who_key] for r in runs[who]]
                figures.append(figure(f"idle {label}", f"{title}, {phase}, {label}{suffix}", "%", values, baselines))
    return figures


def inprocess_figures(args, out_dir):
    lines = os.path.join(out_dir, "inprocess.jsonl")
    scratch = os.path.join(out_dir, "scratch")
    os.makedirs(scratch, exist_ok=True)
    exe = os.path.join(args.build, "win64/bench/ZENTARO_Bench.exe")
    with open(os.path.join(out_dir, "inprocess.log"), "w") as log:
        code = subprocess.run([*WINE64, exe, winpath(lines), winpath(scratch), str(args.samples)],
                              stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL).returncode
    if code != 0:
        raise RuntimeError(f"ZENTARO_Bench.exe ended with {code}; see {out_dir}/inprocess.log")
    with open(lines) as f:
        return [json.loads(line) for line in f if line.strip()]


def print_table(figures):
    print(f"\n| {'Figure':<80} | {'median (min-max)':>26} | {'baseline median':>16} | ratio | {'2nd baseline':>16} | ratio |")
    print(f"|{'-' * 82}|{'-' * 28}|{'-' * 18}|-------|{'-' * 18}|-------|")
    for f in figures:
        unit = f["unit"]
        v = f["value"]
        value = f"{v['median']:.1f} ({v['min']:.1f}-{v['max']:.1f}) {unit}"
        compared = f.get("baselines") or [{"baseline": f["baseline"], "ratio": f["ratio"]}]
        cells = [f"{b['baseline']['median']:>13.1f} {unit:<2} | {b['ratio']:5.2f}" for b in compared]
        while len(cells) < 2:
            cells.append(f"{'':>16} | {'':>5}")
        print(f"| {f['name'][:80]:<80} | {value:>26} | {' | '.join(cells)} |")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--samples", type=int, default=9, help="runs of each in-process figure (>= 7)")
    parser.add_argument("--pairs", type=int, default=7, help="rounds of starts, each program once a round (>= 7)")
    parser.add_argument("--switches", type=int, default=4, help="untimed page switches after the timed clicks")
    parser.add_argument("--click-pause", type=float, default=0.03)
    parser.add_argument("--timed-clicks", type=int, default=6, help="clicks timed in each start")
    parser.add_argument("--click-quiet-ms", type=int, default=400)
    parser.add_argument("--quiet-ms", type=int, default=1000)
    parser.add_argument("--gap", type=float, default=1.5)
    parser.add_argument("--idle-rounds", type=int, default=3, help="starts of each program left idle")
    parser.add_argument("--idle-seconds", type=float, default=10.0, help="length of each idle measurement")
    parser.add_argument("--idle-settle", type=float, default=1.5, help="pause after a click before an idle measurement")
    parser.add_argument("--only", choices=["inprocess", "outside", "idle"])
    parser.add_argument("--archs", nargs="+", default=["win64"], help="build trees measured from outside")
    parser.add_argument("--compare-build", help="another build root whose settings programs are measured alongside")
    parser.add_argument("--dpi", type=int, default=96,
                        help="the session's display DPI (the figures from outside only; set by tools/bench.sh "
                             "from WINE_SESSION_DPI)")
    args = parser.parse_args()
    global DPI
    DPI = args.dpi
    if DPI != 96 and args.only != "outside":
        parser.error("at another DPI only the figures from outside are measured: add --only outside")
    out_dir = os.path.join(args.build, "bench")
    os.makedirs(out_dir, exist_ok=True)

    figures, snapshots = [], {}
    if args.only in (None, "inprocess"):
        print("== in-process figures (ZENTARO_Bench.exe)", flush=True)
        figures += inprocess_figures(args, out_dir)
    if args.only in (None, "idle"):
        for arch in args.archs:
            print(f"== idle CPU ({ARCH_NAMES.get(arch, arch)}): each page, before and after page 3, "
                  "against the bare programs", flush=True)
            figures += idle_figures(args, out_dir, arch)
    if args.only in (None, "outside"):
        for arch in args.archs:
            print(f"== from outside ({ARCH_NAMES.get(arch, arch)}): the settings program against the bare programs",
                  flush=True)
            outside, arch_snapshots = outside_figures(args, out_dir, arch)
            figures += outside
            snapshots.update(arch_snapshots)
    results = {"figures": figures, "final_snapshots": snapshots,
               "settings": {"dpi": DPI, "samples": args.samples, "pairs": args.pairs, "switches": args.switches,
                            "archs": args.archs, "compare_build": args.compare_build,
                            "idle_rounds": args.idle_rounds, "idle_seconds": args.idle_seconds}}
    written = os.path.join(out_dir, "results.json" if DPI == 96 else f"results-dpi{DPI}.json")
    with open(written, "w") as f:
        json.dump(results, f, indent=1)
    print_table(figures)
    if snapshots:
        print(f"\nfinal window snapshots (one hash each when every start ends the same): {snapshots}")
    print(f"\nwritten: {written}")


if __name__ == "__main__":
    main()
