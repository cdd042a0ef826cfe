/*
 * Drives the simulated Android side through its two handles, AndroidClass for static members and
 * AndroidObject for instances, and checks what the caller gets back. A test first arranges the
 * device profile or the bridge (members that throw, removed or newly defined classes), then calls
 * through a handle. The bridge looks the member up, runs it, records the call and answers with a
 * value or a BridgeError. Profile, classes and call records are shared state behind
 * AndroidBridge::Current(), and RestartEngine puts them back to their defaults, so anything
 * arranged has to come after a restart.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/android/android.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine::android;
namespace cls = engine::android::classes;

// Both accessors ask AndroidBridge::Current() again on each use. Some tests restart the engine
// midway, and a reference kept from before the restart must not be used after it.
class BridgeTest : public testsupport::EngineTest {
protected:
    AndroidBridge& bridge() { return AndroidBridge::Current(); }
    DeviceProfile& device() { return bridge().device(); }
};

// Every device fact read through the user-data class matches the profile, and a change to the
// profile is what the next call answers.
TEST_F(BridgeTest, DeviceFactsFollowTheProfile) {
    // The two functions take the profile as a parameter instead of capturing it, so the expected
    // value is computed at the moment of each comparison and follows the change made in between.
    struct Fact {
        const char* method;
        std::function<std::string(DeviceProfile&)> expected;
        std::function<void(DeviceProfile&)> change;
    };
    // Two of the changes set an empty string (SIM country and MAC address): a fact the device
    // doesn't have is an ordinary empty answer to the caller, not an error.
    std::vector<Fact> facts = {
        {"getCountryCode", [](DeviceProfile& d) { return d.countryCode; },
         [](DeviceProfile& d) { d.countryCode = "US"; }},
        {"getCountryCodeSim", [](DeviceProfile& d) { return d.simCountryCode; },
         [](DeviceProfile& d) { d.simCountryCode = ""; }},
        {"getDeviceId", [](DeviceProfile& d) { return d.deviceId; }, [](DeviceProfile& d) { d.deviceId = "f00dfeed"; }},
        {"getDeviceModel", [](DeviceProfile& d) { return d.deviceModel; },
         [](DeviceProfile& d) { d.deviceModel = "Tablet"; }},
        {"getMacAddress", [](DeviceProfile& d) { return d.macAddress; }, [](DeviceProfile& d) { d.macAddress = ""; }},
        {"getPackageName", [](DeviceProfile& d) { return d.packageName; },
         [](DeviceProfile& d) { d.packageName = "jp.other.app"; }},
        {"getVersionName", [](DeviceProfile& d) { return d.versionName; },
         [](DeviceProfile& d) { d.versionName = "2.0"; }},
    };
    // One handle, made before any change, serves the whole loop, so this also shows that a handle
    // keeps no earlier answers.
    AndroidClass userData(cls::kUserData);
    for (auto& f : facts) {
        SCOPED_TRACE(f.method);
        EXPECT_EQ(userData.CallStatic<std::string>(f.method), f.expected(device()));
        // For getCountryCode the first comparison sees "JP" and the one after this change sees
        // "US". A getter that answered from a copy of the profile would pass the first and fail
        // the second.
        f.change(device());
        EXPECT_EQ(userData.CallStatic<std::string>(f.method), f.expected(device()));
    }
}

TEST_F(BridgeTest, DefaultsAreThoseOfAJapanesePhoneRunningTheApp) {
    AndroidClass userData(cls::kUserData);
    EXPECT_EQ(userData.CallStatic<std::string>("getCountryCode"), "JP");
    // Package, model and version are compared with engine::Application, not with literals: the
    // default profile and the engine's own application data have to agree.
    EXPECT_EQ(userData.CallStatic<std::string>("getPackageName"), engine::Application::identifier());
    EXPECT_EQ(userData.CallStatic<std::string>("getDeviceModel"), engine::Application::deviceModel());
    EXPECT_EQ(userData.CallStatic<std::string>("getVersionName"), engine::Application::version());
    // Just the sign is fixed here, so the default version code can be raised without touching this
    // test.
    EXPECT_GT(userData.CallStatic<int>("getVersionCode"), 0);
    // The running app counts as installed although the test installs nothing.
    EXPECT_TRUE(userData.CallStatic<bool>("isExistApplicationFromPackageName", engine::Application::identifier()));
    EXPECT_EQ(AndroidClass(cls::kBuildVersion).GetStatic<int>("SDK_INT"), 33);
}

TEST_F(BridgeTest, ApiLevelAndVersionCodeFollowTheProfile) {
    AndroidClass version(cls::kBuildVersion);
    // The field is read through a handle made before the first change, so each read has to go back
    // to the profile: 25, then 26, then 34.
    for (int level : {25, 26, 34}) {
        device().apiLevel = level;
        EXPECT_EQ(version.GetStatic<int>("SDK_INT"), level);
    }
    device().versionCode = 42;
    EXPECT_EQ(AndroidClass(cls::kUserData).CallStatic<int>("getVersionCode"), 42);
}

TEST_F(BridgeTest, InstalledApplicationsByPackageAndByName) {
    // The three parts are the package name, the label shown to the user and the URL schemes the
    // app answers to.
    device().Install({"com.example.chirp", "Chirp", {"chirp"}});
    AndroidClass userData(cls::kUserData);
    struct Case {
        const char* method;
        const char* argument;
        bool expected;
    };
    // The empty arguments matter because a lookup by prefix or substring would match every
    // installed app with them; both lookups have to answer false.
    std::vector<Case> cases = {
        {"isExistApplicationFromPackageName", "com.example.chirp", true},
        {"isExistApplicationFromPackageName", "com.example.CHIRP", false},  // package names are exact
        {"isExistApplicationFromPackageName", "", false},
        {"isExistApplicationFromApplicationName", "chirp", true},  // labels are matched without case
        {"isExistApplicationFromApplicationName", "Chirp", true},
        {"isExistApplicationFromApplicationName", "", false},
        {"isExistApplicationFromApplicationName", "talk", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + "(" + c.argument + ")");
        EXPECT_EQ(userData.CallStatic<bool>(c.method, c.argument), c.expected);
    }
    // Uninstall answers true because the package was there, and the next lookup through the same
    // handle already misses it.
    EXPECT_TRUE(device().Uninstall("com.example.chirp"));
    EXPECT_FALSE(userData.CallStatic<bool>("isExistApplicationFromPackageName", "com.example.chirp"));
}

// Every way a call can go wrong reaches the caller as an error (exception or error value), of the
// right kind, is recorded, and leaves the next call unaffected.
TEST_F(BridgeTest, FailuresEndInAnErrorForTheCaller) {
    // The call builds its own handle inside the function, so an error raised while finding the
    // class or running the constructor is caught in the same way as one raised by the member
    // itself.
    struct Case {
        const char* what;
        std::function<void(AndroidBridge&)> arrange;
        std::function<void()> call;
        BridgeErrorKind kind;
        const char* messagePart;
    };
    // A member is matched by name, argument kinds, argument count and result type together. Asking
    // getDeviceId for an int is therefore NoSuchMethod, the same kind as the unknown getImei, and
    // SDK_INT read as a string is NoSuchField. SetThrow takes "*" for all members of a class and
    // "<init>" for its constructor.
    std::vector<Case> cases = {
        {"a removed class", [](AndroidBridge& b) { b.RemoveClass(cls::kUserData); },
         [] { AndroidClass(cls::kUserData).CallStatic<std::string>("getDeviceId"); }, BridgeErrorKind::ClassNotFound,
         "ClassNotFoundException"},
        {"a method that throws",
         [](AndroidBridge& b) { b.SetThrow(cls::kUserData, "getDeviceId", "java.lang.SecurityException: denied"); },
         [] { AndroidClass(cls::kUserData).CallStatic<std::string>("getDeviceId"); }, BridgeErrorKind::Exception,
         "SecurityException: denied"},
        {"every member of a class throws", [](AndroidBridge& b) { b.SetThrow(cls::kUserData, "*", "boom"); },
         [] { AndroidClass(cls::kUserData).CallStatic<int>("getVersionCode"); }, BridgeErrorKind::Exception, "boom"},
        {"the wrong result type", [](AndroidBridge&) {},
         [] { AndroidClass(cls::kUserData).CallStatic<int>("getDeviceId"); }, BridgeErrorKind::NoSuchMethod,
         "getDeviceId"},
        {"a void call of a method with a result", [](AndroidBridge&) {},
         [] { AndroidClass(cls::kUserData).CallStatic("getDeviceId"); }, BridgeErrorKind::NoSuchMethod, "getDeviceId"},
        {"the wrong argument kinds", [](AndroidBridge&) {},
         [] { AndroidClass(cls::kUserData).CallStatic<bool>("isExistApplicationFromPackageName", 7); },
         BridgeErrorKind::NoSuchMethod, "isExistApplicationFromPackageName"},
        {"too few arguments", [](AndroidBridge&) {},
         [] { AndroidClass(cls::kUrlScheme).CallStatic("open", "https://example.com/", "obj"); },
         BridgeErrorKind::NoSuchMethod, "open"},
        {"an unknown method", [](AndroidBridge&) {},
         [] { AndroidClass(cls::kUserData).CallStatic<std::string>("getImei"); }, BridgeErrorKind::NoSuchMethod,
         "getImei"},
        {"an unknown field", [](AndroidBridge&) {},
         [] { AndroidClass(cls::kBuildVersion).GetStatic<int>("PREVIEW_SDK"); }, BridgeErrorKind::NoSuchField,
         "PREVIEW_SDK"},
        {"a field read with the wrong type", [](AndroidBridge&) {},
         [] { AndroidClass(cls::kBuildVersion).GetStatic<std::string>("SDK_INT"); }, BridgeErrorKind::NoSuchField,
         "SDK_INT"},
        {"a field that throws", [](AndroidBridge& b) { b.SetThrow(cls::kBuildVersion, "SDK_INT", "unreadable"); },
         [] { AndroidClass(cls::kBuildVersion).GetStatic<int>("SDK_INT"); }, BridgeErrorKind::Exception, "unreadable"},
        {"a constructor that throws", [](AndroidBridge& b) { b.SetThrow(cls::kDialog, "<init>", "no activity"); },
         [] { AndroidObject dialog(cls::kDialog); }, BridgeErrorKind::Exception, "no activity"},
        {"a constructor with no such signature", [](AndroidBridge&) {},
         [] { AndroidObject dialog(cls::kDialog, "title"); }, BridgeErrorKind::NoSuchMethod, "constructor"},
        {"an empty class handle", [](AndroidBridge&) {}, [] { AndroidClass().CallStatic("open"); },
         BridgeErrorKind::NoEngine, "empty"},
        {"an empty object handle", [](AndroidBridge&) {}, [] { AndroidObject().Call("show"); },
         BridgeErrorKind::NoEngine, "empty"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new engine: without it the class removed by the first case would turn
        // the following ones into ClassNotFound. The restart comes before arrange because it would
        // also discard what arrange set up.
        RestartEngine();
        c.arrange(bridge());
        try {
            c.call();
            // Reached only when the call returned normally. The failure isn't fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const BridgeError& e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
        }
        // The empty handles name no class, so a record is demanded for the other kinds only. The
        // ASSERT guards back(), which is undefined on an empty list.
        if (c.kind != BridgeErrorKind::NoEngine) {
            ASSERT_FALSE(bridge().calls().empty());
            EXPECT_FALSE(bridge().calls().back().ok);
        }
    }
}

TEST_F(BridgeTest, TryFormsReturnTheErrorAsAValue) {
    AndroidClass userData(cls::kUserData);
    bridge().SetThrow(cls::kUserData, "getCountryCode", "java.lang.IllegalStateException: no telephony");

    auto failed = userData.TryCallStatic<std::string>("getCountryCode");
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.errorKind(), BridgeErrorKind::Exception);
    // error() is the text given to SetThrow, unchanged, which allows an exact comparison.
    EXPECT_EQ(failed.error(), "java.lang.IllegalStateException: no telephony");
    EXPECT_EQ(failed.value_or("none"), "none");

    // Clearing the throw is enough for the same handle to answer again; it needn't be made anew.
    bridge().ClearThrow(cls::kUserData, "getCountryCode");
    auto answered = userData.TryCallStatic<std::string>("getCountryCode");
    ASSERT_TRUE(answered.ok());
    EXPECT_EQ(answered.value(), "JP");

    bridge().RemoveClass(cls::kUserData);
    auto missing = AndroidClass::TryFind(cls::kUserData);
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.errorKind(), BridgeErrorKind::ClassNotFound);
    // A handle made while the class was there fails cleanly once it is gone.
    EXPECT_EQ(userData.TryCallStatic<std::string>("getCountryCode").errorKind(), BridgeErrorKind::ClassNotFound);
    EXPECT_FALSE(AndroidObject::TryMake(cls::kUserData).ok());
    // This form names no result type and takes its arguments as a ready list; it has to fail too
    // while the class is gone.
    EXPECT_FALSE(userData.TryCallStatic("getCountryCode", Args{}).ok());

    // The handle predates the removal and still works after the restore, so it must look its class
    // up at each call and not hold on to the old one.
    bridge().RestoreDefaultClasses();
    EXPECT_EQ(userData.TryCallStatic<std::string>("getCountryCode").value_or(""), "JP");
}

TEST_F(BridgeTest, CallsAreRecordedWithTheirArguments) {
    AndroidClass userData(cls::kUserData);
    // Clearing first makes the count below depend on the two calls of this test alone.
    bridge().ClearCalls();
    userData.CallStatic<bool>("isExistApplicationFromApplicationName", "line");
    (void)userData.TryCallStatic<int>("isExistApplicationFromApplicationName", "line");
    auto calls = bridge().CallsTo(cls::kUserData, "isExistApplicationFromApplicationName");
    // The second call asks for an int from a bool method. It is refused, yet it is recorded with
    // ok set to false, so the count is 2 and not 1.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, CallKind::Static);
    // A literal passed to a call is recorded as a std::string, so the expected list is built from
    // one.
    EXPECT_EQ(calls[0].args, (Args{std::string("line")}));
    EXPECT_TRUE(calls[0].ok);
    EXPECT_FALSE(calls[1].ok);
}

// Objects carry their own state from construction on; a simulated member that answers with the
// wrong kind, or raises a plain C++ exception, reaches the caller as a BridgeError.
TEST_F(BridgeTest, ObjectsOfADefinedClass) {
    const std::string name = "com.example.Counter";
    // The only constructor takes an int and stores it as field "n". With the default constructor
    // removed, making the object without arguments ends in NoSuchMethod below.
    bridge()
        .DefineClass(name)
        .NoDefaultConstructor()
        .Constructor({ValueKind::Int}, [](CallContext& c) { c.self->fields["n"] = c.Int(0); })
        .Method("add", ValueKind::Int, {ValueKind::Int},
                [](CallContext& c) -> Value {
                    // std::get throws unless the field holds an int, so this relies on the
                    // constructor having stored "n" first.
                    int n = std::get<int>(c.self->fields["n"]) + c.Int(0);
                    c.self->fields["n"] = n;
                    return n;
                })
        .Method("broken", ValueKind::Int, {}, [](CallContext&) -> Value { return std::string("text"); })
        .Method("fails", ValueKind::Void, {}, [](CallContext&) -> Value { throw std::runtime_error("inner"); });

    AndroidObject a(name, 10), b(name, 0);
    // Object a starts at 10: adding 5 gives 15, then 1 gives 16. Object b starts at 0 and reaches
    // 1, untouched by a. The copy continues from a's 16 to 17.
    EXPECT_EQ(a.Call<int>("add", 5), 15);
    EXPECT_EQ(a.Call<int>("add", 1), 16);
    EXPECT_EQ(b.Call<int>("add", 1), 1);
    AndroidObject copy = a;  // handles share the object
    EXPECT_EQ(copy.Call<int>("add", 1), 17);

    EXPECT_EQ(AndroidObject::TryMake(name).errorKind(), BridgeErrorKind::NoSuchMethod);
    // The declared signature matches, so the lookup succeeds and the bad result counts as
    // Exception, not NoSuchMethod.
    EXPECT_EQ(a.TryCall<int>("broken").errorKind(), BridgeErrorKind::Exception);
    auto failed = a.TryCall("fails");
    EXPECT_EQ(failed.errorKind(), BridgeErrorKind::Exception);
    EXPECT_NE(failed.error().find("inner"), std::string::npos);
}

// A long run keeps the newest records only.
TEST_F(BridgeTest, CallRecordsAreBounded) {
    AndroidClass userData(cls::kUserData);
    // 12000 calls exceed the limit of 10000. The last argument is "11999", and finding it at the
    // back shows that the oldest records are the ones dropped.
    for (int i = 0; i < 12000; ++i) userData.CallStatic<bool>("isExistApplicationFromPackageName", std::to_string(i));
    ASSERT_LE(bridge().calls().size(), 10000u);
    EXPECT_EQ(bridge().calls().back().args, (Args{std::string("11999")}));
}

TEST_F(BridgeTest, EachEngineStartsWithAFreshDevice) {
    // The final call needs both changes undone: the class has to exist again, and the country has
    // to be back at its default.
    device().countryCode = "FR";
    bridge().RemoveClass(cls::kUserData);
    RestartEngine();
    EXPECT_EQ(AndroidClass(cls::kUserData).CallStatic<std::string>("getCountryCode"), "JP");
}

}  // namespace
