#include "storage/DBManagerBasic.h"


void DBManagerBasic::OnCreate() {
    if (objCreated) {
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    objCreated = true;
}
