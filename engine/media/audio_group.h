#pragma once

namespace engine::media {

// Music crosses into the next track; effects sound on top.
enum class AudioGroup { Effects, Music };

}  // namespace engine::media
