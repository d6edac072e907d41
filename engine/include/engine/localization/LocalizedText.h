#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {

// Gives the Text on its object the string of `key` in the current language, when it becomes live and
// again whenever the language changes.
class LocalizedText final : public Component {
public:
    LocalizedText() = default;

    const std::string& key() const { return key_; }
    // Takes effect at once when the component is live.
    void setKey(std::string key);

    // Writes the current string into the Text; logs (naming the object and the key) when the object has
    // no Text or no table holds the key.
    void refresh();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    std::string key_;
};

} // namespace engine
