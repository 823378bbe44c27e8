// The AddressSanitizer build's defaults for every program and test: no leak report at the end. The
// platform's libraries keep their caches to the end, and forms left unloaded at the end are not deleted
// (their widgets cannot outlive the application object). ASAN_OPTIONS set by hand still overrides this.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
