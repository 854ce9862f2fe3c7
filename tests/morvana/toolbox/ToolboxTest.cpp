/*
 * Exercises the toolbox's small helpers one by one: singletons, number and angle ranges, vectors,
 * curves, a bounded stack, sun positions, meshes, languages, command-line options and text
 * patterns. The tests share the engine fixture, and several set global state such as the device's
 * language or arguments before calling the helper that reads it. Expected values are mostly edge
 * cases: overflow, empty ranges, missing values and unreadable input. Where a helper logs instead
 * of throwing, the test takes the logged lines as well.
 */
#include "engine/locale/Localization.h"
#include "engine/render/Shader.h"
#include "morvana/toolbox/FixStack.h"
#include "morvana/toolbox/Helpers.h"
#include "morvana/toolbox/ShaderKeyRemaps.h"
#include "morvana/toolbox/SingletonTemplate.h"
#include "morvana/toolbox/internal/maths/MeshHelper.h"
#include "morvana/toolbox/internal/maths/RectHelpers.h"
#include "morvana/toolbox/maths/AxisVectors.h"
#include "morvana/toolbox/maths/Curves.h"
#include "morvana/toolbox/maths/IntVectors.h"
#include "morvana/toolbox/maths/Ranges.h"
#include "morvana/toolbox/maths/SunTimeCalculator.h"
#include "morvana/toolbox/text/CommandLineParser.h"
#include "morvana/toolbox/text/Languages.h"
#include "morvana/toolbox/text/LocalizedString.h"
#include "morvana/toolbox/text/RegexUtilities.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Toolbox = Testing::EngineTest;

class Concierge : public SingletonTemplate<Concierge> {};

TEST_F(Toolbox, ASingletonIsFoundBlockedByADestructionAndFreedByAWaking) {
    Concierge& placed = Spawn<Concierge>();
    EXPECT_EQ(Concierge::Instance(), &placed);
    placed.DestroyNow();
    // After a destruction Instance returns null with a warning and does not make a replacement.
    // Only a new Concierge that wakes lifts this block, as the next lines show.
    EXPECT_EQ(Concierge::Instance(), nullptr);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("'Concierge' already destroyed")));

    Concierge& first = Spawn<Concierge>();
    Spawn<Concierge>();
    // With two alive the earlier one stays the instance, and the second is reported as an error.
    EXPECT_EQ(Concierge::Instance(), &first);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("more than 1 singleton")));
}

TEST_F(Toolbox, AMissingSingletonIsMadeToOutliveScenes) {
    const Ref<Concierge> made = Concierge::Instance();
    // Loading an empty list of objects replaces the scene, so finding the same instance afterwards
    // shows that it was kept out of the scene's lifetime.
    LoadObjects("[]");
    EXPECT_EQ(made->GetObject().Name(), "(singleton) Concierge");
    EXPECT_EQ(made, Concierge::Instance());
}

TEST_F(Toolbox, DataSizesHaveThreeDigitsAndFrenchUnits) {
    // Units step by 1024 while the number keeps three significant digits, so 1023 stays in the
    // smallest unit and needs an exponent. INT64_MIN is -8 * 2^60 and has no positive counterpart
    // in 64 bits, so its sign can't simply be flipped.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 o"},        {1023, "1.02E+03 o"}, {1536, "1.5 Ko"},    {-2048, "-2 Ko"},
        {1 << 20, "1 Mo"}, {3221225472, "3 Go"}, {INT64_MIN, "-8 Eo"}};
    for (const auto& [size, text] : cases)
        EXPECT_EQ(Helpers::FormattedDataSize(size), text);
}

TEST_F(Toolbox, RangesWrapClampAndMap) {
    EXPECT_EQ(RangeFloat(0, 10).Repeat(-1), 9);
    // An empty range returns its only value; wrapping by its length would divide by zero.
    EXPECT_EQ(RangeFloat(5, 5).Repeat(7), 5);
    // The parameter is eased by 3t² - 2t³: 0.1875 - 0.03125 = 0.15625, times the length 10.
    EXPECT_EQ(RangeFloat(0, 10).Slerp(0.25f), 1.5625f);
    EXPECT_EQ(RangeFloat(10, 20).Map(15, {0, 100}), 50);
    // 200 degrees first becomes -160, which is below -30. Clamping the raw 200 would have given
    // 30.
    EXPECT_EQ(RangeFloat(-30, 30).Clamp180(200), -30);
    EXPECT_FALSE(RangeFloat(-30, 30).InRange180(720));
    // Whole turns are removed and the sign is kept: -725 + 720 = -5.
    EXPECT_EQ(RangeFloat::ClampAngle360(-725), -5);
    EXPECT_EQ(RangeFloat::ClampAngle180(270), -90);
    // The upper end is exclusive, so 5 is already back at 1 and the range repeats every 4.
    EXPECT_EQ(RangeInt(1, 5).Repeat(5), 1);
}

