#pragma once
// The serialise-and-encrypt store over a settings file (dormant: nothing in the game stores in it).

namespace Brightvale::Basic::Data {

class Serialize {
public:
    // Writes the pending values of the settings file. The store holds no values yet, so there is
    // nothing to write.
    static void Commit() {}
};

}  // namespace Brightvale::Basic::Data
