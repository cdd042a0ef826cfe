#include "storage/DBManagerBasicMst.h"


void DBManagerBasicMst::OnCreate() {
    if (objCreated) {
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    objCreated = true;
}
