#pragma once

// Programmer errors (a broken invariant, a method name missing from a class table) stop the run.
// Data errors never come here: they are reported with a message and a status the caller handles.

#if defined(HH_ASSERTIONS) || !defined(NDEBUG)
#define HH_ASSERT(condition, message)                                                                        \
    do {                                                                                                     \
        if (!(condition)) ::engine::assertionFailed(#condition, message, __FILE__, __LINE__);               \
    } while (false)
#else
#define HH_ASSERT(condition, message)                                                                        \
    do {                                                                                                     \
        (void)sizeof(condition);                                                                             \
    } while (false)
#endif

namespace engine {
[[noreturn]] void assertionFailed(const char* condition, const char* message, const char* file, int line);
}
