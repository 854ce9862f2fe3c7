/*
 * Ties a name to an operation or a writable member of an entity, so that it can be called later
 * with fixed values or with those its caller passes. Bind gathers the candidates of that name and
 * returns the first whose parameters fit; Invoke then brings the values into the parameters' types
 * and makes the call. A Call holds either an operation or a member, and either fixed or passed
 * values. WriteTo stores fixed values in the form that TakeFixed reads.
 */
#include "engine/reflect/Call.h"

#include "engine/base/ScopeGuard.h"

#include <algorithm>

namespace Engine {

namespace {

/// Content can wire calls into a circle, which must end in an error before it ends the stack.
constexpr int kMaxNesting = 100;
// Counts the Invoke calls in progress across all Call objects.
int nesting = 0;

/// Reads for another reader, keeping the problems to itself.
class TrialReader final : public Reader {
public:
    explicit TrialReader(Reader& real) : mReal(real) {}

    Entity* Resolve(const Json& reference, const TypeInfo& wanted, AnyShared& owner) override {
        // The real reader does the lookup, then loses the problems it gained from it. One of the
        // trial's own takes their place, so that the candidate still counts as failed.
        const std::size_t known = mReal.Problems().size();
        Entity* target = mReal.Resolve(reference, wanted, owner);
        if (mReal.Problems().size() > known)
            Fail("no such reference");
        mReal.ForgetProblemsFrom(known);
        return target;
    }

private:
    Reader& mReal;
};

// Goes by way of JSON, the form both codecs share. Problems in reading are dropped along with the
// local reader.
std::shared_ptr<void> Convert(const void* value, const Codec& from, const Codec& to) {
    Writer writer;
    Reader reader;
    std::shared_ptr<void> converted = to.New();
    to.Read(converted.get(), from.Write(value, nullptr, writer), reader);
    return converted;
}

} // namespace

Call::Call(Entity& target, const Operation* operation, const Member* member)
    : mTarget(target), mTargetOwner(target.Owner()), mOperation(operation), mMember(member) {}

std::optional<Call> Call::Bind(Entity& target, std::string_view name, const Json* fixed,
                               std::span<const Codec* const> passed, Reader& reader) {
    const TypeInfo& type = target.GetType();
    std::vector<Call> candidates;
    // Operations come before the member, so they win where both fit.
    for (const Operation* operation : type.FindOperations(name))
        candidates.push_back(Call(target, operation, nullptr));
    if (const Member* member = type.FindMember(name); member && member->IsWritable())
        candidates.push_back(Call(target, nullptr, member));
    if (candidates.empty()) {
        std::vector<std::string> known = type.OperationNames();
        std::ranges::copy(type.MemberNames(), std::back_inserter(known));
        reader.Fail(DescribeUnknown("operation of " + type.Name(), name, known));
        return std::nullopt;
    }

    if (fixed) {
        for (Call& candidate : candidates)
            if (TrialReader trial(reader); candidate.TakeFixed(*fixed, trial))
                return candidate;
        // No candidate fitted, so the first is read once more with the real reader, which now
        // records why.
        candidates.front().TakeFixed(*fixed, reader);
        return std::nullopt;
    }
    // Exact matches go first, or an earlier overload that merely accepts the types could win.
    // Being stable, the partition otherwise keeps the order.
    std::ranges::stable_partition(candidates,
                                  [&](const Call& call) { return std::ranges::equal(call.Parameters(), passed); });
    // The second round passes nothing, so an operation without parameters can also be wired to a
    // caller that gives values.
    for (const auto& arguments : {passed, passed.first(0)})
        for (Call& candidate : candidates)
            if (candidate.TakePassed(arguments))
                return candidate;
    reader.Fail(type.Name() + "." + std::string(name) + " needs a value");
    return std::nullopt;
}

void Call::Invoke(const void* const* arguments) const {
    if (!mTarget)
        return;
    // Set up before the count goes up, so that the throw below also takes it down again.
    const ScopeGuard leave([] { --nesting; });
    if (++nesting > kMaxNesting)
        throw std::runtime_error("Wired calls set each other off without end, at " + mTarget->Address());

    std::vector<std::shared_ptr<void>> kept = mFixed;
    for (std::size_t i = 0; i < mPassed.size(); ++i) {
        // A value of the right type is pointed to without being owned, and must live until the
        // call returns. Converted ones are owned by `kept`, which has to outlast `values`.
        if (mPassed[i] == Parameters()[i])
            kept.emplace_back(std::shared_ptr<void>(), const_cast<void*>(arguments[i]));
        else
            kept.push_back(Convert(arguments[i], *mPassed[i], *Parameters()[i]));
    }
    std::vector<const void*> values;
    for (const std::shared_ptr<void>& value : kept)
        values.push_back(value.get());

    Entity& target = *mTarget;
    // The operation or member may belong to a base class, whose part of the object can have
    // another address.
    void* instance = target.GetType().Upcast(InstanceOf(target), mMember ? *mMember->owner : *mOperation->owner);
    if (!mMember)
        return mOperation->method(instance, values.data());
    // A member has exactly one parameter, and binding checked the count, so there is a first
    // value.
    mMember->Set(instance, values[0]);
    // Without a setter the entity has not noticed the change, so it is told here.
    if (!mMember->setter)
        target.OnEdited();
}

Call Call::Relinked(const Relinker& relinker) const {
    Call copy = *this;
    static_cast<AnyRef&>(copy.mTarget) = relinker(mTarget);
    for (std::size_t i = 0; i < mFixed.size(); ++i) {
        // The copy still shares its values with the original, so each gets a new object before it
        // is written.
        copy.mFixed[i] = Parameters()[i]->New();
        Parameters()[i]->Copy(copy.mFixed[i].get(), mFixed[i].get(), relinker);
    }
    return copy;
}

Json Call::WriteTo(Writer& writer) const {
    if (!mTarget)
        return {};
    const TypeInfo& type = mTarget->GetType();
    Json json = Json::Object{{"target", writer.Refer(*mTarget, type)},
                             {"call", type.Name() + "." + (mMember ? mMember->name : mOperation->name)}};
    Json values;
    for (std::size_t i = 0; i < mFixed.size(); ++i)
        values.Append(Parameters()[i]->Write(mFixed[i].get(), nullptr, writer));
    // A single value stands without a list around it, as TakeFixed expects: a lone parameter
    // holding [1, 2] is written as [1, 2], not [[1, 2]].
    if (!mFixed.empty())
        json.Set("value", mFixed.size() == 1 ? values[0] : values);
    return json;
}

std::span<const Codec* const> Call::Parameters() const {
    return mMember ? std::span(&mMember->codec, 1) : std::span(mOperation->parameters);
}

bool Call::TakeFixed(const Json& fixed, Reader& reader) {
    const std::size_t known = reader.Problems().size();
    const std::size_t count = Parameters().size();
    if (count == 0 || (count > 1 && fixed.Items().size() != count)) {
        reader.FailExpecting(count == 0 ? "no value" : "a list of " + std::to_string(count) + " values", fixed);
        return false;
    }
    // Bind may read the same candidate twice, and leftovers would shift the index used below.
    mFixed.clear();
    for (const Codec* parameter : Parameters()) {
        // The number of values read so far is the index of the next one.
        const Json& json = count == 1 ? fixed : fixed[mFixed.size()];
        parameter->Read(mFixed.emplace_back(parameter->New()).get(), json, reader);
    }
    return reader.Problems().size() == known;
}

bool Call::TakePassed(std::span<const Codec* const> passed) {
    const auto accepts = [](const Codec* parameter, const Codec* given) { return parameter->Accepts(*given); };
    // Also fails when the counts differ, so a member is not bound without a value.
    if (!std::ranges::equal(Parameters(), passed, accepts))
        return false;
    mPassed.assign(passed.begin(), passed.end());
    return true;
}

} // namespace Engine
