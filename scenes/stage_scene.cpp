// The play scene: the board with its scene numbers, the template block every cell is copied from,
// the effect templates, the boss gauge, black-hole and lock-door templates and the board's
// displays.
#include <string>

#include "engine/core/engine.h"
#include "engine/input/camera.h"
#include "engine/media/animation_curve.h"
#include "engine/media/material.h"
#include "engine/media/particle_system.h"
#include "engine/ui/event.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweener.h"
#include "foundation/core/CallMethod.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMessage.h"
#include "pets/CatManager.h"
#include "puzzle/Block.h"
#include "puzzle/BlockEffectManager.h"
#include "puzzle/BlockManager.h"
#include "puzzle/DamageEffect.h"
#include "puzzle/Effect.h"
#include "puzzle/LineReleaseEffect.h"
#include "puzzle/MissionWindow.h"
#include "puzzle/NineReleaseEffect.h"
#include "puzzle/RainbowBlockEffect.h"
#include "puzzle/ReleaseEffect.h"
#include "puzzle/TimeBombBlockEffect.h"
#include "puzzle/TypeChangeEffect.h"
#include "scenes/ad_objects.h"
#include "scenes/share_windows.h"
#include "scenes/stage_scene_parts.h"
#include "scenes/ui_parts.h"
#include "services/social/NormalTweetButton.h"
#include "stage/BlackHole.h"
#include "stage/BossGauge.h"
#include "stage/EnemyExplosion.h"
#include "stage/LockDoor.h"
#include "stage/ResultWindow.h"
#include "stage/Score.h"
#include "stage/StageModeManager.h"
#include "stage/TimeGauge.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using engine::media::Material;
using engine::media::ParticleSystem;
using engine::ui::Sprite;

// The board's layout: 9 x 11 cells of 52 units on the 480 x 800 screen.
constexpr float kCellPitch = 52;
// 2 less than the pitch, so cell pictures of this size leave a 2-unit gap between neighbours. It
// is an int because sprite dimensions are passed as whole numbers here.
constexpr int kCellSize = 50;

// The position is relative to the parent, so nested offsets add up: a child at y 4 under the
// header at y 340 stands at 344 under the root. Moving a holder moves its whole subtree.
GameObject* Child(GameObject* parent, const char* name, Vector3 localPosition = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().localPosition = localPosition;
    return go;
}

// Width and height get the same value, so this makes squares only. Callers that need another shape
// resize the result, as the line effects do, or use parts::MakeSprite, which takes both sizes.
Sprite* MakeSprite(GameObject* parent, const char* name, const std::string& spriteName, int size, int depth,
                   Vector3 localPosition = {}) {
    Sprite* s = Child(parent, name, localPosition)->AddComponent<Sprite>();
    s->SetSpriteName(spriteName);
    s->SetDimensions(size, size);
    s->SetDepth(depth);
    return s;
}

// Makes a one-shot burst that stays silent until something plays it, even when its object is
// activated. One number sets both the emission time and the particles' life, so a longer burst
// also has longer-lived particles.
ParticleSystem* MakeParticles(GameObject* parent, const char* name, float lifetime) {
    ParticleSystem* p = Child(parent, name)->AddComponent<ParticleSystem>();
    p->loop = false;
    p->playOnActivate = false;
    p->duration = lifetime;
    p->startLifetime = lifetime;
    return p;
}

