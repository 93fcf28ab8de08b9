// The system share sheet: a text, a link and the path of a picture to share.
#pragma once
#include <string>

namespace hm {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const std::string& text, const std::string& link, const std::string& imagePath) = 0;
};

}  // namespace hm
