// Linked into every program. Under the leak checker, what system libraries keep for the life of the process (the font
// configuration that cairo loads, say) is not reported as ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:_dri.so\n";
}
