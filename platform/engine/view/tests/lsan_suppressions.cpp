// Leak checks of the PDF tests skip fontconfig's allocations, which Qt Gui drops from its pattern cache.
extern "C" const char* __lsan_default_suppressions();  // NOLINT: the sanitizer's hook, looked up by name

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
