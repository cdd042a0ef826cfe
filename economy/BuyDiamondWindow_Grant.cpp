// The one grant routine of every reward, the owned-item rows it makes, and the per-category
// presentation every reward list shares.
#include <algorithm>

#include "app/MainManager.h"
#include "economy/BuyDiamondWindow.h"
#include "economy/CoinShop.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/ui/SceneManager2.h"
#include "pets/CatAtlasList.h"
#include "pets/CatManager.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {

using Category = BuyDiamondWindow::Category;
using Kind = ORMAccess::CategoryType;

constexpr int kMaxStars = 3;

// The owned kinds run without a gap from Cat (41) to Hurdle (50). KindOf indexes its table by that
// range, so a new kind must extend both.
bool Owned(int category) {
    return category >= static_cast<int>(Category::Cat) && category <= static_cast<int>(Category::Hurdle);
}

bool CoinPack(int category) {
    return category >= static_cast<int>(Category::CoinPack1) && category <= static_cast<int>(Category::CoinPack6);
}

// The pack of a coin-pack category, or none when the list does not hold it.
const DiamondInfo* PackOf(int category) {
    // 10001 gives index 0. A smaller category would turn into a huge unsigned index, which the
    // size test rejects along with packs past the end of the list.
    const std::size_t index = static_cast<std::size_t>(category - static_cast<int>(Category::CoinPack1));
    return index < CoinShop::coinInfoList.size() ? &CoinShop::coinInfoList[index] : nullptr;
}

// Takes the ORMAccess number, 1 to 10, and adds 40 to reach the category. Dogs use the 31 breeds a
// grant may name, not the 7 for sale that GetItemNum gives, so a reward can be a breed the shop
// does not sell.
int Highest(int kind) {
    return kind == static_cast<int>(Kind::Cat) ? BuyDiamondWindow::CatBreedMax
                                               : BuyDiamondWindow::GetItemNum(kind + 40);
}

// Raises the stars of the first stages of a family to the value (at most 3 stars, at most the
// family's last stage) and stores each.
void UnlockStages(SaveData& save, bool difficult, int value, int count) {
    // Switches the global mode before the stage total is read, and leaves it switched after the
    // return.
    WorldManager::worldMode = difficult ? WorldManager::Mode::Difficult : WorldManager::Mode::Normal;
    std::vector<int>& stars = difficult ? save.stageStarsData.difficult : save.data.stageStars;
    value = std::clamp(value, 0, kMaxStars);
    // When no total is known, the stored entries set the limit: with total 0, 12 entries and a
    // count of 50, 12 stages are handled. A negative count handles none.
    const int total = WorldManager::GetStageTotal();
    const int last = total > 0 ? total : static_cast<int>(stars.size());
    count = std::min(count, last);
    // Stars only go up. Entries {3, 1} with value 2 and count 4 become {3, 2, 2, 2}. Walking from
    // the first stage keeps the list free of gaps, since push_back then lands exactly at index i.
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at < stars.size()) {
            if (stars[at] < value) stars[at] = value;
        } else {
            stars.push_back(value);
        }
        // Stages are stored under 1-based numbers, with the entry as it stands after the raise,
        // which may be higher than the value asked for.
        save.StageSave(difficult ? 1 : 0, i + 1, stars[at]);
    }
    if (!difficult) save.SetLevelFromStar(true);
}

}  // namespace

// ---- Counters ----

int BuyDiamondWindow::Credit(int& counter, long long add) { return SaveData::Credit(counter, add); }

// An empty result means that the category has no counter here or that no save exists; GetItem then
// tries the other kinds of reward. An optional is needed because 0 can be a counter's true value.
std::optional<int> BuyDiamondWindow::CreditCounter(int category, long long num, bool purchase) {
    SaveData* save = SaveData::instance.get();
    if (!save) return std::nullopt;
    SaveData::Data& d = save->data;
    switch (static_cast<Category>(category)) {
        case Category::Coin: return Credit(d.coinNum, num);
        case Category::ContinueTicket: return Credit(d.continuePoint, num);
        case Category::LifeUp: return Credit(d.chancePoint, num);
        case Category::Hammer: return Credit(d.hammerPoint, num);
        case Category::Rainbow: return Credit(d.rainbowPoint, num);
        // A num of 3 credits three lives as well as three on the limit, but the value returned is
        // the extension addChance, without the base limit.
        case Category::LifeLimitPlus: Credit(d.chancePoint, num); return Credit(d.addChance, num);
        case Category::Bomb: return Credit(d.bombPoint, num);
        case Category::Cross: return Credit(d.crossPoint, num);
        case Category::Diamond: return Credit(d.diamondPoint, num);
        case Category::EventContinueTicket: return Credit(d.eventContinueTicket, num);
        case Category::MovePlus: return Credit(d.movePlus, num);
        case Category::Shuffle: return Credit(d.shuffleNum, num);
        // A reward gets no value for this category or the two capacities below, and Grantable
        // leaves out the same three; the two methods must change together.
        case Category::Slow: return purchase ? std::optional<int>(Credit(d.slowPoint, num)) : std::nullopt;
        case Category::CatCapacity:
            return purchase ? std::optional<int>(Credit(d.catCapacityCurrent, num)) : std::nullopt;
        case Category::BabyCatCapacity:
            return purchase ? std::optional<int>(Credit(d.babyCatCapacityCurrent, num)) : std::nullopt;
        default: return std::nullopt;
    }
}

