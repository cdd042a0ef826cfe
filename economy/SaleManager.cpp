/*
 * Picks one sale from the server's list, shows it with a countdown and sells it for diamonds or
 * through a store product. A list reply sets the clock values and runs Check, which takes the
 * first row that Passes accepts and fills the screen; OnFrame then refreshes it while the sale
 * button is active. Buy branches on the product id: BuyDiamond pays and grants inside one save
 * scope, while Purchase sends the bundle along as text that GrantPurchaseExtra reads back on
 * delivery. History rows and rest-time entries feed the next choice, so both paths must update
 * them.
 */
#include "economy/SaleManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "app/ActiveScene.h"
#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "economy/BuyDiamondButton.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "foundation/ui/MessageWindow.h"
#include "online/VisitManager.h"
#include "storage/SaveScope.h"

namespace {

using Category = BuyDiamondWindow::Category;
constexpr auto kSale = ORMAccess::CategoryType::Sale;
// PurchaseExtra writes this prefix and the grant side tests for it, so the two must stay the same.
constexpr const char* kExtraTag = "sale:";

int Value(Category c) { return static_cast<int>(c); }

// Empty pieces are kept: "a,,b" gives three parts and an empty text gives one empty part. The
// result therefore has at least one element, and callers must test for empty parts themselves.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Null when there is no save or it has no table access; the history methods then read as empty and
// write nothing.
ORMAccess* Orm() {
    SaveData* save = SaveData::instance.get();
    return save ? save->oRMAccess.get() : nullptr;
}

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The main manager's purchase addition for sales; a named type so a second registration can tell
// it is in place already.
struct SaleGrant {
    std::function<bool(const std::string&, const std::string&)> previous;
    // The rfind call at position 0 is a prefix test. Text with another prefix goes to the handler
    // that was installed before this one.
    bool operator()(const std::string& productId, const std::string& extra) const {
        if (extra.rfind(kExtraTag, 0) == 0) return SaleManager::GrantPurchaseExtra(productId, extra);
        if (previous) return previous(productId, extra);
        Debug::LogWarning("Purchase of \"" + productId + "\": its addition is not a sale's; kept pending");
        return false;
    }
};

}  // namespace

// ---- The sale list ----

void SaleManager::OnFirstFrame() {
    // No list is requested while visiting, so no sale is chosen from here in that mode.
    if (!VisitManager::VisitMode) LoadMstSaleList();
}

void SaleManager::LoadMstSaleList() {
    using Brightvale::Runtime::Web::Json::Callback;
    using Brightvale::Runtime::Web::Json::JsonManager;
    using Brightvale::Runtime::Web::Json::URL;
    auto operation =
        JsonManager::Create(URL::LoadMstSale(), Callback(this, &SaleManager::LoadMstSaleListSuccess),
                            Callback(&SaleManager::LoadMstSaleListFailed), Callback(), {"device_id", Global::deviceId});
    if (operation) operation->Start();
}

void SaleManager::LoadMstSaleListSuccess(Brightvale::Runtime::Web::Json::JsonOperation* reply) {
    ApplyMstSaleList(reply ? reply->GetJson<MstSaleList>() : nullptr);
}

void SaleManager::ApplyMstSaleList(const MstSaleList* reply) {
    SaveData* save = SaveData::instance.get();
    if (!reply || !save) return;
    // An empty list keeps the rows of the last one.
    if (!reply->mstSaleList.empty()) save->mstSaleList = reply->mstSaleList;
    // Check depends on these values: the two dates give the registered days and the time to a
    // sale's end, and minusTime is what UpdateRestTime subtracts. It restarts at 0 because the
    // countdown is now measured from the new server time.
    save->userInsertTime = engine::DateTime::FromTicks(reply->insertTime.UtcTicks());
    save->serverNowTime = engine::DateTime::FromTicks(reply->nowTime.UtcTicks());
    save->minusTime = 0;
    Check();
}

// ---- Choosing ----

