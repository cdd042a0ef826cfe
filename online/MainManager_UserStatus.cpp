// The user-status backup of the main manager: the upload of the whole local status (whose reply
// issues a fresh install's identifiers), and the download that merges the server's copy into the
// save the first time the game runs, or replaces the save when the server asks for it.
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/ActiveScene.h"
#include "app/MainManager.h"
#include "engine/store/store.h"
#include "foundation/android/Utility.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/Service.h"
#include "foundation/ui/SceneManager2.h"
#include "online/AccountRemovalController.h"
#include "online/EventRankingManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/InstallReferrer.h"
#include "stage/WorldManager.h"
#include "storage/ORMAccessMst.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {

using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;

// Breed numbers accepted by LoadCatAsServer, both ends included: 1 and 31 pass, 0 and 32 are
// skipped.
constexpr int kBreedMin = 1;
constexpr int kBreedMax = 31;
// Furniture items are numbered from 1 up to this count within each category. An array from the
// server with six entries has its fifth and sixth ignored.
constexpr int kFurnitureItems = 4;

// Empty fields are kept so that positions stay meaningful: "5__7" split at '_' gives "5", "" and
// "7", and an empty text gives one empty part. The parts are views into the caller's text, which
// must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// A whole decimal number, the entire text; none otherwise.
std::optional<long long> ParseWhole(std::string_view text) {
    // from_chars takes a leading minus but no plus sign and no spaces, and it reports overflow
    // through ec. The check on end refuses a text such as "12a", which would otherwise read as 12.
    long long value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
    return value;
}

