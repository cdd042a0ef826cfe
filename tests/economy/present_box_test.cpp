// The present box on a bare widget root against the local game server, with the real save: the
// rows of a list, the "new" mark, the tabs, presents that cannot be taken, taking a present once
// however often it is tapped, a failed take, and a take whose answer never came.
#include <string>
#include <vector>

#include "economy/GiftIndex.h"
#include "economy/GiftWinodw.h"
#include "engine/store/store.h"
#include "foundation/core/Global.h"
#include "scenes/present_box.h"
#include "tests/economy/economy_fixture.h"

namespace economytest {
namespace {

using test_support::ServerReply;

constexpr const char* kListPath = "/user/requestPresentList";
constexpr const char* kHistoryPath = "/user/requestPresentHistory";
constexpr const char* kTakePath = "/user/requestPresentItem";

// The message goes into the JSON as it is, so it must hold no quote or backslash. presentGetTime
// is filled in for each present, which means an empty taken time on a row comes from the window
// and not from a gap in the data.
std::string Present(int id, int type, int element, int volume, const std::string& message = "gift") {
    return R"({"id":)" + std::to_string(id) + R"(,"userId":1,"senderId":2,"presentType":)" + std::to_string(type) +
           R"(,"elementId":)" + std::to_string(element) + R"(,"elementVolume":)" + std::to_string(volume) +
           R"(,"isPending":0,"insertDatetime":"2026-06-01 09:00","presentGetTime":"2026-06-02 10:00","userMessage":")" +
           message + R"("})";
}
std::string List(const std::vector<std::string>& presents) {
    std::string out = R"({"present_list":[)";
    // The comma goes before each entry but the first, so an empty vector gives "present_list":[]
    // and still parses. page_max stays 1, so one answer is the whole list.
    for (std::size_t i = 0; i < presents.size(); ++i) out += (i ? "," : "") + presents[i];
    return out + R"(],"page_max":1})";
}

class PresentBoxTest : public EconomyTest {
protected:
    // A skip in the base SetUp returns from that function alone, hence the check before going on.
    // The device id set here is the one the list request is expected to carry.
    void SetUp() override {
        EconomyTest::SetUp();
        if (IsSkipped()) return;
        Global::deviceId = "device-1";
    }
    // Builds the box; its first frame asks for the list.
    void Build() {
        {
            // The scope closes with its block, before the box is looked up and the first frame
            // runs.
            engine::BuildScope scope;
            root = engine::GameObject::Create("UI Root");
            scenes::AddPresentBox(root);
        }
        gift = root->GetComponentInChildren<GiftWinodw>(true);
        // A failed assert leaves Build but not the test that called it; this form needs a function
        // returning void.
        ASSERT_NE(gift.get(), nullptr);
        eng().Step(0.0f);
    }
    // One frame of a sixtieth of a second. Build steps by zero instead, so the first frame runs
    // without any time passing.
    void Step() { eng().Step(1.0f / 60); }
    std::size_t Count(const char* path) { return Posts(path).size(); }
    // Waits for rows, so it suits lists that have some. With rows = 0 the size test holds at once
    // and the request count alone would end the wait, before the answer is in; an empty list is
    // therefore waited for with Answered.
    bool ListShown(std::size_t rows) {
        return FramesUntil(
            [&] {
                Step();
                return gift->indexList.size() >= rows && Count(kListPath) > 0;
            },
            600);
    }
    // Frames until the request count of the path reaches n and the window's last request is answered.
    bool Answered(const char* path, std::size_t n) {
        // The two waits depend on their order: jsonOperation is the window's latest request
        // whatever its path, so it says something about this path only once the post has reached
        // the server. It may still be null, hence the check before isComplete.
        if (!WaitForPosts(path, n)) return false;
        return FramesUntil([&] {
            Step();
            return gift->jsonOperation && gift->jsonOperation->isComplete;
        }, 600);
    }
    bool NewShown() { return gift->newLabel->activeSelf(); }

    engine::GameObject* root = nullptr;
    engine::Ref<GiftWinodw> gift;
};

TEST_F(PresentBoxTest, ThreePresentsLieOneRowHeightApartUnderTheTemplate) {
    // Three different types with volumes 5, 100 and 2, so a row that shows another row's present
    // can be told by its count.
    server->On(kListPath, ServerReply::Json(List({Present(1, 21, 1, 5), Present(2, 1, 0, 100), Present(3, 11, 0, 2)})));
    Build();
    ASSERT_TRUE(ListShown(3));
    // The template's own y is the base: the rows are expected at y, y - 105 and y - 210.
    const float y = gift->indexOriginal->gameObject()->transform().localPosition.y;
    ASSERT_EQ(gift->indexList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        GiftIndex* row = gift->indexList[i].get();
        EXPECT_FLOAT_EQ(row->gameObject()->transform().localPosition.y, y - 105.0f * static_cast<float>(i));
        EXPECT_EQ(row->getTimeLabel->text(), "") << "present rows show no taken time";
        EXPECT_EQ(row->insertTimeLabel->text(), "2026-06-01 09:00");
        EXPECT_NE(row->getButton.get(), nullptr);
    }
    EXPECT_EQ(gift->indexList[1]->getCountLabel->text(), "100");
    EXPECT_TRUE(NewShown());
    // The default of -1 stands for a key that was never written, so 1 proves that the list's
    // answer stored it.
    EXPECT_EQ(engine::Settings::GetInt(SaveData::plesentIconActive_key, -1), 1);
    EXPECT_EQ(Field(Posts(kListPath)[0], "device_id"), "device-1");
}

