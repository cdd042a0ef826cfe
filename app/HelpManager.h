#pragma once
// A paged picture book of help: one or more books (tabs), each a numbered series of page pictures
// loaded by name, with previous and next buttons, a page counter and, on the last page, an end
// button that records that the help was read. Its handlers are bound to buttons in the scene.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "foundation/core/ResourcesBytesLoader.h"

class HelpManager : public engine::Behaviour {
    ENGINE_COMPONENT(HelpManager)
public:
    // One book.
    struct HelpStatus {
        // Page name prefixes by text language.
        std::string spriteNameJp = "help_jp_";
        std::string spriteNameEn = "help_jp_";
        int paperMax = 8;
        // The current page, from 1; 0 or less until the book is first shown.
        int paperNo = -1;
        std::vector<engine::Ref<engine::ui::Sprite>> tabSpriteList;
        std::vector<engine::Ref<engine::ui::Label>> tabLabelList;
        // The tab label by button language.
        std::string tabTextJp, tabTextEn;
    };

    // ---- Scene fields.
    std::vector<HelpStatus> helpStatusList;
    int statusIndex = 0;
    engine::Color tabColorOn{1, 1, 1, 1};
    engine::Color tabColorOff{1, 1, 1, 1};
    // Settings-store key of the read flag (1 read); each help book set may have its own.
    std::string HelpFlagKey = "HelpFlagKey";
    engine::Ref<ResourcesBytesLoader> resourcesBytesLoader;
    engine::Ref<engine::GameObject> helpPaper;
    engine::Ref<engine::ui::Sprite> prevPaperButton, nextPaperButton;
    engine::Ref<engine::ui::Label> pageIndexLabel;
    engine::Ref<engine::ui::Label> endLabel;
    engine::Ref<engine::GameObject> endObject;
    engine::Ref<engine::GameObject> flagEndObject;
    engine::Ref<engine::ui::Panel> endPanel;

    // The page name prefix in use.
    std::string paperName;

    // The current book; null when statusIndex names none.
    HelpStatus* HelpStatusNow();
    std::string SpriteNameJp();
    std::string SpriteNameEn();
    int PaperMax();
    int PaperNo();
    void PaperNo(int value);

    // Read: the help was read to the end. Setting true records it; setting false does nothing.
    bool HelpFlag() const;
    void HelpFlag(bool value);

    void OpenHelp();
    void InitPaper();
    void NextPaper();
    void PrevPaper();
    void EndPaper();
    // Tab handler: the book index as decimal text.
    void ChangeHelp(std::string stringIndex);

    static void RegisterMessages(engine::MessageTable& t);

private:
    void LoadPaper();
    void RefreshPaper();
    void RefreshTabs();
};
