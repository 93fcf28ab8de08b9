// The address of an asset loaded by address: for sprites, a path under the art folder.
#pragma once
#include <string>

namespace hm {

struct AssetReference {
    std::string address;
    template <class F> void fields(F& f) { f("address", address, "the picture's path under content/art"); }
};

}  // namespace hm
