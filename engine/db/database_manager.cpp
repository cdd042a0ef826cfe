/*
 * Runs one SQLite working file over a single connection: Open makes the file from the shipped
 * bytes when it is missing, checks it and only then accepts statements. Failures that SQLite
 * throws are caught here and turned into an Error that Fail logs and keeps as the last error. A
 * failure inside a transaction is also remembered, so that EndTransaction can refuse the commit.
 * Transaction handles find the manager through a shared token and match their transaction by
 * serial number, so a leftover handle can't end a later transaction.
 */
#include "engine/db/database_manager.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <exception>
#include <system_error>

#include "engine/core/log.h"
#include "engine/db/file_io.h"

namespace engine::db {

// The manager owns this token and the handles only watch it. The manager's destructor clears db,
// so a handle that outlives it finds null.
struct Transaction::Token {
    DatabaseManager* db;
};

namespace {

namespace fs = std::filesystem;

ErrorKind KindOf(int code) {
    // A negative code doesn't come from SQLite itself, so it is filed as a statement problem;
    // CodeOf reports it as 0.
    if (code < 0) return ErrorKind::Statement;
    // Extended codes carry the primary code in their low byte: a unique violation is 2067, or
    // 0x813, and the mask leaves 0x13, which is SQLITE_CONSTRAINT.
    switch (code & 0xff) {
        case SQLITE_CONSTRAINT: return ErrorKind::Constraint;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return ErrorKind::Damaged;
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_FULL: return ErrorKind::File;
        default: return ErrorKind::Statement;
    }
}

int CodeOf(const SQLite::Exception& e) {
    int code = e.getExtendedErrorCode();
    return code < 0 ? 0 : code;
}

// The connection settings every working file gets, then a full read of the file, so a damaged
// file is found when it is opened rather than halfway through some later write.
// Throws SQLite::Exception; returns the integrity report when the check fails.
std::optional<std::string> Configure(SQLite::Database& db) {
    {
        SQLite::Statement mode(db, "PRAGMA journal_mode=DELETE");
        if (!mode.executeStep() || mode.getColumn(0).getString() != "delete")
            return std::string("cannot use the rollback journal");
    }
    // Has SQLite flush to disk at the critical moments, so a finished commit should survive a
    // power cut, at the price of slower writes.
    db.exec("PRAGMA synchronous=FULL");
    SQLite::Statement check(db, "PRAGMA quick_check");
    std::string report;
    int lines = 0;
    while (check.executeStep()) {
        // A sound file gives the single row "ok". For a damaged one, only the first of its lines
        // goes into the message.
        if (lines++ == 0) report = check.getColumn(0).getString();
    }
    if (lines == 1 && report == "ok") return std::nullopt;
    return "integrity check failed: " + report;
}

// Statement text must hold exactly one statement: SQLite would silently ignore the rest.
// Returns how many it holds, or -1 when the first does not compile (its own prepare says why).
int CountStatements(sqlite3* handle, std::string_view sql) {
    const char* cursor = sql.data();
    const char* end = sql.data() + sql.size();
    int statements = 0;
    // Two is enough to refuse the text, so counting stops there.
    while (cursor < end && statements < 2) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        // The length is passed because a string_view need not end in a zero byte.
        int rc = sqlite3_prepare_v2(handle, cursor, static_cast<int>(end - cursor), &stmt, &tail);
        // Nothing is run here; the statement is compiled only to learn where it ends.
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK) return statements == 0 ? -1 : 2;  // text that does not compile after a statement
        // Blank text or a comment compiles to no statement at all, so "SELECT 1; -- done" counts
        // as one.
        if (stmt) ++statements;
        // Without progress the loop would compile the same text forever.
        if (!tail || tail <= cursor) break;
        cursor = tail;
    }
    return statements;
}

// A count of -1 passes as no problem on purpose: the real prepare then fails and brings SQLite's
// own message.
const char* StatementCountProblem(int statements) {
    if (statements == 0) return "no statement";
    if (statements > 1) return "more than one statement";
    return nullptr;
}

