#pragma once

#include <exception>
#include <memory>

namespace Engine {

/// Ends a task or a routine without a word in the log.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "cancelled"; }
};

/// Tells a task whether it is still wanted. The default one always says yes.
class CancellationToken {
public:
    bool IsCancelled() const { return mCancelled && *mCancelled; }

    void ThrowIfCancelled() const {
        if (IsCancelled())
            throw Cancelled();
    }

private:
    friend class CancellationSource;

    std::shared_ptr<bool> mCancelled;
};

class CancellationSource {
public:
    CancellationSource() { mToken.mCancelled = std::make_shared<bool>(false); }

    CancellationToken Token() const { return mToken; }
    bool IsCancelled() const { return mToken.IsCancelled(); }
    void Cancel() { *mToken.mCancelled = true; }

    /// Cancels the tokens given so far, and gives a new one.
    CancellationToken Renew() {
        Cancel();
        *this = {};
        return mToken;
    }

private:
    CancellationToken mToken;
};

} // namespace Engine
