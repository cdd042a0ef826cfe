/*
 * Looks up whether a share app is installed and opens its URL scheme with the text, passing along
 * the object and method name for the report. Opening does not check for the app, so callers ask
 * IsExistApplication first where they want the "not installed" notice.
 */
#include "services/social/ShareApps.h"

#include "app/MainManager.h"
#include "engine/ui/label.h"
#include "foundation/android/UrlScheme.h"
#include "foundation/android/UserData.h"
#include "foundation/ui/MessageWindow.h"

namespace Brivo::Android {

bool TwitterManager::IsExistApplication() {
    // The application name is looked up only when the package name is not found; either match is
    // enough.
    return UserData::IsExistApplicationFromPackageName("com.twitter.android") ||
           UserData::IsExistApplicationFromApplicationName("twitter");
}

void TwitterManager::Tweet(const std::string& text, engine::GameObject* callbackObject, const std::string& methodName) {
    UrlScheme::Open(TweetUrl, text, callbackObject, methodName);
}

bool LineManager::IsExistApplication() {
    return UserData::IsExistApplicationFromPackageName("jp.naver.line.android") ||
           UserData::IsExistApplicationFromApplicationName("line");
}

void LineManager::SendMessage(const std::string& text, engine::GameObject* callbackObject,
                              const std::string& methodName) {
    UrlScheme::Open(SendMessageUrl, text, callbackObject, methodName);
}

}  // namespace Brivo::Android

namespace social {

void ShowNotInstalled(const engine::Ref<engine::ui::Label>& errorLabel, const engine::Ref<MessageWindow>& errorWindow) {
    // Label and window are each optional; the text is set before the window opens.
    if (engine::ui::Label* label = errorLabel.get())
        label->SetText(MainManager::Japanese(false) ? "インストールしてないよ！" : "Not installed!");
    if (MessageWindow* window = errorWindow.get()) window->Open();
}

}  // namespace social
