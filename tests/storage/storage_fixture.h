#pragma once
// A fresh engine and data folder per test, with the run-long objects built by the start scene's
// builder: the two database managers, the two access components, the main manager and the save
// state, referencing one another.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainManager.h"
#include "engine/core/engine.h"
#include "scenes/run_objects.h"
#include "storage/DBManager.h"
#include "storage/DBManagerBasic.h"
#include "storage/DBManagerBasicMst.h"
#include "storage/ORMAccess.h"
#include "storage/ORMAccessMst.h"
#include "storage/SaveData.h"
#include "tests/support/engine_fixture.h"

namespace storagetest {

// The record's rows by name, as the save state numbers them.
using IntRowId = SaveData::tbl_data_int_index;
using StrRowId = SaveData::tbl_data_str_index;
constexpr int Id(IntRowId row) { return static_cast<int>(row); }
constexpr int Id(StrRowId row) { return static_cast<int>(row); }

inline constexpr const char* kUserAsset = "db/UserDB";
inline constexpr const char* kMasterAsset = "db/MasterDB";

// The main manager stays still by default, so the record changes only by what a storage test does.
struct Options {
    bool withSave = true;  // add the save state (its creation loads the record)
    bool catFlag = true;   // the main manager's pets switch
    bool startMainManager = false;
    std::string userAsset = kUserAsset;
    std::string masterAsset = kMasterAsset;
};

using Storage = scenes::RunObjects;

// Builds the start scene's run-long objects inside a build scope, so their creation moments run
// after every reference is set, in creation order.
Storage BuildStorage(const Options& options = {});

// Every row of the record's tables, to compare whole stored records.
struct StoredRecord {
    std::vector<Tbl_Data_Int> ints;
    std::vector<Tbl_Data_Str> strs;
    friend bool operator==(const StoredRecord&, const StoredRecord&) = default;
};
StoredRecord ReadStoredRecord(ORMAccess& orm);

class StorageTest : public testsupport::EngineTest {
protected:
    Storage Build(const Options& options = {}) { return BuildStorage(options); }
};

}  // namespace storagetest
