// The server notices: asking for one display type, choosing the notice that applies, showing it in
// the notice window and handling the player's answer. The start-up asks for the version notice,
// which leads on to the news and then to the rating request.
#include <cctype>
#include <string>
#include <string_view>

#include "app/MainManager.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/sdk/url_opener.h"
#include "engine/store/store.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/core/String.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMessage.h"
#include "storage/SaveData.h"

namespace {

using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::URL;
using Type = MainManager::IncentiveParamsType;

// Notices carry their display type as a plain int, and a scoped enum does not compare with one
// without this cast.
constexpr int kType(Type t) { return static_cast<int>(t); }

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A notice's address comes from the server: only a web page is opened.
bool IsWebAddress(std::string_view url) {
    using Brightvale::Basic::String;
    // Taking substr from position 0 is valid for an address shorter than the prefix, even an empty
    // one; it just yields fewer characters to compare.
    return String::CompareLikeSize(url.substr(0, 8), "https://") ||
           String::CompareLikeSize(url.substr(0, 7), "http://");
}

// A notice id names a reward digit of the record (and sizes its text).
bool IdInRange(int id) { return id >= 0 && id <= SaveData::IncentiveParamMax; }

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void SetText(engine::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// The button goes to x = 0 on its row.
void Centre(engine::GameObject* go) {
    if (!go) return;
    engine::Vector3 p = go->transform().localPosition;
    p.x = 0;
    go->transform().localPosition = p;
}

}  // namespace

// Getter and setter share one name and one settings key; without a stored value the count is 0,
// which holds no news back.
int MainManager::NewsLaterDay() { return engine::Settings::GetInt(NewsLaterDayKey, 0); }
void MainManager::NewsLaterDay(int value) { engine::Settings::SetInt(NewsLaterDayKey, value); }

// Keeps the layout as designed. ShowInformationDialog puts the buttons back to these positions and
// ApplyIncentiveFlag restores this height, so this has to run before the first notice changes
// either.
void MainManager::InitInformationDailog() {
    if (engine::GameObject* ok = informationDialogPositiveObject.get()) positivePos = ok->transform().localPosition;
    if (engine::GameObject* ng = informationDialogNegativeObject.get()) negativePos = ng->transform().localPosition;
    if (engine::ui::Sprite* background = informationBackground.get())
        informationBackgroundHeight = background->height();
}

void MainManager::OpenInformationDialog(int dispType) {
    // The type is used as an array index below, so both ends of the range are refused first.
    if (dispType < 0 || dispType >= kType(Type::Max)) return;
    bool& asked = incentiveMessageEndFlags[static_cast<std::size_t>(dispType)];
    if (asked) return;
    // Set through the reference before the request goes out, so a type is asked for once even if
    // the request fails or cannot be created.
    asked = true;
    // Remembered because a reply without notices does not say which type was asked;
    // ApplyIncentiveFlag needs it to pick the next step.
    incentiveDispType = dispType;
    auto operation = JsonManager::Create(
        URL::LoadIncentiveFlgResource(), RequestCallback(this, &MainManager::LoadIncentiveFlagSuccess),
        RequestCallback(this, &MainManager::LoadIncentiveFlagFailure), RequestCallback(),
        {"device_id", Global::deviceId, "country_code", Lower(Global::country), "disp_type", std::to_string(dispType)});
    if (operation) operation->Start();
}

// Advances the start-up chain by one step: the version check leads to the news, the news to the
// rating request. False means the chain took over and the caller should stop; true means the
// notice belongs to neither step and the search may go on.
bool MainManager::CheckLatestVersion(bool verCheck, bool newsCheck) {
    if (verCheck) {
        OpenInformationDialog(kType(Type::TitleNews));
        return false;
    }
    if (newsCheck) {
        OpenInformationDialog(kType(Type::TitleRate));
        return false;
    }
    return true;
}

void MainManager::LoadIncentiveFlagSuccess(Request* request) {
    // A missing request is passed on as a null reply and handled like an answer without notices.
    ApplyIncentiveFlag(request ? request->GetJson<IncentiveFlag>() : nullptr);
}

void MainManager::ApplyIncentiveFlag(const IncentiveFlag* reply) {
    // The reply is copied into the member because the player's answer comes later, when the
    // request's own data may be gone.
    if (reply)
        incentiveFlag = *reply;
    else
        incentiveFlag.reset();
    bool anyNotice = false;
    if (reply)
        for (const auto& entry : reply->incentive_list) anyNotice = anyNotice || entry.has_value();
    if (!anyNotice) {
        // With nothing to show the chain still has to move on: an empty version reply asks for the
        // news, an empty news reply for the rating request.
        CheckLatestVersion(incentiveDispType == kType(Type::TitleVerCheck),
                           incentiveDispType == kType(Type::TitleNews));
        return;
    }

    // No notice is chosen yet, so CurrentIncentive returns null until ShowInformationDialog sets
    // an index.
    attributeIndex = -1;
    SaveData* save = SaveData::instance.get();
    const auto& list = incentiveFlag->incentive_list;
    // The first notice that passes the tests is shown and ends the search, so the order of the
    // list decides between several that apply.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        const IncentiveFlag::Attribute& notice = *list[i];
        const int d = notice.dispType;
        const bool version = d == kType(Type::TitleVerCheck);
        const bool news = d == kType(Type::TitleNews);
        if (notice.activeFlg != 1) continue;
        if (!IdInRange(notice.id)) {
            Debug::LogWarning("Notice skipped: its id is out of range");
            continue;
        }

        if (engine::GameObject* check = informationCheckObject.get()) {
            // The "hide for some days" box belongs to the news alone. The window is shared, so the
            // other kinds must switch the box off and take the background back to its stored
            // height.
            check->SetActive(news);
            engine::ui::Sprite* background = informationBackground.get();
            if (news) {
                if (engine::ui::Sprite* tick = informationCheckSprite.get()) tick->SetAlpha(0);
                const std::string days = std::to_string(NewsLaterDayDefault);
                SetText(informationCheckLabel.get(),
                        Japanese(false) ? days + "日間非表示" : "Hide for " + days + " days.");
                if (background) background->SetHeight(InformationNewsBackgroundHeight);
                // A day count of 1 or more means the player asked to hide the news, so the chain
                // goes straight to the rating request.
                if (NewsLaterDay() >= 1) {
                    CheckLatestVersion(false, true);
                    return;
                }
            } else if (background) {
                background->SetHeight(informationBackgroundHeight);
            }
        }

        // Not due at this log-in, or a one-time notice already answered for good.
        const int loginTotal = save ? save->data.loginTotal : 0;
        // With an interval of 3, log-in 7 leaves a remainder of 1 and is not due, while log-in 9
        // is. An interval of 0 or less sets no limit, and testing it first also avoids a division
        // by zero.
        const bool notThisLogin = notice.intervalVolume >= 1 && loginTotal % notice.intervalVolume != 0;
        const bool oneTime = notice.isOneTimeOnly == -1;
        const bool answered =
            oneTime && save && (save->GetDialogOkIdList(notice.id) || save->GetDialogNoIdList(notice.id));
        // For a version or news notice the call starts the next step and returns false, which ends
        // this search. For other kinds it returns true and the next notice is tried.
        if (notThisLogin || answered) {
            if (!CheckLatestVersion(version, news)) return;
            continue;
        }
        // The reward was taken, even if the accepted list was lost.
        if (!version && !news && oneTime && save && save->IsIncentiveParam(notice.id - 1)) continue;

        if (version || news) {
            // For these two kinds intervalType is a version number: the notice shows when it is
            // above AppVersion, and an equal number moves the chain on instead.
            if (notice.intervalType > AppVersion) {
                ShowInformationDialog(notice, static_cast<int>(i));
            } else {
                CheckLatestVersion(version, news);
            }
            return;
        }
        const int starred = save ? static_cast<int>(save->data.stageStars.size()) : 0;
        // For the remaining kinds intervalType is compared with the number of stageStars entries:
        // at 10, ten entries are not enough and eleven are. A notice that falls short leaves the
        // search running.
        if (notice.intervalType < starred) {
            ShowInformationDialog(notice, static_cast<int>(i));
            return;
        }
    }
}

