#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace Morvana {

/// A stack that forgets its oldest item when it is full. It iterates from the top down.
template <class T>
class FixStack {
public:
    explicit FixStack(int maxSize) : mLimit(maxSize) {}

    int Count() const { return int(mItems.size()); }
    bool IsTop(const T& value) const { return !mItems.empty() && mItems.front() == value; }
    bool Contains(const T& value) const { return std::ranges::find(mItems, value) != mItems.end(); }
    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

    void Push(T value) {
        mItems.push_front(std::move(value));
        if (Count() > mLimit)
            mItems.pop_back();
    }

    const T& Peek() const {
        if (mItems.empty())
            throw std::logic_error("The Stack is empty");
        return mItems.front();
    }

    T Pop() {
        T top = Peek();
        mItems.pop_front();
        return top;
    }

    void Clear() { mItems.clear(); }

private:
    int mLimit;
    std::deque<T> mItems;
};

} // namespace Morvana
