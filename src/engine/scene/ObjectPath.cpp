/*
 * Turns text paths into objects and components, and writes such paths for them. `Follow` takes one
 * step at a time off the front of a path, moves through the hierarchy with it, and hands back what
 * comes after the '@', which `FindComponent` reads with the same step parser. `Between` and
 * `SelectorOf` go the other way, and add the indices and backslashes that the parser understands.
 */
#include "engine/scene/ObjectPath.h"

#include "engine/scene/Component.h"

#include <charconv>

namespace Engine::ObjectPath {

namespace {

struct Step {
    std::string name;
    int skipped = 0;
    bool isLiteral = false;
};

/// Takes one step off the front of a path, up to but without the next '/' or '@'.
Step TakeStep(std::string_view& path) {
    Step step;
    for (; !path.empty() && path[0] != '/' && path[0] != '@'; path.remove_prefix(1)) {
        if (path[0] == '[') {
            const char* end = std::from_chars(path.data() + 1, path.data() + path.size(), step.skipped).ptr;
            // A length of 1 means that no number followed the '['. "Row[2]" gives the name "Row"
            // with 2 to skip, while "Row[x]" and "Row[2" keep the bracket as part of the name.
            if (const std::size_t length = end - path.data(); length > 1 && path.substr(length).starts_with(']')) {
                path.remove_prefix(length);
                continue;
            }
            // The number may be stored already when the ']' turns out to be missing.
            step.skipped = 0;
        } else if (path[0] == '\\' && path.size() > 1) {
            // The next character skips the tests above, so "A\/B" is one step. A backslash that
            // ends the path stands for itself.
            path.remove_prefix(1);
            step.isLiteral = true;
        }
        step.name += path[0];
    }
    return step;
}

// The step is a copy because its count runs down, by one for each namesake passed.
Object* FindChild(const Object& parent, Step step) {
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (parent.Child(i).Name() == step.name && step.skipped-- == 0)
            return &parent.Child(i);
    return nullptr;
}

// An empty name takes an index even at 0: "[0]" can be read back, where "" would be no step at
// all.
std::string WithIndex(std::string name, int index) {
    return index > 0 || name.empty() ? fmt::format("{}[{}]", name, index) : name;
}

std::string StepTo(const Object& parent, const Object& child) {
    std::string name;
    for (char letter : child.Name()) {
        // A dot needs its backslash only in front, where it keeps a child named ".." from meaning
        // the way up.
        if (std::string_view("/@[\\").find(letter) != std::string_view::npos || (letter == '.' && name.empty()))
            name += '\\';
        name += letter;
    }
    // The child must lie directly under the parent, since only meeting it ends the loop.
    int namesakes = 0;
    for (int i = 0; &parent.Child(i) != &child; ++i)
        namesakes += parent.Child(i).Name() == child.Name();
    return WithIndex(name, namesakes);
}

} // namespace

Result Follow(std::string_view path, const Object& from, const Object& root) {
    const Object* current = path.starts_with('/') ? &root : &from;
    while (!path.empty() && path[0] != '@') {
        if (path[0] == '/') {
            path.remove_prefix(1);
            continue;
        }
        const Step step = TakeStep(path);
        if (step.name == "." && !step.isLiteral)
            continue;
        if (step.name == ".." && !step.isLiteral) {
            if (current == &root)
                return {.problem = "\"..\" leads above the root"};
            // `Parent()` gives none for an object just below the hidden top, so the way up from
            // there leads to `root`.
            current = current->Parent() ? current->Parent() : &root;
        } else if (const Object* child = FindChild(*current, step)) {
            current = child;
        } else {
            std::vector<std::string> known;
            for (const Object* other : current->Children())
                known.push_back(other->Name());
            return {.problem = fmt::format("{} under {}/",
                                           DescribeUnknown("object", WithIndex(step.name, step.skipped), known),
                                           current->Path())};
        }
    }
    // Cuts off the '@' that ended the loop. At the end of the path nothing is left to cut, and
    // `substr(1)` would throw.
    return {const_cast<Object*>(current), path.substr(!path.empty())};
}

Component* FindComponent(const Object& object, std::string_view selector, Reader& reader) {
    const std::string_view whole = selector;
    const Step step = TakeStep(selector);
    const TypeInfo* type = TypeInfo::Find(step.name, reader);
    Component* component = type ? object.Get(*type, step.skipped) : nullptr;
    if (type && !component)
        reader.Fail(fmt::format("{} has no {}", object.Path(), whole));
    return component;
}

std::string Between(const Object& ancestor, const Object& descendant) {
    if (&ancestor == &descendant)
        return ".";
    // Lets the ancestor be the hidden top, which `Parent()` does not give.
    const Object& parent = descendant.Parent() ? *descendant.Parent() : ancestor;
    return (&parent == &ancestor ? "" : Between(ancestor, parent) + "/") + StepTo(parent, descendant);
}

std::string SelectorOf(const Component& component) {
    int index = 0;
    while (component.GetObject().Get(component.GetType(), index) != &component)
        ++index;
    return WithIndex(component.GetType().Name(), index);
}

} // namespace Engine::ObjectPath
