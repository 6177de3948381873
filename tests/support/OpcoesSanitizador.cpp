// Linked into every test executable of a sanitized build: the sanitizers ask for these.

// Whole stacks, so that the suppressions below can name the Qt frames they mean.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// Tests that end the program throw out of an event handler, through QApplication::notify,
// which then never frees the mouse event it was delivering nor its accessibility entry.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QSinglePointEvent::QSinglePointEvent\n"
           "leak:QAccessibleObject::QAccessibleObject\n";
}
