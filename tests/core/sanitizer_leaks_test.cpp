// The leak check of the address-sanitizer build, with the build's own suppressions in
// force: a block that the system's X library loses is not held against the program, a
// block of ours that nothing points to any more is. Built in that build only.

#if defined(__SANITIZE_ADDRESS__)

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>
#include <thread>
// After GoogleTest: Xlib's macros (None, Bool, Status) would break its templates.
#include <X11/Xresource.h>

namespace {

// Makes a block on a thread of its own and keeps only its address inverted: no stack,
// register or word the leak check scans points to the block, so it counts as lost until
// the test turns the address back to free it.
template <typename Make> uintptr_t lose_block(Make make)
{
    uintptr_t hidden = 0;
    std::thread([&hidden, make] { hidden = ~(uintptr_t)make(); }).join();
    return hidden;
}

template <typename T> T found_again(uintptr_t hidden) { return (T)~hidden; }

TEST(SanitizerLeaks, ABlockTheXLibraryLosesIsNotReported)
{
    uintptr_t database = lose_block([] { return XrmGetStringDatabase("glimmerfall.test: 1\n"); });
    ASSERT_NE(found_again<XrmDatabase>(database), nullptr);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "libX11's lost block is suppressed";
    XrmDestroyDatabase(found_again<XrmDatabase>(database));
}

TEST(SanitizerLeaks, ABlockOfOursThatIsLostIsReported)
{
    constexpr size_t BLOCK_BYTES = 4321;
    uintptr_t block = lose_block([] { return malloc(BLOCK_BYTES); });
    ASSERT_NE(found_again<void *>(block), nullptr);
    EXPECT_NE(__lsan_do_recoverable_leak_check(), 0) << "a lost block of ours fails the check";
    free(found_again<void *>(block));
}

} // namespace

#endif
