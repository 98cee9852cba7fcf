// alloc_count.cpp -- the program's operator new, counting every call by who made it: the
// program's own code (linked into the executable) or a shared library.

#include "tests/support/alloc_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The executable's code, from the linker's symbols.
extern "C" char __executable_start;
extern "C" char etext;

static std::atomic<size_t> alloc_own_news;
static std::atomic<size_t> alloc_other_news;

size_t alloc_count_all(void)
{
    return alloc_own_news.load() + alloc_other_news.load();
}

size_t alloc_count_ours(void)
{
    return alloc_own_news.load();
}

size_t alloc_count_libraries(void)
{
    return alloc_other_news.load();
}

// Counts one call from caller and allocates; null when the heap has no room.
static void *alloc_count_new(size_t n, const void *caller)
{
    if (caller >= (const void *)&__executable_start && caller < (const void *)&etext) {
        alloc_own_news++;
    } else {
        alloc_other_news++;
    }
    return std::malloc(n ? n : 1);
}

// Each form asks for its own return address: the caller is whoever called the operator,
// not another operator of this file.
void *operator new(size_t n)
{
    if (void *p = alloc_count_new(n, __builtin_return_address(0))) {
        return p;
    }
    throw std::bad_alloc();
}

void *operator new[](size_t n)
{
    if (void *p = alloc_count_new(n, __builtin_return_address(0))) {
        return p;
    }
    throw std::bad_alloc();
}

void *operator new(size_t n, const std::nothrow_t &) noexcept
{
    return alloc_count_new(n, __builtin_return_address(0));
}

void *operator new[](size_t n, const std::nothrow_t &) noexcept
{
    return alloc_count_new(n, __builtin_return_address(0));
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete[](void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, size_t) noexcept
{
    std::free(p);
}

void operator delete[](void *p, size_t) noexcept
{
    std::free(p);
}

void operator delete(void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}

void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}
