#pragma once
// The vocabulary of form field names of the game server's requests (and two version values).
// ENGINE_DEVICE_ID and ENGINE_COUNTRY stand in for a device outside a phone; nothing reads them.

namespace Brightvale::Runtime::Web::Json {

class Post {
public:
    static constexpr const char* ENGINE_DEVICE_ID = "000000000000";
    static constexpr const char* ENGINE_COUNTRY = "JP";
    static constexpr const char* DeviceID = "device_id";
    static constexpr const char* CountryCode = "country_code";
    static constexpr const char* UserName = "user_name";
    static constexpr const char* UserValue01 = "user_value01";
    static constexpr const char* Period = "period";
    static constexpr const char* SortType = "sort_type";
    static constexpr const char* TotalPlaytime = "total_playtime";
    static constexpr const char* UserState1 = "user_state01";
    static constexpr const char* UserState2 = "user_state02";
    static constexpr const char* UserState3 = "user_state03";
    static constexpr const char* UserState4 = "user_state04";
    static constexpr const char* UserState5 = "user_state05";
    static constexpr const char* UserState6 = "user_state06";
    static constexpr const char* UserState7 = "user_state07";
    static constexpr const char* UserState8 = "user_state08";
    static constexpr const char* UserState10 = "user_state10";
    static constexpr const char* UserState11 = "user_state11";
    static constexpr const char* UserAchieve = "user_achieve";
    static constexpr const char* UserEvent = "user_event";
    static constexpr const char* UserDifficult = "user_difficult";
    static constexpr const char* UserItems = "user_items";
    static constexpr const char* PushFlag = "push_flag";
    static constexpr const char* Comment = "comment";
    static constexpr const char* ActionCategory = "action_category";
    static constexpr const char* ActionState01 = "action_state01";
    static constexpr const char* ActionState02 = "action_state02";
    static constexpr const char* ActionState03 = "action_state03";
    static constexpr const char* DispType = "disp_type";
    static constexpr const char* AppVerStr = "app_ver";
    static constexpr const char* AppVer = "1";
    static constexpr int AppVerCode = 105;
    static constexpr const char* ItemCategory = "item_category";
    static constexpr const char* ItemRank = "item_rank";
    static constexpr const char* ItemBefore = "item_before";
    static constexpr const char* ItemAfter = "item_after";
    static constexpr const char* CompleteStatus = "complete_status";
    static constexpr const char* PruductId = "pruduct_id";
    static constexpr const char* CashValue = "cash_value";
    static constexpr const char* OrderNumber = "order_number";
    static constexpr const char* Id = "id";
    static constexpr const char* ItemId = "item_id";
    static constexpr const char* CoinType = "coin_type";
    static constexpr const char* CoinUsage = "coin_usage";
    static constexpr const char* CoinBefore = "coin_before";
    static constexpr const char* CoinAfter = "coin_after";
    static constexpr const char* PresentId = "present_id";
    static constexpr const char* EventId = "event_id";
    static constexpr const char* TypeId = "type_id";
    static constexpr const char* UserValue1 = "user_value01";
    static constexpr const char* UserValue2 = "user_value02";
    static constexpr const char* UserValue3 = "user_value03";
    static constexpr const char* UserValue4 = "user_value04";
    static constexpr const char* UserValue5 = "user_value05";
    static constexpr const char* InvitationCode = "invitation_code";
    static constexpr const char* ChangeCode = "change_code";
    static constexpr const char* DeleteFlg = "delete_flg";
    static constexpr const char* CatState = "cat_state";
    static constexpr const char* FacebookId = "facebook_id";
    static constexpr const char* RequestId = "request_id";
    static constexpr const char* Int01 = "int01";
    static constexpr const char* Int02 = "int02";
    static constexpr const char* Int03 = "int03";
    static constexpr const char* Int04 = "int04";
    static constexpr const char* Int05 = "int05";
    static constexpr const char* String01 = "string01";
    static constexpr const char* String02 = "string02";
    static constexpr const char* String03 = "string03";
    static constexpr const char* String04 = "string04";
    static constexpr const char* String05 = "string05";
    static constexpr const char* FBIdentity = "friend_identity";
    static constexpr const char* DeviceToken = "device_token";
    static constexpr const char* CategoryId = "category_id";
    static constexpr const char* UserScore = "user_score";
    static constexpr const char* UserScore2 = "user_score2";
    static constexpr const char* DateType = "date_type";
    static constexpr const char* OuchiUserId = "ouchi_user_id";
    static constexpr const char* Cats = "cats";
    static constexpr const char* Bowl = "bowl";
    static constexpr const char* Curtain = "curtain";
    static constexpr const char* Dangle = "dangle";
    static constexpr const char* Floor = "floor";
    static constexpr const char* Food = "food";
    static constexpr const char* House = "house";
    static constexpr const char* Mat = "mat";
    static constexpr const char* Toy = "toy";
    static constexpr const char* Trimmer = "trimmer";
    static constexpr const char* Wall = "wall";
    static constexpr const char* Window = "window";
    static constexpr const char* IconId = "icon_id";
    static constexpr const char* UserLevel = "user_level";
    static constexpr const char* Sale = "sale";
};

}  // namespace Brightvale::Runtime::Web::Json
