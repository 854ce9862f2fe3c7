#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// The objects of one scene or one template. They hang under a hidden top, and sleep until `Wake`.
class Hierarchy {
public:
    explicit Hierarchy(Trackable& keeper);
    Hierarchy(const Hierarchy&) = delete;
    ~Hierarchy();

    Object& Top() const { return *mTop; }

    void Wake() { mTop->SetActive(true); }
    void Sleep() { mTop->SetActive(false); }

private:
    std::unique_ptr<Object> mTop;
};

} // namespace Engine
