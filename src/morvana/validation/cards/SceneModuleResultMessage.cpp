/*
 * Builds one line of findings by copying the shared template, then setting its colour, its text
 * and its button.
 */
#include "morvana/validation/cards/SceneModuleResultMessage.h"

using namespace Engine;

namespace Morvana {

CardElement SceneModuleResultMessage::Create(std::string message, MessageType type, Object* about) {
    // Stored first, because MessageColor() and the button code below read the members, not the
    // arguments.
    messageType = type;
    target = about;

    CardElement line = *mTemplate;
    line.Get("ContentResultMessage").background = MessageColor();
    line.Get("ResultMessage", CardElement::Kind::Label).text = std::move(message);
    if (CardElement* actions = line.Find("ResultMessageActionsContent"))
        actions->hidden = !target;
    if (target) {
        CardElement& button = line.Get("ButtonShowSceneObject", CardElement::Kind::Button);
        button.text = target->Path();
        button.onClick = OnClick_ShowSceneObject;
    }
    return line;
}

Color SceneModuleResultMessage::MessageColor() const {
    // Indexed by the enum's value, so the colours must keep the order ERROR, WARNING, VERIFIED:
    // WARNING is 1 and gives (205, 162, 0).
    constexpr Color kByType[] = {CardColor(232, 144, 130), CardColor(205, 162, 0), CardColor(105, 223, 151)};
    return kByType[int(messageType)];
}

} // namespace Morvana
