/*
 * Builds the resident system scene: a UserData holder, then five parameter containers under one
 * parent object, each given its named entries. The holder is created first but wired last, because
 * the containers it points to do not exist until then.
 */
#include "app/HeadlessSystemScene.h"

#include <string>

#include "platform/ParameterContainer.h"
#include "state/UserData.h"

namespace hm {

namespace {

// Tentacle and Zukan are both filled from the first two counts, so their entries keep the same
// names: Item1 to Item48 and Sprit1 to Sprit12. Changing a count changes both containers.
constexpr int kCreatures = 48;
constexpr int kSpirits = 12;
constexpr int kChapters = 12;

}  // namespace

void buildSystemScene(Scene& scene) {
    scene.setResident(true);
    // First, so that its creation step loads the saved game before anything else reads the containers.
    auto& holder = scene.createObject("UserData").addComponent<UserData>();
    GameObject& containers = scene.createObject("Containers");

    auto& tentacle = scene.createObject("Tentacle", &containers).addComponent<ParameterContainer>();
    for (int i = 1; i <= kCreatures; ++i) tentacle.addInt("Item" + std::to_string(i));
    for (int i = 1; i <= kSpirits; ++i) tentacle.addInt("Sprit" + std::to_string(i));

    auto& story = scene.createObject("Story", &containers).addComponent<ParameterContainer>();
    for (int i = 1; i <= kChapters; ++i) story.addBool("Story" + std::to_string(i));
    // StoryID, like WoodsLevel further down, is given a starting value of 1; the other entries
    // here are added by name alone.
    story.addInt("StoryID", 1);
    story.addInt("StorySave");
    story.addInt("Shikigami");

    auto& flags = scene.createObject("Scene", &containers).addComponent<ParameterContainer>();
    flags.addBool("LoadedSeed");

    auto& zukan = scene.createObject("Zukan", &containers).addComponent<ParameterContainer>();
    // A yes or no for each number Tentacle holds, under the same name.
    for (int i = 1; i <= kCreatures; ++i) zukan.addBool("Item" + std::to_string(i));
    for (int i = 1; i <= kSpirits; ++i) zukan.addBool("Sprit" + std::to_string(i));

    auto& object = scene.createObject("Object", &containers).addComponent<ParameterContainer>();
    for (const char* name : {"current", "woodHP", "Reisyu", "SpritPrice", "WoodTap", "WoodGraphic", "WoodNextValue",
                             "WoodTimeUnder", "WoodTimeUpper", "WoodRare", "MapChara", "MapObject", "engelHP"})
        object.addInt(name);
    object.addInt("WoodsLevel", 1);

    // Each container has its own pointer in the holder, so a container added above also needs a
    // line here to be reached through it.
    holder.TentacleParameterContainer = &tentacle;
    holder.StoryParameterContainer = &story;
    holder.SceneParameterContainer = &flags;
    holder.ZukanParameterContainer = &zukan;
    holder.ObjectParameterContainer = &object;
}

}  // namespace hm
