// The dog profile on the real "Cage" scene, the real SQLite save and the local game server: the shown
// values and their refresh, the rename, and the goodbye of a puppy with its diamond, its log and the
// reload, once however often it is started.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "online/NameInputWindow.h"
#include "pets/CatStatusWindow.h"
#include "tests/foundation/net/web_client_fixture.h"
#include "tests/pets/cage_fixture.h"

namespace {

using Form = std::vector<std::pair<std::string, std::string>>;
// Logs() picks the user action posts out of all recorded requests by this path.
constexpr const char* kLogPath = "/history/insertUserAction";

// Runs the profile window against a local server whose recorded requests can be read back. Tests
// store a dog, enter the room, open its profile with OpenProfile() and act on the window. A
// goodbye ends by reloading the room, so RunGoodBye() steps frames until the new manager exists
// and then repoints cage. Pointers to the old profile must not be used after that.
class CatStatusWindowTest : public testsupport::CageFixture {
protected:
    void SetUp() override {
        CageFixture::SetUp();
        // GTEST_SKIP returns from SetUp() and the test body is not run, so no test sees the server
        // pointer while it is null.
        if (!webtest::Certificates()) GTEST_SKIP() << "no openssl tool for the test certificates";
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
        // Paths without a reply of their own get an empty JSON object.
        server->SetDefault(test_support::ServerReply::Json("{}"));
        eng().app().config["server"] = server->baseUrl();
        eng().app().config["ca_file"] = webtest::Certificates()->caFile();
        // The expected log form carries this same value as its device_id.
        Global::deviceId = "device-1";
        engine::Settings::SetInt("Setting_Language_Key", 1);
        engine::Settings::SetInt("Setting_Language_Button_Key", 1);
    }
    CatStatusWindow* Profile() { return cage->catStatusWindow.get(); }
    // The scale is a fraction here, although rows store percent: a row with 60 is opened with 0.6.
    // The half second of frames lets the window open.
    CatStatusWindow* OpenProfile(int breed, int identity, float scale = 1) {
        cage->OpenCatStatusWindow(breed, identity, scale);
        Steps(16);
        EXPECT_TRUE(Profile()->catStatusWindow->openFlag());
        return Profile();
    }
    // A missing label gives a question mark, so it cannot pass for a label with empty text.
    static std::string Text(const engine::Ref<engine::ui::Label>& label) { return label ? label->text() : "?"; }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    std::vector<Form> Logs() const {
        std::vector<Form> out;
        for (const auto& r : server->requests())
            if (r.path == kLogPath) out.push_back(r.form);
        return out;
    }
    // Frames until the goodbye reloaded the room (a new manager), at most 12 s of game time; the
    // room's dog count as the goodbye left it, before the reload counts again.
    bool RunGoodBye(int* catNumAfterSell = nullptr) {
        // Turns false when the reload destroys the old manager, which is how the loop tells the
        // new room from the old one.
        const engine::Ref<CageManager> before = cage;
        const int diamonds = run.save->data.diamondPoint;
        for (int i = 0; i < 400; ++i) {
            Steps(1);
            // A change in the diamonds marks the frame in which the goodbye was stored. Callers
            // pass -1, and only a negative value is overwritten, so the count is taken once.
            if (catNumAfterSell && run.save->data.diamondPoint != diamonds && *catNumAfterSell < 0)
                *catNumAfterSell = CageManager::catNum;
            CageManager* now = engine::FindObjectOfType<CageManager>();
            if (now && !before && engine::SceneManager::GetActiveScene() &&
                engine::SceneManager::GetActiveScene()->name == "Cage") {
                // Two more frames let the new room start before the manager is looked up for the
                // caller.
                Steps(2);
                cage = engine::FindObjectOfType<CageManager>();
                return true;
            }
        }
        return false;
    }
    // Reads the database and not the loaded save, so it shows whether the diamond was really
    // stored.
    int StoredDiamonds() {
        return run.orm->GetDataInt(static_cast<int>(SaveData::tbl_data_int_index::diamondPoint)).Data;
    }

