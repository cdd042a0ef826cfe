/*
 * Runs a visit from the house list to the heart a friend's dog gives. Tapping a list button
 * reaches SetVisitCage, whose reply fills the static room data, turns VisitMode on and loads
 * "Cage"; being static, that state outlives the scene change and is there for OnFirstFrame. In the
 * room, AddFriendStrokeValue collects points, and OnFrame turns a full meter into one stored life,
 * then flies a heart to the get-item picture. Both requests are guarded by an in-flight flag,
 * which each of their success and failure handlers must clear, or that request could not be
 * started again.
 */
#include "online/VisitManager.h"

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "engine/store/store.h"
#include "engine/tween/tween.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/Post.h"
#include "foundation/net/URL.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "online/VisitUserButton.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdmobManager.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {
using Brightvale::Runtime::Web::Json::Callback;
using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::Post;
using Brightvale::Runtime::Web::Json::URL;
using Category = ORMAccess::CategoryType;

// Categories for SendActionLog: this one goes out when a room reply is accepted, the next once a
// life is stored.
constexpr const char* kRoomLoaded = "103";
constexpr const char* kLifeGiven = "104";
// The heart's flight to the get-item picture.
constexpr float kHeartTime = 1.25f;

// Points into the SaveData singleton, so it is fetched anew for each use rather than kept. Null
// while there is no SaveData; callers have to check.
SaveData::Data* Record() {
    SaveData* save = SaveData::instance.get();
    return save ? &save->data : nullptr;
}

const char* Text(const char* japanese, const char* english) {
    return MainManager::Japanese(false) ? japanese : english;
}

// A label not assigned in the scene is skipped, so callers need no check of their own.
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.get()) l->SetText(text);
}

void Show(const engine::Ref<engine::GameObject>& go, bool value) {
    if (engine::GameObject* g = go.get()) g->SetActive(value);
}

void LoadCage() {
    if (SceneManager2* loader = SceneManager2::instance()) loader->Load("Cage");
}
}  // namespace

// Any stored value other than 1, including a missing one, counts as not shown yet.
bool VisitManager::VisitFirstFlag() const { return engine::Settings::GetInt(VisitFirstFlagKey) == 1; }

// Passing false does nothing: the flag can be set here but not taken back.
void VisitManager::SetVisitFirstFlag(bool value) {
    if (value) engine::Settings::SetInt(VisitFirstFlagKey, 1);
}

// ---- The house list.

void VisitManager::OpenVisitWindow() {
    // Ignores the tap while the window is already showing or a list request is under way, so two
    // replies cannot build the buttons twice over.
    MessageWindow* window = visitWindow.get();
    if ((window && window->GetWindowActiveInHierarchy()) || visitUserLoad) return;
    LoadVisitList();
}

void VisitManager::LoadVisitList() {
    auto op = JsonManager::Create(URL::LoadOuchiUserList(), Callback(this, &VisitManager::LoadVisitListSuccess),
                                  Callback(this, &VisitManager::LoadVisitListFailure), Callback(),
                                  {Post::DeviceID, Global::deviceId});
    // With no operation there will be no callback, so the failure path is run by hand. This is why
    // the handlers must accept a null operation.
    if (!op) {
        LoadVisitListFailure(nullptr);
        return;
    }
    // Raised before Start, so that a handler running during Start can clear it without the flag
    // being set again afterwards.
    visitUserLoad = true;
    op->Start();
}

