# Sourced by ./test --sanitize and the tools that run sanitized builds: every
# report ends the process with an error, so a test cannot pass over one.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# intercept_tls_get_addr=0: the runtimes of gcc 12 and clang 14 take a dynamic TLS
# block (the GL driver's) for an old glibc header when it happens to start 16
# bytes into a page, and LeakSanitizer's tracer then dies at exit ("Tracer caught
# signal 11"), now and then, after a test has passed.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:strict_string_checks=1:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/lsan.supp:print_suppressions=0}