// ---- Owned dogs and furniture ----

int BuyDiamondWindow::NextIdentityNo(ORMAccess::CategoryType kind, int itemNo) {
    const int k = static_cast<int>(kind);
    if (k < static_cast<int>(Kind::Cat) || k > static_cast<int>(Kind::Hurdle) || itemNo < 1 || itemNo > Highest(k))
        return 0;
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    if (!orm) return 0;
    // One above the largest identity, not the number of rows, so a gap is not refilled: rows with
    // 0 and 4 give 5. Without rows the answer stays 0.
    int identity = 0;
    if (auto rows = orm->GetDataItemList(kind, itemNo))
        for (const Tbl_User_Item& row : *rows) identity = std::max(identity, row.state03 + 1);
    return identity;
}

// The range and the database are checked before the identity is asked for, because NextIdentityNo
// answers its own failures with 0, which looks like a first piece.
int BuyDiamondWindow::GrantOwned(ORMAccess::CategoryType kind, int itemNo, int scale) {
    const int k = static_cast<int>(kind);
    if (k < static_cast<int>(Kind::Cat) || k > static_cast<int>(Kind::Hurdle) || itemNo < 1 || itemNo > Highest(k)) {
        engine::Log::Error("BuyDiamondWindow: no owned item " + std::to_string(itemNo) + " of kind " +
                           std::to_string(k));
        return -1;
    }
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    if (!orm || !orm->Database()) return -1;
    const int identity = NextIdentityNo(kind, itemNo);
    // The fifth argument is the identity that NextIdentityNo later reads back as state03. A
    // negative result means the row was not written, and returning here keeps the report from
    // being queued.
    if (orm->InsertDataItem(kind, itemNo, 0, 0, identity, scale, 0, 0, 0, 0, 0, 0, ORMAccess::UseFlagType::Waiting) < 0)
        return -1;
    // The server's answer turns the Waiting row into an owned one; it must not hear of a row that
    // was not stored.
    engine::Ref<SaveData> ref = save;
    // Holds a Ref instead of a plain pointer, since the save object may be gone by the time the
    // commit runs this.
    SaveScope::AfterCommit([ref, itemNo, identity, scale, kind] {
        if (SaveData* s = ref.get()) s->SendGetCatData(itemNo, identity, scale, kind);
    });
    return identity;
}

void MainManager::GetCatGift(ORMAccess::CategoryType category, int itemNo, int scale) {
    BuyDiamondWindow::GrantOwned(category, itemNo, scale);
}

int MainManager::GetIdentityNo(ORMAccess::CategoryType category, int itemNo) {
    return BuyDiamondWindow::NextIdentityNo(category, itemNo);
}

// ---- The grant ----

int BuyDiamondWindow::GetItem(int category, int itemId, int itemNum, int scale, bool reloadScene) {
    SaveData* save = SaveData::instance.get();
    if (!save) return 0;
    SaveScope scope(save);
    // Stays 0 for stage unlocks and owned things, so a 0 from this method does not by itself mean
    // failure.
    int result = 0;
    if (std::optional<int> value = CreditCounter(category, itemNum, false)) {
        result = *value;
    } else if (category == static_cast<int>(Category::StageUnlock) ||
               category == static_cast<int>(Category::DifficultStageUnlock)) {
        // For stage unlocks itemId is the number of stars and itemNum the number of stages: 1 and
        // 10 bring the first ten stages to at least one star.
        UnlockStages(*save, category == static_cast<int>(Category::DifficultStageUnlock), itemId, itemNum);
    } else if (Owned(category)) {
        // Category 42 becomes kind 2. One piece is granted per call, whatever itemNum says.
        GrantOwned(static_cast<Kind>(category - 40), itemId, scale);
        if (category == static_cast<int>(Category::Cat)) save->LoadUserCat();
    } else if (CoinPack(category)) {
        // The amount comes from the pack, not from itemNum. A pack the list lacks credits nothing
        // and leaves the result at 0.
        if (const DiamondInfo* pack = PackOf(category)) result = Credit(save->data.coinNum, pack->num);
    }
    const bool changesScreen = category == static_cast<int>(Category::StageUnlock) ||
                               category == static_cast<int>(Category::DifficultStageUnlock) || Owned(category);
    if (reloadScene && changesScreen)
        if (SceneManager2* loader = SceneManager2::instance())
            if (engine::Scene* active = engine::SceneManager::GetActiveScene()) loader->Load(active->name);
    (void)save->Save();  // joins the scope: a failure makes the commit fail
    return scope.Commit() ? result : 0;
}

