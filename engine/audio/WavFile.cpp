/*
 * Reads WAV files into float clips and writes clips as 16-bit PCM. read() loads the whole file,
 * has readFormat() check the format chunk, then decodes the data chunk sample by sample. Chunks
 * are found by walking the file, so their order does not matter and unknown ones are skipped. The
 * Reader's number and pointer accessors check no bounds: has() or a chunk's size must vouch for
 * the bytes first.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
// Marks a longer format chunk that gives the real encoding further in; readFormat() looks it up
// there.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    bool has(std::size_t at, std::size_t count) const {
        // Subtracts instead of adding, so a huge count cannot overflow and pass.
        return at <= bytes_.size() && count <= bytes_.size() - at;
    }
    // Low byte first, as WAV stores numbers: bytes 0x44 0xAC give 0xAC44, or 44100.
    std::uint16_t u16(std::size_t at) const { return std::uint16_t(bytes_[at] | (bytes_[at + 1] << 8)); }
    std::uint32_t u32(std::size_t at) const {
        return std::uint32_t(u16(at)) | (std::uint32_t(u16(at + 2)) << 16);
    }
    bool tag(std::size_t at, const char* name) const {
        return has(at, 4) && std::memcmp(&bytes_[at], name, 4) == 0;
    }
    const std::uint8_t* at(std::size_t offset) const { return bytes_.data() + offset; }
    std::size_t size() const { return bytes_.size(); }

private:
    const std::vector<std::uint8_t>& bytes_;
};

struct Format {
    std::uint16_t encoding = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

// The offset is that of the contents, past the 8 bytes of tag and size.
struct Chunk {
    std::size_t offset;
    std::size_t size;
};

std::optional<Chunk> findChunk(const Reader& in, const char* name) {
    // Skips "RIFF", the file size and "WAVE", 4 bytes each.
    std::size_t at = 12;
    while (in.has(at, 8)) {
        const std::size_t size = in.u32(at + 4);
        // A size reaching past the end is cut to the bytes present, so a truncated file still
        // gives what it has.
        if (in.tag(at, name)) return Chunk{at + 8, std::min(size, in.size() - (at + 8))};
        at += 8 + size + (size & 1); // chunks are padded to an even size
    }
    return std::nullopt;
}

std::string describe(const Format& format) {
    if (format.encoding == kFormatFloat) return std::to_string(format.bits) + "-bit float";
    if (format.encoding == kFormatPcm) return std::to_string(format.bits) + "-bit PCM";
    return "encoding " + std::to_string(format.encoding);
}

// Gives a value from -1 to 1. 8-bit samples are unsigned with silence at 128, so 0 becomes -1 and
// 192 becomes 0.5; 16-bit ones are signed.
float decode(const Format& format, const std::uint8_t* sample) {
    if (format.encoding == kFormatFloat) {
        float value;
        // Copied, because the sample may not be aligned for a float.
        std::memcpy(&value, sample, sizeof value);
        // A NaN or infinity would spoil the sum of every voice mixed with it.
        return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    }
    if (format.bits == 8) return (float(sample[0]) - 128.0f) / 128.0f;
    return float(std::int16_t(sample[0] | (sample[1] << 8))) / 32768.0f;
}

bool readFormat(const Reader& in, Format& format, std::string& problem) {
    auto chunk = findChunk(in, "fmt ");
    // The fields read below end at byte 16, so this check covers them.
    if (!chunk || chunk->size < 16) {
        problem = "no format chunk";
        return false;
    }
    format.encoding = in.u16(chunk->offset);
    format.channels = in.u16(chunk->offset + 2);
    // A rate too large for an int turns negative and is refused by the range check below.
    format.sampleRate = int(in.u32(chunk->offset + 4));
    format.bits = in.u16(chunk->offset + 14);
    // The real encoding takes bytes 24 and 25, hence 26. In a shorter chunk the encoding stays
    // extensible and is refused as unsupported.
    if (format.encoding == kFormatExtensible && chunk->size >= 26)
        format.encoding = in.u16(chunk->offset + 24);
    // decode() handles just these layouts and does not check again.
    const bool supported = (format.encoding == kFormatPcm && (format.bits == 8 || format.bits == 16)) ||
                           (format.encoding == kFormatFloat && format.bits == 32);
    if (!supported) {
        problem =
            "unsupported sample format (" + describe(format) + "); expected 8- or 16-bit PCM or 32-bit float";
        return false;
    }
    if (format.channels != 1 && format.channels != 2) {
        problem = std::to_string(format.channels) + " channels; expected mono or stereo";
        return false;
    }
    if (format.sampleRate <= 0 || format.sampleRate > 384000) {
        problem = "sample rate " + std::to_string(format.sampleRate) + " out of range";
        return false;
    }
    return true;
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xFFFF));
    put16(out, std::uint16_t(v >> 16));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

} // namespace

AudioClipRef WavFile::read(const std::filesystem::path& file, const std::string& name, std::string& error) {
    auto fail = [&](const std::string& problem) {
        error = file.string() + ": " + problem;
        return nullptr;
    };
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return fail("cannot be opened");
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream),
                                          std::istreambuf_iterator<char>()};
    Reader in(bytes);
    if (!in.tag(0, "RIFF") || !in.tag(8, "WAVE")) return fail("not a WAV file (no RIFF/WAVE header)");
    Format format;
    std::string problem;
    if (!readFormat(in, format, problem)) return fail(problem);
    auto data = findChunk(in, "data");
    if (!data) return fail("no data chunk");
    // 1, 2 or 4, as readFormat() let only 8, 16 and 32 bits through, so the division is sound.
    const std::size_t bytesPerSample = std::size_t(format.bits / 8);
    // A cut-off last sample is dropped: 7 bytes of 16-bit data give 3 samples.
    const std::size_t count = data->size / bytesPerSample;
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = decode(format, in.at(data->offset + i * bytesPerSample));
    return std::make_shared<const AudioClip>(name, format.sampleRate, format.channels, std::move(samples));
}

bool WavFile::write(const std::filesystem::path& file, const AudioClip& clip, std::string& error) {
    const auto dataBytes = std::uint32_t(clip.samples().size() * 2);
    const auto channels = std::uint16_t(clip.channels());
    std::vector<std::uint8_t> out;
    // 44 bytes of headers: 12 for RIFF, 24 for the format chunk and 8 before the data.
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 less 8 is 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, kFormatPcm);
    put16(out, channels);
    put32(out, std::uint32_t(clip.sampleRate()));
    // Bytes per second, at 2 bytes a sample: 44100 Hz stereo gives 176400. The next field is the
    // bytes per frame.
    put32(out, std::uint32_t(clip.sampleRate()) * channels * 2);
    put16(out, std::uint16_t(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float sample : clip.samples())
        put16(out, std::uint16_t(std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f))));

    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    // Also catches a file that could not be opened, since the stream then stays failed through the
    // write.
    if (!stream) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

} // namespace engine
