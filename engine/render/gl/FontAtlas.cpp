/*
 * Bakes a TrueType font into one sheet of glyph images and lays out text as quads cut from it.
 * load packs the glyphs and records their offsets, texture coordinates and advances at the bake
 * size. wrap splits text into lines in those same bake pixels, and measure and layout both scale
 * its result, so they break lines alike for the same size and width. The two defines compile the
 * stb libraries into this source file, so no other file in the program should repeat them.
 */
#include "FontAtlas.h"

#include "Utf8.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine::render {
namespace {

// Both ends belong to the range: 0x0020 to 0x007E holds 95 characters.
struct CodeRange {
    char32_t first;
    char32_t last;
};

// Every letter the seven menu languages use, with their punctuation.
constexpr CodeRange kRanges[] = {
    {0x0020, 0x007E}, // Basic Latin
    {0x00A0, 0x00FF}, // Latin-1 Supplement
    {0x0100, 0x017F}, // Latin Extended-A
    {0x0370, 0x03FF}, // Greek
    {0x0400, 0x04FF}, // Cyrillic
    {0x2013, 0x2026}, // dashes, quotes, ellipsis
};

// An empty file counts as a failure too, so the font parser is never handed an empty buffer.
bool readFile(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !out.empty();
}

bool isBreakable(char32_t c) { return c == U' '; }

} // namespace

std::unique_ptr<FontAtlas> FontAtlas::load(const std::string& path, float bakePixels, std::string& error) {
    std::vector<unsigned char> data;
    if (!readFile(path, data)) {
        error = "cannot read font '" + path + "'";
        return nullptr;
    }
    // stb keeps a pointer into data instead of a copy, so data must stay alive and unchanged as
    // long as info is used.
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        error = "font '" + path + "' is not a TrueType font";
        return nullptr;
    }

    std::vector<std::vector<stbtt_packedchar>> packed;
    std::vector<stbtt_pack_range> ranges;
    // The inner vectors get their full size now because the ranges below store pointers into them.
    // Resizing one later would leave such a pointer dangling.
    for (const CodeRange& range : kRanges) packed.emplace_back(range.last - range.first + 1);
    for (std::size_t i = 0; i < std::size(kRanges); ++i)
        ranges.push_back({bakePixels, static_cast<int>(kRanges[i].first), nullptr,
                          static_cast<int>(packed[i].size()), packed[i].data(), 0, 0});

    auto atlas = std::unique_ptr<FontAtlas>(new FontAtlas);
    // Start small and grow: a larger bake size needs a larger sheet.
    for (int side = 512; side <= 4096; side *= 2) {
        atlas->width_ = side;
        atlas->height_ = side;
        // Each attempt starts from a blank sheet, so nothing remains of glyphs drawn in a smaller
        // one that proved too tight.
        atlas->pixels_.assign(static_cast<std::size_t>(side) * side, 0);
        stbtt_pack_context context;
        if (!stbtt_PackBegin(&context, atlas->pixels_.data(), side, side, 0, 1, nullptr)) break;
        // Each glyph is drawn at twice the resolution both ways, which smooths scaled text but
        // takes about four times the area. The offsets stb reports stay in plain bake pixels.
        stbtt_PackSetOversampling(&context, 2, 2);
        const bool fits = stbtt_PackFontRanges(&context, data.data(), 0, ranges.data(),
                                               static_cast<int>(ranges.size())) != 0;
        stbtt_PackEnd(&context);
        if (fits) break;
        if (side == 4096) {
            error = "font '" + path + "' does not fit a 4096 x 4096 atlas at " + std::to_string(bakePixels) + " px";
            return nullptr;
        }
    }

    // Converts the font's own units to bake pixels, the unit in which all stored metrics are kept.
    const float scale = stbtt_ScaleForPixelHeight(&info, bakePixels);
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    atlas->bakePixels_ = bakePixels;
    atlas->ascent_ = static_cast<float>(ascent) * scale;
    atlas->descent_ = static_cast<float>(descent) * scale;
    atlas->lineGap_ = static_cast<float>(lineGap) * scale;

    // Turns pixel positions into texture coordinates: on a sheet 512 wide, pixel 128 becomes 0.25.
    const glm::vec2 texel(1.0f / static_cast<float>(atlas->width_), 1.0f / static_cast<float>(atlas->height_));
    for (std::size_t r = 0; r < std::size(kRanges); ++r)
        for (std::size_t i = 0; i < packed[r].size(); ++i) {
            const char32_t codePoint = kRanges[r].first + static_cast<char32_t>(i);
            if (stbtt_FindGlyphIndex(&info, static_cast<int>(codePoint)) == 0) continue;
            const stbtt_packedchar& c = packed[r][i];
            atlas->glyphs_[codePoint] = {{c.xoff, c.yoff}, {c.xoff2, c.yoff2},
                                         glm::vec2(c.x0, c.y0) * texel, glm::vec2(c.x1, c.y1) * texel,
                                         c.xadvance};
        }
    return atlas;
}