// Parses in the wider type first, so that a number beyond int is refused instead of being cut by
// the cast: 2147483648 gives none.
std::optional<int> ParseInt(std::string_view text) {
    const auto value = ParseWhole(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

// Counters that local play only raises: a plain merge keeps the larger of the two values, so a
// download after play on this device takes nothing back.
bool KeepsLarger(int index) {
    return (index >= 0 && index <= 9) || (index >= 12 && index <= 32) || index == 35 || index == 39 || index == 41 ||
           (index >= 51 && index <= 55) || index == 58;
}

// The positions that may hold a negative number: the starter pack's state and its timer.
bool MayBeNegative(int index) { return index == 34 || index == 59; }

// A reply to a request sent before an account wipe of this run speaks for the removed account: it
// is dropped, so its identifiers and copy never reach the fresh record.
MainManager::RequestCallback SinceWipe(MainManager::RequestCallback callback) {
    // An empty callback stays empty. Wrapped, it would look like a real handler and then fail when
    // the wrapper called it.
    if (!callback) return callback;
    // The count is copied when the request is built, not when the reply arrives. A request sent at
    // count 0 and answered at count 1 compares 0 with 1 and is dropped.
    const int sentAt = AccountRemovalController::wipeCount;
    return MainManager::RequestCallback([sentAt, callback](MainManager::Request* request) {
        if (sentAt != AccountRemovalController::wipeCount) {
            Debug::LogWarning("User status: a reply for the removed account is dropped");
            return;
        }
        callback(request);
    });
}

}  // namespace

// ---- The download's key ----

bool MainManager::LoadUserStatusFirst() { return engine::Settings::GetInt(loadUserStatusOrvel12Key, 0) == 0; }

// The stored value is inverted: 1 means the download is done, 0 or a missing key means it is still
// pending. A fresh install therefore starts as pending without anything having been written.
void MainManager::LoadUserStatusFirst(bool value) {
    engine::Settings::SetInt(loadUserStatusOrvel12Key, value ? 0 : 1);
    if (!engine::Settings::Save()) Debug::LogWarning("User status: the download's state could not be stored");
}

// Only one direction runs per call. While the download is pending the upload would refuse to run
// anyway, and the upload that follows a download is started by the download's own handlers.
void MainManager::InitUserStatus() {
    if (LoadUserStatusFirst())
        LoadUserStatus();
    else
        SaveUserStatus();
}

// ---- Upload ----

void MainManager::SaveUserStatus() {
    SaveUserStatus(RequestCallback(this, &MainManager::SaveUserStatusFinish),
                   RequestCallback(this, &MainManager::SaveUserStatusFailure));
}

// Returns whether a request was made, not whether the server accepted it; the outcome arrives
// later through the callbacks. False also covers a pending download and a missing save.
bool MainManager::SaveUserStatus(RequestCallback success, RequestCallback failure) {
    const int stars = WorldManager::getStageStarsNumAll();
    const int eventStars = WorldManager::getStageStarsNum(WorldManager::Mode::Event1);
    // No upload while the download is pending: it would replace the server's copy with a local
    // status that has not yet taken that copy in.
    if (LoadUserStatusFirst()) return false;
    SaveData* saveData = SaveData::instance.get();
    if (!saveData) return false;

    // -1 is sent for both ids when updateUserOuchiInfo is off or the item database is absent.
    int catId = -1;
    int bedId = -1;
    if (updateUserOuchiInfo) {
        if (ORMAccess* orm = saveData->oRMAccess.get()) {
            catId = orm->GetDataItemRandomOneId(Category::Cat, UseFlag::Cage1);
            bedId = orm->GetDataItemOneId(Category::Bed, UseFlag::Cage1);
        }
    }
    const SaveData::Data& d = saveData->data;
    // Both handlers are wrapped here, so the wipe count they compare with is the one at sending
    // time. A debug user sends 0 as the star total, while the star strings and the event stars go
    // out unchanged.
    const auto sent = Service::UpdateUserStatus(
        SinceWipe(std::move(success)), SinceWipe(std::move(failure)), RequestCallback(), "1", Global::deviceId,
        Global::country, d.userName.value_or(""), static_cast<int>(d.stageStars.size()), d.playTime, eventStars,
        WorldManager::DebugUser ? 0 : stars, d.level, d.tapJoyPoints, EventRankingManager::EventId, d.diamondPoint,
        d.coinNum, saveData->JoinNormalStageStars(), saveData->JoinEventStageStars(),
        saveData->JoinDifficultStageStars(), saveData->JoinUserItems(), d.pushNotificationFlag,
        Utility::CountryCodeSim(), catId, bedId);
    UpdateCatStatus();
    return sent != nullptr;
}

void MainManager::SaveUserStatusFinish(Request* request) {
    // The app is quitting: nothing more is stored.
    if (appEnd) return;
    ApplyUserStatus(request ? request->GetJson<UserStatus>() : nullptr);
}

// Takes over what an upload's reply carries. The cases below depend on the device id in the reply,
// the stored id and delete_flg, and they are tested in that order, so an empty id in the reply
// rules out a takeover even when delete_flg is 1.
void MainManager::ApplyUserStatus(const UserStatus* reply) {
    SaveData* saveData = SaveData::instance.get();
    if (!reply || !saveData) return;
    SaveData::Data& d = saveData->data;
    d.badgeNum = reply->user_state09;
    // These fields are set before the identifiers are handled, so on a fresh install the Save
    // inside SaveUserData runs with them already in place.
    if (reply->isFirst == 1) {
        d.newUser = 1;
        if (reply->isSpAd > 0) d.adUser = reply->isSpAd;
        BV::InstallReferrer::Initialize(reply->deviceId);
    }
    // The device id is the player's identity: it is taken only when the server issues one, and a
    // stored one is replaced only when the server asks this device to take over its copy.
    const std::string stored = d.deviceId.value_or("");
    const bool replace = reply->delete_flg == 1;
    if (reply->deviceId.empty()) {
        if (stored.empty() || replace) Debug::LogWarning("User status: the reply carries no device id; kept");
    } else if (replace) {
        // The identifiers go first because SaveUserData also sets Global::deviceId, and the
        // download started by LoadDataForcing is requested with that id. Swapped, it would ask for
        // the copy of the old id.
        SaveUserData(*reply);
        LoadDataForcing();
    } else if (stored.empty()) {
        SaveUserData(*reply);
    } else if (stored != reply->deviceId) {
        Debug::LogWarning("User status: the reply names another device id; the stored one is kept");
    }
    if (!reply->deviceId.empty()) FirebaseManager::Initialize(reply->deviceId);
}

// Keeps the saved device id and Global::deviceId in step; later requests read the global one. When
// saving fails the new values still hold in memory for this run.
void MainManager::SaveUserData(const UserStatus& status) {
    SaveData* saveData = SaveData::instance.get();
    if (!saveData) return;
    SaveData::Data& d = saveData->data;
    d.user_id = status.user_id;
    d.deviceId = status.deviceId;
    d.resisteredId = status.resistered_id;
    d.userName = status.user_name;
    Global::deviceId = status.deviceId;
    if (!saveData->Save()) Debug::LogError("User status: the issued identifiers were not saved");
}

// ---- Download ----

void MainManager::LoadUserStatus() {
    Service::LoadUserStatusOrvel12(SinceWipe(RequestCallback(this, &MainManager::LoadUserStatusSuccess)),
                                   SinceWipe(RequestCallback(this, &MainManager::LoadUserStatusFailure)),
                                   RequestCallback(), Global::deviceId);
}

// The pending state is left as it is, so the next InitUserStatus tries the download again.
void MainManager::LoadUserStatusFailure(Request* request) {
    (void)request;
    Debug::Log("ロード失敗");
}

void MainManager::LoadUserStatusSuccess(Request* request) {
    ApplyUserStatusItems(request ? request->GetJson<UserStatusItems>() : nullptr);
}

// Decides whether the download counts as finished. Each early return leaves the stored state
// pending; a reply without status has nothing to merge and goes straight on to the finishing step.
void MainManager::ApplyUserStatusItems(const UserStatusItems* items) {
    if (!items) {
        Debug::LogWarning("User status: the download did not read; it stays pending");
        return;
    }
    if (items->status) {
        SaveData* saveData = SaveData::instance.get();
        ORMAccessMst* mst = saveData ? saveData->oRMAccessMst.get() : nullptr;
        // The copy is merged only when eof is set and the oRMAccessMst database is there.
        // Otherwise nothing is touched, and overwrite also keeps its value.
        if (!items->eof || !mst || !mst->dbManager) return;
        // Not stored: the download stays pending for the next start.
        if (!MergeUserStatus(*items)) return;
    }
    // After a forced takeover the download stays pending until the server has answered the delete
    // flag's reset; OnDeleteFlagReset then clears it and uploads. A plain merge finishes at once.
    if (overwrite) {
        overwrite = false;
        InitDeleteFlg();
    } else {
        // This must come before the upload, since SaveUserStatus does nothing while the download
        // is pending.
        LoadUserStatusFirst(false);
        SaveUserStatus();
    }
}

namespace {

// One star string into a star list: a stage is raised, never lowered, and only raised or new
// stages are written. The first character that is no star (0 to 3) ends the string.
bool MergeStars(SaveData& saveData, const std::string& text, std::vector<int>& stars, int gameMode) {
    if (text.empty()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '3') {
            Debug::LogWarning("User status: star " + std::to_string(i + 1) + " of mode " + std::to_string(gameMode) +
                              " is no star; the rest of the string is skipped");
            break;
        }
        const int d = c - '0';
        // Each earlier position already has an entry by now, so once i passes the end it equals
        // the size, and push_back lands exactly on position i.
        if (i < stars.size()) {
            if (stars[i] >= d) continue;
            stars[i] = d;
        } else {
            stars.push_back(d);
        }
        saveData.StageSave(gameMode, static_cast<int>(i) + 1, d);
    }
    return true;
}

}  // namespace

