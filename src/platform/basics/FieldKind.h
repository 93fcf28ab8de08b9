// What an authored field names, beside its type: a text of a table, a picture, a sound, a message, a
// scene, or a count that mirrors a table. A class gives the kind in its field list,
//   f("effect", effect, FieldKind::sound(), "the sound effect played");
// and the content check resolves every such value against the tables, content/art/, content/sound/,
// the messages the graphs wait for and the scene files, with a "did you mean" for a near miss.
// A kind given to a record field (a flexible value) applies to the record's constant `value`.
#pragma once
#include <string>

namespace hm {

enum class NameKind {
    Text,           // an id of the table named by `sheet` ("UI", "tutorial", "Storys", ...)
    Picture,        // a path under content/art/ ("bg/main.png")
    Sound,          // a sound by name: content/sound/NAME.wav
    Music,          // a piece of music by name: content/sound/NAME.ogg
    Message,        // a message sent to graphs; some flowchart block or message transition waits for it
    WaitedMessage,  // a message a block or a transition waits for: what Message values resolve against
    Scene,          // a scene by name: content/scenes/NAME.yaml
    RowCount,       // a count of numbered names ("Sprit" + 1 .. N), checked against the table the name mirrors
    PastLastId,     // one more than the last id of the table named by `sheet` (a loop's end: ids 1 to N - 1)
};

struct FieldKind {
    NameKind kind = NameKind::Text;
    // Text, PastLastId: the table; RowCount: the keyword of the numbered names. Empty otherwise.
    std::string sheet;

    static FieldKind text(std::string sheet) { return {NameKind::Text, std::move(sheet)}; }
    static FieldKind picture() { return {NameKind::Picture, {}}; }
    static FieldKind sound() { return {NameKind::Sound, {}}; }
    static FieldKind music() { return {NameKind::Music, {}}; }
    static FieldKind message() { return {NameKind::Message, {}}; }
    static FieldKind waitedMessage() { return {NameKind::WaitedMessage, {}}; }
    static FieldKind scene() { return {NameKind::Scene, {}}; }
    static FieldKind rowCount(std::string keyword) { return {NameKind::RowCount, std::move(keyword)}; }
    static FieldKind pastLastId(std::string sheet) { return {NameKind::PastLastId, std::move(sheet)}; }

    // "a text id of UI", "a picture under content/art", ... as the class reference prints it.
    std::string describe() const {
        switch (kind) {
            case NameKind::Text: return "a text id of " + sheet;
            case NameKind::Picture: return "a picture under content/art";
            case NameKind::Sound: return "a sound of content/sound";
            case NameKind::Music: return "a piece of music of content/sound";
            case NameKind::Message: return "a message some graph waits for";
            case NameKind::WaitedMessage: return "a message waited for";
            case NameKind::Scene: return "a scene name";
            case NameKind::RowCount: return "a count of the table the numbered names mirror";
            case NameKind::PastLastId: return "one past the last id of " + sheet;
        }
        return {};
    }
};

// One authored value of a kinded field, where it was written: what the content check resolves.
struct NamedUse {
    FieldKind kind;
    std::string value;
    std::string file;
    int line = 0;
    std::string where;     // "/Root/Child PlaySound.effect"
    std::string placedAt;  // written in a piece: its placement in the scene's file ("shop.yaml:12")
};

}  // namespace hm
