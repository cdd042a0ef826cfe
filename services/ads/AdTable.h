#pragma once
// The server's ad table ("/ad/loadAdTable"): one row per ad placement, each with an active switch,
// ten weights in percent and five texts; and the built-in table used until a server table arrives.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace Brivo {

class AdTable {
public:
    // One placement's row. `id` is a Brivo::AdSetting number, or that number + 1000 for the row used
    // outside Japan.
    struct Status {
        int id = 0;
        int active = 0;  // 0: off
        int state01 = 0;
        int state02 = 0;
        int state03 = 0;
        int state04 = 0;
        int state05 = 0;
        int state06 = 0;
        int state07 = 0;
        int state08 = 0;
        int state09 = 0;
        int state10 = 0;
        std::string string01;
        std::string string02;
        std::string string03;
        std::string string04;
        std::string string05;

        Status() = default;
        Status(int id, int active, int state01, int state02, int state03, int state04, int state05,
               std::string string01, std::string string02, std::string string03, std::string string04,
               std::string string05);
        Status(int id, int active, int state01, int state02, int state03, int state04, int state05, int state06,
               int state07, int state08, int state09, int state10, std::string string01, std::string string02,
               std::string string03, std::string string04, std::string string05);

        // state01 .. state10 by number (1 to 10); 0 outside.
        int State(int k) const;

        ENGINE_JSON_FIELDS(id, active, state01, state02, state03, state04, state05, state06, state07, state08, state09,
                           state10, string01, string02, string03, string04, string05)
    };
    // A row that is absent (a null entry of the reply) is skipped by every reader.
    using Rows = std::vector<std::optional<Status>>;

    // None: the reply had no list.
    std::optional<Rows> list;
    bool status = false;
    bool eof = false;
    ENGINE_JSON_FIELDS(list, status, eof)

    AdTable() = default;
    explicit AdTable(Rows rows) { List(std::move(rows)); }
    virtual ~AdTable() = default;
    AdTable(const AdTable&) = default;
    AdTable& operator=(const AdTable&) = default;

    // The rows; empty when the table has none.
    virtual const Rows& List() const;
    void List(Rows rows) { list = std::move(rows); }
    bool HasRows() const { return !List().empty(); }
};

// The built-in table: its 40 rows stand until rows are written into it.
class AdTableDefault : public AdTable {
public:
    AdTableDefault();
    const Rows& List() const override { return list ? *list : _default; }

    // The start-up settings that hold the two short links of rows 23 and 24 (empty when not given).
    static constexpr const char* ShortLinkTitleKey = "ad_short_link_title";
    static constexpr const char* ShortLinkCageKey = "ad_short_link_cage";

    Rows _default;
};

}  // namespace Brivo