    std::unique_ptr<test_support::LocalHttpServer> server;
};

TEST_F(CatStatusWindowTest, ADogWithoutANameAsksForOneAndTheRenameShowsOnTheNextRefreshInProfileAndList) {
    Dog(4, 0, UseFlag::Get);
    ASSERT_TRUE(Enter());
    CatStatusWindow* p = OpenProfile(4, 0);
    EXPECT_EQ(Text(p->titleLabel), "・Profile");
    EXPECT_EQ(Text(p->catNameLabel), "");
    EXPECT_TRUE(Shown(p->noNameLabel.get()));
    EXPECT_EQ(Text(p->noNameLabel), "Input Name!");
    EXPECT_FALSE(p->sellButton->activeSelf()) << "a grown dog has no goodbye";
    EXPECT_EQ(p->background->height(), 574);

    p->OpenCatNameInputWindow();
    NameInputWindow* name = p->catNameInputWindow.get();
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->catNameFlag);
    EXPECT_EQ(name->catNo, 4);
    name->inputName->SetValue("Rex");
    name->SaveUserName();
    // The row changes at once, while the profile and the list icon pick the name up within the
    // frames stepped below.
    EXPECT_EQ(Row(Category::Cat, 4)->name, "Rex");
    Steps(40);
    EXPECT_EQ(Text(p->catNameLabel), "Rex");
    EXPECT_FALSE(Shown(p->noNameLabel.get()));
    EXPECT_EQ(Text(Icon(4, 0)->nameLabel), "Rex");
}