bool SaleManager::Passes(const Mst_Sale& row) {
    if (row.need_ver > ClientVersion) return false;
    if (row.scene == 1 && !app::ActiveSceneIs("Cage")) return false;
    if (row.scene == 2 && !app::ActiveSceneIs("StageSelect000")) return false;
    // A repeating sale needs condition 1 in at least one of its three slots. A sale with loop 0 is
    // a one-off, refused once it was bought or its time is below 0. A negative loop skips both
    // groups of tests.
    if (row.loop > 0) {
        if (row.conditions_1 != 1 && row.conditions_2 != 1 && row.conditions_3 != 1) return false;
    } else if (row.loop == 0) {
        if (GetUserSaleBuy(row.id)) return false;
        SaveData* save = SaveData::instance.get();
        if (const SaveData::SaleRestTime* entry = save ? save->GetSaleRestTime(row.id) : nullptr)
            if (entry->restTime < 0) return false;
        // A sale without a history row reads as 0 here and so passes.
        if (GetUserSaleTime(row.id) < 0) return false;
    }
    // The stored round counts from 1 and the loop test from 0: a stored 3 becomes 2, while no row
    // or a stored 0 stays 0.
    const int loopNum = std::max(GetUserSaleLoopNum(row.id) - 1, 0);
    // Only a repeating LoginNum1 condition sets this. Clearing it for each row keeps the round of
    // a rejected row out of the history of the one chosen later.
    identityNo = 0;
    if (!CheckConditions(row.conditions_1, row.conditions_1_num, row.loop, loopNum) ||
        !CheckConditions(row.conditions_2, row.conditions_2_num, row.loop, loopNum) ||
        !CheckConditions(row.conditions_3, row.conditions_3_num, row.loop, loopNum))
        return false;
    // A sale that would sell nothing, or pay the player, is not offered.
    if (row.after < 0) {
        Debug::LogWarning("Sale " + std::to_string(row.id) + ": a price below 0; not offered");
        return false;
    }
    if (ParseItemInfo(row.item_info, row.id).empty()) {
        Debug::LogWarning("Sale " + std::to_string(row.id) + ": nothing in its bundle can be granted; not offered");
        return false;
    }
    return true;
}

// The offer is rebuilt from nothing, so a value left from the previous sale cannot show through.
// Row order is priority: the first row that passes wins and later ones are not looked at.
void SaleManager::Check() {
    SaveData* save = SaveData::instance.get();
    if (!save || save->mstSaleList.empty()) {
        SetSaleButton(false);
        return;
    }
    sale.reset();
    bought = false;
    first = false;
    productId.clear();
    isPurchase = false;
    // The history has to be loaded before the loop, since Passes reads it for each row.
    userSaleList = LoadUserSaleList();
    saleRestTime.reset();

    const Mst_Sale* chosen = nullptr;
    for (const Mst_Sale& row : save->mstSaleList) {
        if (Passes(row)) {
            chosen = &row;
            break;
        }
    }
    if (!chosen) {
        SetSaleButton(false);
        return;
    }
    // The row is copied because the next list reply may replace the vector that chosen points
    // into.
    sale = *chosen;
    const Mst_Sale& s = *sale;
    // This holds the id of a sale with a running timer, not a duration.
    if (save->GetSaleRestTime(s.id)) saleRestTime = s.id;

    money = s.after;
    SetText(beforeLabel, std::to_string(s.before));
    SetText(afterLabel, std::to_string(s.after));
    SetText(offLabel, std::to_string(OffPercent(s.before, s.after)) + "%OFF");
    SetActive(dateLabel.get(), false);

    // A timed sale without a timer starts one here. An untimed sale is new when it has no history
    // row. A timed sale whose timer already runs leaves first at false, so its window is not
    // forced open again.
    if (!saleRestTime && s.sale_time >= 1) {
        first = save->CheckAndAddSaleRestTime(s.id, identityNo, s.sale_time);
        saleRestTime = s.id;
    } else if (s.sale_time <= 0) {
        first = GetUserSaleFirst(s.id);
    }

    // The countdown comes from the running timer, else from the row's sale time. If that is not
    // above 0, it is the span from server time to the sale's end: an end three hours ahead gives
    // 10800 seconds.
    const SaveData::SaleRestTime* entry = saleRestTime ? save->GetSaleRestTime(*saleRestTime) : nullptr;
    const int seconds = entry ? static_cast<int>(entry->restTime) : s.sale_time;
    restTime = seconds > 0 ? seconds
                           : static_cast<double>(s.end_time.UtcTicks() - save->serverNowTime.ticks) /
                                 static_cast<double>(engine::kTicksPerSecond);
    UpdateRestTime();

    itemInfoList = ParseItemInfo(s.item_info, s.id);
    const std::size_t slots = std::min({spriteList.size(), nameList.size(), numList.size()});
    // Everything is hidden first because UpdateSpriteAndLabel touches only as many slots as the
    // bundle has pieces; a shorter bundle would otherwise keep the last one's icons.
    for (std::size_t i = 0; i < slots; ++i) {
        SetActive(spriteList[i].get(), false);
        SetActive(nameList[i].get(), false);
        SetActive(numList[i].get(), false);
    }
    UpdateSpriteAndLabel();

    SetSaleButton(true);
    // Set before SetProduct, because CheckDialog, now or after the product has loaded, stores this
    // time in the history.
    saleTimeTemp = seconds;
    SetProduct(s.product_id);
    // SetProduct hides the button when the product must be loaded first. ConnectSuccess then runs
    // CheckDialog, so it is skipped here.
    if (saleButton && saleButton->activeSelf()) CheckDialog();
}

