// The catalogue rows and the accessors every price, dialog and shop row reads.
#include <algorithm>
#include <array>

#include "app/MainManager.h"
#include "economy/BuyDiamondButton.h"
#include "engine/core/log.h"
#include "pets/CatAtlasList.h"
#include "stage/StageData.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"

namespace {

using Category = BuyDiamondWindow::Category;
using Currency = BuyDiamondButton::CurrencyType;
using Item = BuyDiamondButton::Item;

// Takes the strings by value and moves them into the item. The meaning of addNum depends on the
// category: an amount for a pack, the breed number for a dog, the grade for furniture.
Item Row(std::string titleJP, std::string titleEN, std::string textJP, std::string textEN, std::string sprite,
         int price, int addNum, Category category) {
    Item item;
    item.titleJP = std::move(titleJP);
    item.titleEN = std::move(titleEN);
    item.textJP = std::move(textJP);
    item.textEN = std::move(textEN);
    item.itemSpriteName = std::move(sprite);
    item.itemPrice = price;
    item.addNum = addNum;
    item.category = category;
    return item;
}

// What the four grades of one kind share. BuildCatalogue expands it into four rows and reads
// prices and texts at grade - 1, so both arrays must stay in grade order.
struct FurnitureKind {
    const char* titleJP;
    const char* titleEN;
    const char* sprite;
    std::array<int, 4> prices;
    Category category;
    std::array<const char*, 4> texts;
};

// In catalogue order (Toy last, although its category stands between Ground and Food).
const std::array<FurnitureKind, 9> kFurniture{{
    {"ベッド",
     "Bed",
     "bed",
     {0, 300, 700, 1200},
     Category::Bed,
     {"普通の木で組まれた板。\n寝るだけならこれでも。\n", "柔らかいマットが気持ちいい。\nわんこもゆっくり寝れそう。\n",
      "日当たりも良くおしゃれな\nバルコニー型ベッド♪\n", "ふかふか素材のかわいいソファ。\nどんなわんこもぐっすり！\n"}},
    {"エサ入れ",
     "Bowl",
     "bowl",
     {0, 300, 700, 1200},
     Category::Bowl,
     {"普通のエサ入れ。\nよくあるプラスチック製。\n",
      "ちょっとおしゃれなエサ入れ。\nカフェっぽい気分をわんこと\n一緒に。",
      "自然の素材でできたエサ入れ。\nどこなく高級感があふれる。\n", "わんちゃん型で\nとってもキュートなエサ入れ♪\n"}},
    {"水飲み",
     "Pool",
     "pool",
     {200, 500, 800, 1200},
     Category::Pool,
     {"木でできた水飲み場。\nたくさんのお水は\n貯められない。",
      "コンクリ素材の\n丈夫な水飲み場。\n少しだけ装飾されている。",
      "レンガでできた\nおしゃれな水飲み場。\nどんなお庭にもぴったり！",
      "贅沢にきりかぶをそのまんま！\nちょっぴりメルヘン気分。\n"}},
    {"床",
     "Ground",
     "ground",
     {0, 300, 700, 1200},
     Category::Ground,
     {"お庭。\nそんなに広くはないけど、\nまずはここから。",
      "噴水がある公園。\n開放感があり、わんこも\nついついはしゃいじゃうかも。",
      "涼しげな雪原。\n雪がふかふかしてて、\nついつい走り回っちゃう！",
      "手入れが行き届いている\n豪華な庭園！\n気分はもうお姫様！？"}},
    {"餌",
     "Food",
     "food",
     {0, 300, 700, 1200},
     Category::Food,
     {"どこでも売ってる\n普通のカリカリ。\n味もたぶん普通？", "栄養も取れて、\n見た目もおいしそう！\nかぼちゃ味。",
      "バランスの取れた\n栄養をわんこに！\nちょっと贅沢なごはん。",
      "お肉はわんちゃんの大好物！\n大よろこび間違いなし！\n"}},
    {"壁紙",
     "BackGround",
     "back_ground",
     {0, 300, 700, 1200},
     Category::BackGround,
     {"標準の壁。\n特徴らしい特徴はない。\n", "ほんのりと黄色っぽい壁。\n明るい気分になれそう。\n",
      "壁一面に水玉を。\n意外とどんな家具にもマッチ！\nかわいさ重視！",
      "やっぱり自然が一番！\n木のぬくもりが伝わってくる\n高級木目の壁。"}},
    {"窓",
     "Window",
     "fence",
     {200, 500, 800, 1200},
     Category::Fence,
     {"シンプルなつくりの柵。\nあると雰囲気が変わります。\n",
      "かわいらしいアーチデザイン。\n雰囲気も一気にかわいく。\n",
      "レンガ作りの豪華な柵。\nこれだけりっぱだと\n壁に近いかも。",
      "木をていねいに編みこみ、\n日当たりも最高な素敵な柵。\n"}},
    {"マット",
     "Hurdle",
     "hurdle",
     {200, 500, 800, 1200},
     Category::Hurdle,
     {"わんこが飛び越えて\n遊ぶハードル。\n青のストライプが素敵。",
      "木でできた丈夫なハードル。\nからだの大きなわんこでも\n安心！",
      "自慢したくなる、\nおしゃれなデザインの\nレンガハードル。",
      "お花がついてて\n豪華でかわいらしいハードル！\nとても優雅な気分。"}},
    {"オモチャ",
     "Toy",
     "toy",
     {200, 500, 800, 1200},
     Category::Toy,
     {"投げるとわんこが追いかける！\nあんまり強くかみつかないでね。\n",
      "星柄のかわいいボール。\n中に鈴が入っていて\n音でも楽しめる。",
      "とってもおいしいリンゴ。\nのようなデザインのおもちゃ。\nにおいつき。",
      "とてもかわいいくじらさんは、\nわんこの好奇心をくすぐります。\n"}},
}};

// A row's position in the returned list is its item type. Inserting or moving a row renumbers
// those after it, and the first rows listed for BuyDiamondWindow::GetItemType (31 for dogs, 38 for
// beds, 74 as the fallback) have to follow.
std::vector<Item> BuildCatalogue() {
    std::vector<Item> list;
    list.reserve(BuyDiamondButton::ItemTypeCount);
    const std::string hammerText = "好きな場所のブロックを\n一つ破壊できます";
    const std::string rainbowText = "一種類のブロックを\n全て消します";
    const std::string slowText = "スローになりMovesが\n減らなくなります";
    const std::string bombText = "消えると周りの\nブロックを巻き込みます";
    const std::string crossText = "十字にブロックを\n破壊します";
    const std::string hammerEn = "You can destroy one block";
    const std::string rainbowEn = "I turn off all the blocks of one type";
    const std::string slowEn = "Moves will not reduce it becomes slow";
    const std::string bombEn = "The inclusion of the block around it disappears";
    const std::string crossEn = "I will destroy the block to cross";

    list.push_back(Row("コンティニューチケット", "ContinueTicket", "+5回動かせる\nチケットです",
                       "It is the ticket to move five more times", "continue", 10, 1, Category::ContinueTicket));
    list.push_back(Row("ライフポイントx5", "LifePoint x5", "ステージに挑戦するためのポイントです",
                       "It is a point of order to challenge the stage", "life", 10, 5, Category::LifeUp));
    // The packs of three cost the same per piece as the single rows further down: 21 / 3 = 7 for
    // the hammer, 18 / 3 = 6 for the rainbow block, 15 / 3 = 5 for the slow, bomb and cross
    // blocks.
    list.push_back(Row("ハンマーx3", "Hammer x3", hammerText, hammerEn, "sword", 21, 3, Category::Hammer));
    list.push_back(Row("レインボーブロック x3", "RainbowBlock x3", rainbowText, rainbowEn, "block_19_1", 18, 3,
                       Category::Rainbow));
    list.push_back(Row("ライフ上限+3", "LifeLimit+3", "ライフ上限が増えます", "Life limit increases.", "add_life", 150,
                       3, Category::LifeLimitPlus));
    list.push_back(Row("スローブロック x3", "SlowBlock x3", slowText, slowEn, "block_21_1", 15, 3, Category::Slow));
    list.push_back(Row("爆弾ブロック x3", "BombBlock x3", bombText, bombEn, "block_16_1", 15, 3, Category::Bomb));
    list.push_back(Row("クロスブロック x3", "CrossBlock x3", crossText, crossEn, "block_14_1", 15, 3, Category::Cross));
    list.push_back(Row("ステージロック解除", "StageUnlock", "ステージのロックを解除します", "I will unlock the stage",
                       "frame_6_lock", 10, 1, Category::StageUnlock));
    // Row 9 is the event counterpart of row 0 at the same price of 10. GetItemType swaps the
    // ordinary ticket for the event one during an event.
    list.push_back(Row("イベント用コンティニューチケット", "EventContinueTicket",
                       "+5回動かせる\nイベント用チケットです", "It is the event ticket to move five more times",
                       "continue_event", 10, 1, Category::EventContinueTicket));
    list.push_back(Row("ハンマー", "Hammer", hammerText, hammerEn, "sword", 7, 1, Category::Hammer));
    list.push_back(
        Row("レインボーブロック", "RainbowBlock", rainbowText, rainbowEn, "block_19_1", 6, 1, Category::Rainbow));
    list.push_back(Row("スローブロック", "SlowBlock", slowText, slowEn, "block_21_1", 5, 1, Category::Slow));
    list.push_back(Row("爆弾ブロック", "BombBlock", bombText, bombEn, "block_16_1", 5, 1, Category::Bomb));
    list.push_back(Row("クロスブロック", "CrossBlock", crossText, crossEn, "block_14_1", 5, 1, Category::Cross));
    list.push_back(Row("移動回数 +3", "Moves +3", "+3回動かせるようになります",
                       "It is the item to move three more times", "", 6, 1, Category::MovePlus));
    list.push_back(Row("シャッフル", "Shuffle", "ブロックの配置を\nシャッフル出来ます", "Blocks can be rearranged",
                       "shuffle", 5, 1, Category::Shuffle));
    list.push_back(Row("スキル", "Skill", "スキルが再使用可能になります。", "", "cat_face", 10, 1, Category::Skill));
    // Eleven rows, 18 to 28, alike except for the price. Since 40 occurs twice, a row has to be
    // identified by its number, not by its price.
    for (int price : {10, 20, 40, 40, 50, 60, 70, 90, 120, 150, 200})
        list.push_back(Row("わんこ +1", "Dog Plus +1", "わんこの出せる数が増えます。", "Dog will increase.", "cat_face",
                           price, 1, Category::CatCapacity));
    list.push_back(Row("こども +5", "Infant Plus +5", "こどもの上限数が増えます。", "Infant will increase 5.",
                       "cat_face", 10, 5, Category::BabyCatCapacity));
    list.push_back(Row("時間短縮", "Time crunch", "こどもがすぐ生まれます。", "Infant is born immediately.", "cat_face",
                       10, 0, Category::CouplingShortening));

    struct Dog {
        const char* jp;
        const char* en;
        int price, breed, level;
    };
    // Seven dogs, rows 31 to 37, matching BuyDiamondWindow::BuyCatMax. They are sorted by price
    // and level, not by breed: the Chihuahua is row 31 with breed 5, the Blue Terrier row 32 with
    // breed 29.
    for (const Dog& d :
         {Dog{"チワワ", "Chihuahua", 40, 5, 10}, Dog{"青テリア", "Blue Terrier", 60, 29, 15},
          Dog{"ウェルシュコーギー", "Welsh Corgi", 80, 10, 30},
          Dog{"キャラメルスパニエル", "Caramel Spaniel", 100, 30, 40},
          Dog{"ボーダーコリー", "Border Collie", 120, 15, 50}, Dog{"いちごプードル", "Strawberry Poodle", 135, 31, 60},
          Dog{"ブルテリア", "Bull Terrier", 150, 20, 70}}) {
        Item item = Row(d.jp, d.en, d.jp, d.en, "", d.price, d.breed, Category::Cat);
        item.unlockLevel = d.level;
        list.push_back(std::move(item));
    }

    // Nine kinds of four grades give 36 rows, 38 to 73. With Toy last in kFurniture its rows are
    // 70 to 73, while Food starts at 38 + 4 * 4 = 54.
    for (const FurnitureKind& kind : kFurniture) {
        for (int grade = 1; grade <= 4; ++grade) {
            const std::string digit = std::to_string(grade);
            const std::string text = kind.texts[static_cast<std::size_t>(grade - 1)];
            // Bed at grade 2 becomes "Bed2" with sprite shop_icon_bed_2, price prices[1] = 300 and
            // addNum 2.
            Item item = Row(kind.titleJP + digit, kind.titleEN + digit, text, text,
                            std::string("shop_icon_") + kind.sprite + "_" + digit,
                            kind.prices[static_cast<std::size_t>(grade - 1)], grade, kind.category);
            // SetAtlas compares this exact name to choose the shop atlas, so both spellings must
            // stay the same.
            item.itemAtlasName = "Shop";
            item.currency = Currency::Coin;
            list.push_back(std::move(item));
        }
    }
    // Row 74 closes the list with category None. BuyDiamondWindow::GetItemType returns 74 for a
    // category outside the owned kinds, so this row must stay directly after the last toy.
    list.push_back(Row("MAX", "MAX", "ダミー", "ダミー", "diamond", 100, 1, Category::None));
    return list;
}

}  // namespace

