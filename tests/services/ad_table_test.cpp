// The ad table: its load from the game server through the older client, the stored copy for the
// next run (and the replies that must not replace it), the built-in rows, the two interstitial
// chances, the stored form, and the placement lottery.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/android/android_bridge.h"
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "foundation/net/brivo/JsonManager.h"
#include "services/ads/AdManager.h"
#include "tests/app/main_manager_fixture.h"

namespace maintest {
namespace {

using Brivo::Android::Ad::AdManager;
using Row = AdManager::Row;

// Load scripts the reply for this path and Posts counts the requests made to it, so it must be the
// path the older client really asks for.
constexpr const char* kPath = "/ad/loadAdTable";

// A row of the server's reply.
std::string RowJson(int id, int active, int state01, const std::string& string01 = "") {
    // The text goes between the quotes as it is, so a caller's string01 must hold no quote or
    // backslash. Fields left out here read as 0 or an empty text, which is what StoredRow writes
    // for them.
    return R"({"id":)" + std::to_string(id) + R"(,"active":)" + std::to_string(active) + R"(,"state01":)" +
           std::to_string(state01) + R"(,"string01":")" + string01 + R"("})";
}
// Rows are raw JSON pieces, so a caller can pass "null" to put an empty entry into the list. The
// comma goes before each row but the first, and an empty vector gives an empty list.
std::string TableJson(const std::vector<std::string>& rows) {
    std::string out = R"({"list":[)";
    for (std::size_t i = 0; i < rows.size(); ++i) out += (i ? "," : "") + rows[i];
    return out + R"(],"status":true,"eof":true})";
}

// Twelve stored pieces of one row.
std::string StoredRow(int id, int active, int state01, const std::string& string01 = "") {
    // Seven numbers come first, then five texts of which only the first can be filled:
    // StoredRow(8, 1, 15) gives "8,1,15,0,0,0,0,,,,,", eleven commas and so twelve pieces.
    // string01 is not escaped here, so it must hold no comma or percent sign.
    return std::to_string(id) + "," + std::to_string(active) + "," + std::to_string(state01) + ",0,0,0,0," + string01 +
           ",,,,";
}

// Runs the load from start to end: Load scripts the server, builds the objects and steps frames
// until StartExecute is called, and the tests then read the result from AdManager's statics and
// from the settings. Those statics outlive the component, so a second Load after Leave starts with
// the chances of the first. A stored text must be set before Load, since the load is what reads
// it.
class AdTableTest : public MainManagerTest {
protected:
    // A title screen's ad component with the older client beside it; waits for its first-frame
    // load to end. Offline: no game server to ask.
    void Load(std::optional<test_support::ServerReply> reply) {
        // With a reply the server answers kPath with it; without one the configured server address
        // is emptied, so the load ends with no request made.
        if (reply)
            server->On(kPath, *reply);
        else
            eng().app().config["server"] = "";
        bool ended = false;
        // The hook is the only sign that the load has ended, so it is set before the component
        // exists and before a frame runs.
        AdManager::StartExecute = [&ended](const AdManager::Table&) { ended = true; };
        {
            // Both objects are made inside one scope, so the client is already there when the ad
            // component starts its load.
            engine::BuildScope scope;
            client = engine::GameObject::Create("OldJsonManager");
            client->AddComponent<Brivo::JsonManager>();
            component = engine::GameObject::Create("AdManager");
            component->AddComponent<AdManager>();
        }
        // The wait is bounded, so a load that never ends fails the test instead of hanging it. A
        // failed ASSERT returns from this helper only, and the calling test goes on to its own
        // checks.
        ASSERT_TRUE(FramesUntil([&] { return ended; }, 3000));
    }
    // The title is left: its objects go.
    void Leave() {
        // Load makes objects of the same names again, so the two frames let the old ones go first.
        engine::Destroy(component.get());
        engine::Destroy(client.get());
        Frames(2);
    }
    // The default text tells a key that was never written from one that holds an empty text.
    static std::string Stored() { return engine::Settings::GetString(AdManager::OldAdTableKey, "<none>"); }
    // Gives 0 both for no table at all and for a table without rows.
    static std::size_t RowCount() { return AdManager::AdTable ? AdManager::AdTable->List().size() : 0; }