int SaleManager::RegisteredDays() {
    SaveData* save = SaveData::instance.get();
    if (!save) return 0;
    return (save->serverNowTime - save->userInsertTime).Days();
}

bool SaleManager::CheckConditions(int condition, int conditionNum, int loopDay, int loopNum) {
    SaveData* save = SaveData::instance.get();
    if (!save) return false;
    const SaveData::Data& d = save->data;
    const int n = conditionNum;
    switch (static_cast<ConditionsType>(condition)) {
        case ConditionsType::LoginNum1: {
            const int days = RegisteredDays();
            if (loopDay <= 0) return days == n;
            // With n 3, loopDay 7 and loopNum 1, day 10 passes: it is not below 3 + 7 and (10 - 3)
            // % 7 is 0, which makes identityNo 2. Day 3 fails as an earlier round and day 11 falls
            // between rounds.
            if (days < n + loopDay * loopNum || (days - n) % loopDay != 0) return false;
            identityNo = (days - n) / loopDay + 1;
            return true;
        }
        case ConditionsType::LoginNum2: return d.totalLoginDay >= n;
        case ConditionsType::LoginNum3: return d.continueLoginTotal >= n;
        case ConditionsType::UserLevel: return save->currentLevel && save->currentLevel->id >= n;
        // Stage n counts as reached when n - 1 stages have stars, so n 5 needs four entries.
        // Subtracting as long long keeps an extreme n from overflowing.
        case ConditionsType::StageNo: return static_cast<long long>(d.stageStars.size()) >= n - 1LL;
        case ConditionsType::NotPurchase: return d.isPurchase == 0;
        case ConditionsType::OnePurchase: return d.isPurchase == 1;
        case ConditionsType::MorePurchase: return d.isPurchase >= n;
        case ConditionsType::JPOnly: return LowerAscii(Global::country) == "jp";
        case ConditionsType::NotJPOnly: return LowerAscii(Global::country) != "jp";
        case ConditionsType::AnimalCapacity: return d.catCapacityCurrent >= n;
        case ConditionsType::PlayTime: return d.playTime >= n;
        // A number without a case counts as met, so such a condition slot does not block the sale.
        default: return true;
    }
}

