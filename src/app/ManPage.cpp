/*
 * Builds the page as one string, section by section, from fixed markup and the command and flag
 * tables. Table text goes through roff(), while the fixed text is escaped by hand and font changes
 * are added outside roff(), which would double their backslashes.
 */
#include "app/ManPage.h"

#include <fmt/format.h>

#include "app/CommandLine.h"

namespace hm {

namespace {

// Text as roff reads it: a backslash doubled, a hyphen a real minus (flags are typed), and a line that
// would start with a control character guarded.
std::string roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // Only the start of the text is guarded, with the zero-width \&: ".5" becomes "\&.5". A
    // leading hyphen is already "\-" here.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

const FlagDef* flagNamed(const std::string& name) {
    for (auto& f : flagTable())
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace

std::string manPage() {
    std::string page;
    page += fmt::format(".TH HOLLOWMERE 6 \"\" \"{}\" \"Games\"\n", roff(versionText()));
    page += ".SH NAME\nhollowmere \\- an idle collection game of a spirit tree and the creatures it grows\n";
    page += ".SH SYNOPSIS\n";
    for (auto& c : commandTable()) {
        page += ".B hollowmere\n";
        std::string line = c.words;
        // A command without words is the bare program, so its arguments need no space before them.
        if (!c.argsUsage.empty()) line += (line.empty() ? "" : " ") + c.argsUsage;
        for (auto& name : c.flags) {
            const FlagDef* f = flagNamed(name);
            // A flag missing from the table is still listed, without a value: "[--x]" rather than
            // "[--x N]".
            line += (line.empty() ? "[" : " [") + name + (f && !f->valueName.empty() ? " " + f->valueName : "") + "]";
        }
        // The line is escaped once, when complete; .br keeps roff from filling the next command
        // onto it.
        page += roff(line) + "\n.br\n";
    }
    page += ".SH DESCRIPTION\n"
            "A spirit tree drops seeds on the real\\-time clock; each seed grows into one of 48 tentacle creatures, "
            "and the garden goes on growing while the game is closed. Tap the tree to raise its level, feed a "
            "growing seed a creature of another family to synthesise a new one, and trade creatures for spirit "
            "orbs that welcome the spirits of the story.\n";
    page += ".SH COMMANDS\n";
    for (auto& c : commandTable()) {
        // .TP takes the .B line as its tag and the help below as the indented body.
        page += ".TP\n.B " + roff(c.words.empty() ? "hollowmere" : "hollowmere " + c.words) +
                (c.argsUsage.empty() ? "" : " \\fI" + roff(c.argsUsage) + "\\fR") + "\n" + roff(c.help) + "\n";
    }
    page += ".SH OPTIONS\n";
    for (auto& f : flagTable()) {
        // The headless note is joined on after roff() has run, so its hyphens carry their own
        // escapes.
        page += ".TP\n.B " + roff(f.name) + (f.valueName.empty() ? "" : " \\fI" + roff(f.valueName) + "\\fR") + "\n" +
                roff(f.help) + (f.run == FlagRun::HeadlessOnly ? " (with \\-\\-headless only)" : "") + "\n";
    }
    page += ".SH FILES\n"
            ".TP\n.I $XDG_DATA_HOME/hollowmere/save.db\n"
            "the save (default ~/.local/share/hollowmere), with its backups in backups/ beside it\n"
            ".TP\n.I /usr/share/games/hollowmere\n"
            "the tables, scenes, pictures and sounds the game plays (../share/games/hollowmere beside the program)\n";
    page += ".SH EXIT STATUS\n0 done, 1 the command failed, 2 a bad command line; a headless run that could not "
            "save exits 3.\n";
    return page;
}

}  // namespace hm
