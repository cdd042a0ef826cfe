/*
 * Holds the single settings store behind Serialize: File() creates it on first use, and Commit()
 * saves it only if it was opened and has changes, so a Commit() by itself opens nothing.
 */
#include "storage/Serialize.h"

#include <memory>

#include "engine/core/application.h"
#include "engine/core/static_reset.h"

namespace Brightvale::Basic::Data {
namespace {
std::unique_ptr<engine::SettingsStore> file;
ENGINE_STATIC_RESET([] { file.reset(); });
}  // namespace

engine::SettingsStore& Serialize::File() {
    if (!file)
        file =
            std::make_unique<engine::SettingsStore>(engine::Application::persistentDataPath() + "/serialize.settings");
    return *file;
}

void Serialize::Commit() {
    if (!file || !file->dirty()) return;
    if (!file->Save()) engine::Log::Warning("Serialize: the settings file could not be written");
}

}  // namespace Brightvale::Basic::Data
