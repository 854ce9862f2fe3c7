#pragma once

#include "engine/reflect/Reader.h"

#include <memory>
#include <span>

namespace Engine {

/// Reads, writes and copies the values of one C++ type. There is one codec per type: `CodecOf<T>()`.
class Codec {
public:
    using Create = std::shared_ptr<void> (*)();

    /// A wired event can pass a value to a parameter of another type but the same shape.
    enum class Shape { Integer, Number, Text, Other };

    explicit Codec(Create create, Shape shape = Shape::Other) : mCreate(create), mShape(shape) {}
    virtual ~Codec() = default;

    /// A record keeps the members that `json` leaves out. After a failure the value is as it was, or partly read.
    virtual void Read(void* value, const Json& json, Reader& reader) const = 0;
    /// A record leaves out the members that are as in `baseline`, if one is given.
    virtual Json Write(const void* value, const void* baseline, Writer& writer) const = 0;
    /// Copies what is stored, and nothing of a record's run-time state.
    virtual void Copy(void* to, const void* from, const Relinker& relinker) const = 0;

    std::shared_ptr<void> New() const { return mCreate(); }
    bool Accepts(const Codec& other) const;
    /// Whether a copy is the value as it stands, which holds no reference that a relinker could change.
    bool CopiesVerbatim() const { return mCopiesVerbatim; }

protected:
    void SetVerbatim() { mCopiesVerbatim = true; }

private:
    Create mCreate;
    Shape mShape;
    bool mCopiesVerbatim = false;
};

// The codecs that serve a whole family of types. They are no templates, so that each use costs little to compile.

/// Looked up late, since a type may hold references to itself.
using TypeGetter = const TypeInfo& (*)();

class RecordCodec final : public Codec {
public:
    RecordCodec(Create create, TypeGetter type) : Codec(create), mType(type) {}

    void Read(void* value, const Json& json, Reader& reader) const override;
    Json Write(const void* value, const void* baseline, Writer& writer) const override;
    void Copy(void* to, const void* from, const Relinker& relinker) const override;

private:
    TypeGetter mType;
};

/// For `Ref<T>` and `Shared<T>`.
class ReferenceCodec final : public Codec {
public:
    enum class Strength { Weak, Counted };

    ReferenceCodec(Create create, TypeGetter type, Strength strength)
        : Codec(create), mType(type), mStrength(strength) {}

    void Read(void* value, const Json& json, Reader& reader) const override;
    Json Write(const void* value, const void* baseline, Writer& writer) const override;
    void Copy(void* to, const void* from, const Relinker& relinker) const override;

private:
    TypeGetter mType;
    Strength mStrength;
};

/// For lists, and for what holds one value or none.
class ContainerCodec final : public Codec {
public:
    struct Access {
        const Codec& (*item)();
        std::size_t (*size)(const void* container);
        /// Leaves `size` fresh items.
        void (*reset)(void* container, std::size_t size);
        void* (*at)(void* container, std::size_t index);
        bool isList;
    };

    ContainerCodec(Create create, Access access) : Codec(create), mAccess(access) {}

    void Read(void* value, const Json& json, Reader& reader) const override;
    Json Write(const void* value, const void* baseline, Writer& writer) const override;
    void Copy(void* to, const void* from, const Relinker& relinker) const override;

private:
    Access mAccess;
};

class EnumCodec final : public Codec {
public:
    static constexpr int kLowestNamed = -1;
    static constexpr int kNamedCount = 130;

    struct Access {
        std::int64_t (*get)(const void* value);
        void (*set)(void* value, std::int64_t number);
    };

    /// `signature` is the compiler's name for a function template given each value from `kLowestNamed` up.
    EnumCodec(Create create, Access access, std::string_view signature);

    void Read(void* value, const Json& json, Reader& reader) const override;
    Json Write(const void* value, const void* baseline, Writer& writer) const override;
    void Copy(void* to, const void* from, const Relinker& relinker) const override;

    /// Empty for a number without a name.
    std::string_view NameOf(std::int64_t number) const;
    std::optional<std::int64_t> NumberOf(std::string_view name) const;

private:
    Access mAccess;
    std::vector<std::string> mNames;
};

} // namespace Engine
