#pragma once

#include "engine/base/Files.h"

/// Digests, and the cipher of the stored login. Stored texts must stay readable, so the cipher cannot change.
/// Any thread may call these.
namespace Morvana::CrytographyTools {

enum class HashAlgorithm { Md5, Sha1, Sha256, Sha384, Sha512 };

/// A key of the wrong length, a text that is not Base64, or bytes that do not decipher.
struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Engine::Bytes GetHash(HashAlgorithm algorithm, Engine::ByteView bytes);
Engine::Bytes GetHash(HashAlgorithm algorithm, std::string_view text);
/// In lower-case hexadecimal.
std::string GetHashString(HashAlgorithm algorithm, std::string_view text);
Engine::Bytes GetMd5Hash(std::string_view text);
std::string GetMd5HashString(std::string_view text);
Engine::Bytes GetSHA256(Engine::ByteView bytes);

// TripleDES in ECB mode with PKCS#7 padding. The key is the MD5 digest of `key`, or without `useHashing` its own 16 or
// 24 bytes. The forms for texts write and read Base64.
Engine::Bytes EncryptTDES(Engine::ByteView bytes, std::string_view key, bool useHashing = true);
std::string EncryptTDES(std::string_view text, std::string_view key, bool useHashing = true);
Engine::Bytes Decrypt(Engine::ByteView bytes, std::string_view key, bool useHashing = true);
std::string Decrypt(std::string_view text, std::string_view key, bool useHashing = true);

} // namespace Morvana::CrytographyTools
