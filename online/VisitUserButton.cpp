/*
 * Opens a friend's room on a tap and dresses the list entry with the ids that VisitManager put on
 * it.
 */
#include "online/VisitUserButton.h"

#include "economy/BuyDiamondWindow.h"
#include "online/VisitManager.h"
#include "pets/CatManager.h"

void VisitUserButton::OnClick() {
    VisitManager* manager = visitManager.get();
    if (!manager) return;
    // Stored statically so the friend's name is still there when the room scene fills its header.
    if (engine::ui::Label* label = userName.get()) VisitManager::FriendName = label->text();
    manager->SetVisitCage(userId);
}

void VisitUserButton::OnFirstFrame() {
    // Ids are read just once, here, so they must be set before the first frame.
    if (CatManager* figure = cat.get()) figure->ChangeAtlas(catId, -1);
    if (engine::ui::Sprite* sprite = bed.get())
        sprite->SetSpriteName(
            BuyDiamondWindow::GetItemSpriteName(static_cast<int>(BuyDiamondWindow::Category::Bed), bedId));
}

void VisitUserButton::RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &VisitUserButton::OnClick); }