// The function-local static is built on the first call and stays unchanged until the program ends,
// so the pointers Row hands out into it remain valid.
const std::vector<BuyDiamondButton::Item>& BuyDiamondButton::itemList() {
    static const std::vector<Item> list = BuildCatalogue();
    return list;
}

// Checks the row number for the accessors below. With 75 rows, 0 to 74 pass, while -1 and 75 are
// logged and give null, which callers must test before reading.
const BuyDiamondButton::Item* BuyDiamondButton::Row(int itemType) {
    const auto& list = itemList();
    if (itemType < 0 || static_cast<std::size_t>(itemType) >= list.size()) {
        engine::Log::Error("BuyDiamondButton: no catalogue row " + std::to_string(itemType));
        return nullptr;
    }
    return &list[static_cast<std::size_t>(itemType)];
}

// An unknown row also costs 0, the same as a free furniture grade, so a 0 does not prove that the
// row exists.
int BuyDiamondButton::GetPrice(int itemType) {
    const Item* row = Row(itemType);
    return row ? row->itemPrice : 0;
}

// The currency comes from the caller and is not compared with the row's own. A price of 21 in
// diamonds reads "21 Diamond" in English and "ダイヤ21個と交換" in Japanese.
std::string BuyDiamondButton::GetPriceButtonText(int itemType, CurrencyType currency) {
    const std::string price = std::to_string(GetPrice(itemType));
    const bool coin = currency == CurrencyType::Coin;
    if (MainManager::Japanese(true)) return std::string(coin ? "コイン" : "ダイヤ") + price + "個と交換";
    return price + " " + (coin ? "Coin" : "Diamond");
}

