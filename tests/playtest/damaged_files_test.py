"""Each file of a played data folder, damaged one way at a time: the game
starts on it, plays on and keeps the damaged file aside.

    damaged_files_test.py GARAGE PLAYTEST WORK_DIR [--minutes M] [--frames N]
                          [--all] [--play K] [--sample S] [--jobs J]

A playtest of M minutes makes the folder. Each save file and the
preference file is then deleted, emptied, cut short, filled with noise,
given wrong types and extreme numbers, one damage a copy. The game runs N
frames headless on every copy; it must exit cleanly, and a file it could
not read must be found aside, byte for byte as it was damaged. On K of the
copies the playtest then plays a minute and a half:
it must not stall, its books must balance, it must still buy, and the only
errors it may log are about the damaged file. Without --all each file gets
a few damages; with it, every value of every file is also damaged alone.
"""

import argparse
import concurrent.futures
import json
import os
import random
import shutil
import subprocess
import sys
from pathlib import Path

# Files the game keeps in its folder that are no saves.
NOT_SAVES = {"garage.lock", "application_info.json"}


def is_save(path):
    return path.is_file() and path.name not in NOT_SAVES and ".damaged-" not in path.name \
        and not path.name.endswith(".tmp")


# ---- damages ----------------------------------------------------------------

def leaves(value, path=()):
    """Every value below the top, with the keys and indices that reach it."""
    if isinstance(value, dict):
        for k, v in value.items():
            yield path + (k,), v
            yield from leaves(v, path + (k,))
    elif isinstance(value, list):
        for i, v in enumerate(value):
            yield path + (i,), v
            yield from leaves(v, path + (i,))


def replaced(value, path, new):
    if not path:
        return new
    copy = json.loads(json.dumps(value))
    node = copy
    for step in path[:-1]:
        node = node[step]
    node[path[-1]] = new
    return copy


def with_every(value, pick):
    """The value with every leaf that pick changes changed."""
    if isinstance(value, dict):
        return {k: with_every(v, pick) for k, v in value.items()}
    if isinstance(value, list):
        return [with_every(v, pick) for v in value]
    return pick(value)


def wrong_type(v):
    if isinstance(v, bool):
        return "yes"
    if isinstance(v, (int, float)):
        return str(v)
    if isinstance(v, str):
        return 7
    return v


# Numbers past what an int, a float or a 64-bit integer holds, and the edges.
EXTREMES = [1e39, -1e39, 1e308, 2147483648, -2147483649, 9223372036854775807, 18446744073709551615,
            -9223372036854775808, 4294967296.0, -0.0, 1e-45, 2147483647, -2147483648]


