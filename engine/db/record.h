#pragma once
// Row records: a record type lists its columns once, and a query fills the fields whose
// names equal the result's column names.
//
//     struct Tbl_Stage {
//         int Game_Mode = 0;
//         int Stage_Id = 0;
//         int Stage_Data = 0;
//         static constexpr auto DbColumns() {
//             return std::tuple{ENGINE_DB_COL(Tbl_Stage, Game_Mode), ENGINE_DB_COL(Tbl_Stage, Stage_Id),
//                               ENGINE_DB_COL(Tbl_Stage, Stage_Data)};
//         }
//     };
//
// Field types: int, int64_t, bool, double, float, std::string, enumerations, and std::optional of
// these (NULL reads as empty). A column the record does not list is ignored; a field the result
// does not have keeps its default; NULL keeps the default as well. A value that does not fit its
// field (text that is no number, an integer out of range, a blob into a number) fails the query.
// Names match exactly first, then ignoring ASCII case, as SQL names do.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::db {

template <class C, class M>
struct Column {
    const char* name;
    M C::*member;
};

template <class C, class M>
constexpr Column<C, M> Col(const char* name, M C::*member) {
    return {name, member};
}

// A column whose name is the field's name.
#define ENGINE_DB_COL(Type, field) ::engine::db::Col(#field, &Type::field)

// One value of a result row as SQLite stores it; text and blob views live until the next row.
struct Cell {
    enum class Type { Integer, Real, Text, Blob, Null };
    Type type = Type::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view bytes;
};

// Store a non-NULL cell into a field; false with the reason when it does not fit.
bool Assign(int& field, const Cell& cell, std::string& why);
bool Assign(std::int64_t& field, const Cell& cell, std::string& why);
bool Assign(bool& field, const Cell& cell, std::string& why);
bool Assign(double& field, const Cell& cell, std::string& why);
bool Assign(float& field, const Cell& cell, std::string& why);
bool Assign(std::string& field, const Cell& cell, std::string& why);

template <class E>
requires std::is_enum_v<E>
bool Assign(E& field, const Cell& cell, std::string& why) {
    using U = std::underlying_type_t<E>;
    std::int64_t n = 0;
    if (!Assign(n, cell, why)) return false;
    if (n < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
        static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(std::numeric_limits<U>::max())) {
        why = "integer " + std::to_string(n) + " is out of range";
        return false;
    }
    field = static_cast<E>(static_cast<U>(n));
    return true;
}

template <class X>
bool Assign(std::optional<X>& field, const Cell& cell, std::string& why) {
    X v{};
    if (!Assign(v, cell, why)) return false;
    field = std::move(v);
    return true;
}

template <class X>
void AssignNull(X&) {}  // the record's default stays
template <class X>
void AssignNull(std::optional<X>& field) {
    field.reset();
}

// What a query hands the record reader: for each listed field, the result column it maps to.
class RowReader {
public:
    virtual ~RowReader() = default;
    virtual int ColumnFor(std::size_t field) const = 0;  // -1 when the result has no such column
    virtual Cell Get(int column) const = 0;
};

template <class T>
concept Record = std::is_default_constructible_v<T> && requires {
    T::DbColumns();
};

template <Record T>
std::vector<const char*> FieldNames() {
    std::vector<const char*> names;
    std::apply([&](const auto&... col) { (names.push_back(col.name), ...); }, T::DbColumns());
    return names;
}

template <Record T>
bool ReadRecord(const RowReader& row, T& record, std::string& why) {
    std::size_t index = 0;
    bool ok = true;
    auto one = [&](const auto& col) {
        int column = row.ColumnFor(index++);
        if (!ok || column < 0) return;
        Cell cell = row.Get(column);
        auto& field = record.*(col.member);
        if (cell.type == Cell::Type::Null) {
            AssignNull(field);
            return;
        }
        if (!Assign(field, cell, why)) {
            why = std::string("column \"") + col.name + "\": " + why;
            ok = false;
        }
    };
    std::apply([&](const auto&... col) { (one(col), ...); }, T::DbColumns());
    return ok;
}

}  // namespace engine::db
