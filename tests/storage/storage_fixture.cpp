#include "tests/storage/storage_fixture.h"

#include "engine/core/scene.h"

namespace storagetest {

Storage BuildStorage(const Options& options) {
    Storage s;
    engine::BuildScope scope;

    auto* userObject = engine::GameObject::Create("DBManager");
    s.userDb = userObject->AddComponent<DBManager>();
    s.userDb->databaseFile = options.userAsset;
    userObject->AddComponent<DBManagerBasic>();

    auto* masterObject = engine::GameObject::Create("DBManagerMst");
    s.masterDb = masterObject->AddComponent<DBManager>();
    s.masterDb->databaseFile = options.masterAsset;
    masterObject->AddComponent<DBManagerBasicMst>();

    s.orm = engine::GameObject::Create("ORMAccess")->AddComponent<ORMAccess>();
    s.orm->dbManager = s.userDb;

    s.mst = engine::GameObject::Create("ORMAccessMst")->AddComponent<ORMAccessMst>();
    s.mst->database = options.masterAsset;
    s.mst->dbManager = s.masterDb;

    s.main = engine::GameObject::Create("MainManager")->AddComponent<MainManager>();
    s.main->catFlag = options.catFlag;

    if (options.withSave) {
        s.save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
        s.save->mainManager = s.main;
        s.save->oRMAccess = s.orm;
        s.save->oRMAccessMst = s.mst;
    }
    return s;
}

StoredRecord ReadStoredRecord(ORMAccess& orm) { return {orm.GetDataInt(), orm.GetDataStr()}; }

}  // namespace storagetest