// Pieces are separated by commas and read category_number_count. A piece with fewer than three
// fields, or with one of the first three empty, is skipped; further fields are ignored.
std::vector<SaleManager::ItemInfo> SaleManager::ParseItemInfo(const std::string& itemInfo, int saleId) {
    std::vector<ItemInfo> out;
    for (const std::string& piece : Split(itemInfo, ',')) {
        if (piece.empty()) continue;
        const std::vector<std::string> parts = Split(piece, '_');
        if (parts.size() < 3 || parts[0].empty() || parts[1].empty() || parts[2].empty()) continue;
        int category = 0, itemNo = 0, itemNum = 0;
        const bool a = TryPerceInt(parts[0], category);
        const bool b = TryPerceInt(parts[1], itemNo);
        const bool c = TryPerceInt(parts[2], itemNum);
        // A piece is dropped here only when none of its fields is a number. A single unreadable
        // field stays 0, so 1_x_5 is read as 1, 0, 5.
        if (!a && !b && !c) continue;
        // The server's text decides what is granted: a negative number or count, or a kind the
        // catalogue button does not credit, would take from the player or grant nothing.
        const auto kind = static_cast<Category>(category);
        if (itemNo < 0 || itemNum < 0 || !BuyDiamondButton::Creditable(kind)) {
            Debug::LogWarning("Sale " + std::to_string(saleId) + ": bundle piece \"" + piece + "\" left out");
            continue;
        }
        out.push_back({kind, itemNo, itemNum});
    }
    return out;
}

// Rounds down: from 300 to 200 is 33.3 percent off and shows 33. A price before the sale below 1
// gives 0, which also avoids dividing by zero.
int SaleManager::OffPercent(int before, int after) {
    if (before < 1) return 0;
    const float ratio = static_cast<float>(after) / static_cast<float>(before);
    const float off = (1.0f - ratio) * 100.0f;
    return static_cast<int>(std::floor(off));
}

// Below one day the text is a clock, otherwise whole days with the rest dropped: 3725.9 gives
// 01:02:05 and 100000 gives 1Day. Negative time shows as 00:00:00.
std::string SaleManager::RestTimeText(double seconds, bool japanese) {
    if (seconds < 86400.0) {
        const int whole = std::max(0, static_cast<int>(seconds));
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
        return text;
    }
    const long long days = static_cast<long long>(seconds / 86400.0);
    return std::to_string(days) + (japanese ? "日" : "Day");
}

std::string SaleManager::LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// ---- History ----

namespace {
// The pointer leads into the given vector, so it must not be kept once that list is reloaded.
const Tbl_User_Item* FindRow(const std::vector<Tbl_User_Item>& rows, int id) {
    for (const Tbl_User_Item& row : rows)
        if (row.item_id == id) return &row;
    return nullptr;
}
}  // namespace

// A row alone does not mean bought, since showing a sale also writes one. Those rows are inserted
// with a flag of -1, and a purchase brings it to 1 or more.
bool SaleManager::GetUserSaleBuy(int id) const {
    const Tbl_User_Item* row = FindRow(userSaleList, id);
    return row && row->use_flag > 0;
}

int SaleManager::GetUserSaleTime(int id) const {
    const Tbl_User_Item* row = FindRow(userSaleList, id);
    return row ? row->state01 : 0;
}

int SaleManager::GetUserSaleLoopNum(int id) const {
    const Tbl_User_Item* row = FindRow(userSaleList, id);
    return row && row->state03 > 0 ? row->state03 : 0;
}

bool SaleManager::GetUserSaleFirst(int id) const { return FindRow(userSaleList, id) == nullptr; }

// Spaces and tabs at the ends and a leading plus are accepted; from_chars would not take the plus
// itself. The rest must be a number in full, so "12a", an empty text and a value outside int fail
// and leave 0.
bool SaleManager::TryPerceInt(const std::string& text, int& value) {
    value = 0;
    std::size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return false;
    int parsed = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, parsed);
    if (ec != std::errc() || ptr != text.data() + end) return false;
    value = parsed;
    return true;
}

std::vector<Tbl_User_Item> SaleManager::LoadUserSaleList() {
    ORMAccess* orm = Orm();
    return orm ? orm->GetDataItemList(kSale) : std::vector<Tbl_User_Item>{};
}

