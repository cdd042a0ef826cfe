/*
 * Fills in the contact form and turns it into a mailto link. SetText loads the texts for the
 * current language and raises lateUpdate, on which OnLateFrame selects the first category.
 * OpenMailer then reads the address and category back from the labels, so what the labels show is
 * the form's state. Two language choices run side by side: Japanese(true) picks the category list
 * and the hint, Japanese(false) the messages and the mail body.
 */
#include "online/ContactManager.h"

#include "app/MainManager.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/net/escape.h"
#include "engine/sdk/url_opener.h"
#include "storage/SaveData.h"

namespace {

bool Japanese(bool button) { return MainManager::Japanese(button); }

// The hint sits in the label as ordinary text, so it has to be told apart from typed input. Both
// languages are compared because the label may still hold the hint of the one shown before.
bool IsExampleHint(std::string_view text) {
    return text == ContactManager::ExampleGmailJP || text == ContactManager::ExampleGmailEN;
}

// Characters with a meaning in a link, such as '?', '&', '%' and ',', are refused in both parts.
// SupportAddress relies on this, as its result goes into the link unescaped.
bool AddressCharacter(char c, bool domain) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return c == '.' || c == '-' || (!domain && (c == '_' || c == '+'));
}

// An empty setting counts as a missing one, and with no engine running the fallback is returned
// without a lookup.
std::string ConfigOr(const char* key, const char* fallback) {
    if (!engine::Engine::TryCurrent()) return fallback;
    const std::string value = engine::Application::config(key);
    return value.empty() ? std::string(fallback) : value;
}

std::string SystemLanguageName() {
    switch (engine::Application::systemLanguage()) {
        case engine::SystemLanguage::Japanese: return "Japanese";
        case engine::SystemLanguage::English: return "English";
        default: return "Unknown";
    }
}

}  // namespace

bool ContactManager::IsPlainAddress(std::string_view address) {
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || address.find('@', at + 1) != std::string_view::npos) return false;
    const std::string_view local = address.substr(0, at);
    const std::string_view domain = address.substr(at + 1);
    if (domain.empty() || domain.front() == '.' || domain.back() == '.' || domain.find('.') == std::string_view::npos)
        return false;
    for (char c : local)
        if (!AddressCharacter(c, false)) return false;
    for (char c : domain)
        if (!AddressCharacter(c, true)) return false;
    return true;
}

// Tries the delivered address, then the setting, then the built-in default, and takes the first
// that passes. An empty delivered address is skipped without a warning, since it just means none
// was delivered.
std::string ContactManager::SupportAddress() {
    if (IsPlainAddress(MAIL_ADRESS)) return MAIL_ADRESS;
    if (!MAIL_ADRESS.empty())
        engine::Log::Warning(
            "Contact: the delivered support address is not one plain address; the built-in one is used");
    std::string builtIn = ConfigOr(SupportAddressConfigKey, DefaultSupportAddress);
    if (IsPlainAddress(builtIn)) return builtIn;
    engine::Log::Warning(std::string("Contact: the setting \"") + SupportAddressConfigKey +
                         "\" is not one plain address; the default is used");
    return DefaultSupportAddress;
}

std::string ContactManager::MailDomain() {
    std::string domain = ConfigOr(MailDomainConfigKey, DefaultMailDomain);
    // A one-letter name in front lets the address check judge a bare domain; a setting that itself
    // holds an '@' makes two and fails.
    if (IsPlainAddress("a@" + domain)) return domain;
    engine::Log::Warning(std::string("Contact: the setting \"") + MailDomainConfigKey +
                         "\" is no domain; the default is used");
    return DefaultMailDomain;
}

void ContactManager::OnActivate() { SetText(); }

void ContactManager::OnFrame() {
    if (yesCollider) yesCollider->SetEnabled(!popupList || !popupList->isOpen());
    // Checked every frame, so the button follows a flag or address that changes while the form is
    // open. The fallbacks in SupportAddress don't count here: without a delivered address the
    // button stays hidden.
    if (contactButton) contactButton->SetActive(ContactFlag && !MAIL_ADRESS.empty());
}

