// The save state's side of the user-status backup: the star strings and the item-counter string
// that the game server keeps, and the counters of a downloaded copy written back.
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "storage/SaveData.h"

namespace {

using IntField = int SaveData::Data::*;

// The plain counters by position; the others (text, seconds, flags) are handled by hand.
constexpr std::array<IntField, SaveData::UserItemsCount> PlainUserItems() {
    using D = SaveData::Data;
    // The braces set each position to a null member pointer. Positions not filled below stay null,
    // which is how UserItemValue and SetUserItems know that they must handle them by hand.
    std::array<IntField, SaveData::UserItemsCount> f{};
    // The numbers are positions in the string kept by the server, so an existing one must not be
    // moved or reused: an older copy would then be written back into the wrong counter. 10, 15, 43
    // to 47 and 59 are left out on purpose, as they are not plain ints.
    const std::array<std::pair<int, IntField>, 51> table = {{
        {0, &D::continuePoint},
        {1, &D::hammerPoint},
        {2, &D::rainbowPoint},
        {3, &D::addChance},
        {4, &D::diamondPoint},
        {5, &D::slowPoint},
        {6, &D::bombPoint},
        {7, &D::crossPoint},
        {8, &D::playLockStage},
        {9, &D::catCapacityCurrent},
        {11, &D::facebookFirstLogin},
        {12, &D::chancePoint},
        {13, &D::strokeAchieveId},
        {14, &D::eatAchieveId},
        {16, &D::totalLoginDay},
        {17, &D::continueLoginTotal},
        {18, &D::totalLoginDayCat},
        {19, &D::continueLoginTotalCat},
        {20, &D::loginDayAchieveId},
        {21, &D::catNumAchieveId},
        {22, &D::stageNumAchieveId},
        {23, &D::stageClearAchieveId},
        {24, &D::stageGameOverAchieveId},
        {25, &D::itemUseAchieveId},
        {26, &D::levelAchieveId},
        {27, &D::playTimeAchieveId},
        {28, &D::stageClearTotal},
        {29, &D::stageGameOverTotal},
        {30, &D::itemUseTotal},
        {31, &D::babyCatCapacityCurrent},
        {32, &D::tapJoyPoints},
        {33, &D::eventId},
        {34, &D::itemPack},
        {35, &D::eventContinueTicket},
        {36, &D::eventScore},
        {37, &D::weeklyEventScore},
        {38, &D::weeklyEventId},
        {39, &D::badgeAchieveId},
        {40, &D::newUser},
        {41, &D::loveAchieveId},
        {42, &D::strokeNum},
        {48, &D::friendStrokeGetNum},
        {49, &D::adUser},
        {50, &D::videoAdsDaily},
        {51, &D::movePlus},
        {52, &D::facebookInviteNum},
        {53, &D::coinNum},
        {54, &D::shuffleNum},
        {55, &D::unlockStroke},
        {56, &D::blockSprite},
        {57, &D::videoAdsHeartNum},
    }};
    // This runs while compiling, so a position outside the array stops the build instead of
    // writing past its end.
    for (const auto& [index, field] : table) f[static_cast<std::size_t>(index)] = field;
    f[58] = &D::isPurchase;
    return f;
}
constexpr auto kPlainUserItems = PlainUserItems();

// The same rules as SaveData::WholeSeconds, but for double and long long: 1234.9 gives 1234, and
// NaN or infinity gives 0.
long long WholeSecondsOf(double seconds) {
    if (!std::isfinite(seconds)) return 0;
    const double t = std::trunc(seconds);
    if (t <= static_cast<double>(std::numeric_limits<long long>::min())) return std::numeric_limits<long long>::min();
    // The largest long long has no exact double and rounds up to 2^63, which no longer fits.
    // Comparing with >= catches that value before the cast.
    if (t >= static_cast<double>(std::numeric_limits<long long>::max())) return std::numeric_limits<long long>::max();
    return static_cast<long long>(t);
}

// Joins without a separator, so {3, 0, 2} gives "302". A character's position names its stage only
// while each count is a single digit.
std::string JoinStars(const std::vector<int>& stars) {
    std::string out;
    for (int star : stars) out += std::to_string(star);
    return out;
}

}  // namespace

std::string SaveData::JoinNormalStageStars() const { return JoinStars(data.stageStars); }
std::string SaveData::JoinEventStageStars() const { return JoinStars(stageStarsData.eventStage1); }
std::string SaveData::JoinDifficultStageStars() const { return JoinStars(stageStarsData.difficult); }

// Reads one position from the given record, which need not be the current one. Empty means that
// there is no number to give: the index is out of range, has no field, or is 10, which holds text.
std::optional<long long> SaveData::UserItemValue(const Data& record, int index) {
    if (index < 0 || index >= UserItemsCount || index == 10) return std::nullopt;
    if (IntField field = kPlainUserItems[static_cast<std::size_t>(index)]) return record.*field;
    switch (index) {
        case 15: return WholeSecondsOf(record.playTime);
        // Positions 43 to 45 are stored the other way round: a set flag gives 0 and a cleared one
        // gives 1. 46 and 47 give the flag as it is. SetUserItems must mirror each of these cases.
        case 43: return record.muteFlag ? 0 : 1;
        case 44: return record.muteSEFlag ? 0 : 1;
        case 45: return record.notificationFlag ? 0 : 1;
        case 46: return record.babyNotificationFlag ? 1 : 0;
        case 47: return record.pushNotificationFlag ? 1 : 0;
        case 59: return WholeSecondsOf(record.StarterTimer);
        default: return std::nullopt;
    }
}

std::string SaveData::JoinUserItems() const {
    std::string out;
    for (int index = 0; index < UserItemsCount; ++index) {
        // The separator goes before each value but the first, so counters 5, 2 and 0 start the
        // string as "5_2_0" and nothing trails at the end.
        if (index > 0) out += '_';
        if (index == 10) {
            const std::string text = data.incentiveParam.value_or("");
            // An empty text would leave nothing between two separators, so "0" holds its place.
            out += text.empty() ? "0" : text;
        } else {
            // A position without a value is written as 0 and not skipped, or each later value
            // would move one place forward.
            out += std::to_string(UserItemValue(data, index).value_or(0));
        }
    }
    return out;
}

// The way back from UserItemValue, one position at a time. It changes the record in memory only,
// takes the number without a range check, and ignores position 10 because that is text.
void SaveData::SetUserItems(int index, int itemNum) {
    if (index < 0 || index >= UserItemsCount || index == 10) return;
    if (IntField field = kPlainUserItems[static_cast<std::size_t>(index)]) {
        data.*field = itemNum;
        return;
    }
    switch (index) {
        // Only whole seconds travel, so a play time of 90.7 is sent as 90 and comes back as 90.
        case 15: data.playTime = itemNum; break;
        // Turns the inverted flags back: a muted record sends 0, and 0 sets muteFlag again.
        case 43: data.muteFlag = itemNum == 0; break;
        case 44: data.muteSEFlag = itemNum == 0; break;
        case 45: data.notificationFlag = itemNum == 0; break;
        case 46: data.babyNotificationFlag = itemNum != 0; break;
        case 47: data.pushNotificationFlag = itemNum != 0; break;
        case 59: data.StarterTimer = static_cast<float>(itemNum); break;
        default: break;
    }
}
