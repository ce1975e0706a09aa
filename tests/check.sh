# Sourced by the shell tests: check DESCRIPTION COMMAND... runs the command, prints PASS or
# FAIL with the description and counts; summary prints the closing line and fails if any
# check failed.
passed=0
failed=0

check() {
    local what="$1"
    shift
    if "$@"; then
        echo "PASS: $what"
        passed=$((passed + 1))
    else
        echo "FAIL: $what"
        failed=$((failed + 1))
    fi
}

summary() {
    echo "$passed passed, $failed failed"
    [[ $failed -eq 0 ]]
}