// The round and price come from the sale now chosen, so id should be that sale's. The list is read
// again after the write so that the history getters see the new row.
void SaleManager::SaveUserSale(int id, bool buy, bool button, bool dialog, int saleTime) {
    userSaleList = LoadUserSaleList();
    WriteUserSale(id, identityNo, money, GetSceneNo(), buy, button, dialog, saleTime);
    userSaleList = LoadUserSaleList();
}

void SaleManager::WriteUserSale(int id, int identity, int price, int sceneNo, bool buy, bool button, bool dialog,
                                int saleTime) {
    ORMAccess* orm = Orm();
    if (!orm) return;
    // Rows are read from the table, not from userSaleList, because a delivered purchase calls this
    // without a manager.
    const std::vector<Tbl_User_Item> rows = orm->GetDataItemList(kSale);
    if (const Tbl_User_Item* found = FindRow(rows, id)) {
        Tbl_User_Item row = *found;
        // An existing row takes the latest price and scene and adds to its counters. The identity
        // and saleTime arguments are used only when a row is inserted.
        row.state06 = price;
        row.state07 = sceneNo;
        // A row that was only shown goes from -1 straight to 1; after that each purchase adds one.
        if (buy) row.use_flag = row.use_flag <= 0 ? 1 : row.use_flag + 1;
        if (button) row.state09 += 1;
        if (dialog) row.state10 += 1;
        orm->UpdateDataItemOrder(&row);
        return;
    }
    // A row made by a purchase counts it, or the sale would be offered again.
    const auto useFlag = static_cast<ORMAccess::UseFlagType>(buy ? 1 : -1);
    orm->InsertDataItem(kSale, id, saleTime, saleTime, identity, 0, 0, price, sceneNo, buy ? 1 : 0, button ? 1 : 0,
                        dialog ? 1 : 0, useFlag);
}

// ---- Showing ----

void SaleManager::SetSaleButton(bool active) {
    if (saleButton) saleButton->SetActive(active);
}

void SaleManager::OpenSale() {
    if (!sale) return;
    if (messageWindow) messageWindow->Open();
    // Only the first opening is counted in the history; opening the window again just shows it.
    if (!dialogOpen) {
        dialogOpen = true;
        SaveUserSale(sale->id, false, false, true, 0);
    }
}

// Hiding the button also ends the per-frame updates, because OnFrame returns while it is inactive.
void SaleManager::CloseSale() {
    if (messageWindow) messageWindow->Close();
    if (successWindow) successWindow->Close();
    SetSaleButton(false);
}

void SaleManager::CheckDialog() {
    // Writing the row here does not disturb the test below, because Check settled first before
    // this row existed.
    SaveCheck(saleTimeTemp);
    if (sale && sale->forcing == 1 && first) OpenSale();
}

void SaleManager::SaveCheck(int saleTime) {
    if (sale) SaveUserSale(sale->id, false, true, false, saleTime);
}

void SaleManager::UpdateRestTime() {
    SaveData* save = SaveData::instance.get();
    // With restTime 600 and minusTime 45 there are 555 seconds left, shown as 00:09:15. At 0 or
    // less the sale closes itself.
    const double left = restTime - (save ? save->minusTime : 0.0);
    if (left <= 0) {
        CloseSale();
        return;
    }
    const bool japanese = MainManager::Japanese(false);
    const std::string t = RestTimeText(left, japanese);
    SetText(restTimeLabel, japanese ? "残り " + t : t + " left");
    SetText(restTimeButtonLabel, t);
}

