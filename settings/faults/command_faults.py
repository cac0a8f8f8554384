#!/usr/bin/env python3
"""Fault injection at the system calls of whole commands, reads and verification included.

Each command runs once under strace to list its system calls, then once per call and fault:
  kill    the process is killed as it makes the call (every call after the program's start)
  EIO     the call fails with EIO (every call)
  ENOSPC, EACCES, EROFS
          the call fails so (every file call from the command's first use of the card on)
  pulled  the card is pulled out: that file call and every later one fails with EIO
          (strace's when=K+, one rule per call name, starting at that name's next call)
Afterwards config.txt and RTC_time.ini must each be byte for byte the old file or the one
the command writes (no torn file, no setting lost), exit status 0 only with the new files on
the card, and after a failure no temporary left behind; after a kill the next clean run must
take over (also after a pulled card). Prints a table faults x outcome per command; exits 1 on any violation.

Then two `set` runs race on one card, the first held at each call from its first use of the card
(strace's delay_enter) while the second starts:
  race       the first goes on after the hold: both must save, and config.txt hold both changes
  race-kill  the first is killed during the hold: the second must save its change over
             whatever the first left
config.txt must always be a whole file of the old settings, either change or both; a run that
exits 0 must find its change on the card; afterwards a clean run leaves no temporary.

usage: command_faults.py <zentaro-card> <save driver> [work folder]
"""
import collections
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

KEYS = ["Resolution", "Date", "Time", "Voltage", "Accelerator", "Display MISC", "Driving Mode Accelerator",
        "Auto Parking", "Parking Accelerator", "Parking Motion", "Night Bright", "Speaker Volume",
        "Encoding Profile", "Bit rate", "Sharpness", "Driving Mode Frame", "Parking Mode Frame", "MIC Volume",
        "GPS Speed Display", "Reverse", "Video OUT", "Video Out Standard", "Memory Partition",
        "Partition Territory", "Time zone"]
OLD_VALUES = [1, 1, 1, 1, 1, 7, 4, 0, 0, 0, 2, 1, 0, 2, 3, 1, 2, 0, 2, 1, 1, 1, 1, 6, 9]
DEFAULTS = [0, 1, 1, 1, 1, 1, 2, 1, 2, 2, 3, 3, 0, 0, 2, 0, 0, 2, 1, 0, 0, 0, 0, 4, 21]
OLD_CLOCK = b"RTC Time Setting=20240101120000\r\n"
CLOCK = re.compile(rb"^RTC Time Setting=\d{14}\r\n$")
CALL = re.compile(r"^([a-z_0-9]+)\(")
FILE_CALLS = {"open", "openat", "read", "write", "pread64", "pwrite64", "close", "fstat", "newfstatat",
              "statx", "stat", "lstat", "fsync", "fdatasync", "rename", "renameat", "renameat2", "unlink",
              "unlinkat", "lseek", "getdents64", "chmod", "fchmodat", "access", "faccessat", "faccessat2"}
ERRORS = ("ENOSPC", "EACCES", "EROFS")


def config_bytes(values):
    return b"".join(b"%s=%d\r\n" % (k.encode(), v) for k, v in zip(KEYS, values))


OLD_CONFIG = config_bytes(OLD_VALUES)


def with_value(values, key, value):
    values = list(values)
    values[KEYS.index(key)] = value
    return values


def prepare(root):
    shutil.rmtree(root, ignore_errors=True)
    folder = os.path.join(root, "ZENTARO_Parameter")
    os.makedirs(folder)
    for name, data in (("ZENTARO_Settings.exe", b"program"), ("config.txt", OLD_CONFIG),
                       ("RTC_time.ini", OLD_CLOCK), ("ver.txt", b"Model=Z7\r\nVersion=1.0\r\n")):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    return folder


