#!/usr/bin/env python3
"""Runs benchmarks of one or more builds in turn, each benchmark in a process of its own,
and prints the median time of each.

On a machine shared with other work the load changes from one minute to the next; runs of
two builds taken one after the other then compare the load more than the code. Here every
round runs each benchmark once in every build before the next round starts, so each build
meets the same load. One process per benchmark keeps one benchmark's memory (the heap's
state, pages already mapped) from changing the next one's.

  bench/interleave.py [--rounds N] [--repetitions R] BENCH_PROGRAM REGEX BUILD_DIR...

BENCH_PROGRAM is the program's path below each BUILD_DIR (for example
bench/qv_picture_bench); REGEX selects the benchmarks (Google Benchmark's filter). Each run
takes R repetitions in its process; the median is over all rounds and repetitions.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys


def names(program, regex):
    out = subprocess.run([program, "--benchmark_list_tests=true", "--benchmark_filter=" + regex],
                         check=True, capture_output=True, text=True).stdout
    return [line.strip() for line in out.splitlines() if line.strip()]


def run(program, name, repetitions):
    filt = "^" + name + "$"
    out = subprocess.run([program, "--benchmark_filter=" + filt, "--benchmark_format=json",
                          "--benchmark_repetitions=%d" % repetitions], check=True, capture_output=True,
                         text=True).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    times = [b["real_time"] * scale[b.get("time_unit", "ns")] for b in runs]
    peaks = [b["peak_MB"] for b in runs if "peak_MB" in b]
    return times, peaks


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--repetitions", type=int, default=3)
    ap.add_argument("program")
    ap.add_argument("regex")
    ap.add_argument("builds", nargs="+")
    a = ap.parse_args()
    programs = [os.path.join(b, a.program) for b in a.builds]
    benches = names(programs[0], a.regex)
    times = {(b, n): [] for b in a.builds for n in benches}
    peaks = {(b, n): [] for b in a.builds for n in benches}
    for _ in range(a.rounds):
        for n in benches:
            for b, p in zip(a.builds, programs):
                t, m = run(p, n, a.repetitions)
                times[(b, n)] += t
                peaks[(b, n)] += m
    width = max(len(n) for n in benches)
    for n in benches:
        for b in a.builds:
            v = times[(b, n)]
            peak = " peak %.1f MB" % max(peaks[(b, n)]) if peaks[(b, n)] else ""
            print("%-*s  %-28s median %9.3f ms  (min %.3f, max %.3f, n %d)%s" %
                  (width, n, b, statistics.median(v), min(v), max(v), len(v), peak))
    try:
        with open("/proc/loadavg") as f:
            print("load average at the end:", " ".join(f.read().split()[:3]))
    except OSError:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
