#pragma once

#include "morvana/data/variables/BaseVariable.h"

namespace Engine {
class Graphic;
class Image;
} // namespace Engine

namespace Morvana {

class BooleanVariable : public BaseVariable<bool> {
public:
    void SetOn() { Set(true); }
    void SetOff() { Set(false); }
    void Toggle() { Set(!Value()); }

    bool IsEqual(const bool& x, const bool& y) const override { return x == y; }
    std::optional<std::string> ConvertToString() const override;
    bool ConvertFromString(std::string_view text) override;

    static void Describe(Engine::Type<BooleanVariable>& type);
};

class IntVariable : public BaseVariable<int> {
public:
    /// Wraps around on overflow.
    void Add(int amount) { Set(int(unsigned(Value()) + unsigned(amount))); }

    bool IsEqual(const int& x, const int& y) const override { return x == y; }
    std::optional<std::string> ConvertToString() const override;
    bool ConvertFromString(std::string_view text) override;

    static void Describe(Engine::Type<IntVariable>& type);
};

/// Its text form has seven digits and follows the user's culture.
class FloatVariable : public BaseVariable<float> {
public:
    void Add(float amount) { Set(Value() + amount); }
    void Floor() { Set(std::floor(Value())); }
    void Ceil() { Set(std::ceil(Value())); }

    bool IsEqual(const float& x, const float& y) const override { return AreSameFloat(x, y); }
    std::optional<std::string> ConvertToString() const override;
    bool ConvertFromString(std::string_view text) override;

    static void Describe(Engine::Type<FloatVariable>& type);
};

/// A text that may be missing, which is not the same as empty. By default it is empty.
class StringVariable : public BaseVariable<std::optional<std::string>> {
public:
    StringVariable() { defaultValue = ""; }

    /// For showing and matching: a missing text reads as empty.
    std::string Text() const { return Value().value_or(""); }

    bool IsEqual(const ValueType& x, const ValueType& y) const override { return x == y; }
    std::optional<std::string> ConvertToString() const override { return Value(); }
    bool ConvertFromString(std::string_view text) override;
};

class ColorVariable : public BaseVariable<Engine::Color> {
public:
    /// A text that is no colour changes nothing.
    void SetColor(std::string_view htmlString) { ConvertFromString(htmlString); }
    void SetColor(const Engine::Image& image);
    void SetColorFromGraphics(const Engine::Graphic& graphic);

    bool IsEqual(const Engine::Color& x, const Engine::Color& y) const override;
    std::optional<std::string> ConvertToString() const override { return Value().ToHex(); }
    bool ConvertFromString(std::string_view text) override { return Accept(Engine::Color::Parse(text)); }

    static void Describe(Engine::Type<ColorVariable>& type);
};

/// Its text form is a JSON object. Any other JSON parses too, with zero for what it lacks.
template <class Vector>
class VectorVariable : public BaseVariable<Vector> {
public:
    bool IsEqual(const Vector& x, const Vector& y) const override;
    std::optional<std::string> ConvertToString() const override;
    bool ConvertFromString(std::string_view text) override;

private:
    static constexpr int kAxes = sizeof(Vector) / sizeof(float);
};

class Vector2Variable : public VectorVariable<Engine::Vector2> {};
class Vector3Variable : public VectorVariable<Engine::Vector3> {};
class Vector4Variable : public VectorVariable<Engine::Vector4> {};

class GradientVariable : public BaseVariable<Engine::Gradient> {
public:
    Engine::Json Convert() const;
    static std::optional<Engine::Gradient> TryParse(const Engine::Json& node);

    /// Without alpha, which the alpha keys give.
    static bool IsColorEqual(Engine::Color x, Engine::Color y);
    static bool IsGradientColorKeyEqual(const Engine::Gradient::ColorKey& x, const Engine::Gradient::ColorKey& y);
    static bool IsGradientAlphaKeyEqual(const Engine::Gradient::AlphaKey& x, const Engine::Gradient::AlphaKey& y);

    bool IsEqual(const Engine::Gradient& x, const Engine::Gradient& y) const override;
    std::optional<std::string> ConvertToString() const override { return Convert().Dump(); }
    bool ConvertFromString(std::string_view text) override;
};

} // namespace Morvana
