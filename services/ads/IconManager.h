#pragma once
// The more-apps button: one of ten icon sets of the maker's image host, picked at random, gives an
// icon and a link; once both have arrived the icon shows and a press opens the link, otherwise a
// press opens the maker's web site. It downloads only when its scene sets isInit.
//
// Start-up settings: "more_icon_host" the image host with the promotion's folder (host[:port]/path,
// reached over https), "maker_site" the maker's web site (host[:port]/path, https). Neither is set
// by default: then nothing is fetched and a press opens nothing.
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/media/material.h"
#include "engine/media/texture.h"
#include "engine/routine/routine.h"

namespace Brightvale::Runtime::More {

class IconManager : public engine::Behaviour {
    ENGINE_COMPONENT(IconManager)
public:
    enum class Mode : int { Init = 0, Connect = 1, Success = 2, Failure = 3, Complete = 4 };
    using LinkCallback = std::function<void(const std::string&)>;
    using IconCallback = std::function<void(engine::media::Texture*)>;

    static inline const std::string SiteConfigKey = "maker_site";
    static inline const std::string IconHostConfigKey = "more_icon_host";
    static constexpr int IconSetCount = 10;
    // Seconds a download may take.
    static constexpr double DownloadTimeLimit = 30.0;

    // The maker's web site, "https://" and the configured address; "" when none is configured.
    static std::string Default();
    // The folder of the icon sets on the image host, ending in "/"; "" when none is configured.
    static std::string IconBase();

    IconManager();

    // Address of the chosen set's link file and icon.
    std::string Url;
    std::string Icon;
    // The maker's web site as it stood when the component was made; read by nothing.
    std::string defaultUrl;
    // Shown until the downloaded icon is ready (scene).
    engine::Ref<engine::media::Texture> defaultIcon;
    // The downloaded link and icon.
    std::string url;
    engine::Ref<engine::media::Texture> icon;
    engine::Ref<engine::media::Material> material;
    Mode mode = Mode::Init;
    // Downloads happen only when set (scene).
    bool isInit = false;
    // The set drawn at creation, 1 to IconSetCount.
    int setNumber = 0;

    void OnCreate() override { InitUrl(); }
    // A later activation downloads again; the first start downloads once, on its first frame.
    void OnActivate() override {
        if (started_) Init();
    }
    void OnFirstFrame() override {
        started_ = true;
        Init();
    }
    void OnFrame() override { InitSetIconTexture(); }

    void InitUrl();
    void Init();
    void InitSetIconTexture();
    void OnClick() { OpenMore(); }
    void OpenMore();
    void OpenMore(const std::string& address);
    void OpenUrl(const std::string& address);
    void GetMore();
    void GetMore(LinkCallback linkCallback, IconCallback iconCallback);
    void GetMore(const std::string& linkUrl, const std::string& iconUrl);
    void GetMore(const std::string& linkUrl, LinkCallback linkCallback, const std::string& iconUrl,
                 IconCallback iconCallback);
    void GetUrl(const std::string& linkUrl, LinkCallback linkCallback);
    void GetIcon(const std::string& iconUrl, IconCallback iconCallback);
    void SetSuccess();

    // The downloaded link may be opened: an http or https address.
    static bool LinkAllowed(const std::string& link);

    static void RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &IconManager::OnClick); }

private:
    // Shows the texture on the object's texture widget (or one of its children) and renderer.
    void ShowTexture(engine::media::Texture* texture);
    // The download routines of the link and the icon: https only, within DownloadTimeLimit.
    engine::Routine GetUrlThread(const std::string& linkUrl, LinkCallback linkCallback);
    engine::Routine GetIconThread(const std::string& iconUrl, IconCallback iconCallback);
    // What a failed download of the current generation does: the mode fails and the message is logged.
    std::function<void()> FailureOf(const char* message);

    bool started_ = false;
    // Raised by every new download, so a reply of an earlier one is dropped.
    int generation_ = 0;
};

}  // namespace Brightvale::Runtime::More
