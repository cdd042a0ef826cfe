// Every sprite name the game can show has a picture of ours under assets/art/<sheet>/<name>.svg.
// The names come from the scenes and prefabs as built (every sprite and atlas entry), from the
// tables the code forms names from (the block rule table, the layout codes, the shop's catalogue,
// the dogs' frames, the map's backgrounds and frames, the language swap) and from the literal names
// passed to SetSpriteName in the game's sources. Set BURROWBAY_SPRITE_LIST to a file to get the
// list with the widget sizes seen, which tools/art/make_art.py draws from.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LevelUpManager.h"
#include "app/LoginBonus.h"
#include "app/MainManager.h"
#include "app/TalkEvent.h"
#include "economy/BuyDiamondButton.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/resources/assets.h"
#include "engine/ui/atlas.h"
#include "engine/ui/sprite.h"
#include "foundation/core/Debug.h"
#include "foundation/ui/WidgetAddOns.h"
#include "pets/CatManager.h"
#include "puzzle/BlockManager.h"
#include "puzzle/Effect.h"
#include "stage/StageData.h"
#include "stage/StageDataExtra.h"
#include "stage/StageMapManager.h"
#include "stage/StageModeManager.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_runner.h"

namespace {

namespace fs = std::filesystem;
using Category = BuyDiamondWindow::Category;

const fs::path kSource = BB_SOURCE_DIR;
// The dogs' atlases hold frames 1 to 26 of every breed: the suffixes of the dog's motion table.
constexpr int kDogFrames = 26;

// A name and the largest widget size it was seen at (0 when only the code names it).
struct Seen {
    int width = 0, height = 0;
    bool sliced = false;
    std::set<std::pair<int, int>> sizes;  // every widget size it was seen at
    std::set<std::string> from;
};

class SpriteNames {
public:
    void Add(const std::string& name, const std::string& from, int width = 0, int height = 0, bool sliced = false) {
        // A name ending in "_" is a prefix the code completes; the completions are added on their own.
        if (name.empty() || name.back() == '_') return;
        Seen& s = names_[name];
        s.width = std::max(s.width, width);
        s.height = std::max(s.height, height);
        s.sliced = s.sliced || sliced;
        if (width > 0 && height > 0) s.sizes.insert({width, height});
        s.from.insert(from);
    }
    void AddAll(const std::vector<std::string>& list, const std::string& from) {
        for (const std::string& n : list) Add(n, from);
    }
    // Every sprite and atlas entry standing now, in scenes and in prefab originals.
    void AddObjects(const std::string& from) {
        for (engine::ui::Sprite* s : engine::FindObjectsOfTypeAll<engine::ui::Sprite>())
            Add(s->spriteName(), from, s->width(), s->height(), s->type == engine::ui::Sprite::Type::Sliced);
        for (engine::ui::Atlas* a : engine::FindObjectsOfTypeAll<engine::ui::Atlas>()) {
            for (const engine::ui::AtlasSprite& e : a->sprites) {
                Add(e.name, from + " atlas " + a->atlasName());
                atlasSizes_[e.name] = {e.width, e.height};
            }
        }
        // Pictures the scene's components name in their own tables.
        for (Brivo::WidgetSpriteAnimation* a : engine::FindObjectsOfTypeAll<Brivo::WidgetSpriteAnimation>())
            for (const Brivo::WidgetSpriteAnimation::Pattern& p : a->patternList)
                for (int frame = 1; frame <= p.animationCount; ++frame)
                    Add(p.spriteName + std::to_string(frame), from + " sprite animation");
        for (LevelUpManager* m : engine::FindObjectsOfTypeAll<LevelUpManager>())
            for (const LevelUpManager::LevelUnlock& row : m->levelUnlockList) {
                Add(row.spriteNameJp, from + " level unlocks");
                Add(row.spriteNameEn, from + " level unlocks");
            }
        for (Effect* e : engine::FindObjectsOfTypeAll<Effect>())
            for (const auto& level : e->effectLevel) Add(level.spriteName, from + " effect");
    }
    const std::map<std::string, Seen>& names() const { return names_; }
    const std::map<std::string, std::pair<int, int>>& atlasSizes() const { return atlasSizes_; }

private:
    std::map<std::string, Seen> names_;
    std::map<std::string, std::pair<int, int>> atlasSizes_;
};

// The names a board can show, from its own tables.
void AddBoardNames(SpriteNames& out, const BlockManager& board) {
    const std::string from = "block rule table";
    for (const BlockAttribute& a : board.blockAttributeList) {
        out.AddAll(a.spriteNames, from);
        out.Add(a.onSpriteName, from);
        for (int count = 1; count <= a.timeBombCount; ++count) out.Add(board.GetTimeBombSprite(count), from);
    }
    // Both colour sets: the player's setting picks one.
    for (const auto* set : {&board.spriteNamesValue, &board.spriteNamesValue2}) out.AddAll(*set, "block colours");
    out.AddAll(board.spriteNamesClearBlock, from);
    out.AddAll(board.plateSpriteNames, "board plates");
    out.AddAll(board.LoopPanelSprite(), "board plates");
    out.AddAll(board.GetSpriteNamesRebornLock(), from);
    out.AddAll(board.spriteNamesRibbon, from);
    out.AddAll(board.colorEnemySpriteNames, from);
    out.Add(board.colorEnemy2SpriteName, from);
    out.AddAll(board.colorEnemyBossSpriteNames, from);
    for (const std::string* n :
         {&board.onSpriteNameLineXRelease, &board.onSpriteNameLineYRelease, &board.onSpriteNameCrossRelease,
          &board.onSpriteNamePlusRelease, &board.onSpriteNameBomb, &board.spriteNameSquareLineArrow})
        out.Add(*n, "block specials");
    for (const std::string* n :
         {&BlockManager::lockDoorSpriteName, &BlockManager::lockDoorKeySpriteName,
          &BlockManager::scoreLockDoorSpriteName, &BlockManager::stoneSpriteName, &BlockManager::stoneBreakSpriteName})
        out.Add(*n, "lock doors and stones");
    // A seed that needs a colour shows the colour-seed picture of that colour.
    const int colours = static_cast<int>(board.spriteNamesValue.size());
    for (std::string seed : board.spriteNamesSeed) {
        out.Add(seed, "seeds");
        const std::string& from35 = board.spriteNamesSeedNo;
        const std::string& to = board.spriteNamesColorSeedNo;
        for (size_t at = seed.find(from35); at != std::string::npos; at = seed.find(from35, at + to.size()))
            seed.replace(at, from35.size(), to);
        for (int c = 1; c <= colours; ++c) out.Add(seed + "_" + std::to_string(c), "colour seeds");
    }
    for (const BlockManager::LayoutCode& code : BlockManager::LayoutCodes()) out.Add(code.spriteName, "layout codes");
    for (const std::string* n : {&StageModeManager::FlowerBoxNonName, &StageModeManager::FlowerBoxFullName,
                                 &StageModeManager::ColorFlowerBoxFullName})
        out.Add(*n, "flower box");
}

// Names the code forms from its other tables.
void AddCodeTables(SpriteNames& out) {
    for (int d = 0; d <= 9; ++d) out.Add("num_" + std::to_string(d), "digits");
    for (const auto& table : {MainManager::TextSpriteTable(), MainManager::ButtonSpriteTable()})
        for (const auto& column : table) out.AddAll(column, "language swap");
    for (const std::string& face : TalkEvent::faceSpriteNames) out.Add(face, "talk faces");
    {
        LoginBonus bonus;
        out.AddAll(bonus.spriteItemNames, "login bonus");
    }
    for (const BuyDiamondButton::Item& item : BuyDiamondButton::itemList()) out.Add(item.itemSpriteName, "catalogue");
    // Owned kinds: the room's furniture and the shop's icon of each grade.
    for (int c = static_cast<int>(Category::Cat) + 1; c <= static_cast<int>(Category::Hurdle); ++c) {
        for (int grade = 1; grade <= BuyDiamondWindow::GetItemNum(c); ++grade) {
            out.Add(BuyDiamondWindow::GetItemSpriteName(c, grade), "furniture");
            out.Add(BuyDiamondWindow::GetShopItemSpriteName(c, grade), "shop icons");
        }
    }
    // The furniture shop's tabs.
    for (int c = static_cast<int>(Category::Cat); c <= static_cast<int>(Category::Hurdle); ++c)
        out.Add(BuyDiamondWindow::SetTabSprite(nullptr, c), "shop tabs");
    // The bowl and the food's three portions per kind.
    for (int grade = 1; grade <= BuyDiamondWindow::GetItemNum(static_cast<int>(Category::Bowl)); ++grade)
        out.Add("bowl_" + std::to_string(grade), "bowl");
    for (int food = 1; food <= BuyDiamondWindow::GetItemNum(static_cast<int>(Category::Food)); ++food)
        for (int frame = 1; frame <= 3; ++frame)
            out.Add("food_" + std::to_string(food) + "_" + std::to_string(frame), "food");
    // Every other kind's icon, as the grant window picks it.
    {
        engine::GameObject* go = engine::GameObject::Create("IconProbe");
        auto* icon = go->AddComponent<engine::ui::Sprite>();
        for (int c = static_cast<int>(Category::None); c < static_cast<int>(Category::Cat); ++c)
            out.Add(BuyDiamondWindow::SetSpriteName(icon, c, 1), "grant icons");
        engine::Destroy(go);
    }
    // The dogs: every breed's frames.
    if (SaveData* save = SaveData::instance.get())
        for (const Mst_Cat& breed : save->mst_catList)
            for (int frame = 1; frame <= kDogFrames; ++frame)
                out.Add(CatManager::GetImageName(breed.image_id, frame), "dog frames");
    // The map: one background per world of each family, and the stage frames.
    const std::vector<std::string>* tables[] = {&StageDataExtra::Stage(), &StageDataExtra::DifficultStage()};
    for (const StageMapManager::StageMap& map : StageMapManager::StageMapList) {
        const size_t row = static_cast<size_t>(map.mode);
        const int stages =
            row < 2 ? static_cast<int>(tables[row]->size()) / static_cast<int>(StageData::DataOffset::Total) : 0;
        const int worlds = std::min(map.mapImageMax, std::max(1, (stages + map.stageMax - 1) / map.stageMax));
        for (int w = 1; w <= worlds; ++w) out.Add(map.bgName + std::to_string(w), "map backgrounds");
        for (int f = 1; f <= map.frameMax; ++f) out.Add("frame_6_" + std::to_string(f), "stage frames");
    }
    out.Add(WorldManager::GetBackgroundSpriteName(), "world background");
    // The map avatar's poses (its combo picks one of seven at random) and the clouds of each mode.
    for (int pose = 1; pose <= 7; ++pose) out.Add("dog_" + std::to_string(pose), "map avatar");
    for (const char* cloud : {"object_1", "object_2", "object_1_2", "object_2_2", "object_1_3", "object_2_3"})
        out.Add(cloud, "map clouds");
}

// The literal names the game's sources hand to SetSpriteName (both sides of a choice).
void AddSourceLiterals(SpriteNames& out) {
    const std::regex call(R"(SetSpriteName\(([^;]*)\);)");
    const std::regex literal(R"re("([A-Za-z0-9_]+)")re");
    for (const char* folder :
         {"app", "economy", "foundation", "online", "pets", "puzzle", "scenes", "services", "stage"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator c(source.begin(), source.end(), call), end; c != end; ++c) {
                const std::string args = (*c)[1];
                for (std::sregex_iterator l(args.begin(), args.end(), literal); l != end; ++l) {
                    // A literal joined to another part is a piece of a formed name, not a name.
                    const size_t at = static_cast<size_t>(l->position()), past = at + static_cast<size_t>(l->length());
                    const size_t before = args.find_last_not_of(' ', at == 0 ? std::string::npos : at - 1);
                    const size_t after = args.find_first_not_of(' ', past);
                    if ((before != std::string::npos && args[before] == '+') ||
                        (after != std::string::npos && args[after] == '+'))
                        continue;
                    out.Add((*l)[1], entry.path().filename().string());
                }
            }
        }
    }
}

