// A share sheet for tests: keeps every share, with whether the picture was there when it was asked.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/ShareSheet.h"

namespace hm {

class RecordingShareSheet final : public ShareSheet {
public:
    struct Share {
        std::string text, link, imagePath;
        bool imageExisted;
        std::string imageContents;  // what the picture held at the time of the share
    };
    std::vector<Share> shares;

    void share(const std::string& text, const std::string& link, const std::string& imagePath) override;
};

}  // namespace hm
