#include "morvana/toolbox/io/CrytographyTools.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>

using namespace Engine;

namespace Morvana::CrytographyTools {

namespace {

constexpr std::size_t kBlockBytes = 8;

enum class Direction { Decrypt, Encrypt };

const EVP_MD* DigestOf(HashAlgorithm algorithm) {
    switch (algorithm) {
    case HashAlgorithm::Md5:
        return EVP_md5();
    case HashAlgorithm::Sha1:
        return EVP_sha1();
    case HashAlgorithm::Sha256:
        return EVP_sha256();
    case HashAlgorithm::Sha384:
        return EVP_sha384();
    case HashAlgorithm::Sha512:
        return EVP_sha512();
    }
    throw std::invalid_argument("Unknown hash algorithm");
}

std::string ToBase64(ByteView bytes) {
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), int(bytes.size())));
    return std::string(AsText(text));
}

Bytes FromBase64(std::string text) {
    std::erase_if(text, [](char blank) { return blank == ' ' || blank == '\t' || blank == '\r' || blank == '\n'; });
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    Bytes bytes(text.size());
    const int length = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), int(text.size()));
    // OpenSSL takes '=' anywhere for zeros.
    if (length < 0 || text.size() % 4 != 0 || text.find('=') < text.size() - padding)
        throw CipherError("The text is not Base64");
    bytes.resize(length - padding);
    return bytes;
}

Bytes Transform(ByteView input, std::string_view keyText, bool useHashing, Direction direction) {
    const Bytes key = useHashing ? GetMd5Hash(keyText) : Bytes(keyText.begin(), keyText.end());
    if (key.size() != 2 * kBlockBytes && key.size() != 3 * kBlockBytes)
        throw CipherError("A TripleDES key must be 16 or 24 bytes long");
    const EVP_CIPHER* cipher = key.size() == 2 * kBlockBytes ? EVP_des_ede_ecb() : EVP_des_ede3_ecb();

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             &EVP_CIPHER_CTX_free);
    Bytes output(input.size() + kBlockBytes);
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), nullptr, direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), int(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        ERR_clear_error();
        throw CipherError("Bad padding: the key is wrong or the data is damaged");
    }
    output.resize(body + tail);
    return output;
}

} // namespace

Bytes GetHash(HashAlgorithm algorithm, ByteView bytes) {
    const EVP_MD* kind = DigestOf(algorithm);
    Bytes digest(EVP_MD_get_size(kind));
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, kind, nullptr))
        throw CipherError("This digest is not available");
    return digest;
}

Bytes GetHash(HashAlgorithm algorithm, std::string_view text) {
    return GetHash(algorithm, AsBytes(text));
}

std::string GetHashString(HashAlgorithm algorithm, std::string_view text) {
    return fmt::format("{:02x}", fmt::join(GetHash(algorithm, text), ""));
}

Bytes GetMd5Hash(std::string_view text) {
    return GetHash(HashAlgorithm::Md5, text);
}

std::string GetMd5HashString(std::string_view text) {
    return GetHashString(HashAlgorithm::Md5, text);
}

Bytes GetSHA256(ByteView bytes) {
    return GetHash(HashAlgorithm::Sha256, bytes);
}

Bytes EncryptTDES(ByteView bytes, std::string_view key, bool useHashing) {
    return Transform(bytes, key, useHashing, Direction::Encrypt);
}

std::string EncryptTDES(std::string_view text, std::string_view key, bool useHashing) {
    return ToBase64(EncryptTDES(AsBytes(text), key, useHashing));
}

Bytes Decrypt(ByteView bytes, std::string_view key, bool useHashing) {
    return Transform(bytes, key, useHashing, Direction::Decrypt);
}

std::string Decrypt(std::string_view text, std::string_view key, bool useHashing) {
    return std::string(AsText(Decrypt(FromBase64(std::string(text)), key, useHashing)));
}

} // namespace Morvana::CrytographyTools
