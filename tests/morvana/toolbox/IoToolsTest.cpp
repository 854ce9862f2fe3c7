/*
 * Holds hashing, triple DES encryption, XML mapping and JSON path lookup to fixed texts. The
 * cipher cases run both ways, so each text must encrypt to the stored Base64 and decrypt back. The
 * XML cases share Shelf, whose one MapXml serves both writing and reading. Failures show up as
 * exceptions, as an empty result with logged lines, or as a null Json.
 */
#include "morvana/toolbox/internal/io/MorvanaJsonPath.h"
#include "morvana/toolbox/io/CrytographyTools.h"
#include "morvana/toolbox/io/XmlTools.h"

using namespace Engine;
using namespace Morvana;
using namespace Morvana::CrytographyTools;

namespace {

// The expected texts come from the openssl command.
TEST(CrytographyTools, AgreesWithOpenssl) {
    EXPECT_EQ(GetMd5HashString("clé secrète"), "9f3a2e6d3bd718cde75b39a2b1f94869");
    EXPECT_EQ(GetHashString(HashAlgorithm::Sha1, "abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(GetHashString(HashAlgorithm::Sha256, ""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

    // Padding adds at least one byte: the empty text becomes one block of 8 bytes, and the 8 bytes
    // of "12345678" become 16. The unhashed key has 24 characters, the full triple DES length.
    const struct {
        std::string plain, key;
        bool useHashing;
        std::string cipher;
    } cases[] = {{"Résidence 8", "clé secrète", true, "LcJYO3RcZVvHL0XgvIc2wA=="},
                 {"", "clé secrète", true, "4bra/8RG070="},
                 {"12345678", "abcdefghijklmnopqrstuvwx", false, "4LnnIGzHsCQVQI1v4VgFow=="}};
    for (const auto& [plain, key, useHashing, cipher] : cases) {
        EXPECT_EQ(EncryptTDES(plain, key, useHashing), cipher);
        EXPECT_EQ(Decrypt(cipher, key, useHashing), plain);
    }
}

TEST(CrytographyTools, RefusesBadKeysAndDamagedTexts) {
    EXPECT_THROW(EncryptTDES("text", "short", false), CipherError);
    EXPECT_THROW(Decrypt("LcJYO3RcZVvHL0XgvIc2wA==", "another key"), CipherError);
    // In turn: characters outside the alphabet, a length that is no multiple of four, padding in
    // the middle, padding alone, and valid Base64 whose 3 bytes don't fill a cipher block.
    for (const char* damaged : {"not Base64!!", "AAA", "AA==AAAAAAA=", "====", "AAAA"})
        EXPECT_THROW(Decrypt(damaged, "key"), CipherError) << damaged;
}

struct Shelf {
    int id = 0;
    bool open = false;
    std::optional<std::string> note;
    std::optional<std::string> absent;
    UtcTime seen = kZeroDate;
    std::vector<std::string> books;

    bool operator==(const Shelf&) const = default;

    void MapXml(XmlMapper& xml) {
        xml.Elements("Book", books).Attribute("id", id).Attribute("open", open).Attribute("note", note);
        xml.Attribute("absent", absent).Attribute("seen", seen);
    }
};

TEST(XmlTools, WritesAttributesFirstAndReadsItsOwnText) {
    // The empty note must be written as note="" while the unset absent leaves no attribute, so
    // reading can tell the two apart.
    const Shelf shelf{.id = -7, .open = true, .note = "", .books = {"Été <1> & co", " "}};
    const std::string text = XmlTools::Serialize(shelf);
    EXPECT_EQ(text, R"(<?xml version="1.0" encoding="utf-8"?>
<Shelf id="-7" open="true" note="" seen="0001-01-01T00:00:00">
  <Book>Été &lt;1&gt; &amp; co</Book>
  <Book> </Book>
</Shelf>
)");
    EXPECT_EQ(XmlTools::DeserializeString<Shelf>(text), shelf);
    EXPECT_THAT(DataContractTools::Serialize(shelf), testing::HasSubstr("\n  open=\"true\"\n"));
}

TEST(XmlTools, HonoursMarksAndIgnoresUnknownContentAndEntities) {
    using namespace std::string_view_literals;
    // This is "<Shelf/>" in little-endian UTF-16 after its byte order mark. The sv suffix keeps
    // the embedded zeros, which would end a plain C string.
    EXPECT_EQ(XmlTools::DeserializeString<Shelf>("\xFF\xFE<\0S\0h\0e\0l\0f\0/\0>\0"sv), Shelf());
    // The external entity is never expanded: its reference stays as the literal text "&e;" and
    // joins the CDATA text in one book.
    const auto shelf = XmlTools::DeserializeString<Shelf>(
        "\xEF\xBB\xBF<!DOCTYPE Shelf [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>"
        "<Shelf xmlns:x='y' extra='1' open='1'><Lamp/><Book>&e;<![CDATA[<b>]]></Book></Shelf>");
    EXPECT_EQ(shelf, (Shelf{.open = true, .books = {"&e;<b>"}}));
}

TEST(XmlTools, AnUnreadableDocumentGivesNothingAndTwoErrors) {
    // The id 2147483648 is one more than a 32-bit int holds, so it must fail instead of wrapping.
    for (const char* text : {"", "<html/>", "<Shelf><Book>", "<Shelf id='2147483648'/>", "<Shelf open='yes'/>"}) {
        std::vector<std::string> lines;
        const Log::Capture capture([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
        EXPECT_FALSE(XmlTools::DeserializeString<Shelf>(text)) << text;
        EXPECT_THAT(lines, testing::ElementsAre("Error can't deserialized object of type Shelf", testing::_));
    }
    EXPECT_THROW(XmlTools::DeserializeFile<Shelf>("/no/such/file.xml"), FileError);
}

TEST(MorvanaJsonPath, TakesNumbersAsPositionsExceptInTheLastStep) {
    const Json json = Json::Parse(R"({"a": [{"b": 1}, {"b": 2, "0": 3}], "": 4})");
    EXPECT_EQ(MorvanaJsonPath::Path(json, "a.1.b"), Json(2));
    // Position 0 of the root is "a", its first member in document order; 1 picks the second
    // element, and the last 0 is a member name, giving 3.
    EXPECT_EQ(MorvanaJsonPath::Path(json, "0::1::0", "::"), Json(3));
    EXPECT_EQ(MorvanaJsonPath::Path(json, ""), Json(4));
    // "a.0" fails because its last step is a name and "a" is an array.
    for (const char* path : {"a.0", "a.-1.b", "a.5.b", "x.y.z"})
        EXPECT_TRUE(MorvanaJsonPath::Path(json, path).IsNull()) << path;
}

} // namespace