void ContactManager::OnLateFrame() {
    if (!lateUpdate) return;
    // Cleared first so the selection is made once per SetText; otherwise each frame would put the
    // player's choice back to the first entry.
    lateUpdate = false;
    if (popupList && !popupList->items.empty()) {
        popupList->SetValue(popupList->items.front());
        if (popupLabel) popupLabel->SetText(popupList->items.front());
    } else if (popupLabel) {
        const auto& names = Japanese(true) ? PopupListJP : PopupListEN;
        popupLabel->SetText(std::string(names.front()));
    }
}

void ContactManager::SetText() {
    const bool buttonJapanese = Japanese(true);
    if (popupList) {
        popupList->Clear();
        for (std::string_view name : buttonJapanese ? PopupListJP : PopupListEN) popupList->AddItem(std::string(name));
    }
    lateUpdate = true;
    // An empty field shows the hint too: the layout leaves it empty so no language is fixed there.
    if (gmailLabel && (gmailLabel->text().empty() || IsExampleHint(gmailLabel->text()))) {
        // Text the player has typed never gets here, so calling SetText again keeps it.
        const std::string hint(buttonJapanese ? ExampleGmailJP : ExampleGmailEN);
        if (gmailInput) gmailInput->SetDefaultText(hint);
        gmailLabel->SetText(hint);
    }
    const bool japanese = Japanese(false);
    if (desLabel) {
        desLabel->SetText(japanese ? "※未反映商品のお客様は\n購入した商品の再タップをお試しください。" : "");
        // Showing this label and hiding the error one undoes what GmailError did.
        desLabel->gameObject()->SetActive(true);
    }
    if (errorLabel) {
        errorLabel->SetText(japanese ? "Gmailを入力してね！" : "Please enter the Gmail.");
        errorLabel->gameObject()->SetActive(false);
    }
}

void ContactManager::GmailError() {
    if (desLabel) desLabel->gameObject()->SetActive(false);
    if (errorLabel) errorLabel->gameObject()->SetActive(true);
    if (errorTween) {
        // Rewound first, so a second error in a row plays the animation from its start.
        errorTween->ResetToBeginning();
        errorTween->PlayForward();
    }
}

void ContactManager::OpenMailer() {
    const std::string typed = gmailLabel ? gmailLabel->text() : std::string();
    if (typed.empty() || IsExampleHint(typed)) {
        GmailError();
        return;
    }
    std::string name = typed;
    const std::size_t at = typed.find('@');
    if (at == 0) {
        GmailError();
        return;
    }
    if (at != std::string::npos) name = typed.substr(0, at);
    const std::string address = name + "@" + MailDomain();
    // The player sees the completed address. Pressing again cuts it at the '@' and builds the same
    // one.
    if (gmailInput) gmailInput->SetValue(address);
    if (gmailLabel) gmailLabel->SetText(address);

    const std::string category = popupLabel ? popupLabel->text() : std::string();
    const std::string subject = popupLabel ? "Paw Moor 【" + category + "】" : std::string("Paw Moor");

    const bool japanese = Japanese(false);
    std::string body;
    const auto& names = Japanese(true) ? PopupListJP : PopupListEN;
    const auto& descriptions = japanese ? DescriptionJP : DescriptionEN;
    // The name's position picks the description, and the two tables may be in different languages,
    // so all four lists must keep the same order and length. A category that matches no name
    // leaves the description empty.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == category) body = descriptions[i];
    const SaveData* saveData = SaveData::instance.get();
    const std::string id = saveData ? saveData->data.resisteredId.value_or("") : std::string();
    body += "\n\n";
    body += japanese ? CAUTION_STATEMENT_JP : CAUTION_STATEMENT_EN;
    body += NEW_LINE_STRING;
    body += "Gmail    : " + address + "\n";
    body += "ID       : " + id + "\n";
    body += "Ver      : " + std::string(Version) + "\n";
    body += "OS       : " + engine::Application::operatingSystem() + "\n";
    body += "Device   : " + engine::Application::deviceModel() + "\n";
    body += "Language : " + SystemLanguageName() + "\n";

    // The subject and body hold line breaks, spaces and Japanese text, so they are escaped; a bare
    // '&' in either would otherwise end its field early.
    const std::string url = "mailto:" + SupportAddress() + "?subject=" + engine::net::EscapeDataString(subject) +
                            "&body=" + engine::net::EscapeDataString(body);
    engine::sdk::UrlOpener::Current().Open(url);
}

void ContactManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("SetText", &ContactManager::SetText);
    t.Add("GmailError", &ContactManager::GmailError);
    t.Add("OpenMailer", &ContactManager::OpenMailer);
}
