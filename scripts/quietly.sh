# Sourced by the build scripts.

# quietly <command> [argument...]: runs a command with its output held back, and shows that output and what
# failed only when it fails.
quietly() {
    local log status=0
    log=$(mktemp)
    "$@" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        cat "$log" >&2
        echo "$(basename "$0"): '$*' failed (status $status); its output is above" >&2
    fi
    rm -f "$log"
    return "$status"
}

# The choice of tests and benchmarks for a command that needs neither: a build folder keeps the choice it has
# (the test command's build stays whole), and a new one leaves them out, so that it needs no test tools.
program_only_choice() {
    [ -f "$1/CMakeCache.txt" ] || echo "-DZENDRATHON_TESTS=OFF -DZENDRATHON_BENCH=OFF"
}