// Mirrors the branches of GetItem, so a reward can be tested before it is granted. A category
// added to one has to be added to the other. 10006 passes when the pack list has at least six
// entries.
bool BuyDiamondWindow::Grantable(int category) {
    switch (static_cast<Category>(category)) {
        case Category::Coin:
        case Category::ContinueTicket:
        case Category::LifeUp:
        case Category::Hammer:
        case Category::Rainbow:
        case Category::LifeLimitPlus:
        case Category::Bomb:
        case Category::Cross:
        case Category::Diamond:
        case Category::EventContinueTicket:
        case Category::MovePlus:
        case Category::Shuffle:
        case Category::StageUnlock:
        case Category::DifficultStageUnlock: return true;
        default: return Owned(category) || (CoinPack(category) && PackOf(category));
    }
}

// ---- Presentation ----

int BuyDiamondWindow::GetItemNum(int category) {
    // GetItemSpriteName uses this as its upper bound, so the 0 for other categories makes it
    // refuse any number.
    if (category == static_cast<int>(Category::Cat)) return BuyCatMax;
    if (category > static_cast<int>(Category::Cat) && category <= static_cast<int>(Category::Hurdle)) return 4;
    if (category == static_cast<int>(Category::Sale)) return Infinite;
    return 0;
}

namespace {

// Entries are found by category - 41, so the table follows the category numbers and not the
// catalogue: Toy (46) stands before Food (47) although its rows come later, from 70 against 54.
// firstRow must match the order in BuildCatalogue.
struct OwnedKind {
    int firstRow;
    const char* post;
    const char* spritePrefix;
};

// Categories 41..50 in order.
constexpr OwnedKind kOwnedKinds[] = {
    {31, "c", ""},     {38, "h", "bed_"},   {42, "b", "bowl_"},        {46, "t", "pool_"},   {50, "f", "ground_"},
    {70, "d", "toy_"}, {54, "fd", "food_"}, {58, "w", "back_ground_"}, {62, "wd", "fence_"}, {66, "m", "hurdle_"},
};

const OwnedKind* KindOf(int category) {
    return Owned(category) ? &kOwnedKinds[category - static_cast<int>(Category::Cat)] : nullptr;
}

// Relative to the current depth: two calls on one sprite lower it by 20.
void LowerZ(engine::ui::Sprite* sprite) { sprite->gameObject()->transform().localPosition.z -= 10.0f; }

}  // namespace

// 74 is the closing MAX row of the catalogue, given for any category outside 41 to 50.
int BuyDiamondWindow::GetItemType(int category) {
    const OwnedKind* kind = KindOf(category);
    return kind ? kind->firstRow : 74;
}

std::string BuyDiamondWindow::GetItemPost(int category) {
    const OwnedKind* kind = KindOf(category);
    return kind ? kind->post : "";
}

// Category 42 with item 3 gives "bed_3"; the number itself is not checked here. Dogs are left out
// because their prefix is empty and the result would be a bare number; SetSpriteName asks
// CatManager for them.
std::string BuyDiamondWindow::GetItemSpriteName(int category, int itemId) {
    const OwnedKind* kind = KindOf(category);
    if (!kind || category == static_cast<int>(Category::Cat)) return "";
    return kind->spritePrefix + std::to_string(itemId);
}

std::string BuyDiamondWindow::GetShopItemSpriteName(int category, int itemId) {
    return "shop_icon_" + GetItemSpriteName(category, itemId);
}

// Takes the item number before the category, the reverse of the overload without a sprite; both
// are ints, so a swap still compiles.
std::string BuyDiamondWindow::GetItemSpriteName(engine::ui::Sprite* sprite, int itemId, int category) {
    if (!sprite || itemId < 1 || itemId > GetItemNum(category)) return "";
    MainManager* main = MainManager::instance.get();
    if (CatAtlasList* atlases = main ? main->catAtlasList.get() : nullptr) sprite->SetAtlas(atlases->shopAtlas.get());
    LowerZ(sprite);
    engine::Vector3& scale = sprite->gameObject()->transform().localScale;
    // The height is derived from the width, so repeated calls give the same shape: a width of 1.0
    // gives 0.761.
    scale.y = scale.x * 0.761f;
    return GetShopItemSpriteName(category, itemId);
}

