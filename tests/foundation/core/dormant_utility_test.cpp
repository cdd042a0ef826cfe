// The older utility classes: ranges, enum parsing and labels, the text files kept in the data
// folder, the transform setters and the point conversions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "foundation/core/EnumUtility.h"
#include "foundation/core/ErrorImageProbe.h"
#include "foundation/core/FileUtility.h"
#include "foundation/core/SpeedPerTime.h"
#include "foundation/core/TransformCustom.h"
#include "foundation/core/Vector.h"
#include "tests/support/engine_fixture.h"

namespace sample {

// The values have gaps and do not start at 0, so mixing up a value with a position in the list
// gives a wrong result.
enum class Fruit : int { Apple = 3, Banana = 5, Cherry = 9 };
// Found through the namespace of its Fruit argument, so it has to stay in the same namespace as
// the enum. The argument's value is not used.
inline const engine::EnumNames<Fruit>& EnumNamesOf(Fruit) {
    static const engine::EnumNames<Fruit> names{
        {Fruit::Apple, "Apple"}, {Fruit::Banana, "Banana"}, {Fruit::Cherry, "Cherry"}};
    return names;
}
// Banana and Cherry have no label on purpose: the label test needs a member that fails.
inline const engine::EnumNames<Fruit>& EnumLabelsOf(Fruit) {
    static const engine::EnumNames<Fruit> labels{{Fruit::Apple, "りんご"}};
    return labels;
}

}  // namespace sample

namespace {

using sample::Fruit;

class DormantUtilityTest : public testsupport::EngineTest {};

TEST_F(DormantUtilityTest, SpeedPerTimeRanges) {
    Brivo::SpeedPerTime empty;
    EXPECT_TRUE(empty.RangeDistance(5));  // the first non-zero distance sets the range to +-5
    EXPECT_FALSE(empty.RangeDistance(-6));
    Brivo::SpeedPerTime s(2, -10);
    EXPECT_TRUE(s.RangeDistance(10));
    EXPECT_FALSE(s.RangeDistance(10, false));
    // A distance of -10 over a time of 2 gives -5 per unit, and half a unit gives -2.5.
    EXPECT_FLOAT_EQ(s.Speed(0.5f), -2.5f);
}

TEST_F(DormantUtilityTest, EnumParseAndLabels) {
    using Brightvale::Basic::Enum;
    EXPECT_EQ(Enum::Parse<Fruit>("Banana"), Fruit::Banana);
    // Digits are read as the member's value, not its position: 9 is Cherry, though the list has
    // three entries.
    EXPECT_EQ(Enum::Parse<Fruit>("9"), Fruit::Cherry);
    EXPECT_EQ(Enum::Parse<Fruit>("Durian"), Fruit::Apple);  // unknown: the first declared member
    // Empty text gives the first declared member even though Cherry is passed as the second
    // argument.
    EXPECT_EQ(Enum::Parse<Fruit>("", Fruit::Cherry), Fruit::Apple);
    EXPECT_EQ(Brivo::Ext::ToLabel(Fruit::Apple), "りんご");
    try {
        Brivo::Ext::ToLabel(Fruit::Banana);
        // Reached only if the call above returns, so a missing exception fails the test.
        ADD_FAILURE() << "no label, no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "属性が設定されていません。");
    }
    EXPECT_THROW(Brivo::Ext::ThrowIf(
                     3, [](int v) { return v > 2; }, std::out_of_range("big")),
                 std::out_of_range);
}

TEST_F(DormantUtilityTest, TextFilesStayInTheDataFolder) {
    namespace fs = std::filesystem;
    // The name is given without an extension, and ".txt" is added on writing and reading alike.
    BV::FileExtensions::WriteTextFile("a", "こんにちは");
    EXPECT_TRUE(fs::exists(engine::Application::persistentDataPath() + "/a.txt"));
    EXPECT_EQ(BV::FileExtensions::ReadTextFile("a"), "こんにちは");
    EXPECT_EQ(BV::FileExtensions::ReadTextFile("missing"), "");

    const std::string outside = dataDir() + "/x.txt";
    std::ofstream(outside) << "keep";
    // Three ways out of the folder: one step up, an absolute path, and a path that enters "sub"
    // and then climbs two levels.
    for (const char* path : {"../x", "/etc/x", "sub/../../x"}) {
        SCOPED_TRACE(path);
        BV::FileExtensions::WriteTextFile(path, "overwritten");
        // A refused path reads as empty text, just like a missing file, so callers cannot tell the
        // two apart.
        EXPECT_EQ(BV::FileExtensions::ReadTextFile(path), "");
    }
    std::ifstream in(outside);
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "keep");

