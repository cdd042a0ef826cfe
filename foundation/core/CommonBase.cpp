#include "foundation/core/CommonBase.h"

void CommonBase::RegisterMessages(engine::MessageTable& t) {
    t.Add("OnAppFocus", &CommonBase::OnAppFocus);
    t.Add("OnPointerEnter", &CommonBase::OnPointerEnter);
    t.Add("OnPointerOver", &CommonBase::OnPointerOver);
    t.Add("OnPointerExit", &CommonBase::OnPointerExit);
    t.Add("OnPointerDown", &CommonBase::OnPointerDown);
    t.Add("OnPointerUp", &CommonBase::OnPointerUp);
    t.Add("OnPointerUpAsButton", &CommonBase::OnPointerUpAsButton);
    t.Add("OnPointerDrag", &CommonBase::OnPointerDrag);
    t.Add("OnTriggerEnter", &CommonBase::OnTriggerEnter);
    t.Add("OnTriggerStay", &CommonBase::OnTriggerStay);
    t.Add("OnTriggerExit", &CommonBase::OnTriggerExit);
    t.Add("OnCollisionEnter", &CommonBase::OnCollisionEnter);
    t.Add("OnCollisionStay", &CommonBase::OnCollisionStay);
    t.Add("OnCollisionExit", &CommonBase::OnCollisionExit);
    t.Add("OnControllerColliderHit", &CommonBase::OnControllerColliderHit);
}