void SaleManager::UpdateSpriteAndLabel() {
    const std::size_t slots = std::min({spriteList.size(), nameList.size(), numList.size(), itemInfoList.size()});
    for (std::size_t i = 0; i < slots; ++i) {
        const ItemInfo& item = itemInfoList[i];
        engine::ui::Sprite* icon = spriteList[i].get();
        engine::ui::Label* name = nameList[i].get();
        engine::ui::Label* num = numList[i].get();
        const std::string text = BuyDiamondWindow::GetItemNameCity(Value(item.category), item.itemNo);
        // A piece without a name has its whole slot hidden, even though it stays in the bundle and
        // is still granted.
        const bool shown = !text.empty();
        SetActive(icon, shown);
        SetActive(name, shown);
        SetActive(num, shown);
        if (!shown) continue;
        if (icon) BuyDiamondWindow::SetSpriteName(icon, Value(item.category), item.itemNo);
        if (name) name->SetText(text);
        if (num) num->SetText(item.itemNum > 0 ? "x" + std::to_string(item.itemNum) : "");
    }
    const auto moveY = [](engine::Component* c, float y) {
        if (c) c->transform().localPosition.y = y;
    };
    // Bundles of one or two pieces get their own layout; other sizes keep the scene's positions.
    // Testing slots as well guarantees that the indexes used below exist.
    if (itemInfoList.size() == 2 && slots == 2) {
        for (std::size_t i = 0; i < 2; ++i) moveY(spriteList[i].get(), SpriteMinPosY);
        moveY(nameList[0].get(), NameTwoPosY);
        moveY(nameList[1].get(), -NameTwoPosY);
    } else if (itemInfoList.size() == 1 && slots >= 1) {
        if (engine::ui::Sprite* icon = spriteList[0].get()) {
            icon->transform().localPosition.x = 0;
            icon->transform().localPosition.y = SpriteMinPosY;
        }
        moveY(nameList[0].get(), 0);
    }
}

void SaleManager::UpdatePurchase() {
    if (!isPurchase) return;
    const std::optional<DiamondInfo> info = DiamondShop::GetDiamondInfo(productId);
    // Until the shop knows the product there is nothing to show; OnFrame calls again, and the
    // price then replaces the Buy text from SetProduct.
    if (!info) return;
    const bool jp = Global::country == "JP";
    if (diamondSprite) diamondSprite->SetSpriteName(info->itemSpriteName);
    SetText(description, jp ? info->descriptionJP : info->descriptionEN);
    SetText(diamondNum, "x" + std::to_string(info->num));
    SetText(diamondPrice, jp ? "￥" + std::to_string(info->valueJP) : "＄" + info->valueEN);
}

// The same numbers as a sale row's scene field: 1 for Cage, and 2 here for any other scene.
int SaleManager::GetSceneNo() { return app::ActiveSceneIs("Cage") ? 1 : 2; }

void SaleManager::OnFrame() {
    if (!saleButton || !saleButton->activeSelf()) return;
    UpdateRestTime();
    UpdateSpriteAndLabel();
    const bool japanese = MainManager::Japanese(false);
    std::string title = japanese ? "セール" : "Sale";
    if (sale) {
        const std::string& own = japanese ? sale->title_jp : sale->title_en;
        if (!own.empty()) title = own;
    }
    SetText(titleLabel, title);
    UpdatePurchase();
    SetText(successTitleLabel, japanese ? "購入しました！" : "Success");
}

// ---- Buying ----

void SaleManager::Buy() {
    if (!sale || bought) return;
    if (productId.empty()) return BuyDiamond();
    // A known product is bought at once. Otherwise it is loaded first and the purchase starts from
    // the callback, which holds a Ref so that a manager destroyed in the meantime is noticed.
    if (DiamondShop::GetDiamondInfo(productId)) return Purchase();
    engine::Ref<SaleManager> self(this);
    CheckProduct([self] {
        if (SaleManager* m = self.get()) m->Purchase();
    });
}

void SaleManager::SetProduct(const std::string& id) {
    SetText(diamondPrice, MainManager::Japanese(true) ? "買う" : "Buy");
    // An empty id means a sale priced in diamonds, which keeps the price and discount display and
    // leaves isPurchase false.
    if (id.empty()) return;
    productId = id;
    engine::Ref<SaleManager> self(this);
    CheckProduct([self] {
        if (SaleManager* m = self.get()) m->ConnectSuccess();
    });
    SetActive(offLabel.get(), false);
    if (priceObject) priceObject->SetActive(false);
    if (purchaseObject) purchaseObject->SetActive(true);
    if (timeObject) timeObject->transform().localPosition = engine::Vector3(0, -283, 0);
    isPurchase = true;
}

