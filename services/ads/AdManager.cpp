/*
 * Holds the ad table in use and answers placement questions from it. CreationStep starts with the
 * stored or built-in table, and OnFirstFrame asks the server for a newer one. A good reply
 * replaces the table and is stored; the closing handler puts the stored table back if none is
 * left, then passes it to ApplyInterstitialPercents. Judge, GetAdStatus and AdEnabled read
 * whichever table is current, and the row pointers they give point into it, so they must not be
 * kept past a reload.
 */
#include "services/ads/AdManager.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "engine/store/store.h"
#include "foundation/android/Utility.h"
#include "foundation/core/Debug.h"
#include "foundation/net/URL.h"
#include "foundation/net/brivo/JsonManager.h"

namespace Brivo::Android::Ad {

namespace {

// Seven numbers and five texts; ToStoredForm and the indices in FromStoredForm must change
// together with it.
constexpr int kStoredFields = 12;

// A stored integer: optional sign and digits, blanks around allowed; anything else reads as 0.
int ReadStoredInt(std::string_view piece) {
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
    // std::from_chars takes "-" but not "+", so a plus is removed first.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be a number that fits an int: " 42 " gives 42, while "4x", an empty
    // piece and 99999999999 give 0.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return 0;
    return value;
}

// A "," inside a text would shift every later piece of the stored form.
std::string Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // The percent sign is escaped as well, or a text that already holds "%2C" would come back
        // as a comma. "a,b%" becomes "a%2Cb%25".
        if (c == '%')
            out += "%25";
        else if (c == ',')
            out += "%2C";
        else
            out += c;
    }
    return out;
}