// Folds only the letters A to Z; other bytes, including those of non-ASCII names, must match
// exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Shows the statement's current row to a sink. It keeps a reference to the statement, so it must
// not outlive it, and it changes content with each step.
class StatementRow final : public RowReader {
public:
    StatementRow(const SQLite::Statement& st, std::vector<int> fieldColumns)
        : st_(st), fieldColumns_(std::move(fieldColumns)) {}
    // -1 means that no result column matches the field.
    int ColumnFor(std::size_t field) const override { return field < fieldColumns_.size() ? fieldColumns_[field] : -1; }
    Cell Get(int column) const override {
        SQLite::Column c = st_.getColumn(column);
        Cell cell;
        switch (c.getType()) {
            case SQLITE_INTEGER:
                cell.type = Cell::Type::Integer;
                cell.integer = c.getInt64();
                break;
            case SQLITE_FLOAT:
                cell.type = Cell::Type::Real;
                cell.real = c.getDouble();
                break;
            case SQLITE_TEXT:
                cell.type = Cell::Type::Text;
                // The bytes belong to SQLite and last only until the statement steps on, so a sink
                // that keeps them must copy them. Taking the length from the column keeps text
                // with zero bytes inside whole.
                cell.bytes = std::string_view(c.getText(), static_cast<std::size_t>(c.getBytes()));
                break;
            case SQLITE_BLOB:
                cell.type = Cell::Type::Blob;
                cell.bytes =
                    std::string_view(static_cast<const char*>(c.getBlob()), static_cast<std::size_t>(c.getBytes()));
                break;
            default: cell.type = Cell::Type::Null; break;
        }
        return cell;
    }

private:
    const SQLite::Statement& st_;
    std::vector<int> fieldColumns_;
};

// A statement problem found before SQLite runs it.
struct Refused {
    std::string message;
};

// Throws Refused when the counts differ, because SQLite would quietly treat an unbound parameter
// as NULL.
void Bind(SQLite::Statement& st, std::span<const Param> params) {
    int wanted = st.getBindParameterCount();
    if (wanted != static_cast<int>(params.size()))
        throw Refused{"the statement takes " + std::to_string(wanted) +
                      (wanted == 1 ? " parameter, " : " parameters, ") + std::to_string(params.size()) + " given"};
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1, so params[0] goes to index 1.
        const int index = static_cast<int>(i) + 1;
        const Param& p = params[i];
        switch (p.kind()) {
            case Param::Kind::Null: st.bind(index); break;
            case Param::Kind::Integer: st.bind(index, p.integer()); break;
            case Param::Kind::Real: st.bind(index, p.real()); break;
            case Param::Kind::Text: st.bind(index, p.text()); break;
        }
    }
}

std::string Quoted(std::string_view sql) {
    // Statements are fixed text (values are bound), so the text itself is safe to log.
    return sql.empty() ? std::string() : " [" + std::string(sql) + "]";
}

}  // namespace

// ---- Shipped ----

Shipped Shipped::Bytes(std::vector<std::uint8_t> bytes) {
    Shipped s;
    s.kind_ = Kind::Bytes;
    s.bytes_ = std::move(bytes);
    return s;
}

Shipped Shipped::File(std::filesystem::path path) {
    Shipped s;
    s.kind_ = Kind::File;
    s.path_ = std::move(path);
    return s;
}

Result<std::vector<std::uint8_t>> Shipped::Read() const {
    switch (kind_) {
        case Kind::None: return Error{ErrorKind::File, 0, "no shipped database"};
        case Kind::Bytes:
            // Emptiness has to be an error here, since SQLite would accept a file of zero bytes as
            // a valid database without tables.
            if (bytes_.empty()) return Error{ErrorKind::File, 0, "the shipped database is empty"};
            return bytes_;
        case Kind::File: {
            std::vector<std::uint8_t> bytes;
            std::string why;
            if (!ReadWholeFile(path_, bytes, why)) return Error{ErrorKind::File, 0, "shipped database: " + why};
            if (bytes.empty()) return Error{ErrorKind::File, 0, "the shipped database " + path_.string() + " is empty"};
            return bytes;
        }
    }
    return Error{ErrorKind::File, 0, "no shipped database"};
}

// ---- Transaction ----

Transaction::Transaction(Transaction&& other) noexcept
    : token_(std::move(other.token_)), serial_(std::exchange(other.serial_, 0)) {}