    engine::Ref<engine::GameObject> component;
    engine::Ref<engine::GameObject> client;
};

// The built-in rows serve this run only: they become AdTable, but the key stays unset, so they are
// never taken for a stored server table later.
TEST_F(AdTableTest, WithNothingStoredAndNoNetworkTheBuiltInTableGivesTenAndZero) {
    Load(std::nullopt);
    EXPECT_FALSE(AdManager::IsConnect);
    EXPECT_EQ(RowCount(), 40u);
    EXPECT_EQ(AdManager::ResultInterStatialPercent, 10);
    EXPECT_EQ(AdManager::SceneChangeInterStatialPercent, 0);
    EXPECT_EQ(Stored(), "<none>") << "a failed load stores nothing";
}

// Row 8 carries the result chance and row 30 the scene change chance, both in state01. Rows are
// applied in list order, so 15 gives way to 40 and 99 to 25.
TEST_F(AdTableTest, AServerTableSetsBothChancesIsStoredAndALaterTableKeepsWhatItLeavesOut) {
    Load(test_support::ServerReply::Json(
        TableJson({RowJson(8, 1, 15), RowJson(30, 1, 99), RowJson(8, 1, 40), RowJson(30, 1, 25), "null"})));
    const auto posts = Posts(kPath);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0], (Form{{"a", "a"}}));
    EXPECT_TRUE(AdManager::IsConnect);
    EXPECT_EQ(AdManager::ResultInterStatialPercent, 40) << "a later row of the same id wins";
    EXPECT_EQ(AdManager::SceneChangeInterStatialPercent, 25);
    // The stored text keeps both rows of a repeated id in the server's order, so reading it back
    // gives the same winners. The null entry leaves no pieces behind.
    EXPECT_EQ(Stored(), StoredRow(8, 1, 15) + "," + StoredRow(30, 1, 99) + "," + StoredRow(8, 1, 40) + "," +
                            StoredRow(30, 1, 25));

    // The next title of the run loads again: an inactive row 30 and no row 8 change neither chance.
    Leave();
    Load(test_support::ServerReply::Json(TableJson({RowJson(30, 0, 70)})));
    // A second post shows that the table is asked for again at each title and not kept from the
    // first load.
    EXPECT_EQ(Posts(kPath).size(), 2u);
    EXPECT_EQ(AdManager::ResultInterStatialPercent, 40);
    EXPECT_EQ(AdManager::SceneChangeInterStatialPercent, 25);
}

// Twelve pieces make a row, so 25 pieces give two rows and one piece over. The failed reply has a
// readable table with 90 in it; getting 33 shows that the body of a 500 is not used.
TEST_F(AdTableTest, AStoredTableOfTwentyFivePiecesGivesTwoRowsWhenTheServerFails) {
    engine::Settings::SetString(AdManager::OldAdTableKey, StoredRow(8, 1, 33) + "," + StoredRow(30, 1, 12) + ",77");
    Load(test_support::ServerReply::Json(TableJson({RowJson(8, 1, 90)}), 500));
    EXPECT_FALSE(AdManager::IsConnect);
    ASSERT_EQ(RowCount(), 2u) << "the 25th piece is ignored";
    EXPECT_EQ(AdManager::ResultInterStatialPercent, 33);
    EXPECT_EQ(AdManager::SceneChangeInterStatialPercent, 12);
}

struct StoredCase {
    const char* name;
    // The text is put under the key as it is, so a case can hold forms that ToStoredForm would not
    // write.
    std::string stored;
    std::size_t rows;
    int result;  // the result chance taken from it
};

class AdTableStoredTest : public AdTableTest, public ::testing::WithParamInterface<StoredCase> {};