// Needs a live SaveData, which the caller has checked. Returns false only when the commit fails,
// and the caller then leaves the download pending.
bool MainManager::MergeUserStatus(const UserStatusItems& items) {
    SaveData& s = *SaveData::instance.get();
    ORMAccess* orm = s.oRMAccess.get();
    bool musicOff = false;
    bool soundOff = false;
    // The flag is shared with the LoadCatAsServer, LoadItemAsServer and SplitItemAsServer helpers,
    // which raise it when they have handled a row. It is reset here so that it speaks for this
    // merge alone.
    save = false;
    {
        // The whole merge is one stored action: a kill or a failed write leaves the old save.
        SaveScope scope(&s);
        // A takeover empties the local side first. The merge below only raises stars, so any local
        // star left in place could survive over a lower one from the server.
        if (overwrite) {
            if (orm) {
                orm->DeleteStage();
                if (catFlag) orm->DeleteUserItem();
            }
            s.data.stageStars.clear();
            s.stageStarsData.eventStage1.clear();
            s.stageStarsData.difficult.clear();
            // The next upload reply then stores the server's identifiers.
            s.data.deviceId = std::string();
            save = true;
        }
        // The last argument is the mode under which StageSave writes the rows: 0 for stageStars, 2
        // for eventStage1, 1 for difficult. It has to match the list passed beside it.
        if (MergeStars(s, items.userAchieve, s.data.stageStars, 0)) save = true;
        if (MergeStars(s, items.userEvent, s.stageStarsData.eventStage1, 2)) save = true;
        if (MergeStars(s, items.userDifficult, s.stageStarsData.difficult, 1)) save = true;

        if (!items.userItems.empty()) {
            const auto parts = Split(items.userItems, '_');
            // The field's position is the item's index, so a missing field must stay as an empty
            // one. Fields beyond UserItemsCount are ignored, and a shorter string leaves the
            // remaining local values alone.
            for (int p = 0; p < static_cast<int>(parts.size()) && p < SaveData::UserItemsCount; ++p) {
                const std::string_view text = parts[static_cast<std::size_t>(p)];
                // Position 10 is text, not a count, so it bypasses the number check. A value
                // containing '-' is stored as "0".
                if (p == 10) {
                    s.data.incentiveParam = text.find('-') != std::string_view::npos ? "0" : std::string(text);
                    continue;
                }
                const auto value = ParseWhole(text);
                // A lower bound of 0 refuses "-5" at most positions, while 34 and 59 accept it.
                // The upper bound keeps the cast to int below from cutting the value.
                const long long low = MayBeNegative(p) ? std::numeric_limits<int>::min() : 0;
                if (!value || *value < low || *value > std::numeric_limits<int>::max()) {
                    Debug::LogWarning("User status: item " + std::to_string(p) + " \"" + std::string(text) +
                                      "\" is no count; the local value is kept");
                    continue;
                }
                // In a plain merge a local 7 stays against a server 5 and gives way to a 9. In a
                // takeover the server's value is taken even when it is lower.
                if (!overwrite && KeepsLarger(p)) {
                    const auto local = SaveData::UserItemValue(s.data, p);
                    if (local && *local >= *value) continue;
                }
                s.SetUserItems(p, static_cast<int>(*value));
                // Only noted here and acted on after the commit, so a copy that could not be
                // stored does not silence the running game. A position whose value was refused
                // does not count as 0.
                if (p == 43 && *value == 0) musicOff = true;
                if (p == 44 && *value == 0) soundOff = true;
            }
            save = true;
        }

        if (catFlag) {
            for (const UserStatusItems::CatState& cat : items.userCats)
                LoadCatAsServer(cat.name, cat.st01, cat.st02, cat.st03, cat.st04, cat.st05, cat.st06, cat.st07, cat.no,
                                cat.useFlag);
            // The array is held by reference to avoid a copy; items outlives this local table. x,
            // y and f belong to the whole kind and are passed along with each of its items.
            struct Furniture {
                const std::vector<int>& array;
                Category category;
                int x, y, f;
            };
            const Furniture furniture[] = {
                {items.h1Array, Category::Bed, items.h1x, items.h1y, items.h1f},
                {items.b1Array, Category::Bowl, items.b1x, items.b1y, items.b1f},
                {items.t1Array, Category::Pool, items.t1x, items.t1y, items.t1f},
                {items.f1Array, Category::Ground, 0, 0, 0},
                {items.fd1Array, Category::Food, 0, 0, 0},
                {items.wd1Array, Category::Fence, 0, 0, 0},
                {items.m1Array, Category::Hurdle, items.m1x, items.m1y, items.m1f},
                {items.d1Array, Category::Toy, items.d1x, items.d1y, items.d1f},
            };
            // Array position 0 is item 1. Ground, Food and Fence pass zeros for x, y and f.
            for (const Furniture& kind : furniture)
                for (std::size_t i = 0; i < kind.array.size(); ++i)
                    LoadItemAsServer(static_cast<int>(i) + 1, kind.array[i], kind.category, kind.x, kind.y, kind.f);
            // 85: the shop category of a sale.
            SplitItemAsServer(Category::Sale, 85, items.sale);
        }

        // Without any change the local save is not rewritten. The level is set after the star
        // lists have been merged and before the save, so both are stored together.
        if (save) {
            s.SetLevelFromStar(true);
            (void)s.Save();
        }
        if (!scope.Commit()) {
            Debug::LogError("User status: the server's copy was not stored; the download stays pending");
            return false;
        }
    }
    // The lists and timers read the rows the commit stored.
    if (catFlag) {
        s.LoadUserCat();
        s.LoadCouplingCat();
        s.LoadSkillCoolTimeCat();
        s.LoadSaleRestTime();
    }
    // Reached only when the server's values were committed.
    if (musicOff)
        if (engine::media::AudioSource* music = bgm.get()) music->Stop();
    if (soundOff) StopSoundAll();
    return true;
}

