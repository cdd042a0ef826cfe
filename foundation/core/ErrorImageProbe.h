#pragma once
// The error-image probe: tells whether a texture is the substitute picture the platform produces for
// data that is no image. The web page it loads as a picture is a setting ("error_image_probe_url"),
// empty by default, so by default the probe reaches no outside host and reports not ready.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/media/texture.h"

namespace foundation::detail {

class ErrorImageProbe {
public:
    bool ready = false;
    engine::media::Texture* bogusTexture() const { return bogusTexture_.get(); }

    void Init() { ready = obtainExampleBogusTexture(); }
    // Blocks for at most 10 s while the configured page loads.
    bool obtainExampleBogusTexture();
    static bool isBogus(const engine::media::Texture* texture);
    bool matchesCurrentErrorImage(const engine::media::Texture* texture);
    static bool Equivalent(const std::vector<uint8_t>& bytes1, const std::vector<uint8_t>& bytes2) {
        return bytes1 == bytes2;
    }
    // The texture's PNG as a source array literal: each byte in decimal followed by ",".
    static std::string asPNGDeclaration(const engine::media::Texture& texture);
    // The PNG encoding of the substitute picture.
    static const std::vector<uint8_t>& SubstitutePng();

private:
    engine::Ref<engine::media::Texture> bogusTexture_;
};

}  // namespace foundation::detail

namespace Brivo {
// The probe, with its own state.
class ExtensionMethod : public foundation::detail::ErrorImageProbe {};
}  // namespace Brivo

namespace Brightvale::Basic {
// Its twin, with separate state.
class ExtensionMethod : public foundation::detail::ErrorImageProbe {};
}  // namespace Brightvale::Basic