std::string BuyDiamondButton::GetDescriptionText(int itemType) {
    const Item* row = Row(itemType);
    if (!row) return "";
    return MainManager::Japanese(false) ? row->textJP : row->textEN;
}

// Line breaks are dropped without a space in their place, so two lines join directly, as suits
// Japanese text.
std::string BuyDiamondButton::GetDescriptionTextNonNewLine(int itemType) {
    std::string text = GetDescriptionText(itemType);
    std::erase(text, '\n');
    return text;
}

// Counts by item type rather than by category. -1 means there is no count to give, because no save
// exists or the type has none here; 0 is a real count of none.
int BuyDiamondButton::GetItemPossession(int itemType) {
    SaveData* save = SaveData::instance.get();
    if (!save) return -1;
    const SaveData::Data& d = save->data;
    switch (static_cast<ItemType>(itemType)) {
        case ItemType::ContinueTicket: return d.continuePoint;
        case ItemType::LifeUp: return d.chancePoint;
        case ItemType::Hammer: return d.hammerPoint;
        case ItemType::Rainbow: return d.rainbowPoint;
        // The whole limit, the base chanceMax plus the extension, not the extension alone as
        // CreditCounter returns it.
        case ItemType::LifeLimitPlus: return d.addChance + SaveData::chanceMax;
        case ItemType::Slow: return d.slowPoint;
        case ItemType::Bomb: return d.bombPoint;
        case ItemType::Cross: return d.crossPoint;
        case ItemType::EventContinueTicket: return d.eventContinueTicket;
        default: return -1;
    }
}

