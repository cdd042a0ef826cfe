/*
 * Sets up a LoginBonus component with everything it shows: cover, logo, window, labels and one
 * pattern cell for the grid. The variant flag picks the reward cycle, and the captions are derived
 * from that cycle, so rewards and texts stay in step. Both the OK button and the window's end of
 * closing report to the object that carries LoginBonus, by method name.
 */
#include "scenes/login_bonus_window.h"

#include "app/LoginBonus.h"
#include "foundation/ui/BreathMove.h"
#include "scenes/window_parts.h"

namespace scenes {

using engine::GameObject;
using parts::Child;
using parts::MakeButton;
using parts::MakeLabel;
using parts::MakeSprite;
using Items = LoginBonus::Items;

namespace {

constexpr int kDepth = 80;

// A six-day cycle in two rows of three; the last day is the big one.
const std::vector<Items> kPlayerCycle{Items::Heart, Items::Coin1,    Items::Diamond1,
                                      Items::Heart, Items::Continue, Items::Diamond2};
// Has six entries like the player's, to fill the same grid of two rows.
const std::vector<Items> kDogCycle{Items::Coin1,    Items::Heart, Items::Coin1,
                                   Items::Diamond1, Items::Coin2, Items::Diamond2};

// Two lists in step with the cycle: the same index in both means the same day.
struct Captions {
    std::vector<std::string> jp, en;
};

// Adds exactly one text to each list for every day, so an index into the cycle also fits the
// captions. In the player's cycle index 2 is Diamond1, which gives "ダイヤ1" and "Diamond x1" at
// index 2.
Captions CaptionsOf(const std::vector<Items>& cycle, bool dog) {
    Captions out;
    for (Items item : cycle) switch (item) {
            case Items::Heart:
                out.jp.push_back("ライフ");
                out.en.push_back("Life");
                break;
            case Items::Continue:
                out.jp.push_back("コンティニュー");
                out.en.push_back("Continue");
                break;
            case Items::Diamond1:
                out.jp.push_back("ダイヤ1");
                out.en.push_back("Diamond x1");
                break;
            case Items::Diamond2:
                // The one reward whose text depends on the variant: 2 for the dog, 3 for the
                // player. This sets only the words, so they must be kept in line with the amount
                // given.
                out.jp.push_back(dog ? "ダイヤ2" : "ダイヤ3");
                out.en.push_back(dog ? "Diamond x2" : "Diamond x3");
                break;
            case Items::Coin1:
                out.jp.push_back("コイン100");
                out.en.push_back("Coin x100");
                break;
            case Items::Coin2:
                out.jp.push_back("コイン300");
                out.en.push_back("Coin x300");
                break;
            // Blank texts, not a skipped day: without them the captions of all later days would
            // move up by one.
            default:
                out.jp.emplace_back();
                out.en.emplace_back();
                break;
        }
    return out;
}

// The depths make the effect: the shade at 6 darkens the frame, icon and caption at 3 to 5, while
// the check at 7 stays bright above it.
LoginBonusBase* BuildCell(GameObject* parent) {
    GameObject* cell = Child(parent, "BonusBase", {0, -50, 0});
    auto* base = cell->AddComponent<LoginBonusBase>();
    base->frame = MakeSprite(cell, "Frame", "login_bonus_frame_1", 100, 110, 3);
    base->icon = MakeSprite(cell, "Icon", "life", 56, 56, 4, {0, 10, 0});
    base->icon->gameObject()->AddComponent<BreathMove>();
    base->desLabel = MakeLabel(cell, "Caption", "", 15, 5, {0, -36, 0}, 96);
    base->desLabel->SetColor(parts::kInkOnPaper);  // read on the cell's light paper
    base->filter = MakeSprite(cell, "Shade", "fillter", 100, 110, 6);
    base->filter->SetColor(engine::Color(0, 0, 0, 0.35f));
    base->check = MakeSprite(cell, "Check", "check", 40, 40, 7, {30, 30, 0});
    base->check->gameObject()->SetActive(false);
    return base;
}

}  // namespace

void AddLoginBonus(GameObject* root, bool dogVariant) {
    GameObject* go = Child(root, dogVariant ? "CatLoginBonus" : "LoginBonus", {0, 0, -45});
    auto* bonus = go->AddComponent<LoginBonus>();
    bonus->catBonusFlag = dogVariant;
    // Must be set before CaptionsOf, which reads the cycle from this field.
    bonus->items = dogVariant ? kDogCycle : kPlayerCycle;
    Captions captions = CaptionsOf(bonus->items, dogVariant);
    bonus->desList = std::move(captions.jp);
    bonus->desEnList = std::move(captions.en);
    bonus->bonusTotalY = 2;
    // With cells of 100 by 110, steps of 120 and 125 leave gaps of 20 across and 15 down.
    bonus->offsetPos = {120, 125, -1};
    // By reward kind: none, life, continue, diamond, big diamond, coin, more coins.
    bonus->spriteScls = {{0, 0}, {56, 56}, {56, 56}, {52, 52}, {64, 64}, {52, 52}, {64, 64}};

    // The layers rise from here: cover 79, logo panel 80, window 81. The cover dims the screen
    // behind but neither the logo nor the window.
    bonus->dispFilter = parts::MakeCover(go, "Fillter", kDepth - 1, 0.4f);
    engine::ui::Panel* panel = parts::MakePanel(go, "LoginBonusPanel", kDepth);
    bonus->loginBonusPanel = panel->gameObject();
    bonus->loginBonusLogo = MakeSprite(panel->gameObject(), "Logo", "login_bonus_tx", 320, 80, 2, {0, 290, -2});

    GameObject* body = nullptr;
    MessageWindow* window = parts::MakeWindow(go, "LoginBonusWindow", kDepth + 1, 420, 460, &body);
    bonus->messageWindow = window;
    // Called on `go`, where LoginBonus sits, once the window has finished closing.
    window->closeFinishMethodList.push_back(Brivo::CallMethod(go, "FinishClose"));
    bonus->continueLabel = MakeLabel(body, "ContinueLabel", "", 24, 3, {0, 180, 0}, 380);
    bonus->totalLabel = MakeLabel(body, "TotalLabel", "", 20, 3, {0, 150, 0}, 380);
    GameObject* grid = Child(body, "Grid");
    bonus->bonusBase = BuildCell(grid);
    // Lies below the cell's frame at 3 and is larger, so it shows as a rim of 15 at the sides and
    // 10 above and below.
    bonus->bonusParticle = MakeSprite(grid, "Particle", "login_bonus_light", 130, 130, 2)->gameObject();
    bonus->bonusParticle->SetActive(false);
    bonus->itemLabel = MakeLabel(body, "ItemLabel", "", 22, 3, {0, -150, 0}, 380);
    for (engine::ui::Label* label : {bonus->continueLabel.get(), bonus->totalLabel.get(), bonus->itemLabel.get()})
        label->SetColor(parts::kInkOnPaper);  // read on the window's light paper
    // Goes to "close" on the LoginBonus object, in small letters, and not to the MessageWindow's
    // "Close" that other windows' buttons call.
    parts::Bind(MakeButton(body, "OkButton", "btn_yes", "OK", 160, 56, 4, {0, -195, 0})->gameObject(), go, "close");
}

}  // namespace scenes
