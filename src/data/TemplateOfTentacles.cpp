/*
 * Each object getter passes typeName to GetSTemplate, which scans the database's sets in list
 * order, and then asks the set found for one object. Nothing is cached, so a changed typeName or
 * database takes effect at the next call.
 */
#include "data/TemplateOfTentacles.h"

namespace hm {

STemplate* TemplateOfTentacles::GetSTemplate(const std::string& searchID) const {
    STemplateDataBase* database = sTemplateDataBase.get();
    if (!database) return nullptr;
    for (const Ref<STemplate>& entry : database->GetSTemplates()) {
        STemplate* set = entry.get();
        // Empty entries in the list are skipped, so a gap does not hide a matching set further on.
        if (set && set->GetTypeName() == searchID) return set;
    }
    return nullptr;
}

GameObject* TemplateOfTentacles::SeedTemplate() const {
    STemplate* set = GetSTemplate(typeName);
    return set ? set->GetSeedTemplate() : nullptr;
}

GameObject* TemplateOfTentacles::HanaTemplate() const {
    STemplate* set = GetSTemplate(typeName);
    return set ? set->GetHanaTemplate() : nullptr;
}

GameObject* TemplateOfTentacles::GlowupAnime() const {
    STemplate* set = GetSTemplate(typeName);
    return set ? set->GetGlowupAnime() : nullptr;
}

GameObject* TemplateOfTentacles::ChangeAnime() const {
    STemplate* set = GetSTemplate(typeName);
    return set ? set->GetChangeAnime() : nullptr;
}

GameObject* TemplateOfTentacles::GetAnime() const {
    STemplate* set = GetSTemplate(typeName);
    return set ? set->GetGetAnime() : nullptr;
}

}  // namespace hm
