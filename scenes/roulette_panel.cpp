// The roulette prefab: the open button, the panel with the wheel (board, slot template, pointer,
// start button and prompt), the prize window and the re-spin offer window. Positions and sprites
// are sample values.
#include "scenes/roulette_panel.h"

#include "economy/RouletteManager.h"
#include "economy/RouletteTarget.h"
#include "engine/core/application.h"
#include "engine/resources/assets.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::ui::EventCall;
using namespace parts;

// Builds a single wheel slot under the board; BuildRoulette hands it to the manager as targetBase.
// Icon and number hang under "Item", not under the slot itself, so both can be moved or turned
// together through itemObject without touching the sector.
RouletteTarget* BuildSlotTemplate(GameObject* board) {
    GameObject* slotObject = Child(board, "TargetBase");
    auto* slot = slotObject->AddComponent<RouletteTarget>();
    engine::ui::Sprite* sector = MakeSprite(slotObject, "Sector", "roulette_sector", 260, 260, 20);
    // With a radial fill, one full round picture can be cut down to a sector through its fill
    // amount. The amount is not set here.
    sector->type = engine::ui::Sprite::Type::Filled;
    sector->fillDirection = engine::ui::Sprite::FillDirection::Radial360;
    slot->frameSprite = sector;
    GameObject* item = Child(slotObject, "Item");
    slot->itemObject = item;
    slot->itemSprite = MakeSprite(item, "Icon", "diamond", 40, 40, 30);
    slot->itemNum = MakeLabel(item, "Num", "", 18, 31, {0, -26, 0}, 80);
    return slot;
}

// Fills the prefab's root. The manager is added first, so the parts can be stored in its fields as
// they are made. Clicks reach it as method names on root, and those strings are not checked by the
// compiler: renaming CatStart, EndAnime, WatchVideo or EnterItem in the manager means changing
// them here too.
void BuildRoulette(GameObject& root) {
    auto* m = root.AddComponent<RouletteManager>();

    GameObject* filter = MakeCover(&root, "Fillter", 0, 0.6f);
    // A lower z is nearer the viewer: the cover at -1 stays behind the panel at -2.
    filter->transform().localPosition.z = -1;
    filter->SetActive(false);
    m->fillterPanelObject = filter;

    GameObject* panel = MakePanel(&root, "RoulettePanel", 2)->gameObject();
    panel->transform().localPosition.z = -2;
    m->activeFalseObject = panel;
    MakeSprite(panel, "Frame", "window_frame", 420, 620, 1);
    GameObject* board = MakeSprite(panel, "Board", "roulette_board", 280, 280, 10, {0, 40, 0})->gameObject();
    m->board = board;
    m->targetBase = BuildSlotTemplate(board);
    m->finger = MakeSprite(panel, "Finger", "roulette_finger", 36, 50, 40, {-6, 200, 0})->gameObject();

    // Shares the board's centre {0, 40, 0}, so it sits on the hub. Depth 41 puts it over the
    // pointer at 40 and the slot parts at 20 to 31.
    engine::ui::Button* start = MakeButton(panel, "StartButton", "btn_roulette_start", "", 90, 90, 41, {0, 40, 0});
    start->onClick.Add(EventCall(&root, "CatStart"));
    m->startButtonCollider = start->collider();
    GameObject* baloon = MakeSprite(panel, "Baloon", "baloon", 120, 50, 42, {0, -150, 0})->gameObject();
    m->baloon = baloon;
    m->baloonLabel = MakeLabel(baloon, "Label", "", 22, 43, {}, 120);
    m->tweetButton = MakeLabel(panel, "TweetText", "", 12, 5, {0, -260, 0}, 380);
    // Has its own off switch, apart from the panel's, so opening the panel does not bring it up.
    m->tweetButton->gameObject()->SetActive(false);
    panel->SetActive(false);

    GameObject* prizeBody = nullptr;
    // MakeWindow hands back the content object through prizeBody; the window's parts must go under
    // that. Depth 20 lifts it over the wheel panel at 2.
    MessageWindow* prize = MakeWindow(&root, "GetItemWindow", 20, 360, 300, &prizeBody);
    m->getItemWindow = prize;
    m->getItemSprite = MakeSprite(prizeBody, "ItemSprite", "diamond", 64, 64, 3, {0, 40, 0});
    m->getItemNumLabel = MakeLabel(prizeBody, "ItemNum", "", 26, 3, {0, -20, 0}, 200);
    m->getItemNumLabel->SetColor(parts::kInkOnPaper);  // read on the window's light paper
    MakeButton(prizeBody, "OkButton", "btn_yes", "OK", 140, 56, 4, {0, -100, 0})
        ->onClick.Add(EventCall(&root, "EndAnime"));

    GameObject* offerBody = nullptr;
    MessageWindow* offer = MakeWindow(&root, "GetItemWindowFirst", 22, 380, 380, &offerBody);
    m->getItemWindowfirst = offer;
    offer->textMesh = MakeLabel(offerBody, "Text", "", 20, 3, {0, 120, 0}, 340);
    m->getItemSpritefirst = MakeSprite(offerBody, "ItemSprite", "diamond", 64, 64, 3, {0, 30, 0});
    m->getItemNumLabelfirst = MakeLabel(offerBody, "ItemNum", "", 26, 3, {0, -30, 0}, 200);
    m->getItemNumLabelfirst->SetColor(parts::kInkOnPaper);
    // Two buttons 150 wide at -85 and 85 cover -160 to -10 and 10 to 160, which leaves a gap of 20
    // inside the window's 380.
    MakeButton(offerBody, "VideoButton", "btn_video", "", 150, 56, 4, {-85, -120, 0})
        ->onClick.Add(EventCall(&root, "WatchVideo"));
    MakeButton(offerBody, "TakeButton", "btn_yes", "OK", 150, 56, 4, {85, -120, 0})
        ->onClick.Add(EventCall(&root, "EnterItem"));
}

}  // namespace

// Puts a copy of the prefab on the screen and joins it to an open button. If the prefab can't be
// loaded, nothing is added, not even the button. The copy must carry a RouletteManager on its
// root, as BuildRoulette gives it, because the fields are set straight after the lookup.
void AddRoulettePanel(GameObject* root) {
    GameObject* original = engine::Assets::LoadPrefab("Prefabs/RoulettePanel");
    if (!original) return;
    GameObject* roulette = engine::Instantiate(original, root);
    roulette->name = "Roulette";
    roulette->transform().localPosition.z = -40;
    auto* m = roulette->GetComponent<RouletteManager>();
    engine::ui::Button* button = MakeButton(root, "RouletteButton", "btn_roulette", "", 90, 70, 7, {-190, 230, -10});
    button->onClick.Add(EventCall(roulette, "TouchStart"));
    // The button belongs to the screen's root and not to the prefab, so BuildRoulette can't set
    // these two fields.
    m->rouletteButtonObject = button->gameObject();
    m->rouletteButtonLabel = MakeLabel(button->gameObject(), "Caption", "", 16, 8, {0, -28, 0}, 90);
    button->gameObject()->SetActive(false);
}

}  // namespace scenes
// The name must match the one AddRoulettePanel loads. BuildRoulette is local to this file, so the
// registration has to stay here.
ENGINE_PREFAB("Prefabs/RoulettePanel", scenes::BuildRoulette);
