// What LeakSanitizer leaves out for the fuzzers, as tests/lsan.supp does for the tests: caches that
// system libraries keep for the life of the process. Without it the talk target, which draws text,
// stops within a second on fontconfig's cache.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libSDL2\n"
           "leak:libdbus\n"
           "leak:libX11\n";
}
