/*
 * Collects a share message in mMessage through chained setters, then Share passes its parts to a
 * native class in one static call. The message outlives the call, so Reset comes first when a new
 * share must not inherit old texts, files or target. Show is independent of the message: it opens
 * one file in a viewer through an intent. Class handles and the activity are looked up at first
 * need and then kept, while the API level is read at construction and decides which kind of
 * address UriOf builds.
 */
#include "morvana/plugins/internal/android/ShareSheet.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

using namespace Engine;

namespace Morvana {
namespace {

/// Later versions of Android refuse to pass a plain file address to another application.
constexpr int kLastApiLevelWithFileUris = 23;

NativeHandle FindClass(const char* name) {
    return NativeBridge::Current().FindClass(name);
}

} // namespace

ShareSheet::ShareSheet() : mApiLevel(std::get<int>(FindClass(NativeClasses::kVersion)->GetStatic("SDK_INT"))) {}

ShareSheet& ShareSheet::Instance() {
    static PerRun<ShareSheet> instance;
    return *instance;
}

ShareSheet& ShareSheet::Reset() {
    mMessage = {};
    return *this;
}

// An absent value falls back to the current subject, while a present but empty string replaces it
// and so clears it. SetText and SetTitle follow the same rule.
ShareSheet& ShareSheet::SetSubject(const std::optional<std::string>& subject) {
    mMessage.subject = subject.value_or(mMessage.subject);
    return *this;
}

ShareSheet& ShareSheet::SetText(const std::optional<std::string>& text) {
    mMessage.text = text.value_or(mMessage.text);
    return *this;
}

ShareSheet& ShareSheet::SetTitle(const std::optional<std::string>& title) {
    mMessage.title = title.value_or(mMessage.title);
    return *this;
}

ShareSheet& ShareSheet::SetTarget(const std::string& androidPackageName,
                                  const std::optional<std::string>& androidClassName) {
    // An empty package name leaves the whole target as it was. With a package but no class name,
    // the earlier class name is carried into the new target.
    if (!androidPackageName.empty())
        mMessage.target = {androidPackageName, androidClassName.value_or(mMessage.target.className)};
    return *this;
}

ShareSheet& ShareSheet::AddFile(const std::string& filePath, const std::string& mime) {
    if (!Files::IsFile(filePath)) {
        Log::Error("File does not exist at path or permission denied: {}", filePath);
        return *this;
    }
    // Both lists grow together, even for an empty type, so that files[i] and mimes[i] describe the
    // same file.
    mMessage.files.push_back(filePath);
    mMessage.mimes.push_back(mime);
    return *this;
}

bool ShareSheet::Share() {
    // The names bind by position, so their order must match the members of Message.
    const auto& [subject, text, title, target, files, mimes] = mMessage;
    // A title or a target alone does not count as content.
    if (files.empty() && subject.empty() && text.empty()) {
        Log::Warning("Share Error: attempting to share nothing!");
        return false;
    }
    Log::Info("Shared!");
    ShareClass().CallStatic("Share",
                            {Activity(), target.packageName, target.className, files, mimes, subject, text, title});
    return true;
}

void ShareSheet::Show(const std::string& url, const std::string& mimetype) {
    const NativeHandle intent = NativeBridge::Current().Create(NativeClasses::kIntent);
    const NativeHandle intentClass = FindClass(NativeClasses::kIntent);
    // A content address from UriOf belongs to this application, so the viewer needs this grant to
    // read it.
    intent->Call("addFlags", {intentClass->GetStatic("FLAG_GRANT_READ_URI_PERMISSION")});
    intent->Call("setAction", {intentClass->GetStatic("ACTION_VIEW")});
    const NativeValue uri = UriOf(url);
    intent->Call("setType", {mimetype});
    intent->Call("setData", {uri});
    Activity()->Call("startActivity", {intent});
}

bool ShareSheet::TargetExists(const std::string& androidPackageName, const std::string& androidClassName) {
    return !androidPackageName.empty() &&
           std::get<bool>(ShareClass().CallStatic("TargetExists", {Activity(), androidPackageName, androidClassName}));
}

std::optional<ShareSheet::Target> ShareSheet::FindTarget(const std::string& packageNameRegex,
                                                         const std::string& classNameRegex) {
    if (packageNameRegex.empty())
        return std::nullopt;
    const auto reply = std::get<std::string>(
        ShareClass().CallStatic("FindMatchingTarget", {Activity(), packageNameRegex, classNameRegex}));
    // The reply has the form package>class. "a.b>a.b.C" splits at 3 into "a.b" and "a.b.C"; a
    // reply with no separator, or with nothing on one side of it, counts as no match.
    const std::size_t split = reply.find('>');
    if (split == 0 || split == reply.npos || split + 1 == reply.size())
        return std::nullopt;
    return Target{reply.substr(0, split), reply.substr(split + 1)};
}

NativeObject& ShareSheet::ShareClass() {
    if (!mShareClass)
        mShareClass = FindClass(NativeClasses::kShare);
    return *mShareClass;
}

const NativeHandle& ShareSheet::Activity() {
    if (!mActivity)
        mActivity = std::get<NativeHandle>(FindClass(NativeClasses::kPlayer)->GetStatic("currentActivity"));
    return mActivity;
}

// Up to level 23 a plain file address will do. From 24 on the file provider makes a content
// address, with the application's id as the authority, so the provider must be declared under that
// same id.
NativeValue ShareSheet::UriOf(const std::string& path) {
    NativeBridge& bridge = NativeBridge::Current();
    const NativeHandle file = bridge.Create(NativeClasses::kFile, {path});
    if (mApiLevel <= kLastApiLevelWithFileUris)
        return FindClass(NativeClasses::kUri)->CallStatic("fromFile", {file});
    if (!mProviderClass)
        mProviderClass = FindClass(NativeClasses::kFileProvider);
    return mProviderClass->CallStatic("getUriForFile",
                                      {Activity()->Call("getApplicationContext"), bridge.ApplicationId(), file});
}

} // namespace Morvana
