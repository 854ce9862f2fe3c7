/*
 * Gives the variable classes their conversions to and from text and their tests for equality.
 * Reading goes from a parser to Accept, whose result tells the caller whether the text was taken.
 * Numbers are written in the current culture's format, vectors and gradients as JSON. Equality
 * works part by part on floats through AreSameFloat, and it matters beyond comparison, because
 * setting an equal value raises no event.
 */
#include "morvana/data/Variables.h"

#include "engine/base/text/Text.h"
#include "engine/ui/graphics/Image.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

std::optional<std::string> BooleanVariable::ConvertToString() const {
    return Text::FromBool(Value());
}

bool BooleanVariable::ConvertFromString(std::string_view text) {
    return Accept(Text::ParseBool(text));
}

void BooleanVariable::Describe(Type<BooleanVariable>& type) {
    type.Inherits<BaseVariable>()
        .Operation("SetOn", &BooleanVariable::SetOn)
        .Operation("SetOff", &BooleanVariable::SetOff)
        .Operation("Toggle", &BooleanVariable::Toggle);
}

std::optional<std::string> IntVariable::ConvertToString() const {
    return Culture::Current().Format(Value());
}

bool IntVariable::ConvertFromString(std::string_view text) {
    return Accept(Culture::Current().ParseInt(text));
}

void IntVariable::Describe(Type<IntVariable>& type) {
    type.Inherits<BaseVariable>().Operation("Add", &IntVariable::Add);
}

std::optional<std::string> FloatVariable::ConvertToString() const {
    // Writing and reading both follow the current culture, so a text should be read under the
    // culture that wrote it: 1.5 may be written "1,5" where the comma is the decimal mark.
    return Culture::Current().Format(Value());
}

bool FloatVariable::ConvertFromString(std::string_view text) {
    return Accept(Culture::Current().ParseFloat(text));
}

void FloatVariable::Describe(Type<FloatVariable>& type) {
    type.Inherits<BaseVariable>()
        .Operation("Add", &FloatVariable::Add)
        .Operation("Floor", &FloatVariable::Floor)
        .Operation("Ceil", &FloatVariable::Ceil);
}

bool StringVariable::ConvertFromString(std::string_view text) {
    // No text is refused, not even an empty one, hence the constant result.
    Set(std::string(text));
    return true;
}

void ColorVariable::SetColor(const Image& image) {
    SetColorFromGraphics(image);
}

void ColorVariable::SetColorFromGraphics(const Graphic& graphic) {
    Set(graphic.GetColor());
}

bool ColorVariable::IsEqual(const Color& x, const Color& y) const {
    // Alpha is tested here because IsColorEqual leaves it out: {1, 0, 0, 1} and {1, 0, 0, 0.5}
    // pass the first test and fail the second.
    return GradientVariable::IsColorEqual(x, y) && AreSameFloat(x.a, y.a);
}

void ColorVariable::Describe(Type<ColorVariable>& type) {
    type.Inherits<BaseVariable>()
        .Operation("SetColor", Overload<const Image&>(&ColorVariable::SetColor))
        .Operation("SetColor", Overload<std::string_view>(&ColorVariable::SetColor))
        .Operation("SetColorFromGraphics", &ColorVariable::SetColorFromGraphics);
}

template <class Vector>
bool VectorVariable<Vector>::IsEqual(const Vector& x, const Vector& y) const {
    for (int axis = 0; axis < kAxes; ++axis)
        if (!AreSameFloat(x[axis], y[axis]))
            return false;
    return true;
}

template <class Vector>
std::optional<std::string> VectorVariable<Vector>::ConvertToString() const {
    return ToJson(this->Value()).Dump();
}

template <class Vector>
bool VectorVariable<Vector>::ConvertFromString(std::string_view text) {
    // The order matches the axis index, and a vector uses the first kAxes names, so Vector2 reads
    // just x and y.
    constexpr std::string_view kNames[] = {"x", "y", "z", "w"};
    const std::optional<Json> json = Json::TryParse(text);
    // Malformed text leaves the variable as it was.
    if (!json)
        return false;
    Vector vector;
    // Both [1, 2, 3] and {"x": 1, "y": 2, "z": 3} are read as the same vector.
    for (int axis = 0; axis < kAxes; ++axis)
        vector[axis] = (json->IsArray() ? (*json)[axis] : (*json)[kNames[axis]]).AsFloat();
    return this->Accept(vector);
}

// The template's bodies live in this source file, so the vector types that other sources use must
// be instantiated here.
template class VectorVariable<Vector2>;
template class VectorVariable<Vector3>;
template class VectorVariable<Vector4>;

Json GradientVariable::Convert() const {
    Json json = ToJson(Value());
    for (const char* keys : {"colorKeys", "alphaKeys"})
        if (json[keys].Size() == 0)
            json.Remove(keys);
    return json;
}

std::optional<Gradient> GradientVariable::TryParse(const Json& node) {
    // Both lists must be present as arrays, though either may be empty.
    if (!node["colorKeys"].IsArray() || !node["alphaKeys"].IsArray())
        return std::nullopt;
    // Starts from two empty lists, so the result holds the node's keys and no others.
    Gradient gradient{{}, {}};
    for (const Json& key : node["colorKeys"].Items()) {
        const Json& color = key["color"];
        gradient.colorKeys.push_back(
            {{color["r"].AsFloat(), color["g"].AsFloat(), color["b"].AsFloat(), color["a"].AsFloat()},
             key["time"].AsFloat()});
    }
    for (const Json& key : node["alphaKeys"].Items())
        gradient.alphaKeys.push_back({key["alpha"].AsFloat(), key["time"].AsFloat()});
    return gradient;
}

// Compares red, green and blue only. In a gradient the transparency is compared through the alpha
// keys, and ColorVariable adds its own alpha test.
bool GradientVariable::IsColorEqual(Color x, Color y) {
    return AreSameFloat(x.r, y.r) && AreSameFloat(x.g, y.g) && AreSameFloat(x.b, y.b);
}

bool GradientVariable::IsGradientColorKeyEqual(const Gradient::ColorKey& x, const Gradient::ColorKey& y) {
    return IsColorEqual(x.color, y.color) && AreSameFloat(x.time, y.time);
}

bool GradientVariable::IsGradientAlphaKeyEqual(const Gradient::AlphaKey& x, const Gradient::AlphaKey& y) {
    return AreSameFloat(x.alpha, y.alpha) && AreSameFloat(x.time, y.time);
}

bool GradientVariable::IsEqual(const Gradient& x, const Gradient& y) const {
    // Keys are compared in order, and lists of different length are unequal, so an extra key
    // counts as a change even where it would not alter the look.
    return std::ranges::equal(x.colorKeys, y.colorKeys, &IsGradientColorKeyEqual) &&
           std::ranges::equal(x.alphaKeys, y.alphaKeys, &IsGradientAlphaKeyEqual);
}

bool GradientVariable::ConvertFromString(std::string_view text) {
    // Malformed text is replaced by an empty Json, which has no key lists, so TryParse turns both
    // kinds of failure into the same missing value.
    return Accept(TryParse(Json::TryParse(text).value_or(Json())));
}

} // namespace Morvana
