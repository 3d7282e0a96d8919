#!/usr/bin/env python3
"""Kills the game at random moments of play and checks what it saved.

The playtest plays on one data folder and is killed (SIGKILL) after a random
while, again and again. Before each kill it has journalled, as they happened,
every balance the vault stored and, after each frame, every balance and
unlock zone level that changed. After each kill:

- the saves it left must read as JSON;
- every zone level the play reached is saved (no purchase lost), at most
  one above what the journal saw (the kill may fall between the save and
  the journal's line);
- every saved balance is one that the account really held, and what came
  after it covers at most the last second of play (the vault writes at most
  once a second); a balance changed with its events blocked is journalled
  after its frame, so one the journal missed must lie within what the
  account went through in that last second;
- the game itself, started headless on the folder, runs to its end with no
  error, finds no save it cannot read (it would set it aside), and its own
  saves still hold those levels.

Exit 0 when every kill passed; the figures go to standard output and, with
--report, to a JSON file.
"""

import argparse
import json
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import time
from pathlib import Path

VAULT = "vault.save"
ZONES = "SaveZone.save"


def f32(x):
    return struct.unpack("f", struct.pack("f", float(x)))[0]


def read_json(path, faults, what):
    if not path.exists():
        return None
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (ValueError, UnicodeDecodeError) as e:
        faults.append(f"{what}: {path.name} does not read as JSON ({e})")
        return None


def vault_balances(data):
    """{account id: [balances]} of a vault file's JSON."""
    out = {}
    for account in (data or {}).get("accounts", []) or []:
        if isinstance(account, dict):
            out[account.get("<Id>k__BackingField")] = list(account.get("<Currencies>k__BackingField") or [])
    return out


def zone_levels(data):
    return {r.get("Id"): r.get("Level", 0) for r in (data or {}).get("zoneSaveDatas", []) or [] if isinstance(r, dict)}


def read_journal(path):
    """Heartbeat times, balance lines by (account, index), zone lines by id."""
    beats, money, zones = [], {}, {}
    if not path.exists():
        return beats, money, zones
    text = path.read_text(encoding="utf-8", errors="replace")
    lines = text.split("\n")
    if not text.endswith("\n"):
        lines = lines[:-1]  # the line being written when the kill came
    for line in lines:
        parts = line.split(" ")
        try:
            if parts[0] == "t" and len(parts) == 3:
                beats.append((float(parts[1]), float(parts[2])))
            elif parts[0] == "m" and len(parts) == 5:
                money.setdefault((parts[2], int(parts[3])), []).append((float(parts[1]), float(parts[4])))
            elif parts[0] == "z" and len(parts) == 4:
                zones.setdefault(parts[2], []).append((float(parts[1]), int(parts[3])))
        except ValueError:
            pass
    return beats, money, zones