// When there is nothing to load, onLoaded is dropped, not called. Callers must therefore handle a
// known product themselves, as Buy does beforehand and Check does after SetProduct.
void SaleManager::CheckProduct(std::function<void()> onLoaded) {
    if (!diamondShop || productId.empty() || DiamondShop::GetDiamondInfo(productId)) return;
    diamondShop->ConnectSelect(false, std::move(onLoaded));
    SetSaleButton(false);
}

// Finishes what Check left out while the product was loading: the history entry, the forced
// opening and the visible button.
void SaleManager::ConnectSuccess() {
    CheckDialog();
    SetSaleButton(true);
}

void SaleManager::Purchase() {
    MainManager* main = MainManager::instance.get();
    if (!main || !sale || bought) return;
    // The callback only updates the screen, so nothing of the grant is lost if the manager is gone
    // when the purchase completes.
    engine::Ref<SaleManager> self(this);
    // The bundle and the bought mark travel with the started purchase: the grant stores them with
    // the product, once, wherever and whenever the store delivers it.
    main->Purchase(
        productId, true,
        [self] {
            if (SaleManager* m = self.get()) m->ShowBought();
        },
        PurchaseExtra(sale->id, identityNo, money, sale->item_info), gameObject());
}

void SaleManager::BuyDiamond() {
    if (!sale || bought) return;
    // A store-priced sale is granted with its purchase, never without it.
    if (isPurchase) return;
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    if (!BuyDiamondWindow::CheckCurrencyNum(static_cast<int>(BuyDiamondButton::CurrencyType::Diamond), money)) {
        if (diamondShop) diamondShop->OpenOrConnect();
        return;
    }
    const int id = sale->id;
    // Copied by value because RemoveSaleRestTime below takes the entry away, and a failed commit
    // needs it back.
    std::optional<SaveData::SaleRestTime> timer;
    if (const SaveData::SaleRestTime* entry = save->GetSaleRestTime(id)) timer = *entry;

    // Payment, items, history and timer removal belong to one scope, so they are stored together
    // or not at all. Cancel does not leave the method: the later steps still run, and the result
    // of Commit decides.
    SaveScope scope(save);
    save->data.diamondPoint -= money;
    int categories[3] = {0, 0, 0};
    if (!GrantItems(buyDiamondButtonDummy.get(), itemInfoList, categories)) scope.Cancel();
    SaveUserSale(id, true, false, false, 0);
    save->RemoveSaleRestTime(id, true);
    (void)save->Save();
    const int diamonds = save->data.diamondPoint;
    // The last two arguments are the final balance with the price added back and the final balance
    // itself: 380 left after a price of 120 goes out as 500 and 380.
    BuyDiamondWindow::SendUserItemsData(Value(Category::Sale), static_cast<int>(BuyDiamondWindow::ItemId::Buy), id,
                                        categories[0], categories[1], categories[2], money, diamonds + money, diamonds);
    if (!scope.Commit()) {
        Debug::LogError("Sale " + std::to_string(id) + ": the purchase was not stored; nothing taken");
        // The timer returns only if its entry is missing, which avoids a duplicate. The history is
        // then read again to match what is stored.
        if (timer && !save->GetSaleRestTime(id)) save->saleRestTimeList.push_back(*timer);
        userSaleList = LoadUserSaleList();
        return;
    }
    ShowBought();
}

void SaleManager::ShowBought() {
    // Blocks another purchase of this sale until Check chooses anew.
    bought = true;
    saleRestTime.reset();
    userSaleList = LoadUserSaleList();
    if (successWindow) successWindow->Open();
}