// A dog is identified by breed and identity number together. A known dog only gains: its stroke
// and eat counts rise but do not fall, so a local 10 stays against 7. An unknown dog is inserted
// only when all its values are in range.
void MainManager::LoadCatAsServer(const std::string& name, int strokeNum, int eatNum, int identityNo, int scale,
                                  int coupleTime, int skillTime, int skillUnlock, int catNo, int useFlag) {
    SaveData* saveData = SaveData::instance.get();
    ORMAccess* orm = saveData ? saveData->oRMAccess.get() : nullptr;
    if (!orm) return;
    if (catNo < kBreedMin || catNo > kBreedMax) {
        Debug::LogWarning("User status: a dog of breed " + std::to_string(catNo) + " is skipped");
        return;
    }
    const bool scaleOk = scale >= 0 && scale <= 100;
    const bool timesOk = coupleTime >= 0 && skillTime >= 0;
    if (const auto row = orm->GetDataItemOne(Category::Cat, catNo, identityNo)) {
        if (row->state01 < strokeNum) orm->UpdateDataState(Category::Cat, catNo, identityNo, 1, strokeNum);
        if (row->state02 < eatNum) orm->UpdateDataState(Category::Cat, catNo, identityNo, 2, eatNum);
        // Size and both timers are written as a group or not at all, so one bad value cannot leave
        // a mix of local and server state in the row.
        if (scaleOk && timesOk) {
            orm->UpdateDataState(Category::Cat, catNo, identityNo, 4, scale);
            orm->UpdateDataState(Category::Cat, catNo, identityNo, 5, coupleTime);
            orm->UpdateDataState(Category::Cat, catNo, identityNo, 6, skillTime);
        } else {
            Debug::LogWarning("User status: dog " + std::to_string(catNo) + "/" + std::to_string(identityNo) +
                              " keeps its size and timers (the copy's are out of range)");
        }
        // The skill is only ever unlocked here; a 0 in the copy does not lock it again.
        if (skillUnlock > 0) orm->UnlockSkill(Category::Cat, catNo, identityNo);
    } else {
        // The number is checked against the enum's range before the cast in the insert. A row that
        // already exists keeps its own use flag, so the check is not needed there.
        const bool useOk = useFlag >= static_cast<int>(UseFlag::Sell) && useFlag <= static_cast<int>(UseFlag::Cage1);
        if (identityNo < 0 || strokeNum < 0 || eatNum < 0 || !scaleOk || !timesOk || !useOk) {
            Debug::LogWarning("User status: dog " + std::to_string(catNo) + "/" + std::to_string(identityNo) +
                              " is skipped (a value out of range)");
            return;
        }
        orm->InsertDataItem(Category::Cat, catNo, strokeNum, eatNum, identityNo, scale, coupleTime, skillTime,
                            skillUnlock > 0 ? 1 : 0, 0, 0, 0, static_cast<UseFlag>(useFlag));
    }
    // InsertDataItem takes no name, so a new dog gets it here as well. An empty name leaves the
    // stored one alone.
    if (!name.empty()) orm->UpdateName(Category::Cat, catNo, identityNo, name);
    save = true;
}