// The cell every block is copied from, with all the parts a block shows.
Block* MakeBlockTemplate(GameObject* parent, BlockManager* board) {
    GameObject* go = Child(parent, "Block");
    Block* block = go->AddComponent<Block>();
    block->blockManager = board;

    // The depths the lessons lift from and lower to: the picture at 0, its overlay at 1, the plate
    // (and the conveyor's line under the picture) at -1.
    GameObject* bg = Child(go, "Background");
    // 50 + 2 equals the pitch of 52, so the backgrounds of neighbouring cells meet without a seam,
    // while the smaller plates above them stay apart.
    MakeSprite(bg, "Background", "bg_block", kCellSize + 2, -2);
    block->background = bg;

    block->plateSprite = MakeSprite(go, "Plate", "block_6_1", kCellSize, -1);
    block->plateExplosion = MakeParticles(go, "PlateExplosion", 0.6f);

    // Only the picture and its overlay hang under this object. Moving it carries both together
    // while the background, plate, locks and life bar stay on the cell.
    GameObject* move = Child(go, "MoveObject");
    block->moveObject = move;
    // 46 units against the plate's 50 leaves a 2-unit rim of the plate on each side.
    block->sprite = MakeSprite(move, "Sprite", "block_1_1", kCellSize - 4, 0);
    // The overlay sits 2 units nearer the viewer than the picture.
    block->hideSprite = MakeSprite(move, "HideSprite", "", kCellSize - 4, 1, {0, 0, -2});

    // Back and fill share this holder, so one SetActive call shows or hides the whole bar. Depths
    // 12 and 13 put the fill over its back and both over the picture.
    GameObject* lifeBar = Child(go, "Life", {0, -20, -3});
    MakeSprite(lifeBar, "LifeBack", "life_bar_bg", 40, 12);
    Sprite* fill = MakeSprite(lifeBar, "LifeValue", "life_bar", 40, 13);
    block->life = lifeBar;
    block->lifeValue = fill->gameObject();
    lifeBar->SetActive(false);

    // Both locks draw over the life bar, and the reborn lock over this one. Depth and z step
    // together, 14 at -4 and 15 at -5; a new layer should keep to that order, or the two would
    // disagree about what is in front.
    block->lock2Sprite = MakeSprite(go, "Lock2", "block_13_1", kCellSize, 14, {0, 0, -4});
    block->lock2Sprite->gameObject()->SetActive(false);
    block->rebornLockSprite = MakeSprite(go, "RebornLock", "block_34_1", kCellSize, 15, {0, 0, -5});
    block->rebornLockSprite->gameObject()->SetActive(false);

    block->lineSprite = MakeSprite(go, "Line", "block_32_1", kCellSize, -1);
    block->lineXSprite = MakeSprite(go, "LineX", "direction_1", kCellSize, -1);
    block->lineYSprite = MakeSprite(go, "LineY", "direction_1", kCellSize, -1);
    block->lineYSprite->transform().SetLocalEulerAngles({0, 0, 90});
    for (Sprite* s : {block->lineSprite.get(), block->lineXSprite.get(), block->lineYSprite.get()})
        s->gameObject()->SetActive(false);

    block->particle = MakeParticles(go, "Particle", 0.8f);
    block->bonusParticle = MakeParticles(go, "BonusParticle", 1.0f);
    // The only looping system of the block: once played, it runs on until something stops it. Play
    // on activate is still off from MakeParticles, so it also needs an explicit start.
    block->bonusParticle->loop = true;
    block->bigParticle = MakeParticles(go, "BigParticle", 1.2f);
    return block;
}

// E must be a component with a sprite field that takes a Sprite pointer. The object is returned
// inactive, so the template itself never shows; parts that only some effects have, such as
// particles, are added by the caller afterwards.
template <class E>
E* MakeEffectTemplate(GameObject* parent, const char* name) {
    GameObject* go = Child(parent, name);
    E* effect = go->AddComponent<E>();
    // Depth 30 lifts the effects over the play field: block parts end at 15, the lock door is at
    // 18, the black hole at 20 and the hint mark at 25.
    effect->sprite = MakeSprite(go, "Sprite", "", kCellSize - 4, 30);
    go->SetActive(false);
    return effect;
}

// The combo praise over the board; its levels and pictures are sample values.
Effect* MakePraise(GameObject* root) {
    GameObject* go = Child(root, "Effect", {0, 120, -35});
    auto* praise = go->AddComponent<Effect>();
    praise->sprite = parts::MakeSprite(go, "Sprite", "", 320, 90, 45);
    // Hidden by alpha instead of SetActive, so the object and its components stay active while
    // nothing is seen.
    praise->sprite->SetAlpha(0);
    praise->effectLevel = {{3, "combo_good"}, {5, "combo_great"}, {8, "combo_excellent"}};
    // Waits 0.6 s, then fades over 0.4 s, so one showing takes 1 s. It is left disabled because an
    // enabled tween would start with the scene, before there is a combo to praise.
    auto* glow = go->AddComponent<engine::ui::TweenColor>();
    glow->from = engine::Color(1, 1, 1, 1);
    glow->to = engine::Color(1, 1, 1, 0);
    glow->delay = 0.6f;
    glow->duration = 0.4f;
    glow->ignoreTimeScale = false;
    glow->SetEnabled(false);
    praise->color = glow;
    return praise;
}

