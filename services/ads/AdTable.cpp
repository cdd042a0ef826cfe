/*
 * Builds ad table rows and the fallback table that answers before server rows are set. The shorter
 * Status constructor delegates to the longer one, Row spreads a short weight list over its ten
 * weight arguments, and AdTableDefault fills _default with the results. Readers go through List(),
 * which returns a reference and not a copy, so a row pointer taken from it is valid only until
 * those rows are replaced.
 */
#include "services/ads/AdTable.h"

#include <utility>

#include "engine/core/application.h"

namespace Brivo {

// For rows with five weights: state06 to state10 become 0, and the texts are moved on, not copied.
AdTable::Status::Status(int id_, int active_, int s1, int s2, int s3, int s4, int s5, std::string t1, std::string t2,
                        std::string t3, std::string t4, std::string t5)
    : Status(id_, active_, s1, s2, s3, s4, s5, 0, 0, 0, 0, 0, std::move(t1), std::move(t2), std::move(t3),
             std::move(t4), std::move(t5)) {}

AdTable::Status::Status(int id_, int active_, int s1, int s2, int s3, int s4, int s5, int s6, int s7, int s8, int s9,
                        int s10, std::string t1, std::string t2, std::string t3, std::string t4, std::string t5)
    : id(id_),
      active(active_),
      state01(s1),
      state02(s2),
      state03(s3),
      state04(s4),
      state05(s5),
      state06(s6),
      state07(s7),
      state08(s8),
      state09(s9),
      state10(s10),
      string01(std::move(t1)),
      string02(std::move(t2)),
      string03(std::move(t3)),
      string04(std::move(t4)),
      string05(std::move(t5)) {}

int AdTable::Status::State(int k) const {
    switch (k) {
        case 1: return state01;
        case 2: return state02;
        case 3: return state03;
        case 4: return state04;
        case 5: return state05;
        case 6: return state06;
        case 7: return state07;
        case 8: return state08;
        case 9: return state09;
        case 10: return state10;
        default: return 0;
    }
}

const AdTable::Rows& AdTable::List() const {
    // Static because a reference is returned: a local empty list would be gone when the caller
    // reads it.
    static const Rows kNone;
    return list ? *list : kNone;
}

namespace {

constexpr const char* kStoreLink = "market://details?id=com.brightvale.burrowbay&referrer=utm_source%3D6";

// A built-in row: the weights by number (k, weight) and the first two texts.
AdTable::Status Row(int id, int active, std::initializer_list<std::pair<int, int>> states, std::string string01 = "",
                    std::string string02 = "") {
    // Eleven entries let k from 1 to 10 index directly, with s[0] unused; a larger k would write
    // past the array. Numbers left out stay 0: row 8 gives state01 = 10, state02 = 1, state03 = 5,
    // state07 = 10 and 0 for the rest.
    int s[11] = {};
    for (const auto& [k, weight] : states) s[k] = weight;
    return {id,
            active,
            s[1],
            s[2],
            s[3],
            s[4],
            s[5],
            s[6],
            s[7],
            s[8],
            s[9],
            s[10],
            std::move(string01),
            std::move(string02),
            "",
            "",
            ""};
}

}  // namespace

AdTableDefault::AdTableDefault() {
    status = true;
    eof = true;
    const std::string L = kStoreLink;
    // Read once here, so the settings must be in place before the table is constructed. Without a
    // value the row's string01 is empty, and a tap in AdPlacement then shows an interstitial
    // instead of opening a link.
    const std::string S1 = engine::Application::config(ShortLinkTitleKey);
    const std::string S2 = engine::Application::config(ShortLinkCageKey);
    // The rows go into _default and not list, because List() prefers list as soon as it has a
    // value. Even an empty list written later hides these rows, and HasRows() then returns false.
    _default = {
        Row(1, 1, {{1, 100}}),
        Row(1001, 1, {{1, 100}}),
        Row(2, 0, {}, L),
        Row(1002, 0, {}, L),
        Row(3, 0, {{2, 100}}, L, "はむ"),
        Row(1003, 0, {{2, 100}}, L, "Hamster"),
        Row(4, 1, {{2, 50}, {5, 50}}, L),
        Row(1004, 1, {{4, 100}}, L),
        Row(5, 0, {{4, 20}}),
        Row(6, 0, {}),
        Row(7, 0, {}),
        Row(8, 1, {{1, 10}, {2, 1}, {3, 5}, {7, 10}}, L),
        Row(1008, 1, {{1, 20}}, L),
        Row(9, 1, {{1, 100}}),
        Row(10, 1, {{2, 100}}),
        Row(11, 1, {{4, 100}}),
        Row(12, 1, {{4, 100}}, L),
        Row(13, 0, {}, L),
        Row(14, 0, {{2, 100}}, L, "にゃんこ"),
        Row(1014, 0, {{2, 100}}, L, "Cat"),
        Row(15, 1, {{7, 10}, {8, 1}}),
        Row(1015, 1, {}),
        Row(16, 1, {{1, 5}, {3, 5}}),
        Row(1016, 1, {{1, 10}}),
        Row(17, 1, {{1, 5}, {3, 5}}),
        Row(1017, 1, {{1, 10}}),
        Row(18, 1, {{1, 5}, {3, 5}}),
        Row(1018, 1, {{1, 10}}),
        Row(19, 1, {{1, 5}, {3, 5}}),
        Row(1019, 1, {{1, 10}}),
        Row(20, 1, {{1, 50}, {3, 50}}, L),
        Row(1020, 1, {}, L),
        Row(21, 0, {{4, 100}}),
        Row(22, 0, {{1, 50}, {3, 50}}),
        Row(1022, 0, {}),
        Row(23, 1, {{4, 100}}, S1),
        Row(24, 1, {{4, 100}}, S2),
        Row(25, 0, {{4, 100}}),
        Row(26, 0, {}, L),
        Row(27, 0, {}),
    };
}

}  // namespace Brivo