void VisitManager::LoadVisitListSuccess(Operation* operation) {
    const VisitUser* reply = operation ? operation->GetJson<VisitUser>() : nullptr;
    // An empty list is treated like a broken reply: the player gets the error window instead of a
    // house window with nothing in it.
    if (!reply || !reply->userList || reply->userList->empty()) {
        LoadVisitListFailure(operation);
        return;
    }
    visitUser = *reply;
    // Buttons from an earlier opening are destroyed before the list is cleared; clearing alone
    // would leave their objects in the scene under the new ones.
    for (auto& entry : visitUserButtonList)
        if (VisitUserButton* button = entry.get()) engine::Destroy(button->gameObject());
    visitUserButtonList.clear();

    SetText(visitWindowTitleLabel, Text("お家選択", "House Select"));
    SetText(visitWindowNotesLabel,
            Text("1日3人までハートがもらえるよ！", "You can receive life from upto 3 people each day!"));
    if (MessageWindow* window = visitWindow.get()) {
        window->SetText(Text("どのお家に遊びに行きますか？", "Please select house."));
        window->Open();
    }
    visitUserLoad = false;

    // Without the template button the window still opens, only without houses. The in-flight flag
    // is already cleared by then, so the early return does not block later requests.
    VisitUserButton* base = visitUserButton.get();
    if (!base) return;
    engine::GameObject* templateObject = base->gameObject();
    // The template is switched on while it is copied so that the copies start active, and hidden
    // again after the loop.
    templateObject->SetActive(true);
    const engine::Transform& at = templateObject->transform();
    const float y0 = at.localPosition.y;
    engine::GameObject* parent = at.parent() ? at.parent()->gameObject() : nullptr;
    const std::vector<std::optional<VisitUser::UserInfo>>& list = *visitUser->userList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A null entry is skipped but its index is still used up, so its place in the grid stays
        // empty.
        if (!list[i]) continue;
        const VisitUser::UserInfo& info = *list[i];
        engine::GameObject* copy = engine::Instantiate(templateObject, parent);
        copy->name = "VisitUserButton " + std::to_string(i);
        engine::Transform& t = copy->transform();
        t.localScale = at.localScale;
        t.SetLocalRotation(at.localRotation());
        // Row is the number of houses side by side, not the number of lines. Index 3 gives column
        // 1 and row 1, the right-hand place of the second line.
        const int column = static_cast<int>(i) % Row;
        const int row = static_cast<int>(i) / Row;
        // Subtracting half of DistanceX centres the two columns: column 0 lands at x = -90 and
        // column 1 at x = 90. Each further line lies 180 below the template's own height.
        pos = engine::Vector3(static_cast<float>(column) * DistanceX - DistanceX * 0.5f,
                              y0 - static_cast<float>(row) * DistanceY, at.localPosition.z);
        t.localPosition = pos;
        auto* button = copy->GetComponent<VisitUserButton>();
        if (!button) continue;
        SetText(button->userName, info.userName);
        button->userId = info.userId;
        // An id outside the range, such as 0 or 32 for the breed, leaves the value copied from the
        // template. The same goes for the bed on the next line.
        if (info.catId >= 1 && info.catId <= CatIdMax) button->catId = info.catId;
        if (info.bedId >= 1 && info.bedId <= BedIdMax) button->bedId = info.bedId;
        visitUserButtonList.push_back(button);
    }
    templateObject->SetActive(false);
    Debug::Log("訪問List取得成功");
}

// Also called by the success handler for an unusable reply. Clearing the flag lets the player open
// the list again after the error.
void VisitManager::LoadVisitListFailure(Operation* operation) {
    (void)operation;
    visitUserLoad = false;
    OpenError();
    Debug::Log("訪問List取得失敗");
}

void VisitManager::OpenError() {
    if (MessageWindow* window = visitErrorWindow.get()) {
        window->SetText(Text("通信エラーです。", "Network Error."));
        window->Open();
    }
}

// ---- The friend's room.

void VisitManager::SetVisitCage(const std::string& userId) {
    // Text form for messages, which carry the id as a string. The parsed int selects the other
    // overload, so this does not call itself.
    if (std::optional<int> id = DiamondShop::ReadWholeNumber(userId)) {
        SetVisitCage(*id);
        return;
    }
    Debug::LogWarning("VisitManager.SetVisitCage: not a user id: " + userId);
}

void VisitManager::SetVisitCage(int userId) {
    // A second tap while a room is loading is dropped.
    if (visitLoad) return;
    LoadUserOuchiInfo(userId);
}

void VisitManager::LoadUserOuchiInfo(int userId) {
    // Kept beyond the request, because SendActionLog later reports whose room was visited.
    UserId = userId;
    auto op = JsonManager::Create(URL::LoadUserOuchiInfo(), Callback(this, &VisitManager::LoadUserOuchiInfoSuccess),
                                  Callback(this, &VisitManager::LoadUserOuchiInfoFailure), Callback(),
                                  {Post::DeviceID, Global::deviceId, Post::OuchiUserId, std::to_string(userId)});
    if (!op) {
        LoadUserOuchiInfoFailure(nullptr);
        return;
    }
    visitLoad = true;
    op->Start();
}

void VisitManager::LoadUserOuchiInfoSuccess(Operation* operation) {
    visitLoad = false;
    const UserOuchiInfo* reply = operation ? operation->GetJson<UserOuchiInfo>() : nullptr;
    if (!reply) {
        LoadUserOuchiInfoFailure(operation);
        return;
    }
    // Everything the room needs is set before LoadCage, since OnFirstFrame in the new scene reads
    // VisitMode. Points and FriendHeartGet start afresh, so each visit can earn its own heart
    // until the day's limit is reached.
    userOuchiInfo = *reply;
    VisitMode = true;
    FriendStrokeValue = 0;
    FriendHeartGet = false;
    SendActionLog(kRoomLoaded);
    LoadCage();
    Debug::Log("訪問Load成功");
}