// The objective pop-up: opened by the stage flow at the start, closed by itself.
void MakeMissionWindow(GameObject* root, BlockManager* board) {
    // The panel's number and the window's z are kept as a pair, 42 and -42. The other pop-ups here
    // do the same with 40, 45 and 46, so a window with a higher number also lies nearer the
    // viewer.
    engine::ui::Panel* panel = parts::MakePanel(root, "MissionWindow", 42);
    GameObject* holder = panel->gameObject();
    auto* message = holder->AddComponent<MessageWindow>();
    GameObject* window = parts::Child(holder, "Window", {0, 0, -42});
    parts::MakeSprite(window, "Frame", "window_frame", 420, 300, 1);
    message->textMesh = parts::MakeLabel(window, "Text", "", 26, 2);
    message->window = window;
    message->openTweenType = MessageWindow::TweenType::Scale;
    message->closeTweenType = MessageWindow::TweenType::Scale;
    message->tweenTime = 0.3f;
    // Only the inner window is switched off. The holder stays active, so its MessageWindow and the
    // MissionWindow added next can still take calls while the pop-up is closed.
    window->SetActive(false);
    auto* mission = holder->AddComponent<MissionWindow>();
    mission->window = message;
    mission->blockManager = board;
    // Copied from the board at this moment, so the board must already know its controller.
    // BuildStage sets that link before it calls this function; the other way round, the mission
    // window would keep an empty reference.
    mission->stageModeManager = board->stageModeManager;
    mission->bossLabel = parts::MakeLabel(window, "BossLabel", "", 30, 3, {0, -110, 0});
    board->missionWindowWindow = window;
}

// The no-move message: closed until the board finds no move it can make; once open it hands the
// stage to the controller's game over.
MessageWindow* MakeStalemateWindow(GameObject* root, GameObject* controller) {
    engine::ui::Panel* panel = parts::MakePanel(root, "StalemateTextWindow", 40);
    GameObject* holder = panel->gameObject();
    auto* message = holder->AddComponent<MessageWindow>();
    GameObject* window = parts::Child(holder, "Window", {0, 0, -40});
    // At 1200 x 1200 the half-transparent black cover reaches past the 480 x 800 screen on each
    // side. As a child of the window it opens, scales and closes with it.
    Sprite* cover = parts::MakeSprite(window, "Fillter", "fillter", 1200, 1200, 0);
    cover->SetColor(engine::Color(0, 0, 0, 0.5f));
    parts::MakeSprite(window, "Frame", "window_frame", 400, 160, 1);
    message->textMesh = parts::MakeLabel(window, "Text", "", 30, 2);
    message->window = window;
    message->openTweenType = MessageWindow::TweenType::Scale;
    message->closeTweenType = MessageWindow::TweenType::Scale;
    message->tweenTime = 0.3f;
    // The method is named by a string, so renaming Stalemate on the controller would still compile
    // but break this call. It hangs on the open list so that the 0.3 s opening is over before the
    // stage ends.
    message->openFinishMethodList.push_back(Brivo::CallMethod(controller, "Stalemate"));
    window->SetActive(false);
    return message;
}

