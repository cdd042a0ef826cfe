// The ranking screen "Ranking": the kind buttons (stars, badges, strokes) and back, the ranking
// window with its tabs, period overlays, own rank and stroke controls, the clipped column with its
// template row between two markers, and the message box with its touch-blocking layer. Positions,
// sprites and the flag atlas are sample values.
#include "scenes/ranking_scene.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/resources/assets.h"
#include "engine/ui/atlas.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/ResourcesManager.h"
#include "foundation/ui/MessageWindow.h"
#include "online/RankingIndex.h"
#include "online/RankingManager.h"
#include "scenes/ui_parts.h"

namespace scenes {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::ui::EventCall;
using engine::ui::Label;
using engine::ui::Sprite;
using namespace parts;

// The flags a row can show; a country without one shows none.
constexpr const char* kFlags[] = {"JP", "US", "GB", "KR", "TW", "CN", "FR", "DE"};
// Shared by the atlas entries and the row's flag sprite, so a flag is drawn at its own size.
constexpr int kFlagWidth = 36, kFlagHeight = 24;

void BuildFlagAtlas(GameObject& root) {
    auto* atlas = root.AddComponent<engine::ui::Atlas>();
    // The country code is the sprite's name, so a flag is picked by setting that code on the
    // sprite.
    for (const char* flag : kFlags) atlas->AddSprite(flag, kFlagWidth, kFlagHeight);
}

// A full-screen sprite that swallows touches while shown.
GameObject* MakeCover(GameObject* parent, const char* name, float alpha, float z) {
    Sprite* cover = MakeSprite(parent, name, "fillter", 1200, 1200, 0, {0, 0, z});
    cover->SetColor(Color(0, 0, 0, alpha));
    // The collider is what stops the touches; the sprite only dims. At 1200 square both reach past
    // the 480 by 800 background.
    cover->gameObject()->AddComponent<engine::input::BoxCollider>()->size = Vector3(1200, 1200, 0);
    return cover->gameObject();
}

// Makes a button that calls a method of the target by name. With no param the event carries no
// argument: "StarTab" sends SwitchTab with "Star", while "TodayTab" sends StartTab alone.
engine::ui::Button* MakeCall(GameObject* parent, const char* name, const std::string& sprite,
                             const std::string& caption, int width, int height, Vector3 at, GameObject* target,
                             const char* method, const std::string& param = "") {
    engine::ui::Button* b = MakeButton(parent, name, sprite, caption, width, height, 5, at);
    b->onClick.Add(param.empty() ? EventCall(target, method) : EventCall(target, method, param));
    return b;
}

// An overlay that dims a tab while it is not the chosen one.
GameObject* MakeFilter(GameObject* parent, const char* name, int width, int height, Vector3 at) {
    // Depth 8 draws it over the buttons of MakeCall, which have depth 5. No collider is added
    // here, so the overlay itself is not made a touch target.
    Sprite* s = MakeSprite(parent, name, "fillter", width, height, 8, at);
    s->SetColor(Color(0, 0, 0, 0.4f));
    return s->gameObject();
}

// The ranking window: frame, tabs and their overlays, periods, own rank, stroke controls, close.
MessageWindow* BuildWindow(GameObject* root, RankingManager& m, GameObject* managerGo) {
    // The holder carries the MessageWindow and stays active; the child "Window" is the part shown
    // and hidden. Clicks go to the manager's object, except the close button's, which goes to the
    // holder.
    engine::ui::Panel* holder = MakePanel(root, "RankingWindow", 10);
    holder->transform().localPosition.z = -10;
    auto* message = holder->gameObject()->AddComponent<MessageWindow>();
    GameObject* window = Child(holder->gameObject(), "Window", {0, -40, 0});
    MakeSprite(window, "Frame", "window_frame", 460, 620, 1);
    message->window = window;
    message->openTweenType = MessageWindow::TweenType::Scale;
    message->closeTweenType = MessageWindow::TweenType::Scale;
    message->tweenTime = 0.3f;

    MakeCall(window, "StarTab", "btn_tab_star", "STAR", 180, 50, {-100, 270, 0}, managerGo, "SwitchTab", "Star");
    MakeCall(window, "WorldTab", "btn_tab_world", "WORLD", 180, 50, {100, 270, 0}, managerGo, "SwitchTab", "World");
    m.starFilter = MakeFilter(window, "StarFilter", 180, 50, {-100, 270, -1});
    m.worldFilter = MakeFilter(window, "WorldFilter", 180, 50, {100, 270, -1});
    m.localFilter = MakeFilter(window, "LocalFilter", 180, 50, {0, 270, -1});
    // With these two overlays off and the world one left on, the window starts with the star tab
    // looking chosen.
    m.localFilter->SetActive(false);
    m.starFilter->SetActive(false);

    // The period tabs and the own-rank line below share the place (0, 215) and both start hidden;
    // showing both at once would draw one over the other.
    GameObject* periods = Child(window, "Period", {0, 215, 0});
    MakeCall(periods, "TodayTab", "btn_tab_period", "TODAY", 130, 40, {-140, 0, 0}, managerGo, "StartTab");
    MakeCall(periods, "YesterdayTab", "btn_tab_period", "YESTERDAY", 130, 40, {0, 0, 0}, managerGo, "SetPeriod",
             "Yesterday");
    MakeCall(periods, "AllTab", "btn_tab_period", "ALL", 130, 40, {140, 0, 0}, managerGo, "SetPeriod", "All");
    // All three overlays are left on, so no period looks chosen until one of them is switched off.
    m.todayFilter = MakeFilter(periods, "TodayFilter", 130, 40, {-140, 0, -1});
    m.yesterdayFilter = MakeFilter(periods, "YesterdayFilter", 130, 40, {0, 0, -1});
    m.allFillter = MakeFilter(periods, "AllFillter", 130, 40, {140, 0, -1});
    periods->SetActive(false);
    m.periodSceneObject = periods;

    GameObject* self = Child(window, "SelfRank", {0, 215, 0});
    m.selfRankLabel = MakeLabel(self, "SelfRankLabel", "", 22, 5, {-60, 0, 0}, 300);
    self->SetActive(false);
    m.selfRankSceneObject = self;
    // The star and the score hang on the window, not on "SelfRank", so they stay when the own-rank
    // line is hidden.
    MakeSprite(window, "ScoreStar", "star_1", 26, 26, 5, {130, 215, 0});
    m.selfScoreLabel = MakeLabel(window, "SelfScoreLabel", "", 22, 5, {180, 215, 0}, 80);
    m.reloadLabel = MakeLabel(window, "ReloadLabel", "", 16, 5, {0, -295, 0}, 420);

    GameObject* stroke = Child(window, "StrokeButtons", {0, -255, 0});
    // The manager gets the caption label inside the button, not the button, so it can change the
    // text. The same holds for the next two; their captions start empty.
    m.prevLabel = MakeCall(stroke, "PrevButton", "btn_prev", "", 120, 40, {-150, 0, 0}, managerGo, "SetRankingPrev")
                      ->gameObject()
                      ->GetComponentInChildren<Label>();
    m.strokeTypeLabel =
        MakeCall(stroke, "TypeButton", "btn_stroke_type", "", 120, 40, {0, 0, 0}, managerGo, "ChangeStrokeType")
            ->gameObject()
            ->GetComponentInChildren<Label>();
    m.nextLabel = MakeCall(stroke, "NextButton", "btn_next", "", 120, 40, {150, 0, 0}, managerGo, "SetRankingNext")
                      ->gameObject()
                      ->GetComponentInChildren<Label>();
    // Hiding the group takes all three stroke buttons away at once.
    stroke->SetActive(false);
    m.strokeRankingButton = stroke;

    engine::ui::Button* close = MakeButton(window, "CloseButton", "btn_close", "×", 50, 50, 6, {205, 290, 0});
    close->onClick.Add(EventCall(holder->gameObject(), "Close"));
    window->SetActive(false);
    return message;
}

// The column: a clipped, dragged panel holding the template row, and the markers beyond its edges.
void BuildColumn(GameObject* root, RankingManager& m) {
    // Hiding this outer object hides the rows and both markers together. The markers are its
    // children, not the scroll panel's, so they stay in place while the list is dragged.
    GameObject* offset = MakePanel(root, "OffsetObject", 20)->gameObject();
    offset->transform().localPosition.z = -20;
    engine::ui::Panel* panel = MakePanel(offset, "ScrollPanel", 21);
    panel->transform().localPosition = Vector3(0, 0, 0);
    panel->clipping = engine::ui::Panel::Clipping::SoftClip;
    // The view ends below the period tabs, so a tap on a tab never lands on a row.
    panel->SetBaseClipRegion(engine::Vector4(0, -30, 440, 380));
    auto* scroll = panel->gameObject()->AddComponent<engine::ui::ScrollView>();
    scroll->movement = engine::ui::ScrollView::Movement::Vertical;
    m.panel = panel;
    GameObject* list = Child(panel->gameObject(), "IndexList");
    m.indexListObject = list;
    // The atlas is read from the loaded prefab itself, without making a copy. If the prefab is
    // missing, the row is still built, with a null atlas for its flag.
    auto* flags = engine::Assets::LoadPrefab("Atlas/FlagAtlas");
    m.indexOriginal = MakeTemplateRow(list, flags ? flags->GetComponent<engine::ui::Atlas>() : nullptr);
    // Overrides the template's default height of 135. The row is 84 high, so its top is at 115 +
    // 42 = 157, just under the view's top at -30 + 190 = 160.
    m.indexOriginal->transform().localPosition.y = 115;
    // The top marker is a row above the view; the bottom one twenty rows below it, so a row leaving
    // one end is the row the other end needs.
    m.limitTop = Child(offset, "LimitTop", {0, 270, 0});
    // Uses the manager's own row count and row height, so the distance between the markers follows
    // when those change. The product has to be negative for this marker to lie below the top one.
    m.limitBottom = Child(offset, "LimitBottom", {0, 270 + RankingManager::indexMax * RankingManager::indexHeight, 0});
    offset->SetActive(false);
    m.offsetObject = offset;
}

// The message box: a tap on it closes it, unless the blocking layer in front holds every touch.
void BuildMessageBox(GameObject* root, RankingManager& m, GameObject* managerGo) {
    // Panel depth 40 and z -40 put the box in front of the window (10) and the column (20 and 21).
    // The box and its blocking layer are left active here, so they show until something hides
    // them.
    engine::ui::Panel* panel = MakePanel(root, "MessageBox", 40);
    panel->transform().localPosition.z = -40;
    GameObject* box = Child(panel->gameObject(), "Box");
    engine::ui::Button* frame = MakeButton(box, "Frame", "window_frame", "", 320, 160, 1);
    frame->onClick.Add(EventCall(managerGo, "CloseMessageWindow"));
    m.messageText = MakeLabel(box, "MessageText", "", 26, 3, {0, 0, -1}, 300);
    // Depth 0 draws the layer behind the frame, which has depth 1, but z -5 places its collider in
    // front of the frame, so it takes the touch first.
    m.touchFillter = MakeCover(box, "TouchFillter", 0.2f, -5);
    m.messageWindow = box;
}

}  // namespace

