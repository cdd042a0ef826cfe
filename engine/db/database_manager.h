#pragma once
// One manager per database file. It keeps the working copy at its path (made from the shipped
// database when the file is missing), holds the connection, and runs fixed statements with bound
// parameters. Nothing here throws: every failure is an error value (or false) plus a log line.
//
// Writes that belong together go in one transaction; a statement that fails inside a transaction
// makes its commit roll back, so a half-done group of writes never reaches the file.
// Main thread only.
#include <array>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/db/param.h"
#include "engine/db/record.h"
#include "engine/db/result.h"

namespace SQLite {
class Database;
}

namespace engine::db {

// Where the working copy comes from when it is missing.
class Shipped {
public:
    Shipped() = default;  // nothing shipped: the working file must already exist
    static Shipped Bytes(std::vector<std::uint8_t> bytes);
    static Shipped File(std::filesystem::path path);

    bool empty() const { return kind_ == Kind::None; }
    // The shipped bytes; an error when the source cannot be read or holds nothing.
    Result<std::vector<std::uint8_t>> Read() const;

private:
    enum class Kind { None, Bytes, File };
    Kind kind_ = Kind::None;
    std::vector<std::uint8_t> bytes_;
    std::filesystem::path path_;
};

class DatabaseManager;

// Rolls back on destruction unless committed. Safe to outlive its manager or a Close (it then
// does nothing): it only ever touches the transaction it began.
class [[nodiscard]] Transaction {
public:
    Transaction() = default;
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&& other) noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    // True while this transaction is the manager's open transaction.
    bool active() const;
    explicit operator bool() const { return active(); }
    [[nodiscard]] bool Commit();
    bool Rollback();

private:
    friend class DatabaseManager;
    struct Token;
    Transaction(std::weak_ptr<Token> token, std::uint64_t serial) : token_(std::move(token)), serial_(serial) {}
    DatabaseManager* Manager() const;
    // Whether db still counts this as its open transaction.
    bool Owns(const DatabaseManager* db) const;

    std::weak_ptr<Token> token_;
    std::uint64_t serial_ = 0;
};

class DatabaseManager {
public:
    explicit DatabaseManager(std::filesystem::path workingPath, Shipped shipped = {});
    ~DatabaseManager();
    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Copies the shipped database to the working path when the file is missing (or empty), then
    // opens it and checks it. A damaged file is left in place and the manager stays closed.
    [[nodiscard]] bool Open();
    bool IsOpen() const { return static_cast<bool>(db_); }
    // Rolls back an open transaction, then closes. Closing a closed manager does nothing.
    void Close();
    bool Reopen();

    // Replaces the working file with these bytes: the new file is written and checked beside the
    // old one, the connection is closed, stale journal files are removed, the new file is moved
    // in and, when the manager was open, it is opened again. Damaged or empty bytes leave the
    // old file (and connection) as they were and return false.
    bool ReplaceFile(std::span<const std::uint8_t> bytes);

    // Runs one statement that returns no rows; the value is the number of rows it changed.
    template <class... A>
    requires(std::constructible_from<Param, const A&>&&...) Result<int> Execute(std::string_view sql,
                                                                                const A&... params) {
        return Execute(sql, std::span<const Param>(ParamList(params...)));
    }
    Result<int> Execute(std::string_view sql, std::span<const Param> params);

    // Runs several statements without parameters (schema scripts); stops at the first failure.
    Result<int> ExecuteScript(std::string_view sql);

    // Every row of the result, each into a new record.
    template <Record T, class... A>
    requires(std::constructible_from<Param, const A&>&&...) Result<std::vector<T>> Query(std::string_view sql,
                                                                                         const A&... params) {
        return Query<T>(sql, std::span<const Param>(ParamList(params...)));
    }
    template <Record T>
    Result<std::vector<T>> Query(std::string_view sql, std::span<const Param> params) {
        std::vector<T> rows;
        auto status = ReadRows<T>(sql, params, 0, [&](T&& record) { rows.push_back(std::move(record)); });
        if (!status.ok()) return status.error();
        return rows;
    }

    // The first row, or an empty optional when there is none.
    template <Record T, class... A>
    requires(std::constructible_from<Param, const A&>&&...) Result<std::optional<T>> QueryFirst(std::string_view sql,
                                                                                                const A&... params) {
        return QueryFirst<T>(sql, std::span<const Param>(ParamList(params...)));
    }
    template <Record T>
    Result<std::optional<T>> QueryFirst(std::string_view sql, std::span<const Param> params) {
        std::optional<T> first;
        auto status = ReadRows<T>(sql, params, 1, [&](T&& record) { first = std::move(record); });
        if (!status.ok()) return status.error();
        return first;
    }

    // Begin, commit and rollback by hand, as begin ... commit pairs in the game read. No nesting.
    bool BeginTransaction();
    // Refuses (rolls back, returns false) when a statement failed since the begin.
    [[nodiscard]] bool Commit();
    bool Rollback();
    bool InTransaction() const;
    // A statement of the open transaction failed, so its commit will be refused: the writes
    // still to come can be skipped.
    bool TransactionFailed() const { return openSerial_ != 0 && failedInTransaction_; }
    // The same, rolled back when the object goes out of scope uncommitted.
    Transaction Begin();

    // The error of the last call that failed.
    const Error& LastError() const { return lastError_; }

private:
    friend class Transaction;
    using RowSink = bool (*)(void*, const RowReader&, std::string&);

    // A call's arguments as bound parameters, in order.
    template <class... A>
    static std::array<Param, sizeof...(A)> ParamList(const A&... params) {
        return {Param(params)...};
    }

    // Reads at most `limit` rows (0: all), each into a new record that goes to keep.
    template <Record T, class Keep>
    Result<int> ReadRows(std::string_view sql, std::span<const Param> params, std::size_t limit, Keep&& keep) {
        auto onRow = [&](const RowReader& row, std::string& why) {
            T record{};
            if (!ReadRecord(row, record, why)) return false;
            keep(std::move(record));
            return true;
        };
        return RunQueryImpl(sql, params, FieldNames<T>(), limit, &onRow,
                            [](void* f, const RowReader& row, std::string& why) {
                                return (*static_cast<decltype(onRow)*>(f))(row, why);
                            });
    }
    Result<int> RunQueryImpl(std::string_view sql, std::span<const Param> params,
                             const std::vector<const char*>& fields, std::size_t limit, void* sinkState, RowSink sink);
    template <class Run>
    Result<int> RunStatement(std::string_view sql, std::span<const Param> params, Run&& run);

    Error Fail(ErrorKind kind, int sqliteCode, std::string message, std::string_view sql = {});
    bool OpenExisting();
    bool Install(std::span<const std::uint8_t> bytes, const char* why);
    bool EndTransaction(bool commit);

    std::filesystem::path path_;
    Shipped shipped_;
    std::unique_ptr<SQLite::Database> db_;
    std::shared_ptr<Transaction::Token> token_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t openSerial_ = 0;  // the serial of the open transaction, 0 when none
    bool failedInTransaction_ = false;
    Error lastError_;
};

}  // namespace engine::db