// A transaction still open in this handle is rolled back before the new one is taken over, this
// time without a warning. Zeroing the other's serial leaves just one handle in charge.
Transaction& Transaction::operator=(Transaction&& other) noexcept {
    if (this != &other) {
        if (active()) Rollback();
        token_ = std::move(other.token_);
        serial_ = std::exchange(other.serial_, 0);
    }
    return *this;
}

// Leaving a scope early, by return or exception, therefore undoes the work unless Commit was
// called.
Transaction::~Transaction() {
    if (active()) {
        Log::Warning("db " + Manager()->path().filename().string() + ": transaction left uncommitted; rolled back");
        Rollback();
    }
}

DatabaseManager* Transaction::Manager() const {
    auto token = token_.lock();
    return token ? token->db : nullptr;
}

// Serial 0 means no transaction. A handle with serial 3 doesn't own the transaction with serial 4
// that the manager began later.
bool Transaction::Owns(const DatabaseManager* db) const { return db && serial_ != 0 && db->openSerial_ == serial_; }

bool Transaction::active() const {
    DatabaseManager* db = Manager();
    // SQLite is asked as well, because some errors, such as a full disk, can make it roll back by
    // itself while the serial still matches.
    return Owns(db) && db->InTransaction();
}

bool Transaction::Commit() {
    DatabaseManager* db = Manager();
    const bool mine = Owns(db);
    // The handle is spent before the outcome is known: a second Commit fails, and the destructor
    // won't try to roll back again.
    serial_ = 0;
    if (!mine) {
        if (db) db->Fail(ErrorKind::Transaction, 0, "commit of a transaction that is no longer open");
        return false;
    }
    return db->Commit();
}

bool Transaction::Rollback() {
    DatabaseManager* db = Manager();
    const bool mine = Owns(db);
    serial_ = 0;
    // Unlike a late commit, a late rollback is not logged as an error, since nothing the caller
    // wanted kept is lost.
    if (!mine) return false;
    return db->Rollback();
}

// ---- DatabaseManager ----

DatabaseManager::DatabaseManager(std::filesystem::path workingPath, Shipped shipped)
    : path_(std::move(workingPath)), shipped_(std::move(shipped)), token_(std::make_shared<Transaction::Token>()) {
    token_->db = this;
}

// Closing comes first, then the token is cleared so that remaining handles become inactive.
DatabaseManager::~DatabaseManager() {
    Close();
    token_->db = nullptr;
}

// Returns the error as well as storing it, so a caller can log, record and return in one
// statement.
Error DatabaseManager::Fail(ErrorKind kind, int sqliteCode, std::string message, std::string_view sql) {
    lastError_ = Error{kind, sqliteCode, std::move(message)};
    Log::Error("db " + path_.filename().string() + ": " + lastError_.message + Quoted(sql));
    return lastError_;
}

bool DatabaseManager::Open() {
    if (db_) return true;
    std::error_code ec;
    auto status = fs::status(path_, ec);
    bool missing = !fs::exists(status);
    if (!missing && !fs::is_regular_file(status)) {
        Fail(ErrorKind::File, 0, "the working path " + path_.string() + " is not a file");
        return false;
    }
    // Without a shipped database, an empty file is left as it is and goes on to OpenExisting.
    if (!missing && fs::file_size(path_, ec) == 0 && !ec && !shipped_.empty()) {
        // An empty file holds no player data (an interrupted copy leaves one): make it again.
        Log::Warning("db " + path_.filename().string() + ": the working file is empty; copying the shipped database");
        missing = true;
    }
    if (missing) {
        if (shipped_.empty()) {
            Fail(ErrorKind::File, 0, "the working file " + path_.string() + " is missing and nothing is shipped");
            return false;
        }
        auto bytes = shipped_.Read();
        if (!bytes) {
            Fail(bytes.error().kind, 0, bytes.error().message);
            return false;
        }
        if (!Install(*bytes, "the shipped database")) return false;
        Log::Info("db " + path_.filename().string() + ": working copy made from the shipped database");
    }
    // A copy just installed is opened and checked the same way as an old file.
    return OpenExisting();
}

