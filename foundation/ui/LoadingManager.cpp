/*
 * Passes requests from any thread on to the registered overlay on the main thread, then counts
 * real time each frame until the limit is reached.
 */
#include "foundation/ui/LoadingManager.h"

#include "engine/core/main_thread.h"
#include "engine/core/time.h"

void LoadingManager::Open(float timeOut) {
    if (!engine::MainThread::IsMainThread()) {
        // The posted call enters the same function again and then passes the thread test, so the
        // instance is looked up when it runs, not when it was asked for.
        engine::MainThread::Post([timeOut] { Open(timeOut); });
        return;
    }
    if (LoadingManager* m = instance.get()) m->_Open(timeOut);
}

void LoadingManager::Close() {
    if (!engine::MainThread::IsMainThread()) {
        engine::MainThread::Post([] { Close(); });
        return;
    }
    if (LoadingManager* m = instance.get()) m->_Close();
}

void LoadingManager::_Open(float timeOut) {
    timeout = timeOut;
    timeoutTimer = 0;
    isLoading = true;
    if (engine::GameObject* go = loadingObj.get()) go->SetActive(true);
}

void LoadingManager::_Close() {
    isLoading = false;
    if (engine::GameObject* go = loadingObj.get()) go->SetActive(false);
}

void LoadingManager::OnFirstFrame() { instance = this; }

void LoadingManager::OnFrame() {
    // Only exactly -1 means no limit; a time-out of 0 closes the overlay on its next frame.
    if (!isLoading || timeout == -1.0f) return;
    timeoutTimer += engine::Time::unscaledDeltaTime();
    // This overlay's own time-out closes this overlay, even when a later one has registered since.
    if (timeout <= timeoutTimer) _Close();
}
