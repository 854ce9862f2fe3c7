/*
 * Maps project names to files in one folder, and reads, writes, lists and deletes them, with their
 * contents optionally enciphered. Methods that take a name pass it through GetFullpathFor first,
 * and a refused name ends there. Text and bytes share PrepareSave for writing and the Open
 * template for reading. Nothing is added here to mark a file as enciphered, so a project must be
 * opened with the same encryption settings and key it was saved with.
 */
#include "morvana/ui/files/SimpleFileManager.h"

#include "engine/device/Device.h"
#include "morvana/toolbox/io/CrytographyTools.h"

using namespace Engine;

namespace Morvana {

namespace {

// The length 3 is given because a view made from the literal alone would end at the NUL, and NUL
// would then not be searched for.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Keeps a NUL from cutting the logged name short: 'a', NUL, 'b' is shown as "a?b".
std::string Printable(std::string_view name) {
    std::string shown(name);
    std::ranges::replace(shown, '\0', '?');
    return shown;
}

// Gives Decrypt the exact signature that Open expects; the argument's view type selects the text
// overload here and the byte overload in DecipherBytes.
std::string DecipherText(const std::string& text, std::string_view key) {
    return CrytographyTools::Decrypt(std::string_view(text), key, true);
}

Bytes DecipherBytes(const Bytes& bytes, std::string_view key) {
    return CrytographyTools::Decrypt(ByteView(bytes), key, true);
}

} // namespace

std::optional<std::string> AMorvanaSimpleFileManager::GetFullpathFor(const std::string& filename) const {
    if (!IsPlainName(filename)) {
        Log::Error("Refused project name '{}': a name is a plain file name", Printable(filename));
        return std::nullopt;
    }
    const std::string ending = "." + fileExtension.Text();
    // With the extension "proj", "plan" becomes "plan.proj", "plan.proj" stays as it is, and
    // "plan.txt" becomes "plan.txt.proj". Case counts, so "plan.PROJ" becomes "plan.PROJ.proj".
    const std::string name = filename.ends_with(ending) ? filename : filename + ending;
    return Paths::Join(Paths::Join(Device::Current().folders.persistent, baseDirectory.Text()), name);
}

// A refused name and an existing file that must be kept give the same empty result, and both Save
// methods then write nothing.
std::optional<std::string> AMorvanaSimpleFileManager::PrepareSave(const std::string& filename,
                                                                  bool overrideExisting) const {
    const std::optional<std::string> full = GetFullpathFor(filename);
    if (!full)
        return std::nullopt;
    Log::Info("fullPath : {}", *full);
    if (Files::IsFile(*full) && !overrideExisting)
        return std::nullopt;
    return full;
}

void AMorvanaSimpleFileManager::Save(const std::string& filename, const std::string& rawText, bool overrideExisting) {
    if (const std::optional<std::string> full = PrepareSave(filename, overrideExisting))
        Files::Write(*full, Enciphers()
                                ? CrytographyTools::EncryptTDES(std::string_view(rawText), encryptionKey.Text(), true)
                                : rawText);
}

void AMorvanaSimpleFileManager::Save(const std::string& filename, ByteView rawBytes, bool overrideExisting) {
    if (const std::optional<std::string> full = PrepareSave(filename, overrideExisting)) {
        if (Enciphers())
            Files::Write(*full, ByteView(CrytographyTools::EncryptTDES(rawBytes, encryptionKey.Text(), true)));
        else
            Files::Write(*full, rawBytes);
    }
}

// Joins the folder in the same way as GetFullpathFor, so both give equal strings for one file; the
// project dialog relies on this when it looks a name up in its list.
std::optional<std::vector<std::string>> AMorvanaSimpleFileManager::GetAllFiles() const {
    return GetAllFiles(Paths::Join(Device::Current().folders.persistent, baseDirectory.Text()), fileExtension.Text());
}

std::optional<std::vector<std::string>> AMorvanaSimpleFileManager::GetAllFiles(const std::string& directoryFullPath,
                                                                               const std::string& _fileExtension) {
    // A missing folder gives no value, while a folder without matching files gives an empty list.
    if (!Files::IsFolder(directoryFullPath))
        return std::nullopt;
    std::vector<std::string> files;
    const std::string ending = "." + _fileExtension;
    // The size test leaves out a file that is only the ending: for "proj", "plan.proj" is listed,
    // ".proj" is not, and neither is "planproj", which lacks the dot.
    for (const std::string& name : Files::ListFiles(directoryFullPath))
        if (name.ends_with(ending) && name.size() > ending.size())
            files.push_back(Paths::Join(directoryFullPath, name));
    return files;
}

bool AMorvanaSimpleFileManager::IsFileExits(const std::string& filename) const {
    const std::optional<std::string> full = GetFullpathFor(filename);
    return full && Files::IsFile(*full);
}

// Used only by the two methods below, so the template can be defined here and not in the header.
// Result is the text or the byte type, and decipher must match it.
template <class Result>
std::optional<Result> AMorvanaSimpleFileManager::Open(const std::string& filename,
                                                      Result (*decipher)(const Result&, std::string_view)) const {
    const std::optional<std::string> full = GetFullpathFor(filename);
    if (!full || !Files::IsFile(*full))
        return std::nullopt;
    // Covers both reading and deciphering, so an exception from either is logged and becomes an
    // empty result for the caller.
    try {
        Result content;
        if constexpr (std::is_same_v<Result, std::string>)
            content = Files::ReadText(*full);
        else
            content = Files::Read(*full);
        // With enciphering off, the content is returned just as it is stored.
        return Enciphers() ? decipher(content, encryptionKey.Text()) : content;
    } catch (const std::exception& error) {
        // A damaged file, one saved in the clear, or one enciphered under another key.
        Log::Error("Cannot open the project {}: {}", *full, error.what());
        return std::nullopt;
    }
}

std::optional<std::string> AMorvanaSimpleFileManager::OpenFileAsText(const std::string& filename) const {
    return Open<std::string>(filename, &DecipherText);
}

std::optional<Bytes> AMorvanaSimpleFileManager::OpenFileAsBytes(const std::string& filename) const {
    return Open<Bytes>(filename, &DecipherBytes);
}

// A refused name or a missing file is passed over without a result to the caller.
void AMorvanaSimpleFileManager::DeleteFile(const std::string& filename) {
    if (const std::optional<std::string> full = GetFullpathFor(filename); full && Files::IsFile(*full))
        Files::Remove(*full);
}

// The four operations are pure virtual here, so a call through them runs the subclass's version.
void AMorvanaSimpleFileManager::Describe(Type<AMorvanaSimpleFileManager>& type) {
    type.Setting("baseDirectory", &AMorvanaSimpleFileManager::baseDirectory)
        .Setting("fileExtension", &AMorvanaSimpleFileManager::fileExtension)
        .Setting("encryptData", &AMorvanaSimpleFileManager::encryptData)
        .Setting("encryptionKey", &AMorvanaSimpleFileManager::encryptionKey)
        .Operation("SaveCurrentProject", &AMorvanaSimpleFileManager::SaveCurrentProject)
        .Operation("OpenAndProcess", &AMorvanaSimpleFileManager::OpenAndProcess)
        .Operation("DeleteProject", &AMorvanaSimpleFileManager::DeleteProject)
        .Operation("ShareProject", &AMorvanaSimpleFileManager::ShareProject);
}

} // namespace Morvana