bool DatabaseManager::OpenExisting() {
    try {
        // No OPEN_CREATE: a file that vanished must not come back as an empty database.
        auto db = std::make_unique<SQLite::Database>(path_.string(), SQLite::OPEN_READWRITE);
        // The connection stays in a local variable until the check passes, so a damaged file
        // leaves db_ unset and is closed on return.
        if (auto problem = Configure(*db)) {
            Fail(ErrorKind::Damaged, SQLITE_CORRUPT, path_.string() + ": " + *problem);
            return false;
        }
        db_ = std::move(db);
        // A fresh connection has no transaction, so no older handle may match it.
        openSerial_ = 0;
        failedInTransaction_ = false;
        return true;
    } catch (const SQLite::Exception& e) {
        Fail(KindOf(e.getExtendedErrorCode()), CodeOf(e), "cannot open " + path_.string() + ": " + e.what());
    } catch (const std::exception& e) {
        Fail(ErrorKind::File, 0, "cannot open " + path_.string() + ": " + e.what());
    }
    return false;
}

// Writes the bytes beside the working file, checks that they are a sound database, and only then
// moves them onto the working path: the working file is always either the old one or the new one.
bool DatabaseManager::Install(std::span<const std::uint8_t> bytes, const char* what) {
    if (bytes.empty()) {
        Fail(ErrorKind::File, 0, std::string(what) + " is empty");
        return false;
    }
    std::error_code ec;
    // A bare file name has no folder to create. Folders that already exist are not an error.
    if (path_.has_parent_path()) {
        fs::create_directories(path_.parent_path(), ec);
        if (ec) {
            Fail(ErrorKind::File, 0, "cannot create the folder " + path_.parent_path().string() + ": " + ec.message());
            return false;
        }
    }
    // The staged file sits in the same folder because a rename can replace a file in one step only
    // within one file system.
    const fs::path staged = path_.string() + ".tmp";
    auto discard = [&] {
        std::error_code ignored;
        fs::remove(staged, ignored);
        RemoveSideFiles(staged);
    };
    // A journal left by an interrupted attempt would otherwise be played back into the new staged
    // file when it is opened.
    RemoveSideFiles(staged);
    std::string why;
    if (!WriteDurably(staged, bytes, why)) {
        discard();
        Fail(ErrorKind::File, 0, why);
        return false;
    }
    try {
        // Opened with write access because Configure sets the journal mode. The connection closes
        // at the end of the try block, before the file is moved.
        SQLite::Database check(staged.string(), SQLite::OPEN_READWRITE);
        if (auto problem = Configure(check)) {
            discard();
            Fail(ErrorKind::Damaged, SQLITE_CORRUPT, std::string(what) + " is not a sound database: " + *problem);
            return false;
        }
    } catch (const SQLite::Exception& e) {
        discard();
        Fail(ErrorKind::Damaged, CodeOf(e), std::string(what) + " is not a usable database: " + e.what());
        return false;
    }

    // Only now may the old file go: its connection is closed, and its journal must not be played
    // back into the new file.
    const bool wasOpen = IsOpen();
    Close();
    RemoveSideFiles(path_);
    if (!RenameDurably(staged, path_, why)) {
        discard();
        // Reopening the old file may record an error of its own, so this one is kept and put back
        // afterwards: the caller learns why the replacement failed.
        Error error = Fail(ErrorKind::File, 0, why);
        if (wasOpen) OpenExisting();
        lastError_ = error;
        return false;
    }
    return true;
}

// If the bytes are rejected before the swap, the old connection stays open, with its transaction.
// Once the swap begins, Close rolls that transaction back. A manager that was closed stays closed.
bool DatabaseManager::ReplaceFile(std::span<const std::uint8_t> bytes) {
    const bool wasOpen = IsOpen();
    if (!Install(bytes, "the replacement database")) return false;
    Log::Info("db " + path_.filename().string() + ": working file replaced");
    return wasOpen ? OpenExisting() : true;
}

void DatabaseManager::Close() {
    if (!db_) return;
    if (InTransaction()) {
        Log::Warning("db " + path_.filename().string() + ": closed with an open transaction; rolled back");
        try {
            db_->exec("ROLLBACK");
        } catch (const SQLite::Exception&) {
            // Closing the connection rolls back as well.
        }
    }
    openSerial_ = 0;
    failedInTransaction_ = false;
    // Clearing the serial above has already made any Transaction handle inactive.
    db_.reset();
}

// Goes through Open, so a working file that has vanished is made again from the shipped database.
bool DatabaseManager::Reopen() {
    Close();
    return Open();
}