def text_damages(data, rnd):
    cut = max(1, len(data) // 2)
    noise = bytes(rnd.randrange(256) for _ in range(max(16, len(data))))
    flipped = bytearray(data)
    for _ in range(max(1, len(data) // 40)):
        if flipped:
            flipped[rnd.randrange(len(flipped))] = rnd.randrange(256)
    return [
        ("deleted", None),
        ("emptied", b""),
        ("cut short", data[:cut]),
        ("cut to one byte", data[:1]),
        ("noise", noise),
        ("bytes changed", bytes(flipped)),
        ("nul bytes", b"\0" * len(data)),
    ]


def json_damages(value, every_leaf):
    dump = lambda v: json.dumps(v, separators=(",", ":")).encode()
    out = [
        ("wrong types everywhere", dump(with_every(value, wrong_type))),
        ("every number huge", dump(with_every(value, lambda v: 1e39 if type(v) in (int, float) else v))),
        ("every number negative", dump(with_every(value, lambda v: -2147483648 if type(v) in (int, float) else v))),
        ("every string long", dump(with_every(value, lambda v: "x" * 100000 if isinstance(v, str) else v))),
        ("every value null", dump(with_every(value, lambda v: None))),
        ("a list at the top", dump([value])),
        ("deep nesting", b"[" * 100000 + b"]" * 100000),
    ]
    if not every_leaf:
        return out
    for path, v in leaves(value):
        where = "/".join(str(p) for p in path)
        for new in ([wrong_type(v), None, [], {}] if not isinstance(v, (dict, list)) else [None, 3, "x"]):
            if new != v:
                out.append((f"{where} = {json.dumps(new)}", dump(replaced(value, path, new))))
        if type(v) in (int, float):
            for new in EXTREMES:
                out.append((f"{where} = {new!r}", dump(replaced(value, path, new))))
    return out


def damages(path, every_leaf, rnd):
    data = path.read_bytes()
    out = text_damages(data, rnd)
    try:
        value = json.loads(data)
    except ValueError:
        return out
    return out + json_damages(value, every_leaf)


# ---- runs -------------------------------------------------------------------

def run(cmd, timeout, log):
    try:
        p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
    except subprocess.TimeoutExpired as e:
        log.write_bytes(e.stdout or b"")
        return None, (e.stdout or b"").decode(errors="replace")
    log.write_bytes(p.stdout)
    return p.returncode, p.stdout.decode(errors="replace")


def about_damage(error, name):
    # What the game says when it sets a damaged file aside or cannot read it.
    # A load that fails says why on a line of its own.
    return name in error or "kept as" in error or name.split(".")[0] in error or error.startswith("[Save] ")


def check_case(args, seed, name, label, damaged, work, play):
    folder = work / "case"
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(seed, folder)
    target = folder / name
    if damaged is None:
        target.unlink()
    else:
        target.write_bytes(damaged)
    faults = []
    rc, out = run([args.garage, "--headless", "--frames", str(args.frames), "--data-dir", str(folder)], 120,
                  work / "garage.log")
    if rc is None:
        faults.append(f"the game hung (log in {work / 'garage.log'})")
    elif rc != 0:
        faults.append(f"the game exited {rc} (log in {work / 'garage.log'})")
    complained = any(("Error" in line or "error" in line) and about_damage(line, name) for line in out.splitlines())
    aside = sorted(folder.glob(name + ".damaged-*"))
    if damaged is not None and complained and not any(p.read_bytes() == damaged for p in aside):
        faults.append("the game could not read it, and it is not kept aside as it was")
    if damaged is not None and aside and not complained:
        faults.append("it was set aside without a word in the log")
    if args.verbose:
        print(f"{name}, {label}: {'set aside' if aside else 'read' if damaged is not None else 'missing'}", flush=True)
    if play and not faults:
        # Played from the damage itself, so that the playtest meets it first.
        shutil.rmtree(folder)
        shutil.copytree(seed, folder)
        if damaged is None:
            target.unlink()
        else:
            target.write_bytes(damaged)
        report = work / "report.json"
        report.unlink(missing_ok=True)
        rc, out = run([args.playtest, "--data-dir", str(folder), "--minutes", "1.5", "--no-videos", "--report",
                       str(report)], 600, work / "playtest.log")
        if rc is None:
            faults.append(f"the playtest hung (log in {work / 'playtest.log'})")
        elif not report.exists():
            faults.append(f"the playtest exited {rc} with no report (log in {work / 'playtest.log'})")
        else:
            r = json.loads(report.read_text())
            others = [e for e in r["errors"] if not about_damage(e, name)]
            if others:
                faults.append(f"the playtest logged: {others[0]}")
            if r["stalls"]:
                faults.append(f"the playtest stalled: {r['stalls'][0]}")
            if not r["money_balanced"]:
                faults.append("the playtest's books do not balance")
            if r["purchases"] < 1:
                faults.append("the playtest bought nothing after the damage")
            if rc not in (0, 1):
                faults.append(f"the playtest exited {rc} (log in {work / 'playtest.log'})")
    return faults


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("garage")
    ap.add_argument("playtest")
    ap.add_argument("work", type=Path)
    ap.add_argument("--minutes", type=float, default=3)
    ap.add_argument("--frames", type=int, default=240)
    ap.add_argument("--all", action="store_true")
    ap.add_argument("--play", type=int, default=3)
    ap.add_argument("--sample", type=int, default=0, help="Check only this many of the copies, drawn at random")
    ap.add_argument("--jobs", type=int, default=max(1, min(4, (os.cpu_count() or 2) // 2)))
    ap.add_argument("--seed", type=int, default=5)
    ap.add_argument("--keep", action="store_true", help="Keep the work folder")
    ap.add_argument("--verbose", action="store_true", help="Say what became of each damaged file")
    ap.add_argument("--from", dest="played", type=Path, help="Damage this played folder instead of playing one")
    args = ap.parse_args()

    work = args.work.resolve()
    shutil.rmtree(work, ignore_errors=True)
    seed = work / "played"
    work.mkdir(parents=True)
    if args.played:
        shutil.copytree(args.played, seed)
        rc = 0
    else:
        rc, _ = run([args.playtest, "--data-dir", str(seed), "--minutes", str(args.minutes), "--no-videos"], 1800,
                    work / "played.log")
    if rc != 0:
        print(f"the playtest that makes the folder failed ({rc}); see {work / 'played.log'}")
        return 1
    names = sorted(p.name for p in seed.iterdir() if is_save(p))
    print("files:", ", ".join(names))
    rnd = random.Random(args.seed)
    cases = [(name, label, damaged) for name in names for label, damaged in damages(seed / name, args.all, rnd)]
    if args.sample:
        cases = [cases[i] for i in sorted(rnd.sample(range(len(cases)), min(args.sample, len(cases))))]
    played = set(rnd.sample(range(len(cases)), min(args.play, len(cases))))
    print(f"{len(cases)} damaged copies, {len(played)} of them played")

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {}
        for i, (name, label, damaged) in enumerate(cases):
            case_work = work / f"case-{i}"
            case_work.mkdir()
            futures[pool.submit(check_case, args, seed, name, label, damaged, case_work, i in played)] = (i, name,
                                                                                                        label)
        for f in concurrent.futures.as_completed(futures):
            i, name, label = futures[f]
            faults = f.result()
            if faults:
                failed += 1
                print(f"FAIL {name}, {label} (case-{i}): " + "; ".join(faults))
            elif not args.keep:
                shutil.rmtree(work / f"case-{i}", ignore_errors=True)
    print(f"{len(cases) - failed} of {len(cases)} damaged copies held")
    if failed == 0 and not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
