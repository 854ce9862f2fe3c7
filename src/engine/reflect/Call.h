#pragma once

#include "engine/reflect/TypeInfo.h"

namespace Engine {

/// A call, named by content, of one entity's operation or of a member's setter.
class Call {
public:
    /// Chooses among the overloads of `name`: the one that takes `fixed` if that is given (a list, for several
    /// parameters); else the one that takes the `passed` arguments; else the one that takes none. When none fits, the
    /// reader is told why.
    static std::optional<Call> Bind(Entity& target, std::string_view name, const Json* fixed,
                                    std::span<const Codec* const> passed, Reader& reader);

    /// `arguments` are values of the `passed` codecs. Does nothing once the target is destroyed.
    void Invoke(const void* const* arguments = nullptr) const;

    Call Relinked(const Relinker& relinker) const;
    /// As `{"target": …, "call": "Type.Name", "value": …}`; null once the target is destroyed.
    Json WriteTo(Writer& writer) const;

private:
    Call(Entity& target, const Operation* operation, const Member* member);

    std::span<const Codec* const> Parameters() const;
    bool TakeFixed(const Json& fixed, Reader& reader);
    bool TakePassed(std::span<const Codec* const> passed);

    Ref<Entity> mTarget;
    AnyShared mTargetOwner;
    const Operation* mOperation;
    const Member* mMember;
    std::vector<std::shared_ptr<void>> mFixed;
    std::vector<const Codec*> mPassed;
};

} // namespace Engine
