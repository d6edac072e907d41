/*
 * Reports a failed assertion through a replaceable handler and ends the program.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

void report(const AssertFailure& failure) {
    std::fprintf(stderr, "assertion failed: %.*s (%s) at %s:%d\n", int(failure.message.size()),
                 failure.message.data(), failure.condition, failure.file, failure.line);
}

void reportAndAbort(const AssertFailure& failure) {
    report(failure);
    std::abort();
}

AssertHandler currentHandler = &reportAndAbort;

} // namespace

AssertHandler setAssertHandler(AssertHandler handler) {
    AssertHandler previous = currentHandler;
    // Null brings back the default handler; the old one is returned so that a caller can restore
    // it.
    currentHandler = handler ? handler : &reportAndAbort;
    return previous;
}

void assertionFailed(const char* condition, std::string_view message, const char* file, int line) {
    const AssertFailure failure{condition, message, file, line};
    // A handler that returns does not save the program: the failure is reported and aborts below.
    // One that throws skips both.
    currentHandler(failure);
    report(failure);
    std::abort();
}

} // namespace engine