void MainManager::LoadItemAsServer(int itemNo, int useFlagType, ORMAccess::CategoryType categoryType, int x, int y,
                                   int f) {
    SaveData* saveData = SaveData::instance.get();
    ORMAccess* orm = saveData ? saveData->oRMAccess.get() : nullptr;
    if (!orm) return;
    using State = ORMAccess::State05Type;
    // The state follows from f: 2 marks item 1 alone as LastUse, and 1 marks the items whose own
    // flag is 1 as Use. With f = 1 and flags 1, 0, 1, items 1 and 3 become Use.
    State state = State::NotUse;
    if (f == 2 && itemNo == 1)
        state = State::LastUse;
    else if (f == 1 && useFlagType == 1)
        state = State::Use;
    if (itemNo < 1 || itemNo > kFurnitureItems) return;
    if (useFlagType < -1 || useFlagType > 1) {
        Debug::LogWarning("User status: furniture " + std::to_string(static_cast<int>(categoryType)) + "/" +
                          std::to_string(itemNo) + " is skipped (" + std::to_string(useFlagType) + ")");
        return;
    }
    // The furniture arrays count one higher than the enum: 1, 0 and -1 become 0, -1 and -2. The
    // sale overload further down takes its flag unshifted.
    const auto useFlag = static_cast<UseFlag>(useFlagType - 1);
    // Furniture has one row per item, with identity 0. An item flagged -1 updates an existing row
    // but does not create one.
    if (orm->GetDataItemOne(categoryType, itemNo, 0))
        orm->UpdateDataItem(categoryType, itemNo, 0, useFlag, x, y, static_cast<int>(state));
    else if (useFlagType >= 0)
        orm->InsertDataItem(categoryType, itemNo, x, y, 0, 0, static_cast<int>(state), 0, 0, 0, 0, 0, useFlag);
    save = true;
}

