#include "foundation/core/ErrorImageProbe.h"

#include <chrono>
#include <thread>

#include "engine/core/application.h"
#include "engine/net/http_driver.h"
#include "engine/net/request.h"
#include "foundation/core/Debug.h"

namespace foundation::detail {

const std::vector<uint8_t>& ErrorImageProbe::SubstitutePng() {
    // A failed decode leaves a freshly made texture as it was: one clear pixel.
    static const std::vector<uint8_t> png = [] {
        auto* blank = engine::media::Texture::Create(1, 1);
        auto bytes = blank->EncodeToPNG();
        engine::media::Texture::Destroy(blank);
        return bytes;
    }();
    return png;
}

bool ErrorImageProbe::obtainExampleBogusTexture() {
    Debug::Log("obtaining an example bogus texture by trying to load an HTML page as a texture");
    if (!bogusTexture_) bogusTexture_ = engine::media::Texture::Create(0, 0);
    std::string url = engine::Application::config("error_image_probe_url");
    if (url.empty()) return false;

    engine::net::HttpDriver driver;
    engine::net::Request request = engine::net::Request::Get(url);
    request.SetDriver(driver);
    request.Start();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
        driver.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!request.isDone() || !request.error().empty()) return false;
    auto bytes = request.bytes();
    if (!bogusTexture_->LoadImage(std::vector<uint8_t>(bytes.begin(), bytes.end()))) {
        // Not a picture: the texture keeps the substitute the decoder leaves.
        bogusTexture_->Resize(1, 1);
    }
    Debug::Log("bogusTexture " + bogusTexture_->name + "," + std::to_string(bogusTexture_->height()) + "," +
               std::to_string(bogusTexture_->width()) + "," +
               std::to_string(static_cast<int>(bogusTexture_->filterMode)));
    return true;
}

bool ErrorImageProbe::isBogus(const engine::media::Texture* texture) {
    if (!texture) return true;
    return Equivalent(texture->EncodeToPNG(), SubstitutePng());
}

bool ErrorImageProbe::matchesCurrentErrorImage(const engine::media::Texture* texture) {
    if (!texture) return false;
    if (!ready) {
        Debug::LogWarning("matchesCurrentErrorImage ran before the error image was cached: call Init first");
        Init();
    }
    return bogusTexture_ && Equivalent(texture->EncodeToPNG(), bogusTexture_->EncodeToPNG());
}

std::string ErrorImageProbe::asPNGDeclaration(const engine::media::Texture& texture) {
    std::string out;
    for (uint8_t b : texture.EncodeToPNG()) out += std::to_string(b) + ",";
    return out;
}

}  // namespace foundation::detail
