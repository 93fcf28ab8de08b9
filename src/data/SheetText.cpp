/*
 * Maps the sheet choice to one of the registry's two selectors, which take no argument and so need
 * textID set first.
 */
#include "data/SheetText.h"

#include "data/MasterDataImporter.h"

namespace hm {

std::string selectSheetText(MasterDataImporter* registry, setSheet sheet, int textID) {
    if (!registry) return {};
    registry->textID = textID;
    switch (sheet) {
        case setSheet::tutorial: return registry->tutorialSelect();
        case setSheet::UI: return registry->UISelect();
    }
    return {};
}

}  // namespace hm
