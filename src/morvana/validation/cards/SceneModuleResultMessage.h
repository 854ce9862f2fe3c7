#pragma once

#include "engine/scene/Object.h"
#include "morvana/validation/cards/CardElement.h"

namespace Morvana {

/// Makes one line of a module's findings.
class SceneModuleResultMessage {
public:
    enum class MessageType { ERROR, WARNING, VERIFIED };

    MessageType messageType = MessageType::ERROR;
    /// What the line is about, if anything.
    Engine::Ref<Engine::Object> target;

    explicit SceneModuleResultMessage(CardTemplate lineTemplate) : mTemplate(std::move(lineTemplate)) {}

    /// The button that shows the target is labelled with its path.
    CardElement Create(std::string message, MessageType type, Engine::Object* about);
    Engine::Color MessageColor() const;

private:
    /// There is no scene view to show it in.
    static void OnClick_ShowSceneObject() {}

    CardTemplate mTemplate;
};

/// A translucent colour for a card's background.
constexpr Engine::Color CardColor(int red, int green, int blue) {
    return {float(red) / 255, float(green) / 255, float(blue) / 255, 0.35f};
}

} // namespace Morvana