TEST_F(Toolbox, IntegerVectorsTruncateWrapAndRefuseUnknownAxes) {
    // Conversion cuts towards zero: -1.9 becomes -1, where rounding down would give -2.
    EXPECT_EQ(IntVector3(Vector3(1.9f, -1.9f, 0.5f)).ToString(), "IntVector3(1 -1 0)");
    // The sum must wrap round, although overflow of plain signed ints is undefined in C++.
    EXPECT_EQ(IntVector2(INT_MAX, 0) + IntVector2::one, IntVector2(INT_MIN, 1));
    EXPECT_EQ(IntVector2::Distance({1, 1}, {4, -3}), 5);
    // A wrong index gives 0 and logs an error; it neither throws nor reads past the vector.
    EXPECT_EQ(IntVector2(1, 2)[2], 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid IntVector2 index value of: 2"));

    const AxisVector3 down{AxisVector3::AxisEnum::InvertAxisY};
    EXPECT_EQ(down.PositiveAxis().ToVector3(), kUp);
    EXPECT_EQ(down.NegativeAxis().ToVector3(), -kUp);
}

TEST_F(Toolbox, CurvesShareTheirParameterBetweenSegments) {
    Vector3LinearCurve line;
    line.curvePointList = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    // Two segments share the range 0 to 1, so 0.75 is 1.5 segments: half way along the second one.
    EXPECT_EQ(line.GetPoint(0.75f), Vector3(10, 5, 0));
    EXPECT_EQ(line.GetPoint(1.5f), Vector3(10, 10, 0));
    // The velocity is the difference between the segment's ends, not scaled by the number of
    // segments. At t = 1 the last segment still answers.
    EXPECT_EQ(line.GetVelocity(1), Vector3(0, 10, 0));

    BezierCurve bezier;
    bezier.curvePointList = {{{0, 0, 0}}, {{3, 0, 0}}};
    EXPECT_EQ(bezier.GetVelocity(0.5f), Vector3(3, 0, 0));
    // This call fills both distance curves, so it must come before they are evaluated. Four steps
    // over a length of 3 put 0.75 at 0.25, as the log line below shows.
    bezier.GetDistanceCurve(4);
    EXPECT_FLOAT_EQ(bezier.distanceCurve.Evaluate(0.75f), 2.25f);
    EXPECT_FLOAT_EQ(bezier.normalizedDistanceCurve.Evaluate(0.25f), 0.25f);
    EXPECT_EQ(TakeInfos().at(0), "New Key : 0.25 -> 0.75");
}

TEST_F(Toolbox, AFullStackForgetsItsOldestItem) {
    FixStack<char> stack(3);
    for (char item : {'a', 'b', 'c', 'd'})
        stack.Push(item);
    // Iteration runs from the newest item to the oldest. The fourth push dropped 'a', as the
    // capacity is 3.
    EXPECT_EQ(std::string(stack.begin(), stack.end()), "dcb");
    stack.Clear();
    EXPECT_THROW(stack.Pop(), std::logic_error);
}

TEST_F(Toolbox, TheSunStandsWhereTheAlmanacSays) {
    using namespace std::chrono;
    const sys_days solstice = 2016y / June / 21;
    const auto equator = SunTimeCalculator::CalculateSunPosition(solstice + 12h, 0, 0);
    EXPECT_NEAR(equator.declination, 23.4, 0.1);
    // At noon over the equator the sun is off the zenith by its declination: 90 - 23.4 = 66.6.
    // Times are in UTC, and latitude comes before longitude.
    EXPECT_NEAR(equator.altitude, 66.6, 0.1);
    const auto parisMorning = SunTimeCalculator::CalculateSunPosition(solstice + 6h, 48.85f, 2.35f);
    EXPECT_NEAR(parisMorning.altitude, 18.7, 0.5);
    EXPECT_NEAR(parisMorning.azimuth, 75.4, 0.5);
}

TEST_F(Toolbox, PlanesAndRectanglesHaveTheirShapes) {
    const Shared<Mesh> plane = MeshHelper::CreatePlaneMesh(2, 4, 1, 1, MeshHelper::AnchorPoint::TopLeft, true);
    // The top left anchor puts the origin at the smallest x and the largest z, so the plane spans
    // 0 to 2 in x and -4 to 0 in z.
    EXPECT_THAT(plane->Data().positions,
                ElementsAre(Vector3(0, 0, -4), Vector3(2, 0, -4), Vector3(0, 0, 0), Vector3(2, 0, 0)));
    // The last argument makes the plane two-sided: the second six indices are the same two
    // triangles wound the other way, on the same four vertices.
    EXPECT_THAT(plane->Data().indices, ElementsAre(0, 2, 1, 2, 3, 1, 0, 1, 2, 2, 1, 3));
    // The scale is the smaller of 200/400 and 200/300, giving 200 by 150, and the spare height of
    // 50 is split into 25 above and below. The source's own position plays no part.
    EXPECT_EQ(RectHelpers::GetFitSize(Rect(9, 9, 400, 300), Rect(0, 0, 200, 200)), Rect(0, 25, 200, 150));
}

TEST_F(Toolbox, LanguageCodesIgnoreTheirRegion) {
    EXPECT_EQ(LocalizationHelper::GetLanguageCodeWithoutRegion("en (US)"), "en");
    EXPECT_TRUE(LocalizationHelper::AreTheSameLanguageCode("FR", "fr_CA"));
    // A missing code matches nothing, not even another missing code.
    for (const auto& [first, second] :
         {std::pair<std::optional<std::string_view>, std::optional<std::string_view>>(std::nullopt, std::nullopt),
          {std::nullopt, "fr"},
          {"fr", std::nullopt},
          {"", std::nullopt}})
        EXPECT_FALSE(LocalizationHelper::AreTheSameLanguageCode(first, second));
    // The two functions may disagree: "zh-CN" falls back to EN as two letters but has its own
    // longer code. "fry" must not be read as "fr" just because it starts that way.
    const std::pair<const char*, const char*> cases[] = {
        {"fr-CA", "FR FR-FR"}, {"he", "IW IW-IL"}, {"zh-CN", "EN ZH-HANS"}, {"fry", "EN EN-US"}};
    for (const auto& [tag, codes] : cases) {
        Device::Current().language = tag;
        EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage() + " " +
                      LanguageHelper::GetNLS_ISOCodeFromSystemLanguage(),
                  codes);
    }
}

