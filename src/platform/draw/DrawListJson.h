// A frame's draw list as JSON: what the browser front end reads and draws on a canvas, item for item
// as the SDL front end draws it. Pixels, colours 0..1, text already laid out into lines and runs, so the
// browser breaks lines exactly where the desktop does.
//
// { "width", "height", "clear": [r,g,b,a],
//   "items": [ {"kind": "sprite", "rect": [x,y,w,h], "sprite": address, "uv": [x,y,w,h], "color": [...],
//               "flipX", "flipY", "rotation", "clip": [x,y,w,h] or null, "path"},
//              {"kind": "rect", "rect", "color", "clip", "path"},
//              {"kind": "text", "rect", "clip", "path",
//               "lines": [{"x","y","width","height","runs": [{"text","x","width","size","bold","italic","color"}]}]} ],
//   "hits": [ {"rect": [...], "path"} ] }   topmost first
#pragma once
#include <nlohmann/json.hpp>

#include "platform/draw/DrawList.h"

namespace hm {

nlohmann::json drawListToJson(const DrawList& list);

}  // namespace hm
