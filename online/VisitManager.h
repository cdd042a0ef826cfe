#pragma once
// Visits to friends' rooms: the house list from the game server, the friend's room loaded into
// "Cage" in visit mode, and the friend meter that pats and feedings fill, which gives one life a
// visit and at most SaveData::FriendStrokeGetNumMax a day.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/json/record.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/net/JsonOperation.h"

class MessageWindow;
class VisitUserButton;

class VisitManager : public engine::Behaviour {
    ENGINE_COMPONENT(VisitManager)
public:
    using Operation = Brightvale::Runtime::Web::Json::JsonOperation;

    // A friend's dog: breed and size in percent (1 to 99 a puppy).
    struct Cats {
        int id = 0;
        int s = 0;
        ENGINE_JSON_FIELDS(id, s)
    };
    // A friend's furniture piece: grade and place; -9999 means no saved place.
    struct Item {
        int id = -1;
        int x = -9999;
        int y = -9999;
        ENGINE_JSON_FIELDS(id, x, y)
    };
    // The friend room of "/friend/loadUserOuchiInfo".
    struct UserOuchiInfo {
        std::vector<Cats> cats;
        Item bowl, curtain, dangle, floor, food, house, mat, toy, trimmer, wall, window;
        ENGINE_JSON_FIELDS(cats, bowl, curtain, dangle, floor, food, house, mat, toy, trimmer, wall, window)
    };
    // The house list of "/friend/loadOuchiUserList".
    struct VisitUser {
        struct UserInfo {
            int userId = 0;
            std::string userName;
            int catId = 0;
            int bedId = 0;
            ENGINE_JSON_FIELDS(userId, userName, catId, bedId)
        };
        std::optional<std::vector<std::optional<UserInfo>>> userList;
        ENGINE_JSON_FIELDS(userList)
    };

    enum class StrokeType : int { Stroke = 0, Eat = 1 };

    static constexpr float FriendStrokeValueMax = 1000.0f;
    static constexpr int Row = 2;
    static constexpr float Scale = 1.0f;
    static constexpr float DistanceX = 180.0f;
    static constexpr float DistanceY = 180.0f;
    // Furniture grades a room can hold; anything else in a friend's room is left out.
    static constexpr int ItemIdMin = 1;
    static constexpr int ItemIdMax = 4;
    // Breeds and beds a list entry can show; others show the defaults.
    static constexpr int CatIdMax = 31;
    static constexpr int BedIdMax = 4;
    // A new player up to this level sees the visit button locked.
    static constexpr int LevelLockMax = 20;

    // A friend's room is shown in "Cage"; the back key does nothing there meanwhile.
    static inline bool VisitMode = false;
    // The last friend room loaded; kept after the return, cleared by a failed room request.
    static inline std::optional<UserOuchiInfo> userOuchiInfo;
    static inline int UserId = -1;
    static inline std::string FriendName;
    // The friend meter's points; full at FriendStrokeValueMax.
    static inline float FriendStrokeValue = 0.0f;
    // This visit's life was given.
    static inline bool FriendHeartGet = false;
    ENGINE_STATIC_RESET_MEMBER([] {
        VisitMode = false;
        userOuchiInfo.reset();
        UserId = -1;
        FriendName.clear();
        FriendStrokeValue = 0.0f;
        FriendHeartGet = false;
    });

    // ---- Scene fields.
    engine::Ref<MessageWindow> visitWindow, visitErrorWindow, visitDesWindow, getItemWindow;
    engine::Ref<engine::ui::Label> visitWindowTitleLabel, visitWindowNotesLabel, visitDesWindowTitleLabel;
    engine::Ref<engine::ui::Label> friendName, getItemName;
    engine::Ref<VisitUserButton> visitUserButton;
    std::vector<engine::Ref<VisitUserButton>> visitUserButtonList;
    engine::Ref<engine::GameObject> levelLockSprite, friendHeader, fliendMeterAndHeartObject, friendHeartMeterObject;
    engine::Ref<engine::ui::Sprite> friendStrokeMeterSprite, friendHeartSprite, getItemSprite;
    engine::Ref<engine::GameObject> friendHeartParticle, friendHeartScale;
    // Settings-store key: 1 once the first-visit explanation was shown.
    std::string VisitFirstFlagKey = "VisitFirstFlagKey";

    // ---- State.
    bool visitUserLoad = false;  // the list request is in flight
    bool visitLoad = false;      // the room request is in flight
    std::optional<VisitUser> visitUser;
    engine::Vector3 pos;

    bool VisitFirstFlag() const;
    void SetVisitFirstFlag(bool value);

    // ---- Controls.
    void OpenVisitWindow();
    void LoadVisitList();
    void LoadVisitListSuccess(Operation* operation);
    void LoadVisitListFailure(Operation* operation);
    void SetVisitCage(const std::string& userId);
    void SetVisitCage(int userId);
    void LoadUserOuchiInfo(int userId);
    void LoadUserOuchiInfoSuccess(Operation* operation);
    void LoadUserOuchiInfoFailure(Operation* operation);
    void SetVisitReturnCage();
    void PlaySpecialAd(const std::string& indexString);
    void TweenEnd();
    void OpenFinish();

    // The friend's piece of an item category (ORMAccess::CategoryType); none for a category without
    // one, without a loaded room, or for a grade no room can hold.
    static std::optional<Item> GetItemInfo(int categoryType);
    // A dog of the friend was patted (0) or fed (1).
    static void AddFriendStrokeValue(int strokeType);

    void OnFirstFrame() override;
    void OnFrame() override;
    void UpdateFriendHeart();
    static void RegisterMessages(engine::MessageTable& t);

private:
    void OpenError();
    static void SendActionLog(const char* category);
};
