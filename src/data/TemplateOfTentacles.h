// Finds a family's template objects by family code. Made for one use: set typeName and the database, call.
#pragma once
#include <string>

#include "data/STemplateDataBase.h"

namespace hm {

class TemplateOfTentacles {
public:
    std::string typeName;
    Ref<STemplateDataBase> sTemplateDataBase;

    // The first set whose family code equals searchID exactly; null when none.
    STemplate* GetSTemplate(const std::string& searchID) const;

    // Each looks the set up afresh; null when no set matches.
    GameObject* SeedTemplate() const;
    GameObject* HanaTemplate() const;
    GameObject* GlowupAnime() const;
    GameObject* ChangeAnime() const;
    GameObject* GetAnime() const;
};

}  // namespace hm