// Each branch settles the atlas and the name, and the single SetSpriteName at the end writes the
// result, an empty name included when nothing matched.
std::string BuyDiamondWindow::SetSpriteName(engine::ui::Sprite* sprite, int category, int itemId) {
    if (!sprite) return "";
    MainManager* main = MainManager::instance.get();
    CatAtlasList* atlases = main ? main->catAtlasList.get() : nullptr;
    std::string name;
    if (category == static_cast<int>(Category::Cat)) {
        SaveData* save = SaveData::instance.get();
        const int breeds = save ? static_cast<int>(save->mst_catList.size()) : 0;
        if (itemId >= 1 && itemId <= breeds) {
            if (engine::ui::Atlas* atlas = atlases ? atlases->GetAtlas(itemId) : nullptr) sprite->SetAtlas(atlas);
            LowerZ(sprite);
            name = CatManager::GetImageName(itemId, 1);
        }
    } else if (Owned(category)) {
        name = GetItemSpriteName(sprite, itemId, category);
    } else {
        if (CoinPack(category)) {
            name = "coin";
        } else {
            switch (static_cast<Category>(category)) {
                case Category::Coin: name = "coin"; break;
                case Category::ContinueTicket: name = "continue"; break;
                case Category::LifeUp: name = "life"; break;
                case Category::Hammer: name = "sword"; break;
                case Category::Rainbow: name = "block_19_1"; break;
                case Category::LifeLimitPlus: name = "add_life"; break;
                case Category::Bomb: name = "block_16_1"; break;
                case Category::Cross: name = "block_14_1"; break;
                case Category::Diamond: name = "diamond"; break;
                case Category::StageUnlock: name = "frame_6_1"; break;
                case Category::DifficultStageUnlock: name = "frame_6_6"; break;
                case Category::EventContinueTicket: name = "continue_event"; break;
                case Category::Badge: name = "event_badge"; break;
                case Category::MovePlus: name = "move_plus"; break;
                case Category::Shuffle: name = "shuffle"; break;
                default: break;
            }
        }
        engine::ui::Sprite* normal = atlases ? atlases->normalSprite.get() : nullptr;
        engine::ui::Atlas* general = normal ? normal->atlas() : nullptr;
        engine::ui::Atlas* current = sprite->atlas();
        // Compares atlas names rather than pointers and skips the change when the sprite already
        // uses the general atlas.
        if (general && (!current || current->atlasName() != general->atlasName())) sprite->SetAtlas(general);
    }
    sprite->SetSpriteName(name);
    return name;
}

std::string BuyDiamondWindow::GetItemNameCity(int category, int itemNo) {
    (void)itemNo;
    const bool japanese = MainManager::Japanese(false);
    if (CoinPack(category)) {
        const int n = category - 10000;
        std::string name = (japanese ? "コインパック" : "Coin pack") + std::to_string(n);
        // Category 10003 reads "Coin pack3"; the amount is added when the list holds the pack, as
        // " (x500)" for a num of 500.
        if (const DiamondInfo* pack = PackOf(category)) name += " (x" + std::to_string(pack->num) + ")";
        return name;
    }
    struct Name {
        Category category;
        const char* jp;
        const char* en;
    };
    static constexpr Name kNames[] = {
        {Category::Coin, "コイン", "Coin"},
        {Category::ContinueTicket, "コンティニューチケット", "ContinueTicket"},
        {Category::LifeUp, "ライフポイント", "LifePoint"},
        {Category::Hammer, "ハンマー", "Hammer"},
        {Category::Rainbow, "レインボーブロック", "RainbowBlock"},
        {Category::Bomb, "爆弾ブロック", "BombBlock"},
        {Category::Cross, "クロスブロック", "CrossBlock"},
        {Category::Diamond, "ダイヤ", "Diamond"},
        {Category::EventContinueTicket, "イベントコンティニューチケット", "EventContinueTicket"},
        {Category::MovePlus, "移動回数 +3", "Moves +3"},
        {Category::Shuffle, "シャッフル", "Shuffle"},
    };
    // Categories missing from the table, LifeLimitPlus and the owned kinds among them, give an
    // empty name.
    for (const Name& n : kNames)
        if (static_cast<int>(n.category) == category) return japanese ? n.jp : n.en;
    return "";
}

// Either argument may be null and the other is still set. The icon keeps its current atlas; just
// the sprite name changes.
void BuyDiamondWindow::NotSupport(engine::ui::Sprite* icon, engine::ui::Label* name) {
    if (name) name->SetText(MainManager::Japanese(false) ? "バージョン未対応" : "Version not supported");
    if (icon) icon->SetSpriteName("block_24_1");
}
