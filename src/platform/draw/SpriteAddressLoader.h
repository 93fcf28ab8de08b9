// Sprites by address: an address is a path under the art folder ("creatures/12.png"). Loads are
// asynchronous in the game's sense: a request made in one frame completes, on the main thread, when its
// holder polls it in a later frame. A loaded sprite is held until released.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/basics/ContentProblem.h"
#include "platform/basics/Log.h"
#include "platform/basics/Math.h"
#include "platform/basics/Sprite.h"

namespace hm {

class SpriteAddressLoader;

// The art folder of the default content folder.
std::filesystem::path defaultArtFolder();

// The widest and tallest picture the game draws. A phone's renderer takes textures of 4096 pixels a
// side, and a picture is decoded whole before it is drawn, so a bigger one would take gigabytes at the
// start instead of being shown; the shipped art stays well inside (content/art/README.md).
inline constexpr uint32_t kMostPictureSide = 4096;

// The size a PNG file's header gives, without decoding it. None when the file cannot be opened; an
// error (naming the file) when it is no PNG or larger than kMostPictureSide on a side.
std::optional<Vector2> readPictureSize(const std::filesystem::path& file, std::string* error);

// Every PNG under the art folder whose header is not a PNG's or whose size the game cannot draw.
ContentProblems checkPictureSizes(const std::filesystem::path& artRoot);

// One load in flight. Once done it holds a sprite, none (nothing at that address), or an error.
class SpriteRequest {
public:
    // True once the load has completed; completes on the first poll in a frame after the request's.
    bool poll(long frame);
    bool done() const { return done_; }
    const std::optional<Sprite>& result() const { return result_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& address() const { return address_; }

private:
    friend class SpriteAddressLoader;
    SpriteAddressLoader* loader_ = nullptr;
    std::string address_;
    long frame_ = 0;
    bool done_ = false;
    std::optional<Sprite> result_;
    std::string error_;
};

class SpriteAddressLoader {
public:
    SpriteAddressLoader(std::filesystem::path artRoot, Log& log);

    const std::filesystem::path& artRoot() const { return root_; }
    // Starts a load in this frame.
    std::shared_ptr<SpriteRequest> loadSprite(const std::string& address, long frame);
    // Gives back a sprite a completed load yielded.
    void release(const Sprite& sprite);
    // Loads of this address not yet released.
    int heldCount(const std::string& address) const;

    // The file of an address, or none when the address is empty or would lead outside the art folder
    // (absolute, "..", backslashes), so an authored or saved address can never reach other files.
    std::optional<std::filesystem::path> resolve(const std::string& address) const;
    // The picture's size in pixels, read from its PNG header and kept; none when the file is missing
    // or not a PNG, which is logged once per address.
    std::optional<Vector2> pixelSize(const std::string& address);

private:
    friend class SpriteRequest;
    void complete(SpriteRequest& request);
    std::optional<Vector2> readSize(const std::string& address, std::string* error);

    std::filesystem::path root_;
    Log& log_;
    std::map<std::string, int> held_;
    std::map<std::string, std::optional<Vector2>> sizes_;
    std::set<std::string> reported_;
};

}  // namespace hm