def read(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read()


def run(command, trace, injections=()):
    line = ["strace", "-o", trace]
    for injection in injections:
        line += ["-e", "inject=" + injection]
    result = subprocess.run(line + ["--"] + command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return result.returncode


def calls_of(trace, root):
    """The calls after the program's start as (line index, name, ordinal of the name, file call
    at or after the first use of the card)."""
    with open(trace, errors="replace") as f:
        lines = f.read().splitlines()
    counts = collections.Counter()
    calls, card_used = [], False
    for index, line in enumerate(lines):
        match = CALL.match(line)
        if not match or (index == 0 and match.group(1) == "execve"):
            continue
        name = match.group(1)
        counts[name] += 1
        card_used = card_used or root in line
        calls.append((index, name, counts[name], card_used and name in FILE_CALLS))
    return lines, calls


def plan(calls):
    """(fault, position, strace injections) for every run."""
    runs = []
    for position, (_, name, ordinal, file_call) in enumerate(calls):
        runs.append(("kill", position, ["%s:signal=SIGKILL:when=%d" % (name, ordinal)]))
        if name == "exit_group":
            continue
        runs.append(("EIO", position, ["%s:error=EIO:when=%d" % (name, ordinal)]))
        if not file_call:
            continue
        for error in ERRORS:
            runs.append((error, position, ["%s:error=%s:when=%d" % (name, error, ordinal)]))
        first = {}
        for _, later, later_ordinal, later_file in calls[position:]:
            if later_file and later not in first:
                first[later] = later_ordinal
        runs.append(("pulled", position, ["%s:error=EIO:when=%d+" % (n, o) for n, o in sorted(first.items())]))
    return runs


def clock_state(clock, fixed_new):
    if clock == OLD_CLOCK:
        return "old"
    if (fixed_new is not None and clock == fixed_new) or (fixed_new is None and CLOCK.match(clock)):
        return "new"
    return "torn"


def check_command(label, command, new_config, fixed_clock, root, trace, outcomes, violations):
    folder = prepare(root)
    if run(command, trace) != 0:
        violations.append("%s: the run without faults failed" % label)
        return 0
    if read(folder, "config.txt") != new_config or clock_state(read(folder, "RTC_time.ini"), fixed_clock) != "new":
        violations.append("%s: the run without faults did not write the expected files" % label)
        return 0
    lines, calls = calls_of(trace, root)
    for fault, position, injections in plan(calls):
        _, name, ordinal, _ = calls[position]
        folder = prepare(root)
        status = run(command, trace, injections)
        where = "%s: %s at call %d (%s #%d)" % (label, fault, position + 1, name, ordinal)

        hit_lines, hit_calls = calls_of(trace, root)
        target = hit_calls[position] if position < len(hit_calls) else None
        marker = "= ?" if fault == "kill" else "(INJECTED)"
        if not target or target[1] != name or marker not in hit_lines[target[0]]:
            violations.append("%s: the fault did not hit the call" % where)
            continue

        config = read(folder, "config.txt")
        state = "new" if config == new_config else "old" if config == OLD_CONFIG else "torn"
        clock = clock_state(read(folder, "RTC_time.ini"), fixed_clock)
        exit_text = "killed" if status in (-9, 128 + 9) else "exit 0" if status == 0 else "exit %d" % status
        outcomes[(label, fault, exit_text, state, clock)] += 1
        if "torn" in (state, clock):
            violations.append("%s: config.txt %s, RTC_time.ini %s" % (where, state, clock))
        if status == 0 and (config != new_config or clock != "new"):
            violations.append("%s: exit 0 with config.txt %s, RTC_time.ini %s" % (where, state, clock))
        # A killed run, or a card pulled before the temporary could be removed, may leave it:
        # the next run takes it over. Any other failure cleans up after itself.
        left = sorted(n for n in os.listdir(folder) if n.endswith(".tmp"))
        if fault not in ("kill", "pulled") and left:
            violations.append("%s: a failed run left %s" % (where, left))
        if left and fault in ("kill", "pulled"):
            if run(command, trace) != 0 or read(folder, "config.txt") != new_config or \
                    sorted(n for n in os.listdir(folder) if n.endswith(".tmp")):
                violations.append("%s: the next run did not take over %s cleanly" % (where, left))
    return len(calls)


# (the second run's start after the first's, the first's hold at the call, its kill) in seconds;
# the second timing is for a first run that was too slow to reach its call before the second
# took the card (a busy machine).
RACE_TIMINGS = ((0.1, 0.4, 0.25), (0.5, 1.2, 0.8))


def traced_child(strace):
    """The process strace runs (its only child), or None when it is gone already."""
    try:
        with open("/proc/%d/task/%d/children" % (strace.pid, strace.pid)) as f:
            children = f.read().split()
    except OSError:
        return None
    return int(children[0]) if children else None


def check_race(tool, root, trace, outcomes, violations):
    """Two set runs on one card, the first held (and in race-kill killed) at each of its calls."""
    first_change, second_change = ("Resolution", 2), ("Night Bright", 0)
    first_command = [tool, "--card", root, "set", "%s=%d" % first_change]
    second_command = [tool, "--card", root, "set", "%s=%d" % second_change]
    states = {
        config_bytes(OLD_VALUES): "old",
        config_bytes(with_value(OLD_VALUES, *first_change)): "first",
        config_bytes(with_value(OLD_VALUES, *second_change)): "second",
        config_bytes(with_value(with_value(OLD_VALUES, *first_change), *second_change)): "both",
    }
    prepare(root)
    if run(first_command, trace) != 0:
        violations.append("race: the first run without faults failed")
        return 0
    _, calls = calls_of(trace, root)
    start = next((i for i, call in enumerate(calls) if call[3]), len(calls))
    positions = [i for i in range(start, len(calls)) if calls[i][1] != "exit_group"]
    for fault in ("race", "race-kill"):
        for position in positions:
            _, name, ordinal, _ = calls[position]
            where = "race: %s at call %d (%s #%d)" % (fault, position + 1, name, ordinal)
            for second_start, hold, kill_at in RACE_TIMINGS:
                folder = prepare(root)
                began = time.monotonic()
                first = subprocess.Popen(
                    ["strace", "-o", trace, "-e",
                     "inject=%s:delay_enter=%d:when=%d" % (name, int(hold * 1e6), ordinal), "--"] + first_command,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                time.sleep(max(0.0, began + second_start - time.monotonic()))
                second = subprocess.Popen(second_command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                if fault == "race-kill":
                    time.sleep(max(0.0, began + kill_at - time.monotonic()))
                    child = traced_child(first)
                    if child:
                        os.kill(child, signal.SIGKILL)
                first_status, second_status = first.wait(), second.wait()

                hit_lines, hit_calls = calls_of(trace, root)
                target = hit_calls[position] if position < len(hit_calls) else None
                killed = first_status in (-9, 128 + 9)
                hit = target and target[1] == name and \
                    ("(DELAYED)" in hit_lines[target[0]] if fault == "race" else killed)
                if hit:
                    break
            if not hit:
                violations.append("%s: the hold did not hit the call" % where)
                continue

            state = states.get(read(folder, "config.txt"), "torn")
            clock = clock_state(read(folder, "RTC_time.ini"), None)
            exits = ["killed" if status in (-9, 128 + 9) else "exit %d" % status
                     for status in (first_status, second_status)]
            outcomes[("set+set", fault, "/".join(exits), state, clock)] += 1
            if "torn" in (state, clock):
                violations.append("%s: config.txt %s, RTC_time.ini %s" % (where, state, clock))
            if first_status == 0 and state not in ("first", "both"):
                violations.append("%s: the first run exited 0, config.txt %s" % (where, state))
            if second_status == 0 and state not in ("second", "both"):
                violations.append("%s: the second run exited 0, config.txt %s" % (where, state))
            # Nothing failed: the second waits for the first, and neither change may be lost.
            if fault == "race" and (first_status, second_status) != (0, 0):
                violations.append("%s: exits %s without a fault" % (where, "/".join(exits)))
            if fault == "race-kill" and second_status != 0:
                violations.append("%s: the second run failed after the first was killed" % where)
            left = sorted(n for n in os.listdir(folder) if n.endswith(".tmp"))
            if left and not killed:
                violations.append("%s: the runs left %s" % (where, left))
            if run(first_command, trace) != 0 or states.get(read(folder, "config.txt")) not in ("first", "both") \
                    or sorted(n for n in os.listdir(folder) if n.endswith(".tmp")):
                violations.append("%s: the next run did not take over %s cleanly" % (where, left))
    return len(positions)


def main():
    tool, driver = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    work = sys.argv[3] if len(sys.argv) > 3 else tempfile.mkdtemp(prefix="command-faults-")
    os.makedirs(work, exist_ok=True)
    root = os.path.join(work, "card")
    trace = os.path.join(work, "trace.txt")
    commands = [
        ("set", [tool, "--card", root, "set", "Resolution=2"], config_bytes(with_value(OLD_VALUES, "Resolution", 2)),
         None),
        ("reset", [tool, "--card", root, "reset"], config_bytes(DEFAULTS), None),
        ("sync-clock", [tool, "--card", root, "sync-clock"], OLD_CONFIG, None),
        ("program", [driver, root], config_bytes(with_value(OLD_VALUES, "Resolution", 2)),
         b"RTC Time Setting=20261231235958\r\n"),
    ]
    outcomes, violations, counts = collections.Counter(), [], {}
    for label, command, new_config, fixed_clock in commands:
        counts[label] = check_command(label, command, new_config, fixed_clock, root, trace, outcomes, violations)
    counts["set+set (held calls)"] = check_race(tool, root, trace, outcomes, violations)

    print("command fault injection: kill and EIO at every system call after the program's start; "
          "ENOSPC, EACCES, EROFS and a pulled card (that call and every later file call fail "
          "with EIO) at every file call from the command's first use of the card; a second set run "
          "racing the first, held (race) or killed (race-kill) at each call from its first use of the card")
    print("system calls: " + ", ".join("%s %d" % item for item in counts.items()))
    print("%-10s %-7s %-8s %-11s %-13s %s" % ("command", "fault", "exit", "config.txt", "RTC_time.ini", "runs"))
    for (label, fault, exit_text, state, clock), count in sorted(outcomes.items()):
        print("%-10s %-7s %-8s %-11s %-13s %d" % (label, fault, exit_text, state, clock, count))
    for violation in violations:
        print("VIOLATION: " + violation)
    print("%d runs, %d violations" % (sum(outcomes.values()), len(violations)))
    sys.exit(1 if violations else 0)


if __name__ == "__main__":
    main()
