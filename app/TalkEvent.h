#pragma once
// A short scripted dialogue on the play screen: lines appear one under another, each with the
// speaker's face, sliding in from the right; the player taps each line's OK button for the next,
// and the board is paused meanwhile. The script is a table of dialogues by normal-world stage, one
// before the stage and one after its clear, read once from the data asset DataPath.
//
// Nothing in the game opens it yet: the stage flow switches its object off at every stage start.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/engine.h"
#include "engine/json/record.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/ui/TouchMessage.h"

class BlockManager;
class StageModeManager;

// One line of a dialogue.
class TalkEventIndex : public engine::Behaviour {
    ENGINE_COMPONENT(TalkEventIndex)
public:
    engine::Ref<engine::ui::Sprite> faceSprite;
    engine::Ref<engine::ui::Label> talkLabel;
    // Its message targets are set in the scene and call Next on the talk event.
    engine::Ref<TouchMessage> okButton;
};

class TalkEvent : public engine::Behaviour {
    ENGINE_COMPONENT(TalkEvent)
public:
    // One dialogue.
    struct EventData {
        int stageNumber = -1;  // a normal-world stage
        // false: played before the stage; true: after its clear.
        bool clearEventFlag = false;
        // Per line, the speaker: an index into faceSpriteNames.
        std::vector<int> faces;
        // The lines, in order; a line may hold line breaks.
        std::vector<std::string> talks;
        ENGINE_JSON_FIELDS(stageNumber, clearEventFlag, faces, talks)
    };

    static constexpr float indexSpanY = 120.0f;
    // The player's own face is set this far to the right.
    static constexpr float ownFaceOffsetX = 80.0f;
    // Lines slide in from this far to the right of their place.
    static constexpr float slideInX = 480.0f;
    static inline const std::string DataPath = "TalkEvent/TalkEventData";

    // Face 0 is the player's own captain.
    static inline const std::array<std::string, 8> faceSpriteNames = {
        "chara_user", "chara_normal_1", "chara_normal2_1", "chara_1", "chara_2", "chara_3", "chara_4", "chara_5"};
    // The script, read on first use; empty (every stage without a dialogue) when the asset cannot
    // be read. A dialogue without lines, with faces and lines of different counts, or with a face
    // outside faceSpriteNames is left out.
    static const std::vector<EventData>& eventDatas();
    // The dialogues of a script text, without the ones left out; nothing when the text does not
    // read as a script.
    static std::optional<std::vector<EventData>> ParseEventDatas(std::string_view text);

    // ---- Scene fields.
    engine::Ref<StageModeManager> stageModeManager;
    // The board, switched off while a dialogue plays.
    engine::Ref<BlockManager> blockManager;
    // The line template, hidden.
    engine::Ref<TalkEventIndex> indexOriginal;
    // Run once when the dialogue ends (or none plays), then emptied.
    std::vector<engine::MethodRef<void()>> finishCallMethods;

    // ---- State.
    std::vector<engine::Ref<TalkEventIndex>> indexList;
    // The dialogue playing; null when none.
    const EventData* eventData = nullptr;
    int currentIndex = -1;

    // Plays the current stage's dialogue for before (false) or after its clear (true).
    void Open(bool clearEventFlag);
    void Next();
    void CreateIndex(int indexNumber);

    // Keeps the newest lines in view.
    void OnFixedStep() override;

    static void RegisterMessages(engine::MessageTable& t);

private:
    void End();
    void SetBoard(bool on);
};