bool SaleManager::GrantItems(BuyDiamondButton* button, const std::vector<ItemInfo>& items, int categories[3]) {
    // Crediting needs a button component. Without one from the screen a temporary object carries
    // it, and it is destroyed before returning.
    engine::GameObject* temporary = nullptr;
    if (!button) {
        temporary = engine::GameObject::Create("SaleGrantButton");
        button = temporary->AddComponent<BuyDiamondButton>();
    }
    bool ok = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemInfo& item = items[i];
        const int c = Value(item.category);
        // A dog or furniture piece is named by its number; its count must not become the breed.
        const bool owned = c >= Value(Category::Cat) && c <= Value(Category::Hurdle);
        // For an owned piece number 7 with count 1, AddItem gets 7. For other kinds it gets the
        // count, such as 300, or the number when the count is 0.
        const int amount = owned || item.itemNum <= 0 ? item.itemNo : item.itemNum;
        const int result = button->AddItem(item.category, amount);
        // Only an owned piece can fail the grant. The loop goes on after a failure, so the
        // remaining pieces are still tried.
        if (owned && result < 0) {
            Debug::LogError("Sale: piece " + std::to_string(c) + "_" + std::to_string(item.itemNo) + " not granted");
            ok = false;
        }
        if (i < 3) categories[i] = c;
    }
    if (temporary) engine::DestroyImmediate(temporary);
    return ok;
}

// ---- A store-priced sale's part of the purchase ----

std::string SaleManager::PurchaseExtra(int id, int identity, int price, const std::string& itemInfo) {
    // Sale 12, round 2, price 480 and bundle 1_0_300 become sale:12:2:480:1_0_300. The bundle
    // comes last so that the numbers before it split off cleanly.
    return std::string(kExtraTag) + std::to_string(id) + ":" + std::to_string(identity) + ":" + std::to_string(price) +
           ":" + itemInfo;
}

bool SaleManager::GrantPurchaseExtra(const std::string& productId, const std::string& extra) {
    SaveData* save = SaveData::instance.get();
    const std::vector<std::string> fields = Split(extra.substr(std::string(kExtraTag).size()), ':');
    int id = 0, identity = 0, price = 0;
    if (!save || extra.rfind(kExtraTag, 0) != 0 || fields.size() < 4 || !TryPerceInt(fields[0], id) ||
        !TryPerceInt(fields[1], identity) || !TryPerceInt(fields[2], price)) {
        Debug::LogError("Purchase of \"" + productId + "\": its sale does not read; kept pending");
        return false;
    }
    // The bundle is the rest, which may itself hold no ':' but is kept whole.
    std::string itemInfo = fields[3];
    for (std::size_t i = 4; i < fields.size(); ++i) itemInfo += ":" + fields[i];

    // The screen's sale grants through its own catalogue button when it shows this sale.
    BuyDiamondButton* button = nullptr;
    // A manager showing another sale, or one without a button, is passed over. If none fits,
    // button stays null and GrantItems makes its own.
    for (SaleManager* m : engine::FindObjectsOfType<SaleManager>(true))
        if (m->sale && m->sale->id == id && m->buyDiamondButtonDummy) button = m->buyDiamondButtonDummy.get();
    int categories[3] = {0, 0, 0};
    if (!GrantItems(button, ParseItemInfo(itemInfo, id), categories)) return false;
    WriteUserSale(id, identity, price, GetSceneNo(), true, false, false, 0);
    save->RemoveSaleRestTime(id, true);
    // The purchase is reported only after the save succeeded; a failed save returns false like a
    // failed grant.
    if (!save->Save()) return false;
    const int diamonds = save->data.diamondPoint;
    BuyDiamondWindow::SendUserItemsData(Value(Category::Sale), static_cast<int>(BuyDiamondWindow::ItemId::Buy), id,
                                        categories[0], categories[1], categories[2], price, diamonds + price, diamonds);
    return true;
}

void SaleManager::RegisterPurchaseGrant() {
    auto& grant = MainManager::purchaseExtraGrant;
    // Without this test a second call would wrap the handler in itself once more. On the first
    // call the current handler, even an empty one, is kept as previous.
    if (grant && grant.target_type() == typeid(SaleGrant)) return;
    grant = SaleGrant{grant};
}

void SaleManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("OpenSale", &SaleManager::OpenSale);
    t.Add("CloseSale", &SaleManager::CloseSale);
    t.Add("Buy", &SaleManager::Buy);
}
