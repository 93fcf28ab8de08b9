/*
 * Packs a content folder into one JSON file with three parts: tables and parsed YAML trees under
 * "text", the first bytes of pictures under "binary", and line break positions worked out in
 * advance under "breaks". While the files are read, each string that might be shown is collected
 * in one set, so the breaks can only be worked out after the last file. The command checks the
 * content first and writes nothing if that check fails.
 */
#include "app/authoring/ContentBundle.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>

#include "app/CommandLine.h"
#include "app/authoring/ContentCommand.h"
#include "platform/core/ContentFolder.h"
#include "platform/draw/RichTextMarkup.h"
#include "platform/draw/TextLayout.h"

namespace hm {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The locales the game lays text out in: the default rules and those of each language
// (lineBreakLocale).
constexpr const char* kBreakLocales[] = {"root", "ja@lb=strict", "zh@lb=strict", "en"};

// What the loader reads of a picture: the PNG signature and header, with its size.
constexpr size_t kPictureHeadBytes = 24;

// Stores how a scalar reads as T, and leaves the member out when it doesn't read as one. "0.5"
// gets "f" and "d" but no "i", while "12" gets all three.
template <class T>
void addConversion(Json& out, const char* member, const YAML::Node& node) {
    T value{};
    if (!YAML::convert<T>::decode(node, value)) return;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return;  // refused by every field that reads a number
    }
    out[member] = value;
}

// Turns a YAML node into JSON, children included: "s" holds a scalar's text, "q" a sequence, "m" a
// map and "n" a node with no value. "l" and "c" are its line and column, counted from 0.
Json treeOf(const YAML::Node& node, std::set<std::string>& texts) {
    Json out = Json::object();
    const YAML::Mark mark = node.Mark();
    if (!mark.is_null()) {
        out["l"] = mark.line;
        out["c"] = mark.column;
    }
    switch (node.Type()) {
        case YAML::NodeType::Scalar:
            out["s"] = node.Scalar();
            // Map keys come through here as well, so they join the texts along with the values.
            texts.insert(node.Scalar());
            addConversion<bool>(out, "b", node);
            addConversion<int>(out, "i", node);
            addConversion<float>(out, "f", node);
            addConversion<double>(out, "d", node);
            break;
        case YAML::NodeType::Sequence: {
            Json items = Json::array();
            for (const auto& item : node) items.push_back(treeOf(item, texts));
            out["q"] = std::move(items);
            break;
        }
        case YAML::NodeType::Map: {
            // A map becomes a list of key and value pairs, not a JSON object: this keeps the order
            // of the entries and lets a key carry its own position and conversions.
            Json entries = Json::array();
            for (auto it = node.begin(); it != node.end(); ++it)
                entries.push_back(Json::array({treeOf(it->first, texts), treeOf(it->second, texts)}));
            out["m"] = std::move(entries);
            break;
        }
        default:
            out["n"] = 1;
    }
    return out;
}

bool readWhole(const fs::path& file, std::string& text, size_t most = std::string::npos) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    if (most == std::string::npos) {
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
    } else {
        text.assign(most, '\0');
        in.read(text.data(), std::streamsize(most));
        // A file shorter than `most` gives what it has. Reaching the end sets the stream's fail
        // and end flags but not bad, so that still counts as success.
        text.resize(size_t(in.gcount()));
    }
    return !in.bad();
}

std::string base64(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes make four digits of 6 bits, with = for what is missing: the single byte "M"
        // gives "TQ==". The cast to uint8_t keeps bytes from 0x80 up from turning negative and
        // spilling into the higher bits.
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) v |= uint8_t(bytes[i + 2]);
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[v & 63] : '=';
    }
    return out;
}

