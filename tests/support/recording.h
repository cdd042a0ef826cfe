#pragma once
// The shared part of the tests' recording components: a list the test reads back, and lines
// labelled by the component's tag or, without one, by its object's name.
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace testsupport {

using Calls = std::vector<std::string>;

class Recording : public engine::Behaviour {
public:
    Calls* out = nullptr;
    std::string tag;  // empty: lines are labelled by the object's name

protected:
    // "<label>.<what>"
    void Record(const std::string& what) const { Line(Label() + "." + what); }
    void Line(std::string line) const {
        if (out) out->push_back(std::move(line));
    }
    std::string Label() const { return tag.empty() ? name() : tag; }
};

}  // namespace testsupport
