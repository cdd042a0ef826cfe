// The atlas of the settings window's label pictures: one heading per option and language.
#include "engine/core/engine.h"
#include "engine/resources/assets.h"
#include "engine/ui/atlas.h"

namespace scenes {
namespace {

struct Picture {
    const char* name;
    int width, height;
};

// Sample pixel sizes: Japanese headings run shorter than their English twins.
constexpr Picture kPictures[] = {
    {"tx_setting_3", 236, 32},  {"tx_setting_5", 168, 32},  {"tx_setting_8", 196, 32},  {"tx_setting_9", 148, 32},
    {"tx_setting_10", 128, 32}, {"tx_setting_11", 84, 32},  {"tx_setting_12", 180, 32}, {"tx_setting_13", 132, 32},
    {"tx_setting_14", 212, 32}, {"tx_setting_15", 176, 32}, {"tx_setting_16", 72, 32},  {"tx_setting_17", 96, 32},
    {"tx_setting_18", 260, 32}, {"tx_setting_19", 204, 32}, {"tx_setting_20", 244, 32}, {"tx_setting_21", 188, 32},
    {"tx_setting_22", 156, 32}, {"tx_setting_23", 140, 32},
};

void BuildSettingAtlas(engine::GameObject& root) {
    auto* atlas = root.AddComponent<engine::ui::Atlas>();
    for (const Picture& p : kPictures) atlas->AddSprite(p.name, p.width, p.height);
}

}  // namespace
ENGINE_PREFAB("Atlas/SettingAtlas", BuildSettingAtlas);
}  // namespace scenes