TEST_F(PresentBoxTest, AnEmptyListHidesTheMarkAndLeavesTheIconKey) {
    server->On(kListPath, ServerReply::Json(List({})));
    Build();
    // Switched on by hand, so that finding it off afterwards proves the empty answer hid it and
    // not that it started hidden.
    gift->newLabel->SetActive(true);
    ASSERT_TRUE(Answered(kListPath, 1));
    EXPECT_TRUE(gift->indexList.empty());
    EXPECT_FALSE(NewShown());
    // Reading back the default shows that the key was not written at all, not even with 0.
    EXPECT_EQ(engine::Settings::GetInt(SaveData::plesentIconActive_key, -1), -1);
}

TEST_F(PresentBoxTest, ATabReloadsOnlyWhenComingFromTheOtherOne) {
    server->On(kListPath, ServerReply::Json(List({Present(1, 21, 1, 5)})));
    // Two history entries against one present, so the sizes of the two row lists cannot be mixed
    // up.
    server->On(kHistoryPath, ServerReply::Json(List({Present(9, 21, 1, 1), Present(8, 1, 0, 10)})));
    Build();
    ASSERT_TRUE(ListShown(1));
    gift->ClickOpenButton();  // the present tab is current: no reload
    gift->GetHistory();
    ASSERT_TRUE(Answered(kHistoryPath, 1));
    // The history tab is current by now, so this call must send nothing. The twenty frames after
    // it give a stray request time to show up in the count.
    gift->GetHistory();
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(Count(kHistoryPath), 1u);
    ASSERT_EQ(gift->indexHistoryList.size(), 2u);
    // A history row is the reverse of a present row: marked as taken, without the time it was sent
    // and without a button.
    for (auto& row : gift->indexHistoryList) {
        EXPECT_TRUE(row->getFlag);
        EXPECT_EQ(row->insertTimeLabel->text(), "");
        EXPECT_EQ(row->getButton.get(), nullptr);
    }
    for (auto& row : gift->indexList) EXPECT_FALSE(row->gameObject()->activeSelf()) << "hidden, not destroyed";
    gift->GetList();
    // The first list request came from Build and the second from this return to the present tab.
    ASSERT_TRUE(Answered(kListPath, 2));
    // Still one row after the second answer: the reload replaces the rows and does not append to
    // them.
    EXPECT_EQ(gift->indexList.size(), 1u);
    for (auto& row : gift->indexHistoryList) EXPECT_FALSE(row->gameObject()->activeSelf());
}

TEST_F(PresentBoxTest, PresentsThatCannotBeTakenGetNoButton) {
    // Set before the box is built, because the row texts expected below are the English ones.
    engine::Settings::SetInt("Setting_Language_Key", 1);
    // Each of the first three presents breaks one thing: an unknown type 777, an id of 0, a volume
    // of -4. The fourth is in order and shows that the missing buttons are not a fault of the
    // whole list.
    server->On(kListPath, ServerReply::Json(List({Present(1, 777, 1, 5), Present(0, 21, 1, 5), Present(3, 21, 1, -4),
                                                  Present(4, 21, 1, 2)})));
    Build();
    ASSERT_TRUE(ListShown(4));
    for (int i = 0; i < 2; ++i) Step();
    EXPECT_EQ(gift->indexList[0]->textLabel->text(), "Version not supported");
    EXPECT_EQ(gift->indexList[0]->icon->spriteName(), "block_24_1");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(gift->indexList[i]->getButton.get(), nullptr) << i;
    EXPECT_NE(gift->indexList[3]->getButton.get(), nullptr);
}

