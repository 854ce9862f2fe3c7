#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Morvana {

/// How the corners of a rectangle are rounded.
struct Rounding {
    enum class UpdateModeEnum { free, onlyOneEdge, round, uniform };
    enum class OneEdgeModeEnum { top, bottom, left, right };
    struct Corners {
        float upperLeft = 0;
        float upperRight = 0;
        float lowerLeft = 0;
        float lowerRight = 0;

        bool operator==(const Corners&) const = default;
    };

    UpdateModeEnum m_Mode = UpdateModeEnum::free;
    OneEdgeModeEnum m_OneEdgeMode = OneEdgeModeEnum::top;
    /// For `onlyOneEdge` and `uniform`.
    float m_Radius = 10;
    /// For `free`.
    float m_RadiusUL = 10;
    float m_RadiusUR = 10;
    float m_RadiusLL = 10;
    float m_RadiusLR = 10;

    /// The radii that a rectangle of this size has room for; none is negative.
    Corners ClampedTo(Engine::Vector2 size) const;
    bool IsClampedBy(Engine::Vector2 size) const;

    bool operator==(const Rounding&) const = default;

    static void Describe(Engine::Type<Rounding>& type);
};

/// A rectangle, filled or outlined, each of whose corners can have a radius of its own.
class UIRoundImage : public Engine::Graphic {
public:
    bool Fill() const { return m_fill; }
    void SetFill(bool fill) { Change(m_fill, fill); }
    /// Of the outline.
    float Thickness() const { return m_thickness; }
    void SetThickness(float thickness) { Change(m_thickness, thickness); }
    /// Points for each corner.
    int Segments() const { return m_segmentsPerCorner; }
    void SetSegments(int segments) { Change(m_segmentsPerCorner, segments); }

    const Rounding& GetRounding() const { return mRounding; }
    void SetRounding(const Rounding& rounding) { Change(mRounding, rounding); }
    /// By the value's exact name; any other is logged and changes nothing.
    void SetMode(const std::string& name);
    void SetOneEdgeMode(const std::string& name);

    /// The radii that are drawn.
    Rounding::Corners ClampedCorners() const { return mRounding.ClampedTo(GetRect().Size()); }
    /// Whether one of them is not the one that was asked for.
    bool HasClampedValue() const { return mRounding.IsClampedBy(GetRect().Size()); }

    static void Describe(Engine::Type<UIRoundImage>& type);

private:
    void BuildMesh(Engine::UiMesh& mesh) override;

    template <class Enum>
    void SetByName(Enum& setting, const std::string& name);
    template <auto kField>
    static void DescribeRounding(Engine::Type<UIRoundImage>& type, const char* name, const char* storedName);

    Rounding mRounding;
    bool m_fill = true;
    float m_thickness = 5;
    int m_segmentsPerCorner = 25;
};

} // namespace Morvana
