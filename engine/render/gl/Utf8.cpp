/*
 * Turns UTF-8 bytes into code points in one pass: the lead byte fixes the sequence length, and
 * each byte after it adds six bits.
 */
#include "Utf8.h"

namespace engine::render {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        if (length == 0 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits, 0x1F for length 2: bytes C3 A9 give 3, then
        // 3 << 6 | 0x29 = 0xE9.
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        out.push_back(valid ? codePoint : kReplacement);
        // After a bad sequence only one byte is skipped, so the byte that broke it can still start
        // a character.
        i += valid ? length : 1;
    }
    return out;
}

} // namespace engine::render
