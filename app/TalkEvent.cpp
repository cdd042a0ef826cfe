/*
 * Plays a dialogue from a table read out of a JSON asset. Open picks the entry for the current
 * stage and creates its first line, Next adds one line at a time, and End removes them all. The
 * board is off from Open until the end, and the queued finish callbacks run whether or not a
 * dialogue was found. Entries are checked while the table is read, so the playing code can index
 * faces and lines directly.
 */
#include "app/TalkEvent.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/resources/assets.h"
#include "engine/tween/tween.h"
#include "puzzle/BlockManager.h"
#include "stage/WorldManager.h"

namespace {

// The root of the asset: an object whose eventDatas field holds the list.
struct TalkEventFile {
    std::vector<TalkEvent::EventData> eventDatas;
    ENGINE_JSON_FIELDS(eventDatas)
};

// CreateIndex relies on these checks when it uses one line number for both lists and the face as
// an array index. Three lines with two faces are refused, as is a face of 8, since the names run
// from 0 to 7.
bool Playable(const TalkEvent::EventData& d) {
    if (d.talks.empty() || d.faces.size() != d.talks.size()) return false;
    for (int face : d.faces)
        if (face < 0 || face >= static_cast<int>(TalkEvent::faceSpriteNames.size())) return false;
    return true;
}

std::optional<std::vector<TalkEvent::EventData>> ReadTable() {
    const std::optional<std::string> text = engine::Assets::LoadText(TalkEvent::DataPath);
    if (!text) {
        engine::Log::Error("TalkEvent: no dialogue table at \"" + TalkEvent::DataPath + "\"");
        return std::nullopt;
    }
    return TalkEvent::ParseEventDatas(*text);
}

void RunAndEmpty(std::vector<engine::MethodRef<void()>>& calls) {
    // Taken out first: a callback may queue the next ones.
    std::vector<engine::MethodRef<void()>> run;
    run.swap(calls);
    for (const auto& call : run) call();
}

}  // namespace

// Text that does not parse fails as a whole, while an unplayable entry is dropped alone and the
// others stay.
std::optional<std::vector<TalkEvent::EventData>> TalkEvent::ParseEventDatas(std::string_view text) {
    auto parsed = engine::json::Parse<TalkEventFile>(text);
    if (!parsed) {
        engine::Log::Error("TalkEvent: the dialogue table does not read: " + parsed.error());
        return std::nullopt;
    }
    std::vector<EventData> table;
    for (EventData& d : parsed->eventDatas) {
        if (Playable(d))
            table.push_back(std::move(d));
        else
            engine::Log::Error("TalkEvent: the dialogue of stage " + std::to_string(d.stageNumber) + " is left out");
    }
    return table;
}

// eventData points into this table. It is filled at most once and not changed afterwards, which
// keeps that pointer valid.
const std::vector<TalkEvent::EventData>& TalkEvent::eventDatas() {
    static std::vector<EventData> table;
    static bool read = false;
    // A failed read is tried again on the next use rather than kept for the run.
    if (!read) {
        if (auto loaded = ReadTable()) {
            table = std::move(*loaded);
            read = true;
        }
    }
    return table;
}

void TalkEvent::Open(bool clearEventFlag) {
    if (indexOriginal) indexOriginal->gameObject()->SetActive(false);
    SetBoard(false);
    if (WorldManager::worldMode == WorldManager::Mode::Normal) {
        const int stage = WorldManager::GetStageNumber();
        for (const EventData& d : eventDatas()) {
            // The first entry that matches both stage and moment wins; later duplicates are not
            // reached.
            if (d.stageNumber != stage || d.clearEventFlag != clearEventFlag) continue;
            eventData = &d;
            gameObject()->SetActive(true);
            CreateIndex(0);
            return;
        }
    }
    gameObject()->SetActive(false);
    RunAndEmpty(finishCallMethods);
    SetBoard(true);
}

void TalkEvent::CreateIndex(int indexNumber) {
    if (!eventData || !indexOriginal || indexNumber < 0 || indexNumber >= static_cast<int>(eventData->talks.size()))
        return;
    // Hides the OK button of the line before, so only the newest line can move the dialogue on.
    if (!indexList.empty())
        if (TalkEventIndex* showing = indexList.back().get(); showing && showing->okButton)
            showing->okButton->gameObject()->SetActive(false);
    currentIndex = indexNumber;
    const std::size_t n = static_cast<std::size_t>(indexNumber);
    engine::GameObject* original = indexOriginal->gameObject();
    TalkEventIndex* line = engine::Instantiate(indexOriginal.get(), original->parent());
    engine::Transform& t = line->transform();
    t.localScale = original->transform().localScale;
    engine::Vector3 place = original->transform().localPosition;
    place.y -= indexSpanY * static_cast<float>(indexNumber);
    if (eventData->faces[n] == 0) place.x += ownFaceOffsetX;
    t.localPosition = place;
    if (line->faceSprite)
        line->faceSprite->SetSpriteName(faceSpriteNames[static_cast<std::size_t>(eventData->faces[n])]);
    if (line->talkLabel) line->talkLabel->SetText(eventData->talks[n]);
    line->gameObject()->SetActive(true);
    indexList.push_back(line);
    // Started after the final place is set, as the tween runs from the given x back to it. With
    // the template at x 0, a line of face 0 slides from 560 to 80.
    engine::tween::MoveFrom(line->gameObject(), {.x = place.x + slideInX, .isLocal = true});
}

void TalkEvent::Next() {
    if (eventData && currentIndex + 1 < static_cast<int>(eventData->talks.size())) {
        CreateIndex(currentIndex + 1);
        return;
    }
    End();
}

// The state is reset before the callbacks run, so they find no dialogue playing. Clearing
// eventData only drops the pointer; the table stays loaded.
void TalkEvent::End() {
    for (const auto& line : indexList)
        if (line) engine::Destroy(line->gameObject());
    indexList.clear();
    currentIndex = -1;
    eventData = nullptr;
    gameObject()->SetActive(false);
    RunAndEmpty(finishCallMethods);
    SetBoard(true);
}

void TalkEvent::OnFixedStep() {
    engine::Transform& t = transform();
    const int lines = static_cast<int>(indexList.size());
    if (lines < 5) {
        t.localPosition = engine::Vector3{};
        return;
    }
    const engine::Vector3 goal{0, indexSpanY * static_cast<float>(lines - 4), 0};
    t.localPosition += (goal - t.localPosition) * 0.3f;
}

void TalkEvent::SetBoard(bool on) {
    if (blockManager) blockManager->SetEnabled(on);
}

// End is not registered; a tap reaches it through Next after the last line.
void TalkEvent::RegisterMessages(engine::MessageTable& t) {
    t.Add("Open", &TalkEvent::Open);
    t.Add("Next", &TalkEvent::Next);
    t.Add("CreateIndex", &TalkEvent::CreateIndex);
}