def check_kill(data_dir, journal, before, killed_at, a, faults, figures):
    """Compares the saves left by a killed play with its journal.

    before: (balances, levels) on disk when the play started; killed_at: the
    steady clock at the kill."""
    limit = a.limit
    beats, money, zones = read_journal(journal)
    vault = read_json(data_dir / VAULT, faults, "after the kill")
    saved_zones = read_json(data_dir / ZONES, faults, "after the kill")
    balances, levels = vault_balances(vault), zone_levels(saved_zones)
    had_balances, had_levels = before
    end = max([t for t, _ in beats] + [t for lines in money.values() for t, _ in lines] + [0.0])

    def disk_time(first_lost):
        """Wall time from the write that should hold a change at first_lost
        being due to the kill: how long the disk had to take it."""
        due = first_lost + limit
        walls = [w for t, w in beats if t >= due]
        return killed_at - walls[0] if walls else 0.0

    for zone, lines in zones.items():
        reached = lines[-1][1]
        saved = levels.get(zone, 0)
        figures["purchases"] += sum(1 for a, b in zip(lines, lines[1:]) if b[1] > a[1])
        if saved < reached:
            faults.append(f"zone {zone} reached level {reached} at {lines[-1][0]:.2f} s, saved {saved}")
        elif saved > reached + 1:
            faults.append(f"zone {zone} saved at level {saved}, the play only reached {reached}")
    for zone, level in had_levels.items():
        if levels.get(zone, 0) < level:
            faults.append(f"zone {zone} was saved at level {level}, now {levels.get(zone, 0)}")

    for (account, index), lines in money.items():
        held = balances.get(account)
        saved = f32(held[index]) if held is not None and index < len(held) else 0.0
        had = had_balances.get(account)
        at_start = f32(had[index]) if had is not None and index < len(had) else 0.0
        match = None
        for i in range(len(lines) - 1, -1, -1):
            if f32(lines[i][1]) == saved:
                match = i
                break
        first_lost = None
        if match is not None:
            first_lost = lines[match + 1][0] if match + 1 < len(lines) else None
        elif saved == at_start:
            first_lost = lines[0][0]
        else:
            # Stores made with the account's events blocked (a pile paying
            # out) are only seen after their frame, so a write within that
            # frame may hold a balance the journal never saw. It must still
            # lie within what the account went through in the last limit
            # seconds, give or take its largest single step.
            recent = [v for t, v in lines if t >= end - limit]
            recent += [v for t, v in lines if t < end - limit][-1:]
            step = max([abs(b[1] - a[1]) for a, b in zip(lines, lines[1:])] + [0.0])
            if not recent or not min(recent) - step <= saved <= max(recent) + step:
                faults.append(f"account {account}[{index}] saved {saved}, which it never held lately "
                              f"(last {lines[-1][1]})")
                continue
            figures["balances_between"] += 1
        lost = max(end - first_lost, 0.0) if first_lost is not None else 0.0
        figures["balances"] += 1
        if lost > figures["worst_lost"]:
            figures["worst_lost"] = lost
            figures["worst_lost_at"] = f"{account}[{index}]"
        if lost <= limit:
            continue
        # The write was handed over in time and the disk was still taking
        # it: the kill came within what a slow disk may take.
        pending = disk_time(first_lost)
        figures["late_at_the_disk"] += 1
        figures["longest_disk_wait"] = max(figures["longest_disk_wait"], round(pending, 3))
        if pending > a.disk_wait:
            faults.append(
                f"account {account}[{index}] saved as held {lost:.2f} s before the kill, over {limit} s, "
                f"and the write was due {pending:.2f} s of wall time before it (saved {saved}, last held {lines[-1][1]})"
            )
    if not money:
        figures["kills_before_money"] += 1
    return end


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--playtest", required=True)
    p.add_argument("--garage", required=True)
    p.add_argument("--data", required=True, help="folder to play in; emptied first")
    p.add_argument("--kills", type=int, default=200)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--min-wait", type=float, default=0.2, help="s of wall time before a kill, at least")
    p.add_argument("--max-wait", type=float, default=8, help="s of wall time before a kill, at most")
    p.add_argument("--frames", type=int, default=120, help="frames the game plays after each kill")
    p.add_argument("--limit", type=float, default=1.25, help="s of game time of balances a kill may lose")
    p.add_argument("--disk-wait", type=float, default=2,
                   help="s of wall time a write due before the kill may still be on its way to the disk")
    p.add_argument("--keep-going", action="store_true", help="go on after a kill that failed")
    p.add_argument("--report")
    a = p.parse_args()

    data = Path(a.data)
    shutil.rmtree(data, ignore_errors=True)
    data.mkdir(parents=True)
    journal = data.with_name(data.name + ".journal")
    log = data.with_name(data.name + ".log")
    rng = random.Random(a.seed)
    figures = {"kills": 0, "starts": 0, "purchases": 0, "balances": 0, "worst_lost": 0.0, "worst_lost_at": "",
               "balances_between": 0, "late_at_the_disk": 0, "longest_disk_wait": 0.0, "kills_before_money": 0,
               "failed_kills": 0, "game_seconds": 0.0}
    faults = []
    before = ({}, {})
    started = time.monotonic()
    for kill in range(a.kills):
        journal.unlink(missing_ok=True)
        with open(log, "w") as out:
            play = subprocess.Popen(
                [a.playtest, "--data-dir", str(data), "--seed", str(a.seed * 1000 + kill), "--minutes", "100000",
                 "--no-videos", "--journal", str(journal)], stdout=out, stderr=subprocess.STDOUT)
            try:
                play.wait(timeout=rng.uniform(a.min_wait, a.max_wait))
                tail = log.read_text(errors="replace")[-2000:]
                faults.append(f"kill {kill}: the play ended by itself with {play.returncode}:\n{tail}")
                break
            except subprocess.TimeoutExpired:
                killed_at = time.monotonic()
                play.send_signal(signal.SIGKILL)
                play.wait()
        figures["kills"] += 1
        kill_faults = []
        figures["game_seconds"] += check_kill(data, journal, before, killed_at, a, kill_faults, figures)

        killed_levels = zone_levels(read_json(data / ZONES, [], ""))
        start = subprocess.run([a.garage, "--headless", "--frames", str(a.frames), "--data-dir", str(data)],
                               capture_output=True, text=True, errors="replace")
        errors = [line for line in start.stderr.splitlines() if line.startswith("error: ")]
        if start.returncode != 0 or errors:
            kill_faults.append(f"the game did not start cleanly ({start.returncode}): " +
                               "; ".join(errors[:5] or start.stderr.splitlines()[-5:]))
        else:
            figures["starts"] += 1
        # A save that cannot be read is set aside under this name when a run starts.
        aside = sorted(f.name for f in data.iterdir() if ".damaged-" in f.name)
        if aside:
            kill_faults.append("a start found damaged saves: " + ", ".join(aside))
        after_levels = zone_levels(read_json(data / ZONES, kill_faults, "after the start"))
        after_balances = vault_balances(read_json(data / VAULT, kill_faults, "after the start"))
        for zone, level in killed_levels.items():
            if after_levels.get(zone, 0) < level:
                kill_faults.append(f"after the start zone {zone} is at level {after_levels.get(zone, 0)}, was {level}")
        before = (after_balances, after_levels)
        for f in kill_faults:
            faults.append(f"kill {kill}: {f}")
        if kill_faults:
            figures["failed_kills"] += 1
            # Keep the folder, as the kill and the start left it, and the journal.
            if figures["failed_kills"] <= 5:
                keep = data.with_name(data.name + f".kill-{kill}")
                shutil.rmtree(keep, ignore_errors=True)
                shutil.copytree(data, keep)
                if journal.exists():
                    shutil.copy(journal, keep / "journal.txt")
            if not a.keep_going:
                break
    figures["wall_seconds"] = round(time.monotonic() - started, 1)
    figures["worst_lost"] = round(figures["worst_lost"], 3)
    figures["game_seconds"] = round(figures["game_seconds"], 1)
    figures["faults"] = faults
    print(json.dumps(figures, indent=1))
    if a.report:
        Path(a.report).write_text(json.dumps(figures, indent=1) + "\n")
    if not faults:
        shutil.rmtree(data, ignore_errors=True)
        journal.unlink(missing_ok=True)
        log.unlink(missing_ok=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