TEST_F(PresentBoxTest, ADoubleTapTakesThePresentOnceAndTheLastTakenHidesTheMark) {
    server->On(kListPath, ServerReply::Json(List({Present(5, 21, 1, 7)})));
    server->On(kTakePath, ServerReply::Json("{}"));
    // Starting at 3 with a present of 7 tells the outcomes apart: 10 is one grant, 17 would be
    // two, 3 none.
    data().diamondPoint = 3;
    Build();
    ASSERT_TRUE(ListShown(1));
    GiftIndex* row = gift->indexList[0].get();
    // Both taps fall before the next frame, so the row has to refuse the second one by itself,
    // without help from an answer or an update.
    row->OnClick();
    row->OnClick();
    EXPECT_FALSE(row->getButton->isEnabled()) << "off while the take is asked for";
    ASSERT_TRUE(FramesUntil(
        [&] {
            Step();
            return row->getFlag;
        },
        600));
    EXPECT_EQ(Count(kTakePath), 1u);
    EXPECT_EQ(Field(Posts(kTakePath)[0], "present_id"), "5");
    EXPECT_EQ(data().diamondPoint, 10);
    EXPECT_TRUE(Saved());
    // The mark is read one frame after the row was flagged as taken.
    Step();
    EXPECT_FALSE(NewShown());
    // A tap on a row already taken must neither ask again nor grant again, even when it comes
    // after the answer.
    row->OnClick();
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(Count(kTakePath), 1u);
    EXPECT_EQ(data().diamondPoint, 10);
}

TEST_F(PresentBoxTest, AFailedTakeGrantsNothingAndTurnsTheButtonBackOn) {
    server->On(kListPath, ServerReply::Json(List({Present(5, 21, 1, 7)})));
    // The body is the same as in a take that works; the status 500 alone makes it fail.
    server->On(kTakePath, ServerReply::Json("{}", 500));
    data().diamondPoint = 3;
    Build();
    ASSERT_TRUE(ListShown(1));
    GiftIndex* row = gift->indexList[0].get();
    row->OnClick();
    ASSERT_TRUE(FramesUntil(
        [&] {
            Step();
            // The count is part of the condition so that an enabled button means "back on after
            // the request" and not "never turned off".
            return Count(kTakePath) == 1 && row->getButton->isEnabled();
        },
        600));
    EXPECT_FALSE(row->getFlag);
    EXPECT_EQ(data().diamondPoint, 3);
}

TEST_F(PresentBoxTest, ATakeWhoseAnswerNeverCameIsGrantedOnceFromTheHistoryNextTime) {
    server->On(kListPath, ServerReply::Json(List({Present(5, 21, 1, 7)})));
    server->On(kTakePath, ServerReply::Never());
    // The balance is saved before the take, so the run after the restart loads 3 from the store.
    data().diamondPoint = 3;
    (void)save().Save();
    Build();
    ASSERT_TRUE(ListShown(1));
    gift->indexList[0]->OnClick();
    // The take must have reached the server before the run ends, otherwise there would be nothing
    // to settle later.
    ASSERT_TRUE(WaitForPosts(kTakePath, 1));
    // The run ends here, the answer still out.
    Restart();
    // Named with its class because this fixture's own Build hides the base one. It makes the new
    // run's objects; the box follows further down.
    run = EconomyTest::Build({.startMainManager = false});
    eng().Step(0.0f);
    // Loading the save grants nothing by itself; the pending take waits for the box and the
    // history.
    EXPECT_EQ(data().diamondPoint, 3);
    // The server's view after a take that went through there: the present has left the list and
    // stands in the history.
    server->On(kListPath, ServerReply::Json(List({})));
    server->On(kHistoryPath, ServerReply::Json(List({Present(5, 21, 1, 7)})));
    Global::deviceId = "device-1";
    Build();
    ASSERT_TRUE(FramesUntil(
        [&] {
            Step();
            return data().diamondPoint != 3;
        },
        600));
    EXPECT_EQ(data().diamondPoint, 10);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(Count(kHistoryPath), 1u) << "asked for at the first frame while a take is pending";

    // Settled: the next start neither asks for the history nor grants again.
    engine::Destroy(root);
    Step();
    // Counted before the rebuild, so the wait below is for the new box's own request and not for
    // an earlier one.
    const std::size_t lists = Count(kListPath);
    Build();
    ASSERT_TRUE(Answered(kListPath, lists + 1));
    gift->GetHistory();
    ASSERT_TRUE(Answered(kHistoryPath, 2));
    ASSERT_TRUE(FramesUntil(
        [&] {
            Step();
            return gift->indexHistoryList.size() == 1;
        },
        600));
    // A second grant from the same history entry would make it 17.
    EXPECT_EQ(data().diamondPoint, 10) << "a present id is granted once";
}

TEST_F(PresentBoxTest, APendingTakeListedAgainAsAPresentIsForgotten) {
    // Puts a take into the store as if an earlier run had left it open: present 6, type 21,
    // element 1, volume 4, the same values the list then sends.
    ASSERT_TRUE(orm().InsertPresentPending({6, 21, 1, 4, Tbl_Present::Pending}));
    server->On(kListPath, ServerReply::Json(List({Present(6, 21, 1, 4)})));
    server->On(kHistoryPath, ServerReply::Json(List({})));
    Build();
    ASSERT_TRUE(ListShown(1));
    EXPECT_TRUE(orm().GetPresentPendingList().value_or(std::vector<Tbl_Present>{}).empty());
    EXPECT_NE(gift->indexList[0]->getButton.get(), nullptr) << "it can be taken again";
}

}  // namespace
}  // namespace economytest