// The header and footer of the stage: moves, caption, clock, score, star gauge, colour objectives
// (a hidden icon template), the pause menu and the result logo.
void BuildHud(GameObject* root, StageModeManager& stage, BlockManager& board) {
    // A wooden shelf over the top 80 pixels carries the stage, moves, score, lives and pause; the star
    // gauge, the score objective and the objective icons sit below it on the background, in ink.
    GameObject* header = Child(root, "Header", {0, 340, -10});
    // The header stands at y 340 and this picture 20 above it, at 360. With a height of 80 it
    // covers 320 to 400, which is the top edge of a screen running from -400 to 400.
    parts::MakeSprite(header, "Background", "header_bg", 480, 80, 1, {0, 20, 0});
    parts::MakeSprite(header, "StageBadge", "frame_6_1", 40, 40, 4, {-206, 38, 0});
    stage.stageNumberText = parts::MakeLabel(header, "StageNumber", "", 20, 5, {-206, 38, 0}, 40);
    stage.stageNoLabel = parts::MakeLabel(header, "StageNoLabel", "", 22, 5, {-138, 38, 0}, 100);
    // One object serves two holders: the stage keeps its Label and the board keeps the object, so
    // the Label has to sit on this object and not on a child.
    GameObject* restTouch = Child(header, "RestTouch", {-150, 4, 0});
    stage.restTouchLabel = restTouch->AddComponent<engine::ui::Label>();
    stage.restTouchLabel->SetDimensions(100, 34);
    stage.restTouchLabel->SetFontSize(26);
    stage.restTouchLabel->SetDepth(5);
    stage.restTouchLabel->alignment = engine::ui::Label::Alignment::Center;
    stage.restTouchLabel->SetText("0");
    board.restTouch = restTouch;

    GameObject* gaugeGo = Child(header, "TimeGauge", {-40, -70, 0});
    auto* gauge = gaugeGo->AddComponent<TimeGauge>();
    gauge->timeGaugeTemplate = parts::MakeSprite(gaugeGo, "Bar", "time_gauge", 260, 16, 6)->gameObject();
    gauge->restTimeLabel = parts::MakeLabel(gaugeGo, "RestTime", "", 20, 7, {160, 0, 0}, 60);
    gauge->addTimeLabel = parts::MakeLabel(gaugeGo, "AddTime", "", 20, 7, {160, 24, 0}, 60);
    gauge->restTimeLabel->SetColor(parts::kInkOnPaper);
    gauge->addTimeLabel->SetColor(parts::kInkOnPaper);
    gaugeGo->SetActive(false);  // shown on a timed stage only
    stage.timeGauge = gauge;
    board.timeGauge = gauge;

    GameObject* scoreGo = Child(header, "Score", {0, 24, 0});
    auto* score = scoreGo->AddComponent<Score>();
    score->numberLabel = parts::MakeLabel(scoreGo, "Number", "0", 30, 5, {}, 180);
    stage.score = score;

    // The bar fills over an empty groove; the marks stand where the scores of the stars fall.
    GameObject* starGauge = Child(header, "StarGauge", {-40, -36, 0});
    stage.starGauge = starGauge;
    // The groove is 4 units larger than the bar each way, 264 x 16 against 260 x 12, which leaves
    // an even 2-unit border around a full bar.
    parts::MakeSprite(starGauge, "Groove", "star_gauge_bg", 264, 16, 5);
    stage.starGaugeSprite = parts::MakeSprite(starGauge, "Gauge", "star_gauge", 260, 12, 6);
    stage.starGaugeSprite->type = Sprite::Type::Filled;
    stage.starGaugeSprite->fillDirection = Sprite::FillDirection::Horizontal;
    // All three marks start at the middle of the gauge. Their places depend on the stage's scores,
    // so no fixed x is given here.
    stage.star1 = parts::MakeSprite(starGauge, "Star1", "star_mark", 20, 20, 7)->gameObject();
    stage.star2 = parts::MakeSprite(starGauge, "Star2", "star_mark", 20, 20, 7)->gameObject();
    stage.star3 = parts::MakeSprite(starGauge, "Star3", "star_mark", 20, 20, 7)->gameObject();

    GameObject* colorMission = Child(header, "ColorMission", {0, -100, 0});
    stage.colorMission = colorMission;
    GameObject* icon = Child(colorMission, "ColorIcon");
    parts::MakeSprite(icon, "Sprite", "", 30, 30, 8);
    parts::MakeLabel(icon, "Label", "", 18, 9, {0, -22, 0}, 40)->SetColor(parts::kInkOnPaper);
    icon->SetActive(false);
    stage.colorIconOriginal = icon;

    stage.resultLogo = parts::MakeSprite(root, "ResultLogo", "efect_13", 400, 120, 50, {0, 0, -30});
    stage.gameOverSprite = parts::MakeSprite(root, "GameOverLogo", "efect_15", 400, 120, 50, {0, 0, -30});
    stage.gameOverSprite->gameObject()->SetActive(false);

    engine::ui::Panel* menuPanel = parts::MakePanel(root, "MenuWindow", 45);
    auto* menu = menuPanel->gameObject()->AddComponent<MessageWindow>();
    GameObject* menuWindow = parts::Child(menuPanel->gameObject(), "Window", {0, 0, -45});
    parts::MakeSprite(menuWindow, "Frame", "window_frame", 400, 360, 1);
    parts::MakeLabel(menuWindow, "Title", "PAUSE", 30, 2, {0, 140, 0});
    // Resume closes the menu, whose close resumes play; the others leave as a result's buttons do.
    struct MenuEntry {
        const char* name;
        const char* caption;
        engine::GameObject* target;
        const char* method;
    };
    // Each target must carry the component that has the named method: Close belongs to the
    // MessageWindow on the menu's panel, the other three to the StageModeManager. The names are
    // strings, so the compiler does not catch a misspelt one.
    const MenuEntry entries[] = {{"ResumeButton", "Resume", menuPanel->gameObject(), "Close"},
                                 {"RetryButton", "Retry", stage.gameObject(), "RetrySameStage"},
                                 {"StageSelectButton", "Stage select", stage.gameObject(), "Retry"},
                                 {"StageBackButton", "Back to the map", stage.gameObject(), "StageBack"}};
    // Buttons 56 high and 66 apart leave 10 units between them, with centres at 70, 4, -62 and
    // -128. The lowest ends at -156, inside the frame's edge at -180; a fifth would end at -222
    // and stick out.
    float y = 70;
    for (const MenuEntry& e : entries) {
        engine::ui::Button* b = parts::MakeButton(menuWindow, e.name, "btn_menu", e.caption, 280, 56, 3, {0, y, 0});
        b->onClick.Add(engine::ui::EventCall(e.target, e.method));
        y -= 66;
    }
    menu->window = menuWindow;
    menuWindow->SetActive(false);
    stage.menuWindow = menu;

    GameObject* footer = Child(root, "Footer", {0, -360, -10});
    stage.footerItem = footer;
    AddBannerAdBalance(footer);
    stage.footerBackground = parts::MakeSprite(footer, "Background", "footer_bg", 480, 80, 1);
    GameObject* back = Child(footer, "BackButton", {-200, 0, 0});
    stage.backButtons.emplace_back(back->AddComponent<TouchMessage>());
    GameObject* social = Child(root, "Social", {0, -250, -60});
    social->SetActive(false);
    stage.social = social;
    GameObject* share = Child(social, "ShareButton");
    stage.snsButton = share->AddComponent<NormalTweetButton>();
    // The owner sets the text; no input field shows it here.
    stage.snsButton->InputFlag = false;
    // The touch area is 60 x 60 around a 40 x 40 icon, so taps up to 10 units outside the picture
    // still count.
    share->AddComponent<engine::input::BoxCollider>()->size = Vector3(60, 60, 0);
    share->AddComponent<engine::ui::Button>();
    const NotInstalledWindow notInstalled = AddNotInstalledWindow(root, 70);
    stage.snsButton->errorWindow = notInstalled.window;
    stage.snsButton->errorLabel = notInstalled.label;
    stage.snsButton->socialIconList.emplace_back(parts::MakeSprite(share, "Icon", "twitter_logo", 40, 40, 61));

    // The rare-dog offer: closed until the first move or the continue offer.
    engine::ui::Panel* catPanel = parts::MakePanel(root, "SpecialCatWindow", 46);
    auto* catWindow = catPanel->gameObject()->AddComponent<MessageWindow>();
    GameObject* catFrame = parts::Child(catPanel->gameObject(), "Window", {0, 0, -46});
    parts::MakeSprite(catFrame, "Frame", "window_frame", 400, 360, 1);
    stage.specialCatIcon = parts::Child(catFrame, "Cat", {0, 40, 0})->AddComponent<CatManager>();
    stage.specialCatTitle = parts::MakeLabel(catFrame, "Title", "", 28, 2, {0, 140, 0});
    stage.specialCatDes = parts::MakeLabel(catFrame, "Description", "", 20, 2, {0, -100, 0});
    catWindow->window = catFrame;
    catFrame->SetActive(false);
    stage.specialCatWindow = catWindow;

    // Only an empty holder at this point. BuildStageClearParts puts the coin label into it later.
    GameObject* coin = Child(root, "GetCoin", {0, -200, -60});
    stage.getCoinObject = coin;
    // Empty as well; BuildStageGameOverParts hangs the forcing buttons on it.
    GameObject* debug = Child(root, "Debug", {200, 300, -70});
    stage.debug = debug;
}

