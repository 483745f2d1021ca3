# Sourced by the shell tests of the built programs. `expect STATUS TEXT-IN-OUTPUT COMMAND...`
# runs the command and counts a failure in $failures unless it ends with the status and says
# the text; a test that defines `check_output OUTPUT COMMAND...` has it look at every output too.
failures=0
expect() {
  local want=$1 text=$2
  shift 2
  local output
  output=$("$@" 2>&1)
  local got=$?
  if [ "$got" != "$want" ] || ! grep -q -F -- "$text" <<<"$output"; then
    printf 'FAIL: %s -> %s (want %s and "%s")\n%s\n' "$*" "$got" "$want" "$text" "$output"
    failures=$((failures + 1))
  fi
  if declare -F check_output >/dev/null; then check_output "$output" "$@"; fi
}
