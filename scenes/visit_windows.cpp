// The friend visits in "Cage". Positions, sizes and sprites are sample values.
#include "scenes/visit_windows.h"

#include "app/Header.h"
#include "engine/media/particle_system.h"
#include "online/VisitManager.h"
#include "online/VisitUserButton.h"
#include "pets/CageManager.h"
#include "pets/CatManager.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"
#include "services/ads/AdSetting.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using namespace parts;

// The house list's template entry: the friend's bed, a dog of the friend's breed and the name.
VisitUserButton* MakeEntry(GameObject* body, VisitManager* visits, CageManager* cage) {
    // A framed tile, so its touch wins over the window's cover by depth.
    GameObject* go =
        MakeSprite(body, "VisitUserButton", "item_frame", 170, 170, 2, {-VisitManager::DistanceX * 0.5f, 110, 0})
            ->gameObject();
    go->AddComponent<engine::input::BoxCollider>()->size = Vector3(170, 170, 0);
    auto* entry = go->AddComponent<VisitUserButton>();
    entry->visitManager = visits;
    entry->bed = MakeSprite(go, "Bed", "bed_1", 128, 96, 3, {0, 10, 0});
    GameObject* dog = Child(go, "Cat", {0, 20, 0});
    auto* figure = dog->AddComponent<CatManager>();
    figure->iconFlag = true;
    figure->catNo = 1;
    figure->identityNo = -1;
    figure->cageManager = cage;
    GameObject* scale = Child(dog, "Scale");
    figure->catScale = scale;
    figure->catSprite = MakeSprite(scale, "Picture", "dog_1_1", 80, 80, 4);
    entry->cat = figure;
    entry->userName = MakeLabel(go, "Name", "", 20, 5, {0, -65, 0}, 170);
    entry->userName->SetColor(kInkOnPaper);
    // A touch sends "OnClick" to the entry's own object, which the entry answers.
    return entry;
}

void AddHouseList(CageRoot& root, VisitManager& visits) {
    GameObject* body = nullptr;
    MessageWindow* window = MakeWindow(root.ui, "VisitWindow", 55, 440, 640, &body);
    window->textMesh = MakeLabel(body, "Text", "", 22, 2, {0, 200, 0}, 400);
    visits.visitWindowTitleLabel = MakeLabel(body, "Title", "", 28, 2, {0, 280, 0}, 360);
    visits.visitWindowNotesLabel = MakeLabel(body, "Notes", "", 18, 2, {0, 240, 0}, 400);
    for (auto* label : {window->textMesh.get(), visits.visitWindowTitleLabel.get(), visits.visitWindowNotesLabel.get()})
        label->SetColor(kInkOnPaper);
    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, 6, {200, 300, 0});
    close->onClick.Add(engine::ui::EventCall(window->gameObject(), "Close"));
    visits.visitWindow = window;
    VisitUserButton* entry = MakeEntry(body, &visits, root.cage);
    entry->gameObject()->SetActive(false);
    visits.visitUserButton = entry;
}

// The visited friend's name, the way home and the meter whose full heart gives a life.
void AddFriendHeader(CageRoot& root, VisitManager& visits) {
    GameObject* go = Child(root.ui, "FriendHeader", {0, 360, -10});
    MakeSprite(go, "Background", "header_bg", 480, 80, 1);
    visits.friendName = MakeLabel(go, "FriendName", "", 24, 3, {-60, 12, 0}, 300);
    GameObject* back = MakeButton(go, "ReturnButton", "btn_back", "BACK", 120, 50, 4, {170, 0, 0})->gameObject();
    // On the way home the placement of the visit's return may show an interstitial, drawn first.
    TouchMessage* home = Bind(back, visits.gameObject(), "PlaySpecialAd",
                              std::to_string(static_cast<int>(Brivo::AdSetting::ReturnVisitInterstitical)));
    home->sendObjects.push_back({visits.gameObject(), "SetVisitReturnCage", ""});
    if (root.header) root.header->visitReturnButton = back;

    GameObject* group = Child(go, "MeterAndHeart", {-40, -70, 0});
    GameObject* meter = Child(group, "Meter");
    MakeSprite(meter, "Background", "slider_bg", 264, 22, 2);
    engine::ui::Sprite* fill = MakeSprite(meter, "Fill", "level_gauge", 260, 18, 3);
    fill->SetFillAmount(0);
    GameObject* scale = Child(meter, "HeartScale", {-150, 0, 0});
    engine::ui::Sprite* heart = MakeSprite(scale, "Heart", "life_1", 40, 40, 4);
    GameObject* particle = Child(heart->gameObject(), "HeartParticle");
    particle->AddComponent<engine::media::ParticleSystem>()->playOnActivate = true;
    particle->SetActive(false);
    visits.fliendMeterAndHeartObject = group;
    visits.friendHeartMeterObject = meter;
    visits.friendStrokeMeterSprite = fill;
    visits.friendHeartScale = scale;
    visits.friendHeartSprite = heart;
    visits.friendHeartParticle = particle;
    visits.friendHeader = go;
    go->SetActive(false);
}

void AddVisitMessages(CageRoot& root, VisitManager& visits) {
    visits.visitErrorWindow = MakeTextWindow(root, "VisitErrorWindow", 57, 260);
    MessageWindow* explanation = MakeTextWindow(root, "VisitDesWindow", 56, 300);
    visits.visitDesWindow = explanation;
    visits.visitDesWindowTitleLabel = explanation->textMesh;

    GameObject* body = nullptr;
    MessageWindow* get = MakeWindow(root.ui, "VisitGetItemWindow", 58, 360, 300, &body);
    visits.getItemName = MakeLabel(body, "Name", "", 26, 2, {0, -80, 0}, 320);
    visits.getItemName->SetColor(kInkOnPaper);
    visits.getItemSprite = MakeSprite(body, "Item", "life_1", 80, 80, 3, {0, 30, 0});
    get->autoCloseTime = 2.0f;
    get->openFinishMethodList.push_back(Brivo::CallMethod(visits.gameObject(), "OpenFinish", ""));
    visits.getItemWindow = get;
}
}  // namespace

void AddVisitWindows(CageRoot& root) {
    VisitManager* visits = root.cage ? root.cage->visitManager.get() : nullptr;
    if (!visits) return;
    AddHouseList(root, *visits);
    AddFriendHeader(root, *visits);
    AddVisitMessages(root, *visits);
    if (!root.header) return;
    // Shown by the header when the remote switch is on and no visit runs; locked for new players.
    // Below the roulette button, clear of the furniture shop's.
    GameObject* button = MakeButton(root.ui, "VisitButton", "bt_visit", "", 120, 56, 6, {-160, 150, -10})->gameObject();
    Bind(button, visits->gameObject(), "OpenVisitWindow");
    // While the lock shows it lies over the whole button and takes its taps: the header's level
    // message names the first level without the lock.
    GameObject* lock = Child(button, "LevelLock", {0, 0, -1});
    lock->AddComponent<engine::input::BoxCollider>()->size = Vector3(120, 56, 0);
    Bind(lock, root.header->gameObject(), "CheckLevel", std::to_string(VisitManager::LevelLockMax + 1));
    MakeSprite(lock, "Lock", "item_lock", 36, 36, 8, {44, 14, 0});
    visits->levelLockSprite = lock;
    button->SetActive(false);
    root.header->visitButton = button;
}

}  // namespace scenes
