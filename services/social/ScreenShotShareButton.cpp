/*
 * Opens the platform's share sheet with what the screenshot button prepared, then sends the server
 * a user action carrying the player's diamonds, coins and stars. The request does not wait for the
 * sheet's outcome.
 */
#include "services/social/ScreenShotShareButton.h"

#include "engine/sdk/sharing.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/Post.h"
#include "foundation/net/URL.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"

void ScreenShotShareButton::OnClick() {
    engine::sdk::Sharing::Current().Share({text, url, textureUrl});
    // Logged whether or not the player completes the share.
    using Brightvale::Runtime::Web::Json::JsonManager;
    using Brightvale::Runtime::Web::Json::Post;
    using Brightvale::Runtime::Web::Json::URL;
    const SaveData* save = SaveData::instance.get();
    // Without a loaded save the action is still logged, with 0 diamonds and 0 coins.
    const int diamonds = save ? save->data.diamondPoint : 0;
    const int coins = save ? save->data.coinNum : 0;
    const int stars = WorldManager::getStageStarsNum(WorldManager::Mode::Normal);
    // The list alternates field name and value, so an entry must be added or removed as a pair;
    // numbers go as decimal text.
    auto operation = JsonManager::Create(
        URL::InsertUserAction(), {Post::DeviceID, Global::deviceId, Post::UserState1, std::to_string(diamonds),
                                  Post::UserState2, std::to_string(coins), Post::UserState3, std::to_string(stars),
                                  Post::ActionCategory, ShareActionCategory, Post::AppVerStr, Post::AppVer});
    if (operation) operation->Start();
}
