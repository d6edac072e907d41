/*
 * Checks the way from a WAV file on disk to a clip held by an AudioSource. The first tests write
 * files, either through WavFile or byte by byte, and read them back with WavFile. The later ones
 * set the reflected "clip" field from JSON, which looks the name up in AudioLibrary below its root
 * folder. That root is shared static state, so the fixture points it at a temporary folder for the
 * length of each test and then puts the old one back.
 */
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/reflect/ClassRegistry.h"
#include "support/EngineFixture.h"
#include "support/NoRefs.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using testing_support::NoRefs;

namespace {

using engine::AudioClip;
using engine::AudioLibrary;
using engine::Json;
using engine::WavFile;

// An assets folder of its own, with a sounds/ folder, removed at the end.
class AudioDataTest : public testing_support::EngineFixture {
protected:
    // The process id in the folder name keeps test processes running side by side out of each
    // other's files. The old root has to be saved before setRoot replaces it.
    AudioDataTest()
        : root_(std::filesystem::temp_directory_path() / ("hh-audio-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "sounds");
        previousRoot_ = AudioLibrary::root();
        AudioLibrary::setRoot(root_);
    }
    ~AudioDataTest() override {
        AudioLibrary::setRoot(previousRoot_);
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path sound(const char* name) const {
        return root_ / "sounds" / (std::string(name) + ".wav");
    }

    // A WAV file with the given format fields and raw data bytes.
    void writeRaw(const std::filesystem::path& file, std::uint16_t format, std::uint16_t channels,
                  std::uint32_t rate, std::uint16_t bits, const std::vector<std::uint8_t>& data) {
        std::vector<std::uint8_t> bytes;
        // Appends the low bytes of a value, lowest first, as WAV stores numbers: 8000 is 0x1F40,
        // so put(8000, 2) appends 0x40 and then 0x1F.
        auto put = [&](std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i)
                bytes.push_back(std::uint8_t(value >> (8 * i)));
        };
        auto tag = [&](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
        tag("RIFF");
        put(std::uint32_t(36 + data.size()), 4);
        tag("WAVE");
        tag("LIST"); // a chunk the reader must step over
        // The size says 3 but four bytes follow, because RIFF pads chunks to an even length
        // without counting the pad. A reader that steps only 3 bytes on would look for the next
        // tag one byte too early.
        put(3, 4);
        bytes.insert(bytes.end(), {'a', 'b', 'c', 0});
        tag("fmt ");
        put(16, 4);
        put(format, 2);
        put(channels, 2);
        put(rate, 4);
        // Bytes per second, then bytes per frame: 44100 Hz mono with 32 bits gives 176400 and 4.
        put(rate * channels * bits / 8, 4);
        put(std::uint16_t(channels * bits / 8), 2);
        put(bits, 2);
        tag("data");
        put(std::uint32_t(data.size()), 4);
        bytes.insert(bytes.end(), data.begin(), data.end());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
    NoRefs refs_;
};

// Six samples in two channels make three frames. The tolerance of 1/16000 is about two steps of a
// 16-bit sample (1/32768 each), so rounding to 16 bits passes. The frame count is asserted first
// because the loop indexes all six samples.
TEST_F(AudioDataTest, WavWrittenAndReadBackKeepsItsSamples) {
    AudioClip stereo("pair", 22050, 2, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f});
    std::string error;
    ASSERT_TRUE(WavFile::write(sound("pair"), stereo, error)) << error;
    auto back = WavFile::read(sound("pair"), "pair", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->sampleRate(), 22050);
    EXPECT_EQ(back->channels(), 2);
    ASSERT_EQ(back->frames(), 3u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(back->samples()[i], stereo.samples()[i], 1.0f / 16000) << i;
}

TEST_F(AudioDataTest, ReadsEightBitAndFloatFiles) {
    // Format 1 is PCM, and its 8-bit samples are unsigned around 128: 0 becomes -1, 128 becomes 0,
    // and 255 becomes 127/128, about 0.992, hence the tolerance of 0.01.
    writeRaw(sound("byte"), 1, 1, 8000, 8, {0, 128, 255});
    float floats[2] = {0.75f, -0.25f};
    // Takes the floats' bytes as they lie in memory, which matches the file's byte order on a
    // little-endian machine.
    std::vector<std::uint8_t> floatBytes(reinterpret_cast<std::uint8_t*>(floats),
                                         reinterpret_cast<std::uint8_t*>(floats) + sizeof floats);
    // Format 3 is IEEE float. Eight data bytes at four per frame give the two frames that the
    // length check below counts on.
    writeRaw(sound("float"), 3, 1, 44100, 32, floatBytes);
    std::string error;
    auto byte = WavFile::read(sound("byte"), "byte", error);
    ASSERT_TRUE(byte) << error;
    EXPECT_FLOAT_EQ(byte->samples()[0], -1.0f);
    EXPECT_FLOAT_EQ(byte->samples()[1], 0.0f);
    EXPECT_NEAR(byte->samples()[2], 1.0f, 0.01f);
    auto real = WavFile::read(sound("float"), "float", error);
    ASSERT_TRUE(real) << error;
    EXPECT_FLOAT_EQ(real->samples()[0], 0.75f);
    EXPECT_FLOAT_EQ(real->length(), 2.0f / 44100);
}

TEST_F(AudioDataTest, BrokenFilesGiveErrorsNamingTheFile) {
    std::ofstream(sound("text")) << "not a sound at all";
    writeRaw(sound("deep"), 1, 1, 44100, 24, {0, 0, 0});
    writeRaw(sound("surround"), 1, 6, 44100, 16, {0, 0});
    // The text contains zero bytes, so its length is passed explicitly. The RIFF size of 4 covers
    // just the word WAVE, leaving no chunks to find.
    std::ofstream(sound("header"), std::ios::binary).write("RIFF\x04\x00\x00\x00WAVE", 12);
    const std::pair<const char*, const char*> cases[] = {
        {"text", "not a WAV file"},    {"deep", "24-bit PCM"},          {"surround", "6 channels"},
        {"header", "no format chunk"}, {"missing", "cannot be opened"},
    };
    // Each error must hold both the full path and the particular problem. "missing" is never
    // written, so it tests the failure to open.
    for (const auto& [name, problem] : cases) {
        std::string error;
        EXPECT_FALSE(WavFile::read(sound(name), name, error)) << name;
        EXPECT_NE(error.find(sound(name).string()), std::string::npos) << error;
        EXPECT_NE(error.find(problem), std::string::npos) << error;
    }
}

TEST_F(AudioDataTest, SceneDataNamesAClipOfTheLibrary) {
    std::string error;
    // 2205 silent samples at 22050 Hz last 0.1 s, the length expected once the field has loaded
    // the clip.
    ASSERT_TRUE(WavFile::write(sound("door_open"), AudioClip("door_open", 22050, 1, std::vector<float>(2205)),
                               error));
    auto& source = make("Door").addComponent<engine::AudioSource>();
    const auto* clipField = engine::ClassRegistry::instance().find("AudioSource")->findField("clip");
    ASSERT_TRUE(clipField->read(source, "door_open", refs_, error)) << error;
    ASSERT_TRUE(source.clip());
    EXPECT_FLOAT_EQ(source.clip()->length(), 0.1f);
    EXPECT_EQ(clipField->write(source), "door_open");
    EXPECT_EQ(AudioLibrary::find("door_open", error), source.clip()); // read once, shared
    // A JSON null is a valid value that takes the clip away, unlike the empty string, which the
    // next test expects to be refused.
    ASSERT_TRUE(clipField->read(source, nullptr, refs_, error));
    EXPECT_FALSE(source.clip());
}

TEST_F(AudioDataTest, UnknownOrUnsafeClipNamesAreLoadErrors) {
    std::ofstream(sound("broken")) << "junk";
    auto& source = make("Door").addComponent<engine::AudioSource>();
    const auto* clipField = engine::ClassRegistry::instance().find("AudioSource")->findField("clip");
    // A path with ".." must be refused for its form, with a different message from a well-formed
    // name that has no file. "broken" does have a file, so its message starts with the sound's
    // name and goes on with the reason it could not be read.
    const std::pair<Json, const char*> cases[] = {
        {"door_slam", "unknown sound \"door_slam\""},
        {"../sounds/door_open", "not a sound name"},
        {"", "not a sound name"},
        {"broken", "sound \"broken\": "},
        {42, "expected the name of a sound"},
    };
    for (const auto& [value, fragment] : cases) {
        std::string error;
        EXPECT_FALSE(clipField->read(source, value, refs_, error)) << value;
        EXPECT_NE(error.find(fragment), std::string::npos) << error;
    }
}

} // namespace