void MainManager::ShowInformationDialog(const IncentiveFlag::Attribute& notice, int index) {
    const bool version = notice.dispType == kType(Type::TitleVerCheck);
    // Both handlers are set each time, since the previous notice may have been of the other kind;
    // just one of the two is left switched on.
    if (TouchMessage* verCheck = positiveMessageVerCheck.get()) verCheck->onClickFlag = version;
    if (TouchMessage* ordinary = positiveMessage.get()) ordinary->onClickFlag = !version;
    attributeIndex = index;
    SetText(informationDialogTitle.get(), notice.title);
    if (MessageWindow* window = informationDialog.get()) window->SetText(notice.message);

    engine::GameObject* ok = informationDialogPositiveObject.get();
    engine::GameObject* ng = informationDialogNegativeObject.get();
    // Centre may have moved either button for the previous notice, so both go back before this one
    // is laid out.
    if (ok) ok->transform().localPosition = positivePos;
    if (ng) ng->transform().localPosition = negativePos;
    // A button needs a text, and textCode can still suppress it: 2 drops the positive one, 1 the
    // negative one. With both texts and textCode 1, the positive button stands alone and is
    // centred.
    const bool showOk = !notice.textOk.empty() && notice.textCode != 2;
    const bool showNg = !notice.textNg.empty() && notice.textCode != 1;
    SetActive(ok, showOk);
    if (showOk)
        SetText(informationDialogPositiveLabel.get(), notice.textOk);
    else
        Centre(ng);
    SetActive(ng, showNg);
    if (showNg)
        SetText(informationDialogNegativeLabel.get(), notice.textNg);
    else
        Centre(ok);

    // A window without buttons could not be answered through them, so it is not opened.
    if (!showOk && !showNg) return;
    if (MessageWindow* window = informationDialog.get()) window->SetOpenFlag(true);
}

