// alloc_count.h -- counts the program's calls of operator new, so that a test or a
// benchmark can show that a steady stretch of play asks the heap for nothing.
//
// alloc_count.cpp replaces the global operator new, so it must be linked into each
// program that reads these counts exactly once, as one of the program's own sources
// (tests/CMakeLists.txt, bench/CMakeLists.txt): taken from a static library, an object
// that only replaces operator new is left out unless something else pulls it in.
#pragma once

#include <cstddef>

// Calls of operator new (every form) since the program started, whoever made them.
size_t alloc_count_all(void);
// Of those, the calls made by the program's own code (the game's libraries and the tests
// or benchmarks, linked into the executable).
size_t alloc_count_ours(void);
// And those made from shared libraries (the GL driver, whose shader compiler allocates
// while it draws, the C++ library's own out-of-line code).
size_t alloc_count_libraries(void);