void VisitManager::LoadUserOuchiInfoFailure(Operation* operation) {
    (void)operation;
    visitLoad = false;
    // Drops the room of an earlier visit too, so GetItemInfo returns nothing after a failed
    // request.
    userOuchiInfo.reset();
    OpenError();
    Debug::Log("訪問Load失敗");
}

void VisitManager::SetVisitReturnCage() {
    // Must change before the scene loads, because OnFirstFrame shows or hides the friend header by
    // it.
    VisitMode = false;
    LoadCage();
}

void VisitManager::PlaySpecialAd(const std::string& indexString) {
    // The index arrives as message text. Anything that is not a whole number is logged and dropped
    // before JudgeShow is asked.
    const std::optional<int> index = DiamondShop::ReadWholeNumber(indexString);
    if (!index) {
        Debug::LogWarning("VisitManager.PlaySpecialAd: not an index: " + indexString);
        return;
    }
    if (!AdmobManager::JudgeShow(Brivo::Android::Ad::AdManager::SceneChangeInterStatialPercent)) return;
    if (MainManager* main = MainManager::instance.get()) main->PlaySpecialAd(*index);
}

// Translates this game's item categories to the differently named fields of the room reply, for
// instance Pool to trimmer and Hurdle to mat. A piece missing from the reply keeps the default id
// -1 and so fails the range check at the end.
std::optional<VisitManager::Item> VisitManager::GetItemInfo(int categoryType) {
    if (!userOuchiInfo) return std::nullopt;
    const UserOuchiInfo& room = *userOuchiInfo;
    const Item* item = nullptr;
    switch (static_cast<Category>(categoryType)) {
        case Category::Bed: item = &room.house; break;
        case Category::Bowl: item = &room.bowl; break;
        case Category::Pool: item = &room.trimmer; break;
        case Category::Ground: item = &room.floor; break;
        case Category::Toy: item = &room.dangle; break;
        case Category::Food: item = &room.food; break;
        case Category::BackGround: item = &room.wall; break;
        case Category::Fence: item = &room.window; break;
        case Category::Hurdle: item = &room.mat; break;
        default: return std::nullopt;
    }
    // A grade the room has no picture for comes from another game version or a broken upload.
    if (item->id < ItemIdMin || item->id > ItemIdMax) return std::nullopt;
    return *item;
}

// ---- The friend meter.

void VisitManager::AddFriendStrokeValue(int strokeType) {
    const SaveData::Data* data = Record();
    // Points are dropped once the day's limit is reached or this visit's heart is given, so the
    // meter cannot begin a second round.
    if (!data || data->friendStrokeGetNum >= SaveData::FriendStrokeGetNumMax || FriendHeartGet) return;
    // Ten pats, five feedings or a mix such as six pats and two feedings reach the 1000 points of
    // a full meter. Another stroke type adds nothing.
    if (strokeType == static_cast<int>(StrokeType::Stroke))
        FriendStrokeValue += 100;
    else if (strokeType == static_cast<int>(StrokeType::Eat))
        FriendStrokeValue += 200;
}

void VisitManager::OnFirstFrame() {
    SetText(friendName, FriendName);
    Show(friendHeader, VisitMode);
    const SaveData::Data* data = Record();
    const int taken = data ? data->friendStrokeGetNum : 0;
    Show(fliendMeterAndHeartObject, taken < SaveData::FriendStrokeGetNumMax);
    // Needs a save record: a new player at level 20 sees the lock, at level 21 no longer.
    Show(levelLockSprite, data && data->newUser == 1 && data->level <= LevelLockMax);
    // The explanation appears on one visit only, and just while no heart has been taken. The flag
    // is stored before the window opens.
    if (!VisitFirstFlag() && VisitMode && taken <= 0) {
        SetVisitFirstFlag(true);
        SetText(visitDesWindowTitleLabel, Text("お友達のわんこをなでると\nハートがもらえるよ！",
                                               "You receive a life when you pat a friend's dog!"));
        if (MessageWindow* window = visitDesWindow.get()) window->Open();
    }
}

void VisitManager::OnFrame() { UpdateFriendHeart(); }

