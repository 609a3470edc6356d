# Sourced by the command-line end-to-end scripts: a private working folder,
# removed at exit, as the current folder, and fail(), which prints a failure
# and counts it in $failures.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
