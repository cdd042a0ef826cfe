// The main manager's part that the hardware keys' dialogs bind to.
#include "app/MainManager.h"
#include "engine/sdk/url_opener.h"

void MainManager::AndroidBackButtonNeutral() { engine::sdk::UrlOpener::Current().Open(backButtonNeutralUrl); }
