#pragma once
// What the plug-in's simulated dialogs, menu and URL-scheme opener have shown, for tests to read and press.
#include <string>
#include <vector>

namespace engine::android {

enum class DialogButton { Positive, Neutral, Negative };

struct DialogButtonSpec {
    std::string text;        // empty: the button is not shown
    std::string objectName;  // receiver of the button's message
    std::string method;
    std::string value;  // the message's text argument
};

enum class DialogSource {
    AlertDialog,    // com.brightvale.utility.Dialog "show"
    DialogManager,  // com.brightvale.engineplugin.DialogManager "openDialog"
    AppExitDialog,  // com.brightvale.engineplugin.AppExitDialog "Open"
};

struct NativeDialog {
    DialogSource source = DialogSource::DialogManager;
    std::string icon;  // the icon as the caller passed it (decimal text)
    std::string title;
    std::string message;
    DialogButtonSpec positive, neutral, negative;
    std::string parameter;   // joined parameters or the dialog's parameter text
    std::string id;          // exit dialog id
    std::string neutralUrl;  // exit dialog: the address its neutral button opens
};

struct NativeMenuItem {
    std::string text;
    std::string icon;
    std::string objectName;
    std::string method;
};

struct NativeMenu {
    std::vector<NativeMenuItem> items;
};

// One address handed to com.brightvale.utility.UrlScheme "open".
struct SchemeOpen {
    std::string url;
    std::string objectName;
    std::string method;
    bool opened = false;  // false: refused by the address rule or no app for the scheme
};

}  // namespace engine::android