// Builds a row at a default height that the caller may change, as BuildColumn does. The rank, name
// and points start as "-" and the other texts empty. The flags atlas may be null, since the flag
// starts hidden.
RankingIndex* MakeTemplateRow(GameObject* parent, engine::ui::Atlas* flags) {
    GameObject* go = Child(parent, "Index", {0, 135, 0});
    auto* row = go->AddComponent<RankingIndex>();
    MakeSprite(go, "Back", "ranking_row", 440, 84, 1);
    // DragScrollView gets its drags through a collider on the same object, so the row needs this
    // one to be draggable across its whole area.
    go->AddComponent<engine::input::BoxCollider>()->size = Vector3(440, 84, 0);
    go->AddComponent<engine::ui::DragScrollView>();
    row->rank = MakeLabel(go, "Rank", "-", 24, 3, {-180, 0, 0}, 70);
    row->playerName = MakeLabel(go, "PlayerName", "-", 22, 3, {-40, 16, 0}, 180);
    row->date = MakeLabel(go, "Date", "", 16, 3, {-40, -20, 0}, 180);
    row->point = MakeLabel(go, "Point", "-", 22, 3, {130, 16, 0}, 140);
    row->stage = MakeLabel(go, "Stage", "", 16, 3, {130, -20, 0}, 140);
    row->country = MakeLabel(go, "Country", "", 14, 3, {-130, -24, 0}, 40);
    // "JP" is just a starting name; the sprite is switched off below, so it does not show for a
    // row whose country has not been set.
    Sprite* flag = MakeSprite(go, "CountrySprite", "JP", kFlagWidth, kFlagHeight, 3, {-130, 8, 0});
    flag->SetAtlas(flags);
    flag->gameObject()->SetActive(false);
    row->countrySprite = flag;
    return row;
}