TEST_F(CatStatusWindowTest, CountsShowZeroForNoneAndTheDefaultDogIsAlwaysAtFullLoveUnlessAPuppy) {
    struct Case {
        const char* name;
        int breed, identity, strokes, eats, scale;
        const char* strokeText;
        bool full;
        const char* mix;
    };
    // A full love bar is not enough for the mix button. The last case shows a full bar but is a
    // puppy at scale 50, so its button stays off.
    const Case cases[] = {
        {"no strokes", 4, 0, 0, 3, 0, "0", false, "bt_mix_off"},
        {"a negative count", 4, 1, -2, 0, 0, "0", false, "bt_mix_off"},
        {"the default dog", 1, 0, 0, 0, 0, "0", true, "bt_mix_on"},
        {"a default-numbered puppy", 1, 0, 5, 0, 50, "5", true, "bt_mix_off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the dog of the previous case, so each pass enters a room with one dog only.
        run.orm->DeleteUserItem();
        run.orm->InsertDataItem(Category::Cat, c.breed, c.strokes, c.eats, c.identity, c.scale, 0, 0, 0, 0, 0, 0,
                                UseFlag::Get);
        ASSERT_TRUE(Enter());
        // Turns the stored percent into a fraction, 50 into 0.5. A stored 0 means a grown dog and
        // becomes 1.
        CatStatusWindow* p = OpenProfile(c.breed, c.identity, c.scale > 0 ? c.scale / 100.0f : 1.0f);
        EXPECT_EQ(Text(p->strokeNumLabel), c.strokeText);
        EXPECT_EQ(Text(p->eatNumLabel), std::to_string(std::max(0, c.eats)));
        EXPECT_EQ(p->loveBarSprite->fillAmount() >= 1, c.full);
        EXPECT_EQ(Shown(p->loveMaxLabel.get()), c.full);
        EXPECT_EQ(p->mixButtonSprite->spriteName(), c.mix);
        EXPECT_NE(Text(p->breedLabel), "") << "the breed's name";
    }
}

// Pairs the puppy's place before the goodbye with how far the room's dog count must fall.
struct GoodByeCase {
    const char* name;
    ORMAccess::UseFlagType use;
    int catNumDrop;
};

class GoodByeTest : public CatStatusWindowTest, public ::testing::WithParamInterface<GoodByeCase> {};

TEST_P(GoodByeTest, APuppysGoodbyeMarksItGonePaysOneDiamondLogsOnceAndReloadsEvenWhenStartedTwice) {
    const GoodByeCase& c = GetParam();
    Dog(1, 0);
    Dog(5, 2, c.use, 60);
    run.save->LoadUserCat();
    ASSERT_TRUE(Enter());
    const int catNum = CageManager::catNum;
    const int diamonds = run.save->data.diamondPoint;
    CatStatusWindow* p = OpenProfile(5, 2, 0.6f);
    EXPECT_TRUE(p->sellButton->activeSelf());
    // The window is 612 high with the goodbye button and 574 without it.
    EXPECT_EQ(p->background->height(), 612);
    EXPECT_EQ(Text(p->numLabel), "+1");
    EXPECT_EQ(Text(p->desLabel), "Good bye");
    p->OpenCheckWindow();
    EXPECT_EQ(p->checkWindow->text(), "Are you sure?");
    p->OepnGoodByeWindow();
    EXPECT_FLOAT_EQ(p->babySprite->Scale, 0.6f);
    Steps(12);
    p->StartGoodByeAnimation();
    Steps(3);
    // The second start comes while the first is still running. The checks below would show two
    // diamonds or two logs if both went through.
    p->StartGoodByeAnimation();
    int catNumAfterSell = -1;
    ASSERT_TRUE(RunGoodBye(&catNumAfterSell));

    // The row is kept and marked -5, not deleted.
    EXPECT_EQ(Row(Category::Cat, 5, 2)->use_flag, -5);
    EXPECT_EQ(run.save->data.diamondPoint, diamonds + 1);
    EXPECT_EQ(StoredDiamonds(), diamonds + 1);
    EXPECT_EQ(catNumAfterSell, catNum - c.catNumDrop) << "the room's place is freed only for a placed puppy";
    EXPECT_EQ(cage->catSelectWindow->GetCatIcon(5, 2), nullptr) << "the gone puppy has left the list";
    webtest::FramesUntil(
        eng(), [&] { return !Logs().empty(); }, 2000);
    // The condition never holds, so this uses up its whole limit and gives a second log time to
    // arrive before the count.
    webtest::FramesUntil(
        eng(), [] { return false; }, 40);
    // Both levels are vectors, so the order of the fields and the number of logs must match too.
    // The 5 and 2 are the puppy's breed and identity.
    const Form expected{{"device_id", "device-1"}, {"action_state01", "1"},    {"action_state02", "5"},
                        {"action_state03", "2"},   {"action_category", "102"}, {"app_ver", "1"}};
    EXPECT_EQ(Logs(), std::vector<Form>{expected});

    // A goodbye asked for again of the gone row stores nothing more.
    p = cage->catStatusWindow.get();
    // The reload built a new window, so p was fetched again and is given the gone row by hand.
    p->catData = Row(Category::Cat, 5, 2);
    EXPECT_FALSE(p->BabySell());
    EXPECT_EQ(run.save->data.diamondPoint, diamonds + 1);
}

INSTANTIATE_TEST_SUITE_P(Places, GoodByeTest,
                         ::testing::Values(GoodByeCase{"placed", ORMAccess::UseFlagType::Cage1, 1},
                                           GoodByeCase{"unplaced", ORMAccess::UseFlagType::Get, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatStatusWindowTest, AGrownDogGetsNoGoodbyeWhateverCallsIt) {
    Dog(1, 0);
    Dog(5, 0, UseFlag::Cage1, 0);
    ASSERT_TRUE(Enter());
    const int diamonds = run.save->data.diamondPoint;
    CatStatusWindow* p = OpenProfile(5, 0, 1);
    // Calls the sale directly, past the hidden button, so the refusal has to come from BabySell()
    // itself.
    EXPECT_FALSE(p->BabySell());
    EXPECT_EQ(Row(Category::Cat, 5)->use_flag, 0);
    EXPECT_EQ(run.save->data.diamondPoint, diamonds);
    EXPECT_TRUE(Logs().empty());
}

}  // namespace
