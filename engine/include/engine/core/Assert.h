#pragma once

// Programmer errors (a broken invariant, a method name missing from a class table) stop the run.
// Data errors never come here: they are reported with a message and a status the caller handles.

#include <string_view>

#if defined(HH_ASSERTIONS) || !defined(NDEBUG)
#define HH_ASSERTIONS_ENABLED 1
#define HH_ASSERT(condition, message)                                                                        \
    do {                                                                                                     \
        if (!(condition)) ::engine::assertionFailed(#condition, message, __FILE__, __LINE__);               \
    } while (false)
#else
#define HH_ASSERTIONS_ENABLED 0
#define HH_ASSERT(condition, message)                                                                        \
    do {                                                                                                     \
        (void)sizeof(condition);                                                                             \
    } while (false)
#endif

namespace engine {

struct AssertFailure {
    const char* condition;
    std::string_view message;
    const char* file;
    int line;
};

// Called for every failed assertion. The default one prints the failure and aborts; one that returns
// (rather than throwing) still ends the run, since the code after an assertion relies on it.
using AssertHandler = void (*)(const AssertFailure&);

// Installs `handler` and returns the one it replaces, so a test can put that back when it is done.
AssertHandler setAssertHandler(AssertHandler handler);

[[noreturn]] void assertionFailed(const char* condition, std::string_view message, const char* file,
                                  int line);

} // namespace engine
