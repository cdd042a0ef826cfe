/*
 * Keys that tie the simulated class definitions to the code that asks for a class by name; both
 * sides must use the same text, letter for letter.
 */
#pragma once
// Full names of the simulated Android classes.
namespace engine::android::classes {

// The $ is Java's binary-name form for a nested class: VERSION inside android.os.Build.
inline constexpr const char* kBuildVersion = "android.os.Build$VERSION";
inline constexpr const char* kUserData = "com.brightvale.utility.UserData";
inline constexpr const char* kUrlScheme = "com.brightvale.utility.UrlScheme";
inline constexpr const char* kDialog = "com.brightvale.utility.Dialog";
inline constexpr const char* kProgressDialog = "com.brightvale.utility.ProgressDialog";
inline constexpr const char* kMenuActivity = "com.brightvale.utility.MenuActivity";
// A package rather than a class: the prefix shared by the three names after it.
inline constexpr const char* kEnginePluginPackage = "com.brightvale.engineplugin";
inline constexpr const char* kDialogManager = "com.brightvale.engineplugin.DialogManager";
inline constexpr const char* kAppExitDialog = "com.brightvale.engineplugin.AppExitDialog";
inline constexpr const char* kAndroidCommandManager = "com.brightvale.engineplugin.AndroidCommandManager";
inline constexpr const char* kInstallReferrer = "com.brightvale.installreferrer.InstallReferrer";
inline constexpr const char* kAnalyticsManager = "com.brightvale.analytics.AnalyticsManager";

}  // namespace engine::android::classes
