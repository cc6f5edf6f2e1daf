# Run-time options of the sanitizer build, sourced by the scripts that run it: stop at the
# first report, and leave third-party leaks (lsan.supp) aside. CMakePresets.json's
# "sanitize" preset sets the same.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1:fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
