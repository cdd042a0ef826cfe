// The event windows of "StageSelect000": on the map the event and weekly buttons with their locks
// and balloons; the window with its three tabs (how-to page, recycled ranking column, reward rows),
// the play and ranking buttons, the version window and the message box. The weekly window has the
// same parts and two week buttons. Positions and sprites are sample values.
#include "scenes/event_window.h"

#include <string>

#include "app/Header.h"
#include "engine/resources/assets.h"
#include "engine/ui/atlas.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/BreathMove.h"
#include "foundation/ui/MessageWindow.h"
#include "online/EventRankingManager.h"
#include "online/RankingIndex.h"
#include "online/RewardIndex.h"
#include "online/WeeklyEventRankingManager.h"
#include "scenes/ranking_scene.h"
#include "scenes/ui_parts.h"
#include "stage/StageSelectManager.h"

namespace scenes {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::ui::EventCall;
using engine::ui::Label;
using engine::ui::Sprite;
using namespace parts;

// A dark sheet over everything behind it. The collider has the sheet's full 1200 by 1200 size, so
// it takes touches as well as dimming; a smaller one would let taps near the edges reach the
// controls behind. The alpha sets only the darkness, not whether touches are taken.
GameObject* MakeCover(GameObject* parent, const char* name, float alpha, float z) {
    Sprite* cover = MakeSprite(parent, name, "fillter", 1200, 1200, 0, {0, 0, z});
    cover->SetColor(Color(0, 0, 0, alpha));
    cover->gameObject()->AddComponent<engine::input::BoxCollider>()->size = Vector3(1200, 1200, 0);
    return cover->gameObject();
}

// Puts the window logic on the holder and switches only the child object. The holder stays active,
// so click calls such as "Close" still have a target while the window is hidden. The child is
// hidden right here, which means that callers add their widgets to an inactive object.
MessageWindow* MakeMessage(GameObject* holder, GameObject* window) {
    auto* message = holder->AddComponent<MessageWindow>();
    message->window = window;
    message->openTweenType = MessageWindow::TweenType::Scale;
    message->closeTweenType = MessageWindow::TweenType::Scale;
    message->tweenTime = 0.3f;
    window->SetActive(false);
    return message;
}

// Creates a button whose click calls a method by name. An empty param selects the call without an
// argument: "CloseEventWindow" is called bare, while "SwitchTab" with "Gift" passes that text
// along.
engine::ui::Button* MakeCall(GameObject* parent, const char* name, const std::string& sprite,
                             const std::string& caption, int width, int height, Vector3 at, GameObject* target,
                             const char* method, const std::string& param = "") {
    engine::ui::Button* b = MakeButton(parent, name, sprite, caption, width, height, 5, at);
    b->onClick.Add(param.empty() ? EventCall(target, method) : EventCall(target, method, param));
    return b;
}

// The button on the map: its lock, level lock and balloon.
GameObject* BuildMapButton(GameObject* root, const char* name, Vector3 at, GameObject* header, const char* open,
                           EventRankingBase& m) {
    // The click goes to the header, whereas the lock, level lock and balloon are handed to the
    // manager. The header therefore opens the window and the manager holds what marks the button's
    // state.
    engine::ui::Button* button = MakeCall(root, name, "btn_event", "EVENT", 120, 50, at, header, open);
    GameObject* go = button->gameObject();
    m.eventButtonCollider = go->GetComponent<engine::input::BoxCollider>();
    // This lock is left visible, unlike the level lock and the balloon, so the button looks locked
    // until something hides it. The two locks sit on opposite sides, at 40 and -40, and can show
    // together.
    m.eventButtonLockSprite = MakeSprite(go, "Lock", "item_lock", 36, 36, 8, {40, 0, -1})->gameObject();
    m.eventButtonLevelLockSprite = MakeSprite(go, "LevelLock", "stage_lock", 36, 36, 8, {-40, 0, -1})->gameObject();
    m.eventButtonLevelLockSprite->SetActive(false);
    GameObject* baloon = MakeSprite(go, "Baloon", "event_badge", 90, 40, 8, {0, 45, -1})->gameObject();
    m.baloonLabel = MakeLabel(baloon, "BaloonLabel", "", 18, 9, {0, 0, 0}, 90);
    baloon->SetActive(false);
    m.baloon = baloon;
    return go;
}

// The ranking page: a window with the own rank and the clipped column of recycled rows.
void BuildRankingPage(GameObject* body, EventRankingBase& m) {
    // The holder carries the MessageWindow and the inner object is what it shows. The manager
    // receives both, and the weekly setup later hangs its week buttons on the inner one.
    GameObject* holder = Child(body, "RankingWindow", {0, -20, -1});
    GameObject* window = Child(holder, "Window");
    m.rankingWindowMessage = MakeMessage(holder, window);
    m.rankingWindow = window;
    m.selfRankLabel = MakeLabel(window, "SelfRankLabel", "", 22, 5, {0, 190, 0}, 400);
    m.reloadLabel = MakeLabel(window, "ReloadLabel", "", 16, 5, {0, -250, 0}, 420);
    engine::ui::Panel* panel = MakePanel(window, "ScrollPanel", 38);
    panel->clipping = engine::ui::Panel::Clipping::SoftClip;
    // Taken as centre and size, the region reaches from -210 to 170 in height (-20 plus or minus
    // 190). The first row at 135 falls inside it, while the own rank at 190 and the reload text at
    // -250 stay outside the scrolled area.
    panel->SetBaseClipRegion(engine::Vector4(0, -20, 440, 380));
    panel->gameObject()->AddComponent<engine::ui::ScrollView>()->movement = engine::ui::ScrollView::Movement::Vertical;
    m.panel = panel;
    GameObject* list = Child(panel->gameObject(), "IndexList");
    auto* flags = engine::Assets::LoadPrefab("Atlas/FlagAtlas");
    // If the flag prefab can't be loaded, the atlas is null and the rows are still built with it,
    // so the page doesn't depend on the load succeeding.
    engine::ui::Atlas* atlas = flags ? flags->GetComponent<engine::ui::Atlas>() : nullptr;
    // Makes a row that is inactive from the start, so neither the template nor the player's own
    // row appears in the list before it is filled.
    auto makeRow = [&](const char* name, Vector3 at) {
        RankingIndex* row = MakeTemplateRow(list, atlas);
        row->gameObject()->name = name;
        row->transform().localPosition = at;
        row->gameObject()->SetActive(false);
        return row;
    };
    m.indexOriginal = makeRow("Index", {0, 135, 0});
    m.indexSelf = makeRow("IndexSelf", {0, 190, 0});
    m.limitTop = Child(window, "LimitTop", {0, 230, 0});
    // The distance from the top marker is the height of RankMax rows, taken from the shared
    // constants so that it follows when either changes. Both markers belong to the window and not
    // to the list, so scrolling doesn't move them.
    m.limitBottom =
        Child(window, "LimitBottom", {0, 230 + EventRankingBase::RankMax * EventRankingBase::indexHeight, 0});
}

// The reward page: the template row the rewards are cloned from.
void BuildRewardPage(GameObject* body, EventRankingBase& m) {
    // Unlike the ranking page, this one has no MessageWindow: it is a plain object switched on and
    // off. The template row stays active itself and is hidden only through its page.
    GameObject* page = Child(body, "RewardWindow", {0, 0, -1});
    GameObject* go = Child(page, "RewardIndex", {0, 150, 0});
    auto* row = go->AddComponent<RewardIndex>();
    MakeSprite(go, "Back", "reward_row", 440, 96, 1);
    row->icon = MakeSprite(go, "Icon", "", 70, 70, 3, {-170, 0, 0});
    row->getRankLabel = MakeLabel(go, "RankLabel", "", 20, 3, {-20, 22, 0}, 220);
    row->itemNameLabel = MakeLabel(go, "ItemName", "", 18, 3, {-20, -18, 0}, 220);
    row->getCountLabel = MakeLabel(go, "Count", "", 22, 3, {170, 0, 0}, 80);
    m.rewardIndexOriginal = row;
    page->SetActive(false);
    m.rewardWindow = page;
}

void BuildMessageBox(GameObject* body, EventRankingBase& m, GameObject* managerGo) {
    GameObject* box = Child(body, "MessageBox", {0, 0, -8});
    engine::ui::Button* frame = MakeButton(box, "Frame", "window_frame", "", 320, 160, 20);
    // The whole frame acts as the button, so tapping the message dismisses it and no separate
    // close control is needed.
    frame->onClick.Add(EventCall(managerGo, "CloseMessageWindow"));
    m.messageText = MakeLabel(box, "MessageText", "", 26, 22, {0, 0, -1}, 300);
    // As a child of the box, the cover appears and disappears with it and can't go on blocking
    // touches after the box is hidden.
    m.touchFillter = MakeCover(box, "TouchFillter", 0.2f, -5);
    box->SetActive(false);
    m.messageWindow = box;
}

void BuildVersionWindow(GameObject* root, EventRankingBase& m, GameObject* managerGo, const char* name) {
    // Depth 46 and z -46 put this in front of the event window, which uses 36 for both. It hangs
    // on the root and not inside that window, so it can be shown without it.
    engine::ui::Panel* holder = MakePanel(root, name, 46);
    holder->transform().localPosition.z = -46;
    GameObject* window = Child(holder->gameObject(), "Window");
    MakeCover(window, "Fillter", 0.5f, 0);
    MakeSprite(window, "Frame", "window_frame", 380, 260, 1);
    auto* message = MakeMessage(holder->gameObject(), window);
    message->textMesh = MakeLabel(window, "Text", "", 22, 3, {0, 40, 0}, 340);
    engine::ui::Button* update =
        MakeCall(window, "UpdateButton", "btn_ok", "", 180, 60, {0, -70, 0}, managerGo, "SendAppMarket");
    m.updateText = update->gameObject()->GetComponentInChildren<Label>();
    MakeButton(window, "CloseButton", "btn_close", "×", 50, 50, 6, {170, 110, 0})
        ->onClick.Add(EventCall(holder->gameObject(), "Close"));
    m.versionUpWindow = message;
}

// One window: frame, tabs, pages, play, ranking and close buttons.
GameObject* BuildWindow(GameObject* root, EventRankingBase& m, GameObject* managerGo, GameObject* stageSelect,
                        const char* name) {
    // Runs once for each manager and writes every reference into the one it is given, so the event
    // and weekly windows share no widgets. The returned object is the body, the part that opening
    // and closing switches, not the holder.
    engine::ui::Panel* holder = MakePanel(root, name, 36);
    holder->transform().localPosition.z = -36;
    GameObject* body = Child(holder->gameObject(), "Window");
    MakeCover(body, "Fillter", 0.5f, 0);
    MakeSprite(body, "Frame", "window_frame", 460, 660, 1);
    m.eventWindow = MakeMessage(holder->gameObject(), body);

    struct Tab {
        const char* name;
        const char* param;
        const char* label;
        float x;
        // Pointers to members let a single loop fill different fields of the manager; the tab
        // order and the fields are then set in one table.
        engine::Ref<Sprite> EventRankingBase::*tab;
        engine::Ref<Sprite> EventRankingBase::*tabLabel;
    };
    // The middle entry, for example, sits at 0, sends "Star" to SwitchTab and fills rankTabSprite
    // and rankTabLabelSprite. Tabs are 140 wide and 145 apart, which leaves a gap of 5. The second
    // column must match the texts SwitchTab knows.
    const Tab tabs[] = {
        {"HowToTab", "HowTo", "event_explanation", -145, &EventRankingBase::howToTabSprite,
         &EventRankingBase::howToTabLabelSprite},
        {"StarTab", "Star", "event_ranking", 0, &EventRankingBase::rankTabSprite,
         &EventRankingBase::rankTabLabelSprite},
        {"GiftTab", "Gift", "event_present", 145, &EventRankingBase::giftTabSprite,
         &EventRankingBase::giftTabLabelSprite},
    };
    for (const Tab& t : tabs) {
        engine::ui::Button* b =
            MakeCall(body, t.name, "btn_tab_period", "", 140, 50, {t.x, 280, -1}, managerGo, "SwitchTab", t.param);
        m.*t.tab = b->gameObject()->GetComponent<Sprite>();
        m.*t.tabLabel = MakeSprite(b->gameObject(), "TabLabel", t.label, 120, 36, 7);
    }

    GameObject* info = Child(body, "InformationWindow", {0, 20, -1});
    m.informationLabel = MakeLabel(info, "InformationLabel", "", 18, 4, {0, 0, 0}, 420);
    // This page, the ranking page and the reward page all start hidden, so no tab's content shows
    // until one is chosen.
    info->SetActive(false);
    m.informationWindow = info;
    BuildRankingPage(body, m);
    BuildRewardPage(body, m);

    engine::ui::Button* play =
        MakeCall(body, "PlayButton", "btn_play", "PLAY", 180, 64, {-90, -290, -1}, managerGo, "SetEventData");
    // Added after SetEventData on purpose: the event's data has to be in place before the stage
    // manager starts play. Swapping the two would start play first.
    play->onClick.Add(EventCall(stageSelect, "PlayEndlessEvent"));
    m.playEventButtonCollider = play->gameObject()->GetComponent<engine::input::BoxCollider>();
    auto* breath = play->gameObject()->AddComponent<BreathMove>();
    breath->sclMoveRadius = Vector3(0.05f, 0.05f, 0);
    breath->sclMoveSpeed = Vector3(3, 3, 0);
    // The manager holds the collider, the breathing and the lock as separate references, so it can
    // change each without rebuilding the button.
    m.playEventButtonBreathMove = breath;
    m.playEventButtonLock = MakeSprite(play->gameObject(), "Lock", "item_lock", 36, 36, 8, {70, 0, -1})->gameObject();
    // Makes the same call as the middle tab, so both lead to the ranking page by one path.
    m.rankingButton = MakeCall(body, "RankingButton", "btn_ranking_star", "RANKING", 180, 64, {110, -290, -1},
                               managerGo, "SwitchTab", "Star")
                          ->gameObject();
    MakeCall(body, "CloseButton", "btn_close", "×", 50, 50, {205, 310, -1}, managerGo, "CloseEventWindow");
    BuildMessageBox(body, m, managerGo);
    return body;
}

}  // namespace