// Builds the base screen first, then the manager, then the parts that fill its fields. The manager
// must exist before the buttons, because they take its object as their click target.
RankingManager* BuildRankingScreen() {
    MakeCamera();
    engine::ui::Panel* rootPanel = MakeRoot("UI Root");
    GameObject* root = rootPanel->gameObject();
    root->AddComponent<ResourcesManager>();
    MakeSprite(root, "Background", "bg_3", 480, 800, 0);
    MakeLabel(root, "Title", "RANKING", 34, 2, {0, 350, 0});

    // Created without a parent, so it stands outside the UI root, and hiding parts of the screen
    // does not switch the manager off.
    GameObject* managerGo = GameObject::Create("RankingManager");
    auto* m = managerGo->AddComponent<RankingManager>();

    // These four buttons sit at z -5: in front of the background, but behind the window at -10,
    // the column at -20 and the message box at -40.
    m->backButton =
        MakeCall(root, "BackButton", "btn_back", "BACK", 100, 50, {-180, 350, -5}, managerGo, "TouchBackButton")
            ->gameObject();
    MakeCall(root, "StarButton", "btn_ranking_star", "STAR", 130, 60, {-150, 290, -5}, managerGo, "SetRanking");
    MakeCall(root, "BadgeButton", "btn_ranking_badge", "BADGE", 130, 60, {0, 290, -5}, managerGo, "SetBadgeRanking");
    MakeCall(root, "StrokeButton", "btn_ranking_stroke", "STROKE", 130, 60, {150, 290, -5}, managerGo,
             "SetStrokeRanking");

    m->messageWindowPanel = BuildWindow(root, *m, managerGo);
    BuildColumn(root, *m);
    BuildMessageBox(root, *m, managerGo);
    return m;
}

namespace {
// Fits the builder to the scene registration, which has no use for the returned manager.
void BuildRanking(engine::Scene&) { BuildRankingScreen(); }
}  // namespace
// BuildColumn loads the atlas by this path, so the two strings must stay the same.
ENGINE_PREFAB("Atlas/FlagAtlas", BuildFlagAtlas);
ENGINE_SCENE("Ranking", BuildRanking);
}  // namespace scenes
