/*
 * Downloads a link and an icon side by side, swaps the button's picture when both are in, and
 * picks the address a press opens. OnCreate draws the set and builds its addresses, Init starts
 * the two downloads, and their callbacks fill url and icon and call SetSuccess. OnFrame polls
 * mode, so the picture changes in the next OnFrame after the second reply. generation_ ties the
 * callbacks to the GetMore that started them: after a newer one, late replies and failures change
 * nothing.
 */
#include "services/ads/IconManager.h"

#include "engine/core/random.h"
#include "engine/sdk/url_opener.h"
#include "engine/sdk/url_policy.h"
#include "engine/ui/texture_widget.h"
#include "foundation/core/Debug.h"
#include "foundation/net/Download.h"
#include "foundation/net/ServerSettings.h"

namespace Brightvale::Runtime::More {
namespace {

constexpr const char* kNoUrl = "urlが設定されていません。";

std::string HttpsSetting(const std::string& key, const char* tail) {
    const std::string host = foundation::net::HostSetting(key);
    return host.empty() ? std::string() : "https://" + host + tail;
}

// A trailing line break in the link file would otherwise become part of the address. Text of
// blanks alone comes back empty, which SetSuccess counts as no link.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string IconManager::Default() { return HttpsSetting(SiteConfigKey, "/"); }
std::string IconManager::IconBase() { return HttpsSetting(IconHostConfigKey, "/"); }

IconManager::IconManager() : defaultUrl(Default()) {}

bool IconManager::LinkAllowed(const std::string& link) {
    const engine::sdk::UrlCheck check = engine::sdk::CheckUrl(link);
    return check.allowed() && (check.scheme == "http" || check.scheme == "https");
}

void IconManager::InitUrl() {
    // Range leaves out its upper bound, so 1 to 10 can come up; a draw of 3 gives "Icon_3/url.txt"
    // and "Icon_3/icon.png" under the base.
    setNumber = engine::Random::Looks().Range(1, IconSetCount + 1);
    const std::string base = IconBase();
    if (base.empty()) {
        // With both addresses empty, GetUrl and GetIcon set Failure and request nothing.
        Url.clear();
        Icon.clear();
        return;
    }
    const std::string folder = base + "Icon_" + std::to_string(setNumber) + "/";
    Url = folder + "url.txt";
    Icon = folder + "icon.png";
}

void IconManager::Init() {
    if (isInit) {
        // A new download: what an earlier one brought is not shown alongside it.
        url.clear();
        icon = nullptr;
        // Before the downloads start: an address that is refused at once fails for good.
        mode = Mode::Connect;
        GetMore(Url, nullptr, Icon, nullptr);
    }
    // Also runs with isInit off; on a reactivation it puts the default back until the new icon
    // arrives.
    ShowTexture(defaultIcon.get());
}

void IconManager::InitSetIconTexture() {
    if (!isInit || mode != Mode::Success) return;
    ShowTexture(icon.get());
    // Moving on to Complete makes the swap happen once per download, though this is called every
    // frame.
    mode = Mode::Complete;
}

void IconManager::ShowTexture(engine::media::Texture* texture) {
    if (auto* widget = gameObject()->GetComponentInChildren<engine::ui::TextureWidget>(true))
        widget->SetMainTexture(texture);
    if (auto* renderer = gameObject()->GetComponent<engine::media::Renderer>())
        if (engine::media::Material* own = renderer->material()) own->mainTexture = texture;
}

void IconManager::OpenMore() { OpenMore(Default()); }

void IconManager::OpenMore(const std::string& address) {
    // An empty site address stops here, even when a downloaded link is at hand.
    if (address.empty()) {
        Debug::Log(kNoUrl);
        return;
    }
    // The downloaded link comes from outside: only a web address replaces the site.
    const bool downloaded = !url.empty() && icon && LinkAllowed(url);
    OpenUrl(downloaded ? url : address);
}

void IconManager::OpenUrl(const std::string& address) {
    if (address.empty()) {
        Debug::Log(kNoUrl);
        return;
    }
    engine::sdk::UrlOpener::Current().Open(address);
}

void IconManager::GetMore() { GetMore(Url, nullptr, Icon, nullptr); }
void IconManager::GetMore(LinkCallback linkCallback, IconCallback iconCallback) {
    GetMore(Url, std::move(linkCallback), Icon, std::move(iconCallback));
}
void IconManager::GetMore(const std::string& linkUrl, const std::string& iconUrl) {
    GetMore(linkUrl, nullptr, iconUrl, nullptr);
}
void IconManager::GetMore(const std::string& linkUrl, LinkCallback linkCallback, const std::string& iconUrl,
                          IconCallback iconCallback) {
    // Raised before either request starts, since both routines copy the number for their
    // callbacks.
    ++generation_;
    GetUrl(linkUrl, std::move(linkCallback));
    GetIcon(iconUrl, std::move(iconCallback));
}

// The message is kept as a bare pointer, so it must outlive the download, as a string literal
// does.
std::function<void()> IconManager::FailureOf(const char* message) {
    engine::Ref<IconManager> self = this;
    const int generation = generation_;
    return [self, generation, message] {
        IconManager* m = self.get();
        if (!m || m->generation_ != generation) return;
        m->mode = Mode::Failure;
        Debug::Log(message);
    };
}

void IconManager::GetUrl(const std::string& linkUrl, LinkCallback linkCallback) {
    if (linkUrl.empty()) {
        mode = Mode::Failure;
        Debug::Log(kNoUrl);
        return;
    }
    StartRoutine(GetUrlThread(linkUrl, std::move(linkCallback)));
}

// Holds no co_await: the body runs inside the call, so generation_ is read then and not when the
// routine is first resumed.
engine::Routine IconManager::GetUrlThread(const std::string& linkUrl, LinkCallback linkCallback) {
    engine::Ref<IconManager> self = this;
    const int generation = generation_;
    auto failed = FailureOf("URLの取得に失敗しました。");
    return foundation::net::StartDownload({
        .url = linkUrl,
        .timeLimit = DownloadTimeLimit,
        .onDone =
            [self, generation, linkCallback = std::move(linkCallback)](const engine::net::Request& request) {
                IconManager* m = self.get();
                if (!m || m->generation_ != generation) return;
                m->url = Trimmed(request.text());
                m->SetSuccess();
                if (linkCallback) linkCallback(m->url);
            },
        .onFail = failed,
    });
}

void IconManager::GetIcon(const std::string& iconUrl, IconCallback iconCallback) {
    if (iconUrl.empty()) {
        mode = Mode::Failure;
        Debug::Log("iconが設定されていません。");
        return;
    }
    StartRoutine(GetIconThread(iconUrl, std::move(iconCallback)));
}

engine::Routine IconManager::GetIconThread(const std::string& iconUrl, IconCallback iconCallback) {
    engine::Ref<IconManager> self = this;
    const int generation = generation_;
    auto failed = FailureOf("アイコンの取得に失敗しました。");
    return foundation::net::StartDownload({
        .url = iconUrl,
        .timeLimit = DownloadTimeLimit,
        .onDone =
            [self, generation, failed, iconCallback = std::move(iconCallback)](const engine::net::Request& request) {
                IconManager* m = self.get();
                if (!m || m->generation_ != generation) return;
                engine::media::Texture* texture = foundation::net::DownloadedTexture(request);
                // A download that succeeds but yields no texture counts as a failure.
                if (!texture) {
                    failed();
                    return;
                }
                m->icon = texture;
                m->SetSuccess();
                if (iconCallback) iconCallback(texture);
            },
        .onFail = failed,
    });
}

void IconManager::SetSuccess() {
    // The two replies come in either order, and the first finds the other half missing. After one
    // fails, the other's success leaves Failure in place, because Init emptied both halves.
    if (icon && !url.empty()) mode = Mode::Success;
}

}  // namespace Brightvale::Runtime::More