// Builds each set in the same order: manager first, then the widgets that fill its references. The
// managers are created as objects of their own, not under the widget root, and are both returned
// and stored in the header, whose map buttons need them.
EventWindows AddEventWindows(GameObject* root, Header& header, StageSelectManager& manager) {
    GameObject* stageSelect = manager.gameObject();
    GameObject* headerGo = header.gameObject();

    GameObject* eventGo = GameObject::Create("EventRankingManager");
    auto* event = eventGo->AddComponent<EventRankingManager>();
    header.eventButton = BuildMapButton(root, "EventButton", {-170, -250, -10}, headerGo, "OpenEventWindow", *event);
    // The list receives the window's body, the object that is really switched, because the holder
    // stays active even when the window is closed.
    manager.readyWindowList.emplace_back(BuildWindow(root, *event, eventGo, stageSelect, "EventWindow"));
    BuildVersionWindow(root, *event, eventGo, "VersionUpWindow");

    GameObject* weeklyGo = GameObject::Create("WeeklyEventRankingManager");
    auto* weekly = weeklyGo->AddComponent<WeeklyEventRankingManager>();
    header.weeklyEventButton =
        BuildMapButton(root, "WeeklyEventButton", {170, -250, -10}, headerGo, "OpenWeeklyEventWindow", *weekly);
    GameObject* weeklyBody = BuildWindow(root, *weekly, weeklyGo, stageSelect, "WeeklyEventWindow");
    manager.readyWindowList.emplace_back(weeklyBody);
    BuildVersionWindow(root, *weekly, weeklyGo, "WeeklyVersionUpWindow");
    // Set while the weekly window was being built, so this has to come after it. Hanging the week
    // buttons on the ranking window makes them show and hide with that page; at -70 and 70 with a
    // width of 120 they stand 20 apart.
    if (GameObject* weeks = weekly->rankingWindow.get()) {
        weekly->thisWeekLabel = MakeCall(weeks, "ThisWeekButton", "btn_tab_period", "", 120, 40, {-70, 235, -1},
                                         weeklyGo, "SetRankingThisWeek")
                                    ->gameObject()
                                    ->GetComponentInChildren<Label>();
        weekly->lastWeekLabel = MakeCall(weeks, "LastWeekButton", "btn_tab_period", "", 120, 40, {70, 235, -1},
                                         weeklyGo, "SetRankingLastWeek")
                                    ->gameObject()
                                    ->GetComponentInChildren<Label>();
    }

    header.eventRankingManager = event;
    header.weeklyEventRankingManager = weekly;
    return {event, weekly};
}

}  // namespace scenes