// Only the two escapes the stored form writes are read back, so an older text reads as it was.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs two characters after the percent sign; a "%2" at the end of the text is copied as
        // it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string_view code = text.substr(i + 1, 2);
            if (code == "25" || code == "2C" || code == "2c") {
                out += code == "25" ? '%' : ',';
                // With the loop's own step this passes the whole escape, so nothing is decoded
                // twice: "%252C" gives "%2C", not a comma.
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

// ---- The stored table ----

std::string AdManager::ToStoredForm(const ::Brivo::AdTable* table) {
    // No table and a table without rows both give an empty text, which OldAdTable() reads as
    // nothing stored.
    if (!table) return "";
    std::string out;
    for (const std::optional<Row>& row : table->List()) {
        // Empty entries are not written, so after a reload later rows can stand at lower
        // positions; their ids stay the same.
        if (!row) continue;
        for (const int value :
             {row->id, row->active, row->state01, row->state02, row->state03, row->state04, row->state05})
            out += std::to_string(value) + ",";
        for (const std::string* text : {&row->string01, &row->string02, &row->string03, &row->string04, &row->string05})
            out += Escape(*text) + ",";
    }
    // Only the final separator goes. A last row with five empty texts still has 11 commas and so
    // splits into 12 pieces.
    if (!out.empty()) out.pop_back();
    return out;
}

::Brivo::AdTable AdManager::FromStoredForm(const std::string& text) {
    // The pieces are views into `text`; Unescape copies the texts before they go into the rows.
    std::vector<std::string_view> pieces;
    const std::string_view all = text;
    for (std::size_t start = 0;;) {
        const std::size_t comma = all.find(',', start);
        pieces.push_back(all.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    ::Brivo::AdTable::Rows rows;
    // Only full groups of 12 become rows: 25 pieces give two rows and the last piece is ignored.
    for (std::size_t i = 0; i + kStoredFields <= pieces.size(); i += kStoredFields) {
        const auto n = [&](std::size_t k) { return ReadStoredInt(pieces[i + k]); };
        const auto t = [&](std::size_t k) { return Unescape(pieces[i + k]); };
        rows.emplace_back(Row(n(0), n(1), n(2), n(3), n(4), n(5), n(6), t(7), t(8), t(9), t(10), t(11)));
    }
    return ::Brivo::AdTable(std::move(rows));
}

AdManager::Table AdManager::OldAdTable() {
    if (oldAdTableCache) return *oldAdTableCache;
    const std::string text = engine::Settings::GetString(OldAdTableKey, "");
    Table table = text.empty() ? Table(std::make_shared<::Brivo::AdTableDefault>())
                               : std::make_shared<::Brivo::AdTable>(FromStoredForm(text));
    oldAdTableCache = table;
    return table;
}

bool AdManager::OldAdTable(const Table& table) {
    engine::Settings::SetString(OldAdTableKey, ToStoredForm(table.get()));
    return engine::Settings::Save();
}

std::string AdManager::CountryCode() { return Utility::CountryCode(); }

const AdManager::AdInfomation* AdManager::AdInfomationData() {
    const AdManager* registered = instance.get();
    return registered ? &registered->adInfomation : nullptr;
}

engine::GameObject* AdManager::SceneObject() {
    AdManager* registered = instance.get();
    return registered ? registered->gameObject() : nullptr;
}

// ---- Lifecycle ----

bool AdManager::CreationStep() {
    // A true from the base leaves the shared table alone. Otherwise a table loaded by an earlier
    // component is replaced by the cached one until the next reply.
    if (Brivo::Singleton<AdManager>::CreationStep()) return true;
    AdTable = OldAdTable();
    return false;
}

void AdManager::OnFirstFrame() { LoadAdTable(&AdManager::ApplyInterstitialPercents); }

// ---- Loading ----

void AdManager::LoadAdTable(TableCallback result) {
    LoadAdTable(
        JsonCallback(&AdManager::OnAdTableLoaded), JsonCallback(&AdManager::OnAdTableFailed),
        JsonCallback([result = std::move(result)](JsonOperation* request) { OnAdTableFinished(request, result); }));
}

void AdManager::LoadAdTable(JsonCallback success, JsonCallback failure, JsonCallback finally) {
    auto operation = ::Brivo::JsonManager::Create(Brightvale::Runtime::Web::Json::URL::LoadAdTable(), std::nullopt,
                                                  std::move(success), std::move(failure), std::move(finally),
                                                  {std::string("a"), std::string("a")});
    // If no operation was created, none of the three callbacks is run from here.
    if (operation) operation->Start();
}

void AdManager::OnAdTableLoaded(JsonOperation* request) {
    if (!request) {
        IsConnect = false;
        return;
    }
    const ::Brivo::AdTable* reply = request->GetJson<::Brivo::AdTable>();
    // Copied, so the table does not depend on the request's lifetime. An unreadable reply empties
    // AdTable until OnAdTableFinished refills it.
    AdTable = reply ? std::make_shared<::Brivo::AdTable>(*reply) : nullptr;
    IsConnect = static_cast<bool>(AdTable);
    // A reply that does not read as a table keeps the stored one for the next run.
    if (!AdTable) return;
    // A failed save is only logged; the new table stays in use for this run.
    if (!OldAdTable(AdTable)) Debug::LogWarning("The ad table could not be stored.");
}

void AdManager::OnAdTableFailed(JsonOperation* request) {
    (void)request;
    // With a table in use, a failed request changes neither it nor IsConnect.
    if (AdTable) return;
    IsConnect = false;
    AdTable = OldAdTable();
}

void AdManager::OnAdTableFinished(JsonOperation* request, const TableCallback& result) {
    (void)request;
    if (!AdTable) {
        IsConnect = false;
        AdTable = OldAdTable();
    }
    // By now AdTable is set, so the callback gets a table even after a failure.
    if (result) result(AdTable);
}

void AdManager::ApplyInterstitialPercents(const Table& table) {
    if (StartExecute) {
        // Taken out and cleared before the call, so a callback that sets StartExecute again does
        // not lose the new one.
        TableCallback once = std::move(StartExecute);
        StartExecute = nullptr;
        once(table);
    }
    if (!table) return;
    for (const std::optional<Row>& row : table->List()) {
        // Any active value but 0 counts here, while AdEnabled wants exactly 1. Without a matching
        // active row a percentage keeps its former value.
        if (!row || row->active == 0) continue;
        if (row->id == 30) SceneChangeInterStatialPercent = row->state01;
        if (row->id == static_cast<int>(::Brivo::AdSetting::ResultInterstitical))
            ResultInterStatialPercent = row->state01;
    }
}

// ---- Placements ----

const AdManager::Row* AdManager::FindRow(const ::Brivo::AdTable& table, int setting, bool japanese) {
    const Row* found = nullptr;
    const Row* abroad = nullptr;
    for (const std::optional<Row>& row : table.List()) {
        if (!row) continue;
        if (!found && row->id == setting) found = &*row;
        if (!abroad && row->id == setting + 1000) abroad = &*row;
    }
    // Outside Japan setting 8 uses row 1008 if there is one, even when row 8 is missing. Whether a
    // row is active is not checked, so an inactive 1008 still replaces an active 8.
    if (!japanese && abroad) return abroad;
    return found;
}

// Drawing from what is left makes each weight a percentage of the whole. With weights 30, 0 and
// 50, slot 1 wins when draw(100) is below 30; otherwise slot 3 wins when draw(70) is below 50,
// which is 0.7 * 50 / 70 = 50%. The other 20% give 0.
int AdManager::Lottery(const Row& row, const std::function<int(int)>& draw) {
    if (row.active == 0) return 0;
    int remaining = 100;
    for (int k = 1; k <= 10; ++k) {
        const int weight = row.State(k);
        if (weight <= 0) continue;
        // A draw within its range that misses means the weight was below `remaining`, so some is
        // left; the test keeps draw from being called with 0 or less.
        const int r = remaining > 0 ? draw(remaining) : 0;
        if (r < weight) return k;
        remaining -= weight;
    }
    return 0;
}

void AdManager::Judge(::Brivo::AdSetting setting, const JudgeCallback& result) {
    Judge(static_cast<int>(setting), result);
}

void AdManager::Judge(int setting, const JudgeCallback& result) { Judge(setting, result, engine::Random::source()); }

void AdManager::Judge(int setting, const JudgeCallback& result, engine::RandomSource& draws) {
    // Each path calls this once. Slot 0 comes with a row when the lottery gave nothing, and
    // without one when no row was found.
    const auto give = [&](int slot, const Row* row) {
        if (result) result(slot, row);
    };
    if (!AdTable || !AdTable->HasRows()) return give(0, nullptr);
    const Row* row = FindRow(*AdTable, setting, Utility::Japanese());
    if (!row) return give(0, nullptr);
    give(Lottery(*row, [&draws](int remaining) { return draws.Range(0, remaining); }), row);
}

// The index is a position in the list, not a row id. Negative or too large positions and empty
// entries give none.
const AdManager::Row* AdManager::GetAdStatus(int index) {
    if (!AdTable || index < 0) return nullptr;
    const ::Brivo::AdTable::Rows& rows = AdTable->List();
    if (static_cast<std::size_t>(index) >= rows.size() || !rows[static_cast<std::size_t>(index)]) return nullptr;
    return &*rows[static_cast<std::size_t>(index)];
}

const AdManager::Row* AdManager::GetAdStatus(::Brivo::AdSetting setting) {
    return GetAdStatus(static_cast<int>(setting));
}

bool AdManager::AdEnabled(::Brivo::AdSetting setting) {
    if (!AdTable) return false;
    // Looks at all rows, so one active row is enough even if an earlier one with the same id is
    // inactive. The rows numbered 1000 higher are not considered.
    for (const std::optional<Row>& row : AdTable->List())
        if (row && row->id == static_cast<int>(setting) && row->active == 1) return true;
    return false;
}

}  // namespace Brivo::Android::Ad