// Autocommit is off exactly while a transaction is open. Asking SQLite instead of keeping a flag
// also covers a BEGIN run as plain text and a rollback SQLite did itself.
bool DatabaseManager::InTransaction() const { return db_ && sqlite3_get_autocommit(db_->getHandle()) == 0; }

// What every single statement goes through: an open connection, exactly one statement, its
// parameters bound, and each failure logged and held against an open transaction. run(st, failed)
// runs the prepared statement; it returns its count, or failed(kind, code, message).
template <class Run>
Result<int> DatabaseManager::RunStatement(std::string_view sql, std::span<const Param> params, Run&& run) {
    if (!db_) return Fail(ErrorKind::NotOpen, 0, "the database is not open", sql);
    // Read before the statement runs, because a failure can make SQLite end the transaction, and
    // the failure must still count against it.
    const bool inTransaction = InTransaction();
    auto failed = [&](ErrorKind kind, int code, std::string message) {
        if (inTransaction) failedInTransaction_ = true;
        return Fail(kind, code, std::move(message), sql);
    };
    try {
        // Counting comes first, since preparing would compile only the first statement and drop
        // the rest without a word.
        if (const char* problem = StatementCountProblem(CountStatements(db_->getHandle(), sql)))
            return failed(ErrorKind::Statement, 0, problem);
        SQLite::Statement st(*db_, std::string(sql));
        Bind(st, params);
        return run(st, failed);
    } catch (const Refused& r) {
        // Refused is not a std::exception, so it needs its own handler.
        return failed(ErrorKind::Statement, SQLITE_RANGE, r.message);
    } catch (const SQLite::Exception& e) {
        return failed(KindOf(e.getExtendedErrorCode()), CodeOf(e), e.what());
    } catch (const std::exception& e) {
        return failed(ErrorKind::Statement, 0, e.what());
    }
}

Result<int> DatabaseManager::Execute(std::string_view sql, std::span<const Param> params) {
    return RunStatement(sql, params, [&](SQLite::Statement& st, auto& failed) -> Result<int> {
        // Checked before running, so an INSERT with a RETURNING clause is refused without writing
        // anything.
        if (st.getColumnCount() > 0) return failed(ErrorKind::Statement, 0, "the statement returns rows; query it");
        sqlite3* handle = db_->getHandle();
        // The total also counts rows changed by triggers, so it serves only to tell whether
        // anything was written. The returned number is the statement's direct changes: an UPDATE
        // of 3 rows gives 3, whatever its triggers touched.
        const auto before = sqlite3_total_changes64(handle);
        st.exec();
        // sqlite3_changes keeps the count of the last write, so a statement that wrote nothing
        // (schema changes included) would report someone else's rows.
        return sqlite3_total_changes64(handle) == before ? 0 : sqlite3_changes(handle);
    });
}

// Takes several statements but no parameters. Outside a transaction, the statements before a
// failing one stay applied. The count includes rows changed by triggers, unlike that of Execute.
Result<int> DatabaseManager::ExecuteScript(std::string_view sql) {
    if (!db_) return Fail(ErrorKind::NotOpen, 0, "the database is not open");
    const bool inTransaction = InTransaction();
    try {
        sqlite3* handle = db_->getHandle();
        const auto before = sqlite3_total_changes64(handle);
        db_->exec(std::string(sql));
        return static_cast<int>(sqlite3_total_changes64(handle) - before);
    } catch (const SQLite::Exception& e) {
        if (inTransaction) failedInTransaction_ = true;
        return Fail(KindOf(e.getExtendedErrorCode()), CodeOf(e), std::string("script failed: ") + e.what());
    }
}

