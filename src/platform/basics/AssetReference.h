// The address of an asset loaded by address: for sprites, a path under the art folder.
#pragma once
#include <string>

#include "platform/basics/FieldKind.h"

namespace hm {

struct AssetReference {
    std::string address;
    template <class F> void fields(F& f) { f("address", address, FieldKind::picture(), "the picture's path under content/art"); }
};

}  // namespace hm