// Every picture under assets/art: name -> the files that hold it.
std::map<std::string, std::vector<fs::path>> Pictures() {
    std::map<std::string, std::vector<fs::path>> out;
    const fs::path art = kSource / "assets" / "art";
    if (!fs::is_directory(art)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(art))
        if (entry.path().extension() == ".svg") out[entry.path().stem().string()].push_back(entry.path());
    return out;
}

// The root element's pixel size of a picture, {0, 0} when it has none.
std::pair<int, int> PictureSize(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    std::smatch root;
    if (!std::regex_search(svg, root, std::regex(R"(<svg\b[^>]*>)"))) return {0, 0};
    const std::string tag = root.str();
    auto attr = [&](const char* name) {
        std::smatch m;
        return std::regex_search(tag, m, std::regex(std::string(R"(\s)") + name + R"re(="([0-9]+)")re"))
                   ? std::stoi(m[1])
                   : 0;
    };
    return {attr("width"), attr("height")};
}

class SpriteNamesTest : public testsupport::EngineTest {
protected:
    // The run-long objects, then every scene built in turn, each looked at after its first frames.
    SpriteNames Collect() {
        SpriteNames out;
        // The shipped stage tables: the map's worlds are counted from them.
        EXPECT_FALSE(StageDataExtra::Stage().empty());
        StageData::tutorialStageData.clear();
        StageData::stageNumber = 1;
        WorldManager::worldMode = WorldManager::Mode::Normal;
        // The run starts as the executable's does; debug builds show their extra buttons too.
        Debug::SetIsDebugBuild(true);
        EXPECT_FALSE(engine::SceneManager::LoadSceneAsync("Start")->failed);
        EXPECT_TRUE(testsupport::RunUntilSceneActive(eng(), "Title", 60));
        out.AddObjects("scene Start");
        for (const char* path :
             {"Prefabs/SettingWindow", "Prefabs/BuyDiamondWindow", "Atlas/SettingAtlas", "Atlas/FlagAtlas"})
            engine::Assets::LoadPrefab(path);
        for (const char* scene :
             {"Title", "StageSelect000", "StageMap1", "StageMapDifficult1", "StageMapOld", "Stage", "Ranking", "Cage"}) {
            engine::SceneManager::LoadScene(scene);
            EXPECT_TRUE(testsupport::RunUntilSceneActive(eng(), scene, 60)) << scene;
            Frames(2);
            out.AddObjects(std::string("scene ") + scene);
            if (std::string(scene) == "Stage") {
                BlockManager* board = engine::FindObjectOfType<BlockManager>();
                EXPECT_NE(board, nullptr);
                if (board) AddBoardNames(out, *board);
            }
        }
        AddCodeTables(out);
        AddSourceLiterals(out);
        if (const char* list = std::getenv("BURROWBAY_SPRITE_LIST")) {
            std::ofstream file(list);
            for (const auto& [name, seen] : out.names()) {
                auto atlas = out.atlasSizes().find(name);
                const auto [w, h] =
                    atlas != out.atlasSizes().end() ? atlas->second : std::pair{seen.width, seen.height};
                std::string all;
                for (const auto& [sw, sh] : seen.sizes)
                    all += (all.empty() ? "" : ",") + std::to_string(sw) + "x" + std::to_string(sh);
                // An atlas picture is drawn at the atlas's size, however large a widget shows it.
                if (atlas != out.atlasSizes().end()) all = std::to_string(w) + "x" + std::to_string(h);
                file << name << ' ' << w << ' ' << h << ' ' << (seen.sliced ? "sliced" : "simple") << ' '
                     << (all.empty() ? "-" : all) << ' ' << *seen.from.begin() << '\n';
            }
        }
        return out;
    }
};

