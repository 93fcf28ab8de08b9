// `hollowmere content bundle FILE`: the content as the browser build reads it, in one JSON file made
// by the desktop's own readers once the content has passed its check (a broken table or scene stops
// here, not in the player's browser).
//
// { "text":   { "content/tables/UI.csv": its text, "content/scenes/main.yaml": its parsed tree, ... },
//   "binary": { "content/art/....png": the first bytes of the picture (its size), base64 },
//   "breaks": { locale: { text: [byte offsets after which a line may end] } } }
//
// Each YAML file is written as the tree yaml-cpp read from it (see src/app/web/module/include/yaml-cpp),
// and the line breaks come from ICU for every text a table or scene holds, in the locales the game asks for.
#pragma once
#include <string>

namespace hm {

struct Invocation;

// Bundles contentDir into file; false with a message naming what went wrong.
bool writeContentBundle(const std::string& contentDir, const std::string& file, std::string& why);

int runContentBundle(const Invocation& inv);

}  // namespace hm
