// The play lock of the stage-select screen: the overlay that covers the play button of a locked
// stage, the lock window with its ways to unlock (time, diamonds, stars, strokes, the store's
// ticket; the invitation row is hidden), the refusal window; and the screen's clouds and touch
// sparkle. Positions and sprites are sample values.
#include "scenes/stage_select_play_lock.h"

#include "economy/BuyDiamondWindow.h"
#include "engine/input/collider.h"
#include "engine/media/particle_system.h"
#include "engine/ui/tweener.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMessage.h"
#include "scenes/ui_parts.h"
#include "services/purchase/BillingControllerCustom.h"
#include "stage/StageSelectManager.h"
#include "stage/StageSelectObjects.h"
#include "stage/TouchParticle.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;
using engine::ui::Sprite;
using namespace parts;

// The refusal window sits above the lock window, so it can open while the lock window still shows.
// MakeDialog uses each number twice, as panel depth and as negative z, so 46 becomes z -46 and 48
// becomes z -48, two steps nearer.
constexpr int kLockWindowDepth = 46;
constexpr int kRefusalDepth = 48;

engine::input::BoxCollider* AddCollider(GameObject* go, float width, float height) {
    auto* collider = go->AddComponent<engine::input::BoxCollider>();
    collider->size = Vector3(width, height, 0);
    return collider;
}

// A dialog whose body scales in and out, behind a half-dark cover that takes every touch.
MessageWindow* MakeDialog(GameObject* root, const char* name, int depth, int width, int height, GameObject** body) {
    engine::ui::Panel* panel = MakePanel(root, name, depth);
    // Touch order follows z as well as draw depth, so a dialog with a higher depth must also lie
    // nearer, or a cover behind it could take its taps.
    panel->transform().localPosition.z = -static_cast<float>(depth);
    auto* message = panel->gameObject()->AddComponent<MessageWindow>();
    GameObject* window = Child(panel->gameObject(), "Window");
    Sprite* cover = MakeSprite(window, "Fillter", "fillter", 1200, 1200, 0);
    cover->SetColor(engine::Color(0, 0, 0, 0.5f));
    // This collider lies in the window's own plane. Whatever should be tapped inside the dialog
    // needs a negative z, such as the -1 on the rows and buttons, to win over it.
    AddCollider(cover->gameObject(), 1200, 1200);
    MakeSprite(window, "Frame", "window_frame", width, height, 1);
    message->window = window;
    message->openTweenType = MessageWindow::TweenType::Scale;
    message->closeTweenType = MessageWindow::TweenType::Scale;
    message->tweenTime = 0.3f;
    // Only the inner window starts inactive. The panel with the MessageWindow stays active, so the
    // dialog can still receive its open call, and the cover blocks touches only while the window
    // shows.
    window->SetActive(false);
    // The close button sits 30 units in from the top right corner: a 440 by 760 dialog puts it at
    // (190, 350), a 360 by 220 one at (150, 80).
    engine::ui::Button* close =
        MakeButton(window, "CloseButton", "btn_close", "×", 50, 50, 6,
                   {static_cast<float>(width) / 2 - 30, static_cast<float>(height) / 2 - 30, -1});
    close->onClick.Add(engine::ui::EventCall(panel->gameObject(), "Close"));
    *body = window;
    return message;
}

// What MakeRow hands back for wiring into the manager. Switching go off hides the frame, both
// labels and the button together, since they are its children.
struct Row {
    GameObject* go;
    Label* title;
    Label* value;
};

// One way to unlock: its title, its count and (with a method) the button that tries it.
Row MakeRow(GameObject* parent, const char* name, float y, GameObject* manager, const char* method) {
    GameObject* go = Child(parent, name, {0, y, -1});
    // The frame is 120 high, so row centres must be more than 120 apart. The closest pair, at 250
    // and 125, leaves a gap of 5.
    MakeSprite(go, "Frame", "window_frame", 400, 120, 2);
    Label* title = MakeLabel(go, "Title", "", 20, 3, {-60, 24, 0}, 260);
    Label* value = MakeLabel(go, "Value", "", 22, 3, {-60, -20, 0}, 260);
    // A null method leaves the right side of the row free: the ticket row puts its buy button
    // there, the invitation row nothing.
    if (method) {
        engine::ui::Button* button = MakeButton(go, "UnlockButton", "btn_play", "UNLOCK", 120, 56, 4, {130, 0, 0});
        // The method is looked up by its name as text, so renaming it in the manager means
        // changing the string passed to MakeRow too.
        button->gameObject()->AddComponent<TouchMessage>()->sendObjects.push_back({manager, method, ""});
    }
    return {go, title, value};
}

