#include <optional>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "foundation/android/AndroidApiLevel.h"
#include "foundation/android/AndroidBase.h"
#include "foundation/android/UrlScheme.h"
#include "foundation/android/UserData.h"
#include "foundation/android/Utility.h"
#include "foundation/core/DontDestroyAndroidSingleton.h"
#include "tests/foundation/android/android_fixture.h"

namespace {

using namespace androidtest;
using Brivo::Android::UserData;
using engine::LogLevel;
using engine::android::ValueKind;

constexpr const char* kProbeClass = "com.example.Probe";

// A bridge of a test class: its object counts constructions, "echo" answers its argument.
class Probe : public Brivo::Android::AndroidBase<Probe> {
    ENGINE_COMPONENT(Probe)
public:
    std::string ClassName() const override { return kProbeClass; }
};

// A persistent bridge whose plug-in class is com.brightvale.engineplugin.Gadget.
class Gadget : public Brightvale::Runtime::Singleton::DontDestroyAndroidSingleton<Gadget> {
    ENGINE_COMPONENT(Gadget)
};
constexpr const char* kGadgetClass = "com.brightvale.engineplugin.Gadget";

class PluginBridgeTest : public AndroidTest {
protected:
    void DefineProbe() {
        bridge()
            .DefineClass(kProbeClass)
            .Method("echo", ValueKind::Text, {ValueKind::Text},
                    [](engine::android::CallContext& c) -> engine::android::Value { return c.Text(0); })
            .StaticMethod("twice", ValueKind::Int, {ValueKind::Int},
                          [](engine::android::CallContext& c) -> engine::android::Value { return 2 * c.Int(0); });
    }
    void DefineGadget() {
        bridge()
            .DefineClass(kGadgetClass)
            .StaticMethod("ping", ValueKind::Void, {ValueKind::Text})
            .StaticMethod("count", ValueKind::Int, {},
                          [](engine::android::CallContext&) -> engine::android::Value { return 7; });
    }
};

// The object is made on first need, once, and made again at the next call after a failure.
TEST_F(PluginBridgeTest, AndroidBaseMakesItsObjectOnFirstNeedAndRetriesAfterAFailure) {
    EXPECT_FALSE(Probe::Call<std::string>("echo", {std::string("x")}));  // no registered bridge
    engine::GameObject::Create("Probe")->AddComponent<Probe>();
    EXPECT_FALSE(Probe::AJO());  // no such class yet
    EXPECT_EQ(CallCount(kProbeClass, "<init>"), 1u);
    EXPECT_FALSE(Probe::Call<std::string>("echo", {std::string("x")}));

    DefineProbe();
    EXPECT_EQ(Probe::Call<std::string>("echo", {std::string("hi")}), "hi");
    EXPECT_EQ(Probe::Call<std::string>("echo", {std::string("again")}), "again");
    EXPECT_EQ(Probe::CallStatic<int>("twice", {21}), 42);
    EXPECT_EQ(bridge().CallsTo(kProbeClass, "<init>").back().ok, true);

    bridge().SetThrow(kProbeClass, "echo", "java.lang.IllegalStateException: busy");
    EXPECT_FALSE(Probe::Call<std::string>("echo", {std::string("x")}));
    EXPECT_NO_THROW(Probe::Call("echo", {std::string("x")}));
    EXPECT_FALSE(Probe::CallStatic<int>("missing"));
    size_t made = 0;
    for (auto& c : bridge().CallsTo(kProbeClass, "<init>")) made += c.ok;
    EXPECT_EQ(made, 1u);  // the object is kept
}

// GetPlugin looks again after a failure; CallStaticAction and CallStaticFunc log and fall back.
TEST_F(PluginBridgeTest, DontDestroyAndroidSingletonCallsItsPluginClass) {
    EXPECT_FALSE(Gadget::GetPlugin());
    EXPECT_TRUE(log.Contains("com.brightvale.engineplugin.Gadgetは存在しません。"));
    EXPECT_FALSE(Gadget::CallStaticAction("ping", {std::string("a")}));
    EXPECT_EQ(Gadget::CallStaticFunc<int>("count", -5), -5);

    DefineGadget();
    EXPECT_TRUE(Gadget::CallStaticAction("ping", {std::string("a")}));
    EXPECT_EQ(Gadget::CallStaticFunc<int>("count", -5), 7);

    log.Clear();
    bridge().SetThrow(kGadgetClass, "*", "java.lang.RuntimeException: down");
    EXPECT_FALSE(Gadget::CallStaticAction("ping", {std::string("a")}));
    EXPECT_TRUE(log.Contains("GetPlugin().CallStatic(methodName, args)の実行に失敗しました。"));
    EXPECT_EQ(Gadget::CallStaticFunc<int>("count", -5), -5);
    EXPECT_TRUE(log.Contains("GetPlugin().CallStatic<T>(methodName, args)の実行に失敗しました。"));
    bridge().ClearThrows();
    EXPECT_FALSE(Gadget::CallStaticAction("ping", {7}));  // no such signature

    // By name: kept while the same name is asked, looked up again for another.
    EXPECT_TRUE(Gadget::GetPlugin(kGadgetClass));
    EXPECT_FALSE(Gadget::GetPlugin("com.example.Nothing"));
    EXPECT_TRUE(log.Contains("com.example.Nothingは存在しません。"));
    EXPECT_EQ(Gadget::className, "com.example.Nothing");
}

TEST_F(PluginBridgeTest, ApiLevelIsOlderBelow26AndReadOnceItSucceeds) {
    struct Case {
        int level;
        bool older;
    };
    for (Case c : std::vector<Case>{{25, true}, {26, false}, {34, false}}) {
        SCOPED_TRACE(c.level);
        AndroidApiLevel::isInitialized = false;
        device().apiLevel = c.level;
        EXPECT_EQ(AndroidApiLevel::IsOlder(), c.older);
        EXPECT_EQ(AndroidApiLevel::androidVersion, c.level);
    }
    device().apiLevel = 21;  // read once per run
    EXPECT_FALSE(AndroidApiLevel::IsOlder());
}

TEST_F(PluginBridgeTest, AnUnreadableApiLevelIsNotOlderAndIsReadAgainAtEachUse) {
    bridge().SetThrow(cls::kBuildVersion, "SDK_INT", "java.lang.SecurityException: denied");
    for (int use = 0; use < 2; ++use) {
        EXPECT_FALSE(AndroidApiLevel::IsOlder());
        EXPECT_EQ(AndroidApiLevel::androidVersion, 999);
        EXPECT_FALSE(AndroidApiLevel::isInitialized);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    bridge().ClearThrows();
    device().apiLevel = 24;
    EXPECT_TRUE(AndroidApiLevel::IsOlder());

    AndroidApiLevel::isInitialized = false;
    AndroidApiLevel::androidVersion = 999;
    bridge().RemoveClass(cls::kBuildVersion);
    EXPECT_FALSE(AndroidApiLevel::IsOlder());
}

// A failed call and a missing class both give "" for texts; the version code tells them apart.
TEST_F(PluginBridgeTest, UserDataFallsBackOnAFailedCallAndOnAMissingClass) {
    device().deviceId = "dev-1";
    device().deviceModel = "Pixel";
    device().packageName = "com.example.game";
    device().versionCode = 105;
    device().versionName = "1.0.5";
    EXPECT_EQ(UserData::DeviceId(), "dev-1");
    EXPECT_EQ(UserData::DeviceModel(), "Pixel");
    EXPECT_EQ(UserData::PackageName(), "com.example.game");
    EXPECT_EQ(UserData::CountryCode(), "JP");
    EXPECT_EQ(UserData::VersionCode(), 105);
    EXPECT_EQ(UserData::VersionName(), "1.0.5");
    EXPECT_NE(UserData::GetDatabasesDirectory("user.db").find("user.db"), std::string::npos);

    bridge().SetThrow(cls::kUserData, "*", "java.lang.RuntimeException: broken");
    EXPECT_EQ(UserData::DeviceId(), "");
    EXPECT_EQ(UserData::CountryCode(), "");
    EXPECT_EQ(UserData::VersionCode(), 0);
    EXPECT_FALSE(UserData::IsJapanese());
    EXPECT_FALSE(UserData::IsExistApplicationFromPackageName("com.example.game"));
    EXPECT_EQ(UserData::CallStatic<int>("getVersionCode"), 0);
    EXPECT_NO_THROW(UserData::CallStatic("getVersionCode"));
    bridge().ClearThrows();
    EXPECT_EQ(UserData::VersionCode(), 105);  // the class is kept and answers again

    RestartEngine();  // a build without the plug-in
    bridge().RemoveClass(cls::kUserData);
    EXPECT_EQ(UserData::DeviceId(), "");
    EXPECT_EQ(UserData::CountryCodeSimOrLanguage(), "");
    EXPECT_EQ(UserData::VersionCode(), -1);
    EXPECT_FALSE(UserData::IsExistApplicationFromApplicationName("anything"));
    bridge().RestoreDefaultClasses();
    EXPECT_EQ(UserData::CountryCode(), "JP");  // found at the next use
}

TEST_F(PluginBridgeTest, CountryFacts) {
    struct Case {
        std::string sim, country;
        std::string simOrLanguage;
        bool japanese;
    };
    std::vector<Case> cases = {
        {"", "JP", "JP", true}, {"US", "JP", "US", true}, {"JP", "Jp", "JP", true},
        {"", "", "", false},    {"", "us", "us", false},  {"JP", "JPN", "JP", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE("sim '" + c.sim + "' country '" + c.country + "'");
        device().simCountryCode = c.sim;
        device().countryCode = c.country;
        EXPECT_EQ(UserData::CountryCodeSimOrLanguage(), c.simOrLanguage);
        EXPECT_EQ(Utility::CountryCodeSimOrLanguage(), c.simOrLanguage);
        EXPECT_EQ(UserData::IsJapanese(), c.japanese);
        EXPECT_EQ(Utility::Japanese(), c.japanese);
    }
}

TEST_F(PluginBridgeTest, UtilityDeviceIdFallsBackToTheMacAddressThenTheStoredId) {
    device().deviceId = "dev-9";
    EXPECT_EQ(Utility::DeviceId(), "dev-9");
    device().deviceId = "";
    EXPECT_EQ(Utility::DeviceId(), "02:00:00:00:00:00");
    device().macAddress = "";
    EXPECT_EQ(Utility::DeviceId(), "");
    Utility::DeviceId("local-1");
    EXPECT_EQ(Utility::DeviceId(), "local-1");
    RestartEngine();  // saved at once
    device().deviceId = "";
    device().macAddress = "";
    EXPECT_EQ(engine::Settings::GetString(Utility::DeviceIdKey), "local-1");
    EXPECT_EQ(Utility::DeviceId(), "local-1");
}

TEST_F(PluginBridgeTest, UrlSchemeEscapesTheAddedText) {
    struct Case {
        std::string add, escaped;
    };
    std::vector<Case> cases = {
        {" ", "%20"},
        {"#", "%23"},
        {"ねこ", "%E3%81%AD%E3%81%93"},
        {"a b#c", "a%20b%23c"},
        {"100%", "100%25"},
        {"x=1&y=/?", "x=1&y=/?"},  // reserved characters stay
        {"", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.add);
        EXPECT_EQ(Brivo::Android::UrlScheme::EscapeAdd(c.add), c.escaped);
    }
}

TEST_F(PluginBridgeTest, UrlSchemeOpensThroughThePluginAndItsReportReachesTheCaller) {
    using Brivo::Android::UrlScheme;
    device().Install({"jp.example.line", "LINE", {"line"}});
    engine::GameObject* sink = MakeSink();

    UrlScheme::Open("line://msg/text/", "a b#c", sink, "Done");  // no bridge object yet
    EXPECT_EQ(CallCount(cls::kUrlScheme, "open"), 0u);

    engine::GameObject::Create("UrlScheme")->AddComponent<UrlScheme>();
    UrlScheme::Open("", "text", sink, "Done");
    EXPECT_EQ(CallCount(cls::kUrlScheme, "open"), 0u);

    UrlScheme::Open("line://msg/text/", "a b#c", nullptr, "Done");
    EXPECT_EQ(LastTexts(cls::kUrlScheme, "open"), (std::vector<std::string>{"line://msg/text/a%20b%23c", "", "Done"}));

    UrlScheme::Open("line://msg/text/", "ねこ", sink, "Done");
    EXPECT_EQ(LastTexts(cls::kUrlScheme, "open"),
              (std::vector<std::string>{"line://msg/text/%E3%81%AD%E3%81%93", "Sink", "Done"}));
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Done(-1)"}));

    // No app for the scheme: the plug-in raises, and the caller never sees it.
    EXPECT_NO_THROW(UrlScheme::Open("twitter://post?message=", "hi", sink, "Done"));
    EXPECT_FALSE(bridge().CallsTo(cls::kUrlScheme, "open").back().ok);
}

}  // namespace
