/*
 * Turns sprite addresses into files under the art folder and learns picture sizes from PNG
 * headers, without decoding pixels. A request from loadSprite stays idle until its holder polls it
 * in a later frame; that poll runs complete, which settles it through readSize, resolve and
 * readPictureSize. A load that finds its picture raises a count per address, which release lowers.
 * Loads and pixelSize share one size cache, so pixelSize need not open a file that a load has
 * already read.
 */
#include "platform/draw/SpriteAddressLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "platform/core/ContentFolder.h"

namespace hm {

std::filesystem::path defaultArtFolder() { return std::filesystem::path(ContentFolder::defaultRoot()) / "art"; }

bool SpriteRequest::poll(long frame) {
    // Strictly later: a request made in frame 10 stays pending through polls in frame 10 and
    // completes at a poll in frame 11. After that done_ keeps it from completing twice.
    if (!done_ && frame > frame_ && loader_) loader_->complete(*this);
    return done_;
}

SpriteAddressLoader::SpriteAddressLoader(std::filesystem::path artRoot, Log& log)
    : root_(std::move(artRoot)), log_(log) {}

std::shared_ptr<SpriteRequest> SpriteAddressLoader::loadSprite(const std::string& address, long frame) {
    auto r = std::make_shared<SpriteRequest>();
    r->loader_ = this;
    r->address_ = address;
    r->frame_ = frame;
    return r;
}

std::optional<std::filesystem::path> SpriteAddressLoader::resolve(const std::string& address) const {
    // A backslash separates folders on Windows, and a NUL would cut the path short once it reaches
    // the system.
    if (address.empty() || address.find('\\') != std::string::npos || address.find('\0') != std::string::npos)
        return std::nullopt;
    const std::filesystem::path rel(address);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    // Compares whole path parts, so "a..b.png" passes while "x/../y.png" is refused even though it
    // would stay inside.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return root_ / rel;
}

std::optional<Vector2> readPictureSize(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A PNG opens with 8 signature bytes, a 4-byte chunk length and the type IHDR; width follows
    // at byte 16 and height at 20, hence 24 bytes.
    if (in.gcount() < 24 || !std::equal(sig, sig + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR") {
        if (error) *error = file.string() + " is not a PNG file";
        return std::nullopt;
    }
    // PNG numbers are big-endian: bytes 0, 0, 2, 0 give 512.
    auto be = [&](int at) { return (uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) | h[at + 3]; };
    const uint32_t width = be(16), height = be(20);
    if (width > kMostPictureSide || height > kMostPictureSide) {
        if (error)
            *error = fmt::format("{} is {} x {} pixels; the game draws pictures of at most {} pixels a side",
                                 file.string(), width, height, kMostPictureSide);
        return std::nullopt;
    }
    return Vector2{float(width), float(height)};
}

ContentProblems checkPictureSizes(const std::filesystem::path& artRoot) {
    ContentProblems problems;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(artRoot, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".png") files.push_back(it->path());
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string error;
        // A file that cannot be opened leaves the error empty and is passed over. The cut relies
        // on both messages starting with the file's path and one space.
        if (!readPictureSize(file, &error) && !error.empty())
            problems.push_back({file.string(), 0, "the picture " + error.substr(file.string().size() + 1)});
    }
    return problems;
}

std::optional<Vector2> SpriteAddressLoader::readSize(const std::string& address, std::string* error) {
    auto path = resolve(address);
    if (!path) {
        if (error) *error = "sprite address \"" + address + "\" is not a path inside the art folder";
        return std::nullopt;
    }
    std::string why;
    auto size = readPictureSize(*path, &why);
    // A missing file leaves error untouched, which is how callers tell it from a bad one.
    if (!why.empty() && error) *error = "sprite \"" + address + "\": " + why;
    return size;
}

void SpriteAddressLoader::complete(SpriteRequest& r) {
    r.done_ = true;
    std::string error;
    auto size = readSize(r.address_, &error);
    if (!error.empty()) {
        r.error_ = error;
        return;
    }
    if (!size) return;  // nothing at that address: the load yields none
    sizes_[r.address_] = size;
    r.result_ = Sprite{r.address_};
    ++held_[r.address_];
}

void SpriteAddressLoader::release(const Sprite& sprite) {
    auto it = held_.find(sprite.address);
    if (it == held_.end()) {
        log_.warning("sprite \"" + sprite.address + "\" released but not held");
        return;
    }
    // Dropping the entry at zero makes one release too many reach the warning above.
    if (--it->second == 0) held_.erase(it);
}

int SpriteAddressLoader::heldCount(const std::string& address) const {
    auto it = held_.find(address);
    return it == held_.end() ? 0 : it->second;
}

std::optional<Vector2> SpriteAddressLoader::pixelSize(const std::string& address) {
    if (auto it = sizes_.find(address); it != sizes_.end()) return it->second;
    std::string error;
    auto size = readSize(address, &error);
    // Failures are kept too, so a missing picture is not looked for at every call; a later
    // successful load overwrites the entry.
    sizes_[address] = size;
    if (!size && reported_.insert(address).second)
        log_.warning(error.empty() ? "sprite \"" + address + "\" is missing under " + root_.string() + ": drawn as nothing"
                                   : error + ": drawn as nothing");
    return size;
}

}  // namespace hm
