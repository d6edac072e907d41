/*
 * Saves small pictures, loads them back and flips them, and checks that each failed load or save
 * puts the path in the error text. The tests build their input with a gradient helper and write
 * into a temp folder named after the process id, so parallel runs don't collide. The folder is not
 * removed afterwards.
 */
#include "engine/render/gl/ImageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using engine::render::ImageFile;

namespace {

std::filesystem::path scratchDir() {
    auto dir = std::filesystem::temp_directory_path() / ("hh-image-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

ImageFile gradient(int width, int height) {
    ImageFile image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Red steps by 40 per column and green by 60 per row, so pixels of a small picture all
            // differ: (4, 2) holds 160, 120, 7, 255. From width 8 on red wraps, as 7 * 40 = 280
            // doesn't fit a byte.
            auto* p = image.rgba().data() + (y * width + x) * 4;
            p[0] = static_cast<std::uint8_t>(x * 40);
            p[1] = static_cast<std::uint8_t>(y * 60);
            p[2] = 7;
            p[3] = 255;
        }
    return image;
}

} // namespace

TEST(ImageFile, PngRoundTripKeepsEveryPixel) {
    const auto path = (scratchDir() / "gradient.png").string();
    const ImageFile image = gradient(5, 3);
    std::string error;
    ASSERT_TRUE(image.savePng(path, error)) << error;
    const auto loaded = ImageFile::load(path, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->width(), 5);
    EXPECT_EQ(loaded->height(), 3);
    EXPECT_EQ(loaded->rgba(), image.rgba());
}

TEST(ImageFile, FlipRowsSwapsTopAndBottom) {
    ImageFile image = gradient(2, 3);
    const std::vector<std::uint8_t> before = image.rgba();
    image.flipRows();
    // Of three rows, 0 and 2 trade places: green here goes from 0 to 120.
    EXPECT_EQ(image.pixel(1, 0)[1], before[(2 * 2 + 1) * 4 + 1]);
    EXPECT_EQ(image.pixel(0, 1)[1], before[(1 * 2 + 0) * 4 + 1]);
    image.flipRows();
    EXPECT_EQ(image.rgba(), before);
}

TEST(ImageFile, ErrorsNameTheFile) {
    const auto dir = scratchDir();
    const auto missing = (dir / "missing.png").string();
    const auto garbage = (dir / "garbage.png").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(garbage) << "not a picture";
    const auto unwritable = (dir / "no-such-dir" / "shot.png").string();

    std::string error;
    EXPECT_FALSE(ImageFile::load(missing, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    EXPECT_FALSE(ImageFile::load(garbage, error));
    EXPECT_NE(error.find(garbage), std::string::npos) << error;
    EXPECT_FALSE(gradient(2, 2).savePng(unwritable, error));
    EXPECT_NE(error.find(unwritable), std::string::npos) << error;
    EXPECT_FALSE(ImageFile().savePng((dir / "empty.png").string(), error));
}
