// The classes of the Android system and of the maker's plug-in that the game reaches, answering from
// the device profile. Signatures are exact: a call with other argument kinds fails as it would on a phone.
#include <string>
#include <vector>

#include "engine/android/android_bridge.h"
#include "engine/android/class_names.h"
#include "engine/core/application.h"

namespace engine::android {
namespace {

constexpr ValueKind V = ValueKind::Void;
constexpr ValueKind T = ValueKind::Text;
constexpr ValueKind I = ValueKind::Int;
constexpr ValueKind B = ValueKind::Bool;

// Matching is exact, so a member declared with Texts(3) is not found by a call with two or four
// texts.
std::vector<ValueKind> Texts(size_t n) { return std::vector<ValueKind>(n, T); }

// Empty pieces are kept so that positions stay aligned: "a,,b" split at "," gives "a", "" and "b".
// Text without the separator, even empty text, gives one piece.
std::vector<std::string> Split(const std::string& s, const std::string& sep) {
    std::vector<std::string> out;
    // Searching for an empty separator succeeds at the start position without advancing, so the
    // loop below would never end.
    if (sep.empty()) {
        out.push_back(s);
        return out;
    }
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + sep.size();
    }
}

// Reads past the end as empty text, which lets lists of unequal length be combined by index.
std::string At(const std::vector<std::string>& v, size_t i) { return i < v.size() ? v[i] : std::string(); }

void DefineBuildVersion(AndroidBridge& b) {
    // The readers ask the bridge for the device on each access rather than storing a value now, so
    // a test that changes the profile later sees its change.
    b.DefineClass(classes::kBuildVersion)
        .StaticField("SDK_INT", I, [](AndroidBridge& br) -> Value { return br.device().apiLevel; })
        .StaticField("RELEASE", T, [](AndroidBridge& br) -> Value { return br.device().osRelease; });
}

void DefineUserData(AndroidBridge& b) {
    // Makes a member body from a pointer to a profile field. The body holds only the pointer and
    // looks the field up when called, so one helper serves every plain text getter below.
    auto text = [](std::string DeviceProfile::*field) {
        return [field](CallContext& c) -> Value { return c.bridge.device().*field; };
    };
    // The two existence checks differ in matching: the application name ignores case, while the
    // package name must be identical. getDatabasesDirectory only joins text and creates no
    // directory.
    b.DefineClass(classes::kUserData)
        .StaticMethod("getDeviceId", T, {}, text(&DeviceProfile::deviceId))
        .StaticMethod("getDeviceModel", T, {}, text(&DeviceProfile::deviceModel))
        .StaticMethod("getMacAddress", T, {}, text(&DeviceProfile::macAddress))
        .StaticMethod("getPackageName", T, {}, text(&DeviceProfile::packageName))
        .StaticMethod("getCountryCode", T, {}, text(&DeviceProfile::countryCode))
        .StaticMethod("getCountryCodeSim", T, {}, text(&DeviceProfile::simCountryCode))
        .StaticMethod("getVersionCode", I, {}, [](CallContext& c) -> Value { return c.bridge.device().versionCode; })
        .StaticMethod("getVersionName", T, {}, text(&DeviceProfile::versionName))
        .StaticMethod(
            "isExistApplicationFromApplicationName", B, {T},
            [](CallContext& c) -> Value { return c.bridge.device().FindByApplicationName(c.Text(0)) != nullptr; })
        .StaticMethod("isExistApplicationFromPackageName", B, {T},
                      [](CallContext& c) -> Value { return c.bridge.device().FindByPackage(c.Text(0)) != nullptr; })
        .StaticMethod("getDatabasesDirectory", T, {T},
                      [](CallContext& c) -> Value { return Application::dataDir() + "/databases/" + c.Text(0); });
}

void DefineUrlScheme(AndroidBridge& b) {
    // open(address, object name, method name): the app for the scheme opens the address and may
    // report its result to the named object.
    b.DefineClass(classes::kUrlScheme).StaticMethod("open", V, Texts(3), [](CallContext& c) -> Value {
        // The method's result is void, so the caller learns nothing from the return; an outcome
        // can reach it only as a message to the named object.
        c.bridge.OpenAddress(c.Text(0), c.Text(1), c.Text(2));
        return {};
    });
}

void DefineDialog(AndroidBridge& b) {
    // show(icon, title, message, {text, object, method, value} x 3, joined parameters)
    std::vector<ValueKind> sig{I};
    auto rest = Texts(15);
    sig.insert(sig.end(), rest.begin(), rest.end());
    b.DefineClass(classes::kDialog).Method("show", V, sig, [](CallContext& c) -> Value {
        NativeDialog d;
        d.source = DialogSource::AlertDialog;
        // NativeDialog keeps the icon as text because openDialog passes it that way; here 17301543
        // becomes "17301543".
        d.icon = std::to_string(c.Int(0));
        d.title = c.Text(1);
        d.message = c.Text(2);
        // Each button takes four consecutive arguments, starting at 3, 7 and 11, in the member
        // order of DialogButtonSpec: text, objectName, method, value.
        d.positive = {c.Text(3), c.Text(4), c.Text(5), c.Text(6)};
        d.neutral = {c.Text(7), c.Text(8), c.Text(9), c.Text(10)};
        d.negative = {c.Text(11), c.Text(12), c.Text(13), c.Text(14)};
        d.parameter = c.Text(15);
        c.bridge.ShowDialog(std::move(d));
        return {};
    });
}

void DefineProgressDialog(AndroidBridge& b) {
    b.DefineClass(classes::kProgressDialog)
        .Method("show", V, {I, T, T},
                [](CallContext& c) -> Value {
                    // The flag belongs to the bridge and not to the object, so close on another
                    // ProgressDialog object clears it too. The icon and texts passed to show are
                    // not read.
                    c.bridge.SetProgressDialog(true);
                    return {};
                })
        .Method("close", V, {}, [](CallContext& c) -> Value {
            c.bridge.SetProgressDialog(false);
            return {};
        });
}

void DefineMenuActivity(AndroidBridge& b) {
    // Show(texts, icons, object names, method names, separator): four lists joined by the separator.
    b.DefineClass(classes::kMenuActivity).StaticMethod("Show", V, Texts(5), [](CallContext& c) -> Value {
        const std::string& sep = c.Text(4);
        auto texts = Split(c.Text(0), sep), icons = Split(c.Text(1), sep), objects = Split(c.Text(2), sep),
             methods = Split(c.Text(3), sep);
        NativeMenu m;
        // The texts decide how many items there are. With texts "A,B" and icons "1", the second
        // item gets an empty icon; surplus icons, objects or methods are ignored.
        for (size_t i = 0; i < texts.size(); ++i)
            m.items.push_back({texts[i], At(icons, i), At(objects, i), At(methods, i)});
        c.bridge.ShowMenu(std::move(m));
        return {};
    });
}

void DefineDialogManager(AndroidBridge& b) {
    // openDialog(title, text, then text, object, method for positive, neutral and negative, icon, parameter)
    b.DefineClass(classes::kDialogManager)
        .StaticMethod("openDialog", V, Texts(13),
                      [](CallContext& c) -> Value {
                          NativeDialog d;
                          d.source = DialogSource::DialogManager;
                          d.title = c.Text(0);
                          d.message = c.Text(1);
                          // Set before the buttons because each of them copies it as its message
                          // value. Unlike the "show" dialog, the three buttons share this one
                          // text.
                          d.parameter = c.Text(12);
                          // Buttons take three arguments each, from 2, 5 and 8, which leaves 11
                          // for the icon and 12 for the parameter.
                          d.positive = {c.Text(2), c.Text(3), c.Text(4), d.parameter};
                          d.neutral = {c.Text(5), c.Text(6), c.Text(7), d.parameter};
                          d.negative = {c.Text(8), c.Text(9), c.Text(10), d.parameter};
                          d.icon = c.Text(11);
                          c.bridge.ShowDialog(std::move(d));
                          return {};
                      })
        .StaticMethod("closeDialog", V, {},
                      [](CallContext& c) -> Value {
                          c.bridge.CloseTopDialog();
                          return {};
                      })
        .StaticMethod("closeAllDialog", V, {}, [](CallContext& c) -> Value {
            c.bridge.CloseAllDialogs();
            return {};
        });
}

void DefineAppExitDialog(AndroidBridge& b) {
    b.DefineClass(classes::kAppExitDialog)
        .StaticMethod("Create", V, {T},
                      [](CallContext& c) -> Value {
                          // Open checks for this id, so Create must have been called with the same
                          // text first.
                          c.bridge.PrepareExitDialog(c.Text(0));
                          return {};
                      })
        // Open(id, positive text, positive object, positive method, parameter, neutral text, negative text, neutral address)
        .StaticMethod("Open", V, Texts(8), [](CallContext& c) -> Value {
            // Checked before anything is built, so a refused Open shows no dialog. The error names
            // the Java exception and the id.
            if (!c.bridge.IsExitDialogPrepared(c.Text(0)))
                throw BridgeError(BridgeErrorKind::Exception,
                                  "java.lang.IllegalStateException: exit dialog \"" + c.Text(0) + "\" was not created");
            NativeDialog d;
            d.source = DialogSource::AppExitDialog;
            d.id = c.Text(0);
            d.parameter = c.Text(4);
            d.positive = {c.Text(1), c.Text(2), c.Text(3), d.parameter};
            // Only the positive button has a receiver. Neutral and negative carry just their text,
            // and the neutral button's address travels separately in neutralUrl.
            d.neutral = {c.Text(5), "", "", ""};
            d.negative = {c.Text(6), "", "", ""};
            d.neutralUrl = c.Text(7);
            c.bridge.ShowDialog(std::move(d));
            return {};
        });
}

void DefineCommandManager(AndroidBridge& b) {
    auto& cls = b.DefineClass(classes::kAndroidCommandManager);
    // Defined without a body, so these calls are found and return normally but do nothing; the
    // simulated process is not stopped.
    for (const char* name : {"OnDestroy", "Exit", "KillProcess", "OnPause"}) cls.StaticMethod(name, V, {});
}

void DefineInstallReferrer(AndroidBridge& b) {
    // getReferrer(object name, method name): answers later with "referrer,click,begin".
    b.DefineClass(classes::kInstallReferrer).StaticMethod("getReferrer", V, Texts(2), [](CallContext& c) -> Value {
        const auto& r = c.bridge.device().installReferrer;
        // The call itself still succeeds; the caller just never gets a message, so it needs its
        // own way to stop waiting.
        if (!r.answers) return {};
        // A rawAnswer that is set wins even when it is empty text. Otherwise the parts are joined,
        // and the default profile gives "utm_source=google-play&utm_medium=organic,0,0".
        std::string answer = r.rawAnswer ? *r.rawAnswer
                                         : r.referrer + "," + std::to_string(r.clickTimestamp) + "," +
                                               std::to_string(r.installBeginTimestamp);
        AndroidBridge::PostMessage(c.Text(0), c.Text(1), answer);
        return {};
    });
}

}  // namespace

// Each step defines a class of its own and reads nothing from the others, so their order does not
// matter. Device values are fetched when members are called, not here.
void InstallSimulatedClasses(AndroidBridge& b) {
    DefineBuildVersion(b);
    DefineUserData(b);
    DefineUrlScheme(b);
    DefineDialog(b);
    DefineProgressDialog(b);
    DefineMenuActivity(b);
    DefineDialogManager(b);
    DefineAppExitDialog(b);
    DefineCommandManager(b);
    DefineInstallReferrer(b);
    // With no members added it has only the default no-argument constructor: an object can be
    // made, but no method or field will be found.
    b.DefineClass(classes::kAnalyticsManager);  // made by its bridge, never called
}

}  // namespace engine::android
