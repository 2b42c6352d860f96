// Leak checks of the host's tests that paint (screens, printed pages) skip fontconfig's allocations: Qt Gui
// drops fallback-font patterns when it resizes its pattern cache, and the host never calls fontconfig itself.
extern "C" const char* __lsan_default_suppressions();  // NOLINT: the sanitizer's hook, looked up by name

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
