/*
 * Passes a test's options unchanged to the start scene's builder, and reads both record tables
 * into one value so that whole records can be compared.
 */
#include "tests/storage/storage_fixture.h"

namespace storagetest {

Storage BuildStorage(const Options& options) {
    return scenes::BuildRunObjects({.withSave = options.withSave,
                                    .catFlag = options.catFlag,
                                    .startMainManager = options.startMainManager,
                                    .userAsset = options.userAsset,
                                    .masterAsset = options.masterAsset});
}

StoredRecord ReadStoredRecord(ORMAccess& orm) { return {orm.GetDataInt(), orm.GetDataStr()}; }

}  // namespace storagetest