// Builds in order of dependence: camera and root, the board with its templates, the inactive
// controller, then the windows and displays that refer to both. The steps hand each other
// pointers, so moving one earlier can leave a link unset.
void BuildStage(engine::Scene&) {
    GameObject* cameraGo = GameObject::Create("Camera");
    cameraGo->tag = "MainCamera";
    auto* camera = cameraGo->AddComponent<engine::input::Camera>();
    // The orthographic size is half the visible height, so the view is 2 units tall. The root's
    // scale of 2 / 800 maps 800 layout units onto it: y 400 becomes 1, the top edge.
    camera->orthographicSize = 1;

    GameObject* root = GameObject::Create("UI Root");
    root->transform().localScale = Vector3(2.0f / 800, 2.0f / 800, 2.0f / 800);
    root->AddComponent<engine::ui::Panel>();
    // The play field's own picture behind the header, the board and the footer.
    parts::MakeSprite(root, "Background", "bg_3", 480, 800, -10, {0, 0, 10});

    GameObject* boardGo = Child(root, "BlockManager", {0, -40, 0});
    auto* board = boardGo->AddComponent<BlockManager>();

    // The scene's numbers.
    board->blockTotalX = 9;
    board->blockTotalY = 11;
    board->blockOffsetX = kCellPitch;
    board->blockOffsetY = kCellPitch;
    board->blockCreateHeight = 2 * kCellPitch;
    board->blockReleaseCount = 3;
    board->hintTime = 3;
    board->eyeCamera = camera;

    // Burst materials by colour, the eaters' at index 5, and the kinds' own.
    static const char* const kColorMaterials[] = {"particle_red",   "particle_blue",   "particle_yellow",
                                                  "particle_green", "particle_purple", "particle_mouse"};
    // The order is the index: red lands at 0 and purple at 4. Inserting a colour in front of the
    // last entry would push the eaters' material off index 5.
    for (const char* name : kColorMaterials) board->particleMaterials.push_back(Material::Create(name));
    board->sameColorReleaseParticeMaterial = Material::Create("particle_rainbow");
    board->plateExplosionMaterial = Material::Create("particle_plate");
    board->hinderExplosionMaterial = Material::Create("particle_hinder");
    board->hinder2ExplosionMaterial = Material::Create("particle_hinder2");
    board->lockExplosionMaterial = Material::Create("particle_lock");
    board->boxExplosionMaterial = Material::Create("particle_box");
    board->autoMoveBlockExplosionMaterial = Material::Create("particle_enemy");
    board->slowBlockExplosionMaterial = Material::Create("particle_slow");
    board->autoColorChangeBlockExplosionMaterial = Material::Create("particle_color_change");
    board->autoLongSwapBlockExplosionMaterial = Material::Create("particle_enemy2");
    board->randomReleaseBlockExplosionMaterial = Material::Create("particle_random");
    board->flowerParticeMaterial = Material::Create("particle_flower");
    board->stoneExplosionMaterial = Material::Create("particle_stone");

    // The cells get a holder of their own. Scaling it resizes the blocks alone, because the
    // effects, boss gauges and hint mark hang from the board instead.
    GameObject* scale = Child(boardGo, "BlockScale");
    board->blockScale = scale;
    board->blockBase = MakeBlockTemplate(Child(scale, "Blocks"), board);

    // Effect templates: inactive, copied into their pools as they are needed.
    GameObject* effects = Child(boardGo, "Effects", {0, 0, -20});
    board->typeChangeEffect = MakeEffectTemplate<TypeChangeEffect>(effects, "TypeChangeEffect");
    board->typeChangeEffect->particle = MakeParticles(board->typeChangeEffect->gameObject(), "Particle", 0.5f);
    board->releaseEffect = MakeEffectTemplate<ReleaseEffect>(effects, "ReleaseEffect");
    board->releaseEffect->particle = MakeParticles(board->releaseEffect->gameObject(), "Particle", 0.8f);
    board->lineXReleaseEffect = MakeEffectTemplate<LineReleaseEffect>(effects, "LineXReleaseEffect");
    // MakeEffectTemplate gives a 46 x 46 square, so the line effects stretch it to 450 x 50: nine
    // cell pictures long and one high.
    board->lineXReleaseEffect->sprite->SetDimensions(9 * kCellSize, kCellSize);
    board->lineYReleaseEffect = MakeEffectTemplate<LineReleaseEffect>(effects, "LineYReleaseEffect");
    board->lineYReleaseEffect->sprite->SetDimensions(9 * kCellSize, kCellSize);
    // The size stays horizontal and the effect's object is turned instead, so the 450 runs
    // vertically. Anything added under the object turns with it.
    board->lineYReleaseEffect->transform().SetLocalEulerAngles({0, 0, 90});
    board->nineReleaseEffect = MakeEffectTemplate<NineReleaseEffect>(effects, "NineReleaseEffect");
    board->rainbowBlockEffect = MakeEffectTemplate<RainbowBlockEffect>(effects, "RainbowBlockEffect");
    board->damageEffect = MakeEffectTemplate<DamageEffect>(effects, "DamageEffect");
    board->timeBombBlockEffect = MakeEffectTemplate<TimeBombBlockEffect>(effects, "TimeBombBlockEffect");
    // Fills the pools over the board's first frames.
    auto* prewarm = Child(boardGo, "BlockEffectManager", {0, 0, -20})->AddComponent<BlockEffectManager>();
    prewarm->blockManager = board;

    // Boss gauges sit above the board; the first at the template's place.
    GameObject* gauges = Child(boardGo, "BossGauges", {-180, 330, -10});
    GameObject* gaugeGo = Child(gauges, "BossGauge");
    auto* gauge = gaugeGo->AddComponent<BossGauge>();
    // The face covers x -50 to -10 and the gauge -10 to 50, so they meet edge to edge. Changing
    // one size means moving the other.
    gauge->face = MakeSprite(gaugeGo, "Face", "", 40, 40, {-30, 0, 0});
    gauge->gauge = MakeSprite(gaugeGo, "Gauge", "boss_gauge", 60, 41, {20, 0, 0});
    gauge->gauge->type = Sprite::Type::Filled;
    gauge->gauge->fillDirection = Sprite::FillDirection::Horizontal;
    board->bossGaugeOriginal = gauge;

    GameObject* holeGo = Child(boardGo, "BlackHole", {0, 0, -8});
    auto* hole = holeGo->AddComponent<BlackHole>();
    hole->sprite = MakeSprite(holeGo, "Sprite", "block_33_1", 2 * kCellSize, 20);
    holeGo->SetActive(false);
    board->blackHoleSpriteBase = hole;

    GameObject* doorGo = Child(boardGo, "LockDoor", {0, 0, -6});
    auto* door = doorGo->AddComponent<LockDoor>();
    // Depth 18 and z -6 set the door over a block's locks, which end at 15 and -5, and under the
    // black hole at 20 and -8.
    door->lockFieldSpriteBase = MakeSprite(doorGo, "LockField", "block_38_1", kCellSize, 18);
    doorGo->SetActive(false);
    board->lockDoorBase = door;

    Sprite* hint = MakeSprite(boardGo, "HintMark", "hint_arrow", kCellSize, 25);
    hint->gameObject()->SetActive(false);
    board->hintMark = hint;

    GameObject* moves5 = Child(root, "Moves5Left", {0, 0, -30});
    moves5->AddComponent<engine::ui::Panel>();
    MakeSprite(moves5, "Sprite", "moves_5_left", 300, 60);
    // Pops in, then fades; the fade's end takes the banner down.
    auto* pop = moves5->AddComponent<engine::ui::TweenScale>();
    pop->from = {0.2f, 0.2f, 1};
    pop->to = {1, 1, 1};
    pop->duration = 0.3f;
    pop->ignoreTimeScale = false;
    auto* fade = moves5->AddComponent<engine::ui::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    // Counted from the same start as the pop: the banner is full size at 0.3 s, stays until 1.2 s
    // and is gone at 1.7 s. A pop longer than 1.2 s would run into the fade.
    fade->delay = 1.2f;
    fade->duration = 0.5f;
    fade->ignoreTimeScale = false;
    // Only the fade reports its end, since it finishes last; hooked to the pop, the call would
    // come after 0.3 s.
    fade->onFinished.Add(engine::ui::EventCall(boardGo, "FinishMoves5Left"));
    moves5->SetActive(false);
    board->Moves5Left = moves5;

    GameObject* slowUI = Child(root, "SlowUI", {0, 360, -10});
    GameObject* slowGauge = Child(slowUI, "SlowGauge");
    MakeSprite(slowGauge, "Sprite", "slow_gauge", 200, 50);
    board->slowGauge = slowGauge;
    board->slowTimeLogo = MakeSprite(slowUI, "SlowTimeLogo", "slow_logo", 120, 51, {0, 30, 0});
    board->slowParticle = MakeParticles(slowUI, "SlowParticle", 2.0f);
    slowUI->SetActive(false);
    board->slowUI = slowUI;

    // The enemy effect's template: copies fly up over 15 s and fade.
    GameObject* enemyGo = Child(effects, "EnemyExplosion");
    auto* enemy = enemyGo->AddComponent<EnemyExplosion>();
    enemy->sprite = MakeSprite(enemyGo, "Sprite", "", kCellSize - 4, 31);
    enemy->particle = MakeParticles(enemyGo, "Particle", 0.8f);
    enemy->positionYCurve = engine::media::AnimationCurve({{0, 0}, {0.5f, 0.15f}, {15, 1.2f}});
    enemyGo->SetActive(false);

    // The stage's controller.
    GameObject* controller = GameObject::Create("StageModeManager");
    controller->SetActive(false);  // activated once every reference is set
    auto* stage = controller->AddComponent<StageModeManager>();
    // MakeMissionWindow reads this link back from the board, so the line cannot move below that
    // call.
    board->stageModeManager = stage;
    board->stalemateTextWindow = MakeStalemateWindow(root, controller);
    stage->blockManager = board;
    stage->effect = MakePraise(root);
    MakeMissionWindow(root, board);
    // Has to run before the clear and game-over builders. They look up the coin holder, the pause
    // menu and the debug holder made here and skip their part when one is empty, so a wrong order
    // would lose the coin label, the menu's closing hook or the debug buttons without an error.
    BuildHud(root, *stage, *board);
    BuildStagePlayParts(root, *stage, *board);
    BuildStageClearParts(root, *stage, *board);
    BuildStageResultWindow(root, *stage, *board);
    BuildStageResultParts(root, *stage, *board);
    BuildStageGameOverParts(root, *stage, *board);
    BuildStageItemParts(root, *stage, *board);
    BuildStageTutorial(root, *stage, *board);

    // The board reports to the stage flow by name; the clear test runs before the run-out test, both
    // at a turn end (the cascade is over): a judge pass that finds matches must not end the stage
    // while its blocks are still to go.
    board->swapSuccessCallMethodList.emplace_back(controller, "RestTouchDecrement", "");
    board->restTouchTimeBombCallMethodList.emplace_back(controller, "RestTouchDamage", "");
    board->comboFinishCallMethodList.emplace_back(controller, "CheckClear", "");
    board->comboFinishCallMethodList.emplace_back(controller, "CheckGameOver", "");
    // Must stay the last step: activation lets the controller run, and from then on it may use
    // whatever the builders and call lists above have set.
    controller->SetActive(true);
}
}  // namespace
ENGINE_SCENE("Stage", BuildStage);
}  // namespace scenes
