#pragma once

#include "engine/base/Files.h"
#include "engine/scene/Component.h"
#include "morvana/data/References.h"

namespace Morvana {

/// Keeps user projects as files in a folder of the persistent data folder, optionally enciphered. What a project holds,
/// and how it is saved, opened, deleted and shared, is a subclass's.
///
/// A project name is a plain file name: one that is empty or holds '/', '\' or a NUL character is refused with an
/// error, and no file is touched.
class AMorvanaSimpleFileManager : public Engine::Component {
public:
    StringReference baseDirectory;
    /// Without the dot.
    StringReference fileExtension;
    BooleanReference encryptData;
    /// Contents are enciphered only when this is not empty.
    StringReference encryptionKey;

    /// Empty when no project is open.
    virtual std::string CurrentProjectName() const = 0;
    virtual void SaveCurrentProject(const std::string& filename) = 0;
    virtual void OpenAndProcess(const std::string& filename) = 0;
    virtual void DeleteProject(const std::string& filename) = 0;
    virtual void ShareProject(const std::string& filename) = 0;

    /// The file of a project name, with the extension added unless it ends with it already; none for a refused name.
    std::optional<std::string> GetFullpathFor(const std::string& filename) const;
    /// An existing file is kept, silently, unless `overrideExisting`.
    void Save(const std::string& filename, const std::string& rawText, bool overrideExisting = false);
    void Save(const std::string& filename, Engine::ByteView rawBytes, bool overrideExisting = false);
    /// The project files directly in the folder, as full paths; none when the folder is missing.
    std::optional<std::vector<std::string>> GetAllFiles() const;
    static std::optional<std::vector<std::string>> GetAllFiles(const std::string& directoryFullPath,
                                                               const std::string& _fileExtension);
    bool IsFileExits(const std::string& filename) const;
    /// None for a missing file, and for one that cannot be read or deciphered with the key.
    std::optional<std::string> OpenFileAsText(const std::string& filename) const;
    std::optional<Engine::Bytes> OpenFileAsBytes(const std::string& filename) const;
    void DeleteFile(const std::string& filename);

    static void Describe(Engine::Type<AMorvanaSimpleFileManager>& type);

private:
    bool Enciphers() const { return encryptData.Value() && !encryptionKey.Text().empty(); }
    /// Where to write, or none when nothing is to be written.
    std::optional<std::string> PrepareSave(const std::string& filename, bool overrideExisting) const;
    template <class Result>
    std::optional<Result> Open(const std::string& filename, Result (*decipher)(const Result&, std::string_view)) const;
};

} // namespace Morvana
