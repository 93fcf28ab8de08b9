// A throwaway art folder for tests: pictures are written as PNG headers of a given size, which is all
// the engine reads of them.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace hm::test {

struct ArtFolder {
    std::filesystem::path root;
    ArtFolder() {
        // A random number and the object's own address go into the name, so folders of several
        // objects, or of tests running side by side, stay apart.
        root = std::filesystem::temp_directory_path() /
               ("hm-art-" + std::to_string(std::random_device{}()) + "-" + std::to_string(uintptr_t(this)));
        std::filesystem::create_directories(root);
    }
    ~ArtFolder() {
        // Errors go into the code and are ignored, so cleaning up cannot throw from the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void addPicture(const std::string& address, uint32_t width, uint32_t height) const {
        const auto path = root / address;
        // An address may contain subfolders, and opening the stream would not create them.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
        out.write(reinterpret_cast<const char*>(head), sizeof head);
        // Width, then height, each with the highest byte first whatever the machine's own order. A
        // width of 300 is written as 0, 0, 1, 44.
        for (uint32_t v : {width, height}) {
            const unsigned char b[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                        static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
            out.write(reinterpret_cast<const char*>(b), 4);
        }
        const unsigned char rest[] = {8, 6, 0, 0, 0};
        out.write(reinterpret_cast<const char*>(rest), sizeof rest);
    }
    void addFile(const std::string& address, const std::string& bytes) const {
        const auto path = root / address;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the call returns.
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

}  // namespace hm::test
