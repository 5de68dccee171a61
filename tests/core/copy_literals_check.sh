#!/bin/bash
# Compiles the generated C++ literals with -Werror, or runs the generated Python asserts.
#   copy_literals_check.sh cpp GENERATOR OUTDIR COMPILER
#   copy_literals_check.sh python GENERATOR OUTDIR PYTHON
set -euo pipefail
mode=$1 generator=$2 outdir=$3 tool=$4
mkdir -p "$outdir"
if [[ $mode == cpp ]]; then
    file=$outdir/copy_literals_generated.cpp
    "$generator" cpp >"$file"
    count=$(grep -c '^static_assert' "$file")
    "$tool" -std=c++20 -Werror -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -fsyntax-only "$file"
    echo "$count static_asserts compiled"
else
    file=$outdir/copy_literals_generated.py
    "$generator" python >"$file"
    "$tool" "$file"
fi