void MainManager::ShowRecordUnreadable() {
    IncentiveFlag::Attribute notice;
    // A display type of -1 is neither version nor news, so the ordinary positive handler is
    // switched on.
    notice.dispType = -1;
    notice.title = Japanese(false) ? "セーブデータ" : "Saved game";
    notice.message = SaveData::RecordUnreadableText;
    notice.textOk = "OK";
    // No notice behind it: the answer only closes the window.
    ShowInformationDialog(notice, -1);
}

// The chain ends here: no further notice type is asked for, and the flag set in
// OpenInformationDialog stays set.
void MainManager::LoadIncentiveFlagFailure(Request* request) {
    Debug::Log("LoadIncentiveFlagFailure");
    if (request) request->DebugLog();
}

// The pointer leads into incentiveFlag and holds until the next reply replaces it. Null covers no
// reply, an index of -1, an index past the list and an empty entry.
const MainManager::IncentiveFlag::Attribute* MainManager::CurrentIncentive() const {
    if (!incentiveFlag || attributeIndex < 0) return nullptr;
    const auto& list = incentiveFlag->incentive_list;
    if (static_cast<std::size_t>(attributeIndex) >= list.size() || !list[static_cast<std::size_t>(attributeIndex)])
        return nullptr;
    return &*list[static_cast<std::size_t>(attributeIndex)];
}

void MainManager::InformationDialogPositive() {
    const IncentiveFlag::Attribute* notice = CurrentIncentive();
    if (!notice || !IdInRange(notice->id)) return;
    SaveData* save = SaveData::instance.get();
    if (save) {
        if (notice->isOneTimeOnly == -1) save->SaveDialogOkIdList(notice->id, true);
        // Ids map to reward digits one lower, so id 5 marks digit 4. ApplyIncentiveFlag reads the
        // same digit to pass over a one-time reward already taken.
        save->SetIncentiveParam(notice->id - 1);
        SaveData::Data& d = save->data;
        // A reward below 0 is no reward: a notice never takes from the player.
        const int volume = notice->incentiveVolume;
        if (volume < 0) Debug::LogWarning("Notice reward refused: below 0");
        // A negative volume is switched to 0, which has no case: type 2 with -5 leaves hammerPoint
        // alone, while the notice still counts as accepted.
        switch (volume < 0 ? 0 : notice->incentiveType) {
            case 1: SaveData::Credit(d.continuePoint, volume); break;
            case 2: SaveData::Credit(d.hammerPoint, volume); break;
            case 3: SaveData::Credit(d.chancePoint, volume); break;
            case 21: SaveData::Credit(d.diamondPoint, volume); break;
            default: break;
        }
        // The reward and its taken digit are stored at once, then the accepted mark: a run ended
        // before the next save would otherwise keep the mark and lose the reward.
        // Save logs its own failure; the reward then stays in memory and goes with the next save.
        (void)save->Save();
        if (!engine::Settings::Save()) Debug::LogWarning("Notice: the accepted mark could not be stored");
    }
    if (!notice->url.empty()) {
        if (IsWebAddress(notice->url))
            engine::sdk::UrlOpener::Current().Open(notice->url);
        else
            Debug::LogWarning("Notice address refused: not a web page");
    }
    SetNewsLater(notice->dispType);
}

std::string MainManager::StorePageUrl() { return "market://details?id=" + engine::Application::identifier(); }

void MainManager::InformationDialogVersionUp() {
    const IncentiveFlag::Attribute* notice = CurrentIncentive();
    if (!notice) return;
    // Decides which page opens: a web address is opened by the shared handler below, and with an
    // empty or refused one the store page is opened instead, so the player does not get both.
    const bool ownPage = IsWebAddress(notice->url);
    InformationDialogPositive();
    if (!ownPage) engine::sdk::UrlOpener::Current().Open(StorePageUrl());
}

void MainManager::InformationDialogNegative() {
    const IncentiveFlag::Attribute* notice = CurrentIncentive();
    if (!notice) return;
    // Refusing records just the id of a one-time notice; no reward digit is set, and
    // ApplyIncentiveFlag will pass the notice over from now on.
    if (SaveData* save = SaveData::instance.get(); save && notice->isOneTimeOnly == -1)
        save->SaveDialogNoIdList(notice->id);
    SetNewsLater(notice->dispType);
}

void MainManager::CheckNewsLater() {
    newsLater = !newsLater;
    if (engine::ui::Sprite* tick = informationCheckSprite.get()) tick->SetAlpha(newsLater ? 1.0f : 0.0f);
}

void MainManager::SetNewsLater(int dispType) {
    // Both answers end here, so the tick counts whichever button is pressed. The stored count is
    // one more than the number of days on the label.
    if (dispType == kType(Type::TitleNews) && newsLater) NewsLaterDay(NewsLaterDayDefault + 1);
}

void MainManager::UpdateInformationDialog() {
    // A timer at 0 or below is idle. From 0.01 a step of 0.02 takes it to -0.01, the window opens
    // in that frame, and the next call returns here.
    if (dialogOpenTimer <= 0) return;
    dialogOpenTimer -= engine::Time::deltaTime();
    if (dialogOpenTimer <= 0)
        if (MessageWindow* window = informationDialog.get()) window->SetOpenFlag(true);
}
