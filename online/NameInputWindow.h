#pragma once
// The naming window: the player names themselves (with pets on, their house), or names or renames a
// dog. Two layout flags tell the three kinds apart: the player-name window, the dog-name window of
// the dog profile and the newborn-name window of the breeding result. The player name goes into the
// save record and up with the user status; a dog's name into its row.
#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

class HelpManager;
class MessageWindow;

class NameInputWindow : public engine::Behaviour {
    ENGINE_COMPONENT(NameInputWindow)
public:
    // Settings-store key: 1 once the player has named themselves.
    static constexpr const char* AlreadyNameInputFlag_SaveKey = "AlreadyNameInputFlag";
    // Characters at most, as the hints say.
    static constexpr int UserNameLimit = 10;
    static constexpr int CatNameLimit = 8;
    static constexpr std::size_t WordNum = 10;
    using WordList = std::array<std::string, WordNum>;

    // ---- Scene fields.
    engine::Ref<engine::ui::InputField> inputName;
    engine::Ref<MessageWindow> window;
    engine::Ref<engine::ui::Label> titleText;
    // This instance names dogs; with babyCatNameFlag too, a newborn.
    bool catNameFlag = false;
    bool babyCatNameFlag = false;
    // The room's help book; the first naming waits until it was read.
    engine::Ref<HelpManager> catHelpManager;
    engine::Ref<engine::GameObject> randomObject;
    engine::Ref<engine::ui::Label> randomText;
    // Random names: a word of the first list, then one of the second. Distinct words in each list.
    WordList name1Jp{"ポチ", "わんわん", "ラッキー", "ハッピー", "わんちゃん",
                     "モモ", "ココ",     "マロン",   "チョコ",   "ハナ"};
    WordList name2Jp{"のお家", "のおうち", "小屋", "のおにわ", "のおへや",
                     "ランド", "ハウス",   "の家", "のひろば", "パーク"};
    WordList name1En{"puppy", "cute", "Puppy", "doggi", "Boo", "Angel", "lucy", "pup", "Max", "Coco"};
    WordList name2En{"cute", "room", "world", "house", "love", "home", "land", "park", "bow", "den"};

    // The dog being named; -1 until one is.
    int catNo = -1;
    int identityNo = -1;
    // The name the window was opened with.
    std::string nameWork;

    // True once the player has named themselves. A save record that already holds a user name (one
    // restored from the server) records that first.
    static bool AlreadyNameInputFlag();

    // The first naming: also run by the room after its tutorial or help book.
    void OnFirstFrame() override;
    // Renaming the player: the saved name in the field, the random button hidden.
    void Open();
    // Naming a dog: its current name (empty for a newborn) in the field.
    void OpenCatName(const std::string& name, int catNo, int identityNo);
    // Hint and title by kind and text language.
    void InitText();
    // The OK button.
    void SaveUserName();
    // The random button: a name from the word lists, never the one in the field.
    void ClickRandom();

    // The text the window stores for an input: "&" and "_" removed, cut to the kind's limit in
    // characters.
    static std::string CleanName(const std::string& text, int limit);
    int Limit() const { return catNameFlag ? CatNameLimit : UserNameLimit; }

    static void RegisterMessages(engine::MessageTable& t);

private:
    void SetInput(const std::string& text);
    std::string Input() const;
    void OpenWindow();
    void ShowRandom(bool show);
    // Stores a dog's name; false when the save did not go through.
    bool SaveCatName(const std::string& text);
    bool SaveName(const std::string& text);
};
