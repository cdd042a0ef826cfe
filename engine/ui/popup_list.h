#pragma once
// A pop-up list: a choice among text items. A click opens it, picking an item closes it.
#include <string>
#include <vector>

#include "engine/ui/event.h"
#include "engine/ui/label.h"

namespace engine::ui {

class PopupList : public Behaviour {
    ENGINE_COMPONENT(PopupList)
public:
    std::vector<std::string> items;
    // Shows the chosen item.
    Ref<Label> textLabel;
    EventList onChange;

    const std::string& value() const { return value_; }
    // Fires onChange when the value changes.
    void SetValue(std::string v);
    int selectedIndex() const;

    bool isOpen() const { return open_; }
    void Show();
    void Close();
    // Picks an item of the open list: the value becomes that item and the list closes.
    bool Select(int index);

    void AddItem(std::string item) { items.push_back(std::move(item)); }
    void RemoveItem(const std::string& item);
    void Clear() { items.clear(); }

    static PopupList* current() { return EventSender::currentAs<PopupList>(); }

    static void RegisterMessages(MessageTable& t) { t.Add("OnClick", &PopupList::OnClick); }
    void OnClick() {
        if (open_)
            Close();
        else
            Show();
    }
    void OnDeactivate() override { open_ = false; }

private:
    std::string value_;
    bool open_ = false;
};

}  // namespace engine::ui
