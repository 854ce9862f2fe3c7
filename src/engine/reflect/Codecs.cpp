/*
 * Gives each plain type its JSON form through two overload sets, ReadPlain and WritePlain, which
 * PlainCodec wraps as a Codec. Small groups of floats share one path, driven by a table of names
 * and pointers, and types with two members share another; both call ReadPlain again for their
 * parts, as do lists. A reader that meets the wrong kind of JSON reports it and returns, while
 * composite values go on with their remaining parts. Writing depends on whether the writer is
 * authored: content gets short forms such as lists and hex colours, snapshots mostly get objects
 * with named members.
 */
#include "engine/reflect/Codecs.h"

#include <fmt/format.h>

namespace Engine::Detail {

namespace {

void ReadPlain(bool& value, const Json& json, Reader& reader) {
    if (!json.IsBool())
        return reader.FailExpecting("true or false", json);
    value = json.AsBool();
}

// Goes by the value and not by how the number is spelled, so 2.0 is taken as 2. The sign decides
// between the signed and the unsigned getter, which keeps the upper half of the 64-bit unsigned
// range readable. For `std::uint8_t`, 300 and -1 both fail with "a whole number from 0 to 255".
template <std::integral T>
void ReadPlain(T& value, const Json& json, Reader& reader) {
    const bool negative = json.AsDouble() < 0;
    const bool whole = json.IsNumber() && std::trunc(json.AsDouble()) == json.AsDouble();
    if (!whole || !(negative ? std::in_range<T>(json.AsInt64()) : std::in_range<T>(json.AsUInt64()))) {
        using Limits = std::numeric_limits<T>;
        return reader.FailExpecting(fmt::format("a whole number from {} to {}", Limits::min(), Limits::max()), json);
    }
    value = negative ? T(json.AsInt64()) : T(json.AsUInt64());
}

template <std::floating_point T>
void ReadPlain(T& value, const Json& json, Reader& reader) {
    // A text passes only if it converts to an infinity or to NaN; one that converts to a finite
    // number is refused.
    if (!json.IsNumber() && (!json.IsText() || std::isfinite(json.AsDouble())))
        return reader.FailExpecting("a number", json);
    value = T(json.AsDouble());
}

template <OneOf<std::string, Symbol> Text>
void ReadPlain(Text& value, const Json& json, Reader& reader) {
    if (!json.IsText())
        return reader.FailExpecting("a text", json);
    value = json.AsText();
}

void ReadPlain(std::optional<std::string>& value, const Json& json, Reader& reader) {
    if (!json.IsText() && !json.IsNull())
        return reader.FailExpecting("a text or null", json);
    // An empty text is still a value, and only null clears the optional.
    value = json.IsNull() ? std::nullopt : std::optional(json.AsText());
}

void ReadPlain(Json& value, const Json& json, Reader&) {
    value = json;
}

template <class T>
    requires std::constructible_from<Json, T>
Json WritePlain(const T& value, Writer&) {
    return value;
}

Json WritePlain(const Symbol& value, Writer&) {
    return value.Text();
}

Json WritePlain(const std::optional<std::string>& value, Writer&) {
    return value ? Json(*value) : Json();
}

// A few floats with names: a list in content, an object in snapshots; either is read anywhere.

using Fields = std::vector<std::pair<std::string_view, float*>>;

// The pointers lead into the argument, so the table must not outlive it. The order of the entries
// is the order of the numbers in the list form.
Fields FieldsOf(Vector2& v) {
    return {{"x", &v.x}, {"y", &v.y}};
}

Fields FieldsOf(Vector3& v) {
    return {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}};
}

template <OneOf<Vector4, Quaternion> T>
Fields FieldsOf(T& v) {
    return {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}};
}

Fields FieldsOf(Rect& r) {
    return {{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}};
}

Fields FieldsOf(Color& c) {
    return {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}};
}

