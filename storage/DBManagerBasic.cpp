/*
 * Keeps the first object at creation; objCreated marks later ones for removal.
 */
#include "storage/DBManagerBasic.h"

#include "storage/KeepOverScenes.h"

void DBManagerBasic::OnCreate() { storage::KeepFirstOverScenes(*this, objCreated); }
