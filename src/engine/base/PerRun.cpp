#include "engine/base/PerRun.h"

#include <vector>

namespace Engine {

namespace {

struct Made {
    void* holder;
    void (*reset)(void*);
};

std::vector<Made>& MadeValues() {
    static std::vector<Made> made;
    return made;
}

} // namespace

void Detail::ResetAtEndOfRun(void* holder, void (*reset)(void*)) {
    MadeValues().push_back({holder, reset});
}

void ResetPerRunState() {
    // A destructor may use, and so make again, another value: hence one at a time.
    for (std::vector<Made>& made = MadeValues(); !made.empty();) {
        const Made last = made.back();
        made.pop_back();
        last.reset(last.holder);
    }
}

} // namespace Engine
