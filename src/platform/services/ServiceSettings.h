// What the outside services are configured with, read from `services.yaml` in the content folder:
// the advert game identifier, the placements, how long the local player runs and the scene it shows,
// the store-page link.
#pragma once
#include <string>
#include <vector>

#include "platform/basics/ContentProblem.h"

namespace hm {

struct ServiceSettings {
    static constexpr const char* kFileName = "services.yaml";

    // The game's identifier at the advert service: decimal digits.
    std::string advertGameId;
    std::vector<std::string> advertPlacements{"rewardedVideo", "video"};
    // How long the local advert player counts down before an advert counts as watched.
    int advertSeconds = 5;
    // The scene the local advert player is authored in; empty: a plain panel made in code.
    std::string advertScene;
    std::string storePageLink;

    // Reads the file; every fault is added to problems as file:line: field and what is wrong, and the
    // fields it concerns keep their defaults.
    static ServiceSettings load(const std::string& path, ContentProblems& problems);
};

}  // namespace hm
