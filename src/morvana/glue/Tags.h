#pragma once

#include "engine/scene/Component.h"
#include "morvana/toolbox/TypedEvents.h"

namespace Morvana {

struct TagItem {
    std::string tagName;
    bool invert = false;

    bool GetValue() const;
    static void Describe(Engine::Type<TagItem>& type);
};

/// True when empty.
struct TagAndOp {
    std::vector<TagItem> andOpList;
    bool invert = false;

    bool GetValue() const;
    static void Describe(Engine::Type<TagAndOp>& type);
};

/// False when empty.
struct TagOrOp {
    std::vector<TagAndOp> orOpList;
    bool invert = false;

    bool GetValue() const;
    static void Describe(Engine::Type<TagOrOp>& type);
};

/// Sets named booleans that all scenes of a run share, and tests an expression of them on request.
class TagActionMessage : public Engine::Component {
public:
    TagOrOp operation;
    bool testOnEnable = false;
    BoolEvent onTestResult;

    /// False for a tag that was never set.
    static bool GetTagValue(const std::string& tagName);
    static void sSetTagValue(const std::string& tagName, bool value);
    static void sClearAllTag();

    void SetTagValueOn(const std::string& tagName) { sSetTagValue(tagName, true); }
    void SetTagValueOff(const std::string& tagName) { sSetTagValue(tagName, false); }
    void ClearAllTag() { sClearAllTag(); }
    void DoTest() { onTestResult.Raise(operation.GetValue()); }

    static void Describe(Engine::Type<TagActionMessage>& type);

private:
    void OnEnabled() override;
};

/// Marks its object with a text by which it can be found in any loaded scene.
class MorvanaTagComponent : public Engine::Component {
public:
    const std::string& Tag() const { return m_Tag; }

    static std::vector<Engine::Object*> GetTaggedObjects(std::string_view tag, bool includeInactive = false);

    static void Describe(Engine::Type<MorvanaTagComponent>& type);

private:
    std::string m_Tag;
};

} // namespace Morvana