Fields FieldsOf(Curve::Key& k) {
    return {{"time", &k.time}, {"value", &k.value}, {"inTangent", &k.inTangent}, {"outTangent", &k.outTangent}};
}

// `required` is the shortest list that will do, and an object may name any of the fields. Fields
// that are not given keep their values, so callers set defaults beforehand. A bad or unknown entry
// is reported and the others are still read.
void ReadFields(const Fields& fields, std::size_t required, const Json& json, Reader& reader) {
    if (!json.IsObject() && (json.Size() < required || json.Size() > fields.size()))
        return reader.FailExpecting(fmt::format("a list of {} numbers", fields.size()), json);
    for (std::size_t i = 0; i < json.Size(); ++i) {
        // A list entry finds its field by position, an object's member by name.
        const auto field = json.IsArray()
                               ? fields.begin() + std::ptrdiff_t(i)
                               : std::ranges::find(fields, json.Members()[i].first, &Fields::value_type::first);
        if (field == fields.end())
            reader.Fail(DescribeUnknown("member", json.Members()[i].first, {}));
        else
            ReadPlain(*field->second, json[i], reader);
    }
}

Json WriteFields(const Fields& fields, const Writer& writer) {
    Json json;
    for (const auto& [name, value] : fields) {
        // Whole values lose their fraction in content: 2.0 is written as 2, while 0.5 stays as it
        // is.
        if (!writer.IsAuthored())
            json.Set(name, *value);
        else
            json.Append(float(TruncateToInt(*value)) == *value ? Json(TruncateToInt(*value)) : Json(*value));
    }
    return json;
}

template <OneOf<Vector2, Vector3, Vector4, Rect> T>
void ReadPlain(T& value, const Json& json, Reader& reader) {
    const Fields fields = FieldsOf(value);
    ReadFields(fields, fields.size(), json, reader);
}

// Takes the value by copy because FieldsOf needs something it can point into and change.
template <OneOf<Vector2, Vector3, Vector4, Quaternion, Rect, Curve::Key> T>
Json WritePlain(T value, Writer& writer) {
    return WriteFields(FieldsOf(value), writer);
}

/// Three numbers are Euler angles.
void ReadPlain(Quaternion& value, const Json& json, Reader& reader) {
    // Only a list of exactly three goes the way of angles. Any other list must have four numbers,
    // which is what WritePlain produces, so a written rotation is never taken for angles.
    if (!json.IsArray() || json.Size() != 3)
        return ReadFields(FieldsOf(value), 4, json, reader);
    Vector3 angles;
    ReadPlain(angles, json, reader);
    value = Quaternion::Euler(angles);
}

void ReadPlain(Color& value, const Json& json, Reader& reader) {
    // A list may stop after three numbers and is then opaque; a fourth number overwrites this. An
    // object without "a" keeps the alpha that was there.
    if (json.IsArray())
        value.a = 1;
    if (!json.IsText())
        ReadFields(FieldsOf(value), 3, json, reader);
    else if (const auto color = Color::Parse(json.AsText()))
        value = *color;
    else
        reader.FailExpecting("a colour such as \"#RRGGBBAA\"", json);
}

Json WritePlain(Color value, Writer& writer) {
    // The hex form is used only if the colour survives the trip through Color32 unchanged. Others
    // are written as numbers, so that no precision is lost.
    return writer.IsAuthored() && Color(value.ToColor32()) == value ? Json(value.ToHex())
                                                                    : WriteFields(FieldsOf(value), writer);
}

void ReadPlain(Color32& value, const Json& json, Reader& reader) {
    // Starts from the current colour, so an object that names some of the channels leaves the
    // others alone.
    Color color(value);
    ReadPlain(color, json, reader);
    value = color.ToColor32();
}

Json WritePlain(Color32 value, Writer&) {
    return Color(value).ToHex();
}

