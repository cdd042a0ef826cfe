#include "pets/CatSelectWindow.h"

#include "pets/CatIcon.h"
#include "pets/CatManager.h"

CatIcon* CatSelectWindow::GetCatIcon(int catNo, int identityNo) const {
    for (const engine::Ref<CatIcon>& ref : catIconList) {
        CatIcon* icon = ref.get();
        const CatManager* cat = icon ? icon->catManager.get() : nullptr;
        if (cat && cat->catNo == catNo && cat->identityNo == identityNo) return icon;
    }
    return nullptr;
}
