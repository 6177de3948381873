// Linked into every executable of a sanitized build: the sanitizers ask for these.

// Whole stacks where the suppressions below must see the Qt frames they name (the test
// executables marked with panelora_pilhas_inteiras); they slow every allocation down.
extern "C" const char* __asan_default_options() {
#ifdef PANELORA_PILHAS_INTEIRAS
    return "fast_unwind_on_malloc=0";
#else
    return "";
#endif
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// Tests that end the program throw out of an event handler, through QApplication::notify,
// which then never frees the mouse event it was delivering nor its accessibility entry.
// libdbus keeps a buffer of its own to the end, under a real X display.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QSinglePointEvent::QSinglePointEvent\n"
           "leak:QAccessibleObject::QAccessibleObject\n"
           "leak:libdbus-1.so\n";
}
