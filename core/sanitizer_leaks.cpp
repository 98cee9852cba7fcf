// sanitizer_leaks.cpp -- what the leak check of the address-sanitizer build must not
// hold against the program: blocks the system's X library loses, and the GL driver's
// caches. Linked into the program and the test programs of that build only
// (CMakeLists.txt), never into a library, so nothing has to call it to pull it in.

// The leak checker's own suppressions, read when it starts: by library, so a leak with
// a frame of ours and none in these libraries still fails the run. libX11 loses the
// visual list that SDL's GL set-up asks it for (XGetVisualInfo) and a few strings it
// copies.
extern "C" const char *__lsan_default_suppressions(void)
{
    return "leak:libX11.so\n";
}

// Libraries stay loaded to the end. Mesa's GLX unloads the GL driver when SDL closes the
// display at shut-down, before the leak check runs at exit: the driver's caches, held by
// its globals, would then count as leaks, from frames in a library that no longer has a
// name to suppress or to report by.
extern "C" int dlclose(void *handle)
{
    (void)handle;
    return 0;
}