float FontAtlas::advanceOf(char32_t codePoint) const {
    const auto found = glyphs_.find(codePoint);
    return found == glyphs_.end() ? 0.0f : found->second.advance;
}

// Greedy word wrap: a line breaks at the last space that keeps it inside the width; a word wider than the
// whole width stands on a line of its own and overflows.
std::vector<FontAtlas::Line> FontAtlas::wrap(std::string_view utf8, float wrapWidthBaked) const {
    std::vector<Line> lines;
    Line line{{}, 0.0f};
    // Position in line.text of the latest space. npos means there is nowhere to break, so a long
    // word runs on.
    std::size_t lastBreak = std::u32string::npos;
    for (const char32_t c : decodeUtf8(utf8)) {
        if (c == U'\n') {
            lines.push_back(std::move(line));
            line = {{}, 0.0f};
            lastBreak = std::u32string::npos;
            continue;
        }
        // Characters without a glyph go before they are measured. A space stays even if the font
        // lacks it, because lines break there.
        if (c != U' ' && !glyphs_.contains(c)) continue;
        line.text.push_back(c);
        line.width += advanceOf(c);
        if (isBreakable(c)) lastBreak = line.text.size() - 1;
        // A width of 0 or less turns wrapping off. A space may hang over the edge without causing
        // a break. With advances of 10 and a width of 50, "abc def" breaks when "e" brings the
        // line to 60.
        if (wrapWidthBaked > 0.0f && line.width > wrapWidthBaked && lastBreak != std::u32string::npos &&
            !isBreakable(c)) {
            Line rest{line.text.substr(lastBreak + 1), 0.0f};
            for (char32_t r : rest.text) rest.width += advanceOf(r);
            // Drops the space itself along with the rest, so it shows on neither line.
            line.text.resize(lastBreak);
            // In the example, 60 less 20 for "de" and 10 for the space leaves 30, the width of
            // "abc".
            line.width -= rest.width + advanceOf(U' ');
            lines.push_back(std::move(line));
            line = std::move(rest);
            // The rest began after the last space, so it holds none to break at.
            lastBreak = std::u32string::npos;
        }
    }
    // The last line is added even when empty, so empty text still counts as one line and a closing
    // newline adds a blank one.
    lines.push_back(std::move(line));
    return lines;
}

glm::vec2 FontAtlas::measure(std::string_view utf8, float sizePixels, float wrapWidth) const {
    // A size of 0 would make k zero and the division below meaningless.
    if (sizePixels <= 0.0f) return glm::vec2(0.0f);
    const float k = sizePixels / bakePixels_;
    float widest = 0.0f;
    // wrap works in bake pixels: at size 16 from a bake of 32, k is 0.5 and a width of 100 becomes
    // 200.
    const auto lines = wrap(utf8, wrapWidth / k);
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return {widest * k, static_cast<float>(lines.size()) * lineHeight() * k};
}

// Returns quads in the same pixel space as the text's box. Nothing is clipped, so text too tall or
// with too long a word reaches beyond the box.
std::vector<GlyphQuad> FontAtlas::layout(const UiText& text) const {
    if (text.sizePixels <= 0.0f) return {};
    const float k = text.sizePixels / bakePixels_;
    const glm::vec2 box = text.max - text.min;
    const auto lines = wrap(text.text, box.x / k);
    const float blockHeight = static_cast<float>(lines.size()) * lineHeight() * k;

    // room is the space left over and turns negative when the text is larger than the box. Centred
    // text then sticks out equally on both sides, and End-aligned text sticks out before the
    // start.
    auto aligned = [](TextAlign align, float start, float room) {
        switch (align) {
        case TextAlign::Start: return start;
        case TextAlign::Center: return start + room * 0.5f;
        case TextAlign::End: return start + room;
        }
        return start;
    };
    float top = aligned(text.vertical, text.min.y, box.y - blockHeight);
    std::vector<GlyphQuad> quads;
    for (const Line& line : lines) {
        // y grows downwards, so the baseline lies one ascent below the top of the line. Glyph
        // offsets count from it and are negative for the parts above.
        const float baseline = top + ascent_ * k;
        // Each line is aligned by its own width, so centred lines of different length start at
        // different places.
        float pen = aligned(text.horizontal, text.min.x, box.x - line.width * k);
        for (const char32_t c : line.text) {
            const auto found = glyphs_.find(c);
            if (found == glyphs_.end()) continue;
            const Glyph& g = found->second;
            // A glyph without width, such as a space, makes no quad but still moves the pen.
            if (g.offsetMax.x > g.offsetMin.x)
                quads.push_back({{pen + g.offsetMin.x * k, baseline + g.offsetMin.y * k},
                                 {pen + g.offsetMax.x * k, baseline + g.offsetMax.y * k}, g.uvMin, g.uvMax});
            pen += g.advance * k;
        }
        top += lineHeight() * k;
    }
    return quads;
}

} // namespace engine::render
