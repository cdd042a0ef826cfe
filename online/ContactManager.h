#pragma once
// The contact screen's switches that the remote settings deliver: the contact-mail button and the
// address it writes to.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class ContactManager : public engine::Behaviour {
    ENGINE_COMPONENT(ContactManager)
public:
    static inline bool ContactFlag = false;
    static inline std::string MAIL_ADRESS;
    ENGINE_STATIC_RESET_MEMBER([] {
        ContactFlag = false;
        MAIL_ADRESS.clear();
    });
};