// Records are separated by '&' and their fields by '_'. "4_0_1_10_20_0_3600_1200_0_0" becomes item
// 4, identity 0, use flag 1, x 10, y 20, r 0, maxTime 3600, restTime 1200, and 0 for state09 and
// state10.
void MainManager::SplitItemAsServer(ORMAccess::CategoryType categoryType, int category, const std::string& text) {
    if (text.empty()) return;
    for (std::string_view part : Split(text, '&')) {
        if (part.empty()) continue;
        const auto fields = Split(part, '_');
        // A record that is too short is dropped without a message; fields after the tenth are
        // ignored.
        if (fields.size() < 10) continue;
        int v[10];
        bool ok = true;
        // Stops at the first field that does not parse. The rest of v is then unset, so it may be
        // read only when ok is still true.
        for (std::size_t i = 0; i < 10 && ok; ++i) {
            const auto value = ParseInt(fields[i]);
            ok = value.has_value();
            if (ok) v[i] = *value;
        }
        if (!ok) {
            Debug::LogWarning("User status: a sale record with a field that is no number is skipped");
            continue;
        }
        if (v[0] < 1) continue;
        LoadItemAsServer(categoryType, category, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
    }
}

void MainManager::LoadItemAsServer(ORMAccess::CategoryType categoryType, int category, int itemNo, int identityNo,
                                   int useFlagType, int x, int y, int r, int maxTime, int restTime, int state09,
                                   int state10) {
    (void)category;
    SaveData* saveData = SaveData::instance.get();
    ORMAccess* orm = saveData ? saveData->oRMAccess.get() : nullptr;
    if (!orm) return;
    const auto useFlag = static_cast<UseFlag>(useFlagType);
    // The two calls order their arguments differently: the update takes r right after y, the
    // insert takes it after the two times. A new field has to be placed in each call separately.
    if (orm->GetDataItemOne(categoryType, itemNo, identityNo))
        orm->UpdateDataItem(categoryType, itemNo, identityNo, useFlag, x, y, r, maxTime, restTime, state09, state10);
    else
        orm->InsertDataItem(categoryType, itemNo, x, y, identityNo, 0, 0, maxTime, restTime, r, state09, state10,
                            useFlag);
    save = true;
}

// ---- Forced reload and the delete flag ----

void MainManager::LoadDataForcing() {
    // Stored before the request goes out, so if the app ends before the reply the next start still
    // finds the download pending. overwrite must also be set before the request, because the
    // reply's handler reads it.
    LoadUserStatusFirst(true);
    overwrite = true;
    LoadUserStatus();
    // Title and Start are left running; any other scene is left for Title.
    if (!app::ActiveSceneIs("Title") && !app::ActiveSceneIs("Start"))
        if (SceneManager2* loader = SceneManager2::instance()) loader->Load("Title");
}

// No failure handler is passed, so a failed reset leaves the download pending and no upload
// follows.
void MainManager::InitDeleteFlg() {
    Service::UpdateUserStatusDeleteFlg(SinceWipe(RequestCallback(this, &MainManager::OnDeleteFlagReset)),
                                       RequestCallback(), RequestCallback(), Global::deviceId);
}

void MainManager::OnDeleteFlagReset(Request* request) {
    (void)request;
    // Cleared first, as the upload is refused while the download is pending.
    LoadUserStatusFirst(false);
    SaveUserStatus();
}

// Marks the download as done without running it and uploads the local status straight away.
void MainManager::InitData() {
    LoadUserStatusFirst(false);
    SaveUserStatus();
}