// Hands each row to the sink and returns how many it accepted. A limit of 0 means no limit.
Result<int> DatabaseManager::RunQueryImpl(std::string_view sql, std::span<const Param> params,
                                          const std::vector<const char*>& fields, std::size_t limit, void* sinkState,
                                          RowSink sink) {
    return RunStatement(sql, params, [&](SQLite::Statement& st, auto& failed) -> Result<int> {
        const int columns = st.getColumnCount();
        if (columns == 0) return failed(ErrorKind::Statement, 0, "the statement returns no rows; execute it");

        // Each field takes the first column of its exact name, else of its name in another case.
        std::vector<int> fieldColumns(fields.size(), -1);
        // Exact names go first over all columns: with columns "ID" and "id", the field "id" takes
        // column 1, while "Id" matches neither exactly and takes column 0. A field without a match
        // stays at -1.
        for (std::size_t f = 0; f < fields.size(); ++f) {
            for (int c = 0; c < columns && fieldColumns[f] < 0; ++c)
                if (std::string_view(st.getColumnName(c)) == fields[f]) fieldColumns[f] = c;
            for (int c = 0; c < columns && fieldColumns[f] < 0; ++c)
                if (SameIgnoringCase(st.getColumnName(c), fields[f])) fieldColumns[f] = c;
        }
        StatementRow row(st, std::move(fieldColumns));

        std::size_t count = 0;
        // The limit is tested before stepping, so SQLite doesn't compute a row nobody wants.
        while ((limit == 0 || count < limit) && st.executeStep()) {
            std::string why;
            // A row the sink rejects ends the query and counts as a failure inside an open
            // transaction, though nothing was written. Rows accepted earlier stay with the sink.
            if (!sink(sinkState, row, why)) return failed(ErrorKind::Mapping, 0, why);
            ++count;
        }
        return static_cast<int>(count);
    });
}

bool DatabaseManager::BeginTransaction() {
    if (!db_) {
        Fail(ErrorKind::NotOpen, 0, "the database is not open");
        return false;
    }
    // Transactions don't nest, and the open one continues unharmed.
    if (InTransaction()) {
        Fail(ErrorKind::Transaction, 0, "a transaction is already open");
        return false;
    }
    try {
        // A plain BEGIN takes no lock yet, so a conflict with another connection shows up at a
        // later statement.
        db_->exec("BEGIN");
    } catch (const SQLite::Exception& e) {
        Fail(KindOf(e.getExtendedErrorCode()), CodeOf(e), std::string("cannot begin: ") + e.what());
        return false;
    }
    // Each transaction gets the next number, which is how handles tell it from earlier ones.
    openSerial_ = nextSerial_++;
    failedInTransaction_ = false;
    return true;
}

bool DatabaseManager::Commit() { return EndTransaction(true); }

bool DatabaseManager::Rollback() { return EndTransaction(false); }

bool DatabaseManager::EndTransaction(bool commit) {
    if (!db_) {
        Fail(ErrorKind::NotOpen, 0, "the database is not open");
        return false;
    }
    const bool open = InTransaction();
    // The serial is set only by BeginTransaction, so a transaction opened by running BEGIN as text
    // isn't held to this rule.
    const bool failedBefore = openSerial_ != 0 && failedInTransaction_;
    // Cleared before any outcome, so every way out below leaves the old handle inactive.
    openSerial_ = 0;
    failedInTransaction_ = false;
    // If the first of two inserts works and the second breaks a constraint, this commit removes
    // the first as well and returns false.
    if (commit && failedBefore) {
        // SQLite undoes only the failing statement; committing the rest would store half a group.
        if (open) {
            try {
                db_->exec("ROLLBACK");
            } catch (const SQLite::Exception&) {}
        }
        Fail(ErrorKind::Transaction, 0,
             "commit refused: a statement failed inside the transaction, so all of it was rolled back");
        return false;
    }
    if (!open) {
        Fail(ErrorKind::Transaction, 0,
             commit ? "commit without an open transaction" : "rollback without an open transaction");
        return false;
    }
    try {
        db_->exec(commit ? "COMMIT" : "ROLLBACK");
        return true;
    } catch (const SQLite::Exception& e) {
        Fail(KindOf(e.getExtendedErrorCode()), CodeOf(e),
             std::string(commit ? "commit" : "rollback") + " failed: " + e.what());
        // A failed COMMIT can leave the transaction open, for instance when the database is busy.
        // Rolling back here lets the next BeginTransaction succeed.
        if (InTransaction()) {
            try {
                db_->exec("ROLLBACK");
            } catch (const SQLite::Exception&) {}
        }
        return false;
    }
}

Transaction DatabaseManager::Begin() {
    // The reason for a failure is in the last error; the handle returned then is tied to no
    // transaction.
    if (!BeginTransaction()) return Transaction();
    return Transaction(token_, openSerial_);
}

}  // namespace engine::db