    // Create without force opens an existing file as it is.
    const std::string file = dataDir() + "/folder/f.bin";
    { *Brivo::FileCustom::Create(file) << "content"; }
    {
        auto stream = Brivo::FileCustom::Create(file, false);
        ASSERT_TRUE(stream);
    }
    // "content" is 7 bytes, so opening without force kept them. Each stream lives in its own block
    // and is closed before the size is read.
    EXPECT_EQ(fs::file_size(file), 7u);
    { auto stream = Brivo::FileCustom::Create(file, true); }
    EXPECT_EQ(fs::file_size(file), 0u);
    EXPECT_FALSE(Brivo::FileCustom::Create(""));
}

TEST_F(DormantUtilityTest, TransformSettersKeepTheOtherAxes) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().localPosition = engine::Vector3(100, 0, 0);
    auto* go = engine::GameObject::Create("child", parent);
    auto& t = go->transform();
    Brivo::TransformCustom::SetLocalPosition(t, 1, 2, 3);
    Brivo::TransformCustom::AddLocalPositionY(t, 5);
    EXPECT_EQ(t.localPosition, engine::Vector3(1, 7, 3));
    // The parent stands at x 100, so world x 150 becomes local x 50, while y and z stay 7 and 3.
    Brivo::TransformCustom::SetPositionX(t, 150);  // world x
    EXPECT_EQ(t.localPosition, engine::Vector3(50, 7, 3));
    Brivo::TransformCustom::SetLocalScaleZ(t, 2);
    EXPECT_EQ(t.localScale, engine::Vector3(1, 1, 2));
    Brivo::TransformCustom::AddLocalEulerAnglesZ(t, 90);
    EXPECT_NEAR(t.localEulerAngles().z, 90, 1e-3);
}

TEST_F(DormantUtilityTest, PointsAndVectors) {
    using Brightvale::Basic::Point;
    using Brightvale::Basic::Vector;
    // Both parts are cut toward zero: -3.9 becomes -3, where rounding down would give -4.
    Point p = Vector::ToPoint(engine::Vector2(2.9f, -3.9f));
    EXPECT_EQ(p, Point(2, -3));
    // With (2, -3) this is -1 ^ 5, which is -6.
    EXPECT_EQ(p.GetHashCode(), (2 + -3) ^ (2 - -3));
    EXPECT_EQ(p.ToString(), "(2, -3)");
    // The width becomes z and the height 4 is dropped, so the way back below can only give a
    // height of 0.
    EXPECT_EQ(Vector::ToVector3(engine::Rect(1, 2, 3, 4)), engine::Vector3(1, 2, 3));
    EXPECT_EQ(Vector::ToRect(engine::Vector3(1, 2, 3)).height, 0);
}

TEST_F(DormantUtilityTest, ErrorImageProbeReachesNoHostByDefault) {
    Brivo::ExtensionMethod probe;
    probe.Init();
    EXPECT_FALSE(probe.ready);
    EXPECT_TRUE(Brivo::ExtensionMethod::isBogus(nullptr));
    // A fresh 1 by 1 picture counts as bogus until a pixel is set, so the size alone does not
    // decide.
    auto* blank = engine::media::Texture::Create(1, 1);
    EXPECT_TRUE(Brivo::ExtensionMethod::isBogus(blank));
    blank->SetPixel(0, 0, engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(Brivo::ExtensionMethod::isBogus(blank));
    // Seventeen characters end inside the sixth number, so five bytes are compared in full.
    EXPECT_EQ(Brivo::ExtensionMethod::asPNGDeclaration(*blank).substr(0, 17), "137,80,78,71,13,1");
}

}  // namespace