void ReadPlain(Curve::Key& key, const Json& json, Reader& reader) {
    // Time and value are enough in a list, and the tangents then stay as they were.
    ReadFields(FieldsOf(key), 2, json, reader);
    // The float reader lets infinities and NaN through. They are replaced in the time alone; the
    // value and the tangents keep them.
    if (!std::isfinite(key.time))
        key.time = 0;
}

// Plain types made of other plain types.

template <class T>
void ReadPlain(std::vector<T>& items, const Json& json, Reader& reader);

// Both list overloads are declared ahead for the sake of Gradient, whose members are lists. The
// templates below could not find them otherwise, as argument-dependent lookup does not search this
// namespace for these types.
template <class T>
Json WritePlain(const std::vector<T>& items, Writer& writer);

// Two members with their JSON names, so that one reader and one writer serve all the types that
// have a PairOf.
template <class T, class First, class Second>
struct Pair {
    const char* firstName;
    First T::*first;
    const char* secondName;
    Second T::*second;
};

template <class T, class First, class Second>
Pair(const char*, First T::*, const char*, Second T::*) -> Pair<T, First, Second>;

// The argument only selects the overload; its value is not looked at.
auto PairOf(const Box&) {
    return Pair{"center", &Box::center, "extents", &Box::extents};
}

auto PairOf(const Gradient::ColorKey&) {
    return Pair{"color", &Gradient::ColorKey::color, "time", &Gradient::ColorKey::time};
}

auto PairOf(const Gradient::AlphaKey&) {
    return Pair{"alpha", &Gradient::AlphaKey::alpha, "time", &Gradient::AlphaKey::time};
}

auto PairOf(const Gradient&) {
    return Pair{"colorKeys", &Gradient::colorKeys, "alphaKeys", &Gradient::alphaKeys};
}

template <OneOf<Box, Gradient, Gradient::ColorKey, Gradient::AlphaKey> T>
void ReadPlain(T& value, const Json& json, Reader& reader) {
    const auto pair = PairOf(value);
    if (!json.IsObject())
        return reader.FailExpecting(fmt::format("an object with {} and {}", pair.firstName, pair.secondName), json);
    for (const auto& [name, member] : json.Members()) {
        // Steps nest with those of the lists, so a bad time in the second colour key of a gradient
        // is reported at "colorKeys[1].time".
        const Reader::Step step(reader, name);
        if (name == pair.firstName)
            ReadPlain(value.*pair.first, member, reader);
        else if (name == pair.secondName)
            ReadPlain(value.*pair.second, member, reader);
        else
            reader.Fail(DescribeUnknown("member", name, std::array<std::string, 2>{pair.firstName, pair.secondName}));
    }
}

template <OneOf<Box, Gradient, Gradient::ColorKey, Gradient::AlphaKey> T>
Json WritePlain(const T& value, Writer& writer) {
    const auto pair = PairOf(value);
    return Json::Object{{pair.firstName, WritePlain(value.*pair.first, writer)},
                        {pair.secondName, WritePlain(value.*pair.second, writer)}};
}

template <class T>
void ReadPlain(std::vector<T>& items, const Json& json, Reader& reader) {
    if (!json.IsArray())
        return reader.FailExpecting("a list", json);
    // Cleared only once the JSON is known to be a list, so any other kind leaves the old items in
    // place.
    items.clear();
    for (const Json& source : json.Items()) {
        const Reader::Step step(reader, items.size());
        // Reading into a local also serves `std::vector<bool>`, whose elements cannot be bound to
        // a `bool&`. The item is added even if reading it failed, which keeps `items.size()` equal
        // to the position in the JSON.
        T item{};
        ReadPlain(item, source, reader);
        items.push_back(item);
    }
}

template <class T>
Json WritePlain(const std::vector<T>& items, Writer& writer) {
    Json json = Json::Array();
    for (const T& item : items)
        json.Append(WritePlain(item, writer));
    return json;
}

