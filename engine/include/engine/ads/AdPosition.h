#pragma once

namespace engine::ads {

// The primary network's banner positions, with the network's own numbers.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

} // namespace engine::ads