TEST_F(Toolbox, OnlyATermIsTranslated) {
    WriteContent("terms.json", R"({"type": "TermSource", "terms": {"HI": {"en": "Hello {[WHO]}"}}})");
    Localization::Get().AddSource(TestContent().Load<TermSource>("terms.json"));
    // A plain string stays literal even though a term of that name is loaded; only the JSON form
    // below makes it a term.
    LocalizedString text = "HI";
    EXPECT_EQ(text.ToString(), "HI");
    FromJson(Json::Parse(R"({"term": "HI"})"), text);
    EXPECT_EQ(text.ToString({{"WHO", "Ada"}}), "Hello Ada");
    EXPECT_EQ(ToJson(text).Dump(), R"({"term":"HI"})");
}

TEST_F(Toolbox, OptionsFallBackWhenAbsentOrUnreadable) {
    Device::Current().arguments = {"morvana", "-scale", "(1.5)", "-last"};
    const CommandLineParser& parser = CommandLineParser::Instance();
    // Parentheses mean a negative number, as in accounting. The same text is no integer, so the
    // next call returns its fallback.
    EXPECT_EQ(parser.GetCommandFloat("-scale", 0), -1.5f);
    EXPECT_EQ(parser.GetCommandInt("-scale", 7), 7);
    EXPECT_EQ(parser.GetCommand("-last", "none"), "none");
    EXPECT_FALSE(parser.hasOneCommand({"-SCALE", "-x"}));
}

TEST_F(Toolbox, AddressesAreFoundAndChecked) {
    using namespace RegexUtilities;
    EXPECT_THAT(ExtractMails("Write to j@my.online, or a.b@site.fr."), ElementsAre("j@my.online", "a.b@site.fr"));
    // A site needs its scheme, in either letter case, and the full stop ending the sentence is not
    // part of it.
    EXPECT_THAT(ExtractSites("See www.no.fr or HTTPS://a.example/x?y=1."), ElementsAre("HTTPS://a.example/x?y=1"));

    // Many dotted labels with a wrong last character make a backtracking pattern with nested
    // repeats try a vast number of splits, so this also guards against a check that hardly ever
    // ends.
    std::string treacherous = "a@";
    for (int i = 0; i < 12; ++i)
        treacherous += "abcdefgh.";
    treacherous += "!";
    for (const char* good : {"ada@bücher.example", "\"a b\"@site.fr", "a@[10.0.0.1]"})
        EXPECT_TRUE(IsValidEmail(good)) << good;
    for (const char* bad : {"", "a..b@site.fr", "a@site.fr\n", treacherous.c_str()})
        EXPECT_FALSE(IsValidEmail(bad)) << bad;
    EXPECT_TRUE(IsValidPhoneNumber("+33 (0)1.23.45.67.89"));
    EXPECT_FALSE(IsValidPhoneNumber("012345678"));
}

TEST_F(Toolbox, ShaderKeysAreTranslatedOnlyForThePipelinesShaders) {
    // The function that takes a shader answers "_BaseColor" for unlit, while the table called
    // directly on the next line answers "_UnlitColor".
    EXPECT_EQ(UrpShaderKeyRemap::RemapStd2Urp("_Color", *Shader::Find(Shaders::kUnlit)), "_BaseColor");
    EXPECT_EQ(UrpShaderKeyRemap::RemapStd2UrpUnlit("_Color"), "_UnlitColor");
    EXPECT_EQ(UrpShaderKeyRemap::RemapStd2Urp("_Color", *Shader::Find(Shaders::kStandard)), "_Color");
}

} // namespace
