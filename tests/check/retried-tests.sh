#!/usr/bin/env bash
# The check's test run, over a tiny suite of its own: a test that fails once and then passes is named at the end,
# with the reason of its first failure; one that passes at once is not; one that fails both tries fails the run.
set -euo pipefail
glimora_root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
glimora_retried_file="$work/retried.txt"
jobs=2
source "$glimora_root/cmake/tests.sh"

fail() {
    echo "$1" >&2
    echo "--- the run's output:" >&2
    cat "$work/out" >&2
    exit 1
}

cat >"$work/CTestTestfile.cmake" <<EOF
add_test(Flaky.LosesItsFirstTap /bin/sh -c "if [ -e '$work/tried' ]; then exit 0; fi; touch '$work/tried'; echo 'Journey.cpp:12: Failure'; echo 'Expected: the panel opens'; exit 1")
add_test(Steady.Passes /bin/sh -c "echo fine")
EOF
glimora_run_tests "$work" debug >"$work/out" 2>&1 || fail "a test that passed on its second try failed the run"
expected="== tests that passed only on their second try:
debug: Flaky.LosesItsFirstTap passed on its second try; the first failed: Journey.cpp:12: Failure Expected: the panel opens"
[ "$(glimora_print_retried)" = "$expected" ] || fail "the retried test was not named: $(glimora_print_retried)"

rm -f "$glimora_retried_file"
cat >"$work/CTestTestfile.cmake" <<EOF
add_test(Broken.Always /bin/sh -c "echo 'Shop.cpp:3: Failure'; exit 1")
add_test(Steady.Passes /bin/sh -c "echo fine")
EOF
if glimora_run_tests "$work" debug >"$work/out" 2>&1; then fail "a test that failed twice passed the run"; fi
[ "$(glimora_print_retried)" = "== no test needed a second try" ] ||
    fail "a test that never passed was named as retried: $(glimora_print_retried)"
echo "the retried test is named with its first failure"
