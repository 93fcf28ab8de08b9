// The share sheet of this build: there is no system sheet, so the share is written down. The text and
// the link go to `share.txt` in the persistent data folder, beside the picture, and the log says where.
#pragma once
#include "platform/basics/Log.h"
#include "platform/basics/PersistentDataFolder.h"
#include "platform/services/ShareSheet.h"

namespace hm {

class LocalShareSheet final : public ShareSheet {
public:
    static constexpr const char* kFileName = "share.txt";

    LocalShareSheet(const PersistentDataFolder& folder, Log& log) : folder_(folder), log_(log) {}

    // share.txt holds three lines: the text, the link and the picture's path.
    void share(const std::string& text, const std::string& link, const std::string& imagePath) override;

private:
    const PersistentDataFolder& folder_;
    Log& log_;
};

}  // namespace hm