void BuildLockWindow(GameObject* root, StageSelectManager& m, GameObject* manager) {
    GameObject* body = nullptr;
    MessageWindow* window = MakeDialog(root, "PlayLockWindow", kLockWindowDepth, 440, 760, &body);
    m.playLockWindow = window;
    // The list takes the body, which is inactive while the dialog is closed, and not the panel,
    // which stays active either way.
    m.readyWindowList.emplace_back(body);
    m.unlockTitleLabel = MakeLabel(body, "Title", "", 28, 3, {0, 330, -1}, 360);

    GameObject* rows = Child(body, "Rows");
    const Row time = MakeRow(rows, "UnlockTime", 250, manager, "StageUnlockTimeButton");
    m.unlockTimeTitleLabel = time.title;
    m.unlockTimeLabel = time.value;
    const Row diamond = MakeRow(rows, "UnlockDiamond", 125, manager, "StageUnlockDiamondButton");
    MakeSprite(diamond.go, "Diamond", "diamond", 28, 28, 3, {-150, -20, 0});
    // For diamonds, stars and strokes the manager also gets the row object, not just the labels,
    // so it can address the row as a whole.
    m.unlockDiamondObject = diamond.go;
    m.unlockDiamondTitleLabel = diamond.title;
    m.unlockDiamondLabel = diamond.value;
    const Row star = MakeRow(rows, "UnlockStar", -15, manager, "StageUnlockStarButton");
    m.unlockStarObject = star.go;
    m.unlockStarTitleLabel = star.title;
    m.unlockStarLabel = star.value;
    const Row stroke = MakeRow(rows, "UnlockStroke", -155, manager, "StageUnlockStrokeButton");
    m.unlockStrokeObject = stroke.go;
    m.unlockStrokeTitleLabel = stroke.title;
    m.unlockStrokeLabel = stroke.value;

    // The ticket is the store's stage-unlock product; the purchase's success opens the lock.
    const Row ticket = MakeRow(rows, "UnlockTicket", -285, manager, nullptr);
    m.unlockTicketTitleLabel = ticket.title;
    m.unlockTicketLabel = ticket.value;
    engine::ui::Button* buy = MakeButton(ticket.go, "BuyButton", "btn_buy", "", 110, 60, 4, {130, 0, 0});
    // Both billing components belong on the button itself. Unlike the UNLOCK buttons, this one
    // gets no message to the manager here.
    auto* billing = buy->gameObject()->AddComponent<Brivo::Android::BillingControllerCustom>();
    billing->onClick = true;
    buy->gameObject()->AddComponent<Brivo::Android::BuyButtonController>()->productIdentifier = "stageunlock";

    // This row shares y -285 with the ticket row, so the two must not show at once. It is still
    // built and wired, which keeps the manager's three invitation fields filled.
    const Row invitation = MakeRow(rows, "UnlockFacebook", -285, manager, nullptr);
    m.unlockFacebookObject = invitation.go;
    m.unlockFacebookTitleLabel = invitation.title;
    m.unlockFacebookLabel = invitation.value;
    invitation.go->SetActive(false);
}

void BuildRefusalWindow(GameObject* root, StageSelectManager& m) {
    GameObject* body = nullptr;
    MessageWindow* window = MakeDialog(root, "PlayLockTextWindow", kRefusalDepth, 360, 220, &body);
    // The label starts empty and belongs to the MessageWindow, so one dialog can serve for
    // different refusal texts.
    window->textMesh = MakeLabel(body, "Text", "", 24, 3, {0, 20, -1}, 300);
    engine::ui::Button* ok = MakeButton(body, "OkButton", "btn_play", "OK", 140, 56, 4, {0, -60, -1});
    ok->onClick.Add(engine::ui::EventCall(window->gameObject(), "Close"));
    m.playLockTextWindow = window;
    m.readyWindowList.emplace_back(body);
}