// The built-in table would give 40 rows and a chance of 10. The cases expect 0 or 1 row, so a
// stored text that is there is used even when no row can be read from it, and a chance that no
// active row 8 sets stays at 0.
TEST_P(AdTableStoredTest, ReadsOfflineAsTheStoredFormSays) {
    engine::Settings::SetString(AdManager::OldAdTableKey, GetParam().stored);
    Load(std::nullopt);
    EXPECT_EQ(RowCount(), GetParam().rows);
    EXPECT_EQ(AdManager::ResultInterStatialPercent, GetParam().result);
}

// A number that cannot be read counts as 0 and does not drop its row, while blanks and a plus sign
// around a number are accepted. Eleven pieces are one short of a row, so nothing is read from
// them.
INSTANTIATE_TEST_SUITE_P(Cases, AdTableStoredTest,
                         ::testing::Values(StoredCase{"NotAnInteger", "8,1,x,0,0,0,0,,,,,", 1, 0},
                                           StoredCase{"SignedAndBlank", "8,1, +30 ,0,0,0,0,,,,,", 1, 30},
                                           StoredCase{"ElevenPieces", "8,1,30,0,0,0,0,,,,", 0, 0},
                                           StoredCase{"InactiveRow", "8,0,30,0,0,0,0,,,,,", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A JSON reply that is not a table must not wipe the stored one (the next run would start from
// the built-in rows); this run goes on with the stored table.
TEST_F(AdTableTest, AJsonReplyThatIsNoTableKeepsTheStoredTable) {
    const std::string good = StoredRow(8, 1, 55, "x");
    engine::Settings::SetString(AdManager::OldAdTableKey, good);
    Load(test_support::ServerReply::Json(R"({"list":5})"));
    // The reply arrives and parses, but its list is a number, so the load counts as failed just as
    // if the server had not answered.
    EXPECT_FALSE(AdManager::IsConnect);
    EXPECT_EQ(Stored(), good);
    EXPECT_EQ(RowCount(), 1u);
    EXPECT_EQ(AdManager::ResultInterStatialPercent, 55);
}

// The first read keeps the parsed table, so a text changed behind it is not seen until the process
// starts again. The settings are saved before Restart because the new process reads what was
// saved.
TEST_F(AdTableTest, TheStoredTableIsReadOnceAProcess) {
    engine::Settings::SetString(AdManager::OldAdTableKey, StoredRow(8, 1, 5));
    ASSERT_EQ(AdManager::OldAdTable()->List().size(), 1u);
    engine::Settings::SetString(AdManager::OldAdTableKey, StoredRow(8, 1, 5) + "," + StoredRow(9, 1, 5));
    EXPECT_EQ(AdManager::OldAdTable()->List().size(), 1u);
    ASSERT_TRUE(engine::Settings::Save());
    Restart();
    EXPECT_EQ(AdManager::OldAdTable()->List().size(), 2u);
}

// A "," or "%" inside a text would shift every later piece; they are escaped, and an older text
// without them reads as it always did.
TEST_F(AdTableTest, TextsWithCommasAndPercentsReadBackAsTheyWere) {
    // The percent sign has to be escaped as well as the comma: if "%2C" were written unchanged, it
    // would come back as ",". The last text has characters of several bytes, which must pass
    // through whole.
    const std::vector<std::string> texts = {"a,b", "50%", "%2C", ",", "market://x?r=utm%3D6", "はむ"};
    Brivo::AdTable::Rows rows;
    for (std::size_t i = 0; i < texts.size(); ++i)
        rows.emplace_back(Row(static_cast<int>(i) + 1, 1, 0, 0, 0, 0, 0, texts[i], "", "", "", texts[i]));
    // No Settings::Save follows, so the storing call alone must leave the text where the restarted
    // process finds it. Restart also drops the kept table, which makes the next read parse the
    // text.
    ASSERT_TRUE(AdManager::OldAdTable(std::make_shared<Brivo::AdTable>(rows)));
    Restart();
    const AdManager::Table back = AdManager::OldAdTable();
    ASSERT_EQ(back->List().size(), texts.size());
    // The same text sits in the first and the last text column, so a piece shifted anywhere
    // between them shows up as a difference.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(back->List()[i]->string01, texts[i]);
        EXPECT_EQ(back->List()[i]->string05, texts[i]);
        EXPECT_EQ(back->List()[i]->id, static_cast<int>(i) + 1);
    }
    // Only the escapes that the writer makes are undone. An older text with another percent code,
    // here %3D, keeps it unchanged.
    EXPECT_EQ(AdManager::FromStoredForm("1,1,0,0,0,0,0,utm%3D6,%41,,,").List()[0]->string01, "utm%3D6");
    EXPECT_EQ(AdManager::ToStoredForm(nullptr), "");
    EXPECT_EQ(AdManager::ToStoredForm(std::make_shared<Brivo::AdTable>().get()), "");
}

// ---- The lottery ----

struct DrawCase {
    // The answers given to the lottery, in the order it asks for them.
    std::vector<int> draws;
    // The winning slot, counted from 1, or 0 when no slot wins.
    int slot;
    std::vector<int> ranges;  // the bound of each draw
};

class AdLotteryTest : public testsupport::EngineTest {};

TEST_F(AdLotteryTest, TheBuiltInRow8DrawsItsSlotsInOrderFromWhatIsLeft) {
    const Brivo::AdTableDefault table;
    const Row* row = AdManager::FindRow(table, 8, true);
    ASSERT_NE(row, nullptr);
    // A slot wins when the draw is below its weight; otherwise its weight is taken off the range
    // of the next draw. With draws 10, 1, 5, 9 the first three equal their weights and lose, so
    // the range goes 100, 90, 89, 84, and 9 is below the fourth weight of 10. That fourth draw
    // answers slot 7, so slot numbers are not draw numbers. A 10 there loses too, and the result
    // is 0.
    const DrawCase cases[] = {
        {{0}, 1, {100}},
        {{9}, 1, {100}},
        {{10, 0}, 2, {100, 90}},
        {{10, 1, 0}, 3, {100, 90, 89}},
        {{10, 1, 5, 9}, 7, {100, 90, 89, 84}},
        {{10, 1, 5, 10}, 0, {100, 90, 89, 84}},
    };
    for (const DrawCase& c : cases) {
        std::size_t next = 0;
        std::vector<int> ranges;
        const int slot = AdManager::Lottery(*row, [&](int remaining) {
            ranges.push_back(remaining);
            // A draw beyond the scripted ones answers 99, which loses against these weights, and
            // its range makes the ranges comparison fail.
            return next < c.draws.size() ? c.draws[next++] : 99;
        });
        EXPECT_EQ(slot, c.slot) << ::testing::PrintToString(c.draws);
        EXPECT_EQ(ranges, c.ranges) << ::testing::PrintToString(c.draws);
    }
    // Weights past 100: once nothing is left the next weight wins without a draw.
    const Row heavy(1, 1, 60, 40, 30, 0, 0, "", "", "", "", "");
    std::vector<int> ranges;
    // The first draw answers 100 and loses to 60, which leaves 40. The second answers 40, which is
    // not below 40, and leaves nothing, so the weight of 30 wins as slot 3 with only two draws
    // made.
    EXPECT_EQ(AdManager::Lottery(heavy,
                                 [&](int remaining) {
                                     ranges.push_back(remaining);
                                     return remaining;  // past every weight
                                 }),
              3);
    EXPECT_EQ(ranges, (std::vector<int>{100, 40}));
    // A draw of 0 against a weight of 100 would win slot 1, so the 0 here can only come from the
    // inactive flag.
    EXPECT_EQ(AdManager::Lottery(Row(1, 0, 100, 0, 0, 0, 0, "", "", "", "", ""), [](int) { return 0; }), 0)
        << "an inactive row draws nothing";
}

class AdJudgeTest : public testsupport::EngineTest {
protected:
    static std::pair<int, const Row*> Judge(int setting) {
        // Slot -1 is never a real answer, so it cannot be mistaken for the slot 0 of a missing
        // row. The callback must run before Judge returns, as its result is read right after, and
        // exactly once.
        std::pair<int, const Row*> out{-1, nullptr};
        int calls = 0;
        AdManager::Judge(setting, [&](int slot, const Row* row) {
            ++calls;
            out = {slot, row};
        });
        EXPECT_EQ(calls, 1);
        return out;
    }
    // The country is read at each Judge, so a change works on the table already loaded.
    static void Country(const char* code) { engine::android::AndroidBridge::Current().device().countryCode = code; }
};

TEST_F(AdJudgeTest, OutsideJapanTheRowOfTheNumberPlus1000Draws) {
    AdManager::AdTable = std::make_shared<Brivo::AdTableDefault>();
    Country("US");
    int slot1 = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto [slot, row] = Judge(8);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, 1008);
        EXPECT_TRUE(slot == 0 || slot == 1) << slot;
        slot1 += slot == 1;
    }
    // The count is random. The bounds lie 60 either side of 200, which a 20 % slot gives on
    // average in 1000 draws; the standard deviation is about 13, so a right chance hardly ever
    // falls outside.
    EXPECT_GT(slot1, 140);
    EXPECT_LT(slot1, 260);
    Country("JP");
    EXPECT_EQ(Judge(8).second->id, 8);
    EXPECT_EQ(Judge(static_cast<int>(Brivo::AdSetting::Mediation)).first, 1) << "row 1: 100 %";
}

TEST_F(AdJudgeTest, InactiveMissingAndNoTable) {
    EXPECT_EQ(Judge(8), std::make_pair(0, static_cast<const Row*>(nullptr))) << "no table";
    AdManager::AdTable = std::make_shared<Brivo::AdTable>();
    EXPECT_EQ(Judge(8).second, nullptr) << "a table without rows";
    // The empty entry stands between the two rows, so finding row 9 means stepping over it. No
    // country is set, and Judge(8) still finds row 8, so the default device counts as Japanese.
    AdManager::AdTable = std::make_shared<Brivo::AdTable>(Brivo::AdTable::Rows{
        Row(8, 0, 100, 0, 0, 0, 0, "", "", "", "", ""), std::nullopt, Row(9, 2, 100, 0, 0, 0, 0, "", "", "", "", "")});
    const auto [slot, row] = Judge(8);
    EXPECT_EQ(slot, 0);
    ASSERT_NE(row, nullptr) << "an inactive row comes back with slot 0";
    EXPECT_EQ(row->id, 8);
    // The two checks read the active number differently: the draw runs for 2, but AdEnabled
    // refuses it. The weight of 100 makes slot 1 certain, so the test does not depend on chance.
    EXPECT_EQ(Judge(9).first, 1) << "active 2 draws";
    EXPECT_EQ(Judge(12).second, nullptr);
    EXPECT_FALSE(AdManager::AdEnabled(static_cast<Brivo::AdSetting>(9))) << "active 2 is not enabled";
    EXPECT_FALSE(AdManager::AdEnabled(Brivo::AdSetting::ResultInterstitical));
    AdManager::AdTable = std::make_shared<Brivo::AdTableDefault>();
    EXPECT_TRUE(AdManager::AdEnabled(Brivo::AdSetting::ResultInterstitical));
    EXPECT_FALSE(AdManager::AdEnabled(Brivo::AdSetting::InitInterstitical));
}

// The number is a position counted from 0, whereas Judge and AdEnabled take the same setting as a
// row id. The built-in table has 40 rows, so 39 is the last position, and anything outside gives
// null, as does having no table.
TEST_F(AdJudgeTest, GetAdStatusIsByPosition) {
    EXPECT_EQ(AdManager::GetAdStatus(0), nullptr);
    AdManager::AdTable = std::make_shared<Brivo::AdTableDefault>();
    ASSERT_NE(AdManager::GetAdStatus(0), nullptr);
    EXPECT_EQ(AdManager::GetAdStatus(0)->id, 1);
    EXPECT_EQ(AdManager::GetAdStatus(Brivo::AdSetting::ResultInterstitical)->id, 5) << "position 8, not row 8";
    EXPECT_EQ(AdManager::GetAdStatus(39)->id, 27);
    EXPECT_EQ(AdManager::GetAdStatus(40), nullptr);
    EXPECT_EQ(AdManager::GetAdStatus(-1), nullptr);
}

}  // namespace
}  // namespace maintest
