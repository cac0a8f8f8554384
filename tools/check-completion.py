#!/usr/bin/env python3
"""Types half command lines into an interactive bash (on a pseudo-terminal) with zentaro-card's
completion loaded, presses Tab as a user would and checks the words the command then receives.
    tools/check-completion.py <completion script>
"""
import os
import pty
import select
import sys
import tempfile
import time

completion = sys.argv[1]
cards = tempfile.mkdtemp()
os.mkdir(os.path.join(cards, "card one"))

# (what is typed, with \t for Tab; the words zentaro-card gets)
CASES = [
    ("sh\t", ["show"]),
    ("show --j\t", ["show", "--json"]),
    ("sync-clock --z\t", ["sync-clock", "--zone"]),
    ("--ver\t", ["--version"]),
    ("set --rew\t", ["set", "--rewrite"]),
    ("sync-clock --zone --rew\t", ["sync-clock", "--zone", "--rewrite"]),
    ("set -- --rew\t", ["set", "--", "--rew"]),  # no options after --
    ("set Reso\t1280\t", ["set", "Resolution=1280x720"]),
    ("set resolution=96\t", ["set", "resolution=960x540"]),
    ("set time\\ z\tUTC+09\t", ["set", "Time zone=UTC+09:00"]),
    ("set time\\ zone=UTC-0\t3\t", ["set", "time zone=UTC-03:00"]),
    # The key stays as typed: the tool reads it in any case.
    # The key stays as typed: the tool reads it in any case.
    ('set "gps speed display=not\t', ["set", "gps speed display=not shown"]),
    ('set "Driving Mode F\t30\t', ["set", "Driving Mode Frame=30 fps"]),
    ("set Driving\\ Mode\\ F\t30\t", ["set", "Driving Mode Frame=30 fps"]),
    ("set Partition\\ T\t87\t", ["set", "Partition Territory=87.5%"]),
    ("set Dat\t", ["set", "Dat"]),  # kept settings cannot be set: nothing to offer
    (f"--card {cards}/car\t show", ["--card", f"{cards}/card one/", "show"]),
]

pid, fd = pty.fork()
if pid == 0:
    os.environ.update(TERM="dumb", INPUTRC="/dev/null", HOME=cards)
    os.execv("/bin/bash", ["bash", "--norc", "--noprofile", "-i"])


def read_until(marker, seconds=10):
    text = b""
    end = time.time() + seconds
    while marker not in text and time.time() < end:
        ready, _, _ = select.select([fd], [], [], 0.2)
        if ready:
            try:
                text += os.read(fd, 4096)
            except OSError:
                break
    return text.decode(errors="replace")


def send(text):
    os.write(fd, text.encode())


# The function stands for the tool and prints the words it got, each in <>.
send("PS1='$ '; bind 'set bell-style none'; source %s\n" % completion)
send("zentaro-card() { printf '<%s>' \"$@\"; printf '=DONE\\n'; }\n")
read_until(b"$ ")
failures = 0
for typed, words in CASES:
    for part in ("zentaro-card " + typed).split("\t")[:-1]:
        send(part + "\t")
        time.sleep(0.2)  # each completion runs before the next key
    send(("zentaro-card " + typed).split("\t")[-1] + "\x05\n")  # the rest, end of line, Enter
    output = read_until(b"=DONE\r\n")
    got = output.rsplit("\n", 2)[-2] if output.count("\n") >= 1 else output
    got = got.strip().replace("=DONE", "")
    expected = "".join(f"<{w}>" for w in words)
    if got != expected:
        failures += 1
        print(f"FAILED: typed {typed!r}: zentaro-card got {got!r}, expected {expected!r}")
    else:
        print(f"ok: {typed!r} -> {got}")
os.write(fd, b"exit\n")
os.waitpid(pid, 0)
print(f"completion: {len(CASES) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
