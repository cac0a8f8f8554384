#!/usr/bin/env python3
"""Fault injection at every system call of a save.

Runs the save driver once under strace to list the system calls of one save, then once per
call and fault: (a) the process is killed as it makes that call, (b) the call fails with EIO,
(c) with ENOSPC. After each run config.txt and RTC_time.ini must each be byte for byte the
old file or the new one, and a reported success must mean the new ones. A clean save after
each run must then succeed and leave no temporary behind. Prints a summary; exits 1 on any
violation.

usage: save_faults.py <save driver> [work folder]
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

OLD_CONFIG = (b"Resolution=1\r\nDate=1\r\nTime=1\r\nVoltage=1\r\nAccelerator=1\r\nDisplay MISC=7\r\n"
              b"Driving Mode Accelerator=4\r\nAuto Parking=0\r\nParking Accelerator=0\r\n"
              b"Parking Motion=0\r\nNight Bright=2\r\nSpeaker Volume=1\r\nEncoding Profile=0\r\n"
              b"Bit rate=2\r\nSharpness=3\r\nDriving Mode Frame=1\r\nParking Mode Frame=2\r\n"
              b"MIC Volume=0\r\nGPS Speed Display=2\r\nReverse=1\r\nVideo OUT=1\r\n"
              b"Video Out Standard=1\r\nMemory Partition=1\r\nPartition Territory=6\r\nTime zone=9\r\n")
OLD_CLOCK = b"RTC Time Setting=20240101120000\r\n"
BEGIN = 'write(1, "save begins\\n"'
END = 'write(1, "save ends\\n"'
CALL = re.compile(r"^([a-z_0-9]+)\(")


def prepare(root):
    shutil.rmtree(root, ignore_errors=True)
    folder = os.path.join(root, "ZENTARO_Parameter")
    os.makedirs(folder)
    for name, data in (("ZENTARO_Settings.exe", b"program"), ("config.txt", OLD_CONFIG),
                       ("RTC_time.ini", OLD_CLOCK)):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    return folder


def read(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read()


def run(driver, root, trace, inject=None):
    command = ["strace", "-o", trace]
    if inject:
        command += ["-e", "inject=" + inject]
    result = subprocess.run(command + ["--", driver, root], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    return result.returncode, result.stdout.decode(errors="replace")


def save_window(trace):
    """The calls of the save as (line index, name, ordinal of that name in the process)."""
    with open(trace, errors="replace") as f:
        lines = f.read().splitlines()
    counts = collections.Counter()
    calls, inside = [], False
    for index, line in enumerate(lines):
        match = CALL.match(line)
        if not match or (index == 0 and match.group(1) == "execve"):
            continue  # the program's own start is not counted by the injection
        name = match.group(1)
        counts[name] += 1
        if line.startswith(END):
            calls.append((index, name, counts[name]))
            break
        if inside:
            calls.append((index, name, counts[name]))
        if line.startswith(BEGIN):
            inside = True
    return lines, calls


def main():
    driver = os.path.abspath(sys.argv[1])
    work = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="save-faults-")
    root = os.path.join(work, "card")
    trace = os.path.join(work, "trace.txt")

    folder = prepare(root)
    status, out = run(driver, root, trace)
    if status != 0 or "saved" not in out:
        sys.exit("a save without faults failed: %d %s" % (status, out))
    new_config, new_clock = read(folder, "config.txt"), read(folder, "RTC_time.ini")
    assert new_config != OLD_CONFIG and new_clock != OLD_CLOCK
    _, calls = save_window(trace)
    if len(calls) < 2:
        sys.exit("no system calls found between the save's marks")
    save_calls = calls[:-1]  # the last one is the end mark: killing there is killing after the save

    faults = [("kill", "signal=SIGKILL", calls)] + [
        (error, "error=" + error, save_calls) for error in ("EIO", "ENOSPC")]
    outcomes = collections.Counter()
    violations = []
    for fault, action, points in faults:
        for position, (_, name, ordinal) in enumerate(points):
            folder = prepare(root)
            status, out = run(driver, root, trace, "%s:%s:when=%d" % (name, action, ordinal))
            where = "%s at call %d (%s #%d)" % (fault, position + 1, name, ordinal)

            # The fault must have hit the intended call of the save.
            lines, injected_calls = save_window(trace)
            hit = [i for i, n, _ in injected_calls if n == name]
            target = injected_calls[position] if position < len(injected_calls) else None
            if fault == "kill":
                ok = target and target[1] == name and lines[target[0]].endswith("= ?")
            else:
                ok = target and target[1] == name and "(INJECTED)" in lines[target[0]]
            if not ok:
                violations.append("%s: the fault did not hit the call (%s)" % (where, hit))
                continue

            reported = "saved" if "saved" in out else "failed" if "failed" in out else \
                "killed" if status in (-9, 128 + 9) else "crashed"
            config, clock = read(folder, "config.txt"), read(folder, "RTC_time.ini")
            state = {new_config: "new", OLD_CONFIG: "old"}.get(config, "torn")
            clock_state = {new_clock: "new", OLD_CLOCK: "old"}.get(clock, "torn")
            outcomes[(fault, reported, state, clock_state)] += 1
            if state == "torn" or clock_state == "torn":
                violations.append("%s: config.txt %s, RTC_time.ini %s" % (where, state, clock_state))
            if reported == "saved" and (state, clock_state) != ("new", "new"):
                violations.append("%s: reported saved with config.txt %s, RTC_time.ini %s" %
                                  (where, state, clock_state))

            status, out = run(driver, root, trace)
            left = sorted(set(os.listdir(folder)) - {"ZENTARO_Settings.exe", "config.txt", "RTC_time.ini"})
            if status != 0 or read(folder, "config.txt") != new_config or \
                    read(folder, "RTC_time.ini") != new_clock or left:
                violations.append("%s: the next save did not take over cleanly (left %s)" % (where, left))

    runs = sum(outcomes.values())
    print("save fault injection: %d system calls in one save; %d runs "
          "(killed at each call and after the last, each call failing with EIO and with ENOSPC)" %
          (len(save_calls), runs))
    print("calls: " + " ".join(name for _, name, _ in save_calls))
    print("%-7s %-8s %-11s %-13s %s" % ("fault", "reported", "config.txt", "RTC_time.ini", "runs"))
    for (fault, reported, state, clock_state), count in sorted(outcomes.items()):
        print("%-7s %-8s %-11s %-13s %d" % (fault, reported, state, clock_state, count))
    for violation in violations:
        print("VIOLATION: " + violation)
    print("%d runs, %d violations" % (runs, len(violations)))
    sys.exit(1 if violations else 0)


if __name__ == "__main__":
    main()
