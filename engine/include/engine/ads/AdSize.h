#pragma once

namespace engine::ads {

// A banner's size in density-independent pixels. A width of FullWidth spans the screen.
struct AdSize {
    static constexpr int FullWidth = -1;

    int width = 320;
    int height = 50;

    static constexpr AdSize banner() { return {320, 50}; }
    static constexpr AdSize smartBanner() { return {FullWidth, 50}; }
    static constexpr AdSize leaderboard() { return {728, 90}; }
    static constexpr AdSize iabBanner() { return {468, 60}; }
    static constexpr AdSize mediumRectangle() { return {300, 250}; }

    bool operator==(const AdSize&) const = default;
};

} // namespace engine::ads
