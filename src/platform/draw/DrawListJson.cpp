/*
 * Turns a finished draw list into one JSON object by walking its items and then its tap areas,
 * both in the list's order. Small helpers give rectangles, colours and text lines one shape
 * wherever they appear. Nothing is kept between calls, and the list is only read.
 */
#include "platform/draw/DrawListJson.h"

#include "platform/core/GameObject.h"

namespace hm {

namespace {

nlohmann::json rect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
nlohmann::json color(const Color& c) { return {c.r, c.g, c.b, c.a}; }

const char* kindName(DrawItem::Kind k) {
    switch (k) {
        case DrawItem::Kind::Sprite: return "sprite";
        case DrawItem::Kind::Rect: return "rect";
        case DrawItem::Kind::Text: return "text";
    }
    // Reached only by a value outside the enumerators; such an item still gets a kind.
    return "rect";
}

nlohmann::json lines(const TextBlock& block) {
    // Made an array from the start, so a block without lines gives [] and not null.
    nlohmann::json out = nlohmann::json::array();
    for (const TextLine& line : block.lines) {
        nlohmann::json runs = nlohmann::json::array();
        for (const TextRun& run : line.runs)
            runs.push_back({{"text", run.text}, {"x", run.x}, {"width", run.width}, {"size", run.style.size},
                            {"bold", run.style.bold}, {"italic", run.style.italic}, {"color", color(run.style.color)}});
        out.push_back({{"x", line.x}, {"y", line.y}, {"width", line.width}, {"height", line.height}, {"runs", runs}});
    }
    return out;
}

}  // namespace

nlohmann::json drawListToJson(const DrawList& list) {
    nlohmann::json items = nlohmann::json::array();
    for (const DrawItem& item : list.items) {
        // A default-made json value is null, which is how an item without a clip is told from one
        // clipped to an empty rectangle.
        nlohmann::json j = {{"kind", kindName(item.kind)}, {"rect", rect(item.rect)}, {"color", color(item.color)},
                            {"clip", item.clipped ? rect(item.clip) : nlohmann::json()}, {"path", item.path}};
        if (item.kind == DrawItem::Kind::Sprite) {
            j["sprite"] = item.sprite;
            j["uv"] = rect(item.uv);
            j["flipX"] = item.flipX;
            j["flipY"] = item.flipY;
            j["rotation"] = item.rotation;
        }
        if (item.kind == DrawItem::Kind::Text) j["lines"] = item.text ? lines(*item.text) : nlohmann::json::array();
        items.push_back(std::move(j));
    }
    nlohmann::json hits = nlohmann::json::array();
    // An area whose object has been destroyed is skipped, so there can be fewer hits than
    // hitAreas.
    for (const HitArea& hit : list.hitAreas)
        if (auto object = hit.object.lock()) hits.push_back({{"rect", rect(hit.rect)}, {"path", object->path()}});
    return {{"width", list.width}, {"height", list.height}, {"clear", color(list.clearColor)}, {"items", items},
            {"hits", hits}};
}

}  // namespace hm
