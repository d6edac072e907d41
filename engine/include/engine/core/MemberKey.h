#pragma once

#include <array>
#include <cstring>

namespace engine {

// The identity of a pointer to a member function, kept without its type so that a table of methods of
// any signature can be searched for it with plain comparisons.
class MemberKey {
public:
    MemberKey() = default;

    template <class C, class M> static MemberKey of(M C::*member) {
        static_assert(sizeof(member) <= kBytes, "a member pointer larger than the ABI's two words");
        MemberKey key;
        key.type_ = &typeTag<M C::*>;
        std::memcpy(key.bits_.data(), &member, sizeof(member));
        return key;
    }

    bool operator==(const MemberKey&) const = default;

private:
    static constexpr std::size_t kBytes = 2 * sizeof(void*);
    // One address per member pointer type: two pointers of different classes with equal bits stay apart.
    template <class P> static inline const char typeTag = 0;

    const void* type_ = nullptr;
    std::array<unsigned char, kBytes> bits_{};
};

} // namespace engine
