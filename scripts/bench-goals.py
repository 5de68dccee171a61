#!/usr/bin/env python3
"""Prints the goals of the benchmarks beside the figures of one run, each met or not met.

Takes the JSON files that Google Benchmark wrote (--benchmark_out); exits 1 when a goal is not met
or a benchmark that a goal names did not run.
"""
import json
import math
import re
import sys
from collections import defaultdict

TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

# (benchmark name pattern, what is compared, limit, the goal in words)
LIMITS = [
    (r"BM_Engine/[0-3]$", "time", 150, "an integer expression at most 150 ns"),
    (r"BM_Engine/[4-6]$", "time", 400, "a floating expression at most 400 ns"),
    (r"BM_(Engine|EngineAndForms)/\d+$|BM_Typing60$|BM_Engine60$", "allocs", 0,
     "no heap allocation per evaluation"),
    (r"BM_DeepTextMemory/", "bytes_per_char", 8, "a deep text at most 8 bytes of heap per character"),
    # an iteration keys a digit and takes it back: per_key is the time of one keystroke
    (r"BM_Keystroke(WithListeners)?/radix:\d+$", "per_key", 3000, "a keystroke at most 3 us"),
]

# (name, bare name, most times slower, the goal in words)
RATIOS = [
    ("BM_StringEncoding/65001", "BM_BareIcuEncode/65001", 2, "text to byte string, UTF-8"),
    ("BM_StringEncoding/932", "BM_BareIcuEncode/932", 2, "text to byte string, 932"),
    ("BM_BytesStringEncoding/65001", "BM_BareIcuDecode/65001", 2, "byte string to text, UTF-8"),
    ("BM_BytesStringEncoding/932", "BM_BareIcuDecode/932", 2, "byte string to text, 932"),
]

# Growth: the exponent k of the time between the smallest and the largest size, time ~ n^k. A
# linear cost gives about 1 (caches and page faults add a little); a quadratic one gives 2.
MOST_EXPONENT = 1.2
MOST_CONSTANT_EXPONENT = 0.2


def load(paths):
    runs = {}
    families = defaultdict(list)
    for path in paths:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        grown = {}  # the families with a complexity report, and the complexity fitted or asked
        for b in data.get("benchmarks", []):
            if b.get("aggregate_name") == "BigO":
                grown[b["run_name"].split("/")[0]] = b.get("big_o", "N")
            if b.get("run_type") != "iteration" or b.get("error_occurred"):
                continue
            b["time_ns"] = b["real_time"] * TO_NS[b.get("time_unit", "ns")]
            runs[b["name"]] = b
        for name, b in runs.items():
            family = name.split("/")[0]
            size = re.search(r"(\d+)$", name)
            if family in grown and size:
                b["complexity_n"] = int(size.group(1))  # the size argument, the n of the report
                b["big_o"] = grown[family]
                families[family].append(b)
    return runs, families


def show(figure):
    if figure >= 1e6:
        return f"{figure / 1e6:.1f} ms"
    if figure >= 1e4:
        return f"{figure / 1e3:.1f} us"
    return f"{figure:.0f} ns"


def main(paths):
    runs, families = load(paths)
    lines = []
    failed = 0

    def verdict(ok):
        nonlocal failed
        failed += 0 if ok else 1
        return "met" if ok else "NOT MET"

    for pattern, what, limit, goal in LIMITS:
        matched = [r for n, r in runs.items() if re.search(pattern, n)]
        if not matched:
            lines.append(("missing", goal, "did not run", verdict(False)))
            continue
        for r in matched:
            if what == "time":
                figure, text = r["time_ns"], show(r["time_ns"])
            elif what == "per_key":
                figure = r.get("per_key", float("nan")) * 1e9  # seconds in the report
                text = show(figure) + " a key"
            else:
                figure = r.get(what, float("nan"))
                text = f"{figure:g} {what}"
            label = r["name"] + (f" {r['label']}" if r.get("label") else "")
            lines.append((label, goal, text, verdict(figure <= limit)))

    for name, bare, most, goal in RATIOS:
        if name not in runs or bare not in runs:
            lines.append((name, f"{goal}: at most {most}x the bare conversion", "did not run", verdict(False)))
            continue
        ratio = runs[name]["time_ns"] / runs[bare]["time_ns"]
        lines.append((name, f"{goal}: at most {most}x the bare conversion",
                      f"{show(runs[name]['time_ns'])} vs {show(runs[bare]['time_ns'])} = {ratio:.2f}x",
                      verdict(ratio <= most)))

    for family, members in sorted(families.items()):
        members.sort(key=lambda r: r["complexity_n"])
        small, large = members[0], members[-1]
        if small["complexity_n"] == large["complexity_n"]:
            continue
        k = math.log(large["time_ns"] / small["time_ns"]) / math.log(large["complexity_n"] / small["complexity_n"])
        constant = small["big_o"] == "(1)"  # a look-up whose time must not grow with n
        most = MOST_CONSTANT_EXPONENT if constant else MOST_EXPONENT
        goal = "time not growing with n" if constant else "cost linear in n"
        lines.append((family, f"{goal} (time ~ n^k, k at most {most:g})",
                      f"n {small['complexity_n']}..{large['complexity_n']}: k = {k:.2f}", verdict(k <= most)))

    width = max(len(l[0]) for l in lines)
    goal_width = max(len(l[1]) for l in lines)
    print("\n== goals")
    for name, goal, figure, result in lines:
        print(f"{name:<{width}}  {goal:<{goal_width}}  {figure:<28}  {result}")
    print(f"{len(lines) - failed} of {len(lines)} met")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
