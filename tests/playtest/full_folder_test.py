"""A data folder that turns read-only or fills up while the game is played:
the game plays on and says so in its log, every save in the folder stays
whole, and once the folder takes writes again the game starts on it with
no complaint.

    full_folder_test.py PLAYTEST WORK_DIR [--minutes M]

A playtest of M minutes makes the folder, and each half plays M minutes
more on a copy of it, the folder turning read-only or full a few seconds
in.

Read-only: the folder's write permission is taken away during play. The
superuser writes whatever the permissions say, so as the superuser the
game is played as the unprivileged user "nobody". Full: a small memory
file system is mounted for the folder and filled during play; only the
superuser can mount one, so for others that half is skipped. Exits 77
when neither half could run.
"""

import argparse
import json
import os
import pwd
import shutil
import subprocess
import sys
import time
from pathlib import Path

NOT_SAVES = {"garage.lock", "application_info.json"}
# What the game may log about a folder it cannot write.
WRITE_FAILURES = ("Cannot write", "fail to write", "No space left", "Permission denied", "Read-only")


def saves(folder):
    return sorted(p for p in folder.iterdir() if p.is_file() and p.name not in NOT_SAVES)


def as_user():
    """The command prefix and ids that make a run obey the folder's permissions."""
    if os.geteuid() != 0:
        return [], None
    try:
        nobody = pwd.getpwnam("nobody")
    except KeyError:
        return None, None
    return ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups"], nobody


def chown_tree(folder, user):
    if user is None:
        return
    for root, dirs, files in os.walk(folder):
        for n in [root] + [os.path.join(root, f) for f in dirs + files]:
            os.chown(n, user.pw_uid, user.pw_gid)


def play(prefix, playtest, folder, minutes, report, log, during=None, after=4.0):
    """Plays; `during` runs once the play has gone on for `after` seconds."""
    report.unlink(missing_ok=True)
    with open(log, "wb") as out:
        p = subprocess.Popen(prefix + [playtest, "--data-dir", str(folder), "--minutes", str(minutes),
                                       "--no-videos", "--report", str(report)], stdout=out, stderr=subprocess.STDOUT)
        if during:
            try:
                p.wait(timeout=after)
            except subprocess.TimeoutExpired:
                during()
        try:
            rc = p.wait(timeout=900)
        except subprocess.TimeoutExpired:
            p.kill()
            return None, None
    return rc, json.loads(report.read_text()) if report.exists() else None


def check_after(label, folder, rc, r, before, log):
    faults = []
    if rc is None:
        return [f"{label}: the playtest hung ({log})"]
    if r is None:
        return [f"{label}: the playtest exited {rc} with no report ({log})"]
    others = [e for e in r["errors"] if not any(w in e for w in WRITE_FAILURES)]
    if others:
        faults.append(f"{label}: the playtest logged: {others[0]}")
    if not any(any(w in e for w in WRITE_FAILURES) for e in r["errors"]):
        faults.append(f"{label}: nothing in the log says the saves could not be written")
    if r["stalls"]:
        faults.append(f"{label}: the playtest stalled: {r['stalls'][0]}")
    if r["purchases"] < 1:
        faults.append(f"{label}: the playtest bought nothing")
    if rc not in (0, 1, 3):  # 3: the books read back from disk miss what could not be written
        faults.append(f"{label}: the playtest exited {rc} ({log})")
    for p in saves(folder):
        if p.name.endswith(".tmp"):
            faults.append(f"{label}: {p.name} was left behind")
            continue
        if p.name in before:
            try:
                json.loads(p.read_bytes())
            except ValueError:
                faults.append(f"{label}: {p.name} is no longer whole")
    for name in before:
        if not (folder / name).exists():
            faults.append(f"{label}: {name} is gone")
    return faults


def check_again(label, prefix, playtest, folder, work):
    rc, r = play(prefix, playtest, folder, 0.25, work / "again.json", work / f"{label}-again.log")
    if rc != 0 or r is None:
        return [f"{label}: writable again, the playtest exited {rc} ({work / (label + '-again.log')})"]
    aside = [p.name for p in folder.iterdir() if ".damaged-" in p.name]
    return [f"{label}: writable again, {aside[0]} was set aside"] if aside else []


def read_only(args, work, seed):
    prefix, user = as_user()
    if prefix is None:
        return None
    folder = work / "read-only"
    shutil.copytree(seed, folder)
    chown_tree(work, user)
    before = {p.name for p in saves(folder)}
    rc, r = play(prefix, args.playtest, folder, args.minutes, work / "ro.json", work / "read-only.log",
                 during=lambda: os.chmod(folder, 0o555))
    faults = check_after("read-only", folder, rc, r, before, work / "read-only.log")
    os.chmod(folder, 0o755)
    return faults + check_again("read-only", prefix, args.playtest, folder, work)


def full(args, work, seed):
    folder = work / "full"
    folder.mkdir()
    size = sum(p.stat().st_size for p in seed.iterdir() if p.is_file())
    if subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size + 512 * 1024}", "tmpfs", str(folder)],
                      stderr=subprocess.DEVNULL).returncode != 0:
        return None
    try:
        for p in seed.iterdir():
            shutil.copy2(p, folder / p.name)
        before = {p.name for p in saves(folder)}

        def fill():
            try:
                with open(folder / "filler", "wb", buffering=0) as f:
                    while True:
                        f.write(b"\0" * 4096)
            except OSError:
                pass  # full

        rc, r = play([], args.playtest, folder, args.minutes, work / "full.json", work / "full.log", during=fill)
        faults = check_after("full", folder, rc, r, before, work / "full.log")
        (folder / "filler").unlink()
        return faults + check_again("full", [], args.playtest, folder, work)
    finally:
        subprocess.run(["umount", str(folder)])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("playtest")
    ap.add_argument("work", type=Path)
    ap.add_argument("--minutes", type=float, default=1)
    args = ap.parse_args()
    work = args.work.resolve()
    if work.exists():
        subprocess.run(["umount", str(work / "full")], stderr=subprocess.DEVNULL)
        shutil.rmtree(work)
    work.mkdir(parents=True)
    seed = work / "played"
    rc = subprocess.run([args.playtest, "--data-dir", str(seed), "--minutes", str(args.minutes), "--no-videos"],
                        stdout=subprocess.DEVNULL).returncode
    if rc != 0:
        print(f"the playtest that makes the folder failed ({rc})")
        return 1
    ro_faults = read_only(args, work, seed)
    if ro_faults is None:
        print("skipped the read-only folder: no unprivileged user to play as")
    full_faults = full(args, work, seed)
    if full_faults is None:
        print("skipped the full folder: no memory file system can be mounted here")
    faults = (ro_faults or []) + (full_faults or [])
    for f in faults:
        print("FAIL", f)
    if faults:
        return 1
    if ro_faults is None and full_faults is None:
        return 77
    shutil.rmtree(work, ignore_errors=True)
    print("the game played on through a" + (" read-only" if ro_faults is not None else "") +
          (" and a" if ro_faults is not None and full_faults is not None else "") +
          (" full" if full_faults is not None else "") + " folder")
    return 0


if __name__ == "__main__":
    sys.exit(main())
