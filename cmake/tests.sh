# The test runs of ./check, sourced by it (and by the test of this file). A test that fails runs once more, and
# only a second failure fails the run: on a fully loaded machine a journey can still lose a tap to a race of the
# game's timing now and then. So that such a race shows in every run instead of hiding, each test that needed its
# second try is written down with the reason of its first failure, and the check names them all as its last lines.
#   glimora_run_tests DIR LABEL [CTEST ARGS...]   the tests of the build in DIR, with $jobs jobs
#   glimora_print_retried                          the tests that needed a second try, if any test ran
# Both use the list in $glimora_retried_file.

glimora_retried_file="${glimora_retried_file:-$glimora_root/build/logs/retried-tests.txt}"

glimora_run_tests() {
    local dir="$1" label="$2" status=0
    shift 2
    mkdir -p "$(dirname "$glimora_retried_file")"
    touch "$glimora_retried_file"
    (cd "$dir" && ctest --output-on-failure --no-tests=error -j "$jobs" --timeout 300 --repeat until-pass:2 "$@") ||
        status=$?
    # The run's log holds every try of every test.
    "$glimora_root/cmake/retried-tests.py" "$dir/Testing/Temporary/LastTest.log" "$label" >>"$glimora_retried_file"
    return "$status"
}

glimora_print_retried() {
    [ -f "$glimora_retried_file" ] || return 0
    if [ -s "$glimora_retried_file" ]; then
        echo "== tests that passed only on their second try:"
        cat "$glimora_retried_file"
    else
        echo "== no test needed a second try"
    fi
}
