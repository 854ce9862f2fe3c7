/*
 * Checks text helpers that work on UTF-8 strings: trimming, case, sorting, escaping and Base64.
 * Most expected strings hold characters of several bytes, so code that went byte by byte would
 * fail. Each test stands alone and shares no state with the others.
 */
#include "engine/base/text/Text.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

using Texts = std::vector<std::string>;

TEST(Text, TrimsSplitsAndReplaces) {
    EXPECT_EQ(Text::Trim("\u00A0 é b\n"), "é b");
    EXPECT_EQ(Text::Trim("//a/b/", "/"), "a/b");
    EXPECT_EQ(Text::Split("a,,b,", ","), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(Text::Split("a,,b,", ",", Text::EmptyPieces::Drop), (Texts{"a", "b"}));
    // Text just put in isn't searched again, otherwise this would never end. An empty search text,
    // as in the next check, changes nothing.
    EXPECT_EQ(Text::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Text::Replace("abc", "", "x"), "abc");
}

TEST(Text, ReadsInvalidBytesAsReplacementCharacters) {
    // The stray byte gives one replacement character, and the two bytes of the sequence cut short
    // give one between them.
    EXPECT_EQ(Text::Decode("é\xFF\xE2\x82"), U"é\uFFFD\uFFFD");
    EXPECT_EQ(Text::Encode(U"é\U0001F3E0"), "é\U0001F3E0");
    // The replacement character is itself valid UTF-8, so finding it in a text doesn't prove the
    // bytes were bad.
    for (const std::string_view text : {"", "é\U0001F3E0", "\uFFFD"})
        EXPECT_TRUE(Text::IsUtf8(text)) << text;
    // A stray byte, a sequence cut short, an overlong form and a surrogate.
    for (const std::string_view text : {"a\xFF", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80"})
        EXPECT_FALSE(Text::IsUtf8(text)) << text;
}

TEST(Text, KnowsCaseAndAccents) {
    EXPECT_EQ(Text::ToUpper("été"), "ÉTÉ");
    EXPECT_EQ(Text::ToLower("I", Culture::Named("tr").value()), "ı");
    EXPECT_TRUE(Text::EndsWithIgnoringCase("ÉTÉ.PNG", "é.png"));
    EXPECT_EQ(Text::WithoutAccents("Crème brûlée"), "Creme brulee");
}

TEST(Text, SortsLikeADictionary) {
    Texts names{"b.jpg", "2.jpg", "é.png", "A.png", "10.jpg", "f.png"};
    Text::Sort(names);
    // Digits are compared one by one, so 10 comes before 2. Case and accents don't split the
    // alphabet: A comes before b, and é between b and f.
    EXPECT_EQ(names, (Texts{"10.jpg", "2.jpg", "A.png", "b.jpg", "é.png", "f.png"}));
}

TEST(Text, EscapesAddresses) {
    // The whole address keeps its separators; a component has them escaped, or an & in a value
    // would start a new parameter.
    EXPECT_EQ(Text::EscapeUri("file:///a b/é?x=1&y"), "file:///a%20b/%C3%A9?x=1&y");
    EXPECT_EQ(Text::EscapeUriComponent("a&b=c/~"), "a%26b%3Dc%2F~");
    // An escape that is cut short or has a wrong digit stays as it is, and the rest is still
    // decoded.
    EXPECT_EQ(Text::UnescapeUri("%C3%a9%2x%2"), "é%2x%2");
    EXPECT_EQ(Text::DomainToAscii("bücher.example"), "xn--bcher-kva.example");
    EXPECT_FALSE(Text::DomainToAscii("a..b"));
}

TEST(Base64, RoundTripsEveryLengthAndRefusesWhatIsNotPaddedBase64) {
    // RFC 4648's own examples.
    for (const auto& [bytes, encoded] : {std::pair("", ""),
                                         {"f", "Zg=="},
                                         {"fo", "Zm8="},
                                         {"foo", "Zm9v"},
                                         {"foob", "Zm9vYg=="},
                                         {"fooba", "Zm9vYmE="},
                                         {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Text::EncodeBase64(bytes), encoded);
        EXPECT_EQ(Text::DecodeBase64(encoded), bytes);
    }
    const std::string all = [] {
        std::string every;
        // The counter is an int because a byte would wrap at 255 and never end the loop.
        for (int byte = 0; byte < 256; ++byte)
            every += char(byte);
        return every;
    }();
    // 256 bytes are 85 groups of three and one over, so this covers every byte value as well as
    // padding.
    EXPECT_EQ(Text::DecodeBase64(Text::EncodeBase64(all)), all);
    // Padding must be exact and at the end; blanks, line ends and the dash of the URL alphabet are
    // refused too.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zg=a", "Zm 9v", "Zm9v\n", "Zm9-", "=Zm9"})
        EXPECT_FALSE(Text::DecodeBase64(bad)) << bad;
}

} // namespace