// Over the play button of a locked stage: the padlock, whose button opens the lock window.
void BuildOverlay(StageSelectManager& m, GameObject* readyBody) {
    GameObject* play = m.playButton.get();
    // The play button is a child of the same body, so its local position can be reused as it is.
    // The fallback repeats the spot where the ready window places it.
    const Vector3 at = play ? play->transform().localPosition : Vector3(0, -230, 0);
    if (play) m.playButtonCollider = play->GetComponent<engine::input::BoxCollider>();

    // The layers go forward in steps of one: play button at z 0, this collider at -1, the padlock
    // button at -2. A tap therefore reaches the padlock first, and the play button is covered by
    // both.
    GameObject* lock = Child(readyBody, "PlayLock", at + Vector3(0, 0, -1));
    Sprite* shade = MakeSprite(lock, "Shade", "fillter", 200, 70, 7);
    shade->SetColor(engine::Color(0, 0, 0, 0.6f));
    m.playLockCollider = AddCollider(lock, 200, 70);
    GameObject* button = Child(lock, "LockButton", {0, 0, -1});
    m.buyLockStageButton = AddCollider(button, 200, 70);
    // BuildLockWindow must have run by now; without the window the padlock is still drawn but its
    // tap has no receiver.
    MessageWindow* window = m.playLockWindow.get();
    if (window) button->AddComponent<TouchMessage>()->sendObjects.push_back({window->gameObject(), "Open", ""});
    m.playLockSprite = MakeSprite(button, "Padlock", "stage_lock", 56, 56, 8);
    lock->SetActive(false);
    m.playLock = lock;

    // The effect is a sibling of the lock, not a child, so it can still play once the lock is
    // switched off.
    auto* particle = Child(readyBody, "PlayLockParticle", at)->AddComponent<engine::media::ParticleSystem>();
    particle->loop = false;
    particle->playOnActivate = false;
    particle->duration = 1.0f;
    particle->startLifetime = 1.0f;
    m.playLockParticle = particle;

    // Fully transparent, yet its collider takes touches while active. At z -5 it lies in front of
    // the padlock button at -2, so nothing beneath it can be tapped during the unlock animation.
    Sprite* filter = MakeSprite(readyBody, "PlayLockAnimeFilter", "fillter", 1200, 1200, 30, {0, 0, -5});
    filter->SetColor(engine::Color(0, 0, 0, 0));
    AddCollider(filter->gameObject(), 1200, 1200);
    filter->gameObject()->SetActive(false);
    m.playLockAnimeFilter = filter->gameObject();
}

void BuildDecorations(GameObject* root) {
    GameObject* go = Child(root, "StageSelectObjects", {0, 0, -2});
    auto* objects = go->AddComponent<StageSelectObjects>();
    objects->cloud1 = MakeSprite(go, "Cloud1", "object_1", 140, 70, 4, {-150, 200, 0});
    objects->cloud2 = MakeSprite(go, "Cloud2", "object_2", 120, 60, 4, {160, 150, 0});
}

void BuildTouchParticle(GameObject* root) {
    // At z -95 the sparkle is in front of the scene's animation cover at -90. It has no collider,
    // so it takes no touches itself.
    GameObject* go = Child(root, "TouchParticle", {0, 0, -95});
    auto* touch = go->AddComponent<TouchParticle>();
    if (GameObject* camera = GameObject::Find("Camera"))
        touch->touchCamera = camera->GetComponent<engine::input::Camera>();
    // The visuals hang under this inactive child, while the TouchParticle component stays on the
    // active parent.
    GameObject* shown = Child(go, "Particles");
    shown->SetActive(false);
    touch->activeFalse = shown;
    GameObject* move = Child(shown, "Move");
    touch->move = move;
    Sprite* ring = MakeSprite(move, "Ring", "touch_ring", 60, 60, 95);
    ring->SetAlpha(0);
    touch->sprite = ring;
    // The ring grows from half to one and a half times its size, 30 to 90 units, in 0.4 seconds.
    // The end of the tween calls EndTween on the object that holds TouchParticle.
    auto* scale = ring->gameObject()->AddComponent<engine::ui::TweenScale>();
    scale->from = Vector3(0.5f, 0.5f, 1);
    scale->to = Vector3(1.5f, 1.5f, 1);
    scale->duration = 0.4f;
    scale->onFinished.Add(engine::ui::EventCall(go, "EndTween"));
    touch->tweenScale = scale;
    auto* burst = Child(move, "Burst")->AddComponent<engine::media::ParticleSystem>();
    burst->loop = false;
    burst->playOnActivate = false;
    burst->duration = 0.5f;
    burst->startLifetime = 0.5f;
    touch->particle = burst;
    // Parented to the shown object and not to Move, so moving the ring and burst does not drag
    // this system along.
    auto* trail = Child(shown, "Particle")->AddComponent<engine::media::ParticleSystem>();
    trail->loop = false;
    trail->playOnActivate = false;
    trail->duration = 0.4f;
    trail->startLifetime = 1.0f;
    touch->particleBase = trail;
}

}  // namespace

void BuildStageSelectPlayLock(GameObject* root, StageSelectManager& m, GameObject* manager,
                              BuyDiamondWindow* buyWindow) {
    m.diamondItemInfoWindow = buyWindow;
    // The lock window comes before the overlay, whose padlock button needs it as its target.
    BuildLockWindow(root, m, manager);
    BuildRefusalWindow(root, m);
    // Without a ready window or its body the overlay is left out, and the manager's overlay fields
    // stay unset; the rest is built all the same.
    if (MessageWindow* ready = m.readyWindow.get())
        if (GameObject* body = ready->window.get()) BuildOverlay(m, body);
    BuildDecorations(root);
    BuildTouchParticle(root);
}

}  // namespace scenes
