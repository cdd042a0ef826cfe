#pragma once
// The server notices' window, a child of the main manager's object so it stays for the run.
#include "app/MainManager.h"

namespace scenes {

void BuildInformationDialog(MainManager& main);

}  // namespace scenes