// Redirects the continue ticket to the event ticket when any one of three event conditions holds;
// other types come back unchanged. Price and text lookups have to use the returned type to show
// the event ticket.
int BuyDiamondButton::GetItemType(int itemType) {
    const bool eventPlay = StageData::EndlessEventFlag() || StageData::EventTicketFlag() ||
                           WorldManager::worldMode == WorldManager::Mode::Event1;
    if (itemType == static_cast<int>(ItemType::ContinueTicket) && eventPlay)
        return static_cast<int>(ItemType::EventContinueTicket);
    return itemType;
}

// A missing sprite, manager or atlas list leaves the picture as it was. The atlas name is tested
// before the category, so a row marked "Shop" takes the shop atlas whatever it sells.
void BuyDiamondButton::SetAtlas(const Item& item, engine::ui::Sprite* sprite) {
    if (!sprite) return;
    MainManager* main = MainManager::instance.get();
    CatAtlasList* atlases = main ? main->catAtlasList.get() : nullptr;
    if (!atlases) return;
    if (item.itemAtlasName == "Shop") {
        sprite->SetAtlas(atlases->shopAtlas.get());
    } else if (item.category == Category::Cat) {
        if (engine::ui::Atlas* atlas = atlases->GetAtlas(item.addNum)) sprite->SetAtlas(atlas);
    } else if (engine::ui::Sprite* normal = atlases->normalSprite.get()) {
        sprite->SetAtlas(normal->atlas());
    }
}