// Every field of a CSV table's text, roughly: what a label can show is a whole field, so splitting at
// commas and line ends (quotes taken off) finds each one; a few extra pieces cost only bundle size.
void tableTexts(const std::string& csv, std::set<std::string>& texts) {
    std::string field;
    bool quoted = false;
    // Runs one step past the end with a made-up line end, so the last field is stored even if the
    // file doesn't end in one.
    for (size_t i = 0; i <= csv.size(); ++i) {
        const char c = i < csv.size() ? csv[i] : '\n';
        if (quoted) {
            // Inside quotes a doubled quote stands for one, and commas are plain text: "b ""c"",
            // d" gives the single field b "c", d.
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') field += '"', ++i;
            else if (c == '"') quoted = false;
            else field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',' || c == '\n' || c == '\r') {
            if (!field.empty()) texts.insert(field);
            field.clear();
        } else {
            field += c;
        }
    }
}

}  // namespace

bool writeContentBundle(const std::string& contentDir, const std::string& file, std::string& why) {
    Json text = Json::object(), binary = Json::object();
    std::set<std::string> texts;
    const fs::path root(contentDir);
    std::error_code ec;
    std::vector<fs::path> files;
    // A failed step sets `ec` and ends the loop; the test after it keeps a half-listed folder from
    // being bundled.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    if (ec) {
        why = contentDir + ": cannot list the content folder (" + ec.message() + ")";
        return false;
    }
    // Folder order is up to the system. Sorting means that, with several faulty files, the same
    // one is reported each time.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        // generic_string writes / on every system, so the names in the bundle don't depend on
        // where it was made.
        const std::string name = "content/" + fs::relative(path, root).generic_string();
        const std::string ext = path.extension().string();
        std::string body;
        if (!readWhole(path, body, ext == ".png" ? kPictureHeadBytes : std::string::npos)) {
            why = path.string() + ": cannot read the file";
            return false;
        }
        if (ext == ".csv") {
            // Must come before the move in the next line, which empties `body`.
            tableTexts(body, texts);
            text[name] = std::move(body);
        } else if (ext == ".yaml") {
            YAML::Node tree;
            try {
                tree = YAML::Load(body);
            } catch (const YAML::Exception& e) {
                why = path.string() + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg;
                return false;
            }
            // The tree is stored as a string of JSON, so every member of "text" is a string,
            // whether it came from a table or from YAML.
            text[name] = treeOf(tree, texts).dump();
        } else if (ext == ".png") {
            binary[name] = base64(body);
        }
    }
    Json breaks = Json::object();
    for (const char* locale : kBreakLocales) {
        Json byText = Json::object();
        for (const std::string& t : texts) {
            // A label breaks what it shows: rich tags are read first, as the game does.
            const std::string plain = parseRichText(t, TextStyle{}, true).plain;
            // Both forms are stored, the raw text and the text without its tags; where they are
            // equal, the second finds the first already there.
            for (const std::string& shown : {t, plain})
                if (!shown.empty() && !byText.contains(shown)) byText[shown] = lineBreakOpportunities(shown, locale);
        }
        breaks[locale] = std::move(byText);
    }
    const Json bundle = {{"text", std::move(text)}, {"binary", std::move(binary)}, {"breaks", std::move(breaks)}};
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The replace handler writes a replacement character for bytes that aren't valid UTF-8, where
    // the default would throw.
    out << bundle.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
    // Closing flushes the rest of the data, so the test that follows also notices a disk that
    // filled up at the very end.
    out.close();
    if (!out) {
        why = "cannot write the bundle " + file;
        return false;
    }
    return true;
}

// Returns 0 when the bundle is written and 1 on a failure, with the reason on `err`. The first
// argument has to be the file to write.
int runContentBundle(const Invocation& inv) {
    const std::string dir = inv.has("--content-dir") ? inv.text("--content-dir") : ContentFolder::defaultRoot();
    if (!std::filesystem::is_directory(dir)) {
        *inv.err << "hollowmere content bundle: " << dir << " is not a folder\n";
        return 1;
    }
    // Prints its own findings to `err`, which is why the message here only points to them.
    if (!reportContent(dir, *inv.err)) {
        *inv.err << "hollowmere content bundle: the content has problems (above); no bundle written\n";
        return 1;
    }
    std::string why;
    if (!writeContentBundle(dir, inv.args.front(), why)) {
        *inv.err << "hollowmere content bundle: " << why << "\n";
        return 1;
    }
    *inv.out << "content bundle: " << dir << " written to " << inv.args.front() << "\n";
    return 0;
}

}  // namespace hm
