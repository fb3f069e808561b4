#!/usr/bin/env python3
"""Drives the real ovelta binary line by line through a pipe, as another program
would: each query's answer must arrive before the next command is sent."""
import subprocess
import sys


def main(binary: str) -> int:
    proc = subprocess.Popen([binary, "--headless", "--script", "-"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def ask(command: str) -> str:
        proc.stdin.write(command + "\n")
        proc.stdin.flush()
        return proc.stdout.readline().rstrip("\n")

    def act(command: str) -> None:
        proc.stdin.write(command + "\n")
        proc.stdin.flush()

    checks = []
    act("pref int firstTime 1")
    act("start")
    checks.append(("scene", ask("scene"), "GirisScene"))
    checks.append(("hint", ask("shown Kapak.tapScreenText"), "true"))
    act("wait 7.1")
    checks.append(("menu", ask("scene"), "HazirlikScene1"))
    act("call LoadGiris.OnSoru")
    act("frames 3")
    checks.append(("test", ask("scene"), "TestScene1"))
    checks.append(("counter", ask("text LoadQuestion.soruNo"), "1/10"))
    act("bogus")
    checks.append(("error", proc.stdout.readline().rstrip("\n"), "error: line 11: unknown command 'bogus'"))
    proc.stdin.close()
    code = proc.wait(timeout=30)
    failed = [c for c in checks if c[1] != c[2]]
    for name, got, want in failed:
        print(f"{name}: got {got!r}, want {want!r}")
    if code != 1:
        print(f"exit status {code}, want 1 after the failing line")
        return 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
