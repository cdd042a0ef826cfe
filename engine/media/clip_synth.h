#pragma once
// Sound clips made from a short text: tones with a wave, a pitch (or a glide between two), a level
// and an envelope, mixed into one channel and brought to a set peak. One "key value" setting or one
// tone per line; "#" starts a comment.
//
//   length 0.5        seconds, required; the clip has exactly round(length * rate) frames
//   rate 22050        frames per second (default 22050)
//   peak 0.7          the level the loudest sample is brought to, above 0 up to 1 (default 0.7)
//   tempo 96          "at", "for" and "repeat" count beats at this many a minute (default: seconds)
//   repeat 16         every tone comes again this often, to the clip's end
//   loop              what sounds past the end goes on at the start, so the clip loops without a seam
//   seed 7            the noise's seed (default 1)
//   tone at 0 for 0.1 wave sine pitch C6 to E6 gain 0.5 attack 0.005 decay 0.2 release 0.05
//
// A tone's keys: "at" its start, "for" how long it is held (both required); "wave" sine, triangle,
// square, saw or noise (default sine); "pitch" a note name (C4, Eb5, Bb3: flats,
// as "#" starts a comment; A4 is 440 Hz) or Hz, for
// noise the cut-off of its low-pass filter (default A4); "to" the pitch it glides to while held;
// "gain" (default 1); "attack" seconds to full level; "decay" the seconds in which the level falls
// to about a third while held (none by default); "release" seconds to silence after it is let go;
// "times" (default 1) and "every": the tone sounds that many times, each "every" after the last.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/sound_data.h"

namespace engine::media {

struct ClipTone {
    double at = 0, hold = 0;  // seconds
    enum class Wave { Sine, Triangle, Square, Saw, Noise } wave = Wave::Sine;
    double pitch = 440, to = 440;
    double gain = 1, attack = 0, decay = 0, release = 0;
};

struct ClipDescription {
    double length = 0;
    int rate = 22050;
    double peak = 0.7;
    double repeat = 0;  // seconds; 0 plays each tone once
    bool loop = false;
    unsigned seed = 1;
    std::vector<ClipTone> tones;
};

// The description in text; nothing, and the line and reason in *error, when it does not read.
std::optional<ClipDescription> ParseClipDescription(std::string_view text, std::string* error);
// One channel at the description's rate; the same description always gives the same samples.
SoundData RenderClip(const ClipDescription& clip);
// Steps through the lines of a "key value" text: the next line, its "#" comment cut and its ends
// trimmed, and its number from 1; false after the last.
bool NextDescriptionLine(std::string_view text, size_t& pos, int& lineNo, std::string_view& line);
// A note name's frequency in Hz, or nothing.
std::optional<double> NoteFrequency(std::string_view name);

}  // namespace engine::media
