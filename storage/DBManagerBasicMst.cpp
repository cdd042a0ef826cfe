/*
 * Keeps the first object at creation; objCreated marks later ones for removal.
 */
#include "storage/DBManagerBasicMst.h"

#include "storage/KeepOverScenes.h"

void DBManagerBasicMst::OnCreate() { storage::KeepFirstOverScenes(*this, objCreated); }