void VisitManager::UpdateFriendHeart() {
    SaveData* save = SaveData::instance.get();
    if (!save || save->data.friendStrokeGetNum >= SaveData::FriendStrokeGetNumMax) return;
    engine::ui::Sprite* meter = friendStrokeMeterSprite.get();
    // Once the heart is given the picture is left as it is, so the meter stays full although the
    // points go back to 0.
    if (!FriendHeartGet && meter) meter->SetFillAmount(FriendStrokeValue / FriendStrokeValueMax);
    // Without a meter sprite the fill comes from the points themselves, so the heart can still be
    // earned.
    const float fill = meter ? meter->fillAmount() : FriendStrokeValue / FriendStrokeValueMax;
    if (fill < 1.0f || FriendHeartGet) return;

    // Once per visit, whether or not the life is stored: a failed save is not retried every frame.
    FriendHeartGet = true;
    FriendStrokeValue = 0;
    SaveScope scope(save);
    save->data.chancePoint += 1;
    save->data.friendStrokeGetNum += 1;
    // The server hears of the life only once it is stored.
    SaveScope::AfterCommit([] { SendActionLog(kLifeGiven); });
    // Commit is tried only if Save succeeded. On failure the heart's flight and the get-item
    // window are skipped.
    if (!save->Save() || !scope.Commit()) {
        Debug::LogWarning("VisitManager: the friend's life could not be stored");
        return;
    }

    engine::ui::Sprite* target = getItemSprite.get();
    engine::ui::Sprite* heart = friendHeartSprite.get();
    // Hidden while the heart flies towards its place; OpenFinish shows it again.
    if (target) target->gameObject()->SetActive(false);
    Show(friendHeartParticle, true);
    // With either sprite missing there is no flight to report its end, so TweenEnd is called
    // directly and the window still opens.
    if (!target || !heart) {
        TweenEnd();
        return;
    }
    const engine::Vector3 to = target->transform().position();
    // The end of the flight is reported by name, so "TweenEnd" must stay the same as the entry in
    // RegisterMessages.
    engine::tween::MoveTo(heart->gameObject(), {.x = to.x,
                                                .y = to.y,
                                                .z = to.z,
                                                .time = kHeartTime,
                                                .ease = engine::tween::Ease::InOutCubic,
                                                .onComplete = "TweenEnd",
                                                .onCompleteTarget = gameObject()});
    // Grows or shrinks the heart to the picture's width on arrival: a target 90 wide and a heart
    // 60 wide give 1.5. A heart without width keeps factor 1, which avoids a division by zero.
    const float factor = heart->width() > 0 ? static_cast<float>(target->width()) / heart->width() : 1.0f;
    if (engine::GameObject* scale = friendHeartScale.get())
        engine::tween::ScaleTo(
            scale,
            {.x = factor, .y = factor, .z = factor, .time = kHeartTime, .ease = engine::tween::Ease::InOutCubic});
}

void VisitManager::TweenEnd() {
    if (MessageWindow* window = getItemWindow.get()) window->Open();
    SetText(getItemName, Text("アイテムゲット！", "Get Item!"));
}

void VisitManager::OpenFinish() {
    engine::ui::Sprite* target = getItemSprite.get();
    if (target) target->gameObject()->SetActive(true);
    if (engine::GameObject* particle = friendHeartParticle.get(); particle && target)
        particle->transform().SetParent(&target->transform(), false);
    if (engine::ui::Sprite* heart = friendHeartSprite.get()) heart->gameObject()->SetActive(false);
    const MessageWindow* window = getItemWindow.get();
    // Used as both delay and duration: with an autoCloseTime of 2 the meter waits two seconds,
    // then shrinks to nothing over the next two. Without a window both are 0.
    const float wait = window ? window->autoCloseTime : 0.0f;
    if (engine::GameObject* meter = friendHeartMeterObject.get())
        engine::tween::ScaleTo(
            meter, {.x = 0, .y = 0, .z = 0, .time = wait, .delay = wait, .ease = engine::tween::Ease::InBack});
}

// Sent without callbacks, so a lost log has no effect on play. The counters are read at the time
// of the call; after a stored life they already include it.
void VisitManager::SendActionLog(const char* category) {
    const SaveData::Data* data = Record();
    auto op = JsonManager::Create(URL::InsertUserAction(),
                                  {Post::DeviceID, Global::deviceId, Post::ActionState01, std::to_string(UserId),
                                   Post::ActionState02, std::to_string(data ? data->chancePoint : 0),
                                   Post::ActionState03, std::to_string(data ? data->friendStrokeGetNum : 0),
                                   Post::ActionCategory, category, Post::AppVerStr, Post::AppVer});
    if (op) op->Start();
}

void VisitManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("OpenVisitWindow", &VisitManager::OpenVisitWindow);
    // SetVisitCage is overloaded, so the cast is needed to pick the string version.
    t.Add("SetVisitCage", static_cast<void (VisitManager::*)(const std::string&)>(&VisitManager::SetVisitCage));
    t.Add("SetVisitReturnCage", &VisitManager::SetVisitReturnCage);
    t.Add("PlaySpecialAd", &VisitManager::PlaySpecialAd);
    t.Add("TweenEnd", &VisitManager::TweenEnd);
    t.Add("OpenFinish", &VisitManager::OpenFinish);
}