TEST_F(SpriteNamesTest, EveryNameTheGameShowsHasAPictureOfOurs) {
    const SpriteNames names = Collect();
    const auto pictures = Pictures();
    // The collection reached what it is meant to: a board's kinds, a shop icon, a dog and a map.
    for (const char* probe : {"block_1_1", "block_16_1", "shop_icon_bed_1", "dog_1_26", "bg_s_1", "tx_setting_3"})
        EXPECT_TRUE(names.names().count(probe)) << "the collection lost " << probe;

    std::string missing;
    for (const auto& [name, seen] : names.names())
        if (!pictures.count(name)) missing += "  " + name + "  (" + *seen.from.begin() + ")\n";
    EXPECT_TRUE(missing.empty()) << "names without a picture under assets/art/:\n" << missing;
}

TEST_F(SpriteNamesTest, EachPictureIsOneFileWithTheSizeItsAtlasGives) {
    const SpriteNames names = Collect();
    std::string faults;
    for (const auto& [name, files] : Pictures()) {
        if (files.size() > 1) {
            faults += "  " + name + " stands in " + std::to_string(files.size()) + " sheets\n";
            continue;
        }
        const auto [w, h] = PictureSize(files.front());
        if (w <= 0 || h <= 0) faults += "  " + name + " has no pixel width and height\n";
        auto atlas = names.atlasSizes().find(name);
        if (atlas != names.atlasSizes().end() && atlas->second != std::pair{w, h})
            faults += "  " + name + " is " + std::to_string(w) + "x" + std::to_string(h) + ", its atlas says " +
                      std::to_string(atlas->second.first) + "x" + std::to_string(atlas->second.second) + "\n";
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

}  // namespace