void ReadPlain(Curve& curve, const Json& json, Reader& reader) {
    if (json == "linear" || json == "easeInOut") {
        curve = json == "linear" ? Curve::Linear() : Curve::EaseInOut();
        return;
    }
    if (!json.IsArray())
        return reader.FailExpecting("\"linear\", \"easeInOut\" or a list of [time, value, in, out] keys", json);
    // The keys are gathered first and the curve is built from them in one go. JSON that is neither
    // a known name nor a list has returned by now with the curve untouched.
    std::vector<Curve::Key> keys;
    ReadPlain(keys, json, reader);
    curve = Curve(std::move(keys));
}

// The two names are used in snapshots as well as in content. Other curves become a list of keys,
// each in the form that WriteFields chooses for the writer.
Json WritePlain(const Curve& curve, Writer& writer) {
    return curve == Curve::Linear()      ? "linear"
           : curve == Curve::EaseInOut() ? "easeInOut"
                                         : WritePlain(curve.Keys(), writer);
}

template <class T>
class PlainCodec final : public Codec {
public:
    // No plain type holds a reference, so Copy can ignore the relinker and the codec may call
    // itself verbatim.
    PlainCodec() : Codec(&Detail::Create<T>, kShape) { SetVerbatim(); }

    void Read(void* value, const Json& json, Reader& reader) const override {
        ReadPlain(*static_cast<T*>(value), json, reader);
    }

    // The baseline is ignored, since a plain value is written whole.
    Json Write(const void* value, const void*, Writer& writer) const override {
        return WritePlain(*static_cast<const T*>(value), writer);
    }

    void Copy(void* to, const void* from, const Relinker&) const override {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
    }

private:
    // `bool` counts as integral in C++ and is excluded by hand, so it is not interchangeable with
    // numbers. An optional string has the shape of a string, so either can be passed for the
    // other.
    static constexpr Shape kShape = std::floating_point<T>                                      ? Shape::Number
                                    : std::integral<T> && !std::same_as<T, bool>                ? Shape::Integer
                                    : OneOf<T, std::string, std::optional<std::string>, Symbol> ? Shape::Text
                                                                                                : Shape::Other;
};

} // namespace

template <class T>
const Codec& PlainCodecOf() {
    // One object per type, which Codec::Accepts relies on when it compares addresses.
    static const PlainCodec<T> codec;
    return codec;
}

// The header only declares PlainCodecOf, so each type listed in its `Plain` concept needs a line
// here, or its uses will not link.
template const Codec& PlainCodecOf<bool>();
template const Codec& PlainCodecOf<std::uint8_t>();
template const Codec& PlainCodecOf<std::int16_t>();
template const Codec& PlainCodecOf<std::uint16_t>();
template const Codec& PlainCodecOf<int>();
template const Codec& PlainCodecOf<unsigned>();
template const Codec& PlainCodecOf<std::int64_t>();
template const Codec& PlainCodecOf<std::uint64_t>();
template const Codec& PlainCodecOf<float>();
template const Codec& PlainCodecOf<double>();
template const Codec& PlainCodecOf<std::string>();
template const Codec& PlainCodecOf<std::optional<std::string>>();
template const Codec& PlainCodecOf<Symbol>();
template const Codec& PlainCodecOf<Json>();
template const Codec& PlainCodecOf<Vector2>();
template const Codec& PlainCodecOf<Vector3>();
template const Codec& PlainCodecOf<Vector4>();
template const Codec& PlainCodecOf<Quaternion>();
template const Codec& PlainCodecOf<Rect>();
template const Codec& PlainCodecOf<Box>();
template const Codec& PlainCodecOf<Color>();
template const Codec& PlainCodecOf<Color32>();
template const Codec& PlainCodecOf<Curve>();
template const Codec& PlainCodecOf<Gradient>();
template const Codec& PlainCodecOf<std::vector<bool>>();

} // namespace Engine::Detail
