// Fills the rich text label on its own object with a text of the interface or tutorial table, in the
// registry's language, before its first frame and whenever asked again.
#pragma once
#include <span>
#include <string>

#include "data/ImporterDefault.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/RichText.h"

namespace hm {

enum class setSheet { UI = 0, tutorial = 1 };
inline std::span<const char* const> hmEnumNames(setSheet) {
    static const char* const names[] = {"UI", "tutorial"};
    return names;
}
// The table a sheet reads, by the name the content check knows it by (its member name).
inline std::string sheetName(setSheet sheet) {
    auto names = hmEnumNames(sheet);
    return size_t(sheet) < names.size() ? names[size_t(sheet)] : "";
}

class MasterDataImporter;

// The chosen table's text for textID: written into the registry's textID, then selected at once, so
// bindings in one frame each get their own. Empty for a sheet outside the two, or without a registry.
std::string selectSheetText(MasterDataImporter* registry, setSheet sheet, int textID);

class TextSetFromDataBase : public Component {
    HM_CLASS(TextSetFromDataBase)
public:
    setSheet SetSheet = setSheet::UI;
    GameObjectRef impoter;
    int textID = 0;
    template <class F> void fields(F& f) {
        f("SetSheet", SetSheet, "the table the text comes from: UI or tutorial");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("textID", textID, FieldKind::text(sheetName(SetSheet)), "the text id, in the table SetSheet names");
    }

    void start() override { TextReload(); }
    void TextReload();

private:
    Ref<RichText> Text;
};

}  // namespace hm
