#pragma once
// The support form of the settings window: the player picks a category and types their mail
// account name, and the device's mail application opens with a prepared message to the support
// address. The remote settings switch the form's button on and may name the address.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/input/collider.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/tweener.h"

class ContactManager : public engine::Behaviour {
    ENGINE_COMPONENT(ContactManager)
public:
    // What the remote settings delivered: the form is on, and the address to write to. Empty until
    // then; the mail goes to the built-in address when this is not one plain address.
    static inline bool ContactFlag = false;
    static inline std::string MAIL_ADRESS;
    ENGINE_STATIC_RESET_MEMBER([] {
        ContactFlag = false;
        MAIL_ADRESS.clear();
    });

    // Start-up settings: the built-in support address and the mail service's domain.
    static constexpr const char* SupportAddressConfigKey = "support_mail";
    static constexpr const char* MailDomainConfigKey = "mail_domain";
    static constexpr const char* DefaultSupportAddress = "support@burrowbay.example";
    static constexpr const char* DefaultMailDomain = "gmail.com";

    static constexpr std::string_view NEW_LINE_STRING = "\n";
    static constexpr std::string_view CAUTION_STATEMENT_JP = "---------以下の内容はそのままで---------\n";
    static constexpr std::string_view CAUTION_STATEMENT_EN = "---------Please do not change---------\n";
    static constexpr std::string_view ExampleGmailJP = "例：burrowbay@gmail.com";
    static constexpr std::string_view ExampleGmailEN = "e.g.：burrowbay@gmail.com";
    static constexpr std::string_view Version = "2.0.4";

    static constexpr std::array<std::string_view, 3> PopupListJP = {"未反映商品", "バグ報告", "その他"};
    static constexpr std::array<std::string_view, 3> PopupListEN = {"Purchase", "Bug report", "Other"};
    static constexpr std::array<std::string_view, 3> DescriptionJP = {
        "未反映の商品名・個数を入力してください。\n・",
        "どのようなバグですか？\n・\n\nどのタイミングで発生しましたか？\n・\n\nその他ご自由に入力してください。\n・",
        "ご自由に入力してください。\n・"};
    static constexpr std::array<std::string_view, 3> DescriptionEN = {
        "Please enter item name.\n・",
        "Please enter bug info.\n・\n\nWhat kind occurred in the situation?\n・\n\nPlease enter free text.\n・",
        "Please enter free text.\n・"};

    // ---- Scene fields.
    engine::Ref<engine::ui::PopupList> popupList;
    engine::Ref<engine::ui::InputField> gmailInput;
    engine::Ref<engine::ui::Label> gmailLabel;  // the input's label
    engine::Ref<engine::ui::Label> popupLabel;  // the drop-down's label
    engine::Ref<engine::ui::Label> desLabel, errorLabel;
    engine::Ref<engine::ui::TweenScale> errorTween;
    engine::Ref<engine::input::BoxCollider> yesCollider;  // the send button's touch area
    engine::Ref<engine::GameObject> contactButton;
    bool lateUpdate = false;

    void OnActivate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void SetText();
    void GmailError();
    // The send button: builds the mail and opens it.
    void OpenMailer();

    // The address the mail goes to: MAIL_ADRESS when it is one plain address, else the built-in one.
    static std::string SupportAddress();
    static std::string MailDomain();
    // One address with one "@", of letters, digits and ". - _ +" only: nothing that could add a
    // field to a "mailto:" address.
    static bool IsPlainAddress(std::string_view address);

    static void RegisterMessages(engine::MessageTable& t);
};
